/*
 * Keeps the snapshot information file, a run of fixed-length Latin-1 records found by number.
 * Record texts start blank, get their fields through Put_Field and go to disk through Put_Record,
 * while Read_Snap_Info brings back the whole set. File failures come back as false, with a number
 * and text in the optional error. Provide_Snap_Info_File has to run before anything writes, since
 * a write creates the file and the shipped one is then no longer copied.
 */
#include "SnapInfoFile.h"

#include "Paths.h"
#include "StationState.h"
#include "VB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Columns count from 1; Put_Field turns them into string positions.
constexpr int Slot_Column = 1;
constexpr int Instructor_Column = 10;
constexpr int Class_Column = 32;
constexpr int Course_Column = 54;
constexpr int Description_Column = 75;
constexpr int Date_Column = 125;
// One column further right than in a default record, so code that picks out the time has to allow
// for both.
constexpr int Saved_Time_Column = 136;
constexpr int Default_Time_Column = 135;
// The slot number of a record stands in its first four characters.
constexpr int Slot_Field_Length = 4;

// Built on first use. While it is empty, Snap_Now takes the system time.
Snap_Clock &clock_()
{
    static Snap_Clock clock;
    return clock;
}

QString Blank_Record()
{
    return QString(Snap_Info_Record_Length, QLatin1Char(' '));
}

// The error numbers and texts of the system's file errors.
Snap_Info_Error Open_Error(const QFile &file)
{
    if (file.error() == QFileDevice::PermissionsError)
        return {70, QStringLiteral("Permission denied")};
    return {75, QStringLiteral("Path/File access error")};
}

Snap_Info_Error Io_Error(const QFile &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return {61, QStringLiteral("Disk full")};
    return {57, QStringLiteral("Device I/O error")};
}

// Returns false so that a caller can store the error and leave in one statement; the error pointer
// may be null.
bool Fail(Snap_Info_Error *error, const Snap_Info_Error &what)
{
    if (error)
        *error = what;
    return false;
}

// Opens the file for writing records in place, creating it (and its folder)
// when missing.
bool Open_For_Records(QFile &file, Snap_Info_Error *error)
{
    // The result is not looked at, because a folder that could not be made shows up as a failed
    // open below.
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    // ReadWrite keeps what the file holds; opening it with WriteOnly alone would empty it and lose
    // the other slots' records.
    if (!file.open(QIODevice::ReadWrite))
        return Fail(error, Open_Error(file));
    return true;
}

// Puts record n; records between the file's end and n are written as blanks,
// so the file never holds a gap of undefined bytes.
bool Put_Record(QFile &file, int n, const QString &record, Snap_Info_Error *error)
{
    // Cut and then padded to exactly one record, so a write can neither spill into the next record
    // nor leave old characters at the end.
    QByteArray bytes = record.toLatin1().left(Snap_Info_Record_Length);
    bytes = bytes.leftJustified(Snap_Info_Record_Length, ' ');
    const qint64 at = qint64(n - 1) * Snap_Info_Record_Length;
    if (file.size() < at) {
        // Goes back to the last whole record, so a torn one is blanked as well. With two and a
        // half records held and n = 5, blanks cover records 3 and 4 before 5 is written.
        const qint64 whole = file.size() / Snap_Info_Record_Length * Snap_Info_Record_Length;
        if (!file.seek(whole)
            || file.write(QByteArray(int(at - whole), ' ')) != at - whole)
            return Fail(error, Io_Error(file));
    }
    if (!file.seek(at) || file.write(bytes) != bytes.size())
        return Fail(error, Io_Error(file));
    return true;
}

} // namespace

QString Snapshot_Folder()
{
    const QString relative = QStringLiteral("Snapshots");
    return Networked != 0 ? Paths::Network_File(relative) : Paths::Install_File(relative);
}

QString Snap_Info_File_Name()
{
    return Split_Mode == 255 ? QStringLiteral("Slow_Diesel_Snap_Info.dat")
                             : QStringLiteral("Slow_Comb_Snap_Info.dat");
}

QString Snapshot_Info_File()
{
    const QString relative = "Snapshots\\" + Snap_Info_File_Name();
    return Networked != 0 ? Paths::Network_File(relative) : Paths::Install_File(relative);
}

QString Shipped_Snap_Info_File()
{
    return Paths::Install_File("text\\" + Snap_Info_File_Name());
}

// A file already there is left alone, so its entries survive each start. QFile::copy also copies
// permissions, so the owner's write permission is added, or a read-only shipped file would give a
// copy that Open_For_Records cannot open.
bool Provide_Snap_Info_File()
{
    const QString file = Snapshot_Info_File();
    if (QFileInfo::exists(file))
        return true;
    const QString shipped = Shipped_Snap_Info_File();
    if (!QFileInfo::exists(shipped))
        return false;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // QFile::copy never replaces a file that is there: of two stations
    // starting at once, one copy stands.
    if (QFile::copy(shipped, file))
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    // Looks for the file instead of using the copy's result, as a copy made meanwhile by another
    // station serves just as well.
    return QFileInfo::exists(file);
}

// Overwrites in place and never shifts what follows, so where two fields overlap, the one written
// later stands. A column outside the record is ignored.
void Put_Field(QString &record, int column, const QString &text)
{
    if (record.size() < Snap_Info_Record_Length)
        record = record.leftJustified(Snap_Info_Record_Length, QLatin1Char(' '));
    const int from = column - 1;
    const int room = Snap_Info_Record_Length - from;
    if (from < 0 || room <= 0)
        return;
    // Text that would run past the record's end is cut, which keeps the length fixed.
    const QString part = text.left(room);
    record.replace(from, part.size(), part);
}

// The short date, whose eight characters the columns were laid out for: the
// default record's time at 135 follows it after two blanks.
QString Snap_Date_Text(const QDateTime &when)
{
    return Format_Date(when, QStringLiteral("dd/mm/yy"));
}

QString Snap_Time_Text(const QDateTime &when)
{
    return Format_Date(when, QStringLiteral("hh:mm:ss"));
}

// The number goes in at column 2 behind a blank, so 7 stands in column 3 and 12 in columns 3 and
// 4, still inside the four characters read as the slot number.
QString Default_Snap_Record(int n, const QDateTime &when)
{
    QString record = Blank_Record();
    Put_Field(record, Instructor_Column, QStringLiteral("Instructor"));
    Put_Field(record, Class_Column, QStringLiteral("Class"));
    Put_Field(record, Course_Column, QStringLiteral("Course"));
    Put_Field(record, Description_Column, QStringLiteral("Description"));
    Put_Field(record, Date_Column, Snap_Date_Text(when));
    Put_Field(record, Default_Time_Column, Snap_Time_Text(when));
    // The number as the system prints a positive one: a blank for the sign.
    Put_Field(record, 2, " " + QString::number(n));
    return record;
}

QString Saved_Snap_Record(const Snap_Record_Fields &f, const QDateTime &when)
{
    QString record = Blank_Record();
    Put_Field(record, Slot_Column, f.slot);
    Put_Field(record, Instructor_Column, f.instructor);
    Put_Field(record, Class_Column, f.className);
    Put_Field(record, Course_Column, f.course);
    // Cut here because Put_Field itself stops only at the record's end, not at the next field.
    Put_Field(record, Description_Column, f.description.left(Snap_Description_Length));
    Put_Field(record, Date_Column, Snap_Date_Text(when));
    Put_Field(record, Saved_Time_Column, Snap_Time_Text(when));
    // As the file will hold it: one byte a character.
    return QString::fromLatin1(record.toLatin1());
}

QString Snap_Info_Error::Message() const
{
    return "Error :  " + QString::number(number) + "  " + description;
}

// On success the list holds exactly Snap_Info_Records entries, so it can be indexed by slot less
// one. After a failed read it holds only the records read before it.
bool Read_Snap_Info(QStringList &records, Snap_Info_Error *error)
{
    records.clear();
    QFile file(Snapshot_Info_File());
    // No file yet is an empty one: every record blank.
    if (!file.exists()) {
        for (int n = 1; n <= Snap_Info_Records; ++n)
            records << Blank_Record();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, Open_Error(file));
    for (int n = 1; n <= Snap_Info_Records; ++n) {
        QByteArray bytes = file.read(Snap_Info_Record_Length);
        if (file.error() != QFileDevice::NoError)
            return Fail(error, Io_Error(file));
        // A read at or past the file's end gives fewer bytes or none, which become blanks rather
        // than an error.
        bytes = bytes.leftJustified(Snap_Info_Record_Length, ' ');
        records << QString::fromLatin1(bytes);
    }
    return true;
}

bool Write_Snap_Record(int n, const QString &record, Snap_Info_Error *error)
{
    // Record 0 would give a negative file position, and a number past the last would make the file
    // grow.
    if (n < 1 || n > Snap_Info_Records)
        return Fail(error, {63, QStringLiteral("Bad record number")});
    QFile file(Snapshot_Info_File());
    return Open_For_Records(file, error) && Put_Record(file, n, record, error);
}

// Repairs rather than resets: records that carry their own number stay as they are, and only the
// others are replaced by defaults. If a write fails, the defaults written before it remain.
bool Write_Default_Snap_Info(Snap_Info_Error *error)
{
    QFile file(Snapshot_Info_File());
    if (!Open_For_Records(file, error))
        return false;
    // Read in one piece before any write, so the checks below see the file as it was found,
    // whatever Put_Record adds to it.
    const QByteArray held = file.read(qint64(Snap_Info_Records) * Snap_Info_Record_Length);
    if (file.error() != QFileDevice::NoError)
        return Fail(error, Io_Error(file));
    // Taken once, so the defaults written in one run carry the same date and time.
    const QDateTime now = Snap_Now();
    for (int n = 1; n <= Snap_Info_Records; ++n) {
        const QByteArray record = held.mid((n - 1) * Snap_Info_Record_Length, Snap_Info_Record_Length);
        // A record cut by the file's end, or without its own number, is not whole.
        if (record.size() == Snap_Info_Record_Length
            && Val(QString::fromLatin1(record.left(Slot_Field_Length))) == n)
            continue;
        if (!Put_Record(file, n, Default_Snap_Record(n, now), error))
            return false;
    }
    return true;
}

// Any number but 0 will do here, while Write_Default_Snap_Info wants the record's own. A blank
// record gives 0.
bool Has_Slot_Number(const QString &record)
{
    return Val(record.left(Slot_Field_Length)) != 0;
}

// Read anew at each call, so a changed file counts at once. Only its first line is used, and a
// missing file gives an empty name.
QString Reserved_Snapshot_Name()
{
    const auto lines = Read_Latin1_Lines(Paths::Install_File("text\\Reserved_Snapshot_Name.txt"));
    if (!lines || lines->isEmpty())
        return QString();
    return Trim(lines->first()).toUpper();
}

bool Is_Reserved_Name(const QString &instructorName)
{
    const QString reserved = Reserved_Snapshot_Name();
    // The test for empty keeps a blank instructor name from matching when no reserved name is set.
    return !reserved.isEmpty() && Trim(instructorName).toUpper() == reserved;
}

// Decides what a save writes as the instructor. An ordinary name is refused for slots 21 to 25,
// with field left untouched, and is stored trimmed elsewhere. The reserved name is never stored
// itself: slot 22 gets "RESERVED" and slot 5 a blank field.
bool Snap_Instructor_Field(int a, const QString &instructorName, QString &field)
{
    const bool reservedSlot = a >= 21 && a <= 25;
    if (!Is_Reserved_Name(instructorName)) {
        if (reservedSlot)
            return false;
        field = Trim(instructorName);
        return true;
    }
    field = reservedSlot ? QStringLiteral("RESERVED") : QString();
    // Set for any slot, not just a reserved one, and nothing here takes it back.
    Reserved_Snap_Allowed = -1;
    return true;
}

// Hands back the clock it replaces, so a caller can put it back afterwards; an empty one returns
// to system time.
Snap_Clock Set_Snap_Clock(Snap_Clock clock)
{
    Snap_Clock previous = clock_();
    clock_() = std::move(clock);
    return previous;
}

QDateTime Snap_Now()
{
    return clock_() ? clock_()() : QDateTime::currentDateTime();
}
