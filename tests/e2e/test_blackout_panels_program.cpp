// The panels a trainee watches through a blackout, in the real program on
// the running stand-in at sea: T/A 1's and T/A 2's ACBs opened on the turbo
// alternators' section; the main switchboard shows the busbar dead and the
// emergency alternator running on its breaker with the tie open, the
// emergency switchboard its START, CLOSE and Power Available lit and its
// busbar's gauge up again, the lube-oil panel both pumps stopped and the
// bearings on the gravity tank, the port burner management the boiler
// tripped on its air, the alarm window the turbine's LO trip. And the
// turbine tripped on its LO pressure at full away: the engine room's
// telegraph desk shows the shaft windmilling; the RESET with the lever at
// FULL leaves the throttle shut, and the lever to STOP and back to FULL runs
// the shaft up to full away.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved at each of them.
#include "Program_Fixture.h"

#include "AlarmTable.h"
#include "Alarm_form.h"
#include "CommandPath.h"
#include "Controls.h"
#include "EOTctl_DQL.h"
#include "Frm_EOT_MECD.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "Menus_Instructor.h"
#include "PlantArrays.h"
#include "Pump.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

constexpr int16_t Busbars_Entry = 8, TA_Switchboard_Entry = 9, Emerg_SB_Entry = 11,
                  LO_Purifier_Entry = 48, Burner_Management_Port_Entry = 46,
                  Telegraph_Entry = 22;
constexpr int Full_Label = 0, Stop_Label = 5; // the engine room lever's cells

// A release in the middle of a cell of the engine room's lever.
void Release_At(EOTctl_DQL *eot, int label)
{
    const Telegraph_Geometry &g = eot->State();
    const float y = g.Line_Y(label) + g.Cell_Height / 2;
    QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, static_cast<int>(std::lrint(y / 15))));
}

void Click(QWidget *panel, const char *name, int index = -1)
{
    auto *c = Control<QWidget>(panel, QString::fromLatin1(name), index);
    ASSERT_NE(c, nullptr) << name << " " << index;
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

QString Picture(QWidget *panel, const char *name, int index = -1)
{
    auto *c = Control<Image_Control>(panel, QString::fromLatin1(name), index);
    return c ? c->Picture() : QString();
}

QString Text(QWidget *panel, const char *name)
{
    auto *c = Control<QLineEdit>(panel, QString::fromLatin1(name));
    return c ? c->text() : QString();
}

} // namespace

class Blackout_Panels_Program : public Program_Test
{
};

TEST_F(Blackout_Panels_Program, ThePanelsShowTheDeadBusbarAndTheEmergencyAlternatorOnItsBoard)
{
    QWidget *ta = program.Show_From_Menu(TA_Switchboard_Entry, QStringLiteral("blackout_0_ta_at_sea"));
    ASSERT_NE(ta, nullptr);
    Click(ta, "ACB_Open_cmd", 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[432 - 1] == '0'; }));
    Click(ta, "ACB_Open_cmd", 2);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[30] == 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(ta));
    Running_Program::Save_Screen(QStringLiteral("blackout_1_ta_dead"));

    // The emergency alternator on AUTO, started and on its breaker.
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return State_String[396 - 1] == '1' && STEAM_reals[34] == 450; }));
    QWidget *sb = program.Show_From_Menu(Busbars_Entry);
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(Picture(sb, "breaker", 2), "VBKR_open");
    EXPECT_EQ(Picture(sb, "breaker", 3), "VBKR_open");
    EXPECT_EQ(Picture(sb, "breaker", 6), "HBKR_open") << "the tie breaker";
    EXPECT_EQ(Picture(sb, "ALT_image", 0), "GEN_on") << "the emergency alternator";
    EXPECT_EQ(Picture(sb, "breaker", 0), "VBKR_closed");
    EXPECT_EQ(Text(sb, "vembs"), "0");
    EXPECT_EQ(Text(sb, "vebes"), "450");
    Running_Program::Save_Screen(QStringLiteral("blackout_2_main_sb"));

    QWidget *emerg = program.Show_From_Menu(Emerg_SB_Entry);
    ASSERT_NE(emerg, nullptr);
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(emerg, "Emerg_START_cmd")), 0xFF00);
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(emerg, "ACB_Close_cmd", 0)), 0xFF00);
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(emerg, "ACB_Close_cmd", 6)), 0x6000)
        << "the tie breaker open";
    EXPECT_EQ(Control<Shape>(emerg, "Power_Available", 0)->FillColor(), 0xFFFFFF);
    EXPECT_NEAR(Control<GaugeCtl>(emerg, "V_EMERG_gauge")->Value(), 450 * 255 / 500.0, 0.5);
    Running_Program::Save_Screen(QStringLiteral("blackout_3_emerg_sb"));

    QWidget *lo = program.Show_From_Menu(LO_Purifier_Entry);
    ASSERT_NE(lo, nullptr);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(Control<Pump>(lo, "Pump1", i)->PumpOn()) << "main LO pump " << i + 1;
    const QString bearings = Text(lo, "PLO_bearings");
    EXPECT_TRUE(bearings.startsWith(QStringLiteral("4 ")) || bearings.startsWith(QStringLiteral("5 ")))
        << bearings.toStdString() << ": the gravity tank's head";
    Running_Program::Save_Screen(QStringLiteral("blackout_4_lube_oil"));

    QWidget *burners = program.Show_From_Menu(Burner_Management_Port_Entry);
    ASSERT_NE(burners, nullptr);
    EXPECT_EQ(Control<Shape>(burners, "B_trip", 1)->FillColor(), 0xFF) << "Air Flow Low";
    Running_Program::Save_Screen(QStringLiteral("blackout_5_burner_management_port"));

    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Alarms), Qt::LeftButton);
    auto *alarms = program.Window<Alarm_form>("Alarm_form");
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(Running_Program::Wait_Until([alarms] {
        const auto found = alarms->List2->findItems(QStringLiteral("Main Turbine LO Pressure Low Trip"),
                                                    Qt::MatchContains);
        return !found.isEmpty();
    }));
    Running_Program::Save_Screen(QStringLiteral("blackout_6_alarms"));
}

TEST_F(Blackout_Panels_Program, TheTrippedTurbinesResetHoldsTheThrottleTillTheLeverHasBeenAtStop)
{
    auto *desk = qobject_cast<Frm_EOT_MECD *>(program.Open_From_Menu(Telegraph_Entry));
    ASSERT_NE(desk, nullptr);
    EOTctl_DQL *eot = desk->EOTctl_DQL1;
    ASSERT_TRUE(Running_Program::Refreshed(desk, 1));

    // Both main LO pumps lost: the turbine trips and the shaft windmills.
    Send_PC_Digital_Input(Pump_DI_Table(4, 19));
    Send_PC_Digital_Input(Pump_DI_Table(3, 7));
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_logicals[142] != 0; }, 40));
    ASSERT_TRUE(program.Within_Model_Ticks(
        [] { return STEAM_reals[80] < 45 && STEAM_reals[80] > 30; }, 320));
    ASSERT_TRUE(Running_Program::Refreshed(desk));
    Running_Program::Save_Screen(QStringLiteral("trip_1_telegraph_windmilling"));

    // No 1 again: the trip and its alarm hold till the RESET, which waits
    // for the pressure back (VRX_logicals 30); the RESET: the trip and its
    // alarm off, the throttle still shut at FULL.
    Send_PC_Digital_Input(Pump_DI_Table(1, 7));
    ASSERT_TRUE(program.Within_Model_Ticks([] { return VRX_logicals[30] != 0; }, 40));
    EXPECT_NE(alarm_[151], 0) << "the trip holds its alarm";
    Send_PC_Digital_Input(298);
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_logicals[142] == 0; }, 8));
    ASSERT_TRUE(program.Within_Model_Ticks([] { return alarm_[151] == 0; }, 8));
    ASSERT_TRUE(program.Wait_Model_Ticks(40));
    EXPECT_EQ(STEAM_reals[2], 0) << "the manoeuvring valve held shut";
    EXPECT_LT(STEAM_reals[80], 45);

    // The lever to STOP, then FULL: the hold off at STOP (the shaft still
    // windmilling), then up to full away.
    Release_At(eot, Stop_Label);
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_reals[842] == 0; }, 8));
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_logicals[118] == 0; }, 40));
    EXPECT_EQ(STEAM_reals[2], 0) << "STOP: the manoeuvring valve shut";
    Release_At(eot, Full_Label);
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_reals[842] == 82; }, 8));
    EXPECT_TRUE(program.Within_Model_Ticks([] { return STEAM_reals[80] == 82; }, 160));
    EXPECT_GT(STEAM_reals[2], 70);
    ASSERT_TRUE(Running_Program::Refreshed(desk));
    Running_Program::Save_Screen(QStringLiteral("trip_2_telegraph_full_away_again"));
}
