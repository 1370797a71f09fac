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

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

void Save_Screen(const QString &name)
{
    const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
    QScreen *screen = QGuiApplication::primaryScreen();
    if (dir.isEmpty() || !screen)
        return;
    QDir().mkpath(dir);
    const QSize s = screen->size();
    screen->grabWindow(0).save(
        QStringLiteral("%1/%2_%3x%4.png").arg(dir, name).arg(s.width()).arg(s.height()));
}

class Boiler_Panels_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept());
        auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar->Item_Label(Menus_Instructor::Run), Qt::LeftButton);
        ASSERT_TRUE(Running_Program::Wait_Until([] { return Run_Flag_A == 255; }));
        ASSERT_TRUE(program.Wait_Model_Ticks(6));
    }

    // The panel of the main menu's entry, clicked as a trainee clicks it.
    QWidget *Open_From_Menu(int16_t entry)
    {
        auto *menu = program.Window<Navigation_Menu>("Menus_form");
        QLabel *label = menu ? menu->Entry(entry) : nullptr;
        if (!label || !label->isVisible())
            return nullptr;
        QTest::mouseClick(label, Qt::LeftButton);
        for (QWidget *w : Open_Windows()) {
            if (w->isVisible() && w->windowTitle() == Screen1_Panel_Caption)
                return w;
        }
        return nullptr;
    }
    // Waits for two refreshes of a panel's own timer.
    static bool Refreshed(QWidget *panel)
    {
        auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
        int fired = 0;
        const auto c = QObject::connect(timer, &Timer::fired, [&fired] { ++fired; });
        const bool ok = Running_Program::Wait_Until([&fired] { return fired >= 2; });
        QObject::disconnect(c);
        return ok;
    }

    Running_Program program;
};

constexpr int16_t Comb_Air_Entry = 34;
constexpr int16_t Burner_Management_Port_Entry = 46;
constexpr int16_t Bunkers_Entry = 4;

} // namespace

TEST_F(Boiler_Panels_Program, CombAirOpensTheCombustionAirPanelAndItsButtonsWorkTheStandIn)
{
    QWidget *panel = Open_From_Menu(Comb_Air_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Forced_Draft"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Combustion Air"));
    ASSERT_TRUE(Refreshed(panel));
    auto button = [panel](const char *name, int index) {
        return Control<QPushButton>(panel, QString::fromLatin1(name), index);
    };
    EXPECT_EQ(Get_BackColor(button("ONpump", 1)), RGB(0, 255, 0)) << "at sea: fans fast";
    Save_Screen(QStringLiteral("Forced_Draft"));

    // The port fan started slow: running, with its slow flag a moment later.
    QTest::mouseClick(button("SLOW_FD", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[13] != 0; }));
    EXPECT_EQ(State_Char(250 + 17), '3');
    ASSERT_TRUE(Refreshed(panel));
    EXPECT_EQ(Get_BackColor(button("SLOW_FD", 1)), RGB(0, 192, 0));
    // FAST: the stand-in clears the flag.
    QTest::mouseClick(button("ONpump", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[13] == 0; }));

    // The cross-over damper to its starboard end.
    QTest::mouseClick(button("Xover_damper", 1), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[438] <= 0; }, 15000));
    ASSERT_TRUE(Refreshed(panel));
    EXPECT_EQ(Get_BackColor(button("Xover_damper", 1)), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(button("Xover_damper", 0)), RGB(192, 192, 192));
}

TEST_F(Boiler_Panels_Program, BurnerManagementShowsBothPortBurnersFiring)
{
    QWidget *panel = Open_From_Menu(Burner_Management_Port_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("BRNR_MANAGEMENT_PORT"));
    ASSERT_TRUE(Refreshed(panel));
    for (int b = 1; b <= 2; ++b) {
        auto *start = Control<QWidget>(panel, QStringLiteral("Burner%1_label").arg(b), 1);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(Get_BackColor(start), RGB(0, 255, 0)) << "burner " << b;
    }
    Save_Screen(QStringLiteral("BRNR_MANAGEMENT_PORT"));

    // The local boiler panel: reached by name only, beside its design place.
    QWidget *local = Load_Panel(QStringLiteral("boil"));
    ASSERT_NE(local, nullptr);
    Show_And_Start(local);
    ASSERT_TRUE(Refreshed(local));
    Save_Screen(QStringLiteral("boil"));
}

TEST_F(Boiler_Panels_Program, FuelOilServiceAndBurnersFromCombustionAirAndBunkersFromTheMenu)
{
    QWidget *air = Open_From_Menu(Comb_Air_Entry);
    ASSERT_NE(air, nullptr);
    QTest::mouseClick(Control<QPushButton>(air, QStringLiteral("Command8")), Qt::LeftButton);
    QWidget *fo = program.Window("FO_Service");
    ASSERT_NE(fo, nullptr);
    EXPECT_TRUE(fo->isVisible());
    ASSERT_TRUE(Refreshed(fo));
    Save_Screen(QStringLiteral("FO_Service"));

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
    ASSERT_TRUE(Refreshed(burners));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(burners, QStringLiteral("PFO_stbd"))),
              RGB(0, 255, 0));
    Save_Screen(QStringLiteral("Burner_FO_system"));

    // A menu's panel shows; the two fuel panels go with the rest.
    QWidget *bunkers = Open_From_Menu(Bunkers_Entry);
    ASSERT_NE(bunkers, nullptr);
    EXPECT_EQ(bunkers->objectName(), QStringLiteral("Bunkers"));
    EXPECT_FALSE(fo->isVisible() || burners->isVisible());
    ASSERT_TRUE(Refreshed(bunkers));
    Save_Screen(QStringLiteral("Bunkers"));
    // The shore supplies diesel oil from now on.
    QTest::mouseClick(Control<QPushButton>(bunkers, QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_logicals[7] == 0; }));
    ASSERT_TRUE(Refreshed(bunkers));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(bunkers, QStringLiteral("Command2"))),
              RGB(255, 128, 0));
}
