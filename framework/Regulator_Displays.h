#pragma once
// The regulator, by-pass and slider displays that every plant panel with
// analogue regulators shares, once for all of them. Called from a panel's
// refresh with fixed controls and a fixed STEAM_reals index; they write
// control properties only and send nothing to the model.
#include <cstdint>

class QAbstractSlider;
class QWidget;
class TamskValveV1_2;

// Shows the one picture of a regulator's four (stage 0 closed .. 3 fully
// open) that STEAM_reals(index) asks for: 3 above 99, 2 above 49, 1 above
// 0.5, else 0. When that picture is already visible nothing is written, not
// even to hide another picture of the set; otherwise pictures 0..3 are set
// in that order, the chosen one visible and the other three hidden.
void update_regulator(int16_t index, QWidget *stage0, QWidget *stage1, QWidget *stage2,
                      QWidget *stage3);

// The green part 0..255 of a valve opened p %: 255 above 99, 0 below 1 (and
// for a value that is not a number), else p x 2.55 to the nearest, halves to
// even (Times_2_55).
int32_t Valve_Green(float percent);

// A valve symbol coloured after STEAM_reals(index): BackColour yellow
// (&HFFFF) while valve is Selected_Valve, else Background_Colour; then
// ColourClosed := RGB(255 - g, g, 0) with g = Valve_Green. Nothing else of
// the symbol changes.
void update_bypass(int16_t index, TamskValveV1_2 *symbol, int16_t valve);
// The same procedure under its second name.
inline void update_green_VV(int16_t index, TamskValveV1_2 *symbol, int16_t valve)
{
    update_bypass(index, symbol, valve);
}

// Moves a scroll bar to value, held to its Min..Max. A new value raises its
// Change (valueChanged) as a move by the user does, so a panel whose Change
// handler sends the slider to the model sends it again.
void update_the_slider(QAbstractSlider *slider, int value);
