#pragma once
// The command path: every operator or instructor input that changes the plant
// goes through one of the Send_ operations. On a station that runs a model the
// input goes straight to the model library; on any other station it becomes a
// text command for the station whose model serves this station's group. The
// choice is made at each call from I_am_running_model, so a group rebuilt by
// the instructor takes effect at the next input.
//
// Nothing is reported to the caller: a text that cannot be carried is dropped
// by the sender (CommandSender.h).
#include <QString>
#include <cstdint>

class QObject;

// -1 while this station may operate the plant; panel handlers act only then.
inline int16_t Control_PC_OK = 0;

// Fuel analysis of the instructor's parameters: elements 1..6 carbon,
// hydrogen, oxygen, nitrogen, sulphur and ash in percent by mass, 7..10 zero.
inline float Fuel_Analysis[11] = {};

// Model variable numbers of the eight plot pens (elements 1..8, 0 a free pen).
inline int16_t Plot_Channels[17] = {};

// The number formats of the text commands: at least five digits with leading
// zeros ("00000"), and a real with exactly three decimals ("#####0.000").
QString Command_Integer(int value);
QString Command_Real(float value);

void Send_PC_Digital_Input(int16_t n);
void Send_DI(int16_t n, uint8_t state);
void Send_STEAM_Logical(int16_t n, uint8_t value);
void Send_AI(int16_t n, int16_t v);
void Send_AO(int16_t n, int16_t v);
void Send_VSCROLL(int16_t n, int16_t v);
void Send_Controller_Var(int16_t n, int16_t v);
void Send_PID_Constant(int16_t kind, float value, int16_t controller);
void Send_EXECI(int16_t n, int16_t v);
void Send_Fuel();
void Send_HILO(int16_t n, float limit);
// operation: 1 insert, 0 clear, 3 with number 1 clear all.
void Send_Fault(int16_t operation, int16_t n);
// operation: the student-action window's code (1 set, 2 remove, 3 with 1 clear all).
void Send_Action(int16_t operation, int16_t n);
void Send_Plot_Channels();

// Sets Control_PC_OK to -1 when Control_PC_Number equals This_PC_number.
void Check_Control_PC();

// On form, copies "OpenTopLeft", "OpenBtmRight", "ColourOpen" and
// "ColourClosed" of valve symbol valve(p) to valve(q), in that order. A valve
// symbol is a child named "valve" whose property "index" is its element.
void Copy_Valve_Properties(QObject *form, int16_t p, int16_t q);
