#pragma once
// Group and leader tables. Group 0 is served by the host's model; each group
// 1..15 by the model of its lowest-numbered student station (its leader).
// On the host the instructor writes the request and group tables; on a
// student station they are copies taken from each instructor status string.
// Every array runs 0..15, by station or by group as noted.
#include <cstdint>

inline int16_t PC_Group_number[16] = {};   // by station: its group 0..15
inline int16_t PC_Run[16] = {};            // by station: -1 while it runs
inline int16_t PC_Initialise[16] = {};     // by group: -1 while a reset is asked
inline int16_t PC_Load_Snap[16] = {};      // by group: slot to reload, 0 none
inline int16_t PC_Take_Snap[16] = {};      // by group: slot to save, 0 none
inline int16_t PC_Group_Hosts[16] = {};    // by station: group it leads, 0 none
inline int16_t Group_Taken[16] = {};       // by group: scratch of the rebuild
inline int16_t MY_Group_number = 0;
inline int16_t I_AM_A_CLIENT_HOSTING = 0;  // -1 while this station leads
inline int16_t Group_Run_State = 0;        // -1 while the instructor's group runs

// Snapshot arguments shared with the snapshot dialog.
inline int16_t Snap_Number = 0;
inline int16_t Snap_Mode = 0;
inline int16_t Snap_Networked = 0;

// Rebuilds Group_Run_State, the leader table and this station's role
// (MY_Group_number, I_AM_A_CLIENT_HOSTING, I_am_running_model).
void Rebuild_Group_Tables();

// A group leader acts on its group's reset, reload and save requests. Each
// request is carried out once, on the first tick that shows it; it is served
// again only after it has been withdrawn (the host clears it) and raised anew.
void Serve_Group_Requests();

// All tables and the served-request record back to program-start values.
void Reset_Group_Tables();
