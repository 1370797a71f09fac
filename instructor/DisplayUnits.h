#pragma once
// The display units the instructor chooses for every station: metric (C, bar
// or MPa, kg/s) or imperial (F, psi, lbs/hr). Values are held in metric units
// and shown as value x factor + offset. Student stations take these from the
// instructor status string.
#include <QString>
#include <cstdint>

inline int16_t SI_Units = 0;      // -1 metric, 0 imperial
inline int16_t Advanced_Mode = 0; // toggled by the instructor menu

inline QString Temp_Unit = QStringLiteral("F");
inline float Temp_Factor = 1.8f;
inline float Temp_Offset = 32.0f;
inline QString Press_Unit = QStringLiteral(" psi  ");
inline float Press_Factor = 14.502f; // bar to the displayed pressure unit
inline QString Flow_Unit = QStringLiteral(" lbs/hr");
inline float Flow_Factor = 7938.0f;

// Fills the units and factors from SI_Units (and Pressure_In_MPa).
void Fill_Display_Units();

// The instructor menu's units items: SI_Units -1 (metric) or 0, then the fill.
void Set_SI_Units(bool metric);
