// Steam dump: permission, the valve commands by the desuperheated steam's
// pressure, the two control valves' positions and the dumped flows, alone
// and inside the model step.
#include "LNGModel.h"
#include "LNGSteamDump.h"
#include "LNG_Burner_Support.h"
#include "PlantArrays.h"

namespace {

class SteamDump : public LNG_Burner_Test
{
protected:
    // STBD on gas, condenser at 0.065 bar, sea water out at 30 degrees C,
    // control air for the dump valves, both dump valves standing open.
    void Dumping_Plant()
    {
        Init_LNG_Model();
        Firing_Mode[1] = 3;
        Firing_Mode[2] = 1;
        STEAM_reals[3] = 0.065f;
        STEAM_reals[326] = 30;
        STEAM_reals[322] = 5;
        Put_Open({13, 11, 12});
    }
};

// Open (1), close (0) or no command (-1) given to valve v.
int Command_Of(int v)
{
    if (LNG_Valve_Open_Cmd[v] != 0)
        return LNG_Valve_Close_Cmd[v] != 0 ? 2 : 1;
    return LNG_Valve_Close_Cmd[v] != 0 ? 0 : -1;
}

} // namespace

TEST_F(SteamDump, PressureCommandsTheValvesAndPositionsThemOnTheirLines)
{
    struct Case {
        const char *what;
        float p;
        void (*change)();
        int16_t enabled;
        int first, second; // commands of 11 and 15, of 12 and 16
        float position1, position2;
    };
    auto none = [] {};
    const Case cases[] = {
        {"both boilers on oil only", 70, [] { Firing_Mode[1] = 1; }, 0, 0, 0, 0, 0},
        {"PORT on DUAL", 62.5f, [] { Firing_Mode[1] = 1; Firing_Mode[2] = 2; }, -1, 1, 0, 50, 0},
        {"62 bar", 62, none, -1, 0, 0, 0, 0},
        {"62.5 bar", 62.5f, none, -1, 1, 0, 50, 0},
        {"63 bar", 63, none, -1, 1, 0, 100, 0},
        {"63.5 bar", 63.5f, none, -1, 1, 1, 100, 50},
        {"64 bar", 64, none, -1, 1, 1, 100, 100},
        {"70 bar", 70, none, -1, 1, 1, 100, 100},
        {"control air exactly 1 bar", 64, [] { STEAM_reals[322] = 1; }, -1, 1, 1, 0, 0},
        {"valve 13 shut", 64, [] { Put_Closed({13}); }, -1, 1, 1, 0, 0},
        {"valve 13 opening", 62.5f, [] { LNG_Valve_State[13] = 1; }, -1, 1, 0, 50, 0},
        {"condenser 0.21 bar", 64, [] { STEAM_reals[3] = 0.21f; }, 0, 0, 0, 0, 0},
        {"condenser 0.2 bar", 64, [] { STEAM_reals[3] = 0.2f; }, -1, 1, 1, 100, 100},
        {"sea water 70.5", 64, [] { STEAM_reals[326] = 70.5f; }, 0, 0, 0, 0, 0},
        {"sea water 70", 64, [] { STEAM_reals[326] = 70; }, -1, 1, 1, 100, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Dumping_Plant();
        STEAM_reals[381] = c.p;
        c.change();
        Steam_Dump_Step();
        EXPECT_EQ(Dump_Enabled, c.enabled);
        EXPECT_EQ(Command_Of(11), c.first);
        EXPECT_EQ(Command_Of(15), c.first);
        EXPECT_EQ(Command_Of(12), c.second);
        EXPECT_EQ(Command_Of(16), c.second);
        EXPECT_EQ(Dump_Valve_Position[1], c.position1);
        EXPECT_EQ(Dump_Valve_Position[2], c.position2);
        const float head = (c.p - STEAM_reals[3]) / 60 * 15;
        EXPECT_FLOAT_EQ(Dump_Steam_Flow[1], head * c.position1 / 100);
        EXPECT_FLOAT_EQ(Dump_Steam_Flow[2], head * c.position2 / 100);
    }
}

TEST_F(SteamDump, EachLineLeavesItsSlopeAndOffsetAndTheFlowNeedsTheDumpValveToPass)
{
    Dumping_Plant();
    STEAM_reals[381] = 62.5f;
    Steam_Dump_Step();
    EXPECT_EQ(Interp_Slope, 100.0f);
    EXPECT_EQ(Interp_Offset, -6200.0f);
    STEAM_reals[381] = 63.25f;
    Steam_Dump_Step();
    EXPECT_EQ(Interp_Offset, -6300.0f);
    EXPECT_EQ(Dump_Valve_Position[2], 25.0f);

    // Dump valve 1 open at position 0: no flow; dump valve 1 shut at a full
    // position: none through it, while valve 2 dumps.
    STEAM_reals[381] = 62;
    Steam_Dump_Step();
    EXPECT_EQ(LNG_Valve_State[11], 3);
    EXPECT_EQ(Dump_Steam_Flow[1], 0.0f);
    Put_Closed({11});
    STEAM_reals[381] = 64;
    Steam_Dump_Step();
    EXPECT_EQ(Dump_Steam_Flow[1], 0.0f);
    EXPECT_NEAR(Dump_Steam_Flow[2], 16.0f, 0.05f); // 64 bar to 0.065 bar, fully open
}

TEST_F(SteamDump, InTheModelStepTheFlowStartsOnceTheDumpValveLeavesClosedAndReachesTheSteamModel)
{
    Dumping_Plant();
    Put_Closed({11, 12, 15, 16});
    STEAM_reals[381] = 64;
    // The step takes the firing mode from the flames; a gas flame on STBD
    // is given again before each step, whatever the step did with it.
    auto Step = [] {
        Gas_Flame[1] = -1;
        Run_LNG_Model();
    };
    Step();
    EXPECT_EQ(Dump_Valve_Position[1], 100.0f);
    EXPECT_EQ(Dump_Steam_Flow[1], 0.0f); // commanded open, still closed
    Step();
    EXPECT_EQ(LNG_Valve_State[11], 1);
    EXPECT_NEAR(Dump_Steam_Flow[1], 16.0f, 0.05f);
    float vars[14] = {};
    Fill_LNG_VARS(vars);
    EXPECT_EQ(vars[7], Dump_Steam_Flow[1]);
    EXPECT_EQ(vars[8], Dump_Steam_Flow[2]);

    // Pressure falls to 62 bar: the valves are commanded shut and the flow
    // stops with the position at once.
    STEAM_reals[381] = 62;
    Step();
    EXPECT_EQ(Dump_Steam_Flow[1], 0.0f);
    for (int step = 0; step < 10; ++step)
        Step();
    for (int v : {11, 12, 15, 16})
        EXPECT_EQ(LNG_Valve_State[v], 0) << v;
}
