// Point descriptions by number: the console point files, the screen-only push
// buttons and the virtual valves, as the log and the pop-up captions see them.
#include "PlantArrays.h"
#include "PlantTables.h"
#include "PointTexts.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class PointTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(install.installDir()).mkpath("text"));
        Build_PC_DI_Texts();
        // Records 1..5 of each file; DI also 93, 949 and a record of blanks (6).
        Write_Records("AIText.dat", {{2, "Boiler Drum Level Set Point"}});
        Write_Records("AOText.dat", {{3, "Main Steam Pressure Meter"}});
        Write_Records("DOText.dat", {{4, "Port Boiler Flame Failure Lamp"}});
        Write_Records("DIText_2005.dat", {{5, "  Sea Water Pump # 2 Start  "},
                                          {6, ""},
                                          {93, "Something else"},
                                          {949, "Not this either"}});
        // The telegraph position read for AI 1 is a global, so a value left by the telegraph test
        // must not reach the next one.
        STEAM_words[1] = 0;
    }
    void TearDown() override { Set_Telegraph_Thresholds(nullptr); }

    // A file of 100-character blank-padded records up to the highest given.
    void Write_Records(const QString &name, std::initializer_list<std::pair<int, const char *>> r)
    {
        // The file ends with the highest record named, and the gaps stay blank. Record n starts at
        // (n - 1) * 100, so record 5 takes bytes 400 to 499. A text must not be longer than a
        // record: leftJustified does not cut it, and the excess would push later records out of
        // place.
        int last = 0;
        for (const auto &p : r)
            last = std::max(last, p.first);
        QByteArray bytes(last * Point_Text_Record_Size, ' ');
        for (const auto &p : r) {
            const QByteArray text = QByteArray(p.second).leftJustified(Point_Text_Record_Size, ' ');
            bytes.replace((p.first - 1) * Point_Text_Record_Size, Point_Text_Record_Size, text);
        }
        QFile f(install.installDir() + "/text/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QString IO(const QString &kind, int16_t n)
    {
        QString text;
        Get_IO_Text(kind, n, text);
        return text;
    }
    static QString DI(int n)
    {
        QString text;
        Get_DI_Text(n, text);
        return text;
    }

    TempInstall install;
};

TEST_F(PointTexts, ScreenPushButtonsHaveTheirFixedTexts)
{
    // Input 3000 + i shows entry i, so 3005 gives DI(5). The comparison is exact: the blank at the
    // end belongs to some texts and not to others.
    const struct {
        int input;
        const char *text;
    } cases[] = {
        {3000, "FO Transfer Pump # 1 STOP "},   {3001, "FO Transfer Pump # 1 START"},
        {3005, "DI(5) is not assignied"},       {3013, "DO Service Pump START "},
        {3014, "DI(14) is not assignied"},      {3035, "LO Purifier AUTO "},
        {3053, "GS pump STBY "},                {3115, "FW Cooler Pump # 2 START "},
        {3128, "Service Air Compressor STBY "}, {3199, "DI(199) is not assignied"},
        {3030, "Ballast pump # 2 STOP "},       {3031, "Ballast pump # 2 START"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DI(c.input), c.text) << c.input;
    EXPECT_EQ(PC_DI_Text[200], "DI(200) is not assignied");
    // Counting the named entries catches a text added or lost at an input the list above leaves
    // out.
    int named = 0;
    for (const QString &t : PC_DI_Text)
        named += t.endsWith("is not assignied") ? 0 : 1;
    EXPECT_EQ(named, 49);
}

TEST_F(PointTexts, RecordsAndFixedConsoleTexts)
{
    // The drum level text has 27 characters, so 73 blanks fill its record.
    const QString blanks(Point_Text_Record_Size - 27, ' ');
    // Kinds match in either case, but the error text repeats the spelling passed. Taking out "#"
    // does not close the gap, so "Pump # 2" keeps two blanks, and blank record 6 leaves only the
    // appended one. 93 and 949 ignore the words in the file, and 955 has its text although the
    // file ends at record 949.
    const struct {
        const char *kind;
        int16_t n;
        QString text;
    } cases[] = {
        // Analogue points and lamps: the record as read, blanks and all.
        {"AI", 2, "Boiler Drum Level Set Point" + blanks},
        {"ao", 3, QString("Main Steam Pressure Meter").leftJustified(100, ' ')},
        {"DO", 4, QString("Port Boiler Flame Failure Lamp").leftJustified(100, ' ')},
        {"AI", 0, "MECD throttle "},
        // Switches: "#" removed, trimmed, one blank appended; fixed texts win.
        {"DI", 5, "Sea Water Pump  2 Start "},
        {"DI", 6, " "},
        {"di", 93, "Alarm Accept MECD "},
        {"DI", 949, "Cargo Panel  1 MCCB Close "},
        {"DI", 955, "Cargo Panel  2 MCCB Reset "},
        {"DI", 677, "D/A Air Receiver Outlet Valve Close "},
        // Failures name the kind as passed and the number.
        {"XY", 5, "Error Reading Text for XY(5)"},
        {"DI", 0, "Error Reading Text for DI(0)"},
        {"dO", -3, "Error Reading Text for dO(-3)"},
        {"AO", 4, "Error Reading Text for AO(4)"}, // past the file's last record
    };
    for (const auto &c : cases)
        EXPECT_EQ(IO(c.kind, c.n), c.text) << c.kind << " " << c.n;
    // The lookup by input number alone must give the same fixed text as the one by kind.
    EXPECT_EQ(DI(949), "Cargo Panel  1 MCCB Close ");
}

TEST_F(PointTexts, TelegraphLeverFallsToTheFirstThresholdItExceeds)
{
    // The position must be greater than a threshold, not equal to it: 231 exceeds 230 and is Full
    // Ahead, while 230 exceeds only 210 and is Half Ahead. 100 is below 110 but above 90, so Dead
    // Slow Astern. 0 exceeds none of them and still gives Full Astern.
    int16_t eot[12] = {0, 230, 210, 190, 170, 150, 128, 110, 90, 70, 50, 0};
    Set_Telegraph_Thresholds(eot);
    const struct {
        int16_t position;
        const char *text;
    } cases[] = {
        {255, "MECD Telegraph Full Ahead "}, {230, "MECD Telegraph Half Ahead "},
        {231, "MECD Telegraph Full Ahead "}, {151, "MECD Telegraph Stand-by "},
        {129, "MECD Telegraph Stop "},       {100, "MECD Telegraph Dead Slow Astern "},
        {51, "MECD Telegraph Half Astern "}, {50, "MECD Telegraph Full Astern "},
        {0, "MECD Telegraph Full Astern "},
    };
    for (const auto &c : cases) {
        STEAM_words[1] = c.position;
        EXPECT_EQ(IO("AI", 1), c.text) << c.position;
    }
}

TEST_F(PointTexts, MissingFilesGiveTheErrorText)
{
    QFile::remove(install.installDir() + "/text/AIText.dat");
    QFile::remove(install.installDir() + "/text/DIText_2005.dat");
    QFile::remove(Virtual_Valve_Text_File());
    // The file is opened first, also for the throttle and the telegraph.
    EXPECT_EQ(IO("AI", 0), "Error Reading Text for AI(0)");
    EXPECT_EQ(IO("AI", 1), "Error Reading Text for AI(1)");
    EXPECT_EQ(IO("DI", 93), "Error Reading Text for DI(93)");
    // With the virtual valve file gone the lookup gives the error text, not an empty one. The
    // bridge requests need no file, so they still have their texts.
    EXPECT_EQ(DI(3201), "Error Reading Text for DI(3201)");
    EXPECT_EQ(DI(4401), "Transfer Request (Bridge)");
    EXPECT_EQ(DI(4403), "ER Request (Bridge)");
}

} // namespace
