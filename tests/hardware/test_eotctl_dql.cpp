// The telegraph control on an offscreen screen: properties, highlight and
// colours, and drags and releases with the mouse.
#include "EOTctl_DQL.h"
#include "Hardware_Windows.h"
#include "PanelRegistry.h"
#include "VB.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int32_t Label_Back(const EOTctl_DQL &c, int k)
{
    const QColor q = c.EOTText(k)->palette().color(QPalette::Window);
    return RGB(q.red(), q.green(), q.blue());
}

// A move with the given buttons held (QTest's own move carries no buttons).
void Move(QWidget *w, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Telegraph_Control : public ::testing::Test {
protected:
    void SetUp() override
    {
        eot.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&eot));
        QApplication::processEvents();   // the first paint fixes the cells
        ASSERT_GT(eot.State().Cell_Height, 0);
    }
    int Px(float twips) const { return static_cast<int>(std::lrint(twips / 15)); }

    EOTctl_DQL eot;
    QSignalSpy moved{&eot, &EOTctl_DQL::LeverMoved};
};

} // namespace

TEST_F(Telegraph_Control, ValuesReadBackAndWritesRaiseNothing)
{
    const struct {
        int v, telegraph;
    } cases[] = {{0, 2}, {127, 129}, {255, 255}};
    for (const auto &c : cases) {
        eot.setProperty("TelegraphValue", c.v);
        EXPECT_EQ(eot.property("TelegraphValue").toInt(), c.telegraph) << c.v;
        eot.setProperty("ThrottleVAlue", c.v);
        EXPECT_EQ(eot.property("ThrottleVAlue").toInt(), c.v) << c.v;
    }
    eot.setProperty("InstructorTelegarphValue", 200);
    eot.setProperty("InstructorThrottleVAlue", 30);
    EXPECT_EQ(eot.property("InstructorTelegarphValue").toInt(), 200);
    EXPECT_EQ(eot.property("InstructorThrottleVAlue").toInt(), 30);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(Telegraph_Control, HighlightFollowsTheInstructorValueAndSurvivesBackColor)
{
    const int32_t green = RGB(0, 255, 0);
    const int32_t white = RGB(255, 255, 255);
    const struct {
        int v, label;
    } cases[] = {{243, 0}, {242, 1}, {127, 5}, {18, 9}, {17, 10}};
    for (const auto &c : cases) {
        eot.setInstructorTelegarphValue(c.v);
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(Label_Back(eot, k), k == c.label ? green : white) << c.v << " label " << k;
    }
    const int32_t pink = RGB(255, 192, 192);
    eot.setBackColor(pink);
    EXPECT_EQ(Label_Back(eot, 10), green);
    EXPECT_EQ(Label_Back(eot, 9), pink);
    EXPECT_EQ(Label_Back(eot, 13), pink);
    eot.setTelegraphPointerColour(RGB(0, 0, 255));
    EXPECT_EQ(Label_Back(eot, 10), RGB(0, 0, 255));
}

TEST_F(Telegraph_Control, PointerColoursRepaintTheScaleAtOnce)
{
    const int before = eot.Scale_Paints();
    eot.setThrottlePointerColour(RGB(255, 0, 255));
    EXPECT_GT(eot.Scale_Paints(), before);
    const int after = eot.Scale_Paints();
    eot.setTelegraphPointerColour(RGB(0, 128, 0));
    EXPECT_GT(eot.Scale_Paints(), after);
}

TEST_F(Telegraph_Control, DraggingTheTelegraphFollowsUnsnappedAndTheReleaseSnaps)
{
    eot.setTelegraphValue(127);
    const QPoint start = eot.Knob_Centre(0);
    QTest::mousePress(&eot, Qt::LeftButton, Qt::NoModifier, start);
    QPoint at = start;
    for (int step = 0; step < 5; ++step) {
        at.ry() -= 2;
        Move(&eot, at);
    }
    EXPECT_EQ(moved.count(), 5);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[0], static_cast<float>(at.y()) * 15);
    Move(&eot, at + QPoint(0, -3), Qt::LeftButton | Qt::RightButton);   // not the left alone
    EXPECT_EQ(moved.count(), 5);
    QTest::mouseRelease(&eot, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(moved.count(), 6);
    const float C = eot.State().Cell_Height;
    const long Y = std::lrint(static_cast<float>(at.y()) * 15);
    const long Cw = std::lrint(C);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[0], C * static_cast<float>(Y / Cw) + C / 2);
}

TEST_F(Telegraph_Control, ADragPastTheTravelMovesNothingItsReleaseClampsOnce)
{
    eot.setThrottleVAlue(254);
    const float y = eot.State().Knob_Y[1];
    const QPoint knob = eot.Knob_Centre(1);
    QTest::mousePress(&eot, Qt::LeftButton, Qt::NoModifier, knob);
    const QPoint above(knob.x(), Px(eot.State().Scale_Top) - 2);
    Move(&eot, above);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[1], y);
    EXPECT_EQ(moved.count(), 0);
    QTest::mouseRelease(&eot, Qt::LeftButton, Qt::NoModifier, above);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[1], eot.State().Scale_Top);
    EXPECT_EQ(eot.ThrottleVAlue(), 255);
}

TEST_F(Telegraph_Control, AReleaseOnTheScaleRightOfAsternMovesTheThrottle)
{
    QWidget *area = eot.picture2();
    const QLabel *astern = eot.EOTText(14);
    const float telegraph = eot.State().Knob_Y[0];
    const QPoint at(astern->x() + 3, area->height() / 3);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[1], static_cast<float>(at.y()) * 15);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[0], telegraph);
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, at + QPoint(0, 20));
    EXPECT_EQ(moved.count(), 1);
}

TEST(Telegraph_Test_Window, OpensByNameWithOneControl)
{
    Register_Hardware_Windows();
    QWidget *w = Load_Panel("EOT_Test");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "EOT_Test");
    EXPECT_EQ(w->findChildren<EOTctl_DQL *>().size(), 1);
    EXPECT_NE(w->findChild<EOTctl_DQL *>("EOTctl_Transparent1"), nullptr);
    Unload_Panel("EOT_Test");
}

// The frame's black strip right of and below the scale area is no part of
// the scale: a release on it moves no knob and raises nothing.
TEST_F(Telegraph_Control, AReleaseOnTheFrameStripMovesNothing)
{
    QWidget *frame = eot.Picture1();
    QWidget *area = eot.picture2();
    ASSERT_GT(frame->width(), area->width());
    ASSERT_GT(frame->height(), area->height());
    const float knobs[2] = {eot.State().Knob_Y[0], eot.State().Knob_Y[1]};
    const QPoint strip[] = {
        {area->width() + 1, area->height() / 3},       // right of the area, upper half
        {frame->width() - 1, frame->height() * 2 / 3},  // its far right, lower half
        {area->width() / 4, area->height() + 1},       // under the area, telegraph side
        {area->width() * 3 / 4, frame->height() - 1},  // under it, throttle side
    };
    for (const QPoint &at : strip) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(moved.count(), 0);
        EXPECT_FLOAT_EQ(eot.State().Knob_Y[0], knobs[0]);
        EXPECT_FLOAT_EQ(eot.State().Knob_Y[1], knobs[1]);
    }
    // Nor does a drag from the strip across the telegraph's knob.
    const QPoint on_strip = frame->pos() + strip[2];
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, strip[2]);
    Move(&eot, eot.Knob_Centre(0));
    Move(&eot, eot.Knob_Centre(0) + QPoint(0, -20));
    QTest::mouseRelease(&eot, Qt::LeftButton, Qt::NoModifier, on_strip);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[0], knobs[0]);
    // The control's own surface beside the frame still acts.
    QTest::mouseClick(&eot, Qt::LeftButton, Qt::NoModifier, QPoint(frame->x() - 3, 5));
    EXPECT_EQ(moved.count(), 1);
    // A knob dragged from the surface and let go over the strip is let go
    // there: the release acts as one anywhere on the control does, the lever
    // of that side at the end of the scale the strip lies below.
    eot.setTelegraphValue(127);
    QTest::mousePress(&eot, Qt::LeftButton, Qt::NoModifier, eot.Knob_Centre(0));
    Move(&eot, eot.Knob_Centre(0) + QPoint(0, 7));
    EXPECT_EQ(moved.count(), 2);
    QTest::mouseRelease(&eot, Qt::LeftButton, Qt::NoModifier, on_strip);
    EXPECT_EQ(moved.count(), 3);
    const int side = on_strip.x() <= eot.EOTText(14)->x() ? 0 : 1;
    EXPECT_FLOAT_EQ(eot.State().Knob_Y[side], eot.State().Scale_Bottom);
}

// At every size the panels give it, the cell captions ("DEAD SLOW" the
// widest) end left of the AHEAD and ASTERN letters.
TEST_F(Telegraph_Control, TheCellCaptionsStandClearOfTheAheadAndAsternLetters)
{
    for (const QSize size : {QSize(169, 200), QSize(240, 284), QSize(300, 355), QSize(400, 473),
                             QSize(520, 615), QSize(700, 828)}) {
        SCOPED_TRACE(std::to_string(size.width()));
        eot.resize(size);
        eot.picture2()->repaint();
        QApplication::processEvents();
        const int letters = std::min(eot.EOTText(13)->x(), eot.EOTText(14)->x());
        for (int k = 0; k <= 10; ++k) {
            const QLabel *l = eot.EOTText(k);
            EXPECT_LT(l->x() + l->width(), letters) << l->text().toStdString();
            EXPECT_GE(l->x(), 0) << l->text().toStdString();
        }
    }
}
