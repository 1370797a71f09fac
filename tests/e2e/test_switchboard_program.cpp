// The diesel-alternator section of the main switchboard in the real program
// on the running stand-in at sea: the menu's "D/A S/B" shows it; the D/A
// started through the command path, chosen as the incoming machine and the
// synchroscope switched on, the pointer stands while the D/A runs at the
// busbar's frequency, a governor raise speeds the D/A up and the pointer
// turns; CLOSE as the pointer passes in phase puts the D/A on the busbar.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "CommandPath.h"
#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "PlantArrays.h"
#include "Synchroscope.h"
#include "electrical/Main_SB_SSDG.h"
#include "electrical/Switchboard_Section.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

constexpr int16_t DA_Switchboard_Entry = 10;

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

} // namespace

class Switchboard_Program : public Program_Test
{
};

TEST_F(Switchboard_Program, TheDieselIsSynchronisedAndPutOnTheBusbarFromItsSection)
{
    auto *panel = qobject_cast<Main_SB_SSDG *>(program.Show_From_Menu(DA_Switchboard_Entry));
    ASSERT_NE(panel, nullptr);
    GaugeCtl *scope = panel->Section->Gauge_SYNCH;
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->Value(), 112.0f) << "parked: nothing selected";
    Running_Program::Save_Screen(QStringLiteral("switchboard_da_parked"));

    // The D/A started, as its local panel starts it; chosen and the scope on.
    Send_PC_Digital_Input(Gen_Start_DI[1]);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_At(426) == '3'; }));
    Click(panel, "INCOMING_label", 1);
    Click(panel, "Synchroscope_ON");
    ASSERT_TRUE(Running_Program::Wait_Until(
        [] { return VRX_logicals[12] != 0 && VRX_logicals[19] != 0 && VRX_logicals[10] != 0; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_TRUE(Shows_Face(panel, Control<Image_Control>(panel, "INCOMING_switch"),
                           "Switch_plus_90"));
    // At the busbar's 60 Hz the pointer stands.
    EXPECT_FLOAT_EQ(STEAM_reals[575], 60.0f);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    const float standing = scope->Value();
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(scope->Value(), standing);
    Running_Program::Save_Screen(QStringLiteral("switchboard_da_standing"));

    // Raise held on the governor switch's right half until the D/A runs
    // faster, then let go.
    auto *governor = Control<Image_Control>(panel, "GOV_Switch", 0);
    ASSERT_NE(governor, nullptr);
    const QPoint right(governor->width() * 3 / 4, governor->height() / 2);
    QTest::mousePress(governor, Qt::LeftButton, {}, right);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Pot_Positions[46] >= 140; }));
    QTest::mouseRelease(governor, Qt::LeftButton, {}, right);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[575] > 60.05f; }));
    // The pointer turns: it stands elsewhere at each of three refreshes.
    float seen = scope->Value();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Running_Program::Refreshed(panel, 1));
        EXPECT_NE(scope->Value(), seen);
        seen = scope->Value();
    }
    Running_Program::Save_Screen(QStringLiteral("switchboard_da_turning"));

    // CLOSE as the pointer passes in phase puts the D/A on the busbar (a
    // breaker closed out of phase would trip).
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Near_In_Phase(); }));
    Click(panel, "ACB_Close_cmd", 1);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_At(430) == '1'; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "ACB_Close_cmd", 1)), 0xFF00);
    EXPECT_FLOAT_EQ(STEAM_reals[575], STEAM_reals[38]) << "on the busbar's frequency";
}
