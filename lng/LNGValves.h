#pragma once
// LNG valve travel. Valves 0..65 are on/off valves that stroke in 2.5 s: an
// open or close command (LNG_Valve_Open_Cmd, LNG_Valve_Close_Cmd) stays
// pending until the valve reaches its end, and the open command wins while
// both are pending. Valves 66..100 keep their commands and never move.
//
// Readers differ in what "open" means: flows take a valve as passing at state
// 1 (opening), 2 (closing) or 3 (open), LNG_Valve_Passing; interlocks and
// permissives read the fully-open flags (state 3) or state 0 (fully closed).
#include <cstdint>

// Highest valve number that moves.
constexpr int Last_Moving_LNG_Valve = 65;

// The valves of burner i (1, 2 STBD; 3, 4 PORT) and of boiler b (1 STBD,
// 2 PORT); element 0 is no valve.
constexpr int Burner_N2_Valve[5] = {-1, 4, 6, 24, 26};
constexpr int Burner_Shutoff_Valve[5] = {-1, 5, 7, 25, 27}; // in series with the gas valve
constexpr int Burner_Gas_Valve[5] = {-1, 8, 9, 28, 29};
constexpr int FG_Emergency_Valve[3] = {-1, 3, 21};
constexpr int Header_N2_Valve[3] = {-1, 1, 22};
constexpr int Header_Vent_Valve[3] = {-1, 0, 23};
constexpr int Master_Gas_Valve = 19;
constexpr int Main_Line_N2_Valve = 18;
constexpr int Main_N2_Supply_Valve = 17;
constexpr int Main_Line_Vent_Valve[2] = {10, 20};

// Once a model step, after the permissives (which therefore see the flags of
// the previous step): each valve 0..65 by one LNG_Time_Step, then the
// fully-open flags (Master_Gas_Valve_Open ...) from the new states.
//   open command:  travel 1.5 or less: travel += dt, state 1; else the
//                  command is cleared, state 3
//   close command: travel below 0.2: the command is cleared, state 0; else
//                  travel -= dt, state 2
// So 0 -> 0.5, 1.0, 1.5, 2.0, open at the fifth step, and back the same way.
void Move_LNG_Valves();

// flag := -1 when the state is 3 (fully open), else 0.
void Valve_Is_Open(int16_t state, int16_t &flag);

// Valve v (0..100) passes gas: state 1 or more.
bool LNG_Valve_Passing(int v);

// Control air for the pneumatic valves: the steam model's control-air
// pressure (STEAM_reals 322) above 1 and the control-air valve 14 of the BOG
// flow control valves passing. Without it those valves cannot be positioned.
bool Control_Air_Present();
