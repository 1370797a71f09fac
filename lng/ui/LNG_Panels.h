#pragma once
// LNG cargo and boil-off-gas panels and faceplates.
// Registers this library's windows with the window registry; app/main.cpp
// calls it once at start-up.
void Register_LNG_Panels();

// Gives the kit's valve and pump pop-ups their readers of the LNG store (an
// LNG valve's travel, an LD compressor's state); Register_LNG_Panels calls it.
void Install_LNG_Popup_Readers();
