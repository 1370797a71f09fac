#pragma once
// The snapshot information file: one descriptive record per snapshot slot
// (who took it, class, course, description, date, time), 25 records of 200
// bytes, Latin-1, read and written by record number. The plant state of a
// slot itself is kept by the model library and the LNG plant; this file only
// describes it for the snapshot dialog.
//
// Record layout, columns counted from 1; each field is written from its
// column for its own length over the record as it stands, in this order, so a
// field longer than its room is overwritten by the next one as far as that
// one reaches. Nothing is written past column 200.
//   1 slot number   10 instructor   32 class   54 course   75 description
//   125 date        136 time (135 in a default record)
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

constexpr int Snap_Info_Record_Length = 200;
constexpr int Snap_Info_Records = 25;
constexpr int Snap_Description_Length = 50;

// Set once the instructor name has matched the reserved-slot name: from then
// on saves into slots 21 to 25 are allowed for the rest of the run.
inline int16_t Reserved_Snap_Allowed = 0;

// The folder of the information file (and of the snapshots themselves):
// Snapshots below the network folder when Networked, else below the
// installation folder.
QString Snapshot_Folder();
// "Slow_Comb_Snap_Info.dat", or "Slow_Diesel_Snap_Info.dat" in split mode.
QString Snap_Info_File_Name();
// Folder and name.
QString Snapshot_Info_File();
// The list as the installation ships it: text\ of the installation folder,
// the same name. It is never written: a station copies it into its snapshot
// folder the first time it starts there (Provide_Snap_Info_File), and takes
// and rebuilds its records in that copy, which is its own from then on.
QString Shipped_Snap_Info_File();
// Copies the shipped list to Snapshot_Info_File when that does not exist
// (nor is made meanwhile by another station on the same network folder);
// true when the file is there afterwards. Without a shipped list, or where
// the copy cannot be made, the snapshot dialog offers the default records,
// as for a missing file.
bool Provide_Snap_Info_File();

// Writes text into the record from column (1-based) for its own length,
// cut at the record's end.
void Put_Field(QString &record, int column, const QString &text);

// The record of slot n as the default file holds it, and the record a save
// writes.
QString Default_Snap_Record(int n, const QDateTime &when);
struct Snap_Record_Fields {
    QString slot;        // the trimmed text of the selected-number box
    QString instructor;  // as written: the name, "RESERVED" or empty
    QString className;
    QString course;
    QString description;
};
QString Saved_Snap_Record(const Snap_Record_Fields &fields, const QDateTime &when);

// The date and time texts of the records.
QString Snap_Date_Text(const QDateTime &when);
QString Snap_Time_Text(const QDateTime &when);

// A failed open, read or write: the error's number and description, as the
// dialog's message shows them.
struct Snap_Info_Error {
    int number = 0;
    QString description;
    QString Message() const; // "Error :  " + number + two blanks + description
};

// Reads the 25 records into records (one 200-character text each). A missing
// file, or records beyond a short file's end, read as 200 blanks. On an error
// records holds those read so far and false is returned with *error filled.
bool Read_Snap_Info(QStringList &records, Snap_Info_Error *error);

// Puts record n (1..25); the file and its folder are created when missing.
bool Write_Snap_Record(int n, const QString &record, Snap_Info_Error *error);

// Rebuilds the file: every record that the file holds whole (200 bytes
// carrying its own slot number) stays, the others become default records
// stamped now.
bool Write_Default_Snap_Info(Snap_Info_Error *error);

// Whether the record carries a slot number (its leading characters read as a
// number other than 0).
bool Has_Slot_Number(const QString &record);

// The reserved-slot name, from the installation's text\Reserved_Snapshot_Name.txt
// (its first line, trimmed, in capitals). Empty when the file cannot be read,
// and an empty name reserves nothing.
QString Reserved_Snapshot_Name();
bool Is_Reserved_Name(const QString &instructorName);

// The instructor field of a save into slot a, or nothing when the save is not
// allowed (slots 21 to 25 under any name but the reserved one). Under the
// reserved name it also sets Reserved_Snap_Allowed.
bool Snap_Instructor_Field(int a, const QString &instructorName, QString &field);

// The clock of the records (tests fix it); an empty function restores the
// system clock. Returns the previous one.
using Snap_Clock = std::function<QDateTime()>;
Snap_Clock Set_Snap_Clock(Snap_Clock clock);
QDateTime Snap_Now();
