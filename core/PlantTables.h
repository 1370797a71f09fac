#pragma once
// The plant tables that the model library needs before it can run (breakers and
// valves), the push-button numbers given to the virtual valves, and the reader
// of the language text files that the fault, action and plot windows parse.
#include "PlantArrays.h"

#include <QString>

#include <array>
#include <cstdint>

// Lines of the language text file read last, trimmed; index 1 to 2000 (element
// 0 is never written), the entries after the last line empty.
inline std::array<QString, 2001> Text_File_Lines;

// Breaker rows 1..100 by 18 columns, column-major as the model library reads it:
// Breaker_Table(r, c) at (c - 1) * 100 + (r - 1) of the block.
inline PlantTable<int16_t, 1, ModelExtent::Breaker_Rows, 1, ModelExtent::Breaker_Columns>
    Breaker_Table;

// Valves 1..600 by 14 columns, column-major: Valve_Table(n, c) at
// (c - 1) * 600 + (n - 1). Column 1 valve number (0 = undefined), 2..4 open,
// close and auto input numbers, 5..7 their output numbers, 8..14 the model's.
inline PlantTable<int16_t, 1, ModelExtent::Valves, 1, ModelExtent::Valve_Columns> Valve_Table;

// Which moment a loader runs at. At start-up a file the plant cannot run
// without ends the program (the caller closes it down); during an exercise
// (reset, snapshot reload, "Update") the error is shown and the values that
// were in use stay, so the exercise and its log are not lost.
enum class Load_Occasion { Start_Up, During_Exercise };

// Reads "text\E_" + name below the installation folder into Text_File_Lines.
// failed: -1 when the file cannot be opened (then every line is empty), else 0.
void Read_Text_File(const QString &name, int16_t &failed);

// What the last Read_Text_File saw beside the lines, so that a reader can
// tell a damaged file from a good one: the number of lines in the file, the
// first line (from 1) holding a control character other than tab, carriage
// return or end-of-file mark, 0 when none (a file that is not text), and
// whether the last line ended with a line feed (one that did not may have
// been cut short).
struct Text_File_Facts {
    int Lines = 0;
    int First_Binary_Line = 0;
    bool Last_Line_Ended = true;
};
inline Text_File_Facts Last_Text_File;

// Fills Breaker_Table and Valve_Table from text\Breakers.dat and
// text\ValvesAndText.txt, allocates the virtual valves' inputs and outputs,
// writes their input texts into text\VirtualValveText.dat and hands both tables
// to the model library (set_Breakers, then set_valves).
// Returns false when the program has to end: a table file missing at start-up,
// or OK answered to " DI > 4400 " / " DO > 5700 ".
bool Load_Plant_Tables(Load_Occasion occasion);

// Virtual-valve text file: 200-byte records, record n = input number n
// (record 1 at byte 0), each a 2-byte little-endian length and that many
// Latin-1 characters.
constexpr int Virtual_Valve_Record_Size = 200;
constexpr int Virtual_Valve_Text_Max = Virtual_Valve_Record_Size - 2;
QString Virtual_Valve_Text_File();

// Reads record n; false when the file cannot be opened or n is below 1. A
// record past the end of the file or never written gives an empty text.
bool Read_Virtual_Valve_Text(int n, QString &text);
