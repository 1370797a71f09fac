// A classroom of the real program on loopback: the lngsim binary as the host
// (station 0) and as students 1 and 2, each a process of its own with the
// sample classroom station files, driven through the test driver and watched
// through the plant state each publishes. A student's push button reaches the
// host's model, and the frames bring the change to the other student: pump
// 42 from its pop-up, main LO pump No 2 from the lube-oil panel's symbol,
// valve 575 from the fire main panel.
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <memory>

namespace {

constexpr int Pump_42_State = 250 + 42; // its State_String character
constexpr int LO_Pump_2_State = 250 + 19;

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

    // Student 1 opens "LO + Purifier" from its menu and starts main LO pump
    // No 2 (19, on standby at sea) from the panel's symbol.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 48")),
              QStringLiteral("ok click Menus_form Menu_label 48"));
    EXPECT_EQ(student1.Ask(QStringLiteral("shown Lube_Oil_and_Purifier")),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Lube_Oil_and_Purifier Pump1 1")),
              QStringLiteral("ok click Lube_Oil_and_Purifier Pump1 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));
    auto pump19Runs = [](const Shared_Plant_Block &b) {
        return State_Char_Of(b, LO_Pump_2_State) == '3';
    };
    EXPECT_TRUE(host.Plant_Until(pump19Runs)) << "pump 19 runs in the host's model";
    EXPECT_TRUE(student2.Plant_Until(pump19Runs)) << "and on student 2";

    // Student 1 opens "Fire Main" from its menu and OPENs valve 575 (shut at
    // sea) from its pop-up: its status code rises in every plant.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 2")),
              QStringLiteral("ok click Menus_form Menu_label 2"));
    EXPECT_EQ(student1.Ask_Until(QStringLiteral("shown Fire_Main"),
                                 [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Fire_Main valve 575")),
              QStringLiteral("ok click Fire_Main valve 575"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control Right_arrow")),
              QStringLiteral("ok click Valve_Control Right_arrow -1"));
    auto valve575Opens = [](const Shared_Plant_Block &b) { return b.Status_Code[575 - 1] > 0; };
    EXPECT_TRUE(host.Plant_Until(valve575Opens)) << "valve 575 opens in the host's model";
    EXPECT_TRUE(student2.Plant_Until(valve575Opens)) << "and on student 2";

    // Student 1 opens the DFT dump by-pass from the distiller panel and ramps
    // it open: its potentiometer reaches the host's model, which opens the
    // by-pass (R 455) for the whole class.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 1")),
              QStringLiteral("ok click Menus_form Menu_label 1"));
    EXPECT_EQ(student1.Ask_Until(QStringLiteral("shown Distil"),
                                 [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Distil valve 21")),
              QStringLiteral("ok click Distil valve 21"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control_POTS Right_arrow")),
              QStringLiteral("ok click Valve_Control_POTS Right_arrow -1"));
    auto bypassOpen = [](const Shared_Plant_Block &b) { return b.STEAM_reals[455] > 0; };
    EXPECT_TRUE(host.Plant_Until(bypassOpen)) << "the by-pass opens in the host's plant";
    EXPECT_TRUE(student2.Plant_Until(bypassOpen)) << "and reaches student 2";
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control_POTS STOP_label")),
              QStringLiteral("ok click Valve_Control_POTS STOP_label -1"));

    EXPECT_TRUE(classroom.Quit_All());
}

// A student's Transfer Request on the engine-room telegraph sets the pending
// request (VRX_logicals 94) in the host's model and in the other student's copy.
TEST(ClassroomProgram, AStudentsTransferRequestReachesTheHostAndTheOtherStudent)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    auto pending = [](const Shared_Plant_Block &b) { return b.VRX_logicals[94 - 1] != 0; };
    const auto before = classroom.host.Plant();
    ASSERT_TRUE(before.has_value());
    ASSERT_FALSE(pending(*before));
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("click Menus_form Menu_label 22")),
              QStringLiteral("ok click Menus_form Menu_label 22"));
    EXPECT_EQ(classroom.student1.Ask_Until(QStringLiteral("shown Frm_EOT_MECD"),
                                           [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("click Frm_EOT_MECD Transfer_requested_label 0")),
              QStringLiteral("ok click Frm_EOT_MECD Transfer_requested_label 0"));
    EXPECT_TRUE(classroom.host.Plant_Until(pending)) << "the request reached the host's model";
    EXPECT_TRUE(classroom.student2.Plant_Until(pending)) << "and the other student";
    EXPECT_TRUE(classroom.Quit_All());
}

// kill -9 of the host: both students say "Host not responding" within 3 s,
// and show the plant again once a new host runs; a host that quits: the
// students say the exercise has ended.
TEST(ClassroomProgram, StudentsSayWhenTheHostIsGoneAndWhenItHasEndedTheExercise)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const int offset = Classroom_Port_Offset();
    const QStringList networked = {QStringLiteral("/NETWORKED")};
    auto host = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/host"),
                                                 networked, offset);
    Lngsim_Process student1(install, QStringLiteral("classroom/student1"), networked, offset);
    Lngsim_Process student2(install, QStringLiteral("classroom/student2"), networked, offset);
    ASSERT_TRUE(host->Start()) << host->Standard_Error().toStdString();
    ASSERT_TRUE(student1.Start()) << student1.Standard_Error().toStdString();
    ASSERT_TRUE(student2.Start()) << student2.Standard_Error().toStdString();
    const QString run = QStringLiteral("click Menus_Instructor Menu_label %1")
                            .arg(int(Menus_Instructor::Run));
    const QString status = QStringLiteral("text Menus_form Group_label");
    auto says = [](const char *text) {
        return [text](const QString &answer) { return answer == QLatin1String("text ") + text; };
    };
    const auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(host->Ask(run).startsWith(QLatin1String("ok click")));
    ASSERT_TRUE(student1.Plant_Until(stepping));
    ASSERT_TRUE(student2.Plant_Until(stepping));
    EXPECT_EQ(student1.Ask(status), QStringLiteral("text Client in Group 0"));

    host->Process().kill();
    ASSERT_TRUE(host->Process().waitForFinished(5000));
    QElapsedTimer since;
    since.start();
    for (Lngsim_Process *s : {&student1, &student2})
        EXPECT_TRUE(says("Host not responding")(s->Ask_Until(status, says("Host not responding"), 3000)));
    EXPECT_LT(since.elapsed(), 3500);

    // A new host starts and runs: the students show the plant again.
    host = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/host"), networked,
                                            offset);
    ASSERT_TRUE(host->Start()) << host->Standard_Error().toStdString();
    ASSERT_TRUE(host->Ask(run).startsWith(QLatin1String("ok click")));
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_TRUE(says("Client in Group 0")(s->Ask_Until(status, says("Client in Group 0"), 20000)));
        const auto before = s->Plant();
        ASSERT_TRUE(before.has_value());
        const auto seq = before->sequence;
        EXPECT_TRUE(s->Plant_Until([seq](const Shared_Plant_Block &b) { return b.sequence > seq + 2; }));
        EXPECT_EQ(s->Ask(QStringLiteral("text Menus_form Run_Label")), QStringLiteral("text RUN"));
    }

    // The host quits: the students say the exercise has ended.
    EXPECT_TRUE(host->Quit());
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_TRUE(says("Host ended the exercise")(
            s->Ask_Until(status, says("Host ended the exercise"), 5000)));
    }
    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1.Quit());
}
