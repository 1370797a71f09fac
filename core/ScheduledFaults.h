#pragma once
// The instructor's scheduled faults: faults entered with a delay, inserted by
// the one-second timer when their time has come. The table exists only on the
// station where the instructor entered them.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

constexpr int Max_Scheduled_Faults = 100;

// Rows 1..Scheduled_Fault_Count in use.
inline int16_t Scheduled_Fault_Count = 0;
// Columns: 1 fault number, 2 the delay as typed (minutes), 3 seconds still to
// wait. 32-bit, so that delays beyond 546 minutes (32767 s) do not overflow.
inline int32_t Scheduled_Faults[Max_Scheduled_Faults + 1][4] = {};

// The fault list of the fault window: each line the fault number and its
// description, and the line of each fault number.
inline std::array<QString, 1001> Fault_Text;
inline int16_t Fault_Xref[2001] = {};
// Time of day at which each fault (by number) was inserted.
inline std::array<QDateTime, 2001> Fault_Time;

constexpr int Max_Scheduled_Fault_Number = 2000;

// Appends a row for fault with a delay in minutes (the minutes rounded, the
// seconds the delay times 60 rounded, halves to even). A negative delay fires
// at the next check. Returns false, adding nothing, for a fault outside
// 1..2000, a delay of 0 (or one whose seconds do not fit the table) and a full
// table.
bool Add_Scheduled_Fault(int fault, double delayMinutes);

// Once a second: every pending row counts down one second; the first row whose
// time has come is inserted, logged and removed. At most one fault fires a
// second, so rows due in the same second fire in consecutive seconds, in row
// order.
void CheckScheduledFaults();

// Removes row index (1..Scheduled_Fault_Count); rows behind it move up. An
// index outside the rows in use is ignored.
void ClearScheduledFault(int16_t index);
