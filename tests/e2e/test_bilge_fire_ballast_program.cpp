// The bilge, fire main, ballast and LO storage windows in the real program on
// the running stand-in at sea: "Bilge + OWS" and "Fire Main" from the menu
// and the overview, START in the fire pump's pop-up and OPEN in valve 575's;
// in the edition without LNG plant the menu's "Ballast" above the bottom
// strip and START in ballast pump No 2's pop-up, without it no entry; the LO
// storage and separator window by its name, its three-way valve turning the
// separator's path over.
//
// With LNGSIM_SCREENSHOT_DIR set, each window is saved in imperial and SI.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "OverView.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Pump_Control.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Fire_Main_Entry = 2;
constexpr int16_t Bilge_Entry = 3;
constexpr int16_t Ballast_Entry = 53;
constexpr int16_t Overview_Entry = 55;
constexpr int Overview_Fire_Button = 18;
constexpr int Overview_Bilge_Button = 19;

void Save_Views(QWidget *panel, const QString &name)
{
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        panel->raise();
        ASSERT_TRUE(Running_Program::Refreshed(panel));
        Running_Program::Save_Screen(name + (si ? QStringLiteral("_SI") : QStringLiteral("_imperial")));
    }
    Set_SI_Units(false);
}

class Bilge_Fire_Ballast_Program : public ::testing::Test
{
protected:
    void TearDown() override { Set_SI_Units(false); }
};

} // namespace

TEST_F(Bilge_Fire_Ballast_Program, BilgeAndFireMainFromMenuAndOverviewTheFirePumpAndValve575)
{
    Running_Program program;
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());

    QWidget *bilge = program.Open_From_Menu(Bilge_Entry);
    ASSERT_NE(bilge, nullptr);
    EXPECT_EQ(bilge->objectName(), QStringLiteral("Bilge_OWS"));
    ASSERT_TRUE(Running_Program::Refreshed(bilge));
    EXPECT_EQ(Get_BackColor(Control<QLineEdit>(bilge, QStringLiteral("zbs35"))), 0xC000);
    EXPECT_TRUE(Control<QWidget>(bilge, QStringLiteral("OWS_line"), 0)->isVisible());
    EXPECT_TRUE(Control<DeviVuzPump>(bilge, QStringLiteral("TamskPump1"), 1)->PumpOn());
    Save_Views(bilge, QStringLiteral("Bilge_OWS"));

    QWidget *fire = program.Open_From_Menu(Fire_Main_Entry);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->objectName(), QStringLiteral("Fire_Main"));
    EXPECT_FALSE(bilge->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(fire));
    Save_Views(fire, QStringLiteral("Fire_Main"));

    // The overview: fire, bilge and separator boxes green at sea; its
    // buttons show the two panels.
    auto *overview = qobject_cast<OverView *>(program.Open_From_Menu(Overview_Entry));
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(overview));
    for (int box : {39, 36, 35})
        EXPECT_EQ(overview->Box_shape[box]->FillColor(), Overview_Green) << "box " << box;
    QTest::mouseClick(overview->Command[Overview_Bilge_Button], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([bilge] { return bilge->isVisible(); }));
    QTest::mouseClick(overview->Command[Overview_Fire_Button], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([fire] { return fire->isVisible(); }));
    EXPECT_TRUE(Timer1_Enabled(fire));

    // START in the fire pump's pop-up runs it.
    auto *pump = Control<DeviVuzPump>(fire, QStringLiteral("TamskPump1"), 0);
    EXPECT_FALSE(pump->PumpOn());
    QTest::mouseClick(pump, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([pump] { return pump->PumpOn(); }));
    EXPECT_EQ(State_Char(250 + 10), '3');

    // OPEN in valve 575's pop-up opens it.
    auto *v575 = Control<TamskValveV1_2>(fire, QStringLiteral("valve"), 575);
    EXPECT_EQ(v575->ColourClosed(), RGB(255, 0, 0));
    QTest::mouseClick(v575, Qt::LeftButton);
    auto *valve = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(valve, nullptr);
    ASSERT_TRUE(valve->isVisible());
    QTest::mouseClick(valve->Right_arrow, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[575] >= 20; }));
    ASSERT_TRUE(Running_Program::Refreshed(fire));
    EXPECT_NE(v575->ColourClosed(), RGB(255, 0, 0));
}

TEST_F(Bilge_Fire_Ballast_Program, WithoutLNGTheMenuShowsTheBallastPanelAboveTheStrip)
{
    Running_Program program(QStringLiteral("station"), {QStringLiteral("/NOLNG")});
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    QWidget *ballast = program.Open_From_Menu(Ballast_Entry);
    ASSERT_NE(ballast, nullptr);
    EXPECT_EQ(ballast->objectName(), QStringLiteral("Ballast_BULK"));
    ASSERT_TRUE(Running_Program::Refreshed(ballast));
    QWidget *menu = program.Window("Menus_form");
    QWidget *strip = program.Window("menus_Bottom");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_LE(ballast->frameGeometry().bottom(), strip->frameGeometry().top() + 2)
        << "above the bottom strip";
    EXPECT_EQ(Control<QLabel>(ballast, QStringLiteral("Z_wing_port"), 2)->text(),
              QStringLiteral("45.0 %"));
    Save_Views(ballast, QStringLiteral("Ballast_BULK"));

    auto *pump = Control<DeviVuzPump>(ballast, QStringLiteral("TamskPump1"), 1);
    QTest::mouseClick(pump, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([pump] { return pump->PumpOn(); }));
    EXPECT_EQ(State_Char(250 + 42), '3');
}

TEST_F(Bilge_Fire_Ballast_Program, TheLNGEditionOffersNoBallastAndTheLOStorageWindowLoadsByName)
{
    Running_Program program;
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    EXPECT_EQ(program.Open_From_Menu(Ballast_Entry), nullptr);

    Hide_All_Panels();
    QWidget *xep = Load_Panel(QStringLiteral("XEP_purifier"));
    ASSERT_NE(xep, nullptr);
    EXPECT_EQ(xep->windowTitle(), QStringLiteral("LO STORAGE & SEPARATOR SYSTEM"));
    xep->show();
    ASSERT_TRUE(Running_Program::Refreshed(xep));
    auto *three = Control<Tamsk3WayValve>(xep, QStringLiteral("Tamsk3WayValve1"));
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->Way1());
    Save_Views(xep, QStringLiteral("XEP_purifier"));
    QTest::mouseClick(three, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([three] { return three->Way2() && !three->Way1(); }))
        << "the second path within a few ticks";
}
