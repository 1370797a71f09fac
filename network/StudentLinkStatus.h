#pragma once
// A student's link status: its uplinks Client_sock_Tx(0..1) to the host,
// and what the station knows, and says, of its link to the host.
//
// The uplinks are opened by tcpip_initialise. Each leaves from this
// station's own address in TCPIP_15.INI where the machine has it (the host
// takes a station's uplinks only from there), and the station makes itself
// known on each: its greeting is the first text. While one is not in, both
// are tried again every Link_Retry_Ms. An uplink's socket that fails or
// closes is closed and deleted, and the next try makes a new one.
//
// An uplink is in while it is connected and the station has reason to
// think its commands reach the host:
//   - the host greeted back on it: a host of this system greets back on
//     every uplink it takes (and greets first on every downlink it opens);
//   - or the host holding this station's downlinks made itself not known
//     there: a host of the plain protocol, which greets on no link and takes
//     whatever comes on a connection that holds.
// So an uplink is out when it is refused, closed or failed, or while it
// holds without the greeting back of a host that greets on the downlinks
// (another program holds it, or the host has not taken it). One out for
// Link_Silence_Ms (a connection just made, or made again, is given that
// long) means the link to the host is down: what the station sends is
// lost. It then says "Link to host down" (Student_Link_Status), and, once a
// fall, on the diagnostic output and in its exercise log which uplink is out
// and why ("NETWORK link to the host down (uplink 1 refused): this station's
// commands are lost until it is back"), and once when it is back.
#include <QString>

#include <cstdint>

class QTcpSocket;

// What the status box says of a student's links (Student_Link_Status).
constexpr char Host_Not_Responding_Text[] = "Host not responding";
constexpr char Host_Ended_Exercise_Text[] = "Host ended the exercise";
constexpr char Group_Leader_Not_Responding_Text[] = "Group leader not responding";
constexpr char Host_Link_Down_Text[] = "Link to host down";

// Client_sock_Tx(i) while it has a socket.
QTcpSocket *Student_Uplink(int16_t i);

// Makes the uplinks and connects them; their retry runs from now.
void Open_Student_Uplinks();

// A downlink listener that came up only after the uplinks connected has
// missed the host's downlinks, which the host connects when the station's
// uplink 1 connects: uplink 1 is connected again, so that they come again.
void Connect_Uplink_1_Again_For_Downlinks();

// The host said it ended the exercise (true), or runs it again (false).
void Set_Host_Ended_Exercise(bool ended);

// What the status box is to say of a student's links (StationNetwork.h,
// Link_Status_Text): empty while all is well.
QString Student_Link_Status();

// Closes the uplinks and forgets their state.
void Close_Student_Uplinks();
