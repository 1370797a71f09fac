#pragma once
// The student action window's tables, which live for the whole run and
// survive the window's unloading. The model keeps two lists of 32 actions
// (Active_Actions_A, the entered ones, and Active_Actions_B); an entered
// action that also stands in the second list has been cleared.
#include "TextTables.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int Max_Action_Number = 1400;
constexpr int Action_Time_Length = 16;
// The lube-oil panel reads this action's flags.
constexpr int16_t Lube_Oil_Action = 815;

inline std::array<QString, Max_Table_Entries + 1> Action_Text;
inline int16_t Action_Xref[Max_Action_Number + 1] = {};
inline std::array<QString, Max_Table_Types> Action_Type_Names;
inline std::array<Type_Range_Row, Type_Range_Rows> Action_Type_Range;
inline int16_t Action_Type_Count = 0;
inline int16_t Highest_Action_Number = 0;

// Action_Flags[1][n]: 255 while action n stands in Active_Actions_A;
// Action_Flags[2][n]: 255 while it stands in Active_Actions_B (column 0 is
// not used). Rebuilt at every read-out of the model's lists, on every
// station, whether or not the action window was ever opened: the panels that
// show an action's effect read it.
inline uint8_t Action_Flags[3][Max_Action_Number + 1] = {};
// The time shown on each action's line, 16 characters; blank while none is
// held.
inline std::array<QString, Max_Action_Number + 1> Action_Time;
inline int16_t Active_Action_Count = 0;
inline int16_t Selected_Action_Number = 0;

// The action tables as the type-file scan fills them.
Type_Table Action_Table();

// Text as a 16-character time field (cut or filled with blanks).
QString Action_Time_Field(const QString &text);
// The field holds a time: its text reads as a number other than 0.
bool Holds_Action_Time(const QString &field);

// Action_Flags columns 1 and 2 rebuilt from the model's two lists.
void Rebuild_Action_Flags();
// Installs Rebuild_Action_Flags as the model cycle's hook after each read-out.
void Install_Action_Hooks();

// The action's line of Action_Text ("" for a number the file does not list).
QString Action_Line(int action);

// Back to program-start state (tests).
void Reset_Action_Tables();
