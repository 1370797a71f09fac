#pragma once
// Entry points of the in-program LNG plant, run on the station that runs a
// model: the initial state at every exercise reset, the 0.5 s model step and
// the 100 ms controls. Their sub-steps live in the files of their parts of
// the plant (LNGTanks.h, LNGGasNetwork.h ...); the snapshot file is
// LNGSnapshot.h.
#include "LNGSnapshot.h"

#include <cstdint>

// The initial state: snapshot 30, then the valves closed, the constants, the
// tanks at -160.5 degrees C and gas nodes 1..10 at ambient and atmospheric
// (nodes 1..6 at 20 m3). Values the steps do not set keep snapshot 30's.
void Init_LNG_Model();

// One 0.5 s step (100 or 1000 balance passes in fast time), every second
// model tick.
void Run_LNG_Model();

// The 100 ms controls: purge sequences, then the STBD and PORT boil-off-gas
// flow controllers, each with its valve lag.
void Run_LNG_Controls();

// Gas node n at volume (m3), its mass, pressures and temperatures derived
// from its present pressure in Pa and temperature.
void Init_Gas_Node(float volume, int16_t n);

// The thirteen values the steam model takes from the LNG plant, in the order
// of LNG_VARS elements 1..13 (element 0 is left alone).
void Fill_LNG_VARS(float *lngVars);

// Installs the LNG plant's functions into the model cycle's hooks.
void Install_LNG_Cycle_Hooks();
