// The whole LNG plant over simulated hours, driven as the host's timers drive
// it and operated by LNG commands only, as a trainee operates it: a laden
// voyage burning boil-off gas in both boilers for four hours, the steam dump
// through a rise of the desuperheated steam, and a gas leak in a boiler hood.
#include "AlarmTable.h"
#include "LNGBlocks.h"
#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "LNGTanks.h"
#include "LNG_Scenario_Support.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "TempInstall.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;
constexpr float Gas_Heating_Value = 55823; // kJ/kg
constexpr int Burner_Flows[5] = {0, 8, 10, 9, 11};

bool All_In_State(std::initializer_list<int> valves, int16_t state)
{
    return std::all_of(valves.begin(), valves.end(),
                       [state](int v) { return LNG_Valve_State[v] == state; });
}

bool Any_Cause()
{
    for (int i = 1; i <= 8; ++i) {
        if (FG_Trip_Cause[i] != 0)
            return true;
    }
    for (int i = 1; i <= 4; ++i) {
        if (Stbd_Gas_Trip_Cause[i] != 0 || Port_Gas_Trip_Cause[i] != 0)
            return true;
    }
    return FG_Trip != 0 || Boiler_Gas_Trip[1] != 0 || Boiler_Gas_Trip[2] != 0
           || LD_LP_Trip[1] != 0 || LD_LP_Trip[2] != 0 || LD_HP_Trip[1] != 0
           || LD_HP_Trip[2] != 0;
}

bool All_Gas_Flames()
{
    return Gas_Flame[1] && Gas_Flame[2] && Gas_Flame[3] && Gas_Flame[4];
}

bool No_Gas_Flame()
{
    return !Gas_Flame[1] && !Gas_Flame[2] && !Gas_Flame[3] && !Gas_Flame[4];
}

// The alarms 420..450 standing after the alarm scan of the present state.
std::vector<int> Gas_Alarms()
{
    Update_Active_Alarm_List();
    std::vector<int> standing;
    for (int n = 420; n <= 450; ++n) {
        if (alarm_[n] != 0)
            standing.push_back(n);
    }
    return standing;
}

using Alarms = std::vector<int>;

class LNGScenario : public LNG_Scenario_Test
{
protected:
    void SetUp() override
    {
        LNG_Scenario_Test::SetUp();
        Clear_Alarm_Table();
        startLiquidTemp = Tank_Liquid_Temp[0];
    }
    void TearDown() override
    {
        Clear_Alarm_Table();
        LNG_Scenario_Test::TearDown();
    }

    static void Command_Valves(std::initializer_list<int> valves, bool open)
    {
        for (int v : valves)
            Send_LNG_Valve(int16_t(v), open ? -1 : 0);
    }

    void Stroke(std::initializer_list<int> valves, bool open)
    {
        Command_Valves(valves, open);
        ASSERT_TRUE(Run_Until([valves, open] { return All_In_State(valves, open ? 3 : 0); }, 5));
    }

    // From the cold state to all four gas burners lit in DUAL, stage by
    // stage, each checked before the next.
    void Bring_To_Gas_Firing()
    {
        // Ventilation.
        for (int16_t fan = 1; fan <= 4; ++fan)
            Send_LNG_Logical(fan, -1);
        Half_Second();
        ASSERT_TRUE(Vent_Fan_Running[1] && Vent_Fan_Running[2] && Hood_Fan_Running[1]
                    && Hood_Fan_Running[2]);

        // Vapour from the tanks to the compressors, the heater's steam,
        // nitrogen and control air.
        ASSERT_NO_FATAL_FAILURE(
            Stroke({40, 41, 42, 43, 60, 53, 54, 55, 56, 57, 17, 13, 14}, true));

        // Main line, then both headers; each header chains its burners.
        // The permissives see the valves' fully-open flags a step later.
        ASSERT_TRUE(Run_Until([] { return Main_Line_Purge_Permitted != 0; }, 1));
        Send_LNG_Logical(18, -1);
        ASSERT_TRUE(Run_Until([] { return Main_Line_Purged && !Main_Line_Purge_Active; }, 30));
        ASSERT_TRUE(Run_Until([] { return Header_Purge_Permitted[1] && Header_Purge_Permitted[2]; },
                              1));
        Send_LNG_Logical(19, -1);
        Send_LNG_Logical(22, -1);
        ASSERT_TRUE(Run_Until([] { return Header_Purged[1] && Header_Purged[2]; }, 30));
        ASSERT_TRUE(Run_Until(
            [] {
                return Burner_Purged[1] && Burner_Purged[2] && Burner_Purged[3]
                       && Burner_Purged[4] && !Burner_Purge_Active[1] && !Burner_Purge_Active[2]
                       && !Burner_Purge_Active[3] && !Burner_Purge_Active[4];
            },
            30));

        // The vents the purges left open are shut, and the trips the purge
        // valves raised are reset: the boilers first, so that the master
        // trip's "both boilers tripped" does not come back.
        ASSERT_NO_FATAL_FAILURE(Stroke({0, 23, 10, 20}, false));
        Send_LNG_Logical(25, -1);
        Send_LNG_Logical(26, -1);
        Half_Second();
        Send_LNG_Logical(17, -1);
        Half_Second();
        ASSERT_FALSE(Any_Cause());

        // Gas to the boilers' emergency valves, then through the master valve.
        ASSERT_NO_FATAL_FAILURE(Stroke({3, 21}, true));
        ASSERT_NO_FATAL_FAILURE(Stroke({19}, true));
        ASSERT_FALSE(Any_Cause());

        // LD compressor 1 runs, 2 stands by and starts by itself at once, the
        // discharge being low.
        Send_LNG_Logical(7, -1);
        Send_LNG_Logical(12, -1);
        Half_Second();
        ASSERT_EQ(LD_State[1], 3);
        ASSERT_EQ(LD_State[2], 1);

        // Both flow controllers in AUTO, 0.5 kg/s each in DUAL.
        Send_LNG_Logical(5, -1);
        Send_LNG_Logical(6, -1);
        Send_LNG_Real(1, 0.5f);
        Send_LNG_Real(3, 0.5f);

        // Burner management AUTO and DUAL: the automation lights the gas.
        ASSERT_EQ(Burner_Auto_Permitted[1], -1);
        ASSERT_EQ(Burner_Auto_Permitted[2], -1);
        ASSERT_TRUE(Run_Until(
            [] {
                return Burner_Start_Permitted[1] && Burner_Start_Permitted[2]
                       && Burner_Start_Permitted[3] && Burner_Start_Permitted[4];
            },
            1));
        Send_LNG_Logical(29, -1);
        Send_LNG_Logical(30, -1);
        Send_LNG_Logical(33, -1);
        Send_LNG_Logical(34, -1);
        ASSERT_TRUE(Run_Until(All_Gas_Flames, 40));
        Half_Second();
        ASSERT_EQ(Firing_Mode[1], 2);
        ASSERT_EQ(Firing_Mode[2], 2);
        ASSERT_FALSE(Any_Cause());
        EXPECT_TRUE(oilInputs.empty()); // nothing asked of the oil burners
    }

    // Everything a running plant burning 1 kg/s must hold; "" when it does.
    std::string Voyage_Fault(bool settled) const
    {
        std::ostringstream fault;
        for (int i = 0; i < 4; ++i) {
            if (LNG_Valve_State[61 + i] != 0 || LNG_Valve_Open_Cmd[61 + i] != 0)
                fault << "relief of tank " << i + 1 << " opens; ";
            if (!(Tank_Pressure[i] >= 110 && Tank_Pressure[i] <= 124.325))
                fault << "tank " << i + 1 << " at " << Tank_Pressure[i] << " kPa; ";
            if (!(std::abs(Tank_Liquid_Temp[i] - startLiquidTemp) <= 0.05))
                fault << "liquid of tank " << i + 1 << " at " << Tank_Liquid_Temp[i] << "; ";
        }
        for (int n : {5, 6}) {
            if (!(Gas_Node_Pressure[n] >= 110 && Gas_Node_Pressure[n] <= 260))
                fault << "header node " << n << " at " << Gas_Node_Pressure[n] << " kPa; ";
        }
        if (!(Gas_Node_Temp[3] > 0.8f))
            fault << "node 3 at " << Gas_Node_Temp[3] << " C; ";
        if (Any_Cause())
            fault << "a trip cause stands; ";
        if (settled) {
            for (int k : {4, 5}) {
                if (!(std::abs(Gas_Flow[k] - 0.5f) <= 0.01f))
                    fault << "flow " << k << " is " << Gas_Flow[k] << " kg/s; ";
            }
        }
        if (LNG_VARS[1] != Gas_Flow[4] || LNG_VARS[2] != Gas_Flow[5])
            fault << "LNG_VARS 1, 2 are not the boilers' flows; ";
        for (int i = 1; i <= 4; ++i) {
            if (LNG_VARS[2 + i] != Gas_Flow[Burner_Flows[i]] * Gas_Heating_Value)
                fault << "LNG_VARS " << 2 + i << " is " << LNG_VARS[2 + i] << "; ";
        }
        return fault.str();
    }

    double startLiquidTemp = 0;
};

} // namespace

// The stand-in model at sea gives the LNG plant the steam side these
// scenarios take from their table: without ambient the gas header cools below
// the BOG temperature trip within minutes, without control air no BOG valve
// moves, and a boiler trip input or a dump pressure left standing would
// trip or dump from the start.
TEST(LNGSteamSide, TheStandInAtSeaGivesTheLNGPlantWhatItNeeds)
{
    TempInstall install;
    qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(install.installDir() + "/model"));
    QString error;
    ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
        << error.toStdString();
    Clear_Plant_Arrays();
    Model().INIT_VRX();
    Model_Init_Flags[1] = Model_Init_Flags[2] = Model_Init_Flags[3] = Model_Init_Flags[4] = 255;
    Step_Model();
    std::fill(std::begin(Model_Init_Flags), std::end(Model_Init_Flags), uint8_t(0));
    Run_Flag_A = Run_Flag_B = 255;
    Step_Model();
    uint8_t ran = 255;
    Read_Model_Reals(&ran);
    Read_Model_Integers(ran);
    Run_Flag_A = Run_Flag_B = 0;

    for (const Steam_Value &v : Steam_At_Sea()) {
        SCOPED_TRACE(testing::Message() << "kind " << v.kind << " element " << v.element);
        switch (v.kind) {
        case Steam_Value::Real:
            if (v.element == 57 || v.element == 322 || v.element == 326 || v.element == 380)
                EXPECT_EQ(STEAM_reals[v.element], v.value); // the LNG plant's own rows
            break;
        case Steam_Value::Integer: break;
        case Steam_Value::Logical: EXPECT_EQ(STEAM_logicals[v.element], v.value); break;
        }
    }
    EXPECT_GT(STEAM_reals[322], 1.0f);   // control air for the BOG and dump valves
    EXPECT_GT(STEAM_reals[380], 6.9f);   // steam for the BOG heater
    EXPECT_LE(STEAM_reals[326], 70.0f);  // the dump may dump
    EXPECT_LE(STEAM_reals[3], 0.2f);
    EXPECT_LT(STEAM_reals[381], 62.0f);  // and does not, at sea
    for (int n : {535, 536, 279, 281}) {
        EXPECT_GE(STEAM_reals[n], 0.0f) << n;
        EXPECT_LE(STEAM_reals[n], 255.0f) << n;
    }
    EXPECT_GT(STEAM_reals[535] - STEAM_reals[279], 0.0f);
    EXPECT_EQ(State_Char(468), '1'); // the extraction fans may run
    Clear_Plant_Arrays();
}

TEST_F(LNGScenario, ALadenVoyageBurnsBoilOffInBothBoilersForFourHours)
{
    ASSERT_NO_FATAL_FAILURE(Bring_To_Gas_Firing());
    std::string fault;
    auto holds = [&](bool settled) {
        fault = Voyage_Fault(settled);
        return fault.empty();
    };
    ASSERT_TRUE(Run_For(20 * Minute, [&] { return holds(false); })) << fault;

    const double balance = LNG_Mass_Balance();
    const double transit = LNG_Mass_In_Transit();
    const double burnt = Mass_To_Burners;
    double resolution = 0;
    long half = 0;
    ASSERT_TRUE(Run_For(4 * Hour, [&] {
        resolution += Node_Resolution();
        if (++half % 120 == 0 && !LNG_Store_Finite())
            return false;
        return holds(true);
    })) << fault << LNG_Store_Finite().message();

    // The books close to what the single node masses can hold, and the
    // burners took about 1 kg/s.
    const double unbooked = (LNG_Mass_Balance() - balance)
                            - LNG_Time_Step * (LNG_Mass_In_Transit() - transit);
    EXPECT_LT(std::abs(unbooked), resolution + 1e-6) << "resolution " << resolution << " kg";
    EXPECT_NEAR(Mass_To_Burners - burnt, 4 * Hour, 0.01 * 4 * Hour);
    EXPECT_EQ(Node_Guard_Mass, 0.0);
    EXPECT_EQ(Tank_Guard_Mass, 0.0);
    EXPECT_TRUE(LNG_Store_Finite());

    // Where 1 kg/s burnt settles by the plant's equations.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Tank_Pressure[i], 113.0, 0.3) << "tank " << i + 1;
    EXPECT_NEAR(Gas_Node_Pressure[3], 227.0f, 2.0f);
    EXPECT_NEAR(Gas_Node_Temp[3], 23.0f, 1.5f);
    EXPECT_NEAR(Gas_Node_Pressure[5], 200.0f, 2.0f);
    EXPECT_NEAR(Gas_Node_Pressure[6], 200.0f, 2.0f);
    EXPECT_NEAR(BOG_Valve_Position[1], 40.0f, 3.0f);
    EXPECT_NEAR(BOG_Valve_Position[2], 40.0f, 3.0f);
    EXPECT_EQ(LD_State[1], 3);
    EXPECT_EQ(LD_State[2], 1);
    EXPECT_TRUE(Gas_Alarms().empty());
}

namespace {

// The dump's expected position of valve n (1, 2) at p bar: 0 up to 62 / 63
// bar, the straight line to 100 % 1 bar higher, then 100.
float Dump_Position(int n, float p)
{
    const float low = n == 1 ? 62.0f : 63.0f;
    if (p > low + 1)
        return 100;
    if (p <= low)
        return 0;
    return 100 * (p - low);
}

} // namespace

TEST_F(LNGScenario, TheSteamDumpFollowsTheDesuperheatedSteamAndShutsWhenTheGasGoes)
{
    ASSERT_NO_FATAL_FAILURE(Bring_To_Gas_Firing());
    ASSERT_TRUE(Run_For(10 * Minute));
    const float condenser = STEAM_reals[3];

    // 60.3 bar to 64.5 and back, 10 minutes each way.
    const long ramp = long(10 * Minute * 2);
    bool opened[3] = {};
    std::string fault;
    for (long h = 0; h <= 2 * ramp && fault.empty(); ++h) {
        const long up = h <= ramp ? h : 2 * ramp - h;
        const float p = 60.3f + (64.5f - 60.3f) * float(up) / float(ramp);
        STEAM_reals[381] = p;
        Half_Second();
        std::ostringstream f;
        for (int n = 1; n <= 2; ++n) {
            const int valve = 10 + n, companion = 14 + n;
            const bool open = p > (n == 1 ? 62.0f : 63.0f);
            int16_t *given = open ? LNG_Valve_Open_Cmd : LNG_Valve_Close_Cmd;
            if (!given[valve] || !given[companion])
                f << "valve " << valve << " not commanded " << (open ? "open" : "shut") << "; ";
            const float position = Dump_Position(n, p);
            if (std::abs(Dump_Valve_Position[n] - position) > 0.01f)
                f << "position " << n << " " << Dump_Valve_Position[n] << " not " << position;
            const float flow = LNG_Valve_State[valve] > 0
                                   ? (p - condenser) / 60 * 15 * Dump_Valve_Position[n] * 0.01f
                                   : 0.0f;
            if (std::abs(LNG_VARS[6 + n] - flow) > 1e-4f)
                f << "LNG_VARS " << 6 + n << " " << LNG_VARS[6 + n] << " not " << flow << "; ";
            opened[n] = opened[n] || (LNG_Valve_State[valve] == 3 && LNG_VARS[6 + n] > 15);
        }
        if (Any_Cause())
            f << "a trip cause stands; ";
        fault = f.str();
        if (!fault.empty())
            fault = "at " + std::to_string(p) + " bar: " + fault;
    }
    EXPECT_TRUE(fault.empty()) << fault;
    EXPECT_TRUE(opened[1]);
    EXPECT_TRUE(opened[2]);
    ASSERT_TRUE(Run_Until([] { return All_In_State({11, 12, 15, 16}, 0); }, 5));
    EXPECT_EQ(Dump_Enabled, -1);

    // Dumping again; then FO on both boilers puts the gas out and shuts the dump.
    STEAM_reals[381] = 63.5f;
    ASSERT_TRUE(Run_Until([] { return All_In_State({11, 12}, 3); }, 5));
    Send_LNG_Logical(31, -1);
    Send_LNG_Logical(32, -1);
    ASSERT_TRUE(Run_Until(No_Gas_Flame, 10));
    Half_Second();
    EXPECT_EQ(Firing_Mode[1], 1);
    EXPECT_EQ(Firing_Mode[2], 1);
    EXPECT_EQ(Dump_Enabled, 0);
    for (int v : {11, 12, 15, 16})
        EXPECT_EQ(LNG_Valve_Close_Cmd[v], -1) << v;
    EXPECT_EQ(Dump_Valve_Position[1], 0.0f);
    EXPECT_EQ(Dump_Valve_Position[2], 0.0f);
    EXPECT_EQ(LNG_VARS[7], 0.0f);
    EXPECT_EQ(LNG_VARS[8], 0.0f);
    EXPECT_TRUE(Run_Until([] { return All_In_State({11, 12, 15, 16}, 0); }, 5));
    EXPECT_FALSE(Any_Cause());
    EXPECT_EQ(Node_Guard_Mass, 0.0);
    EXPECT_EQ(Tank_Guard_Mass, 0.0);
}

TEST_F(LNGScenario, AGasLeakInABoilerHoodTripsTheGasUntilTheTripsAreReset)
{
    ASSERT_NO_FATAL_FAILURE(Bring_To_Gas_Firing());
    ASSERT_TRUE(Run_For(10 * Minute));
    ASSERT_EQ(Gas_Alarms(), Alarms{});

    // 35 % LEL: the hood alarm alone.
    Send_LNG_Real(7, 35);
    Half_Second();
    EXPECT_EQ(Gas_Alarms(), Alarms{443});
    ASSERT_TRUE(Run_For(1 * Minute, [] { return !Any_Cause(); }));
    EXPECT_TRUE(All_Gas_Flames());

    // 55 % LEL: the detector trips, and the master trip follows a step later.
    Send_LNG_Real(7, 55);
    Half_Second();
    EXPECT_EQ(Gas_Hood_Trip[1], -1);
    EXPECT_EQ(FG_Trip, 0);
    Half_Second();
    EXPECT_EQ(Gas_Alarms(), (Alarms{420, 423, 443}));
    EXPECT_EQ(LNG_Valve_Close_Cmd[19], -1);
    int steps = 0;
    while (LNG_Valve_State[19] != 0 && steps < 10) {
        Half_Second();
        ++steps;
    }
    EXPECT_LE(steps, 5) << "the master gas valve shut";

    // Without gas the headers fall: both boilers trip, the flames go out and
    // the steam model is given no more gas or gas heat.
    ASSERT_TRUE(Run_Until(
        [] { return Boiler_Gas_Trip[1] && Boiler_Gas_Trip[2] && No_Gas_Flame(); }, 2 * Minute));
    EXPECT_EQ(Stbd_Gas_Trip_Cause[1], -1);
    EXPECT_EQ(Port_Gas_Trip_Cause[1], -1);
    ASSERT_TRUE(Run_Until([] { return All_In_State({3, 21, 5, 7, 8, 9, 25, 27, 28, 29}, 0); }, 5));
    Half_Second();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(LNG_VARS[k], 0.0f) << k;
    EXPECT_EQ(FG_Trip_Cause[7], -1);

    // The burner management, still in AUTO, purges the lines the gas has
    // left; the vents those purges open are shut by hand.
    ASSERT_TRUE(Run_Until(
        [] {
            return Main_Line_Purged && Header_Purged[1] && Header_Purged[2] && Burner_Purged[1]
                   && Burner_Purged[2] && Burner_Purged[3] && Burner_Purged[4]
                   && !Main_Line_Purge_Active && !Header_Purge_Active[1]
                   && !Header_Purge_Active[2] && !Burner_Purge_Active[1]
                   && !Burner_Purge_Active[2] && !Burner_Purge_Active[3]
                   && !Burner_Purge_Active[4];
        },
        2 * Minute));
    ASSERT_NO_FATAL_FAILURE(Stroke({0, 23, 10, 20}, false));

    // The reading back at 0 clears the hood alarm at the next step; the
    // master trip stays until both boilers and then the master trip are reset.
    Send_LNG_Real(7, 0);
    Half_Second();
    Alarms standing = Gas_Alarms();
    EXPECT_TRUE(std::find(standing.begin(), standing.end(), 443) == standing.end());
    EXPECT_TRUE(std::find(standing.begin(), standing.end(), 420) != standing.end());
    Send_LNG_Logical(17, -1);
    Half_Second();
    EXPECT_EQ(FG_Trip, -1) << "both boilers are still tripped";
    Send_LNG_Logical(25, -1);
    Send_LNG_Logical(26, -1);
    Half_Second();
    EXPECT_EQ(Boiler_Gas_Trip[1] | Boiler_Gas_Trip[2], 0);
    standing = Gas_Alarms();
    EXPECT_TRUE(std::find(standing.begin(), standing.end(), 420) != standing.end());
    Send_LNG_Logical(17, -1);
    Half_Second();
    EXPECT_EQ(FG_Trip, 0);
    EXPECT_EQ(Gas_Alarms(), Alarms{});
    EXPECT_EQ(Node_Guard_Mass, 0.0);
    EXPECT_EQ(Tank_Guard_Mass, 0.0);
}
