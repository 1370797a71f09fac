#pragma once
// The controller shown by the PID constants editor, handed over by the
// faceplate whose "PID Settings" was pressed last, or by a PID constant
// received from another station.
//
// Controllers 1..13: 1 drum level stbd, 2 drum level port, 3 steam temperature
// stbd, 4 steam temperature port, 5 fuel stbd, 6 fuel port, 7 combustion air
// stbd, 8 combustion air port, 9 boiler master stbd, 10 boiler master port,
// 11 plant master, 12 feed pump stbd, 13 feed pump port. The model reports the
// integral time of controller n (seconds) in STEAM_reals(2n + 398) and its
// proportional band (a fraction) in STEAM_reals(2n + 399).
#include <cstdint>

inline int16_t PID_Controller_Number = 0;
// Model constant numbers of that controller's integral time and proportional
// band, as sent with Send_PID_Constant.
inline int16_t PID_Ti_Index = 0;
inline int16_t PID_Pb_Index = 0;

// The editor's values: integral time in seconds and proportional band in
// percent, as shown or as being stepped by its keys.
inline float PID_Ti_Value = 0;
inline float PID_Pb_Value = 0;

constexpr int16_t PID_Controllers = 13;

struct PID_Constant_Numbers {
    int16_t Ti;
    int16_t Pb;
};
// The model constant numbers of controller n (1..13); {0, 0} for another n.
PID_Constant_Numbers PID_Constants_Of(int16_t n);

// Sets the three hand-over values together from the table for controller n
// 1..13, so that the editor never steps one controller's constant under
// another's number. Another n changes nothing and gives false.
bool Select_PID_Controller(int16_t n);

// The STEAM_reals indices of controller n's integral time and proportional
// band, or -1 each when they fall outside 0..899.
int PID_Ti_Real(int16_t n);
int PID_Pb_Real(int16_t n);
