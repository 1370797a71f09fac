#pragma once
// The console cards over the host window's life: the driver chosen for the
// station, the cards opened at start-up and closed at unload.
//
// With the consoles in use (Consoles_In_Use, StationState.h) the cards are
// the Modbus TCP servers of Steam.ini; otherwise the simulated cards serve,
// and a part-task trainer neither opens nor closes them.

// Installs the station's driver: Modbus TCP with the consoles in use; else the
// simulated cards (a simulated driver already installed is kept).
void Choose_IO_Driver();

// Host window load, after the model is left halted: IO_Cards_OK false; on the
// host unless Part_Task_Trainer, IO_Init of card 1 then card 2, a failed card
// showing "IO Card A failed to initialise" (B for card 2); IO_Cards_OK true
// only when both opened; then model logical 71 set to 255.
void Start_IO_Cards();

// Host window unload: unless Part_Task_Trainer, IO_Exit of card 1 then card 2
// (results not used); then Empty_DataBase_Procedure.
void Close_IO_Cards();
