// The snapshot information file without its dialog: where it lives, the
// record layout of a default and a saved record, fields cut at the record's
// end, records in place by number, a missing or short file, and the
// reserved-slot name.
#include "SnapInfoFile.h"

#include "StationState.h"

#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Day, month, minute and second have one digit each, so the expected stamps also show the zero
// padding: 07/03/25 and 14:05:09.
const QDateTime Fixed_Time(QDate(2025, 3, 7), QTime(14, 5, 9));

// The code under test reads its mode from globals, so each test starts and ends with them at 0:
// stand-alone, not split, no reserved name accepted. The temporary installation is a member, so it
// is there before SetUp and outlasts TearDown.
class SnapInfoFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Networked = 0;
        Split_Mode = 0;
        Reserved_Snap_Allowed = 0;
        // Records stamped inside the code under test get this time too, which lets the tests
        // compare whole files byte for byte with Default_Snap_Record(n, Fixed_Time). The call
        // returns the clock it replaces, and TearDown puts that one back.
        previousClock = Set_Snap_Clock([] { return Fixed_Time; });
    }
    void TearDown() override
    {
        Set_Snap_Clock(previousClock);
        Networked = 0;
        Split_Mode = 0;
        Reserved_Snap_Allowed = 0;
    }
    // A missing file and an empty one both give an empty array, so a test that must tell them
    // apart has to ask QFile::exists as well.
    static QByteArray File_Bytes()
    {
        QFile f(Snapshot_Info_File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Column c (1-based) of a record onward.
    static QString From(const QString &record, int column, int length)
    {
        // Columns count from 1 and mid() from 0: column 125 is index 124.
        return record.mid(column - 1, length);
    }

    TempInstall install;
    Snap_Clock previousClock;
};

// Two settings act independently: Split_Mode changes the file name from Comb to Diesel, and
// Networked moves the folder from the installation to the network directory. Both are read at each
// call, so changing the globals between calls is enough.
TEST_F(SnapInfoFile, FolderAndNameFollowTheStationAndTheMode)
{
    EXPECT_EQ(QFileInfo(Snapshot_Info_File()).absoluteFilePath(),
              QFileInfo(install.installDir() + "/Snapshots/Slow_Comb_Snap_Info.dat")
                  .absoluteFilePath());
    Split_Mode = 255;
    EXPECT_EQ(Snap_Info_File_Name(), "Slow_Diesel_Snap_Info.dat");
    Networked = -1;
    EXPECT_EQ(QFileInfo(Snapshot_Info_File()).absoluteFilePath(),
              QFileInfo(install.networkDir() + "/Snapshots/Slow_Diesel_Snap_Info.dat")
                  .absoluteFilePath());
    EXPECT_EQ(QFileInfo(Snapshot_Folder()).absoluteFilePath(),
              QFileInfo(install.networkDir() + "/Snapshots").absoluteFilePath());
}

// The two layouts share the columns of the four text fields but differ in how the number is set
// and where the time starts. Code that reads a record by column must allow for both.
TEST_F(SnapInfoFile, DefaultAndSavedRecordsByColumn)
{
    const QString def = Default_Snap_Record(7, Fixed_Time);
    ASSERT_EQ(def.size(), 200);
    EXPECT_EQ(def.left(3), "  7");
    EXPECT_EQ(From(def, 10, 10), "Instructor");
    EXPECT_EQ(From(def, 32, 5), "Class");
    EXPECT_EQ(From(def, 54, 6), "Course");
    EXPECT_EQ(From(def, 75, 11), "Description");
    EXPECT_EQ(From(def, 125, 18), "07/03/25  14:05:09"); // time at 135
    // The number follows two fixed blanks and is not right-aligned: 7 gives "  7", 25 gives "
    // 25".
    EXPECT_EQ(Default_Snap_Record(25, Fixed_Time).left(4), "  25");

    Snap_Record_Fields f{"7", "Smith", "Class A", "Steam 1", "Both boilers on gas"};
    const QString saved = Saved_Snap_Record(f, Fixed_Time);
    ASSERT_EQ(saved.size(), 200);
    // A saved record has its number in column 1, followed by blanks up to the instructor's name in
    // column 10.
    EXPECT_EQ(saved.left(10), "7        S");
    EXPECT_EQ(From(saved, 10, 5), "Smith");
    EXPECT_EQ(From(saved, 32, 7), "Class A");
    EXPECT_EQ(From(saved, 54, 7), "Steam 1");
    EXPECT_EQ(From(saved, 75, 19), "Both boilers on gas");
    // The date fills columns 125 to 132. Three blanks put the time at 136, where the default
    // record's two blanks put it at 135.
    EXPECT_EQ(From(saved, 125, 19), "07/03/25   14:05:09"); // time at 136
    // The stamp's 19 characters end in column 143, so index 143 is the first column after it, and
    // the rest must be blank.
    EXPECT_EQ(saved.mid(143).trimmed(), "");
}

TEST_F(SnapInfoFile, LongFieldsAreOverwrittenByTheNextAndCutAtTheRecordsEnd)
{
    // A class of 30 characters runs into the course columns, where the
    // course overwrites it as far as the course reaches.
    const QString className = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const QString saved =
        Saved_Snap_Record({"3", "Jones", className, "Crs", "d"}, Fixed_Time);
    // The class field has the 22 columns from 32 to 53 before the course begins at 54.
    EXPECT_EQ(From(saved, 32, 22), className.left(22));
    // The class runs on to column 61. "Crs" covers 54 to 56, and from 57 the class shows again
    // from its index 25 on: "Z0123".
    EXPECT_EQ(From(saved, 54, 8), "Crs" + className.mid(25, 5));

    // A course of 250 characters stops at column 200.
    const QString course(250, 'K');
    const QString record = Saved_Snap_Record({"4", "Jones", "C", course, "d"}, Fixed_Time);
    EXPECT_EQ(record.size(), 200);
    // The course starts at 54 and would fill everything to 200, but the description and the stamp
    // are put over it later. What is left of it after the stamp is columns 144 to 200, which is 57
    // characters.
    EXPECT_EQ(record.right(57), QString(57, 'K'));

    QString r(200, ' ');
    // Column 199 leaves room for two characters: X and Y go in, Z is dropped and the string does
    // not grow.
    Put_Field(r, 199, "XYZ");
    EXPECT_EQ(r.size(), 200);
    EXPECT_EQ(r.right(2), "XY");
    // A field that starts past the last column must change nothing, not lengthen the record.
    Put_Field(r, 201, "Q");
    EXPECT_EQ(r.size(), 200);
}

// Records have no separator, so a record's place is found by its number alone: record n starts at
// byte (n - 1) * 200. One byte too many in a record would shift or damage its neighbour.
TEST_F(SnapInfoFile, RecordsArePutInPlaceAndNeverSpillIntoTheNext)
{
    QFile::remove(Snapshot_Info_File()); // no record to keep
    Snap_Info_Error error;
    ASSERT_TRUE(Write_Default_Snap_Info(&error)) << error.Message().toStdString();
    QByteArray bytes = File_Bytes();
    ASSERT_EQ(bytes.size(), 5000);
    EXPECT_FALSE(bytes.contains('\n'));
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(bytes.mid((n - 1) * 200, 200), Default_Snap_Record(n, Fixed_Time).toLatin1())
            << n;

    // Record 8 starts at byte 1400, directly behind record 7, so it is the one that an overlong
    // course in record 7 would reach.
    const QByteArray before8 = bytes.mid(7 * 200, 200);
    const QString record =
        Saved_Snap_Record({"7", "Smith", "Class", QString(250, 'K'), "Desc"}, Fixed_Time);
    ASSERT_TRUE(Write_Snap_Record(7, record, &error));
    bytes = File_Bytes();
    EXPECT_EQ(bytes.size(), 5000);
    EXPECT_EQ(bytes.mid(6 * 200, 200), record.toLatin1());
    EXPECT_EQ(bytes.mid(7 * 200, 200), before8);

    QStringList records;
    ASSERT_TRUE(Read_Snap_Info(records, &error));
    ASSERT_EQ(records.size(), 25);
    // The list read back counts from 0, so record 7 is at index 6.
    EXPECT_EQ(records[6], record);
    EXPECT_TRUE(Has_Slot_Number(records[24]));
}

// Reading gives 25 records of 200 characters whatever the file holds, so callers can index the
// list without checking its length. A missing file is a success, not an error.
TEST_F(SnapInfoFile, MissingOrShortFilesReadAsBlankRecords)
{
    QFile::remove(Snapshot_Info_File());
    QStringList records;
    Snap_Info_Error error;
    ASSERT_TRUE(Read_Snap_Info(records, &error));
    ASSERT_EQ(records.size(), 25);
    EXPECT_EQ(records[24], QString(200, ' '));
    // A blank record can be told from a default one by its missing number.
    EXPECT_FALSE(Has_Slot_Number(records[24]));

    // Putting record 3 into a missing file (and folder) leaves records 1 and
    // 2 blank, not undefined.
    QDir(Snapshot_Folder()).removeRecursively();
    const QString record = Saved_Snap_Record({"3", "A", "B", "C", "D"}, Fixed_Time);
    ASSERT_TRUE(Write_Snap_Record(3, record, &error));
    const QByteArray bytes = File_Bytes();
    // The file ends with the record just written, at 3 * 200 bytes, and is not filled up to 25
    // records. Reading supplies the blank ones after it.
    EXPECT_EQ(bytes.size(), 600);
    EXPECT_EQ(bytes.left(400), QByteArray(400, ' '));
    ASSERT_TRUE(Read_Snap_Info(records, &error));
    EXPECT_EQ(records[2], record);
    EXPECT_EQ(records[3], QString(200, ' '));
}

// Writing the defaults over an existing file is a repair: a record stays if its 200 bytes are
// complete and it carries the number of its own place. Each other place gets a default record with
// the current stamp.
TEST_F(SnapInfoFile, TheRebuildKeepsEveryWholeRecordAndDefaultsTheRest)
{
    // Another time than the fixed clock's, so a kept record that was stamped anew would show up as
    // a difference.
    const QDateTime taken(QDate(2024, 11, 2), QTime(9, 30, 0));
    QByteArray saved;
    for (int n = 1; n <= 25; ++n)
        saved += Saved_Snap_Record({QString::number(n), "Smith", "Class A", "Steam 1",
                                    QStringLiteral("Slot %1").arg(n)},
                                   taken)
                     .toLatin1();
    QByteArray wrongNumber = saved;
    // Record 4 starts at byte 600. With a 9 in front it is otherwise whole, yet must be replaced
    // because the number does not match its place.
    wrongNumber.replace(3 * 200, 4, "9   ");
    QByteArray gap = saved.left(200 * 6);
    // Bytes 200 to 399 are record 2. The records behind it must still be kept, so the rebuild may
    // not stop at the first bad one.
    gap.replace(200, 200, QByteArray(200, ' '));
    // Slots first..last, but the one given.
    const auto slot_range = [](int first, int last, int but = 0) {
        std::vector<int> v;
        for (int n = first; n <= last; ++n)
            if (n != but)
                v.push_back(n);
        return v;
    };
    // The first case is 2100 bytes long: ten whole records and half of the eleventh, which counts
    // as missing. The second ends exactly on a record's end, where the last record must not be
    // lost.
    const struct {
        const char *what;
        QByteArray content;
        std::vector<int> kept; // slots whose saved record stays
    } cases[] = {
        {"cut within record 11", saved.left(200 * 10 + 100), slot_range(1, 10)},
        {"cut at record 24's end", saved.left(200 * 24), slot_range(1, 24)},
        {"record 4 carrying another number, 25 missing", wrongNumber.left(200 * 24),
         slot_range(1, 24, 4)},
        {"a blank record 2 in six", gap, slot_range(1, 6, 2)},
        {"nothing but noise", QByteArray(3000, '\xff'), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> &kept = c.kept;
        QFile::remove(Snapshot_Info_File());
        {
            // The inner block closes the file, and so writes out its content, before the rebuild
            // opens it.
            QFile f(Snapshot_Info_File());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        Snap_Info_Error error;
        ASSERT_TRUE(Write_Default_Snap_Info(&error)) << error.Message().toStdString();
        const QByteArray bytes = File_Bytes();
        ASSERT_EQ(bytes.size(), 5000);
        for (int n = 1; n <= 25; ++n) {
            const bool keep = std::find(kept.begin(), kept.end(), n) != kept.end();
            EXPECT_EQ(bytes.mid((n - 1) * 200, 200),
                      keep ? saved.mid((n - 1) * 200, 200) : Default_Snap_Record(n, Fixed_Time).toLatin1())
                << n;
        }
    }
}

// The shipped data must agree with what the code writes, since a station starts with a copy of it.
// The stamp is the one part that may differ, so it is checked by its form and then masked.
TEST_F(SnapInfoFile, TheShippedFileHoldsTheDefaultRecords)
{
    QFile f(QStringLiteral(LNGSIM_SOURCE_DIR) + "/data/install/text/Slow_Comb_Snap_Info.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 5000);
    // The creation stamp: the short date, two blanks, the time at 135.
    static const QRegularExpression stamp(
        QStringLiteral("^\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d:\\d\\d$"));
    for (int n = 1; n <= 25; ++n) {
        QByteArray shipped = bytes.mid((n - 1) * 200, 200);
        EXPECT_TRUE(stamp.match(QString::fromLatin1(shipped.mid(124, 18))).hasMatch())
            << n << ": " << shipped.mid(124, 18).constData();
        // Everything but the creation date and time.
        QByteArray wanted = Default_Snap_Record(n, Fixed_Time).toLatin1();
        // The mask has the stamp's own length, 8 + 2 + 8 = 18 characters from index 124, so the
        // columns behind it stay in place for the comparison.
        shipped.replace(124, 18, QByteArray(18, '#'));
        wanted.replace(124, 18, QByteArray(18, '#'));
        EXPECT_EQ(shipped, wanted) << n;
    }
}

// The station's own list is a copy of the shipped one, made once: the
// shipped list is never written, and a list the station holds is kept.
TEST_F(SnapInfoFile, AStationCopiesTheShippedListOnceAndWritesOnlyItsCopy)
{
    const QString shipped = install.installDir() + "/text/Slow_Comb_Snap_Info.dat";
    QFile in(shipped);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray shippedBytes = in.readAll();
    in.close();
    ASSERT_EQ(shippedBytes.size(), 5000);
    // These bytes hold no valid record, so the case shows that a list is kept because it exists,
    // whatever its content.
    const QByteArray own(5000, 'x');
    const struct {
        const char *what;
        int16_t networked;
        bool held;          // the station's folder holds a list already
        bool shippedThere;  // the installation ships one
        bool provided;
        QByteArray after;   // the station's list afterwards ("" none)
    } cases[] = {
        {"stand-alone, first start", 0, false, true, true, shippedBytes},
        {"networked, first start", -1, false, true, true, shippedBytes},
        {"a list of its own", 0, true, true, true, own},
        {"nothing shipped", 0, false, false, false, QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Networked = c.networked;
        // The folder depends on Networked, so it is removed after the mode is set.
        // Provide_Snap_Info_File must then create it again itself.
        QDir(Snapshot_Folder()).removeRecursively();
        if (c.held) {
            QDir().mkpath(Snapshot_Folder());
            QFile f(Snapshot_Info_File());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(own);
        }
        // Renaming hides the shipped list for one case and lets the same case put it back
        // afterwards.
        if (!c.shippedThere)
            QFile::rename(shipped, shipped + ".away");
        EXPECT_EQ(Provide_Snap_Info_File(), c.provided);
        EXPECT_EQ(File_Bytes(), c.after);
        if (!c.shippedThere) {
            EXPECT_FALSE(QFile::exists(Snapshot_Info_File()));
            QFile::rename(shipped + ".away", shipped);
            continue;
        }
        // A record taken goes into the copy alone.
        Snap_Info_Error error;
        ASSERT_TRUE(Write_Snap_Record(3, Saved_Snap_Record({"3", "A", "B", "C", "D"}, Fixed_Time),
                                      &error))
            << error.Message().toStdString();
        // Record 3 starts at byte 400. A saved record has its digit first there, while a default
        // one would begin with blanks.
        EXPECT_EQ(File_Bytes().mid(400, 2), "3 ");
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), shippedBytes);
        in.close();
    }
}

// Slots 21 to 25 take only the reserved name, with 20 and 21 tested as the border. The name is
// compared without regard to case or surrounding blanks. In a reserved slot the record shows
// "RESERVED" instead of the name, and in an ordinary slot an empty field.
TEST_F(SnapInfoFile, ReservedSlotsAndTheReservedName)
{
    EXPECT_EQ(Reserved_Snapshot_Name(), "PLOVERIX");
    const struct {
        const char *name;
        int slot;
        bool allowed;
        const char *field;
        int16_t reservedAllowed;
    } cases[] = {
        {"Smith", 20, true, "Smith", 0},   {" Smith ", 5, true, "Smith", 0},
        {"Smith", 21, false, "", 0},       {"Smith", 25, false, "", 0},
        {"Ploverix", 21, true, "RESERVED", -1}, {"PLOVERIX ", 25, true, "RESERVED", -1},
        {"ploverix", 7, true, "", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.slot));
        // Cleared before each case, because giving the reserved name sets it to -1 and would
        // otherwise carry over into the next.
        Reserved_Snap_Allowed = 0;
        QString field = "untouched";
        EXPECT_EQ(Snap_Instructor_Field(c.slot, c.name, field), c.allowed);
        if (c.allowed)
            EXPECT_EQ(field, c.field);
        EXPECT_EQ(Reserved_Snap_Allowed, c.reservedAllowed);
    }

    // The name is the installation's setting; without it nothing is reserved
    // to anyone, an empty name included.
    QFile::remove(install.installDir() + "/text/Reserved_Snapshot_Name.txt");
    EXPECT_EQ(Reserved_Snapshot_Name(), "");
    QString field;
    // Without the setting the reserved name is empty, and a plain comparison would let an empty
    // entry match it. Slot 21 must be refused all the same.
    EXPECT_FALSE(Snap_Instructor_Field(21, "", field));
    EXPECT_FALSE(Snap_Instructor_Field(21, "PLOVERIX", field));
}

} // namespace
