// Fast and slow time on the stand-in: the balances (a ballast tank's level,
// the condenser's exhaust, the sea-water main) run ten times faster in fast
// time and at half speed in slow time, measured against normal time over
// the same real time; a valve travels and a pump starts in real time.
#include "Stand_In_At_Sea.h"

#include <gtest/gtest.h>

namespace {

class Time_Scale : public Stand_In_At_Sea
{
};

// The valve's position as the packed words report it, whole percent.
int Valve_Percent(int valve)
{
    const int16_t word = Packed_Valve_Positions[(valve + 1) / 2];
    return valve % 2 ? Packed_First(word) : Packed_Second(word);
}

struct Scale {
    const char *what;
    uint8_t fast, slow;
    float factor; // against normal time
};
constexpr Scale Scales[] = {
    {"normal", 0, 0, 1.0f},
    {"fast", 255, 0, 10.0f},
    {"slow", 0, 255, 0.5f},
    {"fast with slow also set", 255, 255, 10.0f},
};

// Ballast pump No 2 (42) from the sea suction into the port No 1 D/B tank
// (843, 2500 m3, 12 % at sea), its valves opened and travelled in normal
// time first.
void Line_Up_Ballast(Time_Scale &t)
{
    for (int v : {302, 308, 310, 322, 314})
        t.Open(v);
    t.Run(10.25f);
    t.Start(42);
}

} // namespace

TEST_F(Time_Scale, BalancesRunByTheFactorAndValvesAndPumpsKeepRealTime)
{
    float normalRise = 0;
    for (const Scale &s : Scales) {
        Restart();
        Line_Up_Ballast(*this);
        Logical(5, 0);
        Logical(121, s.slow);
        Logical(5, s.fast);
        Logical(121, s.slow); // "Slow Time" after "Fast Time": both stand, fast wins
        Run(0.25f);
        ASSERT_EQ(STEAM_logicals[5], s.fast) << s.what;
        const float before = STEAM_reals[843];
        Alternator_Vacuum_Trips_Off(); // the board live without the vacuum
        Close(276); // the condenser's overboard: the exhaust warms
        Open(359);  // travels at 10 %/s whatever the time
        Start(13);  // runs at the next step
        Run(2);
        const float rise = STEAM_reals[843] - before;
        EXPECT_EQ(Valve_Percent(359), 20) << s.what;
        EXPECT_EQ(Valve_Percent(276), 80) << s.what;
        EXPECT_TRUE(Running(13)) << s.what;
        Run(28);
        const float level30s = STEAM_reals[843] - before;
        if (s.factor == 1.0f)
            normalRise = level30s;
        ASSERT_GT(normalRise, 0) << "the pump fills the tank";
        EXPECT_NEAR(level30s / normalRise, s.factor, 0.01f * s.factor) << s.what;
        EXPECT_GT(rise, 0) << s.what;
        // 3000 m3/h into 2500 m3: 2 % a minute of normal time.
        EXPECT_NEAR(level30s / 0.5f, 0.02f * s.factor, 0.0005f * s.factor) << s.what;
    }
}

// Fast time fills a ballast tank to full in a tenth of the time and stops
// it there; normal time after fast brings the normal rate back.
TEST_F(Time_Scale, FastTimeFillsTheTankToFullAndNormalTimeRestoresTheRate)
{
    Line_Up_Ballast(*this);
    Logical(5, 255);
    Run(270); // 88 % at 20 %/min: 4.4 minutes
    EXPECT_EQ(STEAM_reals[843], 1.0f);
    Run(10);
    EXPECT_EQ(STEAM_reals[843], 1.0f) << "stops full";

    Restart();
    Line_Up_Ballast(*this);
    Logical(5, 255);
    Run(30);
    Logical(5, 0);
    const float before = STEAM_reals[843];
    Run(60);
    EXPECT_NEAR(STEAM_reals[843] - before, 0.02f, 0.0005f);
}
