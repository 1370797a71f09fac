#pragma once
// The host's sends on its downlinks Host_sock_Tx(0..44): the plant-state
// frames, the instructor status string, commands relayed to a group's
// leader and the host's own commands to the leader of its group, with the
// operations of the host window that send them.
//
// The downlinks are connected when a station's uplink 1 connects, and,
// while its uplinks are in, one that is down (refused, dropped, or closed by
// the station for a link in use) is tried again every Link_Retry_Ms until it
// holds. A downlink that fails or closes is marked down at once, and its
// socket closed and deleted, so that no closed connection keeps a
// descriptor; the next try makes a new one.
//
// The downlinks are unbuffered: a text goes to the connection as it is
// written, and only what the connection cannot take at once waits in the
// socket and follows it, so every text still goes out whole, in order.
// While more than Max_Link_Backlog waits on one, its station has stopped
// reading: frames and status strings for it are skipped until it catches
// up, so the host's memory stays bounded.
//
// A station writes on a downlink only why it will not take it
// (Link_Refused_Text): that is noted for the station, once, then as a count
// a minute (NetworkNotes.h); anything else is dropped.
#include <QByteArray>

#include <cstdint>

class QTcpSocket;

// ---- Operations of the host window ------------------------------------------------
// Frames on Host_sock_Tx(j) for station (from the model cycle).
void tcpip_send_array_single(int16_t j, int16_t station);
void tcpip_send_array_integer(int16_t j, int16_t station);
// Status string on Host_sock_Tx(j).
void tcpip_send_Instructor_String(int16_t j);

// The host's last word when the program ends there: "#END_EXERCISE#" on the
// downlink 2 of every station connected to it.
constexpr char End_Exercise_Text[] = "#END_EXERCISE#";
void Tell_Stations_Exercise_Ended();

// ---- The downlinks -----------------------------------------------------------------

// Host_sock_Tx(j) while it has a socket; nothing before its first connect or
// after it failed.
QTcpSocket *Host_Downlink(int16_t j);

// Connects the three downlinks of station s (1..15, marked present): all of
// them again, or only those that are not connected.
void Connect_Downlinks(int16_t station, bool all);
// Runs the downlinks' retry (from the host's set-up, and when an uplink is
// taken).
void Start_Downlink_Retry();

// The host's own command for the leader of its group (SendMessage on the
// host): written on that leader's downlink 2 when it can take it.
void Send_To_Group_Leader(const QByteArray &text);
// A command of station s relayed to the leader of s's group.
void Relay_To_Leader(int16_t s, const QByteArray &text);

// A whole frame of this length uploaded by the leader of group g: its
// members are relayed it once, on their next send.
void Count_Leader_Upload(int16_t g, int length);

// Closes every downlink and forgets what was sent.
void Close_Host_Sends();
