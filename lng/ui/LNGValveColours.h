#pragma once
// Colours of the LNG plant's valve symbols after their travel (0 closed ..
// 2.0 fully open): red while nearly closed, else a green that brightens with
// the travel. A symbol shows that one colour on both halves, whatever its
// own open flags, and a yellow surround while its valve is Selected_Valve.
// The travel travels to the stations without a model in the LNG real block,
// so their symbols follow the model station's valves.
#include <cstdint>

class QWidget;

// The colour of a valve at this travel: red, RGB(255, 0, 0), below 0.1;
// otherwise RGB(0, g, 0), g = travel x 125 taken in single and rounded to the
// nearest whole number, halves to even (0.1 gives 12, 0.5 62, 2.0 250),
// held to 0..255.
int32_t LNG_Valve_Travel_Colour(float travel);

// Element k of the form's valve symbols BV after LNG valve n (0..100): the
// surround yellow when n is Selected_Valve, else Background_Colour. Used by
// the LNG tanks, LD compressor, control-air and condensate panels.
void Colour_LNG_Valve(QWidget *form, int16_t n, int k);

// The same for the Burner Operation Panel, whose unselected valves stand on
// light yellow, RGB(255, 255, 224).
void Colour_BOP_Valve(QWidget *form, int16_t n, int k);
