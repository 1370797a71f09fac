#pragma once
// The boil-off-gas flow controller of each boiler (k = 1 STBD, 2 PORT) and
// the lag of its BOG flow control valve; from the 100 ms controls.
void BOG_Flow_Controller(int k);
void BOG_Valve_Lag(int k);
