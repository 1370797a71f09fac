#pragma once
// A window's place and size by its outer frame (title bar and borders
// included), as the system places its windows, also while the window is
// hidden and the window manager has not framed it yet.
//
// The frame of a window that shows is the window manager's. A hidden window's
// frame is taken to be that of the decorated windows of its kind seen so far
// (the first one shown teaches it): a window its user may resize, or one of
// fixed size (Window_Manager_Hints.h), whose frames differ. A window placed
// before it is framed keeps the place and size it was given (Outer_Geometry
// reports them) until it shows, framed, and the window system has gone
// quiet; should the manager have put it elsewhere or reported another size,
// it is placed again by its frame. A window without decoration (frameless,
// pop-up, tool tip) has no frame. Without a window manager (the offscreen
// platform of the tests) a window's frame is the one the platform reports
// and Qt places windows by it.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// The frame around w's client area: its own once known, else the one learnt
// from the decorated windows shown so far; empty for an undecorated window.
QMargins Frame_Margins(const QWidget *w);

// w's outer rectangle, in pixels of the desktop.
QRect Outer_Geometry(const QWidget *w);

// Puts w's outer top-left corner at p.
void Move_Outer(QWidget *w, const QPoint &p);

// Gives w an outer size (its client area is the size less the frame).
void Resize_Outer(QWidget *w, const QSize &size);

// The rule every window's placement keeps: a window's outer frame stays
// inside the room of its screen (Room_For: the available area, below the
// instructor bar). Move_Outer, Resize_Outer and the
// kit's placing helpers built on them keep it at once; a window of the
// registry (PanelRegistry.h) also keeps it when it shows and after any move
// or resize of its own while it shows. A hidden window keeps the place it is
// given (the menus read the place of a hidden one) until it shows.

// The property the rule sets on a window it moved (to true), not where its
// opener put it; the menus read and clear it (Keep_Clear_Of_Menus,
// Companion_Window.h).
inline constexpr char Moved_On_Screen[] = "lngsimMovedOnScreen";

// Where a frame at outer goes inside area: a frame larger than the area is
// scaled down to fit, its proportions kept, then it is moved in by the least
// distance. A frame inside the area stays as it is.
QRect Kept_Inside(const QRect &outer, const QRect &area);

// The available area of the screen w's frame stands on: the screen it covers
// most, else the one nearest to it; the primary screen's for a window not
// placed yet.
QRect Available_Area(const QWidget *w);

// The room of that area w may stand in: the area less the band of the
// instructor bar along its top, where w's frame stands across the bar's
// width (the windows that stand the whole exercise excepted). The on-screen
// rule keeps a window's frame inside it.
QRect Room_For(const QWidget *w);

// Where the available areas come from: the platform's screens, unless a
// source is set (a test's virtual desktop; an empty area has no edge).
using Screen_Area_Source = std::function<QRect(const QRect &outer)>;
void Set_Screen_Area_Source(Screen_Area_Source source);

// Applies the rule to w when it is a window that shows (not maximised, not
// full screen, not minimised): too large, it is resized, which raises its
// resize handler, and so the kit's rescale of its controls; then it is moved
// in.
void Keep_On_Screen(QWidget *w);

// For the keeper of a window's state (Window_State.h), which puts windows
// back where they stood:
// whether the window manager places w (and may place it its own way);
bool Placed_By_Window_Manager(const QWidget *w);
// whether w is settling: placed before the window manager framed it, it
// holds the place it was given until it shows, framed, and the window
// system has gone quiet;
bool Settling(const QWidget *w);
// holds w's outer top-left corner at p, and its client area at clientSize
// (its present size when invalid), while it settles;
void Hold_Outer_Place(QWidget *w, const QPoint &p, const QSize &clientSize = QSize());
// whether the on-screen rule is moving or sizing w just now (its own moves
// and resizes need no keeping).
bool Keeping_On_Screen(const QWidget *w);
