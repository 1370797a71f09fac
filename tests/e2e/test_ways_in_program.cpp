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
#include "X_Server.h"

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

QString Geometry_Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
            X_Server::Settle();
            // A window whose resize handler sizes and places it again (its
            // proportions, its top) is maximised only for a moment: Qt drops
            // the state at the window's own move and reports it normal,
            // grown to the manager's size.
            const bool done = !w || !w->isVisible() || w->isMinimized() || w->isMaximized()
                              || w->geometry() != place;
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
        << "frame " << Geometry_Text(panel->frameGeometry()).toStdString() << ", client "
        << Geometry_Text(panel->geometry()).toStdString();
    EXPECT_TRUE(Frame_Margins(panel).isNull());
}
