// What a trainee can do to the station with the window manager's own keys,
// buttons and requests, and what the X server then shows. The real program on
// a display (CTest runs it under Xvfb at 1280x1024 and 1920x1080, with
// openbox and with icewm, whose task bar takes the bottom of the screen,
// tests/e2e/CMakeLists.txt): each action of the table, in the manager's own
// keys, on each window it applies to (a plant panel, a faceplate, a tool
// window with a title bar, the companion windows a panel opens, a telegraph
// window, the menu, the instructor bar, the bottom strip, the host window).
// After the action the menu and the bar stand above the backdrop, covered by
// no window, of their size and in their place, and take the clicks on them,
// and no window the program holds hidden takes a click; after the window's
// first way in (or at once, for the windows that stand the whole exercise)
// the window is shown normal, on the desktop shown, rolled down, in its
// place, whole (none of it under the bar), in front, drawn, and takes the
// clicks on it.
#include "Program_Fixture.h"
#include "Trainee_Clicks.h"
#include "X_Server.h"

#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "MessageBox.h"
#include "UiMessageBox.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using namespace X_Server;

// The window a case is about, as a trainee reaches it.
struct Target {
    const char *name;
    const char *what;
    // The real clicks where the trainee clicks to open it (a panel's button
    // after the panel's menu entry: the panel chosen again stands over what
    // it opened before); none for the windows that stand the whole exercise.
    std::function<void()> way_in;
};

using namespace Trainee;

const Target Targets[] = {
    {"Stbd_Boiler", "a plant panel", [] { Click_Entry(Stbd_Boiler_Entry); }},
    {"Controller_PLANT_MASTER", "a faceplate", [] { Click_Entry(Comb_Ctrlls_Entry); }},
    {"SoundMix", "a tool window", [] { Click_Bar_Item(Menus_Instructor::Sound_Mixer); }},
    {"Throttle_Trips", "a companion window of a panel",
     [] { Entry_Then_Button(LO_Purifier_Entry, "Lube_Oil_and_Purifier", "Command1"); }},
    {"Mollier", "a companion window of a panel",
     [] { Entry_Then_Button(Turbines_Entry, "Turbines_and_Aux_Steam", "Mollier_Command"); }},
    {"Frm_EOT_MECD", "a telegraph window", [] { Click_Entry(Telegraph_Entry); }},
    {"Menus_form", "the menu", nullptr},
    {"Menus_Instructor", "the instructor bar", nullptr},
    {"menus_Bottom", "the bottom strip", nullptr},
    {"frm_HOST_NOT_MDI", "the host window", nullptr},
};

QWidget *Host() { return Panel(QStringLiteral("frm_HOST_NOT_MDI")); }

// The program's windows that the server stacks above w's frame and that
// show.
QList<QRect> Frames_Above(const QWidget *w)
{
    QList<QRect> frames;
    const int index = Stacking_Index(w);
    for (QWidget *o : QApplication::topLevelWidgets()) {
        if (o != w && o->isVisible() && Mapped(o) && Stacking_Index(o) > index)
            frames << o->frameGeometry();
    }
    return frames;
}

bool Inside_Any(const QPoint &p, const QList<QRect> &rects)
{
    return std::any_of(rects.begin(), rects.end(), [&](const QRect &r) { return r.contains(p); });
}

// Where a click on w does nothing but reach it: its background, a frame or
// a drawing, no control.
bool Blank(const QWidget *w, const QPoint &local)
{
    const QWidget *c = w->childAt(local);
    if (!c)
        return true;
    const QByteArray kind = c->metaObject()->className();
    return kind == "TamskStretch" || kind == "Shape" || kind == "Line" || kind == "QFrame"
           || kind == "QWidget";
}

// A blank point of w that no other window covers, in the screen's pixels:
// the one nearest to w's middle.
std::optional<QPoint> Blank_Point(const QWidget *w)
{
    if (!w || !w->isVisible())
        return {};
    const QList<QRect> above = Frames_Above(w);
    const QRect area = w->geometry().adjusted(4, 4, -4, -4);
    std::optional<QPoint> best;
    constexpr int Step = 12;
    for (int y = area.top(); y <= area.bottom(); y += Step) {
        for (int x = area.left(); x <= area.right(); x += Step) {
            const QPoint p(x, y);
            if (Inside_Any(p, above) || !Blank(w, w->mapFromGlobal(p)))
                continue;
            const int far = (p - area.center()).manhattanLength();
            if (!best || far < (*best - area.center()).manhattanLength())
                best = p;
        }
    }
    return best;
}

// The colour w draws at a point of the screen, as it paints itself.
QColor Drawn_Colour(QWidget *w, const QPoint &at)
{
    const QPixmap pixel = w->grab(QRect(w->mapFromGlobal(at), QSize(1, 1)));
    return pixel.isNull() ? QColor() : QColor(pixel.toImage().pixel(0, 0));
}

// Records the window that takes each press of the mouse.
class Press_Recorder : public QObject
{
public:
    Press_Recorder() { qApp->installEventFilter(this); }
    ~Press_Recorder() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> last;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A press soon after another at the same point comes as a double
        // click.
        const bool press = e->type() == QEvent::MouseButtonPress
                           || e->type() == QEvent::MouseButtonDblClick;
        if (press && o->isWidgetType() && !last)
            last = static_cast<QWidget *>(o)->window();
        return false;
    }
};

// The window a click at a point reaches, as a trainee clicks; its name, or
// what took the click instead.
QString Clicked(const QPoint &at)
{
    Press_Recorder presses;
    Click(at);
    if (!Running_Program::Wait_Until([&] { return presses.last != nullptr; }, 5000))
        return QStringLiteral("(no window of the program)");
    return presses.last->objectName();
}

const char *const Standing[] = {"frm_HOST_NOT_MDI", "Menus_form", "menus_Bottom",
                                 "Menus_Instructor"};

bool Is_Standing(const QWidget *w)
{
    return std::any_of(std::begin(Standing), std::end(Standing),
                       [&](const char *name) { return w->objectName() == QLatin1String(name); });
}

// The windows that stand the whole exercise, as they stood at the start of
// the test: their frames and their client areas.
QHash<QString, QRect> &Standing_Places()
{
    static QHash<QString, QRect> places;
    return places;
}

QHash<QString, QRect> &Standing_Client_Places()
{
    static QHash<QString, QRect> places;
    return places;
}

void Note_Standing_Places()
{
    for (const char *name : Standing) {
        if (const QWidget *w = Panel(QString::fromLatin1(name))) {
            Standing_Places().insert(QLatin1String(name), Frame_Geometry(Id(w)));
            Standing_Client_Places().insert(QLatin1String(name), w->geometry());
        }
    }
}

const char *const Menu_And_Bar[] = {"Menus_form", "Menus_Instructor"};

// The menu and the instructor bar: shown, above the backdrop, covered by no
// window of the program, of their size and in their place, and what a click
// on them reaches.
void Standing_Findings(QStringList &f)
{
    const QWidget *host = Host();
    for (const char *name : Menu_And_Bar) {
        QWidget *w = Panel(QString::fromLatin1(name));
        if (!w || !w->isVisible() || !Mapped(w)) {
            f.append(QStringLiteral("%1 is not shown").arg(QLatin1String(name)));
            continue;
        }
        if (Stacking_Index(w) < Stacking_Index(host))
            f.append(
                QStringLiteral("%1 stands below the host window").arg(QLatin1String(name)));
        const QRect frame = Frame_Geometry(Id(w));
        if (const QRect was = Standing_Places().value(QLatin1String(name)); frame != was)
            f.append(QStringLiteral("%1 stands %2, was %3")
                         .arg(QLatin1String(name), Text(frame), Text(was)));
        for (QWidget *o : QApplication::topLevelWidgets()) {
            // (The standing windows overlap by a few pixels as drawn.)
            if (!Is_Standing(o) && o->isVisible() && Mapped(o)
                && Stacking_Index(o) > Stacking_Index(w)
                && Frame_Geometry(Id(o)).intersects(frame))
                f.append(QStringLiteral("%1 covers %2").arg(o->objectName(), QLatin1String(name)));
        }
        const std::optional<QPoint> p = Blank_Point(w);
        QWidget *under = p ? Window_Under_Pointer(*p) : nullptr;
        if (under != w)
            f.append(QStringLiteral("a click on %1 reaches %2")
                         .arg(QLatin1String(name),
                              under ? under->objectName() : QStringLiteral("no window of it")));
    }
}

// The same, waited for: the program answers what the window manager did to a
// window that stays up at once, but a busy icewm carries the answer out a
// little after the round trip the case settles by (the bar was seen at the
// size a request gave it, or under the backdrop for a click, 20 ms before
// it stood back), so what is found wrong is what still is after a while.
void Check_Standing(QStringList &f)
{
    QStringList found;
    Running_Program::Wait_Until(
        [&] {
            found.clear();
            Standing_Findings(found);
            return found.isEmpty();
        },
        5000);
    f << found;
}

// No window the program holds hidden or minimised is shown by the server
// (it would take the clicks meant for what lies under it), and every window
// it shows stands on the desktop shown.
void Check_Nothing_Unseen(QStringList &f)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!Id(w) || !Mapped(w))
            continue;
        if (!w->isVisible() || w->isMinimized())
            f.append(QStringLiteral("the server shows %1, which the program holds %2")
                         .arg(w->objectName(), w->isVisible() ? QStringLiteral("minimised")
                                                              : QStringLiteral("hidden")));
        else if (Panel(w->objectName()) == w && !On_Current_Desktop(w))
            f.append(QStringLiteral("%1 stands on another desktop").arg(w->objectName()));
    }
}

// Where the target stands after its way in: up, on the desktop shown, rolled
// down, where it stood, clear of the bar and under no other window.
void Place_Findings(QStringList &f, QWidget *w, const QRect &place, const QPoint &blank)
{
    if (!Settled(w)) {
        f.append(QStringLiteral("it does not show (visible %1, state %2, mapped %3)")
                     .arg(w->isVisible())
                     .arg(int(w->windowState()))
                     .arg(Mapped(w)));
        return;
    }
    if (!On_Current_Desktop(w))
        f.append(QStringLiteral("it stands on another desktop"));
    if (Has_State(w, "_NET_WM_STATE_SHADED"))
        f.append(QStringLiteral("it stays rolled up"));
    if (w->geometry() != place)
        f.append(QStringLiteral("it stands %1, was %2").arg(Text(w->geometry()), Text(place)));
    // Whole: none of it under the instructor bar (a window taller than the
    // room below the bar stood with its caption under it).
    if (const QWidget *bar = Panel(QStringLiteral("Menus_Instructor"));
        !Is_Standing(w) && bar && Frame_Geometry(Id(w)).intersects(Frame_Geometry(Id(bar))))
        f.append(QStringLiteral("it stands %1, under the bar at %2")
                     .arg(Text(Frame_Geometry(Id(w))), Text(Frame_Geometry(Id(bar)))));
    // In front: no window of the program stands above it there, but the
    // windows that stand the whole exercise.
    for (QWidget *o : QApplication::topLevelWidgets()) {
        if (o != w && !Is_Standing(o) && o->isVisible() && Mapped(o)
            && Stacking_Index(o) > Stacking_Index(w) && Frame_Geometry(Id(o)).contains(blank))
            f.append(QStringLiteral("it stands under %1").arg(o->objectName()));
    }
}

// The target after its way in: where it stood (waited for, as the bar's
// place is: a busy icewm frames a window where the program put it back a
// little after the round trip the case settles by), drawn and reached by a
// click.
void Check_Back(QStringList &f, QWidget *w, const QRect &place, const QPoint &blank)
{
    if (!w) {
        f.append(QStringLiteral("it is not loaded"));
        return;
    }
    QStringList found;
    Running_Program::Wait_Until(
        [&] {
            found.clear();
            Place_Findings(found, w, place, blank);
            return found.isEmpty();
        },
        5000);
    f << found;
    if (!Settled(w))
        return;
    const bool drawn = Running_Program::Wait_Until(
        [&] { return Pixel(blank) == Drawn_Colour(w, blank); }, 5000);
    if (!drawn)
        f.append(QStringLiteral("the screen shows %1 at %2,%3 where it draws %4")
                     .arg(Pixel(blank).name())
                     .arg(blank.x())
                     .arg(blank.y())
                     .arg(Drawn_Colour(w, blank).name()));
    // (The bottom strip takes no clicks: they pass to what lies under it.)
    if (w->windowFlags().testFlag(Qt::WindowTransparentForInput))
        return;
    if (const QString clicked = Clicked(blank); clicked != w->objectName())
        f.append(QStringLiteral("a click on it at %1,%2 reaches %3")
                     .arg(blank.x())
                     .arg(blank.y())
                     .arg(clicked));
}

// The actions, as the trainee's keyboard and mouse or a pager make them.
enum class Applies { Every_Window, Host_Only, Title_Bar, Standing_Only };

// The keys the window manager shown gives an action: openbox's bindings and
// window menu (Alt+Space, the item's letter), icewm's own keys. An action of
// keys the manager has none for is not tried under it.
struct Keys_Of {
    const char *openbox;
    const char *icewm;
    const char *Of(Manager m) const { return m == Manager::Icewm ? icewm : openbox; }
};

struct Action {
    const char *name;
    Applies applies;
    // What the trainee or a program does; none for keys alone.
    std::function<void(QWidget *w, const QPoint &blank)> act;
    // The window stands as it stood at once, before any way in: the trainee
    // could not find it, or could click none.
    bool at_once = false;
    // Keys typed to the window once a click has given it the keyboard.
    Keys_Of keys{nullptr, nullptr};
};

constexpr uint32_t From_A_Pager = 2;

// Gives w the keyboard as a click on it does.
void Focus(const QPoint &blank)
{
    Click(blank);
    Settle();
}

// The backdrop's point where nothing covers it, nearest to the middle (of
// its top row).
std::optional<QPoint> Free_Backdrop(bool top_edge)
{
    QWidget *host = Host();
    if (!host)
        return {};
    if (!top_edge)
        return Blank_Point(host);
    // The top row of the host's frame: its title bar, where it has one.
    const QList<QRect> above = Frames_Above(host);
    const QRect frame = host->frameGeometry();
    for (int x = frame.right() - 60; x > frame.left(); x -= 8) {
        if (!Inside_Any(QPoint(x, frame.top() + 4), above))
            return QPoint(x, frame.top() + 4);
    }
    return {};
}

// A title bar's minimise button. openbox's own theme (Clearlooks, layout
// "NLIMC"): squares of 13 pixels, 3 apart, the close box 5 from the frame's
// right edge, half way down the title bar, the minimise button third from
// the right. icewm names its buttons' windows.
QPoint Minimise_Button(const QWidget *w)
{
    if (Window_Manager() == Manager::Icewm)
        return Frame_Button(w, "Minimize");
    const QRect frame = w->frameGeometry();
    const int title = w->geometry().top() - frame.top();
    return {frame.right() - 11 - 16 * 2, frame.top() + title / 2};
}

const Action Actions[] = {
    {"a click on the backdrop", Applies::Host_Only,
     [](QWidget *, const QPoint &) {
         if (const auto p = Free_Backdrop(false))
             Click(*p);
     }},
    {"a click on the backdrop's top edge", Applies::Host_Only,
     [](QWidget *, const QPoint &) {
         if (const auto p = Free_Backdrop(true))
             Click(*p);
     }},
    {"Alt+F4", Applies::Every_Window, nullptr, false, {"alt+F4", "alt+F4"}},
    {"the window manager's Close", Applies::Every_Window,
     [](QWidget *w, const QPoint &) { Ask(Id(w), "_NET_CLOSE_WINDOW", {0, From_A_Pager}); }},
    {"minimise by the title bar's button", Applies::Title_Bar,
     [](QWidget *w, const QPoint &) { Click(Minimise_Button(w)); }},
    {"minimise by the keys", Applies::Every_Window, nullptr, false, {"alt+space n", "alt+F9"}},
    {"minimise by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) { Ask(Id(w), "WM_CHANGE_STATE", {3}); }},
    {"maximise by the keys", Applies::Every_Window, nullptr, false, {"alt+space x", "alt+F10"}},
    {"maximise by a double click on the title bar", Applies::Title_Bar,
     [](QWidget *w, const QPoint &) {
         const QRect frame = w->frameGeometry();
         Click(QPoint(frame.center().x(), (frame.top() + w->geometry().top()) / 2), 2);
     }},
    {"maximise by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) {
         Ask(Id(w), "_NET_WM_STATE",
             {1, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
              From_A_Pager});
     }},
    {"shade by the keys", Applies::Every_Window, nullptr, false, {"alt+space r", "alt+F12"}},
    {"shade by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) {
         Ask(Id(w), "_NET_WM_STATE", {1, Atom("_NET_WM_STATE_SHADED"), 0, From_A_Pager});
     }},
    {"hide by the keys", Applies::Every_Window, nullptr, false, {nullptr, "alt+shift+F12"}},
    {"lower by the keys", Applies::Every_Window, nullptr, false, {nullptr, "alt+F3"}},
    {"another desktop by the keys, back by the keys", Applies::Every_Window,
     [](QWidget *, const QPoint &blank) {
         Focus(blank);
         const bool ice = Window_Manager() == Manager::Icewm;
         Keys(ice ? QStringLiteral("ctrl+alt+shift+Right") : QStringLiteral("shift+alt+Right"));
         Settle();
         Keys(QStringLiteral("ctrl+alt+Left"));
     },
     true},
    {"another desktop by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) { Ask(Id(w), "_NET_WM_DESKTOP", {1, From_A_Pager}); },
     true},
    {"another desktop by a program's request (wmctrl -t)", Applies::Every_Window,
     [](QWidget *w, const QPoint &) { Ask(Id(w), "_NET_WM_DESKTOP", {2, 0}); }, true},
    {"full screen by the keys", Applies::Every_Window, nullptr, true, {nullptr, "alt+F11"}},
    {"full screen by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) {
         Ask(Id(w), "_NET_WM_STATE", {1, Atom("_NET_WM_STATE_FULLSCREEN"), 0, From_A_Pager});
     },
     true},
    {"resized by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) {
         constexpr uint32_t Width_And_Height = (1 << 10) | (1 << 11);
         Ask(Id(w), "_NET_MOVERESIZE_WINDOW",
             {Width_And_Height | (From_A_Pager << 12), 0, 0, uint32_t(w->width() / 2),
              uint32_t(w->height() / 2)});
     }},
    {"moved by a request", Applies::Standing_Only,
     [](QWidget *w, const QPoint &) {
         constexpr uint32_t X_And_Y = (1 << 8) | (1 << 9);
         Ask(Id(w), "_NET_MOVERESIZE_WINDOW",
             {X_And_Y | (From_A_Pager << 12), uint32_t(w->x() + 40), uint32_t(w->y() + 30), 0,
              0});
     }},
    {"show desktop by the keys", Applies::Every_Window, nullptr, false, {"super+d", "ctrl+alt+d"}},
    {"minimise all by the keys", Applies::Every_Window, nullptr, false, {nullptr, "alt+shift+F9"}},
    {"Alt+Tab after a click on the backdrop", Applies::Every_Window,
     [](QWidget *, const QPoint &blank) {
         if (const auto p = Free_Backdrop(false))
             Focus(*p);
         Focus(blank);
         Keys(QStringLiteral("alt+Tab"));
     }},
    {"off the screen by a request", Applies::Every_Window,
     [](QWidget *w, const QPoint &) {
         constexpr uint32_t X_And_Y = (1 << 8) | (1 << 9);
         Ask(Id(w), "_NET_MOVERESIZE_WINDOW",
             {X_And_Y | (From_A_Pager << 12), uint32_t(-3000), uint32_t(-3000), 0, 0});
     }},
};

// Does the action to w as the trainee or a program does it.
void Do(const Action &a, QWidget *w, const QPoint &blank)
{
    if (a.act) {
        a.act(w, blank);
        return;
    }
    Focus(blank);
    Keys(QString::fromLatin1(a.keys.Of(Window_Manager())));
}

bool Applies_To(const Action &a, const Target &t, const QWidget *w)
{
    if (!a.act && !a.keys.Of(Window_Manager()))
        return false;
    switch (a.applies) {
    case Applies::Host_Only:
        return QLatin1String(t.name) == QLatin1String("frm_HOST_NOT_MDI");
    case Applies::Title_Bar:
        return w->geometry().top() > w->frameGeometry().top();
    case Applies::Standing_Only:
        return t.way_in == nullptr;
    case Applies::Every_Window:
        break;
    }
    return true;
}

// Opens the target by its way in, as the trainee clicks it; the window once
// it stands still.
QWidget *Open(const Target &t)
{
    if (t.way_in) {
        t.way_in();
        Settle();
    }
    QWidget *w = Panel(QString::fromLatin1(t.name));
    return w && Settled(w) ? w : nullptr;
}

// Puts back what a case may have left wrong, so that the next starts from
// the station as the trainee had it: the standing windows up, rolled down,
// on every desktop, the backdrop below them, every other window hidden (one
// the server shows though the program holds it hidden shown and hidden
// again).
void Station_Again()
{
    Screen_As_At_Start();
    Hide_All_Panels();
    for (QWidget *w : Open_Windows()) {
        if (Is_Standing(w)) {
            if (!w->isVisible() || w->windowState() != Qt::WindowNoState)
                w->showNormal();
            // Where it stood at the start, so that a case that left it
            // elsewhere is the only one to fail for it.
            if (const QRect was = Standing_Client_Places().value(w->objectName());
                was.isValid() && w->geometry() != was)
                w->setGeometry(was);
            Ask(Id(w), "_NET_WM_DESKTOP", {0xFFFFFFFF, From_A_Pager});
            Ask(Id(w), "_NET_WM_STATE", {0, Atom("_NET_WM_STATE_SHADED"), 0, From_A_Pager});
            if (w == Host())
                w->lower();
            else
                w->raise();
        } else if (w->isVisible()) {
            w->showNormal();
            w->hide();
        } else if (Mapped(w)) {
            w->show();
            w->hide();
        }
    }
    Settle();
}

class Display_Window_Manager : public Program_Test
{};

} // namespace

TEST_F(Display_Window_Manager, NoActionOfTheWindowManagerTakesAWindowOfTheStationFromTheTrainee)
{
    if (!Available())
        GTEST_SKIP() << Why_Not_Available().toStdString();
    std::printf("[ window manager ] %s on a screen of %dx%d, the work area %s\n",
                Manager_Name(Window_Manager()), QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height(),
                qPrintable(Text(Work_Area())));
    // The turbines panel's "Mollier Diagram" shows in the advanced mode.
    Click_Bar_Item(Menus_Instructor::Advanced_Mode_Item);
    Settle();
    Station_Again();
    Note_Standing_Places();
    QStringList failures, left_alone;
    for (const Target &t : Targets) {
        for (const Action &a : Actions) {
            Station_Again();
            const QString at = QStringLiteral("%1 (%2), %3").arg(QLatin1String(t.what),
                                                                 QLatin1String(t.name),
                                                                 QLatin1String(a.name));
            QPointer<QWidget> w = Open(t);
            if (!w) {
                failures << at + QStringLiteral(": does not open");
                continue;
            }
            if (!Applies_To(a, t, w))
                continue;
            const QRect place = w->geometry();
            const std::optional<QPoint> blank =
                QLatin1String(t.name) == QLatin1String("frm_HOST_NOT_MDI") ? Free_Backdrop(false)
                                                                             : Blank_Point(w);
            if (!blank) {
                failures << at + QStringLiteral(": no point of it shows");
                continue;
            }
            const int stacked = Stacking_Index(w);
            Do(a, w, *blank);
            Settle();
            QStringList f; // what the case found wrong
            Check_Standing(f);
            Check_Nothing_Unseen(f);
            if (t.way_in && w && Up(w) && Stacking_Index(w) >= stacked && w->geometry() == place
                && On_Current_Desktop(w) && !Has_State(w, "_NET_WM_STATE_SHADED"))
                left_alone << at;
            if (a.at_once) {
                QStringList now;
                Check_Back(now, Panel(QString::fromLatin1(t.name)), place, *blank);
                for (const QString &n : now)
                    f << QStringLiteral("at once, %1").arg(n);
            }
            if (t.way_in) {
                t.way_in();
                Settle();
            }
            Check_Back(f, Panel(QString::fromLatin1(t.name)), place, *blank);
            Check_Standing(f);
            Check_Nothing_Unseen(f);
            if (!f.isEmpty()) {
                failures << at + QStringLiteral(": ") + f.join(QStringLiteral("; "));
                Running_Program::Save_Screen(QStringLiteral("window_manager_failed"));
            }
        }
    }
    Station_Again();
    for (const QString &a : left_alone)
        std::printf("[ window manager ] the window stood as it was after: %s\n", qPrintable(a));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " cases:\n  "
                                    << failures.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

// Whether Alt+Space reaches the box (or a control of it) while it stands.
struct Keys_To_Box : QObject {
    Keys_To_Box(QWidget *box, bool &alt_space) : m_box(box), m_altSpace(alt_space)
    {
        qApp->installEventFilter(this);
    }
    ~Keys_To_Box() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && m_box && o->isWidgetType()
            && (o == m_box || m_box->isAncestorOf(static_cast<QWidget *>(o)))) {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Space && (k->modifiers() & Qt::AltModifier))
                m_altSpace = true;
        }
        return false;
    }
    QPointer<QWidget> m_box;
    bool &m_altSpace;
};

} // namespace

// A modal box (the one way on while it stands: nothing else takes a click)
// has no way in: whatever the window manager does to it, it stands, drawn,
// on the desktop shown, until it is answered, and its answer is the one
// clicked; the menu and the bar stand behind it. A box the program moved
// once it showed (as one is moved clear of the menus) and that the manager
// then makes full screen (openbox reports the state before the size) comes
// back where it was moved to, not where it stood before.
TEST_F(Display_Window_Manager, AModalBoxStandsUntilItIsAnswered)
{
    if (!Available())
        GTEST_SKIP() << Why_Not_Available().toStdString();
    struct Case {
        const char *name;
        bool moved;
    };
    const Case cases[] = {{"minimise by the keys", false},         {"minimise by a request", false},
                          {"maximise by a request", false},        {"shade by a request", false},
                          {"another desktop by a request", false}, {"full screen by a request", false},
                          {"show desktop by the keys", false},     {"off the screen by a request", false},
                          {"full screen by a request", true}};
    QStringList failures;
    for (const Case &c : cases) {
        const char *const name = c.name;
        const bool moved = c.moved;
        const auto a = std::find_if(std::begin(Actions), std::end(Actions), [&](const Action &x) {
            return QLatin1String(x.name) == QLatin1String(name);
        });
        ASSERT_NE(a, std::end(Actions)) << name;
        // Once more where the manager let the keys of the case pass to the
        // box: the manager did nothing, so the case says nothing yet.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            bool passed_to_box = false;
            Station_Again();
            // The boxes as the program a user runs shows them.
            MsgHandler recording = Set_Message_Handler({});
            Install_Ui_Message_Box();
            QStringList f;
            bool answered = false;
            QTimer::singleShot(0, qApp, [&] {
                QPointer<QWidget> box;
                Running_Program::Wait_Until(
                    [&] { return (box = QApplication::activeModalWidget()) && Settled(box); }, 15000);
                if (box && moved) {
                    // Moved while it still settles where it was first put, as a
                    // busy machine has the program move one clear of the menus
                    // before the first place has settled: the manager's request
                    // may come before the new place has.
                    Hold_Outer_Place(box, Outer_Geometry(box).topLeft());
                    Move_Outer(box, Outer_Geometry(box).topLeft() + QPoint(40, 30));
                    Settled(box);
                }
                const std::optional<QPoint> blank = Blank_Point(box);
                if (!box || !blank) {
                    f << QStringLiteral("the box does not show");
                    if (box)
                        box->close();
                    return;
                }
                const QRect place = box->geometry();
                // The keys the case gives the window manager (Alt+Space and the
                // window menu's letter under openbox) reach the box only where
                // the manager let them pass: a busy openbox has, for a moment,
                // no hold of its own keys (its window menu's Alt+Space then
                // presses the box's button, as a Space does).
                const Keys_To_Box keys(box, passed_to_box);
                Do(*a, box, *blank);
                Settle();
                if (!box) {
                    f << QStringLiteral("the box is gone unanswered");
                    return;
                }
                if (!Settled(box))
                    f << QStringLiteral("the box does not show (visible %1, state %2, mapped %3)")
                             .arg(box->isVisible())
                             .arg(int(box->windowState()))
                             .arg(Mapped(box));
                if (!On_Current_Desktop(box))
                    f << QStringLiteral("the box stands on another desktop");
                if (Has_State(box, "_NET_WM_STATE_SHADED"))
                    f << QStringLiteral("the box stays rolled up");
                if (box->geometry() != place)
                    f << QStringLiteral("the box stands %1, was %2").arg(Text(box->geometry()), Text(place));
                for (QWidget *w : {Panel(QStringLiteral("Menus_form")), Panel(QStringLiteral("Menus_Instructor"))})
                    if (w && !Mapped(w))
                        f << QStringLiteral("%1 is not shown").arg(w->objectName());
                // Answered as the trainee answers it, once the server shows it
                // whole: openbox draws a minimise and its undoing as a frame of
                // a title bar's height that shrinks and grows back, and a busy
                // openbox is still drawing it once it has done all it was asked,
                // while a click passes to what lies under the box.
                auto *ok = box->findChild<QAbstractButton *>();
                if (!Running_Program::Wait_Until(
                        [&] { return box && Frame_Geometry(Id(box)).contains(box->geometry()); }, 5000))
                    f << QStringLiteral("the box does not show whole (its frame %1)")
                             .arg(box ? Text(Frame_Geometry(Id(box))) : QString());
                if (ok && ok->isVisible())
                    Click(ok->mapToGlobal(ok->rect().center()));
                if (!Running_Program::Wait_Until([&] { return answered || !box || !box->isVisible(); }, 5000)) {
                    f << QStringLiteral("a click on its button does not answer it");
                    if (box)
                        box->close();
                }
            });
            MsgBox(QStringLiteral("A box to answer."), MsgButtons::OK, MsgIcon::Information,
                   QStringLiteral("Window manager test"));
            answered = true;
            Set_Message_Handler(std::move(recording));
            if (passed_to_box && attempt == 1) {
                std::printf("[ window manager ] %s: the manager let its keys pass to the box; "
                            "tried again\n",
                            name);
                continue;
            }
            if (passed_to_box)
                f << QStringLiteral("the manager let its keys pass to the box twice");
            if (!f.isEmpty()) {
                failures << QStringLiteral("%1%2: %3")
                                .arg(QLatin1String(name),
                                     moved ? QStringLiteral(", the box moved first") : QString(),
                                     f.join(QStringLiteral("; ")));
                Running_Program::Save_Screen(QStringLiteral("modal_box_failed"));
            }
            break;
        }
    }
    Station_Again();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " cases:\n  "
                                    << failures.join(QStringLiteral("\n  ")).toStdString();
}
