// The turbines, feed water and auxiliary steam panel: which symbols open
// which pop-up on which station, the regulator pop-ups' ramps, the pump
// symbols, the alarm openers, what rights and the edition show; the refresh's
// pictures, ramps, level bar, units, advanced mode, trips, pumps, guardian
// lamp and selection; and the panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "Alarm_set_point.h"
#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "ConsoleImages.h"
#include "Pump.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Bench_Model.h"
#include "Trend_Windows.h"
#include "Valve_Control_POTS.h"
#include "Value_Box.h"
#include "turbines/Turbines_and_Aux_Steam.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The unlit and lit colours of the guardian lamp. Yellow is also the background of the valve whose
// regulator pop-up is open.
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);

// SetUp prepares shared tables but opens no panel, because rights and edition count at load: a
// test calls Open_Panel with the station it wants. Plant values then go into the STEAM arrays,
// Refresh carries them to the controls, and the helpers below look those up by name and index.
class TurbinesAuxSteam : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // Registers the alarm windows, so that openers bring up the real set-point editor and its
        // labels can be checked.
        Register_Alarm_Windows();
        Register_Trend_Windows();
        // The output image and the bench flows are shared arrays that outlast a test. The lamp
        // test expects an unlit start, and the advanced mode test expects a flow of 0 before
        // anything is written.
        std::memset(DO, 0, sizeof DO);
        std::memset(Bench().Fsteam, 0, sizeof Bench().Fsteam);
        // Second index 9 is the pump number that Pump1 index 0 hands to its pop-up.
        Pump_DI_Table(1, 9) = 3011;
        Pump_DI_Table(3, 9) = 3012;
        Pump_DI_Table(4, 9) = 3013;
        // Gives every valve number from 1 to 600 an open input of its own, for example 3326 for
        // valve 126, so two valves cannot be mistaken for each other.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(3200 + v);
    }
    void TearDown() override
    {
        std::memset(DO, 0, sizeof DO);
        Panel_Fixture::TearDown();
    }
    // The panel loaded on a station with these rights and edition (decided
    // once, at load), shown with its refresh running.
    void Open_Panel(bool instructor = true, bool trainer = true, bool lng = true)
    {
        // The flags must be set before Open, since loading decides what shows. Clicks look at the
        // rights again when they come, so several tests change them later without a reload.
        Instructor_PC = VB_Flag(instructor);
        Part_Task_Trainer = VB_Flag(trainer);
        LNG_Enabled = VB_Flag(lng);
        panel = Open<Turbines_and_Aux_Steam>("Turbines_and_Aux_Steam");
        ASSERT_NE(panel, nullptr);
    }
    // Index -1 is for a control that has no index. T also filters by type: a control of another
    // class comes back as null, which Text relies on.
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    QString Text(const char *name, int index = -1) const
    {
        if (auto *b = C<QLineEdit>(name, index))
            return b->text();
        if (auto *l = C<QLabel>(name, index))
            return l->text();
        return QStringLiteral("<none>");
    }
    TamskValveV1_2 *Valve(int n) const { return C<TamskValveV1_2>("valve", n); }
    void Click_Valve(int n) { QTest::mouseClick(Valve(n), Qt::LeftButton); }
    // Asks whether the control would show if the panel did, so the answer does not depend on the
    // panel itself being on screen. A missing control counts as not shown.
    bool Shown(const char *name, int index = -1) const
    {
        QWidget *w = C(name, index);
        return w && w->isVisibleTo(panel);
    }
    // True if one of the four valve and pump pop-ups is open; used to prove that a refused click
    // left none behind.
    static bool Any_Popup()
    {
        for (const char *p : {"Valve_Control", "Valve_Control_POTS", "Valve_Control_Throttling",
                              "Pump_Control"})
            if (Shown_Popup(p))
                return true;
        return false;
    }
    // The regulator pop-up of symbol n, its right arrow clicked and its
    // ramp ticked `steps` times.
    Valve_Control_POTS *Ramp_Open(int n, int steps)
    {
        // Returns null when the symbol opened no pop-up or one of another kind, so callers assert
        // on the result before they read the sent messages.
        Click_Valve(n);
        auto *pots = qobject_cast<Valve_Control_POTS *>(Shown_Popup("Valve_Control_POTS"));
        if (!pots)
            return nullptr;
        // Cleared after the pop-up is open, so that what remains comes from the arrow and the ramp
        // alone.
        sender.sent.clear();
        QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
        // The timer's handler is called directly, which makes the number of steps exact and
        // independent of real time.
        for (int i = 0; i < steps; ++i)
            pots->Timer1_Timer();
        return pots;
    }

    // Replaced by each Open_Panel. Tests that change what loading decides unload the old panel
    // first.
    Turbines_and_Aux_Steam *panel = nullptr;
};

} // namespace

// ---- Clicks ---------------------------------------------------------------

TEST_F(TurbinesAuxSteam, SymbolsThatOnlyDisplayOrLackTheRightsCloseThePopUpAndOpenNothing)
{
    Open_Panel();
    // The first eight only display, so even both rights open nothing. Valves 74 and 94 open with
    // either right, 100 and 101 need the trainer flag because the instructor flag alone is
    // refused, and 70 opens with none.
    const struct {
        int valve;
        bool instructor, trainer, opens;
    } cases[] = {
        {54, true, true, false},  {55, true, true, false},  {71, true, true, false},
        {83, true, true, false},  {84, true, true, false},  {87, true, true, false},
        {95, true, true, false},  {96, true, true, false},  {74, false, false, false},
        {79, false, false, false}, {94, false, false, false}, {74, true, false, true},
        {94, false, true, true},  {100, true, false, false}, {101, true, false, false},
        {100, false, true, true}, {101, true, true, true},  {70, false, false, true},
    };
    for (const auto &c : cases) {
        // Full rights come back first, so that valve 126 opens whatever the previous case had set
        // and the click under test has a pop-up to close.
        Instructor_PC = VB_Flag(true);
        Part_Task_Trainer = VB_Flag(true);
        Click_Valve(126); // an ordinary valve's pop-up stands open
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        Instructor_PC = VB_Flag(c.instructor);
        Part_Task_Trainer = VB_Flag(c.trainer);
        Click_Valve(c.valve);
        auto *popup = Shown_Popup("Valve_Control");
        EXPECT_EQ(popup != nullptr, c.opens) << c.valve;
        // A refused click must also drop the selection of 126, not just close its window.
        EXPECT_EQ(Selected_Valve, c.opens ? c.valve : No_Valve_Selected) << c.valve;
        if (!c.opens)
            EXPECT_FALSE(Any_Popup()) << c.valve;
    }
}

TEST_F(TurbinesAuxSteam, ThrottleControlValvesOpenTheThrottleNoticeAndSelectNothing)
{
    Open_Panel();
    for (int n : {280, 291}) {
        // Unloaded between the two valves, so that the second is judged by its own click and not
        // by the window the first one opened.
        Unload_Panel("Valve_Control_Throttling");
        Click_Valve(n);
        EXPECT_NE(Shown_Popup("Valve_Control_Throttling"), nullptr) << n;
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_EQ(Selected_Valve, No_Valve_Selected) << n;
    }
}

TEST_F(TurbinesAuxSteam, ScrollByPassesRampTheirScrollBy20AndTheOthersTheirInputBy5)
{
    Open_Panel(false, false); // a student station: the commands go to the host
    // Scrolls count in tenths of a percent: 30 starts at 300 and the first step of 20 sends 320.
    // Inputs run from 0 to 250, or 2.5 per percent: valve 109 at 20 starts at 50 and sends 55,
    // then 60. Reversed ones count down from 250, so valve 102 at 20 starts at 200 and sends 195,
    // then 190.
    const struct {
        int valve;
        int16_t real;
        float value;
        const char *first, *second;
    } cases[] = {
        {91, 369, 30, "#setVSCROLL#00023#00320#", "#setVSCROLL#00023#00340#"},
        {113, 373, 0, "#setVSCROLL#00025#00020#", "#setVSCROLL#00025#00040#"},
        {117, 379, 98, "#setVSCROLL#00028#01000#", nullptr}, // held at 1000
        {109, 367, 20, "#setAI#00008#00055#", "#setAI#00008#00060#"},
        {102, 375, 20, "#setAI#00016#00195#", "#setAI#00016#00190#"}, // reversed
        {289, 81, 0, "#setAI#00017#00245#", "#setAI#00017#00240#"},
        {75, 117, 2, "#setAI#00014#00010#", "#setAI#00014#00015#"},
    };
    for (const auto &c : cases) {
        // Set before the pop-up opens, because the ramp starts from the valve's present position.
        STEAM_reals[c.real] = c.value;
        Valve_Control_POTS *pots = Ramp_Open(c.valve, 3);
        ASSERT_NE(pots, nullptr) << c.valve;
        EXPECT_EQ(Pot_Real_Index, c.real);
        EXPECT_EQ(Selected_Valve, c.valve);
        // Exactly three of the reals in the table are driven as scrolls; the others must be
        // reported as inputs.
        EXPECT_EQ(Valve_Control_POTS::Scroll_Mode(c.real), c.real == 369 || c.real == 373
                                                                || c.real == 379);
        const QStringList sent = Pressed();
        ASSERT_FALSE(sent.isEmpty()) << c.valve;
        EXPECT_EQ(sent.value(0), QString::fromLatin1(c.first)) << c.valve;
        // A null second message means the first step already reached the end: 980 plus 20 is 1000,
        // and the two further ticks must send nothing.
        if (c.second)
            EXPECT_EQ(sent.value(1), QString::fromLatin1(c.second)) << c.valve;
        else
            EXPECT_EQ(sent.size(), 1) << c.valve;
    }
}

TEST_F(TurbinesAuxSteam, PumpSymbolsOpenTheirPopUpOrTheFeedPumpWindowsAndAutoSendsOnAnyStation)
{
    Open_Panel(false, false);
    // The symbol's index is not the pump's number: index 3 hands over pump 6, and index 0 further
    // down hands over pump 9.
    QTest::mouseClick(C("Pump1", 3), Qt::LeftButton);
    QWidget *lo = Shown_Popup("Feed_Pump_Aux_LO");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 6) << "handed over, though the aux LO window does not use it";
    EXPECT_TRUE(Timer1_Enabled(lo));
    // The new window lines up with the panel, within five units of 15.
    EXPECT_NEAR(Left_Of(lo), Left_Of(panel), 5 * 15.0);
    QTest::mouseClick(C("Pump1", 2), Qt::LeftButton);
    EXPECT_NE(Shown_Popup("FEED_Pump_Control"), nullptr);
    QTest::mouseClick(C("Pump1", 0), Qt::LeftButton);
    EXPECT_NE(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 9);
    EXPECT_EQ(Selected_Pump, 9);

    // The trainer flag stays off throughout, so the first pass proves that the guardian button
    // sends with no rights at all.
    for (bool instructor : {false, true}) {
        Instructor_PC = VB_Flag(instructor);
        sender.sent.clear();
        QTest::mouseClick(C("AUTO_guardian_VV"), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(304)});
    }
}

TEST_F(TurbinesAuxSteam, HiddenFeedPumpButtonsAndScrollSendWithTheirRights)
{
    // The feed pump AUTO buttons send with either right. The REMOTE ones need the trainer flag, so
    // the instructor flag alone sends nothing.
    const struct {
        const char *button;
        int index;
        bool instructor, trainer;
        int16_t input; // 0: nothing sent
    } cases[] = {
        {"AUTO_feed_pump", 1, false, false, 0},     {"AUTO_feed_pump", 1, true, false, 23},
        {"AUTO_feed_pump", 2, false, true, 120},    {"REMOTE_feed_control", 1, true, false, 0},
        {"REMOTE_feed_control", 1, false, true, 356}, {"REMOTE_feed_control", 2, true, true, 357},
    };
    for (const auto &c : cases) {
        // A loaded panel would keep what it decided under the previous rights, so each case starts
        // from a new one.
        Unload_Panel("Turbines_and_Aux_Steam");
        Open_Panel(c.instructor, c.trainer);
        auto *button = C<QPushButton>(c.button, c.index);
        ASSERT_NE(button, nullptr) << c.button << c.index;
        EXPECT_FALSE(Shown(c.button, c.index));
        sender.sent.clear();
        // The button is hidden, so it is clicked through its own method and not with the mouse.
        button->click();
        EXPECT_EQ(Pressed(), c.input ? QStringList{Pcdi(c.input)} : QStringList{})
            << c.button << c.index << " instructor " << c.instructor << " trainer " << c.trainer;
    }
    // HScroll3 drives valve 109's channel 8 as value / 4, halves to even.
    auto *scroll = C<QScrollBar>("HScroll3");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(Shown("HScroll3"));
    sender.sent.clear();
    // 502 / 4 is 125.5 and goes to 126, while 498 / 4 is 124.5 and goes to 124. Rounding halves
    // upwards would give 125 for the second.
    scroll->setValue(502);
    scroll->setValue(498);
    EXPECT_EQ(Pressed(), (QStringList{QStringLiteral("#setAI#00008#00126#"),
                                      QStringLiteral("#setAI#00008#00124#")}));
}

TEST_F(TurbinesAuxSteam, ValueBoxesAndSetPointButtonsOpenTheirAlarmRows)
{
    Open_Panel(false, false);
    // Opened without any rights, and the one opener here with both a high and a low row.
    QTest::mouseClick(C("Z_DFT"), Qt::LeftButton);
    auto *editor = qobject_cast<Alarm_set_point *>(Shown_Popup("Alarm_set_point"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Setpoint_Alarm_H, 81);
    EXPECT_EQ(Setpoint_Alarm_L, 76);
    // Label1[1] goes with the high row and Label1[2] with the low one; a label shows when its row
    // is not zero.
    EXPECT_TRUE(editor->Label1[1]->isVisibleTo(editor));
    EXPECT_TRUE(editor->Label1[2]->isVisibleTo(editor));
    const struct {
        const char *name;
        int index;
        int16_t high, low;
    } cases[] = {{"P_MF", -1, 0, 75},
                 {"PLO_total_feed_pump", 2, 0, 79},
                 {"TLO_main_feed", 1, 83, 0},
                 {"Tsteam_LP_out", -1, 89, 0},
                 {"SP_HP", -1, 0, 256},
                 {"SP_875_150", -1, 0, 257},
                 {"SP_IP", -1, 0, 258},
                 {"SP_875_35", -1, 0, 259}};
    Instructor_PC = VB_Flag(true); // the operator-only openers show with rights
    Unload_Panel("Turbines_and_Aux_Steam");
    Open_Panel();
    for (const auto &c : cases) {
        // The editor is not unloaded between these cases, so an opener must also write its zero
        // side. TLO_main_feed, for instance, has to clear the low row 79 that the case before it
        // left.
        QTest::mouseClick(C(c.name, c.index), Qt::LeftButton);
        editor = qobject_cast<Alarm_set_point *>(Shown_Popup("Alarm_set_point"));
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(Setpoint_Alarm_H, c.high) << c.name;
        EXPECT_EQ(Setpoint_Alarm_L, c.low) << c.name;
        EXPECT_EQ(Setpoint_Alarm_HH + Setpoint_Alarm_LL, 0) << c.name;
        EXPECT_EQ(editor->Label1[1]->isVisibleTo(editor), c.high != 0) << c.name;
        EXPECT_EQ(editor->Label1[2]->isVisibleTo(editor), c.low != 0) << c.name;
    }
}

TEST_F(TurbinesAuxSteam, RightsAndTheEditionDecideAtLoadWhatShows)
{
    // These need rights to show. The instructor flag is enough, as the loop below leaves the
    // trainer flag off in both passes.
    const struct {
        const char *name;
        int index;
    } operatorItems[] = {
        {"SP_HP", -1},           {"SP_875_150", -1},        {"SP_IP", -1},
        {"SP_875_35", -1},       {"PLO_total_feed_pump", 1}, {"TLO_main_feed", 2},
        {"VV_pos_875_150_reg", -1}, {"VV_pos_dump_reg", -1}, {"VV_pos_feed", 1},
        {"VV_feed_aux_pos", 2},  {"BYPASS_IP", -1},         {"BYPASS_atom", -1},
        {"BYPASS_feed_2", -1},   {"AUX_LO_label", -1},
    };
    // These follow the LNG edition. The loop switches it together with the rights, so both groups
    // are expected to change at once.
    const struct {
        const char *name;
        int index;
    } lngItems[] = {{"Label_LNG_Heater", -1}, {"Arrow_image", 10}, {"steam_Line", 24}};
    for (bool rights : {false, true}) {
        Unload_Panel("Turbines_and_Aux_Steam");
        Open_Panel(rights, false, rights);
        // Two ticks show that the refresh does not bring back what loading has hidden.
        Refresh(panel, 2);
        for (const auto &i : operatorItems)
            EXPECT_EQ(Shown(i.name, i.index), rights) << i.name << i.index;
        for (const auto &i : lngItems)
            EXPECT_EQ(Shown(i.name, i.index), rights) << i.name << i.index;
        // These three do not depend on the rights or the edition: their state is the same in both
        // passes.
        EXPECT_FALSE(Shown("RECIRC_label", 2));
        EXPECT_TRUE(Shown("RECIRC_label", 1));
        EXPECT_FALSE(Shown("REMOTE_feed_control", 1));
        EXPECT_EQ(Pot_Changed_2[25] + Pot_Changed[8], 0) << "raised at load, cleared by a tick";
    }
}

TEST_F(TurbinesAuxSteam, NavigationShowsTheTargetsAtThePanelsLeft)
{
    Open_Panel();
    QTest::mouseClick(C("Command1"), Qt::LeftButton);
    QWidget *condensate = Shown_Popup("Condensate_with_VAC_Pumps");
    ASSERT_NE(condensate, nullptr);
    // Going to another panel hides this one and stops its refresh, in contrast to the chart below,
    // which opens over it.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Timer1_Enabled(panel));

    // The panel has to be shown and running again, then refreshed in advanced mode, because the
    // two buttons clicked next are hidden outside that mode.
    Show_And_Start(panel);
    Advanced_Mode = -1;
    Refresh(panel);
    QTest::mouseClick(C("Mollier_Command"), Qt::LeftButton);
    QWidget *mollier = Shown_Popup("Mollier");
    ASSERT_NE(mollier, nullptr);
    EXPECT_TRUE(Timer1_Enabled(mollier));
    EXPECT_TRUE(panel->isVisible()) << "the panel stays under the chart";
    QTest::mouseClick(C("Steam_Calc_command"), Qt::LeftButton);
    QWidget *calc = Shown_Popup("Steam_Calculator");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Steam Calculator"));
    EXPECT_NEAR(Left_Of(calc), Left_Of(panel), 5 * 15.0);
}

// ---- Refresh ----------------------------------------------------------------

TEST_F(TurbinesAuxSteam, ReducingStationsShowThePictureOfTheirOpening)
{
    Open_Panel();
    // Eight picture sets for the eight even reals from 364 to 378. All of them get the same value,
    // so one refresh checks the limits for the whole group.
    const char *const sets[8] = {"Reg_875_150", "Reg_875_35", "Dump_35",    "Reg_HP",
                                 "Reg_IP",      "Reg_pump_1", "Reg_pump_2", "Reg_Atomising"};
    // The picture changes above 0.5, above 49 and above 99, and a value exactly on a limit keeps
    // the lower picture. A negative opening counts as closed.
    const struct {
        float value;
        int picture;
    } cases[] = {{0.5f, 0}, {0.51f, 1}, {49, 1}, {49.01f, 2}, {99, 2}, {99.01f, 3}, {-3, 0}};
    for (const auto &c : cases) {
        for (int16_t k = 364; k <= 378; k += 2)
            STEAM_reals[k] = c.value;
        Refresh(panel);
        for (const char *s : sets)
            EXPECT_EQ(Shown_Element(panel, s), c.picture) << s << " at " << c.value;
    }
    // The readout rounds to whole percent, so 61.6 reads 62.
    STEAM_reals[376] = 61.6f;
    Refresh(panel);
    EXPECT_EQ(Text("VV_pos_feed", 2), QStringLiteral("62 %"));
}

TEST_F(TurbinesAuxSteam, ThrottleBodiesAndRegulatingValvesFollowTheColourRamp)
{
    Open_Panel();
    // From 1 to 99 red and green share 255 between them: 252 and 3 at 1, 128 and 127 at 50, 3 and
    // 252 at 99. Below that range the colour is pure red, above it pure green.
    const struct {
        float value;
        int32_t colour;
    } cases[] = {{0.9f, RGB(255, 0, 0)}, {1, RGB(252, 3, 0)},   {50, RGB(128, 127, 0)},
                 {99, RGB(3, 252, 0)},   {99.5f, RGB(0, 255, 0)}};
    for (const auto &c : cases) {
        STEAM_reals[2] = STEAM_reals[1] = c.value;
        // The list of valves and their reals is the panel's own table, so a valve added there is
        // covered without changing the test.
        for (const auto &r : Turbines_and_Aux_Steam::Regulating_Valves)
            STEAM_reals[r.real] = c.value;
        Refresh(panel);
        // The two throttle valves show the ramp on their body, while the regulating valves below
        // show it as their closed colour.
        EXPECT_EQ(Valve(280)->BodyColour(), c.colour) << c.value;
        EXPECT_EQ(Valve(291)->BodyColour(), c.colour) << c.value;
        for (const auto &r : Turbines_and_Aux_Steam::Regulating_Valves)
            EXPECT_EQ(Valve(r.valve)->ColourClosed(), c.colour) << r.valve << " at " << c.value;
    }
    // Valve 70 takes no part in the ramp and serves as the reference for the background.
    EXPECT_EQ(Valve(280)->BackColour(), Valve(70)->BackColour()) << "the panel colour stays";
    STEAM_reals[2] = 78.4f;
    // 12.5 reads 13, so a half goes up here, unlike the scroll's division by 4, where it goes to
    // the even number.
    STEAM_reals[377] = 12.5f;
    STEAM_reals[356] = 7;
    Refresh(panel);
    EXPECT_EQ(Text("VV_pos_throttle_ahead"), QStringLiteral("78 %"));
    EXPECT_EQ(Text("BYPASS_feed_2"), QStringLiteral("13 %"));
    EXPECT_EQ(Text("VV_feed_aux_pos", 1), QStringLiteral("7 %"));
}

TEST_F(TurbinesAuxSteam, DeAeratorLevelInInchesOrMillimetresAndItsBar)
{
    Open_Panel();
    // The bar maps -35 to 35 inches onto 0 to 100: 10 gives 45 / 70, or 64, and -0.5 gives 34.5 /
    // 70, or 49. It is held at the ends, while the text goes on, so 36 reads "36.0 in" over a full
    // bar. The bar works from the inches in both unit systems.
    const struct {
        bool si;
        float inches;
        const char *text;
        int bar;
    } cases[] = {{false, -35, "-35.0 in", 0}, {false, -40, "-40.0 in", 0},
                 {false, 0, "0.0 in", 50},    {false, 35, "35.0 in", 100},
                 {false, 36, "36.0 in", 100}, {true, 10, "254.0 mm", 64},
                 {true, -0.5f, "-12.7 mm", 49}};
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        STEAM_reals[451] = c.inches;
        Refresh(panel);
        EXPECT_EQ(Text("Z_DFT"), QString::fromLatin1(c.text));
        EXPECT_EQ(Valve(44)->Level(), c.bar) << c.inches;
    }
}

TEST_F(TurbinesAuxSteam, AdvancedModeShowsAndWritesItsReadoutsAndTheBenchFlows)
{
    Open_Panel();
    // With every flow at 1.0, one expected text serves all the flow boxes, and the two unit
    // systems differ just by the factor: 2.2 lb/s or 1.0 kg/s.
    for (int16_t n : {88, 89, 157, 158, 159, 296, 471, 352, 358, 361})
        STEAM_reals[n] = 1.0f;
    STEAM_reals[797] = 7300;
    STEAM_reals[65] = 3420.4f;
    STEAM_reals[348] = 5;
    Refresh(panel);
    // The text the box was loaded with is still there, and the bench flow is still 0, so outside
    // advanced mode the refresh skips the writing and not just the showing.
    EXPECT_EQ(Text("Fsteam10"), QStringLiteral("xx .x kg/s")) << "not written outside it";
    EXPECT_FALSE(Shown("Fsteam10"));
    EXPECT_FLOAT_EQ(Bench().Fsteam[10], 0.0f);

    Advanced_Mode = -1;
    const struct {
        bool si;
        const char *flow;
    } units[] = {{false, "2.2 lb/s"}, {true, "1.0 kg/s"}};
    for (const auto &u : units) {
        Set_SI_Units(u.si);
        Refresh(panel);
        for (const char *box : {"Fsteam10", "Fsteam11", "Fsteam12", "Fsteam_LP_out", "Fsteam14",
                                "Fsteam15", "Fsteam16"})
            EXPECT_EQ(Text(box), QString::fromLatin1(u.flow)) << box;
        EXPECT_EQ(Text("F_MF_recirc", 1), QString::fromLatin1(u.flow));
        EXPECT_EQ(Text("F_main_feed", 1), QString::fromLatin1(u.flow));
        EXPECT_EQ(Text("F_aux_feed", 2), QString::fromLatin1(u.flow));
    }
    EXPECT_EQ(Text("Power_label", 0), QStringLiteral("7300.0 kW"));
    EXPECT_EQ(Text("Hsteam10"), QStringLiteral("3420 kJ/kg"));
    // The bench receives the value as it stands in STEAM_reals, not the text of the box.
    for (int i = 10; i <= 14; ++i)
        EXPECT_FLOAT_EQ(Bench().Fsteam[i], 1.0f) << i;
    for (const char *w : {"Mollier_Command", "Steam_Calc_command", "Turbine_Power_frame",
                          "Hsteam_LP_out", "Fsteam16"})
        EXPECT_TRUE(Shown(w)) << w;
    EXPECT_TRUE(Shown("Line4", 6));
    EXPECT_TRUE(Shown("P_main", 2));
    // These two stay hidden in advanced mode as well, though controls of the same kind appear.
    EXPECT_FALSE(Shown("F_main", 1));
    EXPECT_FALSE(Shown("F_MF", 2));

    // A single refresh after leaving the mode must hide everything it had shown.
    Advanced_Mode = 0;
    Refresh(panel);
    for (const char *w : {"Mollier_Command", "Steam_Calc_command", "Turbine_Power_frame",
                          "Hsteam_LP_out", "Fsteam16"})
        EXPECT_FALSE(Shown(w)) << w;
    EXPECT_FALSE(Shown("Line4", 0));
    EXPECT_FALSE(Shown("F_aux_feed", 1));
    EXPECT_FALSE(Shown("F_main", 1));
}

TEST_F(TurbinesAuxSteam, AuxiliarySteamCaptionsFollowTheUnits)
{
    // The pressure factor chooses the unit: 1 gives Bar, while 0.5 and 0.1 both give MPa with the
    // same figures. The captions are therefore not scaled by the factor itself; otherwise those
    // two cases would differ.
    Open_Panel();
    const struct {
        bool si;
        float pressFactor; // 0: as the units set it
        const char *super, *station, *regulated;
    } cases[] = {
        {false, 0, "875 psi SuperHeated Steam", "875 psi/150 psi Regulator", "150 psi Regulated"},
        {true, 1, "60.3 Bar SuperHeated Steam", "60.3 Bar/10.3 Bar Regulator",
         "10.3 Bar Regulated"},
        {true, 0.5f, "6.0 MPa SuperHeated Steam", "6.0 MPa /1.0 MPa  Regulator",
         "1.0 MPa Regulated"},
        {true, 0.1f, "6.0 MPa SuperHeated Steam", "6.0 MPa /1.0 MPa  Regulator",
         "1.0 MPa Regulated"},
    };
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        // Must follow Set_SI_Units, which sets a factor of its own and would overwrite this one.
        if (c.pressFactor > 0)
            Press_Factor = c.pressFactor;
        Refresh(panel);
        EXPECT_EQ(Text("Label_875_Super"), QString::fromLatin1(c.super));
        EXPECT_EQ(Text("Label_875_150"), QString::fromLatin1(c.station));
        EXPECT_EQ(Text("Label_150", 0), QString::fromLatin1(c.regulated));
        EXPECT_EQ(Text("Label_150", 1), QString::fromLatin1(c.regulated));
    }
    // Still in the units of the last case, so MPa is expected. The low pressure is shown with two
    // decimals, the higher ones with one.
    EXPECT_EQ(Text("Label_875_35"), QStringLiteral("6.0 MPa /0.24 MPa Regulator"));
    EXPECT_EQ(Text("Label_35"), QStringLiteral("0.24 MPa Regulated"));
    // Both states are set in turn, so the label has to change back as well as over.
    for (uint8_t option : {uint8_t(255), uint8_t(0)}) {
        Air_Ejector_Option = option;
        Refresh(panel);
        EXPECT_EQ(Text("Air_Ejector_Label"), option ? QStringLiteral("To Main Air Ejectors")
                                                    : QStringLiteral("To Aux Steam"));
    }
}

TEST_F(TurbinesAuxSteam, TripsPumpsAndTheGuardianLamp)
{
    for (bool rights : {true, false}) {
        Unload_Panel("Turbines_and_Aux_Steam");
        Open_Panel(rights, rights);
        // The trip concerns turbine label 1 alone. Label 2 must stay hidden with or without
        // rights, and the logical stays set for the clicks further down.
        STEAM_logicals[125] = 255;
        Refresh(panel);
        EXPECT_EQ(Shown("Tripped_lbl", 1), rights);
        EXPECT_FALSE(Shown("Tripped_lbl", 2));
    }
    // A part-task trainer clears the trip; an instructor station alone does not.
    Unload_Panel("Turbines_and_Aux_Steam");
    Open_Panel(true, false);
    Refresh(panel);
    QTest::mouseClick(C("Tripped_lbl", 1), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    // Changed without a reload: the click checks the right at that moment, so the same label now
    // sends.
    Part_Task_Trainer = -1;
    QTest::mouseClick(C("Tripped_lbl", 1), Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{QStringLiteral("#setSTEAMlogicals#00125#FALSE#")});

    // The pump counts as running above 0.02, not at it, so the two flows lie on either side of the
    // limit.
    for (float flow : {0.02f, 0.0201f}) {
        STEAM_reals[398] = flow;
        Refresh(panel);
        EXPECT_EQ(C<Pump>("Pump1", 1)->PumpOn(), flow > 0.02f) << flow;
    }
    // Position 268 counted from one, which is index 267.
    State_String[250 + 18 - 1] = '1';
    Refresh(panel);
    EXPECT_EQ(C<Pump>("Pump1", 4)->State(), 2) << "the aux LO pump on standby";

    // The console's lamp image is the host's alone: 0 on other stations.
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("AUTO_guardian_VV")), Grey);
    // Any earlier state was cleared in SetUp, so this entry alone turns the lamp from grey to
    // yellow.
    DO[1053] = 255;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("AUTO_guardian_VV")), Yellow);
}

TEST_F(TurbinesAuxSteam, ARegulatorsPopUpPaintsItsValveYellowUntilItCloses)
{
    Open_Panel();
    // The click just selects the valve; the colour is the refresh's work, so it appears a tick
    // later and also goes a tick after the pop-up closes.
    Click_Valve(90);
    ASSERT_NE(Shown_Popup("Valve_Control_POTS"), nullptr);
    EXPECT_NE(Valve(90)->BackColour(), Yellow) << "until the next tick";
    Refresh(panel);
    EXPECT_EQ(Valve(90)->BackColour(), Yellow);
    // Another regulating valve keeps the panel colour, so the yellow marks the selected one and
    // not the group.
    EXPECT_EQ(Valve(109)->BackColour(), Background_Colour);
    Unload_Panel("Valve_Control_POTS");
    Refresh(panel);
    EXPECT_EQ(Valve(90)->BackColour(), Background_Colour);
}

TEST_F(TurbinesAuxSteam, RecirculationMirrorsKeepTheirLookBetweenTheEnds)
{
    Open_Panel();
    // The path passes 40 twice: after 100 the mirrors are still open, after 0 they are still
    // closed. The position alone does not decide, so the order of these steps matters.
    const struct {
        int16_t position;
        bool open;
    } path[] = {{100, true}, {40, true}, {0, false}, {40, false}, {100, true}};
    for (const auto &p : path) {
        // Both valves move together, and 54 and 55 mirror them.
        Set_Valve(85, p.position);
        Set_Valve(86, p.position);
        Refresh(panel);
        for (int mirror : {54, 55}) {
            EXPECT_EQ(Valve(mirror)->OpenTopLeft(), p.open) << mirror << " at " << p.position;
            EXPECT_EQ(Valve(mirror)->OpenBtmRight(), p.open) << mirror << " at " << p.position;
        }
    }
    // Valve 85 itself is hidden on the panel; its state is seen on the mirror.
    EXPECT_FALSE(Shown("valve", 85));
}

// ---- On the stand-in ------------------------------------------------------

TEST_F(TurbinesAuxSteam, AtSeaTheRegulatorPopUpsMoveTheStandInAndTheLabelsFollow)
{
    // Started before the panel loads, so that the first refresh already reads a plant in
    // operation.
    Start_Plant_At_Sea();
    Open_Panel();
    Refresh(panel);
    EXPECT_EQ(Text("Psteam6"), QStringLiteral("879 psi"));
    EXPECT_EQ(Text("Shaft_rpm"), QStringLiteral("82 rpm"));
    EXPECT_EQ(Text("VV_pos_throttle_ahead"), QStringLiteral("78 %"));
    EXPECT_EQ(Get_BackColor(C("P_MF")), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(C("Z_DFT")), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(C("Tsteam_LP_out")), RGB(0, 255, 0));
    EXPECT_TRUE(C<Pump>("Pump1", 1)->PumpOn());
    // Picture 1 means an opening above 0.5 and up to 49, so the station is open but less than
    // half.
    EXPECT_EQ(Shown_Element(panel, "Reg_875_150"), 1);
    panel->resize(1400, 1041);
    Save_Screenshot(panel, "Turbines_and_Aux_Steam_at_sea");

    // The IP regulator's by-pass, a scroll: five steps of 20 are 10 %.
    ASSERT_NE(Ramp_Open(113, 5), nullptr);
    // The commands need the plant to run before its reals move, so the ticks come first and the
    // refresh then reads the new position.
    Tick(2);
    Refresh(panel);
    EXPECT_FLOAT_EQ(STEAM_reals[373], 10.0f);
    EXPECT_EQ(Text("BYPASS_IP"), QStringLiteral("10 %"));
    // Feed pump 1's by-pass, a reversed input: four steps of 5 are 8 %.
    ASSERT_NE(Ramp_Open(102, 4), nullptr);
    Tick(2);
    Refresh(panel);
    // Four steps of 5 are 20 on the input, and at 2.5 per percent that is 8.
    EXPECT_FLOAT_EQ(STEAM_reals[375], 8.0f);
    EXPECT_EQ(Text("BYPASS_feed_1"), QStringLiteral("8 %"));
    // The pop-up of this valve is still open, so it is the one painted yellow.
    EXPECT_EQ(Valve(102)->BackColour(), Yellow);

    // The pop-up is left open, and mode and units change one at a time with a refresh before each
    // picture, since the controls follow these flags at the next tick.
    Advanced_Mode = -1;
    Refresh(panel);
    Save_Screenshot(panel, "Turbines_and_Aux_Steam_advanced");
    Set_SI_Units(true);
    Refresh(panel);
    Save_Screenshot(panel, "Turbines_and_Aux_Steam_advanced_SI");
    Advanced_Mode = 0;
    Refresh(panel);
    Save_Screenshot(panel, "Turbines_and_Aux_Steam_SI");
}
