// The overview page: the box conditions at their edges, the colours kept
// while the model is halted, the edition and plant-variant items, the two
// resets of the first creation (and none on a later one), and the buttons
// that open their panels beside it.
#include "ExerciseReset.h"
#include "Placeholder_Windows.h"
#include "Screenshots.h"
#include "Waits.h"
#include "LNGState.h"
#include "Mimic_Panel.h"
#include "ModelCycle.h"
#include "OverView.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The plant arrays are global and outlive each test, so both fixtures clear them when they finish.
void Clear_Plant()
{
    std::fill(std::begin(alarm_), std::end(alarm_), uint8_t(0));
    std::fill(std::begin(STEAM_reals), std::end(STEAM_reals), 0.0f);
    std::fill(std::begin(STEAM_words), std::end(STEAM_words), int16_t(0));
    std::fill(std::begin(VRX_logicals), std::end(VRX_logicals), uint8_t(0));
    std::fill(std::begin(Pump_State), std::end(Pump_State), int16_t(0));
    std::fill(std::begin(FO_Flame), std::end(FO_Flame), int16_t(0));
    std::fill(std::begin(Gas_Flame), std::end(Gas_Flame), int16_t(0));
    std::fill(std::begin(LNG_Valve_State), std::end(LNG_Valve_State), int16_t(0));
    // The state string holds characters, so its neutral filling is the digit '0' and not a zero
    // byte.
    std::memset(State_String, '0', sizeof State_String);
}

// State numbers count from 1 and the array from 0, so state 272 is element 271. n must be at least
// 1.
void Set_State_Char(int n, char c) { State_String[n - 1] = c; }

// Every quantity normal: the state in which each box is green.
void Normal_Plant()
{
    // Clearing first makes the result independent of what was there before, so a test can call
    // this and then disturb a single quantity.
    Clear_Plant();
    STEAM_reals[398] = STEAM_reals[399] = 1.0f;
    STEAM_reals[895] = STEAM_reals[336] = 1.0f;
    // Both busbars stand well above 100, the value at which their boxes turn red.
    STEAM_reals[30] = STEAM_reals[34] = 440.0f;
    Pump_State[45] = Pump_State[46] = 2;
    // The flames are numbered 1 to 4; element 0 stays clear.
    for (int i = 1; i <= 4; ++i)
        FO_Flame[i] = Gas_Flame[i] = -1;
    for (int v : {3, 19, 21})
        LNG_Valve_State[v] = 3;
    Set_State_Char(272, '3');
    // State 394 becomes '1' while 395 keeps its '0'. That pair makes the emergency generator
    // green; with both at '1' it would be purple.
    for (int c : {422, 394, 415})
        Set_State_Char(c, '1');
    for (int c : {426, 427, 428})
        Set_State_Char(c, '2');
}

class Overview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload_Every_Window();
        // The program remembers that an overview has been created even after the page is gone.
        // Without this call only the first test to create one would see the resets.
        Forget_Overview_Creation();
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        // The plant reset is replaced by a counter. The lambda holds this fixture's address, so
        // TearDown has to put fresh hooks in place before the fixture is destroyed.
        Exercise_Reset_Hooks().Reset_LNG_Plant = [this] { ++resets; };
        Register_OverView();
        LNG_Enabled = -1;
        Air_Ejector_Option = 0;
        Run_Flag_A = 0;
        Normal_Plant();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        // Unloaded windows are deleted later through the event queue. Running those deletions here
        // destroys the pages while the fixture's sender and model still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forget_Overview_Creation();
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        Run_Flag_A = 0;
        LNG_Enabled = 0;
        Air_Ejector_Option = 0;
        Clear_Plant();
    }
    // The page is loaded but not shown; tests that check isVisible call show themselves.
    OverView *Page() { return qobject_cast<OverView *>(Load_Panel("OverView")); }
    // The text must match exactly, and the first label that has it is returned, or null if there
    // is none.
    static QLabel *Label(QWidget *w, const QString &text)
    {
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (l->text() == text)
                return l;
        }
        return nullptr;
    }
    static void Placeholder(const char *name)
    {
        const QString n = QString::fromLatin1(name);
        // The lambda keeps its own copy of the name, because the panel is created long after this
        // function has returned.
        Register_Panel(n, [n] { return new Placeholder_Mimic(n, n); });
    }

    TempInstall install;
    RecordingMessageBox boxes;
    RecordingSender sender;
    FakeModel model;
    int resets = 0;
};

struct Box_Case {
    const char *what;
    // A plain function pointer takes only lambdas without captures, so each case can change
    // nothing but the global plant arrays.
    void (*set)();
    char kind; // 'B' system box, 'R' boiler box, 'E' electrical colour
    int box;
    int32_t expected; // 1 red / 0 green for B and R, the colour for E
};

// These cases need no window: the states are computed straight from the plant arrays, so the
// fixture only has to set and clear those.
class OverviewBoxes : public ::testing::TestWithParam<Box_Case>
{
protected:
    void SetUp() override { Normal_Plant(); }
    void TearDown() override { Clear_Plant(); }
};

// GoogleTest finds this function by the type's namespace and prints the case's description instead
// of its raw bytes.
void PrintTo(const Box_Case &c, std::ostream *os) { *os << c.what; }

TEST_P(OverviewBoxes, StateAtTheEdge)
{
    const Box_Case &c = GetParam();
    c.set();
    const Overview_States s = Compute_Overview_States();
    // The kind picks which of the three result arrays the box number refers to; anything but 'B'
    // or 'R' is read as electrical.
    const int32_t got = c.kind == 'B' ? s.Box[c.box] : c.kind == 'R' ? s.Boiler[c.box]
                                                                      : s.Elec[c.box];
    EXPECT_EQ(got, c.expected) << c.what;
}

// Each case starts from the normal plant and changes at most one quantity, so the box's answer has
// one cause. The limits differ in which side the edge belongs to: a feed pump at exactly 0.02 is
// already red, while FW service and the fire pump at exactly 0.5 are still green, and a busbar at
// exactly 100 is red. The purifier is green for states 2 to 5 only, so both ends are tried from
// inside and outside. Logical 90 lies just past the bearings.
INSTANTIATE_TEST_SUITE_P(
    Edges, OverviewBoxes,
    ::testing::Values(
        Box_Case{"all normal: feed pump 1 green", [] {}, 'B', 5, 0},
        Box_Case{"feed pump 1 at 0.02 red", [] { STEAM_reals[398] = 0.02f; }, 'B', 5, 1},
        Box_Case{"feed pump 1 just above green", [] { STEAM_reals[398] = 0.0201f; }, 'B', 5, 0},
        Box_Case{"feed pump 2 at 0.02 red", [] { STEAM_reals[399] = 0.02f; }, 'B', 6, 1},
        Box_Case{"feed pump 1 alarm 73 red", [] { alarm_[73] = 255; }, 'B', 5, 1},
        Box_Case{"FW service at 0.5 green", [] { STEAM_reals[895] = 0.5f; }, 'B', 18, 0},
        Box_Case{"FW service below 0.5 red", [] { STEAM_reals[895] = 0.49f; }, 'B', 18, 1},
        Box_Case{"fire pump at 0.5 green", [] { STEAM_reals[336] = 0.5f; }, 'B', 39, 0},
        Box_Case{"fire pump below 0.5 red", [] { STEAM_reals[336] = 0.49f; }, 'B', 39, 1},
        Box_Case{"purifier 1 red", [] { Set_State_Char(272, '1'); }, 'B', 22, 1},
        Box_Case{"purifier 2 green", [] { Set_State_Char(272, '2'); }, 'B', 22, 0},
        Box_Case{"purifier 5 green", [] { Set_State_Char(272, '5'); }, 'B', 22, 0},
        Box_Case{"purifier 6 red", [] { Set_State_Char(272, '6'); }, 'B', 22, 1},
        Box_Case{"bearing logical 65 red", [] { VRX_logicals[65] = 255; }, 'B', 20, 1},
        Box_Case{"bearing logical 89 red", [] { VRX_logicals[89] = 255; }, 'B', 20, 1},
        Box_Case{"logical 90 is no bearing", [] { VRX_logicals[90] = 255; }, 'B', 20, 0},
        Box_Case{"vacuum pump 1 stopped red", [] { Pump_State[45] = 0; }, 'B', 13, 1},
        Box_Case{"de-aerator alarm 76 red", [] { alarm_[76] = 255; }, 'B', 10, 1},
        Box_Case{"HO tank temps alarm 28 red", [] { alarm_[28] = 255; }, 'B', 28, 1},
        Box_Case{"master FG valve closed red", [] { LNG_Valve_State[19] = 0; }, 'B', 44, 1},
        Box_Case{"master FG valve opening green", [] { LNG_Valve_State[19] = 1; }, 'B', 44, 0},
        Box_Case{"stbd drum alarm 5 red", [] { alarm_[5] = 255; }, 'R', 12, 1},
        Box_Case{"port FG flame 2 out red", [] { Gas_Flame[4] = 0; }, 'R', 9, 1},
        Box_Case{"stbd FO flame 1 out red", [] { FO_Flame[1] = 0; }, 'R', 4, 1},
        Box_Case{"main busbar at 100 red", [] { STEAM_reals[30] = 100.0f; }, 'E', 0,
                 Overview_Red},
        Box_Case{"main busbar above 100 green", [] { STEAM_reals[30] = 100.01f; }, 'E', 0,
                 Overview_Green},
        Box_Case{"emergency busbar at 100 red", [] { STEAM_reals[34] = 100.0f; }, 'E', 1,
                 Overview_Red},
        Box_Case{"EDG both 1 purple", [] { Set_State_Char(395, '1'); }, 'E', 3,
                 Overview_Purple},
        Box_Case{"EDG running green", [] {}, 'E', 3, Overview_Green},
        Box_Case{"EDG neither red", [] { Set_State_Char(394, '0'); }, 'E', 3, Overview_Red},
        Box_Case{"tie breaker open red", [] { Set_State_Char(422, '0'); }, 'E', 2,
                 Overview_Red},
        Box_Case{"T/A 1 state 3 green", [] { Set_State_Char(428, '3'); }, 'E', 6,
                 Overview_Green},
        Box_Case{"T/A 2 state 1 red", [] { Set_State_Char(427, '1'); }, 'E', 7, Overview_Red},
        Box_Case{"D/A state 0 red", [] { Set_State_Char(426, '0'); }, 'E', 5, Overview_Red}));

TEST_F(Overview, ColoursOnlyWhileTheModelRunsAndKeepsThemWhenHalted)
{
    OverView *page = Page();
    ASSERT_NE(page, nullptr);
    page->show();
    // Halted: every box keeps its designed red; boxes 2 to 4 are hidden.
    ASSERT_TRUE(Wait_For_Timer(page));
    EXPECT_EQ(page->Box_shape[0]->FillColor(), Overview_Red);
    EXPECT_EQ(page->Elec_shape[0]->FillColor(), Overview_Red);
    EXPECT_FALSE(page->Box_shape[3]->isVisible());
    // Box 8 is still visible here and disappears only with the first running tick.
    EXPECT_TRUE(page->Box_shape[8]->isVisible());

    Run_Flag_A = 255;
    ASSERT_TRUE(Wait_For_Timer(page));
    EXPECT_EQ(page->Box_shape[0]->FillColor(), Overview_Green);
    EXPECT_EQ(page->Boiler_shape[12]->FillColor(), Overview_Green);
    EXPECT_EQ(page->Elec_shape[3]->FillColor(), Overview_Green);
    EXPECT_FALSE(page->Box_shape[8]->isVisible()); // shows no quantity

    // Halted again: the colours of the last running tick stay.
    Run_Flag_A = 0;
    // Both changes call for new colours, red for box 0 and purple for the emergency generator.
    // They are made while halted, so they must not show until the model runs again.
    alarm_[97] = 255;
    Set_State_Char(395, '1');
    ASSERT_TRUE(Wait_For_Timer(page));
    EXPECT_EQ(page->Box_shape[0]->FillColor(), Overview_Green);
    EXPECT_EQ(page->Elec_shape[3]->FillColor(), Overview_Green);
    Run_Flag_A = 255;
    ASSERT_TRUE(Wait_For_Timer(page));
    EXPECT_EQ(page->Box_shape[0]->FillColor(), Overview_Red);
    EXPECT_EQ(page->Elec_shape[3]->FillColor(), Overview_Purple);
    Save_Screenshot(page, "OverView");
}

TEST_F(Overview, EditionAndPlantVariantItems)
{
    struct Case {
        int16_t lng;
        uint8_t airEjectors;
    };
    // The first case has gas and vacuum pumps, and each of the others switches one of the two off,
    // so an item tied to the wrong option shows up.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{-1, 255}}) {
        // The options are set before the page is made, so each round discards the previous page
        // first.
        Unload_Every_Window();
        LNG_Enabled = c.lng;
        Air_Ejector_Option = c.airEjectors;
        OverView *page = Page();
        ASSERT_NE(page, nullptr);
        page->show();
        // The air-ejector option replaces the vacuum pumps, so the pump items show when it is 0.
        const bool lng = c.lng != 0, pumps = c.airEjectors == 0;
        EXPECT_EQ(page->Shape1[15]->isVisible(), lng);
        EXPECT_EQ(page->Command[17]->isVisible(), lng);
        EXPECT_EQ(page->Command[17]->text(), "BOP");
        for (int i : {2, 3, 8, 9})
            EXPECT_EQ(page->Boiler_shape[i]->isVisible(), lng) << i;
        for (const char *t : {"Gas", "Master FG VV", "FG Emerg Shut Stbd", "FG Emerg Shut Port"})
            EXPECT_EQ(Label(page, t)->isVisible(), lng) << t;
        int flameLabels = 0;
        for (QLabel *l : page->findChildren<QLabel *>("FG_Flame_Label")) {
            EXPECT_EQ(l->isVisible(), lng);
            ++flameLabels;
        }
        // The loop above would pass on an empty list; the count makes sure that the four labels
        // were really found.
        EXPECT_EQ(flameLabels, 4);
        EXPECT_EQ(Label(page, "Vacuum Pump 1")->isVisible(), pumps);
        EXPECT_EQ(page->Box_shape[12]->isVisible(), pumps);
        EXPECT_EQ(page->Box_shape[13]->isVisible(), pumps);
        EXPECT_TRUE(Control<QWidget>(page, "TamskPump1", 5)->isVisible());
        EXPECT_TRUE(Control<QWidget>(page, "TamskPump1", 6)->isVisible());
        // The states of hidden boxes are still computed.
        Run_Flag_A = 255;
        LNG_Valve_State[19] = 0;
        page->Timer1->setEnabled(true);
        ASSERT_TRUE(Wait_For_Timer(page));
        EXPECT_EQ(page->Box_shape[44]->FillColor(), Overview_Red);
        // The model is halted and the valve opened again, so the next round starts from the same
        // plant.
        Run_Flag_A = 0;
        LNG_Valve_State[19] = 3;
    }
}

TEST_F(Overview, FirstCreationResetsTwiceAndALaterCreationNotAgain)
{
    OverView *page = Page();
    ASSERT_NE(page, nullptr);
    // The first reset comes from creating the page, before any timer has ticked.
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Overview_First_Load);
    EXPECT_TRUE(page->Loading_Frame->isVisibleTo(page));
    // Timer2's handler is called directly. Its first run makes the second reset, ends the
    // first-load state and takes the loading frame away.
    page->Timer2_Timer();
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(Overview_First_Load);
    EXPECT_FALSE(page->Loading_Frame->isVisibleTo(page));
    page->Timer2_Timer();
    // Nothing more comes of it: no reset at Timer2's next tick (500 ms).
    ASSERT_TRUE(Run_Timers_Due_Within(600));
    EXPECT_EQ(resets, 2);

    // Unloaded and made again while the exercise runs: no reset.
    Unload_Panel("OverView");
    // The old page is really destroyed before the next is made. The memory of the first creation
    // is deliberately left in place, since it is what must prevent another reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OverView *again = Page();
    ASSERT_NE(again, nullptr);
    again->Timer2_Timer();
    ASSERT_TRUE(Run_Timers_Due_Within(600)); // nor at its next tick
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(again->Loading_Frame->isVisibleTo(again));
}

TEST_F(Overview, ButtonsOpenTheirPanelAtTheOverviewsLeftEdge)
{
    for (const char *name : {"Stbd_Boiler", "Fire_Main", "Condensate_4",
                             "Condensate_with_VAC_Pumps"})
        Placeholder(name);
    OverView *page = Page();
    ASSERT_NE(page, nullptr);
    Set_Left(page, 2400);
    page->show();
    struct Case {
        int button;
        int16_t word19;
        const char *target;
    };
    // Button 1 has two targets: word 19 at 1 opens Condensate_4, and at 0 the panel with the
    // vacuum pumps.
    for (const Case c : {Case{2, 0, "Stbd_Boiler"}, Case{18, 0, "Fire_Main"},
                         Case{1, 1, "Condensate_4"}, Case{1, 0, "Condensate_with_VAC_Pumps"}}) {
        STEAM_words[19] = c.word19;
        // This marker text would be overwritten if the button recorded its target as the current
        // panel.
        Screen1_Panel_Caption = "unchanged";
        QTest::mouseClick(page->Command[c.button], Qt::LeftButton);
        QWidget *target = Panel(c.target);
        ASSERT_NE(target, nullptr) << c.target;
        EXPECT_TRUE(target->isVisible()) << c.target;
        EXPECT_TRUE(Timer1_Enabled(target)) << c.target;
        // The tolerance of 15 twips is one pixel.
        EXPECT_NEAR(Left_Of(target), Left_Of(page), 15) << c.target;
        EXPECT_EQ(Screen1_Panel_Caption, "unchanged"); // no navigation record
    }
    EXPECT_FALSE(Panel("Stbd_Boiler")->isVisible()); // hidden by the later clicks
    EXPECT_EQ(page->Command[1]->text(), "Conden- sate");
    EXPECT_EQ(page->Command[22]->text(), "T/bines + Feed");
}

TEST_F(Overview, TaSbShowsTheSynchroscopeAfreshWithTheGauges)
{
    Placeholder("Synchronising_form");
    Placeholder("Main_SB_Gauges");
    auto *menu = new QWidget;
    menu->setObjectName("Menus_form");
    // The menu starts at 0 and is 1815 twips wide, so panels placed against its right edge have
    // their left at 1815, as checked at the end.
    Place_Twips(menu, 0, 0, 1815, 9000);
    Note_Window(menu);
    OverView *page = Page();
    // An instance is loaded beforehand and noted as the second screen's panel, so the click has
    // something old to replace and a caption to clear.
    QWidget *oldSync = Load_Panel("Synchronising_form");
    Screen2_Panel_Caption = "Synchronising_form";
    QTest::mouseClick(page->Command[7], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *sync = Panel("Synchronising_form");
    QWidget *gauges = Panel("Main_SB_Gauges");
    ASSERT_TRUE(sync && gauges);
    // Only the address is compared. The old window may be deleted by now, so it must not be used.
    EXPECT_NE(sync, oldSync);
    EXPECT_EQ(Screen1_Panel_Caption, "Synchronising_form");
    EXPECT_EQ(Screen2_Panel_Caption, "");
    EXPECT_FALSE(Opened_On_Screen2);
    for (QWidget *w : {sync, gauges}) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Timer1_Enabled(w));
        EXPECT_NEAR(Left_Of(w), 1815, 15);
    }
}

} // namespace

// This test stands outside the unnamed namespace but can still use its fixture, since those names
// are visible throughout the same source file.
TEST_F(Overview, NoButtonCoversTheBusbarAndShoreSupplyLabels)
{
    OverView *page = Page();
    ASSERT_NE(page, nullptr);
    for (int i : {1, 4}) { // "Emergency Busbars", "Shore Supply"
        auto *label = qobject_cast<QWidget *>(Find_Control(page, "Elec_label", i));
        ASSERT_NE(label, nullptr) << i;
        // The whole text shows in its label...
        const auto *text_label = qobject_cast<QLabel *>(label);
        // The width is measured with the label's own font, so a larger font or a longer text fails
        // here before it is cut off on the screen.
        EXPECT_LE(QFontMetrics(text_label->font()).horizontalAdvance(text_label->text()),
                  label->width())
            << qPrintable(text_label->text());
        // ... and no button lies over the label.
        const TwipsRect l = Get_Twips(label);
        const QRectF text(l.Left, l.Top, l.Width, l.Height);
        // Each of the 23 buttons is compared as a rectangle in twips. Edges that only touch do not
        // count as intersecting, so a button may lie directly against a label.
        for (int n = 1; n <= 23; ++n) {
            const TwipsRect b = Get_Twips(page->Command[n]);
            EXPECT_FALSE(text.intersects(QRectF(b.Left, b.Top, b.Width, b.Height)))
                << qPrintable(qobject_cast<QLabel *>(label)->text()) << " under Command" << n;
        }
    }
}
