// The stand-in's sea-water side and fast time in the real program, as a
// trainee and the instructor use them: the main condenser's overboard valve
// shut from its pop-up loses the vacuum on the panel and raises the vacuum
// alarm; in the edition without LNG plant both ballast pumps fill a wing
// tank to full and stop there in the instructor bar's "Fast Time".
//
// The ballast case runs about a minute and a half of real time (a wing tank
// from 60 % at ten times 6000 m3/h into 3000 m3, after the valves' 10 s of
// travel).
#include "Program_Fixture.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "Menus_Instructor.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Pump_Control.h"
#include "VB.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Condensate_Entry = 24;
constexpr int16_t Ballast_Entry = 53;

void Click(QWidget *window, const char *name, int index = -1)
{
    QWidget *c = Control<QWidget>(window, QString::fromLatin1(name), index);
    ASSERT_NE(c, nullptr) << name << " " << index;
    QTest::mouseClick(c, Qt::LeftButton);
}

// Clicks the valve symbol and the OPEN (or CLOSE) arrow of its pop-up.
void Drive_Valve(const Running_Program &program, QWidget *panel, int symbol, bool open)
{
    ASSERT_NO_FATAL_FAILURE(Click(panel, "valve", symbol));
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_TRUE(popup && popup->isVisible()) << symbol;
    QTest::mouseClick(open ? popup->Right_arrow : popup->Left_arrow, Qt::LeftButton);
    Unload_Panel(QStringLiteral("Valve_Control"));
}

class Condenser_Program : public Program_Test
{
};

class Fast_Time_Program : public Program_Test
{
protected:
    Fast_Time_Program() : Program_Test(QStringLiteral("station"), {QStringLiteral("/NOLNG")}) {}
};

} // namespace

TEST_F(Condenser_Program, TheOverboardValveShutLosesTheVacuum)
{
    QWidget *condensate = program.Show_From_Menu(Condensate_Entry);
    ASSERT_NE(condensate, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(condensate, "Command10")); // "Main Condnsr"
    QWidget *panel = program.Window("Main_Condenser");
    ASSERT_TRUE(panel && panel->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    auto *vacuum = Control<QLineEdit>(panel, QStringLiteral("Pactual3_Hg"));
    auto *exhaust = Control<QLineEdit>(panel, QStringLiteral("Tsteam14"));
    ASSERT_TRUE(vacuum && exhaust);
    EXPECT_EQ(vacuum->text(), QStringLiteral("-27.6 inHg"));
    const int exhaustAtSea = int(Val(exhaust->text()));
    EXPECT_EQ(exhaustAtSea, 100);
    EXPECT_EQ(alarm_INTEGER[91] & 1, 0);

    ASSERT_NO_FATAL_FAILURE(Drive_Valve(program, panel, 16, false)); // "Overboard", 276
    // In 30 s of the plant the exhaust passes 175 degF and the vacuum has
    // fallen below the alarm's 24 inHg; the panel shows both (the wait is
    // twice that in model ticks, whatever a busy machine makes of them).
    EXPECT_TRUE(program.Within_Model_Ticks(
        [exhaust] { return Val(exhaust->text()) > 175; }, 240))
        << exhaust->text().toStdString();
    EXPECT_GT(Val(vacuum->text()), -24) << vacuum->text().toStdString();
    EXPECT_TRUE(Running_Program::Wait_Until([] { return (alarm_INTEGER[91] & 1) != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_NE(Get_BackColor(vacuum), RGB(0, 255, 0)) << "the vacuum box's alarm lamp";
    Running_Program::Save_Screen(QStringLiteral("Main_Condenser_overboard_shut"));
}

TEST_F(Fast_Time_Program, BothBallastPumpsFillAWingTankToFullAndStopInFastTime)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_TRUE(bar && bar->isVisible());
    QWidget *ballast = program.Open_From_Menu(Ballast_Entry);
    ASSERT_NE(ballast, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(ballast));
    auto *wing = Control<QLabel>(ballast, QStringLiteral("Z_wing_port"), 3);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->text(), QStringLiteral("60.0 %"));

    // The sea suction (302), both pumps' own valves (304, 305; 308, 310) and
    // the port main to the tank (322..324, 316): symbols 300 + n.
    for (int symbol : {2, 4, 5, 8, 10, 22, 23, 24, 16})
        ASSERT_NO_FATAL_FAILURE(Drive_Valve(program, ballast, symbol, true));
    for (int k : {0, 1}) {
        QTest::mouseClick(Control<DeviVuzPump>(ballast, QStringLiteral("TamskPump1"), k),
                          Qt::LeftButton);
        auto *popup = program.Window<Pump_Control>("Pump_Control");
        ASSERT_TRUE(popup && popup->isVisible()) << k;
        QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
        Unload_Panel(QStringLiteral("Pump_Control"));
    }
    QWidget *fast = bar->Item_Label(Menus_Instructor::Fast_Time);
    ASSERT_TRUE(fast && fast->isVisible());
    QTest::mouseClick(fast, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return Menu_Label_Lit[Menus_Instructor::Fast_Time] != 0; }));

    EXPECT_TRUE(Running_Program::Wait_Until(
        [wing] { return wing->text() == QStringLiteral("100.0 %"); }, 5 * 60 * 1000))
        << wing->text().toStdString();
    ASSERT_TRUE(program.Wait_Model_Ticks(8));
    EXPECT_EQ(STEAM_reals[845], 1.0f) << "stops full";
    EXPECT_EQ(wing->text(), QStringLiteral("100.0 %"));
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Normal_Time), Qt::LeftButton);
}
