// The turbo-alternator section and its synchronising panel in the real
// program on the running stand-in at sea: the menu's "T/A S/B" shows both,
// the synchronising panel directly above the section; navigation to another
// panel hides both (the synchronising panel one pass later); the overview's
// T/A button shows them again.
// T/A 2 taken off its breaker, chosen as incoming machine with the
// synchroscope on and its governor raised turns the pointer; CLOSE as the
// pointer passes in phase puts it back on the busbar.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "CommandPath.h"
#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "OverView.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Synchroscope.h"
#include "electrical/Main_SB_Gauges.h"
#include "electrical/Switchboard_Section.h"
#include "electrical/Synchronising_form.h"
#include "electrical/frm_synch.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

constexpr int16_t TA_Switchboard_Entry = 9;
constexpr int16_t DA_Switchboard_Entry = 10;
constexpr int16_t Overview_Entry = 55;

// The synchroscope's pointer within a few degrees of in phase.
bool Near_In_Phase()
{
    return std::fabs(AIPHASE - In_Phase) < 6;
}

char State_At(int p)
{
    return State_String[p - 1];
}

void Click(QWidget *panel, const char *name, int index = -1)
{
    auto *c = Control<QWidget>(panel, QString::fromLatin1(name), index);
    ASSERT_NE(c, nullptr) << name << " " << index;
    QTest::mouseClick(c, Qt::LeftButton);
}

// Both windows show, the synchronising panel right above the section.
void Expect_Pair_Shown(const Running_Program &program)
{
    QWidget *sync = program.Window("Synchronising_form");
    QWidget *section = program.Window("Main_SB_Gauges");
    ASSERT_NE(sync, nullptr);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(sync->isVisible());
    EXPECT_TRUE(section->isVisible());
    EXPECT_NEAR(Top_Of(section), Top_Of(sync) + Height_Of(sync), 15);
    EXPECT_NEAR(Left_Of(section), Left_Of(sync), 15);
    EXPECT_TRUE(Running_Program::Refreshed(sync, 1));
    EXPECT_TRUE(Running_Program::Refreshed(section, 1));
}

// A navigation hides the section; the synchronising panel, tested while the
// section still showed, stays up for that pass and goes with the next.
void Expect_Pair_Hidden_In_Two_Passes(const Running_Program &program)
{
    ASSERT_NE(program.Open_From_Menu(DA_Switchboard_Entry), nullptr);
    EXPECT_FALSE(program.Window("Main_SB_Gauges")->isVisible());
    EXPECT_TRUE(program.Window("Synchronising_form")->isVisible());
    ASSERT_NE(program.Open_From_Menu(DA_Switchboard_Entry), nullptr);
    EXPECT_FALSE(program.Window("Synchronising_form")->isVisible());
    EXPECT_FALSE(program.Window("Main_SB_Gauges")->isVisible());
}

} // namespace

class TA_Switchboard_Program : public Program_Test
{
};

TEST_F(TA_Switchboard_Program, TheMenuAndTheOverviewShowThePairAndNavigationHidesIt)
{
    ASSERT_NE(program.Open_From_Menu(TA_Switchboard_Entry), nullptr);
    Expect_Pair_Shown(program);
    auto *section = program.Window<Main_SB_Gauges>("Main_SB_Gauges");
    ASSERT_TRUE(Running_Program::Refreshed(section));
    // At sea both turbo alternators are on the busbar.
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(section, "ACB_Close_cmd", 2)), 0xFF00);
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(section, "ACB_Close_cmd", 3)), 0xFF00);
    Running_Program::Save_Screen(QStringLiteral("ta_switchboard_at_sea"));

    Expect_Pair_Hidden_In_Two_Passes(program);

    auto *overview = qobject_cast<OverView *>(program.Open_From_Menu(Overview_Entry));
    ASSERT_NE(overview, nullptr);
    QTest::mouseClick(overview->Command[7], Qt::LeftButton);
    Expect_Pair_Shown(program);
    Expect_Pair_Hidden_In_Two_Passes(program);
}

TEST_F(TA_Switchboard_Program, TurboAlternator2IsSynchronisedBackOntoTheBusbar)
{
    ASSERT_NE(program.Open_From_Menu(TA_Switchboard_Entry), nullptr);
    auto *sync = program.Window<Synchronising_form>("Synchronising_form");
    auto *section = program.Window<Main_SB_Gauges>("Main_SB_Gauges");
    ASSERT_NE(sync, nullptr);
    ASSERT_NE(section, nullptr);
    GaugeCtl *scope = sync->Section->Gauge_SYNCH;
    ASSERT_TRUE(Running_Program::Refreshed(sync));
    EXPECT_EQ(scope->Value(), 112.0f) << "parked: nothing selected";

    Click(section, "ACB_Open_cmd", 2);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_At(431) == '0'; }));
    Click(sync, "INCOMING_label", 2);
    Click(sync, "Synchroscope_ON");
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return VRX_logicals[13] != 0 && VRX_logicals[19] != 0 && VRX_logicals[10] != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(sync));
    EXPECT_TRUE(Shows_Face(sync, Control<Image_Control>(sync, "INCOMING_switch"),
                           "Switch_plus_60"));

    // Raise held on T/A 2's governor until it runs faster, then let go.
    auto *governor = Control<Image_Control>(section, "GOV_Switch", 2);
    ASSERT_NE(governor, nullptr);
    const QPoint right(governor->width() * 3 / 4, governor->height() / 2);
    QTest::mousePress(governor, Qt::LeftButton, {}, right);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Pot_Positions[45] >= 140; }));
    QTest::mouseRelease(governor, Qt::LeftButton, {}, right);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[576] > 60.05f; }));
    float seen = scope->Value();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Running_Program::Refreshed(sync, 1));
        EXPECT_NE(scope->Value(), seen);
        seen = scope->Value();
    }
    Running_Program::Save_Screen(QStringLiteral("ta_switchboard_turning"));

    // CLOSE as the pointer passes in phase: a breaker closed out of phase
    // would trip.
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Near_In_Phase(); }));
    Click(section, "ACB_Close_cmd", 2);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_At(431) == '1'; }));
    ASSERT_TRUE(Running_Program::Refreshed(section));
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(section, "ACB_Close_cmd", 2)), 0xFF00);
}

TEST_F(TA_Switchboard_Program, ThePhasorWindowOpenedByNameShowsBothViewsOnAndOffLine)
{
    ASSERT_NE(program.Open_From_Menu(TA_Switchboard_Entry), nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(program.Window("Main_SB_Gauges"), 1));
    auto *w = qobject_cast<frm_synch *>(Load_Panel(QStringLiteral("frm_synch")));
    ASSERT_NE(w, nullptr);
    w->show();
    w->raise();
    ASSERT_TRUE(Running_Program::Refreshed(w));
    EXPECT_EQ(w->Command1->text(), "OFF LINE");
    EXPECT_EQ(w->V_inc->text(), "500 V") << "the sliders at the end of their range";
    Running_Program::Save_Screen(QStringLiteral("frm_synch_off_line_phasors"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(w));
    Running_Program::Save_Screen(QStringLiteral("frm_synch_off_line_dial"));
    // On line at sea: nothing selected, the pointer parked.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(w));
    EXPECT_EQ(w->PH_diff->text(), "159 deg");
    EXPECT_EQ(Get_BackColor(Control<QWidget>(w, "ALT_select", 0)), 0xFF00);
    Running_Program::Save_Screen(QStringLiteral("frm_synch_on_line_dial"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(w));
    Running_Program::Save_Screen(QStringLiteral("frm_synch_on_line_phasors"));
    QTest::mouseClick(w->SynchExit, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return !Panel(QStringLiteral("frm_synch")); }));
}
