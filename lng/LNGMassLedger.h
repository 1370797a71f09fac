#pragma once
// The books of the LNG plant's mass, kept outside the store (the snapshot
// file does not carry them): what left the plant to atmosphere and to the
// burners, and what the arithmetic's floors added. Each is booked in the
// pass, with the value, by which the losing side loses it.
//
// With these the balance below changes over any run only by LNG_Time_Step x
// (X_end - X_start), X = LNG_Mass_In_Transit(): each node takes the flows
// from its giving side as they stand when it is stepped, so at the end of a
// pass those flows (the tanks' header flows and flows 1..5) have been taken
// by the receiving node for the next pass already, not yet lost by the giver.
// The node masses are singles: a flow that moves less than half a unit in
// the last place of a node's mass in a pass (about 5e-7 kg at 14 kg) leaves
// the mass as it was while the books take it, so the books close to that
// much a node and pass. A mass balance reads these; nothing in the plant does.

// kg vented: the tanks' relief valves, the header vents (flows 6, 7) and the
// main line vents (flows 12, 13); negative while a vent draws air back in.
inline double Mass_To_Atmosphere = 0;
// kg through the burners' gas valves (flows 8..11).
inline double Mass_To_Burners = 0;
// kg given to gas nodes to keep each at Least_Node_Mass (LNGGasNetwork.h).
// The tanks' own floor books into Tank_Guard_Mass (LNGTanks.h).
inline double Node_Guard_Mass = 0;

// The three books to zero (Tank_Guard_Mass too).
void Reset_LNG_Ledger();

// kg held: the four tanks' liquid and vapour and gas nodes 1 and 3..6.
double LNG_Mass_Held();

// kg/s in transit between two passes: Tank_Header_Flow_Total + Gas_Flow 1..5.
double LNG_Mass_In_Transit();

// Held + to atmosphere + to burners - added by the floors.
double LNG_Mass_Balance();

// Books the tanks' vent flows of the coming tank pass (they vent what the
// previous pass set); called just before Step_Cargo_Tanks.
void Book_Tank_Vents();
