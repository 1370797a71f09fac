#pragma once
// Flame-out and the fuel-gas and LD compressor trips; causes are latched.

// In this order, once a model step after the burner management.
void Check_Gas_Flame_Out();
void FG_Trip_Step();
void Stbd_Gas_Trip_Step();
void Port_Gas_Trip_Step();

// LD compressor trips and the automatic start from standby; once a model
// step, after the passes.
void LD_Compressor_Trip_Step();
