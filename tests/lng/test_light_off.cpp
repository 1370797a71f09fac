// Gas burner light-off step by step with the valve travel that precedes it
// in the model step, its abort latch, the flame decided on the burner's flow,
// and the fifteen start permissives.
#include "LNGGasNetwork.h"
#include "LNGLightOff.h"
#include "LNGModel.h"
#include "LNGValves.h"
#include "LNG_Burner_Support.h"
#include "PlantArrays.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

class LightOff : public LNG_Burner_Test
{
protected:
    void SetUp() override
    {
        LNG_Burner_Test::SetUp();
        Give_Control_Air();
    }
};

// Steps 4 and 5 of the model step: the valve travel, then the light-off.
void Step()
{
    Move_LNG_Valves();
    Burner_Light_Off();
}

int Boiler_Of(int i) { return i <= 2 ? 1 : 2; }
int Other_Of(int i) { return i % 2 == 1 ? i + 1 : i - 1; }

// The steps (1-based) at which a condition held after the step.
struct Steps {
    std::vector<int> at;
    void Note(int step, bool held)
    {
        if (held)
            at.push_back(step);
    }
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> steps;
    for (int s = first; s <= last; ++s)
        steps.push_back(s);
    return steps;
}

} // namespace

TEST_F(LightOff, WithAnOilFlameEachBurnerClosesTheVentsSetsItsBOGValveOpensAndLights)
{
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(testing::Message() << "burner " << i);
        Init_LNG_Model();
        Give_Control_Air();
        const int b = Boiler_Of(i);
        const int vent = b == 1 ? 0 : 23;
        const int shutoff = Burner_Shutoff_Valve[i];
        const int gas = Burner_Gas_Valve[i];
        FO_Flame[i] = -1;
        Burner_Gas_Start[i] = -1;
        Steps vents, bog, openCommand, open, otherBog;
        for (int step = 1; step <= 51; ++step) {
            // Perturbed before every step, so that each step that sets the
            // valve shows.
            BOG_Valve_Position[b] = 50;
            BOG_Valve_Position[3 - b] = 50;
            Gas_Flow[Burner_Flow[i]] = 0.005f;
            Step();
            vents.Note(step, LNG_Valve_Close_Cmd[10] && LNG_Valve_Close_Cmd[20]
                                 && LNG_Valve_Close_Cmd[vent]);
            bog.Note(step, BOG_Valve_Position[b] == 20.0f);
            otherBog.Note(step, BOG_Valve_Position[3 - b] != 50.0f);
            openCommand.Note(step, LNG_Valve_Open_Cmd[shutoff] && LNG_Valve_Open_Cmd[gas]);
            open.Note(step, LNG_Valve_State[shutoff] == 3 && LNG_Valve_State[gas] == 3);
            if (step < 51) {
                ASSERT_EQ(Burner_Gas_Start[i], -1) << step;
                ASSERT_EQ(Gas_Flame[i], 0) << step;
            }
        }
        EXPECT_EQ(vents.at, Range(3, 10));
        EXPECT_EQ(bog.at, Range(11, 20));
        EXPECT_TRUE(otherBog.at.empty());
        EXPECT_EQ(openCommand.at, Range(41, 50));
        EXPECT_EQ(open.at, Range(46, 51));
        EXPECT_EQ(Burner_Gas_Start[i], 0);
        EXPECT_EQ(Gas_Flame[i], -1);
        EXPECT_EQ(Gas_Flame[Other_Of(i)], 0);
        EXPECT_EQ(Light_Off_Aborted[i], 0);
        Step();
        EXPECT_EQ(Light_Off_Timer[i], 0.0f);
        EXPECT_EQ(LNG_Valve_State[gas], 3); // the valves stay open
    }
}

TEST_F(LightOff, TheBOGValveIsLeftAloneWhenTheOtherBurnerBurnsGasAndShutWithoutControlAir)
{
    struct Case {
        const char *what;
        bool otherFlame, air;
        float position; // of the STBD BOG valve after step 11
    };
    for (const Case c : {Case{"other burner on gas", true, true, 50},
                         Case{"no control air", false, false, 0},
                         Case{"both", true, false, 50}}) {
        SCOPED_TRACE(c.what);
        Init_LNG_Model();
        if (c.air)
            Give_Control_Air();
        FO_Flame[2] = -1;
        Gas_Flame[1] = c.otherFlame ? -1 : 0;
        Burner_Gas_Start[2] = -1;
        BOG_Valve_Position[1] = 50;
        for (int step = 1; step <= 11; ++step)
            Step();
        EXPECT_EQ(BOG_Valve_Position[1], c.position);
    }
}

TEST_F(LightOff, WithoutAnOilFlameItAbortsAtTheThirdStepAndTheLatchKeepsTheValvesShut)
{
    Burner_Gas_Start[3] = -1;
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(Burner_Gas_Start[3], -1) << step;
        Step();
    }
    EXPECT_EQ(Burner_Gas_Start[3], 0);
    EXPECT_EQ(Light_Off_Aborted[3], -1);
    EXPECT_EQ(Light_Off_Timer[3], 1.5f);
    Step();
    EXPECT_EQ(Light_Off_Timer[3], 0.0f);
    for (int v = 0; v <= 65; ++v)
        EXPECT_EQ(LNG_Valve_Open_Cmd[v], 0) << v;

    // While the latch stands, both of the burner's valves are commanded
    // closed at every step, even once an operator opened them.
    Put_Open({25, 28});
    for (int step = 0; step < 8; ++step) {
        Step();
        EXPECT_TRUE(LNG_Valve_Close_Cmd[25] != 0 && LNG_Valve_Close_Cmd[28] != 0) << step;
    }
    EXPECT_EQ(LNG_Valve_State[25], 0);
    EXPECT_EQ(LNG_Valve_State[28], 0);

    // A later light-off with the flame opens them in its own window only and
    // loses them at the next step after it ends.
    FO_Flame[3] = -1;
    Burner_Gas_Start[3] = -1;
    Gas_Flow[9] = 0.01f;
    Steps shut;
    for (int step = 1; step <= 52; ++step) {
        Step();
        shut.Note(step, LNG_Valve_Close_Cmd[25] && LNG_Valve_Close_Cmd[28]);
    }
    EXPECT_EQ(shut.at, std::vector<int>{52});
    EXPECT_EQ(Gas_Flame[3], -1);
    EXPECT_EQ(Light_Off_Aborted[3], -1);

    // Only a snapshot load clears the latch (every exercise reset is one).
    Init_LNG_Model();
    EXPECT_EQ(Light_Off_Aborted[3], 0);
    Step();
    EXPECT_EQ(LNG_Valve_Close_Cmd[25], 0);
}

TEST_F(LightOff, TheFlameLightsOnlyAboveTheLeastFlowAndAnOilFlameLostLaterAbortsToo)
{
    struct Case {
        float flow;
        int16_t flame;
    };
    const float least = 0.0045f;
    for (const Case c : {Case{least, 0}, Case{std::nextafter(least, 1.0f), -1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "flow " << c.flow);
        Init_LNG_Model();
        FO_Flame[1] = -1;
        Burner_Gas_Start[1] = -1;
        Gas_Flow[8] = c.flow;
        for (int step = 1; step <= 51; ++step)
            Step();
        EXPECT_EQ(Gas_Flame[1], c.flame);
        EXPECT_EQ(Burner_Gas_Start[1], 0);
        EXPECT_EQ(LNG_Valve_State[5], 3); // the flame-out logic handles a burner without flame
        EXPECT_EQ(LNG_Valve_State[8], 3);
    }
    // The oil flame is watched up to 25 s: lost at step 50 the start aborts,
    // at step 51 (25.5 s) it no longer matters.
    for (const int lostAt : {50, 51}) {
        SCOPED_TRACE(testing::Message() << "oil flame lost at step " << lostAt);
        Init_LNG_Model();
        FO_Flame[2] = -1;
        Burner_Gas_Start[2] = -1;
        for (int step = 1; step < lostAt; ++step)
            Step();
        FO_Flame[2] = 0;
        Step();
        EXPECT_EQ(Burner_Gas_Start[2], 0);
        EXPECT_EQ(Light_Off_Aborted[2], lostAt == 50 ? -1 : 0);
    }
}

TEST_F(LightOff, ClearingTheStartResetsTheTimerAndLeavesTheValvesAsTheyWere)
{
    FO_Flame[4] = -1;
    Burner_Gas_Start[4] = -1;
    for (int step = 1; step <= 43; ++step)
        Step();
    const int16_t shutoff = LNG_Valve_State[27];
    const float travel = LNG_Valve_Travel[27];
    EXPECT_EQ(shutoff, 1); // opening
    Burner_Gas_Start[4] = 0;
    Step();
    EXPECT_EQ(Light_Off_Timer[4], 0.0f);
    EXPECT_EQ(LNG_Valve_Close_Cmd[27], 0);
    EXPECT_GE(LNG_Valve_Travel[27], travel); // the pending open command goes on
    // A new start begins again from the first step.
    Burner_Gas_Start[4] = -1;
    Step();
    EXPECT_EQ(Light_Off_Timer[4], 0.5f);
}

TEST_F(LightOff, EachStartPermissiveFollowsItsConditionAndAllFifteenPermitTheStart)
{
    // Everything in place for burners 2 (STBD) and 3 (PORT).
    auto Ready = [] {
        Init_LNG_Model();
        Master_Gas_Valve_Open = -1;
        for (int b = 1; b <= 2; ++b)
            FG_Emergency_Valve_Open[b] = -1;
        Main_Line_Purged = -1;
        for (int i = 1; i <= 4; ++i) {
            Burner_Purged[i] = -1;
            FO_Flame[i] = -1;
        }
    };
    struct Case {
        const char *what;
        int burner;
        void (*change)(int i, int b);
        std::set<int> failing;
    };
    const Case cases[] = {
        {"ready", 2, [](int, int) {}, {}},
        {"ready", 3, [](int, int) {}, {}},
        {"master gas valve", 3, [](int, int) { Master_Gas_Valve_Open = 0; }, {1}},
        {"emergency valve", 2, [](int, int b) { FG_Emergency_Valve_Open[b] = 0; }, {2}},
        {"gas valve open", 3, [](int i, int) { Burner_Gas_Valve_Open[i] = -1; }, {3}},
        // An open shut-off valve also undoes the burner's purge.
        {"shut-off valve open", 2, [](int i, int) { Burner_Shutoff_Valve_Open[i] = -1; },
         {3, 10}},
        {"boiler gas trip", 3, [](int, int b) { Boiler_Gas_Trip[b] = -1; }, {4}},
        {"main line purge", 2, [](int, int) { Main_Line_Purge_Active = -1; }, {7}},
        {"header purge", 3, [](int, int b) { Header_Purge_Active[b] = -1; }, {8}},
        {"header N2 valve", 2, [](int, int b) { Header_N2_Valve_Open[b] = -1; }, {9}},
        {"not purged", 3, [](int i, int) { Burner_Purged[i] = 0; }, {10}},
        {"burner N2 valve", 2, [](int i, int) { Burner_N2_Valve_Open[i] = -1; }, {11}},
        {"no oil flame", 3, [](int i, int) { FO_Flame[i] = 0; }, {13}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", burner " << c.burner);
        Ready();
        const int b = Boiler_Of(c.burner);
        c.change(c.burner, b);
        Update_Start_Permissives();
        for (int j = 1; j <= 15; ++j) {
            const int16_t want = c.failing.count(j) ? 0 : -1;
            EXPECT_EQ(Burner_Start_Permissive[c.burner][j], want) << "condition " << j;
        }
        EXPECT_EQ(Burner_Start_Permitted[c.burner], c.failing.empty() ? -1 : 0);
        // A boiler's or a burner's condition leaves the other boiler alone.
        const int across = c.burner == 2 ? 3 : 2;
        if (c.failing.count(1) == 0 && c.failing.count(7) == 0)
            EXPECT_EQ(Burner_Start_Permitted[across], -1);
    }
    // Conditions 5, 6, 12, 14 and 15 hold in any state, even the zero one.
    Reset_LNG_Store();
    for (int i = 1; i <= 4; ++i)
        FO_Flame[i] = 0;
    Update_Start_Permissives();
    for (int i = 1; i <= 4; ++i) {
        for (int j : {5, 6, 12, 14, 15})
            EXPECT_EQ(Burner_Start_Permissive[i][j], -1) << i << " " << j;
        EXPECT_EQ(Burner_Start_Permitted[i], 0);
    }
}
