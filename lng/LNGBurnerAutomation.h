#pragma once
// Burner management of the two boilers (b = 1 STBD with burners 1, 2; 2 PORT
// with burners 3, 4; the first burner 1 or 3, the second 2 or 4): AUTO, the
// actual firing mode from the flames, the firing-mode changes the operator
// selects while in AUTO, the second burners on oil and on gas, and the purges
// a boiler in AUTO needs. Once a model step, after the light-off and before
// the trips, on the station that runs a model.
//
// Gas burners act through the LNG store (Burner_Gas_Start, valve close
// commands); oil burners, which belong to the model library, only through
// Send_PC_Digital_Input (core/CommandPath.h), which logs each input as an
// operator action:
//   START / STOP: burner 1 83 / 82, burner 2 81 / 80, burner 3 164 / 163,
//                 burner 4 162 / 161
//
// Firing modes (Firing_Mode, Firing_Mode_Selected): 1 FO, 2 DUAL, 3 GAS.
#include <cstdint>

// Reads FO_Flame and Gas_Flame (1..4), Burner_Start_Permitted,
// Burner_Auto_Mode, Firing_Mode_Selected, BOG_Valve_Position and
// STEAM_reals 193 / 194 (the boilers' oil control valve openings, %).
//   1. AUTO permission: with an oil flame on the boiler Burner_Auto_Permitted
//      := -1; without one, each burner without a gas flame clears both
//      Burner_Auto_Mode and Burner_Auto_Permitted (both gas flames: kept).
//   2. Firing_Mode: 1 without gas flames, else 3 without oil flames, else 2.
//   3. MAN: Firing_Mode_Selected := Firing_Mode. AUTO, by actual m and
//      selected s, repeated every step while the pair stands:
//        1 -> 2  gas starts of the first, then the second burner, each if
//                its Burner_Start_Permitted
//        2 -> 3  oil STOP of the first, then the second burner
//        3 -> 2  oil START of the first, then the second burner
//        2 -> 1  both gas burners' valves commanded closed, gas starts cleared
//        s = m = 1 or 2   the oil second-burner start and stop, in DUAL also
//                         the gas second-burner start and stop
//        otherwise        nothing (the second-burner timers keep their values)
void Burner_Auto_Step();

// The second-burner routines of boiler b, called by Burner_Auto_Step. Each
// has a condition, a timer (FO_Burner_Start_Timer ... Gas_Burner_Stop_Timer)
// and a limit: while the condition fails its timer := 0; while it holds, the
// action is taken once the timer exceeds the limit (and then every step),
// before that the timer grows by LNG_Time_Step. So a 60 s limit first acts
// at the 122nd step (timer 60.5 s), a 2 s limit at the 6th.
//   oil start: oil valve above 95 %, 60 s: START of the second burner
//              unless it has an oil flame
//   oil stop:  oil valve below 5 %, 2 s: STOP of the second burner while it
//              has an oil flame
//   gas start: BOG valve above 95 %, 60 s: its gas start, when it has no gas
//              flame and its start is permitted
//   gas stop:  BOG valve below 5 %, 60 s: while it has a gas flame, its
//              valves commanded closed and its gas start cleared
void FO_Second_Burner_Start(int16_t b);
void FO_Second_Burner_Stop(int16_t b);
void Gas_Second_Burner_Start(int16_t b);
void Gas_Second_Burner_Stop(int16_t b);

// Right after Burner_Auto_Step: the main-line purge when both boilers are in
// AUTO, the master gas valve 19 is closed (state 0), the purge is permitted
// and the line not purged; for each boiler in AUTO, its header purge (its
// emergency valve 3 / 21 closed, not purged, permitted) and each of its
// burners' purges (shut-off valve closed, not purged, permitted).
void Start_Auto_Purges();
