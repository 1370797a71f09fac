#include "Alarm_Set_Point_Opener.h"

#include "AlarmSetPoint.h"
#include "PanelRegistry.h"

#include <QWidget>

void Open_Alarm_Set_Point(int hh, int h, int l, int ll)
{
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    Setpoint_Alarm_HH = int16_t(hh);
    Setpoint_Alarm_H = int16_t(h);
    Setpoint_Alarm_L = int16_t(l);
    Setpoint_Alarm_LL = int16_t(ll);
    if (QWidget *editor = Load_Panel(QStringLiteral("Alarm_set_point")))
        editor->show();
}
