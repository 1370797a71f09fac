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
//       stopped and its trip alarm stands.
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"

#include <gtest/gtest.h>

namespace {

constexpr int LO_Purifier_Entry = 48, Main_Condenser_Entry = 26, Condensate_Entry = 24,
              Busbars_Entry = 8, Turbo_Alts_Entry = 16, Turbines_Entry = 47;
// The pump symbol's colours (&HBBGGRR): white stopped, green running.
const QString Pump_Stopped = QStringLiteral("shows %1").arg(0xFFFFFF);
const QString Pump_Running = QStringLiteral("shows %1").arg(0x00FF00);
constexpr int32_t Trip_Lit = 0x8080FF; // the turbo alternators' TRIP, light red
constexpr int Circulating_Water = 792, TA1_Speed = 47;

class Fault_Casualties_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
        Do(QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run)));
        ASSERT_TRUE(program.Plant_Until(
            [](const Shared_Plant_Block &b) { return b.sequence >= 3; }));
    }

    // A command the driver answers "ok ...".
    void Do(const QString &command)
    {
        ASSERT_TRUE(program.Ask(command).startsWith(QStringLiteral("ok"))) << command.toStdString();
    }
    void Menu(int entry) { Do(QStringLiteral("click Menus_form Menu_label %1").arg(entry)); }
    // The fault window from the instructor's bar, as the instructor opens it.
    void Fault_Window()
    {
        Do(QStringLiteral("click Menus_Instructor Menu_label %1")
               .arg(int(Menus_Instructor::Faults)));
        ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown frm_faults"),
                                           QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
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
    bool Plant_Within(const std::function<bool(const Shared_Plant_Block &)> &done,
                      uint32_t steps = 120)
    {
        return program.Plant_Within_Steps(done, steps);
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

    TempInstall install;
    Lngsim_Process program{install, QStringLiteral("station")};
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
    }));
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
    }));
    ASSERT_NO_FATAL_FAILURE(Clear(701));
    Menu(Main_Condenser_Entry);
    ASSERT_NO_FATAL_FAILURE(Start_Pump(QStringLiteral("Main_Condenser"), 0));
    EXPECT_TRUE(Answers(QStringLiteral("shows Main_Condenser Pump1 0"), Pump_Running));
    EXPECT_TRUE(Plant_Within(
        [](const Shared_Plant_Block &b) { return b.STEAM_reals[Circulating_Water] > 1.5f; }));

    // 601: condensate pump No 1 stops, No 2 starts from stand-by.
    ASSERT_NO_FATAL_FAILURE(Enter(5, 601));
    Menu(Condensate_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Condensate_with_VAC_Pumps Pump1 2"), Pump_Stopped));
    EXPECT_TRUE(Plant_Within([](const Shared_Plant_Block &b) {
        return State_Char_Of(b, 273) == '0' && State_Char_Of(b, 274) == '2';
    }));
    ASSERT_NO_FATAL_FAILURE(Clear(601));

    // 901: T/A 1 trips; T/A 2 carries the busbar's 1090 kW (the page's kW
    // boxes, their unit beside them).
    ASSERT_NO_FATAL_FAILURE(Enter(8, 901));
    Menu(Busbars_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("text Main_SB wealt 2"), QStringLiteral("text 1090")));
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

    // 301: feed pump No 1 delivers nothing; its trip alarm stands.
    ASSERT_NO_FATAL_FAILURE(Enter(2, 301));
    Menu(Turbines_Entry);
    EXPECT_TRUE(Answers(QStringLiteral("shows Turbines_and_Aux_Steam Pump1 1"), Pump_Stopped));
    EXPECT_TRUE(Answers(QStringLiteral("alarm 73"), QStringLiteral("alarm 3")));
    EXPECT_TRUE(program.Quit());
}
