// The cold start and the running tick of the bench.
#include "Bench_Fixture.h"

#include "VB.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Bench_Cold_Start = Bench_Fixture;
using Bench_Step = Bench_Fixture;

// Compares with the data's own operator==, with no tolerance. The tests pass a saved Bench_Data
// copy and the live model, of which only the Bench_Data part takes part.
bool Same_State(const Bench_Data &a, const Bench_Data &b)
{
    return a == b;
}

TEST_F(Bench_Cold_Start, SetsTheLadderTheDrumAirAndTheConstants)
{
    bench->Cold_Start();
    const Bench_Model &b = *bench;
    const struct {
        const char *name;
        float value, expected;
    } ladder[] = {{"R_Node13", b.R_Node13, 0.02044f}, {"R_Path12", b.R_Path12, 0.15934f},
                  {"R_Node12", b.R_Node12, 0.14910f}, {"R_Path11", b.R_Path11, 0.73030f},
                  {"R_Node11", b.R_Node11, 0.68648f}, {"R_Node10", b.R_Node10, 2.51978f}};
    // The expected resistances are rounded to five decimals, and the tolerance is half a unit of
    // the fifth.
    for (const auto &r : ladder)
        EXPECT_NEAR(r.value, r.expected, 5e-6f) << r.name;
    for (int boiler = 1; boiler <= 2; ++boiler)
        EXPECT_NEAR(b.Mair[boiler], 12.036f, 5e-4f) << boiler;
    // SetUp has just cleared the shared flag, so a value other than 0 shows that Cold_Start itself
    // sets the bench running.
    EXPECT_NE(Bench_Running, 0);
    EXPECT_FLOAT_EQ(b.Psteam[14], 0.05f);
    EXPECT_FLOAT_EQ(b.Twater[2], 17.5f);
    EXPECT_FLOAT_EQ(b.Mwater[101], 10000);
    EXPECT_FLOAT_EQ(b.Psat_Work, 0.02337f);
}

// The cold start is checked by the mass of air it puts in each drum; here the step must turn that
// mass into a pressure, about 1.013 bar. The stop valves are still shut, so none of the air has
// left.
TEST_F(Bench_Cold_Start, FirstStepFindsTheDrumsAtOneAtmosphereOfAir)
{
    bench->Cold_Start();
    ASSERT_TRUE(bench->Step());
    EXPECT_NEAR(bench->Pair[1], 1.013f, 5e-4f);
    EXPECT_NEAR(bench->Pair[2], 1.013f, 5e-4f);
}

// A second cold start on the same model therefore begins with the old shaft speed, flows and
// display count. Tests that loop over cases call SetUp again for each one, which builds a new
// Bench_Model and so carries nothing over.
TEST_F(Bench_Cold_Start, LeavesTheValuesItDoesNotName)
{
    Bench_Model &b = *bench;
    b.shaft_rpm = 55;
    b.Msteam[6] = 3;
    b.Hsteam[10] = 3100;
    b.qDry[12] = 0.9f;
    b.V_attemp_pos[1] = 40;
    b.Torque_LP[2] = 7;
    b.Power_HP[1] = 8;
    b.Fevap[2] = 0.5f;
    b.Display_Tick = 5;
    b.Cold_Start();
    EXPECT_FLOAT_EQ(b.shaft_rpm, 55);
    EXPECT_FLOAT_EQ(b.Msteam[6], 3);
    EXPECT_FLOAT_EQ(b.Hsteam[10], 3100);
    EXPECT_FLOAT_EQ(b.qDry[12], 0.9f);
    EXPECT_FLOAT_EQ(b.V_attemp_pos[1], 40);
    EXPECT_FLOAT_EQ(b.Torque_LP[2], 7);
    EXPECT_FLOAT_EQ(b.Power_HP[1], 8);
    EXPECT_FLOAT_EQ(b.Fevap[2], 0.5f);
    EXPECT_EQ(b.Display_Tick, 5);
}

// A header of 10 m3 holding steam at p bar and 20 degC.
float Header_Mass(float p) { return p * 10 / (0.4615f * 293.15f * 0.01f); }
// A drum of 10 m3 whose steam alone stands at p bar and 20 degC.
float Drum_Steam_Mass(float p) { return Header_Mass(p); }

TEST_F(Bench_Step, StopValvesLetAirAndSteamOutOnlyAboveTheHeader)
{
    // A negative steam entry is a marker and no flow: the expected value is then worked out from
    // the pressures after the step. The cap of 15 kg/s is the 3 kg/s per bar reached at a
    // difference of 5 bar.
    const struct {
        const char *what;
        int16_t valve;
        float drum_steam_bar, header_bar;
        bool flows;
        float steam; // kg/s of steam besides the air; < 0: (Psteam(1) - Psteam(6)) x 3
    } cases[] = {
        {"shut", 0, 20, 0.5f, false, 0},
        {"not 1 is shut", 2, 20, 0.5f, false, 0},
        {"drum not above the header", 1, 0, 5, false, 0},
        {"air only", 1, 0, 0.5f, true, 0},
        {"steam below the cap", 1, 2, 0.5f, true, -1},
        {"five bar or more: the cap", 1, 20, 0.5f, true, 15},
    };
    for (const auto &c : cases) {
        SetUp();
        Bench_Model &b = *bench;
        b.Cold_Start();
        b.Bench_Valve_Open[1] = c.valve;
        b.Msteam[1] = Drum_Steam_Mass(c.drum_steam_bar);
        b.Msteam[6] = Header_Mass(c.header_bar);
        // The step changes both masses, so the balances below need their values from before it.
        const float Mair_before = b.Mair[1], Msteam_before = b.Msteam[1];
        b.Step();
        // Air leaves at half its partial pressure in kg/s, about 0.5 kg/s at 1.013 bar. Pair still
        // holds the pressure the flow was formed from, though the air mass has fallen since, so it
        // can be read after the step.
        const float air = b.Pair[1] / 2;
        // The drum's own evaporation or condensation changes its steam too.
        const float drum_steam = float(double(Msteam_before) + 0.25 * double(b.Fevap[1]));
        if (!c.flows) {
            EXPECT_FLOAT_EQ(b.Fsteam[1], 0) << c.what;
            EXPECT_FLOAT_EQ(b.Mair[1], Mair_before) << c.what;
            EXPECT_FLOAT_EQ(b.Msteam[1], drum_steam) << c.what;
        } else {
            const float steam =
                c.steam >= 0 ? c.steam : (b.Psteam[1] - b.Psteam[6]) * 3.0f;
            // Guards the case itself: the uncapped case must stay below 15 kg/s, or it would test
            // the cap without anyone noticing. The fixed flows pass under the looser limit.
            ASSERT_LT(steam, c.steam < 0 ? 15.0f : 15.1f) << c.what;
            EXPECT_NEAR(b.Fsteam[1], steam + air, 1e-4f) << c.what;
            // One tick is 0.25 s, so a quarter of each flow per second leaves the drum.
            EXPECT_NEAR(b.Mair[1], Mair_before - 0.25f * air, 1e-5f) << c.what;
            EXPECT_NEAR(b.Msteam[1], drum_steam - 0.25f * steam, 1e-4f) << c.what;
        }
        EXPECT_FLOAT_EQ(b.Fsteam[101], 0) << c.what << ": boiler 2 stays shut";

        // The flow reaches the header at the next tick.
        const float header_before = b.Msteam[6];
        // Taken between the two steps, because the second one overwrites these flows. The header
        // integrates the flows left by the previous tick, so a change at a stop valve shows in its
        // mass one tick later.
        const float in = b.Fsteam[1] + b.Fsteam[101] - b.Fsteam[6];
        b.Step();
        EXPECT_NEAR(b.Msteam[6], header_before + 0.25f * in, 1e-5f) << c.what;
        // With the stop valves shut and the ahead valve as the cold start leaves it, the header
        // neither gains nor loses a noticeable mass.
        if (!c.flows)
            EXPECT_NEAR(b.Msteam[6], header_before, 1e-5f) << c.what;
    }
}

TEST_F(Bench_Step, AheadValveResistanceAndColour)
{
    // The resistance is 2.5 / (pos / 100 + 1e-7) - 2.5: 2.5 at half open and about 25 million when
    // shut, where the 1e-7 keeps the divisor from being 0. Fully open, the formula would come out
    // at zero or slightly below, so the result is held at 1e-7. Green is 125 + 1.25 x pos, rounded
    // half to even: 50 % gives 187.5 and so 188, 1.2 % gives 126.5 and so 126.
    const struct {
        float pos;
        float R_Ahead;
        int green; // -1: black
    } cases[] = {
        {100, 1e-7f, 250},
        {0, 2.5f / 1e-7f - 2.5f, -1},
        {50, 2.5f / (0.5f + 1e-7f) - 2.5f, 188}, // 187.5 to even
        {0.4f, 2.5f / (0.004f + 1e-7f) - 2.5f, 126},
        {1.2f, 2.5f / (0.012f + 1e-7f) - 2.5f, 126}, // 126.5 to even
        {0.1f, 2.5f / (0.001f + 1e-7f) - 2.5f, 125},
    };
    for (const auto &c : cases) {
        SetUp();
        bench->Cold_Start();
        bench->V_ahead_pos = c.pos;
        bench->Step();
        EXPECT_FLOAT_EQ(bench->R_Ahead, c.R_Ahead) << c.pos;
        EXPECT_EQ(bench->Valve_Colour, c.green < 0 ? RGB(0, 0, 0) : RGB(0, c.green, 0)) << c.pos;
    }
}

TEST_F(Bench_Step, StopValveSymbolsShowTheOpenFlags)
{
    // Only the value 1 counts as open. The last case gives -1 and 2, which a plain test for
    // nonzero would show as open.
    const struct {
        int16_t open1, open2;
        bool state1, state2;
    } cases[] = {
        {0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {-1, 2, false, false},
    };
    for (const auto &c : cases) {
        SetUp();
        bench->Cold_Start();
        bench->Bench_Valve_Open[1] = c.open1;
        bench->Bench_Valve_Open[2] = c.open2;
        bench->Step();
        EXPECT_EQ(bench->Valve_State[1], c.state1) << c.open1;
        EXPECT_EQ(bench->Valve_State[2], c.state2) << c.open2;
    }
}

TEST_F(Bench_Step, CondenserWithoutExhaustDecaysTenPercentASecond)
{
    Bench_Model &b = *bench;
    b.Cold_Start(); // ahead valve shut, header empty: no exhaust
    b.Hsteam[14] = 2400;
    float P14 = b.Psteam[14];
    for (int tick = 0; tick < 8; ++tick) {
        b.Step();
        // Checks that the case stays in the branch without exhaust; above 0.1 kg/s the condenser
        // would get a target pressure from the condensed heat instead of 0.
        ASSERT_LE(b.Fsteam[13], 0.1f);
        // Repeats the model's update with its own precision: the rate is a Single, the sum is
        // formed in double and the result is stored as a Single. Each tick multiplies the pressure
        // by 0.975.
        P14 = float(double(P14) + 0.25 * double(-P14 * 0.1f));
        EXPECT_FLOAT_EQ(b.Psteam[14], P14) << tick;
        EXPECT_FLOAT_EQ(b.Psteam14_set, 0);
        EXPECT_FLOAT_EQ(b.Q_Condenser, 0);
        EXPECT_FLOAT_EQ(b.Hsteam[17], b.Hsteam[14]);
    }
    // The closed form of the eight ticks: 0.975 to the eighth is about 0.8167, so 0.05 bar falls
    // to about 0.0408 bar in two seconds.
    EXPECT_NEAR(b.Psteam[14], 0.05f * std::pow(0.975f, 8), 1e-7f);
}

TEST_F(Bench_Step, LowPressureEfficiencyFallsWithTheCondenserPressure)
{
    // The efficiency is 1 - (P14 - 0.047) / K, held to at least 0.3 but with no upper limit. With
    // K 1 and 0.547 bar it is 1 - 0.5 = 0.5; with K 2 and 1.447 bar it is 1 - 0.7 = 0.3, just at
    // the floor.
    const struct {
        float K, P14, effic;
    } cases[] = {
        {1, 0.9f, 0.3f},       // above 0.7 K + 0.047: held at 0.3
        {1, 0.747f, 0.3f},     // at it
        {1, 0.547f, 0.5f},
        {1, 0.0f, 1.047f},     // below 0.047: above 1
        {2, 1.447f, 0.3f},
        {2, 0.047f, 1.0f},
    };
    for (const auto &c : cases) {
        SetUp();
        bench->Cold_Start();
        bench->Turbine_K = c.K;
        bench->Psteam[14] = c.P14;
        bench->Step();
        // The expected value uses the pressure set before the step, so the efficiency must be
        // formed before the condenser moves Psteam(14) in the same tick. Taken afterwards, 0.547
        // bar would already have dropped and the efficiency would miss the tolerance.
        EXPECT_NEAR(bench->T_effic, c.effic, 1e-6f) << c.K << " " << c.P14;
    }
}

TEST_F(Bench_Step, ShaftLoadIsAtLeast100AboveATenthOfAnRpm)
{
    // The load is 0.21368 x rpm squared, raised to at least 100 once the speed is above 0.1 rpm.
    // At 5 rpm the square gives only about 5.3, so 100 applies; at 30 rpm it gives about 192 and
    // stands. The two meet near 21.6 rpm. Exactly 0.1 rpm still takes the plain square.
    const struct {
        float rpm, load;
    } cases[] = {
        {0, 0}, {0.1f, 0.21368f * 0.1f * 0.1f}, {0.11f, 100}, {5, 100}, {30, 0.21368f * 900},
    };
    for (const auto &c : cases) {
        SetUp();
        bench->Cold_Start();
        bench->Psteam[14] = 0; // an empty header on an empty condenser: no stage torque
        bench->shaft_rpm = c.rpm;
        bench->Step();
        EXPECT_NEAR(bench->TQ_shaft_load, c.load, 1e-4f) << c.rpm;
        EXPECT_NEAR(bench->Torque_Total, 0, 1e-3f) << c.rpm;
        // At rest the load is 0 as well, so it can't push a standing shaft backwards.
        if (c.rpm == 0)
            EXPECT_FLOAT_EQ(bench->shaft_rpm, 0) << "at rest it stays";
        else
            EXPECT_LT(bench->shaft_rpm, c.rpm) << "the load brakes it";
    }
}

TEST_F(Bench_Step, HeaderBelowTheCondenserDrawsSteamBack)
{
    Bench_Model &b = *bench;
    b.Cold_Start();
    b.V_ahead_pos = 100;
    b.Psteam[14] = 0.2f;
    b.Step();
    // The case only means something while the header stands below the condenser, so this is made
    // sure of before the signs are checked.
    ASSERT_LT(b.Psteam[6], b.Psteam[14]);
    // The flow has one direction along the whole path, from the header through the turbine nodes
    // to the exhaust; a reversed pressure difference must make it negative at each of them.
    for (int n : {6, 10, 11, 12, 13})
        EXPECT_LT(b.Fsteam[n], 0) << n;
    const float header = b.Msteam[6];
    // The backward flow found in the first step enters the header's mass in this one. The stop
    // valves are shut, so the gain can only come from the turbine side.
    b.Step();
    EXPECT_GT(b.Msteam[6], header);
}

TEST_F(Bench_Step, HeaderWithoutInflowHoldsDrySteamAtItsOwnState)
{
    // Two limits choose the header's state. With more than 0.001 kg/s of inflow it takes the state
    // of what flows in; otherwise it is dry steam at its own pressure and temperature, provided it
    // holds at least 0.0015 kg. Twice 0.0005 lands exactly on the Single 0.001, so that case tests
    // the limit itself.
    const struct {
        float held, inflow1, inflow2;
        bool own; // else: the inflow's state, or none without steam
    } cases[] = {
        {50, 0, 0, true},
        {50, 0.0005f, 0.0005f, true}, // 0.001 kg/s in all counts as none
        {0.001f, 0, 0, false},        // below 0.0015 kg the header holds no steam
        {50, 0.6f, 0.6f, false},
    };
    for (const auto &c : cases) {
        SetUp();
        Bench_Model &b = *bench;
        b.Cold_Start();
        b.V_ahead_pos = 100;
        b.Msteam[6] = c.held;
        b.Psteam[6] = 4;
        // Steam, metal and the steam arriving from both boilers all start at 250 degC, so the
        // cases differ in mass and inflow and not in temperature.
        b.Tsteam[6] = b.Tsteel[6] = 250;
        b.Tsteam[5] = b.Tsteam[105] = 250;
        b.Hsteam[6] = 2500; // what the header held last: not what it holds now
        b.qDry[6] = 0.5f;
        // Written directly, with the stop valves left shut: the header reads these flows before
        // the step works out new ones, which is why they count for this one tick.
        b.Fsteam[1] = c.inflow1; // the stop-valve flows of the last tick
        b.Fsteam[101] = c.inflow2;
        b.Step();
        const std::string what = std::to_string(c.held) + " " + std::to_string(c.inflow1);
        if (c.own) {
            // The expected enthalpy comes from the steam tables at the pressure and temperature
            // the step leaves behind. A header that kept its stored 2500 kJ/kg and dryness 0.5
            // would fail here.
            EXPECT_NEAR(b.Hsteam[6], Dry_Steam_Enthalpy(b.Psteam[6], b.Tsteam[6]), 0.01f)
                << what;
            EXPECT_GT(b.Hsteam[6], 2900) << "superheated: " << what;
            EXPECT_FLOAT_EQ(b.qDry[6], 1) << what;
            EXPECT_FLOAT_EQ(b.Hsteam[14], b.Hsteam[6]) << "a shaft at rest drops nothing: " << what;
        } else if (c.inflow1 + c.inflow2 > 0.001f) {
            EXPECT_GT(b.Hsteam[6], 2900) << "superheated at 4 bar and 250 degC: " << what;
            EXPECT_FLOAT_EQ(b.qDry[6], 1) << what;
        } else {
            // Neither inflow nor steam of its own: enthalpy and dryness must both go to 0, so the
            // stale values set above must not survive.
            EXPECT_FLOAT_EQ(b.Hsteam[6], 0) << what;
            EXPECT_FLOAT_EQ(b.qDry[6], 0) << what;
        }
        // Holds in each case: the turbine's inlet node passes on the header's enthalpy, a zero
        // included.
        EXPECT_FLOAT_EQ(b.Hsteam[10], b.Hsteam[6]) << what;
    }
}

TEST_F(Bench_Step, CondenserCondensesNothingFromAnExhaustColderThanItsWater)
{
    // 300 degC is warmer than the 250 degC steam fed to the turbine, so the exhaust is sure to be
    // the colder one; 17.5 degC is the ordinary case.
    const struct {
        float cooling; // degC of the condenser's water
        bool colder;   // the exhaust colder than it
    } cases[] = {{17.5f, false}, {300, true}};
    for (const auto &c : cases) {
        SetUp();
        Bench_Model &b = *bench;
        b.Cold_Start();
        b.V_ahead_pos = 100;
        b.Msteam[6] = 30;
        b.Psteam[6] = 4;
        b.Tsteam[6] = b.Tsteel[6] = 250;
        b.Tsteam[5] = b.Tsteam[105] = 250;
        b.Fsteam[1] = b.Fsteam[101] = 5;
        b.Twater[3] = c.cooling;
        // Kept from before the step, because the condenser pressure moves from this value towards
        // its new target.
        const float P14 = b.Psteam[14];
        b.Step();
        // More than 0.1 kg/s of exhaust is needed to reach the condensing branch; below that the
        // target would be 0 whatever the temperatures.
        ASSERT_GT(b.Fsteam[13], 0.1f) << c.cooling;
        ASSERT_EQ(b.Tsteam[14] < c.cooling, c.colder) << b.Tsteam[14];
        if (c.colder) {
            EXPECT_FLOAT_EQ(b.q_Condensed, 0);
            EXPECT_FLOAT_EQ(b.Psteam14_set, 1);
            EXPECT_FLOAT_EQ(b.Q_Condenser, 0);
            EXPECT_FLOAT_EQ(b.Hsteam[17], b.Hsteam[14]);
        } else {
            EXPECT_FLOAT_EQ(b.q_Condensed, b.dH_Condensable) << "down to saturated water";
            EXPECT_GT(b.q_Condensed, 0);
            // The target falls from 1 bar in proportion to the heat condensed: nothing condensed
            // leaves 1 bar, 2083 kJ/kg would bring it to 0.
            EXPECT_FLOAT_EQ(b.Psteam14_set, 1.0f - b.q_Condensed / 2083.0f);
        }
        // The pressure closes a tenth of the gap per second in both cases. With a target of 1 bar
        // the cold start's 0.05 bar becomes 0.05 + 0.25 x 0.095 = 0.07375 bar after one tick.
        EXPECT_FLOAT_EQ(b.Psteam[14],
                        float(double(P14) + 0.25 * double((b.Psteam14_set - P14) * 0.1f)));
    }
}

TEST_F(Bench_Step, FeedAndSeaWaterPumps)
{
    const struct {
        bool feed1, feed2, sea;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, false},
                 {true, true, true}};
    for (const auto &c : cases) {
        SetUp();
        Bench_Model &b = *bench;
        b.Cold_Start();
        // The two drums get different temperatures, so feed water taken from the wrong boiler
        // would show: 80 gives 78, 60 gives 58. With its pump off, a feed node stays at the cold
        // start's 20 degC.
        b.Twater[1] = 80;
        b.Twater[101] = 60;
        b.Pump2_Running[1] = c.feed1;
        b.Pump2_Running[2] = c.feed2;
        b.Pump2_Running[3] = c.sea;
        b.Step();
        EXPECT_FLOAT_EQ(b.Fwater[10], c.feed1 ? 12 : 0);
        EXPECT_FLOAT_EQ(b.Twater[10], c.feed1 ? 78 : 20) << "2 degC below its own drum";
        EXPECT_FLOAT_EQ(b.Fwater[110], c.feed2 ? 12 : 0);
        EXPECT_FLOAT_EQ(b.Twater[110], c.feed2 ? 58 : 20);
        EXPECT_FLOAT_EQ(b.Fwater[2], c.sea ? 1228 : 0);
    }
}

TEST_F(Bench_Step, FastTimeShowsEveryTwelfthRunningTick)
{
    Bench_Model &b = *bench;
    b.Cold_Start();
    // The display count has to start from 0 for the tick numbers below to hold, and Cold_Start
    // doesn't reset it.
    b.Display_Tick = 0;
    b.Fast_Time = -1;
    std::vector<int> shown;
    // Step returns whether the display is due. From a count of 0 the first twelve ticks return
    // false and the 13th returns true; then it is each twelfth, or one display per 3 s of model
    // time.
    for (int tick = 1; tick <= 40; ++tick)
        if (b.Step())
            shown.push_back(tick);
    EXPECT_EQ(shown, (std::vector<int>{13, 25, 37}));

    // Back to normal time: every tick, the count carried on, not reset.
    b.Fast_Time = 0;
    EXPECT_TRUE(b.Step());
    EXPECT_EQ(b.Display_Tick, 1);

    // A halted bench counts nothing.
    b.Fast_Time = -1;
    Bench_Running = 0;
    EXPECT_FALSE(b.Step());
    EXPECT_EQ(b.Display_Tick, 1);
}

TEST_F(Bench_Step, ZeroDivisorsLeaveEveryValueAsItIs)
{
    // RESUME before any cold start.
    Bench_Running = -1;
    // Copies only the data part of a model that was never cold-started, to be compared after the
    // step.
    const Bench_Data fresh = *bench;
    EXPECT_TRUE(bench->Step()) << "the display shows the state as it stands";
    EXPECT_TRUE(Same_State(fresh, *bench));
    EXPECT_NE(Bench_Running, 0);

    // For each of these divisors a zero must drop the whole tick: no value may change, not even
    // those worked out before the division. Unlike a value that is not finite, it doesn't stop the
    // bench, and Step still asks for a display.
    const struct {
        const char *what;
        void (*zero)(Bench_Model &);
    } cases[] = {
        {"Rscroll(2)", [](Bench_Model &b) { b.Rscroll[2] = 0; }},
        {"Rscroll(3)", [](Bench_Model &b) { b.Rscroll[3] = 0; }},
        {"Rscroll(4)", [](Bench_Model &b) { b.Rscroll[4] = 0; }},
        {"Turbine_K", [](Bench_Model &b) { b.Turbine_K = 0; }},
        {"Vdrum(2)", [](Bench_Model &b) { b.Vdrum[2] = 0; }},
        {"Cp_water", [](Bench_Model &b) { b.Cp_water = 0; }},
        {"Cp_vapour", [](Bench_Model &b) { b.Cp_vapour = 0; }},
        {"Cp_metal", [](Bench_Model &b) { b.Cp_metal = 0; }},
    };
    for (const auto &c : cases) {
        SetUp();
        // With valves, burners and pumps in use and one tick done, the next tick would normally
        // change the state, so an unchanged state really shows a dropped tick.
        Cold_Start_In_Use();
        bench->Step();
        c.zero(*bench);
        const Bench_Data before = *bench;
        EXPECT_TRUE(bench->Step()) << c.what;
        EXPECT_TRUE(Same_State(before, *bench)) << c.what;
        EXPECT_NE(Bench_Running, 0) << c.what;
    }

    // Rscroll(1) is no divisor: HP stage 1 without resistance still steps.
    SetUp();
    Cold_Start_In_Use();
    bench->Rscroll[1] = 0;
    const Bench_Data before = *bench;
    bench->Step();
    // This also backs the cases above: from the same start, a tick that isn't dropped does alter
    // the state.
    EXPECT_FALSE(Same_State(before, *bench));
}

TEST_F(Bench_Step, ANonFiniteValueHaltsTheBenchWithOneMessage)
{
    Cold_Start_In_Use();
    bench->Step();
    // The NaN is planted after a good tick, so the halt can only come from this value.
    bench->Tsteel[2] = std::nanf("");
    testing::internal::CaptureStderr();
    // The first call meets the NaN, halts the bench and writes the message; the second finds the
    // bench halted and returns false without writing again.
    EXPECT_FALSE(bench->Step());
    EXPECT_FALSE(bench->Step());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Bench_Running, 0);
    EXPECT_NE(said.find("halted"), std::string::npos) << said;
    // The first and the last occurrence are the same place only if the word appears once. The
    // check before it is needed, since two failed searches would also compare equal.
    EXPECT_EQ(said.find("halted"), said.rfind("halted")) << "said once: " << said;
}

TEST_F(Bench_Step, TenModelMinutesFromCold)
{
    Cold_Start_In_Use();
    Bench_Model &b = *bench;
    float before[5][4] = {};
    float condenser_max = 0;
    int header_without_enthalpy = 0;
    // 2400 ticks of 0.25 s make the ten minutes. Each pass first saves nodes 10 to 14, so after
    // the loop the array holds their state before the last tick.
    for (int tick = 0; tick < 2400; ++tick) {
        for (int i = 0; i < 5; ++i) {
            before[i][0] = b.Psteam[10 + i];
            before[i][1] = b.Hsteam[10 + i];
            before[i][2] = b.Tsteam[10 + i];
            before[i][3] = b.qDry[10 + i];
        }
        b.Step();
        ASSERT_NE(Bench_Running, 0) << "halted at tick " << tick;
        condenser_max = std::max(condenser_max, b.Psteam[14]);
        // Counts ticks on which the header holds at least 1 kg of steam but the turbine's inlet
        // gets no enthalpy.
        if (b.Msteam[6] >= 1 && b.Hsteam[10] == 0)
            ++header_without_enthalpy;
    }
    EXPECT_GT(b.Msteam[1], 1.0f);
    EXPECT_GT(b.Msteam[101], 1.0f);
    // The stop valves close and open again as the header meets the drums'
    // falling air pressure; the steam it holds meanwhile still reaches the
    // turbine with its enthalpy, and the condenser never rises above the
    // 1 bar of one that condenses nothing, so the shaft turns forwards.
    EXPECT_EQ(header_without_enthalpy, 0);
    EXPECT_LE(condenser_max, 1.0f);
    EXPECT_LT(b.Psteam[14], b.Psteam[6]);
    EXPECT_GT(b.shaft_rpm, 1.0f);
    for (int i = 0; i < 5; ++i) {
        // The Mollier points must equal the state before the last tick exactly, so Step fills the
        // table before it moves the nodes: node 10 + i goes to point 1 + i, one tick behind the
        // model.
        EXPECT_EQ(mollier.Mollier_Pressure[1 + i], before[i][0]) << i;
        EXPECT_EQ(mollier.Mollier_Enthalpy[1 + i], before[i][1]) << i;
        EXPECT_EQ(mollier.Mollier_Temperature[1 + i], before[i][2]) << i;
        EXPECT_EQ(mollier.Mollier_Dryness[1 + i], before[i][3]) << i;
    }
    EXPECT_EQ(Mollier_Point_Table.Mollier_Pressure[1], 0) << "the program's table untouched";
}

// An hour from cold at full firing, then the stop and ahead valves shut for
// an hour: the header holds its steam, which cools with the header's metal;
// its enthalpy stays that of dry steam at its own pressure and temperature.
TEST_F(Bench_Step, TheHeaderClosedInForAnHourHoldsSteamOfItsOwnState)
{
    Cold_Start_In_Use();
    Bench_Model &b = *bench;
    constexpr int Hour = 3600 * 4; // ticks of 0.25 s
    float condenser_max = 0;
    for (int tick = 0; tick < Hour; ++tick) {
        b.Step();
        ASSERT_NE(Bench_Running, 0) << "halted at tick " << tick;
        condenser_max = std::max(condenser_max, b.Psteam[14]);
    }
    // The cold start's hour: the shaft forwards, the condenser never above the
    // 1 bar of one that condenses nothing.
    const float shaft_power = b.Power_HP[1] + b.Power_HP[2] + b.Power_LP[1] + b.Power_LP[2];
    EXPECT_LE(condenser_max, 1.0f);
    // The bands from here on describe the settled running state after an hour; a change to a model
    // constant or to the order of a step can move them.
    EXPECT_NEAR(b.Psteam[1], 64, 1) << "drum, bar";
    EXPECT_NEAR(b.Tsteam[5], 507, 2) << "superheater outlet, degC";
    EXPECT_NEAR(b.shaft_rpm, 104, 2);
    EXPECT_NEAR(shaft_power, 25600, 600) << "kW";

    // Shutting both sides closes the header in: no steam comes from the drums, and the shut ahead
    // valve lets next to none out to the turbine. The burners keep firing, so the drums go on
    // changing behind their valves.
    b.Bench_Valve_Open[1] = b.Bench_Valve_Open[2] = 0;
    b.V_ahead_pos = 0;
    for (int tick = 0; tick < Hour; ++tick) {
        b.Step();
        ASSERT_NE(Bench_Running, 0) << "halted at tick " << tick;
        // Checked at each tick and not just at the end, so a passing jump in enthalpy is caught;
        // four ticks make a second, hence tick / 4 in the message.
        ASSERT_NEAR(b.Hsteam[6], Dry_Steam_Enthalpy(b.Psteam[6], b.Tsteam[6]), 1.0f)
            << "closed in for " << tick / 4 << " s at " << b.Psteam[6] << " bar, "
            << b.Tsteam[6] << " degC";
    }
    EXPECT_FLOAT_EQ(b.Fsteam[1], 0);
    EXPECT_FLOAT_EQ(b.Fsteam[101], 0);
    EXPECT_NEAR(b.Tsteam[6], 287, 2) << "degC";
    // The pressure falls because the same steam cools in a fixed volume. By the relation in
    // Header_Mass, 43.5 bar at 287 degC is about 168 kg in 10 m3. Saturation at that pressure is
    // near 255 degC, so the steam is still superheated and its dryness stays 1.
    EXPECT_NEAR(b.Psteam[6], 43.5, 0.5) << "bar";
    EXPECT_NEAR(b.Hsteam[6], 2911.6, 2) << "kJ/kg";
    EXPECT_FLOAT_EQ(b.qDry[6], 1);
    EXPECT_FLOAT_EQ(b.Hsteam[10], b.Hsteam[6]) << "the turbine's inlet takes the header's steam";
}

} // namespace
