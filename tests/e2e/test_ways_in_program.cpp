// A window the window manager minimised or maximised comes back by each way
// in to it: normal, mapped, in the place and size it had (openbox maximises
// none of these windows of fixed size, and leaves them as they stood). The
// real program on a display (CTest runs it under Xvfb and openbox at
// 1280x1024 and 1920x1080, tests/e2e/CMakeLists.txt), a plant panel and the
// instructor's sound mixer and the throttle trips window (tool windows), each
// opened, then minimised or maximised by the requests of the window manager's
// protocol (as its title bar or its keys make them), then opened again the
// same way. A window manager may settle a window a few pixels late on a busy
// machine: its place is read once it stands still. A plant panel stands
// without a frame.
#include "Program_Fixture.h"
#include "Trainee_Clicks.h"
#include "X_Server.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"
#include "Window_State.h"
#include "Window_Switch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace {

void Minimise(const QWidget &w)
{
    X_Server::Ask(X_Server::Id(&w), "WM_CHANGE_STATE", {3}); // IconicState
}

void Maximise(const QWidget &w)
{
    X_Server::Ask(X_Server::Id(&w), "_NET_WM_STATE",
                  {1, X_Server::Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                   X_Server::Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1});
}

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

// Where it stood, give or take the rounding of twips to pixels.
bool Same_Place(const QRect &a, const QRect &b)
{
    constexpr int Slack = 2;
    return std::abs(a.x() - b.x()) <= Slack && std::abs(a.y() - b.y()) <= Slack
           && std::abs(a.width() - b.width()) <= Slack
           && std::abs(a.height() - b.height()) <= Slack;
}

class Display_Ways_In : public Program_Test
{};

} // namespace

TEST_F(Display_Ways_In, AWindowMinimisedOrMaximisedComesBackNormalInPlaceByEachWayIn)
{
    if (!X_Server::Available())
        GTEST_SKIP() << X_Server::Why_Not_Available().toStdString();
    QStringList failures, left_alone;
    int tried = 0;
    for (const Way_In &way : Ways) {
        for (const bool minimise : {true, false}) {
            ++tried;
            const QString at = QStringLiteral("%1 by %2, %3")
                                   .arg(QLatin1String(way.window), QLatin1String(way.way),
                                        minimise ? QStringLiteral("minimised")
                                                 : QStringLiteral("maximised"));
            way.open();
            QPointer<QWidget> w = Panel(QString::fromLatin1(way.window));
            if (!w || !X_Server::Settled(w)) {
                failures << at + QStringLiteral(": does not open");
                continue;
            }
            // Its place once it stands still: the X server may report a
            // window framed by the manager at its frame's corner for a moment
            // before the manager's own report of where it stands.
            QRect place;
            Running_Program::Wait_Until(
                [&] {
                    place = w ? w->geometry() : QRect();
                    for (int k = 0; k < 3; ++k) {
                        X_Server::Settle();
                        if (!w || w->geometry() != place)
                            return false;
                    }
                    return true;
                },
                10000);
            if (minimise)
                Minimise(*w);
            else
                Maximise(*w);
            // A window whose resize handler sizes and places it again (its
            // proportions, its top) is maximised only for a moment: Qt drops
            // the state at the window's own move and reports it normal,
            // grown to the manager's size. A busy icewm minimises a window
            // some time after the round trip a case settles by (a window
            // taken for one the manager left alone was then minimised with
            // no way in to follow), so the case waits for it to act: a
            // minimise it always carries out, a maximise of a window of
            // fixed size it refuses.
            const auto acted = [&] {
                return !w || !w->isVisible() || w->isMinimized() || w->isMaximized()
                       || w->geometry() != place;
            };
            Running_Program::Wait_Until(
                [&] {
                    X_Server::Settle();
                    return acted();
                },
                minimise ? 5000 : 1000);
            const bool done = acted();
            if (!done) {
                left_alone << at;
            } else {
                if (minimise)
                    Running_Program::Save_Screen(QStringLiteral("ways_in_minimised"));
                way.open();
            }
            if (!Running_Program::Wait_Until(
                    [&] { return X_Server::Settled(w, 2000) && Same_Place(w->geometry(), place); },
                    10000)) {
                failures << at + QStringLiteral(": stands %1%2, state %3, was %4")
                                     .arg(w ? X_Server::Text(w->geometry()) : QString(),
                                          w && w->isVisible() ? QString()
                                                              : QStringLiteral(" hidden"))
                                     .arg(w ? int(w->windowState()) : -1)
                                     .arg(X_Server::Text(place));
            } else if (minimise && QLatin1String(way.window) == QLatin1String("Stbd_Boiler")) {
                Running_Program::Save_Screen(QStringLiteral("ways_in_panel_back"));
            }
        }
    }
    for (const QString &a : left_alone)
        std::printf("[ ways in ] the window manager did not act: %s\n", qPrintable(a));
    EXPECT_LT(left_alone.size(), tried) << "the window manager never acted";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(Display_Ways_In, APlantPanelHasNoFrame)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "a frame is the window manager's: run on the xcb platform";
    QWidget *panel = program.Open_From_Menu(Stbd_Boiler_Entry);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(X_Server::Settled(panel));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(panel->frameGeometry(), panel->geometry())
        << "frame " << X_Server::Text(panel->frameGeometry()).toStdString() << ", client "
        << X_Server::Text(panel->geometry()).toStdString();
    EXPECT_TRUE(Frame_Margins(panel).isNull());
}

// Every opener of a window that may already stand brings it in front, as its
// first showing does: the window is opened, then covered as the trainee
// covers it (the panel it was opened from chosen again, another panel chosen,
// a click on the panel under a faceplate), then opened by the same opener
// again, each click a real one. After the opener the window stands above
// every other window of the station that shows there (the X server's
// stacking), the screen shows its own colour under its middle, and it has
// the keyboard.
namespace {

namespace T = Trainee;

struct Opener {
    const char *window;
    const char *how;
    std::function<void()> open;
    std::function<void()> cover;
};

// A click on a plant panel where it shows nothing but its drawing: it rises
// over what stands on it.
void Click_On_Panel(const char *name)
{
    QWidget *panel = Panel(QString::fromLatin1(name));
    if (!panel)
        return;
    const QRect r = panel->geometry();
    X_Server::Click(QPoint(r.right() - 8, r.bottom() - 8));
}

const Opener Openers[] = {
    {"Throttle_Trips", "the lube-oil panel's \"Trips\"",
     [] { T::Click_Button("Lube_Oil_and_Purifier", "Command1"); },
     [] { T::Click_Entry(T::LO_Purifier_Entry); }},
    {"Mollier", "the turbines panel's \"Mollier Diagram\"",
     [] { T::Click_Button("Turbines_and_Aux_Steam", "Mollier_Command"); },
     [] { T::Click_Entry(T::Turbines_Entry); }},
    {"Steam_Calculator", "the turbines panel's \"Steam Calc\"",
     [] { T::Click_Button("Turbines_and_Aux_Steam", "Steam_Calc_command"); },
     [] { T::Click_Entry(T::Turbines_Entry); }},
    {"Controller_Temp_STBD", "the starboard boiler's \"Steam Temp Control\"",
     [] { T::Click_Button("Stbd_Boiler", "Command5"); },
     [] { Click_On_Panel("Stbd_Boiler"); }},
    {"SoundMix", "the instructor bar's \"Sound Mixer\"",
     [] { T::Click_Bar_Item(Menus_Instructor::Sound_Mixer); },
     [] { T::Click_Entry(T::Stbd_Boiler_Entry); }},
    {"Model_Constants", "the instructor bar's \"Constants\"",
     [] { T::Click_Bar_Item(Menus_Instructor::Constants); },
     [] { T::Click_Entry(T::Stbd_Boiler_Entry); }},
    {"Throttle_Trips", "/WINDOW:",
     [] { Open_Windows_By_Name({QStringLiteral("Throttle_Trips")}); },
     [] { T::Click_Entry(T::LO_Purifier_Entry); }},
    {"Frm_EOT_MECD", "the menu's \"Telegraph\"", [] { T::Click_Entry(T::Telegraph_Entry); },
     [] { Click_On_Panel("OverView"); }},
};

// What the opener of a window shows first: the panel its button is on.
void Before_The_Opener(const Opener &o)
{
    if (QLatin1String(o.window) == QLatin1String("Throttle_Trips"))
        T::Click_Entry(T::LO_Purifier_Entry);
    else if (QLatin1String(o.window) == QLatin1String("Mollier")
             || QLatin1String(o.window) == QLatin1String("Steam_Calculator"))
        T::Click_Entry(T::Turbines_Entry);
    else if (QLatin1String(o.window) == QLatin1String("Controller_Temp_STBD"))
        T::Click_Entry(T::Stbd_Boiler_Entry);
    else if (QLatin1String(o.window) == QLatin1String("Frm_EOT_MECD"))
        Show_Overview_Page();
    X_Server::Settle();
}

// The windows of the station stacked above w where it shows, but those
// that stand the whole exercise (the menus and the bar stand above all).
QStringList Above(const QWidget *w)
{
    QStringList names;
    const QRect frame = X_Server::Frame_Geometry(X_Server::Id(w));
    for (QWidget *o : QApplication::topLevelWidgets()) {
        if (o == w || !o->isVisible() || !X_Server::Mapped(o) || Kept_Up(o))
            continue;
        if (X_Server::Stacking_Index(o) > X_Server::Stacking_Index(w)
            && X_Server::Frame_Geometry(X_Server::Id(o)).intersects(frame))
            names << o->objectName();
    }
    return names;
}

// What is wrong with w after its opener: windows of the station above it
// where it shows, another colour under its middle, the keyboard elsewhere.
QStringList Not_In_Front(QWidget *w)
{
    QStringList f;
    if (!w || !X_Server::Settled(w)) {
        f << QStringLiteral("it does not show");
        return f;
    }
    for (const QString &o : Above(w))
        f << QStringLiteral("%1 stands above it").arg(o);
    const QPoint middle = w->mapToGlobal(w->rect().center());
    const QImage own = w->grab(QRect(w->rect().center(), QSize(1, 1))).toImage();
    const QColor drawn = own.isNull() ? QColor() : QColor(own.pixel(0, 0));
    if (!Running_Program::Wait_Until([&] { return X_Server::Pixel(middle) == drawn; }, 5000))
        f << QStringLiteral("the screen shows %1 under its middle, it draws %2")
                 .arg(X_Server::Pixel(middle).name(), drawn.name());
    if (!Running_Program::Wait_Until(
            [&] { return QApplication::activeWindow() == w && X_Server::Active_Window() == X_Server::Id(w); },
            5000))
        f << QStringLiteral("the keyboard is with %1")
                 .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                   : QStringLiteral("no window of the station"));
    return f;
}

class Display_Openers : public Program_Test
{};

} // namespace

TEST_F(Display_Openers, EveryOpenerBringsAWindowThatStandsUnderOthersInFront)
{
    if (!X_Server::Available())
        GTEST_SKIP() << X_Server::Why_Not_Available().toStdString();
    // The turbines panel's chart and calculator buttons show in the advanced
    // mode.
    T::Click_Bar_Item(Menus_Instructor::Advanced_Mode_Item);
    X_Server::Settle();
    QStringList failures;
    for (const Opener &o : Openers) {
        const QString at = QStringLiteral("%1 by %2 under %3")
                               .arg(QLatin1String(o.window), QLatin1String(o.how),
                                    QLatin1String(X_Server::Manager_Name(X_Server::Window_Manager())));
        Hide_All_Panels();
        if (QWidget *w = Panel(QString::fromLatin1(o.window)))
            w->hide();
        Before_The_Opener(o);
        o.open();
        X_Server::Settle();
        QWidget *w = Panel(QString::fromLatin1(o.window));
        if (const QStringList first = Not_In_Front(w); !first.isEmpty()) {
            failures << at + QStringLiteral(", at its first opening: ") + first.join(QStringLiteral("; "));
            continue;
        }
        o.cover();
        X_Server::Settle();
        // Covered once the server shows what covers it: a panel chosen again
        // while it shows is hidden and shown at once, and a busy window
        // manager maps it again a moment late.
        QStringList covers;
        if (!Running_Program::Wait_Until(
                [&] {
                    covers = w ? Above(w) : QStringList();
                    return !covers.isEmpty();
                },
                10000)) {
            QStringList unmapped;
            for (QWidget *o : QApplication::topLevelWidgets())
                if (o->isVisible() && !X_Server::Mapped(o))
                    unmapped << o->objectName();
            failures << at + QStringLiteral(": nothing covers it (shown but not mapped: %1)")
                                 .arg(unmapped.isEmpty() ? QStringLiteral("none")
                                                         : unmapped.join(QStringLiteral(", ")));
            continue;
        }
        std::printf("[ openers ] %s, covered by %s\n", qPrintable(at),
                    qPrintable(covers.join(QStringLiteral(", "))));
        o.open();
        X_Server::Settle();
        if (const QStringList again = Not_In_Front(Panel(QString::fromLatin1(o.window)));
            !again.isEmpty()) {
            failures << at + QStringLiteral(": ") + again.join(QStringLiteral("; "));
            Running_Program::Save_Screen(QStringLiteral("opener_failed"));
        }
    }
    Hide_All_Panels();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " openers:\n  "
                                    << failures.join(QStringLiteral("\n  ")).toStdString();
}
