// Trips and stand-by starts in the program a user runs (lngsim as a
// subprocess on the shipped installation and the stand-in, driven through
// its test driver), at sea, full away: main LO pump No 1 stopped starts No 2
// and nothing trips; No 2 stopped too trips the turbine, whose throttle trips
// window and alarm window show it, the shaft running down to the speed the
// ship's way windmills it at, and the throttle hydraulic pump's RESET takes
// the trip off once a pump runs again, the throttle held shut with the
// telegraph at FULL. The condenser's overboard shut loses the vacuum, whose
// trip brings the shaft down; the turbo alternators, exhausting into the same
// condenser, trip on their own low vacuum first and black the ship out.
#include "Lngsim_Station_Test.h"

#include <gtest/gtest.h>

namespace {

constexpr int LO_Purifier_Entry = 48;
constexpr int Main_Condenser_Entry = 26;
constexpr int Overboard_Symbol = 16; // valve 276
constexpr int Shaft = 80, Ahead_Throttle = 2, Discharge = 200, Bearings = 201;
constexpr int Busbar_Volts = 30;
constexpr int32_t Lamp_Lit = 0xFF, Lamp_Dark = 0x808080;
constexpr int LO_Lamp = 3, Vacuum_Lamp = 1; // TRIP(i) of the throttle trips window

class Trips_Program : public Lngsim_Station_Test
{
protected:
    // The lube-oil panel's pump symbol (0 No 1, 1 No 2), then START or STOP
    // in its pop-up.
    void Lube_Oil_Pump(int symbol, bool start)
    {
        Do(QStringLiteral("click Lube_Oil_and_Purifier Pump1 %1").arg(symbol));
        ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown Pump_Control"),
                                           QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
        Do(QStringLiteral("click Pump_Control %1 0")
               .arg(start ? QStringLiteral("ONpump") : QStringLiteral("OFFpump")));
    }
    // Trip lamp i of the throttle trips window reaches colour c.
    bool Lamp(int i, int32_t c)
    {
        const QString expected = QStringLiteral("colour %1").arg(c);
        return program.Ask_Until_Answer(QStringLiteral("colour Throttle_Trips TRIP %1").arg(i),
                                        expected)
               == expected;
    }
};

float Psi(float bar) { return bar * 14.5f; }

} // namespace

TEST_F(Trips_Program, MainLOPumpNo1StoppedStartsNo2AndBothStoppedTripTheTurbineTillItsReset)
{
    Menu(LO_Purifier_Entry);
    Do(QStringLiteral("click Lube_Oil_and_Purifier Command1")); // "Trips"
    ASSERT_TRUE(Lamp(LO_Lamp, Lamp_Dark));

    // No 1 stopped: No 2 starts from stand-by, the supply comes back, the
    // shaft runs on; the discharge's alarm rose and waits to be accepted.
    ASSERT_NO_FATAL_FAILURE(Lube_Oil_Pump(0, false));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 257) == '0' && State_Char_Of(b, 269) == '2'
               && b.STEAM_reals[Discharge] > 3.9f && b.STEAM_reals[Bearings] > 1.4f;
    }));
    EXPECT_EQ(program.Ask(QStringLiteral("alarm 119")), QStringLiteral("alarm 2"));
    EXPECT_EQ(program.Ask(QStringLiteral("alarm 151")), QStringLiteral("alarm 0"));
    EXPECT_TRUE(Lamp(LO_Lamp, Lamp_Dark));
    EXPECT_EQ(program.Plant()->STEAM_reals[Shaft], 82);

    // No 2 stopped too: the bearings lose their oil, the throttle shuts and
    // the shaft runs down; the window's lamp and the alarm window show it.
    ASSERT_NO_FATAL_FAILURE(Lube_Oil_Pump(1, false));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return Psi(b.STEAM_reals[Bearings]) < 6 && b.STEAM_reals[Ahead_Throttle] == 0;
    }));
    EXPECT_TRUE(Lamp(LO_Lamp, Lamp_Lit));
    Open_Alarm_Window();
    EXPECT_TRUE(Alarm_Window_Lists(QStringLiteral("Main Turbine LO Pressure Low Trip")));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Shaft] < 50 && b.STEAM_reals[Shaft] > 30;
    }, 240)) << "windmilling with the way on";

    // No 1 started again; the RESET of the throttle hydraulic pump's pop-up
    // takes the trip off; with the telegraph at FULL the manoeuvring valve
    // stays shut (the handle must be brought to STOP first).
    Menu(LO_Purifier_Entry);
    ASSERT_NO_FATAL_FAILURE(Lube_Oil_Pump(0, true));
    EXPECT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) { return Psi(b.STEAM_reals[Bearings]) > 20; }));
    EXPECT_TRUE(Lamp(LO_Lamp, Lamp_Lit)) << "latched until its reset";
    Do(QStringLiteral("click Lube_Oil_and_Purifier TamskPump1 2"));
    ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown Pump_Control_Throttle"),
                                       QStringLiteral("shown 1")),
              QStringLiteral("shown 1"));
    Do(QStringLiteral("click Pump_Control_Throttle Trip_throttle"));
    EXPECT_TRUE(Lamp(LO_Lamp, Lamp_Dark));
    EXPECT_FALSE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Ahead_Throttle] > 0 || b.STEAM_reals[Shaft] > 50;
    }, 80)) << "the throttle held shut";
    EXPECT_TRUE(program.Quit());
}

TEST_F(Trips_Program, TheCondensersVacuumTripBringsTheShaftDown)
{
    Menu(LO_Purifier_Entry);
    Do(QStringLiteral("click Lube_Oil_and_Purifier Command1")); // "Trips"
    Menu(Main_Condenser_Entry);
    Do(QStringLiteral("click Main_Condenser valve %1").arg(Overboard_Symbol));
    ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown Valve_Control"),
                                       QStringLiteral("shown 1")),
              QStringLiteral("shown 1"));
    Do(QStringLiteral("click Valve_Control Left_arrow")); // CLOSE

    // The vacuum falls under the turbo alternators' 22 inHg trips and under
    // the turbine's 20 inHg within half a minute: the board is lost, the
    // throttle shuts, the shaft runs down to rest; the blackout stops the
    // LO pumps, whose trip lights beside the vacuum's.
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Ahead_Throttle] == 0 && b.STEAM_reals[Shaft] < 82
               && b.STEAM_reals[Busbar_Volts] == 0;
    }, 240));
    EXPECT_TRUE(Lamp(Vacuum_Lamp, Lamp_Lit));
    EXPECT_TRUE(Lamp(LO_Lamp, Lamp_Lit)) << "the blackout";
    Open_Alarm_Window();
    EXPECT_TRUE(Alarm_Window_Lists(QStringLiteral("Main Turbine Vacuum Low Trip")));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) { return b.STEAM_reals[Shaft] < 50; },
                             240));
    EXPECT_TRUE(program.Quit());
}
