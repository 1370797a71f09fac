#pragma once
// The exercise log: a text file that records, line by line and with the time
// of day, what happened during an exercise. Only a station with instructor
// rights writes into its own file, but for the network's notes of its own
// links (a student's link to the host down and back); a student station, and
// a group leader,
// forward the lines of operator actions (kinds 1, 3 and 4) to the host as
// "#SET_LOG#" commands, where they are written under the student's name.
//
// Each line is stored as one quoted record: '"', the line text, a line feed,
// '"', CR LF. A double quote inside a text is stored doubled, so that any text
// reads back through Load_Log_Text exactly as it was written.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

// 255 while the exercise log is open for appending.
inline uint8_t Log_File_Open = 0;
// File name of the current exercise log, without folder.
inline QString Log_File_Name;
// Folder of the exercise logs, ending in a separator.
inline QString Log_Path;
// Text of the last log file loaded for viewing.
inline QString Log_View_Text;

// Line kinds (the second argument of Write_Log_Line).
enum Log_Kind : int16_t {
    Log_Header = 0,
    Log_Student_Action = 1, // also any line received from another station
    Log_Fault = 2,
    Log_Alarm_Limit = 3,
    Log_Push_Button = 4,
    Log_Alarm = 5,
    Log_Plot = 6,
    Log_Snapshot = 7,
    Log_Console_Switch = 8,
    Log_Console_Pot = 9,
    // What the network refused or could not take, on the host; the fall of a
    // student's link to the host, on that student.
    Log_Network_Note = 10,
    // The console cards' I/O stopping, or a card's switch lines cut short.
    Log_Console_Note = 11,
};

// The longest line the exercise log writes, time and tag included.
constexpr int Max_Log_Line = 255;

// Writes one line of the given kind, its control characters blanked (a note
// may quote what another station sent) and its text cut so that the line
// holds at most Max_Log_Line characters; forwards kinds 1, 3 and 4 from
// student stations and group leaders. Failures end the call silently.
void Write_Log_Line(const QString &text, int16_t kind);

// The longest text that a line received from another station keeps.
constexpr int Max_Received_Log_Text = 255;
// A text received from another station as a log line would be written: its
// control characters blanks (so it stays one line), cut at
// Max_Received_Log_Text characters.
QString Loggable_Text(const QString &text);
// The tag of the lines received from station s: "Trainee PC" and its number
// in two digits.
QString Station_Log_Tag(int16_t s);
// Writes a line received from station s as a student action (kind 1), under
// the station's tag in place of any name the sender gave; forwards nothing.
void Write_Station_Log_Line(const QString &text, int16_t s);

// Opens a new exercise log (folder and name by the rules below) and writes its
// ten header lines. A name another station took, in the same second even,
// gives way to the next ("_2", "_3" ...). When no log can be opened (a folder
// missing or not writable) the log stays closed and a box names the folder
// and why.
void Open_Session_Log();

// Closing a log: one that holds no line (a student station's, which writes
// nothing locally) is removed, so that the shared folder keeps only the logs
// of what happened.
// Closes the exercise log and says so (a removed empty one without a word);
// a closed log is left alone.
void Close_Session_Log();
// Closes the exercise log without a word (leaving the exercise); a closed
// log is left alone.
void Close_Log_File();

// Called as an open exercise log is about to close, while it still takes
// lines (the network puts in the counts of its notes not yet logged).
inline std::function<void()> Before_Log_Closes;

// The log folder: the shared drive's logs folder when Networked, else the
// installation's. Computed afresh on each call.
QString Log_Folder();

// "L" + hhmm + "_" + ddd_d_mm_yyyy + ".log" for the given moment.
QString Log_File_Name_For(const QDateTime &when);

// Reads the whole file into Log_View_Text (one blank, then each line of the
// file with its line feed). The current exercise log is closed around the read
// and left open or ended as it was. False when the file cannot be read.
bool Load_Log_Text(const QString &file);

// What the open-file dialog of "View Log" is given, and the two windows that
// the viewing needs; the window layer supplies both.
struct Log_File_Dialog {
    QString title;    // "View Log"
    QString fileName; // the current log while it is open, else empty
    QString folder;   // Log_Path
    QString filter;   // "Log Files (*.log)|*.log|"
};
// Returns the chosen file, or an empty text when the user cancels.
using Log_File_Chooser = std::function<QString(const Log_File_Dialog &dialog)>;
// Shows the viewer (not modal, in front) with the given text.
using Log_Viewer = std::function<void(const QString &text)>;

// Lets the user pick a log file and shows it in the viewer. Cancelling, or a
// file that cannot be read, shows nothing. True when the viewer was shown.
bool View_Log_File(const Log_File_Chooser &choose, const Log_Viewer &show);

// One scan of the console switch and potentiometer images: kind 8 lines for
// switches that closed, kind 9 lines for potentiometers that moved 5 counts or
// more and settled. DI holds channels 0..4000, AI channels 0..200. The first
// scan only takes the references. A card writes at most 20 switch lines a
// second (by the log's clock); the first switch beyond them writes one kind 11
// note for that second, and the others of the second are not logged.
void Log_Hardware_Input_Changes(const uint8_t *DI, const uint8_t *AI);

// Text of a settled potentiometer move of channel i from the logged value to
// v (point text from the point-description file).
QString Pot_Change_Text(int16_t i, int logged, int v, const QString &pointText);

// Back to program-start state: log closed, console references dropped.
void Reset_Exercise_Log();

// The clock of the log (tests fix it); an empty function restores the system
// clock. Returns the previous one.
using Log_Clock = std::function<QDateTime()>;
Log_Clock Set_Log_Clock(Log_Clock clock);
