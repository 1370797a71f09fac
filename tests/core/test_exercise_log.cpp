// The exercise log: line format and kinds, forwarding, the header and file
// name, the quoted-record file read back, viewing, and the console changes.
#include "CommandSender.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "PointTexts.h"
#include "StationState.h"

#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

const QDateTime Fixed_Time(QDate(2024, 6, 3), QTime(14, 7, 5));

class ExerciseLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Exercise_Log();
        previousClock = Set_Log_Clock([this] { return now; });
        This_PC_number = 0;
        Instructor_PC = -1;
        I_am_running_model = -1;
        I_AM_A_CLIENT_HOSTING = 0;
        Networked = 0;
        Log_User_Name = "Anna";
        Instructor_Name = "Mr Holt";
        Class_Name = "ETO 2";
        Course_Title = "Steam plant";
    }
    void TearDown() override
    {
        Reset_Exercise_Log();
        Set_Log_Clock(previousClock);
        Instructor_PC = 0;
        I_am_running_model = 0;
        Log_User_Name.clear();
        Instructor_Name.clear();
        Class_Name.clear();
        Course_Title.clear();
    }

    // The lines of a log file as Load_Log_Text gives them back.
    static QStringList Lines_Of(const QString &path)
    {
        EXPECT_TRUE(Load_Log_Text(path)) << path.toStdString();
        EXPECT_TRUE(Log_View_Text.startsWith(' '));
        QStringList lines = Log_View_Text.mid(1).split('\n');
        EXPECT_EQ(lines.last(), QString()); // every line ends in its line feed
        lines.removeLast();
        return lines;
    }
    QStringList Current_Lines() const { return Lines_Of(Log_Path + Log_File_Name); }

    TempInstall install;
    RecordingSender sender;
    QDateTime now = Fixed_Time;
    Log_Clock previousClock;
};

TEST_F(ExerciseLog, FileNameAndHeaderLines)
{
    Open_Session_Log();
    ASSERT_EQ(Log_File_Open, 255);
    EXPECT_EQ(Log_File_Name, "L1407_Mon_3_06_2024.log");
    EXPECT_EQ(QDir(Log_Path).canonicalPath(), QDir(install.installDir() + "/Logs").canonicalPath());
    const QStringList lines = Current_Lines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_EQ(lines[0], lines[0].toUpper());
    const QStringList rest = lines.mid(1);
    EXPECT_EQ(rest, (QStringList{" ", "DATE:               3 June 2024", "START TIME:   14:07:05",
                                 " ", "INSTRUCTOR:    Mr Holt", "CLASS:         ETO 2",
                                 "COURSE:     Steam plant", " ", " "}));
}

TEST_F(ExerciseLog, FileHoldsQuotedRecords)
{
    Open_Session_Log();
    Write_Log_Line("Pump started", 4);
    QFile file(Log_Path + Log_File_Name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"LNG"));
    EXPECT_TRUE(bytes.endsWith("\"14:07:05   Pump started [Anna]\n\"\r\n")) << bytes.right(60).data();
}

TEST_F(ExerciseLog, PrefixAndUserTagByKind)
{
    const struct {
        int16_t kind;
        const char *user;
        const char *line;
    } cases[] = {
        {0, "Anna", "text"},
        {1, "Anna", "14:07:05   text [Anna]"},
        {2, "Anna", "14:07:05   text"},
        {3, "Anna", "14:07:05   text [Anna]"},
        {4, "Anna", "14:07:05   text [Anna]"},
        {5, "Anna", "14:07:05   text"},
        {6, "Anna", "14:07:05   text"},
        {7, "Anna", "14:07:05   text"},
        {8, "Anna", "14:07:05   text"},
        {9, "Anna", "14:07:05   text"},
        {1, "A", "14:07:05   text"},
        {4, "", "14:07:05   text"},
        {3, "Al", "14:07:05   text [Al]"},
    };
    Open_Session_Log();
    for (const auto &c : cases) {
        Log_User_Name = c.user;
        Write_Log_Line("text", c.kind);
    }
    const QStringList lines = Current_Lines().mid(10);
    ASSERT_EQ(lines.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[int(i)], cases[i].line) << "kind " << cases[i].kind;
}

TEST_F(ExerciseLog, TestExerciseReadsBackToTheSameLines)
{
    const QStringList texts = {
        "Action Entered :  Start the FD fan",
        "Feed pump \"A\" started",      // a quote inside a text
        "\"",                            // a text that is only a quote
        "Pressure, temperature, level", // commas
        "",
    };
    Open_Session_Log();
    for (const QString &t : texts)
        Write_Log_Line(t, 2);
    QStringList expected;
    for (const QString &t : texts)
        expected << "14:07:05   " + t;
    EXPECT_EQ(Current_Lines().mid(10), expected);
}

TEST_F(ExerciseLog, OnlyStationsWithInstructorRightsWrite)
{
    Instructor_PC = 0;
    Open_Session_Log();
    EXPECT_EQ(Log_File_Open, 255); // the file is created ...
    Write_Log_Line("text", 2);
    EXPECT_TRUE(Current_Lines().isEmpty()); // ... and stays empty
}

// A log that holds no line when it closes (a student station's, which writes
// nothing locally) is removed, whichever way it closes; one with lines stays.
TEST_F(ExerciseLog, ALogThatHoldsNoLineIsRemovedWhenItCloses)
{
    RecordingMessageBox boxes;
    const struct {
        const char *station;
        int16_t instructor;
        void (*close)();
        int logsLeft; // in the folder after the close
        int boxes;
    } cases[] = {
        {"student, leaving the exercise", 0, Close_Log_File, 0, 0},
        {"student, the program ending", 0, Close_Session_Log, 0, 0},
        {"student, a new log (open, still empty)", 0, Open_Session_Log, 1, 0},
        {"instructor, leaving the exercise", -1, Close_Log_File, 1, 0},
        {"instructor, End Log", -1, Close_Session_Log, 1, 1},
    };
    const QDir folder(install.installDir() + "/Logs");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.station);
        boxes.boxes.clear();
        Instructor_PC = c.instructor;
        Open_Session_Log();
        ASSERT_EQ(Log_File_Open, 255);
        Write_Log_Line("Ballast pump  2 START", Log_Push_Button);
        c.close();
        EXPECT_EQ(folder.entryList({"*.log"}, QDir::Files).size(), c.logsLeft);
        EXPECT_EQ(boxes.boxes.size(), c.boxes) << "only a log there is to view is said closed";
        Close_Log_File();
        for (const QString &log : folder.entryList({"*.log"}, QDir::Files))
            QFile::remove(folder.filePath(log));
    }
}

// A line received from another station: printable characters only (so a
// forged line feed cannot start a line of its own), at most 255 of them, and
// the tag of the station whose link it came on, whatever name it was sent
// with.
TEST_F(ExerciseLog, AReceivedLineIsOneLineOfPrintableTextUnderItsStationsTag)
{
    Open_Session_Log();
    const QString tag = QStringLiteral(" [Trainee PC03]");
    const QString longText(300, QLatin1Char('a'));
    const struct {
        QString sent, written;
    } cases[] = {
        {"Ballast pump  2 START", "Ballast pump  2 START"},
        {"Pump START\r\n14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9",
         "Pump START  14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9"},
        {"tab\there, bell\a, delete\x7f, C1 " + QString(QChar(0x85)) + ", degree " + QChar(0xB0),
         "tab here, bell , delete , C1  , degree " + QString(QChar(0xB0))},
        {"Valve OPEN [Trainee PC01]", "Valve OPEN [Trainee PC01]"},
        {"quoted \"text\"", "quoted \"text\""},
        {longText, longText.left(Max_Log_Line - 11 - tag.size())}, // the line keeps its tag
    };
    for (const auto &c : cases)
        Write_Station_Log_Line(c.sent, 3);
    QStringList expected;
    for (const auto &c : cases)
        expected << "14:07:05   " + c.written + tag;
    EXPECT_EQ(Current_Lines().mid(10), expected);
    EXPECT_TRUE(sender.sent.isEmpty()) << "nothing is forwarded";

    // Station 12's tag; one of a student station (no instructor rights)
    // writes nothing.
    Write_Station_Log_Line("Alarm Accept MECD", 12);
    EXPECT_EQ(Current_Lines().last(), "14:07:05   Alarm Accept MECD [Trainee PC12]");
    Instructor_PC = 0;
    Write_Station_Log_Line("nothing", 12);
    EXPECT_EQ(Current_Lines().size(), 10 + int(std::size(cases)) + 1);
}

TEST_F(ExerciseLog, ForwardingByStationRole)
{
    const struct {
        const char *role;
        int16_t number, runsModel, leads;
        bool forwards;
    } roles[] = {
        {"host in group 0", 0, -1, 0, false},
        {"host not running a model", 0, 0, 0, false},
        {"student without model", 3, 0, 0, true},
        {"group leader", 3, -1, -1, true},
        {"stand-alone student", 3, -1, 0, false},
    };
    for (const auto &r : roles) {
        This_PC_number = r.number;
        I_am_running_model = r.runsModel;
        I_AM_A_CLIENT_HOSTING = r.leads;
        for (int16_t kind = 0; kind <= 9; ++kind) {
            sender.sent.clear();
            Write_Log_Line("Valve opened", kind);
            const bool forwarded = r.forwards && (kind == 1 || kind == 3 || kind == 4);
            EXPECT_EQ(sender.sent, forwarded ? QStringList{"#SET_LOG#Valve opened#Anna#"}
                                             : QStringList{})
                << r.role << ", kind " << kind;
        }
    }
}

TEST_F(ExerciseLog, ForwardedTextCarriesNoFieldSeparator)
{
    This_PC_number = 4;
    Instructor_PC = 0;
    I_am_running_model = 0;
    Log_User_Name = "Bob#2";
    Write_Log_Line("Pump #1 START", 4);
    EXPECT_EQ(sender.sent, QStringList{"#SET_LOG#Pump 1 START#Bob2#"});
}

TEST_F(ExerciseLog, TwoLogsInOneMinuteGetTheirOwnFiles)
{
    Open_Session_Log();
    const QString first = Log_Path + Log_File_Name;
    Write_Log_Line("first exercise", 2);
    Open_Session_Log();
    const QString second = Log_Path + Log_File_Name;
    EXPECT_EQ(Log_File_Name, "L1407_Mon_3_06_2024_2.log");
    Write_Log_Line("second exercise", 2);
    Open_Session_Log();
    EXPECT_EQ(Log_File_Name, "L1407_Mon_3_06_2024_3.log");

    EXPECT_EQ(Lines_Of(first).size(), 11);
    EXPECT_EQ(Lines_Of(first).last(), "14:07:05   first exercise");
    EXPECT_EQ(Lines_Of(second).size(), 11);
    EXPECT_EQ(Lines_Of(second).last(), "14:07:05   second exercise");
}

// Whatever its source and length, a line of the log holds at most 255
// characters, and keeps its time and its tag.
TEST_F(ExerciseLog, EveryLineIsCutAt255Characters)
{
    Open_Session_Log();
    const QString longText(2000, QLatin1Char('z'));
    const struct {
        const char *source;
        std::function<void()> write;
        QString starts, ends;
    } cases[] = {
        {"a header line", [&] { Write_Log_Line(longText, Log_Header); }, "zzz", "zzz"},
        {"a fault", [&] { Write_Log_Line("INSTUCTOR FAULT ENTERED: " + longText, Log_Fault); },
         "14:07:05   INSTUCTOR FAULT ENTERED: z", "zzz"},
        {"a student action under its user", [&] { Write_Log_Line(longText, Log_Student_Action); },
         "14:07:05   zzz", "zzz [Anna]"},
        {"a line received from station 4", [&] { Write_Station_Log_Line(longText, 4); },
         "14:07:05   zzz", "zzz [Trainee PC04]"},
        {"a network note", [&] { Write_Log_Line("NETWORK " + longText, Log_Network_Note); },
         "14:07:05   NETWORK zzz", "zzz"},
        {"a console note", [&] { Write_Log_Line(longText, Log_Console_Note); }, "14:07:05   zzz",
         "zzz"},
    };
    for (const auto &c : cases)
        c.write();
    const QStringList lines = Current_Lines().mid(10);
    ASSERT_EQ(lines.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].source);
        EXPECT_EQ(lines[int(i)].size(), Max_Log_Line);
        EXPECT_TRUE(lines[int(i)].startsWith(cases[i].starts)) << lines[int(i)].toStdString();
        EXPECT_TRUE(lines[int(i)].endsWith(cases[i].ends)) << lines[int(i)].toStdString();
    }
}

// Another station of the same shared folder that opened a log of the same
// name in the same second has the file: this station takes the next name,
// and both logs are kept, each with its own lines.
TEST_F(ExerciseLog, ALogNameTakenByAnotherStationGivesWayToTheNext)
{
    const QString folder = Log_Folder();
    const QString name = Log_File_Name_For(now);
    for (int taken = 1; taken <= 3; ++taken) {
        SCOPED_TRACE(taken);
        Reset_Exercise_Log();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The other station's logs, "_2" and on, as it opened them.
        for (int n = 1; n <= taken; ++n) {
            QFile other(folder + (n == 1 ? name : name.chopped(4) + "_" + QString::number(n) + ".log"));
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("\"the other station's\n\"\r\n");
        }
        RecordingMessageBox boxes;
        Open_Session_Log();
        ASSERT_EQ(Log_File_Open, 255);
        EXPECT_EQ(Log_File_Name, name.chopped(4) + "_" + QString::number(taken + 1) + ".log");
        Write_Log_Line("this station's", Log_Fault);
        EXPECT_EQ(Current_Lines().last(), "14:07:05   this station's");
        EXPECT_EQ(Lines_Of(folder + name), QStringList{"the other station's"});
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

// When no log can be opened the exercise runs without one, and a box names
// the folder and why.
TEST_F(ExerciseLog, NoLogOpenedIsSaidWithItsFolder)
{
    ASSERT_TRUE(QDir(Log_Folder()).removeRecursively());
    const QString folder = Log_Folder();
    RecordingMessageBox boxes;
    Open_Session_Log();
    EXPECT_EQ(Log_File_Open, 0);
    Write_Log_Line("nothing happens", 4);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "Logging");
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(
        "No exercise log could be opened in the folder " + QDir::toNativeSeparators(folder) + ": "))
        << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("No such file or directory"))
        << boxes.boxes[0].text.toStdString();
}

TEST_F(ExerciseLog, CloseSaysSoOnceAndStopsWriting)
{
    RecordingMessageBox boxes;
    Open_Session_Log();
    Close_Session_Log();
    Close_Session_Log();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "Logging");
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes[0].text, "The log file named L1407_Mon_3_06_2024.log has been closed \n"
                                   "You can view it now by selecting the Log View option");
    Write_Log_Line("after the end", 2);
    EXPECT_EQ(Current_Lines().size(), 10);
}

TEST_F(ExerciseLog, ViewingKeepsTheLogOpenOrEndedAsItWas)
{
    Open_Session_Log();
    const QString path = Log_Path + Log_File_Name;
    Write_Log_Line("before viewing", 2);
    Lines_Of(path);
    EXPECT_EQ(Log_File_Open, 255);
    Write_Log_Line("after viewing", 2);
    EXPECT_EQ(Lines_Of(path).mid(10), (QStringList{"14:07:05   before viewing",
                                                   "14:07:05   after viewing"}));

    RecordingMessageBox boxes;
    Close_Session_Log();
    Lines_Of(path);
    EXPECT_EQ(Log_File_Open, 0);
    Write_Log_Line("while ended", 2);
    EXPECT_EQ(Lines_Of(path).size(), 12);

    EXPECT_FALSE(Load_Log_Text(install.installDir() + "/Logs/none.log"));
    EXPECT_EQ(Log_File_Open, 0);
}

TEST_F(ExerciseLog, ViewLogFileAsksForAFileAndShowsIt)
{
    Open_Session_Log();
    Write_Log_Line("seen in the viewer", 2);

    Log_File_Dialog asked;
    QString shown;
    int showings = 0;
    auto show = [&](const QString &text) {
        shown = text;
        ++showings;
    };
    EXPECT_FALSE(View_Log_File([&](const Log_File_Dialog &d) { asked = d; return QString(); }, show));
    EXPECT_EQ(showings, 0);
    EXPECT_EQ(asked.title, "View Log");
    EXPECT_EQ(asked.fileName, "L1407_Mon_3_06_2024.log");
    EXPECT_EQ(asked.folder, Log_Path);
    EXPECT_EQ(asked.filter, "Log Files (*.log)|*.log|");

    const QString path = Log_Path + Log_File_Name;
    EXPECT_FALSE(View_Log_File([](const Log_File_Dialog &) { return QString("/no/such.log"); }, show));
    EXPECT_EQ(showings, 0);
    EXPECT_TRUE(View_Log_File([&](const Log_File_Dialog &) { return path; }, show));
    EXPECT_EQ(showings, 1);
    EXPECT_TRUE(shown.endsWith("14:07:05   seen in the viewer\n"));
    EXPECT_EQ(Log_File_Open, 255);
}

// ---- Console input changes ---------------------------------------------------

class ConsoleLog : public ExerciseLog
{
protected:
    void SetUp() override
    {
        ExerciseLog::SetUp();
        DI.fill(0);
        AI.fill(0);
        Open_Session_Log();
    }
    QStringList Scan()
    {
        const int before = Current_Lines().size();
        Log_Hardware_Input_Changes(DI.data(), AI.data());
        return Current_Lines().mid(before);
    }
    // The line of switch i closing now.
    QString DI_Line(int i) const
    {
        QString text;
        Get_IO_Text("DI", int16_t(i), text);
        return now.time().toString(QStringLiteral("hh:mm:ss")) + "   " + text + "       DI("
               + QString::number(i) + ")";
    }

    std::array<uint8_t, 4001> DI{};
    std::array<uint8_t, 201> AI{};
};

TEST_F(ConsoleLog, SwitchLoggedOnceWhenItCloses)
{
    DI[100] = 255;
    EXPECT_TRUE(Scan().isEmpty()); // the first scan takes the references
    DI[100] = 0;
    EXPECT_TRUE(Scan().isEmpty());
    DI[100] = 255;
    EXPECT_EQ(Scan(), QStringList{DI_Line(100)});
    EXPECT_TRUE(Scan().isEmpty());
    DI[100] = 0;
    EXPECT_TRUE(Scan().isEmpty());
    DI[100] = 255;
    DI[3071] = 255;
    DI[3072] = 255; // beyond the scanned channels
    EXPECT_EQ(Scan(), (QStringList{DI_Line(100), DI_Line(3071)}));
}

// Switches beyond one scan's list of 127 keep their old state and are
// logged at the next scan (of card 1's channels and card 2's, so that the
// 20 lines a second of a card do not cut them).
TEST_F(ConsoleLog, SwitchesBeyondOneScansListWaitForTheNext)
{
    Scan();
    std::array<int, 130> channels{};
    for (int k = 0; k < 130; ++k) {
        channels[size_t(k)] = k < 20 ? 1 + k : 640 + k;
        DI[size_t(channels[size_t(k)])] = 255;
    }
    const QStringList first = Scan();
    // Card 2's 20th line is its channel 679; the rest of the 127 go unlogged.
    ASSERT_EQ(first.size(), 20 + 20 + 1);
    EXPECT_EQ(first[39], DI_Line(679));
    now = now.addSecs(1);
    EXPECT_EQ(Scan(), (QStringList{DI_Line(channels[127]), DI_Line(channels[128]),
                                   DI_Line(channels[129])}));
    EXPECT_TRUE(Scan().isEmpty());
}

// A card whose switches change faster than hands can work them writes 20
// lines a second at most, then one note for that second; the other card
// keeps its own 20, and the next second starts afresh.
TEST_F(ConsoleLog, AtMost20SwitchLinesASecondACardThenOneNote)
{
    const auto note = [](int card) {
        return QStringLiteral("14:07:05   Console card %1: more than 20 switch changes in a "
                              "second; the rest of that second not logged")
            .arg(card);
    };
    Scan();
    for (int i = 1; i <= 30; ++i)
        DI[size_t(i)] = 255;
    for (int i = 640; i <= 670; ++i)
        DI[size_t(i)] = 255;
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << DI_Line(i);
    expected << note(1);
    for (int i = 640; i <= 659; ++i)
        expected << DI_Line(i);
    expected << note(2);
    EXPECT_EQ(Scan(), expected);
    // More changes within the same second: nothing more, no second note.
    for (int round = 0; round < 3; ++round) {
        DI.fill(0);
        EXPECT_TRUE(Scan().isEmpty());
        DI[5] = DI[700] = 255;
        EXPECT_TRUE(Scan().isEmpty());
    }
    // The next second.
    now = now.addMSecs(1000);
    DI.fill(0);
    Scan();
    DI[5] = DI[700] = 255;
    EXPECT_EQ(Scan(), (QStringList{DI_Line(5), DI_Line(700)}));
}

TEST_F(ConsoleLog, PotentiometerLoggedWhenMovedFiveAndSettled)
{
    AI[5] = 100;
    AI[60] = 100;
    Scan();
    AI[5] = 104; // four counts: never
    EXPECT_TRUE(Scan().isEmpty());
    EXPECT_TRUE(Scan().isEmpty());
    AI[5] = 200; // a jump, logged once it has settled
    EXPECT_TRUE(Scan().isEmpty());
    QString point;
    Get_IO_Text("AI", 5, point);
    EXPECT_EQ(Scan(), QStringList{"14:07:05   " + point + " changed from 39% to 78%    AI(5)"});
    EXPECT_TRUE(Scan().isEmpty());
    AI[60] = 250; // channels above 46 are never logged
    EXPECT_TRUE(Scan().isEmpty());
    EXPECT_TRUE(Scan().isEmpty());
}

TEST_F(ConsoleLog, SlowSteadyMovementLoggedOnceItHasCoveredFiveCounts)
{
    AI[7] = 50;
    Scan();
    QStringList lines;
    for (int v = 53; v <= 71; v += 3) { // three counts a scan
        AI[7] = uint8_t(v);
        lines += Scan();
    }
    // 50 -> 56 is a move of 5 or more; it settles at 59, is logged from 50 and
    // becomes the new reference; likewise 59 -> 65, settled and logged at 68.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(" changed from 20% to 23%    AI(7)")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" changed from 23% to 27%    AI(7)")) << lines[1].toStdString();
}

TEST(PotChangeText, ThrottleTelegraphAndOtherChannels)
{
    const struct {
        int16_t channel;
        int logged, value;
        const char *text;
    } cases[] = {
        {0, 0, 127, "P    Stop"},     {0, 0, 121, "P    Stop"},
        {0, 0, 133, "P    Stop"},     {0, 0, 254, "P10.0 Ahead"},
        {0, 0, 134, "P0.6 Ahead"},    {0, 0, 0, "P10.0 Astern"},
        {0, 0, 120, "P0.6 Astern"},   {1, 0, 200, "P"},
        {5, 128, 255, "P changed from 50% to 100%    AI(5)"},
        {46, 0, 3, "P changed from 0% to 1%    AI(46)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pot_Change_Text(c.channel, c.logged, c.value, "P"), c.text)
            << c.channel << " at " << c.value;
}

} // namespace
