// The LNG plant's mass books: hours of a working plant close them, and a
// compressor that empties an isolated vapour header in fast time is held at
// the least node mass with the shortfall booked.
#include "LNG_Network_Support.h"
#include "LNGGasNetwork.h"
#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "LNGTanks.h"

#include <cmath>
#include <cstdio>

namespace {

class MassBooks : public LNG_Plant_Test
{
protected:
    // Opens the whole road from the tanks to the burners and the main line
    // vents, both compressors running and the heater on steam; BOG valves by
    // hand. With the gas trips at work the header vents stay shut (an open
    // one trips its boiler), the compressors start once the vapour header
    // holds the tanks' pressure (below 102 kPa they trip) and the burners
    // light once their headers stand above 110 kPa.
    static void Working_Plant()
    {
        Put_Open({40, 41, 42, 43, 60, 53, 54, 55, 56, 57, 19, 3, 21, 10, 20,
                  5, 8, 7, 9, 25, 28, 27, 29});
        STEAM_reals[380] = 10;
        BOG_Valve_Position[1] = 60;
        BOG_Valve_Position[2] = 40;
        for (int call = 0; call < 20; ++call)
            Run_LNG_Model();
        LD_State[1] = LD_State[2] = 3;
        for (int call = 0; call < 120; ++call)
            Run_LNG_Model();
        for (int i = 1; i <= 4; ++i)
            Gas_Flame[i] = -1;
    }
};

struct Books {
    double balance, transit;
    static Books Now() { return {LNG_Mass_Balance(), LNG_Mass_In_Transit()}; }
};

// What the books say did not change: the balance less the flows in transit.
double Unbooked(const Books &start, const Books &end)
{
    return (end.balance - start.balance) - 0.5 * (end.transit - start.transit);
}

} // namespace

TEST_F(MassBooks, FourHoursOfAWorkingPlantCloseTheBooks)
{
    Working_Plant();
    Put_Open({61}); // a relief valve left open by hand: the tank logic shuts it
    const Books start = Books::Now();
    for (int call = 0; call < 4 * 7200; ++call) {
        Run_LNG_Model();
        if (call % 3600 == 0)
            ASSERT_TRUE(Network_Sound()) << call;
    }
    const Books end = Books::Now();
    const double moved = Mass_To_Atmosphere + Mass_To_Burners;
    std::printf("moved %.1f kg (atmosphere %.1f, burners %.1f), unbooked %.3g kg; "
                "P1 %.1f P3 %.1f P4 %.1f P5 %.1f P6 %.1f kPa, T3 %.1f C\n",
                moved, Mass_To_Atmosphere, Mass_To_Burners, Unbooked(start, end),
                Gas_Node_Pressure[1], Gas_Node_Pressure[3], Gas_Node_Pressure[4],
                Gas_Node_Pressure[5], Gas_Node_Pressure[6], Gas_Node_Temp[3]);
    EXPECT_GT(Mass_To_Burners, 1000);
    EXPECT_GT(Mass_To_Atmosphere, 1000);
    EXPECT_EQ(LNG_Valve_State[61], 0);
    EXPECT_LT(std::abs(Unbooked(start, end)), 1e-4 * moved);
    EXPECT_EQ(Tank_Guard_Mass, 0.0);
    EXPECT_EQ(Node_Guard_Mass, 0.0);
    EXPECT_GT(Burner_Gas_Heat[1], 0);
}

TEST_F(MassBooks, ACompressorOnAnIsolatedHeaderInFastTimeTakesOnlyWhatTheHeaderHolds)
{
    // The tanks shut off: in one x1000 step the compressor at full
    // throughput would draw the vapour header far below nothing.
    Put_Open({53, 55, 19, 3, 10});
    LD_State[1] = 3;
    BOG_Valve_Position[1] = BOG_Valve_Position[2] = 100;
    STEAM_reals[57] = 50;
    Fast_Time_Mode = 2;
    const double header = Gas_Node_Mass[1];
    const Books start = Books::Now();
    Run_LNG_Model();
    ASSERT_TRUE(Network_Sound());
    EXPECT_NEAR(Gas_Node_Mass[1], Least_Node_Mass, 1e-6);
    EXPECT_LT(Gas_Flow[1], 1e-3);
    EXPECT_LT(Node_Guard_Mass, 1e-6); // no gas from nowhere
    EXPECT_GT(Mass_To_Atmosphere, header * 0.9); // what it held went on and out
    const Books end = Books::Now();
    EXPECT_LT(std::abs(Unbooked(start, end)), 1e-3);
    for (int call = 0; call < 50; ++call) {
        Run_LNG_Model();
        ASSERT_TRUE(Network_Sound()) << call;
    }
    EXPECT_LT(Gas_Node_Temp[3], 60); // no compression of nothing
}

TEST_F(MassBooks, ANodeOverdrawnInAPassIsHeldAtTheLeastMassAndTheShortfallBooked)
{
    // Flow 3 as a pass of a far higher node 3 could have left it.
    Gas_Flow[3] = 100;
    const double mass = Gas_Node_Mass[3];
    Step_Compressor_Discharge();
    EXPECT_EQ(Gas_Node_Mass[3], Least_Node_Mass);
    EXPECT_NEAR(Node_Guard_Mass, 50 - mass + Least_Node_Mass, 1e-5);
    ASSERT_TRUE(Network_Sound());
    EXPECT_GT(Gas_Node_Pressure[3], 0);
}
