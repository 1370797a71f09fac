/*
 * Exchanges test datagrams with one chosen peer through a single socket. Set_Peer fixes the peer's
 * address and the ports and binds the socket; it runs at the end of the load and again for each
 * new PC name. Outgoing data passes through Send, which reports failures. Incoming data is
 * filtered by Arrival into the list m_shown, and a one-shot timer later copies that list to the
 * screen, so reading and drawing run at separate rates.
 */
#include "Winsock_udp.h"

#include "Controls.h"
#include "Engineering_Tests.h"
#include "MessageBox.h"
#include "StationNetwork.h"
#include "StationState.h"

#include <QHostInfo>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("WinSock UDP");

QLineEdit *Box(QWidget *parent, const char *name, const QString &text, double left, double top,
               double width)
{
    auto *t = Make_Control<QLineEdit>(parent, QString::fromLatin1(name));
    t->setText(text);
    Place_Twips(t, left, top, width, 315);
    Set_Font_Size(t, 8);
    return t;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, double left,
                    double top, double width)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    Place_Twips(b, left, top, width, 375);
    Set_Font_Size(b, 8);
    return b;
}

// A station's address as the test PCs' file gives it; a name is looked up.
QHostAddress Station_Address(int station)
{
    // A station number outside 1 to Max_Station gives an empty text and so a null address, which
    // Send later reports; the range is checked before the array is indexed.
    const QString text = station >= 1 && station <= Max_Station
                             ? Station_IP_Address[size_t(station)].trimmed()
                             : QString();
    QHostAddress address(text);
    if (address.isNull() && !text.isEmpty()) {
        // Reached when the text is not a numeric address. The lookup blocks until it is answered,
        // and the first IPv4 result is taken because the socket is bound for IPv4. Without one the
        // null address is returned.
        for (const QHostAddress &a : QHostInfo::fromName(text).addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol)
                return a;
    }
    return address;
}

} // namespace

Winsock_udp::Winsock_udp()
    : Companion_Window(QStringLiteral("Winsock_udp"), QStringLiteral("WinSock UDP"), 500,
                       Form_Width, Form_Height)
{}

void Winsock_udp::Form_Load()
{
    // The window acts only on its buttons and arrivals: no refresh.
    Timer1->setEnabled(false);
    QWidget *c = TamskStretch1;
    Text1 = Make_Control<QTextEdit>(c, QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setFont(QFont(QStringLiteral("Courier New")));
    Place_Twips(Text1, 240, 240, 6720, 2160);
    Set_Font_Size(Text1, 8);
    Text3 = Box(c, "Text3", QStringLiteral("Text3"), 240, 2520, 4680);
    Command1 = Button(c, "Command1", "Send", 5160, 2490, 1800);
    Text2 = Box(c, "Text2", QStringLiteral("Text2"), 240, 3000, 4680);
    Command3 = Button(c, "Command3", "Send  ARRAY", 5160, 3210, 1800);
    Text4 = Box(c, "Text4", QStringLiteral("Text4"), 240, 3420, 4680);
    PC_name = Box(c, "PC_name", QStringLiteral("PC02"), 240, 3960, 1800);
    Command2 = Button(c, "Command2", "Set PC Name", 2160, 3930, 1800);
    clear = Button(c, "clear", "CLEAR", 5160, 3930, 1800);

    // Single shot: the first arrival to be shown starts it, later ones within the interval join
    // the same redraw, and it then rests until the next arrival.
    m_showTimer = new QTimer(this);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(Show_Interval);
    connect(m_showTimer, &QTimer::timeout, this, &Winsock_udp::Show_Arrivals);
    // One socket serves for the window's life; a change of peer closes and rebinds it, so the
    // readyRead connection stays valid.
    Winsock1 = new QUdpSocket(this);
    Winsock1->setObjectName(QStringLiteral("Winsock1"));
    connect(Winsock1, &QUdpSocket::readyRead, this, &Winsock_udp::Arrival);
    connect(Command1, &QPushButton::clicked, this, &Winsock_udp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Winsock_udp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Winsock_udp::Command3_Click);
    connect(clear, &QPushButton::clicked, this, &Winsock_udp::clear_Click);
    // The drawing's setting: test PC 1, local port 2000, remote port 2001.
    Set_Peer(Udp_Setting_For(QStringLiteral("PC02")));
}

// The offset is added to all three ports alike: with an offset of 100, local port 2000 becomes
// 2100. Both ends therefore need the same offset to meet.
void Winsock_udp::Set_Peer(const Udp_Setting &setting)
{
    m_remoteHost = Station_Address(setting.station);
    m_remotePort = setting.remotePort + Port_Offset();
    m_localPort = setting.localPort + Port_Offset();
    m_peerPort = setting.peerPort + Port_Offset();
    // A socket must be unconnected before it can be bound, so the earlier binding is dropped
    // first. If the new bind fails, the fields already describe the new peer, and "Set PC Name"
    // can be pressed again to retry.
    if (Winsock1->state() != QAbstractSocket::UnconnectedState)
        Winsock1->close();
    // Not shared: a second socket on the port would take some of the peer's
    // datagrams.
    if (!Winsock1->bind(QHostAddress::AnyIPv4, quint16(m_localPort),
                        QAbstractSocket::DontShareAddress))
        MsgBox(QStringLiteral("The UDP port %1 could not be opened: %2")
                   .arg(m_localPort)
                   .arg(Winsock1->errorString()),
               MsgButtons::OK, MsgIcon::Exclamation, Title);
}

void Winsock_udp::Command2_Click()
{
    Set_Peer(Udp_Setting_For(PC_name->text()));
}

void Winsock_udp::Send(const QByteArray &datagram)
{
    // The null test comes first, so no write is tried without an address. A write counts as sent
    // when the whole datagram was taken by the system; UDP gives no word on whether it arrived.
    const bool sent = !m_remoteHost.isNull()
                      && Winsock1->writeDatagram(datagram, m_remoteHost, quint16(m_remotePort))
                             == datagram.size();
    if (sent)
        return;
    // With a null address the socket was not used and has no error of its own to report, so the
    // reason is given here.
    const QString reason = m_remoteHost.isNull()
                               ? QStringLiteral("the test PC has no address in TCPIP_15.INI")
                               : Winsock1->errorString();
    MsgBox(QStringLiteral("The datagram could not be sent to port %1: %2")
               .arg(m_remotePort)
               .arg(reason),
           MsgButtons::OK, MsgIcon::Exclamation, Title);
}

void Winsock_udp::Command1_Click()
{
    // Latin-1 makes one byte of each character, so the datagram is as long as the text.
    Send(Text3->text().toLatin1());
}

void Winsock_udp::Command3_Click()
{
    // The two boxes show the test array as numbers and as bytes. They are filled before the send,
    // so they show it even if the send fails.
    Text2->setText(Udp_Singles_Text());
    Text4->setText(Udp_Bytes_Text());
    Send(Udp_Test_Bytes());
}

void Winsock_udp::Arrival()
{
    // At most a pass's worth: the socket tells again on the next pass while
    // datagrams wait, and the timers run in between.
    int read = 0;
    bool shown = false;
    while (read < Datagrams_Per_Pass && Winsock1->hasPendingDatagrams()) {
        const QNetworkDatagram d = Winsock1->receiveDatagram();
        // Counted before the filter, so datagrams from strangers use up the pass's limit too.
        ++read;
        // Only the peer's datagrams are shown; anything else is dropped.
        if (!d.isValid() || d.senderPort() != m_peerPort
            || !d.senderAddress().isEqual(m_remoteHost, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        m_shown.append(Datagram_Line(d.data()));
        shown = true;
    }
    // Updated before the early return, so a pass whose datagrams were all dropped is included.
    m_largestPass = std::max(m_largestPass, read);
    if (!shown)
        return;
    // The oldest lines go first: 100 held and 30 new make 130, so the first 30 are removed.
    if (m_shown.size() > Shown_Arrivals)
        m_shown.remove(0, m_shown.size() - Shown_Arrivals);
    // Text1 is laid out again at most every Show_Interval ms, however fast
    // datagrams come.
    if (!m_showTimer->isActive())
        m_showTimer->start();
}

void Winsock_udp::Show_Arrivals()
{
    // The whole text is replaced, and no separator is added between the lines. Moving the cursor
    // to the end keeps the newest arrival in view.
    Text1->setPlainText(m_shown.join(QString()));
    Text1->moveCursor(QTextCursor::End);
}

void Winsock_udp::clear_Click()
{
    // Arrivals still waiting for the timer are discarded as well, and stopping it gives the next
    // arrival a full interval again.
    m_shown.clear();
    m_showTimer->stop();
    Text1->clear();
}
