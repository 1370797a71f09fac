// The LD compressor panel and the two fuel-gas flow controller faceplates in
// the real program. In-process: the menu's and the Burner Operation Panel's
// "FG Flow Ctrlls" put both faceplates side by side, ticking; the panel's
// START on the stand-alone station trips the compressor of the cold plant.
// In a classroom: student 1's START and AUTO reach the host's plant, and
// student 2's panel and faceplate show what came of them.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved for a person to
// look at.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"

#include "BOG_Faceplate.h"
#include "LD_Compressor.h"
#include "LNGState.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t LD_Compressors_Entry = 39;
constexpr int16_t Burner_Panel_Entry = 38;
constexpr int16_t Flow_Controllers_Entry = 37;

// Where the pair stands: PORT 1.1 STBD widths right of STBD, on its top.
void Expect_Side_By_Side(QWidget *stbd, QWidget *port)
{
    ASSERT_TRUE(stbd && port);
    EXPECT_TRUE(stbd->isVisible() && port->isVisible());
    EXPECT_TRUE(Timer1_Enabled(stbd) && Timer1_Enabled(port));
    EXPECT_NEAR(Left_Of(port), Left_Of(stbd) + 1.1 * Width_Of(stbd), 5 * 15.0);
    EXPECT_NEAR(Top_Of(port), Top_Of(stbd), 5 * 15.0);
    EXPECT_TRUE(Running_Program::Refreshed(stbd) && Running_Program::Refreshed(port));
}

} // namespace

TEST(LDCompressorProgram, FlowControllersFromTheMenuAndTheBurnerPanelAndACompressorStart)
{
    Running_Program program;
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    auto *stbd = program.Window<BOG_Faceplate>("Controller_BOG_STBD");
    auto *port = program.Window<BOG_Faceplate>("Controller_BOG_PORT");
    ASSERT_TRUE(stbd && port);

    // From the menu.
    program.Open_From_Menu(Flow_Controllers_Entry);
    Expect_Side_By_Side(stbd, port);
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    EXPECT_GT(Left_Of(stbd), Left_Of(menu) + Width_Of(menu) - 5 * 15.0) << "right of the menu";
    EXPECT_EQ(Get_BackColor(stbd->MAN_cmd), Controller_Faceplate::Lamp_On)
        << "the cold plant's controllers are in MAN";
    Running_Program::Save_Screen(QStringLiteral("BOG_faceplates_from_menu"));

    // From the Burner Operation Panel's button under either boiler.
    QWidget *bop = program.Open_From_Menu(Burner_Panel_Entry);
    ASSERT_NE(bop, nullptr);
    EXPECT_FALSE(stbd->isVisible());
    QTest::mouseClick(Control<QPushButton>(bop, "Command1", 1), Qt::LeftButton);
    EXPECT_FALSE(bop->isVisible());
    Expect_Side_By_Side(stbd, port);

    // PORT's "FG Bnr Mgt" leads back, beside the main menu.
    QTest::mouseClick(port->Command1, Qt::LeftButton);
    EXPECT_TRUE(bop->isVisible() && Timer1_Enabled(bop));
    EXPECT_NEAR(Left_Of(bop), Left_Of(menu) + Width_Of(menu), 5 * 15.0);
    EXPECT_EQ(Screen1_Panel_Caption, QStringLiteral("Burner Operation Panel"));

    // The LD panel; START on this station, which runs the model, applies at
    // once, and the next step trips the compressor against its closed valves.
    auto *ld = qobject_cast<LD_Compressor *>(program.Open_From_Menu(LD_Compressors_Entry));
    ASSERT_NE(ld, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(ld));
    QTest::mouseClick(Control<QPushButton>(ld, "LD_start", 1), Qt::LeftButton);
    EXPECT_EQ(LD_State[1], 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return LD_LP_Trip[1] != 0; }));
    EXPECT_EQ(LD_State[1], 0);
    ASSERT_TRUE(Running_Program::Wait_Until([ld] {
        return Get_BackColor(Control<QPushButton>(ld, "HP_Trip", 1)) == LD_Compressor::Red;
    }));
    Running_Program::Save_Screen(QStringLiteral("LD_Compressors_tripped"));
}

TEST(LDCompressorClassroom, AStudentsStartAndAutoReachTheHostAndShowOnTheOtherStudent)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    auto menu = [](int entry) { return QStringLiteral("click Menus_form Menu_label %1").arg(entry); };
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_EQ(s->Ask(menu(LD_Compressors_Entry)),
                  QStringLiteral("ok click Menus_form Menu_label %1").arg(LD_Compressors_Entry));
        EXPECT_EQ(s->Ask(QStringLiteral("shown LD_Compressor")), QStringLiteral("shown 1"));
    }
    EXPECT_EQ(student2.Ask(QStringLiteral("lng LD_LP_Trip 1")), QStringLiteral("lng 0"));
    EXPECT_EQ(student2.Ask(QStringLiteral("colour LD_Compressor LP_Trip 1")),
              QStringLiteral("colour %1").arg(VB_Button_Face));

    // START goes up as "#SET_LNG#00007#TRUE#"; the host starts compressor 1
    // and its next step trips it against the cold plant's closed valves: the
    // latched trips travel back, and student 2's panel shows them.
    EXPECT_EQ(student1.Ask(QStringLiteral("click LD_Compressor LD_start 1")),
              QStringLiteral("ok click LD_Compressor LD_start 1"));
    EXPECT_EQ(host.Ask_Until_Answer(QStringLiteral("lng LD_LP_Trip 1"), QStringLiteral("lng -1")),
              QStringLiteral("lng -1"));
    EXPECT_EQ(host.Ask(QStringLiteral("lng LD_State 1")), QStringLiteral("lng 0"));
    EXPECT_EQ(
        student2.Ask_Until_Answer(QStringLiteral("lng LD_HP_Trip 1"), QStringLiteral("lng -1")),
        QStringLiteral("lng -1"));
    EXPECT_EQ(student2.Ask(QStringLiteral("lng LD_State 1")), QStringLiteral("lng 0"));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("colour LD_Compressor LP_Trip 1"),
                                        QStringLiteral("colour %1").arg(LD_Compressor::Red)),
              QStringLiteral("colour %1").arg(LD_Compressor::Red));
    EXPECT_EQ(student2.Ask(QStringLiteral("colour LD_Compressor LD_stop 1")),
              QStringLiteral("colour %1").arg(LD_Compressor::Red));

    // The pair from the menu; STBD AUTO as "#SET_LNG#00005#TRUE#".
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_EQ(s->Ask(menu(Flow_Controllers_Entry)),
                  QStringLiteral("ok click Menus_form Menu_label %1").arg(Flow_Controllers_Entry));
        EXPECT_EQ(s->Ask(QStringLiteral("shown Controller_BOG_STBD")), QStringLiteral("shown 1"));
        EXPECT_EQ(s->Ask(QStringLiteral("shown Controller_BOG_PORT")), QStringLiteral("shown 1"));
    }
    EXPECT_EQ(student1.Ask(QStringLiteral("click Controller_BOG_STBD AUTO_cmd")),
              QStringLiteral("ok click Controller_BOG_STBD AUTO_cmd -1"));
    EXPECT_EQ(host.Ask_Until_Answer(QStringLiteral("lng BOG_Auto 1"), QStringLiteral("lng -1")),
              QStringLiteral("lng -1"));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("lng BOG_Auto 1"), QStringLiteral("lng -1")),
              QStringLiteral("lng -1"));
    EXPECT_EQ(
        student2.Ask_Until_Answer(QStringLiteral("colour Controller_BOG_STBD AUTO_cmd"),
                                  QStringLiteral("colour %1").arg(Controller_Faceplate::Lamp_On)),
        QStringLiteral("colour %1").arg(Controller_Faceplate::Lamp_On));
    EXPECT_EQ(student2.Ask(QStringLiteral("colour Controller_BOG_PORT AUTO_cmd")),
              QStringLiteral("colour %1").arg(Controller_Faceplate::Lamp_Off));
    EXPECT_EQ(student2.Ask(QStringLiteral("lng BOG_Auto 2")), QStringLiteral("lng 0"));

    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(host.Quit());
}
