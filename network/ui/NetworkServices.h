#pragma once
// Installs the station network into the program: the command path's sender,
// the model cycle's frame, status-string and LNG block hooks, and the LNG
// apply operations for received commands, the display units that the
// status string carries. Called once at start-up, before the
// host window starts its timers.
void Install_Station_Network();
