// Plant tables from the installation's text folder: the breaker and valve
// tables handed to the model, the virtual valves' numbers and input texts,
// and the language text reader.
#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PlantTables.h"
#include "PointTexts.h"

#include <QFile>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// A scratch installation with recorded message boxes and a recording model.
class PlantTables : public ::testing::Test
{
protected:
    // The valve and breaker tables are globals that outlive a test. Starting them at zero lets a
    // test tell a row that was never loaded, such as valve 6 or 4 below, from one that was.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(install.installDir()).mkpath("text"));
        for (auto &v : Valve_Table.cells)
            v = 0;
        for (auto &v : Breaker_Table.cells)
            v = 0;
    }
    // Truncate makes each call replace the whole file, so a test can write the same name again
    // between loads. A failed ASSERT here leaves only this helper, not the test that called it.
    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile f(install.installDir() + "/text/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A breaker file of rows of 18 numbers, row r holding r * 100 + column.
    QByteArray Breaker_Rows(int rows)
    {
        QByteArray out;
        for (int r = 1; r <= rows; ++r) {
            QStringList cells;
            for (int c = 1; c <= 18; ++c)
                cells << QString::number(r * 100 + c);
            out += cells.join(',').toLatin1() + "\r\n";
        }
        return out;
    }
    // A virtual valve's record: with 3200 in the second field the load fills columns 2 to 7 with
    // numbers of its own and copies 8 to 14 as they stand. The quotes keep a comma in the text
    // from starting a new field.
    static QByteArray Virtual(int n, const QByteArray &text)
    {
        return QByteArray::number(n) + ",3200,0,0,0,0,0,8,9,10,11,12,13,14,\"" + text + "\"\r\n";
    }
    QStringList Box_Texts() const
    {
        QStringList t;
        for (const auto &b : messages.boxes)
            t << b.text;
        return t;
    }

    TempInstall install;
    RecordingMessageBox messages;
    // Binds to a member of messages, so messages has to stay declared above it.
    QList<RecordingMessageBox::Box> &boxes = messages.boxes;
    FakeModel model;
};

TEST_F(PlantTables, VirtualValvesGetNumbersInFileOrderAndRealValvesAreCopied)
{
    QFile::remove(Virtual_Valve_Text_File()); // no texts from an earlier load
    Write("Breakers.dat", Breaker_Rows(1));
    Write("ValvesAndText.txt",
          "5,101,102,103,201,202,203,8,9,10,11,12,13,14,Real valve\r\n"
              + Virtual(7, "Sea Chest Valve, Port") + Virtual(9, "Cooler Inlet Valve"));
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));

    // The k-th virtual valve in the file gets inputs from 3201 + 3 * (k - 1) and outputs, two
    // apart, from 3302 + 6 * (k - 1). Valve 9 is the second, so it starts at 3204 and 3308. Real
    // valve 5 uses up no numbers.
    const int16_t real[14] = {5, 101, 102, 103, 201, 202, 203, 8, 9, 10, 11, 12, 13, 14};
    const int16_t first[14] = {7, 3201, 3202, 3203, 3302, 3304, 3306, 8, 9, 10, 11, 12, 13, 14};
    const int16_t second[14] = {9, 3204, 3205, 3206, 3308, 3310, 3312, 8, 9, 10, 11, 12, 13, 14};
    for (int c = 1; c <= 14; ++c) {
        EXPECT_EQ(Valve_Table(5, c), real[c - 1]) << "column " << c;
        EXPECT_EQ(Valve_Table(7, c), first[c - 1]) << "column " << c;
        EXPECT_EQ(Valve_Table(9, c), second[c - 1]) << "column " << c;
        EXPECT_EQ(Valve_Table(6, c), 0);
    }
    EXPECT_TRUE(boxes.empty());

    // Breakers first, then valves; the model gets the column-major blocks.
    EXPECT_EQ(model.calls, (QStringList{"set_Breakers", "set_valves"}));
    ASSERT_EQ(model.valves.size(), 1u);
    // A cell lies at (column - 1) * rows + (row - 1). Valve 7, column 2 is at 606; the breaker
    // block has 100 rows, so row 1, column 18 is at 1700.
    EXPECT_EQ(model.valves[0][(2 - 1) * 600 + (7 - 1)], 3201);
    EXPECT_EQ(model.valves[0][(7 - 1) * 600 + (9 - 1)], 3312);
    EXPECT_EQ(model.breakers[0][(18 - 1) * 100 + 0], 118);

    // The three inputs' texts, in the order of their numbers; the quoted text
    // keeps its comma.
    const struct {
        int n;
        const char *text;
    } texts[] = {{3201, "Sea Chest Valve, Port OPEN"},  {3202, "Sea Chest Valve, Port CLOSE"},
                 {3203, "Sea Chest Valve, Port AUTO"},  {3204, "Cooler Inlet Valve OPEN"},
                 {3206, "Cooler Inlet Valve AUTO"},     {3207, ""}};
    // 3207 follows the last number given out, so its text comes back empty.
    for (const auto &t : texts) {
        QString text;
        Get_DI_Text(t.n, text);
        EXPECT_EQ(text, t.text) << t.n;
    }
}

// Valve 397 still follows the plain count: 3201 + 3 * 396 = 4389 and 3302 + 6 * 396 = 5678. Valve
// 398 would get input 4392 but moves to 4411, and valve 400 would get output 5696 but moves to
// 5742. Inputs and outputs jump at different valves, so they are counted separately.
TEST_F(PlantTables, NumberingSkipsTheReservedRangesAndAResetRepeatsIt)
{
    Write("Breakers.dat", Breaker_Rows(1));
    QByteArray file;
    for (int n = 1; n <= 400; ++n)
        file += Virtual(n, "V" + QByteArray::number(n));
    Write("ValvesAndText.txt", file);
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));

    const struct {
        int valve, open, close, autoIn, outOpen, outAuto;
    } cases[] = {
        {1, 3201, 3202, 3203, 3302, 3306},   {397, 4389, 4390, 4391, 5678, 5682},
        {398, 4411, 4412, 4413, 5684, 5688}, {399, 4414, 4415, 4416, 5690, 5694},
        {400, 4417, 4418, 4419, 5742, 5746},
    };
    // The second pass checks the reload: the numbering must start again at 3201 and 3302, or a
    // reset would move every valve to new numbers.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &c : cases) {
            EXPECT_EQ(Valve_Table(c.valve, 2), c.open) << c.valve;
            EXPECT_EQ(Valve_Table(c.valve, 3), c.close) << c.valve;
            EXPECT_EQ(Valve_Table(c.valve, 4), c.autoIn) << c.valve;
            EXPECT_EQ(Valve_Table(c.valve, 5), c.outOpen) << c.valve;
            EXPECT_EQ(Valve_Table(c.valve, 7), c.outAuto) << c.valve;
        }
        ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::During_Exercise)); // a reset
    }
    // The bridge request inputs keep their own texts.
    QString text;
    // 4402 lies in the gap from 4392 to 4410 that the numbering leaves out.
    Get_DI_Text(4402, text);
    EXPECT_EQ(text, "Bridge Request (Bridge)");
    EXPECT_TRUE(boxes.empty());
}

// Valve 593 gets outputs from 5742 + 6 * 193 = 6900, and valve 594 inputs from 4411 + 3 * 196 =
// 4999, so its third input is 5001. For valve 594 the input box comes before the output box.
TEST_F(PlantTables, CounterOverflowAsksAndOkEndsTheProgram)
{
    Write("Breakers.dat", Breaker_Rows(1));
    QByteArray file;
    for (int n = 1; n <= 594; ++n)
        file += Virtual(n, "V");
    Write("ValvesAndText.txt", file);

    // Cancel goes on: valve 593 passes 6899 outputs, valve 594 also 4999 inputs.
    for (int i = 0; i < 3; ++i)
        messages.answer(MsgResult::Cancel);
    EXPECT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    EXPECT_EQ(Box_Texts(), (QStringList{" DO > 5700 ", " DI > 4400 ", " DO > 5700 "}));
    EXPECT_EQ(boxes[0].title, "ERROR");
    EXPECT_EQ(boxes[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Valve_Table(594, 4), 5001);

    boxes.clear();
    messages.answer(MsgResult::OK);
    // OK at valve 593 stops the load there, so valve 594 brings no more boxes. The result is false
    // even during an exercise, when a missing file would still give true.
    EXPECT_FALSE(Load_Plant_Tables(Load_Occasion::During_Exercise));
    EXPECT_EQ(Box_Texts(), (QStringList{" DO > 5700 "}));
}

// The three numbers outside 1 to 600 give one box between them. An exact repeat of valve 12 is
// silent; the copy with 999 is reported. The repeat of valve 20 is reported too: by then its row
// holds 3201 where the record says 3200.
TEST_F(PlantTables, BadValveRecordsAreReportedAndSkipped)
{
    Write("Breakers.dat", Breaker_Rows(1));
    const QByteArray real12 = "12,101,102,103,201,202,203,8,9,10,11,12,13,14,Valve 12\r\n";
    Write("ValvesAndText.txt",
          "0,101,102,103,201,202,203,8,9,10,11,12,13,14,No valve\r\n"
          "-4,101,102,103,201,202,203,8,9,10,11,12,13,14,No valve\r\n"
          "601,101,102,103,201,202,203,8,9,10,11,12,13,14,Too high\r\n"
              + real12 + real12
              + "12,101,102,999,201,202,203,8,9,10,11,12,13,14,Valve 12 again\r\n"
              + Virtual(20, "Twice") + Virtual(20, "Twice"));
    messages.answer(MsgResult::OK); // either button goes on
    messages.answer(MsgResult::Cancel);
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    EXPECT_EQ(Box_Texts(), (QStringList{"Error ValvNo<0 or > 600 ",
                                        "Incompatible VV data for Valve # 12",
                                        "Incompatible VV data for Valve # 20"}));
    for (const auto &b : boxes) {
        EXPECT_EQ(b.title, "Error Message");
        EXPECT_EQ(b.buttons, MsgButtons::OKCancel);
        EXPECT_EQ(b.icon, MsgIcon::Critical);
    }
    // The first record of a number wins: 103 stays, not 999, and valve 20 is not numbered again
    // from 3204.
    EXPECT_EQ(Valve_Table(12, 4), 103);
    EXPECT_EQ(Valve_Table(20, 2), 3201);
}

TEST_F(PlantTables, BreakerFileIsReadWithinTheTable)
{
    const QString error = "There was an error reading Breakers.dat\n"
                          "You must ensure this file is correct before proceeding";
    // Row 3 stops after 3 of its 18 numbers. Such a row must not be stored in part, so even 301
    // stays out of the table.
    const QByteArray cutRow = Breaker_Rows(2) + "301,302,303\r\n";
    const struct {
        const char *what;
        QByteArray file;
        int filledRows;
        bool reported;
    } cases[] = {
        {"three rows", Breaker_Rows(3), 3, false},
        {"closing empty lines", Breaker_Rows(3) + "\r\n\r\n", 3, false},
        {"one row without line end", Breaker_Rows(1).chopped(2), 1, false},
        {"cut inside row 3", cutRow, 2, true},
        {"more than 100 rows", Breaker_Rows(103), 100, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // No row written here holds a negative number, so -7 shows which rows the load left alone.
        for (auto &v : Breaker_Table.cells)
            v = -7; // earlier values
        boxes.clear();
        Write("Breakers.dat", c.file);
        Write("ValvesAndText.txt", "");
        // A cut or overlong breaker file is reported, yet the start-up goes on with the rows that
        // were read.
        ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
        for (int r = 1; r <= 100; ++r) {
            const int16_t expect1 = r <= c.filledRows ? int16_t(r * 100 + 1) : int16_t(-7);
            const int16_t expect18 = r <= c.filledRows ? int16_t(r * 100 + 18) : int16_t(-7);
            ASSERT_EQ(Breaker_Table(r, 1), expect1) << "row " << r;
            ASSERT_EQ(Breaker_Table(r, 18), expect18) << "row " << r;
        }
        EXPECT_EQ(Box_Texts(), c.reported ? QStringList{error} : QStringList{});
    }
}

TEST_F(PlantTables, MissingTableFileEndsOnlyAStartUp)
{
    for (const char *name : {"ValvesAndText.txt", "Breakers.dat"}) {
        SCOPED_TRACE(name);
        // Both files are written anew in each pass, so exactly one is missing when the later loads
        // run.
        Write("Breakers.dat", Breaker_Rows(2));
        Write("ValvesAndText.txt", Virtual(3, "Kept"));
        ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
        QFile::remove(install.installDir() + "/text/" + name);
        boxes.clear();
        model.Clear();
        EXPECT_FALSE(Load_Plant_Tables(Load_Occasion::Start_Up));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, "There was an error reading " + QString(name)
                                     + "\nYou must ensure this file is correct before proceeding");
        EXPECT_EQ(boxes[0].title, "Initialization Error");

        // During an exercise the tables in use stay and go to the model again.
        boxes.clear();
        model.Clear();
        EXPECT_TRUE(Load_Plant_Tables(Load_Occasion::During_Exercise));
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(Valve_Table(3, 2), 3201);
        EXPECT_EQ(Breaker_Table(2, 18), 218);
        EXPECT_EQ(model.Count("set_valves"), 1);
    }
}

// The cut record has 6 of its 15 fields and is not stored in part, so valve 4's row stays zero.
// The start-up goes on, unlike when the file is missing.
TEST_F(PlantTables, ValveFileCutInsideARecordKeepsTheWholeRecords)
{
    Write("Breakers.dat", Breaker_Rows(1));
    Write("ValvesAndText.txt", Virtual(3, "Whole") + "4,3200,0,0,0,0");
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    EXPECT_EQ(Valve_Table(3, 2), 3201);
    EXPECT_EQ(Valve_Table(4, 1), 0);
    EXPECT_EQ(Box_Texts(), (QStringList{"There was an error reading ValvesAndText.txt\n"
                                        "You must ensure this file is correct before proceeding"}));
}

TEST_F(PlantTables, VirtualValveRecordsAreBoundedAndOthersKept)
{
    // An existing file: record 3210 holds an old text that must survive.
    QByteArray old(3210 * Virtual_Valve_Record_Size, '\0');
    // Record n starts at (n - 1) * record size. It holds a two-byte length, low byte first, and
    // then the text, which is why the 3 goes to at and the text to at + 2.
    const qint64 at = qint64(3209) * Virtual_Valve_Record_Size;
    old[at] = 3;
    old.replace(at + 2, 3, "Old");
    Write("VirtualValveText.dat", old);
    Write("Breakers.dat", Breaker_Rows(1));
    const QByteArray longText(300, 'x');
    Write("ValvesAndText.txt", Virtual(1, longText) + Virtual(2, "Next"));
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));

    QString text;
    ASSERT_TRUE(Read_Virtual_Valve_Text(3201, text));
    // The length takes 2 of the 200 bytes and leaves 198 for text, so the long name is cut and its
    // OPEN is lost.
    EXPECT_EQ(text, QString(198, 'x'));
    ASSERT_TRUE(Read_Virtual_Valve_Text(3204, text));
    EXPECT_EQ(text, "Next OPEN");
    ASSERT_TRUE(Read_Virtual_Valve_Text(3210, text));
    EXPECT_EQ(text, "Old");

    QFile f(Virtual_Valve_Text_File());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(uint8_t(bytes[3200 * 200]), 198);
    EXPECT_EQ(uint8_t(bytes[3200 * 200 + 1]), 0);
    // The size is still that of the old file: the load writes its records in place and does not
    // start the file afresh.
    EXPECT_EQ(bytes.size(), 3210 * Virtual_Valve_Record_Size);
}

TEST_F(PlantTables, TextFileLinesAreCleanedAndBounded)
{
    // The literals are split before C because a hex escape takes in every hex digit after it, and
    // C is one. The file holds Latin-1 bytes, the expected lines UTF-8.
    const struct {
        const char *what;
        QByteArray file;
        QStringList lines;
    } cases[] = {
        {"windows line ends", "  First line \r\nSecond\r\n", {"First line", "Second"}},
        {"tab and last line without line end", "a\tb\r\n\r\nlast", {"ab", "", "last"}},
        {"latin-1", "K\xf8ler \xb0" "C\n", {"K\xc3\xb8ler \xc2\xb0" "C"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Write("E_Faults.txt", c.file);
        // Starting at -1 proves that the 0 comes from the reader. The caller asks for Faults.txt,
        // and the file read is E_Faults.txt.
        int16_t failed = -1;
        Read_Text_File("Faults.txt", failed);
        EXPECT_EQ(failed, 0);
        const QStringList &want = c.lines;
        for (int i = 0; i < want.size(); ++i)
            EXPECT_EQ(Text_File_Lines[i + 1], want[i]) << "line " << i + 1;
        EXPECT_EQ(Text_File_Lines[want.size() + 1], "");
        EXPECT_EQ(Text_File_Lines[2000], "");
    }

    // 2500 lines: the first 2000 are kept, nothing is written past the table.
    QByteArray many;
    for (int i = 1; i <= 2500; ++i)
        many += "L" + QByteArray::number(i) + "\n";
    Write("E_Faults.txt", many);
    int16_t failed = -1;
    Read_Text_File("Faults.txt", failed);
    EXPECT_EQ(Text_File_Lines[2000], "L2000");

    // A file that is missing sets the flag and leaves no lines of the last one.
    Read_Text_File("Missing.txt", failed);
    EXPECT_EQ(failed, -1);
    // The read of 2500 lines filled the table to its end, so empty entries here show that it is
    // cleared even when no file opens.
    EXPECT_EQ(Text_File_Lines[1], "");
    EXPECT_EQ(Text_File_Lines[2000], "");
}

} // namespace

namespace {

// The shipped tables load without a message, and every valve the panels name
// has inputs whose texts the log can show.
TEST(ShippedPlantTables, LoadCleanlyWithTextsForEveryInput)
{
    TempInstall install;
    RecordingMessageBox messages;
    FakeModel model;
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    EXPECT_TRUE(messages.boxes.isEmpty());
    Build_PC_DI_Texts();
    int defined = 0;
    for (int n = 1; n <= 600; ++n) {
        // A row is in use only when its first column holds its own number.
        if (Valve_Table(n, 1) != n)
            continue;
        ++defined;
        for (int c = 2; c <= 3; ++c) {
            QString text;
            Get_DI_Text(Valve_Table(n, c), text);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "valve " << n << " column " << c;
            // A failed lookup gives a text that starts with "Error", which the check for an empty
            // text would let pass.
            EXPECT_FALSE(text.startsWith("Error")) << text.toStdString();
        }
    }
    // Without this the test would also pass if nearly every row were skipped.
    EXPECT_GT(defined, 400);
    EXPECT_EQ(model.Count("set_valves"), 1);
}

} // namespace
