#include "LinkListeners.h"

#include "HostSends.h"
#include "LinkClaim.h"
#include "LinkRetry.h"
#include "MessageBox.h"
#include "NetworkNotes.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "StudentLinkStatus.h"
#include "VB.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif
#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#endif

namespace {

struct Receivers {
    Link_Receiver hostRx[30];
    Link_Receiver clientRx[3];
    std::unique_ptr<Link_Retry> listenRetry;
    QPointer<QObject> context;
    bool portBoxOpen = false;
};

Receivers &Rx()
{
    static Receivers receivers;
    return receivers;
}

// A pass of the event loop handles at most this many texts of one link, so
// that a burst of commands on a link cannot hold up the model's tick and its
// frames; what remains is handled in the passes after it.
constexpr int Max_Texts_Per_Pass = 100;
// A pass cuts at most this much of what arrived into texts.
constexpr qint64 Max_Bytes_Per_Pass = 8 * 1024;
// A link's connection holds at most this much unread: a sender faster than
// the passes waits on TCP.
constexpr qint64 Link_Read_Buffer = 256 * 1024;

// Connections a listener takes in one pass of the event loop, at most.
constexpr int Max_Accepts_Per_Pass = 16;

// TCP keep-alive of every link: an idle connection whose other end has gone
// without a word (its computer off, its cable out) is found gone within
// Keep_Alive_Idle_S + Keep_Alive_Probes x Keep_Alive_Interval_S = 10 s.
constexpr int Keep_Alive_Idle_S = 4;
constexpr int Keep_Alive_Interval_S = 2;
constexpr int Keep_Alive_Probes = 3;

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

// Whether the other end of a connection has closed or reset it, though the
// event that says so may not have been handled yet.
bool Closed_By_Its_End(QTcpSocket *s)
{
#ifdef Q_OS_LINUX
    const qintptr fd = s->socketDescriptor();
    if (fd < 0)
        return true;
    char c = 0;
    const ssize_t n = ::recv(int(fd), &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0)
        return true; // the end's close, nothing unread before it
    return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
#else
    Q_UNUSED(s);
    return false;
#endif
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
    Read_With(Rx().hostRx[j], s, [j](const Link_Message &m) {
        Host_Route_Text(j, m.text, m.kind == Link_Message::Frame);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [j, s] { Drop_Connection(Rx().hostRx[j], s); });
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
    for (const Link_Receiver &rx : Rx().clientRx)
        any = any || Link_Is_Connected(rx.socket);
    PC_is_CONNECTED[This_PC_number] = VB_Flag(any);
}

// The station's downlink Client_Sock_Rx(k) now carries s.
void Install_Downlink(int16_t k, QTcpSocket *s)
{
    Read_With(Rx().clientRx[k], s, [k](const Link_Message &m) {
        Station_Take_Text(k, m.text, m.kind == Link_Message::Frame,
                          m.kind == Link_Message::Status);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [k, s] {
        Drop_Connection(Rx().clientRx[k], s);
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
        if (Rx().portBoxOpen) {
            rx.portSaid = false; // said after the box that is open
            return;
        }
        Rx().portBoxOpen = true;
        MsgBox(QStringLiteral("Port %1 is in use by another program; close it and start again")
                   .arg(rx.port),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Station Network"));
        Rx().portBoxOpen = false;
    });
}

// A student's downlink listener that comes up only after its uplinks have
// connected has missed the host's downlink connections, which the host makes
// when the station's uplink 1 connects: the station connects that uplink
// again, so that the host connects all three downlinks once more.
void Downlink_Listener_Up_Late(const Link_Receiver &rx)
{
    if (&rx < std::begin(Rx().clientRx) || &rx >= std::end(Rx().clientRx))
        return;
    Connect_Uplink_1_Again_For_Downlinks();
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
    if (!Rx().listenRetry)
        Rx().listenRetry = std::make_unique<Link_Retry>([] {
            bool waiting = false;
            For_Each_Link_Receiver([&waiting](Link_Receiver &rx) {
                Listen_Or_Retry(rx);
                waiting = waiting || (rx.server && !rx.server->isListening());
            });
            return waiting;
        }, Listen_Retry_Ms);
    Rx().listenRetry->Start();
}

} // namespace

Link_Receiver &Host_Uplink_Receiver(int16_t j)
{
    return Rx().hostRx[j];
}

Link_Receiver &Station_Downlink_Receiver(int16_t k)
{
    return Rx().clientRx[k];
}

void For_Each_Link_Receiver(const std::function<void(Link_Receiver &)> &f)
{
    for (Link_Receiver &rx : Rx().hostRx)
        f(rx);
    for (Link_Receiver &rx : Rx().clientRx)
        f(rx);
}

QObject *Network_Context()
{
    if (!Rx().context)
        Rx().context = new QObject();
    return Rx().context;
}

bool Link_Is_Connected(const QTcpSocket *s)
{
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool Link_Peer_Is(const QHostAddress &peer, const QString &expected)
{
    const QString name = expected.trimmed();
    if (name.isEmpty())
        return false;
    const QHostAddress want(name);
    if (!want.isNull())
        return peer.isEqual(want, QHostAddress::TolerantConversion);
    const QHostInfo info = QHostInfo::fromName(name);
    for (const QHostAddress &a : info.addresses()) {
        if (peer.isEqual(a, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

void Set_Link_Keep_Alive(QTcpSocket *s, bool unanswered)
{
    if (!s)
        return;
    s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    const qintptr fd = s->socketDescriptor();
    if (fd < 0)
        return;
    const int idle = Keep_Alive_Idle_S, interval = Keep_Alive_Interval_S,
              probes = Keep_Alive_Probes;
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    if (unanswered) {
        const unsigned int ms =
            unsigned((Keep_Alive_Idle_S + Keep_Alive_Probes * Keep_Alive_Interval_S) * 1000);
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_USER_TIMEOUT, &ms, sizeof ms);
    }
#else
    Q_UNUSED(unanswered);
#endif
}

void Close_Link_Socket(QTcpSocket *s)
{
    if (!s)
        return;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    s->deleteLater();
}

bool Link_Gone(const Link_Receiver &rx)
{
    return !Link_Is_Connected(rx.socket) || rx.failed || Closed_By_Its_End(rx.socket);
}

void Take_Connection(Link_Receiver &rx, QTcpSocket *s)
{
    if (rx.socket) {
        QTcpSocket *old = rx.socket;
        rx.socket = nullptr;
        old->abort();
        old->deleteLater();
    }
    rx.socket = s;
    ++rx.generation;
    rx.stream.Clear();
    rx.queue.clear();
    rx.unread.clear();
    rx.overflowed = false;
    rx.heldSince.start();
    rx.greetingOpen = true;
    rx.greeted = false;
    rx.head.clear();
    rx.everConnected = true;
    rx.failed = false;
    rx.lastData.start();
    s->setReadBufferSize(Link_Read_Buffer);
    Set_Link_Keep_Alive(s);
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [&rx, s] {
        if (rx.socket == s)
            rx.failed = true;
    });
}

qint64 Link_Quiet_Since(QElapsedTimer &since, bool lookedFor,
                        std::initializer_list<const Link_Receiver *> links)
{
    if (!lookedFor) {
        since.invalidate();
        return 0;
    }
    if (!since.isValid())
        since.start();
    qint64 quiet = since.elapsed();
    for (const Link_Receiver *rx : links) {
        if (rx->lastData.isValid())
            quiet = std::min(quiet, rx->lastData.elapsed());
    }
    return quiet;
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
    Link_Receiver &rx = Rx().hostRx[j];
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
    Link_Receiver &rx = Rx().clientRx[k];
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
    Receivers &r = Rx();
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
