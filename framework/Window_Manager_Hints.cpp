#include "Window_Manager_Hints.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef LNGSIM_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>
#endif

namespace {

const char *const Role_Property = "lngsimWindowRole";

#ifdef LNGSIM_HAVE_XCB
xcb_connection_t *X_Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom != XCB_ATOM_NONE)
        known.insert(key, atom);
    return atom;
}

xcb_window_t Root(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit items of a window's property (none when it has none).
std::vector<uint32_t> Read(xcb_connection_t *c, xcb_window_t window, const char *property)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(c, property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    std::vector<uint32_t> items;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

void Write(xcb_connection_t *c, xcb_window_t window, const char *property, xcb_atom_t type,
           const std::vector<uint32_t> &items)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, property), type, 32,
                        uint32_t(items.size()), items.data());
}

// A request to the window manager, as a pager makes it (source 2: the user's
// own request, which the manager does not weigh against focus stealing).
void Ask(xcb_connection_t *c, xcb_window_t window, const char *type,
         std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(c, type);
    std::copy(data.begin(), data.end(), e.data.data32);
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
}

constexpr uint32_t All_Desktops = 0xFFFFFFFF;
constexpr uint32_t From_The_User = 2;
constexpr uint32_t Remove = 0;

// The Motif hints: flags, functions, decorations, input mode, status.
namespace Mwm {
constexpr uint32_t Hint_Functions = 1, Hint_Decorations = 2;
constexpr uint32_t Func_Resize = 2, Func_Move = 4, Func_Minimize = 8, Func_Maximize = 16,
                   Func_Close = 32;
constexpr uint32_t Decor_All = 1, Decor_Resize_Handle = 4, Decor_Maximize = 64;
} // namespace Mwm

// A window of fixed size may be moved, minimised and closed, no more: the
// decorations Qt asked for stay, less the resize handles and the maximise
// button.
void Write_Fixed_Functions(xcb_connection_t *c, xcb_window_t window)
{
    std::vector<uint32_t> hints = Read(c, window, "_MOTIF_WM_HINTS");
    hints.resize(5, 0);
    hints[0] |= Mwm::Hint_Functions;
    hints[1] = Mwm::Func_Move | Mwm::Func_Minimize | Mwm::Func_Close;
    if ((hints[0] & Mwm::Hint_Decorations) && hints[2] != Mwm::Decor_All)
        hints[2] &= ~(Mwm::Decor_Resize_Handle | Mwm::Decor_Maximize);
    Write(c, window, "_MOTIF_WM_HINTS", Atom(c, "_MOTIF_WM_HINTS"), hints);
}

// The states a window of the station's frame asks for from its mapping on,
// added to those Qt asks for.
void Add_States(xcb_connection_t *c, xcb_window_t window, std::initializer_list<const char *> names)
{
    std::vector<uint32_t> states = Read(c, window, "_NET_WM_STATE");
    for (const char *name : names) {
        const xcb_atom_t a = Atom(c, name);
        if (std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    Write(c, window, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
}

// Whether the window itself is mapped (whether or not its frame shows).
bool Mapped_By_Server(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool mapped = a && a->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(a);
    return mapped;
}

// The states a window of the station never shows in, taken off the window
// before it is mapped: a window manager may leave them on a window it had
// rolled up or hidden when the program hid it (icewm does), and Qt keeps
// the states it does not handle itself as it maps the window again, so that
// the manager would take it on rolled up (a frameless panel is then not
// shown at all) or hidden.
void Remove_Stale_States(xcb_connection_t *c, xcb_window_t window)
{
    std::vector<uint32_t> states = Read(c, window, "_NET_WM_STATE");
    const auto stale = [&](uint32_t a) {
        return a == Atom(c, "_NET_WM_STATE_SHADED") || a == Atom(c, "_NET_WM_STATE_HIDDEN");
    };
    if (std::none_of(states.begin(), states.end(), stale))
        return;
    states.erase(std::remove_if(states.begin(), states.end(), stale), states.end());
    Write(c, window, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
}

// The desktop shown in place of the windows: the windows again. A window
// shown meanwhile would be the only one the manager shows again (openbox
// minimises the others), so this goes before it is mapped.
void Stop_Showing_The_Desktop(xcb_connection_t *c)
{
    const std::vector<uint32_t> showing = Read(c, Root(c), "_NET_SHOWING_DESKTOP");
    if (!showing.empty() && showing.front() != 0)
        Ask(c, Root(c), "_NET_SHOWING_DESKTOP", {0});
}

bool Stands_Whole_Exercise(Window_Role role)
{
    return role == Window_Role::Backdrop || role == Window_Role::Standing
           || role == Window_Role::Standing_Beneath;
}

// A window the window manager holds away though the program shows it: sent
// to one desktop, on every one again; rolled up to its title bar, down again;
// full screen (in the manager's layer above the docks, without its frame),
// in its own layer and frame again.
void Give_Back(xcb_connection_t *c, xcb_window_t window)
{
    const std::vector<uint32_t> desktop = Read(c, window, "_NET_WM_DESKTOP");
    if (!desktop.empty() && desktop.front() != All_Desktops)
        Ask(c, window, "_NET_WM_DESKTOP", {All_Desktops, From_The_User});
    const std::vector<uint32_t> states = Read(c, window, "_NET_WM_STATE");
    for (const char *name : {"_NET_WM_STATE_SHADED", "_NET_WM_STATE_FULLSCREEN"}) {
        const xcb_atom_t state = Atom(c, name);
        if (std::find(states.begin(), states.end(), state) != states.end())
            Ask(c, window, "_NET_WM_STATE", {Remove, state, 0, From_The_User});
    }
}

// What the window manager reads as it takes the window on (it forgets a
// window's desktop and states when the window is hidden).
void Write_Hints(QWidget *w, Window_Role role)
{
    xcb_connection_t *c = X_Connection();
    if (!c || !w->testAttribute(Qt::WA_WState_Created))
        return;
    Stop_Showing_The_Desktop(c);
    const auto id = xcb_window_t(w->winId());
    Write(c, id, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {All_Desktops});
    // (A window that shows already keeps what the manager now holds; a way
    // in asks it to give that back.)
    if (!Mapped_By_Server(c, id))
        Remove_Stale_States(c, id);
    switch (role) {
    case Window_Role::Fixed:
        Write_Fixed_Functions(c, id);
        break;
    case Window_Role::Backdrop:
    case Window_Role::Standing:
    case Window_Role::Standing_Beneath:
        // The type alone: Qt's (normal, with its frameless variant before
        // it) would be read first.
        Write(c, id, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
              {Atom(c, role == Window_Role::Backdrop ? "_NET_WM_WINDOW_TYPE_DESKTOP"
                                                     : "_NET_WM_WINDOW_TYPE_DOCK")});
        Add_States(c, id, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        // A dock below: among the ordinary windows.
        if (role == Window_Role::Standing_Beneath)
            Add_States(c, id, {"_NET_WM_STATE_BELOW"});
        break;
    case Window_Role::Sizable:
        break;
    }
    xcb_flush(c);
}
#endif

// Writes a window's hints as it shows, before the window system maps it. A
// window of the station that the manager sent to one desktop (its keys, a
// pager's request) is back on every desktop at once, so on the one shown:
// the trainee, who sees it go, would look for it in vain, and nothing opens
// a window that stands the whole exercise again.
class Hint_Writer : public QObject, public QAbstractNativeEventFilter
{
public:
    static Hint_Writer &Instance()
    {
        static auto *writer = new Hint_Writer(qApp);
        return *writer;
    }

    void Watch_Desktop(QWidget *w)
    {
#ifdef LNGSIM_HAVE_XCB
        if (!m_filtering && X_Connection()) {
            qApp->installNativeEventFilter(this);
            m_filtering = true;
        }
        m_windows.insert(uint32_t(w->winId()), w);
#else
        Q_UNUSED(w);
#endif
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#ifdef LNGSIM_HAVE_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && (e->response_type & 0x80)) {
            Place_Reported(static_cast<xcb_configure_notify_event_t *>(message));
            return false;
        }
        if ((e->response_type & 0x7f) == XCB_REPARENT_NOTIFY) {
            const auto *r = reinterpret_cast<const xcb_reparent_notify_event_t *>(e);
            xcb_connection_t *c = X_Connection();
            if (c && r->event == r->window && r->parent == Root(c))
                Map_If_Let_Go(m_windows.value(r->window));
            return false;
        }
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
        xcb_connection_t *c = X_Connection();
        if (!c || p->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        // A modal box has no way in: while one stands, the manager shows
        // the windows, and the box stands rolled down and in its frame.
        const bool box = QApplication::activeModalWidget() != nullptr;
        if (box && p->window == Root(c) && p->atom == Atom(c, "_NET_SHOWING_DESKTOP")) {
            Stop_Showing_The_Desktop(c);
            xcb_flush(c);
            return false;
        }
        const QPointer<QWidget> w = m_windows.value(p->window);
        if (!w || !w->isVisible())
            return false;
        if (box && w->isModal() && p->atom == Atom(c, "_NET_WM_STATE")) {
            Give_Back(c, p->window);
            xcb_flush(c);
        }
        if (p->atom != Atom(c, "_NET_WM_DESKTOP"))
            return false;
        const std::vector<uint32_t> desktop = Read(c, p->window, "_NET_WM_DESKTOP");
        if (!desktop.empty() && desktop.front() != All_Desktops) {
            Ask(c, p->window, "_NET_WM_DESKTOP", {All_Desktops, From_The_User});
            xcb_flush(c);
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Show && !e->spontaneous() && w->isWindow()) {
            Tell_Window_Manager(w);
            Map_If_Lost(w, 0);
        }
        return false;
    }

private:
    // The window manager lets a window go (gives it back to the root window)
    // as it takes in a withdrawal. Where the program has meanwhile shown the
    // window again (hidden and shown at once), the manager takes that
    // showing's mapping on anew in the same breath, or drops it (icewm does,
    // at times). So once the events in hand are done, a window the program
    // shows, not minimised, that the server still holds unmapped at the root
    // is mapped again at once, its hints written anew (the manager takes
    // them off a window it lets go). Mapped a second or more later
    // (Map_If_Lost), it would be taken on as a new window then, in front of
    // whatever the trainee opened meanwhile, and with the keyboard.
    static void Map_If_Let_Go(const QPointer<QWidget> &window)
    {
#ifdef LNGSIM_HAVE_XCB
        if (!window || !window->isVisible())
            return;
        QTimer::singleShot(0, qApp, [window] {
            xcb_connection_t *c = X_Connection();
            if (!c || !window || !window->isVisible() || window->isMinimized()
                || !window->testAttribute(Qt::WA_WState_Created))
                return;
            const auto id = xcb_window_t(window->winId());
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
            const bool at_root = tree && tree->parent == Root(c);
            std::free(tree);
            if (!at_root || Mapped_By_Server(c, id))
                return;
            Tell_Window_Manager(window);
            xcb_map_window(c, id);
            xcb_flush(c);
        });
#else
        Q_UNUSED(window);
#endif
    }

    // A window hidden and shown again at once (a menu entry hides every
    // panel, then shows the one chosen) is withdrawn from the window manager
    // and mapped again before the manager has taken the withdrawal in; a busy
    // icewm then leaves the window unmapped for good though the program shows
    // it (a blank backdrop where the panel chosen should stand, until the
    // next click). So once the manager has had a while to map a window shown,
    // one the program still shows, not minimised, that the server holds
    // unmapped and the manager does not hold minimised is mapped again: a mapping the manager still had to do is
    // asked for once more, which changes nothing. Three looks, a second, two
    // and four seconds on. (Where the manager lets the window go as it does
    // so, Map_If_Let_Go has mapped it already.)
    static void Map_If_Lost(QWidget *w, int look)
    {
#ifdef LNGSIM_HAVE_XCB
        static constexpr int Looks_Ms[] = {1000, 2000, 4000};
        if (!X_Connection() || look >= int(std::size(Looks_Ms)))
            return;
        QPointer<QWidget> window(w);
        QTimer::singleShot(Looks_Ms[look], qApp, [window, look] {
            xcb_connection_t *c = X_Connection();
            if (!c || !window || !window->isVisible() || window->isMinimized()
                || !window->testAttribute(Qt::WA_WState_Created))
                return;
            const auto id = xcb_window_t(window->winId());
            // (One the manager holds minimised it keeps: its WM_STATE says
            // so, iconic.)
            const std::vector<uint32_t> state = Read(c, id, "WM_STATE");
            constexpr uint32_t Iconic = 3;
            if ((state.empty() || state.front() != Iconic) && !Mapped_By_Server(c, id)) {
                xcb_map_window(c, id);
                xcb_flush(c);
            }
            Map_If_Lost(window, look + 1);
        });
#else
        Q_UNUSED(w);
        Q_UNUSED(look);
#endif
    }

    using QObject::QObject;

#ifdef LNGSIM_HAVE_XCB
    // The window manager's own report of where a window of the station
    // stands (a synthetic ConfigureNotify), which Qt takes as it is: where
    // the X server has the window now. icewm reports a framed window a
    // title bar's height below where it stands as it maps it, or once it is
    // given back from full screen, and Qt would then take every click, and
    // every place the station reads, that far off.
    void Place_Reported(xcb_configure_notify_event_t *e) const
    {
        xcb_connection_t *c = X_Connection();
        if (!c || !m_windows.contains(e->window))
            return;
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, e->window, Root(c), 0, 0), nullptr);
        if (at) {
            e->x = at->dst_x;
            e->y = at->dst_y;
        }
        std::free(at);
    }
#endif

    bool m_filtering = false;
    QHash<uint32_t, QPointer<QWidget>> m_windows;
};

} // namespace

void Set_Window_Role(QWidget *w, Window_Role role)
{
    if (!w)
        return;
    w->setProperty(Role_Property, int(role));
    switch (role) {
    case Window_Role::Backdrop:
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        break;
    case Window_Role::Standing:
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case Window_Role::Standing_Beneath:
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
        break;
    case Window_Role::Fixed:
    case Window_Role::Sizable:
        break;
    }
    w->removeEventFilter(&Hint_Writer::Instance());
    w->installEventFilter(&Hint_Writer::Instance());
}

bool Has_Window_Role(const QWidget *w)
{
    return w && w->property(Role_Property).isValid();
}

Window_Role Window_Role_Of(const QWidget *w)
{
    return w && Has_Window_Role(w) ? Window_Role(w->property(Role_Property).toInt())
                                   : Window_Role::Sizable;
}

void Tell_Window_Manager(QWidget *w)
{
#ifdef LNGSIM_HAVE_XCB
    if (!Has_Window_Role(w))
        return;
    Write_Hints(w, Window_Role_Of(w));
    if (w->testAttribute(Qt::WA_WState_Created))
        Hint_Writer::Instance().Watch_Desktop(w);
#else
    Q_UNUSED(w);
#endif
}

void Give_Back_From_Window_Manager(QWidget *w)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = X_Connection();
    if (!c || !w)
        return;
    // The window, and the windows that stand the whole exercise.
    for (QWidget *t : QApplication::topLevelWidgets()) {
        if ((t == w || Stands_Whole_Exercise(Window_Role_Of(t))) && t->isVisible()
            && t->testAttribute(Qt::WA_WState_Created))
            Give_Back(c, xcb_window_t(t->winId()));
    }
    Stop_Showing_The_Desktop(c);
    xcb_flush(c);
#else
    Q_UNUSED(w);
#endif
}
