/*
 * Keeps a list of faults that wait for their delay to run out, packed in rows 1 to
 * Scheduled_Fault_Count. Each CheckScheduledFaults call counts every row down by one and fires at
 * most one due fault, which is sent, time-stamped, logged and then removed from the list.
 */
#include "ScheduledFaults.h"

#include "CommandPath.h"
#include "ExerciseLog.h"
#include "VB.h"

#include <cmath>

namespace {

enum Column { Fault_Number = 1, Delay_Minutes = 2, Seconds_Left = 3 };

QString Fault_Description(int16_t fault)
{
    // Two lookups, fault to line and line to text, are each bounds-checked; a miss gives an empty
    // description, and the log line is still written.
    if (fault < 0 || fault >= int(std::size(Fault_Xref)))
        return QString();
    const int16_t line = Fault_Xref[fault];
    if (line < 0 || line >= int(Fault_Text.size()))
        return QString();
    return Fault_Text[line];
}

void Fire(int row)
{
    const auto fault = int16_t(Scheduled_Faults[row][Fault_Number]);
    Send_Fault(1, fault);
    if (fault >= 0 && fault < int(Fault_Time.size()))
        Fault_Time[fault] = QDateTime::currentDateTime();
    Write_Log_Line("INSTRUCTOR SCHEDULED FAULT ENTERED: " + Fault_Description(fault), Log_Fault);
}

} // namespace

bool Add_Scheduled_Fault(int fault, double delayMinutes)
{
    if (fault < 1 || fault > Max_Scheduled_Fault_Number)
        return false;
    if (delayMinutes == 0 || std::isnan(delayMinutes))
        return false;
    if (Scheduled_Fault_Count >= Max_Scheduled_Faults)
        return false;
    bool minutesFit = true, secondsFit = true;
    const int32_t minutes = CLng(delayMinutes, &minutesFit);
    // Seconds come from the unrounded delay, so 1.5 minutes gives 90.
    const int32_t seconds = CLng(delayMinutes * 60.0, &secondsFit);
    if (!minutesFit || !secondsFit)
        return false;
    const int row = ++Scheduled_Fault_Count;
    Scheduled_Faults[row][Fault_Number] = fault;
    Scheduled_Faults[row][Delay_Minutes] = minutes;
    Scheduled_Faults[row][Seconds_Left] = seconds;
    return true;
}

void CheckScheduledFaults()
{
    for (int i = 1; i <= Scheduled_Fault_Count; ++i) {
        // A row long overdue behind others stays below 1; hold it there.
        if (Scheduled_Faults[i][Seconds_Left] > -1)
            --Scheduled_Faults[i][Seconds_Left];
    }
    for (int i = 1; i <= Scheduled_Fault_Count; ++i) {
        if (Scheduled_Faults[i][Seconds_Left] < 1) {
            // Fire reads the row, so it must run before the row is cleared. If two rows reach 0
            // together, the lower one fires now and the other on the next call.
            Fire(i);
            ClearScheduledFault(int16_t(i));
            return;
        }
    }
}

void ClearScheduledFault(int16_t index)
{
    if (index < 1 || index > Scheduled_Fault_Count)
        return;
    // Later rows move up one place, which keeps the list gapless and in order of entry.
    for (int row = index; row < Scheduled_Fault_Count; ++row) {
        for (int column = 1; column <= 3; ++column)
            Scheduled_Faults[row][column] = Scheduled_Faults[row + 1][column];
    }
    for (int column = 1; column <= 3; ++column)
        Scheduled_Faults[Scheduled_Fault_Count][column] = 0;
    --Scheduled_Fault_Count;
}
