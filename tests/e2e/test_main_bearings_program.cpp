// The shaft line in the real program on the running stand-in at sea: the
// menu's "Main Bearings" shows the bearings panel with the plant's bearing
// temperatures, colours and shaft power; its IN and OUT move the stand-in's
// turning gear and the roll-over's AUTO and OFF its roll-over, and "LO"
// leads to the lube-oil panel. The stand-alone main-turbine panel, reached
// by name, shows the turbines' steam path and its valve pop-up.
//
// With LNGSIM_SCREENSHOT_DIR set, the tests also save the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control.h"
#include "Value_Box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int16_t Main_Bearings_Entry = 27;

class Main_Bearings_Program : public Program_Test
{
protected:
    static void Click(QWidget *w, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        ASSERT_NE(c, nullptr) << name << index;
        QTest::mouseClick(c, Qt::LeftButton);
    }
    static bool Shown(QWidget *w, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        return c && c->isVisibleTo(w);
    }
};

} // namespace

TEST_F(Main_Bearings_Program, TheMenuShowsTheShaftLineAtSeaAndItsButtonsWorkTheStandIn)
{
    QWidget *panel = program.Show_From_Menu(Main_Bearings_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Main_Bearings_2"));
    // The HP turbine's forward bearing at 78 degC: level 24 of 63.
    EXPECT_EQ(Control<QLabel>(panel, QStringLiteral("Param_lbl"), 1)->text(),
              Temperature_Text(78, QStringLiteral("##0")));
    EXPECT_EQ(Control<Shape>(panel, QStringLiteral("Bearing_A"), 1)->FillColor(), RGB(96, 0, 0));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, QStringLiteral("Param_lbl"), 1)),
              RGB(0, 255, 0));
    EXPECT_EQ(Control<QLabel>(panel, QStringLiteral("Shaft_kW"))->text(),
              QStringLiteral("26200 kW"));
    EXPECT_EQ(Control<QLabel>(panel, QStringLiteral("Shaft_rpm"))->text(),
              QStringLiteral("82 rpm"));
    EXPECT_TRUE(Shown(panel, "Turning_gear_OUT", 1)) << "the gear out at sea";
    Running_Program::Save_Screen(QStringLiteral("Main_Bearings_2"));

    // The turning gear in and out again through the stand-in.
    Click(panel, "TURN_IN");
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[94] != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_TRUE(Shown(panel, "Turning_gear_IN", 1));
    EXPECT_TRUE(Shown(panel, "Turning_gear_line"));
    EXPECT_FALSE(Shown(panel, "Turning_gear_OUT", 2));
    Running_Program::Save_Screen(QStringLiteral("Main_Bearings_2_turning_gear_in"));
    Click(panel, "Turn_OUT");
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[94] == 0; }));

    // The roll-over in automatic, then off.
    Click(panel, "sbyPUMP", 1);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[138] != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, QStringLiteral("sbyPUMP"), 1)),
              RGB(255, 255, 0));
    Click(panel, "OFFpump", 1);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[138] == 0; }));

    // A spread of bearing temperatures for the picture, the host's model
    // timer held meanwhile so that no read-out brings the plant's back.
    QWidget *host = program.Window("frm_HOST_NOT_MDI");
    ASSERT_NE(host, nullptr);
    Enable_Timer1(host, false);
    const float spread[25] = {-5, 0, 20,  40,  60,  80,  100, 120, 140, 160, 180, 200, 230,
                              10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 45};
    for (int i = 0; i < 25; ++i)
        STEAM_reals[90 + i] = spread[i];
    VRX_logicals[76] = -1;
    emit panel->findChild<Timer *>(QStringLiteral("Timer1"))->fired();
    EXPECT_EQ(Control<Shape>(panel, QStringLiteral("Bearing_A"), 7)->FillColor(),
              RGB(124, 0, 0));
    EXPECT_EQ(Control<Shape>(panel, QStringLiteral("Bearing_C"), 12)->FillColor(),
              RGB(252, 0, 0));
    panel->repaint();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(STEAM_reals[96], 100) << "no read-out meanwhile";
    Running_Program::Save_Screen(QStringLiteral("Main_Bearings_2_spread"));
    Enable_Timer1(host, true);

    Click(panel, "Command5");
    QWidget *lo = program.Window("Lube_Oil_and_Purifier");
    ASSERT_NE(lo, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until([lo] { return lo->isVisible(); }));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Main_Bearings_Program, TheMainTurbinesPanelOpensByNameWithTheSteamPathAndItsValves)
{
    QWidget *panel = Load_Panel(QStringLiteral("Main_Turbines"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Main Turbines"));
    Hide_All_Panels();
    Show_And_Start(panel);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Control<QLabel>(panel, QStringLiteral("Shaft_rpm"))->text(),
              QStringLiteral("82 rpm"));
    EXPECT_EQ(Control<QLineEdit>(panel, QStringLiteral("Tsteam_LP_out"))->text(),
              Temperature_Text(STEAM_reals[74], QStringLiteral("##0")));
    EXPECT_FALSE(Control<QLineEdit>(panel, QStringLiteral("Psteam10"))->text().contains('x'));
    Running_Program::Save_Screen(QStringLiteral("Main_Turbines"));

    // The starboard bulkhead valve's pop-up, on model valve 283.
    Click(panel, "valve", 3);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(Selected_Valve, 283);
    Running_Program::Save_Screen(QStringLiteral("Main_Turbines_valve_popup"));
    Unload_Panel(QStringLiteral("Valve_Control"));
}
