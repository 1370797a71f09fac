#include "LNGTrips.h"

// Not modelled yet: nothing trips.
void Check_Gas_Flame_Out() {}
void FG_Trip_Step() {}
void Stbd_Gas_Trip_Step() {}
void Port_Gas_Trip_Step() {}
void LD_Compressor_Trip_Step() {}
