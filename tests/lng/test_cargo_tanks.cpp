// The cargo tanks: the preset, a day with every valve shut, the relief
// valves, the flows through the vapour and vent valves, and tanks whose
// values no tank could hold.
#include "LNG_Test_Support.h"
#include "LNGModel.h"
#include "LNGTanks.h"

#include <cmath>
#include <limits>

namespace {

class CargoTanks : public LNG_Store_Test
{
protected:
    // The base class clears the store first; the model is then initialised on top of it. The other
    // order would wipe the preset.
    void SetUp() override
    {
        LNG_Store_Test::SetUp();
        Init_LNG_Model();
        STEAM_reals[57] = 20;
        Tank_Guard_Mass = 0;
    }
    void TearDown() override
    {
        // Undoes SetUp's steam value before the base class finishes.
        STEAM_reals[57] = 0;
        LNG_Store_Test::TearDown();
    }

    static bool All_Finite()
    {
        const double *arrays[] = {Tank_Liquid_Temp, Tank_Liquid_Mass,  Tank_SVP,
                                  Tank_Heat_In,     Tank_Boil_Off_Heat, Tank_Vapour_Volume,
                                  Tank_Pressure_Pa, Tank_Pressure,     Tank_Vapour_Mass,
                                  Tank_Vapour_Temp_K, Tank_Vapour_Temp, Tank_Boil_Off,
                                  Tank_Header_Flow, Tank_Vent_Flow};
        for (const double *a : arrays) {
            // Five entries of each array are read, one more than the tanks 0 to 3 that the tests
            // use, so each array needs at least five.
            for (int i = 0; i < 5; ++i) {
                if (!std::isfinite(a[i]))
                    return false;
            }
        }
        return std::isfinite(Tank_Header_Flow_Total) && std::isfinite(Tank_Guard_Mass);
    }
};

// Boil-off only moves mass between liquid and vapour, so this sum stays constant while a tank is
// shut in.
double Tank_Mass(int i) { return Tank_Liquid_Mass[i] + Tank_Vapour_Mass[i]; }

} // namespace

TEST_F(CargoTanks, APresetTankHoldsSaturatedVapourAndFirstBoilsOffAlmostNothing)
{
    Set_Tank_Temperature(-160.5);
    for (int i = 0; i < 4; ++i) {
        // The same pressure is checked in two units, 1.13109 bar and 113.109 kPa. Less 101.325 kPa
        // of atmosphere that leaves the 11.784 kPa gauge below.
        EXPECT_NEAR(Tank_SVP[i], 1.13109, 5e-6);
        EXPECT_NEAR(Tank_Pressure[i], 113.109, 5e-4);
        EXPECT_NEAR(Tank_Pressure[i] - Atmos_Pressure, 11.784, 5e-4);
        EXPECT_NEAR(Tank_Vapour_Mass[i], 1332.76, 0.01);
        EXPECT_NEAR(Tank_Vapour_Temp[i], -160.5, 1e-9);
        EXPECT_EQ(Tank_Liquid_Mass[i], 14662500.0);
        EXPECT_EQ(Tank_Vapour_Volume[i], 690.0);
    }
    Step_Cargo_Tanks();
    EXPECT_NEAR(Tank_Heat_In[0], 129.0575, 1e-9); // (20 + 160.5) x 0.715
    EXPECT_GT(Tank_Liquid_Temp[0], -160.5);
    // The vapour starts at saturation, so one step's warming gives the liquid hardly any reason to
    // evaporate.
    EXPECT_LT(std::abs(Tank_Boil_Off[0]), 1e-3);
}

TEST_F(CargoTanks, ADayShutInAtFastTimeWarmsTheCargoAndKeepsItsMass)
{
    Fast_Time_Mode = 2;
    const double mass = Tank_Mass(2);
    const double pressure = Tank_Pressure[2];
    // Each call covers 500 s in this mode, and 173 is the first whole number of calls past a day
    // of 86,400 s.
    for (int call = 0; call < 173; ++call) // 86,500 s
        Run_LNG_Model();
    EXPECT_NEAR(Tank_Liquid_Temp[2] + 160.5, 0.22, 0.01);
    EXPECT_NEAR(Tank_Pressure[2] - pressure, 2.6, 0.1);
    EXPECT_NEAR(Tank_Mass(2), mass, 0.01);
    // Exact equality is meant: tanks that start alike go through the same arithmetic.
    EXPECT_EQ(Tank_Liquid_Temp[0], Tank_Liquid_Temp[3]);
    // About 11.8 + 2.6 = 14.4 kPa gauge is reached, against 23 for opening.
    EXPECT_EQ(LNG_Valve_Open_Cmd[61], 0); // far below the relief
    EXPECT_EQ(Tank_Guard_Mass, 0.0);
}

namespace {
struct Relief_Case {
    double pressure;
    int16_t state;
    int16_t open, close;
};
// With 101.325 kPa of atmosphere, 124.33 is 23.005 kPa gauge and opens, while 124.32 is 22.995 and
// does not. 121.32 is 19.995 and closes, but only in state 3; a valve still moving (1 or 2) gets
// no close command. Between the limits neither command is given.
const Relief_Case Relief_Cases[] = {
    {124.33, 0, -1, 0}, {124.32, 0, 0, 0},  {124.33, 3, -1, 0}, {122, 3, 0, 0},
    {121.32, 3, 0, -1}, {121.32, 1, 0, 0},  {121.32, 2, 0, 0},  {110, 0, 0, 0},
};
} // namespace

TEST_F(CargoTanks, ReliefValvesOpenAbove23kPaGaugeAndShutBelow20OnceOpen)
{
    for (const Relief_Case &c : Relief_Cases) {
        SCOPED_TRACE(c.pressure);
        SCOPED_TRACE(c.state);
        // Cleared for each case, so that a command left from the one before is not counted. Valve
        // 62 serves tank index 1, as 61 serves index 0.
        LNG_Valve_Open_Cmd[62] = LNG_Valve_Close_Cmd[62] = 0;
        LNG_Valve_State[62] = c.state;
        Tank_Pressure[1] = c.pressure;
        Tank_Vent_Control();
        EXPECT_EQ(LNG_Valve_Open_Cmd[62], c.open);
        EXPECT_EQ(LNG_Valve_Close_Cmd[62], c.close);
    }
}

namespace {
struct Flow_Case {
    int16_t tankValve, mainValve, ventValve;
    bool header, vent;
};
// The header path needs both the tank valve and the main valve off their seats, the vent path only
// its own valve. A moving valve passes the same flow as an open one.
const Flow_Case Flow_Cases[] = {
    {0, 0, 0, false, false}, {3, 0, 0, false, false}, {0, 3, 0, false, false},
    {3, 3, 0, true, false},  {1, 2, 0, true, false},  {0, 0, 1, false, true},
    {0, 0, 2, false, true},  {3, 3, 3, true, true},
};
} // namespace

TEST_F(CargoTanks, VapourLeavesThroughPassingValvesOnlyAndRunsBackFromAHigherHeader)
{
    for (const Flow_Case &c : Flow_Cases) {
        SCOPED_TRACE(testing::Message() << c.tankValve << c.mainValve << c.ventValve);
        Set_Tank_Temperature(-160.5);
        LNG_Valve_State[40] = c.tankValve;
        LNG_Valve_State[60] = c.mainValve;
        LNG_Valve_State[61] = c.ventValve;
        // With the header at atmospheric pressure both paths see the same difference, about 11.784
        // kPa, which gives flows near 1.497 and 2.993.
        Gas_Node_Pressure[1] = 101.325f;
        Step_Cargo_Tanks();
        const double p = Tank_Pressure[0];
        // The tolerance is wider than for the vent because the header pressure was set from a
        // float, which only approximates 101.325.
        EXPECT_NEAR(Tank_Header_Flow[0], c.header ? (p - 101.325) * 0.127 : 0, 1e-5);
        EXPECT_NEAR(Tank_Vent_Flow[0], c.vent ? (p - 101.325) * 0.254 : 0, 1e-9);
        // The other tanks' valves are shut, so the total is tank 0's flow alone.
        EXPECT_EQ(Tank_Header_Flow_Total, Tank_Header_Flow[0]);
    }
    LNG_Valve_State[40] = LNG_Valve_State[60] = 3;
    Gas_Node_Pressure[1] = 150;
    Step_Cargo_Tanks();
    EXPECT_LT(Tank_Header_Flow[0], 0);
}

TEST_F(CargoTanks, ADryTankHoldsItsTemperatureAndNoTankLosesItsLastGramOfVapour)
{
    // Three extremes run side by side: tank 0 without liquid, tank 1 without vapour, and tank 2
    // with half a kilogram of liquid, no vapour and an open vent.
    Tank_Liquid_Mass[0] = 0;
    Tank_Vapour_Mass[1] = 0;
    Tank_Liquid_Mass[2] = 0.5;
    Tank_Vapour_Mass[2] = 0;
    LNG_Valve_State[63] = 3; // tank 3 vents to atmosphere as well
    for (int pass = 0; pass < 7200; ++pass) {
        Step_Cargo_Tanks();
        ASSERT_TRUE(All_Finite()) << pass;
    }
    EXPECT_EQ(Tank_Liquid_Temp[0], -160.5);
    EXPECT_EQ(Tank_Boil_Off[0], 0.0);
    EXPECT_EQ(Tank_Liquid_Temp[2], -160.5);
    EXPECT_GT(Tank_Vapour_Mass[1], 1000); // boiled back up to saturation
    for (int i = 0; i < 4; ++i) {
        // The floor of 0.001 kg is the last gram in the test's name.
        EXPECT_GE(Tank_Vapour_Mass[i], 0.001) << i;
        EXPECT_GE(Tank_Liquid_Mass[i], 0) << i;
    }
}

namespace {
struct Bad_Value {
    const char *what;
    double *value;
    double set;
};
} // namespace

TEST_F(CargoTanks, NoValueAFileCanHoldTurnsATankInfiniteOrNaN)
{
    const Bad_Value cases[] = {
        {"LNG_Cp 0", &LNG_Cp, 0},
        {"LNG_Cp negative", &LNG_Cp, -1},
        {"Gas_Constant 0", &Gas_Constant, 0},
        {"volume 0", &Tank_Vapour_Volume[0], 0},
        {"volume negative", &Tank_Vapour_Volume[0], -5},
        {"liquid below absolute zero", &Tank_Liquid_Temp[0], -400},
        {"liquid hot", &Tank_Liquid_Temp[0], 1e300},
        {"liquid mass huge", &Tank_Liquid_Mass[0], 1e308},
        {"vapour mass huge", &Tank_Vapour_Mass[0], 1e308},
        {"pressure huge", &Tank_Pressure[0], -1e308},
        {"boil-off heat huge", &Tank_Boil_Off_Heat[0], 1e308},
        {"ambient huge", &Ambient_Temp, 1e308},
        {"latent heat huge", &Latent_Heat, 1e308},
    };
    for (const Bad_Value &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases write through pointers into the model's own variables, constants included, so
        // each one has to start from a fresh initialisation.
        Init_LNG_Model();
        // Both ways out are open, so that a bad value also reaches the flow calculations.
        LNG_Valve_State[40] = LNG_Valve_State[60] = LNG_Valve_State[61] = 3;
        *c.value = c.set;
        // Read before stepping, since it decides which check applies after the passes. A volume of
        // 0 or -5 must leave the pressure at its preset value instead of dividing by it.
        const double volume = Tank_Vapour_Volume[0];
        for (int pass = 0; pass < 2000; ++pass) {
            Step_Cargo_Tanks();
            ASSERT_TRUE(All_Finite()) << pass;
        }
        if (!(volume > 0))
            EXPECT_EQ(Tank_Pressure_Pa[0], 113108.86610373936); // left as it was
    }
    Init_LNG_Model();
    // A step of no length must leave the temperature exactly as it was.
    LNG_Time_Step = 0;
    const double before = Tank_Liquid_Temp[0];
    Step_Cargo_Tanks();
    EXPECT_EQ(Tank_Liquid_Temp[0], before);
}
