#pragma once
// The X server and the window manager as a trainee's mouse and keyboard reach
// them, for the tests of the running program on a display (CTest runs them
// under Xvfb and openbox, tests/e2e/on_display.sh): keys and clicks go
// through xdotool (the server's own input, which the manager's key and
// button bindings see), requests as a pager or a task bar sends them, and
// what the server then shows is read back: whether a window is mapped, its
// desktop and states, the stacking order of the frames, the window that
// takes a click at a point and the pixel drawn there.
//
// Every function needs the xcb platform (X_Server::Available()).
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QWidget;

namespace X_Server {

// The program runs on the X server's xcb platform, and xdotool is at hand.
bool Available();
// Why not, for a test's skip.
QString Why_Not_Available();

uint32_t Atom(const char *name);
uint32_t Id(const QWidget *w);
uint32_t Root();

// A request to the window manager about window (the root for a request of
// the screen's), as a pager sends it: data as given, the source (where the
// message has one) left to the caller.
void Ask(uint32_t window, const char *type, std::initializer_list<uint32_t> data);
// The 32-bit items of a window's property.
std::vector<uint32_t> Property(uint32_t window, const char *name);

// xdotool with these arguments, the program's events handled meanwhile;
// false when it fails.
bool Xdotool(const QStringList &arguments);
// Keys as the keyboard types them, one after the other ("alt+F4",
// "alt+space n"): each once the window manager has acted on the one before,
// as a trainee types the letter of a menu once it shows. Sent in one go, a
// busy window manager opens its menu after the letter has gone to the
// window with the keyboard.
void Keys(const QString &keys);
// A left click at a point of the screen (twice: a double click).
void Click(const QPoint &at, int times = 1);

// Waits until the window manager has acted on everything the server had
// for it (keys, clicks, requests sent before), then until the program has
// taken in what followed and has nothing left to do at once.
void Settle();

// Whether the server shows the window (it is mapped and its frame too).
bool Mapped(uint32_t window);
bool Mapped(const QWidget *w);
// Whether w stands on the desktop shown (or on every one).
bool On_Current_Desktop(const QWidget *w);
bool Has_State(const QWidget *w, const char *state);
int Stacking_Index(const QWidget *w);

// A window of the screen's window manager named so (its WM_NAME), of this
// program or another; 0 for none.
uint32_t Client_Named(const QString &name);
// The windows the window manager manages for the process of that id, in the
// order it took them on.
std::vector<uint32_t> Clients_Of(qint64 pid);
// A window's name (its WM_NAME).
QString Name_Of(uint32_t window);
// A window's client area, and its frame (the window itself without one), in
// the screen's pixels.
QRect Geometry(uint32_t window);
QRect Frame_Geometry(uint32_t window);
// A rectangle as the tests' messages give it: "x,y wxh".
QString Text(const QRect &r);
// The position of a window's frame among the windows of the screen, from
// the bottom; -1 when it has none.
int Stacking_Index(uint32_t window);

// The program's window that takes a click at a point of the screen, as the
// server has it (the pointer is moved there); nullptr for a window not the
// program's or none.
QWidget *Window_Under_Pointer(const QPoint &at);
// The colour the screen shows at a point.
QColor Pixel(const QPoint &at);

// Whether w shows normal, mapped and exposed; and w so, once the window
// manager and the program have nothing more to do with it and it stands
// still (false when it does not come to that within ms).
bool Up(const QWidget *w);
bool Settled(const QWidget *w, int ms = 15000);

// Back to the first desktop, the windows shown (no desktop shown in place of
// them): the screen as a case of a test found it.
void Screen_As_At_Start();

// The window manager that manages the screen (the name it gives itself).
enum class Manager { Openbox, Icewm, Other };
Manager Window_Manager();
const char *Manager_Name(Manager m);
// The area the window manager leaves the windows (its task bar excluded).
QRect Work_Area();
// The window with the keyboard, as the window manager says.
uint32_t Active_Window();
// The middle of a button of the frame the window manager gave w, found by
// the name of its window (icewm names them: "Minimize", "Close" ...);
// (-1, -1) where the frame has none.
QPoint Frame_Button(const QWidget *w, const char *name);

} // namespace X_Server
