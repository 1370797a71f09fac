// The LNG plant in the real program on the stand-in model: a stand-alone
// station runs it from the exercise's cold state without a gas alarm and
// with its clock in step, and in a classroom an LNG valve opened from one
// student's pop-up reaches the host's plant, whose state, with what only
// the host computes from it, comes back to the other student.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"

#include "AlarmTable.h"
#include "LNGState.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

std::vector<int> Standing_Gas_Alarms()
{
    std::vector<int> standing;
    for (int n = 420; n <= 450; ++n) {
        if (alarm_[n] != 0 || alarm_STANDING[n] != 0)
            standing.push_back(n);
    }
    return standing;
}

} // namespace

class LNGProgram : public Program_Test
{
};

TEST_F(LNGProgram, AStandAloneStationRunsTheLNGPlantWithoutAGasAlarmAndItsClockInStep)
{
    // The LNG plant steps on every second tick; each of its steps is half
    // a second, so eight ticks of 250 ms advance its clock by two seconds.
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    const QDateTime before = Sim_Date_Time;
    const double tank = Tank_Pressure[0];
    ASSERT_TRUE(program.Wait_Model_Ticks(8));
    EXPECT_EQ(before.secsTo(Sim_Date_Time), 2);
    EXPECT_NE(Tank_Pressure[0], tank) << "the tanks are stepped";

    // Seconds of the cold plant: no trip cause, no gas alarm.
    for (int twoSeconds = 0; twoSeconds < 4; ++twoSeconds) {
        ASSERT_TRUE(program.Wait_Model_Ticks(8));
        EXPECT_EQ(Standing_Gas_Alarms(), std::vector<int>{});
        EXPECT_EQ(FG_Trip, 0);
        EXPECT_EQ(Boiler_Gas_Trip[1] | Boiler_Gas_Trip[2], 0);
    }
    EXPECT_EQ(Ambient_Temp, 20.0) << "the stand-in gives the plant its ambient";
    EXPECT_GT(Gas_Node_Temp[3], 0.8f);

    // The station that runs the model applies an LNG valve command from the
    // pop-up at once: OPEN on the main N2 supply (valve 17), opened as the
    // Burner Operation Panel opens it, strokes the valve, and the permissive
    // it gives follows.
    ASSERT_EQ(LNG_Valve_State[17], 0);
    ASSERT_EQ(Main_Line_Purge_Permissive[9], 0);
    Select_Valve(17);
    LNG_Valve_Selected = -1;
    Open_Valve_Control(program.Window("Menus_Instructor"));
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] {
        return LNG_Valve_State[17] == 3 && Main_Line_Purge_Permissive[9] != 0;
    }));
    EXPECT_EQ(LNG_Valve_Travel[17], 2.0f);
    Running_Program::Save_Screen(QStringLiteral("LNG_valve_17_pop_up"));
    EXPECT_EQ(Standing_Gas_Alarms(), std::vector<int>{});
}

TEST(LNGClassroom, AnLNGValveOpenedByOneStudentShowsOnTheOtherStudentsStation)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    auto value = [](Lngsim_Process &station, const QString &query) {
        return station.Ask(QStringLiteral("lng ") + query);
    };
    auto comes_to = [](Lngsim_Process &station, const QString &query, const QString &expected) {
        return station.Ask_Until(QStringLiteral("lng ") + query,
                                 [&expected](const QString &a) {
                                     return a == QStringLiteral("lng ") + expected;
                                 });
    };
    const QString permissive = QStringLiteral("Main_Line_Purge_Permissive 9");
    EXPECT_EQ(value(student2, QStringLiteral("LNG_Valve_State 17")), QStringLiteral("lng 0"));
    EXPECT_EQ(value(student2, permissive), QStringLiteral("lng 0"));

    // Student 1 opens the pop-up on LNG valve 17, the main N2 supply, as the
    // Burner Operation Panel does, and clicks OPEN.
    for (int valve : {17, 60}) {
        SCOPED_TRACE(testing::Message() << "LNG valve " << valve);
        EXPECT_EQ(student1.Ask(QStringLiteral("lngvalve %1").arg(valve)),
                  QStringLiteral("ok lngvalve %1").arg(valve));
        EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control Right_arrow")),
                  QStringLiteral("ok click Valve_Control Right_arrow -1"));
        const QString state = QStringLiteral("LNG_Valve_State %1").arg(valve);
        const QString travel = QStringLiteral("LNG_Valve_Travel %1").arg(valve);
        EXPECT_EQ(comes_to(host, state, QStringLiteral("3")), QStringLiteral("lng 3"));
        EXPECT_EQ(comes_to(student2, state, QStringLiteral("3")), QStringLiteral("lng 3"));
        EXPECT_EQ(comes_to(student2, travel, QStringLiteral("2")), QStringLiteral("lng 2"));
    }
    // The permissive that the open N2 supply gives, computed by the host only.
    EXPECT_EQ(comes_to(student2, permissive, QStringLiteral("-1")), QStringLiteral("lng -1"));
    EXPECT_EQ(value(student1, permissive), QStringLiteral("lng -1"));
    EXPECT_EQ(value(student2, QStringLiteral("FG_Trip")), QStringLiteral("lng 0"));

    EXPECT_TRUE(classroom.Quit_All());
}

TEST(LNGClassroom, TheMainLinePurgeFromOneStudentsBurnerPanelReachesTheOtherStudent)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    // Both students show the Burner Operation Panel from their menus
    // ("FG Bnr Mgt", Menu_label 38).
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_EQ(s->Ask(QStringLiteral("click Menus_form Menu_label 38")),
                  QStringLiteral("ok click Menus_form Menu_label 38"));
        EXPECT_EQ(s->Ask(QStringLiteral("shown BOP_Panel")), QStringLiteral("shown 1"));
    }
    EXPECT_EQ(student2.Ask(QStringLiteral("lng Main_Line_Purged")), QStringLiteral("lng 0"));

    // N2 OPEN goes to the host as an LNG valve command; the permission the
    // open supply gives comes back to student 1, whose purge button reads it.
    EXPECT_EQ(student1.Ask(QStringLiteral("click BOP_Panel N2_Open")),
              QStringLiteral("ok click BOP_Panel N2_Open -1"));
    EXPECT_EQ(
        host.Ask_Until_Answer(QStringLiteral("lng LNG_Valve_State 17"), QStringLiteral("lng 3")),
        QStringLiteral("lng 3"));
    EXPECT_EQ(student1.Ask_Until_Answer(QStringLiteral("lng Main_Line_Purge_Permitted"),
                                        QStringLiteral("lng -1")),
              QStringLiteral("lng -1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click BOP_Panel N2_PURGE_main_line")),
              QStringLiteral("ok click BOP_Panel N2_PURGE_main_line -1"));
    EXPECT_EQ(host.Ask_Until_Answer(QStringLiteral("lng Main_Line_Purge_Active"),
                                    QStringLiteral("lng -1")),
              QStringLiteral("lng -1"));

    // The purge runs 18 s on the host; student 2's copy shows it purged,
    // with its percent, which rides in the real block's element 78.
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("lng Main_Line_Purged"),
                                        QStringLiteral("lng -1"), 40000),
              QStringLiteral("lng -1"));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("lng Main_Line_Purge_Percent"),
                                        QStringLiteral("lng 99")),
              QStringLiteral("lng 99"));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("colour BOP_Panel ML_Purged"),
                                        QStringLiteral("colour %1").arg(0x00FF00)),
              QStringLiteral("colour %1").arg(0x00FF00));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("colour BOP_Panel Main_Line 0"),
                                        QStringLiteral("colour %1").arg(RGB(3, 3, 0))),
              QStringLiteral("colour %1").arg(RGB(3, 3, 0)));

    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(host.Quit());
}

// The burner operation panel's trip-cause lamps as lngsim draws them, with
// one cause held (the starboard boiler's manual trip) and the rest clear:
// each lamp shows exactly its state colour, red for a cause that holds and
// dark red for one that is clear, never the pale pink and washed-out red of
// a shaded button.
TEST(LNGStation, TheBurnerPanelsTripLampsShowTheirStateColoursExactly)
{
    constexpr int32_t Red = 0x0000FF, Dark_Red = 0x0000A0;
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
    ASSERT_EQ(program.Ask(QStringLiteral("click Menus_Instructor Menu_label 26")),
              QStringLiteral("ok click Menus_Instructor Menu_label 26")); // Run
    ASSERT_EQ(program.Ask(QStringLiteral("click Menus_form Menu_label 38")),
              QStringLiteral("ok click Menus_form Menu_label 38")); // "FG Bnr Mgt"
    ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown BOP_Panel"), QStringLiteral("shown 1")),
              QStringLiteral("shown 1"));
    ASSERT_EQ(program.Ask(QStringLiteral("click BOP_Panel FG_Trip_STBD_cmd 3")),
              QStringLiteral("ok click BOP_Panel FG_Trip_STBD_cmd 3"));
    const QString held = QStringLiteral("colour BOP_Panel FG_Trip_STBD_cmd 3");
    ASSERT_EQ(program.Ask_Until_Answer(held, QStringLiteral("colour %1").arg(Red)),
              QStringLiteral("colour %1").arg(Red));
    for (const char *array : {"Master_FG_Trip_cmd", "FG_Trip_STBD_cmd", "FG_Trip_PORT_cmd"}) {
        for (int n = 1; n <= 8; ++n) {
            const QString lamp = QStringLiteral("BOP_Panel %1 %2").arg(QLatin1String(array)).arg(n);
            SCOPED_TRACE(lamp.toStdString());
            const bool is_held = QLatin1String(array) == QLatin1String("FG_Trip_STBD_cmd") && n == 3;
            const int32_t state = is_held ? Red : Dark_Red;
            EXPECT_EQ(program.Ask(QStringLiteral("colour ") + lamp), QStringLiteral("colour %1").arg(state));
            EXPECT_EQ(program.Ask(QStringLiteral("shows ") + lamp), QStringLiteral("shows %1").arg(state));
        }
    }
    EXPECT_TRUE(program.Quit());
}
