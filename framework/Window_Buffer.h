#pragma once
// A window keeps a drawing buffer only while it can be seen. The window
// system gives every top-level window that has shown a buffer of its whole
// size (several megabytes for a plant panel) and keeps it while the window is
// hidden or lies under others; a station that has shown each of its panels
// once would hold them all.
//
// A hidden window gives its buffer back. On a display of the X server (the
// xcb platform) so does a window that the server says is covered whole: its
// painting then waits (its controls still take every value) until the server
// says some of it can be seen again, or the user's mouse or keys reach it.
// Elsewhere, the offscreen platform included, only a hidden window gives its
// buffer back. A window seen again gets its buffer back at its size and is
// drawn afresh whole, as on its first showing. The window itself stays: its
// place, size, frame, state and controls are untouched.
class QWidget;

// Makes w keep its buffer only while it can be seen (the registry does this
// for every window it holds, PanelRegistry.h).
void Keep_Buffer_While_Seen(QWidget *w);

// Whether w's painting waits because the X server says it is covered whole.
bool Painting_Waits(const QWidget *w);
