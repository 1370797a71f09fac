/*
 * Turns the lines that Read_Text_File leaves in the shared Text_File_Lines into lookup tables and
 * captions, and formats the rows of the lists. Read_Table_File has to run first, because
 * Scan_Type_File and Caption_Lines work on whatever the last read left there. A scan fills the
 * caller's arrays through the pointers of a Type_Table, and Description_Lines later reads a type's
 * range of entries back from them. The clock at the end is separate state that Entry_Now consults.
 */
#include "TextTables.h"

#include "MessageBox.h"
#include "PlantTables.h"
#include "VB.h"

#include <algorithm>

namespace {

const QString End_Of_Text = QStringLiteral("END OF TEXT");
const QString PTT_Mark = QStringLiteral("(PTT)");

bool Starts_With_Three_Digits(const QString &line)
{
    if (line.size() < 3)
        return false;
    for (int k = 0; k < 3; ++k) {
        // Compared by code because QChar::isDigit would also accept the digits of other scripts.
        const QChar c = line.at(k);
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}

// The first occurrence of what in line becomes blanks of the same length.
bool Blank_First(QString &line, const QString &what, Qt::CaseSensitivity cs)
{
    const qsizetype at = line.indexOf(what, 0, cs);
    if (at < 0)
        return false;
    // Blanks of equal length keep the rest of the line in its columns.
    line.replace(at, what.size(), QString(what.size(), QLatin1Char(' ')));
    return true;
}

Entry_Clock &clock_()
{
    static Entry_Clock clock;
    return clock;
}

} // namespace

int Leading_Number(const QString &text)
{
    return CLng(Val(text));
}

void Scan_Type_File(const Type_Table &table, bool partTaskTrainer)
{
    // Both arrays need one element more than their highest index. Entries are stored from 1, so a
    // cross-reference of 0 means that the number is not listed.
    std::fill(table.Xref, table.Xref + table.Max_Number + 1, int16_t(0));
    std::fill(table.Text, table.Text + Max_Table_Entries + 1, QString());
    int types = 0;
    int next = 1;
    for (const QString &raw : Text_File_Lines) {
        QString line = Trim(raw);
        if (line.contains(End_Of_Text))
            break;
        if (line.contains(QLatin1Char('{'))) {
            if (types == Max_Table_Types)
                break;
            Blank_First(line, QStringLiteral("{"), Qt::CaseSensitive);
            Blank_First(line, QStringLiteral("}"), Qt::CaseSensitive);
            table.Type_Names[types] = line;
            // Last 0: a type whose entries never come lists nothing.
            table.Type_Range[types] = {int16_t(next), 0};
            ++types;
            continue;
        }
        if (!Starts_With_Three_Digits(line))
            continue;
        const bool marked =
            table.PTT_Marks && Blank_First(line, PTT_Mark, Qt::CaseInsensitive);
        if ((marked && !partTaskTrainer) || types == 0)
            continue;
        // Tested after the skips above, so an entry left out does not use up a place.
        if (next > Max_Table_Entries)
            break;
        table.Type_Range[types - 1].Last = int16_t(next);
        table.Text[next] = line;
        const int n = Leading_Number(line);
        if (n >= 0 && n <= table.Max_Number) {
            // When a number occurs twice both lines are listed, but the cross-reference points to
            // the later one.
            table.Xref[n] = int16_t(next);
            if (n > *table.Highest)
                *table.Highest = int16_t(n);
        }
        ++next;
    }
    *table.Type_Count = int16_t(types);
}

bool Read_Table_File(const QString &name)
{
    int16_t failed = 0;
    Read_Text_File(name, failed);
    if (failed == 0)
        return true;
    MsgBox("The file E_" + name + " is missing or corrupt", MsgButtons::OK, MsgIcon::None,
           QStringLiteral("File Error"));
    return false;
}

QStringList Caption_Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count && i < int(Text_File_Lines.size()); ++i)
        lines << Text_File_Lines[i];
    return lines;
}

QStringList Description_Lines(const Type_Table &table, int first, int last)
{
    QStringList lines;
    first = std::max(first, 1);
    last = std::min(last, Max_Table_Entries);
    for (int k = first; k <= last; ++k) {
        if (Leading_Number(table.Text[k]) > 0)
            lines << " " + table.Text[k];
    }
    return lines;
}

QString Timed_Line(const QString &text, int width, const QString &time, int blanksWhenLonger)
{
    // With width 10, a text of 4 characters gets 6 blanks and one of exactly 10 gets none,
    // whatever blanksWhenLonger says.
    if (text.size() < width)
        return text.leftJustified(width, QLatin1Char(' ')) + time;
    if (text.size() == width)
        return text + time;
    return text + QString(blanksWhenLonger, QLatin1Char(' ')) + time;
}

QString Time_Of_Day_Text(const QDateTime &when)
{
    if (!when.isValid())
        return QStringLiteral("00:00:00");
    return Format_Date(when, QStringLiteral("hh:mm:ss"));
}

Entry_Clock Set_Entry_Clock(Entry_Clock clock)
{
    // After the swap the parameter holds the former clock, which is what the caller gets back.
    std::swap(clock_(), clock);
    return clock;
}

QDateTime Entry_Now()
{
    return clock_() ? clock_()() : QDateTime::currentDateTime();
}
