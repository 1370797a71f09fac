#pragma once
// What arrives on the station links, one whole text at a time as the
// receivers cut them (LinkListeners.h): on the host a station's commands,
// log lines and, from a group's leader, its frames; on a student the host's
// frames, status strings and commands.
//
// Log lines ("#SET_LOG#") that reach the host are written there, under the
// tag of the station whose link they came on, at most
// Max_Log_Lines_Per_Second a second from one station; they are never
// relayed. A command whose numeric fields are not sound numbers of their
// types is refused with a note, and nothing acts on it.
#include <QByteArray>

#include <cstdint>

// Log lines a second that the host takes from one station.
constexpr int Max_Log_Lines_Per_Second = 20;

// Host: one whole text cut from uplink HostSockRx(Index).
void Host_Route_Text(int16_t Index, const QByteArray &text, bool isFrame);
// Station: one whole text cut from downlink k.
void Station_Take_Text(int16_t k, const QByteArray &text, bool isFrame, bool isStatus);

// Host: a whole frame uploaded by leader s.
void Rx_Model_R_Strings(int16_t s, const QByteArray &text);
void Rx_Model_I_Strings(int16_t s, const QByteArray &text);

// Forgets the stations' log-line rates (the links closed).
void Reset_Link_Arrivals();
