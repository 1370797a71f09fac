#include "Window_State.h"

#include "PanelRegistry.h"
#include "Window_Frame.h"
#include "Window_Manager_Hints.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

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
// Set on a window of fixed size the window manager resized, until it is
// given its size back.
const char *const Resized_By_Manager_Pending = "lngsimResizedByManager";

// Does what(w) once the events in hand are done, once however often it is
// asked meanwhile: pending marks w until then.
template <typename What>
void Once_Events_Are_Done(QWidget *w, const char *pending, What what)
{
    if (w->property(pending).toBool())
        return;
    w->setProperty(pending, true);
    QPointer<QWidget> window(w);
    QTimer::singleShot(0, qApp, [window, pending, what] {
        if (!window)
            return;
        window->setProperty(pending, QVariant());
        what(window.data());
    });
}

constexpr Qt::WindowStates Off_Normal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

bool Stands_Normal(const QWidget *w)
{
    return !(w->windowState() & Off_Normal);
}

// Whether some of w's frame stands off its screen, where the window system
// has it (a settling window's outer geometry is the place it was given).
bool Off_Its_Screen(const QWidget *w)
{
    const QRect outer = w->geometry().marginsAdded(Frame_Margins(w));
    const QRect area = Available_Area(w);
    return !area.isEmpty() && Kept_Inside(outer, area) != outer;
}

} // namespace

// Notes where w stands while it shows normal and has settled in its place.
// A window the window manager maximised and whose own resize handler then
// moved or resized it (keeping its proportions, its top) stands normal for Qt,
// which drops the maximised state at such a move without a word, yet it has
// the manager's size: that is no normal place, and the next way in brings it
// back as one maximised. A place off the screen, wholly or in part, is none
// either.
void Note_Normal_Place(QWidget *w)
{
    if (!w->isVisible() || !Stands_Normal(w) || Settling(w)
        || w->property(State_By_Manager).toBool() || w->property(Resized_By_Manager_Pending).toBool()
        || Off_Its_Screen(w))
        return;
    const QRect g = w->geometry();
    const QVariant last = w->property(Normal_Place);
    if (last.isValid() && last.toRect() == g)
        return;
    w->setProperty(Normal_Before, last);
    w->setProperty(Normal_Place, g);
}

namespace {

// Puts w, shown normal, back in the place and size it last had normal; the
// window manager puts the frame back in its own time, and the place and
// size hold meanwhile (Hold_Outer_Place).
void Back_In_Place(QWidget *w)
{
    const QVariant normal = w->property(Normal_Place);
    if (!normal.isValid() || w->geometry() == normal.toRect())
        return;
    const QRect g = normal.toRect();
    w->setGeometry(g);
    // (A window that stays up has no frame to settle, and goes back again
    // however often the manager places it anew.)
    if (Placed_By_Window_Manager(w) && !Kept_Up(w)) {
        const QMargins m = Frame_Margins(w);
        Hold_Outer_Place(w, g.topLeft() - QPoint(m.left(), m.top()), g.size());
    }
}

// Applies the on-screen rule when a watched window shows, and, once the
// event in hand is done, after it moved or was resized while it shows (a
// handler may still be placing it); and gives a window back the state it
// stood in, whatever the window manager did to it meanwhile.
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
        if (t == QEvent::Close && Refused_Close(static_cast<QWidget *>(o))) {
            e->ignore();
            return true;
        }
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
        // A window that stays up, or one of fixed size, never takes a size
        // the window manager gives it (full screen, say, or a pager's
        // request) for its own: its resize handler, which would scale it and
        // its controls to that size (keeping their proportions, beyond the
        // screen) or place it by it, and ask the manager for that, does not
        // hear of it; it goes back to its own size (one made full screen as
        // its state is given back).
        if (t == QEvent::Resize && e->spontaneous()
            && (Not_Its_Own_Size(w) || Resized_By_Manager(w))) {
            Put_Back(w);
            return true;
        }
        if (t != QEvent::Show && e->spontaneous()
            && (Resized_By_Manager(w) || Placed_Anew_By_Manager(w))) {
            Put_Back(w);
            return false;
        }
        if (t != QEvent::Show)
            Note_Normal_Place(w);
        // A window that stays up stands where the program put it as it
        // shows: it has no frame, and nothing moves it meanwhile.
        if (t == QEvent::Show && Kept_Up(w))
            Note_Normal_Place(w);
        if (t == QEvent::Move && e->spontaneous())
            w->setProperty(Moved_By_Manager, true);
        if (t == QEvent::Show && !e->spontaneous())
            Unminimise_Before_Mapping(w);
        // The window system's showing: back from a minimise the program did
        // not hide (a window given its state back while a modal box stands),
        // it stands as it stood, framed, of its own size and in its place,
        // which nothing placed anew. (The start-up window, as large as the
        // screen, stands with its title bar beyond it.)
        if (t == QEvent::Show && e->spontaneous())
            return false;
        if (Keeping_On_Screen(w))
            return false;
        // A window shown again keeps the place it had: the window manager
        // frames it anew and meanwhile reports it where the frame is built.
        if (t == QEvent::Show)
            Settle_Again(w);
        // At once when it shows, and again once its own show handler, which
        // may place it, has run.
        if (t == QEvent::Show)
            Keep_On_Screen(w);
        if (!w->isVisible())
            return false;
        Once_Events_Are_Done(w, Pending_Keep, [](QWidget *window) {
            // Moved off its screen by the window manager (a pager's request,
            // a drag beyond the edge): back where it last stood on it, rather
            // than at the edge nearest to where it went (a corner, under
            // the menus, say). Also while it still settles (a box just
            // shown, moved at once): the manager has framed it on the
            // screen, and a report off it is no framing but a move, which
            // the settling would otherwise take for the place it was given.
            const bool moved = window->property(Moved_By_Manager).toBool();
            window->setProperty(Moved_By_Manager, QVariant());
            if (moved && Stands_Normal(window) && Off_Its_Screen(window))
                Back_In_Place(window);
            Keep_On_Screen(window);
        });
        return false;
    }

private:
    using QObject::QObject;
    static constexpr const char *Pending_Keep = "lngsimKeepPending";
    static constexpr const char *Moved_By_Manager = "lngsimMovedByManager";
    static constexpr const char *Shown_At = "lngsimShownAt";

    // A window of the station's that stands the whole exercise refuses a
    // close (its close box, Alt+F4, the window manager's request) while it is
    // loaded: only the program's end unloads it (Unload_Window takes it out
    // of the registry first).
    static bool Refused_Close(const QWidget *w)
    {
        return w->isWindow() && Kept_Up(w) && Panel(w->objectName()) == w;
    }

    // A window of fixed size that the window manager gave another size (a
    // pager's or a program's request, which openbox grants whatever the
    // window's functions say): its own size is the one it last had normal.
    // (A window that is still settling, or that the on-screen rule is
    // sizing, is the program's to place.)
    static bool Resized_By_Manager(const QWidget *w)
    {
        if (!Has_Window_Role(w) || Window_Role_Of(w) != Window_Role::Fixed || Kept_Up(w)
            || !w->isVisible() || !Stands_Normal(w) || w->property(State_By_Manager).toBool()
            || Settling(w) || Keeping_On_Screen(w))
            return false;
        const QVariant normal = w->property(Normal_Place);
        return normal.isValid() && normal.toRect().size() != w->size();
    }

    // A window that stands the whole exercise (the host window, the menus,
    // the bar, the strip, the second screen's background) that the window
    // manager moved or gave another size (a pager's or a program's request,
    // which openbox grants a dock and the desktop whatever their functions
    // say): nothing opens it again, so it goes back to the place and size
    // the program gave it.
    static bool Placed_Anew_By_Manager(const QWidget *w)
    {
        if (!Kept_Up(w) || !w->isVisible() || !Stands_Normal(w) || Settling(w)
            || Keeping_On_Screen(w))
            return false;
        const QVariant normal = w->property(Normal_Place);
        return normal.isValid() && normal.toRect() != w->geometry();
    }

    // A size the window manager gives a window, that its resize handler is
    // not to hear of: any size it gives one that stays up (the program's
    // own are the only sizes such a window takes; the manager's report of
    // its own size once more, after a full screen, would have the menu's
    // handler size it by its design again, and the on-screen rule back,
    // and the manager report that, over and over), and one not its own that
    // it gives one of fixed size while it holds it full screen or maximised
    // (it is given its state back).
    static bool Not_Its_Own_Size(const QWidget *w)
    {
        if (!w->isVisible() || !w->property(Normal_Place).isValid())
            return false;
        if (Kept_Up(w))
            return true;
        const bool fixed_off_normal = Has_Window_Role(w) && Window_Role_Of(w) == Window_Role::Fixed
                                      && (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        return fixed_off_normal && !Settling(w) && !Keeping_On_Screen(w)
               && w->property(Normal_Place).toRect().size() != w->size();
    }

    // Back to the size and the place it last had normal, once the window
    // system's reports in hand are done (however many came: one put-back).
    // Meanwhile no place is noted as its normal one: its own resize handler,
    // which a report raises, may size it again (keeping its proportions). A
    // window that stays up goes back however often the manager places it
    // anew, but at most Most_Put_Back_Tries times a spell of
    // Put_Back_Spell_Ms, and once more as the spell ends where the manager
    // had it elsewhere meanwhile: a manager that keeps placing it its own way
    // never has the last word, and the two do not trade the window back and
    // forth as fast as the X server goes.
    static void Put_Back(QWidget *w)
    {
        Once_Events_Are_Done(w, Resized_By_Manager_Pending, [](QWidget *window) {
            const QVariant normal = window->property(Normal_Place);
            if (!window->isVisible() || !Stands_Normal(window) || !normal.isValid()
                || window->geometry() == normal.toRect())
                return;
            if (Kept_Up(window) && !Try_Within_Spell(window))
                return;
            Back_In_Place(window);
        });
    }

    // Counts a put-back of a window that stays up in the spell; false, and
    // the put-back held until the spell ends, when the spell has had its
    // tries.
    static bool Try_Within_Spell(QWidget *w)
    {
        const int tries = w->property(Put_Back_Tries).toInt();
        if (tries == 0) {
            QPointer<QWidget> window(w);
            QTimer::singleShot(Put_Back_Spell_Ms, qApp, [window] {
                if (!window)
                    return;
                const bool held = window->property(Put_Back_Held).toBool();
                window->setProperty(Put_Back_Tries, QVariant());
                window->setProperty(Put_Back_Held, QVariant());
                if (held)
                    Put_Back(window);
            });
        }
        if (tries >= Most_Put_Back_Tries) {
            w->setProperty(Put_Back_Held, true);
            return false;
        }
        w->setProperty(Put_Back_Tries, tries + 1);
        return true;
    }
    static constexpr const char *Put_Back_Tries = "lngsimPutBackTries";
    static constexpr const char *Put_Back_Held = "lngsimPutBackHeld";
    static constexpr int Most_Put_Back_Tries = 10;
    static constexpr int Put_Back_Spell_Ms = 1000;

    static void Settle_Again(QWidget *w)
    {
        if (!Placed_By_Window_Manager(w) || Settling(w))
            return;
        const QVariant before = w->property(Shown_At);
        if (before.isValid())
            Hold_Outer_Place(w, before.toPoint());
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
        if (w->property(Stays_Up).toBool() || Held_Up_By_A_Box(w, now)) {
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
        // Taken off normal while it still settles where the program put it
        // (a box moved clear of the menus as it shows, on a busy machine):
        // that place is its normal one, though it was not noted yet (a
        // settling window's place is noted once it has settled), not the
        // one it had before the program moved it.
        if (!(before & Off_Normal) && Settling(w)) {
            w->setProperty(Normal_Place, Outer_Geometry(w).marginsRemoved(Frame_Margins(w)));
            w->setProperty(Normal_Before, QVariant());
        }
        // Reported as maximised just after its new size: the place before
        // that one is the normal one. (Reported before it, as openbox reports
        // a full screen, the window still stands in its normal place, of the
        // size it had in the one before: that place is the normal one,
        // however the window came to it.)
        if (!(before & Off_Normal) && (now & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && w->property(Normal_Place).toRect() == w->geometry()
            && w->property(Normal_Before).isValid()
            && w->property(Normal_Before).toRect().size() != w->size())
            w->setProperty(Normal_Place, w->property(Normal_Before));
        if (now & Qt::WindowMinimized) {
            QTimer::singleShot(0, qApp, [window] {
                if (window && window->isVisible() && window->isMinimized())
                    window->hide();
            });
        }
        // Full screen, a window stands in the manager's layer above the
        // menus and the bar, so that no way in can be clicked: normal again
        // at once, in its layer, its frame and its place.
        if (now & Qt::WindowFullScreen) {
            // (Its own resize handler, keeping its proportions, may have
            // made Qt drop the state unsaid; the manager still holds it.)
            QTimer::singleShot(0, qApp, [window] {
                if (window && window->isVisible())
                    Show_Normal(window);
            });
        }
    }

    // A modal box has no way in: it stands until it is answered, and a
    // minimise (openbox minimises the box with the window it stands over)
    // would leave the trainee a screen where nothing can be clicked. So
    // while one stands, the box and every window the manager minimises are
    // given their state back at once, never hidden.
    static bool Held_Up_By_A_Box(const QWidget *w, Qt::WindowStates now)
    {
        return (w->isModal() || QApplication::activeModalWidget())
               && (now & Qt::WindowMinimized);
    }

public:
    // Where the window stood when it was last hidden, for its next showing;
    // the place it had normal when it is hidden maximised or minimised.
    static void Remember_Place(QWidget *w)
    {
        if (!Placed_By_Window_Manager(w) || Settling(w))
            return;
        const QVariant normal = w->property(Normal_Place);
        if (!Stands_Normal(w) && normal.isValid())
            w->setProperty(Shown_At, normal.toRect().topLeft()
                                         - QPoint(Frame_Margins(w).left(), Frame_Margins(w).top()));
        else
            w->setProperty(Shown_At, Outer_Geometry(w).topLeft());
    }

    // A window hidden while the window manager had it maximised or full
    // screen is normal again, in its normal place and size, before anything
    // places it for its next showing. One the manager had minimised stays so
    // for Qt while it is hidden: made normal, it would be mapped again for
    // the window system, unseen by Qt and never painted, and would take the
    // clicks meant for what lies under it. Its next showing makes it normal.
    static void Normal_Again(QWidget *w)
    {
        if (w->property(State_By_Manager).toBool() && !(w->windowState() & Qt::WindowMinimized))
            Make_Normal(w);
    }

    // A window the window manager had minimised, shown again: normal, in its
    // normal place and size, as the window system maps it (the window
    // manager would take a window mapped minimised on as minimised). Its
    // hints go first: it is mapped now.
    static void Unminimise_Before_Mapping(QWidget *w)
    {
        if (!w->property(State_By_Manager).toBool() || !(w->windowState() & Qt::WindowMinimized))
            return;
        Tell_Window_Manager(w);
        Make_Normal(w);
    }

    static void Make_Normal(QWidget *w)
    {
        w->setProperty(State_By_Manager, QVariant());
        const QVariant normal = w->property(Normal_Place);
        if (normal.isValid())
            w->setGeometry(normal.toRect());
        w->setWindowState(w->windowState() & ~Off_Normal);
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

void Keep_Up(QWidget *w, bool up)
{
    if (w)
        w->setProperty(Stays_Up, up ? QVariant(true) : QVariant());
}

bool Kept_Up(const QWidget *w)
{
    return w && w->property(Stays_Up).toBool();
}

void Show_Normal(QWidget *w)
{
    if (!w || !w->isWindow() || !w->isVisible())
        return;
    // What the window manager still holds away from the trainee comes back.
    Give_Back_From_Window_Manager(w);
    // A window that stays up keeps the state the program gave it.
    if (Kept_Up(w) || (Stands_Normal(w) && !w->property(State_By_Manager).toBool()))
        return;
    w->setProperty(State_By_Manager, QVariant());
    w->setWindowState(w->windowState() & ~Off_Normal);
    Back_In_Place(w);
}

void Show_In_Front(QWidget *w)
{
    if (!w || !w->isWindow())
        return;
    w->show();
    Show_Normal(w);
    w->raise();
    if (!Kept_Up(w))
        w->activateWindow();
}

