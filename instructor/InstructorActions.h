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

// Caption and button text of the snapshot dialog in the mode of Snap_Save_Mode.
QString SnapForm_Caption();

constexpr int16_t Snap_Slots = 25;

// OK on the snapshot dialog with the chosen slot. Outside group 0 the slot
// becomes the group's request for its leader; in group 0 the host's model
// saves or reloads it. A slot outside 1..25 is refused with a message and
// nothing changes; returns whether the slot was taken.
bool SnapForm_OK(int16_t slot);
