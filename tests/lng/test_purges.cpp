// Nitrogen purges: the three kinds of sequence call by call, the header's
// chaining to its burners, the wear-off by gas, the permissives and the
// purged flags that gas undoes.
#include "LNG_Network_Support.h"
#include "LNGLightOff.h"
#include "LNGModel.h"
#include "LNGPurges.h"
#include "LNGValves.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs the nitrogen purge sequences call by call and checks when each valve command is given, how
// the purge percent rises and wears off, and what permits or undoes a purge. The sequence tests
// set an active flag, call Run_Purge_Sequences repeatedly and let Command_Log collect and clear
// the commands, so the valves themselves do not move. The permissive tests set valve states
// instead, and need Move_LNG_Valves to refresh the fully-open flags before the permissives are
// worked out. Main line, two headers and four burners share global arrays, with headers and
// burners counted from 1.
class Purges : public LNG_Plant_Test
{};

// The calls of the sequences at which each watched command was given.
struct Command_Log {
    std::map<std::string, std::vector<int>> calls;

    // Clearing the command after noting it means that a later entry was given anew by the sequence
    // and is not left over. Nothing else clears it here, because the valve step is not run.
    void Watch(int call, const std::string &name, int16_t &command)
    {
        if (command != 0)
            calls[name].push_back(call);
        command = 0;
    }
    // Returns 0 for a command that was never given, which cannot be confused with a call because
    // the tests count calls from 1.
    int First(const std::string &name) const
    {
        auto it = calls.find(name);
        return it == calls.end() || it->second.empty() ? 0 : it->second.front();
    }
    // Together with First this gives the span of a command, but not that it was given at each call
    // in between.
    int Last(const std::string &name) const
    {
        auto it = calls.find(name);
        return it == calls.end() || it->second.empty() ? 0 : it->second.back();
    }
};

} // namespace

TEST_F(Purges, TheMainLinePurgeRunsCallByCallAsItsTimerPassesTheSingleThresholds)
{
    Main_Line_Purge_Active = -1;
    Command_Log log;
    std::vector<int> rises;
    int ended = 0;
    // The limit of 200 lets a sequence that never finishes fail on the checks below instead of
    // looping forever.
    for (int call = 1; call <= 200 && ended == 0; ++call) {
        // The percent is compared across the call, so rises holds just the calls that added to it.
        const float before = Main_Line_Purge_Percent;
        Run_Purge_Sequences();
        if (Main_Line_Purge_Percent > before)
            rises.push_back(call);
        log.Watch(call, "open 10", LNG_Valve_Open_Cmd[10]);
        log.Watch(call, "open 20", LNG_Valve_Open_Cmd[20]);
        log.Watch(call, "open 18", LNG_Valve_Open_Cmd[18]);
        log.Watch(call, "close 18", LNG_Valve_Close_Cmd[18]);
        log.Watch(call, "close 10", LNG_Valve_Close_Cmd[10]);
        if (Main_Line_Purge_Active == 0)
            ended = call;
    }
    // The purge runs in stages: calls 2 to 35 open valves 10 and 20, calls 36 to 50 open nitrogen
    // valve 18, calls 51 to 149 raise the percent, calls 150 to 179 close valve 18, and call 180
    // ends it.
    EXPECT_EQ(log.First("open 10"), 2);
    EXPECT_EQ(log.Last("open 10"), 35);
    EXPECT_EQ(log.First("open 20"), 2);
    EXPECT_EQ(log.First("open 18"), 36);
    EXPECT_EQ(log.Last("open 18"), 50);
    ASSERT_EQ(rises.size(), 99u);
    EXPECT_EQ(rises.front(), 51);
    EXPECT_EQ(rises.back(), 149);
    // Calls 51 to 149 are 99 calls at one percent each, so a single purge stops short of 100.
    EXPECT_EQ(Main_Line_Purge_Percent, 99.0f);
    EXPECT_EQ(log.First("close 18"), 150);
    EXPECT_EQ(log.Last("close 18"), 179);
    EXPECT_EQ(ended, 180);
    EXPECT_EQ(Main_Line_Purged, -1);
    EXPECT_EQ(log.First("close 10"), 0); // the vents stay open
    // The timer goes back to zero in a call made after the purge has ended, and the second purge
    // below needs it there to run its full length.
    Run_Purge_Sequences();
    EXPECT_EQ(Main_Line_Purge_Timer, 0.0f);

    // A second purge adds to the percent, which stops at 100.
    Main_Line_Purge_Active = -1;
    // This run would bring 99 more and reach 198 without the ceiling.
    for (int call = 0; call < 180; ++call)
        Run_Purge_Sequences();
    EXPECT_EQ(Main_Line_Purge_Percent, 100.0f);
}

TEST_F(Purges, AHeaderPurgeSetsItsBOGValveByControlAirAndChainsToItsBurners)
{
    for (bool air : {true, false}) {
        SCOPED_TRACE(air);
        Init_LNG_Model();
        // Valve 14 is open in both rounds, so the pressure alone decides whether there is control
        // air.
        STEAM_reals[322] = air ? 5 : 0;
        LNG_Valve_State[14] = 3;
        // Starting at 50 makes both outcomes at call 2 visible, 100 with control air and 0
        // without.
        BOG_Valve_Position[1] = 50;
        Burner_Purge_Permitted[1] = -1; // burner 2 is not permitted
        Header_Purge_Active[1] = -1;
        Command_Log log;
        int ended = 0, chained = 0;
        // Runs on past the end of the header purge until burner 1 starts, which is the chaining
        // under test.
        for (int call = 1; call <= 240 && chained == 0; ++call) {
            Run_Purge_Sequences();
            if (call == 2)
                EXPECT_EQ(BOG_Valve_Position[1], air ? 100.0f : 0.0f);
            log.Watch(call, "vent", LNG_Valve_Open_Cmd[0]);
            log.Watch(call, "open N2", LNG_Valve_Open_Cmd[1]);
            log.Watch(call, "close N2", LNG_Valve_Close_Cmd[1]);
            // Only the first idle call is kept, since the flag stays 0 through the wait that
            // follows.
            if (ended == 0 && Header_Purge_Active[1] == 0)
                ended = call;
            if (Burner_Purge_Active[1] != 0)
                chained = call;
            // Checked at each call, so that the burner without permission cannot start even
            // briefly.
            EXPECT_EQ(Burner_Purge_Active[2], 0);
        }
        EXPECT_EQ(BOG_Valve_Position[2], 0.0f);
        EXPECT_EQ(log.First("vent"), 15);
        EXPECT_EQ(log.First("open N2"), 36);
        EXPECT_EQ(log.First("close N2"), 150);
        EXPECT_EQ(ended, 180);
        EXPECT_EQ(Header_Purged[1], -1);
        EXPECT_EQ(Header_Purge_Percent[1], 99.0f);
        EXPECT_EQ(BOG_Valve_Position[1], air ? 23.0f : 0.0f);
        // The burner starts 21 calls after the header ends, at call 201. The header timer is back
        // at zero by then, which the next test relies on.
        EXPECT_EQ(chained, ended + 21);
        EXPECT_EQ(Header_Purge_Timer[1], 0.0f);
    }
}

TEST_F(Purges, AHeaderPurgeRestartedWithinTwoSecondsOfItsEndEndsAtOnce)
{
    Header_Purge_Active[2] = -1;
    for (int call = 0; call < 180; ++call)
        Run_Purge_Sequences();
    ASSERT_EQ(Header_Purge_Active[2], 0);
    // Fifteen calls are fewer than the 21 of the wait, so the header timer has not been reset and
    // still stands past the end of the sequence.
    for (int call = 0; call < 15; ++call)
        Run_Purge_Sequences();
    // Clearing the purged flag first proves that the restarted purge sets it again in its single
    // call.
    Header_Purged[2] = 0;
    Header_Purge_Active[2] = -1;
    Run_Purge_Sequences();
    EXPECT_EQ(Header_Purge_Active[2], 0);
    EXPECT_EQ(Header_Purged[2], -1);
}

TEST_F(Purges, ABurnerPurgeOpensItsGasThenN2ValveAndClosesThemAgain)
{
    Burner_Purge_Active[3] = -1;
    Command_Log log;
    std::vector<int> rises;
    int ended = 0;
    for (int call = 1; call <= 200 && ended == 0; ++call) {
        const float before = Burner_Purge_Percent[3];
        Run_Purge_Sequences();
        if (Burner_Purge_Percent[3] > before)
            rises.push_back(call);
        log.Watch(call, "open gas", LNG_Valve_Open_Cmd[28]);
        log.Watch(call, "open N2", LNG_Valve_Open_Cmd[24]);
        log.Watch(call, "close N2", LNG_Valve_Close_Cmd[24]);
        log.Watch(call, "close gas", LNG_Valve_Close_Cmd[28]);
        if (Burner_Purge_Active[3] == 0)
            ended = call;
    }
    // Gas valve 28 opens from call 2 and nitrogen valve 24 from call 20. The percent rises over
    // calls 36 to 134, again 99 times. Nitrogen is then closed at call 135, 15 calls before the
    // gas valve.
    EXPECT_EQ(log.First("open gas"), 2);
    EXPECT_EQ(log.Last("open gas"), 19);
    EXPECT_EQ(log.First("open N2"), 20);
    EXPECT_EQ(log.Last("open N2"), 35);
    // Stops here if the percent never rose, because front and back on an empty vector are
    // undefined.
    ASSERT_FALSE(rises.empty());
    EXPECT_EQ(rises.front(), 36);
    EXPECT_EQ(rises.back(), 134);
    EXPECT_EQ(Burner_Purge_Percent[3], 99.0f);
    EXPECT_EQ(log.First("close N2"), 135);
    EXPECT_EQ(log.First("close gas"), 150);
    EXPECT_EQ(ended, 180);
    EXPECT_EQ(Burner_Purged[3], -1);
}

TEST_F(Purges, GasThroughAnIdlePurgedLineWearsItsPercentDown)
{
    struct Wear {
        float *percent;
        float *flow;
        // The loss grows with the flow: 0.4 percent per kg/s for the main line, 0.8 for a header
        // and 1.6 for a burner.
        float perCall; // at 0.1 kg/s
    };
    // The flow numbers do not follow the burner numbers: burner 2 goes with flow 10 and burner 3
    // with flow 9.
    const Wear wears[] = {
        {&Main_Line_Purge_Percent, &Gas_Flow[3], 0.04f},
        {&Header_Purge_Percent[1], &Gas_Flow[4], 0.08f},
        {&Header_Purge_Percent[2], &Gas_Flow[5], 0.08f},
        {&Burner_Purge_Percent[1], &Gas_Flow[8], 0.16f},
        {&Burner_Purge_Percent[2], &Gas_Flow[10], 0.16f},
        {&Burner_Purge_Percent[3], &Gas_Flow[9], 0.16f},
        {&Burner_Purge_Percent[4], &Gas_Flow[11], 0.16f},
    };
    for (const Wear &w : wears) {
        *w.percent = 50;
        *w.flow = 0.1f;
    }
    Gas_Flow[12] = 5; // other flows take no part
    Run_Purge_Sequences();
    for (const Wear &w : wears) {
        EXPECT_NEAR(*w.percent, 50 - w.perCall, 1e-5);
        *w.flow = -0.1f; // backwards: no wear, no gain
    }
    Run_Purge_Sequences();
    for (const Wear &w : wears)
        EXPECT_NEAR(*w.percent, 50 - w.perCall, 1e-5);
    // At this flow even the main line would lose 400 percent in one call, far more than the 50 it
    // has.
    for (const Wear &w : wears)
        *w.flow = 1000;
    Run_Purge_Sequences();
    for (const Wear &w : wears)
        EXPECT_EQ(*w.percent, 0.0f); // held at 0
}

TEST_F(Purges, PermissivesFollowTheirValvesFlagsAndPurges)
{
    // Nothing open, nothing running, but the N2 supply shut.
    Update_Purge_Permissives();
    // Entry 9 is the nitrogen supply, the one condition that needs an open valve, and by itself it
    // withholds the permission.
    for (int j = 0; j <= 10; ++j)
        EXPECT_EQ(Main_Line_Purge_Permissive[j], j == 9 ? 0 : -1) << j;
    EXPECT_EQ(Main_Line_Purge_Permitted, 0);

    Put_Open({17});
    // The opened state reaches N2_Supply_Valve_Open only through this step, so it has to come
    // before the update.
    Move_LNG_Valves();
    Update_Purge_Permissives();
    EXPECT_EQ(Main_Line_Purge_Permitted, -1);
    EXPECT_EQ(Header_Purge_Permitted[1], -1);
    EXPECT_EQ(Header_Purge_Permitted[2], -1);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Burner_Purge_Permitted[i], -1) << i;

    struct Case {
        const char *what;
        void (*make)();
        // Each list names the entries expected to be false. Burner 1 stands for the STBD side and
        // burner 3 for the PORT side.
        std::vector<int> mainLine, header, burner1, burner3;
    };
    // The main line looks at fully open valves, while the headers already object to one that is
    // not closed. So valve 26 fully open stops main line entry 5 and header entry 11, but valve 6
    // merely opening stops header entry 3 alone. A purge counts as running at any non-zero flag,
    // hence the 1 for the PORT header.
    const Case cases[] = {
        {"master valve open", [] { Put_Open({19}); }, {0}, {}, {}, {}},
        {"STBD emergency valve open", [] { Put_Open({3}); }, {1}, {0}, {}, {}},
        {"PORT header N2 open", [] { Put_Open({22}); }, {4}, {}, {}, {2}},
        {"burner 4 N2 open", [] { Put_Open({26}); }, {5}, {11}, {}, {}},
        {"burner 2 N2 opening", [] { LNG_Valve_State[6] = 1; }, {}, {3}, {}, {}},
        {"burner 3 flame", [] { Gas_Flame[3] = -1; }, {6}, {}, {}, {0}},
        {"burner 2 purging", [] { Burner_Purge_Active[2] = -1; }, {7}, {5}, {}, {}},
        {"PORT header purging", [] { Header_Purge_Active[2] = 1; }, {8}, {}, {}, {4}},
        {"main line purging", [] { Main_Line_Purge_Active = -1; }, {}, {4, 12}, {3}, {3}},
        {"main line N2 closing", [] { LNG_Valve_State[18] = 2; }, {}, {2, 10}, {1}, {1}},
        {"burner 1 gas valve opening", [] { LNG_Valve_State[8] = 1; }, {}, {1}, {}, {}},
        {"burner 3 shut-off open", [] { Put_Open({25}); }, {}, {9}, {}, {5}},
        {"N2 supply closing", [] { LNG_Valve_State[17] = 2; },
         {9}, {6, 14}, {6}, {6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Init_LNG_Model();
        // With the supply open all permissives hold, so whatever turns false comes from the case
        // itself.
        Put_Open({17});
        c.make();
        Move_LNG_Valves();
        Update_Purge_Permissives();
        // Checks both directions: listed entries must be 0 and all the rest -1, so a condition
        // that fails without reason is caught as well.
        auto expect = [](const int16_t *flags, int count, const std::vector<int> &falseOnes,
                         const char *group) {
            for (int j = 0; j < count; ++j) {
                const bool off = std::find(falseOnes.begin(), falseOnes.end(), j)
                                 != falseOnes.end();
                EXPECT_EQ(flags[j], off ? 0 : -1) << group << " " << j;
            }
        };
        expect(Main_Line_Purge_Permissive, 11, c.mainLine, "main");
        expect(Header_Purge_Permissive, 16, c.header, "header");
        expect(Burner_Purge_Permissive[1], 8, c.burner1, "burner 1");
        expect(Burner_Purge_Permissive[3], 8, c.burner3, "burner 3");
        EXPECT_EQ(Main_Line_Purge_Permitted, c.mainLine.empty() ? -1 : 0);
        auto none = [&c](bool (*in)(int)) {
            return std::none_of(c.header.begin(), c.header.end(), in);
        };
        // The header entries lie in one array, 0 to 7 for STBD and 8 to 15 for PORT. A shut
        // nitrogen supply fails 6 and 14 and so denies both headers, while an open STBD emergency
        // valve fails only 0 and leaves PORT permitted.
        const bool stbd = none([](int j) { return j < 8; });
        const bool port = none([](int j) { return j >= 8; });
        EXPECT_EQ(Header_Purge_Permitted[1], stbd ? -1 : 0);
        EXPECT_EQ(Header_Purge_Permitted[2], port ? -1 : 0);
        EXPECT_EQ(Burner_Purge_Permitted[1], c.burner1.empty() ? -1 : 0);
        EXPECT_EQ(Burner_Purge_Permitted[3], c.burner3.empty() ? -1 : 0);
    }
}

TEST_F(Purges, GasUndoesThePurgesItReachesTheHeaderAStepAfterTheMainLine)
{
    Main_Line_Purged = -1;
    Header_Purged[1] = Header_Purged[2] = -1;
    for (int i = 1; i <= 4; ++i)
        Burner_Purged[i] = -1;
    // The permissives run before the valves move, so they see the flags left by the previous step.
    // The delays counted below come from this order.
    auto step = [] {
        Update_Start_Permissives();
        Move_LNG_Valves();
    };
    // An emergency valve opens: its header stays purged with the main line.
    LNG_Valve_Open_Cmd[3] = -1;
    // Five steps open the valve and raise its flag; the two more give the permissives a chance to
    // react to it.
    for (int s = 0; s < 7; ++s)
        step();
    ASSERT_EQ(FG_Emergency_Valve_Open[1], -1);
    EXPECT_EQ(Header_Purged[1], -1);
    // The master valve opens: the main line at the next step, the header
    // whose emergency valve is open one step after.
    LNG_Valve_Open_Cmd[19] = -1;
    // The flag rises at the end of the fifth step, after the permissives have run, so the main
    // line still counts as purged.
    for (int s = 0; s < 5; ++s)
        step();
    ASSERT_EQ(Master_Gas_Valve_Open, -1);
    EXPECT_EQ(Main_Line_Purged, -1);
    step();
    EXPECT_EQ(Main_Line_Purged, 0);
    EXPECT_EQ(Header_Purged[1], -1);
    // The header falls only now, since it needs its emergency valve open and a main line already
    // found unpurged.
    step();
    EXPECT_EQ(Header_Purged[1], 0);
    EXPECT_EQ(Header_Purged[2], -1); // its emergency valve is shut
    // A burner is undone by its fully open shut-off valve only.
    LNG_Valve_State[27] = 1;
    step();
    EXPECT_EQ(Burner_Purged[4], -1);
    Put_Open({27});
    step(); // the flags of the previous step
    EXPECT_EQ(Burner_Purged[4], -1);
    step();
    EXPECT_EQ(Burner_Purged[4], 0);
    EXPECT_EQ(Burner_Purged[3], -1);
}

TEST_F(Purges, CaptionsStandForEachPermissive)
{
    // Strings are compared by content, since equal texts need not share an address.
    EXPECT_STREQ(Main_Line_Purge_Captions[0], "Master FG v/v Closed");
    EXPECT_STREQ(Main_Line_Purge_Captions[10], "Main N2 Pressure Normal");
    // Header captions follow the numbering of the permissives, so 9 and 10 are the second and
    // third entries of the PORT half.
    EXPECT_STREQ(Header_Purge_Captions[9], "All Port FG Shutoff v/v s Closed");
    EXPECT_STREQ(Header_Purge_Captions[10], "Main Line N2 Purge v/v Closed");
    // The first index is the side, 1 for STBD and 2 for PORT, and not the burner number.
    EXPECT_STREQ(Burner_Purge_Captions[1][2], "Stbd Hdr N2 Purge v/v Closed");
    EXPECT_STREQ(Burner_Purge_Captions[2][4], "No Port Header Purge Active");
}
