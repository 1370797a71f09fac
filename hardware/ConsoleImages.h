#pragma once
// The console I/O images, one byte a channel. DO and AO are filled from the
// model on the host while IO_Running (core/Housekeeping.h) is 255; the I/O
// cycle (IO.h) sends them to the console cards and fills DI and AI from them.
// With on-screen controls in place of the consoles no card is exchanged, and
// DI and AI keep their zeros.
#include <cstdint>

inline uint8_t DI[4001] = {};   // switch inputs, 255 contact closed
inline uint8_t AI[201] = {};    // potentiometers 0..255; 0 throttle, 1 telegraph lever
inline uint8_t DO[4001] = {};   // lamp image
inline uint8_t AO[501] = {};    // meter image
