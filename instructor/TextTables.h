#pragma once
// The text tables of the instructor's two entry windows (faults and student
// actions) and the helpers both windows build their lists with.
//
// Each window reads two language text files with Read_Text_File: a caption
// file (one caption a line) and a type file. A type file is scanned line by
// line until a line holding "END OF TEXT":
//   - a line with "{" starts a type; its first "{" and first "}" become
//     blanks, and the whole line is the type's name ("{Boilers}" gives
//     " Boilers ");
//   - a line that begins with three digits is an entry of the current type,
//     numbered by its leading number (read as Val reads it, rounded); entries
//     before the first type are ignored. In the action file an entry marked
//     "(PTT)" exists only in part-task-trainer mode, with the mark blanked;
//   - every other line is ignored.
// A file holds at most 65 types and 1000 entries; reading stops at the 66th
// type or the 1001st entry. An entry numbered above the table's highest
// number is listed but has no cross-reference.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

constexpr int Max_Table_Types = 65;
constexpr int Max_Table_Entries = 1000;
constexpr int Type_Range_Rows = 101;

// First and last entry index of a type.
struct Type_Range_Row {
    int16_t First = 0;
    int16_t Last = 0;
};

// Where one scan puts what it reads: the module tables of one window.
struct Type_Table {
    QString *Text = nullptr;            // entry lines, 1..Max_Table_Entries
    int16_t *Xref = nullptr;            // by number, 0..Max_Number: index in Text
    int Max_Number = 0;                 // 2000 faults, 1400 actions
    QString *Type_Names = nullptr;      // 0..Max_Table_Types - 1
    Type_Range_Row *Type_Range = nullptr; // 0..Type_Range_Rows - 1
    int16_t *Highest = nullptr;         // largest number listed; never lowered
    int16_t *Type_Count = nullptr;      // types of the last scan
    bool PTT_Marks = false;             // "(PTT)" entries (the action file)
};

// The number at the start of a text, as the type file's number rule reads it:
// blanks anywhere are skipped, reading stops at the first character that
// cannot continue a number, and the value is rounded to the nearest integer
// (halves to even). No number reads 0.
int Leading_Number(const QString &text);

// Scans lines 0..2000 of Text_File_Lines into table. Cross-references and
// entry lines of an earlier scan are dropped first; a type without entries
// lists nothing.
void Scan_Type_File(const Type_Table &table, bool partTaskTrainer);

// Reads text file name ("Faults.txt" ...) with Read_Text_File. A file that
// cannot be read shows "The file E_<name> is missing or corrupt" (title "File
// Error") and leaves Text_File_Lines empty; false then.
bool Read_Table_File(const QString &name);

// Lines 1..count of Text_File_Lines.
QStringList Caption_Lines(int count);

// The entries first..last of table as a description list shows them: one
// blank and the entry line, for each entry whose number is above 0.
QStringList Description_Lines(const Type_Table &table, int first, int last);

// A list line: text filled with blanks to width, then the time. A text of
// width characters or more gets blanksWhenLonger blanks before the time
// (the fault list adds none, the action history one to a longer text).
QString Timed_Line(const QString &text, int width, const QString &time, int blanksWhenLonger);

// Blanks that empty a selection box: 78 after the fault window's load, 50
// after the student action window's.
inline QString Blank_Text;

// The time of day as the lists show it: "hh:mm:ss"; a time never set
// (an invalid date) is midnight.
QString Time_Of_Day_Text(const QDateTime &when);

// The clock of the entry windows (tests fix it); an empty function restores
// the system clock. Returns the previous one.
using Entry_Clock = std::function<QDateTime()>;
Entry_Clock Set_Entry_Clock(Entry_Clock clock);
QDateTime Entry_Now();
