#pragma once
// State of the plant sound engine that the core sets and reads. The engine
// itself (channels, wave files, mixer) comes with the sound subsystem; until
// then its entry points keep silent.
#include <cstdint>

inline uint8_t Sounds_On = 0;          // 255 while plant sounds may play
inline int16_t Sound_Mixer_Open = 0;   // -1 while the sound mixer window is open

// Loads the sound channels from the sound configuration and the wave files.
void InitialiseSounds();

// Updates and plays the channels from the plant state; every 100 ms while the
// model runs.
void SoundWhenModelRunning();
