#pragma once
// What the station links share, below every file that works them: their
// sizes and ports, their timings, the connected marks of the host window,
// and the plant-state frames as last packed or uploaded.
#include "LinkRetry.h"

#include <QByteArray>

#include <cstdint>

// Eight frame periods: a student whose host's texts stop this long says its
// host is not responding, and a group's leader whose frames stop this long is
// said not to be responding.
constexpr int Link_Silence_Ms = 2000;
// A listener whose port cannot be taken tries again this often.
constexpr int Listen_Retry_Ms = Link_Retry_Ms;

// The host's downlinks are unbuffered (HostSends.h). Writes larger than
// this, still waiting on one link, mean its station has stopped reading:
// frames and status strings for it are skipped until it catches up, so the
// host's memory stays bounded. A student's uplinks are held to it too.
constexpr qint64 Max_Link_Backlog = 1 << 20;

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

// ---- Ports -------------------------------------------------------------------------
// The port offset: "--port-offset N" on the command line, unless set here.
int Port_Offset();
void Set_Port_Offset(int offset);
int Host_Listen_Port(int j);    // 2100 + j + offset
int Station_Listen_Port(int j); // 2000 + j + offset
