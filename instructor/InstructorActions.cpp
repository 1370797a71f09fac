/*
 * Carries out the instructor's commands: run, halt, initialise, and saving or restoring snapshots.
 * PC_Group_number[0] decides the route: group 0 calls the model library directly, while another
 * group only has its request posted in an array indexed by group. A restore takes two calls.
 * Start_Snapshot_Restore halts the plant and loads the state; Finish_Snapshot_Restore reloads the
 * constants, compares the inputs and lets the plant run again if they agree. Lng_Restore_Failure
 * carries the LNG result from the first call to the second.
 */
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
#include "PlantArrays.h"
#include "SnapCompare.h"
#include "SnapInfoFile.h"
#include "StationState.h"

#include <QDir>
#include <QFileInfo>

namespace {

void Call(const std::function<void()> &hook)
{
    // An unset hook is skipped, because calling an empty std::function throws.
    if (hook)
        hook();
}

void Call_Slot(const std::function<void(int16_t)> &hook, int16_t slot)
{
    if (hook)
        hook(slot);
}

void Set_Run_State(uint8_t flags)
{
    Run_Flag_A = flags;
    Run_Flag_B = flags;
    // Group 0 switches all 16 entries of PC_Run; any other group switches only the entries with
    // the same group number, which always include entry 0.
    const int16_t group = PC_Group_number[0];
    for (int s = 0; s <= 15; ++s) {
        if (group == 0 || PC_Group_number[s] == group)
            PC_Run[s] = flags != 0 ? -1 : 0;
    }
}

void Set_Snap_Arguments(int16_t slot)
{
    Snap_Number = slot;
    Snap_Mode = Split_Mode == 255 ? 3 : 1;
    Snap_Networked = Networked != 0 ? 1 : 0;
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
    // The flag is indexed by group, not by station.
    PC_Initialise[PC_Group_number[0]] = -1;
    Reset_Simulation();
    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    // The panels are hidden before the overview is shown, so that the overview is what remains on
    // screen.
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

bool Snap_Take_Allowed(int16_t slot)
{
    // Slots above 20 are reserved and need Reserved_Snap_Allowed; 20 itself is still open to
    // everyone.
    return Reserved_Snap_Allowed != 0 || slot <= 20;
}

void Take_Snapshot(int16_t slot)
{
    Set_Snap_Arguments(slot);
    const int16_t group = PC_Group_number[0];
    if (group == 0) {
        Model().VRX_SNAP(&Snap_Number, &Snap_Mode, &Snap_Networked);
        // The leader of another group writes the LNG snapshot with its own
        // plant; the host's would overwrite the same file with another state.
        Call_Slot(Cycle_Hooks().Take_LNG_Snap, slot);
    } else {
        // Nothing is saved by this call itself; the slot number is left as a request for the
        // group.
        PC_Take_Snap[group] = slot;
    }
    Write_Log_Line("INSTRUCTOR SAVED SNAPSHOT Number " + QString::number(slot), Log_Snapshot);
}

namespace {

// Why the LNG plant kept its state in the restore under way; empty when it
// took its file (or the restore is a group's).
QString Lng_Restore_Failure;

// The file in which the model library keeps a slot (the shipped library's
// SNAP_nn.dat in its snapshot folder).
QString Model_Snapshot_File(int16_t slot)
{
    // The folder follows Snap_Networked, so Set_Snap_Arguments must have run first. Slot 7 gives
    // SNAP_07.dat.
    const char *variable = Snap_Networked == 1 ? "LNGMODEL_SHARED_SNAP_DIR" : "LNGMODEL_SNAP_DIR";
    const QString folder = qEnvironmentVariable(variable);
    return QDir::toNativeSeparators(
        QDir(folder).filePath(QStringLiteral("SNAP_%1.dat").arg(slot, 2, 10, QLatin1Char('0'))));
}

} // namespace

bool Start_Snapshot_Restore(int16_t slot)
{
    Set_Snap_Arguments(slot);
    // Both flags are kept so that a refused restore can put back exactly the earlier state, halted
    // or running.
    const uint8_t wasA = Run_Flag_A;
    const uint8_t wasB = Run_Flag_B;
    Run_Flag_A = 0;
    Run_Flag_B = 0;
    IO_Running = 0;
    Lng_Restore_Failure.clear();
    const int16_t group = PC_Group_number[0];
    if (group == 0) {
        // The library reports a refusal by setting its argument to 0, so it is given a copy and
        // Snap_Number keeps the slot.
        int16_t asked = Snap_Number;
        Model().VRX_RELSNAP(&asked, &Snap_Mode, &Snap_Networked);
        if (asked == 0) {
            // The model kept its state: nothing else is loaded and the plant
            // runs on as it was.
            Run_Flag_A = wasA;
            Run_Flag_B = wasB;
            IO_Running = 255;
            const QString file = Model_Snapshot_File(slot);
            const QString why = QFileInfo::exists(file)
                                    ? QStringLiteral("was refused by the plant model (damaged, "
                                                     "cut short or not one of its snapshots)")
                                    : QStringLiteral("does not exist: the slot was never saved");
            Write_Log_Line("INSTRUCTOR SNAPSHOT Number " + QString::number(slot) + " NOT LOADED",
                           Log_Snapshot);
            // File and reason go into one arg call, so a percent sign with a digit in the path is
            // not taken for a place marker.
            MsgBox(QStringLiteral("Snapshot Number %1 was not loaded:\n%2 %3.\n"
                                  "The plant runs on as it was.")
                       .arg(slot).arg(file, why),
                   MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Snapshot"));
            return false;
        }
    } else {
        PC_Load_Snap[group] = slot;
    }
    // This runs for every group, but only after a group 0 model restore has succeeded; otherwise
    // the LNG plant would change while the steam plant kept its state.
    Call_Slot(Cycle_Hooks().Load_LNG_Snap, slot);
    if (!LNG_Snap_Load_Failure.isEmpty()) {
        Lng_Restore_Failure = LNG_Snap_Load_Failure;
    } else {
        // The LNG snapshot is loaded once more at the end of the next model tick.
        LNG_Snap_Reload_Pending = -1;
        // The reload is requested only after a load without failure, so a refused LNG file is not
        // tried again.
        LNG_Snap_Reload_Number = slot;
    }
    IO_Running = 255;
    // On success the run flags are still 0 here: the plant stays halted until
    // Finish_Snapshot_Restore or a run command sets them.
    Call(Exercise_Reset_Hooks().Request_Alarm_Reset);
    return true;
}

bool Finish_Snapshot_Restore(int16_t slot)
{
    Refresh_Instructor_Params = -1;
    Load_Model_Constants(Load_Occasion::During_Exercise);
    bool compare = false;
    // A part-task trainer skips the input comparison and runs at once.
    if (Part_Task_Trainer != 0) {
        Run_Flag_A = 255;
        Run_Flag_B = 255;
    } else {
        DI_Compare();
        AI_Compare();
        // One mismatch, digital or analogue, is enough to leave the run flags at 0; the true
        // result tells the caller that the plant is still waiting.
        compare = DI_Mismatch != 0 || AI_Mismatch != 0;
        if (!compare) {
            Run_Flag_A = 255;
            Run_Flag_B = 255;
            IO_Running = 255;
        }
    }
    if (Lng_Restore_Failure.isEmpty()) {
        Write_Log_Line("INSTRUCTOR LOADED SNAPSHOT Number " + QString::number(slot), Log_Snapshot);
    } else {
        // The steam plant was restored, the LNG plant kept its state.
        Write_Log_Line("INSTRUCTOR SNAPSHOT Number " + QString::number(slot)
                           + " NOT LOADED (STEAM PLANT LOADED, LNG PLANT KEPT)",
                       Log_Snapshot);
        MsgBox(QStringLiteral("Snapshot Number %1 was loaded only in part: the steam plant was "
                              "restored, the LNG plant was not and keeps its state:\n%2")
                   .arg(slot)
                   .arg(Lng_Restore_Failure),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Snapshot"));
        // Cleared once reported, so the message belongs to this restore alone.
        Lng_Restore_Failure.clear();
    }
    return compare;
}

void Resync_Potentiometers()
{
    // Marks all 48 as changed whether or not they moved; element 0 is left alone.
    for (int n = 1; n <= 48; ++n)
        Pot_Changed[n] = -1;
}
