#pragma once
// A table of model logicals that no operation of the model library fills:
// every element stays 0. The compressed-air test window shows elements 8
// and 9.
#include <cstdint>

inline uint8_t LP_Logicals[201] = {}; // 0..200

// The shared holder of a logical value (255 or 0) that a handler sets just
// before passing it by reference to the model library's set_STEAM_logicals.
inline uint8_t Work_Logical_Value = 0;
