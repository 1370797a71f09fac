#pragma once
// The drawing and the small writers that the two turbine panels (the main
// turbines on their own and the live turbines, feed water and auxiliary
// steam panel) share: the throttle colour ramp, a box's text, the captions,
// the clickable valve symbols, the value boxes' look, the reducing stations
// and the Steam Calculator opened beside the panel.
#include "Companion_Window.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QLabel;
class QObject;
class QWidget;
class TamskValveV1_2;
class Value_Box;

// The colour ramp of a throttle body or a regulating valve's closed colour:
// red shut, green open.
int32_t Throttle_Ramp(float percent);

// The text of a value box (a line edit) or of a label; anything else (or no
// control): nothing.
void Set_Control_Text(QWidget *control, const QString &text);

// Caption index of the array "Label" under stretch (index is then the next
// one); it wraps only where its box holds two lines.
QLabel *Turbine_Caption(QWidget *stretch, int &index, const QString &text, double l, double t,
                        double w, double h, double points, bool bold, Qt::Alignment align);

// Valve symbol n under stretch (see Drawing_Valve) with the hand cursor; a
// click runs click(n) while context lives.
TamskValveV1_2 *Clickable_Valve(QWidget *stretch, int16_t n, double x, double y, bool vertical,
                                int type, QObject *context,
                                const std::function<void(int16_t)> &click);

// The look of the panels' value boxes: Arial 8, the tip, and the design-time
// text where there is one.
void Style_Value_Box(Value_Box *box, const char *tip, const char *design);

// A reducing station on a horizontal pipe at y with its flow from x0 to x1
// (either way): the pipe, the inlet and outlet valves, the regulator's four
// pictures (array pictures, steps 0 to 3, hidden; standing upright unless
// upright is false) in the middle and the by-pass loop below with its valve.
// The panel draws its pipes and valves through pipe and valve.
struct Reducing_Station {
    QString pictures;
    int16_t inlet, outlet, bypass;
    double x0, x1, y;
    bool upright;
};
void Add_Reducing_Station(QWidget *stretch, const Reducing_Station &station,
                          const std::function<void(std::initializer_list<double>)> &pipe,
                          const std::function<void(int16_t n, double x, double y)> &valve);

// Open_Steam_Calculator(panel) is the framework's (Companion_Window.h).
