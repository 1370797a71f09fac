#pragma once
// The rows of the alarm set-point editor (Alarm_set_point): each holds an
// alarm number 1..450, or 0 where the row is not shown. A caller sets them
// only through Open_Alarm_Set_Point (framework/Alarm_Set_Point_Opener.h);
// every unload of the editor sets all four back to 0.
#include <cstdint>

inline int16_t Setpoint_Alarm_HH = 0;
inline int16_t Setpoint_Alarm_H = 0;
inline int16_t Setpoint_Alarm_L = 0;
inline int16_t Setpoint_Alarm_LL = 0;
