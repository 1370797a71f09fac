#include "ExerciseLog.h"

#include "CommandSender.h"
#include "GroupTables.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "Paths.h"
#include "PointTexts.h"
#include "StationState.h"
#include "VB.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// Two logs opened within one minute would share a name; the later one gets
// "_2", "_3" ... before ".log", so that deleting one never removes another.
constexpr int Max_Name_Suffix = 999;

// Switches found closing in one scan that are logged in that scan.
constexpr int Max_Rising_Edges = 127;
constexpr int Last_Switch_Channel = 3071;
constexpr int Last_Pot_Channel = 46;
constexpr int Last_Pot_Reference = 200;
// Switch lines a card writes in a second at most; a card's switches from
// this channel on are card 2's (card 1's are DI 0-447, card 2's 640-1023).
constexpr int Max_Switch_Lines_A_Second = 20;
constexpr int First_Card_2_Switch = 640;

Log_Clock &clock_()
{
    static Log_Clock clock;
    return clock;
}

QDateTime Now()
{
    return clock_() ? clock_()() : QDateTime::currentDateTime();
}

struct Log_File_State {
    std::unique_ptr<QFile> file;
    QString path; // folder and name of the current exercise log
};

Log_File_State &log_()
{
    static Log_File_State state;
    return state;
}

void Close_File()
{
    log_().file.reset();
    Log_File_Open = 0;
}

// Closes the exercise log; one that holds no line is removed. True when it
// was removed.
bool Close_Exercise_Log()
{
    if (Before_Log_Closes && Log_File_Open == 255)
        Before_Log_Closes();
    const bool empty = log_().file && log_().file->size() == 0;
    const QString path = log_().path;
    Close_File();
    return empty && QFile::remove(path);
}

bool Open_For_Append(const QString &path, QIODevice::OpenMode extra = {},
                     QString *error = nullptr)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | extra)) {
        if (error)
            *error = file->errorString();
        return false;
    }
    log_().file = std::move(file);
    log_().path = path;
    Log_File_Open = 255;
    return true;
}

QString Quoted_Record(const QString &line)
{
    QString body = line;
    body.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + body + '"' + QStringLiteral("\r\n");
}

bool Is_Forwarded(int16_t kind)
{
    return kind == Log_Student_Action || kind == Log_Alarm_Limit || kind == Log_Push_Button;
}

bool Forwards_Lines()
{
    if (I_am_running_model != 0)
        return I_AM_A_CLIENT_HOSTING != 0;
    return This_PC_number > 0;
}

// A '#' would end the field early at the receiver and split the line.
QString Without_Hash(QString text)
{
    return text.remove(QLatin1Char('#'));
}

// Reads the quoted items of a log file as the log writes them: a quoted item
// runs to the next lone quote (a doubled quote is one quote character); an
// unquoted item runs to a comma or the line end. Separators between items are
// skipped.
QString Read_Quoted_Items(const QString &text)
{
    QString items;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto isSeparator = [](QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (pos < n) {
        while (pos < n && isSeparator(text.at(pos)))
            ++pos;
        if (pos >= n)
            break;
        if (text.at(pos) == '"') {
            ++pos;
            while (pos < n) {
                if (text.at(pos) == '"') {
                    if (pos + 1 < n && text.at(pos + 1) == '"') {
                        items += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                items += text.at(pos++);
            }
            while (pos < n && text.at(pos) != ',' && text.at(pos) != '\r' && text.at(pos) != '\n')
                ++pos;
            if (pos < n && text.at(pos) == ',')
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && text.at(pos) != ',' && text.at(pos) != '\r' && text.at(pos) != '\n')
                ++pos;
            items += text.mid(start, pos - start);
            if (pos < n && text.at(pos) == ',')
                ++pos;
        }
    }
    return items;
}

struct Console_Log_State {
    bool referencesTaken = false;
    std::array<bool, Last_Switch_Channel + 1> Prev_DI_State{};
    std::array<uint8_t, Last_Pot_Reference + 1> Logged_AI_Value{};
    std::array<int16_t, Last_Pot_Channel + 1> Last_AI_Value{};
    std::array<bool, Last_Pot_Channel + 1> AI_Moving{};
    std::array<bool, Last_Pot_Channel + 1> AI_Change_Pending{};
    // A card's switch lines of the second that began at Second_Start (by
    // card, element 0 unused), and whether that second's note was written.
    struct Switch_Second {
        QDateTime Second_Start;
        int Lines = 0;
        bool Noted = false;
    };
    std::array<Switch_Second, 3> Switch_Lines{};
};

Console_Log_State &console_()
{
    static Console_Log_State state;
    return state;
}

void Take_Console_References(const uint8_t *DI, const uint8_t *AI)
{
    Console_Log_State &s = console_();
    for (int i = 1; i <= Last_Switch_Channel; ++i)
        s.Prev_DI_State[i] = DI[i] != 0;
    for (int i = 0; i <= Last_Pot_Reference; ++i)
        s.Logged_AI_Value[i] = AI[i];
    s.referencesTaken = true;
}

void Log_Closed_Switches(const uint8_t *DI)
{
    Console_Log_State &s = console_();
    std::array<int16_t, Max_Rising_Edges> edges{};
    int count = 0;
    for (int i = 1; i <= Last_Switch_Channel; ++i) {
        const bool closed = DI[i] != 0;
        if (closed && !s.Prev_DI_State[i]) {
            // A switch beyond the list keeps its old state and is logged at
            // the next scan.
            if (count == Max_Rising_Edges)
                continue;
            edges[count++] = int16_t(i);
        }
        s.Prev_DI_State[i] = closed;
    }
    // A card whose switches change faster than a trainee works them (a
    // faulty card or wiring) writes its first lines of each second and one
    // note, so that it cannot bury the exercise's own lines.
    const QDateTime now = Now();
    for (int k = 0; k < count; ++k) {
        auto &second = s.Switch_Lines[edges[k] < First_Card_2_Switch ? 1 : 2];
        if (!second.Second_Start.isValid() || second.Second_Start.msecsTo(now) >= 1000
            || second.Second_Start.msecsTo(now) < 0)
            second = {now, 0, false};
        if (second.Lines == Max_Switch_Lines_A_Second) {
            if (!second.Noted) {
                second.Noted = true;
                Write_Log_Line(QStringLiteral("Console card %1: more than %2 switch changes in a "
                                              "second; the rest of that second not logged")
                                   .arg(edges[k] < First_Card_2_Switch ? 1 : 2)
                                   .arg(Max_Switch_Lines_A_Second),
                               Log_Console_Note);
            }
            continue;
        }
        ++second.Lines;
        QString text;
        Get_IO_Text(QStringLiteral("DI"), edges[k], text);
        Write_Log_Line(text + "       DI(" + QString::number(edges[k]) + ")", Log_Console_Switch);
    }
}

void Log_Moved_Pots(const uint8_t *AI)
{
    Console_Log_State &s = console_();
    for (int i = 0; i <= Last_Pot_Channel; ++i) {
        const int reference = s.AI_Moving[i] ? s.Last_AI_Value[i] : s.Logged_AI_Value[i];
        s.Last_AI_Value[i] = AI[i];
        const bool moved = std::abs(s.Last_AI_Value[i] - reference) >= 5;
        if (moved)
            s.AI_Change_Pending[i] = true;
        s.AI_Moving[i] = moved;
    }
    for (int i = 0; i <= Last_Pot_Channel; ++i) {
        if (!s.AI_Change_Pending[i] || s.AI_Moving[i])
            continue;
        QString pointText;
        Get_IO_Text(QStringLiteral("AI"), int16_t(i), pointText);
        Write_Log_Line(Pot_Change_Text(int16_t(i), s.Logged_AI_Value[i], s.Last_AI_Value[i],
                                       pointText),
                       Log_Console_Pot);
        s.AI_Change_Pending[i] = false;
        s.Logged_AI_Value[i] = uint8_t(s.Last_AI_Value[i]);
    }
}

} // namespace

Log_Clock Set_Log_Clock(Log_Clock clock)
{
    std::swap(clock_(), clock);
    return clock;
}

namespace {
// Blanks the control characters of text, so that it stays on one line.
void Blank_Controls(QString &text)
{
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            c = QLatin1Char(' ');
    }
}

// Writes one line into this station's own log: on a station with instructor
// rights while the log is open. user is the name of the tag of kinds 1, 3 and
// 4 (none when it is one character or less). The line is one line whatever
// its text holds: a note may quote what another station sent.
void Write_Own_Line(const QString &text, int16_t kind, const QString &user)
{
    if ((Instructor_PC == 0 && kind != Log_Network_Note) || Log_File_Open != 255 || !log_().file)
        return;
    const QString prefix =
        kind == Log_Header ? QString() : Format_Date(Now(), QStringLiteral("hh:mm:ss")) + "   ";
    const QString tag = Is_Forwarded(kind) && user.size() > 1 ? " [" + user + "]" : QString();
    // The text gives way, so that a line keeps its time and its tag.
    QString line = prefix + text.left(std::max<qsizetype>(0, Max_Log_Line - prefix.size() - tag.size()))
                   + tag;
    line.truncate(Max_Log_Line);
    Blank_Controls(line);
    line += '\n';
    QFile &file = *log_().file;
    if (file.write(Quoted_Record(line).toLatin1()) >= 0)
        file.flush();
}
} // namespace

void Write_Log_Line(const QString &text, int16_t kind)
{
    Write_Own_Line(text, kind, Log_User_Name);
    if (Is_Forwarded(kind) && Forwards_Lines()) {
        Tx_Message = "#SET_LOG#" + Without_Hash(text) + "#" + Without_Hash(Log_User_Name) + "#";
        Send_Network_Command(Tx_Message);
    }
}

QString Loggable_Text(const QString &text)
{
    QString kept = text.left(Max_Received_Log_Text);
    Blank_Controls(kept);
    return kept;
}

QString Station_Log_Tag(int16_t s)
{
    return QStringLiteral("Trainee PC") + QStringLiteral("%1").arg(int(s), 2, 10, QLatin1Char('0'));
}

void Write_Station_Log_Line(const QString &text, int16_t s)
{
    Write_Own_Line(Loggable_Text(text), Log_Student_Action, Station_Log_Tag(s));
}

QString Log_Folder()
{
    const QString folder = Networked != 0 ? Paths::Network_File(QStringLiteral("logs"))
                                          : Paths::Install_File(QStringLiteral("logs"));
    return folder.endsWith('/') ? folder : folder + '/';
}

QString Log_File_Name_For(const QDateTime &when)
{
    return "L" + Format_Date(when, QStringLiteral("hhmm")) + "_"
           + Format_Date(when, QStringLiteral("ddd_d_mm_yyyy")) + ".log";
}

void Open_Session_Log()
{
    Close_Exercise_Log();
    const QDateTime now = Now();
    Log_Path = Log_Folder();
    const QString base = Log_File_Name_For(now);
    // The name is taken by creating the file (NewOnly), never by looking
    // first: another station writing into the same shared folder may open a
    // log of the same name in the same second, and then takes the next one.
    QString name = base, why;
    for (int suffix = 2;; ++suffix) {
        QString error;
        if (Open_For_Append(Log_Path + name, QIODevice::NewOnly, &error))
            break;
        if (!QFile::exists(Log_Path + name)) {
            why = error;
            break;
        }
        if (suffix > Max_Name_Suffix) {
            why = QStringLiteral("every name of this minute is taken");
            break;
        }
        name = base.chopped(4) + "_" + QString::number(suffix) + ".log";
    }
    if (Log_File_Open != 255) {
        MsgBox("No exercise log could be opened in the folder " + QDir::toNativeSeparators(Log_Path)
                   + ": " + why + "\nThe exercise runs without a log.",
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Logging"));
        return;
    }
    Log_File_Name = name;

    const QStringList header = {
        QStringLiteral("LNG STEAM PLANT SIMULATOR EXERCISE LOG FILE"),
        QStringLiteral(" "),
        "DATE:               " + Format_Date(now, QStringLiteral("d mmmm yyyy")),
        "START TIME:   " + Format_Date(now, QStringLiteral("hh:mm:ss")),
        QStringLiteral(" "),
        "INSTRUCTOR:    " + Instructor_Name,
        "CLASS:         " + Class_Name,
        "COURSE:     " + Course_Title,
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
    for (const QString &line : header)
        Write_Log_Line(line, Log_Header);
}

void Close_Session_Log()
{
    if (Log_File_Open != 255)
        return;
    if (Close_Exercise_Log())
        return; // nothing to view
    MsgBox("The log file named " + Log_File_Name + " has been closed \n"
               + "You can view it now by selecting the Log View option",
           MsgButtons::OK, MsgIcon::None, QStringLiteral("Logging"));
}

void Close_Log_File()
{
    if (Log_File_Open == 255)
        Close_Exercise_Log();
}

bool Load_Log_Text(const QString &file)
{
    // The open log may still hold buffered text: close it around the read.
    const bool wasOpen = Log_File_Open == 255;
    const QString current = log_().path;
    Close_File();

    bool ok = false;
    QFile in(file);
    if (!file.isEmpty() && in.open(QIODevice::ReadOnly)) {
        Log_View_Text = " " + Read_Quoted_Items(QString::fromLatin1(in.readAll()));
        in.close();
        ok = true;
    }
    if (wasOpen)
        Open_For_Append(current);
    return ok;
}

bool View_Log_File(const Log_File_Chooser &choose, const Log_Viewer &show)
{
    if (!choose)
        return false;
    Log_File_Dialog dialog;
    dialog.title = QStringLiteral("View Log");
    if (Log_File_Open == 255)
        dialog.fileName = Log_File_Name;
    Log_Path = Log_Folder();
    dialog.folder = Log_Path;
    dialog.filter = QStringLiteral("Log Files (*.log)|*.log|");
    const QString chosen = choose(dialog);
    if (chosen.isEmpty() || !Load_Log_Text(chosen))
        return false;
    if (show)
        show(Log_View_Text);
    return true;
}

QString Pot_Change_Text(int16_t i, int logged, int v, const QString &pointText)
{
    if (i == 0) {
        if (v > 133)
            return pointText + Format((v - 127) * 10 / 127.0, QStringLiteral("##0.0")) + " Ahead";
        if (v >= 121)
            return pointText + "    Stop";
        return pointText + Format(std::abs(127 - v) * 10 / 127.0, QStringLiteral("##0.0"))
               + " Astern";
    }
    if (i == 1)
        return pointText;
    return pointText + " changed from " + Format(logged * 0.392, QStringLiteral("##0")) + "% to "
           + Format(v * 0.392, QStringLiteral("##0")) + "%    AI(" + QString::number(i) + ")";
}

void Log_Hardware_Input_Changes(const uint8_t *DI, const uint8_t *AI)
{
    if (DI == nullptr || AI == nullptr)
        return;
    if (!console_().referencesTaken)
        Take_Console_References(DI, AI);
    Log_Closed_Switches(DI);
    Log_Moved_Pots(AI);
}

void Reset_Exercise_Log()
{
    Close_File();
    log_().path.clear();
    Log_File_Name.clear();
    Log_Path.clear();
    Log_View_Text.clear();
    console_() = Console_Log_State();
}
