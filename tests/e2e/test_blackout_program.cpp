// A blackout in the program a user runs (lngsim as a subprocess on the
// shipped installation and the stand-in, driven through its test driver), at
// sea, full away: T/A 1's ACB opened on the turbo alternators' section, then
// T/A 2's: the busbar dead, the pumps and fans stopped, the emergency
// alternator on AUTO started and on its breaker, as the emergency
// switchboard shows it; the alarms of what follows in the alarm window. Then
// T/A 2 closed onto the dead busbar, the tie breaker closed on the emergency
// switchboard and the emergency alternator stopped bring the busbars back,
// and the pumps on stand-by of the main busbar start by themselves.
#include "Lngsim_Station_Test.h"

#include <gtest/gtest.h>

namespace {

constexpr int TA_Switchboard_Entry = 9, Emerg_SB_Entry = 11, LO_Purifier_Entry = 48;
constexpr int TA1 = 3, TA2 = 2;
constexpr int Busbar_Volts = 30, Emergency_Volts = 34, EDA_Kw = 41, Bearing_Supply = 201;
constexpr int32_t Green = 0xFF00, Lamp_White = 0xFFFFFF;

class Blackout_Program : public Lngsim_Station_Test
{
protected:
    // A control of a window reaches colour c (&HBBGGRR) within the plant's
    // next steps.
    bool Colour(const QString &window, const QString &control, int32_t c)
    {
        const QString expected = QStringLiteral("colour %1").arg(c);
        return program.Ask_Within_Steps(QStringLiteral("colour %1 %2").arg(window, control),
                                        [&](const QString &a) { return a == expected; }, 80)
               == expected;
    }
    bool Alarm_Stands(int n)
    {
        const auto stands = [](const QString &a) { return (a.mid(6).toInt() & 1) != 0; };
        return stands(program.Ask_Within_Steps(QStringLiteral("alarm %1").arg(n), stands, 80));
    }
};

} // namespace

TEST_F(Blackout_Program, TheBusbarLostStopsThePumpsTheEmergencyAlternatorTakesItsBoardAndItComesBack)
{
    // T/A 1 off the busbar: T/A 2 carries it alone.
    Menu(TA_Switchboard_Entry);
    Do(QStringLiteral("click Main_SB_Gauges ACB_Open_cmd %1").arg(TA1));
    ASSERT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 432) == '0' && b.STEAM_reals[17 + TA2] == 1090;
    }));

    // T/A 2's ACB opened: the busbar dead, every motor stopped at once, the
    // stand-by pumps still on stand-by, the emergency board dead.
    Do(QStringLiteral("click Main_SB_Gauges ACB_Open_cmd %1").arg(TA2));
    // (The published state string is a step behind the reals.)
    ASSERT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Busbar_Volts] == 0 && b.STEAM_reals[38] == 0
               && State_Char_Of(b, 257) != '3';
    }, 8));
    const auto stopped = program.Plant();
    ASSERT_TRUE(stopped.has_value());
    for (int pump : {7, 2, 5, 17, 23, 1, 43, 3})
        EXPECT_EQ(State_Char_Of(*stopped, 250 + pump), '0') << "pump " << pump;
    for (int pump : {19, 24, 13, 44})
        EXPECT_EQ(State_Char_Of(*stopped, 250 + pump), '1') << "pump " << pump << " on stand-by";
    EXPECT_EQ(stopped->STEAM_reals[Emergency_Volts], 0);
    EXPECT_EQ(State_Char_Of(*stopped, 422), '0') << "the tie breaker open";

    // The emergency alternator on AUTO starts and closes on its board; its
    // panel lights START, the breaker's CLOSE and Power Available.
    Menu(Emerg_SB_Entry);
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 394) == '1' && State_Char_Of(b, 396) == '1'
               && b.STEAM_reals[Emergency_Volts] == 450 && b.STEAM_reals[EDA_Kw] > 20;
    }, 80));
    EXPECT_TRUE(Colour(QStringLiteral("Emerg_SB_Gauges"), QStringLiteral("Emerg_START_cmd"), Green));
    EXPECT_TRUE(Colour(QStringLiteral("Emerg_SB_Gauges"), QStringLiteral("ACB_Close_cmd 0"), Green));
    EXPECT_TRUE(Colour(QStringLiteral("Emerg_SB_Gauges"), QStringLiteral("Power_Available 0"),
                       Lamp_White));

    // What follows: the turbine tripped on its LO pressure, the gravity tank
    // feeding the bearings, the headers' alarms; the flames out.
    for (int alarm : {151, 118, 98, 145})
        EXPECT_TRUE(Alarm_Stands(alarm)) << "alarm " << alarm;
    const auto after = program.Plant();
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(after->STEAM_reals[Bearing_Supply] * 14.5f, 6);
    EXPECT_GT(after->STEAM_reals[Bearing_Supply] * 14.5f, 3);
    EXPECT_EQ(after->STEAM_reals[2], 0) << "the throttle shut";
    // The four oil burners' "firing" flags, as the burner management panels
    // read them, off.
    for (int n : {51, 54, 57, 60})
        EXPECT_EQ(after->VRX_logicals[n - 1], 0) << "burner firing flag " << n;
    ASSERT_NO_FATAL_FAILURE(Open_Alarm_Window());
    EXPECT_TRUE(Alarm_Window_Lists(QStringLiteral("Main Turbine LO Pressure Low Trip")));
    EXPECT_TRUE(Alarm_Window_Lists(QStringLiteral("SW Service Pressure Low")));

    // T/A 2 back onto the dead busbar: the busbar live, main LO pump No 2 and
    // condensate pump No 2, on stand-by on it, start on their fallen headers
    // and the bearings have their oil again.
    Menu(TA_Switchboard_Entry);
    Do(QStringLiteral("click Main_SB_Gauges ACB_Close_cmd %1").arg(TA2));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Busbar_Volts] == 450 && State_Char_Of(b, 431) == '1'
               && State_Char_Of(b, 269) == '2' && State_Char_Of(b, 274) == '2'
               && b.STEAM_reals[Bearing_Supply] * 14.5f > 15;
    }, 40));

    // The tie closed takes the emergency board back; the emergency
    // alternator, off its board, is stopped and stays stopped.
    Menu(Emerg_SB_Entry);
    Do(QStringLiteral("click Emerg_SB_Gauges ACB_Close_cmd 6"));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 422) == '1' && State_Char_Of(b, 396) == '0'
               && b.STEAM_reals[Emergency_Volts] == 450;
    }, 20));
    Do(QStringLiteral("click Emerg_SB_Gauges Emerg_STOP_cmd"));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 394) == '0' && b.STEAM_reals[EDA_Kw] == 0;
    }, 20));
    EXPECT_FALSE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 394) == '1';
    }, 60)) << "on AUTO it does not start on a live board";
    EXPECT_TRUE(program.Quit());
}
