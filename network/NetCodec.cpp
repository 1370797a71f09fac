#include "NetCodec.h"
#include "LinkClaim.h"
#include "VB.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

struct Keyword {
    const char *name;
    int fields;
    bool student; // a student station may send it
    // One letter a field after the keyword: I a 16-bit Integer, S a Single,
    // L a logical ("TRUE" or anything else), T free text.
    const char *types;
};

// In the dispatcher's table order.
constexpr Keyword Keywords[] = {
    {"SET_LNG_VALVE", 2, true, "IL"},
    {"SET_LNG_REAL", 2, true, "IS"},
    {"SET_LNG", 2, true, "IL"},
    // The instructor's tank preset and fast time, for the group's model.
    {"SET_LNG_TANKS", 1, false, "S"},
    {"SET_LNG_FAST", 1, false, "I"},
    {"SET_PCDI", 1, true, "I"},
    // Release of a push button (the valve pop-ups' STOP), so STOP works on a
    // student station too.
    {"CLR_PCDI", 1, true, "I"},
    {"SET_CV", 2, true, "II"},
    {"SET_PID_constant", 3, true, "ISI"},
    // Output overrides: the bridge orders of the instructor's bridge telegraph,
    // which no trainee may overwrite.
    {"setAOVRX", 2, false, "II"},
    {"SET_ACTION", 2, true, "II"},
    {"SET_FAULT", 2, false, "II"},
    // A fault's severity (bearing 0) or one main bearing's, for the model of
    // the instructor's group.
    {"SET_SEVERITY", 3, false, "IIS"},
    {"SET_HILO", 2, true, "IS"},
    {"setAI", 2, true, "II"},
    {"SETEXECI", 2, false, "II"},
    {"SETFUEL", 6, false, "SSSSSS"},
    {"setVSCROLL", 2, true, "II"},
    {"setDI", 2, true, "IL"},
    {"setSTEAMlogicals", 2, true, "IL"},
    {"SET_PLOT_CHANNELS", 8, false, "IIIIIIII"},
    {"SET_LOG", 2, true, "TT"},
    // The instructor's condenser vacuum option, for the model of the group.
    {"SET_AIR_EJECTOR", 1, false, "L"},
    // The shore supply's ON/OFF of the switchboard, for the group's model.
    {"SET_SHORE", 1, true, "T"},
    // The instructor's trip of a feeder breaker, for the group's model.
    {"SET_TRIP_BREAKER", 2, false, "II"},
    // The host's last word to its stations when it leaves the exercise.
    {"END_EXERCISE", 0, false, ""},
    // A station's first bytes on a link it opens ("#HELLO#05#", LinkClaim.h):
    // taken off by the receiver, cut whole by any stream that reads it (only
    // in that shape: a "#HELLO#" without its number leaves the text after it
    // whole), and acted on by nothing.
    {"HELLO", 1, false, "T"},
    // What a station says on a downlink it will not take (LinkClaim.h); the
    // host notes it.
    {"LINK_REFUSED", 1, false, "T"},
};

// Numbers a field can mean, beyond its type: (keyword, field, lowest, highest).
struct Field_Range {
    const char *keyword;
    int field;
    double low, high;
};
constexpr Field_Range Field_Ranges[] = {
    {"SET_LNG_TANKS", 2, Lowest_Tank_Temperature, Highest_Tank_Temperature},
};

// Items of "SET_LNG_REAL" that only the instructor sets.
constexpr int First_Instructor_LNG_Real = 5;
constexpr int Last_Instructor_LNG_Real = 8;

const Keyword *Find_Keyword(const QString &keyword)
{
    for (const auto &k : Keywords) {
        if (keyword == QLatin1String(k.name))
            return &k;
    }
    return nullptr;
}


enum class Shape { Whole, Partial, None };

// Whether the bytes at p are a whole greeting ("#HELLO#" + two digits + "#"),
// the beginning of one at the end of what has arrived, or none.
Shape Greeting_Shape(const QByteArray &buffer, qsizetype p)
{
    const qsizetype start = qsizetype(sizeof Greeting_Start) - 1;
    for (qsizetype i = 0; i < Link_Greeting_Length; ++i) {
        if (p + i >= buffer.size())
            return Shape::Partial;
        const char c = buffer.at(p + i);
        const bool fits = i < start                     ? c == Greeting_Start[i]
                          : i < Link_Greeting_Length - 1 ? c >= '0' && c <= '9'
                                                         : c == '#';
        if (!fits)
            return Shape::None;
    }
    return Shape::Whole;
}

constexpr char Status_Marker[] = "INST";
constexpr char Frame_Marker[] = "SSLO";
constexpr char Frame_Marker_Old[] = "SMED";
constexpr char End_Marker[] = "_END";

} // namespace

void Split_Command(const QString &text, QString fields[17])
{
    qsizetype previous = 0; // the opening "#", whatever the first character is
    bool missing = text.isEmpty();
    for (int i = 1; i <= 9; ++i) {
        qsizetype next = missing ? -1 : text.indexOf(QLatin1Char('#'), previous + 1);
        if (next < 0) {
            missing = true;
            fields[i] = QStringLiteral("x");
            continue;
        }
        fields[i] = Trim(text.mid(previous + 1, next - previous - 1));
        previous = next;
    }
}

void Fill_Frame(QByteArray &frame, int length, void (*get)(char *))
{
    frame.resize(length);
    frame.fill(' ');
    get(frame.data());
    frame.replace(0, 4, "SSLO");
    frame.replace(length - 4, 4, "_END");
}

void Split_Received_Command()
{
    Split_Command(Received_Command, Command_Field);
}

int Keyword_Field_Count(const QString &keyword)
{
    const Keyword *k = Find_Keyword(keyword);
    return k ? k->fields : -1;
}

std::optional<Field_Fault> Numeric_Field_Fault(const QString fields[17])
{
    const Keyword *k = Find_Keyword(fields[1]);
    if (!k)
        return std::nullopt;
    // What the senders write: digits with a sign, a point and, from other
    // programs, an exponent; the receiver has trimmed the blanks.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    for (int i = 0; k->types[i]; ++i) {
        const char type = k->types[i];
        if (type != 'I' && type != 'S')
            continue;
        const QString &text = fields[i + 2];
        const int field = i + 2;
        if (text.isEmpty())
            return Field_Fault{field, QStringLiteral("is empty")};
        if (!number.match(text).hasMatch())
            return Field_Fault{field, QStringLiteral("\"%1\" is not a number").arg(text)};
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return Field_Fault{field, QStringLiteral("\"%1\" is not finite").arg(text)};
        if (type == 'S' && std::fabs(v) > double(FLT_MAX))
            return Field_Fault{field, QStringLiteral("\"%1\" is beyond a Single").arg(text)};
        if (type == 'I') {
            bool fits = true;
            CInt(v, &fits);
            if (!fits)
                return Field_Fault{field,
                                   QStringLiteral("\"%1\" is beyond a 16-bit Integer").arg(text)};
        }
        for (const Field_Range &r : Field_Ranges) {
            if (r.field == field && fields[1] == QLatin1String(r.keyword)
                && !(v >= r.low && v <= r.high))
                return Field_Fault{field, QStringLiteral("\"%1\" is outside %2 to %3")
                                              .arg(text).arg(r.low).arg(r.high)};
        }
    }
    return std::nullopt;
}

bool Student_May_Send(const QString &keyword)
{
    const Keyword *k = Find_Keyword(keyword);
    return k && k->student;
}

bool Student_May_Send(const QString fields[17])
{
    if (!Student_May_Send(fields[1]))
        return false;
    if (fields[1] != QLatin1String("SET_LNG_REAL"))
        return true;
    // The item as the dispatcher reads it.
    bool fits = true;
    const int item = CInt(Val(fields[2]), &fits);
    return !(fits && item >= First_Instructor_LNG_Real && item <= Last_Instructor_LNG_Real);
}

Link_Stream::Link_Stream(Link_Kinds kinds)
    : m_kinds(kinds)
{
}

void Link_Stream::Clear()
{
    m_buffer.clear();
    m_start = 0;
    m_skipped = 0;
}

qsizetype Link_Stream::Limit() const
{
    const qsizetype longest = std::max({qsizetype(Max_Command_Length),
                                        qsizetype(m_kinds.frameLength),
                                        qsizetype(Status_String_Length)});
    return longest + Max_Command_Length;
}

namespace {
// Whether the bytes at `at` begin marker (or are a beginning of it at the end
// of what has arrived).
bool Begins(const QByteArray &buffer, qsizetype at, const char *marker)
{
    const qsizetype n = std::min<qsizetype>(4, buffer.size() - at);
    for (qsizetype i = 0; i < n; ++i) {
        if (buffer.at(at + i) != marker[i])
            return false;
    }
    return n > 0;
}
} // namespace

bool Link_Stream::Starts_Text(qsizetype at) const
{
    if (m_kinds.commands && m_buffer.at(at) == '#')
        return true;
    if (m_kinds.status && Begins(m_buffer, at, Status_Marker))
        return true;
    return m_kinds.frameLength > 0
           && (Begins(m_buffer, at, Frame_Marker) || Begins(m_buffer, at, Frame_Marker_Old));
}

qsizetype Link_Stream::Next_Start(qsizetype from) const
{
    for (qsizetype i = from; i < m_buffer.size(); ++i) {
        if (Starts_Text(i))
            return i;
    }
    return m_buffer.size();
}

Link_Stream::Cut Link_Stream::Cut_Command(std::vector<Link_Message> &out)
{
    const qsizetype p = m_start;
    qsizetype end = m_buffer.indexOf('#', p + 1);
    if (end < 0)
        return Cut::Wait;
    const QString keyword = Trim(QString::fromLatin1(m_buffer.mid(p + 1, end - p - 1)));
    int fields = Keyword_Field_Count(keyword);
    if (keyword == QLatin1String("HELLO")) {
        const Shape shape = Greeting_Shape(m_buffer, p);
        if (shape == Shape::Partial)
            return Cut::Wait;
        if (shape == Shape::None)
            fields = -1; // its "#" may begin the next command
    }
    if (fields < 0) {
        // Not a command: the next "#" may begin one.
        m_skipped += end - p;
        m_start = end;
        return Cut::Skip;
    }
    for (int i = 0; i < fields; ++i) {
        end = m_buffer.indexOf('#', end + 1);
        if (end < 0)
            return Cut::Wait;
    }
    out.push_back({Link_Message::Command, m_buffer.mid(p, end - p + 1)});
    m_start = end + 1;
    m_skipped = 0;
    return Cut::Done;
}

Link_Stream::Cut Link_Stream::Cut_Fixed(Link_Message::Kind kind, int length,
                                        std::vector<Link_Message> &out)
{
    const qsizetype p = m_start;
    if (m_buffer.size() - p < length)
        return Cut::Wait;
    if (m_buffer.mid(p + length - 4, 4) != QByteArray(End_Marker)) {
        // A marker with no proper end: a damaged text; look further on. What
        // is passed over here is bounded by the text's length, so it does not
        // count as noise.
        m_start = Next_Start(p + 1);
        return Cut::Skip;
    }
    out.push_back({kind, m_buffer.mid(p, length)});
    m_start = p + length;
    m_skipped = 0;
    return Cut::Done;
}

bool Link_Stream::Append(const QByteArray &bytes, std::vector<Link_Message> &out)
{
    if (m_buffer.isEmpty())
        m_buffer = bytes;
    else
        m_buffer.append(bytes);

    bool waiting = false;
    while (!waiting && m_start < m_buffer.size()) {
        if (m_skipped > Max_Command_Length)
            break;
        const qsizetype p = m_start;
        const char c = m_buffer.at(p);
        Cut cut;
        if (m_kinds.commands && c == '#') {
            cut = Cut_Command(out);
        } else if (m_kinds.status && Begins(m_buffer, p, Status_Marker)) {
            cut = m_buffer.size() - p < 4 ? Cut::Wait
                                          : Cut_Fixed(Link_Message::Status,
                                                      Status_String_Length, out);
        } else if (m_kinds.frameLength > 0
                   && (Begins(m_buffer, p, Frame_Marker)
                       || Begins(m_buffer, p, Frame_Marker_Old))) {
            cut = m_buffer.size() - p < 4 ? Cut::Wait
                                          : Cut_Fixed(Link_Message::Frame,
                                                      m_kinds.frameLength, out);
        } else {
            m_start = Next_Start(p + 1);
            m_skipped += m_start - p;
            cut = Cut::Skip;
        }
        waiting = cut == Cut::Wait;
    }

    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    // A text still incomplete may not grow beyond the longest valid one.
    return m_skipped <= Max_Command_Length && m_buffer.size() <= Limit();
}
