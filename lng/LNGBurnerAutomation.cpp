#include "LNGBurnerAutomation.h"

// Not modelled yet: the firing modes stay as they are.
void Burner_Auto_Step() {}
void Start_Auto_Purges() {}
