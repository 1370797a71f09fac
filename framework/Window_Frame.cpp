#include "Window_Frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <limits>

namespace {

const char *const Pending_Outer = "lngsimOuterPosition";
// The client size a settling window was given, which it keeps too.
const char *const Pending_Size = "lngsimClientSize";

// The client rectangle a window last had while it showed normal (not
// minimised, maximised or full screen), and the one before it: a window
// manager that maximises a window may report the new size just before it
// reports the new state.
const char *const Normal_Place = "lngsimNormalPlace";
const char *const Normal_Before = "lngsimNormalBefore";
// Set on a window the window manager minimised, maximised or made full
// screen (not the program), until it stands normal again.
const char *const State_By_Manager = "lngsimStateByManager";
// A window that stands the whole exercise (Keep_Up).
const char *const Stays_Up = "lngsimStaysUp";

constexpr Qt::WindowStates Off_Normal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

bool Stands_Normal(const QWidget *w)
{
    return !(w->windowState() & Off_Normal);
}

// Notes where w stands while it shows normal and has settled in its place.
// A window the window manager maximised and whose own resize handler then
// moved or resized it (keeping its proportions, its top) stands normal for Qt,
// which drops the maximised state at such a move without a word, yet it has
// the manager's size: that is no normal place, and the next way in brings it
// back as one maximised.
void Note_Normal_Place(QWidget *w)
{
    if (!w->isVisible() || !Stands_Normal(w) || w->property(Pending_Outer).isValid()
        || w->property(State_By_Manager).toBool())
        return;
    const QRect g = w->geometry();
    const QVariant last = w->property(Normal_Place);
    if (last.isValid() && last.toRect() == g)
        return;
    w->setProperty(Normal_Before, last);
    w->setProperty(Normal_Place, g);
}

// The frame of the decorated windows seen so far (all alike under one window
// manager); empty until one has shown.
QMargins &Learnt()
{
    static QMargins margins;
    return margins;
}

// The offscreen and minimal platforms have no window manager: a window's
// frame is what the platform reports, and Qt places it by that frame itself.
bool Window_Manager()
{
    static const bool present = QGuiApplication::platformName() != QLatin1String("offscreen")
                                && QGuiApplication::platformName() != QLatin1String("minimal");
    return present;
}

QMargins Platform_Frame(const QWidget *w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

// A window the window manager places (and may place its own way).
bool Managed(const QWidget *w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
           && type != Qt::Desktop && !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

// A managed window that the window manager frames.
bool Decorated(const QWidget *w)
{
    return Managed(w) && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame the window manager gave w, when it shows and has one.
// A frame seen half-way (its size known, not yet where the client stands in
// it) is none yet.
QMargins Own_Frame(const QWidget *w)
{
    if (!w->isVisible())
        return {};
    const QMargins m = Platform_Frame(w);
    return m.top() > 0 || m.left() > 0 ? m : QMargins();
}

// A maximised or full-screen window loses borders: it teaches nothing.
void Learn_From(const QWidget *w)
{
    if (!Decorated(w) || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins m = Own_Frame(w);
    if (!m.isNull() && m.top() >= 0 && m.left() >= 0)
        Learnt() = m;
}

QMargins Known_Frame()
{
    if (Learnt().isNull()) {
        // Only a window that shows can teach, and only one that shows has a
        // window of the window system: those few are asked, not every widget
        // of the program (a hidden window is placed many times while the
        // panels load, before any frame is known).
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || !window->handle())
                continue;
            if (const QWidget *w = QWidget::find(window->winId()))
                Learn_From(w);
        }
    }
    return Learnt();
}

// The client size a settling window is meant to have. A hidden one has the
// size it was last given: the window system reports nothing of it, and its
// resize is told (and noted) only when it shows.
QSize Meant_Size(const QWidget *w)
{
    const QVariant size = w->property(Pending_Size);
    return size.isValid() && w->isVisible() ? size.toSize() : w->size();
}

// A window placed before the window manager has framed it and put it in its
// place is settling: while it does, its place is the one it was given. The
// window manager builds the frame first and places it after, and the window
// meanwhile reports where the frame was being built (the corner of the
// screen, say); taken as the window's place, that report would be written
// back by the next placing of one edge (Set_Top keeps the left it reads) or
// by the on-screen rule, and the window would stay there.
//
// Its size likewise: the window manager may report the size the window had
// when it was mapped after the program gave it another (a tool window scaled
// down to its room as it opens), and Qt takes the report as the window's.
//
// A settling window is done once it shows, is framed and on the screen and
// the window system has reported no move or resize for a moment. Where the
// window manager reported it elsewhere or otherwise sized than it was meant
// to be, it is put back, judged by its client area (the frame Qt reports may
// lag behind), a few times at most: a window manager that keeps placing it
// its own way has the last word, as has one that never frames it. Without
// such a report nothing is moved: the place Qt shows is then the one asked
// for.
class Frame_Corrector : public QObject
{
public:
    static Frame_Corrector &Instance()
    {
        static auto *corrector = new Frame_Corrector(qApp);
        return *corrector;
    }

    // Follows w until it has settled where it was meant to be: its outer
    // top-left corner at p, its client area of the size it is meant to have
    // (its present size, unless it was settling already).
    void Watch(QWidget *w, const QPoint &p)
    {
        w->setProperty(Pending_Outer, p);
        w->setProperty(Pending_Size, Meant_Size(w));
        w->removeEventFilter(this);
        w->installEventFilter(this);
        Last_Report(w, Clock().elapsed());
        if (w->isVisible())
            Check_Soon(w);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize && t != QEvent::Expose)
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->property(Pending_Outer).isValid()) {
            w->removeEventFilter(this);
            return false;
        }
        const bool reported = (t == QEvent::Move || t == QEvent::Resize) && e->spontaneous();
        if (reported)
            w->setProperty(Placed_By_Manager, true);
        // Sized by the program while it settles: the size it is meant to have.
        if (t == QEvent::Resize && !e->spontaneous())
            w->setProperty(Pending_Size, w->size());
        if (reported || t == QEvent::Show)
            Last_Report(w, Clock().elapsed());
        if (t == QEvent::Show)
            Check_Soon(w);
        return false;
    }

private:
    using QObject::QObject;

    static constexpr int Check_Ms = 25;
    static constexpr qint64 Quiet_Ms = 100;     // no report for so long: placed
    static constexpr qint64 Framing_Ms = 5000;  // a frame not come by then: none
    static constexpr int Corrections = 5;
    static constexpr const char *Checking = "lngsimSettleCheck";
    static constexpr const char *Reported = "lngsimSettleReport";
    static constexpr const char *Corrected = "lngsimSettleMoves";
    static constexpr const char *Placed_By_Manager = "lngsimSettleReported";

    static QElapsedTimer &Clock()
    {
        static QElapsedTimer clock = [] {
            QElapsedTimer c;
            c.start();
            return c;
        }();
        return clock;
    }

    static void Last_Report(QWidget *w, qint64 at) { w->setProperty(Reported, at); }

    static bool Framed(const QWidget *w)
    {
        const QWindow *handle = w->windowHandle();
        return handle && handle->isExposed() && (!Decorated(w) || !Own_Frame(w).isNull());
    }

    // One check at a time per window, every Check_Ms while it settles.
    static void Check_Soon(QWidget *w)
    {
        if (w->property(Checking).toBool())
            return;
        w->setProperty(Checking, true);
        QPointer<QWidget> window(w);
        QTimer::singleShot(Check_Ms, qApp, [window] {
            if (!window)
                return;
            window->setProperty(Checking, QVariant());
            Check(window);
        });
    }

    static void Settled(QWidget *w)
    {
        w->setProperty(Pending_Outer, QVariant());
        w->setProperty(Pending_Size, QVariant());
        w->setProperty(Corrected, QVariant());
        w->setProperty(Reported, QVariant());
        w->setProperty(Placed_By_Manager, QVariant());
        w->removeEventFilter(&Instance());
        Learn_From(w);
        Keep_On_Screen(w);
        Note_Normal_Place(w);
    }

    static void Check(QWidget *w)
    {
        // A hidden window settles once it shows again.
        if (!w->property(Pending_Outer).isValid() || !w->isVisible())
            return;
        const qint64 now = Clock().elapsed();
        const qint64 quiet = now - w->property(Reported).toLongLong();
        if (!Framed(w)) {
            if (quiet < Framing_Ms)
                Check_Soon(w);
            else
                Settled(w);
            return;
        }
        if (quiet < Quiet_Ms) {
            Check_Soon(w);
            return;
        }
        // Judged by the client area inside the frame: the frame Qt reports
        // may still lag behind the one the window manager has drawn.
        const QPoint p = w->property(Pending_Outer).toPoint();
        const QMargins m = Frame_Margins(w);
        const QRect meant(p + QPoint(m.left(), m.top()), Meant_Size(w));
        // Without a report of the window system the place is the one asked
        // for, as Qt echoes it: nothing to put right.
        const int moves = w->property(Corrected).toInt();
        if (!w->property(Placed_By_Manager).toBool()
            || w->geometry() == meant || moves >= Corrections) {
            Settled(w);
            return;
        }
        w->setProperty(Corrected, moves + 1);
        Last_Report(w, now);
        w->setGeometry(meant);
        Check_Soon(w);
    }
};

} // namespace

QMargins Frame_Margins(const QWidget *w)
{
    if (!Window_Manager())
        return w ? Platform_Frame(w) : QMargins();
    if (!Decorated(w))
        return {};
    const QMargins own = Own_Frame(w);
    if (!own.isNull()) {
        Learn_From(w);
        return own;
    }
    return Known_Frame();
}

QRect Outer_Geometry(const QWidget *w)
{
    const QMargins m = Frame_Margins(w);
    const QVariant settling = w->property(Pending_Outer);
    if (!settling.isValid())
        return w->geometry().marginsAdded(m);
    return QRect(settling.toPoint(), Meant_Size(w).grownBy(m));
}

void Move_Outer(QWidget *w, const QPoint &p)
{
    if (!w)
        return;
    if (!Window_Manager()) {
        w->move(p);
        Keep_On_Screen(w);
        return;
    }
    const QMargins m = Frame_Margins(w);
    const bool settling = w->property(Pending_Outer).isValid();
    if (!settling && w->isVisible() && (!Own_Frame(w).isNull() || !Decorated(w))) {
        w->move(p);
        Keep_On_Screen(w);
        return;
    }
    // The client area goes inside the frame the window has or will get; the
    // place holds while the window settles (Frame_Corrector).
    w->setGeometry(QRect(p + QPoint(m.left(), m.top()), Meant_Size(w)));
    if (Managed(w))
        Frame_Corrector::Instance().Watch(w, p);
}

void Resize_Outer(QWidget *w, const QSize &size)
{
    if (!w)
        return;
    const QMargins m = Frame_Margins(w);
    w->resize(std::max(0, size.width() - m.left() - m.right()),
              std::max(0, size.height() - m.top() - m.bottom()));
    Keep_On_Screen(w);
}

// ---------------------------------------------------------------------------
// The frame inside the screen

QRect Kept_Inside(const QRect &outer, const QRect &area)
{
    if (area.isEmpty() || outer.isEmpty())
        return outer;
    QSize size = outer.size();
    if (size.width() > area.width() || size.height() > area.height()) {
        const double f = std::min(double(area.width()) / size.width(),
                                  double(area.height()) / size.height());
        // Rounded down, so that the scaled frame never exceeds the area.
        size = QSize(std::clamp(int(size.width() * f), 1, area.width()),
                     std::clamp(int(size.height() * f), 1, area.height()));
    }
    const int x = std::clamp(outer.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(outer.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

namespace {

Screen_Area_Source &Area_Source()
{
    static Screen_Area_Source source;
    return source;
}

QRect Available_Area_Of(const QRect &outer)
{
    if (Area_Source())
        return Area_Source()(outer);
    const QScreen *best = nullptr;
    qint64 covered = 0, nearest = std::numeric_limits<qint64>::max();
    const QScreen *closest = nullptr;
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const QRect common = g.intersected(outer);
        const qint64 a = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (a > covered) {
            covered = a;
            best = s;
        }
        const QPoint d = g.center() - outer.center();
        const qint64 dist = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (dist < nearest) {
            nearest = dist;
            closest = s;
        }
    }
    if (!best)
        best = closest ? closest : QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : QRect();
}

bool Keeps_Its_Own_Place(const QWidget *w)
{
    return !w || !w->isWindow() || !w->isVisible()
           || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

const char *const Keeping = "lngsimKeepingOnScreen";

} // namespace

void Set_Screen_Area_Source(Screen_Area_Source source)
{
    Area_Source() = std::move(source);
}

QRect Available_Area(const QWidget *w)
{
    if (!w)
        return {};
    return Available_Area_Of(Outer_Geometry(w));
}

void Keep_On_Screen(QWidget *w)
{
    // A resize handler that sizes the window again (from the host window's
    // width, say) is held to the rule as well, a level or two down.
    const int depth = w ? w->property(Keeping).toInt() : 0;
    if (Keeps_Its_Own_Place(w) || depth > 2)
        return;
    w->setProperty(Keeping, depth + 1);
    // The resize handler may give the window a size of its own (its
    // proportions, a minimum): what it gives is scaled again, a few times at
    // most.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QRect outer = Outer_Geometry(w);
        const QRect area = Available_Area_Of(outer);
        const QRect kept = Kept_Inside(outer, area);
        if (kept.size() == outer.size())
            break;
        const QMargins m = Frame_Margins(w);
        w->resize(std::max(1, kept.width() - m.left() - m.right()),
                  std::max(1, kept.height() - m.top() - m.bottom()));
        if (w->size() == outer.size().shrunkBy(m))
            break; // it cannot be made smaller
    }
    const QRect outer = Outer_Geometry(w);
    const QRect kept = Kept_Inside(outer, Available_Area_Of(outer));
    if (kept.topLeft() != outer.topLeft()) {
        // Moved by the rule, not where its opener put it (the menus read
        // this: Keep_Clear_Of_Menus, Companion_Window.h).
        w->setProperty("lngsimMovedOnScreen", true);
        w->setProperty(Keeping, 3); // the move itself needs no keeping
        Move_Outer(w, kept.topLeft());
    }
    w->setProperty(Keeping, depth > 0 ? QVariant(depth) : QVariant());
}

namespace {

// Applies the rule when a watched window shows, and, once the event in hand
// is done, after it moved or was resized while it shows (a handler may still
// be placing it).
// Puts w, shown normal, back in the place and size it last had normal; the
// window manager puts the frame back in its own time, and the place and
// size hold meanwhile (Frame_Corrector).
void Back_In_Place(QWidget *w)
{
    const QVariant normal = w->property(Normal_Place);
    if (!normal.isValid() || w->geometry() == normal.toRect())
        return;
    const QRect g = normal.toRect();
    w->setGeometry(g);
    if (Window_Manager() && Managed(w)) {
        const QMargins m = Frame_Margins(w);
        w->setProperty(Pending_Size, g.size());
        Frame_Corrector::Instance().Watch(w, g.topLeft() - QPoint(m.left(), m.top()));
    }
}

class Screen_Keeper : public QObject
{
public:
    static Screen_Keeper &Instance()
    {
        static auto *keeper = new Screen_Keeper(qApp);
        return *keeper;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::WindowStateChange && static_cast<QWidget *>(o)->isWindow())
            State_Changed(static_cast<QWidget *>(o), static_cast<QWindowStateChangeEvent *>(e));
        if (t == QEvent::Hide && static_cast<QWidget *>(o)->isWindow()) {
            Remember_Place(static_cast<QWidget *>(o));
            // The program's hide; the window system's (a minimise) leaves
            // the window shown, iconic.
            if (!e->spontaneous())
                Normal_Again(static_cast<QWidget *>(o));
        }
        if (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize)
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow())
            return false;
        if (t != QEvent::Show)
            Note_Normal_Place(w);
        if (w->property(Keeping).toInt() > 0)
            return false;
        // A window shown again keeps the place it had: the window manager
        // frames it anew and meanwhile reports it where the frame is built.
        if (t == QEvent::Show)
            Settle_Again(w);
        // At once when it shows, and again once its own show handler, which
        // may place it, has run.
        if (t == QEvent::Show)
            Keep_On_Screen(w);
        if (!w->isVisible() || w->property(Pending_Keep).toBool())
            return false;
        w->setProperty(Pending_Keep, true);
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, qApp, [window] {
            if (!window)
                return;
            window->setProperty(Pending_Keep, QVariant());
            Keep_On_Screen(window);
        });
        return false;
    }

private:
    using QObject::QObject;
    static constexpr const char *Pending_Keep = "lngsimKeepPending";
    static constexpr const char *Shown_At = "lngsimShownAt";

    static void Settle_Again(QWidget *w)
    {
        if (!Window_Manager() || !Managed(w) || w->property(Pending_Outer).isValid())
            return;
        const QVariant before = w->property(Shown_At);
        if (before.isValid())
            Frame_Corrector::Instance().Watch(w, before.toPoint());
    }

    // What the window manager did to a window is undone by the next way in
    // to it; a window minimised is taken off the screen at once, so that any
    // way in (each shows it) brings it up normal. A window that stays up is
    // given its state back at once.
    static void State_Changed(QWidget *w, QWindowStateChangeEvent *e)
    {
        const Qt::WindowStates now = w->windowState();
        const Qt::WindowStates before = e->oldState();
        QPointer<QWidget> window(w);
        if (w->property(Stays_Up).toBool()) {
            if (e->spontaneous() && ((now ^ before) & Off_Normal)) {
                QTimer::singleShot(0, qApp, [window, before] {
                    if (window && window->windowState() != (before & ~Qt::WindowMinimized))
                        window->setWindowState(before & ~Qt::WindowMinimized);
                });
            }
            return;
        }
        if (!(now & Off_Normal)) {
            w->setProperty(State_By_Manager, QVariant());
            // Made normal by the window manager (its restore button, or the
            // window's own resize while maximised): where it stood normal.
            if (e->spontaneous() && (before & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                QTimer::singleShot(0, qApp, [window] {
                    if (window && window->isVisible() && Stands_Normal(window))
                        Back_In_Place(window);
                });
            return;
        }
        if (!e->spontaneous())
            return;
        w->setProperty(State_By_Manager, true);
        // Reported as maximised just after its new size: the place before
        // that one is the normal one.
        if (!(before & Off_Normal) && (now & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && w->property(Normal_Place).toRect() == w->geometry()
            && w->property(Normal_Before).isValid())
            w->setProperty(Normal_Place, w->property(Normal_Before));
        if (now & Qt::WindowMinimized) {
            QTimer::singleShot(0, qApp, [window] {
                if (window && window->isVisible() && window->isMinimized())
                    window->hide();
            });
        }
    }

public:
    // Where the window stood when it was last hidden, for its next showing;
    // the place it had normal when it is hidden maximised or minimised.
    static void Remember_Place(QWidget *w)
    {
        if (!Window_Manager() || !Managed(w) || w->property(Pending_Outer).isValid())
            return;
        const QVariant normal = w->property(Normal_Place);
        if (!Stands_Normal(w) && normal.isValid())
            w->setProperty(Shown_At, normal.toRect().topLeft()
                                         - QPoint(Frame_Margins(w).left(), Frame_Margins(w).top()));
        else
            w->setProperty(Shown_At, Outer_Geometry(w).topLeft());
    }

    // A window hidden while the window manager had it minimised, maximised
    // or full screen is normal again, in its normal place and size, before
    // anything places it for its next showing.
    static void Normal_Again(QWidget *w)
    {
        if (!w->property(State_By_Manager).toBool())
            return;
        w->setProperty(State_By_Manager, QVariant());
        w->setWindowState(w->windowState() & ~Off_Normal);
        const QVariant normal = w->property(Normal_Place);
        if (normal.isValid())
            w->setGeometry(normal.toRect());
    }
};

} // namespace

void Keep_On_Screen_Always(QWidget *w)
{
    if (!w)
        return;
    w->removeEventFilter(&Screen_Keeper::Instance());
    w->installEventFilter(&Screen_Keeper::Instance());
}

void Keep_Up(QWidget *w)
{
    if (w)
        w->setProperty(Stays_Up, true);
}

bool Kept_Up(const QWidget *w)
{
    return w && w->property(Stays_Up).toBool();
}

void Show_Normal(QWidget *w)
{
    // A window that stays up keeps the state the program gave it (the host
    // window stands maximised).
    if (!w || !w->isWindow() || !w->isVisible() || Kept_Up(w)
        || (Stands_Normal(w) && !w->property(State_By_Manager).toBool()))
        return;
    w->setProperty(State_By_Manager, QVariant());
    w->setWindowState(w->windowState() & ~Off_Normal);
    Back_In_Place(w);
}
