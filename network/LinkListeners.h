#pragma once
// The receiving ends of the station links, and what they accept: the host's
// uplinks HostSockRx(0..29) and a student's downlinks Client_Sock_Rx(0..2).
// Each is a listener on its port, the one connection that holds the link,
// and that connection's stream cut into whole texts (LinkReceivers.h).
//
// What a listener accepts, at most sixteen connections a pass of the event
// loop (so that a flood of peers that connect again as soon as they are
// closed cannot hold the station's thread): the host takes a station's
// uplinks only from that station's address in TCPIP_15.INI and only for a
// station marked present, a station its downlinks only from the host's
// address; anything else is closed at once with a note. A connection from
// the right address takes the link at once when the link is known to be
// gone (closed or reset by its end, failed, or found gone by TCP keep-alive
// within 10 s); otherwise it waits to be judged by the rule of LinkClaim.h
// (NewcomerJudging.h).
//
// Reading the link: a pass of the event loop cuts at most 8 KB of what
// arrived and hands on at most a hundred texts, so a burst cannot hold up
// the model's tick; the connection holds at most 256 KB unread, so a sender
// faster than the passes waits on TCP. A link that sends more than any valid
// text without finishing one is closed with a note once the texts before it
// are handled. A link whose connection closes keeps what it sent before its
// end: those texts are handled in the passes that follow.
//
// A listener port that cannot be taken is noted once and tried again every
// Listen_Retry_Ms; one that another program holds is also said in a box.
//
// Every socket of the links, once closed, is deleted: no closed connection
// keeps its descriptor.
//
// What a receiver's texts are handed to is LinkArrivals.h; a host's uplink
// 1 taken brings its station's downlinks (HostSends.h), a student's
// listener that comes up late its uplink 1 again (StudentLinkStatus.h).
#include "LinkReceivers.h"
#include "NetCodec.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;

// The object that what the links do later (read passes, boxes) hangs on.
QObject *Network_Context();

// A receiver's stream, names, the station whose greeting it expects, and its
// listener, listening (or tried again until it can).
void Set_Up_Receiver(Link_Receiver &rx, const Link_Kinds &kinds, const QString &what,
                     int16_t greeter, const QString &peer, const QString &address, int port,
                     const std::function<void()> &accept);

// The listeners' accepting: the host's HostSockRx(j), a student's
// Client_Sock_Rx(k).
void Host_Accept(int16_t j);
void Station_Accept(int16_t k);

// Closes every listener and link connection and forgets them.
void Close_Link_Receivers();
