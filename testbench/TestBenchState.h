#pragma once
// The state of the boiler test bench that the Mollier chart and the steam
// calculator share with it: whether the bench runs its own model, and the
// steam-table work values. The bench's node arrays and the ahead-valve
// position belong to the program's Bench_Model (Bench_Model.h).
#include <cstdint>

// Non-zero while the bench runs its own model: its step then writes the five
// turbine states of the Mollier chart instead of the plant model (0 until
// the bench sets it).
inline int16_t Bench_Running = 0;

// Saturation temperature (degC) and pressure (bar) of the steam calculator's
// and the bench's last saturation look-up, and the specific heat every
// steam-table state call of the calculator and the bench receives.
inline float Tsat_Work = 0.0f;
inline float Psat_Work = 0.0f;
inline float CP_steam = 0.0f;
