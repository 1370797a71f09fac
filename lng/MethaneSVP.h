#pragma once
// The methane saturation curve: the cargo is taken as pure methane, with a
// piecewise-linear curve through four points in kelvin, (100 K, 0.35 bar),
// (111.71 K, 1.01325 bar), (120 K, 2 bar) and (130 K, 4 bar).

struct Methane_Curve_Point {
    double kelvin;
    double bar;
};
inline constexpr Methane_Curve_Point Methane_Curve[] = {
    {100, 0.35}, {111.71, 1.01325}, {120, 2}, {130, 4}};

// Saturation vapour pressure (bar) at a temperature in degrees C. Outside
// 100..130 K the kelvin value itself comes back: nothing limits the liquid
// temperature to the curve, and the tanks then see that number as bar.
double Methane_SVP(double temperature);

// Saturation temperature (degrees C) at a pressure in bar. Below 0.35 bar the
// pressure is taken as the kelvin value; from 2 bar on the 2..4 bar segment
// carries on.
double Methane_Sat_Temp(double pressure);
