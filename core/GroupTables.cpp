#include "GroupTables.h"

#include "ExerciseReset.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "StationState.h"

#include <algorithm>
#include <iterator>

namespace {

// The request values this station has already acted on, by group. A request
// that stands over many ticks (the host repeats it in every status string
// until it clears it) is carried out on its first tick only.
struct Served_Requests {
    int16_t initialise[16] = {};
    int16_t loadSnap[16] = {};
    int16_t takeSnap[16] = {};
};
Served_Requests served;

bool Valid_Group(int16_t g) { return g >= 0 && g <= 15; }

// A group number taken from a table that a received status string wrote;
// anything outside 0..15 counts as "no group" rather than an index.
int16_t Group_Of(int16_t station) {
    const int16_t g = PC_Group_number[station];
    return Valid_Group(g) ? g : int16_t(-1);
}

void Rebuild_Run_State() {
    Group_Run_State = 0;
    if (PC_Group_number[0] != 0) {
        for (int s = 0; s <= 15; ++s) {
            if (PC_Group_number[s] == PC_Group_number[0])
                Group_Run_State = PC_Run[s];
        }
    } else {
        Group_Run_State = Run_Flag_A != 0 ? -1 : 0;
    }
}

void Rebuild_Leaders() {
    for (int s = 1; s <= 15; ++s) {
        const int16_t g = Group_Of(s);
        if (g >= 0)
            Group_Taken[g] = 0;
    }
    for (int s = 1; s <= 15; ++s) {
        const int16_t g = Group_Of(s);
        if (g < 1 || Group_Taken[g] != 0) {
            PC_Group_Hosts[s] = 0;
        } else {
            PC_Group_Hosts[s] = g;
            Group_Taken[g] = -1;
        }
    }
}

int16_t Snap_Networked_Value() { return Networked != 0 ? 1 : 0; }

void Serve_Reset(int16_t g) {
    auto &hooks = Cycle_Hooks();
    Reset_Simulation();
    if (hooks.Hide_All_Panels)
        hooks.Hide_All_Panels();
    if (hooks.Show_Overview)
        hooks.Show_Overview();
    served.initialise[g] = PC_Initialise[g];
}

void Serve_Reload(int16_t g) {
    Run_Flag_A = 0;
    Run_Flag_B = 0;
    Snap_Networked = Snap_Networked_Value();
    Snap_Mode = 1;
    Snap_Number = PC_Load_Snap[g];
    Model().VRX_RELSNAP(&Snap_Number, &Snap_Mode, &Snap_Networked);
    if (Cycle_Hooks().Load_LNG_Snap)
        Cycle_Hooks().Load_LNG_Snap(Snap_Number);
    LNG_Snap_Reload_Pending = -1;
    LNG_Snap_Reload_Number = Snap_Number;
    served.loadSnap[g] = PC_Load_Snap[g];
}

void Serve_Save(int16_t g) {
    Snap_Networked = Snap_Networked_Value();
    Snap_Mode = 1;
    Snap_Number = PC_Take_Snap[g];
    Model().VRX_SNAP(&Snap_Number, &Snap_Mode, &Snap_Networked);
    if (Cycle_Hooks().Take_LNG_Snap)
        Cycle_Hooks().Take_LNG_Snap(Snap_Number);
    served.takeSnap[g] = PC_Take_Snap[g];
}

// Forget a request once it is withdrawn, so the same request raised again
// later is served again.
void Forget_Withdrawn(int16_t g) {
    if (PC_Initialise[g] == 0)
        served.initialise[g] = 0;
    if (PC_Load_Snap[g] <= 0)
        served.loadSnap[g] = 0;
    if (PC_Take_Snap[g] <= 0)
        served.takeSnap[g] = 0;
}

} // namespace

void Rebuild_Group_Tables() {
    const int me = std::clamp<int>(This_PC_number, 0, 15);
    Rebuild_Run_State();
    Rebuild_Leaders();
    MY_Group_number = PC_Group_number[me];
    I_AM_A_CLIENT_HOSTING =
        (MY_Group_number >= 1 && PC_Group_Hosts[me] == MY_Group_number) ? -1 : 0;
    if (me == 0)
        I_am_running_model = MY_Group_number == 0 ? -1 : 0;
    else
        I_am_running_model = I_AM_A_CLIENT_HOSTING;
    if (Networked == 0)
        I_am_running_model = -1;
}

void Serve_Group_Requests() {
    if (I_AM_A_CLIENT_HOSTING == 0)
        return;
    const int16_t g = MY_Group_number;
    if (!Valid_Group(g))
        return;
    Forget_Withdrawn(g);
    if (PC_Initialise[g] != 0 && served.initialise[g] != PC_Initialise[g])
        Serve_Reset(g);
    if (PC_Load_Snap[g] > 0 && served.loadSnap[g] != PC_Load_Snap[g])
        Serve_Reload(g);
    if (PC_Take_Snap[g] > 0 && served.takeSnap[g] != PC_Take_Snap[g])
        Serve_Save(g);
}

void Reset_Group_Tables() {
    for (int16_t *table : {PC_Group_number, PC_Run, PC_Initialise, PC_Load_Snap,
                           PC_Take_Snap, PC_Group_Hosts, Group_Taken})
        std::fill(table, table + 16, int16_t(0));
    MY_Group_number = 0;
    I_AM_A_CLIENT_HOSTING = 0;
    Group_Run_State = 0;
    Snap_Number = Snap_Mode = Snap_Networked = 0;
    served = Served_Requests{};
}
