#pragma once
// The rows of the alarm set-point editor (Alarm_set_point): each holds an
// alarm number 1..450, or 0 where the row is not shown. A caller sets them
// only through the opener that the editor installs
// (Install_Alarm_Set_Point_Opener, alarms/ui/Alarm_set_point.h);
// every unload of the editor sets all four back to 0.
//
// Below them, the editor's arithmetic, which needs no window: its own unit
// conversion, the choice of scale, step and range of each row's up-down, and
// the texts of its title and log lines.
#include <QString>
#include <cstdint>

inline int16_t Setpoint_Alarm_HH = 0;
inline int16_t Setpoint_Alarm_H = 0;
inline int16_t Setpoint_Alarm_L = 0;
inline int16_t Setpoint_Alarm_LL = 0;

// Per row, the factor between the up-down position and the shown value (100,
// 10 or 1); kept between openings.
inline int16_t Setpoint_Scale[4] = {};
// SI_Units when the rows were last laid out.
inline int16_t Setpoint_Units_Seen = 0;

// One row of the editor, top to bottom.
struct Setpoint_Row {
    const char *caption;   // "HIGH Set Point:" ...
    int limit;             // 1 the high limit of alarm_HILO, 2 the low one
    const char *logPrefix; // "Changed HI Setpoint for Alarm No " ...
    int16_t *alarm;        // Setpoint_Alarm_HH ...
};
constexpr int Setpoint_Rows = 4;
const Setpoint_Row &Setpoint_Row_Of(int row);

// The editor's unit: the unit field's code matched whole, without regard to
// case ("in" and "inHg" both give millimetres, "min" nothing). Imperial
// display leaves the field and the value as they are.
struct Setpoint_Unit {
    enum Kind { Plain, MPa, Bar, DegF, Inch } kind = Plain;
    QString text; // what follows a value on the window ("bar ", "deg C" ...)
};
Setpoint_Unit Setpoint_Display_Unit(const QString &unitField, bool si, float pressFactor);
float Setpoint_To_Display(const Setpoint_Unit &unit, float stored);
float Setpoint_To_Stored(const Setpoint_Unit &unit, float shown);

// The up-down of a row laid out for a current and a default limit, both in
// display units: the scale and step chosen by the size of the current limit,
// the range from a fiftieth to fifty times the default (Max below Min for a
// negative default), and the position p when it lies within that range.
struct Setpoint_Range {
    int16_t scale = 1;
    int increment = 1;
    int max = 0;
    int min = 0;
    int position = 0;
    bool takesPosition = false;
};
Setpoint_Range Setpoint_Range_For(float current, float deflt);

// The title of the rows: a description with every "LOW" and "HIGH" taken
// out (inside words too: FLOW gives F), trimmed.
QString Setpoint_Title(const QString &description);

// Alarm n's description for the editor: columns 10-46, trimmed.
QString Setpoint_Description(int16_t n);

// The exercise-log text of a change on a row: its prefix, the number, the
// description, " to " and the new value as shown.
QString Setpoint_Log_Text(int row, int16_t n, const QString &valueText);
