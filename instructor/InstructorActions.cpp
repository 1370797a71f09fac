#include "InstructorActions.h"

#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "ExerciseReset.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "MessageBox.h"
#include "ModelConstants.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "StationState.h"

namespace {

void Call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

void Set_Run_State(uint8_t flags)
{
    Run_Flag_A = flags;
    Run_Flag_B = flags;
    const int16_t group = PC_Group_number[0];
    for (int s = 0; s <= 15; ++s) {
        if (group == 0 || PC_Group_number[s] == group)
            PC_Run[s] = flags != 0 ? -1 : 0;
    }
}

void Prepare_Snap_Arguments(int16_t slot)
{
    Snap_Number = slot;
    Snap_Mode = 1;
    Snap_Networked = Networked != 0 ? 1 : 0;
}

void Reload_Own_Model(int16_t slot)
{
    Run_Flag_A = 0;
    Run_Flag_B = 0;
    Prepare_Snap_Arguments(slot);
    Model().VRX_RELSNAP(&Snap_Number, &Snap_Mode, &Snap_Networked);
    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    if (cycle.Load_LNG_Snap)
        cycle.Load_LNG_Snap(slot);
    // The LNG snapshot is loaded once more at the end of the next running tick.
    LNG_Snap_Reload_Pending = -1;
    LNG_Snap_Reload_Number = slot;
    IO_Running = 255;
    Call(Exercise_Reset_Hooks().Request_Alarm_Reset);
    Load_Model_Constants(Load_Occasion::During_Exercise);
}

void Save_Own_Model(int16_t slot)
{
    Prepare_Snap_Arguments(slot);
    Model().VRX_SNAP(&Snap_Number, &Snap_Mode, &Snap_Networked);
    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    if (cycle.Take_LNG_Snap)
        cycle.Take_LNG_Snap(slot);
}

} // namespace

void Instructor_Run()
{
    Set_Run_State(255);
}

void Instructor_Halt()
{
    Set_Run_State(0);
}

void Instructor_Initialise()
{
    PC_Initialise[PC_Group_number[0]] = -1;
    Reset_Simulation();
    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    Call(cycle.Hide_All_Panels);
    Call(cycle.Show_Overview);
}

void Toggle_Advanced_Mode()
{
    Advanced_Mode = Advanced_Mode != 0 ? 0 : -1;
}

QString SnapForm_Caption()
{
    return Snap_Save_Mode == 255 ? QStringLiteral("Save Snapshot") : QStringLiteral("Load Snapshot");
}

bool SnapForm_OK(int16_t slot)
{
    const bool saving = Snap_Save_Mode == 255;
    if (slot < 1 || slot > Snap_Slots) {
        MsgBox("Please choose a snapshot number from 1 to " + QString::number(Snap_Slots) + ".",
               MsgButtons::OK, MsgIcon::Exclamation, SnapForm_Caption());
        return false;
    }
    const int16_t group = PC_Group_number[0];
    if (group != 0) {
        if (saving) {
            PC_Take_Snap[group] = slot;
        } else {
            PC_Load_Snap[group] = slot;
            Run_Flag_A = 0;
            Run_Flag_B = 0;
        }
    } else if (saving) {
        Save_Own_Model(slot);
    } else {
        Reload_Own_Model(slot);
    }
    Write_Log_Line((saving ? "INSTRUCTOR SAVED SNAPSHOT Number " : "INSTRUCTOR LOADED SNAPSHOT Number ")
                       + QString::number(slot),
                   Log_Snapshot);
    return true;
}
