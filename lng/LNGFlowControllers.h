#pragma once
// The boil-off-gas flow controller of each boiler (k = 1 STBD, 2 PORT) and
// the lag of its BOG flow control valve, from the 100 ms controls (STBD
// controller, STBD lag, then PORT), on the station that runs a model.
//
// The controller holds the gas flow to its boiler, Gas_Flow(3 + k), to its
// input on a 0..100 scale (kg/s x 100):
//   AUTO (BOG_Auto(k)): the boiler's combustion demand D / 255, D being
//        STEAM_reals 535 / 536 less STEAM_reals 279 / 281 while the mode of
//        the boiler's fuel-oil controller, STEAM_integers 37 / 38, is 1 or 3;
//        capped by BOG_Setpoint(k) in DUAL firing (Firing_Mode(k) 2), else
//        by 0.55
//   MAN:  BOG_Manual_Output(k)
// The input goes to BOG_PID_Input(k); PID_Sub, gain 2, reset 1.5 a second,
// no derivative, 0.1 s, keeps BOG_PID_Last_PV(k), BOG_PID_Integral(k) and
// BOG_PID_Output(k).
void BOG_Flow_Controller(int k);

// BOG_Valve_Position(k) follows its target with a 5 s lag:
//   position += ((target - position) / 5) x 0.1, the quotient in single
// the target being BOG_PID_Output(k) with control air (Control_Air_Present,
// LNGValves.h), else 0. Skipped while a gas start of either of the boiler's
// burners (Burner_Gas_Start 1, 2 or 3, 4) or its header purge
// (Header_Purge_Active(k)) runs: the light-off and the purge then set the
// position themselves.
void BOG_Valve_Lag(int k);

// One step of a clamped PI(D) controller in reset-feedback form, all in
// single arithmetic. Manual: output := input held to 0..100, the integral
// := output (a later switch to auto is bumpless), last := measurement.
// Auto:
//   effective := measurement + (measurement - last) x derivative / dt
//   output := (input - effective) x gain + integral, held to 0..100
//   integral += (output - integral) x reset x dt, with the held output
// and last := measurement. An output that is not a number is held at 0.
void PID_Sub(float input, float measurement, float &lastMeasurement, float &integral,
             float gain, float reset, float derivative, bool autoMode, float dt,
             float &output);
