// The program's start and end as a user meets them: a plant model library
// that cannot be used, or no display, stops the start with a message and exit
// code 2, and SIGTERM or SIGINT end a running station as Exit does, or a start
// whose error box waits with exit code 0.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"
#include "Stale_Segment.h"
#include "Stale_Shared_Memory.h"
#include "Waits.h"
#include "X_Server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <cstdlib>

namespace {

// A shared library of the system that is not a plant model.
QString Foreign_Library()
{
    for (const char *p : {"/lib/x86_64-linux-gnu/libm.so.6", "/usr/lib/x86_64-linux-gnu/libm.so.6",
                          "/lib64/libm.so.6", "/lib/aarch64-linux-gnu/libm.so.6"}) {
        if (QFile::exists(QString::fromLatin1(p)))
            return QString::fromLatin1(p);
    }
    return QString();
}

// An X display number that no server on this machine has.
QString Display_Without_Server()
{
    for (int n = 900; n < 1000; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QStringLiteral(":999");
}

// A virtual screen of its own (Xvfb, no window manager) while it lives.
class Virtual_Screen
{
public:
    Virtual_Screen()
    {
        // Xvfb picks a free display and writes its number once it takes clients.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (QTest::qWaitFor([this] { return m_server.canReadLine(); }, Long_Wait_Ms))
            m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~Virtual_Screen()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString Display() const { return m_display; }
    // What a failure should say of the screen: whether its server still runs.
    std::string State() const
    {
        return (QStringLiteral("display %1, its server ").arg(m_display)
                + (m_server.state() == QProcess::Running ? QStringLiteral("running")
                                                         : QStringLiteral("gone")))
            .toStdString();
    }
    // Whether a window of this title shows on the screen.
    bool Shows(const QString &title) const
    {
        QProcess tree;
        tree.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-display"), m_display, QStringLiteral("-root"),
                    QStringLiteral("-tree")});
        return tree.waitForFinished(10000)
               && tree.readAllStandardOutput().contains('"' + title.toUtf8() + '"');
    }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

TEST(ProgramStart, AModelLibraryThatCannotBeUsedEndsTheStartWithItsNameAndCode2)
{
    TempInstall install;
    struct Case {
        QString library;
        QString said; // what the message must name
    };
    const QString missing = install.root() + "/nowhere/liblngmodel.so";
    QList<Case> cases = {{missing, QStringLiteral("nowhere/liblngmodel.so")}};
    if (const QString foreign = Foreign_Library(); !foreign.isEmpty())
        cases.append({foreign, QStringLiteral("has no operation INIT_VRX")});
    for (const Case &c : cases) {
        Lngsim_Process program(install, QStringLiteral("station"),
                               {QStringLiteral("--model-library"), c.library});
        EXPECT_EQ(program.Run_To_End(), 2) << c.library.toStdString();
        const QString said = program.Standard_Error();
        EXPECT_TRUE(said.contains(QStringLiteral("Initialization Error"))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        // No window ran on an empty table: not a single model operation was called.
        EXPECT_FALSE(said.contains(QStringLiteral("no plant model library loaded")))
            << said.toStdString();
    }
}

// Without a display to reach, on the X11 platform that the program takes by
// default, it says so in one line and ends with exit code 2, as its other
// start-up errors do (not Qt's abort).
TEST(ProgramStart, WithoutADisplayItSaysSoInOneLineAndEndsWithCode2)
{
    const QString nowhere = Display_Without_Server();
    const struct {
        const char *how;
        QString platform, display;
        QString said;
    } cases[] = {
        {"nothing set", {}, {}, QStringLiteral("(DISPLAY is not set)")},
        {"xcb asked for", QStringLiteral("xcb"), {}, QStringLiteral("(DISPLAY is not set)")},
        {"a display without its server", {}, nowhere,
         QStringLiteral("cannot connect to the display \"%1\"").arg(nowhere)},
    };
    TempInstall install;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Lngsim_Process program(install, QStringLiteral("station"));
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            program.Remove_Environment(QString::fromLatin1(name));
        if (!c.platform.isEmpty())
            program.Set_Environment(QStringLiteral("QT_QPA_PLATFORM"), c.platform);
        if (!c.display.isEmpty())
            program.Set_Environment(QStringLiteral("DISPLAY"), c.display);
        EXPECT_EQ(program.Run_To_End(), 2);
        const QString said = program.Standard_Error();
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith(QLatin1String("lngsim: "))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String("scripts/setup.sh run"))) << said.toStdString();
    }
}

// SIGTERM while an "Initialization Error" box of the start waits for its OK,
// on a real display: the box closes and the program ends with exit code 0.
TEST(ProgramStart, SigtermWhileAStartUpErrorBoxWaitsEndsWithCode0)
{
    for (const char *tool : {"Xvfb", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    const struct {
        const char *how;
        QStringList options;
        const char *file; // a station file made unreadable
    } cases[] = {
        {"no model library", {QStringLiteral("--model-library"), QStringLiteral("/nowhere.so")},
         nullptr},
        {"a bad station file", {}, "PC_config.ini"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // A screen of its own for each case.
        const Virtual_Screen screen;
        ASSERT_FALSE(screen.Display().isEmpty()) << "the virtual screen did not start";
        TempInstall install;
        if (c.file) {
            QFile f(install.root() + "/station/" + QString::fromLatin1(c.file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("PCxx\r\n");
        }
        Lngsim_Process program(install, QStringLiteral("station"), c.options);
        // As a user starts it: boxes shown, no test driver.
        for (const char *name : {"LNGSIM_TEST_DRIVER", "LNGSIM_MSGBOX_STDERR"})
            program.Remove_Environment(QString::fromLatin1(name));
        program.Set_Environment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.Set_Environment(QStringLiteral("DISPLAY"), screen.Display());
        ASSERT_TRUE(program.Launch());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return screen.Shows(QStringLiteral("Initialization Error")); }, Long_Wait_Ms))
            << screen.State() << "; " << program.Standard_Error().toStdString();
        ::kill(pid_t(program.Process().processId()), SIGTERM);
        ASSERT_TRUE(program.Process().waitForFinished(Long_Wait_Ms));
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.Process().exitCode(), 0) << program.Standard_Error().toStdString();
    }
}

TEST(ProgramStart, SigtermAndSigintEndARunningStationAsExitDoes)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        TempInstall install;
        const QDir logs(install.installDir() + "/Logs", QStringLiteral("L*.log"));
        const QStringList before = logs.entryList();
        Lngsim_Process program(install, QStringLiteral("station"));
        ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
        ::kill(pid_t(program.Process().processId()), signal);
        ASSERT_TRUE(program.Process().waitForFinished(10000)) << signal;
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.Process().exitCode(), 0) << signal;
        // The exercise log was closed, and kept, as Exit keeps it.
        const QString said = program.Standard_Error();
        EXPECT_TRUE(said.contains(QStringLiteral("has been closed"))) << said.toStdString();
        EXPECT_EQ(QDir(logs.path(), QStringLiteral("L*.log")).entryList().size(),
                  before.size() + 1)
            << signal;
    }
}

// A station file that is not what it should be ends the start with exit code
// 2 and a message naming its real path and line; the shipped files start.
TEST(ProgramStart, ABadStationFileEndsTheStartNamingItsPathAndCode2)
{
    const struct {
        const char *file;
        QByteArray content;
        const char *line;
    } cases[] = {
        {"Steam.ini", QByteArray("\x01\x9f\xfe\x00garbage\x07\x1b", 12), ", line 1"},
        {"PC_config.ini", "PCxx\r\n", ", line 1"},
        // Read as a number its last two characters would make it the host.
        {"PC_config.ini", "PCx5\r\n", ", line 1"},
        {"TCPIP_15.INI", "127.0.0.1\r\n999.0.0.1      yes\r\n", ", line 2"},
        {"Steam.ini",
         "Network drive:U\r\nHardware consoles fitted: yes\r\nForce SI units: no\r\n"
         "Names required: no\r\nPressure in MPa: no\r\n"
         "Console card 1 (MECD): 127.0.0.1:1502\r\nConsole card 2 (Electrical): 127.0.0.1:1502\r\n",
         ", line 7: console card 2 has card 1's address 127.0.0.1:1502"},
        {"Steam.ini",
         "Network drive:U\r\nHardware consoles fitted: yes\r\nForce SI units: no\r\n"
         "Names required: no\r\nPressure in MPa: no\r\nConsole card 1 (MECD): 127.0.0.1:99999\r\n",
         ", line 6: port 99999 is not a number from 1 to 65535"},
    };
    for (const auto &c : cases) {
        TempInstall install;
        const QString path = install.root() + "/station/" + QString::fromLatin1(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        Lngsim_Process program(install, QStringLiteral("station"));
        EXPECT_EQ(program.Run_To_End(), 2) << c.file;
        const QString said = program.Standard_Error();
        EXPECT_TRUE(said.contains(QStringLiteral("Initialization Error"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path) + QLatin1String(c.line)))
            << said.toStdString();
    }
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(program.Quit());
}

// A station killed with kill -9 leaves its shared memory, which its test
// removes; a station that starts on a segment of its key that no one
// attaches (here one too small for the plant, as a killed station of an
// older build would leave) reclaims it and publishes its plant.
TEST(ProgramStart, AStationReclaimsTheSharedMemoryThatAKilledOneLeft)
{
    TempInstall install;
    QString key;
    {
        Lngsim_Process killed(install, QStringLiteral("station"));
        key = killed.Memory_Key();
        ASSERT_TRUE(killed.Start()) << killed.Standard_Error().toStdString();
        ASSERT_TRUE(killed.Ask(QStringLiteral("shown Menus_form")).startsWith(QLatin1String("shown")));
        killed.Process().kill();
        ASSERT_TRUE(killed.Process().waitForFinished(5000));
        EXPECT_EQ(Shared_Memory_Attached(key), 0) << "left behind";
    }
    EXPECT_EQ(Shared_Memory_Attached(key), -1) << "removed by its test";

    const QString stale = QStringLiteral("lngsim-e2e-stale-%1").arg(QCoreApplication::applicationPid());
    Remove_Stale_Shared_Memory(stale);
    ASSERT_TRUE(Leave_Stale_Segment(stale, 16));
    Lngsim_Process station(install, QStringLiteral("station"));
    station.Use_Memory_Key(stale);
    ASSERT_TRUE(station.Start()) << station.Standard_Error().toStdString();
    EXPECT_TRUE(station.Plant_Until([](const Shared_Plant_Block &b) { return b.sequence >= 1; }))
        << "the station publishes its plant";
    EXPECT_TRUE(station.Quit());
    EXPECT_EQ(Shared_Memory_Attached(stale), -1);
    EXPECT_FALSE(QFile::exists(Lock_File_Of(stale)));
}

// Without a sound device the start shows one box, which says so, and the
// station starts; a wave file that cannot be read is named all the same, in a
// box of its own. Read against a start on OpenAL's silent device, which shows
// none: what the start says beyond that start is the boxes.
TEST(ProgramStart, WithoutASoundDeviceOneBoxSaysSoAndOnlyAnUnreadableWaveIsNamed)
{
    const auto said_at_start = [](const QString &driver, bool bad_pump) {
        TempInstall install;
        const QString pump = install.installDir() + "/Sounds/Pump.wav";
        if (bad_pump) {
            QFile f(pump);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("RIFF, but no wave");
        }
        Lngsim_Process program(install, QStringLiteral("station"));
        program.Set_Environment(QStringLiteral("ALSOFT_DRIVERS"), driver);
        EXPECT_TRUE(program.Start()) << program.Standard_Error().toStdString();
        EXPECT_TRUE(program.Quit());
        QStringList lines = program.Standard_Error().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.replaceInStrings(pump, QStringLiteral("<Pump.wav>"));
        // The log file is named by the minute it was opened in, which may
        // differ between the starts.
        lines.replaceInStrings(QRegularExpression(QStringLiteral("L\\d{4}_\\S+\\.log")),
                               QStringLiteral("<log file>"));
        return lines;
    };
    const auto beyond = [](QStringList lines, const QStringList &silent) {
        for (const QString &l : silent)
            lines.removeOne(l);
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    const QStringList silent = said_at_start(QStringLiteral("null"), false);
    const QStringList no_device = {QStringLiteral(": No sound device could be opened."),
                                   QStringLiteral("The exercise runs without sound.")};
    EXPECT_EQ(beyond(said_at_start(QStringLiteral("none"), false), silent),
              no_device.join(QLatin1Char('\n')).toStdString());
    const QStringList unreadable = {
        QStringLiteral("Initialization Error: There was an error reading <Pump.wav>"),
        QStringLiteral("this sound will not be available")};
    EXPECT_EQ(beyond(said_at_start(QStringLiteral("none"), true), silent),
              (no_device + unreadable).join(QLatin1Char('\n')).toStdString());
}

// Starts the program on the tests' X server as a user does (no test
// driver), its sound on the OpenAL drivers given.
static bool Launch_On_The_Display(Lngsim_Process &program, const QString &soundDrivers)
{
    program.Set_Environment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.Remove_Environment(QStringLiteral("LNGSIM_TEST_DRIVER"));
    program.Set_Environment(QStringLiteral("ALSOFT_DRIVERS"), soundDrivers);
    return program.Launch();
}

// On a display, as a user starts it: the box of a station without a sound
// device ("No sound device could be opened.") stands over the middle of the
// start-up window, whose start shows it, as every box stands over the
// window it belongs to; it is shown before the window manager has given
// the start-up window the keyboard.
TEST(Display_Start_Up, TheBoxOfAStationWithoutSoundStandsOverTheStartUpWindow)
{
    if (!X_Server::Available())
        GTEST_SKIP() << X_Server::Why_Not_Available().toStdString();
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(Launch_On_The_Display(program, QStringLiteral("none")));
    // The start-up window is the program's first window, the box (titled
    // with the program's name) the next; each read once its frame stands
    // still.
    uint32_t intro = 0, box = 0;
    QRect intro_at, box_at;
    const bool shown = Running_Program::Wait_Until(
        [&] {
            const std::vector<uint32_t> clients = X_Server::Clients_Of(program.Process().processId());
            intro = box = 0;
            for (const uint32_t c : clients) {
                if (X_Server::Name_Of(c) == QLatin1String("lngsim"))
                    box = c;
                else if (!intro)
                    intro = c;
            }
            if (!intro || !box || !X_Server::Mapped(box))
                return false;
            const QRect i = X_Server::Frame_Geometry(intro), b = X_Server::Frame_Geometry(box);
            X_Server::Settle();
            const bool still = i == X_Server::Frame_Geometry(intro) && b == X_Server::Frame_Geometry(box);
            intro_at = i;
            box_at = b;
            return still;
        },
        Long_Wait_Ms);
    ASSERT_TRUE(shown) << "the start-up window " << intro << ", the box " << box;
    Running_Program::Save_Screen(QStringLiteral("no_sound_box"));
    // Over its middle: the box's middle in the middle half of the window
    // either way (the window manager may still fit the window to its work
    // area after the box was placed over it).
    const QRect middle(intro_at.x() + intro_at.width() / 4, intro_at.y() + intro_at.height() / 4,
                       intro_at.width() / 2, intro_at.height() / 2);
    EXPECT_TRUE(middle.contains(box_at.center()))
        << "the box at " << X_Server::Text(box_at).toStdString() << ", the start-up window at "
        << X_Server::Text(intro_at).toStdString();
    EXPECT_TRUE(intro_at.contains(box_at))
        << X_Server::Text(box_at).toStdString() << " beyond " << X_Server::Text(intro_at).toStdString();
    program.Process().terminate();
    program.Process().waitForFinished(10000);
}

// On a display, as a user starts it, under each window manager and at each
// screen size: the start-up window stands in the area the manager leaves the
// windows (icewm's task bar takes the bottom of the screen, and icewm
// shortens a window taller than the rest to fit it), its name entry
// ("Simulator Instructor Information", its name boxes, Accept and Exit)
// whole inside it, the window's own ground beyond its right end and below
// it. The name entry is found on the screen by its fill.
TEST(Display_Start_Up, TheStartUpWindowStandsInTheWorkAreaWithItsNameEntryWhole)
{
    if (!X_Server::Available())
        GTEST_SKIP() << X_Server::Why_Not_Available().toStdString();
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(Launch_On_The_Display(program, QStringLiteral("null")));
    const QColor fill(97, 179, 222); // the name entry's ground
    const QRect work = X_Server::Work_Area();
    uint32_t intro = 0;
    QRect client, entry;
    bool drawn = false;
    // Whole: a band of the window's own ground beyond the entry's right end
    // and below it (cut off by the window's edge, the entry runs up to it).
    // Waited for: the window manager may fit the window to its work area in
    // steps, and the window draws each.
    auto whole = [&] {
        return work.contains(client) && client.adjusted(0, 0, -4, -4).contains(entry);
    };
    const bool shown = Running_Program::Wait_Until(
        [&] {
            const std::vector<uint32_t> clients = X_Server::Clients_Of(program.Process().processId());
            intro = clients.empty() ? 0 : clients.front();
            if (!intro || !X_Server::Mapped(intro))
                return false;
            X_Server::Settle();
            client = X_Server::Geometry(intro);
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                QImage::Format_RGB32);
            entry = QRect();
            const QRect seen = client.intersected(screen.rect());
            for (int y = seen.top(); y <= seen.bottom(); y += 2) {
                const QRgb *row = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
                for (int x = seen.left(); x <= seen.right(); ++x) {
                    if ((row[x] & 0xFFFFFF) == (fill.rgb() & 0xFFFFFF))
                        entry |= QRect(x, y, 1, 1);
                }
            }
            // The name entry stands on the background, drawn once the
            // window is active: the sea in the window's bottom-left corner.
            const QPoint corner = seen.bottomLeft() + QPoint(4, -4);
            const QColor sea = seen.contains(corner) ? QColor(screen.pixel(corner)) : QColor();
            drawn = sea.isValid() && std::max({sea.red(), sea.green(), sea.blue()}) < 100;
            return drawn && !entry.isEmpty() && whole();
        },
        Long_Wait_Ms);
    Running_Program::Save_Screen(QStringLiteral("start_up_window"));
    EXPECT_TRUE(shown) << "the name entry at " << X_Server::Text(entry).toStdString() << ", the window "
                       << intro << " at " << X_Server::Text(client).toStdString() << ", the work area "
                       << X_Server::Text(work).toStdString();
    program.Process().terminate();
    program.Process().waitForFinished(10000);
}
