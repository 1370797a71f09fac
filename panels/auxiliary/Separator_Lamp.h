#pragma once
// The LO separator's running lamp, which the lube-oil and purifier panel and
// the LO storage and separator panel both draw from the separator's state
// character. While the separator is starting or stopping ("4" or "5") each
// drawing inverts the one blink phase they share, so the lamp flashes with a
// period of two refreshes whichever panel shows it.
#include "Controls.h"

#include <cstdint>

// The blink phase of the separator lamp (-1/0), kept between refreshes and
// between the panels.
inline int16_t Separator_Blink = 0;

constexpr int32_t Separator_Lamp_On = 0xFF00;   // green
constexpr int32_t Separator_Lamp_Off = 0x8000;  // dark green

// The lamp's colour for the state character: "2" or "3" steady green, "4" or
// "5" the inverted blink phase (green while set), anything else dark green.
inline int32_t Separator_Lamp_Colour(char state)
{
    switch (state) {
    case '2':
    case '3':
        return Separator_Lamp_On;
    case '4':
    case '5':
        Separator_Blink = Separator_Blink != 0 ? 0 : -1;
        return Separator_Blink != 0 ? Separator_Lamp_On : Separator_Lamp_Off;
    default:
        return Separator_Lamp_Off;
    }
}

// Draws the lamp shape for the state character.
inline void Show_Separator_Lamp(Shape *lamp, char state)
{
    const int32_t colour = Separator_Lamp_Colour(state);
    if (lamp)
        lamp->setFillColor(colour);
}
