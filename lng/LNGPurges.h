#pragma once
// Nitrogen purges of the main line (the fuel-gas header after the master gas
// valve), the two boiler gas headers and the four burners, their permissives
// and purged flags.
//
// A purge starts when its active flag is set (Main_Line_Purge_Active,
// Header_Purge_Active(b), Burner_Purge_Active(i)): by the operator's LNG
// commands 18..24, by the burner management in AUTO, or by a header purge
// chaining to its burners. Setting the flag checks nothing; whoever starts a
// purge checks its permitted flag first. A purge then runs 18 s, moving
// valves by their commands and raising its percent by 1 a call from 5 s, and
// ends with its purged flag set. Gas flowing through an idle purged line
// wears its percent down again.

// The sequences, 0.1 s a call, first in the 100 ms controls. In each active
// sequence the timer (single) grows by 0.1 and the first row whose threshold
// (single) it exceeds acts; the first call acts on nothing.
//   main line: >18 end, Main_Line_Purged; >15 close 18; >5 percent + 1;
//              >3.5 open 18; >0.1 open the vents 10 and 20
//   header b:  >18 end, Header_Purged(b), BOG valve b to 23 % (with control
//              air, else 0); >15 close the N2 valve (1, 22); >5 percent + 1;
//              >3.5 open the N2 valve; >1.5 open the vent (0, 23);
//              >0.1 BOG valve b to 100 % (with control air, else 0)
//   burner i:  >18 end, Burner_Purged(i); >15 close the gas valve;
//              >13.5 close the N2 valve; >3.5 percent + 1; >2 open the N2
//              valve; >0.1 open the gas valve
// Idle, each percent falls by its gas flow (flow 3, 4 or 5, the burner's) x 2,
// 4 or 8 x 0.2 a call; a header's timer runs on from 18 to 20 s after its end
// and then starts its two burners' purges, each as far as it is permitted.
// Every percent is held to 0..100 after its call.
void Run_Purge_Sequences();

// The purge permissives and permitted flags; once a model step, from the
// fully-open flags of the previous step and valve states 0 (fully closed).
void Update_Purge_Permissives();

// Undoes the purges that gas has reached, in this order: a burner whose
// shut-off valve is fully open; a header whose emergency valve is fully open
// while the main line is not purged; the main line while the master gas
// valve is fully open. Called first in Update_Start_Permissives.
void Clear_Purged_Flags();

// The captions by which the permissive panel shows each condition:
// Main_Line_Purge_Permissive(j), Header_Purge_Permissive(j) (0..7 STBD,
// 8..15 PORT) and Burner_Purge_Permissive(i, j) of a burner of boiler b.
extern const char *const Main_Line_Purge_Captions[11];
extern const char *const Header_Purge_Captions[16];
extern const char *const Burner_Purge_Captions[3][8]; // [b][j], b 1 STBD, 2 PORT
