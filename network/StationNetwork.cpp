#include "StationNetwork.h"

#include "Dispatcher.h"
#include "ExerciseLog.h"
#include "GroupTables.h"
#include "HostSends.h"
#include "LinkListeners.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkNotes.h"
#include "StationState.h"
#include "StatusString.h"
#include "StudentLinkStatus.h"
#include "VB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cmath>
#include <optional>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

// The station links are four jobs, each in a file of its own: the listeners
// and what they accept (LinkListeners), the judging of newcomers for a link
// (NewcomerJudging), the host's sends on its downlinks (HostSends) and a
// student's uplinks with its link status (StudentLinkStatus). Here: the
// set-up, what is sent on the uplinks, what arrives, and the state of the
// sockets.

namespace {

std::optional<int> Port_Offset_Set;

// Log lines from one station in the current second, and since when none of
// its lines was dropped.
struct Log_Rate {
    QElapsedTimer second;
    int lines = 0;
    QElapsedTimer lastDropped;
};
Log_Rate Log_Rates[16];

// The host: since when a leader's frames are looked for, by station.
QElapsedTimer Leader_Looked_For[16];

// Whether a command received from station `from` may act: every numeric field
// must be a sound number of its type; otherwise one note and nothing acts.
bool Sound_Command(const QString fields[17], int16_t from)
{
    const auto fault = Numeric_Field_Fault(fields);
    if (!fault)
        return true;
    Network_Note(QStringLiteral("command \"%1\" from station %2 refused: field %3 %4")
                     .arg(fields[1]).arg(from).arg(fault->field).arg(fault->why),
                 Note_Peer_Of_Station(from));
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
    Network_Note(QStringLiteral("%1: %2 reals of its frames not finite; their elements keep "
                                "their last values")
                     .arg(link)
                     .arg(guard.unnoted),
                 peer);
    guard.unnoted = 0;
    guard.lastNote.start();
}

bool Uplink_Takes_More(QTcpSocket *s)
{
    return Link_Is_Connected(s) && s->bytesToWrite() < Max_Link_Backlog;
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
                Network_Note(
                    QStringLiteral("port offset \"%1\" is not a number 0 to 60000; 0 used")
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
    for (int16_t j = 0; j <= Max_HostSockRx; ++j)
        Set_Up_Receiver(Host_Uplink_Receiver(j), Uplink_Kinds(j),
                        QStringLiteral("uplink HostSockRx(%1)").arg(j), int16_t(j / 2 + 1),
                        Note_Peer_Of_Station(int16_t(j / 2 + 1)), Host_IP_Address,
                        Host_Listen_Port(j), [j] { Host_Accept(j); });
    Start_Downlink_Retry();
    Host_Link_Status = Link_Status_Text;
}

void tcpip_initialise()
{
    if (!Networked || This_PC_number < 1 || This_PC_number > 15)
        return;
    const int s = This_PC_number;
    for (int16_t k = 0; k <= 2; ++k) {
        Link_Receiver &rx = Station_Downlink_Receiver(k);
        Set_Up_Receiver(rx, Downlink_Kinds(k), QStringLiteral("downlink Client_Sock_Rx(%1)").arg(k),
                        0, Note_Peer_Of_Station(0), Station_IP_Address[s],
                        Station_Listen_Port(3 * (s - 1) + k), [k] { Station_Accept(k); });
        rx.tellsRefusal = true;
    }
    Open_Student_Uplinks();
    Host_Link_Status = Link_Status_Text;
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
        QTcpSocket *s = Student_Uplink(0);
        if (Client_Tx_Connected && Link_Is_Connected(s)) {
            s->write(bytes);
            s->flush();
        }
        return;
    }
    Send_To_Group_Leader(bytes);
}

// ---- Frames ----------------------------------------------------------------------------

void tcpip_send_array_Real_from_CLIENT()
{
    Fill_Frame(Model_R_String, Real_Frame_Length, Model().get_R_string_VRX);
    const QByteArray number = Format(This_PC_number, QStringLiteral("000")).toLatin1().right(3);
    Model_R_String.replace(7997, 3, number);
    QTcpSocket *s = Student_Uplink(0);
    if (Uplink_Takes_More(s))
        s->write(Model_R_String);
}

void tcpip_send_array_integer_from_CLIENT()
{
    Fill_Frame(Model_I_String, Integer_Frame_Length, Model().get_I_string_VRX);
    QTcpSocket *s = Student_Uplink(1);
    if (Uplink_Takes_More(s))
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
        Count_Leader_Upload(Group_Of(s), length);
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
        Link_Receiver &rx = Host_Uplink_Receiver(j);
        Check_Frame_Reals(rx.reals,
                          QStringLiteral("uplink HostSockRx(%1)").arg(j), rx.peer);
    }
}

void Rx_Model_I_Strings(int16_t s, const QByteArray &text)
{
    Rx_Upload(s, text, Integer_Frame_Length, I_STRINGS, Model().set_I_string_VRX);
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
    Log_Rate &rate = Log_Rates[s];
    if (!rate.second.isValid() || rate.second.elapsed() >= 1000) {
        rate.second.start();
        rate.lines = 0;
    }
    if (++rate.lines <= Max_Log_Lines_Per_Second) {
        Write_Station_Log_Line(text, s);
        return;
    }
    if (!rate.lastDropped.isValid() || rate.lastDropped.elapsed() >= 1000)
        Network_Note(QStringLiteral("log lines from station %1 beyond %2 a second dropped")
                         .arg(s).arg(Max_Log_Lines_Per_Second),
                     Note_Peer_Of_Station(s));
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
        Network_Note(QStringLiteral("command \"%1\" refused from student station %2")
                         .arg(fields[1]).arg(s),
                     Note_Peer_Of_Station(s));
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
        Check_Frame_Reals(Station_Downlink_Receiver(0).reals,
                          QStringLiteral("downlink Client_Sock_Rx(0)"), Note_Peer_Of_Station(0));
    } else if (k == 1 && isFrame && text.size() == Integer_Frame_Length) {
        Load_Frame(text, Model().set_I_string_VRX);
    } else if (k == 2 && isStatus) {
        if (Take_Instructor_String(text))
            Set_Host_Ended_Exercise(false); // a host runs the exercise again
    } else if (k == 2 && !isFrame) {
        const QString command = QString::fromLatin1(text);
        QString fields[17];
        Split_Command(command, fields);
        if (fields[1] == QLatin1String("END_EXERCISE")) {
            Network_Note(QStringLiteral("the host has ended the exercise"));
            Set_Host_Ended_Exercise(true);
        } else if (Sound_Command(fields, 0)) {
            Dispatch_Text(command);
        }
    }
}

// ---- State -----------------------------------------------------------------------------------

bool Host_sock_Tx_Is_Connected(int16_t j)
{
    return j >= 0 && j <= Max_Host_sock_Tx && Link_Is_Connected(Host_Downlink(j));
}

bool HostSockRx_Is_Connected(int16_t j)
{
    return j >= 0 && j <= Max_HostSockRx && Link_Is_Connected(Host_Uplink_Receiver(j).socket);
}

bool Client_sock_Tx_Is_Connected(int16_t i)
{
    return i >= 0 && i <= Max_Client_sock_Tx && Link_Is_Connected(Student_Uplink(i));
}

bool Client_Sock_Rx_Is_Connected(int16_t k)
{
    return k >= 0 && k <= Max_Client_Sock_Rx
           && Link_Is_Connected(Station_Downlink_Receiver(k).socket);
}

std::optional<Keep_Alive_Options> Link_Keep_Alive(int16_t j)
{
    if (j < 0 || j > Max_HostSockRx || !Link_Is_Connected(Host_Uplink_Receiver(j).socket))
        return std::nullopt;
    Keep_Alive_Options o;
    QTcpSocket *s = Host_Uplink_Receiver(j).socket;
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

namespace {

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
        if (Link_Quiet_Since(Leader_Looked_For[t], lookedFor,
                             {&Host_Uplink_Receiver(int16_t(2 * (t - 1) + 1))})
            >= Link_Silence_Ms)
            silent << QString::number(g);
    }
    if (silent.isEmpty())
        return QString();
    if (silent.size() == 1)
        return QStringLiteral("Group %1 leader not responding").arg(silent[0]);
    return QStringLiteral("Groups %1 leaders not responding")
        .arg(silent.join(QStringLiteral(", ")));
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
    Close_Link_Receivers();
    Close_Host_Sends();
    Close_Student_Uplinks();
    Reset_Network_Notes();
    for (auto &r : Log_Rates)
        r = Log_Rate();
    for (auto &t : Leader_Looked_For)
        t.invalidate();
    for (auto &c : HostSockTxConnected)
        c = 0;
    for (auto &c : PC_is_CONNECTED)
        c = 0;
    for (auto &r : R_STRINGS)
        r.clear();
    for (auto &r : I_STRINGS)
        r.clear();
    Reset_Instructor_String_Round();
}
