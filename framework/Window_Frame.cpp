#include "Window_Frame.h"

#include "PanelRegistry.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

const char *const Pending_Outer = "lngsimOuterPosition";
// The client size a settling window was given, which it keeps too.
const char *const Pending_Size = "lngsimClientSize";

// A window manager frames a window its user may resize otherwise than one
// of fixed size (openbox puts a handle along the bottom edge of the first):
// the two kinds of frame are learnt apart.
bool Resizable_Frame(const QWidget *w)
{
    return Window_Role_Of(w) == Window_Role::Sizable;
}

// The frame of the decorated windows of a kind seen so far (all alike under
// one window manager); empty until one has shown.
QMargins &Learnt(bool resizable)
{
    static QMargins margins[2];
    return margins[resizable ? 1 : 0];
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
        Learnt(Resizable_Frame(w)) = m;
}

// The frame w will get: that of its kind, else the other kind's (the two
// differ by a few pixels at most).
QMargins Known_Frame(const QWidget *w)
{
    const bool resizable = Resizable_Frame(w);
    if (Learnt(resizable).isNull()) {
        // Only a window that shows can teach, and only one that shows has a
        // window of the window system: those few are asked, not every widget
        // of the program (a hidden window is placed many times while the
        // panels load, before any frame is known).
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || !window->handle())
                continue;
            if (const QWidget *shown = QWidget::find(window->winId()))
                Learn_From(shown);
        }
    }
    return Learnt(resizable).isNull() ? Learnt(!resizable) : Learnt(resizable);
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
    return Known_Frame(w);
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

// The room of the area a frame at outer stands in, for w: the area less
// the band of the instructor bar, where the frame stands across the bar's
// width. The bar stands above every window but the menus, so that a window
// moved up under it (one taller than the room below it, say) would lose its
// top to it, caption and buttons too. The windows that stand the whole
// exercise stand where the program puts them.
QRect Room_Of(const QWidget *w, const QRect &outer, const QRect &area)
{
    if (area.isEmpty() || Kept_Up(w) || Window_Role_Of(w) == Window_Role::Backdrop)
        return area;
    const QWidget *bar = Panel(QStringLiteral("Menus_Instructor"));
    if (!bar || bar == w || !bar->isVisible() || bar->isMinimized())
        return area;
    const QRect b = Outer_Geometry(bar);
    if (!b.intersects(area) || outer.right() < b.left() || outer.left() > b.right())
        return area;
    QRect room = area;
    room.setTop(std::max(area.top(), b.bottom() + 1));
    return room.isEmpty() ? area : room;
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

QRect Room_For(const QWidget *w)
{
    if (!w)
        return {};
    const QRect outer = Outer_Geometry(w);
    return Room_Of(w, outer, Available_Area_Of(outer));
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
        const QRect area = Room_Of(w, outer, Available_Area_Of(outer));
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
    const QRect kept = Kept_Inside(outer, Room_Of(w, outer, Available_Area_Of(outer)));
    if (kept.topLeft() != outer.topLeft()) {
        // Moved by the rule, not where its opener put it (the menus read
        // this: Keep_Clear_Of_Menus, Companion_Window.h).
        w->setProperty(Moved_On_Screen, true);
        w->setProperty(Keeping, 3); // the move itself needs no keeping
        Move_Outer(w, kept.topLeft());
    }
    w->setProperty(Keeping, depth > 0 ? QVariant(depth) : QVariant());
}


bool Placed_By_Window_Manager(const QWidget *w)
{
    return Window_Manager() && Managed(w);
}

bool Settling(const QWidget *w)
{
    return w && w->property(Pending_Outer).isValid();
}

void Hold_Outer_Place(QWidget *w, const QPoint &p, const QSize &clientSize)
{
    if (!w)
        return;
    if (clientSize.isValid())
        w->setProperty(Pending_Size, clientSize);
    Frame_Corrector::Instance().Watch(w, p);
}

bool Keeping_On_Screen(const QWidget *w)
{
    return w && w->property(Keeping).toInt() > 0;
}
