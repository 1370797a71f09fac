// The steam dump panel on a student station: what its refresh draws from a
// set plant (control valve openings, permissive lamps, hotwell, captions by
// units, the advanced readout), how its dump valves blink while moving, and
// what its clicks open.
#include "LNG_Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "DisplayUnits.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "Steam_Dump.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <vector>

// Opens a new panel for each test. A failed assertion in SetUp keeps the test body from running,
// so the tests use the panel pointer without checking it again.
class Dump : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        // Both boilers start in mode 1, oil only, before the panel opens, so its first drawing
        // already works from a known plant.
        Firing_Mode[1] = Firing_Mode[2] = 1;
        panel = Open<Steam_Dump>("Steam_Dump");
        ASSERT_NE(panel, nullptr);
    }
    // Looks for an edit box first and falls back to a label, so the tests can read either kind by
    // name. The name must exist as one of the two, and index -1 stands for a control outside an
    // array.
    QString Text(const char *name, int index = -1) const
    {
        if (auto *box = Control<QLineEdit>(panel, name, index))
            return box->text();
        return Control<QLabel>(panel, name, index)->text();
    }
    int32_t Fill(int k) const { return Control<Shape>(panel, "DUMP_shape", k)->FillColor(); }
    TamskValveV1_2 *Symbol(const char *name, int index) const
    {
        return Control<TamskValveV1_2>(panel, name, index);
    }
    Steam_Dump *panel = nullptr;
};

TEST_F(Dump, ControlValveOpeningIsRoundedBeforeItIsShownAndColoured)
{
    // The colour must come from the rounded opening: 0.6 becomes 1 %, whose green is 2.55 rounded
    // to 3, while the raw 0.6 would give about 1.5. A negative opening keeps its sign in the text
    // but is drawn black, and NaN must read as zero in both.
    const struct {
        float position;
        const char *text;
        int32_t colour;
    } cases[] = {
        {99.6f, "100.0 %", RGB(0, 255, 0)}, {100.0f, "100.0 %", RGB(0, 255, 0)},
        {50.0f, "50.0 %", RGB(0, 127, 0)},  {0.6f, "1.0 %", RGB(0, 3, 0)},
        {0.4f, "0.0 %", RGB(0, 0, 0)},      {-2.0f, "-2.0 %", RGB(0, 0, 0)},
        {NAN, "0.0 %", RGB(0, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        Dump_Valve_Position[1] = c.position;
        // The second valve is held at zero so that a readout taking the wrong element shows up in
        // the last expectation.
        Dump_Valve_Position[2] = 0;
        Refresh(panel);
        EXPECT_EQ(Text("Steam_Dump_CV_position", 1), c.text);
        EXPECT_EQ(Symbol("BV_Steam_Dump", 1)->ColourOpen(), c.colour);
        EXPECT_EQ(Symbol("BV_Steam_Dump", 1)->ColourClosed(), c.colour);
        EXPECT_EQ(Text("Steam_Dump_CV_position", 2), "0.0 %") << "the other valve's own";
    }
}

TEST_F(Dump, PermissiveLampsFollowFiringModesVacuumAndSeaWaterOutlet)
{
    constexpr int32_t G = Steam_Dump::Green, R = Steam_Dump::Red;
    // Mode 2 or 3 on one boiler is enough for the gas lamp. The third row sits exactly on both
    // limits and must still be green. As 0.2f is slightly larger than the double 0.2, a plain
    // double comparison against 0.2 would turn its vacuum lamp red.
    const struct {
        int16_t stbd, port;
        float condenser, seaOut;
        int32_t gas, vacuum, sea;
    } cases[] = {
        {1, 1, 0.065f, 30.0f, R, G, G}, // both on oil only
        {2, 1, 0.065f, 30.0f, G, G, G}, // one boiler DUAL
        {1, 3, 0.2f, 70.0f, G, G, G},   // the limits themselves permit
        {3, 3, 0.21f, 70.5f, G, R, R},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stbd << c.port << " " << c.condenser << " " << c.seaOut);
        Firing_Mode[1] = c.stbd;
        Firing_Mode[2] = c.port;
        STEAM_reals[3] = c.condenser;
        STEAM_reals[326] = c.seaOut;
        Refresh(panel);
        EXPECT_EQ(Fill(0), c.gas);
        EXPECT_EQ(Fill(1), c.vacuum);
        EXPECT_EQ(Fill(2), c.sea);
    }
}

TEST_F(Dump, HotwellLevelInInchesOrMillimetresAndItsTankHeldToTheScale)
{
    auto *tank = Symbol("Hotwell_tank", -1);
    ASSERT_NE(tank, nullptr);
    // The tank fills over 8 inches: 4.2 / 8 is 52.5 %, expected as 52, and 2.5 / 8 is 31.25 %,
    // expected as 31. The level is held to 0 to 100 while the text shows the true reading, as at
    // 9.5 and -1. Units change the text alone: 2.5 in reads 63.5 mm with the tank still at 31.
    const struct {
        bool si;
        float inches;
        const char *text;
        int level;
    } cases[] = {
        {false, 8.0f, "8.0 in", 100}, {false, 9.5f, "9.5 in", 100}, {false, 4.2f, "4.2 in", 52},
        {false, -1.0f, "-1.0 in", 0}, {true, 2.5f, "63.5 mm", 31},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inches);
        Set_SI_Units(c.si);
        STEAM_reals[465] = c.inches;
        Refresh(panel);
        EXPECT_EQ(Text("Z_Hotwell"), c.text);
        EXPECT_EQ(tank->Level(), c.level);
    }
}

TEST_F(Dump, CaptionsAndPressuresInTheThreeUnitSets)
{
    STEAM_reals[381] = 60.2f;
    STEAM_reals[458] = 13.5f;
    STEAM_reals[304] = 37.0f;
    Advanced_Mode = -1;
    // The plant values are in bar and degrees Celsius: 60.2 bar * 14.504 is 873 psi, 13.5 bar is
    // 196 psi, and 37 degrees C is 98.6, shown as 99 degrees F. In MPa the steam pressure has two
    // decimals and the condensate one, so 1.35 reads 1.4. The trailing blanks in the psi text are
    // part of the match.
    const struct {
        bool si, mpa;
        const char *caption, *steam, *condensate, *hotwell;
    } cases[] = {
        {false, false, "875 psi De-Superheated Steam", "873 psi", "196 psi  ", "99\u00B0F"},
        {true, false, "60.3 Bar De-Superheated Steam", "60.2 Bar", "13.5 Bar", "37\u00B0C"},
        {true, true, "6.0 MPa De-Superheated Steam", "6.02 MPa", "1.4 MPa", "37\u00B0C"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        Pressure_In_MPa = c.mpa ? -1 : 0;
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("Label_875"), c.caption);
        EXPECT_EQ(Text("P_875_desup_OUT"), c.steam);
        EXPECT_EQ(Text("P_cond_out"), c.condensate);
        EXPECT_EQ(Text("T_hotwell"), QString::fromUtf8(c.hotwell));
    }
    // The flag is a global, so the -1 of the last case would otherwise outlast this loop.
    Pressure_In_MPa = 0;
}

TEST_F(Dump, CondensatePressureAndItsLineShowOnlyInAdvancedMode)
{
    auto *box = Control<QWidget>(panel, "P_cond_out");
    auto *line = Control<QWidget>(panel, "P_cond_line");
    ASSERT_TRUE(box && line);
    // Going through both modes twice checks that the box and line come back after having been
    // hidden, and not just that they can be hidden.
    for (int16_t mode : {-1, 0, -1, 0}) {
        Advanced_Mode = mode;
        Refresh(panel);
        EXPECT_EQ(box->isVisible(), mode != 0);
        EXPECT_EQ(line->isVisible(), mode != 0);
    }
}

TEST_F(Dump, AMovingDumpValveBlinksUntilItStandsOpenOrClosed)
{
    auto *v = Symbol("BV", 11);
    auto *spray = Symbol("BV", 15);
    // States 1 and 2 are the moving ones and turn the indication over at each refresh, starting
    // from what was last shown: after a steady open at 3, the first refresh in state 2 gives
    // false. State 3 holds it on and state 0 holds it off.
    const struct {
        int16_t state;
        bool shown;
    } steps[] = {{1, true}, {1, false}, {1, true}, {3, true}, {3, true}, {2, false},
                 {2, true}, {0, false}, {0, false}};
    for (const auto &s : steps) {
        LNG_Valve_State[11] = s.state;
        // Valve 15 stands open throughout, so it must stay lit while its neighbour blinks.
        LNG_Valve_State[15] = 3;
        Refresh(panel);
        EXPECT_EQ(v->OpenTopLeft(), s.shown) << s.state;
        EXPECT_EQ(v->OpenBtmRight(), s.shown) << "both indications together";
        EXPECT_TRUE(spray->OpenTopLeft());
    }
}

TEST_F(Dump, LoadHidesTheAirValveAndSpareRunsAndWhitensTheControllerLabels)
{
    // The checks come after a refresh, so what loading has hidden must also stay hidden once the
    // panel is drawn.
    Refresh(panel);
    EXPECT_FALSE(Control<QWidget>(panel, "valve", 13)->isVisible());
    EXPECT_FALSE(Control<QWidget>(panel, "R_line", 1)->isVisible());
    EXPECT_FALSE(Control<QWidget>(panel, "R_line", 2)->isVisible());
    for (int k = 5; k <= 9; ++k)
        EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Label1", k)), Steam_Dump::White) << k;
    EXPECT_EQ(Text("Label1", 6), "Gas Burning");
    EXPECT_EQ(panel->windowTitle(), "Steam Dump");
}

TEST_F(Dump, PumpSymbolsAndValvesOpenTheirPopUpsWithoutAControlPcCheck)
{
    // The station number differs from the control PC's on purpose: the pop-ups must open all the
    // same, and the empty message box list further down shows that no refusal was raised.
    This_PC_number = 3;
    Control_PC_Number = 1; // not the control PC
    // Symbol index and pump number differ, 2 standing for pump 23 and 3 for pump 24, so each pair
    // is checked in the global the pop-up works from.
    for (auto [index, pump] : {std::pair{2, 23}, std::pair{3, 24}}) {
        SCOPED_TRACE(index);
        Click_Control(panel, "Pump1", index);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Selected_Pump, pump);
        EXPECT_EQ(Popup_Pump_2, -1);
        // Visibility is asked relative to the pop-up, which gives the control's own state whether
        // or not the window itself is on screen.
        EXPECT_TRUE(popup->sbyPUMP[0]->isVisibleTo(popup));
        EXPECT_NEAR(Left_Of(popup), Left_Of(panel), 5 * 15.0);
    }
    for (int n : {270, 273, 275}) {
        Click_Control(panel, "valve", n);
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_EQ(Selected_Valve, n);
        EXPECT_EQ(LNG_Valve_Selected, 0);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // The dump valves and the pump buttons operate nothing.
    Unload_Panel(QStringLiteral("Valve_Control"));
    // The pop-up left by the loop above is unloaded and the sent list emptied first, so anything
    // found below can come only from the four clicks that follow.
    sender.sent.clear();
    Click_Control(panel, "BV", 11);
    Click_Control(panel, "BV", 16);
    Click_Control(panel, "ONpump", 2);
    Click_Control(panel, "OFFpump", 3);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Pressed(), QStringList{});
}

TEST_F(Dump, HotwellAndCondensatePressureOpenTheSetPointEditorOnTheirAlarms)
{
    Register_Alarm_Windows();
    // The condensate box is hidden outside advanced mode, so the mode is set and drawn before that
    // box is clicked.
    Advanced_Mode = -1;
    Refresh(panel);
    Click_Control(panel, "Z_Hotwell");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 92, 0, 0}));
    Click_Control(panel, "P_cond_out");
    // The hotwell uses the second slot with row 92 and the condensate the third with row 99. The
    // second slot must be back at 0 here, so each click replaces the whole selection.
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 99, 0}));

    // Their lamps: green while the alarm stands clear, red with it.
    alarm_[92] = 255;
    Refresh(panel);
    // Raising alarm 92 alone must redden one box and leave the other green, which shows that each
    // box reads its own alarm.
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Z_Hotwell")), Steam_Dump::Red);
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "P_cond_out")), Steam_Dump::Green);
}

TEST_F(Dump, CondensateButtonLeadsToThePlantsCondensatePanel)
{
    for (auto [variant, target] : {std::pair{1, "Condensate_4"},
                                   std::pair{0, "Condensate_with_VAC_Pumps"}}) {
        SCOPED_TRACE(target);
        // The previous pass ended with the panel hidden behind its successor, so it is shown again
        // before each click.
        Show_And_Start(panel);
        // This word selects the target panel when the button is clicked: 1 leads to Condensate_4
        // and 0 to the one with vacuum pumps.
        STEAM_words[19] = int16_t(variant);
        Click_Control(panel, "Command3");
        QWidget *shown = Shown_Popup(target);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_NEAR(Left_Of(shown), Left_Of(panel), 5 * 15.0);
    }
}
