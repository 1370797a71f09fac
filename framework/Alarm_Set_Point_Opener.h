#pragma once
// Opens the alarm set-point editor on up to four alarms of one value, the way
// every panel does it: unload the editor (its unload clears the rows), store
// the alarm numbers of the wanted rows (0 leaves a row out), show it again.
// A high alarm goes in row hh or h, a low alarm in row l or ll.
void Open_Alarm_Set_Point(int hh, int h, int l, int ll);
