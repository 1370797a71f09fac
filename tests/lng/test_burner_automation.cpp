// Burner management: AUTO permission and actual firing mode from the flames,
// the firing-mode changes in AUTO with the oil burners' push buttons, the
// four second-burner routines with their timers, and the automatic purges.
#include "LNGBurnerAutomation.h"
#include "LNGModel.h"
#include "LNGValves.h"
#include "LNG_Burner_Support.h"
#include "PlantArrays.h"

#include <vector>

namespace {

class BurnerAutomation : public LNG_Burner_Test
{};

using Inputs = std::vector<int16_t>;

// Flames of one boiler's first and second burner.
struct Flames {
    bool fo1, fo2, gas1, gas2;
};

void Light(int b, Flames f)
{
    // Boiler b owns burners 2b - 1 and 2b, so boiler 2 has 3 and 4. Flags here are -1 for true and
    // 0 for false.
    const int first = 2 * b - 1;
    FO_Flame[first] = f.fo1 ? -1 : 0;
    FO_Flame[first + 1] = f.fo2 ? -1 : 0;
    Gas_Flame[first] = f.gas1 ? -1 : 0;
    Gas_Flame[first + 1] = f.gas2 ? -1 : 0;
}

// Boiler b in AUTO on the flames given, with mode s selected.
void In_Auto(int b, Flames f, int16_t selected)
{
    Light(b, f);
    Burner_Auto_Mode[b] = -1;
    // Given by hand, because gas flames on both burners leave the permission as it was, while an
    // oil flame would grant it.
    Burner_Auto_Permitted[b] = -1;
    Firing_Mode_Selected[b] = selected;
}

constexpr Flames Oil_Only{true, false, false, false};
constexpr Flames Both_Dual{true, true, true, true};

} // namespace

TEST_F(BurnerAutomation, AutoPermissionAndActualModeFollowTheFlames)
{
    struct Case {
        const char *what;
        Flames flames;
        int16_t autoBefore, permittedBefore;
        int16_t autoAfter, permittedAfter, mode;
    };
    // An oil flame on either burner grants the permission but does not switch AUTO on. Gas alone
    // on both burners leaves the two flags as they were. Gas on one burner only, or no flame at
    // all, clears both. The mode is 1 without gas, 2 with oil and gas on any of the two burners,
    // and 3 on gas alone.
    const Case cases[] = {
        {"oil on burner 2", {false, true, false, false}, 0, 0, 0, -1, 1},
        {"oil and gas on burner 1", {true, false, true, false}, -1, 0, -1, -1, 2},
        {"oil on 2, gas on 1", {false, true, true, false}, -1, -1, -1, -1, 2},
        {"gas on both, AUTO kept", {false, false, true, true}, -1, -1, -1, -1, 3},
        {"gas on both, MAN not permitted kept", {false, false, true, true}, 0, 0, 0, 0, 3},
        {"gas on both, permitted in MAN kept", {false, false, true, true}, 0, -1, 0, -1, 3},
        {"gas burner 2 out", {false, false, true, false}, -1, -1, 0, 0, 3},
        {"gas burner 1 out", {false, false, false, true}, -1, -1, 0, 0, 3},
        {"no flame at all", {false, false, false, false}, -1, -1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        for (int b = 1; b <= 2; ++b) {
            SCOPED_TRACE(testing::Message() << c.what << ", boiler " << b);
            Init_LNG_Model();
            Light(b, c.flames);
            // The other boiler burns oil only, so its mode has to come out as 1 whatever the case
            // does to boiler b; a mix-up of the burner indices would show there.
            Light(3 - b, Oil_Only);
            Burner_Auto_Mode[b] = c.autoBefore;
            Burner_Auto_Permitted[b] = c.permittedBefore;
            Firing_Mode_Selected[b] = 2; // would start the oil burners in AUTO on gas
            Burner_Auto_Step();
            EXPECT_EQ(Burner_Auto_Mode[b], c.autoAfter);
            EXPECT_EQ(Burner_Auto_Permitted[b], c.permittedAfter);
            EXPECT_EQ(Firing_Mode[b], c.mode);
            EXPECT_EQ(Firing_Mode[3 - b], 1);
            // The selection was set to 2 before the step, so finding the actual mode in it proves
            // that MAN overwrites it. No button may be pressed either.
            if (c.autoAfter == 0) {
                EXPECT_EQ(Firing_Mode_Selected[b], c.mode); // MAN: the selection follows
                EXPECT_EQ(Pressed(), Inputs{});
            }
            model.Clear();
        }
    }
}

TEST_F(BurnerAutomation, ModeChangesInAutoPressTheOilBurnersButtonsEveryStepWhileThePairStands)
{
    struct Case {
        const char *what;
        int b;
        Flames flames;
        int16_t selected;
        Inputs pressed;
    };
    // The first burner's button is expected before the second's: going to DUAL on PORT, 164 is for
    // burner 3 and 162 for burner 4. The last three cases press nothing, either because the
    // selected mode is already the actual one or because the pair of modes has no oil button to
    // press.
    const Case cases[] = {
        {"STBD DUAL to GAS", 1, Both_Dual, 3, {82, 80}},
        {"PORT DUAL to GAS", 2, Both_Dual, 3, {163, 161}},
        {"STBD GAS to DUAL", 1, {false, false, true, true}, 2, {83, 81}},
        {"PORT GAS to DUAL", 2, {false, false, true, true}, 2, {164, 162}},
        {"GAS selected on oil only", 1, Oil_Only, 3, {}},
        {"FO selected on gas only", 2, {false, false, true, true}, 1, {}},
        {"steady GAS", 1, {false, false, true, true}, 3, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Init_LNG_Model();
        Light(3 - c.b, Oil_Only);
        In_Auto(c.b, c.flames, c.selected);
        model.Clear();
        // The flames stay as set, since nothing here turns a press into a flame. The mode
        // therefore still differs from the selection at each step, and the same buttons are
        // expected again, as one step's presses and not a growing list.
        for (int step = 0; step < 3; ++step) {
            Burner_Auto_Step();
            EXPECT_EQ(Pressed(), c.pressed) << step;
        }
        EXPECT_EQ(Firing_Mode_Selected[c.b], c.selected);
        // Oil buttons are the only means used for these changes; a gas start flag set here would
        // mean the wrong branch ran.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Burner_Gas_Start[i], 0);
    }
}

TEST_F(BurnerAutomation, FOToDualLightsThePermittedBurnersAndDualToFOShutsBothAtOnce)
{
    for (int b = 1; b <= 2; ++b) {
        SCOPED_TRACE(testing::Message() << "boiler " << b);
        const int first = 2 * b - 1;
        const int second = first + 1;
        Init_LNG_Model();
        In_Auto(b, Oil_Only, 2);
        // Permission is checked per burner, not per boiler: the first burner stays at 0 until its
        // own flag is set further down.
        Burner_Start_Permitted[second] = -1; // only the second burner may start
        Burner_Auto_Step();
        EXPECT_EQ(Burner_Gas_Start[first], 0);
        EXPECT_EQ(Burner_Gas_Start[second], -1);
        Burner_Gas_Start[second] = 0; // cleared: given again while the pair stands
        Burner_Auto_Step();
        EXPECT_EQ(Burner_Gas_Start[second], -1);
        Burner_Start_Permitted[first] = -1;
        Burner_Auto_Step();
        EXPECT_EQ(Burner_Gas_Start[first], -1);

        // DUAL to FO: both gas burners in one step.
        Light(b, Both_Dual);
        Firing_Mode_Selected[b] = 1;
        // Both start flags are raised beforehand, so that the zeros expected after the step show
        // they were really withdrawn.
        Burner_Gas_Start[first] = Burner_Gas_Start[second] = -1;
        Burner_Auto_Step();
        for (int i : {first, second}) {
            EXPECT_EQ(Burner_Gas_Start[i], 0) << i;
            // Shutting a gas burner takes three things: its start flag is cleared and both its
            // shut-off valve and its gas valve get a close command.
            EXPECT_EQ(LNG_Valve_Close_Cmd[Burner_Shutoff_Valve[i]], -1) << i;
            EXPECT_EQ(LNG_Valve_Close_Cmd[Burner_Gas_Valve[i]], -1) << i;
        }
        EXPECT_EQ(Pressed(), Inputs{});
        // The other boiler's burners are left alone.
        for (int i : {5 - second, 5 - first}) {
            // For boiler 1 (burners 1 and 2) the indices are 3 and 4, for boiler 2 they are 1 and
            // 2.
            EXPECT_EQ(LNG_Valve_Close_Cmd[Burner_Gas_Valve[i]], 0) << i;
            EXPECT_EQ(Burner_Gas_Start[i], 0) << i;
        }
    }
}

// The timer is compared with 60 s before it is advanced by 0.5 s. Step 121 still finds 60.0 and
// raises it to 60.5; step 122 finds 60.5 and presses the button. From then on the timer stands
// still.
TEST_F(BurnerAutomation, TheOilSecondBurnerStartsAtThe122ndStepAboveNinetyFivePercent)
{
    for (int b = 1; b <= 2; ++b) {
        SCOPED_TRACE(testing::Message() << "boiler " << b);
        Init_LNG_Model();
        In_Auto(b, Oil_Only, 1);
        // Element 193 is the STBD oil valve's position and 194 the PORT one's, both in percent.
        const int valve = b == 1 ? 193 : 194;
        STEAM_reals[valve] = 95.5f;
        STEAM_reals[b == 1 ? 194 : 193] = 100; // the other boiler is in MAN
        const int16_t start = b == 1 ? 81 : 162;
        for (int step = 1; step <= 121; ++step) {
            Burner_Auto_Step();
            ASSERT_EQ(Pressed(), Inputs{}) << step;
        }
        EXPECT_EQ(FO_Burner_Start_Timer[b], 60.5f);
        Burner_Auto_Step();
        EXPECT_EQ(Pressed(), Inputs{start});
        Burner_Auto_Step();
        EXPECT_EQ(Pressed(), Inputs{start}); // again every step while the flame stays out
        EXPECT_EQ(FO_Burner_Start_Timer[b], 60.5f);
        // Burner 2b is the second burner of boiler b. Once it is lit the start button is no longer
        // pressed, though the valve is still above 95 %.
        FO_Flame[2 * b] = -1;
        Burner_Auto_Step();
        EXPECT_EQ(Pressed(), Inputs{});
        // 95 % exactly is not above the threshold: the timer starts again.
        STEAM_reals[valve] = 95.0f;
        Burner_Auto_Step();
        EXPECT_EQ(FO_Burner_Start_Timer[b], 0.0f);
        STEAM_reals[valve] = 0;
    }
}

TEST_F(BurnerAutomation, TheOilSecondBurnerStopsAtTheSixthStepBelowFivePercent)
{
    // Both oil burners must be lit, or there would be no second burner to stop.
    In_Auto(2, {true, true, false, false}, 1);
    STEAM_reals[194] = 4.5f;
    for (int step = 1; step <= 5; ++step) {
        Burner_Auto_Step();
        ASSERT_EQ(Pressed(), Inputs{}) << step;
    }
    // The wait is far shorter than for a start. At half a second a step, 2.5 s have been counted
    // when the sixth step begins, and 2.0 s were not enough on the fifth.
    Burner_Auto_Step();
    EXPECT_EQ(Pressed(), Inputs{161});
    // Exactly 5 % is not below the limit, so the timer is cleared and the button is released.
    STEAM_reals[194] = 5.0f;
    Burner_Auto_Step();
    EXPECT_EQ(FO_Burner_Stop_Timer[2], 0.0f);
    EXPECT_EQ(Pressed(), Inputs{});
}

TEST_F(BurnerAutomation, InDualTheBOGValveStartsAndStopsTheSecondGasBurner)
{
    // Steady DUAL on the first burner's oil and gas flames.
    In_Auto(1, {true, false, true, false}, 2);
    BOG_Valve_Position[1] = 96;
    // The gas start needs this permission as well as the elapsed time; the oil start above works
    // without it.
    Burner_Start_Permitted[2] = -1;
    for (int step = 1; step <= 121; ++step) {
        Burner_Auto_Step();
        ASSERT_EQ(Burner_Gas_Start[2], 0) << step;
    }
    // This is step 122, the same count as for the oil burner's start, but the result is a gas
    // start flag and not a button.
    Burner_Auto_Step();
    EXPECT_EQ(Burner_Gas_Start[2], -1);

    // Burning on both, the BOG valve nearly shut: the second one goes out
    // after 60 s.
    Burner_Gas_Start[2] = -1;
    Gas_Flame[2] = -1;
    BOG_Valve_Position[1] = 4;
    // The gas stop waits as long as the gas start, unlike the oil stop with its six steps.
    for (int step = 1; step <= 121; ++step) {
        Burner_Auto_Step();
        ASSERT_EQ(LNG_Valve_Close_Cmd[9], 0) << step;
    }
    EXPECT_EQ(Gas_Burner_Start_Timer[1], 0.0f);
    Burner_Auto_Step();
    // Valves 7 and 9 belong to burner 2. They are closed together and the start flag is withdrawn,
    // as in the change from DUAL to FO.
    EXPECT_EQ(LNG_Valve_Close_Cmd[7], -1);
    EXPECT_EQ(LNG_Valve_Close_Cmd[9], -1);
    EXPECT_EQ(Burner_Gas_Start[2], 0);

    // 5 % and 95 % exactly reset their timers.
    for (float position : {5.0f, 95.0f}) {
        // Both timers are put in mid-count, so that a zero afterwards can only come from a reset.
        // Neither 5 % nor 95 % lies outside the band, and one step must clear both.
        Gas_Burner_Start_Timer[1] = Gas_Burner_Stop_Timer[1] = 30;
        BOG_Valve_Position[1] = position;
        Burner_Auto_Step();
        EXPECT_EQ(Gas_Burner_Start_Timer[1], 0.0f) << position;
        EXPECT_EQ(Gas_Burner_Stop_Timer[1], 0.0f) << position;
    }
}

TEST_F(BurnerAutomation, ATimerKeepsItsValueWhileItsRoutineIsNotCalledAndResumesFromIt)
{
    In_Auto(1, Oil_Only, 3); // GAS selected on oil only: no second-burner logic
    STEAM_reals[193] = 99;
    // Values in mid-count show the difference between a timer that is held and one that is reset.
    FO_Burner_Start_Timer[1] = 40;
    FO_Burner_Stop_Timer[1] = 1;
    // 130 steps are more than the 122 a start needs from zero, so a timer that still ran would
    // have pressed a button by now.
    for (int step = 0; step < 130; ++step)
        Burner_Auto_Step();
    EXPECT_EQ(FO_Burner_Start_Timer[1], 40.0f);
    EXPECT_EQ(FO_Burner_Stop_Timer[1], 1.0f);
    EXPECT_EQ(Pressed(), Inputs{});
    // MAN leaves them too.
    Burner_Auto_Mode[1] = 0;
    Burner_Auto_Step();
    EXPECT_EQ(FO_Burner_Start_Timer[1], 40.0f);

    Burner_Auto_Mode[1] = -1;
    Firing_Mode_Selected[1] = 1;
    Burner_Auto_Step();
    // Counting goes on from 40 and gives 40.5. The stop timer is cleared at the same step, because
    // 99 % is not below 5 %.
    EXPECT_EQ(FO_Burner_Start_Timer[1], 40.5f);
    EXPECT_EQ(FO_Burner_Stop_Timer[1], 0.0f);
    // Forty more steps take the timer from 40.5 to 60.5 and the forty-first presses the button,
    // hence exactly one press in the list.
    for (int step = 0; step < 41; ++step)
        Burner_Auto_Step();
    EXPECT_EQ(Pressed(), Inputs{81});
}

TEST_F(BurnerAutomation, BoilersInAutoStartThePurgesTheyNeed)
{
    // Sets up a plant in which all seven purges may start: both boilers in AUTO and each
    // permission given. Each case below starts from it again.
    auto Ready = [] {
        Init_LNG_Model();
        Main_Line_Purge_Permitted = -1;
        for (int b = 1; b <= 2; ++b) {
            Burner_Auto_Mode[b] = -1;
            Header_Purge_Permitted[b] = -1;
        }
        for (int i = 1; i <= 4; ++i)
            Burner_Purge_Permitted[i] = -1;
    };
    Ready();
    Start_Auto_Purges();
    EXPECT_EQ(Main_Line_Purge_Active, -1);
    for (int b = 1; b <= 2; ++b)
        EXPECT_EQ(Header_Purge_Active[b], -1) << b;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Burner_Purge_Active[i], -1) << i;

    struct Case {
        const char *what;
        void (*change)();
        bool mainLine, header1, header2, burner2, burner3;
    };
    // Each case takes away one condition, and false marks the purges that must then stay off. PORT
    // in MAN also stops the main line's purge, which needs both boilers in AUTO. A valve blocks
    // its purge in any state but shut: 1, 2 and 3 each appear once.
    const Case cases[] = {
        {"PORT in MAN", [] { Burner_Auto_Mode[2] = 0; }, false, true, false, true, false},
        {"master gas valve opening", [] { LNG_Valve_State[19] = 1; }, false, true, true, true,
         true},
        {"main line purged", [] { Main_Line_Purged = -1; }, false, true, true, true, true},
        {"main line not permitted", [] { Main_Line_Purge_Permitted = 0; }, false, true, true,
         true, true},
        {"STBD emergency valve closing", [] { LNG_Valve_State[3] = 2; }, true, false, true, true,
         true},
        {"PORT header purged", [] { Header_Purged[2] = -1; }, true, true, false, true, true},
        {"STBD header not permitted", [] { Header_Purge_Permitted[1] = 0; }, true, false, true,
         true, true},
        {"burner 2 shut-off open", [] { LNG_Valve_State[7] = 3; }, true, true, true, false,
         true},
        {"burner 3 purged", [] { Burner_Purged[3] = -1; }, true, true, true, true, false},
        {"burner 3 not permitted", [] { Burner_Purge_Permitted[3] = 0; }, true, true, true, true,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ready();
        c.change();
        Start_Auto_Purges();
        EXPECT_EQ(Main_Line_Purge_Active != 0, c.mainLine);
        EXPECT_EQ(Header_Purge_Active[1] != 0, c.header1);
        EXPECT_EQ(Header_Purge_Active[2] != 0, c.header2);
        EXPECT_EQ(Burner_Purge_Active[2] != 0, c.burner2);
        EXPECT_EQ(Burner_Purge_Active[3] != 0, c.burner3);
        // Burner 1 is the control: no case touches its conditions, so its purge has to start each
        // time.
        EXPECT_EQ(Burner_Purge_Active[1], -1);
    }
}

