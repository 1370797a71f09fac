// The start-up hand-over: the pre-load with its progress steps, Accept's
// visibility, a student station's connection schedule and wait bar, Accept
// and Exit, the stacking of the menus and the overview a second later.
#include "Alarm_Windows.h"
#include "ExerciseLog.h"
#include "FakeModel.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "Register_Windows.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "StationState.h"
#include "TempInstall.h"
#include "Trend_Windows.h"
#include "Waits.h"
#include "frm_intro_LNG.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The start-up window made fit for a test: ending the program just adds to a counter, so the
// process lives on, and the screen is a fixed 1920 by 1080 with 40 pixels kept out of the work
// area. The desktop is as wide as the screen, which makes it a single-screen station whatever
// machine runs the test.
class Test_Intro : public frm_intro_LNG
{
public:
    int ended = 0;
    Test_Intro() { End_Program = [this] { ++ended; }; }

protected:
    QRect Work_Area() const override { return {0, 0, 1920, 1040}; }
    QRect Screen_Rect() const override { return {0, 0, 1920, 1080}; }
    int Desktop_Width_Pixels() const override { return 1920; }
};

// A student station's link as the test drives it.
struct Fake_Link {
    int initialised = 0;
    bool uplink = false;
    bool downlinks = false;
    QList<int> retries; // tick counts at which "RETRY_ME" went out
    Startup_Link saved;

    Fake_Link()
    {
        saved = Startup_Link_Hooks();
        Startup_Link &h = Startup_Link_Hooks();
        h.tcpip_initialise = [this] { ++initialised; };
        // The socket number is ignored: the downlinks are all up or all down together.
        h.Client_Sock_Rx_Connected = [this](int16_t) { return downlinks; };
        h.Client_sock_Tx0_Connected = [this] { return uplink; };
        h.SendMessage = [this](const QString &t) {
            // Other messages are dropped, and the count is taken as the message goes out, which
            // lets a test compare the list with seconds.
            if (t == "RETRY_ME")
                retries << Connect_Tick_Count;
        };
    }
    ~Fake_Link() { Startup_Link_Hooks() = saved; }
};

class StartupHandover : public ::testing::Test
{
protected:
    // Some tests call this again for each of their cases, so it has to work on a station that has
    // already been used and not just on a fresh one.
    void SetUp() override
    {
        Reset_Station_State();
        Reset_Exercise_Log();
        Unload_Every_Window();
        Register_All_Windows();
        Connect_Tick_Count = 0;
        Rx_All_Connected = 0;
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
        Opened_On_Screen2 = false;
    }
    void TearDown() override
    {
        Close_Session_Log();
        intro.reset();
        Unload_Every_Window();
        Reset_Station_State();
        Reset_Exercise_Log();
        Instructor_Menu_Shown = false;
    }
    // A loaded, shown start-up window for a PC name and command line.
    void Open(const QByteArray &pcName, const QString &cmd)
    {
        // Both files must exist before Form_Load, which is where the station reads its set-up.
        install.writeStationFile("PC_config.ini", pcName + "\r\n");
        install.writeStationFile("Steam.ini", "Drive:U\r\nno\r\nno\r\nno\r\nno\r\n");
        intro = std::make_unique<Test_Intro>();
        // Empty parts are skipped, so an empty command line gives no arguments instead of one
        // empty one.
        ASSERT_TRUE(intro->Form_Load(cmd.split(' ', Qt::SkipEmptyParts)));
        intro->show();
    }
    QWidget *W(const char *name) { return Panel(QString::fromLatin1(name)); }

    TempInstall install;
    RecordingMessageBox boxes;
    FakeModel model;
    std::unique_ptr<Test_Intro> intro;
};

} // namespace

TEST_F(StartupHandover, PreloadMakesEveryWindowHiddenThenAcceptHandsOver)
{
    Open("PC00", "");
    QList<int> bar;
    // Connected after the window is loaded, so the list holds the steps of the pre-load and
    // nothing from before.
    QObject::connect(intro->ProgressBar2, &QProgressBar::valueChanged, [&](int v) { bar << v; });
    // One direct call runs the whole pre-load, so all the steps are in the list when it returns.
    // The bar goes from 35 to 45 and from 65 to 75 without stopping between.
    intro->Timer3_Timer();
    EXPECT_EQ(bar, (QList<int>{5, 10, 15, 20, 25, 30, 35, 45, 50, 55, 60, 65, 75, 80, 85, 90,
                               95, 100}));
    EXPECT_TRUE(intro->ProgressBar2->isHidden());
    EXPECT_TRUE(intro->Label2->isHidden());
    EXPECT_TRUE(intro->Timer1->isActive());
    EXPECT_FALSE(intro->Timer2->isActive()); // the host waits for nobody
    EXPECT_FALSE(intro->Timer3->isActive());
    for (const char *n : {"Menus_form", "menus_Bottom", "Menus_form_Second_Screen",
                          "Menus_Instructor", "frm_HOST_NOT_MDI", "OverView", "Alarm_LOG",
                          "Controller_PLANT_MASTER", "Lube_Oil_and_Purifier"}) {
        // The window must already exist and still be hidden; checking visibility alone would crash
        // on one that was not made.
        ASSERT_NE(W(n), nullptr) << n;
        EXPECT_FALSE(W(n)->isVisible()) << n;
    }
    for (const char *n : {"Lube_Oil", "Main_Turbines"})
        EXPECT_EQ(W(n), nullptr) << n << " is made by its first opening by name";
    // Names not required: Accept shows at the first tick.
    EXPECT_TRUE(intro->Accept[0]->isHidden());
    intro->Timer1_Timer();
    EXPECT_FALSE(intro->Accept[0]->isHidden());

    QTest::keyClicks(intro->InstrNameBox, "Captain Reyes");
    QTest::keyClicks(intro->ClassNameBox, "ETO 3");
    QTest::mouseClick(intro->Accept[0], Qt::LeftButton);
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(intro->Timer1->isActive());
    EXPECT_EQ(Instructor_Name, "Captain Reyes");
    EXPECT_EQ(Class_Name, "ETO 3");
    EXPECT_EQ(Log_User_Name, "Captain Reyes");
    EXPECT_EQ(Log_File_Open, 255);
    EXPECT_TRUE(W("frm_HOST_NOT_MDI")->isVisible());
    for (const char *n : {"Menus_form", "menus_Bottom", "Menus_Instructor"})
        EXPECT_TRUE(W(n)->isVisible()) << n;
    // A spanned desktop: the second menu at its middle over the background;
    // one screen: neither shows, the menu just beyond its right edge.
    for (int16_t dual : {int16_t(-1), int16_t(0)}) {
        Dual_Screen = dual;
        Stack_Start_Menus();
        const double left = dual ? Screen_Width_Twips() / 2 : Screen_Width_Twips();
        // Positions are in twips, and 15 of them make one pixel at 96 dots per inch, so a pixel of
        // rounding is allowed. For a width of 28800 the menu would be expected at 14400 when
        // spanned and at 28800 otherwise.
        EXPECT_NEAR(Left_Of(W("Menus_form_Second_Screen")), left, 15) << dual;
        for (const char *n : {"Menus_form_Second_Screen", "Second_Screen_Background"})
            EXPECT_EQ(W(n)->isVisible(), dual != 0) << n << dual;
    }
    EXPECT_EQ(model.Count("open_com_VRX"), 1);
    EXPECT_EQ(model.Count("set_Mapped_Drive_Char"), 2); // host window start, then Accept
    // The overview a second later, through the host window's one-shot timer.
    auto *overviewTimer = W("frm_HOST_NOT_MDI")->findChild<QTimer *>("Timer3");
    ASSERT_TRUE(overviewTimer->isActive());
    QElapsedTimer clock;
    clock.start();
    // Processes events while waiting, which the one-shot timer needs in order to fire.
    ASSERT_TRUE(QTest::qWaitFor([this] { return W("OverView") && W("OverView")->isVisible(); },
                                Long_Wait_Ms));
    // The timer was started by Accept, before this clock, so the measured time can fall a little
    // short of a full second.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(Timer1_Enabled(W("OverView")));
    EXPECT_FALSE(overviewTimer->isActive());
}

TEST_F(StartupHandover, LogUserNameNeedsMoreThanOneCharacter)
{
    struct Case {
        const char *name;
        // "PC00" is the station's own name, which stands in when the typed name has fewer than two
        // characters.
        const char *user;
    } cases[] = {{"Al", "Al"}, {"A", "PC00"}, {"", "PC00"}};
    for (const Case &c : cases) {
        // GoogleTest runs SetUp once for the whole test, so each further case resets the station
        // itself.
        SetUp();
        Open("PC00", "");
        intro->InstrNameBox->setText(c.name);
        intro->Accept_Click(0);
        EXPECT_EQ(Log_User_Name, c.user) << c.name;
        Close_Session_Log();
    }
}

TEST_F(StartupHandover, StudentAsksAgainAtTheTenthFifteenthAndTwentiethSecondOnly)
{
    // Without an uplink there is nothing to send the request on, so the list stays empty.
    struct Case {
        bool uplink;
        QList<int> retries;
    } cases[] = {{true, {10, 15, 20}}, {false, {}}};
    for (const Case &c : cases) {
        SetUp();
        // Made before the window opens and destroyed at the end of each case, so the next case
        // starts from the original hooks.
        Fake_Link link;
        link.uplink = c.uplink;
        Open("PC03", "/NETWORKED");
        ASSERT_EQ(Host_PC, 0);
        intro->Timer3_Timer();
        EXPECT_TRUE(intro->Timer2->isActive());
        // Goes on to 30 to show that no request follows at 25 or 30. The link is set up once, at
        // the third tick, and stays so.
        for (int tick = 1; tick <= 30; ++tick) {
            intro->Timer1_Timer();
            EXPECT_TRUE(intro->Accept[0]->isHidden()) << tick;
            EXPECT_EQ(link.initialised, tick >= 3 ? 1 : 0) << tick;
            if (tick == 2) {
                EXPECT_TRUE(W("frm_HOST_NOT_MDI")->isMinimized());
            }
        }
        EXPECT_EQ(link.retries, c.retries);
        // The downlinks come in: found at the next sample, Accept at the tick after.
        link.downlinks = true;
        intro->Timer1_Timer();
        EXPECT_EQ(Rx_All_Connected, 255);
        EXPECT_TRUE(intro->Accept[0]->isHidden());
        // Compared after the next tick: once the station is connected, the count stands still.
        const int count = Connect_Tick_Count;
        intro->Timer1_Timer();
        EXPECT_FALSE(intro->Accept[0]->isHidden());
        EXPECT_EQ(Connect_Tick_Count, count); // no longer sampled
    }
}

TEST_F(StartupHandover, StudentWaitBarFillsInTwentyFiveSecondsAndStaysFull)
{
    Fake_Link link;
    Open("PC03", "/NETWORKED");
    intro->Timer3_Timer();
    for (int s = 1; s <= 30; ++s) {
        intro->Timer2_Timer();
        // Four per second, so 40 after ten seconds and 100 after twenty-five. At 26 the product is
        // 104, and the bar is held at 100.
        EXPECT_EQ(intro->ProgressBar1->value(), std::min(4 * s, 100)) << s;
    }
    EXPECT_FALSE(intro->Label2->isHidden());
    EXPECT_EQ(intro->Label2->text(), "Please Wait ");
    // Set directly, so the wait bar is tested without going through the connection ticks.
    Rx_All_Connected = 255;
    intro->Timer2_Timer();
    EXPECT_TRUE(intro->Label2->isHidden());
    EXPECT_TRUE(intro->ProgressBar1->isHidden());
    // Accept on a student station leaves class and course empty.
    EXPECT_TRUE(intro->ClassNameBox->isHidden());
    intro->InstrNameBox->setText("Kim");
    intro->Accept_Click(0);
    // The host takes the class from its box, as the pre-load test shows; here the box is hidden
    // and the field stays empty.
    EXPECT_EQ(Class_Name, "");
    EXPECT_EQ(Course_Title, "");
    EXPECT_EQ(Instructor_Name, "Kim");
}

TEST_F(StartupHandover, ExitStillTellsTheModelLibraryAndEndsAtOnce)
{
    Open("PC00", "");
    QTest::mouseClick(intro->Accept[1], Qt::LeftButton);
    EXPECT_EQ(intro->ended, 1);
    EXPECT_EQ(model.Count("open_com_VRX"), 1);
    // One call, against two in the pre-load test, where the host window's start adds its own.
    EXPECT_EQ(model.Count("set_Mapped_Drive_Char"), 1);
    EXPECT_EQ(Log_File_Open, 0);
    // The pre-load was not run here, so the menu window was not made either.
    EXPECT_EQ(W("Menus_form"), nullptr); // nothing was handed over
}
