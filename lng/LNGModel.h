#pragma once
// Entry points of the in-program LNG plant. The plant's own equations come
// with the LNG subsystem; what is here keeps the state the rest of the system
// relies on consistent (start values, detector trips and alarms, the values
// the steam model takes from the LNG plant).
#include <cstdint>

// Initial state: tanks, gas nodes and valves at their start values.
void Init_LNG_Model();

// One 0.5 s step, on the station that runs a model, every second model tick.
void Run_LNG_Model();

// The 100 ms controllers (purge sequences, boil-off-gas flow controllers).
void Run_LNG_Controls();

// LNG plant state as snapshot n in the LNG snapshot file. Until the LNG
// snapshot file exists these leave the plant as it is.
void Load_LNG_Snap(int16_t n);
void Take_LNG_Snap(int16_t n);

// The thirteen values the steam model takes from the LNG plant, in the order
// of LNG_VARS elements 1..13 (element 0 is left alone).
void Fill_LNG_VARS(float *lngVars);

// Installs the LNG plant's functions into the model cycle's hooks.
void Install_LNG_Cycle_Hooks();
