#include "LinkListeners.h"

#include "HostSends.h"
#include "LinkArrivals.h"
#include "LinkClaim.h"
#include "LinkRetry.h"
#include "LinkSockets.h"
#include "LinkState.h"
#include "MessageBox.h"
#include "NetworkNotes.h"
#include "NewcomerJudging.h"
#include "StationState.h"
#include "StudentLinkStatus.h"
#include "VB.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

struct Listeners {
    std::unique_ptr<Link_Retry> listenRetry;
    QPointer<QObject> context;
    bool portBoxOpen = false;
};

Listeners &Own()
{
    static Listeners listeners;
    return listeners;
}

// A pass of the event loop handles at most this many texts of one link, so
// that a burst of commands on a link cannot hold up the model's tick and its
// frames; what remains is handled in the passes after it.
constexpr int Max_Texts_Per_Pass = 100;
// A pass cuts at most this much of what arrived into texts.
constexpr qint64 Max_Bytes_Per_Pass = 8 * 1024;

// Connections a listener takes in one pass of the event loop, at most.
constexpr int Max_Accepts_Per_Pass = 16;

void Read_Pass(Link_Receiver &rx);

void Post_Pass(Link_Receiver &rx)
{
    if (rx.passPosted)
        return;
    rx.passPosted = true;
    QTimer::singleShot(0, Network_Context(), [&rx] { Read_Pass(rx); });
}

// Takes the greeting off the front of what arrived on the connection holding
// the link. False while the bytes so far may still be the greeting (they are
// kept for the next arrival); then bytes is what follows it, or all that came
// when it is none.
bool Take_Greeting(Link_Receiver &rx, QByteArray &bytes)
{
    if (!rx.greetingOpen)
        return true;
    rx.head += bytes;
    switch (Read_Greeting(rx.head, rx.greeter)) {
    case Greeting::Incomplete:
        bytes.clear();
        return false;
    case Greeting::Said:
        rx.greeted = true;
        bytes = rx.head.mid(Link_Greeting_Length);
        break;
    case Greeting::None:
        bytes = rx.head;
        break;
    }
    rx.greetingOpen = false;
    rx.head.clear();
    return true;
}

// The link's connection closed: what it sent before its end is still cut
// and handled, in the passes that follow. A connection closed here (aborted)
// has nothing left to read.
void Drop_Connection(Link_Receiver &rx, QTcpSocket *s)
{
    if (rx.socket != s)
        return;
    if (!rx.overflowed && s->isReadable())
        rx.unread += s->readAll();
    rx.socket = nullptr;
    rx.greeted = false;
    s->deleteLater();
    if (!rx.queue.empty() || !rx.unread.isEmpty())
        Post_Pass(rx);
}

// A link that overflowed its stream is closed, once the texts before are
// handled, and its connection deleted.
void Close_Overflowed_Link(Link_Receiver &rx)
{
    Network_Note(QStringLiteral("%1 sent more than any valid text without an end; link closed")
                     .arg(rx.what),
                 rx.peer);
    rx.stream.Clear();
    rx.unread.clear();
    rx.overflowed = false;
    QTcpSocket *s = rx.socket;
    if (!s)
        return;
    s->abort(); // its disconnected signal lets the link go (Drop_Connection)
    if (rx.socket == s) {
        rx.socket = nullptr;
        rx.greeted = false;
        s->deleteLater();
    }
}

// One pass over a receiver: what arrived is cut into whole texts, and at
// most Max_Texts_Per_Pass of them are handed on; a link that overflows its
// stream is closed once the texts before are handled. A link that closes
// keeps its texts cut so far: they are handled in the passes that follow.
void Read_Pass(Link_Receiver &rx)
{
    rx.passPosted = false;
    const quint64 generation = rx.generation;
    QTcpSocket *s = rx.socket;
    if (!rx.overflowed && qsizetype(rx.queue.size()) < Max_Texts_Per_Pass) {
        QByteArray bytes;
        if (!rx.unread.isEmpty()) {
            bytes = rx.unread.left(Max_Bytes_Per_Pass);
            rx.unread.remove(0, bytes.size());
        } else if (s && s->bytesAvailable() > 0) {
            bytes = s->read(Max_Bytes_Per_Pass);
            rx.lastData.start();
        }
        if (!bytes.isEmpty() && Take_Greeting(rx, bytes)) {
            std::vector<Link_Message> texts;
            rx.overflowed = !rx.stream.Append(bytes, texts);
            for (Link_Message &m : texts)
                rx.queue.push_back(std::move(m));
        }
    }
    for (int n = 0; n < Max_Texts_Per_Pass && !rx.queue.empty(); ++n) {
        const Link_Message m = std::move(rx.queue.front());
        rx.queue.pop_front();
        if (rx.handle)
            rx.handle(m);
        if (rx.generation != generation)
            return; // the handler replaced or closed the link
    }
    if (rx.overflowed && rx.queue.empty()) {
        Close_Overflowed_Link(rx);
        return;
    }
    if (!rx.queue.empty() || !rx.unread.isEmpty()
        || (rx.socket && !rx.overflowed && rx.socket->bytesAvailable() > 0))
        Post_Pass(rx);
}

// The receiver's link now carries s: what arrives on it is handed to handle.
void Read_With(Link_Receiver &rx, QTcpSocket *s, std::function<void(const Link_Message &)> handle)
{
    rx.handle = std::move(handle);
    QObject::connect(s, &QTcpSocket::readyRead, s, [&rx, s] {
        if (rx.socket == s)
            Read_Pass(rx);
    });
    if (s->bytesAvailable() > 0)
        Post_Pass(rx);
}

// Listens on this station's own address when it is one of the machine's,
// otherwise on every address.
bool Listen_On(QTcpServer *server, const QString &ownAddress, int port)
{
    const QHostAddress own(ownAddress.trimmed());
    if (!own.isNull() && server->listen(own, quint16(port)))
        return true;
    return server->listen(QHostAddress::Any, quint16(port));
}

// ---- What the host accepts -------------------------------------------------------

// The host's uplink HostSockRx(j) now carries s; rejoin when it carried
// another connection before.
void Install_Uplink(int16_t j, QTcpSocket *s, bool rejoin)
{
    // The host greets back on an uplink it takes: the station then knows
    // that its commands reach the host.
    s->write(Link_Greeting(0));
    s->flush();
    Read_With(Host_Uplink_Receiver(j), s, [j](const Link_Message &m) {
        Host_Route_Text(j, m.text, m.kind == Link_Message::Frame);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [j, s] { Drop_Connection(Host_Uplink_Receiver(j), s); });
    if (j % 2 == 1) {
        // The station's second uplink: it has (re)started its links, so its
        // downlinks come next; after a restart the old ones are stale.
        if (Networked)
            Connect_Downlinks(int16_t(j / 2 + 1), rejoin);
    }
    if (Networked)
        Start_Downlink_Retry();
}

// ---- What a station accepts ------------------------------------------------------

// On a student station its own entry of PC_is_CONNECTED: -1 while any of its
// downlinks is connected.
void Mark_Own_Downlinks()
{
    if (This_PC_number < 1 || This_PC_number > 15)
        return;
    bool any = false;
    for (int16_t k = 0; k <= 2; ++k)
        any = any || Link_Is_Connected(Station_Downlink_Receiver(k).socket);
    PC_is_CONNECTED[This_PC_number] = VB_Flag(any);
}

// The station's downlink Client_Sock_Rx(k) now carries s.
void Install_Downlink(int16_t k, QTcpSocket *s)
{
    Read_With(Station_Downlink_Receiver(k), s, [k](const Link_Message &m) {
        Station_Take_Text(k, m.text, m.kind == Link_Message::Frame,
                          m.kind == Link_Message::Status);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [k, s] {
        Drop_Connection(Station_Downlink_Receiver(k), s);
        Mark_Own_Downlinks();
    });
    Mark_Own_Downlinks();
}

// ---- Listening -----------------------------------------------------------------------

void Start_Listen_Retry();

// The box for a port that another program holds, shown once a port and one
// at a time, after the call that found it (no box opens inside the handler
// that set up the links).
void Say_Port_Taken(Link_Receiver &rx)
{
    if (rx.portSaid)
        return;
    rx.portSaid = true;
    QTimer::singleShot(0, Network_Context(), [&rx] {
        if (!rx.server || rx.server->isListening())
            return;
        if (Own().portBoxOpen) {
            rx.portSaid = false; // said after the box that is open
            return;
        }
        Own().portBoxOpen = true;
        MsgBox(QStringLiteral("Port %1 is in use by another program; close it and start again")
                   .arg(rx.port),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Station Network"));
        Own().portBoxOpen = false;
    });
}

// A student's downlink listener that comes up only after its uplinks have
// connected has missed the host's downlink connections, which the host makes
// when the station's uplink 1 connects: the station connects that uplink
// again, so that the host connects all three downlinks once more.
void Downlink_Listener_Up_Late(const Link_Receiver &rx)
{
    for (int16_t k = 0; k <= 2; ++k) {
        if (&rx == &Station_Downlink_Receiver(k)) {
            Connect_Uplink_1_Again_For_Downlinks();
            return;
        }
    }
}

// Listens on the receiver's port. A port that cannot be taken is noted once
// and tried again every Listen_Retry_Ms until it is free; one that another
// program holds is also said in a box.
void Listen_Or_Retry(Link_Receiver &rx)
{
    if (!rx.server || rx.server->isListening())
        return;
    if (Listen_On(rx.server, rx.address, rx.port)) {
        if (rx.portNoted) {
            Network_Note(QStringLiteral("listening on port %1 now").arg(rx.port));
            Downlink_Listener_Up_Late(rx);
        }
        rx.portNoted = false;
        rx.portSaid = false;
        return;
    }
    if (!rx.portNoted)
        Network_Note(QStringLiteral("cannot listen on port %1: %2; trying again every %3 s")
                         .arg(rx.port)
                         .arg(rx.server->errorString())
                         .arg(Listen_Retry_Ms / 1000));
    rx.portNoted = true;
    Start_Listen_Retry();
    if (rx.server->serverError() == QAbstractSocket::AddressInUseError)
        Say_Port_Taken(rx);
}

void Start_Listen_Retry()
{
    if (!Own().listenRetry)
        Own().listenRetry = std::make_unique<Link_Retry>([] {
            bool waiting = false;
            For_Each_Link_Receiver([&waiting](Link_Receiver &rx) {
                Listen_Or_Retry(rx);
                waiting = waiting || (rx.server && !rx.server->isListening());
            });
            return waiting;
        }, Listen_Retry_Ms);
    Own().listenRetry->Start();
}

} // namespace

QObject *Network_Context()
{
    if (!Own().context)
        Own().context = new QObject();
    return Own().context;
}

void Set_Up_Receiver(Link_Receiver &rx, const Link_Kinds &kinds, const QString &what,
                     int16_t greeter, const QString &peer, const QString &address, int port,
                     const std::function<void()> &accept)
{
    rx.stream = Link_Stream(kinds);
    rx.what = what;
    rx.greeter = greeter;
    rx.peer = peer;
    rx.address = address;
    rx.port = port;
    if (!rx.server) {
        rx.server = new QTcpServer();
        // The listener takes at most Max_Accepts_Per_Pass connections and
        // then waits for them to be accepted, in a pass of the event loop of
        // their own: a flood of peers that connect again as soon as they are
        // closed cannot keep the station's thread accepting for ever.
        rx.server->setMaxPendingConnections(Max_Accepts_Per_Pass);
        QObject::connect(rx.server, &QTcpServer::newConnection, rx.server, [&rx, accept] {
            if (rx.acceptPosted)
                return;
            rx.acceptPosted = true;
            QTimer::singleShot(0, Network_Context(), [&rx, accept] {
                rx.acceptPosted = false;
                accept();
            });
        });
    }
    Listen_Or_Retry(rx);
}

void Host_Accept(int16_t j)
{
    Link_Receiver &rx = Host_Uplink_Receiver(j);
    const int16_t station = int16_t(j / 2 + 1);
    while (QTcpSocket *s = rx.server->nextPendingConnection()) {
        // TCPIP_15.INI decides who is in the class: a station not marked
        // present has no say in the host's model, whatever its address.
        if (!Station_Present[station]) {
            Network_Note(QStringLiteral("uplink %1 of station %2 refused (not marked present)")
                             .arg(j % 2)
                             .arg(station),
                         s->peerAddress().toString());
            Close_Link_Socket(s);
            continue;
        }
        if (!Link_Peer_Is(s->peerAddress(), Station_IP_Address[station])) {
            Network_Note(QStringLiteral("uplink %1 of station %2 refused from %3 (not the "
                                        "station's address)")
                             .arg(j % 2)
                             .arg(station)
                             .arg(s->peerAddress().toString()),
                         s->peerAddress().toString());
            Close_Link_Socket(s);
            continue;
        }
        Offer_Connection(rx, s, [j](QTcpSocket *s, bool rejoin) { Install_Uplink(j, s, rejoin); });
    }
}

void Station_Accept(int16_t k)
{
    Link_Receiver &rx = Station_Downlink_Receiver(k);
    while (QTcpSocket *s = rx.server->nextPendingConnection()) {
        if (!Link_Peer_Is(s->peerAddress(), Host_IP_Address)) {
            Network_Note(QStringLiteral("downlink %1 refused from %2 (not the host's address)")
                             .arg(k)
                             .arg(s->peerAddress().toString()),
                         s->peerAddress().toString());
            Refuse_Connection(rx, s, Refused_Address);
            continue;
        }
        Offer_Connection(rx, s, [k](QTcpSocket *s, bool) { Install_Downlink(k, s); });
    }
}

void Close_Link_Receivers()
{
    Listeners &r = Own();
    r.listenRetry.reset();
    Delete_Link_Object(r.context);
    For_Each_Link_Receiver([](Link_Receiver &rx) {
        Delete_Link_Object(rx.socket);
        Close_Newcomers(rx.newcomers);
        Delete_Link_Object(rx.server);
        rx = Link_Receiver();
    });
    r.portBoxOpen = false;
}
