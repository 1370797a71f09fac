#pragma once
// The UDP test window ("WinSock UDP"): datagrams between two test PCs, the
// stations 1 and 2 of TCPIP_15.INI. "Set PC Name" chooses the peer by this
// PC's name ("PC02" talks to station 1 from local port 2000 to 2001, any
// other name to station 2 from 2001 to 2002, every port moved by the
// program's port offset); "Send" sends Text3, "Send  ARRAY" six bytes, and
// each datagram from the peer's address is shown in Text1 as a line of
// exactly 100 characters. A port that cannot be opened and a send that fails
// are told, naming the port. A companion window for the engineers; nothing in
// the menus opens it.
#include "Companion_Window.h"

#include <QHostAddress>

class QLineEdit;
class QPushButton;
class QTextEdit;
class QUdpSocket;

class Winsock_udp : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 7200;
    static constexpr double Form_Height = 4680;

    Winsock_udp();

    void Command1_Click(); // "Send"
    void Command2_Click(); // "Set PC Name"
    void Command3_Click(); // "Send  ARRAY"
    void clear_Click();    // "CLEAR"

    // The socket's settings: the peer and the ports, offset included.
    QHostAddress Remote_Host() const { return m_remoteHost; }
    int Remote_Port() const { return m_remotePort; }
    int Local_Port() const { return m_localPort; }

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
    // The peer of test station 1 or 2, from local port to remote port (both
    // before the offset); the socket is bound afresh to the local port.
    void Set_Peer(int station, int localPort, int remotePort);
    void Send(const QByteArray &datagram);
    void Arrival();

    QHostAddress m_remoteHost;
    int m_remotePort = 0;
    int m_localPort = 0;
};
