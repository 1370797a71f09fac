// The stand-in's casualties at sea, full away, on the shipped initial
// condition: a dead main busbar stops what it feeds and the emergency
// alternator takes the emergency board, and the plant comes back; a turbo
// feed pump lost empties the drums unless the stand-by feed pump is lined up;
// a tripped turbine runs down as a ship does and its RESET leaves the
// throttle shut until the order is STOP; the gravity tank feeds the bearings
// in the run-down and the LO sump's tonnes lag its cooler.
#include "Stand_In_At_Sea.h"

#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

namespace {

constexpr int DA = 1, TA2 = 2, TA1 = 3;
constexpr int Shaft = 80, Ship = 54, Ahead_Throttle = 2, Main_Steam_Flow = 490;
constexpr int Busbar_Volts = 30, Busbar_Kw = 32, Emergency_Volts = 34, Emergency_Kw = 36,
              EDA_Volts = 39, EDA_Kw = 41;
constexpr int Bearing_Supply = 201, Gravity_Tank = 208, Sump = 205, Cooler_Outlet = 206;
constexpr int Stbd_Drum = 754, Port_Drum = 771, Stbd_Level = 115, Port_Level = 116;
constexpr int Main_Feed = 342, Feed_Pump_1 = 398, Feed_Pump_2 = 399;
constexpr int16_t Throttle_Reset = 298;
constexpr int16_t EDA_Stop = 745, Tie_Close = 749;
constexpr int16_t Telegraph_Lever = 1; // AI 1: the engine room's answer
constexpr int16_t Lever_Full = 250, Lever_Stop = 130;
// The boilers' push buttons: firing START (the trip's reset) and the oil
// burners' START, starboard then port.
constexpr int16_t Firing_Start[2] = {90, 171};
constexpr int16_t Burner_Start[2][2] = {{83, 81}, {164, 162}};
constexpr int Flames[4] = {1, 2, 3, 4}; // STEAM_logicals

class Casualties : public Stand_In_At_Sea
{
public:
    static bool Alarm(int n) { return (alarm_INTEGER[n] & 1) != 0; }
    static char State(int position) { return State_String[position - 1]; }
    static char Pump(int pump) { return State(250 + pump); }
    static void Analogue(int16_t n, int16_t v) { Model().set_AI_VRX(&n, &v); }
    static void Lever(int16_t v) { Analogue(Telegraph_Lever, v); }
    static bool Any_Flame()
    {
        for (int n : Flames) {
            if (STEAM_logicals[n])
                return true;
        }
        return false;
    }
    static bool All_Flames()
    {
        for (int n : Flames) {
            if (!STEAM_logicals[n])
                return false;
        }
        return true;
    }
    // Seconds of the plant until done holds, -1 when it does not within most.
    static float Time_Until(const std::function<bool()> &done, float most)
    {
        for (float t = 0; t <= most; t += 0.25f) {
            if (done())
                return t;
            Run(0.25f);
        }
        return -1;
    }
    // The throttle tripped at full away: the overspeed limit under the
    // running shaft until its lamp latches, then back.
    static bool Trip_The_Throttle()
    {
        int16_t alarm = 148;
        float limit = 80;
        Model().set_HILO_VRX(&alarm, &limit);
        const bool tripped = Run_Until([] { return STEAM_logicals[139] != 0; }, 1);
        limit = 95;
        Model().set_HILO_VRX(&alarm, &limit);
        return tripped;
    }
    static void Blackout()
    {
        Press(ACB_Open_DI[TA1]);
        Run(1);
        Press(ACB_Open_DI[TA2]);
        Run(0.25f);
    }
};

} // namespace

// T/A 1 off, then T/A 2's ACB opened: the busbar is dead, and at that step
// every motor on either board stops while the pumps on stand-by stay there;
// the tie breaker opens, the emergency board is dead until the emergency
// alternator on AUTO has started and closed its breaker; then what follows
// follows: the LO pressure trips the turbine, the FD fans stopped put the
// flames out, the pressures of the pumps' headers fall to their alarms.
TEST_F(Casualties, ADeadMainBusbarStopsWhatItFeedsAndTheEmergencyAlternatorTakesItsBoard)
{
    Press(ACB_Open_DI[TA1]);
    Run(1);
    ASSERT_FLOAT_EQ(STEAM_reals[17 + TA2], 1090) << "T/A 2 carries the busbar alone";
    for (int pump : {7, 2, 5, 17, 23, 1, 43})
        ASSERT_TRUE(Running(pump)) << pump;

    Press(ACB_Open_DI[TA2]);
    Run(0.25f);
    EXPECT_EQ(STEAM_reals[Busbar_Volts], 0);
    EXPECT_EQ(STEAM_reals[38], 0);
    const struct {
        const char *what;
        int pump;
        char after;
    } motors[] = {
        {"main LO pump No 1 (emergency board)", 7, '0'},
        {"main LO pump No 2 on stand-by (main board)", 19, '1'},
        {"main circulating pump #1 (main board)", 2, '0'},
        {"condensate pump No 1 (emergency board)", 23, '0'},
        {"condensate pump No 2 on stand-by", 24, '1'},
        {"SW service pump No 1", 1, '0'},
        {"FW cooling pump No 1", 43, '0'},
        {"starboard FD fan (emergency board)", 5, '0'},
        {"port FD fan (main board)", 17, '0'},
        {"FO supply pump No 1", 3, '0'},
        {"control air compressor", 33, '0'},
        {"the emergency feed pump on stand-by", 9, '1'},
        {"steering gear No 1 (emergency board)", 12, '0'},
        {"steering gear No 2 (main board)", 25, '0'},
    };
    for (const auto &m : motors)
        EXPECT_EQ(Pump(m.pump), m.after) << m.what;
    EXPECT_EQ(VRX_logicals[29], 0) << "the throttle hydraulic pump (main board)";
    EXPECT_EQ(State(422), '0') << "the tie breaker's undervoltage release";
    EXPECT_EQ(STEAM_reals[Emergency_Volts], 0) << "the emergency board dead";
    EXPECT_EQ(State(394), '0');

    // The emergency alternator on AUTO: started within 10 s, on its breaker
    // within 15 s, the emergency board live on it and carrying its own
    // consumers and steering gear No 1, which restarts by itself, its other
    // motors stopped.
    ASSERT_EQ(State(395), '1');
    const float started = Time_Until([] { return State(394) == '1'; }, 15);
    EXPECT_GE(started, 8);
    EXPECT_LE(started, 11);
    EXPECT_EQ(STEAM_reals[Emergency_Volts], 0) << "until its breaker closes";
    ASSERT_TRUE(Run_Until([] { return State(396) == '1'; }, 5));
    Run(0.25f);
    EXPECT_EQ(State(410), '1');
    EXPECT_FLOAT_EQ(STEAM_reals[Emergency_Volts], 450);
    EXPECT_FLOAT_EQ(STEAM_reals[EDA_Volts], 450);
    EXPECT_EQ(Pump(12), '3') << "steering gear No 1 restarted";
    EXPECT_EQ(Pump(25), '0') << "No 2 on the dead main busbar";
    EXPECT_GT(STEAM_reals[EDA_Kw], 30);
    EXPECT_LT(STEAM_reals[EDA_Kw], 40);
    EXPECT_FLOAT_EQ(STEAM_reals[Emergency_Kw] + 5, STEAM_reals[EDA_Kw]);

    // What follows: the throttle tripped on the LO pressure, the flames out
    // with the fans, the headers at their alarms; the gravity tank keeps
    // the bearings' oil coming.
    EXPECT_TRUE(Alarm(151));
    EXPECT_NE(STEAM_logicals[142], 0) << "the throttle trips window's LO lamp";
    EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0);
    EXPECT_FALSE(Any_Flame());
    EXPECT_NE(STEAM_logicals[46], 0) << "starboard boiler: Air Flow Low";
    EXPECT_NE(STEAM_logicals[53], 0) << "port boiler: Air Flow Low";
    for (int a : {118, 119, 98, 145, 99})
        EXPECT_TRUE(Alarm(a)) << "alarm " << a;
    EXPECT_GT(STEAM_reals[Bearing_Supply] * 14.5f, 3) << "the gravity tank feeds the bearings";

    // A motor of the emergency board starts on the emergency alternator and
    // loads it; one of the dead main busbar does not.
    Start(7);
    Start(19);
    Run(3);
    EXPECT_EQ(Pump(7), '3');
    EXPECT_EQ(Pump(19), '0');
    EXPECT_GT(STEAM_reals[Bearing_Supply] * 14.5f, 15);
    EXPECT_GT(STEAM_reals[EDA_Kw], 55);
}

// Recovery: T/A 2 closed again onto the dead busbar carries what runs on
// it; the tie breaker closes onto the live busbar and takes the emergency
// board back from the emergency alternator, which is then stopped; the
// pumps on stand-by start by themselves on their fallen headers; the FD
// fans, pumps and burners started again bring the steam and the shaft back.
TEST_F(Casualties, AMainAlternatorBackOnTheBusbarThenTheMotorsBringThePlantBack)
{
    Blackout();
    ASSERT_TRUE(Run_Until([] { return State(396) == '1'; }, 20));

    // The tie will not close onto the dead busbar.
    Press(Tie_Close);
    Run(0.25f);
    EXPECT_EQ(State(422), '0');

    Press(ACB_Close_DI[TA2]);
    Run(0.5f);
    EXPECT_FLOAT_EQ(STEAM_reals[Busbar_Volts], 450);
    EXPECT_GT(STEAM_reals[Busbar_Kw], 600) << "the ship's other consumers";
    EXPECT_LT(STEAM_reals[Busbar_Kw], 820);
    EXPECT_EQ(Pump(25), '3') << "steering gear No 2 restarted";
    EXPECT_FLOAT_EQ(STEAM_reals[17 + TA2], STEAM_reals[Busbar_Kw]);
    // Main LO pump No 2 and condensate pump No 2, on stand-by on the main
    // busbar, start on their fallen headers.
    EXPECT_TRUE(Run_Until([] { return Pump(19) == '2' && Pump(24) == '2'; }, 2));

    Press(Tie_Close);
    Run(0.5f);
    EXPECT_EQ(State(422), '1');
    EXPECT_EQ(State(396), '0') << "the emergency alternator off the board";
    EXPECT_FLOAT_EQ(STEAM_reals[Emergency_Volts], 450);
    Press(EDA_Stop);
    Run(15);
    EXPECT_EQ(State(394), '0') << "stopped, and on AUTO it stays stopped on a live board";

    // The motors again, the boilers' trips reset and their burners lit.
    for (int pump : {5, 17, 1, 43, 3, 2, 23, 33})
        Start(pump);
    Run(1);
    for (int pump : {5, 17, 1, 43, 3, 2, 23, 33})
        EXPECT_TRUE(Running(pump)) << pump;
    for (int b = 0; b < 2; ++b) {
        Press(Firing_Start[b]);
        Run(0.25f);
        Press(Burner_Start[b][0]);
        Press(Burner_Start[b][1]);
    }
    EXPECT_TRUE(Run_Until([] { return All_Flames(); }, 10));
    EXPECT_EQ(STEAM_logicals[46], 0);
    EXPECT_EQ(STEAM_logicals[53], 0);

    // The throttle: its RESET with the cause gone, the telegraph to STOP and
    // back to FULL; the shaft runs up to full away.
    Press(Throttle_Reset);
    Run(0.5f);
    Lever(Lever_Stop);
    ASSERT_TRUE(Run_Until([] { return STEAM_reals[842] == 0; }, 2));
    Lever(Lever_Full);
    EXPECT_TRUE(Run_Until([] { return STEAM_reals[Shaft] == 82; }, 60));
    EXPECT_GT(STEAM_reals[Ahead_Throttle], 70);
    EXPECT_FALSE(Alarm(151));
}

// The diesel alternator that fails to start (the fault window's 905) in a
// blackout: its START leaves it stopped while the fault stands, so the
// emergency alternator alone holds the emergency board; cleared, it starts,
// closes onto the dead busbar and carries the ship's other consumers, and
// the pumps on stand-by of the main board start on their fallen headers.
TEST_F(Casualties, TheDieselAlternatorThatFailsToStartLeavesTheBusbarDeadUntilCleared)
{
    int16_t enter = 1, fault = 905;
    Model().set_FAULT_VRX(&enter, &fault);
    Blackout();
    ASSERT_TRUE(Run_Until([] { return State(396) == '1'; }, 20));
    Press(Gen_Start_DI[1]);
    Run(2);
    EXPECT_NE(State(426), '3') << "the D/A does not start";
    Press(ACB_Close_DI[DA]);
    Run(1);
    EXPECT_EQ(STEAM_reals[Busbar_Volts], 0);
    EXPECT_FLOAT_EQ(STEAM_reals[Emergency_Volts], 450) << "the emergency alternator's board";

    int16_t clear = 0;
    Model().set_FAULT_VRX(&clear, &fault);
    Run(0.5f);
    Press(Gen_Start_DI[1]);
    Run(0.5f);
    EXPECT_EQ(State(426), '3');
    Press(ACB_Close_DI[DA]);
    Run(0.5f);
    EXPECT_FLOAT_EQ(STEAM_reals[Busbar_Volts], 450);
    EXPECT_FLOAT_EQ(STEAM_reals[17 + DA], STEAM_reals[Busbar_Kw]);
    EXPECT_TRUE(Run_Until([] { return Pump(19) == '2' && Pump(24) == '2'; }, 2));
}

// A turbo feed pump tripped (its trip logical, as the fault window's MAIN
// FEED PUMP NO 1 TRIP sets it through its alarm): its flow to nothing and the
// other pump at its most, which is not enough at full away. With the
// emergency feed pump on stand-by it starts on the falling feed line and,
// with the auxiliary feed lined up, the drums hold; without it, the drums
// fall to their low-level alarms and then to low-low, which puts the
// burners out, as the burner management panels show.
TEST_F(Casualties, ALostFeedPumpEmptiesTheDrumsUnlessTheStandbyFeedPumpIsLinedUp)
{
    const struct {
        const char *what;
        bool standby;
    } cases[] = {{"the emergency feed pump on stand-by", true},
                 {"the emergency feed pump off stand-by", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (!c.standby)
            Standby(9);
        Run(0.25f);
        const float other = STEAM_reals[Feed_Pump_2];
        const float stbd = STEAM_reals[Stbd_Level], port = STEAM_reals[Port_Level];
        Logical(125, 255);
        Run(10);
        EXPECT_EQ(STEAM_reals[Feed_Pump_1], 0);
        EXPECT_GT(STEAM_reals[Feed_Pump_2], other * 1.2f) << "the other pump at its most";
        EXPECT_LT(STEAM_reals[Main_Feed], 67) << "the feed line falls";
        EXPECT_LT(STEAM_reals[Stbd_Level], stbd - 0.1f);
        EXPECT_LT(STEAM_reals[Port_Level], port - 0.1f);
        EXPECT_EQ(Pump(9), c.standby ? '2' : '0');
        EXPECT_EQ(STEAM_reals[Shaft], 82);

        if (c.standby) {
            // The auxiliary feed valves and regulating valves opened: the
            // emergency feed pump's water stops the fall.
            Analogue(12, 0);   // 356, reversed: 100 %
            Analogue(13, 250); // 357
            Analogue(4, 250);  // 483
            Analogue(5, 250);  // 484
            Run(30);
            const float held = STEAM_reals[Stbd_Level];
            Run(60);
            EXPECT_GE(STEAM_reals[Stbd_Level], held) << "the drum level no longer falls";
            EXPECT_GT(STEAM_reals[360] + STEAM_reals[361], 11) << "the auxiliary feed";
            EXPECT_FALSE(Alarm(13));
            EXPECT_TRUE(All_Flames());
        } else {
            const float low = Time_Until([] { return Alarm(13) && Alarm(60); }, 600);
            EXPECT_GT(low, 120) << "minutes, at the feed that is missing";
            EXPECT_LT(low, 420);
            EXPECT_TRUE(Run_Until([] { return !Any_Flame(); }, 180));
            EXPECT_NE(STEAM_logicals[47], 0) << "starboard: Drum Level Low Low";
            EXPECT_NE(STEAM_logicals[54], 0) << "port: Drum Level Low Low";
            EXPECT_EQ(STEAM_logicals[33], 0) << "starboard: Water Level Satisfactory off";
            EXPECT_EQ(STEAM_logicals[42], 0);
            // No burner lights again on a drum that low.
            Press(Firing_Start[0]);
            Press(Burner_Start[0][0]);
            Run(10);
            EXPECT_FALSE(Any_Flame());
        }
    }
}

// The emergency feed pump started by hand on the auxiliary feed, lined up
// wide open: at full away the level control takes the main feed back and
// the drums stand a little high; with the turbine stopped the auxiliary
// feed alone overfills them, past their high-level alarms to the drum
// level's turbine trip.
TEST_F(Casualties, TheAuxiliaryFeedLeftOpenOverfillsTheDrumsToTheDrumLevelTrip)
{
    Start(9);
    Analogue(12, 0);
    Analogue(13, 250);
    Analogue(4, 250);
    Analogue(5, 250);
    Run(300);
    EXPECT_GT(STEAM_reals[Stbd_Level], 1);
    EXPECT_LT(STEAM_reals[Stbd_Level], 4);
    EXPECT_FALSE(Alarm(5));
    EXPECT_FALSE(Alarm(155));

    ASSERT_TRUE(Trip_The_Throttle());
    EXPECT_TRUE(Run_Until([] { return Alarm(5) && Alarm(52); }, 300));
    EXPECT_TRUE(Run_Until([] { return Alarm(155); }, 300));
    Run(0.5f);
    EXPECT_NE(STEAM_logicals[146], 0) << "the throttle trips window's drum level lamp";
}

// The trip itself through the fault window's fault and alarm: the same
// logical, the same consequence; cleared, the pump delivers again.
TEST_F(Casualties, TheFeedPumpsFaultTripsItThroughItsAlarmAndItsTripLogical)
{
    int16_t enter = 1, fault = 301;
    Model().set_FAULT_VRX(&enter, &fault);
    ASSERT_TRUE(Run_Until([] { return STEAM_logicals[125] != 0; }, 1));
    EXPECT_TRUE(Alarm(73));
    Run(5);
    EXPECT_EQ(STEAM_reals[Feed_Pump_1], 0);
    int16_t clear = 0;
    Model().set_FAULT_VRX(&clear, &fault);
    Run(1);
    Logical(125, 0);
    Run(5);
    EXPECT_GT(STEAM_reals[Feed_Pump_1], 0.02f);
}

// The throttle tripped at full away: the steam off at once, the shaft
// braked by the propeller to the speed the ship's way windmills it at, the
// ship coasting for many minutes; the boilers' firing falls to low fire
// behind the steam, so their pressure rises until the superheaters' safety
// valves lift, before the drums'. The RESET with the telegraph at FULL
// leaves the manoeuvring valve shut; STOP, then FULL, runs the shaft up at
// the run-up rate.
TEST_F(Casualties, ATrippedTurbineRunsDownAsAShipDoesAndItsResetNeedsTheHandleAtStop)
{
    ASSERT_TRUE(Trip_The_Throttle());
    EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0);
    EXPECT_LT(STEAM_reals[Main_Steam_Flow], 2) << "the boilers' steam in one step";

    const struct {
        float at; // seconds after the trip
        float shaftLo, shaftHi, shipLo, shipHi;
    } runDown[] = {
        {10, 45, 65, 19, 19.5f}, // braked fast towards the windmilling speed
        {60, 33, 45, 17, 19},    // windmilling with the way on
        {300, 21, 31, 11.5f, 14},
        {600, 14, 23, 8.5f, 11}, // about half her speed in ten minutes
    };
    float t = 0;
    for (const auto &r : runDown) {
        Run(r.at - t);
        t = r.at;
        SCOPED_TRACE(testing::Message() << r.at << " s");
        EXPECT_GE(STEAM_reals[Shaft], r.shaftLo);
        EXPECT_LE(STEAM_reals[Shaft], r.shaftHi);
        EXPECT_GE(STEAM_reals[Ship], r.shipLo);
        EXPECT_LE(STEAM_reals[Ship], r.shipHi);
    }
    // The boilers on low fire with the steam gone: their pressure above its
    // alarm, the superheaters' safety valves lifted first.
    EXPECT_TRUE(Alarm(4));
    EXPECT_TRUE(Alarm(53));
    EXPECT_NE(STEAM_logicals[62], 0) << "Combustion Control in Low Fire";
    ASSERT_TRUE(Run_Until([] { return STEAM_logicals[91] || STEAM_logicals[92]; }, 600));
    EXPECT_EQ(STEAM_logicals[80] | STEAM_logicals[89] | STEAM_logicals[81] | STEAM_logicals[90], 0)
        << "the drums' safety valves still shut";
    EXPECT_GT(STEAM_reals[Stbd_Drum], 67);
    EXPECT_LT(STEAM_reals[Stbd_Drum], 70);

    // RESET with the telegraph at FULL: the trip off, the throttle shut.
    Press(Throttle_Reset);
    Run(0.5f);
    EXPECT_EQ(STEAM_logicals[139], 0);
    const float windmilling = STEAM_reals[Shaft];
    Run(20);
    EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0) << "the manoeuvring valve held shut";
    EXPECT_LE(STEAM_reals[Shaft], windmilling + 0.5f);
    // The handle to STOP: the valve no longer held, the throttles stay shut
    // and the shaft windmills on; then FULL: the shaft from there to full
    // away at the run-up rate.
    Lever(Lever_Stop);
    EXPECT_TRUE(Run_Until([] { return STEAM_logicals[118] == 0; }, 1));
    const float atStop = STEAM_reals[Shaft];
    Run(10);
    EXPECT_EQ(STEAM_reals[Ahead_Throttle], 0);
    EXPECT_EQ(STEAM_reals[1], 0) << "no astern steam";
    EXPECT_LE(STEAM_reals[Shaft], atStop);
    EXPECT_GT(STEAM_reals[Shaft], atStop - 2) << "windmilling, not braked";
    const float windmilling2 = STEAM_reals[Shaft];
    Lever(Lever_Full);
    Run(10);
    EXPECT_GT(STEAM_reals[Shaft], windmilling2 + 20);
    EXPECT_LT(STEAM_reals[Shaft], windmilling2 + 30);
    EXPECT_TRUE(Run_Until([] { return STEAM_reals[Shaft] == 82; }, 40));
    EXPECT_GT(STEAM_reals[Ahead_Throttle], 70);
}

// The same trip with the program's sound playing each safety valve's lift
// once and clearing its logical, as it does: the superheaters' valves are
// the boilers' own, blow on and keep the drums' shut.
TEST_F(Casualties, TheSuperheatersSafetyValvesBlowBeforeTheDrumsWhateverTheSoundDoesWithTheirLogicals)
{
    ASSERT_TRUE(Trip_The_Throttle());
    bool superheater = false, drum = false;
    Run_Until(
        [&] {
            superheater = superheater || STEAM_logicals[91] || STEAM_logicals[92];
            drum = drum || STEAM_logicals[80] || STEAM_logicals[89] || STEAM_logicals[81]
                   || STEAM_logicals[90];
            for (int16_t n : {91, 92}) {
                if (STEAM_logicals[n])
                    Logical(n, 0);
            }
            return false;
        },
        900);
    EXPECT_TRUE(superheater) << "the superheaters' safety valves lifted";
    EXPECT_FALSE(drum) << "the drums' safety valves still shut";
    EXPECT_LT(STEAM_reals[Stbd_Drum], 70);
}

// The regulators whose controllers follow the load through a throttle trip:
// the steam goes in one step, but each goes to its no-load position at its
// controller's pace, and the drum level controls close the feed regulators
// within seconds; the LO cooler's temperature valve answers the oil's
// temperature, which the sump's tonnes hold, so it hardly moves and the
// cooler's outlet stands; with the trip reset and the manoeuvring valve held shut
// they stand at no load, and with the throttle opened again from STOP they
// follow the load up with the shaft to their positions at sea.
TEST_F(Casualties, TheRegulatorsFollowTheLoadThroughATripAtTheirControllersPace)
{
    const struct {
        const char *what;
        int real;
        float atSea, noLoad, within; // percent, percent, s
    } regulators[] = {
        {"starboard attemperator's control valve", 786, 35, 0, 100},
        {"port attemperator's control valve", 787, 33, 0, 100},
        {"condensate recirculation", 460, 8, 60, 50},
        {"gland steam regulator", 839, 45, 80, 75},
        {"starboard feed regulator", 340, 62, 5, 30},
        {"port feed regulator", 341, 61, 5, 30},
    };
    ASSERT_TRUE(Trip_The_Throttle());
    ASSERT_LT(STEAM_reals[Main_Steam_Flow], 2) << "the steam in one step";
    for (const auto &r : regulators) {
        SCOPED_TRACE(r.what);
        const float way = std::fabs(STEAM_reals[r.real] - r.atSea);
        EXPECT_LT(way, std::fabs(r.noLoad - r.atSea) / 5) << "no jump with the steam";
    }
    for (const auto &r : regulators) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(Run_Until([&r] { return std::fabs(STEAM_reals[r.real] - r.noLoad) < 2; },
                              r.within));
    }
    EXPECT_GT(STEAM_reals[210], 40) << "the LO cooler's temperature valve, 45 % at sea";
    EXPECT_NEAR(STEAM_reals[Cooler_Outlet], 44, 0.3f);

    // RESET with the telegraph at FULL: the manoeuvring valve held shut, no
    // load, and they stay where no load puts them.
    Press(Throttle_Reset);
    Run(20);
    for (const auto &r : regulators)
        EXPECT_LT(std::fabs(STEAM_reals[r.real] - r.noLoad), 2) << r.what << ", held shut";
    Lever(Lever_Stop);
    ASSERT_TRUE(Run_Until([] { return STEAM_logicals[118] == 0; }, 1));
    Lever(Lever_Full);
    float was[std::size(regulators)];
    for (size_t i = 0; i < std::size(regulators); ++i)
        was[i] = STEAM_reals[regulators[i].real];
    for (int step = 0; step < 4 * 40; ++step) {
        Run(0.25f);
        for (size_t i = 0; i < std::size(regulators); ++i) {
            const float now = STEAM_reals[regulators[i].real];
            EXPECT_LT(std::fabs(now - was[i]), 2) << regulators[i].what << " at step " << step;
            was[i] = now;
        }
    }
    ASSERT_EQ(STEAM_reals[Shaft], 82);
    for (const auto &r : regulators) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(Run_Until([&r] { return std::fabs(STEAM_reals[r.real] - r.atSea) < 1; },
                              r.within));
    }
}

// Both main LO pumps lost: the bearing supply falls under the turbine's
// trip to the gravity tank's head, not to nothing; the tank feeds the
// run-down and empties in minutes. The LO cooler's water shut: its outlet
// soon stands at the sump's oil, the sump's tonnes warm slowly.
TEST_F(Casualties, TheGravityTankFeedsTheRunDownAndTheSumpLagsItsCooler)
{
    Standby(19);
    Stop(7);
    Run(3);
    const float psi = STEAM_reals[Bearing_Supply] * 14.5f;
    EXPECT_LT(psi, 6) << "under the turbine's trip";
    EXPECT_GT(psi, 3) << "the gravity tank's head";
    EXPECT_TRUE(Alarm(151));
    EXPECT_LT(STEAM_reals[Gravity_Tank], 88) << "the tank running down";
    EXPECT_GT(STEAM_reals[Gravity_Tank], 85);
    const float low = Time_Until([] { return Alarm(124); }, 900);
    EXPECT_GT(low, 120) << "the tank under its 60 % alarm in minutes";
    EXPECT_LT(low, 420);
    EXPECT_TRUE(Run_Until([] { return STEAM_reals[Bearing_Supply] == 0; }, 900))
        << "the tank empty, the bearings without oil";
    // Running again, the pump fills it from the supply.
    Start(7);
    Run(60);
    EXPECT_GT(STEAM_reals[Gravity_Tank], 1);
    EXPECT_GT(STEAM_reals[Bearing_Supply] * 14.5f, 20);

    Restart();
    const float sump = STEAM_reals[Sump];
    Close(56);
    Run(60);
    EXPECT_NEAR(STEAM_reals[Cooler_Outlet], STEAM_reals[Sump], 1.5f)
        << "the cooler's outlet up to the sump's oil";
    Run(90);
    EXPECT_LT(STEAM_reals[Sump] - sump, 1.5f) << "the sump lags far behind";
    EXPECT_GT(STEAM_reals[Sump] - sump, 0.3f);
    const float alarm = Time_Until([] { return Alarm(126); }, 1200);
    EXPECT_GT(alarm, 120);
}
