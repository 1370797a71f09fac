#pragma once
// The station links: five TCP connections between the host (station 0) and
// each student station s (1..15).
//
//   uplink i (station -> host): the host listens with HostSockRx(2(s-1)+i) on
//     port 2100 + 2(s-1) + i; uplink 0 carries commands, log lines and a group
//     leader's real frames, uplink 1 a leader's integer frames.
//   downlink k (host -> station): the station listens with Client_Sock_Rx(k) on
//     port 2000 + 3(s-1) + k and the host connects Host_sock_Tx(3(s-1)+k);
//     downlink 0 carries real frames, 1 integer frames, 2 the status string and
//     commands for a group leader.
// Every port is moved by the port offset (command-line option
// "--port-offset N", default 0), so two classrooms, or tests, can share one
// network. Stand-alone (Networked 0) opens nothing.
//
// Each link is read as a stream (NetCodec.h): commands, frames and status
// strings are whole however TCP cuts them. The work is done in four parts,
// each in a file of its own with the state it owns:
//   LinkListeners.h    the listeners and what they accept (from which
//                      address), and the reading of the connection that
//                      holds each link;
//   NewcomerJudging.h  the judging of a connection that comes while its link
//                      is held, by the rule of LinkClaim.h, and the bound on
//                      what it may send meanwhile;
//   HostSends.h        the host's sends on its downlinks: frames, status
//                      strings, relayed commands, and their retry;
//   StudentLinkStatus.h  a student's uplinks and what it says of its link to
//                      the host.
// So a station that drops out or restarts joins again, whatever came first
// from its address; a connection that waits to be judged reads no more than
// its judgement needs, and one that sends more is closed with a note. The
// connected marks are cleared when a link goes; a link refused or dropped
// is tried again every Link_Retry_Ms until it holds (a student's uplinks;
// the host's downlinks while the station's uplinks are in). Every socket of
// the links, once closed, is deleted, so no closed connection keeps its
// descriptor.
//
// A station that will not take a downlink tells the host why before it
// closes it (LinkClaim.h), and the host notes that for the station.
//
// Log lines ("#SET_LOG#") that reach the host are written there, under the
// tag of the station whose link they came on, at most
// Max_Log_Lines_Per_Second a second from one station; they are never relayed.
// The network's notes go to standard error, and on the host to the exercise
// log: a peer's first note at once, the rest of that minute as one count
// (put in when the log closes, if the minute has not ended by then).
#include "LinkRetry.h"
#include "NetworkNotes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Eight frame periods: a student whose host's texts stop this long says its
// host is not responding, and a group's leader whose frames stop this long is
// said not to be responding.
constexpr int Link_Silence_Ms = 2000;
// A listener whose port cannot be taken tries again this often.
constexpr int Listen_Retry_Ms = Link_Retry_Ms;
// Log lines a second that the host takes from one station.
constexpr int Max_Log_Lines_Per_Second = 20;

// ---- Sizes and bookkeeping ------------------------------------------------------
inline int16_t Max_HostSockRx = 29;
inline int16_t Max_Host_sock_Tx = 44;
inline int16_t Max_Client_sock_Tx = 1;
inline int16_t Max_Client_Sock_Rx = 2;

// Student station: 255 while either uplink is connected.
inline uint8_t Client_Tx_Connected = 0;
// Host: 255 while downlink Host_sock_Tx(j) is connected.
inline uint8_t HostSockTxConnected[45] = {};
// Host: -1 while station s's downlink 0 is connected; on a student station its
// own entry is -1 while any of its downlinks is connected.
inline int16_t PC_is_CONNECTED[16] = {};

// ---- Frames ------------------------------------------------------------------------
inline QByteArray Model_R_String; // 8004 characters
inline QByteArray Model_I_String; // 4802 characters
// Host: the last whole frames uploaded by each group's leader, by group.
inline QByteArray R_STRINGS[16];
inline QByteArray I_STRINGS[16];

// ---- Settings ----------------------------------------------------------------------
// The port offset: "--port-offset N" on the command line, unless set here.
int Port_Offset();
void Set_Port_Offset(int offset);
int Host_Listen_Port(int j);    // 2100 + j + offset
int Station_Listen_Port(int j); // 2000 + j + offset

// ---- Operations of the host window -------------------------------------------------
// Host, networked: every HostSockRx listens; downlinks get their addresses.
void Host_Socket_Setup();
// Student station: its three listeners, then its two uplinks.
void tcpip_initialise();
// Host: connects the three downlinks of the station whose uplink Index connected.
void connect_PC(int16_t Index);
// Sends a command text to the serving station (see the operation's comment
// in the source); drops it silently when it cannot be carried.
void SendMessage(const QString &TextString);

// Frames (from the model cycle).
void tcpip_send_array_single(int16_t j, int16_t station);
void tcpip_send_array_integer(int16_t j, int16_t station);
void tcpip_send_array_Real_from_CLIENT();
void tcpip_send_array_integer_from_CLIENT();
// Host: a whole frame uploaded by leader s.
void Rx_Model_R_Strings(int16_t s, const QByteArray &text);
void Rx_Model_I_Strings(int16_t s, const QByteArray &text);
// Status string on Host_sock_Tx(j).
void tcpip_send_Instructor_String(int16_t j);

// ---- What arrives (the socket handlers call these; tests may too) -----------------
// Host: one whole text cut from uplink HostSockRx(Index).
void Host_Route_Text(int16_t Index, const QByteArray &text, bool isFrame);
// Station: one whole text cut from downlink k.
void Station_Take_Text(int16_t k, const QByteArray &text, bool isFrame, bool isStatus);

// ---- State of the sockets ----------------------------------------------------------
bool Host_sock_Tx_Is_Connected(int16_t j);
bool HostSockRx_Is_Connected(int16_t j);
bool Client_sock_Tx_Is_Connected(int16_t i);
bool Client_Sock_Rx_Is_Connected(int16_t k);

// The TCP keep-alive of the connection on the host's uplink HostSockRx(j),
// as the system reads it back; nothing when there is none.
struct Keep_Alive_Options {
    bool on = false;
    int idleS = 0, intervalS = 0, probes = 0, unansweredMs = 0;
};
std::optional<Keep_Alive_Options> Link_Keep_Alive(int16_t j);

// Closes every socket and clears the bookkeeping (tests; a clean exit).
void Close_Station_Sockets();

// ---- The host's presence, on a student station ------------------------------------
// The host's last word when the program ends there: "#END_EXERCISE#" on the
// downlink 2 of every station connected to it.
constexpr char End_Exercise_Text[] = "#END_EXERCISE#";
void Tell_Stations_Exercise_Ended();

constexpr char Host_Not_Responding_Text[] = "Host not responding";
constexpr char Host_Ended_Exercise_Text[] = "Host ended the exercise";
constexpr char Group_Leader_Not_Responding_Text[] = "Group leader not responding";
constexpr char Host_Link_Down_Text[] = "Link to host down";
// What the status box is to say of the links (Host_Link_Status), empty while
// all is well. On a networked student station whose downlinks were once
// connected: the host's end of the exercise once it said so (until its status
// strings come again), "Host not responding" when nothing has come on any
// downlink for Link_Silence_Ms, "Link to host down" while an uplink has been
// out for Link_Silence_Ms (refused, closed or failed, or held without being
// taken: StudentLinkStatus.h), so that what it sends is lost, else "Group
// leader not responding" when the frames of its group's leader, which the
// host relays while the instructor is in a group, have stopped that long
// while the exercise runs. On the host, while the instructor is in a group:
// the groups whose running leader has sent no frame for Link_Silence_Ms
// ("Group 2 leader not responding").
QString Link_Status_Text();

// The host's downlinks are unbuffered (HostSends.h). Writes larger than
// this, still waiting on one link, mean its station has stopped reading:
// frames and status strings for it are skipped until it catches up, so the
// host's memory stays bounded.
constexpr qint64 Max_Link_Backlog = 1 << 20;
