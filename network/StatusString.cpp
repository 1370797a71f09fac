/*
 * Carries the instructor's tables from the host to the stations as one fixed-position text. On the
 * host, Instructor_String_For_Socket asks the tick rule whether a new tick has begun, builds the
 * text if so, and otherwise hands out the one kept in Instructor_string. Building also counts and
 * clears pending requests, so an extra build in a tick would shorten the time a request is sent.
 * On a station, Take_Instructor_String parses the text and writes it into the same tables.
 */
#include "StatusString.h"

#include "GroupTables.h"
#include "ModelCycle.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "StationState.h"
#include "VB.h"

#include <QElapsedTimer>

#include <ctime>

namespace {

// Format(value, "000"); the fields' usual values written straight, as the
// string is built every tick.
void Append_Three(QByteArray &text, int value)
{
    // In this range the field is exactly three characters, on which the position of every later
    // field rests: 47 gives 0, 47 / 10 % 10 = 4 and 7, so "047".
    if (value >= 0 && value <= 999) {
        const char digits[3] = {char('0' + value / 100), char('0' + value / 10 % 10),
                                char('0' + value % 10)};
        text.append(digits, 3);
        return;
    }
    text += Format(value, QStringLiteral("000")).toLatin1();
}

char Letter(bool on) { return on ? 'T' : 'F'; }

// Calling an empty std::function throws, so a hook not set counts as false.
bool Hook_Flag(const std::function<bool()> &hook) { return hook ? hook() : false; }

// first counts from 1, as the layout in the header does. The caller must have checked the text's
// length.
std::optional<int16_t> Three_Digits(const QByteArray &text, int first)
{
    int value = 0;
    for (int i = 0; i < 3; ++i) {
        const char c = text.at(first - 1 + i);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

Tick_Round Status_Round;

} // namespace

QByteArray Build_Instructor_String()
{
    QByteArray text("INST");
    text.reserve(Status_String_Length);
    for (int i = 0; i <= 15; ++i)
        Append_Three(text, PC_Group_number[i]);
    for (int i = 0; i <= 15; ++i)
        text += Letter(PC_Run[i] != 0);
    // The letter is written before the clearing below, so the build that clears a request still
    // sends its T.
    for (int g = 0; g <= 15; ++g) {
        text += Letter(PC_Initialise[g] != 0);
        if (PC_Initialise[g] != 0)
            ++PC_Request_Count[g];
    }
    for (int g = 0; g <= 15; ++g) {
        // A lone initialise request, counted from 0, goes out in 11 strings. With a snapshot to
        // load as well the count rises by two a build and reaches 11 in the sixth, so the T goes
        // out six times and the number five.
        if (PC_Request_Count[g] > 10) {
            PC_Request_Count[g] = 0;
            PC_Initialise[g] = 0;
            PC_Load_Snap[g] = 0;
            PC_Take_Snap[g] = 0;
        }
    }
    for (int g = 0; g <= 15; ++g) {
        Append_Three(text, PC_Load_Snap[g]);
        if (PC_Load_Snap[g] > 0)
            ++PC_Request_Count[g];
    }
    for (int g = 0; g <= 15; ++g) {
        Append_Three(text, PC_Take_Snap[g]);
        if (PC_Take_Snap[g] > 0)
            ++PC_Request_Count[g];
    }
    text += Letter(Hook_Flag(Net_Hooks().SI_Units));
    text += Letter(Hook_Flag(Net_Hooks().Advanced_Mode));
    text += "_END";
    Instructor_string = text;
    return text;
}

qint64 Coarse_Clock_Ms()
{
#if defined(CLOCK_MONOTONIC_COARSE)
    // Read from the kernel's last timer tick: no clock source is asked, which
    // on a virtual machine costs as much as a small write.
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    // Starts at the first call, so the value is never negative and -1 stays free to mean no call
    // yet. Only differences between readings have a meaning.
    static const QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

bool Tick_Round::Starts_Tick(int16_t j)
{
    const qint64 now = Coarse_Clock_Ms();
    // Calls for 1, 4, 9 and then 1 start a tick at the second 1. If a tick ended at 3 and the next
    // begins at 7, the order shows nothing and the gap tells. The gap runs from the previous call,
    // not from the tick's start.
    const bool starts = j <= m_last || m_lastMs < 0 || now - m_lastMs > Tick_Gap_Ms;
    m_last = j;
    m_lastMs = now;
    return starts;
}

void Tick_Round::Reset()
{
    m_last = -1;
    m_lastMs = -1;
}

QByteArray Instructor_String_For_Socket(int16_t j)
{
    // Starts_Tick stands first so that the call is noted whether or not the text is empty.
    if (Status_Round.Starts_Tick(j) || Instructor_string.isEmpty())
        Build_Instructor_String();
    return Instructor_string;
}

void Reset_Instructor_String_Round()
{
    Status_Round.Reset();
    Instructor_string.clear();
}

std::optional<Instructor_Status> Parse_Instructor_String(const QByteArray &text)
{
    // Must come before the fields are read, as their positions are not checked again.
    if (text.size() < Status_String_Length || !text.startsWith("INST"))
        return std::nullopt;
    Instructor_Status s;
    for (int i = 0; i <= 15; ++i) {
        // For i = 3 the fields start at characters 14, 94 and 142.
        const auto group = Three_Digits(text, 5 + 3 * i);
        const auto load = Three_Digits(text, 85 + 3 * i);
        const auto take = Three_Digits(text, 133 + 3 * i);
        if (!group || *group > 15 || !load || !take)
            return std::nullopt;
        s.group[i] = *group;
        s.loadSnap[i] = *load;
        s.takeSnap[i] = *take;
        // The - 1 turns the layout's position into an index; any letter but T reads as false.
        s.run[i] = text.at(53 - 1 + i) == 'T';
        s.initialise[i] = text.at(69 - 1 + i) == 'T';
    }
    s.si = text.at(181 - 1) == 'T';
    s.advanced = text.at(182 - 1) == 'T';
    return s;
}

bool Take_Instructor_String(const QByteArray &text)
{
    // The whole text is parsed before a table is touched, so a refused one leaves nothing half
    // taken.
    const auto s = Parse_Instructor_String(text);
    if (!s)
        return false;
    Instructor_string = text;
    for (int i = 0; i <= 15; ++i) {
        PC_Group_number[i] = s->group[i];
        PC_Run[i] = VB_Flag(s->run[i]);
        PC_Initialise[i] = VB_Flag(s->initialise[i]);
        PC_Load_Snap[i] = s->loadSnap[i];
        PC_Take_Snap[i] = s->takeSnap[i];
    }
    // The station's number is tested before it is used as an index; -1 is VB's True.
    const bool running = This_PC_number >= 0 && This_PC_number <= 15
                         && PC_Run[This_PC_number] == -1;
    Run_Flag_A = Byte_Flag(running);
    Run_Flag_B = Byte_Flag(running);
    // A hook not set is passed over, and the text still counts as taken.
    if (Net_Hooks().Apply_Units)
        Net_Hooks().Apply_Units(s->si);
    if (Net_Hooks().Set_Advanced_Mode)
        Net_Hooks().Set_Advanced_Mode(s->advanced);
    return true;
}
