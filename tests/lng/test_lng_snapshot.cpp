// The LNG snapshot file: its layout, a round trip through it, where it lies,
// the files the reader refuses and the takes that must keep the old file.
#include "LNG_Test_Support.h"
#include "LNGModel.h"
#include "ModelCycle.h"
#include "FakeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The file's groups as the system documents them: lines and first line.
struct Group_Lines {
    // How many file lines the group takes, over all its repetitions.
    int lines;
    // The group's first line, counted from 1. It is the previous group's first line plus its
    // number of lines, as in 1 + 303 = 304, so a change in one group moves every group after it.
    // The last group ends on 1259 + 7 - 1 = 1265.
    int first;
};
const Group_Lines Documented_Groups[34] = {
    {303, 1},    {4, 304},    {100, 308},  {3, 408},   {11, 411},  {1, 422},   {12, 423},
    {3, 435},    {9, 438},    {44, 447},   {2, 491},   {77, 493},  {21, 570},  {1, 591},
    {3, 592},    {21, 595},   {1, 616},    {404, 617}, {1, 1021},  {18, 1022}, {1, 1040},
    {40, 1041},  {4, 1081},   {11, 1085},  {1, 1096},  {16, 1097}, {3, 1113},  {55, 1116},
    {1, 1171},   {3, 1172},   {5, 1175},   {4, 1180},  {75, 1184}, {7, 1259},
};

// A distinct value for the element on a line; flags cycle through true, an
// odd true (-2) and false.
void Set_Distinct(const Snap_Field &field, int offset, int line)
{
    // The values depend on the line, so a value read back from the wrong line shows up. The
    // sevenths have no exact binary or short decimal form, which makes the round trip prove that
    // enough digits are written. Line - 700 gives integers of both signs, from -699 to 565, well
    // inside 16 bits.
    switch (field.type) {
    case Snap_Type::I: std::get<int16_t *>(field.first)[offset] = int16_t(line - 700); break;
    case Snap_Type::B:
        std::get<int16_t *>(field.first)[offset] = line % 3 == 0 ? 1 : line % 3 == 1 ? -2 : 0;
        break;
    case Snap_Type::S: std::get<float *>(field.first)[offset] = float(line) / 7.0f - 90; break;
    case Snap_Type::D: std::get<double *>(field.first)[offset] = line * 1e5 / 7.0 - 3e7; break;
    case Snap_Type::T:
        std::get<QDateTime *>(field.first)[offset] =
            LNG_Zero_Date().addSecs(qint64(line) * 3601001);
        break;
    }
}

// The value the file brings back: any set flag as -1.
QByteArray Bits_After_Load(const Snap_Field &field, int offset)
{
    // Raw bytes are compared instead of values, so that 0.0 and -0.0 count as different.
    switch (field.type) {
    case Snap_Type::I: {
        const int16_t v = std::get<int16_t *>(field.first)[offset];
        return QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
    }
    case Snap_Type::B: {
        // Values already loaded pass through here too, so a comparison of two such lists cannot
        // tell a loaded 1 from a loaded -1. A test that cares must look at the flag itself.
        const int16_t v = std::get<int16_t *>(field.first)[offset] != 0 ? -1 : 0;
        return QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
    }
    case Snap_Type::S: {
        const float v = std::get<float *>(field.first)[offset];
        return QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
    }
    case Snap_Type::D: {
        const double v = std::get<double *>(field.first)[offset];
        return QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
    }
    case Snap_Type::T:
        // The ISO text stops at whole seconds, which is also as fine as the file gets.
        return std::get<QDateTime *>(field.first)[offset].toString(Qt::ISODate).toLatin1();
    }
    return {};
}

// The values as bytes in file order: the entry at index line - 1 belongs to that line. Only values
// that have a line in the file are covered.
std::vector<QByteArray> Store_Bits()
{
    std::vector<QByteArray> bits;
    For_Each_Snap_Value([&](const Snap_Field &f, int offset, int) {
        bits.push_back(Bits_After_Load(f, offset));
    });
    return bits;
}

// The gas-detection values that travel in group 1's spare elements, set to
// what those elements hold, so that a take stages them unchanged.
void Align_Staged_Sources()
{
    // Both elements of each pair are packed one after the other from index 1, so twelve flags fill
    // spare elements 1 to 12 and four readings fill leak settings 1 to 4. For example,
    // Hood_Fan_Running[2] goes with flag 12 and Gas_Hood_LEL[1] with setting 3. Element 0 takes no
    // part.
    for (int i = 1; i <= 2; ++i) {
        Gas_Vent_Trip[i] = Snap_Spare_Flag[i];
        Gas_Hood_Trip[i] = Snap_Spare_Flag[2 + i];
        Gas_Vent_Alarm[i] = Snap_Spare_Flag[4 + i];
        Gas_Hood_Alarm[i] = Snap_Spare_Flag[6 + i];
        Vent_Fan_Running[i] = Snap_Spare_Flag[8 + i];
        Hood_Fan_Running[i] = Snap_Spare_Flag[10 + i];
        Gas_Vent_LEL[i] = Gas_Leak_Setting[i];
        Gas_Hood_LEL[i] = Gas_Leak_Setting[2 + i];
    }
}

// The order matters: the alignment copies from spare elements that the first call fills. Without
// it a take would overwrite those elements with the old gas values, and bits recorded before the
// take would not match the file.
void Fill_Distinct()
{
    For_Each_Snap_Value(Set_Distinct);
    Align_Staged_Sources();
}

// Without the override of file permissions that root has, for a test that
// needs a folder it cannot write into. Gives it back when it goes.
class Without_Dac_Override
{
public:
    // Only the effective set is reduced. The permitted set keeps both capabilities, and that is
    // what lets the destructor raise them again. Pid 0 means the calling thread, so the object
    // must be destroyed on the thread that made it.
    Without_Dac_Override()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 of the interface uses two structures for 64 capability bits. Both capabilities
        // dropped here have numbers below 32, so they sit in the first one.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~Without_Dac_Override()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    // True only once the reduced set is in force, so the destructor never writes back a set that
    // was not read or not changed.
    bool m_active = false;
};

class LNGSnapshot : public LNG_Store_Test
{
protected:
    // The slot's path below the installation, with the number padded to two digits: 7 gives
    // LNG_SNAP_07.txt. It is where a take writes only while Networked is 0.
    QString Slot(int n) const
    {
        return Install_Snapshots()
               + QStringLiteral("/LNG_SNAP_%1.txt").arg(n, 2, 10, QLatin1Char('0'));
    }
};

} // namespace

TEST_F(LNGSnapshot, TheLayoutHasThe34GroupsOf1265LinesAsDocumented)
{
    const auto &layout = LNG_Snap_Layout();
    ASSERT_EQ(layout.size(), 34u);
    // The first line of the group being checked, carried forward from group to group.
    int line = 1;
    for (size_t g = 0; g < layout.size(); ++g) {
        int lines = 0;
        for (const Snap_Field &f : layout[g].fields) {
            // Both ends of the repetition are included, so the last index itself must exist in the
            // array.
            EXPECT_LT(layout[g].last, f.rows) << f.name << ": the repetition runs past the array";
            lines += f.inner;
        }
        // Up to here the sum covers one repetition. Fields with 5 inner elements in all, repeated
        // from 1 to 3, would make 5 * 3 = 15 lines.
        lines *= layout[g].last - layout[g].first + 1;
        EXPECT_EQ(lines, Documented_Groups[g].lines) << "group " << g + 1;
        EXPECT_EQ(line, Documented_Groups[g].first) << "group " << g + 1;
        line += lines;
    }
    EXPECT_EQ(line - 1, 1265);
    EXPECT_EQ(LNG_Snap_Line_Count(), 1265);
}

TEST_F(LNGSnapshot, EveryValueComesBackBitForBitAndASecondWriteIsByteIdentical)
{
    Fill_Distinct();
    // The ends of each type's range.
    Snap_Spare_Integer[100] = -32768;
    LNG_Valve_State[100] = 32767;
    // The smallest denormals check that neither writing nor reading turns them into zero or
    // refuses them as an underflow.
    Gas_Flow[20] = std::numeric_limits<float>::denorm_min();
    Gas_Node_Heat[0] = std::numeric_limits<float>::max();
    Tank_Vent_Flow[4] = std::numeric_limits<double>::denorm_min();
    Tank_Boil_Off[4] = -0.0;
    Gas_Constant = std::numeric_limits<double>::lowest();
    // Recorded before the take, so a take that altered a value on its way to the file would be
    // noticed as well.
    const std::vector<QByteArray> expected = Store_Bits();
    Take_LNG_Snap(7);
    const QByteArray first = Read_File(Slot(7));
    EXPECT_EQ(first.count("\r\n"), 1265);
    // Equal counts of line feeds and CR LF pairs mean that no line feed stands alone.
    EXPECT_EQ(first.count('\n'), 1265);
    EXPECT_TRUE(first.endsWith("\r\n"));

    // Cleared, so that what is compared below must have come from the file.
    Reset_LNG_Store();
    Captured_Warnings warnings;
    Load_LNG_Snap(7);
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n').toStdString();
    const std::vector<QByteArray> loaded = Store_Bits();
    ASSERT_EQ(loaded.size(), expected.size());
    For_Each_Snap_Value([&](const Snap_Field &f, int offset, int line) {
        EXPECT_EQ(loaded[line - 1], expected[line - 1]) << "line " << line << " " << f.name
                                                        << "(" << offset << ")";
    });
    // The odd flags (1, -2) come back as -1.
    EXPECT_EQ(Snap_Spare_Integer[0], int16_t(1 - 700));
    // Checked directly, since Store_Bits turns every set flag into -1 on both sides of the
    // comparison above.
    EXPECT_EQ(LNG_Valve_Close_Cmd[0], -1);

    // The first file was written from flags of 1 and -2, this one from the loaded -1, so equal
    // bytes show that every set flag is written alike. It also needs the load to copy the spare
    // elements back to the gas values; otherwise this take would stage the reset ones.
    Take_LNG_Snap(8);
    EXPECT_EQ(Read_File(Slot(8)), first);
}

TEST_F(LNGSnapshot, ValuesTheFileDoesNotHoldStayAsTheyWere)
{
    // Taken before the changes below, so a value that did have a line in the file would be put
    // back by the load. If one of them is ever added to the layout, its check here fails.
    Take_LNG_Snap(3);
    Burner_Auto_Permitted[1] = -1;
    FO_Burner_Start_Timer[2] = 12.5f;
    Gas_Burner_Stop_Timer[1] = 3;
    Burner_Gas_Heat[4] = 900;
    Dump_Enabled = -1;
    Dump_Valve_Position[1] = 40;
    Dump_Steam_Flow[2] = 2;
    Heater_Demand = 55;
    Vaporiser_Demand = 66;
    BOG_Auto_Shown[2] = -1;
    Light_Off_Aborted[3] = -1; // in the file (clear): a load is what clears it
    Load_LNG_Snap(3);
    EXPECT_EQ(Burner_Auto_Permitted[1], -1);
    EXPECT_EQ(FO_Burner_Start_Timer[2], 12.5f);
    EXPECT_EQ(Gas_Burner_Stop_Timer[1], 3.0f);
    EXPECT_EQ(Burner_Gas_Heat[4], 900.0f);
    EXPECT_EQ(Dump_Enabled, -1);
    EXPECT_EQ(Dump_Valve_Position[1], 40.0f);
    EXPECT_EQ(Dump_Steam_Flow[2], 2.0f);
    EXPECT_EQ(Heater_Demand, 55.0f);
    EXPECT_EQ(Vaporiser_Demand, 66.0f);
    EXPECT_EQ(BOG_Auto_Shown[2], -1);
    EXPECT_EQ(Light_Off_Aborted[3], 0);
}

TEST_F(LNGSnapshot, GasDetectionTravelsInTheSpareElementsAndUnusedElementsSurvive)
{
    // A detector slider moved just before the take: the command set the reading,
    // the leak setting still holds the old value.
    Gas_Hood_LEL[1] = 37.5f;
    Gas_Vent_LEL[2] = 12.25f;
    Vent_Fan_Running[2] = -1;
    Hood_Fan_Running[1] = 1;
    Gas_Hood_Alarm[2] = -1;
    Gas_Vent_Trip[1] = -1;
    Gas_Leak_Setting[50] = 4.5f;
    LNG_Valve_State[90] = 3;
    Take_LNG_Snap(4);
    // The take stages into the live store, not just into the file: hood reading 1 lands in setting
    // 2 + 1 = 3, and vent fan 2 in flag 8 + 2 = 10.
    EXPECT_EQ(Gas_Leak_Setting[3], 37.5f);
    EXPECT_EQ(Snap_Spare_Flag[10], -1);

    Reset_LNG_Store();
    Load_LNG_Snap(4);
    EXPECT_EQ(Gas_Hood_LEL[1], 37.5f);
    EXPECT_EQ(Gas_Leak_Setting[3], 37.5f);
    EXPECT_EQ(Gas_Vent_LEL[2], 12.25f);
    EXPECT_EQ(Gas_Leak_Setting[2], 12.25f);
    EXPECT_EQ(Vent_Fan_Running[2], -1);
    EXPECT_EQ(Hood_Fan_Running[1], -1);
    EXPECT_EQ(Gas_Hood_Alarm[2], -1);
    EXPECT_EQ(Gas_Vent_Trip[1], -1);
    // The neighbour that was never set stays clear, which would catch a flag restored to the wrong
    // index.
    EXPECT_EQ(Gas_Vent_Trip[2], 0);
    EXPECT_EQ(Gas_Leak_Setting[50], 4.5f);
    EXPECT_EQ(LNG_Valve_State[90], 3);
}

TEST_F(LNGSnapshot, TheSlotsFileLiesBelowTheNetworkFolderWhenNetworkedElseBelowTheInstallation)
{
    // With the folder gone, the take has to create it itself.
    QDir(Network_Snapshots()).removeRecursively();
    Networked = -1;
    Take_LNG_Snap(7);
    EXPECT_EQ(QFileInfo(LNG_Snap_Path), QFileInfo(Network_Snapshots() + "/LNG_SNAP_07.txt"));
    EXPECT_TRUE(QFileInfo::exists(Network_Snapshots() + "/LNG_SNAP_07.txt"));
    EXPECT_FALSE(QFileInfo::exists(Slot(7)));

    Networked = 0;
    // A load sets LNG_Snap_Path as a take does, and follows Networked as it stands at the time of
    // the call.
    Load_LNG_Snap(30);
    EXPECT_EQ(QFileInfo(LNG_Snap_Path), QFileInfo(Install_Snapshots() + "/LNG_SNAP_30.txt"));
    EXPECT_EQ(QFileInfo(LNG_Snap_File(1)).fileName(), QStringLiteral("LNG_SNAP_01.txt"));
}

namespace {
struct Damage {
    const char *what;
    // Turns the contents of a good file into the bad ones. An empty result stands for no file at
    // all.
    std::function<QByteArray(QByteArray)> damage;
    const char *named; // what the warning must name
};

// Replaces one line, counted from 1, which must exist. Splitting at the line feed leaves the
// carriage return on each piece, so it is put back here. The empty piece after the last line feed
// keeps the file's ending as it was.
QByteArray Replace_Line(QByteArray file, int line, const QByteArray &text)
{
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

const Damage Damages[] = {
    {"no file", [](QByteArray) { return QByteArray(); }, "cannot be read"},
    {"1264 lines",
     [](QByteArray f) { return f.left(f.lastIndexOf("\r\n", f.size() - 3) + 2); }, "1264 lines"},
    {"1266 lines", [](QByteArray f) { return f + "0\r\n"; }, "1266 lines"},
    {"abc for an S", [](QByteArray f) { return Replace_Line(f, 305, "abc"); }, "line 305"},
    {"40000 for an I", [](QByteArray f) { return Replace_Line(f, 1, "40000"); }, "line 1 "},
    {"1.5 for an I", [](QByteArray f) { return Replace_Line(f, 304, "1.5"); }, "line 304"},
    {"inf for a D", [](QByteArray f) { return Replace_Line(f, 1260, "inf"); }, "line 1260"},
    {"1e39 for an S", [](QByteArray f) { return Replace_Line(f, 570, "1e39"); }, "line 570"},
    {"#YES# for a B", [](QByteArray f) { return Replace_Line(f, 2, "#YES#"); }, "line 2 "},
    {"an empty line", [](QByteArray f) { return Replace_Line(f, 700, ""); }, "line 700"},
    {"a bad date", [](QByteArray f) { return Replace_Line(f, 1181, "#2024-02-30#"); },
     "line 1181"},
};
} // namespace

TEST_F(LNGSnapshot, AFileThatIsNotWholeAndRightChangesNothingAndSaysWhereInOneLine)
{
    Fill_Distinct();
    Take_LNG_Snap(9);
    const QByteArray good = Read_File(Slot(9));
    for (const Damage &d : Damages) {
        SCOPED_TRACE(d.what);
        const QByteArray bad = d.damage(good);
        // The previous round's file must go, or the "no file" case could read it.
        QFile::remove(Slot(11));
        if (!bad.isEmpty())
            Write_File(Slot(11), bad);
        Reset_LNG_Store();
        LD_State[1] = 3;
        Tank_Liquid_Temp[2] = -150;
        const std::vector<QByteArray> before = Store_Bits();
        Captured_Warnings warnings;
        Load_LNG_Snap(11);
        EXPECT_EQ(Store_Bits(), before);
        // Stops the test here if there is no warning, because the checks below index the first
        // one.
        ASSERT_EQ(warnings.lines.size(), 1);
        EXPECT_TRUE(warnings.lines[0].contains(QStringLiteral("LNG_SNAP_11.txt")))
            << warnings.lines[0].toStdString();
        EXPECT_TRUE(warnings.lines[0].contains(QLatin1String(d.named)))
            << warnings.lines[0].toStdString();
    }
}

TEST_F(LNGSnapshot, TheReaderTakesLineFeedsBlanksExponentsAndADateOrTimeAlone)
{
    Take_LNG_Snap(12);
    QByteArray file = Read_File(Slot(12));
    file.replace("\r\n", "\n");
    // Replace_Line always ends its line with a carriage return, which is stripped again to keep
    // the file on plain line feeds.
    file = Replace_Line(file, 305, "  1.5E-05 \t").replace("\r", "");
    file = Replace_Line(file, 1180, " #2024-03-05# ").replace("\r", "");
    file = Replace_Line(file, 1181, "#14:30:05#").replace("\r", "");
    file = Replace_Line(file, 304, "+7").replace("\r", "");
    file = Replace_Line(file, 2, "#true#").replace("\r", "");
    file += "\n"; // one empty line at the end
    Write_File(Slot(12), file);
    Captured_Warnings warnings;
    Load_LNG_Snap(12);
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n').toStdString();
    EXPECT_EQ(LNG_Time_Step, 1.5e-05f);
    // A date alone means midnight, and a time alone falls on the zero date, 1899-12-30.
    EXPECT_EQ(Sail_Date_Time, QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(Sim_Date_Time, QDateTime(QDate(1899, 12, 30), QTime(14, 30, 5), Qt::UTC));
    EXPECT_EQ(LNG_Loop_Count, 7);
    EXPECT_EQ(Snap_Spare_Flag[0], -1);
}

TEST_F(LNGSnapshot, DateTimesAreWrittenToTheSecondWhateverTheirZone)
{
    // The 700 milliseconds are cut off, not rounded up to 59, and the clock reading is written as
    // it stands, with no conversion to UTC.
    Sail_Date_Time = QDateTime(QDate(2025, 10, 26), QTime(1, 59, 58, 700), Qt::LocalTime);
    // An invalid date-time is written as the zero date, so its line still holds something the
    // reader accepts.
    Sim_Date_Time = QDateTime();
    Take_LNG_Snap(13);
    const QList<QByteArray> lines = Read_File(Slot(13)).split('\n');
    EXPECT_EQ(lines[1179], "#2025-10-26 01:59:58#\r");
    EXPECT_EQ(lines[1180], "#1899-12-30 00:00:00#\r");
}

TEST_F(LNGSnapshot, ATakeThatCannotWriteKeepsTheOldFile)
{
    Fill_Distinct();
    Take_LNG_Snap(14);
    const QByteArray old = Read_File(Slot(14));
    ASSERT_FALSE(old.isEmpty());
    LD_State[2] = 1;

    // A read-only folder stops files from being created, renamed or removed in it, but not an
    // existing file from being opened and overwritten. The test therefore relies on the take
    // writing a new file beside the old one before replacing it.
    QFile::setPermissions(Install_Snapshots(), QFile::ReadOwner | QFile::ExeOwner);
    {
        Without_Dac_Override notRoot;
        QFile probe(Install_Snapshots() + "/probe");
        // Dropping the capabilities can fail, and some file systems ignore permissions, so a trial
        // file shows whether the folder really refuses writing.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            // The skip below leaves the function at once, so the folder must be made writable
            // first or it could not be cleaned up.
            QFile::setPermissions(Install_Snapshots(), QFile::ReadOwner | QFile::WriteOwner
                                                           | QFile::ExeOwner);
            GTEST_SKIP() << "this process may write into a read-only folder";
        }
        Captured_Warnings warnings;
        Take_LNG_Snap(14);
        EXPECT_EQ(warnings.lines.size(), 1);
    }
    // Restored before the final checks, so the folder can be removed whatever they find.
    QFile::setPermissions(Install_Snapshots(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Read_File(Slot(14)), old);
    // The pattern also matches names that carry on after the slot's number, so a leftover partial
    // file would raise the count above 1.
    EXPECT_EQ(QDir(Install_Snapshots()).entryList({"LNG_SNAP_14*"}, QDir::Files).size(), 1);
}

TEST_F(LNGSnapshot, AValueThatIsNotFiniteIsNotTakenSoTheSlotStaysReadable)
{
    Take_LNG_Snap(15);
    const QByteArray old = Read_File(Slot(15));
    // The reader refuses inf, so a file holding this value could never be loaded again. The take
    // has to give up before it touches the old file.
    BOG_Setpoint[1] = std::numeric_limits<float>::infinity();
    Captured_Warnings warnings;
    Take_LNG_Snap(15);
    ASSERT_EQ(warnings.lines.size(), 1);
    EXPECT_TRUE(warnings.lines[0].contains(QStringLiteral("line 441 (BOG_Setpoint)")))
        << warnings.lines[0].toStdString();
    EXPECT_EQ(Read_File(Slot(15)), old);
}

TEST_F(LNGSnapshot, ARestoresSecondLoadBringsBackAValueChangedAfterTheFirst)
{
    FakeModel model;
    // The hooks are shared by the whole process, so a copy is kept and put back at the end for the
    // tests that follow.
    const Model_Cycle_Hooks saved = Cycle_Hooks();
    Reset_Model_Cycle_State();
    Install_LNG_Cycle_Hooks();
    LD_State[1] = 3;
    Take_LNG_Snap(5);

    Load_LNG_Snap(5); // the restore's own load ...
    // The pending flag and the slot number together ask for a second load, which the next model
    // cycle carries out.
    LNG_Snap_Reload_Pending = -1;
    LNG_Snap_Reload_Number = 5;
    LD_State[1] = 0; // ... and a change before the plant runs again
    Run_Flag_A = Run_Flag_B = 255;
    Model_Cycle_Tick();
    EXPECT_EQ(LD_State[1], 3);
    // The cycle clears the request, so the slot is not loaded again on later ticks and the plant
    // can move on from it.
    EXPECT_EQ(LNG_Snap_Reload_Pending, 0);

    // The checks above are EXPECTs, which carry on after a failure, so this clean-up is reached
    // either way.
    Reset_Model_Cycle_State();
    Cycle_Hooks() = saved;
}

TEST_F(LNGSnapshot, TheShippedColdStateIsWhatItsGeneratorWrites)
{
    QTemporaryDir out;
    QProcess tool;
    tool.start(QStringLiteral(LNG_SNAP_TOOL), {out.path()});
    // Also false when the tool could not be started, not only when it takes longer than 30
    // seconds.
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString source = QStringLiteral(LNGSIM_SOURCE_DIR) + "/data";
    for (const char *folder : {"install", "network"}) {
        const QString name = QStringLiteral("/%1/Snapshots/LNG_SNAP_30.txt").arg(folder);
        const QByteArray made = Read_File(out.path() + name);
        // Rules out two empty results passing as equal in the comparison below.
        EXPECT_EQ(made.count("\r\n"), 1265) << folder;
        EXPECT_EQ(made, Read_File(source + name)) << folder << ": run make_lng_snap_30 data";
    }

    // The cold state: fuel oil only, the fans running, the zero date.
    Write_File(Slot(30), Read_File(out.path() + "/install/Snapshots/LNG_SNAP_30.txt"));
    // Loading the generated file also shows that the reader accepts what the tool writes, apart
    // from the byte comparison with the shipped copy.
    Load_LNG_Snap(30);
    EXPECT_EQ(Firing_Mode[1], 1);
    EXPECT_EQ(Firing_Mode_Selected[2], 1);
    // The fan states reach these arrays through the spare flags, so the generator must fill those
    // elements too.
    EXPECT_EQ(Vent_Fan_Running[1], -1);
    EXPECT_EQ(Hood_Fan_Running[2], -1);
    EXPECT_EQ(Sim_Date_Time, LNG_Zero_Date());
    EXPECT_EQ(Tank_Liquid_Temp[3], -160.5);
    EXPECT_EQ(LNG_Valve_State[19], 0);
}
