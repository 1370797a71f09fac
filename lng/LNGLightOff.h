#pragma once
// Gas burner start: the fifteen start permissives of each burner and the
// timed light-off that adds gas to a burning oil burner. Burner i (1, 2
// STBD; 3, 4 PORT) belongs to boiler b (1 STBD, 2 PORT); its valves are
// Burner_Shutoff_Valve(i) and Burner_Gas_Valve(i) (LNGValves.h), its flow
// Gas_Flow(Burner_Flow(i)) (LNGGasNetwork.h), the other burner of its boiler
// 2, 1, 4, 3.

// Once a model step, first in it: the purged-flag clearing (LNGPurges.h),
// then Burner_Start_Permissive(i, 1..15) and Burner_Start_Permitted(i), the
// conjunction of the fifteen. Reads the fully-open flags of the previous
// step (Move_LNG_Valves runs later), so a valve that is moving counts as not
// open; Boiler_Gas_Trip, the purge flags and FO_Flame (PlantArrays.h).
//    1 Master_Gas_Valve_Open          2 FG_Emergency_Valve_Open(b)
//    3 neither of the burner's valves fully open
//    4 no Boiler_Gas_Trip(b)           7 no Main_Line_Purge_Active
//    8 no Header_Purge_Active(b)       9 Header_N2_Valve_Open(b) clear
//   10 Burner_Purged(i)               11 Burner_N2_Valve_Open(i) clear
//   13 FO_Flame(i)                    5, 6, 12, 14, 15 always
void Update_Start_Permissives();

// The captions by which the start permissive panel shows condition c
// (1..15) of burner i (1..4); 14, 15 and element 0 have none (""). Burner 3's
// condition 12 reads "No sequence Jam", as that panel shows it.
extern const char *const Burner_Start_Captions[5][16];

// Once a model step, after the valve travel: the light-off of each burner
// whose Burner_Gas_Start is set. Light_Off_Timer(i) grows by LNG_Time_Step
// (0.5 s) a step, and the first row that the timer t exceeds acts:
//   > 25  the light-off ends (Burner_Gas_Start := 0); Gas_Flame(i) lights
//         when the burner's flow exceeds 0.0045 kg/s
//   > 20  open commands to the burner's shut-off and gas valves
//   > 5   BOG_Valve_Position(b) := 20 % (0 without Control_Air_Present),
//         unless the other burner of the boiler has a gas flame
//   > 1   close commands to the main line vents 10, 20 and the boiler's
//         header vent (0 or 23)
// From 1.5 s to 25 s the burner's FO_Flame is watched: without it the
// light-off aborts (Burner_Gas_Start := 0) and Light_Off_Aborted(i) latches.
// A burner not starting has its timer at 0, and while its abort latch
// stands both its valves are commanded closed at every step. Only a
// snapshot load clears the latch.
void Burner_Light_Off();
