// A window the window manager minimised or maximised comes back by each way
// in to it: normal, mapped, in the place and size it had. The real program on
// a display (CTest runs it under Xvfb and openbox at 1280x1024 and 1920x1080,
// tests/e2e/CMakeLists.txt), a plant panel and the instructor's sound mixer
// (a tool window), each opened, then minimised or maximised as its title
// bar or a window manager's key does (the requests of the window manager's
// protocol), then opened again the same way. A plant panel stands without a
// frame.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"
#include "Window_Switch.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>

#ifdef LNGSIM_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef LNGSIM_HAVE_XCB
xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char *name)
{
    xcb_connection_t *c = Connection();
    auto *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// A request to the window manager about w, as a pager, a task bar or the
// window's own title bar makes it.
void Ask_The_Window_Manager(const QWidget &w, const char *type, uint32_t d0, uint32_t d1 = 0,
                            uint32_t d2 = 0)
{
    xcb_connection_t *c = Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t e {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(w.winId());
    e.type = Atom(type);
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    e.data.data32[2] = d2;
    e.data.data32[3] = 1; // from an application
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c);
}

void Minimise(const QWidget &w)
{
    Ask_The_Window_Manager(w, "WM_CHANGE_STATE", 3); // IconicState
}

void Maximise(const QWidget &w)
{
    Ask_The_Window_Manager(w, "_NET_WM_STATE", 1, Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                           Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}
#endif

// A way in to a window.
struct Way_In {
    const char *window;
    const char *way;
    std::function<void()> open;
};

void Click(QWidget *w)
{
    if (w)
        QTest::mouseClick(w, Qt::LeftButton);
}

QWidget *Menu_Entry(int16_t entry)
{
    auto *menu = qobject_cast<Navigation_Menu *>(Panel(QStringLiteral("Menus_form")));
    return menu ? menu->Entry(entry) : nullptr;
}

QWidget *Bar_Item(int16_t item)
{
    auto *bar = qobject_cast<Menus_Instructor *>(Panel(QStringLiteral("Menus_Instructor")));
    return bar ? bar->Item_Label(item) : nullptr;
}

// A button of a panel, the panel shown from the menu first.
void Panel_Button(const char *panel, int16_t entry, const char *button)
{
    Hide_All_Panels();
    Click(Menu_Entry(entry));
    QWidget *from = Panel(QString::fromLatin1(panel));
    Click(from ? Control<QWidget>(from, QString::fromLatin1(button)) : nullptr);
}

constexpr int16_t Stbd_Boiler_Entry = 29;
constexpr int16_t Turbines_Entry = 47;
constexpr int16_t LO_Purifier_Entry = 48;

const Way_In Ways[] = {
    {"Stbd_Boiler", "menu entry", [] { Hide_All_Panels(); Click(Menu_Entry(Stbd_Boiler_Entry)); }},
    {"Stbd_Boiler", "overview button",
     [] {
         Show_Overview_Page();
         QWidget *overview = Panel(QStringLiteral("OverView"));
         Click(overview ? Control<QWidget>(overview, QStringLiteral("Command2")) : nullptr);
     }},
    {"Stbd_Boiler", "panel button",
     [] { Panel_Button("Turbines_and_Aux_Steam", Turbines_Entry, "Command2"); }},
    {"Stbd_Boiler", "/WINDOW:", [] { Open_Windows_By_Name({QStringLiteral("Stbd_Boiler")}); }},
    {"Stbd_Boiler", "the driver's show",
     [] { Show_And_Start(Load_Panel(QStringLiteral("Stbd_Boiler"))); }},
    {"SoundMix", "instructor bar", [] { Click(Bar_Item(Menus_Instructor::Sound_Mixer)); }},
    {"SoundMix", "/WINDOW:", [] { Open_Windows_By_Name({QStringLiteral("SoundMix")}); }},
    {"SoundMix", "the driver's show", [] { Show_And_Start(Load_Panel(QStringLiteral("SoundMix"))); }},
    {"Throttle_Trips", "panel button",
     [] { Panel_Button("Lube_Oil_and_Purifier", LO_Purifier_Entry, "Command1"); }},
    {"Throttle_Trips", "/WINDOW:", [] { Open_Windows_By_Name({QStringLiteral("Throttle_Trips")}); }},
    {"Throttle_Trips", "the driver's show",
     [] { Show_And_Start(Load_Panel(QStringLiteral("Throttle_Trips"))); }},
};

bool Up_Normal(const QWidget *w)
{
    return w && w->isVisible() && w->windowState() == Qt::WindowNoState && w->windowHandle()
           && w->windowHandle()->isExposed()
           && !w->property("lngsimOuterPosition").isValid();
}

// Where it stood, give or take the rounding of twips to pixels.
bool Same_Place(const QRect &a, const QRect &b)
{
    constexpr int Slack = 2;
    return std::abs(a.x() - b.x()) <= Slack && std::abs(a.y() - b.y()) <= Slack
           && std::abs(a.width() - b.width()) <= Slack
           && std::abs(a.height() - b.height()) <= Slack;
}

QString Geometry_Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class Display_Ways_In : public Program_Test
{};

} // namespace

TEST_F(Display_Ways_In, AWindowMinimisedOrMaximisedComesBackNormalInPlaceByEachWayIn)
{
#ifndef LNGSIM_HAVE_XCB
    GTEST_SKIP() << "built without the X server's interface";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "what a window manager does: run on the xcb platform";
    QStringList failures, left_alone;
    for (const Way_In &way : Ways) {
        for (const bool minimise : {true, false}) {
            const QString at = QStringLiteral("%1 by %2, %3")
                                   .arg(QLatin1String(way.window), QLatin1String(way.way),
                                        minimise ? QStringLiteral("minimised")
                                                 : QStringLiteral("maximised"));
            way.open();
            QPointer<QWidget> w = Panel(QString::fromLatin1(way.window));
            if (!w || !Running_Program::Wait_Until([&] { return Up_Normal(w); }, 8000)) {
                failures << at + QStringLiteral(": does not open");
                continue;
            }
            QTest::qWait(150);
            const QRect place = w->geometry();
            if (minimise)
                Minimise(*w);
            else
                Maximise(*w);
            const bool done = Running_Program::Wait_Until(
                [&] {
                    return !w || !w->isVisible() || w->isMinimized()
                           || (w->isMaximized() && w->geometry() != place);
                },
                3000);
            // A window whose resize handler sizes and places it again (its
            // proportions, its top) is maximised only for a moment: Qt drops
            // the state at the window's own move and reports it normal,
            // grown to the manager's size.
            const bool filled = !done && !minimise && w && w->isVisible()
                                && w->size() != place.size();
            if (!done && !filled) {
                left_alone << at;
            } else {
                if (minimise)
                    Running_Program::Save_Screen(QStringLiteral("ways_in_minimised"));
                way.open();
            }
            if (!Running_Program::Wait_Until(
                    [&] { return Up_Normal(w) && Same_Place(w->geometry(), place); }, 8000)) {
                failures << at + QStringLiteral(": stands %1%2, state %3, was %4")
                                     .arg(w ? Geometry_Text(w->geometry()) : QString(),
                                          w && w->isVisible() ? QString()
                                                              : QStringLiteral(" hidden"))
                                     .arg(w ? int(w->windowState()) : -1)
                                     .arg(Geometry_Text(place));
            } else if (minimise && QLatin1String(way.window) == QLatin1String("Stbd_Boiler")) {
                Running_Program::Save_Screen(QStringLiteral("ways_in_panel_back"));
            }
        }
    }
    for (const QString &a : left_alone)
        std::printf("[ ways in ] the window manager did not act: %s\n", qPrintable(a));
    EXPECT_LT(left_alone.size(), int(std::size(Ways)) * 2) << "the window manager never acted";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("\n  ")).toStdString();
#endif
}

TEST_F(Display_Ways_In, APlantPanelHasNoFrame)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "a frame is the window manager's: run on the xcb platform";
    QWidget *panel = program.Open_From_Menu(Stbd_Boiler_Entry);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return Up_Normal(panel); }));
    QTest::qWait(200);
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(panel->frameGeometry(), panel->geometry())
        << "frame " << Geometry_Text(panel->frameGeometry()).toStdString() << ", client "
        << Geometry_Text(panel->geometry()).toStdString();
    EXPECT_TRUE(Frame_Margins(panel).isNull());
}
