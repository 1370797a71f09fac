#pragma once
// The steam dump to the main condenser, once a model step after the trips,
// on the station that runs a model. Nothing is latched: every output is
// recomputed at every step.
//
// Reads Firing_Mode 1, 2, the states of valves 11, 12 (the dump valves) and
// 13 (their control air), and STEAM_reals 381 (P, desuperheated steam, bar),
// 3 (condenser, bar), 326 (condenser sea-water outlet, degrees C) and 322
// (control air, bar); all compared in single.
//   permitted: a boiler not on oil only (Firing_Mode not 1), sea water out
//     at most 70, condenser at most 0.2 -> Dump_Enabled; otherwise the close
//     commands of valves 11, 12, 15, 16
//   commands, given again every step while permitted: 11 and 15 open above
//     62 bar, else closed; 12 and 16 open above 63 bar, else closed
//   Dump_Valve_Position 1: 0 up to 62 bar, the line to 100 % at 63, then
//     100; 2: 0 up to 63, the line to 100 % at 64, then 100; each line's
//     slope and offset are left in Interp_Slope and Interp_Offset. Both 0
//     unless the control air is above 1 bar, valve 13 passes and the dump
//     is enabled
//   Dump_Steam_Flow n: (P - condenser) / 60 x 15 x position n x 0.01 kg/s
//     while dump valve n (11, 12) passes, else 0
void Steam_Dump_Step();
