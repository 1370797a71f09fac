#include "HostSends.h"

#include "ExerciseLog.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "LinkReceivers.h"
#include "LinkRetry.h"
#include "LinkSockets.h"
#include "LinkState.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkNotes.h"
#include "StationState.h"
#include "StatusString.h"

#include <QPointer>
#include <QTcpSocket>

#include <cerrno>
#include <memory>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif

namespace {

struct Downlinks {
    QPointer<QTcpSocket> hostTx[45];
    // What came back on each downlink (only a station's refusal).
    Link_Stream replies[45];
    std::unique_ptr<Link_Retry> retry;
    // Leaders' uploads by group and what each member was last relayed
    // (0 real, 1 integer frames), so that a member gets each frame once.
    quint64 uploads[16][2] = {};
    quint64 relayed[16][2] = {};
};

Downlinks &Tx()
{
    static Downlinks downlinks;
    return downlinks;
}

// The host's own frames are packed once a tick: every station is sent the
// same state, read after the model's step.
Tick_Round Real_Frame_Round, Integer_Frame_Round;

bool Downlink_Takes_More(QTcpSocket *s)
{
    return Link_Is_Connected(s) && s->bytesToWrite() < Max_Link_Backlog;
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

// Marks downlink j down: it is tried again while its station's uplinks are in.
void Mark_Downlink_Down(int16_t j)
{
    HostSockTxConnected[j] = 0;
    if (j % 3 == 0)
        PC_is_CONNECTED[j / 3 + 1] = 0;
    if (Tx().retry)
        Tx().retry->Start();
}

// Downlink j's connection failed or closed: marked down, and its socket let
// go (closed and deleted).
void Downlink_Gone(int16_t j, QTcpSocket *s)
{
    Mark_Downlink_Down(j);
    if (Tx().hostTx[j] == s)
        Tx().hostTx[j] = nullptr;
    Close_Link_Socket(s);
}

// What station s said of why it will not take its downlink.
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
    Link_Stream &replies = Tx().replies[j];
    std::vector<Link_Message> texts;
    if (!replies.Append(bytes, texts))
        replies.Clear();
    const int16_t station = int16_t(j / 3 + 1);
    for (const Link_Message &m : texts) {
        QString fields[17];
        Split_Command(QString::fromLatin1(m.text), fields);
        if (fields[1] != QLatin1String("LINK_REFUSED"))
            continue;
        Network_Note(QStringLiteral("downlink Host_sock_Tx(%1) refused by station %2: %3")
                         .arg(j)
                         .arg(station)
                         .arg(Refusal_Reason(fields[2])),
                     Note_Peer_Of_Station(station));
    }
}

// Host_sock_Tx(j), made when it has none.
QTcpSocket *Downlink_Socket(int16_t j)
{
    auto &slot = Tx().hostTx[j];
    if (slot)
        return slot;
    auto *s = new QTcpSocket();
    slot = s;
    QObject::connect(s, &QTcpSocket::connected, s, [j, s] {
        Tx().replies[j] = Link_Stream(Link_Kinds{true, 0, false});
        Set_Link_Keep_Alive(s, false);
        Downlink_Write(s, Link_Greeting(0)); // the host makes itself known
        HostSockTxConnected[j] = 255;
        if (j % 3 == 0)
            PC_is_CONNECTED[j / 3 + 1] = -1;
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [j, s] { Downlink_Gone(j, s); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [j, s] { Downlink_Gone(j, s); });
    // A station writes on a downlink only why it will not take it; that is
    // noted, anything else dropped. An unbuffered socket notices the station
    // closing its end here, with no signal of its own.
    QObject::connect(s, &QTcpSocket::readyRead, s, [j, s] {
        Take_Downlink_Reply(j, s->readAll());
        if (s->state() != QAbstractSocket::ConnectedState)
            Downlink_Gone(j, s);
    });
    return s;
}

void Connect_Downlink(int16_t station, int16_t j)
{
    Mark_Downlink_Down(j);
    // Unbuffered: a write goes to the connection at once, with no write
    // notifier turned on and off for each of the tick's 45 writes; what the
    // connection cannot take at once is kept and sent after it, so every text
    // still goes out whole.
    Downlink_Socket(j)->connectToHost(Station_IP_Address[station].trimmed(),
                                      quint16(Station_Listen_Port(j)),
                                      QIODevice::ReadWrite | QIODevice::Unbuffered);
}

// While a station's uplinks are connected the host keeps its downlinks
// connected: one that is down is tried again every Link_Retry_Ms until it
// holds. True while one is down.
bool Retry_Downlinks()
{
    bool down = false;
    for (int16_t station = 1; station <= 15; ++station) {
        if (!Station_Present[station])
            continue;
        const int16_t up = int16_t(2 * (station - 1));
        if (!Link_Is_Connected(Host_Uplink_Receiver(up).socket)
            && !Link_Is_Connected(Host_Uplink_Receiver(int16_t(up + 1)).socket))
            continue;
        for (int k = 0; k <= 2; ++k) {
            const int16_t j = int16_t(3 * (station - 1) + k);
            QTcpSocket *s = Tx().hostTx[j];
            if (Link_Is_Connected(s) && HostSockTxConnected[j])
                continue;
            down = true;
            if (!s || s->state() == QAbstractSocket::UnconnectedState)
                Connect_Downlink(station, j);
        }
    }
    return down;
}

int Frame_Kind(int length) { return length == Real_Frame_Length ? 0 : 1; }

// Whether member t has not yet been relayed its group g's latest upload of
// this kind; it is counted as relayed now. A leader that stops uploading
// thus stops its members' frames, and they can tell.
bool Fresh_For(int16_t t, int16_t g, int length)
{
    const int kind = Frame_Kind(length);
    if (Tx().relayed[t][kind] == Tx().uploads[g][kind])
        return false;
    Tx().relayed[t][kind] = Tx().uploads[g][kind];
    return true;
}

void Host_Send_Frame(int16_t j, int16_t t, QByteArray &own, int length, void (*get)(char *),
                     const QByteArray *byGroup, Tick_Round &round)
{
    if (j < 0 || j > Max_Host_sock_Tx || t < 1 || t > 15)
        return;
    QTcpSocket *s = Tx().hostTx[j];
    const bool newTick = round.Starts_Tick(j);
    if (PC_Group_number[0] == 0) {
        if (newTick || own.size() != length)
            Fill_Frame(own, length, get);
        if (Downlink_Takes_More(s))
            Downlink_Write(s, own);
    } else {
        const int16_t g = PC_Group_number[t];
        if (PC_Group_Hosts[t] == 0 && g >= 1 && g <= 15 && Downlink_Takes_More(s)
            && byGroup[g].size() == length && Fresh_For(t, g, length))
            Downlink_Write(s, byGroup[g]);
    }
}

} // namespace

QTcpSocket *Host_Downlink(int16_t j)
{
    return j >= 0 && j <= Max_Host_sock_Tx ? Tx().hostTx[j].data() : nullptr;
}

void Connect_Downlinks(int16_t station, bool all)
{
    if (station < 1 || station > 15 || !Station_Present[station])
        return;
    for (int k = 0; k <= 2; ++k) {
        const int16_t j = int16_t(3 * (station - 1) + k);
        QTcpSocket *s = Tx().hostTx[j];
        if (!all && HostSockTxConnected[j] && Link_Is_Connected(s))
            continue;
        if (s)
            Downlink_Gone(j, s); // a new connection, on a socket of its own
        Connect_Downlink(station, j);
    }
}

void Start_Downlink_Retry()
{
    if (!Tx().retry)
        Tx().retry = std::make_unique<Link_Retry>(Retry_Downlinks);
    Tx().retry->Start();
}

void Send_To_Group_Leader(const QByteArray &text)
{
    const int16_t g = PC_Group_number[0];
    if (g < 1 || g > 15)
        return;
    for (int16_t a = 1; a <= 15; ++a) {
        if (PC_Group_Hosts[a] != g)
            continue;
        QTcpSocket *s = Tx().hostTx[3 * a - 1];
        if (Downlink_Takes_More(s))
            Downlink_Write(s, text);
        return;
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
        QTcpSocket *tx = Tx().hostTx[j];
        if (HostSockTxConnected[j] && Downlink_Takes_More(tx))
            Downlink_Write(tx, text);
        return;
    }
}

void Count_Leader_Upload(int16_t g, int length)
{
    if (g >= 0 && g <= 15)
        ++Tx().uploads[g][Frame_Kind(length)];
}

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

void tcpip_send_Instructor_String(int16_t j)
{
    if (j < 0 || j > Max_Host_sock_Tx)
        return;
    const QByteArray text = Instructor_String_For_Socket(j);
    QTcpSocket *s = Tx().hostTx[j];
    if (Downlink_Takes_More(s))
        Downlink_Write(s, text);
}

void Tell_Stations_Exercise_Ended()
{
    if (!Networked || This_PC_number != 0)
        return;
    for (int16_t j = 2; j <= Max_Host_sock_Tx; j += 3) {
        QTcpSocket *s = Tx().hostTx[j];
        if (!Link_Is_Connected(s))
            continue;
        s->write(End_Exercise_Text);
        s->flush();
        s->waitForBytesWritten(200);
    }
}

void Close_Host_Sends()
{
    Downlinks &d = Tx();
    d.retry.reset();
    for (auto &p : d.hostTx)
        Delete_Link_Object(p);
    for (auto &r : d.replies)
        r.Clear();
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 2; ++k)
            d.uploads[i][k] = d.relayed[i][k] = 0;
    }
    Real_Frame_Round.Reset();
    Integer_Frame_Round.Reset();
}
