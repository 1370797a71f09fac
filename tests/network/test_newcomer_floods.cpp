// Floods of newcomers on loopback, against a real host or student station in
// this process: fast senders, each a thread of its own, that make themselves
// known as the link's station and then send 64 KB blocks as fast as they
// can, beside the connection that holds the link. A newcomer reads no more
// than its judgement needs and one that sends more is closed with a note, so
// the station's memory stays where it was and its thread answers; every
// connection closed gives its descriptor back. Of the thousands of notes the
// diagnostic output gets a few lines a peer a minute, which account for all.
#include "ClassroomPorts.h"
#include "FakeModel.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "ModelCycle.h"
#include "NetworkNotes.h"
#include "Process_Use.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "Tcp_Flood.h"
#include "Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

// Waits until done holds, the deletes put off till later done on the way.
bool Wait_Until(const std::function<bool()> &done, int ms = Long_Wait_Ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(5); // runs the deferred deletes too
    return done();
}

// One claimed offset for this test program's file, held until it ends.
int Flood_Port_Offset()
{
    static const Free_Ports block;
    return block.Offset();
}

// What the network notes meanwhile, and what the diagnostic output gets,
// counted as it comes by the parts of it a test asks after (the first line
// of each kept), not kept whole: a flood closes thousands of connections,
// each with its note, and a list of them would be this process's memory,
// which the tests judge as the station's. Every note given is counted
// (Noted), and every line the output got (Written, Qt's own among them); of
// the network's lines, each peer's first note of a minute counts one and a
// minute's count line the notes it counts (Accounted), so that once the
// counts are out the lines account for every note.
struct Said_Capture {
    struct Kind {
        QString part;
        int noted = 0;
        int written = 0;
        QString first;
    };
    static inline std::vector<Kind> kinds;
    static inline QStringList peers;     // the peers noted
    static inline qint64 notes = 0;      // every note given
    static inline qint64 lines = 0;      // the network's lines written
    static inline qint64 accounted = 0;  // the notes those lines account for
    QtMessageHandler previous;
    QElapsedTimer since;
    explicit Said_Capture(const QStringList &parts)
    {
        kinds.clear();
        peers.clear();
        notes = lines = accounted = 0;
        for (const QString &part : parts)
            kinds.push_back({part, 0, 0, {}});
        Network_Note_Counter = [](const QString &text, const QString &peer) {
            ++notes;
            if (!peers.contains(peer))
                peers << peer;
            for (Kind &k : kinds) {
                if (text.contains(k.part) && k.noted++ == 0 && k.first.isEmpty())
                    k.first = text;
            }
        };
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            for (Kind &k : kinds) {
                if (text.contains(k.part) && k.written++ == 0 && k.first.isEmpty())
                    k.first = text;
            }
            if (!text.startsWith(QLatin1String("network: ")))
                return;
            ++lines;
            static const QRegularExpression count(
                QStringLiteral("^network: [^:]+: (\\d+) more notes in the last minute"));
            const auto m = count.match(text);
            accounted += m.hasMatch() ? m.captured(1).toLongLong() : 1;
        });
        since.start();
    }
    ~Said_Capture()
    {
        qInstallMessageHandler(previous);
        Network_Note_Counter = nullptr;
    }
    static const Kind &Of(const QString &part)
    {
        const auto k = std::find_if(kinds.begin(), kinds.end(),
                                    [&part](const Kind &kind) { return kind.part == part; });
        EXPECT_NE(k, kinds.end()) << "not counted: " << part.toStdString();
        static const Kind none;
        return k == kinds.end() ? none : *k;
    }
    static int Noted(const QString &part) { return Of(part).noted; }
    static int Written(const QString &part) { return Of(part).written; }
    // The most lines the output may have had of the notes so far: a few a
    // peer a minute (the first note, then a count a minute).
    qint64 Lines_Allowed() const { return qint64(peers.size()) * (2 + since.elapsed() / 60000); }
};

// The station's thread and memory while a flood runs: every 50 ms the
// resident memory, and the longest the thread ran between two looks (the
// time it ran, not the time a busy machine kept it waiting).
class Station_Watch
{
public:
    Station_Watch()
    {
        m_lastRan = Thread_Ran_Ms();
        m_topMB = Resident_MB_Of();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const double ran = Thread_Ran_Ms();
            m_longestMs = std::max(m_longestMs, ran - m_lastRan);
            m_lastRan = ran;
            m_topMB = std::max(m_topMB, Resident_MB_Of());
            ++m_looks;
        });
        m_timer.start(50);
    }
    double Longest_Run_Ms() const { return m_longestMs; }
    double Top_MB() const { return m_topMB; }
    int Looks() const { return m_looks; }

private:
    QTimer m_timer;
    double m_lastRan = 0;
    double m_longestMs = 0;
    double m_topMB = 0;
    int m_looks = 0;
};

bool Pressed(const FakeModel &model, int16_t input)
{
    return std::find(model.pcdi.begin(), model.pcdi.end(), std::make_pair(input, 1))
           != model.pcdi.end();
}

QByteArray Press_Command(int16_t input)
{
    return QStringLiteral("#SET_PCDI#%1#").arg(input, 5, 10, QLatin1Char('0')).toLatin1();
}

class NewcomerFloods : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Close_Station_Sockets();
        Reset_Station_State();
        Reset_Group_Tables();
        Set_Port_Offset(Flood_Port_Offset());
        Networked = -1;
        Host_IP_Address = Loopback;
        for (int s = 1; s <= 15; ++s) {
            Station_IP_Address[s] = Loopback;
            Station_Present[s] = -1;
        }
    }
    void TearDown() override
    {
        Close_Station_Sockets();
        Settle_Events();
        Reset_Station_State();
        Reset_Group_Tables();
        I_am_running_model = 0;
    }

    // The host, its model running, with station 5's uplink 0 held by the
    // station, which has made itself known; the holder is returned.
    std::unique_ptr<QTcpSocket> Host_With_Station_5(FakeModel &model)
    {
        This_PC_number = 0;
        Host_PC = -1;
        Instructor_PC = -1;
        I_am_running_model = -1;
        Host_Socket_Setup();
        auto holder = std::make_unique<QTcpSocket>();
        holder->connectToHost(Loopback, quint16(Host_Listen_Port(8)));
        EXPECT_TRUE(holder->waitForConnected(Long_Wait_Ms));
        holder->write(Link_Greeting(5) + Press_Command(99));
        EXPECT_TRUE(Wait_Until([&] { return Pressed(model, 99); }));
        return holder;
    }

    // Station 5, its uplinks taken by a host played here, with its downlink 2
    // held by that host, which has made itself known; the holder is
    // returned, and the host's listeners kept in uplinks.
    std::unique_ptr<QTcpSocket>
    Station_5_With_Its_Host(FakeModel &model, std::vector<std::unique_ptr<QTcpServer>> &uplinks)
    {
        This_PC_number = 5;
        Host_PC = 0;
        Instructor_PC = 0;
        for (int i = 0; i < 2; ++i) {
            auto rx = std::make_unique<QTcpServer>();
            EXPECT_TRUE(rx->listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i))));
            QTcpServer *server = rx.get();
            QObject::connect(server, &QTcpServer::newConnection, server, [server] {
                while (QTcpSocket *s = server->nextPendingConnection())
                    s->write(Link_Greeting(0));
            });
            uplinks.push_back(std::move(rx));
        }
        tcpip_initialise();
        auto holder = std::make_unique<QTcpSocket>();
        holder->connectToHost(Loopback, quint16(Station_Listen_Port(14)));
        EXPECT_TRUE(holder->waitForConnected(Long_Wait_Ms));
        holder->write(Link_Greeting(0) + Press_Command(99));
        EXPECT_TRUE(Wait_Until([&] { return Pressed(model, 99); }));
        return holder;
    }
};

} // namespace

// Newcomers that make themselves known as the link's station and then send
// far more than any text while they wait, on a host's uplink and on a
// student's downlink, one of them and many at once: each is closed with its
// note (for what it sent, or for waiting beyond the sixteen a link keeps,
// the diagnostic output getting the first and a count a minute), the
// station's memory stays within a few MB of what it was, before and
// after, its thread never runs a tick's length at a stretch, and the
// connection holding the link keeps it and is read as before.
TEST_F(NewcomerFloods, NewcomersThatSendFarMoreThanATextAreClosedAndTheStationStaysAsItWas)
{
    const struct {
        const char *name;
        bool uplink; // the host's uplink 0 of station 5, else station 5's downlink 2
        int senders;
    } cases[] = {
        {"one on an uplink", true, 1},
        {"sixteen on an uplink", true, 16},
        {"forty-eight on an uplink", true, 48},
        {"one on a downlink", false, 1},
        {"sixteen on a downlink", false, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Close_Station_Sockets();
        Settle_Events();
        FakeModel model;
        std::vector<std::unique_ptr<QTcpServer>> hostUplinks;
        auto holder = c.uplink ? Host_With_Station_5(model)
                               : Station_5_With_Its_Host(model, hostUplinks);
        ASSERT_TRUE(Pressed(model, 99));
        const QString link = c.uplink ? QStringLiteral("uplink HostSockRx(8): ")
                                      : QStringLiteral("downlink Client_Sock_Rx(2): ");
        Settle_Events();
        const double beforeMB = Resident_MB_Of();
        const QString sentMore =
            QStringLiteral("sent more than any text while it waited for the link; closed");
        Said_Capture said({link, sentMore, QStringLiteral("takes it"),
                           QStringLiteral("device not open")});
        {
            Station_Watch watch;
            const quint16 port =
                quint16(c.uplink ? Host_Listen_Port(8) : Station_Listen_Port(14));
            Tcp_Flood flood(port, c.senders, Link_Greeting(c.uplink ? 5 : 0));
            // Each sender closed a few times over, the flood's bytes far
            // beyond what a station could keep of them, and the station
            // watched for a second of its ticks and more.
            const int closes = std::max(3 * c.senders, 20);
            EXPECT_TRUE(Wait_Until([&] {
                return flood.Closed() >= closes && flood.Sent() > 64 * 1024 * 1024
                       && watch.Looks() >= 20;
            })) << flood.Closed() << " closed, " << flood.Sent() << " bytes";
            flood.Stop();
            Settle_Events();
            EXPECT_GE(Said_Capture::Noted(link), flood.Closed())
                << "each close with its note: " << flood.Closed() << " closed";
            EXPECT_GE(Said_Capture::Noted(sentMore), 1);
            EXPECT_LE(Said_Capture::lines, said.Lines_Allowed())
                << Said_Capture::notes << " notes of " << Said_Capture::peers.size() << " peers";
            EXPECT_LT(watch.Longest_Run_Ms(), 250) << "the station's thread answers within a tick";
            EXPECT_LT(watch.Top_MB(), beforeMB + 8)
                << beforeMB << " MB before, " << watch.Top_MB() << " MB at most";
        }
        EXPECT_LT(Resident_MB_Of(), beforeMB + 4) << beforeMB << " MB before";
        EXPECT_EQ(Said_Capture::Noted(QStringLiteral("takes it")), 0) << "the link keeps its holder";
        EXPECT_EQ(Said_Capture::Written(QStringLiteral("device not open")), 0);
        // The counts of the minute out: the lines account for every note.
        Log_Pending_Network_Notes();
        EXPECT_EQ(Said_Capture::accounted, Said_Capture::notes) << Said_Capture::lines << " lines";
        holder->write(Press_Command(100));
        EXPECT_TRUE(Wait_Until([&] { return Pressed(model, 100); })) << "the holder is read";
        EXPECT_EQ(holder->state(), QAbstractSocket::ConnectedState);
        holder.reset();
        Close_Station_Sockets();
    }
}

// The host, idle, then flooded again and again: greeting newcomers beside a
// held uplink, newcomers that take the uplinks of stations that are not up
// (whose downlinks the host then tries, refused), the plain protocol's
// garbage on a link taken, and strangers that say nothing. After each flood
// the host holds the descriptors it held idle, and no closed connection was
// read.
TEST_F(NewcomerFloods, AfterRepeatedFloodsTheHostHoldsTheDescriptorsItHeldIdle)
{
    FakeModel model;
    auto holder = Host_With_Station_5(model);
    // Station 7's downlink 0 takes the host's connection and closes it at
    // once (its other downlinks refuse), so that the host's tries are seen.
    QTcpServer station7;
    ASSERT_TRUE(station7.listen(QHostAddress(Loopback), quint16(Station_Listen_Port(18))));
    int tried = 0;
    QObject::connect(&station7, &QTcpServer::newConnection, &station7, [&] {
        while (QTcpSocket *s = station7.nextPendingConnection()) {
            ++tried;
            s->abort();
            s->deleteLater();
        }
    });
    Settle_Events();
    const int idle = Descriptors_Of();
    ASSERT_GT(idle, 0);
    Said_Capture said({QStringLiteral("device not open"),
                       QStringLiteral("sent more than any valid text without an end")});
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        {
            std::vector<std::unique_ptr<Tcp_Flood>> floods;
            floods.push_back(std::make_unique<Tcp_Flood>(quint16(Host_Listen_Port(8)), 8,
                                                         Link_Greeting(5)));
            // Station 7's uplink 1 and station 8's uplink 0, their stations
            // not up: the first to come takes each, and the host connects
            // station 7's downlinks.
            floods.push_back(std::make_unique<Tcp_Flood>(quint16(Host_Listen_Port(13)), 8,
                                                         Link_Greeting(7)));
            floods.push_back(std::make_unique<Tcp_Flood>(quint16(Host_Listen_Port(14)), 4,
                                                         QByteArray()));
            const auto closed = [&floods] {
                int n = 0;
                for (const auto &f : floods)
                    n += f->Closed();
                return n;
            };
            const int triedBefore = tried;
            EXPECT_TRUE(Wait_Until([&] { return closed() >= 300 && tried > triedBefore; }))
                << closed() << " closed, " << tried - triedBefore << " downlinks tried";
            for (auto &f : floods)
                f->Stop();
        }
        EXPECT_TRUE(Wait_Until([idle] { return Descriptors_Of() == idle; }))
            << Descriptors_Of() << " descriptors held, " << idle << " idle";
        EXPECT_EQ(Said_Capture::Written(QStringLiteral("device not open")), 0)
            << Said_Capture::Of(QStringLiteral("device not open")).first.toStdString();
        EXPECT_LE(Said_Capture::lines, said.Lines_Allowed())
            << Said_Capture::notes << " notes of " << Said_Capture::peers.size() << " peers";
    }
    EXPECT_GT(Said_Capture::Noted(QStringLiteral("sent more than any valid text without an end")),
              0);
    Log_Pending_Network_Notes();
    EXPECT_EQ(Said_Capture::accounted, Said_Capture::notes) << Said_Capture::lines << " lines";
    holder->write(Press_Command(100));
    EXPECT_TRUE(Wait_Until([&] { return Pressed(model, 100); })) << "the holder is read";
}
