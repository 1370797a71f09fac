#pragma once
// Opens the alarm set-point editor on up to four alarms of one value, the way
// every panel does it: unload the editor (its unload clears the rows), store
// the alarm numbers of the wanted rows (0 leaves a row out), show it again.
// A high alarm goes in row hh or h, a low alarm in row l or ll.
//
// The editor and its rows belong to the alarm windows, which install the
// opener with their registration (Install_Alarm_Set_Point_Opener,
// alarms/ui/Alarm_set_point.h); while none is installed a call does nothing.
#include <functional>

void Open_Alarm_Set_Point(int hh, int h, int l, int ll);

using Alarm_Set_Point_Open = std::function<void(int hh, int h, int l, int ll)>;
Alarm_Set_Point_Open &Alarm_Set_Point_Opener();
