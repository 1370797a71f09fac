/*
 * Opens the station links at either end, sends a group leader's frames, and answers what the
 * sockets and the status box are to say. The host sets up one receiver for each uplink; a student
 * station sets up three downlink receivers and then opens its uplinks. What arrives on a receiver
 * is handled elsewhere: the set-up only hands each one its kinds, address, port and accept
 * function. Sending drops what a link cannot carry instead of holding it for later.
 * Close_Station_Sockets undoes the set-up and clears the shared tables, so that a new set-up
 * starts from nothing.
 */
#include "StationNetwork.h"

#include "GroupTables.h"
#include "LinkListeners.h"
#include "LinkReceivers.h"
#include "LinkSockets.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "StationState.h"
#include "StatusString.h"
#include "VB.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

// Here, at the top of the station links (see StationNetwork.h for the files
// below): the set-up, what a leader sends on its uplinks, the state of the
// sockets and what the status box says of the links.

namespace {

// The host: since when a leader's frames are looked for, by station.
QElapsedTimer Leader_Looked_For[16];

// The limit is looked at before a frame is written, so a frame goes out whole or not at all and
// the reader never meets half of one. The backlog can therefore pass Max_Link_Backlog by up to one
// frame.
bool Uplink_Takes_More(QTcpSocket *s)
{
    return Link_Is_Connected(s) && s->bytesToWrite() < Max_Link_Backlog;
}

// Two uplinks stand side by side for each station, so the parity of j tells them apart: j = 9 is
// station 5 (9 / 2 + 1), uplink 1, with integer frames and no commands.
Link_Kinds Uplink_Kinds(int16_t j)
{
    Link_Kinds kinds;
    kinds.commands = j % 2 == 0;
    kinds.frameLength = j % 2 == 0 ? Real_Frame_Length : Integer_Frame_Length;
    return kinds;
}

// Downlink 2 keeps the default frameLength, as it carries text and no frames.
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

} // namespace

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
    // The function itself is stored, not its result, so the text is worked out afresh when the
    // status box asks.
    Host_Link_Status = Link_Status_Text;
}

void tcpip_initialise()
{
    // Station_IP_Address is indexed by this number below, and the host (0) has no downlink
    // receivers of its own.
    if (!Networked || This_PC_number < 1 || This_PC_number > 15)
        return;
    const int s = This_PC_number;
    for (int16_t k = 0; k <= 2; ++k) {
        Link_Receiver &rx = Station_Downlink_Receiver(k);
        Set_Up_Receiver(rx, Downlink_Kinds(k), QStringLiteral("downlink Client_Sock_Rx(%1)").arg(k),
                        0, Note_Peer_Of_Station(0), Station_IP_Address[s],
                        Station_Listen_Port(3 * (s - 1) + k), [k] { Station_Accept(k); });
        // With this set, Refuse_Connection writes its reason to the host before it closes the
        // connection.
        rx.tellsRefusal = true;
    }
    // The uplinks come last because the host answers a connected uplink by connecting the
    // downlinks, whose listeners must be there by then.
    Open_Student_Uplinks();
    Host_Link_Status = Link_Status_Text;
}

void connect_PC(int16_t Index)
{
    if (!Networked || Index < 0 || Index > Max_HostSockRx)
        return;
    // Both uplinks of a station lead here: Index 8 and 9 each give station 5.
    Connect_Downlinks(int16_t(Index / 2 + 1), false);
}

// Student station: on its command uplink. Host: on downlink 2 of the station
// that leads the host's group (a group of 1 or higher; in group 0 the host runs
// its own model and has no one to send to).
void SendMessage(const QString &TextString)
{
    if (!Networked)
        return;
    // Characters outside Latin-1 do not survive this conversion.
    const QByteArray bytes = TextString.toLatin1();
    if (This_PC_number != 0) {
        QTcpSocket *s = Student_Uplink(0);
        // A command is not held to the backlog limit as frames are; it is dropped only while the
        // uplink is down. The flush hands it to the system now, without waiting for the event
        // loop.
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
    // The station number goes in after the fill, which would otherwise overwrite it. Station 7
    // puts "007" at indexes 7997 to 7999; right(3) keeps it to three bytes, so that the frame's
    // length does not change.
    Model_R_String.replace(7997, 3, number);
    QTcpSocket *s = Student_Uplink(0);
    if (Uplink_Takes_More(s))
        s->write(Model_R_String);
}

// Model_I_String is refilled even when the uplink takes no more, as is the real frame; only the
// write is skipped. No station number is put into this one.
void tcpip_send_array_integer_from_CLIENT()
{
    Fill_Frame(Model_I_String, Integer_Frame_Length, Model().get_I_string_VRX);
    QTcpSocket *s = Student_Uplink(1);
    if (Uplink_Takes_More(s))
        s->write(Model_I_String);
}

// ---- State -----------------------------------------------------------------------------------

bool Host_sock_Tx_Is_Connected(int16_t j)
{
    // The range is tested first, so an index outside the table gives false and is never used for a
    // look-up; the three functions below do the same.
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
    // Outside Linux this is the one option read, and the others stay 0.
    o.on = s->socketOption(QAbstractSocket::KeepAliveOption).toInt() != 0;
#ifdef Q_OS_LINUX
    const int fd = int(s->socketDescriptor());
    auto get = [fd](int name) {
        // Stays 0 when the system does not give the option.
        int value = 0;
        socklen_t size = sizeof value;
        ::getsockopt(fd, IPPROTO_TCP, name, &value, &size);
        return value;
    };
    o.idleS = get(TCP_KEEPIDLE);
    o.intervalS = get(TCP_KEEPINTVL);
    o.probes = get(TCP_KEEPCNT);
    // This one is in milliseconds, while the idle time and the interval are in seconds.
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
        // t is a station and g the group it hosts; the text names groups, in the order of their
        // stations. If station 2 hosts group 5 and station 7 group 1, it reads "Groups 5, 1
        // leaders not responding".
        const int16_t g = PC_Group_Hosts[t];
        const bool lookedFor = PC_Group_number[0] >= 1 && g >= 1 && g <= 15 && PC_Run[t] != 0
                               && Station_Present[t] != 0;
        // Uplink 1 is watched (t = 4 gives receiver 7) because it carries integer frames alone; on
        // uplink 0 a command or log line could pass for a sign of frames.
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
    // The sockets are closed before the tables are cleared, so that whatever the closing itself
    // marks or notes is cleared too.
    Close_Link_Receivers();
    Close_Host_Sends();
    Close_Student_Uplinks();
    Reset_Link_Arrivals();
    Reset_Network_Notes();
    // A silence measured before the close must not count against a leader after the next set-up.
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
