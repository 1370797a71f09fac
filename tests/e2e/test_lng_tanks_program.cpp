// The LNG tanks window in the real program on the stand-in model, at both
// screen sizes: the instructor bar's "LNG Tanks" shows it in front of the
// hidden panels with its refresh running, a preset sets the plant that the
// next steps carry on from, fast time x 1000 moves the clock 500 s a step,
// and the warmest preset lifts the tanks to their relief pressure, whose
// open vents draw the gas cloud.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved with the vent
// open for a person to look at.
#include "Program_Fixture.h"

#include "Controls.h"
#include "LNGBlocks.h"
#include "LNGState.h"
#include "LNG_form.h"
#include "Menus_Instructor.h"
#include "PanelManagement.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class Screens_LNG_Tanks : public Program_Test
{
};

TEST_F(Screens_LNG_Tanks, TheInstructorsEntryShowsTheTanksInFrontAndAPresetSetsThePlant)
{
    QWidget *before = program.Open_From_Menu(1); // a plant panel showing first
    ASSERT_NE(before, nullptr);
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::LNG_Tanks), Qt::LeftButton);
    auto *tanks = program.Window<LNG_form>("LNG_form");
    ASSERT_NE(tanks, nullptr);
    EXPECT_TRUE(tanks->isVisible());
    EXPECT_FALSE(before->isVisible()) << "the other panels hidden";
    ASSERT_TRUE(Running_Program::Refreshed(tanks));
    EXPECT_EQ(QApplication::topLevelAt(tanks->geometry().center()), tanks) << "in front";
    EXPECT_NEAR(Tank_Level_Percent[0], 98.0, 1e-3) << "the refresh writes the level";
    EXPECT_EQ(Control<QLabel>(tanks, "Tank_level", 0)->text(), "98.000%");

    // The preset, on this station that runs the model, is the plant's.
    QTest::mouseClick(Control<QPushButton>(tanks, "Command8"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Tank_Liquid_Temp[i], -161.0);
    ASSERT_TRUE(program.Wait_Model_Ticks(4));
    EXPECT_GT(Tank_Liquid_Temp[0], -161.0);
    EXPECT_LT(Tank_Liquid_Temp[0], -160.99);
    ASSERT_TRUE(Running_Program::Refreshed(tanks));
    EXPECT_EQ(Control<QLabel>(tanks, "Temp_Liquid", 2)->text(), QStringLiteral("-161.000\u00B0C"));

    // Fast time x 1000: 500 s of the clock each step.
    QTest::mouseClick(Control<QPushButton>(tanks, "Fast_1000"), Qt::LeftButton);
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    QDateTime at = Sim_Date_Time;
    ASSERT_TRUE(program.Wait_Model_Ticks(4));
    EXPECT_EQ(at.secsTo(Sim_Date_Time), 1000);

    // The warmest preset puts the tanks at the relief pressure: the next
    // warming opens the vents, and the cloud shows while one stands open.
    // Fast time x 100 brings the warming on; the vents, once moving, stand
    // open in normal time (faster, the cooling by the boil-off would soon
    // close them again).
    QTest::mouseClick(Control<QPushButton>(tanks, "Command12"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(tanks, "Fast_100"), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return LNG_Valve_State[62] != 0; }))
        << Tank_Pressure[1] - Atmos_Pressure << " kPa g";
    QTest::mouseClick(Control<QPushButton>(tanks, "Normal_Time"), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return LNG_Valve_State[62] == 3; }))
        << Tank_Pressure[1] - Atmos_Pressure << " kPa g";
    ASSERT_TRUE(Running_Program::Refreshed(tanks));
    int clouds = 0;
    for (int k = 0; k <= 4; ++k)
        clouds += Control<QWidget>(tanks, "LNG_Shape", k)->isVisible() ? 1 : 0;
    EXPECT_GE(clouds, 1);
    EXPECT_LE(clouds, 2);
    EXPECT_FALSE(Control<QWidget>(tanks, "LNG_Shape", 4)->isVisible());
    EXPECT_TRUE(Control<TamskValveV1_2>(tanks, "BV", 62)->OpenTopLeft());
    EXPECT_EQ(Get_BackColor(Control<QWidget>(tanks, "Normal_Time")), LNG_form::Green);
    Running_Program::Save_Screen(QStringLiteral("LNG_form_vent_open"));
}
