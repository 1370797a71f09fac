#pragma once
// A window's state: why a window comes back as it stood. Whatever the window
// manager did to a window of the station (minimised, maximised or made it
// full screen), the window keeps the place and size it last had while it
// stood normal, and the next way in to it brings it back so. The windows
// that stand the whole exercise are given their state back at once.
//
// Where a window stands and the rule that keeps it on its screen are the
// frame's (Window_Frame.h).
class QWidget;

// Makes w keep the on-screen rule (Window_Frame.h) by itself when it shows,
// moves or is resized; and makes it come back as it stood, whatever the
// window manager did to it meanwhile:
// - minimised by the window manager (from a title bar, say), the window is
//   taken off the screen as a hide does, so that the next way in to it (a
//   menu entry, a panel's button, the overview, the instructor bar,
//   /WINDOW:) shows it normal, in the place and size it had;
// - maximised by the window manager, it stays so until a way in shows it
//   again (Show_Normal, or a showing after a hide), which brings it back
//   normal, in that place and size.
// A window that stays up (Keep_Up) is never taken off the screen.
void Keep_On_Screen_Always(QWidget *w);

// Makes w one of the windows that stand the whole exercise and that nothing
// opens again (the host window, the menus, the instructor bar, the bottom
// strip, the second screen's background): minimised or maximised by the
// window manager, it is given back the state it had at once; a close (its
// close box, Alt+F4, the window manager's request) is refused while it is
// loaded, so that only the program's end unloads it. With up false, w is a
// window like every other again (the second screen's windows on a station
// with one screen).
void Keep_Up(QWidget *w, bool up = true);
bool Kept_Up(const QWidget *w);

// A way in to w: when w shows minimised, maximised or full screen, it is
// brought back normal, in the place and size it last had while it stood
// normal; what the window manager still holds away from the trainee (w or a
// window that stays up on another desktop or rolled up, the desktop shown in
// place of the windows) it is asked to give back
// (Give_Back_From_Window_Manager). Every opener of a window calls it
// (through Show_And_Start, the menus' Show_a_Form, the navigation) as it
// shows the window.
void Show_Normal(QWidget *w);

// A way in to w, as its first showing has it: shown (where it is hidden),
// normal (Show_Normal), above the station's other windows and with the
// keyboard. Every opener of a window that may already stand (under a panel
// chosen after it, say) calls it, so that the trainee sees what he asked for.
// A window that stays up is raised but takes no keyboard.
void Show_In_Front(QWidget *w);

// Notes where w stands while it shows normal and has settled in its place
// (the place a way in brings it back to); the frame's settling calls it.
void Note_Normal_Place(QWidget *w);
