// A classroom of the real program on loopback: the lngsim binary as the host
// (station 0) and as students 1 and 2, each a process of its own with the
// sample classroom station files, driven through the test driver and watched
// through the plant state each publishes. A student's push button reaches the
// host's model, and the frames bring the change to the other student.
#include "Lngsim_Process.h"


#include <gtest/gtest.h>

namespace {

constexpr int Pump_42_State = 250 + 42; // its State_String character

bool Running(const Shared_Plant_Block &b) { return State_Char_Of(b, Pump_42_State) == '3'; }

} // namespace

TEST(ClassroomProgram, AStudentsPushButtonRunsTheHostsPlantAndReachesTheOtherStudent)
{
    // The instructor runs the exercise from the bar; every station follows.
    // A station publishes its plant on its running ticks from the fifth, the
    // first of which initialises the model (the start-up's exercise reset):
    // a press before it would be lost, as it is for a trainee.
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3 && !Running(b); };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    // Student 1 opens pump 42's pop-up and presses START.
    EXPECT_EQ(student1.Ask(QStringLiteral("pump 42")), QStringLiteral("ok pump 42"));
    EXPECT_EQ(student1.Ask(QStringLiteral("text Pump_Control DI_Text_label")),
              QStringLiteral("text  Ballast Pump # 2"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));

    EXPECT_TRUE(host.Plant_Until(Running)) << "the command reached the host's model";
    EXPECT_TRUE(student2.Plant_Until(Running)) << "the frames brought it to student 2";
    EXPECT_TRUE(student1.Plant_Until(Running));

    EXPECT_TRUE(classroom.Quit_All());
}
