/*
 * Checks how a station reads Steam.ini, PC_config.ini and TCPIP_15.INI, and what role, edition and
 * screen layout follow from its settings. The plain rule tests pass single fields, names or
 * command lines to functions and compare the results, with no file involved. The fixture tests put
 * a file into a temporary installation, call its reader and then look at the global station
 * values, which are reset before and after each test. A failed read returns false and shows one
 * box with the file's path and, for a bad value, its line. Loops over failing files therefore
 * start each case with no boxes recorded.
 */
#include "HostAddresses.h"
#include "RecordingMessageBox.h"
#include "StationFiles.h"
#include "StationState.h"
#include "TempInstall.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

struct StationFiles : ::testing::Test {
    void SetUp() override { Reset_Station_State(); }
    void TearDown() override { Reset_Station_State(); }
    TempInstall install;
    RecordingMessageBox boxes;

    // Callers pass only the first line; the second is the same for the three files. The size is
    // asserted because first() needs a non-empty list, and a failure there leaves this helper but
    // not the calling test.
    void expectErrorBox(const QString &firstLine)
    {
        ASSERT_EQ(boxes.boxes.size(), 1);
        const auto &b = boxes.boxes.first();
        EXPECT_EQ(b.text, firstLine + "\nYou must ensure this file is correct before proceeding");
        EXPECT_EQ(b.title, "Initialization Error");
        EXPECT_EQ(b.icon, MsgIcon::Critical);
        EXPECT_EQ(b.buttons, MsgButtons::OK);
    }
    // The box shows the path with the platform's own separators, so the expected path is converted
    // too.
    QString shownPath(const QString &name) const
    {
        return QDir::toNativeSeparators(install.stationDir() + "/" + name);
    }
};

QByteArray steamIni(const char *drive, const char *hw, const char *si, const char *names,
                    const char *mpa)
{
    return QByteArray(drive) + "\r\n" + hw + "\r\n" + si + "\r\n" + names + "\r\n" + mpa + "\r\n";
}

} // namespace

TEST(StationFieldRules, DriveLetter)
{
    // With a colon the letter is the one character right after the first colon: "a:b:c" gives b,
    // and "X: K" gives the blank, not K. With nothing after the colon it is a blank too, and an
    // empty field gives a small u.
    const struct {
        const char *field, *letter;
    } cases[] = {{"", "u"},         {"Drive:U", "U"}, {"U", "U"},       {"X: K", " "},
                 {"Drive:", " "},   {"a:b:c", "b"},   {"Network drive:w", "w"}};
    for (const auto &c : cases)
        EXPECT_EQ(Drive_Letter_From_Field(c.field), QString(c.letter)) << c.field;
}

TEST(StationFieldRules, StationNumberIsPcAndTwoDigits)
{
    const struct {
        const char *name;
        bool ok;
        int number;
    } cases[] = {{"PC00", true, 0},  {"PC07", true, 7},   {"PC15", true, 15}, {"pc03", true, 3},
                 {" PC12 ", true, 12}, {"PCx5", false, 0}, {"PC1x", false, 0}, {"PC1e", false, 0},
                 {"PC 7", false, 0}, {"PC5", false, 0},   {"PC16", false, 0}, {"PC99", false, 0},
                 {"PC-1", false, 0}, {"PC007", false, 0}, {"Bridge PC05", false, 0},
                 {"STATION03", false, 0}, {"12", false, 0}, {"P", false, 0}, {"", false, 0}};
    for (const auto &c : cases) {
        // 99 is no station number, so finding it afterwards shows that a refused name leaves the
        // output untouched.
        int16_t n = 99;
        EXPECT_EQ(Station_Number_From_Name(c.name, &n), c.ok) << c.name;
        EXPECT_EQ(n, c.ok ? c.number : 99) << c.name;
    }
}

TEST(StationFieldRules, AddressIsTheFirstFifteenCharactersTrimmed)
{
    // The presence mark starts at column 16. Nine characters and six blanks make 15, so the first
    // mark is cut off, and a 15-character address needs no blank before it. With a single blank
    // the mark falls inside the 15 and stays in the result.
    EXPECT_EQ(Address_From_Field("127.0.0.1      yes"), "127.0.0.1");
    EXPECT_EQ(Address_From_Field("192.168.100.101yes"), "192.168.100.101");
    EXPECT_EQ(Address_From_Field("127.0.0.1 yes"), "127.0.0.1 yes"); // mark inside 15
    EXPECT_EQ(Address_From_Field(""), "");
}

TEST(StationRole, TableOfRolesAndEditions)
{
    // Flags are -1 for yes and 0 for no; the byte fields use 255. In a network only PC 0 is host
    // and instructor, while a station outside one is both whatever its number, as 7 and 9 show. A
    // switch counts wherever it stands in the command line, but only with its slash.
    const struct {
        const char *cmd;
        int pc;
        int networked, host, instructor;
        bool classShown;
        int lng, noLng, noLngByte, airEjector;
    } cases[] = {
        {"/NETWORKED", 0, -1, -1, -1, true, -1, 0, 0, 0},
        {"/NETWORKED", 3, -1, 0, 0, false, -1, 0, 0, 0},
        {"", 0, 0, -1, -1, true, -1, 0, 0, 0},
        {"", 7, 0, -1, -1, true, -1, 0, 0, 0},
        {"/networked", 2, -1, 0, 0, false, -1, 0, 0, 0},
        {"/nolng /networked", 0, -1, -1, -1, true, 0, -1, 255, 255},
        {"/NETWORKED /NOLNG", 5, -1, 0, 0, false, 0, -1, 255, 255},
        {"/NoLng", 9, 0, -1, -1, true, 0, -1, 255, 255},
        {"x/NETWORKEDy", 1, -1, 0, 0, false, -1, 0, 0, 0}, // inside a longer word
        {"NETWORKED NOLNG", 1, 0, -1, -1, true, -1, 0, 0, 0}, // no slash, no switch
    };
    for (const auto &c : cases) {
        const QString cmd = Upper_Command_Line(QString(c.cmd).split(' ', Qt::SkipEmptyParts));
        const Station_Role r = Decide_Station_Role(cmd, int16_t(c.pc));
        EXPECT_EQ(r.Networked, c.networked) << c.cmd << " " << c.pc;
        EXPECT_EQ(r.Host_PC, c.host) << c.cmd << " " << c.pc;
        EXPECT_EQ(r.Instructor_PC, c.instructor) << c.cmd << " " << c.pc;
        EXPECT_EQ(r.Class_And_Course_Shown, c.classShown) << c.cmd << " " << c.pc;
        const Edition e = Decide_Edition(cmd);
        EXPECT_EQ(e.LNG_Enabled, c.lng) << c.cmd;
        EXPECT_EQ(e.No_LNG, c.noLng) << c.cmd;
        EXPECT_EQ(e.No_LNG_Byte, c.noLngByte) << c.cmd;
        EXPECT_EQ(e.Air_Ejector_Option, c.airEjector) << c.cmd;
        EXPECT_EQ(e.Ship_Shown, c.lng == -1) << c.cmd;
    }
}

TEST(StationRole, FolderOptionsDoNotCountAsSwitches)
{
    // Switches are found anywhere in the text, so the folder /srv/nolng/networked would switch on
    // both if it stayed in. The program name goes too, as do folder options in both forms, with
    // the value as the next argument or after an equals sign.
    const QStringList args = {"lngsim", "--station-dir", "/srv/nolng/networked", "/networked",
                              "--install-dir=/x/NOLNG"};
    const QString cmd = Upper_Command_Line(Paths::Station_Arguments(args));
    EXPECT_EQ(cmd, "/NETWORKED");
    EXPECT_EQ(Decide_Edition(cmd).LNG_Enabled, -1);
}

TEST(StationRole, DesktopWiderThan1280IsTwoScreens)
{
    // 1280 itself still counts as one screen; the second starts at 1281.
    const struct {
        int px, dual, divisor;
    } cases[] = {{1024, 0, 2}, {1280, 0, 2}, {1281, -1, 4}, {2560, -1, 4}};
    for (const auto &c : cases) {
        const Screen_Split s = Screens_From_Desktop_Width(c.px);
        EXPECT_EQ(s.Dual_Screen, c.dual) << c.px;
        EXPECT_EQ(s.Screen_Divisor, c.divisor) << c.px;
    }
}

TEST_F(StationFiles, ShippedSamplesRead)
{
    ASSERT_TRUE(read_STEAM_INI_file());
    ASSERT_TRUE(read_PC_config_INI_file(1920));
    ASSERT_TRUE(read_TCPIP_INI_file());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(Mapped_Drive_Letter, "U");
    EXPECT_EQ(No_Hardware_Byte, 255);
    EXPECT_EQ(This_PC_name, "PC00");
    EXPECT_EQ(This_PC_number, 0);
    EXPECT_EQ(Dual_Screen, -1);
    EXPECT_EQ(Screen_Divisor, 4);
    EXPECT_EQ(Host_IP_Address, "127.0.0.1");
    // The file's first line is the host, so stations count from 1. An address alone does not make
    // a station present.
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(Station_IP_Address[k], "127.0.0.1");
        EXPECT_EQ(Station_Present[k], 0);
    }
}

TEST_F(StationFiles, ClassroomSamplesName3Stations)
{
    for (const auto &[dir, number] : {std::pair{"host", 0}, {"student1", 1}, {"student2", 2}}) {
        // While room lives, the readers take their files from its folder instead of the fixture's.
        // Each folder names its own PC, but all three list the same stations 1 and 2.
        TempInstall room(QString("classroom/") + dir);
        ASSERT_TRUE(read_STEAM_INI_file()) << dir;
        ASSERT_TRUE(read_PC_config_INI_file(1280)) << dir;
        ASSERT_TRUE(read_TCPIP_INI_file()) << dir;
        EXPECT_EQ(This_PC_number, number);
        EXPECT_EQ(Names_Required, -1);
        EXPECT_EQ(Station_Present[1], -1);
        EXPECT_EQ(Station_Present[2], -1);
        EXPECT_EQ(Station_Present[3], 0);
    }
}

TEST_F(StationFiles, SteamIniYesTestsAndHardware)
{
    // A yes is found in any case and anywhere in the answer, so "yes please" and even "eyes"
    // count. The hardware answer sets two values the other way round: yes gives 0 for both
    // No_Hardware_Byte and Part_Task_Trainer.
    install.writeStationFile("Steam.ini", steamIni("", "Yes", "YES", "yes please", "eyes"));
    ASSERT_TRUE(read_STEAM_INI_file());
    EXPECT_EQ(Mapped_Drive_Letter, "u");
    EXPECT_EQ(No_Hardware_Byte, 0);
    EXPECT_EQ(Part_Task_Trainer, 0); // the start-up overrides it afterwards
    EXPECT_EQ(Force_SI_Units, -1);
    EXPECT_EQ(Names_Required, -1);
    EXPECT_EQ(Pressure_In_MPa, -1);

    // An empty answer counts as no, and the label "MPa:" before an answer does no harm.
    install.writeStationFile("Steam.ini", steamIni("X:K", "no", "", "No", "MPa: no"));
    ASSERT_TRUE(read_STEAM_INI_file());
    EXPECT_EQ(Mapped_Drive_Letter, "K");
    EXPECT_EQ(No_Hardware_Byte, 255);
    EXPECT_EQ(Part_Task_Trainer, -1);
    EXPECT_EQ(Force_SI_Units, 0);
    EXPECT_EQ(Names_Required, 0);
    EXPECT_EQ(Pressure_In_MPa, 0);
}

TEST(StationFieldRules, ConsoleCardAddressAfterTheFirstColonSplitAtTheLast)
{
    struct Case {
        const char *field;
        bool card;
        const char *host;
        uint16_t port;
        const char *why; // a line in error says why
    };
    // What follows the first colon is the address, and its last colon parts host and port, with
    // blanks trimmed. Without a second colon the port is 502. No colon, nothing after it or no
    // host means no card and no reason; a port that is missing after its colon or outside 1 to
    // 65535 also gives the reason.
    const Case cases[] = {
        {"Console card 1 (MECD): 192.168.1.21:502", true, "192.168.1.21", 502, ""},
        {"Console card 2 (Electrical):  10.0.0.7 : 1502 ", true, "10.0.0.7", 1502, ""},
        {"Console card 1 (MECD): consoles.local", true, "consoles.local", 502, ""},
        {"Card:127.0.0.1:65535", true, "127.0.0.1", 65535, ""},
        {"Console card 1 (MECD):", false, "", 0, ""},
        {"Console card 1 (MECD):   ", false, "", 0, ""},
        {"Console card 1 (MECD): :502", false, "", 0, ""},
        {"Console card 1 (MECD): 192.168.1.21:0", false, "", 0,
         "port 0 is not a number from 1 to 65535"},
        {"Console card 1 (MECD): 192.168.1.21:99999", false, "", 0,
         "port 99999 is not a number from 1 to 65535"},
        {"Console card 1 (MECD): 192.168.1.21:port", false, "", 0,
         "port port is not a number from 1 to 65535"},
        {"Console card 1 (MECD): 192.168.1.21:", false, "", 0,
         "no port after the last colon"},
        {"no colon at all", false, "", 0, ""},
    };
    for (const Case &c : cases) {
        QString host = "unchanged", why;
        uint16_t port = 1;
        EXPECT_EQ(Card_Address_From_Field(c.field, &host, &port, &why), c.card) << c.field;
        EXPECT_EQ(why, c.why) << c.field;
        // Host and port are compared only when there is a card; what they hold after a refusal is
        // left open.
        if (c.card) {
            EXPECT_EQ(host, c.host) << c.field;
            EXPECT_EQ(port, c.port) << c.field;
        }
    }
}

TEST_F(StationFiles, ConsoleCardLinesAfterTheFiveDecideWhetherConsolesAreInUse)
{
    struct Case {
        const char *hardware;
        const char *cards; // lines after the five
        const char *host1, *host2;
        bool inUse;
    };
    const Case cases[] = {
        {"Hardware consoles fitted: yes",
         "Console card 1 (MECD): 192.168.1.21:502\r\nConsole card 2 (Electrical): "
         "192.168.1.22\r\n",
         "192.168.1.21", "192.168.1.22", true},
        {"Hardware consoles fitted: yes", "Console card 1 (MECD):\r\nConsole card 2 "
                                          "(Electrical): 10.1.1.2:1502\r\n",
         "", "10.1.1.2", true},
        {"Hardware consoles fitted: yes", "", "", "", false},
        {"Hardware consoles fitted: no", "Console card 1 (MECD): 192.168.1.21:502\r\n",
         "192.168.1.21", "", false},
    };
    for (const Case &c : cases) {
        install.writeStationFile("Steam.ini",
                                 steamIni("Network drive:U", c.hardware, "no", "no", "no") + c.cards);
        ASSERT_TRUE(read_STEAM_INI_file()) << c.cards;
        // Nothing is reset between cases, so the empty hosts of the third case show that each read
        // clears the cards of the one before.
        EXPECT_EQ(Console_Card_Host[1], c.host1) << c.cards;
        EXPECT_EQ(Console_Card_Host[2], c.host2) << c.cards;
        EXPECT_EQ(Consoles_In_Use(), c.inUse) << c.cards;
    }
    EXPECT_EQ(Console_Card_Port[1], 502);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Two cards at one address would overwrite each other's meters; a port that
// is no port would leave its card out: both are errors of their line.
TEST_F(StationFiles, ConsoleCardLinesThatCannotBothServeAreReadErrorsNamingTheLineAndWhy)
{
    // The names looked up, as the program has them.
    Install_Host_Lookup();
    // The host comparison is a global setting, so it is emptied on every way out of the test, or
    // later tests would look names up too.
    const auto restore = qScopeGuard([] { Card_Host_Comparison() = {}; });
    const struct {
        const char *cards;
        const char *where;
    } cases[] = {
        {"Console card 1 (MECD): 127.0.0.1:1502\r\n"
         "Console card 2 (Electrical): 127.0.0.1:1502\r\n",
         ", line 7: console card 2 has card 1's address 127.0.0.1:1502"},
        {"Console card 1 (MECD): Consoles.local\r\n"
         "Console card 2 (Electrical): consoles.LOCAL:502\r\n",
         ", line 7: console card 2 has card 1's address Consoles.local:502"},
        // One server under two names: the names' addresses are compared.
        {"Console card 1 (MECD): localhost:1502\r\n"
         "Console card 2 (Electrical): 127.0.0.1:1502\r\n",
         ", line 7: console card 2 at 127.0.0.1:1502 has card 1's address localhost:1502"},
        {"Console card 1 (MECD): 127.0.0.1\r\n"
         "Console card 2 (Electrical): LocalHost:502\r\n",
         ", line 7: console card 2 at LocalHost:502 has card 1's address 127.0.0.1:502"},
        {"Console card 1 (MECD): 127.0.0.1:99999\r\n",
         ", line 6: port 99999 is not a number from 1 to 65535"},
        {"Console card 1 (MECD): 127.0.0.1:1502\r\n"
         "Console card 2 (Electrical): 10.0.0.2:0\r\n",
         ", line 7: port 0 is not a number from 1 to 65535"},
    };
    for (const auto &c : cases) {
        boxes.boxes.clear();
        install.writeStationFile("Steam.ini", steamIni("Network drive:U",
                                                       "Hardware consoles fitted: yes", "no", "no",
                                                       "no")
                                                  + c.cards);
        EXPECT_FALSE(read_STEAM_INI_file()) << c.cards;
        expectErrorBox("There was an error reading " + shownPath("Steam.ini") + c.where);
    }
    // Two cards on one host at two ports are two cards, as are two
    // addresses of one machine.
    for (const char *cards : {"Console card 1 (MECD): 127.0.0.1:1502\r\n"
                              "Console card 2 (Electrical): 127.0.0.1:1503\r\n",
                              "Console card 1 (MECD): localhost:1502\r\n"
                              "Console card 2 (Electrical): 127.0.0.2:1502\r\n"}) {
        install.writeStationFile("Steam.ini",
                                 steamIni("Network drive:U", "Hardware consoles fitted: yes", "no",
                                          "no", "no")
                                     + cards);
        // The last failing case above left its box in the list.
        boxes.boxes.clear();
        EXPECT_TRUE(read_STEAM_INI_file()) << cards;
        EXPECT_TRUE(boxes.boxes.isEmpty()) << cards;
    }
}

TEST_F(StationFiles, CommaShiftsEveryLaterValue)
{
    // "Drive:U, yes" is two fields: field 2 is " yes", so every later one moves up.
    install.writeStationFile("Steam.ini", "Drive:U, yes\nno\nyes\nno\nyes\n");
    ASSERT_TRUE(read_STEAM_INI_file());
    EXPECT_EQ(No_Hardware_Byte, 0);
    EXPECT_EQ(Force_SI_Units, 0);
    EXPECT_EQ(Names_Required, -1);
    EXPECT_EQ(Pressure_In_MPa, 0);
}

TEST_F(StationFiles, SteamIniOfFourLinesIsAReadError)
{
    install.writeStationFile("Steam.ini", "Drive:U\nno\nno\nno\n");
    EXPECT_FALSE(read_STEAM_INI_file());
    // The file ends too early, so there is no bad value and the box names no line.
    expectErrorBox("There was an error reading " + shownPath("Steam.ini"));
}

TEST_F(StationFiles, MissingFilesAreReadErrors)
{
    // The lambdas capture nothing, so they convert to plain function pointers and hide that one
    // reader needs a desktop width. The tcpip flag picks that file's own wording, which is matched
    // letter by letter.
    const struct {
        const char *file;
        bool (*read)();
        bool tcpip;
    } cases[] = {
        {"Steam.ini", [] { return read_STEAM_INI_file(); }, false},
        {"PC_config.ini", [] { return read_PC_config_INI_file(1024); }, false},
        {"TCPIP_15.INI", [] { return read_TCPIP_INI_file(); }, true},
    };
    for (const auto &c : cases) {
        boxes.boxes.clear();
        install.removeStationFile(c.file);
        EXPECT_FALSE(c.read()) << c.file;
        expectErrorBox(c.tcpip ? "There was an error reading the from the TCPIP.INI file: "
                                     + shownPath(c.file)
                               : "There was an error reading " + shownPath(c.file));
    }
}

TEST_F(StationFiles, FileNamesMatchWithoutRegardToCase)
{
    // The shipped file must go first, so that only the capitals name is left to find. Drive Q
    // shows that the new file was read, as the shipped one has U.
    install.removeStationFile("Steam.ini");
    install.writeStationFile("STEAM.INI", steamIni("d:Q", "no", "no", "no", "no"));
    ASSERT_TRUE(read_STEAM_INI_file());
    EXPECT_EQ(Mapped_Drive_Letter, "Q");
}

// Only "PC" and two digits 00..15 is a station: any other name is an error
// naming the file and the line of the name, and leaves the station as it was.
TEST_F(StationFiles, PcConfigErrors)
{
    const struct {
        const char *content;
        int line; // 0: no line to name
    } cases[] = {{"PCx5\r\n", 1}, {"PC1x\r\n", 1}, {"PC1e\r\n", 1}, {"PC 7\r\n", 1},
                 {"PC5\r\n", 1},  {"Bridge PC05\r\n", 1}, {"PC16\r\n", 1},
                 {"PC99\r\n", 1}, {"PC-1\r\n", 1}, {"P\r\n", 1}, {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        boxes.boxes.clear();
        // 9 is a valid number that no case names, so any store by a failed read would show.
        This_PC_number = 9;
        install.writeStationFile("PC_config.ini", c.content);
        EXPECT_FALSE(read_PC_config_INI_file(1024));
        expectErrorBox("There was an error reading " + shownPath("PC_config.ini")
                       + (c.line ? QStringLiteral(", line %1").arg(c.line) : QString()));
        EXPECT_EQ(This_PC_number, 9);
    }
    // A good name after the failures is read as usual, and a width of 1280 gives one screen.
    install.writeStationFile("PC_config.ini", "PC05\r\n");
    ASSERT_TRUE(read_PC_config_INI_file(1280));
    EXPECT_EQ(This_PC_number, 5);
    EXPECT_EQ(This_PC_name, "PC05");
    EXPECT_EQ(Dual_Screen, 0);
}

TEST_F(StationFiles, TcpipAddressesAndPresence)
{
    QByteArray text = "  10.0.0.1\r\n";
    text += "127.0.0.2      yes\r\n"; // padded to 15, then the mark
    text += "127.0.0.3\r\n";          // only the address
    text += "station-4.lab  yes\r\n"; // a host name
    // From k = 9 the address has ten characters, so the mark starts one column later, at 17. It
    // must still be found, in capitals too.
    for (int k = 4; k <= 15; ++k)
        text += "127.0.0." + QByteArray::number(k + 1) + "      YES\r\n";
    install.writeStationFile("TCPIP_15.INI", text);
    ASSERT_TRUE(read_TCPIP_INI_file());
    EXPECT_EQ(Host_IP_Address, "10.0.0.1");
    EXPECT_EQ(Station_IP_Address[1], "127.0.0.2");
    EXPECT_EQ(Station_Present[1], -1);
    EXPECT_EQ(Station_IP_Address[2], "127.0.0.3");
    EXPECT_EQ(Station_Present[2], 0);
    EXPECT_EQ(Station_IP_Address[3], "station-4.lab");
    EXPECT_EQ(Station_Present[3], -1);
    EXPECT_EQ(Station_IP_Address[15], "127.0.0.16");
    EXPECT_EQ(Station_Present[15], -1);
}

TEST_F(StationFiles, TcpipOfFifteenLinesIsAReadError)
{
    QByteArray text;
    // The host and 15 stations need 16 lines, so this file is one short.
    for (int k = 0; k < 15; ++k)
        text += "127.0.0.1\r\n";
    install.writeStationFile("TCPIP_15.INI", text);
    EXPECT_FALSE(read_TCPIP_INI_file());
    expectErrorBox("There was an error reading the from the TCPIP.INI file: "
                   + shownPath("TCPIP_15.INI"));
}

// A value that does not parse or lies outside its range is a read error too,
// named with the file's real path and the line at fault.
TEST_F(StationFiles, AValueThatIsNotWhatItShouldBeIsNamedWithItsFileAndLine)
{
    QByteArray randomBytes;
    // The bytes look random but are the same in every run, so a failure can be repeated.
    for (int i = 0; i < 200; ++i)
        randomBytes += char((i * 73 + 11) % 256);
    QByteArray tcpip;
    for (int k = 0; k <= 15; ++k)
        tcpip += "127.0.0.1      yes\r\n";
    // Replaces one line, counted from 1, of a good 16-line file. Splitting at the line feed leaves
    // the carriage return on each line, so the new text needs its own; joining puts the line feeds
    // back, the last one included.
    auto tcpipWith = [&](int line, const QByteArray &text) {
        QList<QByteArray> lines = tcpip.split('\n');
        lines[line - 1] = text + "\r";
        return lines.join('\n');
    };
    const struct {
        const char *name;
        const char *file;
        QByteArray content;
        int line;
    } cases[] = {
        {"random bytes", "Steam.ini", randomBytes, 1},
        {"five junk lines", "Steam.ini", "qwerty\nasdf\nzxcv\nuiop\nhjkl\n", 2},
        {"a console answer of junk", "Steam.ini", steamIni("Drive:U", "Consoles: banana", "no", "no", "no"), 2},
        {"a lone y", "Steam.ini", steamIni("Drive:U", "no", "no", "y", "no"), 4},
        {"a drive that is no letter", "Steam.ini", steamIni("Drive:7", "no", "no", "no", "no"), 1},
        {"a blank drive", "Steam.ini", steamIni("X: K", "no", "no", "no", "no"), 1},
        {"PCxx", "PC_config.ini", "PCxx\r\n", 1},
        {"random PC name", "PC_config.ini", randomBytes, 1},
        {"host address of junk", "TCPIP_15.INI", tcpipWith(1, "not an address!"), 1},
        {"address 300.1.2.3", "TCPIP_15.INI", tcpipWith(4, "300.1.2.3      yes"), 4},
        {"mark inside the address", "TCPIP_15.INI", tcpipWith(3, "127.0.0.4 yes"), 3},
        {"an address with a port", "TCPIP_15.INI", tcpipWith(9, "127.0.0.1:2000 yes"), 9},
        {"a mark of junk", "TCPIP_15.INI", tcpipWith(16, "127.0.0.1      perhaps"), 16},
    };
    for (const auto &c : cases) {
        // Each case has its own installation and its own box list, so files and boxes of earlier
        // cases cannot mix in. The fixture's list stays empty, as the end of the test checks.
        TempInstall fresh;
        RecordingMessageBox shown;
        fresh.writeStationFile(c.file, c.content);
        const QString file = QString::fromLatin1(c.file);
        const bool ok = file == "Steam.ini" ? read_STEAM_INI_file()
                        : file == "PC_config.ini" ? read_PC_config_INI_file(1024)
                                                  : read_TCPIP_INI_file();
        EXPECT_FALSE(ok) << c.name;
        ASSERT_EQ(shown.boxes.size(), 1) << c.name;
        const QString path = QDir::toNativeSeparators(fresh.stationDir() + "/" + file);
        const QString first = file == "TCPIP_15.INI"
                                  ? "There was an error reading the from the TCPIP.INI file: " + path
                                  : "There was an error reading " + path;
        EXPECT_EQ(shown.boxes.first().text,
                  first + QStringLiteral(", line %1").arg(c.line)
                      + "\nYou must ensure this file is correct before proceeding")
            << c.name;
    }
    // A station left out may have no address; the shipped files read as before.
    install.writeStationFile("TCPIP_15.INI", tcpipWith(5, ""));
    EXPECT_TRUE(read_TCPIP_INI_file());
    EXPECT_EQ(Station_Present[4], 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}
