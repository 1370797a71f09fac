#pragma once
// The state of the boiler test bench that the turbine panels, the Mollier
// chart and the steam calculator share with it: the bench's steam flow per
// node and the position of its ahead valve, whether the bench runs its own
// model, and the steam-table work values. The bench window, with its
// simplified boiler and turbine model, reads and lists them.
#include <cstdint>

// Steam mass flow per node, kg/s: port nodes 1..100, starboard 101..200
// (element 0 unused). The bench clears it at its cold start; the turbine
// panels write 10..14 from the model's turbine flows in advanced mode.
inline float Fsteam[201] = {};

// The ahead-valve position, percent: the main turbine panel's ahead-throttle
// slider as value x 0.1.
inline float V_ahead_pos = 0.0f;

// Non-zero while the bench runs its own model: its step then writes the five
// turbine states of the Mollier chart instead of the plant model (0 until
// the bench sets it).
inline int16_t Bench_Running = 0;

// Saturation temperature (degC) and pressure (bar) of the steam calculator's
// last saturation look-up, and the specific heat every steam-table state call
// of the calculator and the bench receives.
inline float Tsat_Work = 0.0f;
inline float Psat_Work = 0.0f;
inline float CP_steam = 0.0f;
