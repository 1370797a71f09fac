#include "StationNetwork.h"

#include "Dispatcher.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "StationState.h"
#include "StatusString.h"
#include "VB.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif

namespace {

// One receiving end: a listener that takes a new connection at any time (a
// station or host that restarts joins again), the connection it holds, and
// the stream cut into whole texts.
// Reals of received frames that were not finite, noted at most once a minute
// a link with the count since the last note.
struct Frame_Guard {
    QElapsedTimer lastNote;
    qint64 unnoted = 0;
};

struct Receiver {
    QPointer<QTcpServer> server;
    QPointer<QTcpSocket> socket;
    Link_Stream stream;
    bool everConnected = false;
    Frame_Guard reals;
    QElapsedTimer lastData;         // since the link last carried something
    QPointer<QTcpSocket> newcomer;  // a second connection waiting for the link
    QPointer<QTimer> newcomerWait;  // looks at the old link while it waits
    QElapsedTimer newcomerSince;
};

struct Links {
    bool hostEnded = false; // a student station: the host said it ended the exercise
    Receiver hostRx[30];
    QPointer<QTcpSocket> hostTx[45];
    Receiver clientRx[3];
    QPointer<QTcpSocket> clientTx[2];
    QPointer<QTimer> uplinkRetry;
};

Links &L()
{
    static Links links;
    return links;
}

std::optional<int> Port_Offset_Set;

// One line on the diagnostic output; on the host also in the exercise log.
void Note(const QString &text)
{
    qWarning().noquote() << "network:" << text;
    if (This_PC_number == 0 && Instructor_PC != 0)
        Write_Log_Line(QStringLiteral("NETWORK ") + text, Log_Network_Note);
}

// Whether a command received from station `from` may act: every numeric field
// must be a sound number of its type; otherwise one note and nothing acts.
bool Sound_Command(const QString fields[17], int16_t from)
{
    const auto fault = Numeric_Field_Fault(fields);
    if (!fault)
        return true;
    Note(QStringLiteral("command \"%1\" from station %2 refused: field %3 %4")
             .arg(fields[1]).arg(from).arg(fault->field).arg(fault->why));
    return false;
}

constexpr qint64 Frame_Note_Interval_Ms = 60000;

// After a real frame went to the model library: the reals it gave that are
// not finite are counted (the plant arrays keep those elements' last values,
// PlantArrays.h) and noted once a minute for the link.
void Check_Frame_Reals(Frame_Guard &guard, const QString &link)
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
             .arg(link).arg(guard.unnoted));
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

// Takes what arrived on a receiver and hands each whole text on; a receiver
// that overflows its stream is closed.
template <typename Handler>
void Read_Receiver(Receiver &rx, const QString &what, Handler handle)
{
    QTcpSocket *s = rx.socket;
    if (!s)
        return;
    std::vector<Link_Message> texts;
    const QByteArray bytes = s->readAll();
    if (!bytes.isEmpty())
        rx.lastData.start();
    const bool ok = rx.stream.Append(bytes, texts);
    for (const Link_Message &m : texts) {
        handle(m);
        if (rx.socket != s)
            return; // the handler replaced or closed the link
    }
    if (!ok) {
        Note(QStringLiteral("%1 sent more than any valid text without an end; link closed")
                 .arg(what));
        rx.stream.Clear();
        s->abort();
    }
}

// Replaces a receiver's connection by a new one.
void Take_Connection(Receiver &rx, QTcpSocket *s)
{
    if (rx.newcomer == s)
        rx.newcomer = nullptr;
    if (rx.socket) {
        QTcpSocket *old = rx.socket;
        rx.socket = nullptr;
        old->abort();
        old->deleteLater();
    }
    rx.socket = s;
    rx.stream.Clear();
    rx.everConnected = true;
    rx.lastData.start();
}

// Whether a receiver's link works: connected, and it carried something in the
// last Link_Silence_Ms (the host sends four frames and status strings a second).
bool Link_Alive(const Receiver &rx)
{
    return Is_Connected(rx.socket) && rx.lastData.isValid()
           && rx.lastData.elapsed() < Link_Silence_Ms;
}

void Close_Newcomer(Receiver &rx)
{
    if (rx.newcomerWait)
        rx.newcomerWait->stop();
    if (QTcpSocket *s = rx.newcomer) {
        rx.newcomer = nullptr;
        s->abort();
        s->deleteLater();
    }
}

// A new connection on a listener. It is taken at once when the link it would
// replace is closed or has carried nothing for Link_Silence_Ms (a station or
// host that restarts joins again); while that link works the newcomer waits,
// and takes over as soon as the old link closes or falls silent; still
// working after Link_Silence_Ms, the old link stays and the newcomer is
// closed. So nobody silences a working link by connecting to its listener.
void Offer_Connection(Receiver &rx, QTcpSocket *s, const QString &what,
                      const std::function<void(QTcpSocket *, bool)> &install)
{
    const auto take = [&rx, what, install](QTcpSocket *incoming) {
        if (QTcpSocket *old = rx.socket; Is_Connected(old))
            Note(QStringLiteral("%1: link silent for %2 s, closed; a new connection from %3 takes it")
                     .arg(what).arg(Link_Silence_Ms / 1000)
                     .arg(incoming->peerAddress().toString()));
        const bool rejoin = rx.everConnected;
        Take_Connection(rx, incoming);
        install(incoming, rejoin);
    };
    if (!Link_Alive(rx)) {
        take(s);
        return;
    }
    if (rx.newcomer) {
        Note(QStringLiteral("%1: a further connection from %2 closed while one waits")
                 .arg(what, s->peerAddress().toString()));
        s->abort();
        s->deleteLater();
        return;
    }
    rx.newcomer = s;
    rx.newcomerSince.start();
    if (!rx.newcomerWait) {
        rx.newcomerWait = new QTimer();
        rx.newcomerWait->setInterval(50);
    }
    QObject::disconnect(rx.newcomerWait, nullptr, nullptr, nullptr);
    QObject::connect(rx.newcomerWait, &QTimer::timeout, rx.newcomerWait, [&rx, what, take] {
        QTcpSocket *waiting = rx.newcomer;
        if (!waiting || waiting->state() != QAbstractSocket::ConnectedState) {
            Close_Newcomer(rx);
            return;
        }
        if (!Link_Alive(rx)) {
            rx.newcomerWait->stop();
            take(waiting);
            return;
        }
        if (rx.newcomerSince.elapsed() >= Link_Silence_Ms) {
            Note(QStringLiteral("%1: the link works; a second connection from %2 closed after %3 s")
                     .arg(what, waiting->peerAddress().toString())
                     .arg(Link_Silence_Ms / 1000));
            Close_Newcomer(rx);
        }
    });
    rx.newcomerWait->start();
}

void Drop_Connection(Receiver &rx, QTcpSocket *s)
{
    if (rx.socket != s)
        return;
    rx.socket = nullptr;
    rx.stream.Clear();
    s->deleteLater();
}

// ---- Host ------------------------------------------------------------------------

void Host_Tx_Lost(int16_t j)
{
    HostSockTxConnected[j] = 0;
    if (j % 3 == 0)
        PC_is_CONNECTED[j / 3 + 1] = 0;
}

QTcpSocket *Host_Tx(int16_t j)
{
    auto &slot = L().hostTx[j];
    if (!slot) {
        slot = new QTcpSocket();
        QTcpSocket *s = slot;
        QObject::connect(s, &QTcpSocket::connected, s, [j] {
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
        // A station never writes on its downlinks; whatever comes is dropped.
        // An unbuffered socket notices the station closing its end here, with
        // no signal of its own.
        QObject::connect(s, &QTcpSocket::readyRead, s, [j, s] {
            s->readAll();
            if (s->state() != QAbstractSocket::ConnectedState)
                Host_Tx_Lost(j);
        });
    }
    return slot;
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
        Host_Tx_Lost(j);
        // Unbuffered: a write goes to the connection at once, with no write
        // notifier turned on and off for each of the tick's 45 writes; what
        // the connection cannot take at once is kept and sent after it, so
        // every text still goes out whole.
        s->connectToHost(Station_IP_Address[station].trimmed(), quint16(Station_Listen_Port(j)),
                         QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
}

// The host's uplink HostSockRx(j) now carries s; rejoin when it carried
// another connection before.
void Install_Uplink(int16_t j, QTcpSocket *s, bool rejoin)
{
    QObject::connect(s, &QTcpSocket::readyRead, s, [j] {
        Read_Receiver(L().hostRx[j], QStringLiteral("uplink HostSockRx(%1)").arg(j),
                      [j](const Link_Message &m) {
                          Host_Route_Text(j, m.text, m.kind == Link_Message::Frame);
                      });
    });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [j, s] { Drop_Connection(L().hostRx[j], s); });
    if (j % 2 == 1) {
        // The station's second uplink: it has (re)started its links, so its
        // downlinks come next; after a restart the old ones are stale.
        if (Networked)
            Connect_Downlinks(int16_t(j / 2 + 1), rejoin);
    }
    if (s->bytesAvailable() > 0)
        emit s->readyRead();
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
                     .arg(j % 2).arg(station));
            s->abort();
            s->deleteLater();
            continue;
        }
        if (!Same_Address(s->peerAddress(), Station_IP_Address[station])) {
            Note(QStringLiteral("uplink %1 of station %2 refused from %3 (not the station's address)")
                     .arg(j % 2).arg(station).arg(s->peerAddress().toString()));
            s->abort();
            s->deleteLater();
            continue;
        }
        Offer_Connection(rx, s, QStringLiteral("uplink HostSockRx(%1)").arg(j),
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
    QObject::connect(s, &QTcpSocket::readyRead, s, [k] {
        Read_Receiver(L().clientRx[k], QStringLiteral("downlink Client_Sock_Rx(%1)").arg(k),
                      [k](const Link_Message &m) {
                          Station_Take_Text(k, m.text, m.kind == Link_Message::Frame,
                                            m.kind == Link_Message::Status);
                      });
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [k, s] {
        Drop_Connection(L().clientRx[k], s);
        Update_Own_Connected();
    });
    Update_Own_Connected();
    if (s->bytesAvailable() > 0)
        emit s->readyRead();
}

void Station_Accept(int16_t k)
{
    Receiver &rx = L().clientRx[k];
    while (QTcpSocket *s = rx.server->nextPendingConnection()) {
        if (!Same_Address(s->peerAddress(), Host_IP_Address)) {
            Note(QStringLiteral("downlink %1 refused from %2 (not the host's address)")
                     .arg(k).arg(s->peerAddress().toString()));
            s->abort();
            s->deleteLater();
            continue;
        }
        Offer_Connection(rx, s, QStringLiteral("downlink Client_Sock_Rx(%1)").arg(k),
                         [k](QTcpSocket *s, bool) { Install_Downlink(k, s); });
    }
}

void Connect_Uplink(int16_t i)
{
    QTcpSocket *s = L().clientTx[i];
    if (!s || s->state() != QAbstractSocket::UnconnectedState)
        return;
    const int j = 2 * (This_PC_number - 1) + i;
    s->connectToHost(Host_IP_Address.trimmed(), quint16(Host_Listen_Port(j)));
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

void Host_Socket_Setup()
{
    if (!Networked)
        return;
    for (int16_t j = 0; j <= Max_HostSockRx; ++j) {
        Receiver &rx = L().hostRx[j];
        rx.stream = Link_Stream(Uplink_Kinds(j));
        if (!rx.server) {
            rx.server = new QTcpServer();
            QObject::connect(rx.server, &QTcpServer::newConnection, rx.server,
                             [j] { Host_Accept(j); });
        }
        if (!rx.server->isListening() && !Listen(rx.server, Host_IP_Address, Host_Listen_Port(j)))
            Note(QStringLiteral("cannot listen on port %1: %2")
                     .arg(Host_Listen_Port(j)).arg(rx.server->errorString()));
    }
    for (int16_t j = 0; j <= Max_Host_sock_Tx; ++j) {
        if (Station_Present[j / 3 + 1])
            Host_Tx(j);
    }
}

void tcpip_initialise()
{
    if (!Networked || This_PC_number < 1 || This_PC_number > 15)
        return;
    const int s = This_PC_number;
    for (int16_t k = 0; k <= 2; ++k) {
        Receiver &rx = L().clientRx[k];
        rx.stream = Link_Stream(Downlink_Kinds(k));
        if (!rx.server) {
            rx.server = new QTcpServer();
            QObject::connect(rx.server, &QTcpServer::newConnection, rx.server,
                             [k] { Station_Accept(k); });
        }
        const int port = Station_Listen_Port(3 * (s - 1) + k);
        if (!rx.server->isListening() && !Listen(rx.server, Station_IP_Address[s], port))
            Note(QStringLiteral("cannot listen on port %1: %2").arg(port).arg(rx.server->errorString()));
    }
    for (int16_t i = 0; i <= 1; ++i) {
        if (!L().clientTx[i]) {
            auto *sock = new QTcpSocket();
            L().clientTx[i] = sock;
            QObject::connect(sock, &QTcpSocket::connected, sock, [] { Client_Tx_Connected = 255; });
            QObject::connect(sock, &QTcpSocket::disconnected, sock, [sock] {
                sock->close();
                Update_Client_Tx_Connected();
            });
            QObject::connect(sock, &QTcpSocket::readyRead, sock, [sock] { sock->readAll(); });
        }
        Connect_Uplink(i);
    }
    Host_Link_Status = Host_Status_Text;
    // The host may not be up yet, or may restart: the uplinks are tried again
    // every two seconds while they are down.
    if (!L().uplinkRetry) {
        L().uplinkRetry = new QTimer();
        QObject::connect(L().uplinkRetry, &QTimer::timeout, L().uplinkRetry, [] {
            Connect_Uplink(0);
            Connect_Uplink(1);
        });
        L().uplinkRetry->start(2000);
    }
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
            && byGroup[g].size() == length)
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
    if (text.size() == length)
        byGroup[Group_Of(s)] = text;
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
        Check_Frame_Reals(L().hostRx[j].reals, QStringLiteral("uplink HostSockRx(%1)").arg(j));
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

void Host_Route_Text(int16_t Index, const QByteArray &text, bool isFrame)
{
    if (Index < 0 || Index > Max_HostSockRx)
        return;
    const int16_t s = int16_t(Index / 2 + 1);
    Rx_PC_Index = s;
    if (Station_Leads(s)) {
        if (isFrame) {
            if (Index % 2 == 1)
                Rx_Model_I_Strings(s, text);
            else
                Rx_Model_R_Strings(s, text);
        } else if (text.startsWith("#SET_LOG#")) {
            Dispatch_Text(QString::fromLatin1(text));
        }
        return;
    }
    if (isFrame)
        return; // only a leader's frames are kept
    const QString command = QString::fromLatin1(text);
    QString fields[17];
    Split_Command(command, fields);
    if (!Student_May_Send(fields[1])) {
        Note(QStringLiteral("command \"%1\" refused from student station %2")
                 .arg(fields[1]).arg(s));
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
        Check_Frame_Reals(L().clientRx[0].reals, QStringLiteral("downlink Client_Sock_Rx(0)"));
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

QString Host_Status_Text()
{
    if (!Networked || This_PC_number < 1 || This_PC_number > 15)
        return QString();
    if (L().hostEnded)
        return QString::fromLatin1(Host_Ended_Exercise_Text);
    bool joined = false;
    qint64 quiet = -1; // since anything last came from the host
    for (const Receiver &rx : L().clientRx) {
        joined = joined || rx.everConnected;
        if (rx.lastData.isValid() && (quiet < 0 || rx.lastData.elapsed() < quiet))
            quiet = rx.lastData.elapsed();
    }
    if (!joined || (quiet >= 0 && quiet < Link_Silence_Ms))
        return QString();
    return QString::fromLatin1(Host_Not_Responding_Text);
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
    drop(l.uplinkRetry);
    for (Receiver &rx : l.hostRx) {
        drop(rx.socket);
        drop(rx.server);
        rx.stream.Clear();
        rx.everConnected = false;
        rx.reals = Frame_Guard();
        drop(rx.newcomer);
        drop(rx.newcomerWait);
    }
    for (Receiver &rx : l.clientRx) {
        drop(rx.socket);
        drop(rx.server);
        rx.stream.Clear();
        rx.everConnected = false;
        rx.reals = Frame_Guard();
        drop(rx.newcomer);
        drop(rx.newcomerWait);
    }
    for (auto &s : l.hostTx)
        drop(s);
    for (auto &s : l.clientTx)
        drop(s);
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
