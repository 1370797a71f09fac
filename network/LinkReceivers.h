#pragma once
// The receiving ends of the station links, as they stand: the host's
// uplinks HostSockRx(0..29) and a student's downlinks Client_Sock_Rx(0..2).
// Each is a listener on its port, the one connection that holds the link,
// that connection's stream cut into whole texts (NetCodec.h), and the
// connections waiting to take the link. What they accept and how they are
// read is LinkListeners.h; how a waiting connection is judged is
// NewcomerJudging.h; what the others of the network read of them is here.
#include "NetCodec.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;

// Reals of received frames that were not finite, noted at most once a minute
// a link with the count since the last note.
struct Frame_Guard {
    QElapsedTimer lastNote;
    qint64 unnoted = 0;
};

// A connection waiting to take a receiver's link, and since when.
struct Newcomer {
    QPointer<QTcpSocket> socket;
    QElapsedTimer since;
};

// The connections waiting for one receiver's link, and the timer that looks
// at them while they wait.
struct Newcomer_Queue {
    std::vector<Newcomer> waiting;
    QPointer<QTimer> look;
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
