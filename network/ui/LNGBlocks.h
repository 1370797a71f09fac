#pragma once
// The LNG plant's state as two network blocks, and the LNG operator commands.
//
// The station that runs a model packs the blocks every second tick and hands
// them to the model library, which carries them inside its frames; a station
// without a model unpacks them into its own LNG plant variables. LNG_REALS
// (core/PlantArrays.h) is the real block; LNG_INTEGERS the word block, of
// which words 0..79 come back as STEAM_words 20..99.
//
// Valve states 39..100 sit in words 80..141, which the library does not bring
// back; so that stations without a model see them too, they also ride in the
// real block's free elements 72..77, eleven states of two bits each to an
// element (a whole number below 2^22, exact in a single). Element 78 after
// them carries Main_Line_Purge_Percent, 79..98 and 100 the four cargo tanks
// and 99 the ambient air, so that the tanks panel of a station without a
// model shows the model station's tanks.
#include <cstdint>

inline int16_t LNG_INTEGERS[480] = {};

void Pack_LNG_Reals();
void Pack_LNG_Integers();
void Unpack_LNG_Reals();
void Unpack_LNG_Integers();

// If word is below weight, flag := 0; otherwise flag := -1 and word loses weight.
void Unpack_Bit(int16_t &flag, int32_t &word, int32_t weight);

// LNG operator inputs: carried out at once on the station that runs a model,
// otherwise sent to the host as "SET_LNG", "SET_LNG_REAL" or "SET_LNG_VALVE".
void Send_LNG_Logical(int16_t item, int16_t value);
void Send_LNG_Real(int16_t item, float value);
void Send_LNG_Valve(int16_t valve, int16_t open);

void Apply_LNG_Logical(int16_t item, int16_t value);
// Items 1..8 (set points, manual outputs, gas readings); a value that is not
// finite is ignored.
void Apply_LNG_Real(int16_t item, float value);
// Valves 0..100; any other number is ignored.
void Apply_LNG_Valve(int16_t valve, int16_t open);

// The LNG tanks panel's presets act on the station that runs the model: there
// at once; a station that does not run its group's model sends them to the
// station that does, as "#SET_LNG_TANKS#" + the liquid temperature "0.00000"
// + "#", and shows the tanks as the frames bring them. The fast-time buttons
// act on this station's own LNG state at once, and a station without the
// model sends them on too, as "#SET_LNG_FAST#" + the mode "00000" + "#".
// (Only the host sends them: the host refuses them from a student station.)
void Set_LNG_Tanks(double temperature);
void Set_LNG_Fast(int16_t mode);
// What the model station does with them: all four tanks at a temperature
// from Lowest_Tank_Temperature to Highest_Tank_Temperature (NetCodec.h;
// Set_Tank_Temperature), Fast_Time_Mode := a mode 0..2; any other value is
// ignored.
void Apply_LNG_Tanks(double temperature);
void Apply_LNG_Fast(int16_t mode);
