/*
 * Keeps one shared callable, empty until something assigns it, and forwards alarm numbers to it.
 */
#include "Alarm_Set_Point_Opener.h"

Alarm_Set_Point_Open &Alarm_Set_Point_Opener()
{
    static Alarm_Set_Point_Open open;
    return open;
}

void Open_Alarm_Set_Point(int hh, int h, int l, int ll)
{
    if (const Alarm_Set_Point_Open &open = Alarm_Set_Point_Opener())
        open(hh, h, l, ll);
}
