#pragma once
// The state of the boiler test bench that the turbine panels write: the
// bench's steam flow per node and the position of its ahead valve. The bench
// window, with its simplified boiler and turbine model, reads and lists them.
#include <cstdint>

// Steam mass flow per node, kg/s: port nodes 1..100, starboard 101..200
// (element 0 unused). The bench clears it at its cold start; the turbine
// panels write 10..14 from the model's turbine flows in advanced mode.
inline float Fsteam[201] = {};

// The ahead-valve position, percent: the main turbine panel's ahead-throttle
// slider as value x 0.1.
inline float V_ahead_pos = 0.0f;
