#pragma once
// The alarm log file "\Logs\Alarm_Log.txt" below the installation folder.
#include <QString>

QString Alarm_Log_File();

// Empties the alarm log, leaving one line that holds a single blank. A write
// error shows a message and the program carries on.
void Clear_Alarm_Log_File();
