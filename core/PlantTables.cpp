#include "PlantTables.h"

#include "MessageBox.h"
#include "ModelLibrary.h"
#include "Paths.h"
#include "VB.h"

#include <QFile>

#include <memory>

namespace {

constexpr int Valve_Fields = 14;

// Virtual-valve numbering: inputs from 3200, outputs from 3300, three of each
// a valve; the bridge request inputs 4401..4403 and the outputs 5696..5740
// are never allocated.
constexpr int First_Virtual_DI = 3200;
constexpr int First_Virtual_DO = 3300;

QString Read_Error_Text(const QString &file)
{
    return "There was an error reading " + file + "\n"
           + "You must ensure this file is correct before proceeding";
}

void Show_Read_Error(const QString &file)
{
    MsgBox(Read_Error_Text(file), MsgButtons::OK, MsgIcon::Critical, "Initialization Error");
}

// The text of a configuration file with the blanks and line ends after its
// last field dropped, so that a closing empty line is not taken for the start
// of another row.
std::optional<QString> Read_Table_Text(const QString &relative)
{
    auto text = Read_Latin1_File(Paths::Install_File(relative));
    if (!text)
        return std::nullopt;
    qsizetype end = text->size();
    while (end > 0 && QString(" \t\r\n").contains(text->at(end - 1)))
        --end;
    text->truncate(end);
    return text;
}


int16_t Whole_Number(const QString &field)
{
    return CInt(Val(field));
}

// ---- Breakers ---------------------------------------------------------------

// Rows are read in place; a file that is cut inside a row or holds more than
// the table's rows is reported, and nothing is written past the table.
bool Load_Breakers(Load_Occasion occasion)
{
    const auto text = Read_Table_Text("text\\Breakers.dat");
    if (!text) {
        // The table in use stays; the model gets it again as it would after a load.
        Show_Read_Error("Breakers.dat");
        if (occasion == Load_Occasion::Start_Up)
            return false;
        Model().set_Breakers(Breaker_Table.first());
        return true;
    }
    Field_Reader reader(*text);
    bool sound = true;
    int row = 1;
    while (!reader.At_End()) {
        if (row > ModelExtent::Breaker_Rows) {
            sound = false; // more rows than the model has breaker lines
            break;
        }
        int16_t values[ModelExtent::Breaker_Columns];
        int read = 0;
        for (; read < ModelExtent::Breaker_Columns; ++read) {
            const auto field = reader.Next();
            if (!field)
                break;
            values[read] = Whole_Number(*field);
        }
        if (read < ModelExtent::Breaker_Columns) {
            sound = false; // the file ends inside this row: the row keeps its values
            break;
        }
        for (int c = 1; c <= ModelExtent::Breaker_Columns; ++c)
            Breaker_Table(row, c) = values[c - 1];
        ++row;
    }
    if (!sound)
        Show_Read_Error("Breakers.dat");
    Model().set_Breakers(Breaker_Table.first());
    return true;
}

// ---- Valves -----------------------------------------------------------------

struct Valve_Record {
    int16_t rec[Valve_Fields + 1] = {}; // 1..14
    QString text;
};

// The next record of 14 numbers and a text; false at the end of the file or
// when the file ends inside the record (*cut is then set).
bool Next_Valve_Record(Field_Reader &reader, Valve_Record &record, bool *cut)
{
    if (reader.At_End())
        return false;
    for (int i = 1; i <= Valve_Fields; ++i) {
        const auto field = reader.Next();
        if (!field) {
            *cut = true;
            return false;
        }
        record.rec[i] = Whole_Number(*field);
    }
    const auto text = reader.Next();
    if (!text) {
        *cut = true;
        return false;
    }
    record.text = *text;
    return true;
}

class Virtual_Valve_Writer
{
public:
    explicit Virtual_Valve_Writer(const QString &path)
        : m_file(path)
    {
        // Opened for update: records of numbers not allocated stay as they are.
        m_open = m_file.open(QIODevice::ReadWrite);
    }

    void Write(int n, const QString &text)
    {
        if (!m_open || n < 1)
            return;
        // A text longer than a record holds is cut, never spilled into the next.
        const QByteArray chars = text.left(Virtual_Valve_Text_Max).toLatin1();
        QByteArray record(Virtual_Valve_Record_Size, '\0');
        const auto length = uint16_t(chars.size());
        record[0] = char(length & 0xFF);
        record[1] = char(length >> 8);
        record.replace(2, chars.size(), chars);
        if (m_file.seek(qint64(n - 1) * Virtual_Valve_Record_Size))
            m_file.write(record);
    }

private:
    QFile m_file;
    bool m_open = false;
};

bool Ask_End(const QString &text)
{
    return MsgBox(text, MsgButtons::OKCancel, MsgIcon::Critical, "ERROR") == MsgResult::OK;
}

enum class Valve_Outcome { Loaded, End_Program };

// Builds a fresh valve table into table; returns End_Program when the
// operator chose to stop at a counter overflow.
Valve_Outcome Build_Valve_Table(Field_Reader &reader, Virtual_Valve_Writer &texts,
                                decltype(Valve_Table) &table, bool *cut)
{
    int di = First_Virtual_DI;
    int dout = First_Virtual_DO;
    Valve_Record r;
    while (Next_Valve_Record(reader, r, cut)) {
        const int n = r.rec[1];
        if (n <= 0)
            continue;
        if (n > ModelExtent::Valves) {
            MsgBox("Error ValvNo<0 or > 600 ", MsgButtons::OKCancel, MsgIcon::Critical,
                   "Error Message");
            continue;
        }
        if (table(n, 1) == n) {
            bool same = true;
            for (int c = 1; c <= Valve_Fields; ++c)
                same = same && table(n, c) == r.rec[c];
            if (!same)
                MsgBox("Incompatible VV data for Valve # " + QString::number(n),
                       MsgButtons::OKCancel, MsgIcon::Critical, "Error Message");
            continue;
        }
        if (r.rec[2] <= First_Virtual_DI - 1) {
            for (int c = 1; c <= Valve_Fields; ++c)
                table(n, c) = r.rec[c];
            continue;
        }
        table(n, 1) = int16_t(n);
        if (di > 4390 && di < 4410)
            di = 4410;
        table(n, 2) = int16_t(di + 1);
        table(n, 3) = int16_t(di + 2);
        table(n, 4) = int16_t(di + 3);
        di += 3;
        texts.Write(table(n, 2), r.text + " OPEN");
        texts.Write(table(n, 3), r.text + " CLOSE");
        texts.Write(table(n, 4), r.text + " AUTO");
        if (dout > 5690 && dout < 5740)
            dout = 5740;
        table(n, 5) = int16_t(dout + 2);
        table(n, 6) = int16_t(dout + 4);
        table(n, 7) = int16_t(dout + 6);
        dout += 6;
        for (int c = 8; c <= Valve_Fields; ++c)
            table(n, c) = r.rec[c];
        if (di > 4999 && Ask_End(" DI > 4400 "))
            return Valve_Outcome::End_Program;
        if (dout > 6899 && Ask_End(" DO > 5700 "))
            return Valve_Outcome::End_Program;
    }
    return Valve_Outcome::Loaded;
}

bool Load_Valves(Load_Occasion occasion)
{
    const auto text = Read_Table_Text("text\\ValvesAndText.txt");
    if (!text) {
        // The table in use stays; the model gets it again as it would after a load.
        Show_Read_Error("ValvesAndText.txt");
        if (occasion == Load_Occasion::Start_Up)
            return false;
        Model().set_valves(Valve_Table.first());
        return true;
    }
    Field_Reader reader(*text);
    Virtual_Valve_Writer texts(Virtual_Valve_Text_File());
    auto fresh = std::make_unique<decltype(Valve_Table)>();
    bool cut = false;
    const Valve_Outcome outcome = Build_Valve_Table(reader, texts, *fresh, &cut);
    if (outcome == Valve_Outcome::End_Program)
        return false;
    Valve_Table = *fresh;
    if (cut)
        Show_Read_Error("ValvesAndText.txt"); // the cut record is left out
    Model().set_valves(Valve_Table.first());
    return true;
}

} // namespace

QString Virtual_Valve_Text_File()
{
    return Paths::Install_File("text\\VirtualValveText.dat");
}

bool Read_Virtual_Valve_Text(int n, QString &text)
{
    text.clear();
    QFile file(Virtual_Valve_Text_File());
    if (n < 1 || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 offset = qint64(n - 1) * Virtual_Valve_Record_Size;
    if (offset >= file.size() || !file.seek(offset))
        return true;
    const QByteArray record = file.read(Virtual_Valve_Record_Size);
    if (record.size() < 2)
        return true;
    const int length = uint8_t(record[0]) | (uint8_t(record[1]) << 8);
    // A damaged length never reads beyond its own record.
    text = QString::fromLatin1(record.mid(2, qMin(length, Virtual_Valve_Text_Max)));
    return true;
}

void Read_Text_File(const QString &name, int16_t &failed)
{
    failed = VB_False;
    Last_Text_File = {};
    QFile file(Paths::Install_File("text\\E_" + name));
    if (!file.open(QIODevice::ReadOnly)) {
        failed = VB_True;
        // No lines of an earlier file are left for a caller to take as this one's.
        for (QString &line : Text_File_Lines)
            line.clear();
        return;
    }
    const QByteArray bytes = file.readAll();
    int i = 1;
    QString line;
    bool pending = false;
    auto store = [&] {
        // Lines past the table's end are not kept.
        if (i < int(Text_File_Lines.size()))
            Text_File_Lines[i] = Trim(line);
        ++i;
        line.clear();
        pending = false;
    };
    for (const char byte : bytes) {
        const auto c = uint8_t(byte);
        pending = true;
        if (c == 10)
            store();
        else if (c >= 32)
            line += QChar(c);
        else if (c != 9 && c != 13 && c != 26 && Last_Text_File.First_Binary_Line == 0)
            Last_Text_File.First_Binary_Line = i;
    }
    Last_Text_File.Last_Line_Ended = !pending;
    if (pending)
        store();
    Last_Text_File.Lines = i - 1;
    for (; i < int(Text_File_Lines.size()); ++i)
        Text_File_Lines[i].clear();
    Text_File_Lines[0].clear();
}

bool Load_Plant_Tables(Load_Occasion occasion)
{
    if (!Load_Breakers(occasion))
        return false;
    return Load_Valves(occasion);
}
