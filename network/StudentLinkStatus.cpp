#include "StudentLinkStatus.h"

#include "ExerciseLog.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "LinkReceivers.h"
#include "LinkRetry.h"
#include "LinkSockets.h"
#include "LinkState.h"
#include "ModelCycle.h"
#include "NetworkNotes.h"
#include "StationState.h"
#include "VB.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSignalBlocker>
#include <QTcpSocket>

#include <memory>

namespace {

// One uplink: whether the host greeted back on it, the first bytes that came
// while they may still be that, and why it is out, as last known.
struct Uplink_State {
    bool greetedBack = false;
    QByteArray head;
    QString out = QStringLiteral("not connected");
};

struct Student_Links {
    QPointer<QTcpSocket> clientTx[2];
    Uplink_State uplink[2];
    std::unique_ptr<Link_Retry> retry;
    // Since when an uplink has been out, and whether the fall has been said
    // on the diagnostic output and in the exercise log.
    QElapsedTimer outSince;
    bool downNoted = false;
    bool downLogged = false;
    bool hostEnded = false; // the host said it ended the exercise
    QElapsedTimer groupFramesLookedFor;
};

Student_Links &Up()
{
    static Student_Links links;
    return links;
}

// What the host holding this station's downlinks said of itself there.
enum class Downlink_Host { Unknown, Greets, Plain };

Downlink_Host Host_On_Downlinks()
{
    bool plain = false;
    for (int16_t k = 0; k <= 2; ++k) {
        const Link_Receiver &rx = Station_Downlink_Receiver(k);
        if (!Link_Is_Connected(rx.socket))
            continue;
        if (rx.greeted)
            return Downlink_Host::Greets;
        plain = plain || !rx.greetingOpen; // its first bytes were no greeting
    }
    return plain ? Downlink_Host::Plain : Downlink_Host::Unknown;
}

bool Uplink_In(int16_t i)
{
    return Link_Is_Connected(Up().clientTx[i])
           && (Up().uplink[i].greetedBack || Host_On_Downlinks() == Downlink_Host::Plain);
}

bool Uplinks_In() { return Uplink_In(0) && Uplink_In(1); }

// Whether the link to the host is down: an uplink has been out for
// Link_Silence_Ms.
bool Uplinks_Down()
{
    return Up().outSince.isValid() && Up().outSince.elapsed() >= Link_Silence_Ms;
}

// Why uplink i is out: held without being taken, or what became of its last
// connection.
QString Uplink_Out_Reason(int16_t i)
{
    if (Link_Is_Connected(Up().clientTx[i]))
        return QStringLiteral("not taken by the host");
    return Up().uplink[i].out;
}

// "uplinks 0 and 1 refused", "uplink 0 refused, uplink 1 closed by the host".
QString Uplinks_Out_Text()
{
    QStringList out;
    QString reasons[2];
    for (int16_t i = 0; i <= 1; ++i) {
        if (Uplink_In(i))
            continue;
        out << QString::number(i);
        reasons[i] = Uplink_Out_Reason(i);
    }
    if (out.size() == 2 && reasons[0] == reasons[1])
        return QStringLiteral("uplinks 0 and 1 ") + reasons[0];
    QStringList said;
    for (const QString &i : std::as_const(out))
        said << QStringLiteral("uplink %1 %2").arg(i, reasons[i.toInt()]);
    return said.join(QStringLiteral(", "));
}

void Update_Client_Tx_Connected()
{
    bool any = false;
    for (const auto &s : Up().clientTx)
        any = any || Link_Is_Connected(s);
    Client_Tx_Connected = Byte_Flag(any);
}

// An uplink came in or went, or what the station knows of its host changed:
// the time it has been out starts or ends; a fall that was said is said to
// be over.
void Uplinks_Changed()
{
    Student_Links &l = Up();
    if (!Uplinks_In()) {
        if (!l.outSince.isValid())
            l.outSince.start();
        return;
    }
    l.outSince.invalidate();
    if (l.downNoted)
        Network_Note(
            QStringLiteral("link to the host back: this station's commands reach it again"));
    if (l.downLogged)
        Write_Log_Line(QStringLiteral("NETWORK link to the host back: this station's commands "
                                      "reach it again"),
                       Log_Network_Note);
    l.downNoted = l.downLogged = false;
}

// While the link is down: said once a fall on the diagnostic output, and in
// the exercise log once it is open.
void Say_Uplinks_Down()
{
    Student_Links &l = Up();
    Uplinks_Changed();
    if (!Uplinks_Down())
        return;
    const QString text = QStringLiteral("link to the host down (%1): this station's commands "
                                        "are lost until it is back")
                             .arg(Uplinks_Out_Text());
    if (!l.downNoted)
        Network_Note(text);
    l.downNoted = true;
    if (!l.downLogged && Log_File_Open == 255) {
        Write_Log_Line(QStringLiteral("NETWORK ") + text, Log_Network_Note);
        l.downLogged = true;
    }
}

// What came on uplink i from the host: its greeting, once, when it takes the
// link; nothing else is read.
void Take_Uplink_Reply(int16_t i, const QByteArray &bytes)
{
    Uplink_State &up = Up().uplink[i];
    if (up.greetedBack)
        return;
    up.head += bytes.left(Link_Greeting_Length);
    switch (Read_Greeting(up.head, 0)) {
    case Greeting::Said:
        up.greetedBack = true;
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

// What an uplink's error says of it.
QString Uplink_Error_Reason(QTcpSocket *s)
{
    switch (s->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("refused");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("closed by the host");
    default:
        return QStringLiteral("failed (%1)").arg(s->errorString());
    }
}

// Uplink i's connection failed or closed: its socket is let go (closed and
// deleted), and it is tried again.
void Uplink_Gone(int16_t i, QTcpSocket *s, const QString &why)
{
    Student_Links &l = Up();
    if (l.clientTx[i] != s)
        return;
    l.uplink[i].out = why;
    l.clientTx[i] = nullptr;
    Close_Link_Socket(s);
    Update_Client_Tx_Connected();
    Uplinks_Changed();
    if (l.retry)
        l.retry->Start();
}

QTcpSocket *Uplink_Socket(int16_t i)
{
    auto &slot = Up().clientTx[i];
    if (slot)
        return slot;
    auto *s = new QTcpSocket();
    slot = s;
    QObject::connect(s, &QTcpSocket::connected, s, [s] {
        Set_Link_Keep_Alive(s);
        // The station makes itself known: its first bytes on the link.
        s->write(Link_Greeting(This_PC_number));
        s->flush();
        Client_Tx_Connected = 255;
        Uplinks_Changed();
    });
    QObject::connect(s, &QTcpSocket::disconnected, s,
                     [i, s] { Uplink_Gone(i, s, QStringLiteral("closed by the host")); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s,
                     [i, s] { Uplink_Gone(i, s, Uplink_Error_Reason(s)); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [i, s] { Take_Uplink_Reply(i, s->readAll()); });
    return s;
}

// Connects uplink i unless it is connected or connecting. It leaves from
// this station's own address in TCPIP_15.INI when the machine has it, since
// the host takes a station's uplinks only from that address; otherwise from
// whichever address the system chooses.
void Connect_Uplink(int16_t i)
{
    QTcpSocket *s = Uplink_Socket(i);
    if (s->state() != QAbstractSocket::UnconnectedState)
        return;
    Up().uplink[i].greetedBack = false;
    Up().uplink[i].head.clear();
    const QHostAddress own(Station_IP_Address[This_PC_number].trimmed());
    if (!own.isNull()) {
        // An address that is none of this machine's is no failure of the
        // link: the system chooses one.
        const QSignalBlocker quiet(s);
        if (!s->bind(own))
            s->abort();
    }
    const int j = 2 * (This_PC_number - 1) + i;
    s->connectToHost(Host_IP_Address.trimmed(), quint16(Host_Listen_Port(j)));
}

int16_t Leader_Of_Group(int16_t g)
{
    for (int16_t t = 1; t <= 15; ++t) {
        if (PC_Group_Hosts[t] == g)
            return t;
    }
    return 0;
}

} // namespace

QTcpSocket *Student_Uplink(int16_t i)
{
    return i >= 0 && i <= Max_Client_sock_Tx ? Up().clientTx[i].data() : nullptr;
}

void Open_Student_Uplinks()
{
    // The host may not be up yet, may refuse a link in use, or may restart:
    // while an uplink is out, the uplinks are tried again every
    // Link_Retry_Ms, and the station says its link to the host is down.
    if (!Up().retry)
        Up().retry = std::make_unique<Link_Retry>([] {
            // Said of what became of the last tries, before the next.
            Say_Uplinks_Down();
            Connect_Uplink(0);
            Connect_Uplink(1);
            return !Uplinks_In();
        });
    Connect_Uplink(0);
    Connect_Uplink(1);
    Uplinks_Changed();
    Up().retry->Start();
}

void Connect_Uplink_1_Again_For_Downlinks()
{
    QTcpSocket *up = Up().clientTx[1];
    if (!Link_Is_Connected(up))
        return; // its connecting will bring the downlinks
    Network_Note(QStringLiteral("uplink 1 connected again for the downlinks"));
    Up().clientTx[1] = nullptr;
    Close_Link_Socket(up);
    Update_Client_Tx_Connected();
    Connect_Uplink(1);
    Uplinks_Changed();
    if (Up().retry)
        Up().retry->Start();
}

void Set_Host_Ended_Exercise(bool ended)
{
    Up().hostEnded = ended;
}

QString Student_Link_Status()
{
    Student_Links &l = Up();
    if (l.hostEnded)
        return QString::fromLatin1(Host_Ended_Exercise_Text);
    bool joined = false;
    qint64 quiet = -1; // since anything last came from the host
    for (int16_t k = 0; k <= 2; ++k) {
        const Link_Receiver &rx = Station_Downlink_Receiver(k);
        joined = joined || rx.everConnected;
        if (rx.lastData.isValid() && (quiet < 0 || rx.lastData.elapsed() < quiet))
            quiet = rx.lastData.elapsed();
    }
    if (joined && !(quiet >= 0 && quiet < Link_Silence_Ms))
        return QString::fromLatin1(Host_Not_Responding_Text);
    Uplinks_Changed();
    if (Uplinks_Down())
        return QString::fromLatin1(Host_Link_Down_Text);
    const int16_t me = This_PC_number;
    const int16_t g = PC_Group_number[me];
    const int16_t leader = g >= 1 && g <= 15 ? Leader_Of_Group(g) : 0;
    const bool lookedFor = joined && Run_Flag_A != 0 && PC_Group_number[0] >= 1 && leader != 0
                           && leader != me && PC_Run[leader] != 0;
    if (Link_Quiet_Since(l.groupFramesLookedFor, lookedFor,
                         {&Station_Downlink_Receiver(0), &Station_Downlink_Receiver(1)})
        >= Link_Silence_Ms)
        return QString::fromLatin1(Group_Leader_Not_Responding_Text);
    return QString();
}

void Close_Student_Uplinks()
{
    Student_Links &l = Up();
    l.retry.reset();
    for (auto &p : l.clientTx)
        Delete_Link_Object(p);
    for (auto &u : l.uplink)
        u = Uplink_State();
    l.outSince.invalidate();
    l.downNoted = l.downLogged = false;
    l.hostEnded = false;
    l.groupFramesLookedFor.invalidate();
    Client_Tx_Connected = 0;
}
