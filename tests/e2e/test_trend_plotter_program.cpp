// The trend plotter in the real program on the running stand-in at sea: the
// instructor's "Plot" shows it beside the menu with its sampling running, a
// pen assigned as the plot-variable chooser assigns it follows the cross-over
// damper when the trainee sends it to PORT, and "Plot" during the series
// keeps the series.
//
// With LNGSIM_SCREENSHOT_DIR set, the plotter is saved running with three
// pens, stopped, and its printed page.
#include "Program_Fixture.h"

#include "CommandPath.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "Menus_Instructor.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Plot_Chart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Damper = 438;          // the cross-over damper, 0 STBD .. 12 PORT
constexpr int16_t Damper_To_Port = 109;  // its PORT push button

class Trend_Plotter_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept_And_Run());
        bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { std::fill(std::begin(Pen_Channels), std::end(Pen_Channels), 0); }

    void Plot()
    {
        QWidget *item = bar->Item_Label(Menus_Instructor::Plot);
        ASSERT_TRUE(item && item->isVisible());
        QTest::mouseClick(item, Qt::LeftButton);
    }
    // Pen p on model variable n, as the plot-variable chooser hands it over:
    // the model's channel, the legend caption and the plotter's channel.
    static void Assign_Pen(GraphFrm *g, int pen, int16_t variable, const QString &caption)
    {
        Plot_Channels[pen] = variable;
        Send_Plot_Channels();
        g->Set_Pen_Legend(pen, caption);
        Pen_Channels[pen - 1] = variable;
    }
    static int Newest(GraphFrm *g, int pen) { return g->Plot_Buffer[g->Points_Per_Pen][pen]; }

    Running_Program program;
    Menus_Instructor *bar = nullptr;
};

TEST_F(Trend_Plotter_Program, APenFollowsTheDamperSentToPort)
{
    Plot();
    auto *g = program.Window<GraphFrm>("GraphFrm");
    ASSERT_NE(g, nullptr);
    QWidget *menu = program.Window("Menus_form");
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->Timer1->Enabled());
    EXPECT_NEAR(Left_Of(g), Left_Of(menu) + Width_Of(menu), 15);

    Assign_Pen(g, 1, Damper, QStringLiteral("Cross-over damper"));
    Assign_Pen(g, 2, 54, QStringLiteral("Ship speed"));
    Assign_Pen(g, 3, 80, QStringLiteral("Propeller shaft speed"));
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    QTest::mouseClick(g->Start_command, Qt::LeftButton);
    ASSERT_EQ(g->Channels_In_Use, 3);
    // BOTH (6 of 0..12) at sea: half way.
    ASSERT_TRUE(Running_Program::Wait_Until([g] { return g->Sample_Count >= 1; }));
    EXPECT_EQ(Newest(g, 1), 50);

    Send_PC_Digital_Input(Damper_To_Port);
    EXPECT_TRUE(Running_Program::Wait_Until([g] { return Newest(g, 1) == 100; }));
    // The redraw tick has drawn it.
    EXPECT_TRUE(Running_Program::Wait_Until([g] { return g->Graph1->Data(1, 120) == 100; }));
    Running_Program::Save_Screen(QStringLiteral("GraphFrm_running"));

    // "Plot" during the series: the same window, the series runs on.
    const int samples = g->Sample_Count;
    Plot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program.Window<GraphFrm>("GraphFrm"), g);
    EXPECT_TRUE(g->Plotter_Running);
    EXPECT_TRUE(g->Timer1->Enabled());
    EXPECT_EQ(g->Label2[0]->text(), "Cross-over damper");
    EXPECT_TRUE(Running_Program::Wait_Until([g, samples] { return g->Sample_Count > samples; }));

    QTest::mouseClick(g->Stop_command, Qt::LeftButton);
    EXPECT_FALSE(g->Timer1->Enabled());
    ASSERT_TRUE(Wait_For_Timer(g, "Timer2")); // the redraw tick's last picture
    Running_Program::Save_Screen(QStringLiteral("GraphFrm_stopped"));

    // The printed page, as the printer receives it (A4 landscape at 150 dpi).
    const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QImage page(1754, 1240, QImage::Format_RGB32);
        page.fill(Qt::white);
        QCPPainter painter(&page);
        g->Graph1->Draw_Page(painter, QRectF(60, 60, 1634, 1120));
        painter.end();
        page.save(dir + "/GraphFrm_printed_page.png");
    }
}

} // namespace
