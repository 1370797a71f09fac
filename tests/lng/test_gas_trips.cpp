// Gas detection and the protective functions of the gas plant: the detector
// thresholds and the fans' supply, flame-out, the master fuel-gas trip, the
// boiler gas trips and the LD compressor trips with the start from standby,
// their latching and resets, and the alarms 420..450 they raise.
#include "AlarmTable.h"
#include "LNGBlocks.h"
#include "LNGGasDetection.h"
#include "LNGGasNetwork.h"
#include "LNGModel.h"
#include "LNGTrips.h"
#include "LNG_Scenario_Support.h"
#include "PlantArrays.h"

#include <functional>
#include <initializer_list>

namespace {

// The alarm table is emptied on both sides of each test, so an alarm raised by one test can
// neither satisfy nor spoil the alarm checks of the next.
class GasTrips : public LNG_Scenario_Test
{
protected:
    void SetUp() override
    {
        LNG_Scenario_Test::SetUp();
        Clear_Alarm_Table();
    }
    void TearDown() override
    {
        // The order mirrors SetUp: the table is cleared first, while the base fixture is still
        // standing, and the base is taken down last.
        Clear_Alarm_Table();
        LNG_Scenario_Test::TearDown();
    }
};

// The four readings with their LNG reals and flags.
struct Detector {
    // Also gives the index in Gas_Leak_Setting, which is this number less 4: real 5 goes to
    // setting 1 and real 8 to setting 4.
    int16_t real;
    float *reading;
    int16_t *alarm, *trip;
};
const Detector Detectors[] = {
    {5, &Gas_Vent_LEL[1], &Gas_Vent_Alarm[1], &Gas_Vent_Trip[1]},
    {6, &Gas_Vent_LEL[2], &Gas_Vent_Alarm[2], &Gas_Vent_Trip[2]},
    {7, &Gas_Hood_LEL[1], &Gas_Hood_Alarm[1], &Gas_Hood_Trip[1]},
    {8, &Gas_Hood_LEL[2], &Gas_Hood_Alarm[2], &Gas_Hood_Trip[2]},
};

// Looks at indices 0 to 10, wider than the causes that can trip, so a stray write to 0, 9 or 10 is
// noticed too.
bool Any_FG_Cause()
{
    for (int i = 0; i <= 10; ++i) {
        if (FG_Trip_Cause[i] != 0)
            return true;
    }
    return false;
}

} // namespace

// Sends each reading to one detector at a time. Both thresholds are inclusive: 30 raises the alarm
// and 29.999 does not, 50 trips and 49.999 does not.
TEST_F(GasTrips, DetectorsAlarmFromThirtyAndTripFromFiftyPercentLEL)
{
    struct Reading {
        float lel;
        int16_t alarm, trip;
    };
    // The order matters. The last row falls from 100 to 0 with no reset in between, which shows
    // that the detector flags follow the reading and do not latch. It also leaves each detector
    // clear before the next one is tried.
    const Reading readings[] = {{29.999f, 0, 0}, {30, -1, 0}, {49.999f, -1, 0}, {50, -1, -1},
                                {100, -1, -1},   {0, 0, 0}};
    for (const Detector &d : Detectors) {
        for (const Reading r : readings) {
            SCOPED_TRACE(testing::Message() << "LNG real " << d.real << " at " << r.lel);
            Send_LNG_Real(d.real, r.lel);
            EXPECT_EQ(Gas_Leak_Setting[d.real - 4], r.lel) << "the command hands it on";
            // A reading is never negative in this table, so -1 is a marker: if the detection step
            // wrote the reading back to the setting, the check after the step would no longer find
            // it.
            Gas_Leak_Setting[d.real - 4] = -1; // the step must not copy it
            Gas_Detection_Step();
            EXPECT_EQ(*d.alarm, r.alarm);
            EXPECT_EQ(*d.trip, r.trip);
            EXPECT_EQ(Gas_Leak_Setting[d.real - 4], -1.0f);
            for (const Detector &other : Detectors) {
                // Comparing addresses skips the detector under test; the other three must show
                // neither alarm nor trip, so no reading reaches a neighbour's flags.
                if (&other != &d)
                    EXPECT_EQ(*other.alarm | *other.trip, 0);
            }
        }
    }
}

// Sets the unlatched detector flags against the latched master trip. The hood reading trips cause
// 3, its fall clears the detector alone, and only command 17 clears the cause.
TEST_F(GasTrips, AReadingBackBelowThirtyClearsTheFlagsButNotTheMasterTrip)
{
    Send_LNG_Real(8, 50);
    Half_Second(); // the detector trips
    Half_Second(); // and the master trip takes it
    ASSERT_EQ(FG_Trip_Cause[3], -1);
    Send_LNG_Real(8, 29.5f);
    Half_Second();
    EXPECT_EQ(Gas_Hood_Alarm[2] | Gas_Hood_Trip[2], 0);
    EXPECT_EQ(FG_Trip_Cause[3], -1);
    EXPECT_EQ(FG_Trip, -1);
    // The reset holds because the detector is already clear; with the reading still at 50 the next
    // master trip step would find the cause again.
    Send_LNG_Logical(17, -1);
    Half_Second();
    EXPECT_FALSE(Any_FG_Cause());
    EXPECT_EQ(FG_Trip, 0);
}

TEST_F(GasTrips, ExtractionFansRunOnlyWhileTheirSupplyCharacterIsOne)
{
    // NUL: the model has not been read out yet (the first step after program
    // start), which says nothing of the supply.
    for (char supply : {'0', '2', '\0', '1'}) {
        SCOPED_TRACE(testing::Message() << "character 468 " << int(supply));
        // The string is indexed from 0, so index 467 is character 468.
        State_String[467] = supply;
        // The flags are set afresh for each character, since a failed supply in the round before
        // has dropped them.
        for (int16_t fan = 1; fan <= 4; ++fan)
            Send_LNG_Logical(fan, -1);
        // Running is -1, all bits set, so the AND of the four flags is -1 only if each one of them
        // is -1.
        EXPECT_EQ(Vent_Fan_Running[1] & Vent_Fan_Running[2] & Hood_Fan_Running[1]
                      & Hood_Fan_Running[2],
                  -1)
            << "the command sets the flags";
        Half_Second();
        // Only '1' and NUL keep the fans going. Any other character counts as a lost supply, which
        // is why '2' is tried beside '0'.
        const int16_t running = supply == '1' || supply == '\0' ? -1 : 0;
        EXPECT_EQ(Vent_Fan_Running[1], running);
        EXPECT_EQ(Vent_Fan_Running[2], running);
        EXPECT_EQ(Hood_Fan_Running[1], running);
        EXPECT_EQ(Hood_Fan_Running[2], running);
    }
}

// Puts each quantity exactly on its limit, where nothing may happen, and then just beyond it,
// where the function must act. Changing a comparison from strict to inclusive fails the first row
// of a pair.
TEST_F(GasTrips, EveryLimitIsStrict)
{
    struct Case {
        const char *what;
        std::function<void()> set;
        std::function<void()> step;
        int16_t *flag;
        // The meaning depends on the flag pointed at: for a trip cause -1 is tripped, for a gas
        // flame -1 is still alight, and for LD_State it is the state number itself.
        int16_t expected;
    };
    // A header pressure trips its boiler only while one of that boiler's burners has a gas flame,
    // so a flame is lit as well: burner 2 for node 5, burner 3 for node 6.
    auto header = [](int node, float p) {
        return [node, p] {
            Gas_Node_Pressure[node] = p;
            Gas_Flame[node == 5 ? 2 : 3] = -1;
        };
    };
    // All four compressor valves are opened because a shut valve trips a running compressor by
    // itself and would hide the pressure limit being tried.
    auto running = [](float p1, float p3, int16_t state) {
        return [p1, p3, state] {
            Put_Open({53, 54, 55, 56});
            LD_State[1] = state;
            Gas_Node_Pressure[1] = p1;
            Gas_Node_Pressure[3] = p3;
        };
    };
    auto node3 = [](float t) { return [t] { Gas_Node_Temp[3] = t; }; };
    // The flame must be lit beforehand, as the flame-out check can only put it out. Flow 8 feeds
    // burner 1.
    auto flow = [](float f) {
        return [f] {
            Gas_Flame[1] = -1;
            Gas_Flow[8] = f;
        };
    };
    const Case cases[] = {
        {"STBD header 110 kPa", header(5, 110), Stbd_Gas_Trip_Step, &Stbd_Gas_Trip_Cause[1], 0},
        {"STBD header 109.99", header(5, 109.99f), Stbd_Gas_Trip_Step, &Stbd_Gas_Trip_Cause[1], -1},
        {"STBD header 260 kPa", header(5, 260), Stbd_Gas_Trip_Step, &Stbd_Gas_Trip_Cause[2], 0},
        {"STBD header 260.01", header(5, 260.01f), Stbd_Gas_Trip_Step, &Stbd_Gas_Trip_Cause[2], -1},
        {"PORT header 110 kPa", header(6, 110), Port_Gas_Trip_Step, &Port_Gas_Trip_Cause[1], 0},
        {"PORT header 109.99", header(6, 109.99f), Port_Gas_Trip_Step, &Port_Gas_Trip_Cause[1], -1},
        {"PORT header 260 kPa", header(6, 260), Port_Gas_Trip_Step, &Port_Gas_Trip_Cause[2], 0},
        {"PORT header 260.01", header(6, 260.01f), Port_Gas_Trip_Step, &Port_Gas_Trip_Cause[2], -1},
        {"node 3 at 0.8 C", node3(0.8f), FG_Trip_Step, &FG_Trip_Cause[4], 0},
        {"node 3 at 0.79 C", node3(0.79f), FG_Trip_Step, &FG_Trip_Cause[4], -1},
        {"suction 102 kPa", running(102, 200, 3), LD_Compressor_Trip_Step, &LD_LP_Trip[1], 0},
        {"suction 101.99", running(101.99f, 200, 3), LD_Compressor_Trip_Step, &LD_LP_Trip[1], -1},
        {"discharge 242 kPa", running(110, 242, 1), LD_Compressor_Trip_Step, &LD_HP_Trip[1], 0},
        {"discharge 242.01", running(110, 242.01f, 1), LD_Compressor_Trip_Step, &LD_HP_Trip[1], -1},
        {"standby at 150 kPa", running(110, 150, 2), LD_Compressor_Trip_Step, &LD_State[1], 2},
        {"standby at 149.99", running(110, 149.99f, 2), LD_Compressor_Trip_Step, &LD_State[1], 1},
        {"burner 1 at 0.0045 kg/s", flow(0.0045f), Check_Gas_Flame_Out, &Gas_Flame[1], -1},
        {"burner 1 at 0.00449", flow(0.00449f), Check_Gas_Flame_Out, &Gas_Flame[1], 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Trip causes latch, so without a fresh model a case that trips would leave its flag set
        // for the next case on the same limit.
        Init_LNG_Model();
        c.set();
        // Only the one function under test runs. A whole model step would recompute the pressures
        // and flows just set.
        c.step();
        EXPECT_EQ(*c.flag, c.expected);
    }
}

TEST_F(GasTrips, EachBurnerGoesOutOnItsOwnFlow)
{
    for (int out = 1; out <= 4; ++out) {
        for (int i = 1; i <= 4; ++i) {
            Gas_Flame[i] = -1;
            // Burner_Flow gives the index of the flow that feeds a burner. 0.001 kg/s lies below
            // the 0.0045 limit and 0.2 well above it, so exactly one flame may go out.
            Gas_Flow[Burner_Flow[i]] = i == out ? 0.001f : 0.2f;
        }
        Check_Gas_Flame_Out();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Gas_Flame[i], i == out ? 0 : -1) << "burner " << out << " starved";
    }
    // Flame-out only puts flames out.
    Gas_Flame[2] = 0;
    // Flow 10 is burner 2's. Ample gas must not relight a flame that is out.
    Gas_Flow[10] = 1;
    Check_Gas_Flame_Out();
    EXPECT_EQ(Gas_Flame[2], 0);
}

TEST_F(GasTrips, TheMasterTripTakesEachCauseAndClosesTheMasterValveEveryStep)
{
    struct Cause {
        int cause;
        std::function<void()> set;
    };
    // Valve 18 is tried in states 1 and 2 because cause 2 needs only that it has left the shut
    // state, not that it is fully open. For causes 3, 5 and 6 a single detector or fan is enough,
    // while cause 7 takes both boilers together.
    const Cause causes[] = {
        {2, [] { LNG_Valve_State[18] = 1; }},
        {2, [] { LNG_Valve_State[18] = 2; }},
        {3, [] { Gas_Vent_Trip[2] = -1; }},
        {3, [] { Gas_Hood_Trip[1] = -1; }},
        {4, [] { Gas_Node_Temp[3] = -5; }},
        {5, [] { Vent_Fan_Running[1] = 0; }},
        {5, [] { Vent_Fan_Running[2] = 0; }},
        {6, [] { Hood_Fan_Running[1] = 0; }},
        {6, [] { Hood_Fan_Running[2] = 0; }},
        {7, [] { Boiler_Gas_Trip[1] = Boiler_Gas_Trip[2] = -1; }},
    };
    for (const Cause &c : causes) {
        SCOPED_TRACE(testing::Message() << "cause " << c.cause);
        Init_LNG_Model();
        // A first step on the fresh model proves that it gives no cause of its own, so whatever
        // appears after c.set() comes from that setting.
        FG_Trip_Step();
        ASSERT_FALSE(Any_FG_Cause());
        ASSERT_EQ(FG_Trip, 0);
        ASSERT_EQ(LNG_Valve_Close_Cmd[19], 0);
        c.set();
        FG_Trip_Step();
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(FG_Trip_Cause[i], i == c.cause ? -1 : 0) << i;
        EXPECT_EQ(FG_Trip, -1);
        EXPECT_EQ(LNG_Valve_Close_Cmd[19], -1);
        LNG_Valve_Close_Cmd[19] = 0; // carried out: given again while the trip stands
        FG_Trip_Step();
        EXPECT_EQ(LNG_Valve_Close_Cmd[19], -1);
    }
    // One boiler tripped alone is no master cause; causes 0, 9 and 10 take no part.
    Init_LNG_Model();
    Boiler_Gas_Trip[2] = -1;
    // Set by hand to show that the trip is formed from causes 1 to 8 only: FG_Trip stays 0
    // although these three are standing.
    FG_Trip_Cause[0] = FG_Trip_Cause[9] = FG_Trip_Cause[10] = -1;
    FG_Trip_Step();
    EXPECT_EQ(FG_Trip_Cause[7], 0);
    EXPECT_EQ(FG_Trip, 0);
}

// Fixes the order within a model step. The master trip looks at the boiler trips before this step
// has set them, so cause 7 lags them by one step of half a second.
TEST_F(GasTrips, BothBoilersTrippedInOneStepGiveCauseSevenAtTheNext)
{
    STEAM_logicals[45] = 255; // STBD operator trip
    STEAM_logicals[56] = 255; // PORT lost all flames
    Half_Second();
    EXPECT_EQ(Boiler_Gas_Trip[1] & Boiler_Gas_Trip[2], -1);
    EXPECT_EQ(FG_Trip_Cause[7], 0);
    Half_Second();
    EXPECT_EQ(FG_Trip_Cause[7], -1);
    EXPECT_EQ(FG_Trip, -1);
}

TEST_F(GasTrips, AResetWithOneFanStoppedIsUndoneAtTheNextStep)
{
    struct Fan {
        int16_t command;
        int cause;
    };
    // Command 2 stops a vent fan, which is cause 5, and command 3 a hood fan, which is cause 6.
    for (const Fan fan : {Fan{2, 5}, Fan{3, 6}}) {
        SCOPED_TRACE(testing::Message() << "fan command " << fan.command);
        Init_LNG_Model();
        Send_LNG_Logical(fan.command, 0);
        Half_Second();
        ASSERT_EQ(FG_Trip_Cause[fan.cause], -1);
        // Command 17 clears the latch at once, but the stopped fan is found again at the next
        // step. Three rounds show that repeated resets do not wear the trip down.
        for (int step = 0; step < 3; ++step) {
            Send_LNG_Logical(17, -1);
            EXPECT_EQ(FG_Trip_Cause[fan.cause], 0) << "cleared by the reset";
            Half_Second();
            EXPECT_EQ(FG_Trip_Cause[fan.cause], -1) << step;
            EXPECT_EQ(FG_Trip, -1) << step;
        }
        // The fan has to run before the reset; the other way round, a step in between would latch
        // the cause again.
        Send_LNG_Logical(fan.command, -1);
        Send_LNG_Logical(17, -1);
        Half_Second();
        EXPECT_EQ(FG_Trip, 0);
    }
}

TEST_F(GasTrips, ABoilerTripsOnItsHeaderOnlyWithAGasFlame)
{
    struct Boiler {
        int node, vent, burners[2];
        void (*step)();
        int16_t *cause;
        int emergency;
        int valves[4];
    };
    // The STBD boiler has header node 5 and burners 1 and 2, the PORT boiler node 6 and burners 3
    // and 4. The emergency valve and the four burner valves are those that a trip must command
    // shut.
    const Boiler boilers[] = {
        {5, 0, {1, 2}, Stbd_Gas_Trip_Step, Stbd_Gas_Trip_Cause, 3, {5, 8, 7, 9}},
        {6, 23, {3, 4}, Port_Gas_Trip_Step, Port_Gas_Trip_Cause, 21, {25, 28, 27, 29}},
    };
    // Counts from 1 to match Boiler_Gas_Trip, hence boilers[b - 1] for the table. 3 - b is the
    // other boiler: 2 for 1, and 1 for 2.
    for (int b = 1; b <= 2; ++b) {
        const Boiler &boiler = boilers[b - 1];
        for (int burner : boiler.burners) {
            SCOPED_TRACE(testing::Message() << "boiler " << b << ", burner " << burner);
            Init_LNG_Model();
            // Atmospheric pressure is already below the 110 kPa limit, so the low-pressure cause
            // waits only for a flame. This is what makes the check without a flame meaningful.
            ASSERT_NEAR(Gas_Node_Pressure[boiler.node], 101.325f, 0.01f);
            boiler.step();
            EXPECT_EQ(Boiler_Gas_Trip[b], 0) << "no flame, atmospheric";
            for (int i : boiler.burners)
                Burner_Gas_Start[i] = -1;
            // One burner alight is enough, and each of the boiler's two is tried in turn.
            Gas_Flame[burner] = -1;
            boiler.step();
            EXPECT_EQ(boiler.cause[1], -1);
            EXPECT_EQ(Boiler_Gas_Trip[b], -1);
            EXPECT_EQ(Boiler_Gas_Trip[3 - b], 0);
            for (int v : {boiler.emergency, boiler.valves[0], boiler.valves[1], boiler.valves[2],
                          boiler.valves[3]}) {
                EXPECT_EQ(LNG_Valve_Close_Cmd[v], -1) << v;
                // Taken back so that the later check proves a new command, given because the
                // latched cause still stands, and not this one left over.
                LNG_Valve_Close_Cmd[v] = 0;
            }
            for (int i : boiler.burners) {
                EXPECT_EQ(Burner_Gas_Start[i], 0) << i;
                Burner_Gas_Start[i] = -1;
            }
            // The flame gone and the header back up, the latched cause still
            // trips, and the valves are commanded shut again.
            Gas_Flame[burner] = 0;
            // 200 kPa lies between the limits of 110 and 260, and with the flame out as well no
            // live condition is left: only the latch can keep the boiler tripped.
            Gas_Node_Pressure[boiler.node] = 200;
            boiler.step();
            EXPECT_EQ(Boiler_Gas_Trip[b], -1);
            EXPECT_EQ(LNG_Valve_Close_Cmd[boiler.emergency], -1);
            EXPECT_EQ(Burner_Gas_Start[boiler.burners[1]], 0);
            Send_LNG_Logical(int16_t(24 + b), -1); // 25, 26
            boiler.step();
            EXPECT_EQ(Boiler_Gas_Trip[b], 0);
        }
    }
}

TEST_F(GasTrips, AHeaderVentOnItsWayOpenAndTheManualTripTripTheirBoiler)
{
    struct Case {
        int b, vent;
        int16_t state, manual;
        void (*step)();
        int16_t *cause;
    };
    // Rows with a vent state above 0 must give cause 4, rows with a command must give cause 3.
    // States 1, 2 and 3 all count, so the boiler trips as soon as the vent leaves the shut state.
    // No flame is lit, so the low header pressure plays no part.
    const Case cases[] = {
        {1, 0, 1, 0, Stbd_Gas_Trip_Step, Stbd_Gas_Trip_Cause},
        {1, 0, 2, 0, Stbd_Gas_Trip_Step, Stbd_Gas_Trip_Cause},
        {2, 23, 1, 0, Port_Gas_Trip_Step, Port_Gas_Trip_Cause},
        {2, 23, 3, 0, Port_Gas_Trip_Step, Port_Gas_Trip_Cause},
        {1, 0, 0, 27, Stbd_Gas_Trip_Step, Stbd_Gas_Trip_Cause},
        {2, 23, 0, 28, Port_Gas_Trip_Step, Port_Gas_Trip_Cause},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "boiler " << c.b << " vent state " << c.state
                                        << " command " << c.manual);
        Init_LNG_Model();
        LNG_Valve_State[c.vent] = c.state;
        if (c.manual != 0)
            Send_LNG_Logical(c.manual, -1);
        c.step();
        // Both causes are checked in each case, so a vent must not set the manual cause, nor the
        // manual command the vent's.
        EXPECT_EQ(c.cause[4], c.state > 0 ? -1 : 0);
        EXPECT_EQ(c.cause[3], c.manual != 0 ? -1 : 0);
        EXPECT_EQ(Boiler_Gas_Trip[c.b], -1);
    }
}

TEST_F(GasTrips, TheModelLibrarysBoilerTripsActWhileTheyStandAndLatchNothing)
{
    struct Input {
        int logical, b;
    };
    // Here b is the boiler that the logical trips, or 0 for one that must trip neither. The zeros
    // include 44 and 57, just outside the range, and the gaps within it.
    const Input inputs[] = {{45, 1}, {46, 1}, {47, 1}, {49, 1}, {52, 2}, {53, 2}, {54, 2},
                            {56, 2}, {48, 0}, {50, 0}, {51, 0}, {55, 0}, {44, 0}, {57, 0}};
    for (const Input in : inputs) {
        SCOPED_TRACE(testing::Message() << "logical " << in.logical);
        Init_LNG_Model();
        STEAM_logicals[in.logical] = 255;
        Stbd_Gas_Trip_Step();
        Port_Gas_Trip_Step();
        EXPECT_EQ(Boiler_Gas_Trip[1], in.b == 1 ? -1 : 0);
        EXPECT_EQ(Boiler_Gas_Trip[2], in.b == 2 ? -1 : 0);
        // The boiler trip stands with no cause recorded. That is why it goes away below as soon as
        // the logical is 0, without command 25 or 26.
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(Stbd_Gas_Trip_Cause[i] | Port_Gas_Trip_Cause[i], 0) << i;
        STEAM_logicals[in.logical] = 0;
        Stbd_Gas_Trip_Step();
        Port_Gas_Trip_Step();
        EXPECT_EQ(Boiler_Gas_Trip[1] | Boiler_Gas_Trip[2], 0);
    }
}

TEST_F(GasTrips, ACompressorTripsOnItsOwnValvesOnceTheyAreShut)
{
    struct Case {
        int valve;
        int16_t state;
        int16_t lp1, hp1, lp2, hp2;
    };
    // Valves 53 and 54 give the LP trips of compressors 1 and 2, valves 55 and 56 their HP trips.
    // States 1 and 2 trip nothing: a valve on its way does not count as shut until it reaches 0.
    const Case cases[] = {
        {53, 2, 0, 0, 0, 0}, {53, 1, 0, 0, 0, 0},   {53, 0, -1, 0, 0, 0},
        {55, 0, 0, -1, 0, 0}, {54, 0, 0, 0, -1, 0}, {56, 2, 0, 0, 0, 0},
        {56, 0, 0, 0, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "valve " << c.valve << " at state " << c.state);
        Init_LNG_Model();
        Put_Open({53, 54, 55, 56});
        // 110 and 200 kPa are inside the limits of 102 for suction and 242 for discharge, so a
        // trip can only come from the valve.
        Gas_Node_Pressure[1] = 110;
        Gas_Node_Pressure[3] = 200;
        // The compressors get the two different running states, 3 and 1, so the checks below also
        // show that one left untripped keeps its own state and is not merely still running.
        LD_State[1] = 3;
        LD_State[2] = 1;
        LNG_Valve_State[c.valve] = c.state;
        LD_Compressor_Trip_Step();
        EXPECT_EQ(LD_LP_Trip[1], c.lp1);
        EXPECT_EQ(LD_HP_Trip[1], c.hp1);
        EXPECT_EQ(LD_LP_Trip[2], c.lp2);
        EXPECT_EQ(LD_HP_Trip[2], c.hp2);
        EXPECT_EQ(LD_State[1], (c.lp1 | c.hp1) ? 0 : 3);
        EXPECT_EQ(LD_State[2], (c.lp2 | c.hp2) ? 0 : 1);
    }
    // A stopped or standing-by compressor trips on nothing.
    Init_LNG_Model();
    LD_State[1] = 0;
    LD_State[2] = 2;
    // Both pressures are beyond their limits, 90 below 102 and 250 above 242, yet neither state 0
    // nor state 2 may trip. The discharge is also above 150, so the standby compressor is not
    // started.
    Gas_Node_Pressure[1] = 90;
    Gas_Node_Pressure[3] = 250;
    LD_Compressor_Trip_Step();
    EXPECT_EQ(LD_LP_Trip[1] | LD_HP_Trip[1] | LD_LP_Trip[2] | LD_HP_Trip[2], 0);
    EXPECT_EQ(LD_State[2], 2);
}

TEST_F(GasTrips, ATrippedCompressorStaysStoppedUntilResetAndStartedAgain)
{
    Put_Open({53, 54, 55, 56});
    Gas_Node_Pressure[1] = 110;
    // Above the 242 kPa discharge limit, while the suction of 110 is in order, so the HP trip
    // alone is latched.
    Gas_Node_Pressure[3] = 250;
    LD_State[1] = 3;
    LD_Compressor_Trip_Step();
    ASSERT_EQ(LD_HP_Trip[1], -1);
    ASSERT_EQ(LD_State[1], 0);

    // On standby with the trip latched: stopped, not started, low as the
    // discharge is.
    Gas_Node_Pressure[3] = 120;
    LD_State[1] = 2;
    LD_Compressor_Trip_Step();
    EXPECT_EQ(LD_State[1], 0);
    // A start with the trip latched is undone at the next step.
    Send_LNG_Logical(7, -1);
    LD_Compressor_Trip_Step();
    EXPECT_EQ(LD_State[1], 0);
    // Only its own reset clears it: 13 is the LP trip's.
    Send_LNG_Logical(13, -1);
    // Neither of these two resets may touch the HP trip of compressor 1; only 15 clears it.
    Send_LNG_Logical(16, -1);
    EXPECT_EQ(LD_HP_Trip[1], -1);
    Send_LNG_Logical(15, -1);
    EXPECT_EQ(LD_HP_Trip[1], 0);
    // Command 11 puts the compressor on standby, state 2. Node 3 is still at 120 kPa, below the
    // 150 at which standby starts, so the next step takes it to state 1.
    Send_LNG_Logical(11, -1);
    ASSERT_EQ(LD_State[1], 2);
    LD_Compressor_Trip_Step();
    EXPECT_EQ(LD_State[1], 1) << "started from standby";
}

TEST_F(GasTrips, ASnapshotWithCauseOneOrEightTripsUntilCommandSeventeen)
{
    for (int cause : {1, 8}) {
        SCOPED_TRACE(testing::Message() << "cause " << cause);
        Init_LNG_Model();
        // Written straight into the array because the plant conditions tried in these tests give
        // neither of these two causes. The step must still respect the cause and hold it.
        FG_Trip_Cause[cause] = -1;
        Take_LNG_Snap(5);
        // Clears the cause between taking and loading the snapshot, so its return can only come
        // from the snapshot.
        Init_LNG_Model();
        ASSERT_EQ(FG_Trip_Cause[cause], 0);
        Load_LNG_Snap(5);
        ASSERT_EQ(FG_Trip_Cause[cause], -1);
        Half_Second();
        EXPECT_EQ(FG_Trip, -1);
        // These are the resets of the compressor and boiler trips; none of them may release a
        // master cause.
        for (int16_t command : {13, 14, 15, 16, 25, 26})
            Send_LNG_Logical(command, -1);
        Half_Second();
        EXPECT_EQ(FG_Trip_Cause[cause], -1);
        EXPECT_EQ(FG_Trip, -1);
        Send_LNG_Logical(17, -1);
        Half_Second();
        EXPECT_EQ(FG_Trip_Cause[cause], 0);
        EXPECT_EQ(FG_Trip, 0);
    }
}

TEST_F(GasTrips, EachTripFlagRaisesItsOwnAlarm)
{
    struct Entry {
        int16_t *flag;
        int alarm;
    };
    std::vector<Entry> entries = {{&FG_Trip, 420},
                                  {&Boiler_Gas_Trip[1], 430},
                                  {&Boiler_Gas_Trip[2], 436},
                                  {&Gas_Vent_Alarm[1], 441},
                                  {&Gas_Vent_Alarm[2], 442},
                                  {&Gas_Hood_Alarm[1], 443},
                                  {&Gas_Hood_Alarm[2], 444}};
    // The alarm number is 420 plus the cause, so cause 7 raises 427.
    for (int i = 1; i <= 8; ++i)
        entries.push_back({&FG_Trip_Cause[i], 420 + i});
    // STBD causes 1 to 4 raise 431 to 434 and PORT causes 1 to 4 raise 437 to 440, each group
    // following its boiler's own alarm, 430 or 436.
    for (int i = 1; i <= 4; ++i) {
        entries.push_back({&Stbd_Gas_Trip_Cause[i], 430 + i});
        entries.push_back({&Port_Gas_Trip_Cause[i], 436 + i});
    }
    for (const Entry &e : entries) {
        // Drops the flag of the entry before, so one flag alone is set when the alarms are worked
        // out.
        Reset_LNG_Store();
        *e.flag = -1;
        Update_Active_Alarm_List();
        // The whole range is read each time, so a flag wired to a second alarm fails as surely as
        // one wired to the wrong alarm.
        for (int n = 420; n <= 450; ++n)
            EXPECT_EQ(alarm_[n], n == e.alarm ? 255 : 0) << "alarm " << n << " for " << e.alarm;
    }
    // Every other flag of the trips and the detectors raises none of the
    // rest; with everything set, 429, 435 and 445..450 still stand clear.
    Reset_LNG_Store();
    for (int16_t *group : {FG_Trip_Cause, Stbd_Gas_Trip_Cause, Port_Gas_Trip_Cause}) {
        for (int i = 0; i <= 5; ++i)
            group[i] = -1;
    }
    for (int i = 0; i <= 10; ++i)
        FG_Trip_Cause[i] = -1;
    // Index 0 is set too, though the entries above start from 1, to show that it raises nothing in
    // the numbers that must stay clear.
    for (int i = 0; i <= 2; ++i) {
        Boiler_Gas_Trip[i] = Gas_Vent_Alarm[i] = Gas_Hood_Alarm[i] = -1;
        Gas_Vent_Trip[i] = Gas_Hood_Trip[i] = LD_LP_Trip[i] = LD_HP_Trip[i] = -1;
    }
    FG_Trip = -1;
    Update_Active_Alarm_List();
    for (int n = 420; n <= 450; ++n) {
        // 429 and 435 are the numbers that a master cause 9 and a STBD cause 5 would have by the
        // same sums. Both causes are set here, and neither may raise an alarm.
        const bool never = n == 429 || n == 435 || n >= 445;
        EXPECT_EQ(alarm_[n], never ? 0 : 255) << n;
    }
}
