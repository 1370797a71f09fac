// The reader of the fault and student-action type files, the number rule and
// the line builder of both windows' lists, and the shipped files.
#include "ActionTables.h"
#include "FaultTables.h"
#include "TextTables.h"

#include "RecordingMessageBox.h"
#include "TempInstall.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>

namespace {

// Both table sets are globals, so this fixture resets them before and after a test. The loaders
// write a small file into the scratch installation, read it and scan it, and Types and Listed turn
// the result into string lists to compare.
class TextTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Fault_Tables();
        Reset_Action_Tables();
    }
    void TearDown() override
    {
        Reset_Fault_Tables();
        Reset_Action_Tables();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the calling test. The local QFile closes
    // on return, so the bytes are on disk before a loader reads them.
    void Write(const QString &name, const QByteArray &text)
    {
        QFile f(install.installDir() + "/text/E_" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    void Load_Actions(const QByteArray &text, bool ptt)
    {
        Write("SteamActionsText.txt", text);
        // The reader gets the name without the "E_" that the file on disk carries. Scan_Type_File
        // takes no name and works on the text read last, so the read has to come first.
        ASSERT_TRUE(Read_Table_File("SteamActionsText.txt"));
        Scan_Type_File(Action_Table(), ptt);
    }
    void Load_Faults(const QByteArray &text)
    {
        Write("SteamFaultText.txt", text);
        ASSERT_TRUE(Read_Table_File("SteamFaultText.txt"));
        Scan_Type_File(Fault_Table(), false);
    }
    static QStringList Types(const Type_Table &t)
    {
        QStringList names;
        for (int i = 0; i < *t.Type_Count; ++i)
            names << t.Type_Names[i];
        return names;
    }
    // Counts types from 0, while the First and Last it passes on are entry indexes that start at
    // 1.
    static QStringList Listed(const Type_Table &t, int type)
    {
        return Description_Lines(t, t.Type_Range[type].First, t.Type_Range[type].Last);
    }

    TempInstall install;
    RecordingMessageBox boxes;
};

TEST_F(TextTables, PttEntriesExistOnlyInPartTaskTrainerModeWithTheMarkBlanked)
{
    const QByteArray file = "{Boilers}\r\n"
                            "101   LIGHT BURNER\r\n"
                            "102   RESET TRIP (ptt) AT PANEL\r\n"
                            "103   BLOW DOWN\r\n";
    Load_Actions(file, true);
    // The five characters of "(ptt)" become five blanks, so with the blank on either side seven
    // stand between TRIP and AT. Listing also puts one blank before each line.
    EXPECT_EQ(Listed(Action_Table(), 0),
              (QStringList{" 101   LIGHT BURNER", " 102   RESET TRIP       AT PANEL",
                           " 103   BLOW DOWN"}));
    EXPECT_EQ(Action_Xref[102], 2);

    Reset_Action_Tables();
    Load_Actions(file, false);
    EXPECT_EQ(Listed(Action_Table(), 0),
              (QStringList{" 101   LIGHT BURNER", " 103   BLOW DOWN"}));
    // Without the mode the marked entry takes no index at all: 102 has cross-reference 0, meaning
    // none, and 103 moves up from index 3 to 2.
    EXPECT_EQ(Action_Xref[102], 0);
    EXPECT_EQ(Action_Xref[103], 2);

    // The fault file knows no such mark: the line is an ordinary entry.
    Load_Faults(file);
    EXPECT_EQ(Fault_Text[2], "102   RESET TRIP (ptt) AT PANEL");
}

TEST_F(TextTables, TypesEntriesAndTheNumberRule)
{
    Load_Faults("REMARK LINE\r\n"
                "100   BEFORE THE FIRST TYPE\r\n"
                "{Boilers}\r\n"
                "000   STORED NEVER LISTED\r\n"
                "107   TUBE LEAK\r\n"
                "\r\n"
                "{Empty}\r\n"
                "Feed {Water} pumps\r\n"
                "  321   TRIMMED VALVE\r\n"
                "121 3   BLANKS BETWEEN DIGITS\r\n"
                "811.6 ROUNDED\r\n"
                "{Unclosed\r\n"
                "*** END OF TEXT ***\r\n"
                "{After}\r\n"
                "901   AFTER THE END\r\n");
    // A brace anywhere makes the line a type, and each brace turns into a blank, closed or not.
    // "{After}" is absent because the end-of-text line stops the scan.
    EXPECT_EQ(Types(Fault_Table()),
              (QStringList{" Boilers ", " Empty ", "Feed  Water  pumps", " Unclosed"}));
    // The entry before the first type takes no index; "000" is stored.
    EXPECT_EQ(Fault_Text[1], "000   STORED NEVER LISTED");
    EXPECT_EQ(Fault_Xref[100], 0);
    EXPECT_EQ(Listed(Fault_Table(), 0), (QStringList{" 107   TUBE LEAK"}));
    EXPECT_EQ(Listed(Fault_Table(), 1), QStringList());
    EXPECT_EQ(Listed(Fault_Table(), 2),
              (QStringList{" 321   TRIMMED VALVE", " 121 3   BLANKS BETWEEN DIGITS",
                           " 811.6 ROUNDED"}));
    EXPECT_EQ(Listed(Fault_Table(), 3), QStringList());
    // Indexes run on across types and blank lines take none: 000 is 1, 107 is 2, 321 is 3, "121 3"
    // is 4 under number 1213, and 811.6 is 5 under 812.
    EXPECT_EQ(Fault_Xref[321], 3);
    EXPECT_EQ(Fault_Xref[1213], 4);
    EXPECT_EQ(Fault_Xref[812], 5);
    EXPECT_EQ(Fault_Xref[901], 0);
    // The largest number seen, not the last one: 812 comes after 1213 in the file.
    EXPECT_EQ(Highest_Fault_Number, 1213);
}

TEST_F(TextTables, LimitsOfTypesEntriesAndNumbers)
{
    QByteArray many;
    for (int t = 1; t <= 66; ++t)
        many += "{T" + QByteArray::number(t) + "}\r\n" + QByteArray::number(100 + t) + "   E\r\n";
    Load_Faults(many);
    // The 66th type is dropped together with its entry 166, which would otherwise be listed under
    // type 65.
    EXPECT_EQ(Fault_Type_Count, 65);
    EXPECT_EQ(Fault_Xref[165], 65);
    EXPECT_EQ(Fault_Xref[166], 0);

    QByteArray entries = "{All}\r\n";
    for (int n = 1; n <= 1001; ++n)
        entries += QByteArray::number(1000 + n) + "   E\r\n";
    Load_Faults(entries);
    // The numbers run from 1001 to 2001, so entry 1000 is number 2000 and the 1001st entry is left
    // out. Types start again at 0 although no reset lies between the two loads.
    EXPECT_EQ(Fault_Type_Range[0].Last, 1000);
    EXPECT_EQ(Fault_Text[1000], "2000   E");
    EXPECT_EQ(Fault_Xref[2000], 1000);

    // Above the highest number of the table: listed, never cross-referenced.
    Load_Actions("{A}\r\n1399   LAST\r\n1401   ABOVE\r\n", true);
    EXPECT_EQ(Listed(Action_Table(), 0), (QStringList{" 1399   LAST", " 1401   ABOVE"}));
    EXPECT_EQ(Highest_Action_Number, 1399);
    Load_Faults("{F}\r\n2001   ABOVE\r\n");
    EXPECT_EQ(Listed(Fault_Table(), 0), (QStringList{" 2001   ABOVE"}));
    EXPECT_EQ(Highest_Fault_Number, 2000); // never lowered by a later file
}

TEST_F(TextTables, AMissingFileShowsAFileErrorNamingIt)
{
    // The result of remove is ignored, so the test holds whether or not the scratch installation
    // came with this file.
    QFile::remove(install.installDir() + "/text/E_SteamActionsText.txt");
    EXPECT_FALSE(Read_Table_File("SteamActionsText.txt"));
    // An ASSERT, because the next lines index the first box.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "File Error");
    EXPECT_EQ(boxes.boxes[0].text, "The file E_SteamActionsText.txt is missing or corrupt");
    // A scan after a failed read must leave an empty table, not an old one.
    Scan_Type_File(Action_Table(), true);
    EXPECT_EQ(Action_Type_Count, 0);
}

TEST(TextTableLines, TimedLinesAndNumbers)
{
    const QString t70(70, 'x'), t71(71, 'x');
    // "405   LEAK" has 10 characters, so 60 blanks bring the time to column 70.
    EXPECT_EQ(Timed_Line("405   LEAK", 70, "09:05:03", 0),
              "405   LEAK" + QString(60, ' ') + "09:05:03");
    // The last argument is the gap for text longer than the width: at exactly 70 characters it
    // adds nothing even when 1, at 71 it adds one blank.
    EXPECT_EQ(Timed_Line(t70, 70, "T", 1), t70 + "T");
    EXPECT_EQ(Timed_Line(t71, 70, "T", 1), t71 + " T");
    EXPECT_EQ(Timed_Line(t71, 70, "T", 0), t71 + "T");
    EXPECT_EQ(Time_Of_Day_Text(QDateTime()), "00:00:00");
    EXPECT_EQ(Time_Of_Day_Text(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 3))), "09:05:03");

    const struct {
        // Leading blanks are skipped and blanks between digits dropped. Halves round to the even
        // number, so 12.5 gives 12 and 13.5 gives 14. Text without digits gives 0.
        const char *text;
        int number;
    } cases[] = {{" 405   STICKING", 405}, {"", 0}, {"   ", 0}, {"12.5 x", 12},
                 {"13.5", 14},           {"1 2 3", 123}, {"1003   ENGINE", 1003}};
    for (const auto &c : cases)
        EXPECT_EQ(Leading_Number(QString::fromLatin1(c.text)), c.number) << c.text;
}

// The files the program ships: every severity fault but those the stand-in
// cannot act on (model/README.md, "Faults"), the bearing and the telegraph
// faults are listed; the action file holds one "(PTT)" entry and action 815.
TEST_F(TextTables, ShippedFilesHoldWhatTheWindowsAndPanelsRead)
{
    ASSERT_TRUE(Read_Table_File("Faults.txt"));
    EXPECT_EQ(Caption_Lines(12).first(), "Fault Entry");
    EXPECT_EQ(Caption_Lines(12).last(), "Minutes");
    ASSERT_TRUE(Read_Table_File("SteamFaultText.txt"));
    Scan_Type_File(Fault_Table(), false);
    // The de-aerator's level control valve and the LNG plant's faults.
    const std::set<int16_t> not_offered = {610, 1115, 1116};
    // The equality works both ways: a fault in not_offered that turns up in the file fails just as
    // a missing one does.
    for (const int16_t f : Severity_Faults())
        EXPECT_EQ(Fault_Xref[f] > 0, !not_offered.count(f)) << f;
    EXPECT_GT(Fault_Xref[Telegraph_Fault], 0);
    EXPECT_EQ(Fault_Line(113), QString::fromUtf8("113   STBD SUPERHEATER OUTLET SENSOR READS 20°C LOW"));
    // Stops at the first empty text. Two entries with the same number would fail here, since the
    // cross-reference holds one index per number.
    for (int i = 1; Fault_Text[i].size(); ++i)
        EXPECT_EQ(Fault_Xref[Leading_Number(Fault_Text[i])], i) << Fault_Text[i].toStdString();

    ASSERT_TRUE(Read_Table_File("Actions.txt"));
    EXPECT_EQ(Caption_Lines(10).last(), "OK");
    ASSERT_TRUE(Read_Table_File("SteamActionsText.txt"));
    Scan_Type_File(Action_Table(), false);
    // Entries are numbered through all types, so the last index of the last type is the count of
    // entries.
    const int withoutPtt = Action_Type_Range[Action_Type_Count - 1].Last;
    EXPECT_GT(Action_Xref[Lube_Oil_Action], 0);
    // Scans the same text a second time without reading the file again, so the difference of one
    // comes from the mode alone.
    Scan_Type_File(Action_Table(), true);
    EXPECT_EQ(Action_Type_Range[Action_Type_Count - 1].Last, withoutPtt + 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

} // namespace
