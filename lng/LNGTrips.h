#pragma once
// The protective functions of the gas plant, steps of the LNG model on the
// station that runs a model: the flame-out of the four gas burners, the
// master fuel-gas trip, the gas trip of each boiler and the LD compressors'
// suction and discharge trips with the automatic start from standby.
//
// Causes are latched: these steps only set them; the LNG commands 13..17,
// 25 and 26 (Apply_LNG_Logical) and a snapshot load clear them, and a reset
// while the condition still holds is undone at the next step. FG_Trip and
// Boiler_Gas_Trip are not latched: they follow the causes at every step, and
// the close commands of a standing trip are given again at every step, so no
// tripped valve can stay open. Every limit is strict and compared in single.

// Flame-out, first of the trips, after the light-off and the burner
// management: the gas flame of a burner whose flow (Gas_Flow 8, 10, 9, 11 for
// burners 1..4) is below 0.0045 kg/s goes out. Only the light-off lights one.
void Check_Gas_Flame_Out();

// Master fuel-gas trip causes (the Burner Operation Panel's lamps 1..8):
//   1 "WHEEL HOUSE", 8 "ESDS ACTIVATED": nothing sets them
//   2 "N2 PURGE VALVE"        main-line N2 purge valve 18 not closed
//   3 "GAS LEAK DETECT"       a gas-detector trip (vent 1, 2 or hood 1, 2)
//   4 "BOG TEMP LL"           node 3 below 0.8 degrees C
//   5 "FG EXTR. FANS"         a vent-duct extraction fan not running
//   6 "ER EXTR. FANS"         a boiler-hood extraction fan not running
//   7 "BOTH BOILERS TRIPPED"  both boiler gas trips
// Any of causes 1..8: FG_Trip and the master gas valve 19 commanded closed.
// It runs before the boiler trips and the gas detection, so it sees theirs of
// the previous step.
void FG_Trip_Step();

// Gas trip of the STBD boiler (1; burners 1, 2, header node 5, vent valve 0)
// and of the PORT boiler (2; burners 3, 4, node 6, vent valve 23). Latched
// causes (Stbd_Gas_Trip_Cause, Port_Gas_Trip_Cause):
//   1 "FG HDR PRESS LL"  a gas flame on the boiler, its header below 110 kPa
//   2 "FG HDR PRESS HH"  a gas flame on the boiler, its header above 260 kPa
//   3 "MANUAL TRIP"      set by LNG command 27 / 28 only
//   4 "HDR VENT V OPEN"  the header vent not closed
// and the model library's boiler trips, read afresh at every step from
// STEAM_logicals 45, 46, 47, 49 (STBD) and 52, 53, 54, 56 (PORT). Any of them:
// Boiler_Gas_Trip(b), the emergency shut-off valve (3 / 21) and both burners'
// shut-off and gas valves commanded closed, both burners' gas starts cleared.
void Stbd_Gas_Trip_Step();
void Port_Gas_Trip_Step();

// After the balance passes, before the tank relief: a running compressor
// (LD_State 1 or 3) latches LD_HP_Trip above 242 kPa at node 3 or with its
// discharge valve (55 / 56) closed, LD_LP_Trip below 102 kPa at node 1 or
// with its suction valve (53 / 54) closed; a valve on its way (state 1 or 2)
// trips nothing. Then compressor 1, then 2: a latched trip stops it
// (LD_State 0); one on standby (2) starts by itself (1) below 150 kPa at
// node 3, which a latched trip therefore prevents.
void LD_Compressor_Trip_Step();
