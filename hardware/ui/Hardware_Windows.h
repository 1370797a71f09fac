#pragma once
// Telegraph windows.
// Registers this library's windows with the window registry; app/main.cpp
// calls it once at start-up.
void Register_Hardware_Windows();
