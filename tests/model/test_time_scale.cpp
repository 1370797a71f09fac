// Fast and slow time on the stand-in: the balances (a ballast tank's level,
// the condenser's exhaust, the sea-water main) run ten times faster in fast
// time and at half speed in slow time, measured against normal time over
// the same real time; a valve travels and a pump starts in real time. Fast
// time moves the plant as normal time does over the same model time: its
// drums, tanks and temperatures, and a casualty's alarms in their order.
#include "Stand_In_At_Sea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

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

namespace {

// The balances' quantities a trainee reads, each with a tenth of what its
// gauge or trend shows as its least step (a psi is 0.07 bar, a degF 0.56
// degC, a level gauge's tenth of an inch): a fast-time run that kept within
// these of normal time could not be told from it.
struct Quantity {
    int real;
    float tolerance;
};
constexpr Quantity Quantities[] = {
    {754, 0.01f},   {771, 0.01f},   // the drums, bar
    {788, 0.01f},   {342, 0.01f},   // the main steam and the main feed line
    {115, 0.01f},   {116, 0.01f},   // the drum levels, in
    {3, 0.001f},    {465, 0.01f},   // the condenser, bar absolute, and its hotwell, in
    {221, 0.01f},   {229, 0.01f},   // the FO supply pumps' discharge, the burners' oil
    {205, 0.05f},   {206, 0.05f},   {211, 0.05f}, // the LO sump, cooler outlet, bearings, degC
    {214, 0.05f},   {895, 0.01f},   // the coolers' sea water out, the FW pumps' discharge
    {320, 0.01f},   {322, 0.01f},   // the control air receiver and its 20 psi line
    {338, 0.01f},   {561, 0.01f},   {452, 0.01f}, // the bilge holding, shore and distilled water tanks, %
    {843, 0.0001f}, // the port No 1 D/B tank, a fraction
};

// A case at sea, full away: what is done in normal time first (a valve
// takes its travel in real time, so it travels before the comparison), how
// much model time follows, and the quantities that move in it by more than
// ten tolerances (so that the case compares a plant on the move).
struct Fast_Case {
    const char *what;
    std::function<void(Time_Scale &)> take;
    float seconds;
    std::vector<int> moving;
};

std::vector<Fast_Case> Fast_Cases()
{
    using T = Time_Scale;
    return {
        {"at sea", [](T &) {}, 600, {338, 561}},
        {"turbo feed pump No 1 lost: the emergency feed pump starts from stand-by",
         [](T &t) { t.Logical(125, 255); }, 120, {115, 116, 342}},
        {"FO supply pump No 1 stopped: No 2 starts from stand-by, the burners hold",
         [](T &t) { t.Stop(3); }, 30, {}},
        {"the LO cooler's water shut", [](T &t) {
             t.Close(56);
             t.Run(10);
         },
         600, {205, 206, 211}},
        {"both FO supply pumps stopped: the flames out, the steam falling",
         [](T &t) {
             t.Standby(15);
             t.Stop(3);
         },
         60, {221, 229, 754, 771, 788}},
        {"the control air compressor stopped", [](T &t) { t.Stop(33); }, 300, {320, 322}},
        {"a ballast pump filling a D/B tank", [](T &t) { Line_Up_Ballast(t); }, 600, {843}},
    };
}

} // namespace

// Fast time's N steps against normal time's 10 N over the same model time,
// in cases where nothing that keeps real time (a valve in travel, the shaft,
// a trip's throttle) moves meanwhile: what is left is the balances alone,
// and they must agree within a tenth of what a gauge shows.
TEST_F(Time_Scale, FastTimeMovesTheBalancesAsNormalTimeDoesOverTheSameModelTime)
{
    for (const Fast_Case &c : Fast_Cases()) {
        SCOPED_TRACE(c.what);
        std::map<int, float> atSea, normal;
        Restart();
        for (const Quantity &q : Quantities)
            atSea[q.real] = STEAM_reals[q.real];
        c.take(*this);
        Run(c.seconds);
        for (const Quantity &q : Quantities)
            normal[q.real] = STEAM_reals[q.real];

        Restart();
        c.take(*this);
        Logical(5, 255);
        Run(c.seconds / 10);
        for (const Quantity &q : Quantities) {
            EXPECT_NEAR(STEAM_reals[q.real], normal[q.real], q.tolerance)
                << "STEAM_reals " << q.real << " from " << atSea[q.real];
            for (int m : c.moving) {
                if (m == q.real)
                    EXPECT_GT(std::fabs(normal[q.real] - atSea[q.real]), 10 * q.tolerance)
                        << "STEAM_reals " << q.real << " moves";
            }
        }
    }
}

namespace {

// When each alarm came, in model seconds, from a casualty at sea, full away,
// until the throttle trips (the trip's alarm among them) or `most` seconds
// pass: after the trip the shaft runs down in real time, in fast time over
// ten times the model time. The alarms standing at sea do not count.
std::map<int, float> Alarm_Times(Time_Scale &t, const std::function<void(Time_Scale &)> &take,
                                 bool fast, float most)
{
    t.Restart();
    std::vector<bool> atSea(451);
    for (int n = 1; n <= 450; ++n)
        atSea[size_t(n)] = (alarm_INTEGER[n] & 1) != 0;
    take(t);
    if (fast)
        t.Logical(5, 255);
    const float step = fast ? 2.5f : 0.25f; // model time a step
    std::map<int, float> times;
    for (float at = step; at <= most; at += step) {
        t.Run(0.25f);
        for (int n = 1; n <= 450; ++n) {
            if ((alarm_INTEGER[n] & 1) && !atSea[size_t(n)] && !times.count(n))
                times[n] = at;
        }
        for (int n = 139; n <= 147; ++n) {
            if (STEAM_logicals[n])
                return times;
        }
    }
    return times;
}

} // namespace

// A casualty's alarms and its trip come in the same order in fast time as in
// normal time, each in the fast step (2.5 s of model time) that holds its
// time in normal time, or the step beside it.
TEST_F(Time_Scale, ACasualtysAlarmsAndTripComeInTheSameOrderInFastTime)
{
    using T = Time_Scale;
    const struct {
        const char *what;
        std::function<void(T &)> take;
        float most; // model seconds
        int trip;   // its alarm
    } cases[] = {
        {"both FO supply pumps stopped",
         [](T &t) {
             t.Standby(15);
             t.Stop(3);
         },
         300, 152},
        {"turbo feed pump No 1 lost, the emergency feed pump off stand-by",
         [](T &t) {
             t.Standby(9);
             t.Logical(125, 255);
         },
         900, 152},
        {"both FD fans stopped",
         [](T &t) {
             t.Stop(5);
             t.Stop(17);
         },
         300, 152},
        {"the circulating pump lost, the scoop shut",
         [](T &t) {
             t.Alternator_Vacuum_Trips_Off(); // else their blackout comes first
             t.Standby(14);
             t.Close(269);
             t.Run(10);
             t.Stop(2);
         },
         200, 149},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<int, float> normal = Alarm_Times(*this, c.take, false, c.most);
        const std::map<int, float> fast = Alarm_Times(*this, c.take, true, c.most);
        ASSERT_TRUE(normal.count(c.trip)) << "the trip's alarm in normal time";
        EXPECT_GE(normal.size(), 3u) << "the trip and the alarms before it";
        for (const auto &[n, at] : normal) {
            ASSERT_TRUE(fast.count(n)) << "alarm " << n << " at " << at << " s in normal time";
            EXPECT_GT(at, fast.at(n) - 5.0f) << "alarm " << n;
            EXPECT_LE(at, fast.at(n) + 2.5f) << "alarm " << n;
            for (const auto &[m, later] : normal) {
                if (later > at)
                    EXPECT_LE(fast.at(n), fast.at(m)) << "alarm " << n << " before " << m;
            }
        }
        for (const auto &[n, at] : fast)
            EXPECT_TRUE(normal.count(n)) << "alarm " << n << " only in fast time, at " << at;
    }
}
