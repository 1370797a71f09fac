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
// strings are whole however TCP cuts them. The work stands in files that
// each use only those below them, this one at the top:
//   StationNetwork.h   the set-up, a student's sends on its uplinks, the
//                      state of the sockets and what the status box says;
//   LinkListeners.h    the listeners and what they accept (from which
//                      address), and the reading of the connection that
//                      holds each link;
//   LinkArrivals.h     what is done with each whole text that arrives;
//   NewcomerJudging.h  the judging of a connection that comes while its link
//                      is held, by the rule of LinkClaim.h, and the bound on
//                      what it may send meanwhile;
//   HostSends.h        the host's sends on its downlinks: frames, status
//                      strings, relayed commands, and their retry;
//   StudentLinkStatus.h  a student's uplinks and what it says of its link to
//                      the host;
//   LinkReceivers.h    the receiving ends as they stand;
//   LinkSockets.h      what every socket of the links is given, and its end;
//   LinkState.h        the sizes, ports, marks and frames all of them share.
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
// The network's notes go to standard error, and on the host to the exercise
// log: a peer's first note at once, the rest of that minute as one count
// (NetworkNotes.h).
#include "HostSends.h"
#include "LinkArrivals.h"
#include "LinkState.h"
#include "NetworkNotes.h"
#include "StudentLinkStatus.h"

#include <QString>

#include <optional>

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

// A group leader's frames on its uplinks (from the model cycle); the host's
// sends are HostSends.h, what arrives LinkArrivals.h.
void tcpip_send_array_Real_from_CLIENT();
void tcpip_send_array_integer_from_CLIENT();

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
