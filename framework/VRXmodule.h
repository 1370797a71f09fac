#pragma once
// The drawing procedures that every plant panel's refresh calls to turn the
// model's state into the look of its pump and valve symbols, their buttons,
// controller-mode texts and alarm-group lamps; and the decoding of the shared
// status codes (State_String and the packed valve positions) into the plain
// arrays Pump_State, Valve_Position, Status_Code and Controller_State of
// core/PlantArrays.h.
//
// The procedures reach a panel's controls by name, so a panel that uses them
// names its control arrays exactly: Pump1 (the system's own pump widget),
// TamskPump1 (the bought-in pump symbol), ONpump, OFFpump and sbyPUMP (the
// START, STOP and standby buttons of the same pump, at the symbol's index) and
// valve (the valve symbols). A control the panel does not have is skipped.
#include <QString>

#include <cstdint>

class Pump;
class QWidget;
class TamskValveV1_2;

// ---- Hand-over of the clicked item to the pop-up controls ---------------------
constexpr int16_t No_Valve_Selected = 405;
inline int16_t Selected_Valve = No_Valve_Selected; // 405: none
// The pump painted yellow on the panels; 10 or 100: none.
inline int16_t Selected_Pump = 100;
// -1 while Selected_Valve is a valve of the program's own LNG plant.
inline int16_t LNG_Valve_Selected = 0;

// The state code of one State_String character: "0" 0, "1" 1, "2" 2, else 3.
int16_t Decode_State_Char(char c);

// The colour part c of a valve position: 0 below 1 %, else position x 2.55
// rounded (halves to even). The symbol shows RGB(255 - c, c, 0).
int Valve_Colour_Part(int16_t position);

// Pump n (1..51) on element i of Pump1 and its three buttons.
void Show_Pump_State(QWidget *form, int i, int16_t n);
// The same on element i of TamskPump1; a pump number above 51 is ignored.
void Show_TamskPump_State(QWidget *form, int i, int16_t n);
// The same on a symbol the panel found once, without the buttons; they give
// the state code (-1: a pump number above 51, ignored).
int16_t Show_Pump_State(Pump *symbol, int16_t n);
int16_t Show_TamskPump_State(QWidget *symbol, int16_t n);
// Pump n on Pump1(i) by its running state and a second flag; no buttons.
// running: set to -1 while the pump runs (codes 2 and 3), else 0.
void Show_Pump_State_Flagged(QWidget *form, int i, int16_t n, int16_t flag, int16_t &running);

// All 600 valve positions and their state codes, from Packed_Valve_Positions.
void Unpack_Valve_Positions();
// Refreshes Status_Code(index): 251 up the raw packed word index - 250, else
// the decoded State_String character.
void Update_Status_Code(int16_t index);

// Highlight and position colours of valve(i); second >= 0 names a symbol that
// shows the complementary colour.
void Show_Valve_State(QWidget *form, int16_t valveNumber, int i, int second);
// Only the highlight (back colour) of valve(i).
void Show_Valve_Back(QWidget *form, int16_t valveNumber, int i);
// The same on a symbol the panel found once (i: its element index), no
// second symbol.
void Show_Valve_State(TamskValveV1_2 *symbol, int16_t valveNumber, int i);
// As Show_Valve_State without the highlight.
void Show_Valve_Position_Colour(QWidget *form, int16_t valveNumber, int i, int second);

// Makes a model valve the current selection: unloads the valve pop-up,
// clears LNG_Valve_Selected. The panel then opens the pop-up.
void Select_Valve(int16_t valveNumber);

// Decodes controller n (0..15) into Controller_State(n) and gives its text.
void Controller_Mode_Text(int16_t n, QString &text);

// Red with white text while any of the alarms (0: none) is present, else
// green with black text. lamp: any control with BackColor and ForeColor.
void Show_Alarm_Group_Lamp(QWidget *lamp, int16_t a, int16_t b = 0, int16_t c = 0,
                           int16_t d = 0);

// Installs Unpack_Valve_Positions as the model cycle's hook.
void Install_VRX_Hooks();
