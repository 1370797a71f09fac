/*
 * Turns the LNG plant store into a text file and back, one value a line, where the position of a
 * line alone says what it means. One table of typed pointers into the store drives the writer, the
 * reader and the line count through Walk_Layout, so the three stay in step. Taking a slot copies
 * the gas-detection values into spare elements, formats the whole table in memory and then
 * replaces the file. Loading checks the line count, parses the lines into a scratch list, stores
 * them in a second walk and copies the spare elements back.
 */
#include "LNGSnapshot.h"
#include "ModelCycle.h"

#include "LNGState.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

template <Snap_Type Type>
struct Stored;
template <> struct Stored<Snap_Type::I> { using type = int16_t; };
template <> struct Stored<Snap_Type::B> { using type = int16_t; };
template <> struct Stored<Snap_Type::S> { using type = float; };
template <> struct Stored<Snap_Type::D> { using type = double; };
template <> struct Stored<Snap_Type::T> { using type = QDateTime; };

// Derives stride, inner and rows from the variable's own declaration. Gas_Flow[21] gives 1, 1 and
// 21; Burner_Start_Permissive[5][16] gives 16, 16 and 5; a single element such as LD_Power[1]
// counts as a scalar with stride 0.
template <Snap_Type Type, typename V>
Snap_Field Field(V &v, const char *name)
{
    // Append_Value picks the pointer by the field's type with std::get, which throws on a
    // mismatch; this stops a wrong table entry at compile time instead.
    static_assert(std::is_same_v<std::remove_all_extents_t<V>, typename Stored<Type>::type>,
                  "the field's variable is not of its file type");
    if constexpr (std::rank_v<V> == 0) {
        return {Type, &v, 0, 1, 1, name};
    } else if constexpr (std::rank_v<V> == 1) {
        return {Type, &v[0], 1, 1, int(std::extent_v<V>), name};
    } else {
        constexpr int inner = int(std::extent_v<V, 1>);
        return {Type, &v[0][0], inner, inner, int(std::extent_v<V, 0>), name};
    }
}

} // namespace

// The file layout, group by group. 2-D arrays run over their second index
// inside each row.
#define LNG_I(x) Field<Snap_Type::I>(x, #x)
#define LNG_B(x) Field<Snap_Type::B>(x, #x)
#define LNG_S(x) Field<Snap_Type::S>(x, #x)
#define LNG_D(x) Field<Snap_Type::D>(x, #x)
#define LNG_T(x) Field<Snap_Type::T>(x, #x)

// The order of the table is the file format. Two fields of one type that change places keep the
// line count and pass the reader's checks, yet existing files would then load into the wrong
// variables. A group's last row must lie within its arrays, because the walk goes by first and
// last and not by rows. A row of the third group takes 1 + 1 + 16 + 1 + 1 = 20 lines, so its five
// rows take 100.
const std::vector<Snap_Group> &LNG_Snap_Layout()
{
    // Built on the first call and kept for the run, so a Snap_Field pointer stays valid after the
    // walk that handed it out; Take_LNG_Snap relies on this for notFinite.
    static const std::vector<Snap_Group> layout = {
        {0, 100, {LNG_I(Snap_Spare_Integer), LNG_B(Snap_Spare_Flag), LNG_S(Gas_Leak_Setting)}},
        {0, 0, {LNG_I(LNG_Loop_Count), LNG_S(LNG_Time_Step), LNG_S(Interp_Slope),
                LNG_S(Interp_Offset)}},
        {0, 4, {LNG_B(Burner_Gas_Start), LNG_B(Burner_Start_Permitted),
                LNG_B(Burner_Start_Permissive), LNG_S(Light_Off_Timer),
                LNG_B(Light_Off_Aborted)}},
        {0, 0, {LNG_S(Heater_Duty), LNG_S(LD_Power[1]), LNG_S(LD_Power[2])}},
        {0, 10, {LNG_B(FG_Trip_Cause)}},
        {0, 0, {LNG_B(FG_Trip)}},
        {0, 5, {LNG_B(Stbd_Gas_Trip_Cause), LNG_B(Port_Gas_Trip_Cause)}},
        {0, 2, {LNG_B(Boiler_Gas_Trip)}},
        {0, 2, {LNG_S(BOG_Setpoint), LNG_S(BOG_Manual_Output), LNG_S(BOG_PID_Input)}},
        {0, 10, {LNG_S(BOG_PID_Last_PV), LNG_S(BOG_PID_Integral), LNG_B(BOG_Auto),
                 LNG_S(BOG_PID_Output)}},
        {0, 0, {LNG_S(Node_Inflow_Sum), LNG_S(Node_Heat_Loss)}},
        {0, 10, {LNG_S(Gas_Node_Volume), LNG_S(Gas_Node_Pressure), LNG_S(Gas_Node_Pressure_Pa),
                 LNG_S(Gas_Node_Mass), LNG_S(Gas_Node_Temp_K), LNG_S(Gas_Node_Temp),
                 LNG_S(Gas_Node_Heat)}},
        {0, 20, {LNG_S(Gas_Flow)}},
        {0, 0, {LNG_S(Snap_Spare_Real)}},
        {0, 2, {LNG_S(LD_Factor)}},
        {0, 2, {LNG_I(LD_State), LNG_B(LD_LP_Trip), LNG_B(LD_HP_Trip), LNG_B(Burner_Auto_Mode),
                LNG_I(Firing_Mode), LNG_I(Firing_Mode_Selected), LNG_S(BOG_Valve_Position)}},
        {0, 0, {LNG_B(BOP_Flash)}},
        {0, 100, {LNG_I(LNG_Valve_State), LNG_B(LNG_Valve_Open_Cmd), LNG_B(LNG_Valve_Close_Cmd),
                  LNG_S(LNG_Valve_Travel)}},
        {0, 0, {LNG_B(Master_Gas_Valve_Open)}},
        {0, 2, {LNG_B(FG_Emergency_Valve_Open), LNG_B(Header_N2_Valve_Open),
                LNG_B(Header_Vent_Valve_Open), LNG_B(Header_Purge_Active),
                LNG_S(Header_Purge_Timer), LNG_S(Header_Purge_Percent)}},
        {0, 0, {LNG_B(N2_Supply_Valve_Open)}},
        {0, 4, {LNG_B(Burner_N2_Valve_Open), LNG_B(Burner_Shutoff_Valve_Open),
                LNG_B(Burner_Gas_Valve_Open), LNG_B(Gas_Flame), LNG_B(FO_Flame),
                LNG_B(Burner_Purge_Active), LNG_S(Burner_Purge_Timer),
                LNG_S(Burner_Purge_Percent)}},
        {0, 0, {LNG_B(Snap_Spare_Bool), LNG_B(Main_Line_Purge_Active),
                LNG_S(Main_Line_Purge_Timer), LNG_S(Main_Line_Purge_Percent)}},
        {0, 10, {LNG_B(Main_Line_Purge_Permissive)}},
        {0, 0, {LNG_B(Main_Line_Purge_Permitted)}},
        {0, 15, {LNG_B(Header_Purge_Permissive)}},
        {0, 2, {LNG_B(Header_Purge_Permitted)}},
        {0, 4, {LNG_B(Burner_Purge_Permissive), LNG_B(Burner_Purge_Permitted),
                LNG_B(Burner_Purged)}},
        {0, 0, {LNG_B(Main_Line_Purged)}},
        {0, 2, {LNG_B(Header_Purged)}},
        {0, 4, {LNG_D(Tank_Level_Percent)}},
        {0, 0, {LNG_T(Sail_Date_Time), LNG_T(Sim_Date_Time), LNG_S(Sim_Clock_Accumulator),
                LNG_I(Fast_Time_Mode)}},
        {0, 4, {LNG_D(Tank_Liquid_Temp), LNG_D(Tank_Liquid_Mass), LNG_D(Tank_SVP),
                LNG_D(Tank_Heat_In), LNG_D(Tank_Boil_Off_Heat), LNG_D(Tank_Vapour_Density),
                LNG_D(Tank_Vapour_Volume), LNG_D(Tank_Pressure_Pa), LNG_D(Tank_Pressure),
                LNG_D(Tank_Vapour_Mass), LNG_D(Tank_Vapour_Temp_K), LNG_D(Tank_Vapour_Temp),
                LNG_D(Tank_Boil_Off), LNG_D(Tank_Header_Flow), LNG_D(Tank_Vent_Flow)}},
        {0, 0, {LNG_D(Tank_Header_Flow_Total), LNG_D(Ambient_Temp), LNG_D(Atmos_Pressure),
                LNG_D(LNG_Cp), LNG_D(Vapour_Cp), LNG_D(Latent_Heat), LNG_D(Gas_Constant)}},
    };
    return layout;
}

#undef LNG_I
#undef LNG_B
#undef LNG_S
#undef LNG_D
#undef LNG_T

namespace {

using Snap_Value = std::variant<int16_t, float, double, QDateTime>;

// Every value of the layout in file order: visit(field, offset of the element
// from the field's first).
template <typename Visit>
void Walk_Layout(Visit visit)
{
    // Rows are looped outside fields, so the arrays of a group interleave: Stbd_Gas_Trip_Cause[0],
    // Port_Gas_Trip_Cause[0], then element 1 of both. The offset of Burner_Start_Permissive[2][3]
    // is 2 * 16 + 3 = 35. A visitor has no means to stop the walk.
    for (const Snap_Group &group : LNG_Snap_Layout()) {
        for (int i = group.first; i <= group.last; ++i) {
            for (const Snap_Field &field : group.fields) {
                for (int j = 0; j < field.inner; ++j)
                    visit(field, i * field.stride + j);
            }
        }
    }
}

// The gas-detection flags and readings travel in spare elements of group 1.
template <typename Flag, typename Reading>
void Gas_Detection_Staging(Flag flag, Reading reading)
{
    for (int i = 1; i <= 2; ++i) {
        flag(Gas_Vent_Trip[i], Snap_Spare_Flag[i]);
        flag(Gas_Hood_Trip[i], Snap_Spare_Flag[2 + i]);
        flag(Gas_Vent_Alarm[i], Snap_Spare_Flag[4 + i]);
        flag(Gas_Hood_Alarm[i], Snap_Spare_Flag[6 + i]);
        flag(Vent_Fan_Running[i], Snap_Spare_Flag[8 + i]);
        flag(Hood_Fan_Running[i], Snap_Spare_Flag[10 + i]);
        reading(Gas_Vent_LEL[i], Gas_Leak_Setting[i]);
        reading(Gas_Hood_LEL[i], Gas_Leak_Setting[2 + i]);
    }
}

void Warn(const QString &path, const QString &what)
{
    // Both texts go in with one arg call, so a percent sign and digit inside the path are not
    // taken for a place marker.
    qWarning().noquote()
        << QStringLiteral("LNG snapshot %1: %2").arg(QDir::toNativeSeparators(path), what);
}

// ---- Writing ----------------------------------------------------------------------

template <typename Real>
bool Append_Real(QByteArray &text, Real value)
{
    // std::to_chars ignores the locale, so the decimal sign stays a point whatever the system's
    // settings. The longest double needs 24 characters, well within the buffer. Text is appended
    // even for a NaN or an infinity; the false result tells the caller to drop it.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr - buffer);
    return std::isfinite(value);
}

// Fractions of a second are lost, as the format ends at whole seconds. An invalid date-time comes
// out as #1899-12-30 00:00:00# through LNG_Zoneless, so it can still be read back.
QByteArray Date_Time_Text(const QDateTime &when)
{
    const QDateTime digits = LNG_Zoneless(when);
    return QByteArrayLiteral("#")
           + digits.date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ' '
           + digits.time().toString(QStringLiteral("hh:mm:ss")).toLatin1() + '#';
}

// Appends one value's text; false when it is a real that is not finite.
bool Append_Value(QByteArray &text, const Snap_Field &field, int offset)
{
    switch (field.type) {
    case Snap_Type::I:
        text.append(QByteArray::number(std::get<int16_t *>(field.first)[offset]));
        return true;
    case Snap_Type::B:
        // A non-zero flag of whatever value counts as true and comes back from the file as -1, so
        // a 1 does not return as 1.
        text.append(std::get<int16_t *>(field.first)[offset] != 0 ? "#TRUE#" : "#FALSE#");
        return true;
    case Snap_Type::S:
        return Append_Real(text, std::get<float *>(field.first)[offset]);
    case Snap_Type::D:
        return Append_Real(text, std::get<double *>(field.first)[offset]);
    case Snap_Type::T:
        text.append(Date_Time_Text(std::get<QDateTime *>(field.first)[offset]));
        return true;
    }
    return false;
}

// ---- Reading ----------------------------------------------------------------------

std::string_view View(const QByteArray &text) { return {text.constData(), size_t(text.size())}; }

// A leading plus sign is taken, as a reader of the system's own files would.
std::string_view Unsigned_Plus(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus. The test of the second character keeps +-5
    // whole, so that it is refused and not read as -5; a lone plus is kept too and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

std::optional<int16_t> Read_Integer(std::string_view text)
{
    text = Unsigned_Plus(text);
    // Parsed as an int and narrowed afterwards, so 40000 meets the range test instead of wrapping
    // to -25536. The parse must also reach the end of the text, which turns down 1.5 and 12x.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

template <typename Real>
std::optional<Real> Read_Real(std::string_view text)
{
    text = Unsigned_Plus(text);
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars accepts inf and nan, hence the finite test. A value beyond the type's range,
    // such as 1e39 for a float, fails through the error code.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// True becomes -1, the store's own value for it. Letter case does not matter, but both # signs
// must be there.
std::optional<int16_t> Read_Flag(const QByteArray &text)
{
    if (text.compare("#TRUE#", Qt::CaseInsensitive) == 0)
        return int16_t(-1);
    if (text.compare("#FALSE#", Qt::CaseInsensitive) == 0)
        return int16_t(0);
    return std::nullopt;
}

// "#date time#", "#date#" (midnight) or "#time#" (on the zero date).
std::optional<QDateTime> Read_Date_Time(const QByteArray &text)
{
    // The length test turns away a lone #, which would pass as both the start and the end.
    if (text.size() < 3 || !text.startsWith('#') || !text.endsWith('#'))
        return std::nullopt;
    const QString inner = QString::fromLatin1(text.mid(1, text.size() - 2)).trimmed();
    const QStringList parts = inner.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QDate date = LNG_Zero_Date().date();
    QTime time(0, 0);
    bool hasDate = false, hasTime = false;
    // A part is known by its separator, a hyphen for a date and a colon for a time, so their order
    // does not matter. A second date, a second time or another word such as PM falls to the last
    // branch and refuses the value. Seconds are required: 12:30 does not match the format.
    for (const QString &part : parts) {
        if (!hasDate && part.contains(QLatin1Char('-'))) {
            date = QDate::fromString(part, QStringLiteral("yyyy-M-d"));
            hasDate = true;
            if (!date.isValid())
                return std::nullopt;
        } else if (!hasTime && part.contains(QLatin1Char(':'))) {
            time = QTime::fromString(part, QStringLiteral("H:m:s"));
            hasTime = true;
            if (!time.isValid())
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Catches blanks between the # signs, which yield no parts and would otherwise pass as
    // midnight on the zero date.
    if (!hasDate && !hasTime)
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

const char *Type_Name(Snap_Type type)
{
    switch (type) {
    case Snap_Type::I: return "a 16-bit integer";
    case Snap_Type::B: return "#TRUE# or #FALSE#";
    case Snap_Type::S: return "a finite single";
    case Snap_Type::D: return "a finite double";
    case Snap_Type::T: return "a #date time#";
    }
    return "";
}

std::optional<Snap_Value> Read_Value(Snap_Type type, const QByteArray &text)
{
    switch (type) {
    case Snap_Type::I:
        if (auto v = Read_Integer(View(text)))
            return Snap_Value(*v);
        break;
    case Snap_Type::B:
        if (auto v = Read_Flag(text))
            return Snap_Value(*v);
        break;
    case Snap_Type::S:
        if (auto v = Read_Real<float>(View(text)))
            return Snap_Value(*v);
        break;
    case Snap_Type::D:
        if (auto v = Read_Real<double>(View(text)))
            return Snap_Value(*v);
        break;
    case Snap_Type::T:
        if (auto v = Read_Date_Time(text))
            return Snap_Value(*v);
        break;
    }
    return std::nullopt;
}

// The file's value lines: CR LF or LF ends, one empty line allowed at the end.
QList<QByteArray> Value_Lines(const QByteArray &content)
{
    // The split leaves an empty piece after the final line end, so 1265 ended lines give 1266
    // pieces. One more blank line makes 1267, of which the last two are removed. A CR before the
    // LF stays on its piece until the loader trims it.
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line
    if (lines.size() == LNG_Snap_Line_Count() + 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

void Store_Value(const Snap_Field &field, int offset, const Snap_Value &value)
{
    // The pointer's type chooses what to take from value. A mismatch would throw in the middle of
    // storing and leave the plant half loaded; Read_Value's choice by the same field type and the
    // check in Field rule that out.
    std::visit(
        [&](auto *first) {
            using Element = std::remove_pointer_t<decltype(first)>;
            first[offset] = std::get<Element>(value);
        },
        field.first);
}

} // namespace

int LNG_Snap_Line_Count()
{
    // Counted once by a walk that touches no plant value, so the number follows the table when a
    // field is added.
    static const int count = [] {
        int lines = 0;
        Walk_Layout([&](const Snap_Field &, int) { ++lines; });
        return lines;
    }();
    return count;
}

// Networked is looked at on every call, so a take and a later load of one slot meet in the same
// file as long as it has not changed in between.
QString LNG_Snap_File(int16_t slot)
{
    const QString name = QStringLiteral("Snapshots/LNG_SNAP_%1.txt")
                             .arg(Format(slot, QStringLiteral("00")));
    return Networked != 0 ? Paths::Network_File(name) : Paths::Install_File(name);
}

// The whole text is formatted before the file is opened, so a value that cannot be saved leaves
// the old file untouched. LNG_Snap_Path is set first and names the attempted file even when the
// take fails.
void Take_LNG_Snap(int16_t slot)
{
    const QString path = LNG_Snap_File(slot);
    LNG_Snap_Path = path;
    // The layout has no gas-detection fields of its own, so this must run before the walk or the
    // file would carry old spare values. It overwrites Snap_Spare_Flag 1..12 and Gas_Leak_Setting
    // 1..4 in the live store.
    Gas_Detection_Staging([](int16_t &flag, int16_t &spare) { spare = flag; },
                          [](float &reading, float &setting) { setting = reading; });

    QByteArray text;
    text.reserve(LNG_Snap_Line_Count() * 16);
    int line = 0;
    const Snap_Field *notFinite = nullptr;
    int notFiniteLine = 0;
    Walk_Layout([&](const Snap_Field &field, int offset) {
        ++line;
        if (!Append_Value(text, field, offset) && !notFinite) {
            notFinite = &field;
            notFiniteLine = line;
        }
        text.append("\r\n");
    });
    // A value that could not be read back would make the whole slot unreadable.
    if (notFinite) {
        Warn(path, QStringLiteral("line %1 (%2) is not finite; the slot keeps its old file")
                       .arg(notFiniteLine)
                       .arg(QString::fromLatin1(notFinite->name)));
        return;
    }

    // A folder that cannot be made shows up as a failed open below, so the result is not looked at
    // here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The order matters: commit replaces the slot's file and is reached only after a full write.
    // On an earlier failure the QSaveFile goes out of scope uncommitted and discards its temporary
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        Warn(path, QStringLiteral("cannot be written (%1); the slot keeps its old file")
                       .arg(file.errorString()));
    }
}

void Load_LNG_Snap(int16_t slot)
{
    const QString path = LNG_Snap_File(slot);
    LNG_Snap_Path = path;
    // Cleared at the start, so an empty text after the call means that the load went through;
    // otherwise it holds the path and the reason.
    LNG_Snap_Load_Failure.clear();
    // Said on the diagnostic output and kept for the restore's message.
    const auto refuse = [&path](const QString &what) {
        Warn(path, what);
        LNG_Snap_Load_Failure = QDir::toNativeSeparators(path) + QStringLiteral(" ") + what;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("cannot be read (%1); the LNG plant keeps its state")
                       .arg(file.errorString()));
        return;
    }
    const QList<QByteArray> lines = Value_Lines(file.readAll());
    file.close();
    // The count must match before the walk, which takes one line a value and would run past the
    // end of a shorter list.
    if (lines.size() != LNG_Snap_Line_Count()) {
        refuse(QStringLiteral("%1 lines where %2 are expected; the LNG plant keeps its state")
                       .arg(lines.size())
                       .arg(LNG_Snap_Line_Count()));
        return;
    }

    // Everything is read into a scratch copy first, so a bad line changes nothing.
    std::vector<Snap_Value> values;
    values.reserve(size_t(lines.size()));
    int line = 0;
    bool ok = true;
    // After the first bad line ok turns the remaining visits into no-ops, so a load gives one
    // message at most. The line number is raised as the text is fetched and is therefore already
    // counted from 1 when the message uses it.
    Walk_Layout([&](const Snap_Field &field, int) {
        if (!ok)
            return;
        const QByteArray text = lines[line++].trimmed();
        if (auto value = Read_Value(field.type, text)) {
            values.push_back(*value);
            return;
        }
        ok = false;
        // At most 40 characters of the text are quoted. The three strings go in with one arg call,
        // so a marker such as %4 inside the file's text is not replaced.
        refuse(QStringLiteral("line %1 (%2) \"%3\" is not %4; the LNG plant keeps its state")
                       .arg(line)
                       .arg(QString::fromLatin1(field.name), QString::fromLatin1(text.left(40)),
                            QString::fromLatin1(Type_Name(field.type))));
    });
    if (!ok)
        return;

    size_t next = 0;
    // The first pass pushed one value a visit in this same order, so values[next] belongs to the
    // field being visited.
    Walk_Layout([&](const Snap_Field &field, int offset) {
        Store_Value(field, offset, values[next++]);
    });
    // Must follow the storing walk, because the spare elements hold the file's flags and readings
    // only from then on.
    Gas_Detection_Staging([](int16_t &flag, int16_t &spare) { flag = spare; },
                          [](float &reading, float &setting) { reading = setting; });
}
