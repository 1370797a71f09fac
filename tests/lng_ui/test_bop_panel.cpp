// The Burner Operation Panel on a student station: what each button sends
// (its guard read from this station's copy of the LNG plant), where its
// navigation buttons put their targets, and what its refresh and its purge
// shading draw from a set state.
#include "LNG_Panel_Fixture.h"

#include "BOP_Panel.h"
#include "BackColour.h"
#include "Controls.h"
#include "Screenshots.h"
#include "StationFiles.h"
#include "TamskValveV1_2.h"
#include "Waits.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

QString Logical(int n, bool on)
{
    return QStringLiteral("#SET_LNG#%1#%2#").arg(n, 5, 10, QChar('0')).arg(on ? "TRUE" : "FALSE");
}
// Valve(19, true) gives "#SET_LNG_VALVE#00019#TRUE#". TRUE opens and FALSE closes.
QString Valve(int v, bool open)
{
    return QStringLiteral("#SET_LNG_VALVE#%1#%2#")
        .arg(v, 5, 10, QChar('0'))
        .arg(open ? "TRUE" : "FALSE");
}

// A control that was not found gives -1, so a wrong name shows up as a failed colour comparison
// and not as a crash.
int32_t Back(QWidget *w) { return w ? Get_BackColor(w) : -1; }

// A window placed while hidden may stand a few pixels off once the window
// system frames it.
constexpr double Frame_Slack = 5 * 15.0;

} // namespace

// Opens the panel before every test and looks its controls up by name and index. Clicks end in the
// recording sender and leave the plant state alone, so whatever the panel draws comes from what
// the test wrote into the store.
class BOP : public LNG_Panel_Fixture
{
protected:
    // The base must be set up first, since it registers the windows that Open looks up by name. If
    // the panel does not open, the fatal assertion here keeps the test body from running with a
    // null panel.
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        panel = Open<BOP_Panel>("BOP_Panel");
        ASSERT_NE(panel, nullptr);
    }
    // Index -1 stands for a single control, such as "N2_Open"; buttons that repeat for each boiler
    // or burner carry their number.
    QPushButton *Button(const char *name, int index = -1) const
    {
        return Control<QPushButton>(panel, name, index);
    }
    // A missing button ends only this function: the test that called it goes on, with the failure
    // recorded.
    void Click(const char *name, int index = -1)
    {
        QPushButton *b = Button(name, index);
        ASSERT_NE(b, nullptr) << name << "(" << index << ")";
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // One refresh drawn in the first colour of every blink: the refresh
    // inverts BOP_Flash before it draws.
    void Refresh_In_Phase(bool first)
    {
        // The value is the opposite of the one wanted, because the refresh inverts it first: 0
        // becomes -1, the flash set, and gives the first colour.
        BOP_Flash = first ? 0 : -1;
        Refresh(panel);
    }
    BOP_Panel *panel = nullptr;
};

// Each case writes just the state its guard reads, clicks once and compares everything sent. Many
// of the refused cases set the permit of the neighbouring boiler or burner, so a guard that reads
// the wrong index would let the click through and fail the case.
TEST_F(BOP, ButtonsSendTheirCommandsOnlyWhenTheirGuardsHoldOnThisStationsCopy)
{
    struct Case {
        const char *what;
        std::function<void()> state;
        const char *button;
        int index;
        QStringList sent;
    };
    // The index picks the number sent. AUTO and MAN share logicals 29 and 30, TRUE and FALSE; FO,
    // DUAL and GAS have a pair each, so GAS on boiler 2 is 36; burner 3 starts with 39. CLOSE,
    // TRIP/RESET and the header vents need no permit, and the CLOSE cases show that a trip does
    // not hold them back. Of the trip lamps tried, only number 3, the manual trip, sends anything.
    const std::vector<Case> cases = {
        {"AUTO, not permitted", [] {}, "B_AUTO_cmd", 1, {}},
        {"AUTO, permitted", [] { Burner_Auto_Permitted[1] = -1; }, "B_AUTO_cmd", 1,
         {Logical(29, true)}},
        {"AUTO PORT, permitted", [] { Burner_Auto_Permitted[2] = -1; }, "B_AUTO_cmd", 2,
         {Logical(30, true)}},
        {"MAN, always", [] {}, "B_MAN_cmd", 1, {Logical(29, false)}},
        {"FO in MAN", [] {}, "FO_mode_cmd", 1, {}},
        {"DUAL in MAN", [] {}, "DUAL_mode_cmd", 2, {}},
        {"GAS in MAN", [] { Burner_Auto_Mode[2] = -1; }, "GAS_mode_cmd", 1, {}},
        {"FO in AUTO", [] { Burner_Auto_Mode[1] = -1; }, "FO_mode_cmd", 1, {Logical(31, true)}},
        {"DUAL in AUTO", [] { Burner_Auto_Mode[1] = -1; }, "DUAL_mode_cmd", 1,
         {Logical(33, true)}},
        {"GAS in AUTO, PORT", [] { Burner_Auto_Mode[2] = -1; }, "GAS_mode_cmd", 2,
         {Logical(36, true)}},
        {"ON without the start permit", [] { Burner_Start_Permitted[2] = -1; }, "BNR_ON_cmd", 3,
         {}},
        {"ON with it", [] { Burner_Start_Permitted[3] = -1; }, "BNR_ON_cmd", 3,
         {Logical(39, true)}},
        {"MGV OPEN, master trip",
         [] {
             // The line is purged as well, so the trip alone can be what refuses the click.
             FG_Trip = -1;
             Main_Line_Purged = -1;
         },
         "MGV_Open_cmd", -1, {}},
        {"MGV OPEN, main line unpurged", [] {}, "MGV_Open_cmd", -1, {}},
        {"MGV OPEN", [] { Main_Line_Purged = -1; }, "MGV_Open_cmd", -1, {Valve(19, true)}},
        {"MGV CLOSE under a trip", [] { FG_Trip = -1; }, "MGV_Close_cmd", -1, {Valve(19, false)}},
        {"MGV TRIP/RESET", [] {}, "MGV_Trip_cmd", -1, {Logical(17, true)}},
        {"emergency OPEN, boiler trip",
         [] {
             // With the header already purged, the boiler trip is the one reason left to refuse.
             Boiler_Gas_Trip[2] = -1;
             Header_Purged[2] = -1;
         },
         "FG_EMERG_Open_cmd", 2, {}},
        {"emergency OPEN, header unpurged", [] { Header_Purged[1] = -1; }, "FG_EMERG_Open_cmd", 2,
         {}},
        {"emergency OPEN", [] { Header_Purged[2] = -1; }, "FG_EMERG_Open_cmd", 2,
         {Valve(21, true)}},
        {"emergency CLOSE under a trip", [] { Boiler_Gas_Trip[1] = -1; }, "FG_EMERG_Close_cmd",
         1, {Valve(3, false)}},
        {"emergency TRIP/RESET PORT", [] {}, "FG_EMERG_Trip_cmd", 2, {Logical(26, true)}},
        {"MANUAL TRIP STBD", [] {}, "FG_Trip_STBD_cmd", 3, {Logical(27, true)}},
        {"MANUAL TRIP PORT", [] {}, "FG_Trip_PORT_cmd", 3, {Logical(28, true)}},
        {"another trip lamp", [] {}, "FG_Trip_STBD_cmd", 1, {}},
        {"PORT trip lamp 8", [] {}, "FG_Trip_PORT_cmd", 8, {}},
        {"a master trip lamp", [] {}, "Master_FG_Trip_cmd", 2, {}},
        {"header vent OPEN PORT", [] {}, "HDR_Vent_Open", 2, {Valve(23, true)}},
        {"header vent CLOSE STBD", [] {}, "HDR_Vent_Close", 1, {Valve(0, false)}},
        {"N2 OPEN", [] {}, "N2_Open", -1, {Valve(17, true)}},
        {"N2 CLOSE", [] {}, "N2_Close", -1, {Valve(17, false)}},
        {"main-line purge, not permitted", [] {}, "N2_PURGE_main_line", -1, {}},
        {"main-line purge", [] { Main_Line_Purge_Permitted = -1; }, "N2_PURGE_main_line", -1,
         {Logical(18, true)}},
        {"PORT purge: the header when permitted",
         [] {
             // Header and burners are all permitted, and only logical 22 is expected: one click
             // purges the header or the burners, and the header comes first.
             Header_Purge_Permitted[2] = -1;
             Burner_Purge_Permitted[3] = Burner_Purge_Permitted[4] = -1;
         },
         "N2_PURGE_PORT", -1, {Logical(22, true)}},
        {"PORT purge: both burners",
         [] { Burner_Purge_Permitted[3] = Burner_Purge_Permitted[4] = -1; }, "N2_PURGE_PORT",
         -1, {Logical(23, true), Logical(24, true)}},
        {"PORT purge: burner 4 alone", [] { Burner_Purge_Permitted[4] = -1; }, "N2_PURGE_PORT",
         -1, {Logical(24, true)}},
        {"PORT purge: nothing permitted",
         [] {
             // These permits belong to STBD. The PORT button must ignore them and send nothing.
             Header_Purge_Permitted[1] = -1;
             Burner_Purge_Permitted[1] = -1;
         },
         "N2_PURGE_PORT", -1, {}},
        {"STBD purge: burner 1", [] { Burner_Purge_Permitted[1] = -1; }, "N2_PURGE_STBD", -1,
         {Logical(20, true)}},
        {"STBD purge: the header", [] { Header_Purge_Permitted[1] = -1; }, "N2_PURGE_STBD", -1,
         {Logical(19, true)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The permits of the last case would otherwise still hold and let a click through that
        // should be refused.
        Reset_LNG_Store();
        sender.sent.clear();
        // Cleared before the click, so that a set flag can only come from this case.
        panel->Refocus_Pending = false;
        c.state();
        Click(c.button, c.index);
        EXPECT_EQ(Pressed(), c.sent);
        // Holds for refused clicks too: the request is made whether or not the guard lets the
        // command out. The next refresh carries it out and clears it.
        EXPECT_TRUE(panel->Refocus_Pending) << "every command button asks for the refocus";
        Refresh(panel);
        EXPECT_FALSE(panel->Refocus_Pending);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "a refused click says nothing";
}

// The valves tried are ones that the panel's own buttons operate: the master gas valve, the N2
// supply and an emergency valve. Clicking the drawing must neither send a command nor open the
// valve pop-up, even though the pop-ups' senders are installed.
TEST_F(BOP, AValveSymbolClickDoesNothing)
{
    for (int v : {19, 17, 3}) {
        auto *symbol = Control<TamskValveV1_2>(panel, "BV", v);
        ASSERT_NE(symbol, nullptr) << v;
        QTest::mouseClick(symbol, Qt::LeftButton);
    }
    EXPECT_EQ(Pressed(), QStringList());
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
}

// OFF is a sequence with pauses. The click sends the first command and returns; the others come
// later from the event loop, in a fixed order. For burner 3 that is valve 25, valve 28, then
// logical 39 to FALSE.
TEST_F(BOP, OffClosesShutOffThenGasValveThenClearsTheStartWhileTheStationRuns)
{
    Gas_Flame[3] = -1;
    Click("BNR_OFF_cmd", 3);
    EXPECT_EQ(Pressed(), QStringList{Valve(25, false)}) << "the rest follows, nothing blocks";
    const QStringList all = {Valve(25, false), Valve(28, false), Logical(39, false)};
    // The wait keeps the event loop turning, which the remaining commands need in order to go out.
    // It ends on the count alone; the comparison after it checks the content and the order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pressed().size() >= 3; }, Long_Wait_Ms));
    EXPECT_EQ(Pressed(), all);

    sender.sent.clear();
    // The main vents are a pair worked by one button, so valve 20 follows valve 10 after a pause
    // in the same way.
    Click("Main_Vents_CLOSE_cmd");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pressed().size() >= 2; }, Long_Wait_Ms));
    EXPECT_EQ(Pressed(), (QStringList{Valve(10, false), Valve(20, false)}));
}

TEST_F(BOP, CommandsClickedWhileAnOffIsUnderWayFollowItInTheOrderClicked)
{
    // The student relights burner 1: OFF, then ON at once. The ON, and a
    // valve command clicked after it, wait behind OFF's pauses, so OFF's
    // clearing of the gas start cannot undo the new start.
    Burner_Start_Permitted[1] = -1;
    // The start permit was set above because ON is guarded: without it the ON would be refused and
    // the expected list would be one short.
    Click("BNR_OFF_cmd", 1);
    Click("BNR_ON_cmd", 1);
    Click("N2_Open");
    const QStringList order = {Valve(5, false), Valve(8, false), Logical(37, false),
                               Logical(37, true), Valve(17, true)};
    // Checked straight after three clicks: a single command is out, so the ON and the N2 valve
    // were queued and not sent ahead of the rest of OFF.
    EXPECT_EQ(Pressed(), QStringList{Valve(5, false)}) << "the rest waits its turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pressed().size() >= order.size(); }, Long_Wait_Ms));
    EXPECT_EQ(Pressed(), order);

    // Main vents, then the master gas valve's CLOSE: the same queue.
    sender.sent.clear();
    // The vents are two commands and the CLOSE is one. Sent at once, valve 19 would land between
    // valves 10 and 20.
    Click("Main_Vents_OPEN_cmd");
    Click("MGV_Close_cmd");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pressed().size() >= 3; }, Long_Wait_Ms));
    EXPECT_EQ(Pressed(), (QStringList{Valve(10, true), Valve(20, true), Valve(19, false)}));
}

// All three buttons follow one pattern: the target appears at the panel's left edge with its
// refresh timer running, and the panel hides.
TEST_F(BOP, NavigationButtonsShowTheirTargetAtThePanelsLeftAndHideIt)
{
    for (const auto &[button, target] :
         {std::pair{"Command3", "LD_Compressor"}, std::pair{"Command6", "N2_Purge_Permissives"},
          std::pair{"Command10", "Start_Burner_Permissives"}}) {
        SCOPED_TRACE(button);
        // The previous pass ended with the panel hidden, so it has to be shown again before it can
        // be clicked.
        Show_And_Start(panel);
        Set_Left(panel, 3000);
        // Read back rather than taken as 3000, since the window may not stand exactly where it was
        // put.
        const double left = Left_Of(panel);
        panel->Refocus_Pending = false;
        Click(button);
        QWidget *t = Panel(QString::fromLatin1(target));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(Timer1_Enabled(t));
        EXPECT_NEAR(Left_Of(t), left, Frame_Slack);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(panel->Refocus_Pending) << "navigation asks for no refocus";
    }
}

// Either of the two Command1 buttons opens both faceplates, so the whole layout is checked for
// each index.
TEST_F(BOP, FlowControllersStandSideBySideBelowTheInstructorMenu)
{
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        Show_And_Start(panel);
        Set_Left(panel, 3000);
        const double panelLeft = Left_Of(panel);
        Click("Command1", n);
        QWidget *stbd = Panel(QStringLiteral("Controller_BOG_STBD"));
        QWidget *port = Panel(QStringLiteral("Controller_BOG_PORT"));
        ASSERT_TRUE(stbd && port);
        EXPECT_FALSE(panel->isVisible());
        QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
        // The host window's width counts when there is one with a width; otherwise the screen's
        // width takes its place.
        const double hostW = host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips();
        // The divisor is a setting that may be zero, and 2, the middle, then stands in for it.
        // This also keeps the division below from dividing by zero.
        const double divisor = Screen_Divisor > 0 ? Screen_Divisor : 2;
        // Say the host is 24000 wide, the divisor 2, the panel at 3000, the menu 2000 and a
        // faceplate 3000 wide: 12000 + 3000 - 2000 - 3000 puts STBD at 10000. PORT then stands 1.1
        // widths further on, at 13300, which leaves a gap of 300.
        const double left = hostW / divisor + panelLeft - Width_Of(Panel(QStringLiteral("Menus_form")))
                            - Width_Of(stbd);
        EXPECT_NEAR(Left_Of(stbd), left, Frame_Slack);
        QWidget *menu = Panel(QStringLiteral("Menus_Instructor"));
        EXPECT_NEAR(Top_Of(stbd), menu ? Height_Of(menu) : 0, Frame_Slack);
        EXPECT_NEAR(Left_Of(port), Left_Of(stbd) + 1.1 * Width_Of(stbd), Frame_Slack);
        EXPECT_NEAR(Top_Of(port), Top_Of(stbd), Frame_Slack);
        EXPECT_TRUE(stbd->isVisible() && port->isVisible());
        EXPECT_TRUE(Timer1_Enabled(stbd) && Timer1_Enabled(port));
    }
}

// Needs no panel: the colouring works on any two buttons, the valve state and the shared flash.
// State 3 is steady open and 0 steady closed; 1 blinks the OPEN button and 2 the CLOSE button.
TEST(BOP_Colours, OpenCloseButtonsFollowTheValveStateInBothBlinkPhases)
{
    using P = BOP_Panel;
    struct Case {
        int16_t state;
        int32_t open[2], close[2]; // BOP_Flash set, clear
    };
    // State 4 expects the two colours painted before the call, which means that an unknown state
    // leaves the buttons as they are.
    const Case cases[] = {
        {3, {P::Green, P::Green}, {P::Dark_Red, P::Dark_Red}},
        {0, {P::Dark_Green, P::Dark_Green}, {P::Red, P::Red}},
        {1, {P::Green, P::Dark_Green}, {P::Dark_Red, P::Dark_Red}},
        {2, {P::Dark_Green, P::Dark_Green}, {P::Red, P::Dark_Red}},
        {4, {0x123456, 0x123456}, {0x654321, 0x654321}},
    };
    QPushButton open, close;
    for (const Case &c : cases) {
        for (int phase = 0; phase < 2; ++phase) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " phase " << phase);
            // Repainted for each phase, so no colour can be left over from the call before and
            // pass as this one's result.
            Set_BackColor(&open, 0x123456);
            Set_BackColor(&close, 0x654321);
            BOP_Flash = phase == 0 ? -1 : 0;
            update_RED_GREEN(c.state, &open, &close);
            EXPECT_EQ(Get_BackColor(&open), c.open[phase]);
            EXPECT_EQ(Get_BackColor(&close), c.close[phase]);
        }
    }
    // BOP_Flash is shared with the other tests, and no fixture clears up after this one.
    BOP_Flash = 0;
}

// The button of the present mode is lit steadily, and a different selected mode blinks while the
// change is pending. It blinks only for a step to or from DUAL: with mode 1 and GAS selected, or
// mode 3 and FO selected, the selected button stays Olive.
TEST_F(BOP, FuelModeButtonsByModeAndSelection)
{
    using P = BOP_Panel;
    struct Case {
        int16_t mode, selected;
        int32_t fo[2], dual[2], gas[2]; // first, second phase
    };
    const Case cases[] = {
        {1, 1, {P::Orange, P::Orange}, {P::Olive, P::Olive}, {P::Olive, P::Olive}},
        {1, 2, {P::Orange, P::Orange}, {P::Ochre, P::Olive}, {P::Olive, P::Olive}},
        {1, 3, {P::Orange, P::Orange}, {P::Olive, P::Olive}, {P::Olive, P::Olive}},
        {2, 1, {P::Orange, P::Olive}, {P::Ochre, P::Ochre}, {P::Olive, P::Olive}},
        {2, 2, {P::Olive, P::Olive}, {P::Ochre, P::Ochre}, {P::Olive, P::Olive}},
        {2, 3, {P::Olive, P::Olive}, {P::Ochre, P::Ochre}, {P::Yellow, P::Olive}},
        {3, 1, {P::Olive, P::Olive}, {P::Olive, P::Olive}, {P::Yellow, P::Yellow}},
        {3, 2, {P::Olive, P::Olive}, {P::Ochre, P::Olive}, {P::Yellow, P::Yellow}},
    };
    for (const Case &c : cases) {
        for (int phase = 0; phase < 2; ++phase) {
            SCOPED_TRACE(testing::Message() << "m " << c.mode << " s " << c.selected << " phase "
                                            << phase);
            Firing_Mode[2] = c.mode;
            Firing_Mode_Selected[2] = c.selected;
            Refresh_In_Phase(phase == 0);
            EXPECT_EQ(Back(Button("FO_mode_cmd", 2)), c.fo[phase]);
            EXPECT_EQ(Back(Button("DUAL_mode_cmd", 2)), c.dual[phase]);
            EXPECT_EQ(Back(Button("GAS_mode_cmd", 2)), c.gas[phase]);
        }
    }
    // Another mode leaves the three as they were.
    Firing_Mode[2] = 0;
    // The last case was mode 3 with DUAL selected, in the second phase. Its Olive FO and Yellow
    // GAS must still be there, so mode 0 paints nothing.
    Refresh_In_Phase(true);
    EXPECT_EQ(Back(Button("FO_mode_cmd", 2)), P::Olive);
    EXPECT_EQ(Back(Button("GAS_mode_cmd", 2)), P::Yellow);
}

// Works through the panel one group at a time, writing a few state values, refreshing and reading
// the controls. State set early stays set, so a new check should use indexes that are not yet
// taken.
TEST_F(BOP, RefreshDrawsBurnersValvesAndValuesFromTheState)
{
    using P = BOP_Panel;
    // The gas start blinks ON before the flame shows it steady.
    Burner_Gas_Start[1] = -1;
    // Burner 1 has both the gas start and the flame, burner 2 the flame alone. Burner 1 must still
    // blink, which shows that the start takes precedence over the flame.
    Gas_Flame[1] = -1;
    Gas_Flame[2] = -1;
    Refresh_In_Phase(true);
    EXPECT_EQ(Back(Button("BNR_ON_cmd", 1)), P::Green);
    Refresh_In_Phase(false);
    EXPECT_EQ(Back(Button("BNR_ON_cmd", 1)), P::Dark_Green);
    EXPECT_EQ(Back(Button("BNR_OFF_cmd", 1)), P::Dark_Red);
    EXPECT_EQ(Back(Button("BNR_ON_cmd", 2)), P::Green) << "flame alone: steady";
    EXPECT_EQ(Back(Button("BNR_OFF_cmd", 2)), P::Dark_Red);
    EXPECT_EQ(Back(Button("BNR_ON_cmd", 3)), P::Dark_Green);
    EXPECT_EQ(Back(Button("BNR_OFF_cmd", 3)), P::Red);
    EXPECT_EQ(Control<Shape>(panel, "BNR_shape_GAS", 2)->FillColor(), P::Green);
    EXPECT_EQ(Control<Shape>(panel, "BNR_shape_GAS", 3)->FillColor(), P::Red);

    // Fuel-oil control valve 62 %.
    STEAM_reals[193] = 62;
    Refresh(panel);
    EXPECT_EQ(Control<QLabel>(panel, "V_fuel_pos", 1)->text(), QStringLiteral("62 %"));
    // The opening sets the shade of green: 62 % of 255 is 158.1, drawn as 158.
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV_FO_Control", 1)->ColourClosed(), RGB(0, 158, 0));
    BOG_Valve_Position[2] = 23.46f;
    Refresh(panel);
    EXPECT_EQ(Control<QLabel>(panel, "FG_CV_position", 2)->text(), QStringLiteral("23.5 %"));

    // Igniter lamp 2 reads logical 74; the air register shows above 95 %.
    STEAM_logicals[74] = 1;
    // Exactly 95 must stay dark and 95.5 must light, so the limit itself does not count as open.
    // Real 439 belongs to register 2 and 440 to register 3.
    STEAM_reals[439] = 95;
    STEAM_reals[440] = 95.5f;
    Refresh(panel);
    EXPECT_EQ(Control<Shape>(panel, "Ignition_Shape", 2)->FillColor(), P::Green);
    EXPECT_EQ(Control<Shape>(panel, "Ignition_Shape", 3)->FillColor(), P::Dark_Grey);
    EXPECT_EQ(Control<Shape>(panel, "Air_Reg_shape", 2)->FillColor(), P::Dark_Grey);
    EXPECT_EQ(Control<Shape>(panel, "Air_Reg_shape", 3)->FillColor(), P::Green);

    // Boiler trip lamps 5..8 of PORT from logicals 52, 53, 54, 56.
    STEAM_logicals[56] = 1;
    // Lamp 3 comes from the LNG side's own trip causes, while lamps 5 to 8 come from the steam
    // logicals. The STBD lamp 3 must stay dark, as the two boilers keep separate causes.
    Port_Gas_Trip_Cause[3] = -1;
    Refresh(panel);
    EXPECT_EQ(Back(Button("FG_Trip_PORT_cmd", 8)), P::Red);
    EXPECT_EQ(Back(Button("FG_Trip_PORT_cmd", 7)), P::Dark_Red);
    EXPECT_EQ(Back(Button("FG_Trip_PORT_cmd", 3)), P::Red);
    EXPECT_EQ(Back(Button("FG_Trip_STBD_cmd", 3)), P::Dark_Red);

    // The main vents show valve 10 only; a moving valve 0..10 alternates.
    LNG_Valve_State[10] = 0;
    LNG_Valve_State[20] = 3;
    LNG_Valve_State[5] = 1;
    Refresh(panel);
    EXPECT_EQ(Back(Button("Main_Vents_OPEN_cmd")), P::Dark_Green);
    auto *bv5 = Control<TamskValveV1_2>(panel, "BV", 5);
    // The symbol swaps its look on every refresh while the valve moves. Comparing two refreshes in
    // a row avoids depending on the phase in which the first one fell.
    const bool before = bv5->OpenTopLeft();
    Refresh(panel);
    EXPECT_NE(bv5->OpenTopLeft(), before);
    EXPECT_EQ(bv5->OpenBtmRight(), bv5->OpenTopLeft());

    // Valves 17..29 take the colour of their travel, the selected one a
    // yellow surround.
    LNG_Valve_Travel[25] = 1.0f;
    Selected_Valve = 25;
    Refresh(panel);
    auto *bv25 = Control<TamskValveV1_2>(panel, "BV", 25);
    EXPECT_EQ(bv25->ColourOpen(), RGB(0, 125, 0));
    EXPECT_EQ(bv25->BackColour(), RGB(255, 255, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 28)->ColourOpen(), RGB(255, 0, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 28)->BackColour(), P::Light_Yellow);

    // Gas node 5 in kPa absolute and gauge.
    Gas_Node_Pressure[5] = 112.5f;
    // Gauge pressure is the absolute one less the atmosphere: 112.5 - 101.325 = 11.175 kPa.
    Atmos_Pressure = 101.325;
    Gas_Node_Temp[5] = -20.25f;
    Refresh(panel);
    EXPECT_EQ(Control<QLabel>(panel, "P_A_lbl", 5)->text(), QStringLiteral("112.500 kPa A"));
    EXPECT_EQ(Control<QLabel>(panel, "P_G_lbl", 5)->text(), QStringLiteral("11.175 kPa g"));
    EXPECT_EQ(Control<QLabel>(panel, "T_C_lbl", 5)->text(),
              QStringLiteral("-20.250") + QChar(176) + "C");
}

// The limit is strict: a timer at exactly 1.0 leaves the button dark and 1.01 lights it.
TEST_F(BOP, HeaderPurgeButtonLightsOnceTheHeaderTimerPassesOneSecond)
{
    for (const auto &[timer, colour] :
         {std::pair{1.0f, BOP_Panel::Dark_Green}, std::pair{1.01f, BOP_Panel::Green}}) {
        Header_Purge_Timer[1] = timer;
        Refresh(panel);
        EXPECT_EQ(Back(Button("N2_PURGE_STBD")), colour) << timer;
    }
    // With the header timer back at zero, a purge of burner 4 has to light the button by itself.
    // It must light PORT's and not STBD's, since burners 3 and 4 are on the PORT side.
    Header_Purge_Timer[1] = 0;
    Burner_Purge_Active[4] = -1;
    Refresh(panel);
    EXPECT_EQ(Back(Button("N2_PURGE_STBD")), BOP_Panel::Dark_Green);
    EXPECT_EQ(Back(Button("N2_PURGE_PORT")), BOP_Panel::Green);
}

// The shade is 255 * (1 - percent / 100) for red and green alike, so yellow fades to black: 40 %
// gives 153, and 99 % gives 2.55, drawn as 3. Percentages below 0 or above 100 are held at the
// ends, as the rows for -10 and 150 show.
TEST_F(BOP, PurgeShadingDarkensThePipeworkAlsoWhileThePanelIsHidden)
{
    Hide_All_Panels();
    ASSERT_FALSE(panel->isVisible());
    // The shading has its own timer, apart from the refresh, and that timer keeps running when the
    // panel is hidden.
    EXPECT_TRUE(panel->Timer3->Enabled());
    EXPECT_EQ(panel->Timer3->Interval(), 100);
    struct Case {
        float percent;
        int32_t colour;
    };
    const Case cases[] = {{0, RGB(255, 255, 0)},  {40, RGB(153, 153, 0)}, {100, RGB(0, 0, 0)},
                          {150, RGB(0, 0, 0)},    {-10, RGB(255, 255, 0)}, {99, RGB(3, 3, 0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        // One percentage goes to the main line, the PORT header and burner 3, so every control
        // read below must show the same colour. The STBD header's is left at 0 to show that the
        // sides are shaded separately.
        Main_Line_Purge_Percent = c.percent;
        Header_Purge_Percent[2] = c.percent;
        Burner_Purge_Percent[3] = c.percent;
        // Fires the handler directly, so the test does not wait for the 100 ms interval.
        emit panel->Timer3->fired();
        EXPECT_EQ(Control<Line>(panel, "Main_Line", 3)->BorderColor(), c.colour);
        EXPECT_EQ(Control<Line>(panel, "HDR_line", 6)->BorderColor(), c.colour);
        EXPECT_EQ(Control<Line>(panel, "HDR_line", 10)->BorderColor(), c.colour);
        EXPECT_EQ(Control<Shape>(panel, "HDR_shape", 2)->FillColor(), c.colour);
        EXPECT_EQ(Back(Control<QLabel>(panel, "HDR_Label", 2)), c.colour);
        EXPECT_EQ(Control<Line>(panel, "BNR_line", 4)->BorderColor(), c.colour);
        EXPECT_EQ(Control<Line>(panel, "BNR_line", 5)->BorderColor(), c.colour);
        EXPECT_EQ(Control<Line>(panel, "HDR_line", 0)->BorderColor(), RGB(255, 255, 0))
            << "the STBD header is not purging";
    }
}

TEST_F(BOP, DrawsOnLightYellowWithTheWindowInTheStationColour)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Burner Operation Panel"));
    EXPECT_EQ(Control<Shape>(panel, "Border_shape")->FillColor(), BOP_Panel::Light_Yellow);
    EXPECT_EQ(panel->TamskStretch1->BackColour(), Background_Colour);
    EXPECT_EQ(Back(panel), Background_Colour);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 1)->BackColour(), BOP_Panel::Light_Yellow);
    EXPECT_EQ(Back(Control<QLabel>(panel, "P_A_lbl", 4)), BOP_Panel::Light_Yellow);
    // Asks whether the shape would show inside the panel, so the answer does not depend on the
    // panel itself being on screen.
    EXPECT_FALSE(Control<Shape>(panel, "Red_shape")->isVisibleTo(panel));
    EXPECT_FALSE(Control<Shape>(panel, "Green_shape")->isVisibleTo(panel));
    QStringList headings;
    // The headings all share one object name and cannot be looked up singly. Their texts are
    // gathered and searched, which leaves the order of creation free.
    for (QLabel *l : panel->findChildren<QLabel *>(QStringLiteral("Heading")))
        headings << l->text();
    for (const char *h : {"FG Burner Management", "Burner Op  Mode", "Burner Op Mode",
                          "Master FG vv Trip Cause", "Fuel Gas Emerg Shut Valve"})
        EXPECT_TRUE(headings.contains(QString::fromLatin1(h))) << h;
    EXPECT_EQ(Button("Master_FG_Trip_cmd", 7)->text(), QStringLiteral("BOTH BOILERS TRIPPED"));
    EXPECT_EQ(Button("FG_Trip_STBD_cmd", 4)->text(), QStringLiteral("HDR VENT V OPEN"));
    Refresh(panel);
    // Refresh does not shade the pipework, so the shading timer is fired as well before the
    // picture is taken.
    emit panel->Timer3->fired();
    Save_Screenshot(panel, "BOP_cold");
}
