#pragma once
// The network's notes: what it refused or could not take, said on the
// diagnostic output ("network: " and the note, one line of at most
// Max_Note_Line characters) and, on the host, in the exercise log. The log
// gets a peer's first note at once and the rest of that minute as one count
// with the last of them, so that a flood of refusals cannot flood the log.
#include <QString>

#include <cstdint>

// The longest line a note gives the diagnostic output; a longer note (one
// quoting a station's field whole, say) is cut.
constexpr int Max_Note_Line = 255;

// Notes of one peer within this long after its last logged note are counted.
constexpr int Note_Log_Interval_Ms = 60000;

// The peer a note is of: "the host" (station 0) or "station 5".
QString Note_Peer_Of_Station(int16_t s);

void Network_Note(const QString &text, const QString &peer = QStringLiteral("this station"));

// The counts of notes not yet in the exercise log go in now (as when their
// minute ends); done as the log closes.
void Log_Pending_Network_Notes();

// Forgets every peer's minute (the links closed).
void Reset_Network_Notes();
