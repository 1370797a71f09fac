#pragma once
// What the instructor menu and the snapshot dialog do to the plant, apart from
// their windows: run and halt, initialise, and the snapshot dialog's OK.
#include <QString>
#include <cstdint>

// Run (255) or Halt (0): both run flags, and PC_Run of every station in the
// instructor's group (all sixteen when that group is 0). IO_Running is left.
void Instructor_Run();
void Instructor_Halt();

// "Initialise": asks the instructor's group to reset, resets the host's own
// model, hides every panel and shows the overview page.
void Instructor_Initialise();

// "Advanced Mode".
void Toggle_Advanced_Mode();

// ---- Snapshots ----------------------------------------------------------------
// The plant side of the snapshot dialog's action button. The dialog runs the
// steps in order: a take is Take_Snapshot alone (after the information
// record is written); a restore is Start_Snapshot_Restore, the progress box,
// then Finish_Snapshot_Restore; both end with Resync_Potentiometers on a
// restore (also for an invalid slot) and the dialog's closing steps.

// Caption and button text of the snapshot dialog in the mode of Snap_Save_Mode.
QString SnapForm_Caption();

constexpr int16_t Snap_Slots = 25;

// -1 from the action button's click until its closing steps: the restore's
// progress steps let window events through, and no second take or restore
// may start meanwhile.
inline int16_t Snap_Sequence_Running = 0;

// A save into the slot goes ahead: slots 1 to 20 always, 21 to 25 once the
// reserved-slot name has been used.
bool Snap_Take_Allowed(int16_t slot);

// Saves the slot. With the instructor's station in group 0 the host's own
// model and LNG plant write it; in any other group the slot becomes the
// group's request, which the group's leader serves with its own model and LNG
// plant. Logs "INSTRUCTOR SAVED SNAPSHOT Number n".
void Take_Snapshot(int16_t slot);

// First steps of a restore: the plant halts, the slot is reloaded (group 0)
// or asked of the group's leader, the host's LNG snapshot is loaded (once
// more at the end of the next model tick) and the alarm list is to be reset.
// When the model refuses the slot (never saved, damaged) nothing is loaded:
// one message names the slot, the file and why, the log says "INSTRUCTOR
// SNAPSHOT Number n NOT LOADED", the plant runs on as it was, and false is
// returned (no progress box, no last steps). When only the LNG plant refuses
// its file, the steam plant is restored and the last steps say so.
bool Start_Snapshot_Restore(int16_t slot);

// Last steps of a restore, after the progress box: the instructor parameters
// re-read, the constants are applied again, and the plant runs on, unless
// console inputs differ from the snapshot's (DI_Compare, AI_Compare): then
// the plant stays halted and true is returned, for the comparison window to
// be shown. Logs "INSTRUCTOR LOADED SNAPSHOT Number n", or, when the LNG
// plant kept its state, "INSTRUCTOR SNAPSHOT Number n NOT LOADED (STEAM PLANT
// LOADED, LNG PLANT KEPT)" with one message naming the LNG file and why.
bool Finish_Snapshot_Restore(int16_t slot);

// Every panel re-synchronises its sliders with the hardware potentiometers.
void Resync_Potentiometers();
