// The main feed pumps' local windows in the real program on the running
// stand-in at sea: the menu's "T/bines + Feed" shows the turbines panel,
// from which the MECD feed pump control opens; STOP and START of pump # 1
// move valve 84 on the stand-in and light STOP, then START; the aux LO
// panel opens beside it with both pumps in remote and its gauges reading the
// plant; both stay through navigation. The older feed-water window opens by
// its name beside the turbines panel that shares its caption.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "feed/FEED_Pump_Control.h"
#include "feed/Feed_Pump_Aux_LO.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Turbines_Entry = 47;
constexpr int32_t Green = 0xFF00;
constexpr int32_t Red = 0xFF;

using B = FEED_Pump_Control::Button;

} // namespace

class Feed_Pump_Panels_Program : public Program_Test
{
};

TEST_F(Feed_Pump_Panels_Program, TheLocalPanelsOperateTheTurboFeedPumpsOnTheRunningStandIn)
{
    QWidget *turbines = program.Open_From_Menu(Turbines_Entry);
    ASSERT_NE(turbines, nullptr);
    EXPECT_EQ(turbines->objectName(), QStringLiteral("Turbines_and_Aux_Steam"));

    // Opened by name, as the turbines panel's main feed pump symbols open it.
    Open_FEED_Pump_Control(turbines);
    auto *pumps = program.Window<FEED_Pump_Control>("FEED_Pump_Control");
    ASSERT_NE(pumps, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(pumps));
    QPushButton *start = pumps->Button_Control(B::ONpump, 1);
    QPushButton *stop = pumps->Button_Control(B::OFFpump, 1);
    EXPECT_EQ(Get_BackColor(start), Green) << "both pumps run at sea";
    // STOP # 1 shuts valve 84 on the stand-in (10 % a second) and lights STOP.
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [stop] { return Status_Code[84] == 0 && Get_BackColor(stop) == Red; }));
    // START # 1 opens it again and lights START from the first open step.
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [start] { return Valve_Position[84] > 0 && Get_BackColor(start) == Green; }));
    EXPECT_EQ(Get_BackColor(pumps->Button_Control(B::ONpump, 2)), Green) << "pump # 2 ran on";

    // The aux LO panel, as an aux LO pump symbol opens it.
    Open_Feed_Pump_Aux_LO(turbines);
    auto *aux = program.Window<Feed_Pump_Aux_LO>("Feed_Pump_Aux_LO");
    ASSERT_NE(aux, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(aux));
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[1], "Switch_plus_30"));
    EXPECT_GT(aux->P_gauge[1]->Value(), 0);
    EXPECT_GT(aux->T_gauge[2]->Value(), 0);

    // Navigation leaves both open and refreshing.
    Hide_All_Panels();
    EXPECT_TRUE(pumps->isVisible());
    EXPECT_TRUE(aux->isVisible());
    EXPECT_TRUE(Running_Program::Refreshed(aux));
    Running_Program::Save_Screen(QStringLiteral("feed_pump_panels"));

    // The older feed-water window, reached by its name.
    QWidget *older = Load_Panel(QStringLiteral("Feed_Water"));
    ASSERT_NE(older, nullptr);
    older->show();
    ASSERT_TRUE(Running_Program::Refreshed(older));
    auto *z = Control<QLineEdit>(older, QStringLiteral("Z_DFT"));
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->text().endsWith(QStringLiteral(" in")) || z->text().endsWith(" mm"));
    Running_Program::Save_Screen(QStringLiteral("feed_water"));
}
