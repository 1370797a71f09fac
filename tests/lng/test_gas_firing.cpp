// A boiler put on gas through the real model step and controls: AUTO starts
// the nitrogen purges, the operator opens the gas, selects DUAL, both burners
// light off, and the flow controller holds the boiler's gas flow at the set
// point; FO then shuts the gas burners.
#include "LNGBlocks.h"
#include "LNGModel.h"
#include "LNG_Burner_Support.h"
#include "PlantArrays.h"

namespace {

class GasFiring : public LNG_Burner_Test
{
protected:
    // Half a second of the host: five control calls and one model step.
    static void Half_Second()
    {
        for (int call = 0; call < 5; ++call)
            Run_LNG_Controls();
        Run_LNG_Model();
    }

    // Gas from the tanks through both compressors to the fuel-gas header's
    // master valve, the heater on steam, nitrogen at hand; the STBD boiler on
    // oil on both burners, its controller in AUTO.
    void Plant_At_Sea()
    {
        Give_Control_Air();
        STEAM_reals[380] = 10;
        Put_Open({40, 41, 42, 43, 60, 53, 54, 55, 56, 57, 17});
        LD_State[1] = LD_State[2] = 3;
        FO_Flame[1] = FO_Flame[2] = -1;
        STEAM_reals[193] = 50; // the oil valve neither above 95 % nor below 5 %
        State_String[467] = '1'; // the extraction fans may run
        STEAM_reals[535] = 100;
        STEAM_integers[37] = 2;
        Send_LNG_Logical(5, -1); // BOG controller AUTO
        Send_LNG_Real(1, 0.3f);  // its set point in DUAL
        Half_Second(); // the valves' fully-open flags follow the valves put open
    }
};

} // namespace

TEST_F(GasFiring, AStarboardBoilerInAutoGoesFromOilToDualAndHoldsItsGasFlow)
{
    Plant_At_Sea();
    Send_LNG_Logical(29, -1); // burner management AUTO
    Half_Second();
    EXPECT_EQ(Header_Purge_Active[1], -1);
    EXPECT_EQ(Burner_Purge_Active[1], -1);
    EXPECT_EQ(Burner_Purge_Active[2], -1);
    EXPECT_EQ(Main_Line_Purge_Active, 0); // PORT is not in AUTO
    for (int half = 0; half < 100; ++half)
        Half_Second();
    EXPECT_EQ(Header_Purged[1], -1);
    EXPECT_EQ(Burner_Purged[1], -1);
    EXPECT_EQ(Burner_Purged[2], -1);
    EXPECT_EQ(Header_Purge_Active[1] | Burner_Purge_Active[1] | Burner_Purge_Active[2], 0);

    // The header vent the purge left open is shut by hand before the gas
    // comes, and the trips it may have raised are reset.
    Send_LNG_Valve(0, 0);
    for (int half = 0; half < 6; ++half)
        Half_Second();
    EXPECT_EQ(LNG_Valve_State[0], 0);
    Send_LNG_Logical(25, -1);
    Send_LNG_Logical(17, -1);
    // The trip's last close commands go before the gas valves are opened:
    // one left pending would shut a valve again once it is open.
    Half_Second();
    Send_LNG_Valve(19, -1);
    Send_LNG_Valve(3, -1);
    for (int half = 0; half < 6; ++half)
        Half_Second();
    ASSERT_EQ(Burner_Start_Permitted[1], -1);
    ASSERT_EQ(Burner_Start_Permitted[2], -1);

    Send_LNG_Logical(33, -1); // DUAL
    // The burner management gives the gas starts after this step's light-off,
    // whose first step is the next.
    Half_Second();
    for (int step = 1; step <= 50; ++step) {
        Half_Second();
        ASSERT_EQ(Burner_Gas_Start[1] & Burner_Gas_Start[2], -1) << step;
        ASSERT_EQ(Gas_Flame[1] | Gas_Flame[2], 0) << step;
    }
    Half_Second();
    EXPECT_EQ(Gas_Flame[1], -1);
    EXPECT_EQ(Gas_Flame[2], -1);
    EXPECT_EQ(Light_Off_Aborted[1] | Light_Off_Aborted[2], 0);
    EXPECT_GT(Gas_Node_Temp[3], 0.8f); // the gas is warm enough to burn
    Half_Second();
    EXPECT_EQ(Firing_Mode[1], 2);

    for (int half = 0; half < 240; ++half)
        Half_Second();
    EXPECT_NEAR(Gas_Flow[4], 0.3f, 0.003f);
    EXPECT_GT(BOG_Valve_Position[1], 5.0f);
    float vars[14] = {};
    Fill_LNG_VARS(vars);
    EXPECT_GT(vars[3], 0.0f); // gas heat of burners 1 and 2 for the steam model
    EXPECT_GT(vars[4], 0.0f);
    EXPECT_TRUE(Pressed().empty()); // nothing asked of the oil burners

    // FO selected: both gas burners are shut at once.
    Send_LNG_Logical(31, -1);
    Half_Second();
    EXPECT_EQ(Burner_Gas_Start[1] | Burner_Gas_Start[2], 0);
    for (int v : {5, 7, 8, 9})
        EXPECT_EQ(LNG_Valve_Close_Cmd[v], -1) << v;
    for (int half = 0; half < 6; ++half)
        Half_Second();
    for (int v : {5, 7, 8, 9})
        EXPECT_EQ(LNG_Valve_State[v], 0) << v;
    EXPECT_EQ(Gas_Flow[8], 0.0f);
    EXPECT_EQ(Gas_Flow[10], 0.0f);
}
