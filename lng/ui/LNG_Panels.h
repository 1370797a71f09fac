#pragma once
// LNG cargo and boil-off-gas panels and faceplates.
// Registers this library's windows with the window registry; app/main.cpp
// calls it once at start-up.
void Register_LNG_Panels();
