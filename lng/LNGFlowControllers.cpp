#include "LNGFlowControllers.h"

// Not modelled yet: the controllers and the BOG valves stay as they are.
void BOG_Flow_Controller(int) {}
void BOG_Valve_Lag(int) {}
