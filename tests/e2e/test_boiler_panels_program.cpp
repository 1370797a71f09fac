// The boiler-side panels in the real program: the menu's "Comb Air" opens the
// combustion air panel on the running stand-in at sea, and its buttons move
// the stand-in's fans and cross-over damper; "FO Bnr Mgt Port" opens the
// burner management with both burners firing; its "FO Service" button the
// fuel-oil service panel, and that one's "To Burners" the fuel to the
// burners; "Bunkers" the bunkers panel, whose shore supply reaches the
// stand-in.
//
// With LNGSIM_SCREENSHOT_DIR set, each test also saves the whole screen
// (under a window manager, its frames included) for a person to look at.
#include "Program_Fixture.h"

#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class Boiler_Panels_Program : public Program_Test
{
};

constexpr int16_t Comb_Air_Entry = 34;
constexpr int16_t Burner_Management_Port_Entry = 46;
constexpr int16_t Bunkers_Entry = 4;

} // namespace

TEST_F(Boiler_Panels_Program, CombAirOpensTheCombustionAirPanelAndItsButtonsWorkTheStandIn)
{
    QWidget *panel = program.Show_From_Menu(Comb_Air_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Forced_Draft"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Combustion Air"));
    auto button = [panel](const char *name, int index) {
        return Control<QPushButton>(panel, QString::fromLatin1(name), index);
    };
    EXPECT_EQ(Get_BackColor(button("ONpump", 1)), RGB(0, 255, 0)) << "at sea: fans fast";
    Running_Program::Save_Screen(QStringLiteral("Forced_Draft"));

    // The port fan started slow: running, with its slow flag a moment later.
    QTest::mouseClick(button("SLOW_FD", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[13] != 0; }));
    EXPECT_EQ(State_Char(250 + 17), '3');
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Get_BackColor(button("SLOW_FD", 1)), RGB(0, 192, 0));
    // FAST: the stand-in clears the flag.
    QTest::mouseClick(button("ONpump", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[13] == 0; }));

    // The cross-over damper to its starboard end.
    QTest::mouseClick(button("Xover_damper", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[438] <= 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Get_BackColor(button("Xover_damper", 1)), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(button("Xover_damper", 0)), RGB(192, 192, 192));
}

TEST_F(Boiler_Panels_Program, BurnerManagementShowsBothPortBurnersFiring)
{
    QWidget *panel = program.Show_From_Menu(Burner_Management_Port_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("BRNR_MANAGEMENT_PORT"));
    for (int b = 1; b <= 2; ++b) {
        auto *start = Control<QWidget>(panel, QStringLiteral("Burner%1_label").arg(b), 1);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(Get_BackColor(start), RGB(0, 255, 0)) << "burner " << b;
    }
    Running_Program::Save_Screen(QStringLiteral("BRNR_MANAGEMENT_PORT"));

    // The local boiler panel: reached by name only, beside its design place.
    QWidget *local = Load_Panel(QStringLiteral("boil"));
    ASSERT_NE(local, nullptr);
    Show_And_Start(local);
    ASSERT_TRUE(Running_Program::Refreshed(local));
    Running_Program::Save_Screen(QStringLiteral("boil"));
}

TEST_F(Boiler_Panels_Program, FuelOilServiceAndBurnersFromCombustionAirAndBunkersFromTheMenu)
{
    QWidget *air = program.Open_From_Menu(Comb_Air_Entry);
    ASSERT_NE(air, nullptr);
    QTest::mouseClick(Control<QPushButton>(air, QStringLiteral("Command8")), Qt::LeftButton);
    QWidget *fo = program.Window("FO_Service");
    ASSERT_NE(fo, nullptr);
    EXPECT_TRUE(fo->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(fo));
    Running_Program::Save_Screen(QStringLiteral("FO_Service"));

    // START of supply pump No 2 in the pop-up of its symbol: the stand-in
    // runs it and the panel draws it running.
    QTest::mouseClick(Control<QWidget>(fo, QStringLiteral("TamskPump1"), 1), Qt::LeftButton);
    QWidget *popup = program.Window("Pump_Control");
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(Control<QPushButton>(popup, QStringLiteral("ONpump"), 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 15) == '3'; }));
    Unload_Panel(QStringLiteral("Pump_Control"));

    QTest::mouseClick(Control<QPushButton>(fo, QStringLiteral("Command1")), Qt::LeftButton);
    QWidget *burners = program.Window("Burner_FO_system");
    ASSERT_NE(burners, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(burners));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(burners, QStringLiteral("PFO_stbd"))),
              RGB(0, 255, 0));
    Running_Program::Save_Screen(QStringLiteral("Burner_FO_system"));

    // A menu's panel shows; the two fuel panels go with the rest.
    QWidget *bunkers = program.Open_From_Menu(Bunkers_Entry);
    ASSERT_NE(bunkers, nullptr);
    EXPECT_EQ(bunkers->objectName(), QStringLiteral("Bunkers"));
    EXPECT_FALSE(fo->isVisible() || burners->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(bunkers));
    Running_Program::Save_Screen(QStringLiteral("Bunkers"));
    // The shore supplies diesel oil from now on.
    QTest::mouseClick(Control<QPushButton>(bunkers, QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[7] == 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(bunkers));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(bunkers, QStringLiteral("Command2"))),
              RGB(255, 128, 0));
}
