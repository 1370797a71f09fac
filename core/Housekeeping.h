#pragma once
// The housekeeping timers of the host window, besides the model cycle: their
// bodies live here so that they run in tests without a window. The host window
// owns the timers and calls these functions:
//   Timer2      100 ms   Timer2_Tick()       LNG controllers, logical 195, sounds
//   Timer_IO    250 ms   Timer_IO_Tick()     console images and the I/O cycle
//   Exec_Timer  1000 ms  Exec_Timer_Tick()   logical 97, student actions,
//                                            re-initialisation, scheduled faults
//   Timer3      one shot Timer3_Tick()       overview page (the window then
//                                            disables Timer3)
// What these bodies need of the layers above the core comes through
// Housekeeping_Hooks(); an empty hook is skipped.
#include <cstdint>
#include <functional>

// 255 while the console exchange of Timer_IO is on; IO_Active goes to 255
// with it when an exercise is reset or a snapshot restored.
inline uint8_t IO_Running = 0;
inline uint8_t IO_Active = 0;
// Both console cards answered IO_Init when the host started (-1/0); without
// it Timer_IO only fetches the output images.
inline int16_t IO_Cards_OK = 0;
// The cards whose failed call stopped console I/O (1 card 1, 2 card 2, 3
// both), 0 while it has not stopped: it is off, both consoles with it, until
// the program is restarted, and the menu's status box says so.
inline int16_t Console_IO_Stopped = 0;
// Run_Flag_A as station 0 last sent it as model logical 195.
inline uint8_t Last_Run_Flag = 0;
// Seconds for which the host has seen VRX_logicals(97) set without a break.
inline int16_t Reset_Logical_Seconds = 0;
// The Medium_Speed that the last re-initialisation applied; -123 (a value
// Medium_Speed never has) until the first one.
inline int16_t Applied_Speed = -123;

constexpr int Sound_Channels = 20;

struct Housekeeping_Services {
    // LNG plant: its 100 ms controllers.
    std::function<void()> Run_LNG_Controls;
    // Sound engine: the running plant's sounds; whether the mixer window is
    // open; channel n (1..20) selected and given the stop command.
    std::function<void()> SoundWhenModelRunning;
    std::function<bool()> Sound_Mixer_Open;
    std::function<void(int16_t channel)> Stop_Sound_Channel;
    // Instructor station: unload the student-action window.
    std::function<void()> Unload_Student_Actions;
    // Panel framework: show the overview page in front, its refresh running.
    std::function<void()> Show_Overview;
    // Console images of the hardware layer: DO(0..4000) and AO(0..500) are
    // filled from the model, DI(0..4000) and AI(0..200) go to it after a good
    // I/O cycle and are scanned for the exercise log. Null while no console
    // layer is installed.
    uint8_t *DO = nullptr;
    uint8_t *AO = nullptr;
    uint8_t *DI = nullptr;
    uint8_t *AI = nullptr;
    // Hardware layer: one I/O cycle with Timer_IO as its driving timer; true
    // when every card call succeeded.
    std::function<bool()> IO_Cycle;
};

// The installed services; layers assign their members at start-up.
Housekeeping_Services &Housekeeping_Hooks();

void Timer2_Tick();
void Timer_IO_Tick();
void Exec_Timer_Tick();
void Timer3_Tick();

// Re-initialises the model (init step, one running step, tables handed over
// again) and leaves it halted; called by Exec_Timer when Medium_Speed changed.
void Reinitialise_Model();

// Back to the values after the host window start (tests).
void Reset_Housekeeping_State();
