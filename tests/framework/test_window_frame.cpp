// A window placed as it opens keeps the place and the size it was given,
// whatever the window manager reports meanwhile. On a display of the X server
// (CTest runs this under Xvfb and openbox too) a report of the size the
// window had before it was placed, come late, is put right.
#include "Waits.h"
#include "Window_Frame.h"
#include "Window_State.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

#ifdef LNGSIM_HAVE_XCB
#include <xcb/xcb.h>

namespace {

// What a window manager sends a client it has moved or resized: a
// ConfigureNotify of its own making, the client area in root coordinates.
void Report_As_The_Window_Manager(QWidget &w, const QRect &client)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    xcb_configure_notify_event_t e {};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = xcb_window_t(w.winId());
    e.x = int16_t(client.x());
    e.y = int16_t(client.y());
    e.width = uint16_t(client.width());
    e.height = uint16_t(client.height());
    xcb_send_event(c, false, e.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c);
}

// Notes whether the test's report came while the window was still settling
// in the place it was given. The report is told from the window manager's
// own by its place, where the window manager never puts a window: its own
// first report (at the corner of the screen, the size the window was
// mapped at) may come first, and the window settle before the test's.
class Report_Watch : public QObject
{
public:
    explicit Report_Watch(const QRect &report) : m_report(report) {}
    bool seen = false, settling = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const bool reported = (e->type() == QEvent::Resize || e->type() == QEvent::Move)
                              && e->spontaneous();
        if (reported && !seen && static_cast<QWidget *>(o)->geometry() == m_report) {
            seen = true;
            settling = o->property("lngsimOuterPosition").isValid();
        }
        return false;
    }

private:
    QRect m_report;
};

// How long the test's report may take to reach the program before another
// window is tried: it comes within milliseconds when it comes at all.
constexpr int Report_Wait_Ms = 3000;

} // namespace
#endif

TEST(Window_Frame, OnADisplayALateReportOfTheOldSizeIsPutRight)
{
#ifndef LNGSIM_HAVE_XCB
    GTEST_SKIP() << "built without the X server's interface";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "only a window manager reports a window's size on its own";
    // The report alone, and the report followed by the program placing the
    // window again while it settles (as a handler that sets its top does):
    // the place given again keeps the size it was meant to have, not the one
    // reported.
    for (const bool placedAgain : {false, true}) {
        SCOPED_TRACE(placedAgain ? "placed again after the report" : "the report alone");
        // The report must come while the window settles (within a tenth of a
        // second of its framing): a machine that stalls meanwhile is given
        // another window.
        bool tried = false;
        for (int attempt = 0; attempt < 5 && !tried; ++attempt) {
            auto w = std::make_unique<QWidget>();
            w->setWindowTitle(QStringLiteral("Placed"));
            Keep_On_Screen_Always(w.get());
            w->resize(640, 420);
            // Shown at its load's size, then placed and scaled down as a tool
            // window is while it opens.
            w->show();
            Resize_Outer(w.get(), QSize(520, 360));
            Move_Outer(w.get(), QPoint(150, 120));
            const QSize meant = w->size();
            const QRect report(QPoint(37, 53), QSize(640, 420));
            Report_Watch watch(report);
            w->installEventFilter(&watch);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
            Report_As_The_Window_Manager(*w, report);
            // The first window a program shows under openbox often never
            // takes the report (Qt hears nothing of it): another window is
            // tried then, as when the report came after the window settled.
            if (!QTest::qWaitFor([&] { return watch.seen; }, Report_Wait_Ms) || !watch.settling)
                continue;
            if (placedAgain)
                Move_Outer(w.get(), QPoint(150, 120));
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return w->size() == meant && Outer_Geometry(w.get()).topLeft() == QPoint(150, 120)
                       && !w->property("lngsimOuterPosition").isValid();
            }, Long_Wait_Ms)) << "framed at " << w->x() << "," << w->y() << " " << w->width() << "x"
                       << w->height() << " (client), meant " << meant.width() << "x"
                       << meant.height() << " framed at 150,120";
            tried = true;
        }
        if (!tried)
            GTEST_SKIP() << "the machine never let the report come while the window settled";
    }
#endif
}

TEST(Window_Frame, OnADisplayAHiddenWindowPlacedThenResizedReportsItsNewSize)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "only a window manager leaves a placed window settling";
    // A panel or tool window is placed and sized while hidden, before it shows
    // (the navigation places it, then its load or the room scales it).
    QWidget w;
    w.setWindowTitle(QStringLiteral("Hidden"));
    w.resize(640, 420);
    Move_Outer(&w, QPoint(150, 120));
    Resize_Outer(&w, QSize(520, 360));
    EXPECT_EQ(Outer_Geometry(&w), QRect(QPoint(150, 120), QSize(520, 360)))
        << Outer_Geometry(&w).width() << "x" << Outer_Geometry(&w).height();
}
