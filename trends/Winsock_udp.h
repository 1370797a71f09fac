#pragma once
// The UDP test window ("WinSock UDP"): datagrams between two test PCs, the
// stations 1 and 2 of TCPIP_15.INI. "Set PC Name" chooses the peer by this
// PC's name ("PC02" talks to station 1 from local port 2000 to 2001, any
// other name to station 2 from 2001 to 2002, every port moved by the
// program's port offset); "Send" sends Text3, "Send  ARRAY" six bytes, and
// each datagram from the peer (its address and the port its own window is
// bound to) is shown in Text1 as a line of exactly 100 characters. A port
// that cannot be opened and a send that fails are told, naming the port. A
// companion window for the engineers; nothing in the menus opens it.
//
// A flood cannot hold the station: Text1 shows the last 100 arrivals only,
// laid out again at most ten times a second, and one pass of the event loop
// reads at most 100 datagrams, so the timers (the model cycle among them)
// run between passes.
#include "Companion_Window.h"

#include <QHostAddress>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QUdpSocket;
struct Udp_Setting;

class Winsock_udp : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 7200;
    static constexpr double Form_Height = 4680;
    // Arrivals shown in Text1, and datagrams read in one pass of the event loop.
    static constexpr int Shown_Arrivals = 100;
    static constexpr int Datagrams_Per_Pass = 100;
    // The longest an arrival waits to be shown (ms).
    static constexpr int Show_Interval = 100;

    Winsock_udp();

    void Command1_Click(); // "Send"
    void Command2_Click(); // "Set PC Name"
    void Command3_Click(); // "Send  ARRAY"
    void clear_Click();    // "CLEAR"

    // The socket's settings: the peer and the ports, offset included.
    QHostAddress Remote_Host() const { return m_remoteHost; }
    int Remote_Port() const { return m_remotePort; }
    int Local_Port() const { return m_localPort; }
    int Peer_Port() const { return m_peerPort; }
    // The most datagrams one pass has read (a test's check on the drain).
    int Largest_Pass() const { return m_largestPass; }

    QTextEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *PC_name = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *clear = nullptr;
    QUdpSocket *Winsock1 = nullptr;

protected:
    void Form_Load() override;

private:
    // The peer of test station 1 or 2, from local port to remote port, its
    // datagrams taken from its own port (all before the offset); the socket
    // is bound afresh to the local port.
    void Set_Peer(const Udp_Setting &setting);
    void Send(const QByteArray &datagram);
    void Arrival();
    void Show_Arrivals();

    QHostAddress m_remoteHost;
    int m_remotePort = 0;
    int m_localPort = 0;
    int m_peerPort = 0;
    QStringList m_shown; // the lines Text1 shows, oldest first
    QTimer *m_showTimer = nullptr;
    int m_largestPass = 0;
};
