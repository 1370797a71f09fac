#pragma once
// A window's place and size by its outer frame (title bar and borders
// included), as the system places its windows, also while the window is
// hidden and the window manager has not framed it yet.
//
// The frame of a window that shows is the window manager's. A hidden window's
// frame is taken to be that of the decorated windows seen so far (the first
// one shown teaches it). A window placed while hidden is placed again by its
// frame once it shows and the window manager has framed it, should the frame
// differ from the one taken or the manager have placed it its own way. A
// window without decoration (frameless, pop-up, tool tip) has no frame.
// Without a window manager (the offscreen platform of the tests) a window's
// frame is the one the platform reports and Qt places windows by it.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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
