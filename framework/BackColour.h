#pragma once
// The station's one background colour and the rule by which a window's
// controls take it.
#include <QWidget>
#include <cstdint>

class QStyle;

// &HBBGGRR. The host window's start sets the default RGB(207,232,245) again;
// it is held here too so that a window made before then reads well.
inline int32_t Background_Colour = 0xF5E8CF;

// Gives the colour to the controls of a window that show the background:
// valve symbols (BackColour), pump symbols (Back_color), frames, and labels
// whose BackColor is now button face, silver or white; then applies the fixed
// exceptions of a few windows by name. Stops at the first property that cannot
// be set; the caller's load handler carries on.
void Apply_Back_Colour(QWidget *window, const int32_t &colour);

// The station's look: Qt's Fusion style, the same on every desktop, except
// that a push button given a back colour (Set_BackColor: a lamp, a state
// button, a trip cause) paints it flat and exactly that colour, within a
// thin darker edge; Fusion would shade it into a gradient and wash it out
// ("red" &HFF showing pale pink). Its caption takes the button's own text
// colour, or, where it was given none, black or white, whichever reads on
// the colour (as Contrast_Text gives it). Labels, frames and boxes paint
// their back colour flat already.
QStyle *New_Station_Style();
// The application's style := New_Station_Style(); the program's start-up.
void Set_Station_Style();
// The caption colour that reads on a back colour: white on a dark one,
// black on a light one (&HBBGGRR).
int32_t Readable_Text_Colour(int32_t back);
