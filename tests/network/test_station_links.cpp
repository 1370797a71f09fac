// The station links on loopback: a real host or student station end in this
// process, the other ends played by plain sockets.
#include "ExerciseLog.h"
#include "FakeModel.h"
#include "GroupTables.h"
#include "LinkClaim.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "PlantArrays.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "VB.h"

#include "ClassroomPorts.h"
#include "Note_Capture.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"
#include "Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

bool Wait_For(const std::function<bool()> &done, int ms = Long_Wait_Ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// The time this thread has run, in ms.
qint64 Thread_Ran_Ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}


// A model library that keeps the reals of the real frames it is given, laid
// out as 900 reals, 900 limits, 100 LNG reals and 8 plot values from
// character 7, and gives them back in its read-out.
struct Frame_Model {
    static inline float reals[900 + 900 + 100 + 8];
    ModelApi previous;
    Frame_Model()
    {
        std::fill(std::begin(reals), std::end(reals), 0.0f);
        ModelApi api;
        api.set_R_string_VRX = [](char *f) { std::memcpy(reals, f + 6, sizeof reals); };
        api.get_reals_VRX = [](uint8_t *, float *r, float *h, float *p, float *l) {
            std::memcpy(r, reals, 900 * sizeof(float));
            std::memcpy(h, reals + 900, 900 * sizeof(float));
            std::memcpy(l, reals + 1800, 100 * sizeof(float));
            std::memcpy(p, reals + 1900, 8 * sizeof(float));
        };
        previous = Set_Model_Api(api);
    }
    ~Frame_Model() { Set_Model_Api(previous); }
    static QByteArray Frame(const std::function<float(int)> &value)
    {
        float r[900 + 900 + 100 + 8];
        for (int i = 0; i < int(std::size(r)); ++i)
            r[i] = value(i);
        QByteArray f(Real_Frame_Length, '\0');
        f.replace(0, 4, "SSLO");
        f[4] = 'R';
        std::memcpy(f.data() + 6, r, sizeof r);
        f.replace(Real_Frame_Length - 4, 4, "_END");
        return f;
    }
};

// The student end of station s, without any of the program.
struct Fake_Station {
    int s;
    std::unique_ptr<QTcpServer> rx[3];
    QTcpSocket *down[3] = {};
    QByteArray got[3];
    std::unique_ptr<QTcpSocket> up[2];

    explicit Fake_Station(int station) : s(station) {}
    void Start()
    {
        for (int k = 0; k < 3; ++k) {
            got[k].clear();
            rx[k] = std::make_unique<QTcpServer>();
            rx[k]->listen(QHostAddress(Loopback), quint16(Station_Listen_Port(3 * (s - 1) + k)));
            QObject::connect(rx[k].get(), &QTcpServer::newConnection, rx[k].get(), [this, k] {
                down[k] = rx[k]->nextPendingConnection();
                // What the host sends after it made itself known.
                QObject::connect(down[k], &QTcpSocket::readyRead, down[k], [this, k] {
                    got[k] += down[k]->readAll();
                    if (got[k].startsWith(Link_Greeting(0)))
                        got[k].remove(0, Link_Greeting_Length);
                });
            });
        }
        for (int i = 0; i < 2; ++i) {
            up[i] = std::make_unique<QTcpSocket>();
            up[i]->connectToHost(Loopback, quint16(Host_Listen_Port(2 * (s - 1) + i)));
            up[i]->waitForConnected(2000);
        }
    }
    void Stop()
    {
        for (auto &u : up)
            u.reset();
        for (int k = 0; k < 3; ++k) {
            down[k] = nullptr;
            rx[k].reset(); // its connections go with it
        }
    }
    bool Links_Up() const
    {
        for (int k = 0; k < 3; ++k) {
            if (HostSockTxConnected[3 * (s - 1) + k] != 255)
                return false;
        }
        return true;
    }
};

// Plays the host's three downlinks to this station, s; true once all are in.
bool Connect_Downlinks_Of(int s, QTcpSocket (&down)[3])
{
    for (int k = 0; k < 3; ++k)
        down[k].connectToHost(Loopback, quint16(Station_Listen_Port(3 * (s - 1) + k)));
    return Wait_For([] {
        return Client_Sock_Rx_Is_Connected(0) && Client_Sock_Rx_Is_Connected(1)
               && Client_Sock_Rx_Is_Connected(2);
    });
}

// The host's listeners for station s's uplinks, which take each connection
// as the host does: its greeting back, so the station counts its uplinks in.
struct Greeting_Host_Uplinks {
    QTcpServer rx[2];
    explicit Greeting_Host_Uplinks(int s)
    {
        for (int i = 0; i < 2; ++i) {
            rx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(2 * (s - 1) + i)));
            QObject::connect(&rx[i], &QTcpServer::newConnection, &rx[i], [this, i] {
                while (QTcpSocket *c = rx[i].nextPendingConnection()) {
                    c->setParent(&rx[i]);
                    c->write(Link_Greeting(0));
                }
            });
        }
    }
};

class Links : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Close_Station_Sockets();
        Reset_Station_State();
        Reset_Group_Tables();
        ASSERT_TRUE(ports.Claimed());
        Set_Port_Offset(ports.Offset());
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
        Reset_Station_State();
        Reset_Group_Tables();
        I_am_running_model = 0;
    }
    // Every port of the classroom, this test's alone while it runs.
    const Free_Ports ports;
};

} // namespace

TEST_F(Links, HostRelaysToTheLeaderRefusesStrangersAndTakesARestartedStation)
{
    This_PC_number = 0;
    Host_PC = -1;
    Station_IP_Address[3] = QStringLiteral("127.0.0.2"); // station 3 lives elsewhere
    Host_Socket_Setup();

    Fake_Station four(4), seven(7), impostor(3);
    four.Start();
    seven.Start();
    ASSERT_TRUE(Wait_For([&] { return four.Links_Up() && seven.Links_Up(); }));
    EXPECT_EQ(PC_is_CONNECTED[4], -1);

    // Uplinks of station 3 from an address that is not station 3's are closed.
    impostor.Start();
    EXPECT_TRUE(Wait_For([&] {
        return impostor.up[0]->state() == QAbstractSocket::UnconnectedState
               && impostor.up[1]->state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_FALSE(HostSockRx_Is_Connected(4));
    EXPECT_EQ(HostSockTxConnected[6], 0);

    // Host in group 2; stations 4 and 7 in group 3, which 4 leads.
    PC_Group_number[0] = 2;
    PC_Group_number[4] = 3;
    PC_Group_number[7] = 3;
    Rebuild_Group_Tables();
    ASSERT_FALSE(I_am_running_model);
    // The second command in two pieces: its end goes once the host has read
    // and relayed what came before it.
    seven.up[0]->write("#SET_PCDI#00012#RETRY_ME#SET_");
    seven.up[0]->flush();
    ASSERT_TRUE(Wait_For([&] { return four.got[2] == "#SET_PCDI#00012#"; }))
        << four.got[2].toStdString();
    seven.up[0]->write("CV#00061#00200#");
    EXPECT_TRUE(Wait_For([&] { return four.got[2] == "#SET_PCDI#00012##SET_CV#00061#00200#"; }))
        << four.got[2].toStdString();

    // The status string reaches both on their downlink 2.
    four.got[2].clear();
    tcpip_send_Instructor_String(11);
    tcpip_send_Instructor_String(20);
    EXPECT_TRUE(Wait_For([&] { return four.got[2].size() == 186 && seven.got[2].size() == 186; }));
    EXPECT_EQ(seven.got[2].mid(25, 3), QByteArray("003")); // station 7's group

    // Station 4 restarts: its marks go, and it joins again.
    four.Stop();
    EXPECT_TRUE(Wait_For([&] { return HostSockTxConnected[9] == 0 && PC_is_CONNECTED[4] == 0; }));
    four.Start();
    ASSERT_TRUE(Wait_For([&] { return four.Links_Up(); }));
    tcpip_send_Instructor_String(11);
    EXPECT_TRUE(Wait_For([&] { return four.got[2].startsWith("INST"); }));

    // A link that sends more than any valid text without an end is dropped.
    seven.up[0]->write(QByteArray(6000, 'z'));
    EXPECT_TRUE(Wait_For(
        [&] { return seven.up[0]->state() == QAbstractSocket::UnconnectedState; }));
}

// The host writes straight to its downlinks; what a station's connection
// cannot take at once waits and follows, so a station that falls behind in
// reading still gets every frame whole and in order.
// Real frames numbered from 0 (the number after the marker, the rest one
// letter a frame), and the check that frames 0 to count-1 arrived whole and in
// order.
namespace {
int Numbered_Sent = 0;

// Numbering starts again from 0.
ModelApi Numbered_Frames_Api()
{
    Numbered_Sent = 0;
    ModelApi api = Model();
    api.get_R_string_VRX = [](char *frame) {
        std::memset(frame + 4, 'a' + Numbered_Sent % 26, Real_Frame_Length - 8);
        std::snprintf(frame + 4, 8, "%07d", Numbered_Sent);
    };
    return api;
}

void Expect_Numbered_Frames(const std::vector<Link_Message> &frames, int count)
{
    ASSERT_EQ(frames.size(), size_t(count));
    for (int n = 0; n < count; ++n) {
        const QByteArray &f = frames[size_t(n)].text;
        ASSERT_EQ(f.size(), Real_Frame_Length) << n;
        EXPECT_EQ(f.mid(4, 7).toInt(), n);
        EXPECT_TRUE(f.startsWith("SSLO") && f.endsWith("_END")) << n;
        EXPECT_EQ(f.count(char('a' + n % 26)), Real_Frame_Length - 16) << n;
    }
}

// 4.5 MB a round: beyond what a loopback connection holds (about 4 MB here),
// so the last half megabyte waits in the host, within its backlog of 1 MB.
constexpr int Frames_A_Round = 560;

// The host sends rounds of numbered real frames on station 4's downlink 0; the
// station does not read while the host sends, and reads all of a round before
// the next one is sent. What arrived is left in frames.
void Send_Rounds_To_A_Station_Behind(int rounds, std::vector<Link_Message> &frames)
{
    int &sent = Numbered_Sent;
    const ModelApi previous = Set_Model_Api(Numbered_Frames_Api());
    This_PC_number = 0;
    Host_PC = -1;
    Host_Socket_Setup();
    Fake_Station four(4);
    four.Start();
    ASSERT_TRUE(Wait_For([&] { return four.Links_Up() && four.down[0]; }));
    QObject::disconnect(four.down[0], &QTcpSocket::readyRead, nullptr, nullptr);
    Link_Stream stream(Link_Kinds{false, Real_Frame_Length, false});
    for (int round = 1; round <= rounds; ++round) {
        const size_t total = size_t(round * Frames_A_Round);
        for (; sent < round * Frames_A_Round; ++sent)
            tcpip_send_array_single(9, 4);
        Wait_For([&] {
            stream.Append(four.down[0]->readAll(), frames);
            return frames.size() >= total;
        }, 10000);
        EXPECT_EQ(frames.size(), total) << "round " << round;
        EXPECT_EQ(HostSockTxConnected[9], 255) << "round " << round;
    }
    Set_Model_Api(previous);
}
} // namespace

TEST_F(Links, AStationThatFallsBehindGetsEveryFrameWholeAndInOrder)
{
    std::vector<Link_Message> frames;
    Send_Rounds_To_A_Station_Behind(1, frames);
    Expect_Numbered_Frames(frames, Frames_A_Round);
}

// A frame the connection takes only in part is finished from the host's own
// store, and the frames after it wait behind it; once the station has caught
// up, the host writes straight to the connection again. Every round goes from
// straight writes through a part write to waiting frames and back.
TEST_F(Links, FramesAfterAPartWriteFollowItWholeRoundAfterRound)
{
    std::vector<Link_Message> frames;
    Send_Rounds_To_A_Station_Behind(3, frames);
    Expect_Numbered_Frames(frames, 3 * Frames_A_Round);
}

TEST_F(Links, StudentStationTakesStatusCommandsAndFramesInAnyPieces)
{
    This_PC_number = 5;
    FakeModel model;
    QTcpServer hostRx[2];
    QTcpSocket *hostUp[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(hostRx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i))));
        QObject::connect(&hostRx[i], &QTcpServer::newConnection, &hostRx[i],
                         [&, i] {
                             // The station's own uplink only: a second caller is shut.
                             QTcpSocket *s = hostRx[i].nextPendingConnection();
                             if (hostUp[i])
                                 s->abort();
                             else
                                 hostUp[i] = s;
                         });
    }
    tcpip_initialise();
    ASSERT_TRUE(Wait_For([&] { return hostUp[0] && hostUp[1] && Client_Tx_Connected == 255; }));

    QTcpSocket down[3];
    ASSERT_TRUE(Connect_Downlinks_Of(5, down));
    EXPECT_EQ(PC_is_CONNECTED[5], -1);

    // A status string and a command in one write: both are taken.
    QByteArray status = "INST" + QByteArray(48, '0') + QByteArray(16, 'T') + QByteArray(16, 'F')
                        + QByteArray(96, '0') + "TF_END";
    status.replace(4 + 3 * 5, 3, "004");
    down[2].write(status + "#SET_PCDI#00012#");
    // A real frame in three pieces.
    QByteArray frame(8004, 'r');
    frame.replace(0, 4, "SSLO");
    frame.replace(8000, 4, "_END");
    for (int at = 0; at < frame.size(); at += 2920) {
        down[0].write(frame.mid(at, 2920));
        down[0].flush();
        Wait_For([] { return false; }, 10);
    }
    EXPECT_TRUE(Wait_For([&] {
        return model.Count("set_R_string_VRX") == 1 && model.Count("set_PCDI_VRX") == 1;
    }));
    EXPECT_EQ(PC_Group_number[5], 4);
    EXPECT_EQ(Run_Flag_A, 255);

    // A command from this station goes up its command uplink.
    QByteArray up;
    QObject::connect(hostUp[0], &QTcpSocket::readyRead, hostUp[0], [&] { up += hostUp[0]->readAll(); });
    SendMessage(QStringLiteral("#SET_PCDI#00007#"));
    EXPECT_TRUE(Wait_For([&] { return up == Link_Greeting(5) + "#SET_PCDI#00007#"; }))
        << "it made itself known first";

    // The host goes and comes back: the uplinks connect again by themselves.
    delete hostUp[0];
    delete hostUp[1];
    hostUp[0] = hostUp[1] = nullptr;
    EXPECT_TRUE(Wait_For([] { return Client_Tx_Connected == 0; }));
    EXPECT_TRUE(Wait_For([&] { return hostUp[0] && hostUp[1]; }, 8000));
    Run_Flag_A = Run_Flag_B = 0;
}

TEST_F(Links, HostRefusesTheUplinksOfAStationNotMarkedPresent)
{
    FakeModel model;
    This_PC_number = 0;
    Host_PC = -1;
    I_am_running_model = -1; // a command that got through would reach the model
    Station_Present[5] = 0;  // TCPIP_15.INI leaves station 5 out of the class
    Host_Socket_Setup();

    Fake_Station five(5);
    five.Start();
    five.up[0]->write("#SET_PCDI#00012#");
    five.up[0]->flush();
    EXPECT_TRUE(Wait_For([&] {
        return five.up[0]->state() == QAbstractSocket::UnconnectedState
               && five.up[1]->state() == QAbstractSocket::UnconnectedState;
    }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(HostSockRx_Is_Connected(8));
    EXPECT_FALSE(HostSockRx_Is_Connected(9));
    EXPECT_EQ(model.Count(QStringLiteral("set_PCDI_VRX")), 0);
    EXPECT_EQ(PC_is_CONNECTED[5], 0);
}

// Every numeric field of every command is a sound number of its type, or the
// command is refused with one note and nothing acts; the good forms still act.
TEST_F(Links, ACommandWithANumericFieldThatIsNoSoundNumberIsRefused)
{
    FakeModel model;
    Note_Capture capture;
    QStringList lngReals;
    Net_Hooks().Apply_LNG_Real = [&](int16_t n, float v) {
        lngReals << QStringLiteral("%1 %2").arg(n).arg(v);
    };
    This_PC_number = 0;
    Host_PC = -1;
    I_am_running_model = -1;
    Host_Socket_Setup();
    Fake_Station five(5);
    five.Start();
    ASSERT_TRUE(Wait_For([&] { return five.Links_Up(); }));

    // (keyword, template with %1 where the bad value goes, field named, Single)
    const struct {
        const char *keyword;
        const char *text;
        int field;
        bool single;
    } commands[] = {
        {"SET_HILO", "#SET_HILO#00010#%1#", 3, true},
        {"SET_HILO", "#SET_HILO#%1#12.500#", 2, false},
        {"setAI", "#setAI#00046#%1#", 3, false},
        {"SET_PCDI", "#SET_PCDI#%1#", 2, false},
        {"setVSCROLL", "#setVSCROLL#00009#%1#", 3, false},
        {"SET_CV", "#SET_CV#00061#%1#", 3, false},
        {"SET_LNG_REAL", "#SET_LNG_REAL#00001#%1#", 3, true},
    };
    const char *bad[] = {"1e39", "1e309", "-1e309", "nan", "inf", "", "12abc", "70000"};
    QByteArray stream;
    QStringList expected;
    for (const auto &c : commands) {
        for (const char *v : bad) {
            if (c.single && std::strcmp(v, "70000") == 0)
                continue; // a sound Single
            stream += QString::fromLatin1(c.text).arg(QLatin1String(v)).toLatin1();
            expected << QStringLiteral("\"%1\" from station 5 refused: field %2")
                            .arg(QLatin1String(c.keyword)).arg(c.field);
        }
    }
    // The good forms, the last one telling that all before it were read.
    stream += "#SET_HILO#00010#70000#" "#SET_HILO#00011#12.500#" "#setAI#00046#00100#"
              "#setVSCROLL#00009#00050#" "#SET_CV#00061#00200#" "#SET_LNG_REAL#00001#012.50#"
              "#SET_PCDI#00012#";
    five.up[0]->write(stream);
    five.up[0]->flush();
    ASSERT_TRUE(Wait_For([&] { return model.Count(QStringLiteral("set_PCDI_VRX")) > 0; }));

    EXPECT_EQ(model.pcdi, (std::vector<std::pair<int16_t, int>>{{12, 1}}));
    EXPECT_EQ(model.ai, (std::vector<std::pair<int16_t, int>>{{46, 100}}));
    EXPECT_EQ(model.scrolls, (std::vector<std::pair<int16_t, int>>{{9, 50}}));
    EXPECT_EQ(model.controllerVars, (std::vector<std::pair<int16_t, int>>{{61, 200}}));
    EXPECT_EQ(model.Count(QStringLiteral("set_HILO_VRX")), 2);
    EXPECT_EQ(lngReals, QStringList{QStringLiteral("1 12.5")});
    QStringList refused;
    for (const QString &n : Note_Capture::notes) {
        if (n.contains(QLatin1String("refused: field")))
            refused << n;
    }
    ASSERT_EQ(refused.size(), expected.size()) << refused.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(refused[i].contains(expected[i])) << refused[i].toStdString();
    Net_Hooks() = Network_Hooks();
}

// A real frame whose reals are not finite: every such element keeps its last
// value, the finite ones are taken, and the link is noted once a minute.
TEST_F(Links, RealsOfAFrameThatAreNotFiniteKeepTheirLastValues)
{
    Frame_Model model;
    Note_Capture capture;
    This_PC_number = 5;
    tcpip_initialise();
    QTcpSocket down;
    down.connectToHost(Loopback, quint16(Station_Listen_Port(12)));
    ASSERT_TRUE(Wait_For([] { return Client_Sock_Rx_Is_Connected(0); }));
    uint8_t ran = 0;
    auto send = [&](const QByteArray &frame) {
        const float before = Frame_Model::reals[1];
        down.write(frame);
        down.flush();
        return Wait_For([&] { return std::memcmp(&Frame_Model::reals[1], &before, 4) != 0; });
    };

    ASSERT_TRUE(send(Frame_Model::Frame([](int i) { return float(i) + 0.5f; })));
    EXPECT_EQ(Read_Model_Reals(&ran), 0);
    EXPECT_FLOAT_EQ(STEAM_reals[46], 46.5f);
    EXPECT_FLOAT_EQ(alarm_HILO(1, 6), 910.5f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(send(Frame_Model::Frame([&](int i) { return i % 2 ? nan : -inf; })));
    EXPECT_EQ(Read_Model_Reals(&ran), 1908);
    ASSERT_TRUE(send(Frame_Model::Frame([&](int i) { return i % 2 ? -inf : nan; })));
    EXPECT_EQ(Read_Model_Reals(&ran), 1908);
    for (int i = 0; i < 900; ++i)
        ASSERT_FLOAT_EQ(STEAM_reals[i], float(i) + 0.5f) << i;
    EXPECT_FLOAT_EQ(LNG_REALS[1], 1800.5f);
    EXPECT_FLOAT_EQ(Plot_Values[8], 1907.5f);

    // Finite values of a mixed frame are taken, the others keep theirs.
    ASSERT_TRUE(send(Frame_Model::Frame([&](int i) { return i == 7 ? nan : 2.0f; })));
    EXPECT_EQ(Read_Model_Reals(&ran), 1);
    EXPECT_FLOAT_EQ(STEAM_reals[7], 7.5f);
    EXPECT_FLOAT_EQ(STEAM_reals[8], 2.0f);

    ASSERT_EQ(Note_Capture::notes.size(), 1) << Note_Capture::notes.join('\n').toStdString();
    EXPECT_TRUE(Note_Capture::notes[0].contains(QLatin1String("Client_Sock_Rx(0): 1908 reals")))
        << Note_Capture::notes[0].toStdString();
    std::fill(std::begin(STEAM_reals), std::end(STEAM_reals), 0.0f);
}

namespace {

bool Pressed(const FakeModel &model, int16_t input)
{
    return std::find(model.pcdi.begin(), model.pcdi.end(), std::make_pair(input, 1))
           != model.pcdi.end();
}

void Send(QTcpSocket &s, int16_t input)
{
    s.write(QStringLiteral("#SET_PCDI#%1#").arg(input, 5, 10, QLatin1Char('0')).toLatin1());
    s.flush();
}

} // namespace

// A new connection replaces an existing uplink only when that link is known
// to be gone: closed or reset by its end (a station that restarts), before
// the newcomer came or while it waits. An idle link keeps its place, however
// long it has been silent: the newcomer is closed with a note, and the idle
// station's next command still acts.
TEST_F(Links, AnUplinkIsReplacedOnlyOnceItIsKnownGone)
{
    FakeModel model;
    Note_Capture capture;
    This_PC_number = 0;
    Host_PC = -1;
    Instructor_PC = -1;
    I_am_running_model = -1;
    Host_Socket_Setup();
    const quint16 port = quint16(Host_Listen_Port(8)); // uplink 0 of station 5

    enum Old_End { Kept, Closed_Before, Reset_Before, Closed_While_Waiting };
    const struct {
        const char *name;
        Old_End old;
        bool taken;
        const char *note; // of the host, "" for none
    } cases[] = {
        {"an idle link and a silent stranger", Kept, false, "the link is in use"},
        {"the station restarted: its old link closed by its end", Closed_Before, true, ""},
        {"the old link reset", Reset_Before, true, ""},
        {"the old link closes while the newcomer waits", Closed_While_Waiting, true, ""},
    };
    int16_t input = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto old = std::make_unique<QTcpSocket>();
        old->connectToHost(Loopback, port);
        ASSERT_TRUE(Wait_For([] { return HostSockRx_Is_Connected(8); }));
        Send(*old, ++input);
        ASSERT_TRUE(Wait_For([&] { return Pressed(model, input); }));
        // Longer than any silence the host once allowed an idle link.
        QThread::msleep(Link_Silence_Ms + 200);
        Note_Capture::Clear();

        if (c.old == Closed_Before)
            old->disconnectFromHost();
        if (c.old == Reset_Before)
            old->abort();
        QTcpSocket newcomer;
        newcomer.connectToHost(Loopback, port);
        ASSERT_TRUE(newcomer.waitForConnected(2000));
        if (c.old == Closed_While_Waiting) {
            Wait_For([] { return false; }, 100);
            old->disconnectFromHost();
        }

        if (c.taken) {
            Send(newcomer, ++input);
            EXPECT_TRUE(Wait_For([&] { return Pressed(model, input); })) << "the newcomer is read";
            EXPECT_EQ(newcomer.state(), QAbstractSocket::ConnectedState);
        } else {
            EXPECT_TRUE(Wait_For(
                [&] { return newcomer.state() == QAbstractSocket::UnconnectedState; }, 3000))
                << "the newcomer is closed";
            EXPECT_EQ(old->state(), QAbstractSocket::ConnectedState);
            Send(*old, ++input);
            EXPECT_TRUE(Wait_For([&] { return Pressed(model, input); }))
                << "the idle station's next command acts";
        }
        const QString notes = Note_Capture::notes.join(QLatin1Char('\n'));
        if (*c.note)
            EXPECT_TRUE(notes.contains(QLatin1String(c.note))) << notes.toStdString();
        else
            EXPECT_FALSE(notes.contains(QLatin1String("in use"))) << notes.toStdString();
        newcomer.abort();
        old.reset();
        ASSERT_TRUE(Wait_For([] { return !HostSockRx_Is_Connected(8); }));
    }
}

// Every link keeps TCP keep-alive, so that an end that vanished without a
// word is found gone within 10 s: the options of the host's end of an uplink.
TEST_F(Links, EveryLinkFindsAVanishedEndWithinTenSeconds)
{
    This_PC_number = 0;
    Host_PC = -1;
    Host_Socket_Setup();
    QTcpSocket up;
    up.connectToHost(Loopback, quint16(Host_Listen_Port(8)));
    ASSERT_TRUE(Wait_For([] { return HostSockRx_Is_Connected(8); }));
    const auto options = Link_Keep_Alive(8);
    ASSERT_TRUE(options.has_value());
    EXPECT_TRUE(options->on);
    EXPECT_LE(options->idleS + options->probes * options->intervalS, 10);
    EXPECT_LE(options->unansweredMs, 10000);
}

// A student whose host goes quiet for 2 s says "Host not responding" until
// the host is heard again; a host that ends the exercise says so.
TEST_F(Links, AStudentKnowsWhenItsHostIsGoneOrHasEndedTheExercise)
{
    FakeModel model;
    This_PC_number = 5;
    Greeting_Host_Uplinks uplinks(5);
    tcpip_initialise();
    ASSERT_TRUE(Host_Link_Status);
    EXPECT_EQ(Host_Link_Status(), QString()); // not yet joined
    auto down = std::make_unique<QTcpSocket>();
    down->connectToHost(Loopback, quint16(Station_Listen_Port(14)));
    ASSERT_TRUE(Wait_For([] { return Client_Sock_Rx_Is_Connected(2); }));
    const QByteArray status = "INST" + QByteArray(48, '0') + QByteArray(16, 'T')
                              + QByteArray(16, 'F') + QByteArray(96, '0') + "TF_END";
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &ticks, [&] {
        if (down)
            down->write(status);
    });
    ticks.start(250);
    EXPECT_FALSE(Wait_For([] { return !Host_Link_Status().isEmpty(); }, 2600));

    // The host stops (its link stays): said within 2 s and a little.
    ticks.stop();
    QElapsedTimer quiet;
    quiet.start();
    ASSERT_TRUE(Wait_For([] { return Host_Link_Status() == "Host not responding"; }, 3000));
    EXPECT_GE(quiet.elapsed(), Link_Silence_Ms - 300);
    ticks.start(250);
    EXPECT_TRUE(Wait_For([] { return Host_Link_Status().isEmpty(); }, 1000));

    // Its links gone: the same.
    ticks.stop();
    down.reset();
    EXPECT_TRUE(Wait_For([] { return Host_Link_Status() == "Host not responding"; }, 3000));

    // A host that ends the exercise says so, until one runs it again.
    down = std::make_unique<QTcpSocket>();
    down->connectToHost(Loopback, quint16(Station_Listen_Port(14)));
    ASSERT_TRUE(down->waitForConnected(2000));
    down->write(End_Exercise_Text);
    EXPECT_TRUE(Wait_For([] { return Host_Link_Status() == "Host ended the exercise"; }));
    down->write(status);
    EXPECT_TRUE(Wait_For([] { return Host_Link_Status().isEmpty(); }));
    Run_Flag_A = Run_Flag_B = 0;
}

namespace {

// The lines of the host's open exercise log after its ten header lines.
QStringList Logged_Lines()
{
    const QString path = Log_Path + Log_File_Name;
    EXPECT_TRUE(Load_Log_Text(path));
    QStringList lines = Log_View_Text.mid(1).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines.mid(10);
}

// The host, its exercise log open, its model a fake and the network's notes
// captured; the log is closed at the end.
struct Logging_Host {
    TempInstall install;
    FakeModel model;
    Note_Capture capture;
    explicit Logging_Host(bool runsModel)
    {
        This_PC_number = 0;
        Host_PC = -1;
        Instructor_PC = -1;
        if (runsModel)
            I_am_running_model = -1;
        Host_Socket_Setup();
        Open_Session_Log();
    }
    ~Logging_Host() { Close_Log_File(); }
};

} // namespace

// The host writes a log line as it came on a station's link: one line of
// printable text under that link's station tag, whatever name or line ends
// the text carries, never relayed to a leader; beyond 20 lines a second from
// one station the rest is dropped with one note. The network's refusals go
// into the log and onto the diagnostic output once a minute a peer, as a
// count.
TEST_F(Links, TheHostLogsOnlyWhatHappenedUnderTheTagOfTheLink)
{
    Logging_Host host(false);
    ASSERT_EQ(Log_File_Open, 255);
    Fake_Station four(4), five(5), six(6), seven(7);
    for (Fake_Station *f : {&four, &five, &six, &seven})
        f->Start();
    ASSERT_TRUE(Wait_For([&] { return four.Links_Up() && seven.Links_Up(); }));
    // The host in group 2; stations 4 and 7 in group 3, which 4 leads.
    PC_Group_number[0] = 2;
    PC_Group_number[4] = 3;
    PC_Group_number[7] = 3;
    Rebuild_Group_Tables();

    const struct {
        Fake_Station *from;
        const char *sent;
        const char *logged;
    } lines[] = {
        {&five, "#SET_LOG#Pump START\r\n14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9#Trainee PC01#",
         "Pump START  14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9 [Trainee PC05]"},
        {&five, "#SET_LOG#Valve OPEN#A#", "Valve OPEN [Trainee PC05]"},
        {&seven, "#SET_LOG#Ballast pump  2 START#Trainee PC04#",
         "Ballast pump  2 START [Trainee PC07]"},
        {&four, "#SET_LOG#Alarm Accept MECD#Trainee PC07#", "Alarm Accept MECD [Trainee PC04]"},
    };
    QStringList expected;
    for (const auto &l : lines) {
        l.from->up[0]->write(l.sent);
        l.from->up[0]->flush();
        expected << QLatin1String(l.logged);
        ASSERT_TRUE(Wait_For([&] { return Logged_Lines().size() == expected.size(); }))
            << l.sent;
    }
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Logged_Lines()[i].endsWith(expected[i])) << Logged_Lines()[i].toStdString();
    EXPECT_FALSE(four.got[2].contains("SET_LOG")) << "a member's line is not relayed";

    // 2000 lines in one burst: the first 20 are written, with one note.
    QByteArray burst;
    for (int n = 1; n <= 2000; ++n)
        burst += "#SET_LOG#Line " + QByteArray::number(n) + "#Trainee PC06#";
    six.up[0]->write(burst);
    six.up[0]->flush();
    ASSERT_TRUE(Wait_For([&] { return Logged_Lines().join('\n').contains("Line 20 [Trainee PC06]"); }));
    Wait_For([] { return false; }, 300);
    QStringList fromSix;
    for (const QString &line : Logged_Lines()) {
        if (line.contains(QLatin1String("[Trainee PC06]")))
            fromSix << line;
    }
    EXPECT_EQ(fromSix.size(), 20);
    EXPECT_TRUE(fromSix.last().contains(QLatin1String("Line 20 ")));
    EXPECT_EQ(Note_Capture::notes.filter(QLatin1String("beyond 20 a second")).size(), 1);

    // 731 refusals from station 5: one line at once, then the count.
    Note_Capture::Clear();
    QByteArray refused;
    for (int n = 0; n < 731; ++n)
        refused += "#SET_FAULT#00001#00107#";
    five.up[0]->write(refused);
    five.up[0]->flush();
    ASSERT_TRUE(Wait_For([] { return Note_Capture::notes.size() == 731; }));
    EXPECT_EQ(Note_Capture::Lines("SET_FAULT"), 1) << "the diagnostic output: the first only";
    auto network = [] {
        QStringList said;
        for (const QString &line : Logged_Lines()) {
            if (line.contains(QLatin1String("NETWORK")) && line.contains(QLatin1String("SET_FAULT")))
                said << line;
        }
        return said;
    };
    ASSERT_EQ(network().size(), 1);
    EXPECT_TRUE(network()[0].contains(QLatin1String("refused from student station 5")));
    Log_Pending_Network_Notes();
    ASSERT_EQ(network().size(), 2);
    EXPECT_TRUE(network()[1].contains(QLatin1String("NETWORK station 5: 730 more notes in the last minute")))
        << network()[1].toStdString();
    EXPECT_EQ(Note_Capture::Lines("network: station 5: 730 more notes in the last minute"), 1)
        << Note_Capture::lines.join('\n').toStdString();
}

// A refused command's note quotes the field at fault: whatever line ends the
// station put into that field, the note is one line of the host's log, and
// however long the field, that line and the note on the diagnostic output
// hold at most 255 characters.
TEST_F(Links, ANoteQuotingAStationsFieldIsOneShortLineOfTheLog)
{
    Logging_Host host(true);
    ASSERT_EQ(Log_File_Open, 255);
    Fake_Station five(5);
    five.Start();
    ASSERT_TRUE(Wait_For([&] { return five.Links_Up(); }));
    const QByteArray longField(1990, '9');
    const struct {
        const char *name;
        QByteArray sent;
        QString logged; // how the line ends ("" to skip)
        QString starts; // how the line's text starts
    } cases[] = {
        {"line ends in the field",
         "#SET_HILO#00010#1\r\n14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9#",
         QStringLiteral("NETWORK command \"SET_HILO\" from station 5 refused: field 3 "
                        "\"1  14:07:05   INSTRUCTOR LOADED SNAPSHOT Number 9\" is not a number"),
         QString()},
        {"a field of 1990 characters", "#SET_HILO#00010#1" + longField + "x#", QString(),
         QStringLiteral("NETWORK command \"SET_HILO\" from station 5 refused: field 3 \"1999")},
    };
    int logged = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Log_Pending_Network_Notes(); // each case's note goes in at once
        Close_Station_Sockets();
        Host_Socket_Setup();
        five.Stop();
        five.Start();
        ASSERT_TRUE(Wait_For([&] { return five.Links_Up(); }));
        Note_Capture::Clear();
        five.up[0]->write(c.sent);
        five.up[0]->flush();
        ASSERT_TRUE(Wait_For([&] { return Logged_Lines().size() > logged; }));
        const QStringList lines = Logged_Lines();
        ASSERT_EQ(lines.size(), logged + 1) << lines.join(QLatin1Char('\n')).toStdString();
        const QString line = lines.last();
        logged = int(lines.size());
        if (!c.logged.isEmpty())
            EXPECT_TRUE(line.endsWith(c.logged)) << line.toStdString();
        if (!c.starts.isEmpty())
            EXPECT_EQ(line.mid(11, c.starts.size()), c.starts) << line.toStdString();
        EXPECT_LE(line.size(), Max_Log_Line);
        ASSERT_FALSE(Note_Capture::lines.isEmpty());
        for (const QString &line : Note_Capture::lines)
            EXPECT_LE(line.size(), Max_Note_Line) << line.toStdString();
    }
}

// The box for a listener port that another program holds names the port,
// and the listener is tried again every 2 s until the port is free.
TEST_F(Links, ATakenListenerPortIsSaidAndTriedAgain)
{
    const struct {
        const char *station;
        int16_t number;
        int port;
    } cases[] = {
        {"a student's downlink", 5, Station_Listen_Port(13)},
        {"the host's uplink", 0, Host_Listen_Port(9)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.station);
        Close_Station_Sockets();
        RecordingMessageBox boxes;
        This_PC_number = c.number;
        Host_PC = VB_Flag(c.number == 0);
        auto holder = std::make_unique<QTcpServer>();
        ASSERT_TRUE(holder->listen(QHostAddress::Any, quint16(c.port)));
        if (c.number == 0)
            Host_Socket_Setup();
        else
            tcpip_initialise();
        ASSERT_TRUE(Wait_For([&] { return !boxes.boxes.isEmpty(); }, 1000));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text,
                  QStringLiteral("Port %1 is in use by another program; close it and start again")
                      .arg(c.port));
        // The other program ends: the station takes its port by itself.
        Wait_For([] { return false; }, Listen_Retry_Ms + 200);
        EXPECT_EQ(boxes.boxes.size(), 1) << "said once";
        holder.reset();
        QTcpSocket probe;
        EXPECT_TRUE(Wait_For(
            [&] {
                if (probe.state() == QAbstractSocket::UnconnectedState)
                    probe.connectToHost(Loopback, quint16(c.port));
                return c.number == 0 ? HostSockRx_Is_Connected(9) : Client_Sock_Rx_Is_Connected(1);
            },
            Listen_Retry_Ms + 3000));
    }
}

// A student whose downlink port was held when it opened its links, and whose
// uplinks connected meanwhile, connects its uplink 1 again once it listens:
// the host, which connects a station's downlinks when its uplink 1 connects,
// then brings all three, and the station's start-up wait can end.
TEST_F(Links, AStudentsDownlinkListenerUpLateHasTheHostConnectItsDownlinksAgain)
{
    This_PC_number = 5;
    RecordingMessageBox boxes;
    auto holder = std::make_unique<QTcpServer>();
    ASSERT_TRUE(holder->listen(QHostAddress::Any, quint16(Station_Listen_Port(13))));
    // The host's listeners for station 5's uplinks; each connection of uplink
    // 1 has the host connect the three downlinks, as the real host does.
    QTcpServer hostRx[2];
    std::vector<std::unique_ptr<QTcpSocket>> ends;
    int uplink1Connections = 0;
    QTcpSocket down[3];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(hostRx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i))));
        QObject::connect(&hostRx[i], &QTcpServer::newConnection, &hostRx[i], [&, i] {
            while (QTcpSocket *s = hostRx[i].nextPendingConnection()) {
                ends.emplace_back(s);
                if (i == 1) {
                    ++uplink1Connections;
                    for (int k = 0; k < 3; ++k) {
                        down[k].abort();
                        down[k].connectToHost(Loopback, quint16(Station_Listen_Port(12 + k)));
                    }
                }
            }
        });
    }
    tcpip_initialise();
    ASSERT_TRUE(Wait_For([&] { return uplink1Connections == 1; }));
    Wait_For([] { return false; }, 300);
    EXPECT_FALSE(Client_Sock_Rx_Is_Connected(1)) << "its port is held";

    holder.reset();
    EXPECT_TRUE(Wait_For(
        [] {
            return Client_Sock_Rx_Is_Connected(0) && Client_Sock_Rx_Is_Connected(1)
                   && Client_Sock_Rx_Is_Connected(2);
        },
        Listen_Retry_Ms + 3000));
    EXPECT_EQ(uplink1Connections, 2);
}

// A member of a group whose leader's frames stop for 2 s while the exercise
// runs says "Group leader not responding", and the host names the group;
// both clear when the leader is heard again. The host relays each upload
// once, so that a silent leader stops its members' frames.
TEST_F(Links, AMemberAndTheHostSayWhenTheGroupLeaderIsLost)
{
    FakeModel model;
    This_PC_number = 0;
    Host_PC = -1;
    Host_Socket_Setup();
    ASSERT_TRUE(Host_Link_Status);
    Fake_Station four(4), seven(7);
    four.Start();
    seven.Start();
    ASSERT_TRUE(Wait_For([&] { return four.Links_Up() && seven.Links_Up(); }));
    // The instructor and stations 4 and 7 in group 1, which 4 leads; all run.
    for (int s : {0, 4, 7})
        PC_Group_number[s] = 1;
    for (int s : {0, 4, 7})
        PC_Run[s] = -1;
    Rebuild_Group_Tables();
    QByteArray real(Real_Frame_Length, 'r'), integer(Integer_Frame_Length, 'i');
    real.replace(0, 4, "SSLO").replace(Real_Frame_Length - 4, 4, "_END");
    integer.replace(0, 4, "SSLO").replace(Integer_Frame_Length - 4, 4, "_END");
    bool leaderUploads = true;
    QTimer tick; // the leader's uploads and the host's sends, every 250 ms
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        if (leaderUploads) {
            four.up[0]->write(real);
            four.up[1]->write(integer);
        }
        tcpip_send_array_single(18, 7);
        tcpip_send_array_integer(19, 7);
    });
    tick.start(250);
    ASSERT_TRUE(Wait_For([&] { return seven.got[0].size() >= 3 * Real_Frame_Length; }));
    EXPECT_EQ(Host_Link_Status(), QString());

    leaderUploads = false;
    ASSERT_TRUE(Wait_For([] { return !Host_Link_Status().isEmpty(); }, Link_Silence_Ms + 1000));
    EXPECT_EQ(Host_Link_Status(), QStringLiteral("Group 1 leader not responding"));
    const qsizetype relayed = seven.got[0].size();
    Wait_For([] { return false; }, 600);
    EXPECT_EQ(seven.got[0].size(), relayed) << "no stale frame is relayed";
    EXPECT_EQ(relayed % Real_Frame_Length, 0);
    leaderUploads = true;
    EXPECT_TRUE(Wait_For([] { return Host_Link_Status().isEmpty(); }, 1000));
    tick.stop();
    for (int s : {0, 4, 7})
        PC_Run[s] = 0;
}

// The member's side: its group's frames stop while the host is still heard.
TEST_F(Links, AMemberSaysGroupLeaderNotRespondingWhileItsHostIsHeard)
{
    FakeModel model;
    This_PC_number = 7;
    Greeting_Host_Uplinks uplinks(7);
    tcpip_initialise();
    QTcpSocket down[3];
    ASSERT_TRUE(Connect_Downlinks_Of(7, down));
    // The instructor, 4 and 7 in group 1, all running.
    QByteArray status = "INST" + QByteArray(48, '0') + QByteArray(16, 'F') + QByteArray(16, 'F')
                        + QByteArray(96, '0') + "TF_END";
    for (int s : {0, 4, 7}) {
        status.replace(4 + 3 * s, 3, "001");
        status[52 + s] = 'T';
    }
    QByteArray frame(Real_Frame_Length, 'r');
    frame.replace(0, 4, "SSLO").replace(Real_Frame_Length - 4, 4, "_END");
    bool frames = true;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        down[2].write(status);
        if (frames)
            down[0].write(frame);
        Rebuild_Group_Tables();
    });
    tick.start(250);
    ASSERT_TRUE(Wait_For([] { return PC_Group_Hosts[4] == 1 && Run_Flag_A == 255; }));
    EXPECT_FALSE(Wait_For([] { return !Host_Link_Status().isEmpty(); }, Link_Silence_Ms + 500));

    const struct {
        const char *name;
        bool frames;
        const char *said;
    } phases[] = {
        {"the leader's frames stop", false, Group_Leader_Not_Responding_Text},
        {"they come again", true, ""},
    };
    for (const auto &p : phases) {
        SCOPED_TRACE(p.name);
        frames = p.frames;
        EXPECT_TRUE(Wait_For([&] { return Host_Link_Status() == QLatin1String(p.said); },
                             Link_Silence_Ms + 1000));
    }
    // The instructor back in group 0: the host's own frames are what come.
    frames = false;
    for (int s : {0})
        status.replace(4 + 3 * s, 3, "000");
    EXPECT_FALSE(Wait_For([] { return !Host_Link_Status().isEmpty(); }, Link_Silence_Ms + 500));
    tick.stop();
    Run_Flag_A = Run_Flag_B = 0;
}

// ---- A restarted station and its links -------------------------------------------

namespace {

// Silent connections, count to each port, made round the ports.
struct Squatters {
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    Squatters(int count, const std::vector<int> &ports)
    {
        for (std::size_t n = 0; n < std::size_t(count) * ports.size(); ++n) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(Loopback, quint16(ports[n % ports.size()]));
            if (n < ports.size())
                s->waitForConnected(1000); // these come first
            sockets.push_back(std::move(s));
            if (n % 20 == 19)
                Wait_For([] { return false; }, 5); // the listeners take them
        }
        Wait_For([] { return false; }, 100);
    }
    int Connected() const
    {
        return int(std::count_if(sockets.begin(), sockets.end(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState;
        }));
    }
};

// A station's greeting as its first bytes on a link, as the program sends it.
void Greet(QTcpSocket &s, int16_t station)
{
    s.write(Link_Greeting(station));
    s.flush();
}

} // namespace

// A station that restarts gets its links within 5 s although silent
// connections from its address took them first (1 and 200 of them): making
// itself known on each link, it takes the link from a connection that never
// did. Both ends: the host takes a restarted student's uplinks, a student a
// restarted host's downlinks. The silent connections: 1 or 200 to each port.
TEST_F(Links, ARestartedStationTakesItsLinksFromSilentConnectionsThatCameFirst)
{
    const struct {
        const char *name;
        bool hostEnd; // the host in this process, the restarted station a student
        int squatters;
    } cases[] = {
        {"a student restarted, one silent connection", true, 1},
        {"a student restarted, 200 silent connections", true, 200},
        {"the host restarted, one silent connection", false, 1},
        {"the host restarted, 200 silent connections", false, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Close_Station_Sockets();
        Note_Capture capture;
        if (c.hostEnd) {
            FakeModel model;
            This_PC_number = 0;
            Host_PC = -1;
            Instructor_PC = -1;
            I_am_running_model = -1;
            Host_Socket_Setup();
            Fake_Station five(5);
            five.Start();
            for (auto &u : five.up)
                Greet(*u, 5);
            ASSERT_TRUE(Wait_For([&] { return five.Links_Up(); }));
            five.Stop(); // killed: its connections reset
            ASSERT_TRUE(Wait_For([] { return !HostSockRx_Is_Connected(8) && !HostSockRx_Is_Connected(9); }));
            Squatters squat(c.squatters, {Host_Listen_Port(8), Host_Listen_Port(9)});
            ASSERT_TRUE(HostSockRx_Is_Connected(8) && HostSockRx_Is_Connected(9))
                << "the silent connections hold the uplinks";
            QElapsedTimer since;
            since.start();
            five.Start();
            for (auto &u : five.up)
                Greet(*u, 5);
            const int16_t input = int16_t(200 + c.squatters);
            Send(*five.up[0], input);
            EXPECT_TRUE(Wait_For([&] { return Pressed(model, input) && five.Links_Up(); }))
                << "its command acts and its downlinks are in";
            EXPECT_LT(since.elapsed(), 5000);
            Wait_For([] { return false; }, Newcomer_Wait_Ms + 300);
            EXPECT_EQ(five.up[0]->state(), QAbstractSocket::ConnectedState);
            EXPECT_EQ(five.up[1]->state(), QAbstractSocket::ConnectedState);
            EXPECT_EQ(squat.Connected(), 0) << "the silent connections are closed";
        } else {
            Frame_Model frames;
            This_PC_number = 5;
            Host_PC = 0;
            Instructor_PC = 0;
            tcpip_initialise();
            const std::vector<int> ports = {Station_Listen_Port(12), Station_Listen_Port(13),
                                            Station_Listen_Port(14)};
            auto host = std::make_unique<QTcpSocket[]>(3);
            for (int k = 0; k < 3; ++k) {
                host[k].connectToHost(Loopback, quint16(ports[std::size_t(k)]));
                ASSERT_TRUE(host[k].waitForConnected(2000));
                Greet(host[k], 0);
            }
            ASSERT_TRUE(Wait_For([] {
                return Client_Sock_Rx_Is_Connected(0) && Client_Sock_Rx_Is_Connected(1)
                       && Client_Sock_Rx_Is_Connected(2);
            }));
            host.reset(); // killed
            ASSERT_TRUE(Wait_For([] {
                return !Client_Sock_Rx_Is_Connected(0) && !Client_Sock_Rx_Is_Connected(1)
                       && !Client_Sock_Rx_Is_Connected(2);
            }));
            Squatters squat(c.squatters, ports);
            ASSERT_TRUE(Client_Sock_Rx_Is_Connected(0)) << "the silent connections hold the downlinks";
            QElapsedTimer since;
            since.start();
            QTcpSocket again[3];
            for (int k = 0; k < 3; ++k) {
                again[k].connectToHost(Loopback, quint16(ports[std::size_t(k)]));
                ASSERT_TRUE(again[k].waitForConnected(2000));
                Greet(again[k], 0);
            }
            again[0].write(Frame_Model::Frame([c](int) { return float(c.squatters); }));
            EXPECT_TRUE(Wait_For([&] { return Frame_Model::reals[0] == float(c.squatters); }))
                << "the restarted host's frame is taken";
            EXPECT_LT(since.elapsed(), 5000);
            Wait_For([] { return false; }, Newcomer_Wait_Ms + 300);
            for (auto &a : again)
                EXPECT_EQ(a.state(), QAbstractSocket::ConnectedState);
            EXPECT_EQ(squat.Connected(), 0) << "the silent connections are closed";
        }
        Close_Station_Sockets();
        I_am_running_model = 0;
    }
}

// A link refused or dropped is tried again every 2 s until it holds: the
// host's downlinks to a station whose uplinks are in, refused while its
// listeners are not up yet, or closed at first by the station; a student's
// uplinks while the host is not up.
TEST_F(Links, ARefusedOrDroppedLinkIsTriedAgainUntilItHolds)
{
    enum Kind { Host_Downlinks_Refused, Host_Downlinks_Dropped, Student_Uplinks_Refused };
    const struct {
        const char *name;
        Kind kind;
    } cases[] = {
        {"the host's downlinks, the station not listening for 3 s", Host_Downlinks_Refused},
        {"the host's downlinks, closed by the station for 3 s", Host_Downlinks_Dropped},
        {"a student's uplinks, the host not listening for 3 s", Student_Uplinks_Refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Close_Station_Sockets();
        QElapsedTimer since;
        since.start();
        if (c.kind == Student_Uplinks_Refused) {
            This_PC_number = 5;
            Host_PC = 0;
            tcpip_initialise();
            Wait_For([] { return false; }, 3000);
            QTcpServer hostRx[2];
            int connections = 0;
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(hostRx[i].listen(QHostAddress(Loopback), quint16(Host_Listen_Port(8 + i))));
                QObject::connect(&hostRx[i], &QTcpServer::newConnection, &hostRx[i], [&, i] {
                    while (hostRx[i].nextPendingConnection())
                        ++connections;
                });
            }
            EXPECT_TRUE(Wait_For([&] { return connections == 2; }, Link_Retry_Ms + 1000));
            EXPECT_TRUE(Client_sock_Tx_Is_Connected(0) && Client_sock_Tx_Is_Connected(1));
            continue;
        }
        This_PC_number = 0;
        Host_PC = -1;
        Host_Socket_Setup();
        QTcpServer rx[3];
        std::vector<std::unique_ptr<QTcpSocket>> held;
        const auto listen = [&] {
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(rx[k].listen(QHostAddress(Loopback), quint16(Station_Listen_Port(12 + k))));
                QObject::connect(&rx[k], &QTcpServer::newConnection, &rx[k], [&, k] {
                    while (QTcpSocket *s = rx[k].nextPendingConnection()) {
                        if (since.elapsed() < 3000 && c.kind == Host_Downlinks_Dropped)
                            s->abort(); // the station closes it
                        else
                            held.emplace_back(s);
                    }
                });
            }
        };
        if (c.kind == Host_Downlinks_Dropped)
            listen();
        QTcpSocket up[2];
        for (int i = 0; i < 2; ++i) {
            up[i].connectToHost(Loopback, quint16(Host_Listen_Port(8 + i)));
            ASSERT_TRUE(up[i].waitForConnected(2000));
        }
        Wait_For([] { return false; }, 3000 - int(since.elapsed()));
        EXPECT_NE(HostSockTxConnected[12], 255);
        if (c.kind == Host_Downlinks_Refused)
            listen();
        EXPECT_TRUE(Wait_For(
            [] {
                return HostSockTxConnected[12] == 255 && HostSockTxConnected[13] == 255
                       && HostSockTxConnected[14] == 255;
            },
            Link_Retry_Ms + 1500));
        Wait_For([] { return false; }, 300);
        EXPECT_EQ(held.size(), 3u);
    }
}

// 100,000 valid commands in one burst on a station's link: the host handles
// every one, and between one of its 250 ms ticks, which send the frames, and
// the next it runs at most 300 ms.
TEST_F(Links, ACommandBurstKeepsTheTickOnTime)
{
    FakeModel model;
    This_PC_number = 0;
    Host_PC = -1;
    Instructor_PC = -1;
    I_am_running_model = -1;
    Host_Socket_Setup();
    Fake_Station five(5);
    five.Start();
    ASSERT_TRUE(Wait_For([&] { return five.Links_Up(); }));
    constexpr int Burst = 100000;
    QByteArray burst;
    burst.reserve(Burst * 16);
    for (int n = 0; n < Burst; ++n)
        burst += "#SET_PCDI#00012#";
    // Between two ticks, the time this thread ran (what it did, not what a
    // busy machine kept it waiting) and the time on the clock.
    QElapsedTimer sinceTick;
    qint64 longest = 0, longestRun = 0, ranAtTick = -1;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        if (sinceTick.isValid())
            longest = std::max(longest, sinceTick.elapsed());
        sinceTick.start();
        if (ranAtTick >= 0)
            longestRun = std::max(longestRun, Thread_Ran_Ms() - ranAtTick);
        ranAtTick = Thread_Ran_Ms();
        tcpip_send_array_single(12, 5);
    });
    tick.start(250);
    Wait_For([] { return false; }, 600);
    model.pcdi.clear();
    five.up[0]->write(burst);
    EXPECT_TRUE(Wait_For([&] { return model.pcdi.size() >= std::size_t(Burst); }, 60000))
        << model.pcdi.size();
    Wait_For([] { return false; }, 600);
    EXPECT_EQ(model.pcdi.size(), std::size_t(Burst));
    // The burst is taken a slice a pass, the tick between them: the thread
    // runs no longer than the tick's 250 ms and a slice between two ticks.
    EXPECT_LE(longestRun, 300) << "longest gap on the clock " << longest << " ms";
    RecordProperty("longest_tick_gap_ms", int(longest));
    I_am_running_model = 0;
}
