// The lube-oil and purifier panel in the real program on the running
// stand-in at sea: the menu's "LO + Purifier", the overview's button and the
// bearings panel's "LO" show it; STOP in main LO pump No 1's pop-up stops the
// pump and its symbol follows; the older lube-oil window loads by its name
// and refreshes.
//
// With LNGSIM_SCREENSHOT_DIR set, both windows are saved in imperial and SI
// units, with and without the advanced readouts.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "OverView.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t LO_Purifier_Entry = 48;
constexpr int16_t Main_Bearings_Entry = 27;
constexpr int16_t Overview_Entry = 55;
constexpr int Overview_LO_Button = 23;

class Lube_Oil_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept_And_Run());
    }
    void TearDown() override
    {
        Set_SI_Units(false);
        Advanced_Mode = 0;
    }
    // Imperial and SI, the advanced readouts on and off.
    static void Save_Views(QWidget *panel, const QString &name)
    {
        for (bool si : {false, true}) {
            for (bool advanced : {false, true}) {
                Set_SI_Units(si);
                Advanced_Mode = VB_Flag(advanced);
                panel->raise();
                ASSERT_TRUE(Running_Program::Refreshed(panel));
                Running_Program::Save_Screen(name + (si ? QStringLiteral("_SI") : QStringLiteral("_imperial"))
                                             + (advanced ? QStringLiteral("_advanced")
                                                         : QString()));
            }
        }
        Set_SI_Units(false);
        Advanced_Mode = 0;
    }

    Running_Program program;
};

} // namespace

TEST_F(Lube_Oil_Program, TheMenuOverviewAndBearingsShowThePanelAndStopRunsPumpNo1Down)
{
    QWidget *panel = program.Open_From_Menu(LO_Purifier_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Lube_Oil_and_Purifier"));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    auto *pump = Control<Pump>(panel, QStringLiteral("Pump1"), 0);
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->State(), 4) << "pump 7 runs at sea";
    EXPECT_EQ(Control<Pump>(panel, QStringLiteral("Pump1"), 1)->State(), 2)
        << "pump 19 on standby";
    EXPECT_EQ(Get_BackColor(Control<QLineEdit>(panel, QStringLiteral("PLO_out"))), 0xFF00);
    Save_Views(panel, QStringLiteral("Lube_Oil_and_Purifier"));

    QTest::mouseClick(pump, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->OFFpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([pump] { return pump->State() == 1; }))
        << "state " << pump->State();

    // The overview's button and the bearings panel's "LO" show the same panel.
    auto *overview = qobject_cast<OverView *>(program.Open_From_Menu(Overview_Entry));
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(overview->Command[Overview_LO_Button], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([panel] { return panel->isVisible(); }));
    EXPECT_TRUE(Timer1_Enabled(panel));

    QWidget *bearings = program.Open_From_Menu(Main_Bearings_Entry);
    ASSERT_NE(bearings, nullptr);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(Control<QPushButton>(bearings, QStringLiteral("Command5")),
                      Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([panel] { return panel->isVisible(); }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
}

TEST_F(Lube_Oil_Program, TheOlderWindowLoadsByNameAndRefreshes)
{
    Hide_All_Panels();
    QWidget *older = Load_Panel(QStringLiteral("Lube_Oil"));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->windowTitle(), QStringLiteral("Lubricating Oil System"));
    older->show();
    ASSERT_TRUE(Running_Program::Refreshed(older));
    auto *box = Control<QLineEdit>(older, QStringLiteral("PLO_out"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("57 psi  "));
    Save_Views(older, QStringLiteral("Lube_Oil"));
}
