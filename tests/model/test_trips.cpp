// The stand-in's trips and stand-by starts at sea, full away, on the shipped
// initial condition: each trip alarm trips what it names and resets only as
// its panel resets it, with its cause gone; a pump on stand-by starts when
// its header falls, in normal and in fast time, before anything trips.
#include "Stand_In_At_Sea.h"

#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int Shaft = 80, Ahead_Throttle = 2, Governor_Output = 841, Turbine_Steam = 88;
constexpr int Ordered_Speed = 842;
constexpr int16_t Throttle_Reset = 298;
constexpr int Throttle_Held = 118; // STEAM_logicals: the manoeuvring valve held shut
constexpr int16_t Telegraph_Lever = 1, Lever_Full = 250, Lever_Stop = 130; // AI 1
constexpr int Reset_Cause_Stands = 28, Reset_Waiting = 30; // VRX_logicals
constexpr int First_Lamp = 139, Last_Lamp = 147;           // the throttle trips window

class Trips_Model : public Stand_In_At_Sea
{
public:
    static void Limit(int16_t alarm, float v) { Model().set_HILO_VRX(&alarm, &v); }
    static void Fault(int16_t operation, int16_t fault)
    {
        Model().set_FAULT_VRX(&operation, &fault);
    }
    static bool Alarm_Present(int n) { return (alarm_INTEGER[n] & 1) != 0; }
    static bool Lamp(int n) { return STEAM_logicals[n] != 0; }
    static bool Any_Lamp()
    {
        for (int n = First_Lamp; n <= Last_Lamp; ++n) {
            if (Lamp(n))
                return true;
        }
        return false;
    }
    static char State(int pump) { return State_String[249 + pump]; }
    static void Lever(int16_t v)
    {
        int16_t n = Telegraph_Lever;
        Model().set_AI_VRX(&n, &v);
    }
    // The order to STOP and back to FULL, as the reset throttle asks.
    // The handle to STOP, which lets the manoeuvring valve go, then FULL.
    static bool Stop_Then_Full()
    {
        Lever(Lever_Stop);
        if (!Run_Until([] { return STEAM_logicals[Throttle_Held] == 0; }, 5))
            return false;
        Lever(Lever_Full);
        return true;
    }
};

} // namespace

// Each throttle trip: its cause raises its alarm and lights its lamp, and at
// that step the throttle shuts (no steam, no governor output) while the
// shaft runs down whatever the telegraph orders, to the speed the ship's way
// windmills it at. The RESET does nothing while the cause stands (its lamp
// steady); with the cause gone the lamp and the trip's alarm hold and the
// RESET flashes, and the RESET then clears the trip and its alarm with the
// manoeuvring valve held shut: the shaft runs up to the order again once the
// order has been STOP.
TEST_F(Trips_Model, EachThrottleTripShutsTheThrottleAndResetsOnlyWithItsCauseGone)
{
    const struct {
        const char *what;
        int alarm; // 0: a lamp with no alarm of its own, lit from outside
        int lamp;
        std::function<void()> cause;
        std::function<void()> undo;
        float within; // seconds for the trip to come
    } cases[] = {
        {"overspeed: its limit under the running shaft", 148, 139, [] { Limit(148, 80); },
         [] { Limit(148, 95); }, 1},
        // The turbo alternators' own vacuum trips off: the board stays live.
        {"vacuum low: the condenser's overboard shut", 149, 140,
         [] {
             Alternator_Vacuum_Trips_Off();
             Close(276);
         },
         [] { Open(276); }, 40},
        {"condenser level high: both condensate pumps stopped", 150, 141,
         [] {
             Standby(24);
             Stop(23);
         },
         [] { Start(23); }, 150},
        {"LO pressure low: both main LO pumps stopped", 151, 142,
         [] {
             Standby(19);
             Stop(7);
         },
         [] { Start(7); }, 10},
        {"boiler pressure low: its limit over the main steam", 152, 143,
         [] { Limit(152, 900); }, [] { Limit(152, 650); }, 1},
        {"valve over-travel, lit from outside", 0, 144, [] { Logical(144, 255); }, [] {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_FALSE(Any_Lamp());
        c.cause();
        ASSERT_TRUE(Run_Until([&c] { return Lamp(c.lamp); }, c.within));
        if (c.alarm)
            EXPECT_TRUE(Alarm_Present(c.alarm));
        EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0) << "the throttle shut at once";
        EXPECT_EQ(STEAM_reals[Governor_Output], 0);
        EXPECT_EQ(STEAM_reals[Turbine_Steam], 0) << "no steam through the turbines";
        EXPECT_GT(STEAM_reals[Shaft], 75) << "the shaft runs down, it does not stop dead";
        EXPECT_EQ(STEAM_reals[Ordered_Speed], 82) << "the telegraph still orders full away";

        if (c.alarm) {
            EXPECT_NE(VRX_logicals[Reset_Cause_Stands], 0);
            EXPECT_EQ(VRX_logicals[Reset_Waiting], 0);
            Press(Throttle_Reset);
            Run(0.25f);
            EXPECT_TRUE(Lamp(c.lamp)) << "the RESET with the cause standing";
        }
        EXPECT_TRUE(Run_Until([] { return STEAM_reals[Shaft] < 50; }, 40));
        EXPECT_GT(STEAM_reals[Shaft], 30) << "windmilling with the way on";

        c.undo();
        EXPECT_TRUE(Run_Until([] { return VRX_logicals[Reset_Waiting] != 0; }, 300))
            << "the cause gone, the RESET waits";
        Run(0.5f);
        EXPECT_TRUE(Lamp(c.lamp)) << "latched with its cause gone";
        if (c.alarm)
            EXPECT_TRUE(Alarm_Present(c.alarm)) << "the trip holds its alarm";
        EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0);
        EXPECT_EQ(VRX_logicals[Reset_Cause_Stands], 0);
        EXPECT_NE(VRX_logicals[Reset_Waiting], 0) << "the RESET waits";

        Press(Throttle_Reset);
        Run(0.25f);
        EXPECT_FALSE(Any_Lamp());
        if (c.alarm)
            EXPECT_FALSE(Alarm_Present(c.alarm)) << "reset, its alarm clears";
        EXPECT_EQ(VRX_logicals[Reset_Waiting], 0);
        Run(10);
        EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0) << "reset at FULL: the throttle stays shut";
        ASSERT_TRUE(Stop_Then_Full());
        EXPECT_TRUE(Run_Until([] { return STEAM_reals[Shaft] == 82; }, 40));
        // Its opening at sea, less while the steam stands above its pressure
        // at sea after the trip.
        EXPECT_NEAR(STEAM_reals[Ahead_Throttle], 75, 3.5f);
        EXPECT_FALSE(Any_Lamp());
    }
}

// The overspeed limit moved under the running speed trips the turbine again
// as soon as the shaft runs up past it after a RESET.
TEST_F(Trips_Model, TheOverspeedTripComesBackWhileItsLimitStaysUnderTheOrder)
{
    Limit(148, 80);
    ASSERT_TRUE(Run_Until([] { return Lamp(139); }, 1));
    ASSERT_TRUE(Run_Until([] { return STEAM_reals[Shaft] < 50; }, 40));
    Press(Throttle_Reset);
    Run(0.25f);
    ASSERT_FALSE(Lamp(139));
    ASSERT_TRUE(Stop_Then_Full());
    EXPECT_TRUE(Run_Until([] { return Lamp(139); }, 40));
    EXPECT_NEAR(STEAM_reals[Shaft], 80, 1.5f) << "tripped as it passed the limit";
}

// A turbo feed pump's trip (the fault window's MAIN FEED PUMP NO n TRIP)
// raises its alarm, latches its trip and stops its flow; the propulsion runs
// on. Cleared by the program while the fault stands it latches again; with
// the fault gone it holds, and its alarm with it, until the program clears
// it, and the pump delivers again (Casualties: what its loss does to the
// drums).
TEST_F(Trips_Model, AFeedPumpTripStopsItsPumpUntilTheProgramResetsIt)
{
    const struct {
        int16_t fault;
        int alarm, logical, flow;
    } cases[] = {{301, 73, 125, 398}, {302, 74, 126, 399}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        Restart();
        const float atSea = STEAM_reals[c.flow];
        ASSERT_GT(atSea, 0.02f);
        Fault(1, c.fault);
        ASSERT_TRUE(Run_Until([&c] { return STEAM_logicals[c.logical] != 0; }, 1));
        EXPECT_TRUE(Alarm_Present(c.alarm));
        EXPECT_EQ(STEAM_reals[c.flow], 0);
        EXPECT_EQ(STEAM_reals[Shaft], 82);
        EXPECT_FALSE(Any_Lamp());

        Logical(int16_t(c.logical), 0);
        Run(0.5f);
        EXPECT_NE(STEAM_logicals[c.logical], 0) << "cleared with the fault standing";

        Fault(0, c.fault);
        Run(1);
        EXPECT_TRUE(Alarm_Present(c.alarm)) << "the trip holds its alarm";
        EXPECT_NE(STEAM_logicals[c.logical], 0) << "latched with the fault gone";
        EXPECT_EQ(STEAM_reals[c.flow], 0);
        Logical(int16_t(c.logical), 0);
        Run(0.5f);
        EXPECT_EQ(STEAM_logicals[c.logical], 0);
        EXPECT_FALSE(Alarm_Present(c.alarm));
        EXPECT_GT(STEAM_reals[c.flow], 0.02f) << "it delivers again";
    }
}

// The running pump stopped with its twin on stand-by: the twin starts
// ("2", running from stand-by) as the header falls, the header comes back and
// nothing trips; in fast time as in normal time. At full way the scoop's ram
// holds the circulating water above its pumps' start, so the circulating
// pump on stand-by stays there.
TEST_F(Trips_Model, APumpOnStandbyStartsWhenItsHeaderFallsAndNothingTrips)
{
    const struct {
        const char *what;
        int running, standby, header;
        bool starts;
    } cases[] = {
        {"main LO pump No 1", 7, 19, 200, true},
        {"sea-water service pump No 1", 1, 13, 212, true},
        {"FW cooling pump No 1", 43, 44, 895, true},
        {"condensate pump No 1", 23, 24, 458, true},
        {"main circulating pump #1 at full way", 2, 14, 792, false},
    };
    for (const bool fast : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fast ? ", fast time" : ", normal time"));
            Restart();
            Logical(5, fast ? 255 : 0);
            Run(0.25f);
            ASSERT_EQ(State(c.standby), '1');
            const float atSea = STEAM_reals[c.header];
            Stop(c.running);
            const bool started = Run_Until([&c] { return State(c.standby) == '2'; }, 10);
            EXPECT_EQ(started, c.starts);
            Run(60);
            EXPECT_EQ(State(c.running), '0');
            if (c.starts)
                EXPECT_NEAR(STEAM_reals[c.header], atSea, 0.01f * atSea) << "the header back";
            EXPECT_FALSE(Any_Lamp());
            EXPECT_EQ(STEAM_reals[Shaft], 82);
        }
    }
}

// A pump's stand-by input as its pop-up's S/B or AUTO sends it: a stopped pump
// goes on stand-by (automatic) and comes off it; a pump whose stand-by is its
// automatic goes, running by hand, into automatic still running, and back; a
// running pump of any other kind runs on by hand.
TEST_F(Trips_Model, AutoOnAPumpThatRunsPutsItIntoAutomatic)
{
    const struct {
        const char *what;
        int pump;
        std::function<void()> before;
        char from, to;
    } cases[] = {
        {"the bilge pump running by hand", 11, [] { Start(11); }, '3', '2'},
        {"the bilge pump running in automatic", 11,
         [] {
             Start(11);
             Standby(11);
         },
         '2', '3'},
        {"the bilge pump in automatic, stopped", 11, [] {}, '1', '0'},
        {"the bilge pump stopped", 11, [] { Stop(11); }, '0', '1'},
        {"a feed pump's auxiliary LO pump running by hand", 6, [] { Start(6); }, '3', '2'},
        {"main LO pump No 1 running by hand", 7, [] {}, '3', '3'},
        {"main LO pump No 2 running from stand-by", 19, [] { Stop(7); }, '2', '2'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.before();
        ASSERT_TRUE(Run_Until([&c] { return State(c.pump) == c.from; }, 5));
        Standby(c.pump);
        Run(0.25f);
        EXPECT_EQ(State(c.pump), c.to);
    }
}
