// The bar plot and the engineering test windows in the real program on the
// running stand-in at sea: the bar plot opened by name names the channels
// chosen in its chooser, picked from the list or typed by number, as soon as
// they are chosen and shows them at their values, and the synchroscope test
// leaves the console exchange as it found it.
//
// With LNGSIM_SCREENSHOT_DIR set, each of the windows reached by name is
// saved on its own.
#include "Program_Fixture.h"

#include "List_Clicks.h"

#include "GraphFrm.h"
#include "Housekeeping.h"
#include "Window_Frame.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PlotVars.h"
#include "Plot_Chart.h"
#include "frm_Plot1.h"
#include "frm_PlotVars.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class Bar_Plot_Program : public Program_Test
{
protected:
    void TearDown() override
    {
        Program_Test::TearDown();
        Reset_Plot_Channels();
    }
    static QWidget *Open(const char *name)
    {
        QWidget *w = Load_Panel(QString::fromLatin1(name));
        if (w) {
            w->show();
            w->raise();
        }
        return w;
    }
};

TEST_F(Bar_Plot_Program, TheBarPlotShowsTheChannelsChosenInTheChooserAtTheirValues)
{
    auto *w = qobject_cast<frm_Plot1 *>(Open("frm_Plot1"));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Configure, Qt::LeftButton);
    auto *chooser = program.Window<frm_PlotVars>("frm_PlotVars");
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_TRUE(Click_Row_Starting(chooser->VarTypes, " Boilers "));
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "438 ", true));
    ASSERT_TRUE(Click_Row_Starting(chooser->VarTypes, " Turbines "));
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "080 ", true));
    // The third typed by its number; Enter is offered by the chooser's refresh.
    chooser->SelectedVar->clear();
    QTest::keyClicks(chooser->SelectedVar, QStringLiteral("0483"));
    ASSERT_TRUE(Running_Program::Wait_Until(
        [chooser] { return chooser->EnterCommand->isEnabled(); }));
    QTest::mouseClick(chooser->EnterCommand, Qt::LeftButton);
    QTest::mouseClick(chooser->OK, Qt::LeftButton);
    ASSERT_EQ(Plot_Channel[1].Variable_Number, 438);
    ASSERT_EQ(Plot_Channel[2].Variable_Number, 80);
    ASSERT_EQ(Plot_Channel[3].Variable_Number, 483);

    // The open bar plot names the three at its next tick, as the trend
    // plotter names its pens: the typed one from the catalogue too.
    const QString typed = QStringLiteral("STBD boiler auxiliary feed regulating valve (%)");
    ASSERT_TRUE(Running_Program::Wait_Until([w, typed] { return w->Label2[2]->text() == typed; }));
    EXPECT_EQ(w->Label2[0]->text(), "Cross-over damper (STBD, BOTH, PORT)");
    EXPECT_EQ(w->Label2[1]->text(), "Propeller shaft speed (rpm)");
    EXPECT_TRUE(w->Label2[3]->text().isEmpty());
    auto *plotter = program.Window<GraphFrm>("GraphFrm");
    ASSERT_NE(plotter, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Label2[i]->text(), plotter->Label2[i]->text()) << i;

    // The stand-in returns their values; the bar plot's own timer draws them.
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    ASSERT_TRUE(Running_Program::Wait_Until([w] {
        for (int i = 1; i <= 3; ++i)
            if (std::abs(w->Graph1->Data(i, 1) - Plot_Values[i] * 100.0 / 250.0) >= 1e-3)
                return false;
        return w->Graph1->Data(1, 1) > 0;
    }));
    // The damper stands at BOTH, half its travel.
    EXPECT_NEAR(w->Graph1->Data(1, 1), 51, 1e-3);
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(w->Graph1->Data(i, 1), 0) << i;
    Running_Program::Save_Screen(QStringLiteral("frm_Plot1_three_channels"));
}

TEST_F(Bar_Plot_Program, TheSynchroscopeTestLeavesTheConsoleExchangeAsItFoundIt)
{
    // As the program left it, and as a snapshot restore leaves it.
    for (uint8_t found : {IO_Running, uint8_t(0)}) {
        IO_Running = found;
        QWidget *w = Open("TEST_SCOPE");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(IO_Running, 255);
        ASSERT_TRUE(Running_Program::Refreshed(w));
        w->close();
        EXPECT_EQ(IO_Running, found) << int(found);
        EXPECT_EQ(Panel(QStringLiteral("TEST_SCOPE")), nullptr);
    }
}

TEST_F(Bar_Plot_Program, EachWindowReachedByNameOpensWhole)
{
    for (const char *name :
         {"frm_Plot1", "SetUp", "comp_air", "Winsock_udp", "Real_PID", "TEST_SCOPE"}) {
        QWidget *w = Open(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        // Painted after a refresh, where the window has one running.
        Settle_Events();
        auto *timer = w->findChild<Timer *>(QStringLiteral("Timer1"));
        if (timer && timer->Enabled())
            EXPECT_TRUE(Running_Program::Refreshed(w, 1)) << name;
        // Inside the area the kit keeps windows in: the screen's where it has
        // edges (the tool window test places them on a station's screens),
        // else a desktop open to the right and below.
        const QRect area = Available_Area(w);
        const QRect frame = Outer_Geometry(w);
        EXPECT_TRUE(area.isEmpty() ? frame.left() >= 0 && frame.top() >= 0 : area.contains(frame))
            << name;
        Running_Program::Save_Screen(QString::fromLatin1(name));
        w->close();
        EXPECT_EQ(Panel(QString::fromLatin1(name)), nullptr) << name;
    }
}

} // namespace
