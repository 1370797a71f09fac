#pragma once
// The Mollier chart's point table: the six states of the turbine expansion
// (row 0 the isentropic end point at 0.047 bar, rows 1..5 HP inlet, HP bleed,
// IP, LP bleed, LP outlet) in SI units. The chart shows it; the boiler test
// bench's step writes P, h, T and dryness of rows 1..5 while it runs. It sits
// here, below both, so that the bench needs no window library. The table
// always stays in SI; the imperial figures are a converted copy for display.

constexpr int Mollier_Rows = 6;

struct Mollier_Point_Table_Type {
    float Mollier_Pressure[Mollier_Rows] = {};     // bar
    float Mollier_Enthalpy[Mollier_Rows] = {};     // kJ/kg
    float Mollier_Entropy[Mollier_Rows] = {};      // kJ/kg K
    float Mollier_Temperature[Mollier_Rows] = {};  // degC
    float Mollier_Dryness[Mollier_Rows] = {};
};

inline Mollier_Point_Table_Type Mollier_Point_Table;
