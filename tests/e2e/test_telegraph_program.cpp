// The engine order telegraph in the real program on the stand-in model: the
// instructor gives an order on the bridge panel, the engine room sees and
// answers it, and control is handed to the bridge.
#include "Program_Fixture.h"

#include "EOTctl_DQL.h"
#include "Frm_EOT.h"
#include "Frm_EOT_MECD.h"
#include "Menus_Instructor.h"
#include "PlantArrays.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

constexpr int16_t Telegraph_Entry = 22;   // "Telegraph" of the navigation menu
constexpr int Stop_Label = 5;
const int32_t Green = RGB(0, 255, 0);

// Reads the colour back from the label's palette and packs it with RGB, so it compares directly
// with Green and the other RGB values in this test.
int32_t Label_Back(EOTctl_DQL *eot, int k)
{
    const QColor q = eot->EOTText(k)->palette().color(QPalette::Window);
    return RGB(q.red(), q.green(), q.blue());
}

// A telegraph release in the middle of the STOP cell of the control.
void Release_At_Stop(EOTctl_DQL *eot)
{
    const Telegraph_Geometry &g = eot->State();
    // Half a cell below the cell's top line, so that rounding cannot move the click into a
    // neighbouring cell.
    const float y = g.Line_Y(Stop_Label) + g.Cell_Height / 2;
    // The geometry counts fifteen units to a pixel, while the mouse event wants pixels: a y of
    // 1500 becomes a click at 100.
    QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, static_cast<int>(std::lrint(y / 15))));
}

// A lamp is a pair of controls, members 1 and 0, of which the one showing takes the click. Member
// 1 is tried first; if neither shows, the result is null.
QWidget *Shown_Lamp(QWidget *panel, const char *lamp)
{
    for (int member : {1, 0}) {
        auto *w = Control<QWidget>(panel, QString::fromLatin1(lamp), member);
        // isVisibleTo ignores whether the panel itself is on screen, so the answer depends on the
        // lamp's own state within it.
        if (w && w->isVisibleTo(panel))
            return w;
    }
    return nullptr;
}

// With LNGSIM_SCREENSHOT_DIR set: the whole screen with this window in front.
void Shot(QWidget *front, const char *name)
{
    front->raise();
    front->activateWindow();
    Running_Program::Save_Screen(QString::fromLatin1(name));
}

} // namespace

TEST(TelegraphProgram, AnOrderReachesTheEngineRoomItsAnswerTheBridgeAndControlIsHandedOver)
{
    Running_Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Accept_And_Run());
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Telegraph), Qt::LeftButton);
    auto *bridge = program.Window<Frm_EOT>("Frm_EOT");
    ASSERT_TRUE(bridge && bridge->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(bridge, 1));
    EXPECT_EQ(Label_Back(bridge->EOTctl_DQL1, 0), Green) << "the engine room's lever: FULL";

    Shot(bridge, "bridge_telegraph_engine_room_control");
    Release_At_Stop(bridge->EOTctl_DQL1);
    // Read after the click, since the click sets it; the wait below then looks for this same value
    // in the plant's words.
    const int order = bridge->EOTctl_DQL1->TelegraphValue();
    EXPECT_EQ(Telegraph_Geometry::Highlight_Label(order), Stop_Label);
    ASSERT_TRUE(Running_Program::Wait_Until([order] { return STEAM_words[2] == order; }));

    auto *desk = qobject_cast<Frm_EOT_MECD *>(program.Open_From_Menu(Telegraph_Entry));
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(desk, 1));
    EXPECT_EQ(Label_Back(desk->EOTctl_DQL1, Stop_Label), Green);
    EXPECT_TRUE(bridge->isVisible()) << "the menu's navigation leaves the bridge open";
    Shot(desk, "mecd_telegraph_engine_room_control");

    Release_At_Stop(desk->EOTctl_DQL1);
    const int answer = desk->EOTctl_DQL1->TelegraphValue();
    // The order travels in word 2 and the answer in word 1, so each direction is checked
    // separately.
    ASSERT_TRUE(Running_Program::Wait_Until([answer] { return STEAM_words[1] == answer; }));
    // The bridge repaints on its own refresh, after the word has changed, so its label is polled.
    ASSERT_TRUE(Running_Program::Wait_Until(
        [bridge] { return Label_Back(bridge->EOTctl_DQL1, Stop_Label) == Green; }));

    QTest::mouseClick(Shown_Lamp(bridge, "Transfer_requested_label"), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return VRX_logicals[94] != 0; }));
    // Clicking the transfer lamp sets logical 94; control changes hands only with the click on the
    // bridge's own lamp below, which sets 93.
    ASSERT_TRUE(Running_Program::Refreshed(desk, 2));
    Shot(desk, "mecd_telegraph_transfer_flashing");
    Shot(bridge, "bridge_telegraph_transfer_flashing");
    QTest::mouseClick(Shown_Lamp(bridge, "Bridge_label"), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return VRX_logicals[93] != 0; }));
    // Both panels must redraw after logical 93 changes, or the colours and lamps below could still
    // be those of engine room control.
    ASSERT_TRUE(Running_Program::Refreshed(bridge, 1));
    ASSERT_TRUE(Running_Program::Refreshed(desk, 1));
    EXPECT_EQ(VRX_logicals[96], 0);
    EXPECT_EQ(bridge->EOTctl_DQL1->BackColor(), RGB(255, 192, 192));
    EXPECT_EQ(desk->EOTctl_DQL1->BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(Control<QWidget>(bridge, "Bridge_label", 1)->isVisibleTo(bridge), true);
    EXPECT_EQ(Control<QWidget>(desk, "Bridge_label", 1)->isVisibleTo(desk), true);
    EXPECT_EQ(Control<QWidget>(desk, "ER_label", 1)->isVisibleTo(desk), false);
    Shot(bridge, "bridge_telegraph_bridge_control");
    Shot(desk, "mecd_telegraph_bridge_control");

    // Loaded by name and not from the menu, so it has to be shown here.
    QWidget *test = Load_Panel(QStringLiteral("EOT_Test"));
    ASSERT_NE(test, nullptr);
    test->show();
    Shot(test, "eot_test");
}
