#pragma once
// What a window of the station tells the window manager, so that what the
// manager offers a trainee (its keys, its window menu, a title bar's buttons,
// a pager's requests) cannot take the station from him. On a display of the
// X server these are the window managers' conventions (the window's type and
// state of EWMH, its desktop, the Motif functions); on other platforms (the
// offscreen one of the tests) only Qt's own flags are set.
//
// - Backdrop (the host window, the second screen's background): a desktop
//   window, without frame, below every other window of the station, never
//   raised over them by a click or a key, in no window list; the manager
//   offers nothing to do with it.
// - Standing (the navigation menus, the instructor bar): a dock, without
//   frame, above the plant panels and tool windows, in no window list, still
//   shown while the manager shows the desktop; the manager offers no close,
//   minimise, maximise, shade, move or resize.
// - Standing_Beneath (the bottom strip, which the panels may cover): the
//   same, but among the plant panels (below those shown after it), and it
//   takes no clicks, which pass to what lies under it, so that no click
//   raises it over a panel.
// - Fixed (every other window of the registry but the sizable ones): of the
//   size the program gives it; the manager offers no maximise or resize (and,
//   without a title bar, no shade); it may move, minimise and close it.
// - Sizable (a window its user may resize): resize and maximise as well.
// Every one of them stands on every desktop; one the manager sends to a
// single desktop all the same (openbox's Shift+Alt+Right, a pager's request)
// is put back on every desktop at once.
//
// Where the window manager reports a window of the station to stand, the X
// server is asked instead (icewm's report is a title bar's height off at
// times), so that Qt places the clicks and the station reads the places
// where the window stands.
//
// A window manager may still do what no hint forbids (openbox minimises any
// window but the backdrop and the docks, shades one with a title bar, makes
// one full screen, hides them while it shows the desktop); a way in to a
// window then has it give the window back (Give_Back_From_Window_Manager),
// and the keeper of the windows' state (Window_State.h) undoes at once what
// no way in could reach.
class QWidget;

enum class Window_Role { Fixed, Sizable, Backdrop, Standing, Standing_Beneath };

// Gives w its role: Qt's flags and attributes at once, the hints of the X
// server each time before it shows (a window manager forgets a window's
// desktop and states once it is hidden). A window given none keeps Qt's.
void Set_Window_Role(QWidget *w, Window_Role role);
bool Has_Window_Role(const QWidget *w);
Window_Role Window_Role_Of(const QWidget *w);

// Writes w's hints now, for a window about to be mapped before its showing
// has come to the point where they are written (Window_State.cpp).
void Tell_Window_Manager(QWidget *w);

// Part of every way in to w (Show_Normal): where the window manager still
// holds w or a window that stands the whole exercise away from the trainee
// though the program shows it, it is asked to give it back: on every desktop
// again, rolled down, the desktop no longer shown instead of the windows.
// Nothing is asked where nothing holds them.
void Give_Back_From_Window_Manager(QWidget *w);
