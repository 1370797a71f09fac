// The turbines, feed water and auxiliary steam panel in the real program on
// the running stand-in at sea: the menu's "T/bines + Feed" shows it with the
// plant's values, a valve pop-up's OPEN opens the stand-in's valve, and a
// by-pass regulator's pop-up ramps the stand-in's scroll, whose position the
// panel then shows; the instructor bar's "Advanced Mode" and units items
// change what it shows.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int16_t Turbines_Entry = 47;

} // namespace

class Feed_Aux_Steam_Program : public Program_Test
{
};

TEST_F(Feed_Aux_Steam_Program, TheMenuShowsTheLivePanelWhoseValveAndByPassWorkTheStandIn)
{
    QWidget *panel = program.Show_From_Menu(Turbines_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Turbines_and_Aux_Steam"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Feed Water & Aux Steam"));
    EXPECT_EQ(Control<QLabel>(panel, QStringLiteral("Shaft_rpm"))->text(),
              QStringLiteral("82 rpm"));
    EXPECT_EQ(Control<QLineEdit>(panel, QStringLiteral("Psteam6"))->text(),
              QStringLiteral("879 psi"));
    Running_Program::Save_Screen(QStringLiteral("Turbines_and_Aux_Steam"));

    // The warming-through valve, shut at sea, opened from its pop-up.
    ASSERT_EQ(Valve_Position[287], 0);
    QTest::mouseClick(Control<QWidget>(panel, QStringLiteral("valve"), 287), Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->DI_Text_label->text().endsWith(QStringLiteral("(287)")))
        << popup->DI_Text_label->text().toStdString();
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[287] > 10; }));
    Unload_Panel(QStringLiteral("Valve_Control"));

    // The atomising steam regulator's by-pass, a scroll: its ramp reaches the
    // stand-in and the by-pass label follows.
    QTest::mouseClick(Control<QWidget>(panel, QStringLiteral("valve"), 117), Qt::LeftButton);
    auto *pots = program.Window<Valve_Control_POTS>("Valve_Control_POTS");
    ASSERT_NE(pots, nullptr);
    EXPECT_EQ(pots->AI_Text_label->text().trimmed(),
              QStringLiteral("Atomising Steam Regulator By-pass"));
    Running_Program::Save_Screen(QStringLiteral("Turbines_and_Aux_Steam_by-pass_popup"));
    QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[379] >= 20; }));
    QTest::mouseClick(pots->STOP_label, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    auto *bypass = Control<QLabel>(panel, QStringLiteral("BYPASS_atom"));
    EXPECT_NE(bypass->text(), QStringLiteral("0 %"));
    EXPECT_TRUE(bypass->text().endsWith(QStringLiteral(" %")));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));

    // Advanced mode and SI units from the instructor bar.
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    auto click = [bar](int16_t item) {
        QWidget *label = bar->Item_Label(item);
        ASSERT_TRUE(label && label->isVisible()) << item;
        QTest::mouseClick(label, Qt::LeftButton);
    };
    auto *power = Control<QWidget>(panel, QStringLiteral("Turbine_Power_frame"));
    EXPECT_FALSE(power->isVisible());
    click(Menus_Instructor::Advanced_Mode_Item);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_TRUE(power->isVisible());
    Running_Program::Save_Screen(QStringLiteral("Turbines_and_Aux_Steam_advanced"));
    click(Menus_Instructor::SI_Units_Item);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    const QString p = Control<QLineEdit>(panel, QStringLiteral("Psteam6"))->text();
    EXPECT_TRUE(p.endsWith(QStringLiteral(" Bar")) || p.endsWith(QStringLiteral(" MPa")))
        << p.toStdString();
    Running_Program::Save_Screen(QStringLiteral("Turbines_and_Aux_Steam_advanced_SI"));
    click(Menus_Instructor::Advanced_Mode_Item);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_FALSE(power->isVisible());
    Running_Program::Save_Screen(QStringLiteral("Turbines_and_Aux_Steam_SI"));
}
