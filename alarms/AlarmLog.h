#pragma once
// The alarm log: the file "\Logs\Alarm_Log.txt" below the installation folder
// and the rules by which the alarm log window fills it. The file is emptied at
// every start of the host window; while the window shows, each alarm of the
// active list whose condition rises is appended to it once.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// -1 while alarm n has been logged since its condition last rose (1..450).
// It lives for the whole run, so reopening the window logs nothing twice.
inline int16_t alarm_LOGGED[451] = {};

QString Alarm_Log_File();

// Empties the alarm log, leaving one line that holds a single blank. A write
// error shows a message and the program carries on.
void Clear_Alarm_Log_File();

// The log line of alarm n at Current_Time_Text: the time, the number as
// "000", the description (columns 10-46, trailing blanks kept) and, when the
// alarm has a unit, its limit with ">" or "<", "###0.0" and the unit. In SI a
// pressure is logged in bar whatever the pressure display shows.
QString Alarm_Log_Line(int16_t n, bool si);

// One tick of the log window: walks the active list newest first, forgets
// the alarms whose condition has gone and returns the lines of those whose
// condition is present and not yet logged, marking them logged.
QStringList Log_Rising_Alarms(bool si);

// The rows of the alarm log file, one a line with its leading blanks skipped
// (the blank first line gives an empty row); nothing when it cannot be read.
std::optional<QStringList> Read_Alarm_Log_Rows();

// The message of a log file that cannot be read.
void Report_Alarm_Log_Read_Error();
