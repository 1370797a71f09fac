// The plot-variable chooser and the history files in the real program on the
// running stand-in: "Plot", "Set Up", the Boilers group of the shipped
// catalogue and a double-click on the cross-over damper give pen 1 to the
// damper; a one-minute series with the damper sent to PORT, stopped, leaves a
// file in today's folder of Plots that holds the rising samples and loads back.
//
// With LNGSIM_SCREENSHOT_DIR set, the chooser with three channels and the
// history browser with the loaded file are saved.
#include "Program_Fixture.h"

#include "List_Clicks.h"
#include "Plot_Chooser_Steps.h"

#include "CommandPath.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "Menus_Instructor.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "PlotVars.h"
#include "Plot_Chart.h"
#include "VB.h"
#include "frm_PlotVars.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

constexpr int16_t Damper_To_Port = 109; // the cross-over damper's PORT push button

class Plot_Chooser_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept_And_Run());
        bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        std::fill(std::begin(Pen_Channels), std::end(Pen_Channels), 0);
        Reset_Plot_Channels();
    }

    Running_Program program;
    Menus_Instructor *bar = nullptr;
};

TEST_F(Plot_Chooser_Program, TheChosenDamperIsPlottedRecordedAndLoadedBack)
{
    GraphFrm *g = nullptr;
    frm_PlotVars *chooser = Open_Plot_Chooser(program, &g);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(chooser, nullptr);

    ASSERT_TRUE(Click_Row_Starting(chooser->VarTypes, " Boilers "));
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "438 ", true));
    EXPECT_EQ(Plot_Channels[1], 438);
    EXPECT_EQ(Pen_Channels[0], 438);
    EXPECT_EQ(g->Label2[0]->text(), "Cross-over damper (STBD, BOTH, PORT)");
    // Two more channels for the picture.
    ASSERT_TRUE(Click_Row_Starting(chooser->VarTypes, " Turbines "));
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "060 ", true));
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "080 ", true));
    EXPECT_EQ(Pen_Channels[2], 80);
    chooser->raise();
    Running_Program::Save_Screen(QStringLiteral("frm_PlotVars_three_channels"));
    QTest::mouseClick(chooser->OK, Qt::LeftButton);

    // The stand-in plots it: BOTH is half way.
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    g->Title_Text->setText(QStringLiteral("Damper/PORT"));
    QTest::mouseClick(g->Plot_Time_option[20], Qt::LeftButton, {},
                      QPoint(6, g->Plot_Time_option[20]->height() / 2));
    QTest::mouseClick(g->Start_command, Qt::LeftButton);
    ASSERT_EQ(g->Channels_In_Use, 3);
    ASSERT_TRUE(Running_Program::Wait_Until([g] { return g->Sample_Count >= 2; }));
    EXPECT_EQ(g->Plot_Buffer[g->Points_Per_Pen][1], 50);
    Send_PC_Digital_Input(Damper_To_Port);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [g] { return g->Plot_Buffer[g->Points_Per_Pen][1] == 100; }));
    QTest::mouseClick(g->Stop_command, Qt::LeftButton);

    const QString today = GraphFrm::Medium_Date(QDate::currentDate());
    const QString folder = Paths::Install_File("Plots") + "/" + today;
    const QString name = g->History_File_Name();
    EXPECT_TRUE(name.startsWith("Damper PORT "));
    const auto lines = Read_Latin1_Lines(folder + "/" + name);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 14 + 3 * 120);
    EXPECT_EQ((*lines)[4], "\"Cross-over damper (STBD, BOTH, PORT)\"");
    const QStringList pen1 = lines->mid(13, 120);
    EXPECT_TRUE(pen1.contains("50"));
    EXPECT_EQ(pen1.last(), "100");
    EXPECT_LT(pen1.indexOf("50"), pen1.indexOf("100"));

    // Cleared by Set Up, then loaded back from the file list.
    QTest::mouseClick(g->CmdSetup, Qt::LeftButton);
    EXPECT_EQ(g->Plot_Buffer[120][1], 0);
    if (auto *c = program.Window<frm_PlotVars>("frm_PlotVars"))
        QTest::mouseClick(c->OK, Qt::LeftButton);
    ASSERT_EQ(g->Date_label->text(), today);
    QListWidget *files = g->File_List;
    const int row = Row_Starting(files, name);
    ASSERT_GE(row, 0);
    Click_Item(files, row);
    EXPECT_EQ(g->Plot_Buffer[120][1], 100);
    EXPECT_EQ(g->Graph1->Data(1, 120), 100);
    EXPECT_EQ(g->Axis_End_Time.toString("hh:mm:ss"), (*lines)[13 + 360].mid(1, 8));
    files->setCurrentRow(row);
    ASSERT_TRUE(Wait_For_Timer(g, "Timer2")); // the redraw tick's picture
    Running_Program::Save_Screen(QStringLiteral("GraphFrm_history_loaded"));
}

TEST_F(Plot_Chooser_Program, APenTypedByItsNumberIsNamedAsTheListNamesIt)
{
    GraphFrm *g = nullptr;
    frm_PlotVars *chooser = Open_Plot_Chooser(program, &g);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(chooser, nullptr);
    const struct {
        const char *typed;
        const char *legend;
    } pens[] = {{"438", "Cross-over damper (STBD, BOTH, PORT)"},
                {"80", "Propeller shaft speed (rpm)"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(pens[i].typed);
        chooser->SelectedVar->clear();
        QTest::keyClicks(chooser->SelectedVar, QString::fromLatin1(pens[i].typed));
        // Enter is offered by the chooser's next refresh.
        ASSERT_TRUE(Running_Program::Wait_Until([chooser] {
            return chooser->EnterCommand->isEnabled();
        }));
        QTest::mouseClick(chooser->EnterCommand, Qt::LeftButton);
        EXPECT_EQ(Pen_Channels[i], QString::fromLatin1(pens[i].typed).toInt());
        EXPECT_EQ(g->Label2[i]->text(), QString::fromLatin1(pens[i].legend));
    }
    QTest::mouseClick(chooser->OK, Qt::LeftButton);
    Running_Program::Save_Screen(QStringLiteral("GraphFrm_pens_typed_by_number"));
}

} // namespace
