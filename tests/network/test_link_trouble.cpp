// The links under trouble, on loopback: one end real (a host or a student
// station in this process), the other played by plain sockets. A student
// whose uplinks the host does not take says so and recovers; its uplinks
// leave from its own address; connections that greet at once do not take a
// link from each other; a station that refuses a downlink tells the host,
// which notes it; every burst of dropped log lines has its note.
#include "ClassroomPorts.h"
#include "ExerciseLog.h"
#include "FakeModel.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "ModelCycle.h"
#include "Note_Capture.h"
#include "StationNetwork.h"
#include "StationState.h"

#include "TempInstall.h"
#include "Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

bool Wait_For(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// Lets the event loop run for ms: the quiet between two things a test does.
void Run_Events_For(int ms)
{
    Wait_For([] { return false; }, ms);
}

// One claimed offset for this test program, held until it ends.
int Port_Offset_Of_This_Program()
{
    static const Free_Ports block;
    return block.Offset();
}


// The lines of the open exercise log after its header (ten lines, which a
// station without instructor rights does not write).
QStringList Logged_Lines()
{
    if (!Load_Log_Text(Log_Path + Log_File_Name))
        return {};
    QStringList lines = Log_View_Text.mid(1).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines.mid(Instructor_PC != 0 ? 10 : 0);
}

int Logged(const char *part)
{
    return int(Logged_Lines().filter(QLatin1String(part)).size());
}

const QByteArray Status = "INST" + QByteArray(48, '0') + QByteArray(16, 'T') + QByteArray(16, 'F')
                          + QByteArray(96, '0') + "TF_END";

class LinkTrouble : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Close_Station_Sockets();
        Reset_Station_State();
        Reset_Group_Tables();
        Set_Port_Offset(Port_Offset_Of_This_Program());
        Networked = -1;
        Host_IP_Address = Loopback;
        for (int s = 1; s <= 15; ++s) {
            Station_IP_Address[s] = Loopback;
            Station_Present[s] = -1;
        }
    }
    void TearDown() override
    {
        Close_Log_File();
        Close_Station_Sockets();
        Reset_Station_State();
        Reset_Group_Tables();
        I_am_running_model = 0;
        Before_Log_Closes = nullptr;
    }
};

// The host's end of station 5's uplinks, uplink by uplink: taken (its
// greeting back), closed (at once, or after a newcomer's wait), held without
// a word (another program, or a host of the plain protocol), or refused
// (nothing listens).
struct Host_Uplinks {
    enum Answer { Take, Refuse_At_Once, Refuse_After_Wait, Hold_Silent, Not_Listening };
    Answer answer[2] = {Take, Take};
    QTcpServer rx[2];
    std::vector<std::unique_ptr<QTcpSocket>> taken[2];
    int refused[2] = {};
    QByteArray got; // what came on uplink 0 after the greeting

    Host_Uplinks(Answer up0, Answer up1)
    {
        answer[0] = up0;
        answer[1] = up1;
        for (int i = 0; i < 2; ++i) {
            QObject::connect(&rx[i], &QTcpServer::newConnection, &rx[i], [this, i] {
                while (QTcpSocket *s = rx[i].nextPendingConnection())
                    Answer_Connection(i, s);
            });
            if (answer[i] != Not_Listening)
                Listen(i);
        }
    }
    void Listen(int i)
    {
        if (!rx[i].isListening())
            rx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i)));
    }
    // From now on the host takes both: it listens, and what another program
    // held is let go.
    void Take_From_Now()
    {
        for (int i = 0; i < 2; ++i) {
            answer[i] = Take;
            Listen(i);
            taken[i].clear();
        }
    }
    void Answer_Connection(int i, QTcpSocket *s)
    {
        if (answer[i] == Take || answer[i] == Hold_Silent) {
            if (answer[i] == Take)
                s->write(Link_Greeting(0));
            if (i == 0)
                QObject::connect(s, &QTcpSocket::readyRead, s,
                                 [this, s] { got += s->readAll(); });
            taken[i].emplace_back(s);
            return;
        }
        ++refused[i];
        if (answer[i] == Refuse_At_Once) {
            s->abort();
            s->deleteLater();
        } else {
            QTimer::singleShot(Newcomer_Wait_Ms, s, [s] {
                s->abort();
                s->deleteLater();
            });
        }
    }
};

// The host's three downlinks to station 5, and its status strings on
// downlink 2 every 250 ms, so that the host is heard all along; a host of
// this system makes itself known first on each, one of the plain protocol
// does not.
struct Host_Downlinks {
    QTcpSocket down[3];
    QTimer ticks;

    explicit Host_Downlinks(bool greets)
    {
        for (int k = 0; k < 3; ++k) {
            down[k].connectToHost(Loopback, quint16(Station_Listen_Port(12 + k)));
            if (greets)
                down[k].write(Link_Greeting(0));
        }
        down[2].write(Status);
        QObject::connect(&ticks, &QTimer::timeout, &ticks, [this] { down[2].write(Status); });
        ticks.start(250);
    }
};

} // namespace

// A student station's word on its link to the host follows what it knows.
// Its downlinks in and the host's status strings coming, uplinks that the
// host refuses (nothing listens), closes (at once, as from an address not
// the station's, or after a newcomer's wait, as while another holds them),
// or that another program holds without the greeting back of a host that
// greets on the downlinks, one uplink or both: it says "Link to host down"
// and logs the fall once, with what became of each uplink, however often it
// tries again; once the host takes them it says nothing, logs that the link
// is back, and its commands reach the host. A host of the plain protocol,
// which greets on no link, takes the uplinks that hold: the station never
// says its link is down, and its commands reach that host.
TEST_F(LinkTrouble, AStudentSaysItsLinkToTheHostIsDownOnlyWhenItIs)
{
    using H = Host_Uplinks;
    const struct {
        const char *name;
        H::Answer up0, up1;
        bool hostGreets;    // the host makes itself known on the downlinks
        const char *logged; // the fall's line; nothing for a link never down
    } cases[] = {
        {"both refused", H::Not_Listening, H::Not_Listening, true, "(uplinks 0 and 1 refused)"},
        {"both closed at once", H::Refuse_At_Once, H::Refuse_At_Once, true,
         "(uplinks 0 and 1 closed by the host)"},
        {"both closed after a newcomer's wait", H::Refuse_After_Wait, H::Refuse_After_Wait, true,
         "(uplinks 0 and 1 closed by the host)"},
        {"uplink 1 closed", H::Take, H::Refuse_At_Once, true, "(uplink 1 closed by the host)"},
        {"both held by another program", H::Hold_Silent, H::Hold_Silent, true,
         "(uplinks 0 and 1 not taken by the host)"},
        {"a host of the plain protocol", H::Hold_Silent, H::Hold_Silent, false, nullptr},
        {"a host of the plain protocol refusing", H::Not_Listening, H::Not_Listening, false,
         "(uplinks 0 and 1 refused)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Close_Log_File();
        Close_Station_Sockets();
        TempInstall install(QStringLiteral("classroom/student1"));
        Note_Capture capture;
        This_PC_number = 5;
        Instructor_PC = 0;
        Host_PC = 0;
        Host_Uplinks host(c.up0, c.up1);
        tcpip_initialise();
        Host_Downlinks downlinks(c.hostGreets);
        ASSERT_TRUE(Wait_For([] {
            return Client_Sock_Rx_Is_Connected(0) && Client_Sock_Rx_Is_Connected(1)
                   && Client_Sock_Rx_Is_Connected(2);
        }));
        Open_Session_Log();
        ASSERT_EQ(Log_File_Open, 255);

        if (!c.logged) {
            // Longer than an uplink out before it is said, and a retry after it.
            bool saidDown = false;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, &look, [&] {
                saidDown = saidDown || Host_Link_Status() == QLatin1String(Host_Link_Down_Text);
            });
            look.start(20);
            ASSERT_TRUE(Run_Timers_Due_Within(Link_Silence_Ms + 2 * Link_Retry_Ms));
            EXPECT_FALSE(saidDown);
            EXPECT_TRUE(Host_Link_Status().isEmpty()) << Host_Link_Status().toStdString();
            EXPECT_EQ(Logged("NETWORK link to the host"), 0)
                << Logged_Lines().join('\n').toStdString();
            EXPECT_EQ(Note_Capture::Count("link to the host"), 0);
        } else {
            EXPECT_TRUE(Wait_For(
                [] { return Host_Link_Status() == QLatin1String(Host_Link_Down_Text); },
                Link_Silence_Ms + 2 * Link_Retry_Ms + 2000))
                << Host_Link_Status().toStdString();
            // Tried again until the host takes them; the fall logged once.
            const int refusedBefore = host.refused[1];
            ASSERT_TRUE(Wait_For([&] { return Logged("down") > 0; }, 3 * Link_Retry_Ms + 1000));
            if (c.up1 == H::Refuse_At_Once || c.up1 == H::Refuse_After_Wait)
                EXPECT_TRUE(Wait_For([&] { return host.refused[1] > refusedBefore; },
                                     2 * Link_Retry_Ms + 1000));
            EXPECT_EQ(Host_Link_Status(), QLatin1String(Host_Link_Down_Text));
            EXPECT_EQ(Logged("NETWORK link to the host down"), 1);
            EXPECT_EQ(Logged(c.logged), 1) << Logged_Lines().join('\n').toStdString();
            EXPECT_EQ(Logged("this station's commands are lost until it is back"), 1);
            EXPECT_EQ(Note_Capture::Count("link to the host down"), 1);

            host.Take_From_Now();
            EXPECT_TRUE(
                Wait_For([] { return Host_Link_Status().isEmpty(); }, 2 * Link_Retry_Ms + 2000))
                << Host_Link_Status().toStdString();
            EXPECT_EQ(Logged("NETWORK link to the host back"), 1);
            EXPECT_EQ(Logged("NETWORK link to the host down"), 1);
        }
        SendMessage(QStringLiteral("#SET_PCDI#00007#"));
        EXPECT_TRUE(Wait_For([&] { return host.got.endsWith("#SET_PCDI#00007#"); }))
            << "its commands reach the host";
        downlinks.ticks.stop();
        Close_Log_File();
    }
    Run_Flag_A = Run_Flag_B = 0;
}

// A student's uplinks leave from its own address in TCPIP_15.INI, which the
// host checks; an address the machine lacks leaves the choice to the system.
TEST_F(LinkTrouble, AStudentsUplinksLeaveFromItsOwnAddress)
{
    const struct {
        const char *own;
        const char *seen;
    } cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"192.0.2.7", "127.0.0.1"}, // a documentation address: none of this machine's
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.own);
        Close_Station_Sockets();
        This_PC_number = 5;
        Station_IP_Address[5] = QLatin1String(c.own);
        QTcpServer rx[2];
        QString seen[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(rx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i))));
            QObject::connect(&rx[i], &QTcpServer::newConnection, &rx[i], [&, i] {
                while (QTcpSocket *s = rx[i].nextPendingConnection()) {
                    seen[i] = s->peerAddress().toString();
                    s->setParent(&rx[i]);
                }
            });
        }
        tcpip_initialise();
        ASSERT_TRUE(Wait_For([&] { return !seen[0].isEmpty() && !seen[1].isEmpty(); }));
        EXPECT_EQ(seen[0], QLatin1String(c.seen));
        EXPECT_EQ(seen[1], QLatin1String(c.seen));
        Close_Station_Sockets();
    }
}

namespace {

bool Pressed(const FakeModel &model, int16_t input)
{
    return std::find(model.pcdi.begin(), model.pcdi.end(), std::make_pair(input, 1))
           != model.pcdi.end();
}

} // namespace

// Greeting newcomers that come together, on an uplink held by a peer of the
// plain protocol: one of them takes the link, once, and the others, finding
// a holder that greeted (though its greeting is not read yet), are closed.
TEST_F(LinkTrouble, GreetingNewcomersDoNotTakeTheLinkFromEachOther)
{
    for (const int count : {2, 20}) {
        SCOPED_TRACE(count);
        Close_Station_Sockets();
        FakeModel model;
        Note_Capture capture;
        This_PC_number = 0;
        Host_PC = -1;
        Instructor_PC = -1;
        I_am_running_model = -1;
        Host_Socket_Setup();
        const quint16 port = quint16(Host_Listen_Port(8)); // uplink 0 of station 5
        QTcpSocket plain;
        plain.connectToHost(Loopback, port);
        ASSERT_TRUE(plain.waitForConnected(2000));
        plain.write("#SET_PCDI#00099#");
        ASSERT_TRUE(Wait_For([&] { return Pressed(model, 99); }));

        // All connected and greeting before the host sees any of them.
        std::vector<std::unique_ptr<QTcpSocket>> newcomers;
        for (int n = 0; n < count; ++n) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(Loopback, port);
            ASSERT_TRUE(s->waitForConnected(2000));
            newcomers.push_back(std::move(s));
        }
        for (int n = 0; n < count; ++n) {
            newcomers[std::size_t(n)]->write(
                Link_Greeting(5) + QStringLiteral("#SET_PCDI#%1#").arg(100 + n, 5, 10, QLatin1Char('0')).toLatin1());
            newcomers[std::size_t(n)]->flush();
        }
        const auto connected = [&] {
            return int(std::count_if(newcomers.begin(), newcomers.end(), [](const auto &s) {
                return s->state() == QAbstractSocket::ConnectedState;
            }));
        };
        const auto pressed = [&] {
            int n = 0;
            for (int i = 0; i < count; ++i)
                n += Pressed(model, int16_t(100 + i));
            return n;
        };
        ASSERT_TRUE(Wait_For([&] { return connected() == 1 && pressed() == 1; },
                             Newcomer_Wait_Ms + 3000))
            << connected() << " connected, " << pressed() << " pressed";
        EXPECT_EQ(Note_Capture::Count("did not make itself known"), 1)
            << Note_Capture::notes.join('\n').toStdString();
        for (int i = 0; i < count; ++i) {
            if (newcomers[std::size_t(i)]->state() == QAbstractSocket::ConnectedState)
                EXPECT_TRUE(Pressed(model, int16_t(100 + i))) << "the one holding the link is read";
        }
        EXPECT_EQ(plain.state(), QAbstractSocket::UnconnectedState);
        Close_Station_Sockets();
        I_am_running_model = 0;
    }
}

// A station refuses a downlink while another connection that greeted as the
// host holds it, or one from an address not the host's; it says why on that
// connection before it closes it.
TEST_F(LinkTrouble, AStationSaysWhyItRefusesADownlink)
{
    const struct {
        const char *name;
        const char *host; // the host's address in the station's TCPIP_15.INI
        bool holder;      // another that greeted as the host holds the link
        QByteArray said;
    } cases[] = {
        {"another holds the link", "127.0.0.1", true, "#LINK_REFUSED#IN_USE#"},
        {"not from the host's address", "127.0.0.2", false, "#LINK_REFUSED#ADDRESS#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Close_Station_Sockets();
        This_PC_number = 5;
        Host_IP_Address = QLatin1String(c.host);
        tcpip_initialise();
        const quint16 port = quint16(Station_Listen_Port(13)); // downlink 1 of station 5
        QTcpSocket other;
        if (c.holder) {
            other.connectToHost(Loopback, port);
            ASSERT_TRUE(other.waitForConnected(2000));
            other.write(Link_Greeting(0));
            ASSERT_TRUE(Wait_For([] { return Client_Sock_Rx_Is_Connected(1); }));
        }
        QTcpSocket host;
        QByteArray got;
        QObject::connect(&host, &QTcpSocket::readyRead, &host, [&] { got += host.readAll(); });
        host.connectToHost(Loopback, port);
        ASSERT_TRUE(host.waitForConnected(2000));
        host.write(Link_Greeting(0));
        EXPECT_TRUE(Wait_For([&] { return host.state() == QAbstractSocket::UnconnectedState; },
                             Newcomer_Wait_Ms + 3000));
        got += host.readAll();
        EXPECT_EQ(got, c.said);
        Close_Station_Sockets();
        Host_IP_Address = Loopback;
    }
}

// The host whose downlinks a station refuses notes it for the station: the
// first refusal in the exercise log at once, the rest of the minute as one
// count, which goes in when the log closes.
TEST_F(LinkTrouble, TheHostNotesAStationsRefusalOfItsDownlinks)
{
    TempInstall install(QStringLiteral("classroom/host"));
    FakeModel model;
    Note_Capture capture;
    This_PC_number = 0;
    Host_PC = -1;
    Instructor_PC = -1;
    Host_Socket_Setup();
    Open_Session_Log();
    ASSERT_EQ(Log_File_Open, 255);
    Before_Log_Closes = Log_Pending_Network_Notes;

    // Station 5, its downlinks held by another that greeted as the host.
    QTcpServer rx[3];
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(rx[k].listen(QHostAddress(Loopback), quint16(Station_Listen_Port(12 + k))));
        QObject::connect(&rx[k], &QTcpServer::newConnection, &rx[k], [&, k] {
            while (QTcpSocket *s = rx[k].nextPendingConnection()) {
                s->write(Link_Refused_Text(Refused_In_Use));
                s->flush();
                s->abort(); // with the host's bytes unread
                s->deleteLater();
            }
        });
    }
    QTcpSocket up[2];
    for (int i = 0; i < 2; ++i) {
        up[i].connectToHost(Loopback, quint16(Host_Listen_Port(8 + i)));
        ASSERT_TRUE(up[i].waitForConnected(2000));
        up[i].write(Link_Greeting(5));
    }
    const char *said = "refused by station 5: another connection that made itself known as the "
                       "host holds the link";
    // Three downlinks a try: the second try is in once there are more than three.
    ASSERT_TRUE(Wait_For([&] { return Note_Capture::Count(said) > 3; }, 2 * Link_Retry_Ms + 2000))
        << "noted at each try: " << Note_Capture::notes.join('\n').toStdString();
    EXPECT_EQ(Logged("NETWORK downlink Host_sock_Tx("), 1) << Logged_Lines().join('\n').toStdString();
    EXPECT_EQ(Logged(said), 1);
    const QString path = Log_Path + Log_File_Name;
    Close_Log_File();
    ASSERT_TRUE(Load_Log_Text(path));
    EXPECT_TRUE(Log_View_Text.contains(QStringLiteral("NETWORK station 5: ")))
        << Log_View_Text.toStdString();
    EXPECT_TRUE(Log_View_Text.contains(
        QStringLiteral(" more notes in the last minute; the last: downlink Host_sock_Tx(")))
        << Log_View_Text.toStdString();
}

// Log lines beyond 20 a second from one station are dropped with a note for
// each burst: two bursts with a quiet gap between them give two notes.
TEST_F(LinkTrouble, EachBurstOfDroppedLogLinesHasItsNote)
{
    TempInstall install(QStringLiteral("classroom/host"));
    FakeModel model;
    Note_Capture capture;
    This_PC_number = 0;
    Host_PC = -1;
    Instructor_PC = -1;
    Host_Socket_Setup();
    Open_Session_Log();
    QTcpSocket up;
    up.connectToHost(Loopback, quint16(Host_Listen_Port(28))); // uplink 0 of station 15
    ASSERT_TRUE(up.waitForConnected(2000));
    QByteArray burst;
    for (int n = 1; n <= 2000; ++n)
        burst += "#SET_LOG#Line " + QByteArray::number(n) + "#x#";
    const char *note = "log lines from station 15 beyond 20 a second dropped";
    for (int b = 1; b <= 2; ++b) {
        SCOPED_TRACE(b);
        up.write(burst);
        up.flush();
        EXPECT_TRUE(Wait_For([&] { return Note_Capture::Count(note) == b; }))
            << Note_Capture::notes.join('\n').toStdString();
        EXPECT_EQ(Logged("[Trainee PC15]"), 20 * b);
        if (b == 1)
            Run_Events_For(2000); // longer than a second without lines
    }
}
