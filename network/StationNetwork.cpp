#include "StationNetwork.h"

#include "Dispatcher.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "LinkRetry.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkNotes.h"
#include "StationState.h"
#include "StatusString.h"
#include "VB.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <iterator>
#include <optional>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif
#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#endif

namespace {

// Reals of received frames that were not finite, noted at most once a minute
// a link with the count since the last note.
struct Frame_Guard {
    QElapsedTimer lastNote;
    qint64 unnoted = 0;
};

// One receiving end: a listener that takes a new connection when the one it
// holds is known to be gone (a station or host that restarts joins again),
// the connection it holds, and the stream cut into whole texts.
struct Newcomer {
    QPointer<QTcpSocket> socket;
    QElapsedTimer since;
};

struct Receiver {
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
    // at most Max_Texts_Per_Pass of them, the rest the passes after it.
    std::deque<Link_Message> queue;
    QByteArray unread;              // what a connection that closed left unread
    bool passPosted = false;
    bool overflowed = false;        // the stream overflowed: closed once the queue is done
    quint64 generation = 0;         // counts the connections the link has taken
    std::function<void(const Link_Message &)> handle;
    std::vector<Newcomer> newcomers; // connections waiting for the link
    QPointer<QTimer> newcomerWait;  // looks at the link while they wait
    QString address;                // the address it listens on, when it is this machine's
    int port = 0;                   // the port it listens on
    bool portNoted = false;         // the port could not be taken, and this was noted
    bool portSaid = false;          // the box for a taken port was shown
    bool tellsRefusal = false;      // says why before it closes a connection it refuses
};

// Log lines from one station in the current second, and since when none of
// its lines was dropped.
struct Log_Rate {
    QElapsedTimer second;
    int lines = 0;
    QElapsedTimer lastDropped;
};

// A student's uplink: whether the host has taken it (its greeting came back
// on it), and the first bytes that came while they may still be that.
struct Uplink_State {
    bool in = false;
    QByteArray head;
};

struct Links {
    bool hostEnded = false; // a student station: the host said it ended the exercise
    Receiver hostRx[30];
    QPointer<QTcpSocket> hostTx[45];
    Receiver clientRx[3];
    QPointer<QTcpSocket> clientTx[2];
    Uplink_State uplink[2];
    // A student: since when an uplink has not been in, and whether its fall
    // has been said on the diagnostic output and in the exercise log.
    QElapsedTimer uplinksOutSince;
    bool uplinksDownNoted = false;
    bool uplinksDownLogged = false;
    // The host: what came back on each downlink (only a station's refusal).
    Link_Stream downlinkReplies[45];
    std::unique_ptr<Link_Retry> uplinkRetry;   // a student's uplinks
    std::unique_ptr<Link_Retry> downlinkRetry; // the host's downlinks
    std::unique_ptr<Link_Retry> listenRetry;
    QPointer<QObject> context;                 // of what is done later (passes, boxes)
    bool portBoxOpen = false;
    Log_Rate logRate[16];
    // Leaders' uploads by group and what each member was last relayed
    // (0 real, 1 integer frames), so that a member gets each frame once.
    quint64 uploads[16][2] = {};
    quint64 relayed[16][2] = {};
    // Since when a leader's frames (host: by station) or the group leader's
    // frames (a member) are looked for.
    QElapsedTimer leaderLookedFor[16];
    QElapsedTimer groupFramesLookedFor;
};

Links &L()
{
    static Links links;
    return links;
}

QObject *Context()
{
    if (!L().context)
        L().context = new QObject();
    return L().context;
}

// Calls f for every receiving end: the host's uplinks, then a station's
// downlinks.
template <typename F>
void For_Each_Receiver(F f)
{
    for (Receiver &rx : L().hostRx)
        f(rx);
    for (Receiver &rx : L().clientRx)
        f(rx);
}

std::optional<int> Port_Offset_Set;

void Note(const QString &text, const QString &peer = QStringLiteral("this station"))
{
    Network_Note(text, peer);
}

const QString Host_Peer = QStringLiteral("the host");
QString Station_Peer(int16_t s)
{
    return s == 0 ? Host_Peer : QStringLiteral("station %1").arg(s);
}

// Whether a command received from station `from` may act: every numeric field
// must be a sound number of its type; otherwise one note and nothing acts.
bool Sound_Command(const QString fields[17], int16_t from)
{
    const auto fault = Numeric_Field_Fault(fields);
    if (!fault)
        return true;
    Note(QStringLiteral("command \"%1\" from station %2 refused: field %3 %4")
             .arg(fields[1]).arg(from).arg(fault->field).arg(fault->why),
         Station_Peer(from));
    return false;
}

constexpr qint64 Frame_Note_Interval_Ms = 60000;

// After a real frame went to the model library: the reals it gave that are
// not finite are counted (the plant arrays keep those elements' last values,
// PlantArrays.h) and noted once a minute for the link.
void Check_Frame_Reals(Frame_Guard &guard, const QString &link, const QString &peer)
{
    float reals[ModelExtent::Reals] = {}, hilo[ModelExtent::Alarm_HILO] = {},
          plot[ModelExtent::Plot_Values] = {}, lng[ModelExtent::LNG_Reals] = {};
    uint8_t ran = 0;
    Model().get_reals_VRX(&ran, reals, hilo, plot, lng);
    qint64 bad = 0;
    for (const float *a : {static_cast<const float *>(reals), static_cast<const float *>(hilo)}) {
        for (int i = 0; i < ModelExtent::Reals; ++i)
            bad += !std::isfinite(a[i]);
    }
    for (float v : plot)
        bad += !std::isfinite(v);
    for (float v : lng)
        bad += !std::isfinite(v);
    if (bad == 0)
        return;
    guard.unnoted += bad;
    if (guard.lastNote.isValid() && guard.lastNote.elapsed() < Frame_Note_Interval_Ms)
        return;
    Note(QStringLiteral("%1: %2 reals of its frames not finite; their elements keep their last values")
             .arg(link).arg(guard.unnoted),
         peer);
    guard.unnoted = 0;
    guard.lastNote.start();
}

bool Is_Connected(const QTcpSocket *s)
{
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool Writable(QTcpSocket *s)
{
    return Is_Connected(s) && s->bytesToWrite() < Max_Link_Backlog;
}

bool Same_Address(const QHostAddress &peer, const QString &expected)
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

// Listens on this station's own address when it is one of the machine's,
// otherwise on every address.
bool Listen(QTcpServer *server, const QString &ownAddress, int port)
{
    const QHostAddress own(ownAddress.trimmed());
    if (!own.isNull() && server->listen(own, quint16(port)))
        return true;
    return server->listen(QHostAddress::Any, quint16(port));
}

bool Station_Leads(int16_t s)
{
    const int16_t g = PC_Group_number[s];
    return g >= 1 && PC_Group_Hosts[s] == g;
}

int16_t Group_Of(int16_t s)
{
    const int16_t g = PC_Group_number[s];
    return g >= 0 && g <= 15 ? g : 0;
}

void Write_And_Flush(QTcpSocket *s, const QByteArray &bytes)
{
    s->write(bytes);
    s->flush();
}

// Writes a whole text on a host downlink (an unbuffered socket). While none of
// an earlier text waits in the socket, the text goes straight to the
// connection without blocking; what the connection cannot take at once is
// handed to the socket, which holds it and everything written after it until
// the connection takes them, so texts keep their order and go out whole. A
// connection in error is left to the socket too, which reports it and the
// link is dropped.
void Downlink_Write(QTcpSocket *s, const QByteArray &text)
{
    qsizetype sent = 0;
#if defined(Q_OS_UNIX) && defined(MSG_NOSIGNAL) && defined(MSG_DONTWAIT)
    const qintptr fd = s->socketDescriptor();
    if (fd >= 0 && s->bytesToWrite() == 0) {
        ssize_t n;
        do {
            n = ::send(int(fd), text.constData(), size_t(text.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n > 0)
            sent = n;
    }
#endif
    if (sent == text.size())
        return;
    s->write(text.constData() + sent, text.size() - sent);
    if (s->bytesToWrite() > 0)
        s->flush();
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

void Read_Pass(Receiver &rx);

void Post_Pass(Receiver &rx)
{
    if (rx.passPosted)
        return;
    rx.passPosted = true;
    QTimer::singleShot(0, Context(), [&rx] { Read_Pass(rx); });
}

// Takes the greeting off the front of what arrived on the connection holding
// the link. False while the bytes so far may still be the greeting (they are
// kept for the next arrival); then bytes is what follows it, or all that came
// when it is none.
bool Take_Greeting(Receiver &rx, QByteArray &bytes)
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

// One pass over a receiver: what arrived is cut into whole texts, and at
// most Max_Texts_Per_Pass of them are handed on; a link that overflows its
// stream is closed once the texts before are handled. A link that closes
// keeps its texts cut so far: they are handled in the passes that follow.
void Read_Pass(Receiver &rx)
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
        Note(QStringLiteral("%1 sent more than any valid text without an end; link closed")
                 .arg(rx.what),
             rx.peer);
        rx.stream.Clear();
        rx.unread.clear();
        rx.overflowed = false;
        if (QTcpSocket *now = rx.socket)
            now->abort();
        return;
    }
    if (!rx.queue.empty() || !rx.unread.isEmpty()
        || (rx.socket && !rx.overflowed && rx.socket->bytesAvailable() > 0))
        Post_Pass(rx);
}

// TCP keep-alive of every link: an idle connection whose other end has gone
// without a word (its computer off, its cable out) is found gone within
// Keep_Alive_Idle_S + Keep_Alive_Probes x Keep_Alive_Interval_S = 10 s, and,
// where unanswered is set, so is one whose writes stay unanswered that long
// (a student's command sent to a host that is no more). The host's downlinks
// go without that: a station that stops reading for a while would have them
// dropped, and connected again by the retry (Retry_Downlinks) only to be
// dropped once more while it does not read; the backlog limit keeps the
// host's memory bounded meanwhile.
constexpr int Keep_Alive_Idle_S = 4;
constexpr int Keep_Alive_Interval_S = 2;
constexpr int Keep_Alive_Probes = 3;

void Keep_Alive(QTcpSocket *s, bool unanswered = true)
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

// Replaces a receiver's connection by a new one.
void Take_Connection(Receiver &rx, QTcpSocket *s)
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
    Keep_Alive(s);
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [&rx, s] {
        if (rx.socket == s)
            rx.failed = true;
    });
}

// Whether a receiver's link is known to be gone: none, closed, reset or
// failed (keep-alive finds a vanished end within 10 s). A link that is only
// silent is not: an idle student sends nothing for minutes.
bool Link_Gone(const Receiver &rx)
{
    return !Is_Connected(rx.socket) || rx.failed || Closed_By_Its_End(rx.socket);
}

void Close_Socket(QTcpSocket *s)
{
    if (!s)
        return;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    s->deleteLater();
}

// What a waiting newcomer's first bytes say (they stay unread until it takes
// the link).
Greeting Newcomer_Greeting(const Receiver &rx, QTcpSocket *s)
{
    return Read_Greeting(s->peek(Link_Greeting_Length), rx.greeter);
}

// What the first bytes of the connection holding the link say: those the
// link has read, and those that arrived and wait for the link's next pass.
Greeting Holder_Greeting(const Receiver &rx)
{
    if (!rx.greetingOpen)
        return rx.greeted ? Greeting::Said : Greeting::None;
    QByteArray head = rx.head;
    if (QTcpSocket *s = rx.socket)
        head += s->peek(Link_Greeting_Length);
    return Read_Greeting(head, rx.greeter);
}

// Closes a connection the receiver does not take; a station tells the host
// why first (LinkClaim.h).
void Refuse_Connection(const Receiver &rx, QTcpSocket *s, const char *why)
{
    if (rx.tellsRefusal && s && s->state() == QAbstractSocket::ConnectedState) {
        s->write(Link_Refused_Text(why));
        s->flush();
    }
    Close_Socket(s);
}

void Take_Newcomer(Receiver &rx, QTcpSocket *incoming, const QString &why,
                   const std::function<void(QTcpSocket *, bool)> &install)
{
    if (!why.isEmpty())
        Note(QStringLiteral("%1: %2; a new connection from %3 takes it")
                 .arg(rx.what, why, incoming->peerAddress().toString()),
             rx.peer);
    const bool rejoin = rx.everConnected;
    Take_Connection(rx, incoming);
    install(incoming, rejoin);
}

// Applies the rule of who holds the link (LinkClaim.h) to every connection
// waiting for it: one takes it, or is closed once it has waited its time.
void Judge_Newcomers(Receiver &rx, const std::function<void(QTcpSocket *, bool)> &install)
{
    for (std::size_t i = 0; i < rx.newcomers.size();) {
        QTcpSocket *s = rx.newcomers[i].socket;
        if (!s || s->state() != QAbstractSocket::ConnectedState) {
            Close_Socket(s);
            rx.newcomers.erase(rx.newcomers.begin() + std::ptrdiff_t(i));
            continue;
        }
        Claim_Facts facts;
        facts.linkGone = Link_Gone(rx);
        facts.holder = Holder_Greeting(rx);
        facts.holderWaitOver = rx.heldSince.isValid() && rx.heldSince.elapsed() >= Newcomer_Wait_Ms;
        facts.newcomer = Newcomer_Greeting(rx, s);
        facts.waitOver = rx.newcomers[i].since.elapsed() >= Newcomer_Wait_Ms;
        const Claim claim = Newcomer_Claim(facts);
        if (claim == Claim::Wait) {
            ++i;
            continue;
        }
        rx.newcomers.erase(rx.newcomers.begin() + std::ptrdiff_t(i));
        if (claim == Claim::Refuse) {
            Note(QStringLiteral("%1: the link is in use; a new connection from %2 closed "
                                "(a link is replaced only once it is gone, or by its station "
                                "making itself known)")
                     .arg(rx.what, s->peerAddress().toString()),
                 rx.peer);
            Refuse_Connection(rx, s, Refused_In_Use);
            continue;
        }
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        const bool wasLive = Is_Connected(rx.socket);
        QString why;
        if (wasLive && facts.linkGone)
            why = QStringLiteral("the link was closed by its end");
        else if (wasLive)
            why = QStringLiteral("the link's connection did not make itself known");
        Take_Newcomer(rx, s, why, install);
        break; // the others wait for the new link
    }
    if (rx.newcomers.empty() && rx.newcomerWait)
        rx.newcomerWait->stop();
}

// A new connection on a listener. It takes the link at once when the link is
// known to be gone (a station or host that restarts joins again: its old
// connections were closed by its end); otherwise it waits by the rule of
// LinkClaim.h, looked at as its bytes come and every 50 ms.
void Offer_Connection(Receiver &rx, QTcpSocket *s,
                      const std::function<void(QTcpSocket *, bool)> &install)
{
    if (Link_Gone(rx)) {
        Take_Newcomer(rx, s, QString(), install);
        return;
    }
    if (int(rx.newcomers.size()) >= Max_Newcomers) {
        QTcpSocket *oldest = rx.newcomers.front().socket;
        if (oldest)
            Note(QStringLiteral("%1: %2 connections wait for the link; the one from %3 that "
                                "waited longest closed")
                     .arg(rx.what).arg(Max_Newcomers).arg(oldest->peerAddress().toString()),
                 rx.peer);
        Close_Socket(oldest);
        rx.newcomers.erase(rx.newcomers.begin());
    }
    Newcomer n;
    n.socket = s;
    n.since.start();
    rx.newcomers.push_back(n);
    QObject::connect(s, &QTcpSocket::readyRead, s, [&rx, install] { Judge_Newcomers(rx, install); });
    if (!rx.newcomerWait) {
        rx.newcomerWait = new QTimer();
        rx.newcomerWait->setInterval(50);
    }
    QObject::disconnect(rx.newcomerWait, nullptr, nullptr, nullptr);
    QObject::connect(rx.newcomerWait, &QTimer::timeout, rx.newcomerWait,
                     [&rx, install] { Judge_Newcomers(rx, install); });
    if (!rx.newcomerWait->isActive())
        rx.newcomerWait->start();
    Judge_Newcomers(rx, install);
}

// The link's connection closed: what it sent before its end is still cut
// and handled, in the passes that follow.
void Drop_Connection(Receiver &rx, QTcpSocket *s)
{
    if (rx.socket != s)
        return;
    if (!rx.overflowed)
        rx.unread += s->readAll();
    rx.socket = nullptr;
    rx.greeted = false;
    s->deleteLater();
    if (!rx.queue.empty() || !rx.unread.isEmpty())
        Post_Pass(rx);
}

// The receiver's link now carries s: what arrives on it is handed to handle.
void Read_With(Receiver &rx, QTcpSocket *s, std::function<void(const Link_Message &)> handle)
{
    rx.handle = std::move(handle);
    QObject::connect(s, &QTcpSocket::readyRead, s, [&rx, s] {
        if (rx.socket == s)
            Read_Pass(rx);
    });
    if (s->bytesAvailable() > 0)
        Post_Pass(rx);
}

// ---- Host ------------------------------------------------------------------------

// A downlink went down: it is tried again while its station's uplinks are in.
void Host_Tx_Lost(int16_t j)
{
    HostSockTxConnected[j] = 0;
    if (j % 3 == 0)
        PC_is_CONNECTED[j / 3 + 1] = 0;
    if (L().downlinkRetry)
        L().downlinkRetry->Start();
}

// What station s said of why it will not take its downlink k.
QString Refusal_Reason(const QString &why)
{
    if (why == QLatin1String(Refused_In_Use))
        return QStringLiteral("another connection that made itself known as the host holds "
                              "the link, so the station may show another host's plant");
    if (why == QLatin1String(Refused_Address))
        return QStringLiteral("this host does not connect from the host's address in the "
                              "station's TCPIP_15.INI");
    return QStringLiteral("\"%1\"").arg(Loggable_Text(why));
}

// What came back on the host's downlink Host_sock_Tx(j): a station's refusal
// is noted for that station (once, then a count a minute); the rest is
// dropped.
void Take_Downlink_Reply(int16_t j, const QByteArray &bytes)
{
    Link_Stream &replies = L().downlinkReplies[j];
    std::vector<Link_Message> texts;
    if (!replies.Append(bytes, texts))
        replies.Clear();
    const int16_t station = int16_t(j / 3 + 1);
    for (const Link_Message &m : texts) {
        QString fields[17];
        Split_Command(QString::fromLatin1(m.text), fields);
        if (fields[1] != QLatin1String("LINK_REFUSED"))
            continue;
        Note(QStringLiteral("downlink Host_sock_Tx(%1) refused by station %2: %3")
                 .arg(j).arg(station).arg(Refusal_Reason(fields[2])),
             Station_Peer(station));
    }
}

QTcpSocket *Host_Tx(int16_t j)
{
    auto &slot = L().hostTx[j];
    if (!slot) {
        slot = new QTcpSocket();
        QTcpSocket *s = slot;
        QObject::connect(s, &QTcpSocket::connected, s, [j, s] {
            L().downlinkReplies[j] = Link_Stream(Link_Kinds{true, 0, false});
            Keep_Alive(s, false);
            Downlink_Write(s, Link_Greeting(0)); // the host makes itself known
            HostSockTxConnected[j] = 255;
            if (j % 3 == 0)
                PC_is_CONNECTED[j / 3 + 1] = -1;
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [j] { Host_Tx_Lost(j); });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [j, s] {
            Host_Tx_Lost(j);
            if (s->state() != QAbstractSocket::UnconnectedState)
                s->abort();
        });
        // A station writes on a downlink only why it will not take it; that
        // is noted, anything else dropped. An unbuffered socket notices the
        // station closing its end here, with no signal of its own.
        QObject::connect(s, &QTcpSocket::readyRead, s, [j, s] {
            Take_Downlink_Reply(j, s->readAll());
            if (s->state() != QAbstractSocket::ConnectedState)
                Host_Tx_Lost(j);
        });
    }
    return slot;
}

void Connect_Downlink(int16_t station, int16_t j)
{
    Host_Tx_Lost(j);
    // Unbuffered: a write goes to the connection at once, with no write
    // notifier turned on and off for each of the tick's 45 writes; what the
    // connection cannot take at once is kept and sent after it, so every text
    // still goes out whole.
    Host_Tx(j)->connectToHost(Station_IP_Address[station].trimmed(),
                              quint16(Station_Listen_Port(j)),
                              QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void Connect_Downlinks(int16_t station, bool all)
{
    if (station < 1 || station > 15 || !Station_Present[station])
        return;
    for (int k = 0; k <= 2; ++k) {
        const int16_t j = int16_t(3 * (station - 1) + k);
        QTcpSocket *s = Host_Tx(j);
        if (!all && HostSockTxConnected[j] && Is_Connected(s))
            continue;
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->abort();
        Connect_Downlink(station, j);
    }
}

// While a station's uplinks are connected the host keeps its downlinks
// connected: one that is down (refused, dropped, or closed by the station for
// a link in use) is tried again every Link_Retry_Ms until it holds. True
// while one is down.
bool Retry_Downlinks()
{
    bool down = false;
    for (int16_t station = 1; station <= 15; ++station) {
        if (!Station_Present[station])
            continue;
        const int16_t up = int16_t(2 * (station - 1));
        if (!HostSockRx_Is_Connected(up) && !HostSockRx_Is_Connected(int16_t(up + 1)))
            continue;
        for (int k = 0; k <= 2; ++k) {
            const int16_t j = int16_t(3 * (station - 1) + k);
            QTcpSocket *s = Host_Tx(j);
            if (Is_Connected(s) && HostSockTxConnected[j])
                continue;
            down = true;
            if (s->state() == QAbstractSocket::UnconnectedState)
                Connect_Downlink(station, j);
        }
    }
    return down;
}

// The host's uplink HostSockRx(j) now carries s; rejoin when it carried
// another connection before.
void Install_Uplink(int16_t j, QTcpSocket *s, bool rejoin)
{
    // The host greets back on an uplink it takes: the station then knows
    // that its commands reach the host.
    Write_And_Flush(s, Link_Greeting(0));
    Read_With(L().hostRx[j], s, [j](const Link_Message &m) {
        Host_Route_Text(j, m.text, m.kind == Link_Message::Frame);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [j, s] { Drop_Connection(L().hostRx[j], s); });
    if (j % 2 == 1) {
        // The station's second uplink: it has (re)started its links, so its
        // downlinks come next; after a restart the old ones are stale.
        if (Networked)
            Connect_Downlinks(int16_t(j / 2 + 1), rejoin);
    }
    if (Networked && L().downlinkRetry)
        L().downlinkRetry->Start();
}

void Host_Accept(int16_t j)
{
    Receiver &rx = L().hostRx[j];
    const int16_t station = int16_t(j / 2 + 1);
    while (QTcpSocket *s = rx.server->nextPendingConnection()) {
        // TCPIP_15.INI decides who is in the class: a station not marked
        // present has no say in the host's model, whatever its address.
        if (!Station_Present[station]) {
            Note(QStringLiteral("uplink %1 of station %2 refused (not marked present)")
                     .arg(j % 2).arg(station),
                 s->peerAddress().toString());
            s->abort();
            s->deleteLater();
            continue;
        }
        if (!Same_Address(s->peerAddress(), Station_IP_Address[station])) {
            Note(QStringLiteral("uplink %1 of station %2 refused from %3 (not the station's address)")
                     .arg(j % 2).arg(station).arg(s->peerAddress().toString()),
                 s->peerAddress().toString());
            s->abort();
            s->deleteLater();
            continue;
        }
        Offer_Connection(rx, s,
                         [j](QTcpSocket *s, bool rejoin) { Install_Uplink(j, s, rejoin); });
    }
}

void Relay_To_Leader(int16_t s, const QByteArray &text)
{
    const int16_t g = PC_Group_number[s];
    if (g < 1 || g > 15)
        return; // a station in group 0 while the host runs no model
    for (int16_t t = 1; t <= 15; ++t) {
        if (PC_Group_Hosts[t] != g)
            continue;
        const int16_t j = int16_t(3 * (t - 1) + 2);
        QTcpSocket *tx = L().hostTx[j];
        if (HostSockTxConnected[j] && Writable(tx))
            Downlink_Write(tx, text);
        return;
    }
}

// ---- Station ------------------------------------------------------------------------

void Update_Own_Connected()
{
    if (This_PC_number < 1 || This_PC_number > 15)
        return;
    bool any = false;
    for (const Receiver &rx : L().clientRx)
        any = any || Is_Connected(rx.socket);
    PC_is_CONNECTED[This_PC_number] = VB_Flag(any);
}

void Update_Client_Tx_Connected()
{
    bool any = false;
    for (const auto &s : L().clientTx)
        any = any || Is_Connected(s);
    Client_Tx_Connected = Byte_Flag(any);
}

// The station's downlink Client_Sock_Rx(k) now carries s.
void Install_Downlink(int16_t k, QTcpSocket *s)
{
    Read_With(L().clientRx[k], s, [k](const Link_Message &m) {
        Station_Take_Text(k, m.text, m.kind == Link_Message::Frame,
                          m.kind == Link_Message::Status);
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [k, s] {
        Drop_Connection(L().clientRx[k], s);
        Update_Own_Connected();
    });
    Update_Own_Connected();
}

void Station_Accept(int16_t k)
{
    Receiver &rx = L().clientRx[k];
    while (QTcpSocket *s = rx.server->nextPendingConnection()) {
        if (!Same_Address(s->peerAddress(), Host_IP_Address)) {
            Note(QStringLiteral("downlink %1 refused from %2 (not the host's address)")
                     .arg(k).arg(s->peerAddress().toString()),
                 s->peerAddress().toString());
            Refuse_Connection(rx, s, Refused_Address);
            continue;
        }
        Offer_Connection(rx, s, [k](QTcpSocket *s, bool) { Install_Downlink(k, s); });
    }
}

// Connects uplink i unless it is connected or connecting. It leaves from
// this station's own address in TCPIP_15.INI when the machine has it, since
// the host takes a station's uplinks only from that address; otherwise from
// whichever address the system chooses.
void Connect_Uplink(int16_t i)
{
    QTcpSocket *s = L().clientTx[i];
    if (!s || s->state() != QAbstractSocket::UnconnectedState)
        return;
    L().uplink[i] = Uplink_State();
    const QHostAddress own(Station_IP_Address[This_PC_number].trimmed());
    if (!own.isNull() && !s->bind(own))
        s->abort(); // not one of this machine's addresses
    const int j = 2 * (This_PC_number - 1) + i;
    s->connectToHost(Host_IP_Address.trimmed(), quint16(Host_Listen_Port(j)));
}

bool Uplinks_In()
{
    return L().uplink[0].in && L().uplink[1].in && Is_Connected(L().clientTx[0])
           && Is_Connected(L().clientTx[1]);
}

// Whether the station's link to the host is down: an uplink has not been in
// for Link_Silence_Ms (a connection just made, or made again, is given that
// long for the host to take it).
bool Uplinks_Down()
{
    return L().uplinksOutSince.isValid() && L().uplinksOutSince.elapsed() >= Link_Silence_Ms;
}

QString Uplinks_Out_Text()
{
    QStringList out;
    for (int i = 0; i <= 1; ++i) {
        if (!L().uplink[i].in || !Is_Connected(L().clientTx[i]))
            out << QString::number(i);
    }
    return out.size() == 1 ? QStringLiteral("uplink ") + out[0]
                           : QStringLiteral("uplinks ") + out.join(QStringLiteral(" and "));
}

// An uplink came in or went: the time it has been out starts or ends; a fall
// that was said is said to be over.
void Uplinks_Changed()
{
    Links &l = L();
    if (!Uplinks_In()) {
        if (!l.uplinksOutSince.isValid())
            l.uplinksOutSince.start();
        return;
    }
    l.uplinksOutSince.invalidate();
    if (l.uplinksDownNoted)
        Note(QStringLiteral("link to the host back: this station's commands reach it again"));
    if (l.uplinksDownLogged)
        Write_Log_Line(QStringLiteral("NETWORK link to the host back: this station's commands "
                                      "reach it again"),
                       Log_Network_Note);
    l.uplinksDownNoted = l.uplinksDownLogged = false;
}

// While the link is down: said once a fall on the diagnostic output, and in
// the exercise log once it is open.
void Say_Uplinks_Down()
{
    Links &l = L();
    if (!Uplinks_Down())
        return;
    const QString text = QStringLiteral("link to the host down (%1 not taken by the host): this "
                                        "station's commands are lost until it is back")
                             .arg(Uplinks_Out_Text());
    if (!l.uplinksDownNoted)
        Note(text);
    l.uplinksDownNoted = true;
    if (!l.uplinksDownLogged && Log_File_Open == 255) {
        Write_Log_Line(QStringLiteral("NETWORK ") + text, Log_Network_Note);
        l.uplinksDownLogged = true;
    }
}

// What came on uplink i from the host: its greeting, once, when it takes the
// link; nothing else is read.
void Take_Uplink_Reply(int16_t i, const QByteArray &bytes)
{
    Uplink_State &up = L().uplink[i];
    if (up.in)
        return;
    up.head += bytes.left(Link_Greeting_Length);
    switch (Read_Greeting(up.head, 0)) {
    case Greeting::Said:
        up.in = true;
        up.head.clear();
        Uplinks_Changed();
        break;
    case Greeting::None:
        up.head = up.head.left(Link_Greeting_Length); // a host that does not greet back
        break;
    case Greeting::Incomplete:
        break;
    }
}

Link_Kinds Uplink_Kinds(int16_t j)
{
    Link_Kinds kinds;
    kinds.commands = j % 2 == 0;
    kinds.frameLength = j % 2 == 0 ? Real_Frame_Length : Integer_Frame_Length;
    return kinds;
}

Link_Kinds Downlink_Kinds(int16_t k)
{
    Link_Kinds kinds;
    if (k == 2) {
        kinds.commands = true;
        kinds.status = true;
    } else {
        kinds.frameLength = k == 0 ? Real_Frame_Length : Integer_Frame_Length;
    }
    return kinds;
}

void Put_Markers(QByteArray &frame, int length)
{
    frame.resize(length);
    frame.replace(0, 4, "SSLO");
    frame.replace(length - 4, 4, "_END");
}

void Fill_Frame(QByteArray &frame, int length, void (*get)(char *))
{
    frame.resize(length);
    frame.fill(' ');
    get(frame.data());
    Put_Markers(frame, length);
}

// Hands a whole frame to the model library (which may write into its copy).
void Load_Frame(const QByteArray &frame, void (*set)(char *))
{
    QByteArray copy(frame.constData(), frame.size());
    set(copy.data());
}

} // namespace

// ---- Settings ---------------------------------------------------------------------

int Port_Offset()
{
    if (Port_Offset_Set)
        return *Port_Offset_Set;
    int offset = 0;
    if (QCoreApplication::instance()) {
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 0; i < args.size(); ++i) {
            QString value;
            if (args[i] == QLatin1String("--port-offset") && i + 1 < args.size())
                value = args[i + 1];
            else if (args[i].startsWith(QLatin1String("--port-offset=")))
                value = args[i].mid(14);
            else
                continue;
            bool ok = false;
            const int v = value.toInt(&ok);
            if (ok && v >= 0 && v <= 60000)
                offset = v;
            else
                Note(QStringLiteral("port offset \"%1\" is not a number 0 to 60000; 0 used")
                         .arg(value));
        }
    }
    Port_Offset_Set = offset;
    return offset;
}

void Set_Port_Offset(int offset) { Port_Offset_Set = offset; }
int Host_Listen_Port(int j) { return 2100 + j + Port_Offset(); }
int Station_Listen_Port(int j) { return 2000 + j + Port_Offset(); }

// ---- Set-up --------------------------------------------------------------------------

namespace {

void Start_Listen_Retry();

// The box for a port that another program holds, shown once a port and one
// at a time, after the call that found it (no box opens inside the handler
// that set up the links).
void Say_Port_Taken(Receiver &rx)
{
    if (rx.portSaid)
        return;
    rx.portSaid = true;
    QTimer::singleShot(0, Context(), [&rx] {
        if (!rx.server || rx.server->isListening())
            return;
        if (L().portBoxOpen) {
            rx.portSaid = false; // said after the box that is open
            return;
        }
        L().portBoxOpen = true;
        MsgBox(QStringLiteral("Port %1 is in use by another program; close it and start again")
                   .arg(rx.port),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Station Network"));
        L().portBoxOpen = false;
    });
}

// A student's downlink listener that comes up only after its uplinks have
// connected has missed the host's downlink connections, which the host makes
// when the station's uplink 1 connects. The station connects that uplink
// again, so that the host connects all three downlinks once more.
void Downlink_Listener_Up_Late(const Receiver &rx)
{
    if (&rx < std::begin(L().clientRx) || &rx >= std::end(L().clientRx))
        return;
    QTcpSocket *up = L().clientTx[1];
    if (!up || up->state() != QAbstractSocket::ConnectedState)
        return; // its connecting will bring the downlinks
    Note(QStringLiteral("uplink 1 connected again for the downlinks"));
    up->abort();
    Update_Client_Tx_Connected();
    Connect_Uplink(1);
    Uplinks_Changed();
    if (L().uplinkRetry)
        L().uplinkRetry->Start();
}

// Listens on the receiver's port. A port that cannot be taken is noted once
// and tried again every Listen_Retry_Ms until it is free; one that another
// program holds is also said in a box.
void Listen_Or_Retry(Receiver &rx)
{
    if (!rx.server || rx.server->isListening())
        return;
    if (Listen(rx.server, rx.address, rx.port)) {
        if (rx.portNoted) {
            Note(QStringLiteral("listening on port %1 now").arg(rx.port));
            Downlink_Listener_Up_Late(rx);
        }
        rx.portNoted = false;
        rx.portSaid = false;
        return;
    }
    if (!rx.portNoted)
        Note(QStringLiteral("cannot listen on port %1: %2; trying again every %3 s")
                 .arg(rx.port).arg(rx.server->errorString()).arg(Listen_Retry_Ms / 1000));
    rx.portNoted = true;
    Start_Listen_Retry();
    if (rx.server->serverError() == QAbstractSocket::AddressInUseError)
        Say_Port_Taken(rx);
}

void Start_Listen_Retry()
{
    if (!L().listenRetry)
        L().listenRetry = std::make_unique<Link_Retry>([] {
            bool waiting = false;
            For_Each_Receiver([&waiting](Receiver &rx) {
                Listen_Or_Retry(rx);
                waiting = waiting || (rx.server && !rx.server->isListening());
            });
            return waiting;
        }, Listen_Retry_Ms);
    L().listenRetry->Start();
}

// A receiver's stream, names, the station whose greeting it expects, and
// its listener.
void Set_Up_Receiver(Receiver &rx, const Link_Kinds &kinds, const QString &what,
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
        QObject::connect(rx.server, &QTcpServer::newConnection, rx.server, accept);
    }
    Listen_Or_Retry(rx);
}

} // namespace

void Host_Socket_Setup()
{
    if (!Networked)
        return;
    for (int16_t j = 0; j <= Max_HostSockRx; ++j)
        Set_Up_Receiver(L().hostRx[j], Uplink_Kinds(j), QStringLiteral("uplink HostSockRx(%1)").arg(j),
                        int16_t(j / 2 + 1), Station_Peer(int16_t(j / 2 + 1)), Host_IP_Address,
                        Host_Listen_Port(j), [j] { Host_Accept(j); });
    for (int16_t j = 0; j <= Max_Host_sock_Tx; ++j) {
        if (Station_Present[j / 3 + 1])
            Host_Tx(j);
    }
    if (!L().downlinkRetry)
        L().downlinkRetry = std::make_unique<Link_Retry>(Retry_Downlinks);
    Host_Link_Status = Link_Status_Text;
}

void tcpip_initialise()
{
    if (!Networked || This_PC_number < 1 || This_PC_number > 15)
        return;
    const int s = This_PC_number;
    for (int16_t k = 0; k <= 2; ++k) {
        Set_Up_Receiver(L().clientRx[k], Downlink_Kinds(k),
                        QStringLiteral("downlink Client_Sock_Rx(%1)").arg(k), 0, Host_Peer,
                        Station_IP_Address[s], Station_Listen_Port(3 * (s - 1) + k),
                        [k] { Station_Accept(k); });
        L().clientRx[k].tellsRefusal = true;
    }
    // The host may not be up yet, may refuse a link in use, or may restart:
    // while an uplink is not in, the uplinks are tried again every
    // Link_Retry_Ms, and the station says its link to the host is down.
    if (!L().uplinkRetry)
        L().uplinkRetry = std::make_unique<Link_Retry>([] {
            Connect_Uplink(0);
            Connect_Uplink(1);
            Say_Uplinks_Down();
            return !Uplinks_In();
        });
    const auto lost = [] {
        Update_Client_Tx_Connected();
        Uplinks_Changed();
        L().uplinkRetry->Start();
    };
    for (int16_t i = 0; i <= 1; ++i) {
        if (!L().clientTx[i]) {
            auto *sock = new QTcpSocket();
            L().clientTx[i] = sock;
            QObject::connect(sock, &QTcpSocket::connected, sock, [sock] {
                Keep_Alive(sock);
                // The station makes itself known: its first bytes on the link.
                Write_And_Flush(sock, Link_Greeting(This_PC_number));
                Client_Tx_Connected = 255;
            });
            QObject::connect(sock, &QTcpSocket::disconnected, sock, [sock, lost] {
                sock->close();
                lost();
            });
            QObject::connect(sock, &QTcpSocket::errorOccurred, sock, lost);
            QObject::connect(sock, &QTcpSocket::readyRead, sock,
                             [sock, i] { Take_Uplink_Reply(i, sock->readAll()); });
        }
        Connect_Uplink(i);
    }
    Uplinks_Changed();
    Host_Link_Status = Link_Status_Text;
    L().uplinkRetry->Start();
}

void connect_PC(int16_t Index)
{
    if (!Networked || Index < 0 || Index > Max_HostSockRx)
        return;
    Connect_Downlinks(int16_t(Index / 2 + 1), false);
}

// Student station: on its command uplink. Host: on downlink 2 of the station
// that leads the host's group (a group of 1 or higher; in group 0 the host runs
// its own model and has no one to send to).
void SendMessage(const QString &TextString)
{
    if (!Networked)
        return;
    const QByteArray bytes = TextString.toLatin1();
    if (This_PC_number != 0) {
        QTcpSocket *s = L().clientTx[0];
        if (Client_Tx_Connected && Is_Connected(s))
            Write_And_Flush(s, bytes);
        return;
    }
    const int16_t g = PC_Group_number[0];
    if (g < 1 || g > 15)
        return;
    for (int16_t a = 1; a <= 15; ++a) {
        if (PC_Group_Hosts[a] != g)
            continue;
        QTcpSocket *s = L().hostTx[3 * a - 1];
        if (Writable(s))
            Downlink_Write(s, bytes);
        return;
    }
}

// ---- Frames ----------------------------------------------------------------------------

namespace {
int Frame_Kind(int length) { return length == Real_Frame_Length ? 0 : 1; }

// Whether member t has not yet been relayed its group g's latest upload of
// this kind; it is counted as relayed now. A leader that stops uploading
// thus stops its members' frames, and they can tell.
bool Fresh_For(int16_t t, int16_t g, int length)
{
    const int kind = Frame_Kind(length);
    if (L().relayed[t][kind] == L().uploads[g][kind])
        return false;
    L().relayed[t][kind] = L().uploads[g][kind];
    return true;
}

// The host's own frames are packed once a tick: every station is sent the
// same state, read after the model's step.
Tick_Round Real_Frame_Round, Integer_Frame_Round;

void Host_Send_Frame(int16_t j, int16_t t, QByteArray &own, int length, void (*get)(char *),
                     const QByteArray *byGroup, Tick_Round &round)
{
    if (j < 0 || j > Max_Host_sock_Tx || t < 1 || t > 15)
        return;
    QTcpSocket *s = L().hostTx[j];
    const bool newTick = round.Starts_Tick(j);
    if (PC_Group_number[0] == 0) {
        if (newTick || own.size() != length)
            Fill_Frame(own, length, get);
        if (Writable(s))
            Downlink_Write(s, own);
    } else {
        const int16_t g = PC_Group_number[t];
        if (PC_Group_Hosts[t] == 0 && g >= 1 && g <= 15 && Writable(s)
            && byGroup[g].size() == length && Fresh_For(t, g, length))
            Downlink_Write(s, byGroup[g]);
    }
}
} // namespace

void tcpip_send_array_single(int16_t j, int16_t station)
{
    Host_Send_Frame(j, station, Model_R_String, Real_Frame_Length, Model().get_R_string_VRX,
                    R_STRINGS, Real_Frame_Round);
}

void tcpip_send_array_integer(int16_t j, int16_t station)
{
    Host_Send_Frame(j, station, Model_I_String, Integer_Frame_Length, Model().get_I_string_VRX,
                    I_STRINGS, Integer_Frame_Round);
}

void tcpip_send_array_Real_from_CLIENT()
{
    Fill_Frame(Model_R_String, Real_Frame_Length, Model().get_R_string_VRX);
    const QByteArray number = Format(This_PC_number, QStringLiteral("000")).toLatin1().right(3);
    Model_R_String.replace(7997, 3, number);
    QTcpSocket *s = L().clientTx[0];
    if (Writable(s))
        s->write(Model_R_String);
}

void tcpip_send_array_integer_from_CLIENT()
{
    Fill_Frame(Model_I_String, Integer_Frame_Length, Model().get_I_string_VRX);
    QTcpSocket *s = L().clientTx[1];
    if (Writable(s))
        s->write(Model_I_String);
}

namespace {
bool Rx_Upload(int16_t s, const QByteArray &text, int length, QByteArray *byGroup,
               void (*set)(char *))
{
    if (s < 1 || s > 15)
        return false;
    if (text.size() == length) {
        byGroup[Group_Of(s)] = text;
        ++L().uploads[Group_Of(s)][Frame_Kind(length)];
    }
    const int16_t own = PC_Group_number[0];
    if (own >= 1 && own <= 15 && byGroup[own].size() == length) {
        Load_Frame(byGroup[own], set);
        return true;
    }
    return false;
}
} // namespace

void Rx_Model_R_Strings(int16_t s, const QByteArray &text)
{
    if (Rx_Upload(s, text, Real_Frame_Length, R_STRINGS, Model().set_R_string_VRX)
        && s >= 1 && s <= 15) {
        const int16_t j = int16_t(2 * (s - 1));
        Check_Frame_Reals(L().hostRx[j].reals, QStringLiteral("uplink HostSockRx(%1)").arg(j),
                          L().hostRx[j].peer);
    }
}

void Rx_Model_I_Strings(int16_t s, const QByteArray &text)
{
    Rx_Upload(s, text, Integer_Frame_Length, I_STRINGS, Model().set_I_string_VRX);
}

void tcpip_send_Instructor_String(int16_t j)
{
    if (j < 0 || j > Max_Host_sock_Tx)
        return;
    const QByteArray text = Instructor_String_For_Socket(j);
    QTcpSocket *s = L().hostTx[j];
    if (Writable(s))
        Downlink_Write(s, text);
}

// ---- Arrivals ------------------------------------------------------------------------------

namespace {

// A log line from station s: written on the host under the tag of the link
// it came on (Write_Station_Log_Line), never relayed, and at most
// Max_Log_Lines_Per_Second a second; the rest of a burst is dropped with one
// note. A burst ends when a second has passed without a dropped line, with
// or without lines in it, so each burst has its note.
void Host_Take_Log_Line(int16_t s, const QString &text)
{
    Log_Rate &rate = L().logRate[s];
    if (!rate.second.isValid() || rate.second.elapsed() >= 1000) {
        rate.second.start();
        rate.lines = 0;
    }
    if (++rate.lines <= Max_Log_Lines_Per_Second) {
        Write_Station_Log_Line(text, s);
        return;
    }
    if (!rate.lastDropped.isValid() || rate.lastDropped.elapsed() >= 1000)
        Note(QStringLiteral("log lines from station %1 beyond %2 a second dropped")
                 .arg(s).arg(Max_Log_Lines_Per_Second),
             Station_Peer(s));
    rate.lastDropped.start();
}

} // namespace

void Host_Route_Text(int16_t Index, const QByteArray &text, bool isFrame)
{
    if (Index < 0 || Index > Max_HostSockRx)
        return;
    const int16_t s = int16_t(Index / 2 + 1);
    Rx_PC_Index = s;
    if (isFrame) {
        // Only a leader's frames are kept.
        if (!Station_Leads(s))
            return;
        if (Index % 2 == 1)
            Rx_Model_I_Strings(s, text);
        else
            Rx_Model_R_Strings(s, text);
        return;
    }
    const QString command = QString::fromLatin1(text);
    QString fields[17];
    Split_Command(command, fields);
    if (fields[1] == QLatin1String("SET_LOG")) {
        Host_Take_Log_Line(s, fields[2]);
        return;
    }
    if (Station_Leads(s))
        return; // a leader runs its inputs on its own model
    if (!Student_May_Send(fields)) {
        Note(QStringLiteral("command \"%1\" refused from student station %2")
                 .arg(fields[1]).arg(s),
             Station_Peer(s));
        return;
    }
    if (!Sound_Command(fields, s))
        return; // relayed or not, nothing acts on it
    if (I_am_running_model) {
        Dispatch_Text(command);
        return;
    }
    Relay_To_Leader(s, text);
}

void Station_Take_Text(int16_t k, const QByteArray &text, bool isFrame, bool isStatus)
{
    if (k == 0 && isFrame && text.size() == Real_Frame_Length) {
        Load_Frame(text, Model().set_R_string_VRX);
        Check_Frame_Reals(L().clientRx[0].reals, QStringLiteral("downlink Client_Sock_Rx(0)"),
                          Host_Peer);
    } else if (k == 1 && isFrame && text.size() == Integer_Frame_Length) {
        Load_Frame(text, Model().set_I_string_VRX);
    } else if (k == 2 && isStatus) {
        if (Take_Instructor_String(text))
            L().hostEnded = false; // a host runs the exercise again
    } else if (k == 2 && !isFrame) {
        const QString command = QString::fromLatin1(text);
        QString fields[17];
        Split_Command(command, fields);
        if (fields[1] == QLatin1String("END_EXERCISE")) {
            Note(QStringLiteral("the host has ended the exercise"));
            L().hostEnded = true;
        } else if (Sound_Command(fields, 0)) {
            Dispatch_Text(command);
        }
    }
}

// ---- State -----------------------------------------------------------------------------------

bool Host_sock_Tx_Is_Connected(int16_t j)
{
    return j >= 0 && j <= Max_Host_sock_Tx && Is_Connected(L().hostTx[j]);
}

bool HostSockRx_Is_Connected(int16_t j)
{
    return j >= 0 && j <= Max_HostSockRx && Is_Connected(L().hostRx[j].socket);
}

bool Client_sock_Tx_Is_Connected(int16_t i)
{
    return i >= 0 && i <= Max_Client_sock_Tx && Is_Connected(L().clientTx[i]);
}

bool Client_Sock_Rx_Is_Connected(int16_t k)
{
    return k >= 0 && k <= Max_Client_Sock_Rx && Is_Connected(L().clientRx[k].socket);
}

std::optional<Keep_Alive_Options> Link_Keep_Alive(int16_t j)
{
    if (j < 0 || j > Max_HostSockRx || !Is_Connected(L().hostRx[j].socket))
        return std::nullopt;
    Keep_Alive_Options o;
    QTcpSocket *s = L().hostRx[j].socket;
    o.on = s->socketOption(QAbstractSocket::KeepAliveOption).toInt() != 0;
#ifdef Q_OS_LINUX
    const int fd = int(s->socketDescriptor());
    auto get = [fd](int name) {
        int value = 0;
        socklen_t size = sizeof value;
        ::getsockopt(fd, IPPROTO_TCP, name, &value, &size);
        return value;
    };
    o.idleS = get(TCP_KEEPIDLE);
    o.intervalS = get(TCP_KEEPINTVL);
    o.probes = get(TCP_KEEPCNT);
    o.unansweredMs = get(TCP_USER_TIMEOUT);
#endif
    return o;
}

void Tell_Stations_Exercise_Ended()
{
    if (!Networked || This_PC_number != 0)
        return;
    for (int16_t j = 2; j <= Max_Host_sock_Tx; j += 3) {
        QTcpSocket *s = L().hostTx[j];
        if (!Is_Connected(s))
            continue;
        s->write(End_Exercise_Text);
        s->flush();
        s->waitForBytesWritten(200);
    }
}

namespace {

// Milliseconds since the later of when frames were first looked for and when
// the last of them came; the timer `since` starts when they are looked for
// and stops when they are not.
qint64 Quiet_Since(QElapsedTimer &since, bool lookedFor,
                   std::initializer_list<const Receiver *> links)
{
    if (!lookedFor) {
        since.invalidate();
        return 0;
    }
    if (!since.isValid())
        since.start();
    qint64 quiet = since.elapsed();
    for (const Receiver *rx : links) {
        if (rx->lastData.isValid())
            quiet = std::min(quiet, rx->lastData.elapsed());
    }
    return quiet;
}

int16_t Leader_Of(int16_t g)
{
    for (int16_t t = 1; t <= 15; ++t) {
        if (PC_Group_Hosts[t] == g)
            return t;
    }
    return 0;
}

// A student station: what it knows of its host (see the header), else of its
// group's leader, whose frames the host relays to it while the instructor is
// in a group: "Group leader not responding" when they have stopped for
// Link_Silence_Ms while the exercise runs.
QString Student_Link_Status()
{
    if (L().hostEnded)
        return QString::fromLatin1(Host_Ended_Exercise_Text);
    bool joined = false;
    qint64 quiet = -1; // since anything last came from the host
    for (const Receiver &rx : L().clientRx) {
        joined = joined || rx.everConnected;
        if (rx.lastData.isValid() && (quiet < 0 || rx.lastData.elapsed() < quiet))
            quiet = rx.lastData.elapsed();
    }
    if (joined && !(quiet >= 0 && quiet < Link_Silence_Ms))
        return QString::fromLatin1(Host_Not_Responding_Text);
    if (Uplinks_Down())
        return QString::fromLatin1(Host_Link_Down_Text);
    const int16_t me = This_PC_number;
    const int16_t g = PC_Group_number[me];
    const int16_t leader = g >= 1 && g <= 15 ? Leader_Of(g) : 0;
    const bool lookedFor = joined && Run_Flag_A != 0 && PC_Group_number[0] >= 1 && leader != 0
                           && leader != me && PC_Run[leader] != 0;
    if (Quiet_Since(L().groupFramesLookedFor, lookedFor, {&L().clientRx[0], &L().clientRx[1]})
        >= Link_Silence_Ms)
        return QString::fromLatin1(Group_Leader_Not_Responding_Text);
    return QString();
}

// The host, while the instructor is in a group (so that leaders' frames are
// what the groups see): the groups whose running leader has sent no frame
// for Link_Silence_Ms.
QString Host_Link_Status_Text()
{
    QStringList silent;
    for (int16_t t = 1; t <= 15; ++t) {
        const int16_t g = PC_Group_Hosts[t];
        const bool lookedFor = PC_Group_number[0] >= 1 && g >= 1 && g <= 15 && PC_Run[t] != 0
                               && Station_Present[t] != 0;
        if (Quiet_Since(L().leaderLookedFor[t], lookedFor, {&L().hostRx[2 * (t - 1) + 1]})
            >= Link_Silence_Ms)
            silent << QString::number(g);
    }
    if (silent.isEmpty())
        return QString();
    if (silent.size() == 1)
        return QStringLiteral("Group %1 leader not responding").arg(silent[0]);
    return QStringLiteral("Groups %1 leaders not responding").arg(silent.join(QStringLiteral(", ")));
}

} // namespace

QString Link_Status_Text()
{
    if (!Networked || This_PC_number < 0 || This_PC_number > 15)
        return QString();
    return This_PC_number == 0 ? Host_Link_Status_Text() : Student_Link_Status();
}

void Close_Station_Sockets()
{
    Links &l = L();
    auto drop = [](auto &p) {
        if (QObject *o = p.data()) {
            p = nullptr;
            QObject::disconnect(o, nullptr, nullptr, nullptr);
            delete o;
        }
    };
    l.uplinkRetry.reset();
    l.downlinkRetry.reset();
    l.listenRetry.reset();
    drop(l.context);
    For_Each_Receiver([&drop](Receiver &rx) {
        drop(rx.socket);
        drop(rx.server);
        for (Newcomer &n : rx.newcomers)
            drop(n.socket);
        drop(rx.newcomerWait);
        rx = Receiver();
    });
    Reset_Network_Notes();
    l.portBoxOpen = false;
    for (auto &r : l.logRate)
        r = Log_Rate();
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 2; ++k)
            l.uploads[i][k] = l.relayed[i][k] = 0;
        l.leaderLookedFor[i].invalidate();
    }
    l.groupFramesLookedFor.invalidate();
    for (auto &s : l.hostTx)
        drop(s);
    for (auto &s : l.clientTx)
        drop(s);
    for (auto &u : l.uplink)
        u = Uplink_State();
    l.uplinksOutSince.invalidate();
    l.uplinksDownNoted = l.uplinksDownLogged = false;
    for (auto &r : l.downlinkReplies)
        r.Clear();
    Client_Tx_Connected = 0;
    l.hostEnded = false;
    for (auto &c : HostSockTxConnected)
        c = 0;
    for (auto &c : PC_is_CONNECTED)
        c = 0;
    for (auto &r : R_STRINGS)
        r.clear();
    for (auto &r : I_STRINGS)
        r.clear();
    Reset_Instructor_String_Round();
    Real_Frame_Round.Reset();
    Integer_Frame_Round.Reset();
}
