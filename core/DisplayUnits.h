#pragma once
// The display units the instructor chooses for every station: SI (C, bar or
// MPa, kg/s) or imperial (F, psi, lbs/hr). The model holds its values in
// degrees C, bar and kg/s; a panel shows value x factor (+ offset for
// temperatures) followed by the unit text. Student stations take the choice
// from the instructor status string and apply it with their own
// Pressure_In_MPa, so SI pressures show in bar or in MPa station by station.
//
// The eight settings are written together, and only by: the instructor menu's
// load (Apply_Start_Up_Units), its "SI Units" and "Imperial Units" items, and
// a student station's taking of each status string (Set_SI_Units).
#include <QString>
#include <cstdint>

inline int16_t SI_Units = 0;      // -1 SI, 0 imperial
inline int16_t Advanced_Mode = 0; // toggled by the instructor menu

inline QString Temp_Unit = QStringLiteral("F");
inline float Temp_Factor = 1.8f;
inline float Temp_Offset = 32.0f;
inline QString Press_Unit = QStringLiteral(" psi  ");
inline float Press_Factor = 14.502f; // bar to the displayed pressure unit
inline QString Flow_Unit = QStringLiteral(" lbs/hr");
inline float Flow_Factor = 7938.0f;

// SI_Units := -1 and the SI set (" MPa" and 0.1 with this station's
// Pressure_In_MPa, else " Bar" and 1).
void Apply_SI_Set();
// SI_Units := 0 and the imperial set.
void Apply_Imperial_Set();

// The set that SI_Units stands for.
void Fill_Display_Units();

// The SI set when metric, else the imperial set (units items, status string).
void Set_SI_Units(bool metric);

// The instructor menu's load: SI_Units := -1 when the station file forces SI
// units, then the set SI_Units stands for. The host window's start has set
// SI_Units := 0 before, so a station starts imperial unless forced.
void Apply_Start_Up_Units();

// A model value as the panels show it.
inline float Shown_Temperature(float celsius) { return celsius * Temp_Factor + Temp_Offset; }
inline float Shown_Pressure(float bar) { return bar * Press_Factor; }
inline float Shown_Flow(float kgPerSecond) { return kgPerSecond * Flow_Factor; }
