#pragma once
// A table of model logicals that no operation of the model library fills:
// every element stays 0. The compressed-air test window shows elements 8
// and 9.
#include <cstdint>

inline uint8_t LP_Logicals[201] = {}; // 0..200
