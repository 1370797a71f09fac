#pragma once
// The network's notes: what it refused or could not take, said on the
// diagnostic output ("network: " and the note, one line of at most
// Max_Note_Line characters) and, on the host, in the exercise log. Both get
// them by one rule, so that a flood of refusals floods neither: a peer's
// first note goes out at once, and the rest of that minute as one count with
// the last of them, when the minute ends ("network: station 5: 730 more
// notes in the last minute; the last: ..."); a minute with no note ends the
// count, and the peer's next note goes out at once again.
//
// At most Max_Note_Peers peers have minutes of their own; the notes of any
// more are counted together, as of Other_Note_Peers, so that a flood from
// many addresses is bounded as well.
//
// The diagnostic output is not waited on: while it takes no line at once (a
// pipe whose reader has stopped reading, or one with no reader), the lines
// are counted instead, and the count is said before the next line it takes.
#include <QString>

#include <cstdint>
#include <functional>

// The longest line a note gives the diagnostic output; a longer note (one
// quoting a station's field whole, say) is cut.
constexpr int Max_Note_Line = 255;

// Notes of one peer within this long after its last note that went out are
// counted: a minute (the tests of the rule itself shorten it).
inline int Note_Log_Interval_Ms = 60000;

// Peers with minutes of their own at once, at most; and the peer the notes
// of any more are counted as.
constexpr int Max_Note_Peers = 64;
constexpr char Other_Note_Peers[] = "other peers";

// The peer a note is of: "the host" (station 0) or "station 5".
QString Note_Peer_Of_Station(int16_t s);

void Network_Note(const QString &text, const QString &peer = QStringLiteral("this station"));

// Called with every note given, whether it goes out at once or is counted:
// the tests of the links count what the station noted by it, as the output
// itself carries only the first of each minute and the count.
inline std::function<void(const QString &text, const QString &peer)> Network_Note_Counter;

// The counts not yet said go out now (as when their minute ends), on the
// diagnostic output and into the exercise log; done as the log closes.
void Log_Pending_Network_Notes();

// Forgets every peer's minute and count (the links closed).
void Reset_Network_Notes();
