// The main and emergency switchboards and the feeder panels in the real
// program on the running stand-in at sea: the menu's "Busbars", "Emerg S/B",
// "Main Distrib" and "Emerg Distrib" show them; a handle opens a feeder and
// closes it again; "ON/OFF" connects the shore supply; START starts the
// emergency alternator; a feeder panel's "Busbars" shows Main_SB at its Left.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Busbars_Entry = 8;
constexpr int16_t Emerg_SB_Entry = 11;
constexpr int16_t Main_Distrib_Entry = 51;
constexpr int16_t Emerg_Distrib_Entry = 52;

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

} // namespace

class Switchboards_Program : public Program_Test
{
};

TEST_F(Switchboards_Program, TheSwitchboardsAndFeederPanelsWorkTheStandInFromTheMenu)
{
    // Busbars: the tie closed, no shore; ON/OFF connects the shore supply.
    QWidget *sb = program.Show_From_Menu(Busbars_Entry);
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->windowTitle(), "SY200 - MAIN SWITCHBOARD");
    EXPECT_EQ(Picture(sb, "breaker", 6), "HBKR_closed");
    EXPECT_EQ(Picture(sb, "ALT_image", 5), "GEN_off");
    Click(sb, "Shore_ONOF");
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[415 - 1] == '1'; }));
    ASSERT_TRUE(Running_Program::Refreshed(sb));
    EXPECT_EQ(Picture(sb, "ALT_image", 5), "GEN_on");
    Running_Program::Save_Screen(QStringLiteral("switchboards_main_sb_shore"));

    // Emerg S/B: START starts the emergency alternator.
    QWidget *emerg = program.Open_From_Menu(Emerg_SB_Entry);
    ASSERT_NE(emerg, nullptr);
    EXPECT_EQ(emerg->windowTitle(), "EmergSBGauges");
    Click(emerg, "Emerg_START_cmd");
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[394 - 1] == '1'; }));
    ASSERT_TRUE(Running_Program::Refreshed(emerg));
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(emerg, "Emerg_START_cmd")), 0xFF00);
    Running_Program::Save_Screen(QStringLiteral("switchboards_emerg_sb"));

    // Main Distrib: a handle opens feeder 5 and a second click closes it.
    QWidget *feeders = program.Show_From_Menu(Main_Distrib_Entry);
    ASSERT_NE(feeders, nullptr);
    EXPECT_EQ(feeders->windowTitle(), "Form1");
    ASSERT_EQ(Picture(feeders, "Breaker", 5), "Breaker_UP");
    Click(feeders, "Breaker", 5);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[439 - 1] == '0'; }));
    ASSERT_TRUE(Running_Program::Refreshed(feeders));
    EXPECT_EQ(Picture(feeders, "Breaker", 5), "Breaker_Down");
    // The host trips feeder 2 with its "T".
    Click(feeders, "Trip_IT", 2);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[436 - 1] == '2'; }));
    ASSERT_TRUE(Running_Program::Refreshed(feeders));
    EXPECT_EQ(Picture(feeders, "TRIP", 2), "imgBtn_red");
    Running_Program::Save_Screen(QStringLiteral("switchboards_main_distrib"));
    Click(feeders, "Breaker", 5);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_String[439 - 1] == '1'; }));

    // Emerg Distrib, then its Busbars: Main_SB at the feeder panel's Left.
    QWidget *paddles = program.Show_From_Menu(Emerg_Distrib_Entry);
    ASSERT_NE(paddles, nullptr);
    EXPECT_EQ(paddles->windowTitle(), "EMERGENCY SWITCHBOARD");
    EXPECT_EQ(Picture(paddles, "Breaker", 17), "Breaker_UP");
    Running_Program::Save_Screen(QStringLiteral("switchboards_emerg_distrib"));
    const double left = Left_Of(paddles);
    Click(paddles, "Command14");
    ASSERT_TRUE(Running_Program::Wait_Until([sb] { return sb->isVisible(); }));
    EXPECT_FALSE(paddles->isVisible());
    EXPECT_DOUBLE_EQ(Left_Of(sb), left);
    EXPECT_TRUE(Running_Program::Refreshed(sb));
}
