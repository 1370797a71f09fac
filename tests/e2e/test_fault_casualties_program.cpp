// The instructor's casualties in the program a user runs (lngsim as a
// subprocess on the shipped installation and the stand-in, driven through
// its test driver), at sea, full away: each fault entered from the fault
// window shows on the panel a trainee would look at within the plant's next
// steps, and once cleared the trainee brings the plant back from that panel.
//   801 main LO pump No 1 trips: the lube-oil panel shows it stopped, No 2
//       running from stand-by, the discharge's alarm raised;
//   701 the main circulating pump trips: the main condenser panel shows it
//       stopped and the circulating water on the scoop alone;
//   601 condensate pump No 1 trips: the condensate panel shows it stopped;
//   901 turbo alternator 1 trips: the busbars' page shows T/A 2 carrying the
//       busbar, the turbo alternators' panel its TRIP lit, its breaker's alarm
//       stands; reset there, it runs up again;
//   301 main feed pump No 1 trips: the feed-water panel shows the pump
//       stopped and its trip alarm stands, the boilers' mimics their drum
//       levels falling;
//   901 with T/A 2 already off the busbar: the busbar is lost, the busbars'
//       page shows it dead, the lube-oil panel its pumps stopped, the
//       emergency switchboard the emergency alternator started and closed,
//       the alarms of what follows stand; reset and closed again onto the
//       dead busbar, T/A 1 brings it back.
#include "Lngsim_Station_Test.h"

#include <gtest/gtest.h>

namespace {

constexpr int LO_Purifier_Entry = 48, Main_Condenser_Entry = 26, Condensate_Entry = 24,
              Busbars_Entry = 8, TA_Switchboard_Entry = 9, Emerg_SB_Entry = 11,
              Turbo_Alts_Entry = 16, Turbines_Entry = 47, Stbd_Boiler_Entry = 29,
              Port_Boiler_Entry = 30;
// The pump symbol's colours (&HBBGGRR): white stopped, green running.
const QString Pump_Stopped = QStringLiteral("shows %1").arg(0xFFFFFF);
const QString Pump_Running = QStringLiteral("shows %1").arg(0x00FF00);
constexpr int32_t Trip_Lit = 0x8080FF; // the turbo alternators' TRIP, light red
constexpr int32_t Green = 0xFF00;      // the emergency switchboard's lit buttons
constexpr int Circulating_Water = 792, TA1_Speed = 47;
constexpr int TA1 = 3, TA2 = 2; // the machines' indexes on the switchboards
constexpr int Busbar_Volts = 30, Emergency_Volts = 34;

class Fault_Casualties_Program : public Lngsim_Station_Test
{
protected:
    // The fault window from the instructor's bar, as the instructor opens it.
    void Fault_Window()
    {
        Open_From_Bar(Menus_Instructor::Faults, QStringLiteral("frm_faults"));
    }
    // The row of list C of the fault window that holds fault f; -1 for none.
    QString Row_Of(const char *list, int fault)
    {
        const QString a = program.Ask(QStringLiteral("item frm_faults %1 %2")
                                          .arg(QString::fromLatin1(list))
                                          .arg(fault));
        return a.startsWith(QStringLiteral("item ")) ? a.mid(5) : QStringLiteral("-1");
    }
    // Waits until fault f is listed active (or, listed false, no more).
    bool Listed_Active(int fault, bool listed)
    {
        const QString command = QStringLiteral("item frm_faults ActiveFaultList %1").arg(fault);
        const auto done = [listed](const QString &a) {
            return a.endsWith(QStringLiteral(" -1")) != listed;
        };
        return done(program.Ask_Until(command, done));
    }
    // Fault f of fault type t entered from the window, and listed active.
    void Enter(int type, int fault)
    {
        ASSERT_NO_FATAL_FAILURE(Fault_Window());
        Do(QStringLiteral("row frm_faults FaultTypes %1").arg(type));
        const QString row = Row_Of("Description", fault);
        ASSERT_NE(row, QStringLiteral("-1")) << fault;
        Do(QStringLiteral("row frm_faults Description %1").arg(row));
        Do(QStringLiteral("click frm_faults FaultEnterCommand"));
        EXPECT_TRUE(Listed_Active(fault, true));
    }
    // Cleared from the window: its active list empties.
    void Clear(int fault)
    {
        ASSERT_NO_FATAL_FAILURE(Fault_Window());
        const QString row = Row_Of("ActiveFaultList", fault);
        ASSERT_NE(row, QStringLiteral("-1")) << fault;
        Do(QStringLiteral("row frm_faults ActiveFaultList %1").arg(row));
        Do(QStringLiteral("click frm_faults FaultClearCommand"));
        EXPECT_TRUE(Listed_Active(fault, false));
    }
    // The driver's answer to command comes to expected within the plant's
    // next steps.
    bool Answers(const QString &command, const QString &expected, uint32_t steps = 120)
    {
        const auto done = [&expected](const QString &a) { return a == expected; };
        return program.Ask_Within_Steps(command, done, steps) == expected;
    }
    // Alarm n raised: standing or flashing, as the alarm window shows it.
    bool Raised(int n)
    {
        const QString a = program.Ask_Within_Steps(
            QStringLiteral("alarm %1").arg(n),
            [](const QString &a) { return (a.mid(6).toInt() & 3) != 0; }, 120);
        return (a.mid(6).toInt() & 3) != 0;
    }
    // START in the pop-up of a panel's pump symbol.
    void Start_Pump(const QString &panel, int symbol)
    {
        Do(QStringLiteral("click %1 Pump1 %2").arg(panel).arg(symbol));
        ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown Pump_Control"),
                                           QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
        Do(QStringLiteral("click Pump_Control ONpump 0"));
    }
    // A boiler mimic's drum level box falls by an inch (or its millimetres)
    // from what it showed within the plant's next steps.
    bool Drum_Level_Falls(const QString &panel, int entry)
    {
        Menu(entry);
        const QString command = QStringLiteral("text %1 Drum_water_level").arg(panel);
        const QString first = program.Ask(command);
        const double fall = first.endsWith(QStringLiteral(" mm")) ? 25.4 : 1.0;
        const double at = first.mid(5).section(QLatin1Char(' '), 0, 0).toDouble();
        const auto fallen = [&](const QString &a) {
            return a.mid(5).section(QLatin1Char(' '), 0, 0).toDouble() <= at - fall;
        };
        return fallen(program.Ask_Within_Steps(command, fallen, 480));
    }
};

} // namespace

TEST_F(Fault_Casualties_Program, EachCasualtyShowsOnTheTraineesPanelAndTheTraineeBringsItBack)
{
    // Fault types of the window: 0 Boilers, 1 Combustion and Fuel Oil, 2 Feed
    // Water, 3 Steam, 4 Main Turbines, 5 Condensate and Vacuum, 6 Sea Water,
    // 7 Lube Oil and Bearings, 8 Electrical Plant.

    // 801: No 1 stops, No 2 starts from stand-by.
    Menu(LO_Purifier_Entry);
    ASSERT_TRUE(Answers(QStringLiteral("shows Lube_Oil_and_Purifier Pump1 0"), Pump_Running));
    ASSERT_NO_FATAL_FAILURE(Enter(7, 801));
    Menu(LO_Purifier_Entry);
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 257) == '0' && State_Char_Of(b, 269) == '2';
    }, 120));
    EXPECT_TRUE(Answers(QStringLiteral("shows Lube_Oil_and_Purifier Pump1 0"), Pump_Stopped));
    EXPECT_TRUE(Raised(119)) << "the discharge fell to No 2's start";
    ASSERT_NO_FATAL_FAILURE(Clear(801));
    Menu(LO_Purifier_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Lube_Oil_and_Purifier Pump1 0"), Pump_Stopped))
        << "stopped until started";
    ASSERT_NO_FATAL_FAILURE(Start_Pump(QStringLiteral("Lube_Oil_and_Purifier"), 0));
    EXPECT_TRUE(Answers(QStringLiteral("shows Lube_Oil_and_Purifier Pump1 0"), Pump_Running));

    // 701: circulating pump #1 stops; the scoop alone keeps the water, #2
    // stays on stand-by at full way.
    ASSERT_NO_FATAL_FAILURE(Enter(6, 701));
    Menu(Main_Condenser_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Main_Condenser Pump1 0"), Pump_Stopped));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 252) == '0' && State_Char_Of(b, 264) == '1'
               && b.STEAM_reals[Circulating_Water] < 1.0f;
    }, 120));
    ASSERT_NO_FATAL_FAILURE(Clear(701));
    Menu(Main_Condenser_Entry);
    ASSERT_NO_FATAL_FAILURE(Start_Pump(QStringLiteral("Main_Condenser"), 0));
    EXPECT_TRUE(Answers(QStringLiteral("shows Main_Condenser Pump1 0"), Pump_Running));
    EXPECT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) { return b.STEAM_reals[Circulating_Water] > 1.5f; },
        120));

    // 601: condensate pump No 1 stops, No 2 starts from stand-by.
    ASSERT_NO_FATAL_FAILURE(Enter(5, 601));
    Menu(Condensate_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Condensate_with_VAC_Pumps Pump1 2"), Pump_Stopped));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 273) == '0' && State_Char_Of(b, 274) == '2';
    }, 120));
    ASSERT_NO_FATAL_FAILURE(Clear(601));

    // 901: T/A 1 trips; T/A 2 carries the busbar's whole load, what runs on
    // it now (the page's kW boxes, their unit beside them).
    ASSERT_NO_FATAL_FAILURE(Enter(8, 901));
    Menu(Busbars_Entry);
    ASSERT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[17 + TA1] == 0 && b.STEAM_reals[17 + TA2] == b.STEAM_reals[32]
               && b.STEAM_reals[32] > 1000;
    }, 120));
    const QString busbar = program.Ask(QStringLiteral("text Main_SB wbusb"));
    EXPECT_TRUE(Answers(QStringLiteral("text Main_SB wealt 2"), busbar)) << busbar.toStdString();
    EXPECT_TRUE(Answers(QStringLiteral("text Main_SB wealt 3"), QStringLiteral("text 0")));
    EXPECT_TRUE(Raised(351)) << "T/A No 1 ACB Tripped";
    Menu(Turbo_Alts_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("colour SSTG_NEW Trip_cmd 1"),
                        QStringLiteral("colour %1").arg(Trip_Lit)));
    EXPECT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) { return b.STEAM_reals[TA1_Speed] < 1000; }, 160))
        << "it runs down";
    ASSERT_NO_FATAL_FAILURE(Clear(901));
    Menu(Turbo_Alts_Entry);
    Do(QStringLiteral("click SSTG_NEW Reset_cmd 1"));
    EXPECT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) {
            return State_Char_Of(b, 428) == '3' && b.STEAM_reals[TA1_Speed] > 7000;
        },
        200))
        << "reset, it runs up again";

    // 301: feed pump No 1 delivers nothing; its trip alarm stands, and the
    // drums, fed by No 2 alone, fall on the boilers' mimics.
    ASSERT_NO_FATAL_FAILURE(Enter(2, 301));
    Menu(Turbines_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Turbines_and_Aux_Steam Pump1 1"), Pump_Stopped));
    EXPECT_TRUE(Answers(QStringLiteral("alarm 73"), QStringLiteral("alarm 3")));
    EXPECT_TRUE(Drum_Level_Falls(QStringLiteral("Stbd_Boiler"), Stbd_Boiler_Entry));
    EXPECT_TRUE(Drum_Level_Falls(QStringLiteral("Port_Boiler"), Port_Boiler_Entry));
    EXPECT_TRUE(program.Quit());
}

TEST_F(Fault_Casualties_Program, TheOtherAlternatorOffTheBusbarATurboAlternatorTripIsABlackout)
{
    // T/A 2 off the busbar: T/A 1 carries it alone.
    Menu(TA_Switchboard_Entry);
    Do(QStringLiteral("click Main_SB_Gauges ACB_Open_cmd %1").arg(TA2));
    ASSERT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 431) == '0' && b.STEAM_reals[17 + TA1] == 1090;
    }, 120));

    // 901: T/A 1 trips and the busbar is lost; the motors stop, the
    // emergency alternator on AUTO starts and closes on its board.
    ASSERT_NO_FATAL_FAILURE(Enter(8, 901));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Busbar_Volts] == 0 && State_Char_Of(b, 257) == '0'
               && State_Char_Of(b, 252) == '0' && State_Char_Of(b, 267) == '0';
    }, 120));
    Menu(Busbars_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("text Main_SB vembs"), QStringLiteral("text 0")));
    Menu(LO_Purifier_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Lube_Oil_and_Purifier Pump1 0"), Pump_Stopped));
    Menu(Emerg_SB_Entry);
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 394) == '1' && State_Char_Of(b, 396) == '1'
               && b.STEAM_reals[Emergency_Volts] == 450;
    }, 120));
    EXPECT_TRUE(Answers(QStringLiteral("colour Emerg_SB_Gauges Emerg_START_cmd"),
                        QStringLiteral("colour %1").arg(Green)));
    EXPECT_TRUE(Answers(QStringLiteral("colour Emerg_SB_Gauges ACB_Close_cmd 0"),
                        QStringLiteral("colour %1").arg(Green)));
    for (int alarm : {351, 151, 118})
        EXPECT_TRUE(Raised(alarm)) << "alarm " << alarm;
    ASSERT_NO_FATAL_FAILURE(Open_Alarm_Window());
    EXPECT_TRUE(Alarm_Window_Lists(QStringLiteral("Main Turbine LO Pressure Low Trip")));

    // Cleared, reset on its local panel and closed onto the dead busbar, T/A
    // 1 brings the busbar back.
    ASSERT_NO_FATAL_FAILURE(Clear(901));
    Menu(Turbo_Alts_Entry);
    Do(QStringLiteral("click SSTG_NEW Reset_cmd 1"));
    ASSERT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) { return State_Char_Of(b, 428) == '3'; }, 120));
    Menu(TA_Switchboard_Entry);
    Do(QStringLiteral("click Main_SB_Gauges ACB_Close_cmd %1").arg(TA1));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return b.STEAM_reals[Busbar_Volts] == 450 && State_Char_Of(b, 432) == '1';
    }, 120));
    Menu(Busbars_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("text Main_SB vembs"), QStringLiteral("text 450")));
    EXPECT_TRUE(program.Quit());
}
