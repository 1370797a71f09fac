#pragma once
// The receiving ends of the station links, and what they accept: the host's
// uplinks HostSockRx(0..29) and a student's downlinks Client_Sock_Rx(0..2).
// Each is a listener on its port, the one connection that holds the link,
// and that connection's stream cut into whole texts (NetCodec.h).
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
#include "NetCodec.h"
#include "NewcomerJudging.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>

class QHostAddress;
class QTcpServer;
class QTcpSocket;

// Reals of received frames that were not finite, noted at most once a minute
// a link with the count since the last note.
struct Frame_Guard {
    QElapsedTimer lastNote;
    qint64 unnoted = 0;
};

// One receiving end: its listener, the connection holding the link, the
// stream cut into whole texts, and the connections waiting for the link.
struct Link_Receiver {
    QPointer<QTcpServer> server;
    QPointer<QTcpSocket> socket;
    Link_Stream stream;
    QString what;                   // the link's name, for the notes
    QString peer;                   // who is at the other end, for the notes
    int16_t greeter = 0;            // the station whose greeting this link expects
    bool everConnected = false;
    bool failed = false;            // the connection reported an error
    Frame_Guard reals;
    QElapsedTimer lastData;         // since the link last carried something
    // The connection holding the link: since when, its greeting while its
    // first bytes may still be one (head holds them), and whether it gave it.
    QElapsedTimer heldSince;
    bool greetingOpen = false;
    bool greeted = false;
    QByteArray head;
    // Whole texts cut and not yet handled: a pass of the event loop handles
    // at most a hundred of them, the rest the passes after it.
    std::deque<Link_Message> queue;
    QByteArray unread;              // what a connection that closed left unread
    bool passPosted = false;
    bool overflowed = false;        // the stream overflowed: closed once the queue is done
    quint64 generation = 0;         // counts the connections the link has taken
    std::function<void(const Link_Message &)> handle;
    Newcomer_Queue newcomers;       // connections waiting for the link
    QString address;                // the address it listens on, when it is this machine's
    int port = 0;                   // the port it listens on
    bool portNoted = false;         // the port could not be taken, and this was noted
    bool portSaid = false;          // the box for a taken port was shown
    bool tellsRefusal = false;      // says why before it closes a connection it refuses
    bool acceptPosted = false;      // a pass that accepts what the listener took is due
};

// The host's uplink HostSockRx(j), j 0..29, and a student's downlink
// Client_Sock_Rx(k), k 0..2.
Link_Receiver &Host_Uplink_Receiver(int16_t j);
Link_Receiver &Station_Downlink_Receiver(int16_t k);

// Calls f for every receiving end: the host's uplinks, then a station's
// downlinks.
void For_Each_Link_Receiver(const std::function<void(Link_Receiver &)> &f);

// The object that what the links do later (read passes, boxes) hangs on.
QObject *Network_Context();

// Connected now (a null socket is not).
bool Link_Is_Connected(const QTcpSocket *s);
// Whether a connection's peer is at the address expected (a host name is
// looked up).
bool Link_Peer_Is(const QHostAddress &peer, const QString &expected);
// TCP keep-alive on a link: a vanished end is found gone within 10 s, and,
// where unanswered is set, so is one whose writes stay unanswered that long.
void Set_Link_Keep_Alive(QTcpSocket *s, bool unanswered = true);
// Closes a socket of the links for good: no more of its signals, its
// connection reset, the object (and its descriptor) deleted.
void Close_Link_Socket(QTcpSocket *s);

// Deletes an object of the links at once, its signals let go first: the
// links closed for good (tests, a clean exit).
template <typename T>
void Delete_Link_Object(QPointer<T> &p)
{
    if (T *o = p.data()) {
        p = nullptr;
        QObject::disconnect(o, nullptr, nullptr, nullptr);
        delete o;
    }
}

// Whether a receiver's link is known to be gone: none, closed, reset or
// failed. A link that is only silent is not: an idle student sends nothing
// for minutes.
bool Link_Gone(const Link_Receiver &rx);
// Replaces a receiver's connection by a new one.
void Take_Connection(Link_Receiver &rx, QTcpSocket *s);

// Milliseconds since the later of when texts on the links were first looked
// for and when the last of them came; since starts when they are looked for
// and stops when they are not.
qint64 Link_Quiet_Since(QElapsedTimer &since, bool lookedFor,
                        std::initializer_list<const Link_Receiver *> links);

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
