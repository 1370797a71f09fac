// The turbine-side supervisory panels in the real program on the running
// stand-in at sea: the menu's "Gland Seal" shows the live gland panel of the
// vacuum-pump plant, whose valve pop-up and vacuum-pump pop-up move the
// stand-in's valve and pump; "VIAX" shows the turbine monitor, whose TEST
// reaches the stand-in; the throttle trips window opens by name, stays
// through navigation and closes with "x".
//
// With LNGSIM_SCREENSHOT_DIR set, each test also saves the whole screen.
#include "Program_Fixture.h"
#include "Throttle_Trips_Steps.h"

#include "Controls.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Gland_Seal_Entry = 31;
constexpr int16_t VIAX_Entry = 41;
constexpr int16_t Fire_Main_Entry = 2;

class Turbine_Panels_Program : public Program_Test
{
protected:
    static void Click(QWidget *w, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        ASSERT_NE(c, nullptr) << name << index;
        QTest::mouseClick(c, Qt::LeftButton);
    }
};

} // namespace

TEST_F(Turbine_Panels_Program, GlandSealShowsTheLiveGlandPanelWhoseValveAndPumpWorkTheStandIn)
{
    ASSERT_NE(STEAM_words[19], 1) << "the LNG edition runs vacuum pumps";
    QWidget *panel = program.Show_From_Menu(Gland_Seal_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Gland_Steam_Plus_Vac_Pump"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Gland_Steam"));
    EXPECT_EQ(Control<QLineEdit>(panel, QStringLiteral("Seal_REG_pos"))->text(),
              QStringLiteral("45%"));
    Running_Program::Save_Screen(QStringLiteral("Gland_Steam_Plus_Vac_Pump"));

    // The gland steam valve, open at sea, closed from its pop-up.
    ASSERT_GE(Valve_Position[106], 98);
    Click(panel, "valve", 106);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->DI_Text_label->text().endsWith(QStringLiteral("(106)")))
        << popup->DI_Text_label->text().toStdString();
    Running_Program::Save_Screen(QStringLiteral("Gland_Steam_valve_popup"));
    QTest::mouseClick(popup->Left_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[106] < 90; }));
    Unload_Panel(QStringLiteral("Valve_Control"));

    // Main vacuum pump No 2, on standby at sea, started from its pop-up.
    EXPECT_EQ(State_Char(250 + 46), '1');
    Click(panel, "TamskPump1", 6);
    QWidget *pumps = program.Window("Pump_Control");
    ASSERT_NE(pumps, nullptr);
    QTest::mouseClick(Control<QPushButton>(pumps, QStringLiteral("ONpump"), 0), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 46) == '3'; }));
}

TEST_F(Turbine_Panels_Program, ViaxShowsTheQuietMonitorAndItsTestReachesTheStandIn)
{
    QWidget *panel = program.Show_From_Menu(VIAX_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("VIAX"));
    auto fill = [panel](const char *name, int index) {
        return Control<Shape>(panel, QString::fromLatin1(name), index)->FillColor();
    };
    EXPECT_EQ(fill("AFT_shape", -1), 0xFF);
    EXPECT_EQ(fill("TRIP_shape", 0), 0x80);
    Running_Program::Save_Screen(QStringLiteral("VIAX"));

    Click(panel, "TEST_lbl", 2);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[164] != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(fill("TEST_shape", 2), 0xFF);

    QWidget *lampTest = Control<QWidget>(panel, QStringLiteral("LAMP_test"));
    QTest::mousePress(lampTest, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(fill("TRIP_shape", 3), 0xFF);
    Running_Program::Save_Screen(QStringLiteral("VIAX_lamp_test"));
    QTest::mouseRelease(lampTest, Qt::LeftButton);
}

TEST_F(Turbine_Panels_Program, ThrottleTripsOpensByNameStaysThroughNavigationAndClosesWithX)
{
    Throttle_Trips *trips = nullptr;
    ASSERT_NO_FATAL_FAILURE(Open_Throttle_Trips(program, trips));
    EXPECT_EQ(Get_BackColor(trips->AUTO[0]), 0xFFFF) << "the cut-backs in AUTO at sea";
    EXPECT_EQ(trips->Speed_set_rpm->text(), QStringLiteral("Set Point     82 rpm Ahead"));

    QWidget *fire = program.Open_From_Menu(Fire_Main_Entry);
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(trips->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(trips)) << "it refreshes on";
    // The cut-backs in each of their states for the picture: drum level
    // active, boiler pressure requested only, VIAX off.
    for (int16_t n : {149, 150}) {
        uint8_t clear = 0;
        Model().set_STEAM_logicals(&n, &clear);
    }
    int16_t viax = 24;
    uint8_t clear = 0;
    Model().set_VRX_logicals(&viax, &clear);
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    trips->raise();
    ASSERT_TRUE(Running_Program::Refreshed(trips, 1)) << "drawn in front";
    Running_Program::Save_Screen(QStringLiteral("Throttle_Trips"));

    // The air-ejector gland panel, reached by name only.
    QWidget *air = Load_Panel(QStringLiteral("Gland_Steam"));
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->windowTitle(), QStringLiteral("Gland Steam System"));
    Hide_All_Panels();
    Show_And_Start(air);
    ASSERT_TRUE(Running_Program::Refreshed(air));
    Running_Program::Save_Screen(QStringLiteral("Gland_Steam"));

    QTest::mouseClick(trips->Command1, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [] { return Panel(QStringLiteral("Throttle_Trips")) == nullptr; }));
}
