#pragma once
// The instructor status string: the host's group, run and request tables, the
// display units and the advanced mode as one 186-character text, sent to every
// connected station on its downlink 2 every model tick.
//
//   1..4 "INST"; 5..52 the group of stations 0..15 as "000"; 53..68 run letters
//   T/F; 69..84 initialise letters by group; 85..132 snapshot to load by group
//   "000"; 133..180 snapshot to take by group "000"; 181 SI units T/F;
//   182 advanced mode T/F; 183..186 "_END".
#include <QByteArray>

#include <cstdint>
#include <optional>

// The text last built on the host, or last taken on a station.
inline QByteArray Instructor_string;
// By group: pending requests met since the group's requests were last cleared.
inline int16_t PC_Request_Count[16] = {};

struct Instructor_Status {
    int16_t group[16] = {};
    bool run[16] = {};
    bool initialise[16] = {};
    int16_t loadSnap[16] = {};
    int16_t takeSnap[16] = {};
    bool si = false;
    bool advanced = false;
};

// One build from the host's tables, counting each group's pending requests
// once and clearing them once more than ten have been met (the clearing comes
// after the initialise letters and before the snapshot numbers).
QByteArray Build_Instructor_String();

// The sends of one model tick. The host's model cycle calls each sender for
// stations 1 to 15 in order every tick, so a call for a socket that does not
// come after the previous one starts a new tick, and so does a call more than
// Tick_Gap_Ms after the previous one (the stations connected may differ from
// one tick to the next). A tick's sends all come within a fraction of a
// millisecond, and ticks are 250 ms apart.
constexpr int Tick_Gap_Ms = 100;
class Tick_Round
{
public:
    // Whether the call for socket j starts a new tick; the call is noted.
    bool Starts_Tick(int16_t j);
    // Forgets the tick in progress: the next call starts one.
    void Reset();

private:
    int16_t m_last = -1;
    qint64 m_lastMs = -1; // when the previous call came (Coarse_Clock_Ms), -1 none
};

// A monotonic clock in milliseconds, read cheaply to a few milliseconds'
// accuracy (the tick rule's gap is 100 ms).
qint64 Coarse_Clock_Ms();

// The status string to send on socket j in the current tick (Tick_Round): it
// is built, and its requests counted, only when a tick starts. Every station
// of one tick gets the same string, so a request reaches all of them,
// whatever their number, for as many ticks as the counting rule allows.
QByteArray Instructor_String_For_Socket(int16_t j);
// Forgets the tick in progress (tests; the program's start).
void Reset_Instructor_String_Round();

// Reads a status string; nothing when it is not one: shorter than 186
// characters, or a "000" field that holds anything but digits or a group
// number above 15.
std::optional<Instructor_Status> Parse_Instructor_String(const QByteArray &text);

// A station takes a received status string: its group and request tables,
// run flags, units and advanced mode. Returns false, changing nothing, for a
// text that Parse_Instructor_String refuses.
bool Take_Instructor_String(const QByteArray &text);
