#include "LNGSteamDump.h"

// Not modelled yet: no steam is dumped.
void Steam_Dump_Step() {}
