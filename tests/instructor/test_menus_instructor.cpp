// The instructor menu bar driven by clicks: the items by station role and
// edition, run and halt by group, the lighting of the items, the bell, the
// windows the items open (Show_a_Form reloading its window), the units, the
// log items, print and the exit path by station role.
#include "Bell_Image.h"
#include "Menus_Instructor.h"
#include "Screenshots.h"
#include "Waits.h"

#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "ExerciseReset.h"
#include "Exit_form.h"
#include "FormLayouts.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "Instructor_Windows.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "Sounds.h"
#include "StationState.h"
#include "VB.h"
#include "frm_intro_LNG.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

using M = Menus_Instructor;

// The colours that Lit() compares with. A lit item must have both the lit background and the lit
// text, and an unlit one must have the unlit text colour.
const int32_t Lit_Back = RGB(97, 179, 222);
const int32_t Lit_Text = RGB(207, 232, 245);
const int32_t Unlit_Text = RGB(24, 84, 116);

// How many times each stand-in window was made.
QMap<QString, int> Made;

// A window the bar opens, standing in for the real one: its name, caption
// and a Timer1, nothing else; no frame, so its place is the bar's choice alone.
QWidget *Stand_In(const QString &name, const QString &caption)
{
    // The window has no parent, while its timer is its child and goes with it. Timer1 starts
    // disabled, so a test that finds it enabled knows the menu item started it. Each call adds to
    // Made, which is how the tests tell a reloaded window from one shown again.
    auto *w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w->setObjectName(name);
    w->setWindowTitle(caption);
    auto *t = new Timer(w);
    Register_Control(t, "Timer1");
    t->setEnabled(false);
    t->setInterval(500);
    Place_Twips(w, 0, 0, 4000, 3000);
    ++Made[name];
    return w;
}

void Register_Stand_In(const char *name, const char *caption)
{
    // The lambda copies the two pointers, not the characters, so the strings must live as long as
    // the registration. The string literals passed by SetUp do.
    Register_Panel(name, [=] { return Stand_In(name, caption); });
}

class MenusInstructor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_State();
        Instructor_PC = -1;
        LNG_Enabled = -1;
        Register_Framework_Windows();
        Register_Core_Windows();
        Register_Exit_Windows();
        Register_Instructor_Windows();
        for (auto [name, caption] :
             {std::pair{"frm_config_NEW", "Configuration"}, {"frm_faults", "Fault Entry"},
              {"Instrp_VRX", "Instructor Parameters"}, {"Frm_EOT", "Bridge Telegraph"},
              {"LNG_form", "LNG Tanks"}, {"SoundMix", "Sound Mixer"},
              {"GraphFrm", "Graph_Plotter"}, {"Alarm_form", "Active Alarms"},
              {"Forced_Draft", "Combustion Air"}, {"OverView", "OverView"}})
            Register_Stand_In(name, caption);
        // Without a printer, Print takes the path that writes a PDF, whatever the machine running
        // the tests has installed.
        Menus_Instructor::Printer_Installed() = [] { return false; };
    }
    void TearDown() override
    {
        // The windows go before the state they read is cleared. The chooser and the printer query
        // are shared by the whole process, so they are put back last; a chooser left behind could
        // refer to a finished test's locals.
        Unload_Every_Window();
        Clear_State();
        Menus_Instructor::CommonDialog1() = savedChooser;
        Menus_Instructor::Printer_Installed() = savedPrinter;
    }
    // Run before and after each test, this zeroes the globals that the tests write by hand or
    // through clicks. The counts in Made are emptied too, so a count of 1 means one window made in
    // the present test.
    static void Clear_State()
    {
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Reset_Exercise_Log();
        Cycle_Hooks() = Model_Cycle_Hooks();
        Instructor_PC = Networked = This_PC_number = LNG_Enabled = 0;
        Force_SI_Units = Pressure_In_MPa = SI_Units = Advanced_Mode = 0;
        Snap_Save_Mode = 0;
        Sounds_On = 0;
        std::fill(std::begin(STEAM_logicals), std::end(STEAM_logicals), 0);
        STEAM_words[18] = 0;
        std::fill(std::begin(Menu_Label_Lit), std::end(Menu_Label_Lit), 0);
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
        Made.clear();
    }

    // The main menu is loaded and shown first because the bar takes its position from that window.
    Menus_Instructor *Open()
    {
        Load_Panel("Menus_form")->show();
        auto *m = qobject_cast<Menus_Instructor *>(Load_Panel("Menus_Instructor"));
        m->show();
        return m;
    }
    static void Click(QWidget *item) { QTest::mouseClick(item, Qt::LeftButton); }
    static void Click(Menus_Instructor *m, int16_t item) { Click(m->Item_Label(item)); }
    // Reads the item from its label: filled background, lit back colour and lit text must all be
    // there. It also checks that the drawing agrees with Menu_Label_Lit and that an item not drawn
    // lit has the unlit text colour, so each call is a test in itself and not just a query.
    static bool Lit(Menus_Instructor *m, int16_t item)
    {
        QLabel *l = m->Item_Label(item);
        const bool drawn = l->autoFillBackground() && Get_BackColor(l) == Lit_Back
                           && Get_ForeColor(l) == Lit_Text;
        EXPECT_EQ(drawn, Menu_Label_Lit[item] != 0) << item;
        if (!drawn)
            EXPECT_EQ(Get_ForeColor(l), Unlit_Text) << item;
        return drawn;
    }

    // These initialisers run when the fixture is constructed, before SetUp replaces the printer
    // query, so they hold the values from before the test.
    Log_File_Chooser savedChooser = Menus_Instructor::CommonDialog1();
    std::function<bool()> savedPrinter = Menus_Instructor::Printer_Installed();
    TempInstall install;
    RecordingMessageBox boxes;
    RecordingSender sender;
};

TEST_F(MenusInstructor, ItemsFollowTheStationRoleAndTheEdition)
{
    // Label indexes of the items that follow Instructor_PC alone. PC Config also needs Networked
    // and LNG Tanks also needs LNG_Enabled, so those two have columns of their own in the table.
    const QList<int16_t> instructorItems{0, 25, 26, 1, 2, 4, 8, 9, 10, 11, 15, 16, 17, 5, 30,
                                         31, 40, 41, 51, 52, M::Start_Log, M::Constants};
    const struct {
        int16_t instructor, networked, lng;
        bool pcConfig, lngTanks;
    } cases[] = {
        {-1, -1, -1, true, true},   // the host of a class
        {-1, 0, -1, false, true},   // stand-alone: no "PC Config"
        {-1, -1, 0, true, false},   // "/NOLNG": no "LNG Tanks"
        {0, -1, -1, false, false},  // a student station
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("instructor %1 networked %2 lng %3")
                         .arg(c.instructor).arg(c.networked).arg(c.lng).toStdString());
        Instructor_PC = c.instructor;
        Networked = c.networked;
        LNG_Enabled = c.lng;
        auto *m = Open();
        for (int16_t i : instructorItems)
            EXPECT_EQ(m->Item_Label(i)->isVisible(), c.instructor != 0) << i;
        EXPECT_EQ(m->Item_Label(M::PC_Config)->isVisible(), c.pcConfig);
        EXPECT_EQ(m->Item_Label(M::LNG_Tanks)->isVisible(), c.lngTanks);
        EXPECT_TRUE(m->Item_Label(M::Alarms)->isVisible());
        EXPECT_TRUE(m->Item_Label(M::Exit)->isVisible());
        EXPECT_TRUE(m->Icon_Image->isVisible());
        // A hidden item does nothing when asked.
        m->Menu_label_Click(M::Run);
        // The handler was called directly, without a mouse click, so it has to refuse a hidden
        // item by itself. On the student row Run_Flag_A stays 0.
        EXPECT_EQ(Run_Flag_A, c.instructor != 0 ? 255 : 0);
        // Lowered again for the next pass. Otherwise the 255 from an instructor row would still
        // stand on the student row, which expects 0.
        Run_Flag_A = Run_Flag_B = 0;

        // The frame's size, over the last 2 % of the main menu.
        QWidget *menu = Panel("Menus_form");
        EXPECT_EQ(m->windowTitle(), "Instructor Menu");
        EXPECT_NEAR(Width_Of(m), 17415, 15);
        EXPECT_NEAR(Height_Of(m), 975, 15);
        // The bar's left edge lies at 98 % of the menu's width: a menu at 0 that is 10000 twips
        // wide puts it at 9800. The tolerance of 15 twips is one pixel at 96 dpi.
        EXPECT_NEAR(Left_Of(m), Left_Of(menu) + 0.98 * Width_Of(menu), 15);
        EXPECT_NEAR(Top_Of(m), Top_Of(menu), 15);
        EXPECT_TRUE(Instructor_Menu_Shown);
        EXPECT_EQ(Instructor_Menu_Height, qRound(Height_Of(m)));
        EXPECT_EQ(Instructor_Menu_Width, qRound(Width_Of(m)));
        EXPECT_TRUE(Form_Layouts[M::Layout_Slot].Recorded);
        Unload_Every_Window();
        // The recorded layout is not part of Clear_State. Emptying the slot here makes the
        // Recorded check of the next pass prove a new recording.
        Form_Layouts[M::Layout_Slot] = Form_Layout();
    }
}

TEST_F(MenusInstructor, RunAndHaltActOnTheInstructorsGroupOnly)
{
    // Group 0: all sixteen stations.
    auto *m = Open();
    Click(m, M::Run);
    for (int s = 0; s <= 15; ++s)
        EXPECT_EQ(PC_Run[s], -1) << s;
    Click(m, M::Halt);
    for (int s = 0; s <= 15; ++s)
        EXPECT_EQ(PC_Run[s], 0) << s;

    // The instructor in group 3; station 5 is in group 3, station 7 in group 1.
    PC_Group_number[0] = PC_Group_number[5] = 3;
    // Station 7 is set running by hand in a group that is not the instructor's. Neither Run nor
    // Halt may change it, and the Halt below is the click that would show it.
    PC_Group_number[7] = 1;
    PC_Run[7] = -1;
    IO_Running = 0;
    Click(m, M::Run);
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
    EXPECT_EQ(PC_Run[0], -1);
    EXPECT_EQ(PC_Run[5], -1);
    EXPECT_EQ(PC_Run[7], -1);
    // Station 2 was never given a group, so it stays in group 0. Run reached it while the
    // instructor was in group 0 too, but does not now.
    EXPECT_EQ(PC_Run[2], 0); // group 0 is not the instructor's now
    Click(m, M::Halt);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(PC_Run[0], 0);
    EXPECT_EQ(PC_Run[5], 0);
    EXPECT_EQ(PC_Run[7], -1) << "a group-1 station keeps running";
    EXPECT_EQ(IO_Running, 0);

    // Timer1 lights Run or Halt from the group's state.
    Group_Run_State = -1;
    // The lighting follows Group_Run_State and not the last click: Halt was clicked last, yet Run
    // lights once the state is -1.
    ASSERT_TRUE(Wait_For_Timer(m));
    EXPECT_TRUE(Lit(m, M::Run));
    EXPECT_FALSE(Lit(m, M::Halt));
    Group_Run_State = 0;
    ASSERT_TRUE(Wait_For_Timer(m));
    EXPECT_FALSE(Lit(m, M::Run));
    EXPECT_TRUE(Lit(m, M::Halt));
}

TEST_F(MenusInstructor, TimeScaleSendsItsLogicalAndLightsWhatTheModelReports)
{
    auto *m = Open();
    // A station that runs no model sends the logicals to the host.
    Click(m, M::Slow_Time);
    Click(m, M::Normal_Time);
    Click(m, M::Fast_Time);
    // The messages stand in click order: Slow Time sets logical 121, Normal Time clears logical 5
    // and Fast Time sets it. The index is padded to five digits.
    EXPECT_EQ(sender.sent, (QStringList{"#setSTEAMlogicals#00121#TRUE#",
                                        "#setSTEAMlogicals#00005#FALSE#",
                                        "#setSTEAMlogicals#00005#TRUE#"}));

    // The rows set the logicals as the model would report them. With both at 255 the fast one
    // wins, so Slow Time must stay unlit.
    const struct {
        uint8_t fast, slow;
        int16_t lit;
    } cases[] = {
        {0, 0, M::Normal_Time},
        {0, 255, M::Slow_Time},
        {255, 0, M::Fast_Time},
        {255, 255, M::Fast_Time}, // fast comes first
    };
    for (const auto &c : cases) {
        STEAM_logicals[5] = c.fast;
        STEAM_logicals[121] = c.slow;
        // The tick is called directly, so the row's values are drawn at once without waiting for
        // the interval. Checking all three items for each row proves that exactly one is lit.
        m->Timer1_Timer();
        for (int16_t item : {M::Fast_Time, M::Normal_Time, M::Slow_Time})
            EXPECT_EQ(Lit(m, item), item == c.lit) << int(c.fast) << " " << int(c.slow);
    }
    Save_Screenshot(m, "Menus_Instructor_lit");
}

namespace {

// What the bar shows of an item, read from its pixels: the colour behind its
// caption, clear of the text at the label's right end.
QColor Back_Shown(Menus_Instructor *m, int16_t item)
{
    // The whole bar is grabbed, so the pixel shows what is really painted there and not what the
    // label's palette says. The point lies 4 pixels in from the right edge at half height, so for
    // a label of 100 by 20 it is (96, 10), then mapped to the bar's coordinates.
    QLabel *l = m->Item_Label(item);
    const QImage shot = m->grab().toImage();
    return shot.pixelColor(l->mapTo(m, QPoint(l->width() - 4, l->height() / 2)));
}

} // namespace

TEST_F(MenusInstructor, AnItemLitAgainShowsLitOnTheBar)
{
    auto *m = Open();
    // Timer2 draws every item unlit on its single tick. It has to be over before the loop starts,
    // or it could put out an item that the loop has just lit.
    ASSERT_TRUE(Wait_For_Timer(m, "Timer2"));
    const QColor lit = Resolve_VB_Colour(Lit_Back);
    const QColor bar = Resolve_VB_Colour(RGB(234, 244, 251));
    auto scale = [](uint8_t fast, uint8_t slow) {
        STEAM_logicals[5] = fast;
        STEAM_logicals[121] = slow;
    };
    // Each entry drives the state behind one item both ways. Halt is lit by a Group_Run_State of
    // 0, and Normal Time is put out by turning fast time on, since it has no logical of its own.
    const struct {
        int16_t item;
        std::function<void(bool)> light;
    } cases[] = {
        {M::Run, [](bool on) { Group_Run_State = on ? -1 : 0; }},
        {M::Halt, [](bool on) { Group_Run_State = on ? 0 : -1; }},
        {M::Fast_Time, [&](bool on) { scale(on ? 255 : 0, 0); }},
        {M::Normal_Time, [&](bool on) { scale(on ? 0 : 255, 0); }},
        {M::Slow_Time, [&](bool on) { scale(0, on ? 255 : 0); }},
        {M::Advanced_Mode_Item, [](bool on) { Advanced_Mode = on ? -1 : 0; }},
        {M::Sounds, [](bool on) { Sounds_On = on ? 255 : 0; }},
        {M::SI_Units_Item, [](bool on) { SI_Units = on ? -1 : 0; }},
        {M::Imperial_Units, [](bool on) { SI_Units = on ? 0 : -1; }},
    };
    for (const auto &c : cases) {
        const std::string caption = m->Item_Label(c.item)->text().toStdString();
        // The third pass is the point of the test: an item lit, put out and lit again must show
        // the lit colour in its pixels as well as in its flag and palette.
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(caption + (on ? " lit" : " unlit"));
            c.light(on);
            m->Timer1_Timer();
            EXPECT_EQ(Lit(m, c.item), on);
            EXPECT_EQ(Back_Shown(m, c.item), on ? lit : bar);
        }
    }
    Save_Screenshot(m, "Menus_Instructor_lit_again");
}

TEST_F(MenusInstructor, SoundsAdvancedModeAndUnitsToggleAndLight)
{
    // Both must be set before Open, because the units are applied while the bar loads. No click
    // has been made when SI_Units is checked.
    Force_SI_Units = -1;
    Pressure_In_MPa = -1;
    auto *m = Open();
    EXPECT_EQ(SI_Units, -1) << "forced SI at once";
    EXPECT_EQ(Press_Unit, " MPa");
    m->Timer1_Timer();
    EXPECT_TRUE(Lit(m, M::SI_Units_Item));
    EXPECT_FALSE(Lit(m, M::Imperial_Units));

    // Pressure_In_MPa is still -1 here, yet the pressure unit becomes psi, since that setting
    // counts only with SI units.
    Click(m, M::Imperial_Units);
    EXPECT_EQ(SI_Units, 0);
    EXPECT_EQ(Temp_Unit, "F");
    EXPECT_EQ(Press_Unit, " psi  ");
    EXPECT_EQ(Flow_Unit, " lbs/hr");
    m->Timer1_Timer();
    EXPECT_FALSE(Lit(m, M::SI_Units_Item));
    EXPECT_TRUE(Lit(m, M::Imperial_Units));
    Pressure_In_MPa = 0;
    // The pressure unit is worked out anew at the click: with Pressure_In_MPa now 0 the same item
    // gives bar where the load gave MPa.
    Click(m, M::SI_Units_Item);
    EXPECT_EQ(Press_Unit, " Bar");

    Click(m, M::Sounds);
    EXPECT_EQ(Sounds_On, 255);
    Click(m, M::Advanced_Mode_Item);
    EXPECT_NE(Advanced_Mode, 0);
    m->Timer1_Timer();
    EXPECT_TRUE(Lit(m, M::Sounds));
    EXPECT_TRUE(Lit(m, M::Advanced_Mode_Item));
    Click(m, M::Sounds);
    Click(m, M::Advanced_Mode_Item);
    EXPECT_EQ(Sounds_On, 0);
    EXPECT_EQ(Advanced_Mode, 0);
    m->Timer1_Timer();
    EXPECT_FALSE(Lit(m, M::Sounds));
    EXPECT_FALSE(Lit(m, M::Advanced_Mode_Item));
}

TEST_F(MenusInstructor, StartUpUnitsFollowTheStationFile)
{
    // The host window's start leaves SI_Units 0; the load applies the file.
    for (int16_t forced : {0, -1}) {
        // The units are applied at load, so each pass sets the flag first and unloads the bar at
        // its end. A bar left open would not go through the load again.
        Force_SI_Units = forced;
        SI_Units = 0;
        Open();
        EXPECT_EQ(SI_Units, forced);
        EXPECT_EQ(Temp_Unit, forced ? "C" : "F");
        Unload_Every_Window();
    }
}

TEST_F(MenusInstructor, Timer2DrawsTheFrameAndEveryItemUnlitOnce)
{
    auto *m = Open();
    ASSERT_TRUE(m->Timer2->Enabled());
    Menu_Label_Lit[M::Print] = -1; // stale state: Timer2 draws it unlit all the same
    // The items as Timer2's tick leaves them, before Timer1's next tick (due
    // 300 ms later, at once after it on a busy machine) lights what stands.
    QStringList litAfterTick;
    // Qt calls slots in the order they were connected, so this one runs after those connected to
    // the signal earlier and sees what they have drawn. It works inside the tick itself, which
    // leaves Timer1 no chance to light anything in between.
    const auto c = QObject::connect(m->Timer2, &Timer::fired, [&] {
        // Menu_label can hold null entries where an index has no label, hence the test of the
        // pointer before Lit.
        for (QLabel *l : m->Menu_label) {
            if (l && Lit(m, int16_t(Control_Index(l))))
                litAfterTick << l->text();
        }
        Save_Screenshot(m, "Menus_Instructor_unlit");
    });
    ASSERT_TRUE(Wait_For_Timer(m, "Timer2"));
    // The lambda refers to litAfterTick, a local, so it is disconnected as soon as the tick has
    // been seen.
    QObject::disconnect(c);
    // Timer2 switches itself off, which is what makes the unlit drawing happen only once.
    EXPECT_FALSE(m->Timer2->Enabled());
    EXPECT_EQ(m->Shape2->BorderColor(), RGB(24, 84, 116));
    EXPECT_EQ(m->Shape2->FillColor(), RGB(234, 244, 251));
    EXPECT_EQ(litAfterTick, QStringList());
}

TEST_F(MenusInstructor, TheBellBlinksOnlyWhileTheBellRings)
{
    auto *m = Open();
    // Only a value of 1 makes the bell blink. Both 0 and 2 must leave it steady.
    const struct {
        int16_t bell;
        bool blinks;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto &c : cases) {
        STEAM_words[18] = c.bell;
        QList<bool> shown;
        // Four ticks give three neighbouring pairs. A blinking bell must differ in each pair,
        // whichever image it starts with, while a steady one must show the lit image all four
        // times. The first two ticks cover both phases for the screenshots.
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(Wait_For_Timer(m, "Timer3"));
            shown << m->Bell_Shows_Lit();
            if (k < 2)
                Save_Screenshot(m, QString("Menus_Instructor_bell_%1_%2")
                                       .arg(c.bell)
                                       .arg(shown[k] ? "lit" : "grey"));
        }
        if (c.blinks) {
            for (int k = 1; k < 4; ++k)
                EXPECT_NE(shown[k], shown[k - 1]) << "bell " << c.bell;
        } else {
            EXPECT_EQ(shown, (QList<bool>{true, true, true, true})) << "bell " << c.bell;
        }
    }
    // The two image controls keep their own fixed state and stay hidden, even after the blinking,
    // so the visible phase is read from Bell_Shows_Lit.
    EXPECT_TRUE(m->Bell_Image_Lit->Lit());
    EXPECT_FALSE(m->Bell_Grey_Image->Lit());
    EXPECT_TRUE(m->Bell_Image_Lit->isHidden());
    EXPECT_TRUE(m->Bell_Grey_Image->isHidden());
}

TEST_F(MenusInstructor, ItemsOpenTheirWindows)
{
    auto *m = Open();
    // The timer column tells whether the item starts the window's Timer1, and hidesPanels whether
    // it first hides the plant panels. Parameters does neither.
    const struct {
        int16_t item;
        const char *window;
        bool timer, hidesPanels;
    } cases[] = {
        {M::Faults, "frm_faults", true, true},
        {M::Parameters, "Instrp_VRX", false, false},
        {M::Telegraph, "Frm_EOT", true, false},
        {M::LNG_Tanks, "LNG_form", true, true},
        {M::Sound_Mixer, "SoundMix", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        // A panel showing beforehand tells whether the item hid the panels.
        QWidget *panel = Load_Panel("Forced_Draft");
        Show_And_Start(panel);
        Click(m, c.item);
        QWidget *w = Panel(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Timer1_Enabled(w), c.timer);
        EXPECT_EQ(panel->isHidden(), c.hidesPanels);
        // Shown again: the same window, in front.
        Click(m, c.item);
        // Two clicks and a count of 1: the second click brought back the existing window. The
        // counts need no clearing between rows because each row has its own window name.
        EXPECT_EQ(Made[c.window], 1);
    }
}

TEST_F(MenusInstructor, ShowAFormReloadsItsWindowBesideTheMainMenu)
{
    auto *m = Open();
    QWidget *menu = Panel("Menus_form");
    // "Alarms" and the main menu's "Comb Air" open through it.
    const struct {
        const char *window, *caption;
        std::function<void()> open;
    } cases[] = {
        {"Alarm_form", "Active Alarms", [&] { Click(m, M::Alarms); }},
        {"Forced_Draft", "Combustion Air",
         [&] { Main_Menu()->Menu_label_Click(34); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        // Starting unloaded with the counts cleared, the first opening has to make the window. The
        // screen 2 flag and caption are then preset so that the test can see the opening clear the
        // flag and move the caption to screen 1.
        Unload_Panel(c.window);
        Made.clear();
        Opened_On_Screen2 = true;
        Screen2_Panel_Caption = c.caption; // the same panel on the other screen
        c.open();
        QWidget *w = Panel(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Timer1_Enabled(w));
        EXPECT_NEAR(Left_Of(w), Left_Of(menu) + Width_Of(menu), 15);
        EXPECT_FALSE(Opened_On_Screen2);
        EXPECT_EQ(Screen1_Panel_Caption, c.caption);
        EXPECT_TRUE(Screen2_Panel_Caption.isEmpty());
        // Open already: discarded and loaded afresh.
        const int before = Made[c.window];
        c.open();
        // A discarded window that is waiting for deferred deletion goes only when such events are
        // delivered. Sending them here removes the old one, so the checks below see the window
        // that replaced it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Made[c.window], before + 1);
        EXPECT_TRUE(Panel(c.window)->isVisible());
    }
    // A name that was never registered gives a null pointer, so callers must test the result.
    EXPECT_EQ(m->Show_a_Form(QStringLiteral("No_Such_Window")), nullptr);
}

TEST_F(MenusInstructor, PlotShowsTheLoadedPlotterBesideTheMainMenuWithoutReloadingIt)
{
    auto *m = Open();
    QWidget *menu = Panel("Menus_form");
    QWidget *panel = Load_Panel("Forced_Draft");
    Show_And_Start(panel);
    // The plotter is loaded before Made is cleared. The count must therefore stay 0 through both
    // clicks, and the pointer must stay the same, unlike the windows that are discarded and loaded
    // afresh.
    QWidget *plotter = Load_Panel("GraphFrm");
    Made.clear();
    Opened_On_Screen2 = true;
    Screen2_Panel_Caption = "Graph_Plotter";
    Click(m, M::Plot);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(Panel("GraphFrm"), plotter);
    EXPECT_TRUE(plotter->isVisible());
    EXPECT_TRUE(Timer1_Enabled(plotter));
    EXPECT_NEAR(Left_Of(plotter), Left_Of(menu) + Width_Of(menu), 15);
    EXPECT_FALSE(Opened_On_Screen2);
    EXPECT_EQ(Screen1_Panel_Caption, "Graph_Plotter");
    EXPECT_TRUE(Screen2_Panel_Caption.isEmpty());
    // Again while it shows: still the same window, never loaded afresh.
    Click(m, M::Plot);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("GraphFrm"), plotter);
    EXPECT_EQ(Made["GraphFrm"], 0);
    EXPECT_TRUE(plotter->isVisible());
}

TEST_F(MenusInstructor, InitialiseAsksTheGroupToResetAndShowsTheOverview)
{
    FakeModel model;
    PC_Group_number[0] = 2;
    // SetUp leaves the cycle hooks empty. The panel hooks are needed here so that the reset hides
    // real panels and opens the overview.
    Install_Panel_Hooks();
    auto *m = Open();
    QWidget *panel = Load_Panel("Forced_Draft");
    Show_And_Start(panel);
    Run_Flag_A = Run_Flag_B = 255;
    Click(m, M::Initialise);
    // PC_Initialise is indexed by group and not by station: the instructor at station 0 is in
    // group 2, so entry 2 is set and entry 0 stays 0.
    EXPECT_EQ(PC_Initialise[2], -1);
    EXPECT_EQ(PC_Initialise[0], 0);
    EXPECT_EQ(Run_Flag_A, 255) << "Initialise neither starts nor stops the run";
    EXPECT_FALSE(panel->isVisible());
    QWidget *overview = Panel("OverView");
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(Timer1_Enabled(overview));
    EXPECT_EQ(model.Count("INIT_VRX"), 1) << "the host's own model is reset";
    // The hooks are emptied again so that no later reset acts on the panels.
    Cycle_Hooks() = Model_Cycle_Hooks();
}

TEST_F(MenusInstructor, LogItemsStartEndAndView)
{
    auto *m = Open();
    QLabel *start = m->Item_Label(M::Start_Log), *end = m->Item_Label(M::End_Log);
    // Start Log and End Log are enabled in turn: exactly one can be clicked, depending on whether
    // a log is open.
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());

    Click(start);
    ASSERT_EQ(Log_File_Open, 255);
    const QString name = Log_File_Name;
    EXPECT_TRUE(QFile::exists(Log_Path + name));
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(end->isEnabled());

    Log_File_Dialog asked;
    // Stands in for the file dialog: it keeps what was proposed and returns the proposed path, as
    // if the user had accepted it. The proposal must be the log being written, which stays open
    // while it is viewed.
    Menus_Instructor::CommonDialog1() = [&](const Log_File_Dialog &d) {
        asked = d;
        return d.folder + d.fileName;
    };
    Click(m, M::View_Log);
    EXPECT_EQ(asked.title, "View Log");
    EXPECT_EQ(asked.fileName, name);
    QWidget *viewer = Panel("frm_LogView");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->findChild<QTextEdit *>("RichTextBox1")->toPlainText().isEmpty());
    EXPECT_EQ(Log_File_Open, 255) << "the log goes on";
    Unload_Panel("frm_LogView");
    // An empty path means the dialog was cancelled. The first viewer was unloaded just before, so
    // a null panel proves that no new one was opened.
    Menus_Instructor::CommonDialog1() = [](const Log_File_Dialog &) { return QString(); };
    Click(m, M::View_Log); // cancelled: no viewer
    EXPECT_EQ(Panel("frm_LogView"), nullptr);

    Click(end);
    EXPECT_EQ(Log_File_Open, 0);
    // One box in all: ending the log reports itself, while starting and viewing it said nothing.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "Logging");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());
}

TEST_F(MenusInstructor, ExitByStationRole)
{
    // Exit_form comes up only on a networked station with a number other than 0, and its log stays
    // open. In the other rows the log is closed and the form for saving the logs is shown, even
    // for number 3 when it is not networked.
    const struct {
        int16_t networked, pc;
        const char *shown, *notShown;
        bool logClosed;
    } cases[] = {
        {0, 0, "Save_Log_Files_form", "Exit_form", true},
        {-1, 0, "Save_Log_Files_form", "Exit_form", true},
        {-1, 3, "Exit_form", "Save_Log_Files_form", false},
        {0, 3, "Save_Log_Files_form", "Exit_form", true}, // stand-alone numbering
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("networked %1 pc %2").arg(c.networked).arg(c.pc).toStdString());
        Networked = c.networked;
        This_PC_number = c.pc;
        auto *m = Open();
        QDir().mkpath(Log_Folder());
        Open_Session_Log();
        ASSERT_EQ(Log_File_Open, 255);
        // The recorded boxes add up over the rows, so each row compares with its own starting
        // count.
        const int boxesBefore = int(boxes.boxes.size());
        Click(m, M::Exit);
        QWidget *dialog = Panel(c.shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_NEAR(Top_Of(dialog), Top_Of(m) + Height_Of(m), 15);
        EXPECT_EQ(Panel(c.notShown), nullptr);
        // Comparing two truth values checks both directions: closed where the row says so, and
        // still open where it does not.
        EXPECT_EQ(Log_File_Open == 0, c.logClosed);
        EXPECT_EQ(boxes.boxes.size(), boxesBefore) << "the log closes without a message";
        Unload_Every_Window();
        // Closes the log that the Exit_form row leaves open, so that the next row starts a session
        // log of its own.
        Close_Log_File();
    }
}

TEST_F(MenusInstructor, ConstantsAndPcConfigOpenBelowTheMenu)
{
    // PC Config is hidden on a station that is not networked, and a hidden item ignores its click.
    Networked = -1;
    auto *m = Open();
    for (auto [item, name] : {std::pair{M::Constants, "Model_Constants"},
                              std::pair{M::PC_Config, "frm_config_NEW"}}) {
        Click(m, item);
        QWidget *w = Panel(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible());
        EXPECT_NEAR(Left_Of(w), Left_Of(m), 15);
        EXPECT_NEAR(Top_Of(w), Top_Of(m) + Height_Of(m), 15);
        // Moved away and clicked again: the same window comes back below.
        Place_Twips(w, 3000, 6000, Width_Of(w), Height_Of(w));
        Click(m, item);
        // The same pointer shows that the window was moved back and not made again.
        EXPECT_EQ(Panel(name), w);
        EXPECT_NEAR(Top_Of(w), Top_Of(m) + Height_Of(m), 15);
    }
}

TEST_F(MenusInstructor, PrintWithoutAPrinterWritesAPdfIntoPlotsAndSaysWhere)
{
    auto *m = Open();
    const QString plots = Paths::Install_File("Plots");
    // With the folder gone, Print has to create it, and the single PDF found afterwards can only
    // come from this click.
    QDir(plots).removeRecursively();
    Click(m, M::Print);
    ASSERT_EQ(boxes.boxes.size(), 1);
    const auto &box = boxes.boxes[0];
    EXPECT_EQ(box.title, "Print");
    const QStringList pdfs = QDir(plots).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(box.text.startsWith("No printer is installed: the screen was printed to the file "))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QDir::toNativeSeparators(plots + "/" + pdfs[0])));
    EXPECT_GT(QFileInfo(plots + "/" + pdfs[0]).size(), 0);

    // A second print (within the same second, as likely as not) keeps the first.
    Click(m, M::Print);
    ASSERT_EQ(boxes.boxes.size(), 2);
    // Sorted by name, the second print's file must come last, so both[1] is the one its message
    // has to name. Two prints in the same second therefore need different names that keep this
    // order.
    const QStringList both = QDir(plots).entryList({"Screen_*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(boxes.boxes[1].text.endsWith(QDir::toNativeSeparators(plots + "/" + both[1])))
        << boxes.boxes[1].text.toStdString();

    // A Plots folder that cannot be made: the failure is said.
    QDir(plots).removeRecursively();
    // An ordinary file now takes the folder's path, so the folder cannot be created and the print
    // has to report its failure.
    QFile blocker(plots);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Click(m, M::Print);
    ASSERT_EQ(boxes.boxes.size(), 3);
    EXPECT_EQ(boxes.boxes[2].text, "The screen could not be printed.");
    EXPECT_EQ(boxes.boxes[2].icon, MsgIcon::Exclamation);
}

} // namespace
