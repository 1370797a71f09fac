#pragma once
// The alarm table's own state: the 450 alarm text lines, the list of standing
// alarms (newest first) with the time each entered, and the overlays of the
// electrical and gas-trip alarms. The condition and status arrays themselves
// (alarm, alarm_FLASH, alarm_STEADY, alarm_CRITICAL, elec_alarm ...) are the
// plant arrays that the model cycle fills.
#include <QString>
#include <cstdint>
#include <vector>

constexpr int Alarm_Count = 450;
constexpr int Alarm_Text_Length = 46;
constexpr int Alarm_List_Length = 451;

inline QString Alarm_Text[Alarm_Count + 1];              // 1..450, 46 characters each
inline int16_t Alarm_List[Alarm_List_Length + 1] = {};   // 1..451, 0 an empty slot
inline QString Alarm_List_Time[Alarm_List_Length + 1];   // 1..451
inline int16_t alarm_STANDING[Alarm_Count + 1] = {};
inline int16_t alarm_IN_LIST[Alarm_Count + 1] = {};      // 0..450
inline int16_t Reset_Alarms = 0;                         // -1: empty the list at the next scan

// Gas-trip group: entry k is alarm 419 + k (k = 1..31).
inline uint8_t gas_alarm[32] = {};
inline uint8_t gas_alarm_LAST[32] = {};
inline uint8_t gas_alarm_FLASH[32] = {};
inline uint8_t gas_alarm_STEADY[32] = {};

// Reads the alarm text file into Alarm_Text; a missing or unreadable file
// shows a "File Error" message and the texts read so far stay.
void Read_Alarm_Text_File();

// One scan of the standing alarms: reset request, electrical and gas-trip
// overlays, standing state, insertion of new alarms at the top of the list
// and removal of those no longer standing.
void Update_Active_Alarm_List();

// The alarm numbers that the last scan put into the list, in the order they
// went in (the last one is at the top).
const std::vector<int16_t> &Newly_Listed_Alarms();

// The description of alarm n: its text line from the tenth character on.
QString Alarm_Description(int16_t n);

// Back to program start: texts blank, list empty, every flag and latch clear.
void Clear_Alarm_Table();

// Installs the alarm functions into the model cycle's hooks.
void Install_Alarm_Cycle_Hooks();
