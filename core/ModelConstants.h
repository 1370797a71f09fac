#pragma once
// The eleven model constants of text\CONSTANTS.txt (inertias, propeller pitch,
// breaker and fuel-oil trip levels ...), handed to the model library.
#include "PlantTables.h"

#include <array>

constexpr int Model_Constant_Count = 11;

// The first three constants, kept for the instructor's parameter window.
inline float Shaft_Inertia_Multiplier = 0.0f;
inline float Ship_Inertia_Multiplier = 0.0f;
inline float Propeller_Pitch = 0.0f; // metres

// Where the model reports constant i (1..11) in STEAM_reals.
constexpr std::array<int, Model_Constant_Count + 1> Model_Constant_Real = {
    0, 855, 856, 857, 859, 860, 861, 862, 863, 864, 869, 870};

// Reads the eleven items of text\CONSTANTS.txt (comma or line separated, each
// the leading number of its text) and calls set_CONSTANT(i, value) for i = 1..11.
// When the file is missing or holds fewer than eleven items, the error is shown
// and no constant is changed: during an exercise (reset, snapshot reload,
// "Update") the constants in use stay and the result is true; at start-up the
// result is false and the caller ends the program.
bool Load_Model_Constants(Load_Occasion occasion = Load_Occasion::During_Exercise);
