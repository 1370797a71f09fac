#pragma once
// The regulator, by-pass and slider displays that every plant panel with
// analogue regulators shares, once for all of them. Called from a panel's
// refresh with fixed controls and a fixed STEAM_reals index; they write
// control properties only and send nothing to the model.
#include <QString>
#include <Qt>

#include <cstdint>

class QAbstractSlider;
class QScrollBar;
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

// The alternator panels' value box coloured by electrical alarm n, alarm
// 350 + n: BackColor red (&HFF) with white text while it is present, else
// green (&HFF00) with black text. box: any control with the two colours.
void update_alarm_colour(int16_t n, QWidget *box);

// A valve symbol whose green shade is an opening: ColourClosed := RGB(0, g,
// 0) with g = Valve_Green(STEAM_reals(index)); nothing else changes.
void update_green_valve(int16_t index, TamskValveV1_2 *symbol);

// Moves a scroll bar to value, held to its Min..Max. A new value raises its
// Change (valueChanged) as a move by the user does, so a panel whose Change
// handler sends the slider to the model sends it again.
void update_the_slider(QAbstractSlider *slider, int value);

// A potentiometer relay: a hidden scroll bar named name (element index, -1
// for a single control) below parent that hands console potentiometer n back
// to the model as analogue input n. Its range is 0..1020, four steps a
// potentiometer step, so that every position 0..255 goes back as it stands;
// its Change sends Send_AI(n, CInt(Value / 4)).
QScrollBar *Make_Potentiometer_Relay(QWidget *parent, const QString &name, int index,
                                     Qt::Orientation orientation, int16_t n);
// The refresh's step for a relay: while Pot_Changed(n) is set, clears it and
// moves the relay to Pot_Positions(n) x 4 (update_the_slider), which sends
// the position when the relay stood elsewhere.
void Follow_Potentiometer(QAbstractSlider *relay, int16_t n);
