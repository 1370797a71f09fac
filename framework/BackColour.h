#pragma once
// The station's one background colour and the rule by which a window's
// controls take it.
#include <QWidget>
#include <cstdint>

// &HBBGGRR. The host window's start sets the default RGB(207,232,245) again;
// it is held here too so that a window made before then reads well.
inline int32_t Background_Colour = 0xF5E8CF;

// Gives the colour to the controls of a window that show the background:
// valve symbols (BackColour), pump symbols (Back_color), frames, and labels
// whose BackColor is now button face, silver or white; then applies the fixed
// exceptions of a few windows by name. Stops at the first property that cannot
// be set; the caller's load handler carries on.
void Apply_Back_Colour(QWidget *window, const int32_t &colour);
