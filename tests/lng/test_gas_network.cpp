// The boil-off-gas network: the LD compressors, the burner and vent flows,
// the BOG heater and forcing vaporiser, isolated nodes, the tanks' relief
// cycle, and the mass books over hours and at the edge of fast time.
#include "LNG_Network_Support.h"
#include "LNGGasNetwork.h"
#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "LNGTanks.h"

#include <cmath>

namespace {

class GasNetwork : public LNG_Plant_Test
{};

// Compressor 1 with its valves open at these node pressures.
void Compressor_At(int16_t state, float p1, float p3, float bog1, float bog2)
{
    Put_Open({53, 55});
    LD_State[1] = state;
    Gas_Node_Pressure[1] = p1;
    Gas_Node_Pressure[3] = p3;
    BOG_Valve_Position[1] = bog1;
    BOG_Valve_Position[2] = bog2;
}

} // namespace

TEST_F(GasNetwork, ARunningCompressorMovesByDischargePressureAndDrawsPowerAPassLater)
{
    Compressor_At(3, 101.325f, 230, 50, 50);
    Step_LD_Compressors();
    EXPECT_EQ(Gas_Flow[1], 0.5f);
    EXPECT_EQ(LD_Power[1], 0.0f); // with the flow of the previous pass
    EXPECT_EQ(Interp_Slope, -0.1f);
    EXPECT_EQ(Interp_Offset, 24.0f);
    Step_LD_Compressors();
    EXPECT_EQ(LD_Power[1], 140.0f);
    EXPECT_EQ(Gas_Flow[2], 0.0f); // compressor 2's valves are shut

    struct Row {
        int16_t state;
        float p3;
        float factor;
    };
    const Row rows[] = {{3, 100, 2},   {1, 220, 2},  {3, 220.5f, 1.95f}, {1, 239, 0.1f},
                        {3, 240, 0}, {3, 240.5f, 0}, {3, 400, 0}};
    for (const Row &r : rows) {
        Compressor_At(r.state, 101.325f, r.p3, 100, 100);
        Step_LD_Compressors();
        EXPECT_NEAR(LD_Factor[1], r.factor, 1e-5) << r.p3;
        EXPECT_NEAR(Gas_Flow[1], r.factor, 1e-5) << r.p3;
    }
}

TEST_F(GasNetwork, AStoppedCompressorPassesGasOnlyDownTheSlope)
{
    for (int16_t state : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(state);
        Compressor_At(state, 150, 120, 40, 60);
        Gas_Flow[1] = 3; // a previous pass's flow draws no power
        Step_LD_Compressors();
        EXPECT_NEAR(LD_Factor[1], 30 * 0.254, 1e-5);
        EXPECT_NEAR(Gas_Flow[1], 30 * 0.254 * 100 / 200, 1e-5);
        EXPECT_EQ(LD_Power[1], 0.0f);

        Compressor_At(state, 120, 150, 40, 60);
        Step_LD_Compressors();
        EXPECT_EQ(LD_Factor[1], 0.0f);
        EXPECT_EQ(Gas_Flow[1], 0.0f);
    }
}

TEST_F(GasNetwork, CompressorsWithAShutValvePassNothingAtAnyBOGPosition)
{
    for (int shut : {53, 55}) {
        for (float bog : {0.0f, 23.0f, 100.0f}) {
            Compressor_At(3, 150, 120, bog, 100);
            Put_Closed({shut});
            LD_State[2] = 3;
            Gas_Flow[1] = 1;
            LD_Power[1] = 280;
            Step_LD_Compressors();
            EXPECT_EQ(Gas_Flow[1], 0.0f) << shut << " " << bog;
            EXPECT_EQ(Gas_Flow[2], 0.0f);
            EXPECT_EQ(LD_Power[1], 0.0f);
        }
    }
}

TEST_F(GasNetwork, BurnersNeedBothValvesPassingAndVentsFlowEitherWay)
{
    struct Row {
        int16_t shutoff, gas;
        bool flows;
    };
    for (const Row r : {Row{3, 3, true}, Row{1, 2, true}, Row{3, 0, false}, Row{0, 3, false}}) {
        LNG_Valve_State[5] = r.shutoff;
        LNG_Valve_State[8] = r.gas;
        EXPECT_NEAR(Burner_Gas_Flow(5, 8, 150), r.flows ? 0.1236 : 0, 5e-5);
    }
    Put_Open({5, 8, 10});
    EXPECT_NEAR(Burner_Gas_Flow(5, 8, 150), (150 - 101.325) * 0.00254, 1e-7);
    EXPECT_NEAR(Vent_Flow(10, 91.325f), -0.0254, 1e-7); // air drawn in
    EXPECT_EQ(Vent_Flow(20, 150), 0.0f);

    // Each burner from its own header through its own pair of valves.
    Gas_Node_Pressure[5] = 150;
    Gas_Node_Pressure[6] = 200;
    Put_Closed({5});
    Put_Open({7, 9, 27, 29});
    Gas_Flame[2] = -1;
    Step_Boiler_Headers();
    Set_Burner_Gas_Heat();
    EXPECT_EQ(Gas_Flow[8], 0.0f);
    EXPECT_NEAR(Gas_Flow[10], 0.1236, 5e-5);
    EXPECT_EQ(Gas_Flow[9], 0.0f);
    EXPECT_NEAR(Gas_Flow[11], (200 - 101.325) * 0.00254, 1e-6);
    EXPECT_FLOAT_EQ(Burner_Gas_Heat[2], Gas_Flow[10] * 55823);
    EXPECT_EQ(Burner_Gas_Heat[4], 0.0f); // gas but no flame
}

TEST_F(GasNetwork, TheHeaterHeatsBelow25WithSteamAndTheVaporiserBelowMinus135)
{
    struct Heater_Row {
        float t3, steam;
        int16_t valve57;
        float demand, duty;
    };
    const Heater_Row heater[] = {
        {10, 7, 3, 100, 500}, {15, 7, 1, 100, 500}, {20, 7, 2, 50, 250}, {24, 7, 3, 10, 50},
        {25, 7, 3, 0, 0},     {25.5f, 7, 3, 0, 0},  {10, 6.9f, 3, 100, 0}, {10, 7, 0, 100, 0},
    };
    for (const Heater_Row &r : heater) {
        SCOPED_TRACE(r.t3);
        Init_LNG_Model();
        Gas_Node_Temp[3] = r.t3;
        STEAM_reals[380] = r.steam;
        LNG_Valve_State[57] = r.valve57;
        Step_Compressor_Discharge();
        EXPECT_NEAR(Heater_Demand, r.demand, 1e-4);
        EXPECT_NEAR(Heater_Duty, r.duty, 5e-4);
    }

    struct Vaporiser_Row {
        float t1, demand;
    };
    for (const Vaporiser_Row r : {Vaporiser_Row{-150, 100}, {-145, 100}, {-140, 50},
                                  {-136, 10}, {-135, 0}, {-130, 0}, {20, 0}}) {
        Init_LNG_Model();
        Gas_Node_Temp[1] = r.t1;
        Step_Vapour_Header();
        EXPECT_NEAR(Vaporiser_Demand, r.demand, 1e-4) << r.t1;
        EXPECT_EQ(Gas_Node_Heat[1], Vaporiser_Demand);
    }
}

TEST_F(GasNetwork, CompressedGasAtOneKgPerSecondSettlesAbout23DegreesWithThePartHeater)
{
    // Node 3 alone: 1 kg/s of -160 degrees C vapour from compressor 1 with
    // its 280 kW, out through the master gas valve to a header at 150 kPa.
    STEAM_reals[380] = 10;
    Put_Open({57, 19});
    Gas_Node_Temp[1] = -160;
    Gas_Node_Pressure[4] = 150;
    for (int pass = 0; pass < 4000; ++pass) {
        Gas_Flow[1] = 1;
        LD_Power[1] = 280;
        Step_Compressor_Discharge();
    }
    EXPECT_NEAR(Gas_Node_Temp[3], 22.54, 0.05);
    EXPECT_GT(Heater_Duty, 0);
    EXPECT_LT(Heater_Duty, 500);
    EXPECT_EQ(Gas_Node_Heat[3], 280.0f);
    EXPECT_NEAR(Gas_Flow[3], 1, 1e-3); // the node holds its mass
    EXPECT_NEAR(Gas_Node_Pressure[3], 150 + 1 / 0.127, 0.01);
}

TEST_F(GasNetwork, AClosedMasterValveIsolatesTheFuelGasHeader)
{
    // The vapour header fills from all four tanks first: a compressor
    // started on it at atmospheric pressure, or drawing on one tank alone as
    // the header's gas cools, trips on low suction.
    Put_Open({53, 55, 40, 41, 42, 43, 60});
    for (int call = 0; call < 20; ++call)
        Run_LNG_Model();
    LD_State[1] = 3;
    BOG_Valve_Position[1] = BOG_Valve_Position[2] = 50;
    for (int call = 0; call < 600; ++call)
        Run_LNG_Model();
    EXPECT_GT(Gas_Node_Pressure[3], 200); // the compressor has filled node 3
    EXPECT_EQ(Gas_Flow[3], 0.0f);
    EXPECT_NEAR(Gas_Node_Mass[4], Gas_Node_Mass[5], 1e-6);

    // Node 4 at a pressure of its own: it falls only through the main vents
    // and the boiler headers.
    Gas_Node_Mass[4] *= 1.5f;
    const float mass = Gas_Node_Mass[4];
    for (int call = 0; call < 100; ++call)
        Run_LNG_Model();
    EXPECT_EQ(Gas_Node_Mass[4], mass);
    Put_Open({10});
    for (int call = 0; call < 100; ++call)
        Run_LNG_Model();
    const float vented = mass - Gas_Node_Mass[4];
    EXPECT_GT(vented, 0);
    Put_Closed({10});
    Put_Open({3});
    BOG_Valve_Position[1] = 100;
    for (int call = 0; call < 100; ++call)
        Run_LNG_Model();
    EXPECT_LT(mass - Gas_Node_Mass[4], 2 * vented + 1); // to node 5 now
    EXPECT_GT(Gas_Node_Mass[5], Gas_Node_Mass[6]);
}

TEST_F(GasNetwork, AShutNodeKeepsItsMassAndDriftsToAmbient)
{
    Gas_Node_Temp[5] = 60;
    Gas_Node_Temp[6] = -40;
    const float mass5 = Gas_Node_Mass[5];
    const float mass6 = Gas_Node_Mass[6];
    float last5 = 60, last6 = -40;
    for (int call = 0; call < 20000; ++call) {
        Run_LNG_Model();
        ASSERT_LE(Gas_Node_Temp[5], last5);
        ASSERT_GE(Gas_Node_Temp[6], last6);
        last5 = Gas_Node_Temp[5];
        last6 = Gas_Node_Temp[6];
    }
    EXPECT_EQ(Gas_Node_Mass[5], mass5);
    EXPECT_EQ(Gas_Node_Mass[6], mass6);
    EXPECT_NEAR(Gas_Node_Temp[5], 20, 0.5);
    EXPECT_NEAR(Gas_Node_Temp[6], 20, 0.5);
    // The gas law follows the temperature.
    EXPECT_NEAR(Gas_Node_Pressure[5], mass5 * 0.5196 * (Gas_Node_Temp[5] + 273.2) / 20, 1e-3);
}

TEST_F(GasNetwork, TheEnergyStepTakesItsRateInSingleAndSurvivesAZeroMass)
{
    float t = 20;
    Node_Energy_Step(100, 10, 2.207, 0.5f, 10, t);
    EXPECT_EQ(t, 20 + 0.5f * static_cast<float>((90 / 2.207 + 0.5) / 10));
    for (float mass : {0.0f, -1.0f}) {
        t = 20;
        Node_Energy_Step(100, 0, 2.207, 0, mass, t);
        EXPECT_EQ(t, 20.0f);
    }
    t = 20;
    Node_Energy_Step(100, 0, 0, 0, 10, t);
    EXPECT_EQ(t, 20.0f);
    t = 3e38f;
    Node_Energy_Step(3e38f, 0, 1e-30, 0, 1, t); // would pass a single's range
    EXPECT_EQ(t, 3e38f);
}

TEST_F(GasNetwork, ClosedTanksReliefAfterAbout4Point7HoursAndShutSome13MinutesLater)
{
    Set_Tank_Temperature(-159.6);
    constexpr int Calls_An_Hour = 7200;
    int commanded = 0, opened = 0, shut = 0;
    for (int call = 1; call <= 6 * Calls_An_Hour && shut == 0; ++call) {
        Run_LNG_Model();
        if (commanded == 0 && LNG_Valve_Open_Cmd[61] != 0)
            commanded = call;
        if (opened == 0 && LNG_Valve_State[61] == 3)
            opened = call;
        if (opened != 0 && LNG_Valve_Close_Cmd[61] != 0)
            shut = call;
    }
    ASSERT_GT(shut, 0);
    const double hours = commanded / double(Calls_An_Hour);
    EXPECT_GT(hours, 4.0);
    EXPECT_LT(hours, 5.5);
    EXPECT_EQ(opened, commanded + 5); // five steps from the command
    const double minutes = (shut - opened) * 0.5 / 60;
    EXPECT_GT(minutes, 5);
    EXPECT_LT(minutes, 30);
    for (int v = 62; v <= 64; ++v)
        EXPECT_EQ(LNG_Valve_Close_Cmd[v], -1) << v; // four identical tanks
    RecordProperty("relief_hours", std::to_string(hours));
    RecordProperty("open_minutes", std::to_string(minutes));
    std::printf("relief commanded after %.2f h, shut %.1f min after opening\n", hours, minutes);
}

TEST_F(GasNetwork, GasRunningBackLeavesItsNodesTemperatureAndAWarmHeaderMeetsTheTanksSafely)
{
    // A vapour header warmed to 40 degrees C at 210 kPa, opened to the four
    // tanks at 113 kPa: a first pass of gas back to the tanks, then cold
    // vapour in, in normal time.
    for (float ambient : {20.0f, 40.0f}) {
        SCOPED_TRACE(ambient);
        Init_LNG_Model();
        Reset_LNG_Ledger();
        STEAM_reals[57] = ambient;
        Gas_Node_Temp[1] = ambient;
        Gas_Node_Pressure_Pa[1] = 210000;
        Init_Gas_Node(20, 1);
        Put_Open({40, 41, 42, 43, 60});
        Run_LNG_Model();
        EXPECT_LT(Tank_Header_Flow_Total, -40);
        EXPECT_NEAR(Gas_Node_Temp[1], ambient, 1e-3); // an outflow only
        for (int call = 0; call < 600; ++call) {
            Run_LNG_Model();
            ASSERT_TRUE(Network_Sound()) << call;
        }
        EXPECT_NEAR(Gas_Node_Pressure[1], Tank_Pressure[0], 0.5);
        EXPECT_LT(Gas_Node_Temp[1], -60); // filled with cold vapour
        EXPECT_EQ(Node_Guard_Mass, 0.0);
    }

    // Flow 4 back from the STBD header to the fuel-gas header.
    Init_LNG_Model();
    Put_Open({3});
    BOG_Valve_Position[1] = 100;
    Gas_Node_Temp[4] = -50;
    Gas_Node_Pressure[5] = 150;
    Step_Boiler_Headers();
    EXPECT_LT(Gas_Flow[4], 0);
    EXPECT_EQ(Node_Inflow_Sum, 0.0f);
}
