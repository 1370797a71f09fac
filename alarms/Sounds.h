#pragma once
// The plant sound engine: twenty channels of the sound control, each loaded
// once with a wave file, switched on and off and re-pitched from the plant
// values every 100 ms while the exercise runs. Every station runs its own.
//
// The host window calls InitialiseSounds at its start and, from its 100 ms
// timer, SoundWhenModelRunning while Run_Flag_A is set, or Stop_Sound_Channel
// for every channel while the plant is halted and the mixer does not hold
// them. The sound control itself lives on the hidden window frmHiddenSounds,
// which installs it here when it loads.
#include "SoundControl.h"

#include <QString>

#include <cstdint>
#include <functional>

inline uint8_t Sounds_On = 0;          // 255 while plant sounds may play
inline int16_t Sound_Mixer_Open = 0;   // -1 while the sound mixer drives the channels

// The configuration tables, indexed [set 0..1][slot 0..31] (slot 0 unused).
// Set-0 slots 1..18 belong to channels 1..18, set-1 slots 1 and 2 to channels
// 19 and 20; set-0 slots 19 and 20 are the mixer's rows 19 and 20. Every
// other entry is only carried through the configuration file.
constexpr int Sound_Sets = 2;
constexpr int Sound_Slots = 31;
inline double Sound_Frequency[Sound_Sets][Sound_Slots + 1] = {};  // hertz
inline int16_t Sound_Volume[Sound_Sets][Sound_Slots + 1] = {};    // attenuation, 0 full level
inline int16_t Sound_Channel_On[Sound_Sets][Sound_Slots + 1] = {}; // -1 while triggered

// Sound_Channel_Table: the fixed settings of channel n (1..20).
struct Sound_Channel_Row {
    const char *Wave_File;
    bool Loops;
    int32_t Pan;
    int Set;
    int Slot;
    const char *Mixer_Caption;
};
extern const Sound_Channel_Row Sound_Channel_Table[Sound_Channel_Count + 1];

// Opens the sound device, reads the sound configuration and loads the twenty
// channels; every failure is shown and the set-up goes on. Without a sound
// device one box says so (No_Sound_Device_Text) and the exercise runs silent;
// a channel's set-up then fails, and is shown, only for a wave file that
// cannot be read.
void InitialiseSounds();
constexpr char No_Sound_Device_Text[] =
    "No sound device could be opened.\nThe exercise runs without sound.";
// One tick of the running plant: triggers, then every channel's frequency,
// volume and play or stop.
void SoundWhenModelRunning();
// Channel n selected and stopped (the host's loop while the plant is halted).
void Stop_Sound_Channel(int16_t channel);

// Sound_Channel_On of both sets cleared (the hidden window's load).
void Clear_Sound_Channel_Flags();

// The wave file's path: the sounds folder of the installation and the name.
QString Sound_File_Path(const QString &waveFile);

// The control the engine and the mixer drive; nullptr until the hidden
// window has loaded (and again once it is gone).
Sound_Control *Installed_Sound_Control();
void Install_Sound_Control(Sound_Control *control);

// Makes the control that the hidden window holds: OpenAL unless replaced
// (tests and benchmarks put a recording one or their own in).
using Sound_Control_Factory = std::function<Sound_Control *()>;
Sound_Control_Factory &Sound_Control_Maker();

// What the engine needs of the layers above it; installed by the alarm
// windows' registration. An empty hook is skipped.
struct Sound_Engine_Services {
    // Loads the hidden window frmHiddenSounds, whose load installs the control.
    std::function<void()> Load_Sound_Window;
    // The pump state rule and the status-code refresh of the display routines.
    std::function<int16_t(char)> Pump_State_Code;
    std::function<void(int16_t)> Update_Status_Code;
};
Sound_Engine_Services &Sound_Engine_Hooks();

// Back to program start: tables zero, no control, no failure reported (tests).
void Reset_Sound_Engine();
