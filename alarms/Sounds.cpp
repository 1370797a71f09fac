#include "Sounds.h"

void InitialiseSounds() {}

void SoundWhenModelRunning() {}
