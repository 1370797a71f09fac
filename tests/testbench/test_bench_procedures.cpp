// The bench's node procedures, called one at a time on hand-set states.
#include "Bench_Fixture.h"

#include <cmath>

namespace {

class Bench_Procedures : public Bench_Fixture
{
protected:
    void SetUp() override
    {
        Bench_Fixture::SetUp();
        bench->Cp_water = 4.2f;
        bench->Cp_vapour = 2.2f;
        bench->Cp_metal = 4.2f;
        bench->Bench_dt = 1.0; // one second makes each rate its own change
    }

    // The arguments of one drum call, as Boiler_Step passes them.
    struct Drum {
        float P = 1, T_coil = 20, Q_coil = 0, M_water = 10000, evap_divisor = 10000;
        float T_water = 20, F_feed = 0, T_feed = 20, M_steam = 1, cond_divisor = 60;
        float T_steam = 20, M_metal = 10000, T_metal = 20, Q_gas = 0, UA_water = 1;
        float UA_steam = 1, evap_gain = 100, F_evap = 0, H_out = -1, q_out = -1;
    };
    void Step(Drum &d)
    {
        bench->Drum_Node_Step(d.P, d.T_coil, d.Q_coil, d.M_water, d.evap_divisor, d.T_water,
                              d.F_feed, d.T_feed, d.M_steam, d.cond_divisor, d.T_steam,
                              d.M_metal, d.T_metal, d.Q_gas, d.UA_water, d.UA_steam,
                              d.evap_gain, d.F_evap, d.H_out, d.q_out);
    }
    static float Psat(float T)
    {
        float P = 0;
        Model().get_Psat(&P, &T);
        return P;
    }
};

TEST_F(Bench_Procedures, AttemperatorDemandRampsFrom506To514)
{
    const struct {
        float T_outlet, demand;
    } cases[] = {{505.9f, 0}, {506, 0}, {510, 50}, {514, 100}, {514.1f, 100}, {20, 0}};
    for (const auto &c : cases) {
        SetUp();
        bench->Cold_Start();
        bench->Tsteam[105] = c.T_outlet;
        bench->Boiler_Step(2);
        EXPECT_FLOAT_EQ(bench->Attemp_Demand[2], c.demand) << c.T_outlet;
        // The valve follows at 0.2 a second from where it stood (0).
        EXPECT_FLOAT_EQ(bench->V_attemp_pos[2], c.demand * 0.2f) << c.T_outlet;
        EXPECT_FLOAT_EQ(bench->Attemp_Demand[1], 0) << "boiler 1 untouched";
    }
}

// Evaporation follows its target (0.2 a second), the target held to
// +-25 kg/s: water above saturation at the drum pressure boils with the
// water mass, steam above it condenses with the steam mass.
TEST_F(Bench_Procedures, EvaporationTargetIsClampedBeforeTheLag)
{
    const struct {
        const char *what;
        float T_water, P, M_water, M_steam, target;
    } cases[] = {
        {"boils, clamped", 200, 1, 10000, 1, 25},
        {"condenses, clamped", 20, 50, 10000, 1000, -25},
        {"boils freely", 100, 1, 10, 1, (Psat(100) - 1) * 100 * 10 / 10000},
        {"condenses freely", 20, 2, 10000, 1, (Psat(20) - 2) * 100 * 1 / 60},
    };
    for (const auto &c : cases) {
        Drum d;
        d.T_water = d.T_metal = d.T_steam = c.T_water;
        d.P = c.P;
        d.M_water = c.M_water;
        d.M_steam = c.M_steam;
        Step(d);
        EXPECT_NEAR(d.F_evap, c.target * 0.2f, 1e-5f) << c.what;
        EXPECT_FLOAT_EQ(bench->Psat_Work, Psat(c.T_water)) << c.what;
    }
    ASSERT_LT(std::fabs((Psat(100) - 1) * 100 * 10 / 10000), 25.0f) << "free case not clamped";
}

TEST_F(Bench_Procedures, AnEmptyDrumSideStopsItsPhaseChange)
{
    // No water: it takes the metal's temperature and stops boiling.
    Drum dry;
    dry.M_water = 0.001f;
    dry.T_water = 250;
    dry.T_metal = 300;
    dry.M_metal = 0; // keeps the metal where it is
    dry.F_evap = 2;
    Step(dry);
    EXPECT_FLOAT_EQ(dry.T_water, 300);
    EXPECT_FLOAT_EQ(dry.F_evap, 0);
    EXPECT_FLOAT_EQ(dry.M_water, 0.001f);
    EXPECT_FLOAT_EQ(bench->Bench_hf, 0) << "below 0.0015 kg of water";
    EXPECT_FLOAT_EQ(bench->Bench_hfg, 0);

    // No steam: it relaxes to the metal at 0.1 a second and stops condensing.
    Drum empty;
    empty.M_steam = 0.001f;
    empty.P = 50;
    empty.T_steam = 100;
    empty.T_metal = 200;
    empty.M_metal = 0;
    empty.F_evap = -2;
    Step(empty);
    EXPECT_FLOAT_EQ(empty.T_steam, 110);
    EXPECT_FLOAT_EQ(empty.F_evap, 0);
    EXPECT_FLOAT_EQ(empty.M_steam, 0.001f);
    EXPECT_FLOAT_EQ(empty.H_out, 0) << "below 0.0015 kg of steam";
    EXPECT_FLOAT_EQ(empty.q_out, 0);
}

TEST_F(Bench_Procedures, DrumOutletIsSteamAtItsTemperatureWithDryness096)
{
    Drum d;
    d.P = 10;
    d.T_water = d.T_steam = d.T_metal = 180;
    Step(d);
    EXPECT_FLOAT_EQ(d.H_out, Dry_Steam_Enthalpy(10, d.T_steam));
    EXPECT_FLOAT_EQ(d.q_out, 0.96f);
    EXPECT_NE(bench->Bench_hf, 0) << "the drum has water";
}

// A node without flow relaxes to its metal at 0.1 a second with dryness 0;
// its enthalpy is 0 below 0.0015 kg/s in a steam node but only at 0.001 kg/s
// or less in a mixing node.
TEST_F(Bench_Procedures, FlowEdgesOfTheSteamAndMixingNodes)
{
    const struct {
        float F;
        bool flowing, steam_enthalpy, mixing_enthalpy;
    } cases[] = {
        {0, false, false, false},
        {0.001f, false, false, false},
        {0.0012f, true, false, true},
        {0.0015f, true, true, true},
        {1, true, true, true},
    };
    for (const auto &c : cases) {
        const float P = 10, M = 10, no_metal = 0, Q = 0, UA = 3.702f;
        float T_steam = 300, T_metal = 400, H = -1, q = -1;
        bench->Steam_Node_Step(P, 300, c.F, M, T_steam, no_metal, T_metal, Q, UA, H, q);
        const float relaxed = 300 + (400 - 300) * 0.1f;
        if (!c.flowing)
            EXPECT_FLOAT_EQ(T_steam, relaxed) << c.F;
        else
            EXPECT_NE(T_steam, relaxed) << c.F;
        EXPECT_FLOAT_EQ(q, c.flowing ? 1 : 0) << c.F;
        EXPECT_EQ(H > 0, c.steam_enthalpy) << c.F << " steam node";

        // The same flow split over the two inflows of a mixing node.
        float Tm = 300, Tmetal = 400, Hm = -1, qm = -1;
        const float half = c.F / 2;
        bench->Mixing_Node_Step(P, 300, half, 300, half, M, Tm, no_metal, Tmetal, Q, UA, Hm, qm);
        EXPECT_FLOAT_EQ(qm, c.flowing ? 1 : 0) << c.F;
        EXPECT_EQ(Hm > 0, c.mixing_enthalpy) << c.F << " mixing node";
        EXPECT_FLOAT_EQ(T_metal, 400) << "a metal of 1 kg or less stays";
    }
}

TEST_F(Bench_Procedures, GasPassesHeatWithTheBurnerAndCoolWithout)
{
    const struct {
        uint8_t burner;
        int16_t firing;
        float Q1, Q2, Q3; // kW into the metal of passes 1..3, metal at 300 degC
    } cases[] = {
        {255, 20000, 1000.f / 1022 * 19000, 1000.f / 790 * 3295 * 1.09f, 1000.f / 690 * 3295},
        {255, 10000, 500.f / 1022 * 19000, 500.f / 790 * 3295 * 1.09f, 500.f / 690 * 3295},
        {255, 0, 0, 0, 0},
        {0, 20000, -280.f / 1022 * 19000, -280.f / 790 * 3295 * 1.09f, -280.f / 690 * 3295},
    };
    for (const auto &c : cases) {
        SetUp();
        Bench_Model &b = *bench;
        b.Cold_Start();
        b.Burner_On[2] = c.burner;
        b.Firing_Rate[2] = c.firing;
        b.Burner_On[1] = 255 - c.burner; // boiler 1's flags must not count
        b.Firing_Rate[1] = 20000 - c.firing;
        for (int n = 101; n <= 103; ++n)
            b.Tsteel[n] = 300;
        b.Boiler_Step(2);
        EXPECT_NEAR(b.Qheat[101], c.Q1, 0.01f) << int(c.burner) << " " << c.firing;
        EXPECT_NEAR(b.Qheat[102], c.Q2, 0.01f) << int(c.burner) << " " << c.firing;
        EXPECT_NEAR(b.Qheat[103], c.Q3, 0.01f) << int(c.burner) << " " << c.firing;
    }
}

TEST_F(Bench_Procedures, TurbineStageDropsPowerPerKilogram)
{
    // 10 to 5 bar, K 10, shaft at 100 rpm, efficiency 1: torque 1 x (2 - 1)
    // x 10 x 5 = 50 kNm, power 50 x 100 x 2 x 3.142 / 60 = 523.6667 kW.
    const struct {
        float F, H_in, H_out;
    } cases[] = {
        {0, 3000, 3000},       // no flow, no drop
        {0.001f, 3000, 3000},  // still none
        {1, 3000, 3000 - 523.6667f},
        {0.1f, 3000, 0},       // the drop would pass zero
    };
    bench->shaft_rpm = 100;
    bench->T_effic = 1;
    for (const auto &c : cases) {
        const float P_in = 10, P_out = 5, K = 10;
        float H_out = -1, torque = 0, power = 0, T_out = 0, q_out = -1;
        bench->Turbine_Stage_Step(P_in, P_out, K, c.F, c.H_in, H_out, torque, power, T_out,
                                  q_out);
        EXPECT_FLOAT_EQ(torque, 50) << c.F;
        EXPECT_NEAR(power, 523.6667f, 1e-3f) << c.F;
        EXPECT_NEAR(H_out, c.H_out, 1e-3f) << c.F;
        if (c.H_out == 0)
            EXPECT_FLOAT_EQ(q_out, 0) << "water at the outlet";
        else
            EXPECT_GT(T_out, 151) << "steam above saturation at 5 bar";
    }
}

TEST_F(Bench_Procedures, EulerFormsTheUpdateInDoubleAndStoresASingle)
{
    // 10 + 0.1 x -21: a float-only update gives 7.8999996, the double one
    // the Single nearest 7.9.
    bench->Bench_dt = 0.1;
    float x = 10;
    bench->Euler(x, -21);
    EXPECT_EQ(x, 7.9f);
    volatile float dt = 0.1f, rate = -21;
    EXPECT_NE(10.0f + dt * rate, 7.9f) << "the case shows the difference";
}

} // namespace
