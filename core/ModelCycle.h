#pragma once
// The 250 ms model cycle: the run state of this station's plant model and the
// tick that the host window's Timer1 calls. Everything here links Qt Core only,
// so the whole tick runs in tests without a window.
//
// The tick reaches subsystems that sit above the core (network, LNG plant,
// alarms, panel framework) only through Cycle_Hooks(): each of those layers
// installs its functions at start-up; a hook left empty is skipped.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// ---- Run state --------------------------------------------------------------
// Written together: 255 running, 0 halted (frozen). The model runs while either
// is non-zero.
inline uint8_t Run_Flag_A = 0;
inline uint8_t Run_Flag_B = 0;
// Running ticks since program start or the last exercise reset, held at 10.
// The model is stepped and read out only while it is above 4.
inline int16_t Run_Tick_Count = 0;
// -1 while this station steps a model of its own; set by the group rebuild at
// the start of every tick.
inline int16_t I_am_running_model = 0;
// Inverted at every tick; the LNG plant steps on the ticks where it is -1.
inline int16_t Tick_Toggle = 0;
// 255 when this station stepped the model in this tick, else 0.
inline uint8_t Model_Ran = 0;

// ---- Arguments of the model step --------------------------------------------
// Elements 1..4: 255 while the model must initialise.
inline uint8_t Model_Init_Flags[5] = {};
// 255 while shore power is commanded on (set by the electrical panels).
inline uint8_t Shore_Connection = 0;
// The two spare step arguments, always 0.
inline uint8_t Spare_Step_Byte_1 = 0;
inline uint8_t Spare_Step_Byte_2 = 0;

// ---- Other state of the cycle -----------------------------------------------
inline float LNG_VARS[14] = {};            // elements 1..13 go to the model
inline int16_t Alarm_Defaults_Taken = 0;   // -1 once alarm_HILO_DEFAULT is taken
inline QDateTime Last_Logged_Alarm_Time;   // null at start
inline QString Current_Time_Text;          // time of day of the current tick
inline int16_t LNG_Snap_Reload_Pending = 0;
inline int16_t LNG_Snap_Reload_Number = 0;
// Why the LNG plant refused the last snapshot it was given to load, its path
// first (the file missing, short or with a bad line; the plant then keeps its
// state); empty when it took the file.
inline QString LNG_Snap_Load_Failure;
// One-shot request: the instructor parameter window reloads its page.
inline int16_t Refresh_Instructor_Params = 0;

// ---- Set by the host window start ---------------------------------------------
// 255: the English text files are read (alarm texts, plant tables).
inline uint8_t English_Language = 0;
// Electrical control panel size (twips) until the panel stores its own.
inline int16_t Elec_Panel_Height = 0;
inline int16_t Elec_Panel_Width = 0;

// ---- Hand-over to the layers above the core ---------------------------------
struct Model_Cycle_Hooks {
    // Network (station links and frames). Socket index j of the host's
    // sending sockets: 3(s - 1) + k is downlink k of station s.
    std::function<bool(int16_t j)> Host_Sock_Tx_Connected;
    std::function<void(int16_t j, int16_t station)> tcpip_send_array_single;
    std::function<void(int16_t j, int16_t station)> tcpip_send_array_integer;
    std::function<void()> tcpip_send_array_Real_from_CLIENT;
    std::function<void()> tcpip_send_array_integer_from_CLIENT;
    std::function<void(int16_t j)> tcpip_send_Instructor_String;
    // LNG network blocks: packing before the LNG step, unpacking on a station
    // that runs no model. LNG_INTEGERS points at element 0 of the integer
    // block (480 words); without it the integer block is not exchanged.
    std::function<void()> Pack_LNG_Reals;
    std::function<void()> Pack_LNG_Integers;
    std::function<void()> Unpack_LNG_Reals;
    std::function<void()> Unpack_LNG_Integers;
    int16_t *LNG_INTEGERS = nullptr;

    // LNG plant: one 0.5 s step; the values it hands the model (LNG_VARS
    // elements 1..13, filled in the order of the step); snapshots.
    std::function<void()> Run_LNG_Model;
    std::function<void(float *lngVars)> Fill_LNG_VARS;
    std::function<void(int16_t n)> Load_LNG_Snap;
    std::function<void(int16_t n)> Take_LNG_Snap;

    // Alarms: the list update of every running tick; the alarm numbers that
    // entered the active list in that update, in the order they entered; the
    // description of alarm n (its text line from the tenth character on).
    std::function<void()> Update_Active_Alarm_List;
    std::function<std::vector<int16_t>()> Newly_Listed_Alarms;
    std::function<QString(int16_t n)> Alarm_Description;

    // Instructor station: the student-action flags from the two action lists
    // just read out of the model.
    std::function<void()> Rebuild_Action_Flags;

    // Panel framework.
    std::function<void()> Unpack_Valve_Positions;
    std::function<void()> Hide_All_Panels;
    std::function<void()> Show_Overview;       // shown, in front, refresh on
};

// The installed hooks; layers assign their members at start-up.
Model_Cycle_Hooks &Cycle_Hooks();

// One tick of the model timer, every step in order.
void Model_Cycle_Tick();

// The relay output byte from State_String character 498 and STEAM_words
// 18, 4, 5 and 6.
uint8_t Relay_Output_Byte();

// Calls D_MODEL_VRX with the fourteen step arguments.
void Step_Model();

// Back to program-start values (tests and a fresh run).
void Reset_Model_Cycle_State();
