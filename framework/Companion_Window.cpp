#include "Companion_Window.h"

#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"
#include "Window_State.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

Companion_Window::Companion_Window(const QString &name, const QString &caption, int interval,
                                   double designWidth, double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Enabled in the drawing: the timer runs from the load, which follows at
    // once, until the window is unloaded.
    Timer1->setEnabled(true);
}

void Companion_Window::Exit_Click()
{
    Unload_Window(this);
}

void Companion_Window::closeEvent(QCloseEvent *e)
{
    Panel_Window::closeEvent(e);
    // Closed by its close box while still loaded: unloaded as by Exit. (An
    // unload closes the window after it has left the list.)
    if (e->isAccepted() && Panel(objectName()) == this)
        Unload_Window(this);
}

void Companion_Window::setVisible(bool visible)
{
    // Whether the opener (or the window's own load) placed it, before the
    // showing's own rules (the frame kept on the screen) move it.
    if (visible && !m_opened && isHidden())
        m_place_given = testAttribute(Qt::WA_Moved);
    Panel_Window::setVisible(visible);
}

void Companion_Window::showEvent(QShowEvent *e)
{
    // Only the opening: shown again after a hide, it stands where it stood.
    if (!m_opened && !e->spontaneous()) {
        m_opened = true;
        if (!m_place_given)
            Place_Tool_Window(this);
    }
    Panel_Window::showEvent(e);
}

void Open_Steam_Calculator(const QWidget *opener)
{
    if (QWidget *w = Load_Panel(QStringLiteral("Steam_Calculator"))) {
        Show_Normal(w);
        Place_Tool_Window(w, Left_Of(opener));
        Show_In_Front(w);
    }
}

// ---------------------------------------------------------------------------
// Where a tool window opens

namespace {

// A window of the kind that opens over the plant panels and beside its
// fellows: a companion, or a window of the kit that is no plant panel.
bool Is_Tool_Window(const QWidget *w)
{
    return qobject_cast<const Companion_Window *>(w)
           || (qobject_cast<const Panel_Window *>(w) && !qobject_cast<const Mimic_Panel *>(w));
}

// The menu of the screen a left edge (twips) stands on: the second-screen
// menu's from its own left edge on, else the main menu. The second-screen
// menu itself, placed as a tool window (opened by name on a station with one
// screen), goes beside the main menu.
QWidget *Menu_At(double left, const QWidget *placed)
{
    QWidget *second = Second_Menu();
    if (left >= 0 && second && second != placed && left >= Left_Of(second))
        return second;
    return Main_Menu();
}

// Pixels right of the menu and below the instructor bar, to the edges of
// the screen the menu stands on (without edges where the area has none).
QRect Room_Beside(const QWidget *menu)
{
    const QRect m = menu ? Outer_Geometry(menu) : QRect();
    const int left = menu ? m.right() + 1 : 0;
    const int top = Pixels_Y(Mimic_Panel::Panel_Top());
    QRect area = menu ? Available_Area(menu) : QRect();
    if (area.isEmpty())
        return {left, top, 1 << 20, 1 << 20};
    return QRect(QPoint(left, std::max(top, area.top())), area.bottomRight());
}

// Whether w's frame covers a menu or the instructor bar that shows.
bool Covers_Menus(const QWidget *w)
{
    const QRect r = Outer_Geometry(w);
    for (const QWidget *m : {static_cast<const QWidget *>(Main_Menu()),
                             static_cast<const QWidget *>(Second_Menu()),
                             static_cast<const QWidget *>(Panel(QStringLiteral("Menus_Instructor")))}) {
        if (m && m != w && m->isVisible() && !(m->windowState() & Qt::WindowMinimized)
            && r.intersects(Outer_Geometry(m)))
            return true;
    }
    return false;
}

// A window that covers a menu or the bar where no opener put it: at the
// screen's left edge, where the menu stands (a window that no one placed
// stands there, at the corner or below the bar), or moved there by the
// on-screen rule (a window too tall for the room below the place its opener
// gave it). A place an opener gave holds.
void Into_The_Room(QWidget *w)
{
    if (!w)
        return;
    const bool moved_in = w->property(Moved_On_Screen).toBool();
    w->setProperty(Moved_On_Screen, QVariant());
    // The second screen's menu opened on a station with one screen has its
    // own place in the room (Place_Menu_Column), wherever it shows first.
    const bool column = qobject_cast<const Navigation_Menu *>(w) != nullptr;
    if (!w->isVisible() || Kept_Up(w) || (!column && !Covers_Menus(w))
        || (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect r = Outer_Geometry(w), area = Available_Area(w);
    const bool unplaced = r.x() <= (area.isEmpty() ? 0 : area.left());
    if (column || unplaced || moved_in)
        Place_Tool_Window(w, Left_Of(w));
}

class Menu_Clearance : public QObject
{
public:
    static Menu_Clearance &Instance()
    {
        static auto *clearance = new Menu_Clearance(qApp);
        return *clearance;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || e->spontaneous())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow())
            return false;
        w->setProperty(Moved_On_Screen, QVariant());
        Into_The_Room(w);
        // Again once the opener, which places many a window after showing
        // it, is done.
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, qApp, [window] { Into_The_Room(window); });
        return false;
    }

private:
    using QObject::QObject;
};

qint64 Overlap(const QRect &a, const QList<QRect> &others)
{
    qint64 sum = 0;
    for (const QRect &o : others) {
        const QRect c = a.intersected(o);
        if (!c.isEmpty())
            sum += qint64(c.width()) * c.height();
    }
    return sum;
}

} // namespace

namespace {

// The second screen's menu opened on a station with one screen is a column
// of entries, not a window to work in over the plant panels: it stands at
// the right edge of the room, clear of the plant panels that show where the
// room right of them holds it at no less than half its size (scaled down to
// that width, its proportions kept), so that it covers none of their
// buttons. False where the room holds no such place.
bool Place_Menu_Column(QWidget *w, const QRect &room)
{
    int clear = room.left();
    for (QWidget *o : Open_Windows()) {
        if (o != w && o->isVisible() && qobject_cast<const Mimic_Panel *>(o))
            clear = std::max(clear, Outer_Geometry(o).right() + 1);
    }
    const QRect strip(QPoint(clear, room.top()), room.bottomRight());
    QSize size = Outer_Geometry(w).size();
    if (strip.width() < size.width() / 2 || strip.isEmpty())
        return false;
    if (size.width() > strip.width() || size.height() > strip.height()) {
        Resize_Outer(w, Kept_Inside(QRect(strip.topLeft(), size), strip).size());
        size = Outer_Geometry(w).size();
    }
    Move_Outer(w, QPoint(std::max(strip.left(), strip.right() + 1 - size.width()), strip.top()));
    return true;
}

} // namespace

void Place_Tool_Window(QWidget *w, double left)
{
    if (!w)
        return;
    const QRect room = Room_Beside(Menu_At(left, w));
    if (qobject_cast<const Navigation_Menu *>(w) && Place_Menu_Column(w, room))
        return;
    QList<QRect> others;
    for (QWidget *o : Open_Windows()) {
        if (o != w && o->isVisible() && Is_Tool_Window(o))
            others << Outer_Geometry(o);
    }
    // Too large for the room: scaled down to it, its proportions kept.
    QSize size = Outer_Geometry(w).size();
    if (size.width() > room.width() || size.height() > room.height()) {
        Resize_Outer(w, Kept_Inside(QRect(room.topLeft(), size), room).size());
        size = Outer_Geometry(w).size();
    }
    // The place it would have: the opener's left edge (or the room's), just
    // below the bar.
    const QPoint wanted(std::clamp(left >= 0 ? Pixels_X(left) : room.left(), room.left(),
                                   std::max(room.left(), room.right() + 1 - size.width())),
                        room.top());
    // The edges at which the cover of the others can change: the room's and
    // each other window's, on either side of it. The least cover is found at
    // one of them (the cover is a sum of products of piecewise linear
    // lengths), the nearest such place to the wanted one is taken.
    const int maxX = std::max(room.left(), room.right() + 1 - size.width());
    const int maxY = std::max(room.top(), room.bottom() + 1 - size.height());
    QList<int> xs = {wanted.x(), room.left(), maxX};
    QList<int> ys = {wanted.y(), maxY};
    for (const QRect &o : others) {
        xs << o.right() + 1 << o.left() - size.width() << o.left() << o.right() + 1 - size.width();
        ys << o.bottom() + 1 << o.top() - size.height() << o.top() << o.bottom() + 1 - size.height();
    }
    QPoint best = wanted;
    qint64 least = -1, nearest = 0;
    for (int x : xs) {
        for (int y : ys) {
            const QPoint p(std::clamp(x, room.left(), maxX), std::clamp(y, room.top(), maxY));
            const qint64 covered = Overlap(QRect(p, size), others);
            const QPoint d = p - wanted;
            const qint64 far = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (least < 0 || covered < least || (covered == least && far < nearest)) {
                least = covered;
                nearest = far;
                best = p;
            }
        }
    }
    Move_Outer(w, best);
}

void Keep_Clear_Of_Menus(QWidget *w)
{
    if (!w)
        return;
    w->removeEventFilter(&Menu_Clearance::Instance());
    w->installEventFilter(&Menu_Clearance::Instance());
}
