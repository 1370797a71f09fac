#pragma once
// The fault window's tables, which live for the whole run and survive the
// window's unloading. Fault_Text, Fault_Xref and Fault_Time (with the schedule)
// are the core's (ScheduledFaults.h), since the host window's one-second timer
// fires scheduled faults whether or not the window is loaded.
#include "ScheduledFaults.h"
#include "TextTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

constexpr int Max_Fault_Number = 2000;
constexpr int Max_Severity_Fault = 1400;
constexpr int Bearings = 25;
constexpr int16_t Bearing_Fault = 811;
// The bridge telegraph holds its orders while this fault is active.
constexpr int16_t Telegraph_Fault = 1003;

inline std::array<QString, Max_Table_Types> Fault_Type_Names;
inline std::array<Type_Range_Row, Type_Range_Rows> Fault_Type_Range;
inline int16_t Fault_Type_Count = 0;
inline int16_t Highest_Fault_Number = 0;

// 255 while the fault stands in Active_Faults, by number 0..2000; rebuilt by
// the fault window's timer only.
inline uint8_t Fault_Active[Max_Fault_Number + 1] = {};
inline int16_t Active_Fault_Count = 0;
inline int16_t Last_Active_Fault_Count = 0;
// The active faults (sorted) when the active list was last examined.
inline std::vector<int16_t> Last_Active_Fault_Set;
// -1: the active list is examined on the next tick whatever the faults.
inline int16_t Active_List_Rebuild = -1;

// -1 for the faults that have a severity (set by the window's load).
inline int16_t Fault_Has_Severity[Max_Severity_Fault + 1] = {};
inline float Fault_Severity = 0;
inline int16_t Sticking_Valve_Fault = 0;
// Bearings 1..25 of the bearing fault, percent.
inline float Bearing_Severity[Bearings + 1] = {};
inline int16_t Bearing_Blink = 0;
inline int16_t Selected_Fault_Number = 0;

// The fault tables as the type-file scan fills them.
Type_Table Fault_Table();

// The 32 faults that have a severity, and the sticking valves among them
// (whose severity is the valve's sticking point).
const std::vector<int16_t> &Severity_Faults();
bool Is_Sticking_Valve(int16_t fault);
// Fault_Has_Severity set for the severity faults.
void Mark_Severity_Faults();

// The fault's line of Fault_Text ("" for a number the file does not list).
QString Fault_Line(int fault);

// The text of a severity: "Valve Sticking point  = " or "Fault Severity = ",
// the percent "##0" and "%"; the frame's caption "Sticking Valve" or "Fault
// Severity".
QString Severity_Label_Text(bool stickingValve, float severity);
QString Severity_Frame_Caption(bool stickingValve);

// The waiting list as the window shows it: "No Scheduled Faults", or a line
// a row: "405 Scheduled in 4 mins 30 secs".
QStringList Scheduled_Fault_Lines();

// The severity of a fault and of the 25 bearings (array elements 1..25) go to
// this station's library; when another station steps the instructor's model
// they go to it as well, as "#SET_SEVERITY#" + fault + "#" + bearing (0 for
// the fault itself) + "#" + percent "#####0.000" + "#", one a bearing.
void Send_Fault_Severity(int16_t fault, float severity);
void Send_Bearing_Severities(float *severities);

// Back to program-start state (tests).
void Reset_Fault_Tables();
