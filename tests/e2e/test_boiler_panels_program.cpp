// The boiler-side panels in the real program: the menu's "Comb Air" opens the
// combustion air panel on the running stand-in at sea, and its buttons move
// the stand-in's fans and cross-over damper; "FO Bnr Mgt Port" opens the
// burner management with both burners firing; its "FO Service" button the
// fuel-oil service panel, and that one's "To Burners" the fuel to the
// burners; "Bunkers" the bunkers panel, whose shore supply reaches the
// stand-in.
//
// Both FO supply pumps stopped from the fuel-oil service panel's pop-up (No 2
// off its stand-by, No 1 STOP): the flames out, the burner management panels
// show the trip on FO pressure, the alarms follow, and the drums' pressure
// and the shaft fall; No 1 started again, each boiler's START held for its
// 5 s and its burners' START relight them (the minutes the drums take to
// the boiler pressure's trip in the instructor's Fast Time).
//
// With LNGSIM_SCREENSHOT_DIR set, each test also saves the whole screen
// (under a window manager, its frames included) for a person to look at.
#include "Program_Fixture.h"

#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "boilers/Burner_Management.h"
#include "Controls.h"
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
constexpr int16_t Burner_Management_Stbd_Entry = 45;

// The fuel-oil service panel, by "Comb Air" and its "FO Service".
QWidget *FO_Service_Panel(const Running_Program &program)
{
    QWidget *air = program.Open_From_Menu(Comb_Air_Entry);
    if (!air)
        return nullptr;
    QTest::mouseClick(Control<QPushButton>(air, QStringLiteral("Command8")), Qt::LeftButton);
    QWidget *fo = program.Window("FO_Service");
    return fo && fo->isVisible() ? fo : nullptr;
}

// A button of the supply pumps' pop-up (element 0 No 1, 1 No 2), opened from
// the panel's pump symbol.
void Supply_Pump_Button(const Running_Program &program, QWidget *fo, const char *button,
                        int element)
{
    QTest::mouseClick(Control<QWidget>(fo, QStringLiteral("TamskPump1"), 0), Qt::LeftButton);
    QWidget *popup = program.Window("Pump_Control");
    ASSERT_NE(popup, nullptr);
    auto *b = Control<QPushButton>(popup, QString::fromLatin1(button), element);
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

bool No_Flame()
{
    return !STEAM_logicals[1] && !STEAM_logicals[2] && !STEAM_logicals[3] && !STEAM_logicals[4];
}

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

TEST_F(Boiler_Panels_Program, BothFuelOilSupplyPumpsStoppedPutTheFlamesOutAndTheBurnerPanelsRelightThem)
{
    const float drum = STEAM_reals[754], shaft = STEAM_reals[80];
    ASSERT_GT(shaft, 80);
    QWidget *fo = FO_Service_Panel(program);
    ASSERT_NE(fo, nullptr);
    ASSERT_NO_FATAL_FAILURE(Supply_Pump_Button(program, fo, "sbyPUMP", 1));
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 15) == '0'; }))
        << "No 2 off its stand-by";
    ASSERT_NO_FATAL_FAILURE(Supply_Pump_Button(program, fo, "OFFpump", 0));
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 3) == '0'; }));
    Unload_Panel(QStringLiteral("Pump_Control"));

    // The flames out on the oil's pressure, its alarms, the drums falling.
    EXPECT_TRUE(program.Within_Model_Ticks(
        [] { return No_Flame() && STEAM_logicals[48] && STEAM_logicals[55]; }, 40));
    EXPECT_TRUE(program.Within_Model_Ticks(
        [] { return alarm_[9] && alarm_[64] && alarm_[33]; }, 40));
    ASSERT_TRUE(Running_Program::Refreshed(fo));
    Running_Program::Save_Screen(QStringLiteral("fo_1_supply_pumps_stopped"));
    QWidget *port = program.Show_From_Menu(Burner_Management_Port_Entry);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(port));
    EXPECT_EQ(Control<Shape>(port, QStringLiteral("B_trip"), 3)->FillColor(), 0xFF)
        << "FO Pressure Low";
    Running_Program::Save_Screen(QStringLiteral("fo_2_burner_management_port_tripped"));
    // The instructor's Fast Time over the two minutes the drums take: the
    // steam falls under what the turbines need, and then trips them.
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Fast_Time), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return Menu_Label_Lit[Menus_Instructor::Fast_Time] != 0; }));
    EXPECT_TRUE(program.Within_Model_Ticks(
        [drum] { return STEAM_reals[754] < drum - 5 && alarm_[12] && alarm_[61]; }, 80));
    EXPECT_TRUE(program.Within_Model_Ticks(
        [shaft] { return STEAM_reals[80] < shaft - 5 && alarm_[152]; }, 120));
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Normal_Time), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return Menu_Label_Lit[Menus_Instructor::Fast_Time] == 0; }));

    // No 1 started again; each boiler's START held, then its burners' START.
    fo = FO_Service_Panel(program);
    ASSERT_NE(fo, nullptr);
    ASSERT_NO_FATAL_FAILURE(Supply_Pump_Button(program, fo, "ONpump", 0));
    Unload_Panel(QStringLiteral("Pump_Control"));
    ASSERT_TRUE(program.Within_Model_Ticks(
        [] { return STEAM_reals[229] > 20 && STEAM_reals[228] > 20; }, 40));
    for (const int16_t entry : {Burner_Management_Stbd_Entry, Burner_Management_Port_Entry}) {
        SCOPED_TRACE(entry);
        QWidget *panel = program.Show_From_Menu(entry);
        ASSERT_NE(panel, nullptr);
        auto *start = Control<QWidget>(panel, QStringLiteral("Start_label"));
        ASSERT_NE(start, nullptr);
        QTest::mousePress(start, Qt::LeftButton, {}, start->rect().center());
        ASSERT_TRUE(Running_Program::Refreshed(panel, Burner_Management::Start_Hold_Refreshes + 2));
        QTest::mouseRelease(start, Qt::LeftButton, {}, start->rect().center());
        for (int b = 1; b <= 2; ++b) {
            auto *burner = Control<QWidget>(panel, QStringLiteral("Burner%1_label").arg(b), 1);
            ASSERT_NE(burner, nullptr);
            QTest::mouseClick(burner, Qt::LeftButton, {}, burner->rect().center());
        }
    }
    EXPECT_TRUE(program.Within_Model_Ticks(
        [] {
            return STEAM_logicals[1] && STEAM_logicals[2] && STEAM_logicals[3]
                   && STEAM_logicals[4];
        },
        40));
    QWidget *port_again = program.Show_From_Menu(Burner_Management_Port_Entry);
    ASSERT_NE(port_again, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(port_again, 3));
    for (int b = 1; b <= 2; ++b)
        EXPECT_EQ(Get_BackColor(Control<QWidget>(port_again, QStringLiteral("Burner%1_label").arg(b), 1)),
                  RGB(0, 255, 0))
            << "burner " << b << " firing";
    EXPECT_NE(Control<Shape>(port_again, QStringLiteral("B_trip"), 3)->FillColor(), 0xFF);
    Running_Program::Save_Screen(QStringLiteral("fo_3_burner_management_port_relit"));
}
