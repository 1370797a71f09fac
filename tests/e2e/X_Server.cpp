/*
 * Gives tests a view of the screen from outside the program: clicks and keys go through xdotool,
 * while window positions, stacking, properties and pixels are read from the X server over Qt's own
 * xcb connection. Requests to the window manager go out through Ask, and Settle then waits until
 * the manager and the program have both dealt with them; a test that acts and then looks needs it
 * in between. Built without LNGSIM_HAVE_XCB, the queries give empty, zero or negative results.
 * Callers check Available first, because the other functions take the connection for granted.
 */
#include "X_Server.h"

#include "Program_Fixture.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#ifdef LNGSIM_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace X_Server {

#ifdef LNGSIM_HAVE_XCB
namespace {

xcb_connection_t *Connection()
{
    // Other platforms, offscreen among them, have no X connection to give. The one returned
    // belongs to Qt and must not be closed here.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The program's windows by their window of the server.
QHash<uint32_t, QWidget *> Windows_By_Id()
{
    QHash<uint32_t, QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // winId() would create a native window for a widget that has none yet, so such widgets are
        // passed over and the lookup changes nothing.
        if (w->testAttribute(Qt::WA_WState_Created))
            windows.insert(uint32_t(w->winId()), w);
    }
    return windows;
}

// The window below the root that holds window: its frame, or itself.
xcb_window_t Frame_Of(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_window_t root = Root();
    while (window != XCB_WINDOW_NONE) {
        // Climbs parent by parent: for a client 7 inside a frame 5 below the root, the parent of 7
        // is 5, not the root, so the climb goes on; the parent of 5 is the root, and 5 is the
        // answer. A window that has vanished gives no reply, and the root itself has no parent;
        // both end in XCB_WINDOW_NONE.
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root)
            return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

// The unmapped window whose frame extents the window manager is asked for
// (Settle): its answer comes after everything it had before.
xcb_window_t Marker(xcb_connection_t *c)
{
    // Made at the first call and kept for the later ones. It is never mapped, so it does not show
    // on the screen or join the stacking of visible windows.
    static xcb_window_t marker = XCB_WINDOW_NONE;
    if (marker == XCB_WINDOW_NONE) {
        marker = xcb_generate_id(c);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, marker, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    }
    return marker;
}

void Sync(xcb_connection_t *c)
{
    // The focus itself does not matter. The server handles a connection's requests in order, so
    // once this reply is in, the earlier requests have been carried out and the events they caused
    // here have been sent.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Until the program has nothing left to do at once: every event and every
// call queued for now handled.
void Program_Quiet()
{
    // The inner loop runs until a pass finds nothing to handle; further rounds pick up what the
    // handlers posted meanwhile. Without WaitForMoreEvents it does not sleep, so timers that are
    // not yet due are not waited for.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
        }
    }
}

} // namespace
#endif

bool Available()
{
    return Why_Not_Available().isEmpty();
}

// An empty text means available; otherwise the text can serve as the reason for skipping a test.
// The platform is checked before xdotool is looked for.
QString Why_Not_Available()
{
#ifndef LNGSIM_HAVE_XCB
    return QStringLiteral("built without the X server's interface");
#else
    if (!Connection())
        return QStringLiteral("what a window manager does: run on the xcb platform");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool, the keyboard and mouse of the tests, is not installed");
    return {};
#endif
}

uint32_t Atom(const char *name)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // The 0 after the connection is only_if_exists: a name the server does not know yet gets a new
    // atom, so 0 comes back just when there is no reply.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
#else
    Q_UNUSED(name);
    return 0;
#endif
}

uint32_t Id(const QWidget *w)
{
    // A widget without a native window gives 0, which the functions taking an id answer as for no
    // window, and asking does not create one.
    return w && w->testAttribute(Qt::WA_WState_Created) ? uint32_t(w->winId()) : 0;
}

uint32_t Root()
{
#ifdef LNGSIM_HAVE_XCB
    // This is the first screen of the connection's setup data, which is held locally, so asking
    // costs no round trip.
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
#else
    return 0;
#endif
}

void Ask(uint32_t window, const char *type, std::initializer_list<uint32_t> data)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // Zeroed first, so items that data leaves out are sent as 0. data32 has room for five, the
    // most that data may hold.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(type);
    std::copy(data.begin(), data.end(), e.data.data32);
    // A request to the window manager goes to the root with these two masks, because the manager
    // is the client that selects substructure redirection there; window in the event says whom it
    // concerns.
    xcb_send_event(c, 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    // xcb keeps requests in a buffer, and with no reply to wait for, nothing else here would send
    // this one off.
    xcb_flush(c);
#else
    Q_UNUSED(window);
    Q_UNUSED(type);
    Q_UNUSED(data);
#endif
}

std::vector<uint32_t> Property(uint32_t window, const char *name)
{
    std::vector<uint32_t> items;
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // The length is counted in 32-bit units, so up to 1024 items are read.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    // Text properties have format 8 and a missing property has format 0, so both give an empty
    // list. The value length is in bytes: 16 bytes are 4 items.
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
#else
    Q_UNUSED(window);
    Q_UNUSED(name);
#endif
    return items;
}

bool Xdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted())
        return false;
    // The program goes on meanwhile: the window manager may ask it things.
    Running_Program::Wait_Until([&] { return xdotool.state() == QProcess::NotRunning; }, 30000);
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

void Keys(const QString &keys)
{
    // "alt+Tab Return" is two presses, alt+Tab as one chord and then Return. Settling between them
    // lets the second reach the window that the first brought forward; after the last press,
    // settling is left to the caller.
    const QStringList each = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < each.size(); ++i) {
        if (i > 0)
            Settle();
        Xdotool({QStringLiteral("key"), each[i]});
    }
}

void Click(const QPoint &at, int times)
{
    // One xdotool call moves and clicks, so nothing comes between the two. With times = 2 the left
    // button clicks twice, 80 ms apart.
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

void Settle()
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    const xcb_window_t marker = Marker(c);
    // Twice: what the program does in answer (a hide, a move) has the window
    // manager act again.
    for (int round = 0; round < 2; ++round) {
        // The answer to an earlier request would satisfy the wait below at once, so it is removed
        // before asking again.
        xcb_delete_property(c, marker, Atom("_NET_FRAME_EXTENTS"));
        Ask(marker, "_NET_REQUEST_FRAME_EXTENTS", {});
        // The result is not looked at: with a window manager that does not answer, each round goes
        // on after 20 s.
        Running_Program::Wait_Until([&] { return !Property(marker, "_NET_FRAME_EXTENTS").empty(); },
                                    20000);
        // Sync comes before Program_Quiet, so that the events caused by the manager's work have
        // reached the program when it empties its queue.
        Sync(c);
        Program_Quiet();
    }
#endif
}

bool Mapped(uint32_t window)
{
#ifdef LNGSIM_HAVE_XCB
    if (!window)
        return false;
    xcb_connection_t *c = Connection();
    xcb_get_window_attributes_reply_t *a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    // Viewable means that the window and its ancestors are mapped, so a client inside a hidden
    // frame counts as not mapped. It may still be covered by other windows.
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool Mapped(const QWidget *w)
{
    return Mapped(Id(w));
}

uint32_t Client_Named(const QString &name)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // The first match wins when several clients share a title. The 256 units below are 1024 bytes,
    // and a longer title is cut there and does not match.
    for (const uint32_t window : Property(Root(), "_NET_CLIENT_LIST")) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        const QString title = reply ? QString::fromUtf8(static_cast<const char *>(
                                                            xcb_get_property_value(reply)),
                                                        xcb_get_property_value_length(reply))
                                    : QString();
        std::free(reply);
        if (title == name)
            return window;
    }
#else
    Q_UNUSED(name);
#endif
    return 0;
}

std::vector<uint32_t> Clients_Of(qint64 pid)
{
    std::vector<uint32_t> clients;
    for (const uint32_t window : Property(Root(), "_NET_CLIENT_LIST")) {
        // A window that does not state its process is left out. The process may be another one
        // than the test's, such as a station run as a subprocess.
        const std::vector<uint32_t> of = Property(window, "_NET_WM_PID");
        if (!of.empty() && qint64(of.front()) == pid)
            clients.push_back(window);
    }
    return clients;
}

QString Name_Of(uint32_t window)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    // A window without a name and one that no longer exists both give an empty string.
    const QString name = reply ? QString::fromUtf8(static_cast<const char *>(
                                                       xcb_get_property_value(reply)),
                                                   xcb_get_property_value_length(reply))
                               : QString();
    std::free(reply);
    return name;
#else
    Q_UNUSED(window);
    return {};
#endif
}

QRect Geometry(uint32_t window)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    // The geometry reply places a window relative to its parent, so its own origin is translated
    // to the root instead: a client at 4,24 in a borderless frame at 100,50 lies at 104,74. The
    // size comes from the geometry reply, and a null rectangle is returned if either reply is
    // missing.
    xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr);
    const QRect r = g && t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
    std::free(g);
    std::free(t);
    return r;
#else
    Q_UNUSED(window);
    return {};
#endif
}

QString Text(const QRect &r)
{
    // QRect(10, 20, 300, 200) reads "10,20 300x200".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect Frame_Geometry(uint32_t window)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // A window that the manager has not put into a frame stands directly below the root, so its
    // own geometry is returned.
    const xcb_window_t frame = window ? Frame_Of(c, window) : XCB_WINDOW_NONE;
    return frame != XCB_WINDOW_NONE ? Geometry(frame) : QRect();
#else
    Q_UNUSED(window);
    return {};
#endif
}

bool On_Current_Desktop(const QWidget *w)
{
    const std::vector<uint32_t> desktop = Property(Id(w), "_NET_WM_DESKTOP");
    const std::vector<uint32_t> current = Property(Root(), "_NET_CURRENT_DESKTOP");
    // 0xFFFFFFFF is the window manager hints' value for a window on all desktops. If either
    // property is missing, the answer is false.
    return !desktop.empty() && !current.empty()
           && (desktop.front() == 0xFFFFFFFF || desktop.front() == current.front());
}

bool Has_State(const QWidget *w, const char *state)
{
    // The property is a list of atoms, so the state's name is turned into its atom for the
    // comparison. A widget without a native window has an empty list and so no state.
    const std::vector<uint32_t> states = Property(Id(w), "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), Atom(state)) != states.end();
}

int Stacking_Index(const QWidget *w)
{
    return Stacking_Index(Id(w));
}

int Stacking_Index(uint32_t window)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    const xcb_window_t frame = window ? Frame_Of(c, window) : XCB_WINDOW_NONE;
    // The server lists children from the bottom up, so a larger index lies higher. Frames, not
    // clients, are the root's children, which is why the frame is looked for. An index means
    // something just in comparison with another one taken before the stacking changes.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, Root()), nullptr);
    int index = -1;
    if (tree && frame != XCB_WINDOW_NONE) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int n = xcb_query_tree_children_length(tree);
        for (int i = 0; i < n && index < 0; ++i) {
            if (children[i] == frame)
                index = i;
        }
    }
    std::free(tree);
    return index;
#else
    Q_UNUSED(window);
    return -1;
#endif
}

QWidget *Window_Under_Pointer(const QPoint &at)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    // This moves the real pointer and leaves it there; with no source window and the root as
    // destination, the position is absolute.
    xcb_warp_pointer(c, XCB_WINDOW_NONE, Root(), 0, 0, 0, 0, int16_t(at.x()), int16_t(at.y()));
    const QHash<uint32_t, QWidget *> windows = Windows_By_Id();
    QWidget *found = nullptr;
    xcb_window_t window = Root();
    while (window != XCB_WINDOW_NONE) {
        // Each reply names the direct child under the pointer, so the walk goes down from the root
        // through the frame to the client and deeper. Frames are not in the table; the last of the
        // program's windows met is kept, and nullptr means that none of them was on the way.
        xcb_query_pointer_reply_t *p =
            xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr);
        const xcb_window_t child = p ? p->child : XCB_WINDOW_NONE;
        std::free(p);
        if (windows.contains(child))
            found = windows.value(child);
        window = child;
    }
    return found;
#else
    Q_UNUSED(at);
    return nullptr;
#endif
}

QColor Pixel(const QPoint &at)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), int16_t(at.x()), int16_t(at.y()), 1,
                      1, ~0u),
        nullptr);
    QColor colour;
    if (image && xcb_get_image_data_length(image) >= 4) {
        const uint8_t *bgr = xcb_get_image_data(image);
        // The bytes are taken in the order blue, green, red: 16, 32, 48 gives QColor(48, 32, 16).
        // Without image data the colour stays invalid.
        colour = QColor(bgr[2], bgr[1], bgr[0]);
    }
    std::free(image);
    return colour;
#else
    Q_UNUSED(at);
    return {};
#endif
}

bool Up(const QWidget *w)
{
    // Qt's own idea of the window is asked first and the server last, since either can run ahead
    // of the other while a window is being shown or hidden.
    return w && w->isVisible()
           && !(w->windowState()
                & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
           && w->windowHandle() && w->windowHandle()->isExposed() && Mapped(w);
}

bool Settled(const QWidget *w, int ms)
{
    return Running_Program::Wait_Until(
        [&] {
            if (!Up(w))
                return false;
            // Equal geometry before and after a full Settle shows that the manager had no move
            // pending. Settle waits within the condition, so the call can last longer than ms.
            const QRect before = w->frameGeometry();
            Settle();
            return Up(w) && w->frameGeometry() == before;
        },
        ms);
}

void Screen_As_At_Start()
{
    // Leaves the show-the-desktop mode, then goes to desktop 0; the second 0 of that request is
    // its timestamp. Settling afterwards means that the manager has acted when this returns.
    Ask(Root(), "_NET_SHOWING_DESKTOP", {0});
    Ask(Root(), "_NET_CURRENT_DESKTOP", {0, 0});
    Settle();
}

#ifdef LNGSIM_HAVE_XCB
namespace {

QString Text_Property(uint32_t window, const char *name)
{
    xcb_connection_t *c = Connection();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    // Takes format 8, the byte strings that Property leaves out.
    const QString text =
        reply && reply->format == 8
            ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                xcb_get_property_value_length(reply))
            : QString();
    std::free(reply);
    return text;
}

// The window named so below window, the nearest first.
xcb_window_t Named_Below(xcb_connection_t *c, xcb_window_t window, const QString &name)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    xcb_window_t found = XCB_WINDOW_NONE;
    // The direct children are all compared by name before any is descended into; after that, the
    // subtrees are searched one after another, each to its full depth.
    for (int i = 0; i < n && found == XCB_WINDOW_NONE; ++i) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             64),
            nullptr);
        const bool named =
            reply
            && QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply))
                   == name;
        std::free(reply);
        if (named)
            found = children[i];
    }
    for (int i = 0; i < n && found == XCB_WINDOW_NONE; ++i)
        found = Named_Below(c, children[i], name);
    // children points into this reply, so it is freed after both loops, not before the recursion.
    std::free(tree);
    return found;
}

} // namespace
#endif

Manager Window_Manager()
{
    // The root's property names a window that the manager owns, and that window carries the
    // manager's name. With no such manager running the name stays empty and the result is Other.
    const std::vector<uint32_t> check = Property(Root(), "_NET_SUPPORTING_WM_CHECK");
#ifdef LNGSIM_HAVE_XCB
    const QString name = check.empty() ? QString() : Text_Property(check.front(), "_NET_WM_NAME");
#else
    const QString name;
#endif
    // Comparing the start of the name lets one with a version behind it match too.
    if (name.startsWith(QLatin1String("Openbox"), Qt::CaseInsensitive))
        return Manager::Openbox;
    if (name.startsWith(QLatin1String("IceWM"), Qt::CaseInsensitive))
        return Manager::Icewm;
    return Manager::Other;
}

const char *Manager_Name(Manager m)
{
    // There is no default label, so a compiler can warn when a new enumerator has no case here.
    switch (m) {
    case Manager::Openbox:
        return "openbox";
    case Manager::Icewm:
        return "icewm";
    case Manager::Other:
        break;
    }
    return "another window manager";
}

QRect Work_Area()
{
    const std::vector<uint32_t> area = Property(Root(), "_NET_WORKAREA");
    const std::vector<uint32_t> current = Property(Root(), "_NET_CURRENT_DESKTOP");
    // The property holds x, y, width and height for one desktop after another: desktop 2 starts at
    // item 8 and needs 12 items. If the current desktop is unknown, the first is taken; a list
    // that is too short gives a null rectangle.
    const size_t k = 4 * (current.empty() ? 0 : current.front());
    if (area.size() < k + 4)
        return {};
    return QRect(int(area[k]), int(area[k + 1]), int(area[k + 2]), int(area[k + 3]));
}

uint32_t Active_Window()
{
    const std::vector<uint32_t> active = Property(Root(), "_NET_ACTIVE_WINDOW");
    // The active window may belong to another program, so callers compare it with an id they know.
    return active.empty() ? 0 : active.front();
}

QPoint Frame_Button(const QWidget *w, const char *name)
{
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *c = Connection();
    const xcb_window_t frame = Id(w) ? Frame_Of(c, Id(w)) : XCB_WINDOW_NONE;
    // Finds buttons that the manager draws as named windows of their own inside the frame. One
    // that is missing or not viewable gives (-1, -1).
    const xcb_window_t button =
        frame != XCB_WINDOW_NONE ? Named_Below(c, frame, QString::fromLatin1(name))
                                 : XCB_WINDOW_NONE;
    // QRect counts its last pixel as inside, so a 20x20 button at 100,50 has its centre at 109,59.
    if (button != XCB_WINDOW_NONE && Mapped(button))
        return Geometry(button).center();
#else
    Q_UNUSED(w);
    Q_UNUSED(name);
#endif
    return {-1, -1};
}

} // namespace X_Server
