#pragma once
// The exercise reset (the plant back to its initial state for a new exercise)
// and the two openers of the snapshot dialog.
//
// What the reset needs of the layers above the core comes through
// Exercise_Reset_Hooks(); an empty hook is skipped.
#include <cstdint>
#include <functional>

// 255 while the snapshot dialog saves ("Save Snapshot"), 0 while it reloads
// ("Load Snapshot").
inline uint8_t Snap_Save_Mode = 0;

struct Exercise_Reset_Services {
    // LNG plant: its initial state, then the simulated and sailing clocks set
    // to now and both boilers set to fuel oil only (Firing_Mode 1), in that
    // order.
    std::function<void()> Reset_LNG_Plant;
    // Instructor station: unload the fault window if it is loaded.
    std::function<void()> Unload_Fault_Window;
    // Alarms: ask the next alarm scan to clear the alarm states and the list
    // (Reset_Alarms := -1).
    std::function<void()> Request_Alarm_Reset;
    // Instructor station: load the snapshot dialog; its load step shows it in
    // the mode of Snap_Save_Mode.
    std::function<void()> Load_SnapForm;
    // The end of the program as the instructor's Exit ends it (the exercise
    // log closed, every window unloaded): OK on a full virtual-valve
    // numbering (" DI > 4400 ", " DO > 5700 ") during a reset.
    std::function<void()> End_Program;
};

Exercise_Reset_Services &Exercise_Reset_Hooks();

// Reloads the plant tables and model constants, resets the LNG plant, clears
// every fault and the scheduled ones, and makes the model initialise at its
// next step. The run flags are left as they are. When the instructor answers
// OK to a full virtual-valve numbering, the program ends instead and nothing
// more of the reset runs.
void Reset_Simulation();

// Shows the snapshot dialog for a reload.
void Open_Restore_Snapshot();
// Shows the snapshot dialog for a save.
void Open_Take_Snapshot();
