#pragma once
// The Mollier chart's work on its point table (Mollier_Point_Table.h): the
// unit flag, the axis ends, the entropy and end-point computations and the
// imperial conversion.
#include "Mollier_Point_Table.h"

#include <cstdint>

// -1 shows SI units, 0 imperial (0 at program start and after each closing).
inline int16_t Mollier_SI_Units = 0;
// Ends of the entropy (horizontal) and enthalpy (vertical) axes, in the units
// shown; the axis set-up of each tick writes them.
inline float Mollier_S_Min = 0, Mollier_S_Max = 0;
inline float Mollier_H_Min = 0, Mollier_H_Max = 0;

// The pressure of the isentropic end point, bar.
constexpr float Mollier_End_Pressure = 0.047f;

// P, h, s, T and dryness of rows 0..5 := 0.
void Clear_Mollier_Points();
// Rows 1..5: the entropy of each state from its P and h; the dryness becomes
// that the entropy operation leaves. T keeps its value.
void Compute_Point_Entropy();
// Row 0 from row 1 expanded at constant entropy to 0.047 bar; nothing while
// h(1) is exactly 0.
void Isentropic_End_Point();
// The table in imperial units (Btu/lb, Btu/lb R, psi, degF), converted in place.
void Convert_To_Imperial(Mollier_Point_Table_Type &table);
// The reference expansion of "Command1" into rows 1..5.
void Load_Reference_Expansion();
