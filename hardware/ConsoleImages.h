#pragma once
// The console I/O images, one byte a channel. With on-screen controls in place
// of the consoles the cards are never exchanged, so DI and AI keep their zeros;
// DO and AO are filled from the model on the host while IO_Running
// (core/Housekeeping.h) is 255.
#include <cstdint>

inline uint8_t DI[4001] = {};   // switch inputs, 255 contact closed
inline uint8_t AI[201] = {};    // potentiometers 0..255; 0 throttle, 1 telegraph lever
inline uint8_t DO[4001] = {};   // lamp image
inline uint8_t AO[501] = {};    // meter image
