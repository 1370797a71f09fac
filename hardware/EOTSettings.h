#pragma once
// The engine order telegraph's lever thresholds, highest first: a lever
// position above EOT_Settings(k) and not above any earlier one is order k.
#include <cstdint>

inline int16_t EOT_Settings[12] = {};   // elements 1..10

// Reads "\text\MECD_EOT.txt" below the installation folder: ten items
// (separated by commas or line ends), each taken as its leading number
// rounded to the nearest whole number. A missing file, or one with fewer than
// ten numbers, shows a message; thresholds not read are 0. The thresholds
// are then handed to the point texts for the telegraph lever's text.
// Returns false when the file could not be read whole.
bool Read_EOT_Settings();
