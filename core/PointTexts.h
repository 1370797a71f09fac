#pragma once
// Readable descriptions of plant points by number, for the exercise log and the
// captions of the pop-up controls.
//
// Digital inputs share one numbering: up to 2999 the console's switches (text
// from DIText_2005.dat), 3000..3199 inputs that exist only on the screens
// (PC_DI_Text), 3200 up the virtual valves (VirtualValveText.dat).
#include <QString>

#include <array>
#include <cstdint>

// Text of PC digital input 3000 + i, i = 0..200.
inline std::array<QString, 201> PC_DI_Text;

// The point-description files hold fixed records of this many characters.
constexpr int Point_Text_Record_Size = 100;

// Fills PC_DI_Text; called once when the host window starts.
void Build_PC_DI_Texts();

// Description of point n of kind "AI", "AO", "DI" or "DO" (any case). Never
// fails: a failure gives "Error Reading Text for " + kind + "(" + n + ")".
void Get_IO_Text(const QString &kind, int16_t n, QString &text);

// Description of digital input n of any range.
void Get_DI_Text(int n, QString &text);

// The telegraph lever texts compare the lever position with the ten lever
// thresholds (elements 1..10 of the array given). The telegraph subsystem owns
// the thresholds and installs them here when the host window starts; until
// then all thresholds read 0.
void Set_Telegraph_Thresholds(const int16_t *eot_settings);
