// The station links on loopback: a real host or student station end in this
// process, the other ends played by plain sockets.
#include "FakeModel.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "PlantArrays.h"
#include "StationNetwork.h"
#include "StationState.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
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

// An offset at which this classroom's ports are free. Each family of network
// tests keeps to its own range of offsets (these 20000..27350, the host window
// 10000.., the classroom harness 30000.., the program's classrooms 40000..), so
// that a station of another test, retrying its uplinks, never reaches ours.
int Free_Offset()
{
    for (int k = 0; k < 50; ++k) {
        const int offset = 20000 + ((QCoreApplication::applicationPid() + k) % 50) * 150;
        QTcpServer a, b;
        if (a.listen(QHostAddress(Loopback), quint16(2000 + offset))
            && b.listen(QHostAddress(Loopback), quint16(2129 + offset)))
            return offset;
    }
    return 20000;
}

// The network's notes ("network: ...") while it lives.
struct Note_Capture {
    static inline QStringList notes;
    QtMessageHandler previous;
    Note_Capture()
    {
        notes.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                             const QString &text) {
            if (text.startsWith(QLatin1String("network:")))
                notes << text;
        });
    }
    ~Note_Capture() { qInstallMessageHandler(previous); }
};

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
                QObject::connect(down[k], &QTcpSocket::readyRead, down[k],
                                 [this, k] { got[k] += down[k]->readAll(); });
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

class Links : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Close_Station_Sockets();
        Reset_Station_State();
        Reset_Group_Tables();
        Set_Port_Offset(Free_Offset());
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
    seven.up[0]->write("#SET_PCDI#00012#RETRY_ME#SET_");
    seven.up[0]->flush();
    QThread::msleep(20);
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
    for (int k = 0; k < 3; ++k)
        down[k].connectToHost(Loopback, quint16(Station_Listen_Port(12 + k)));
    ASSERT_TRUE(Wait_For([] {
        return Client_Sock_Rx_Is_Connected(0) && Client_Sock_Rx_Is_Connected(1)
               && Client_Sock_Rx_Is_Connected(2);
    }));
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
    EXPECT_TRUE(Wait_For([&] { return up == "#SET_PCDI#00007#"; }));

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
        {"SET_LNG_REAL", "#SET_LNG_REAL#00005#%1#", 3, true},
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
              "#setVSCROLL#00009#00050#" "#SET_CV#00061#00200#" "#SET_LNG_REAL#00005#012.50#"
              "#SET_PCDI#00012#";
    five.up[0]->write(stream);
    five.up[0]->flush();
    ASSERT_TRUE(Wait_For([&] { return model.Count(QStringLiteral("set_PCDI_VRX")) > 0; }));

    EXPECT_EQ(model.pcdi, (std::vector<std::pair<int16_t, int>>{{12, 1}}));
    EXPECT_EQ(model.ai, (std::vector<std::pair<int16_t, int>>{{46, 100}}));
    EXPECT_EQ(model.scrolls, (std::vector<std::pair<int16_t, int>>{{9, 50}}));
    EXPECT_EQ(model.controllerVars, (std::vector<std::pair<int16_t, int>>{{61, 200}}));
    EXPECT_EQ(model.Count(QStringLiteral("set_HILO_VRX")), 2);
    EXPECT_EQ(lngReals, QStringList{QStringLiteral("5 12.5")});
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

// A second connection to a listener whose link works waits, and is closed
// after two seconds; when the link ends, or has been silent for two seconds,
// the newcomer takes it at once.
TEST_F(Links, AWorkingLinkIsNotTakenOverByASecondConnection)
{
    FakeModel model;
    Note_Capture capture;
    This_PC_number = 5;
    tcpip_initialise();
    const quint16 port = quint16(Station_Listen_Port(12));
    QByteArray frame(Real_Frame_Length, 'r');
    frame.replace(0, 4, "SSLO");
    frame.replace(Real_Frame_Length - 4, 4, "_END");

    auto old = std::make_unique<QTcpSocket>();
    old->connectToHost(Loopback, port);
    ASSERT_TRUE(Wait_For([] { return Client_Sock_Rx_Is_Connected(0); }));
    QPointer<QTcpSocket> sender = old.get();
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, &frames, [&] {
        if (sender && sender->state() == QAbstractSocket::ConnectedState)
            sender->write(frame);
    });
    frames.start(250);
    ASSERT_TRUE(Wait_For([&] { return model.Count("set_R_string_VRX") >= 2; }));

    // A silent newcomer: the frames go on, the newcomer is closed after 2 s.
    QTcpSocket stranger;
    stranger.connectToHost(Loopback, port);
    ASSERT_TRUE(stranger.waitForConnected(2000));
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(Wait_For([&] { return stranger.state() == QAbstractSocket::UnconnectedState; },
                         4000));
    EXPECT_GE(since.elapsed(), 1900);
    EXPECT_LE(since.elapsed(), 3000);
    const int framesThen = model.Count("set_R_string_VRX");
    EXPECT_TRUE(Wait_For([&] { return model.Count("set_R_string_VRX") >= framesThen + 2; }));
    EXPECT_TRUE(old->state() == QAbstractSocket::ConnectedState);
    ASSERT_EQ(Note_Capture::notes.size(), 1);
    EXPECT_TRUE(Note_Capture::notes[0].contains(QLatin1String("second connection from 127.0.0.1 closed")))
        << Note_Capture::notes[0].toStdString();

    // The old link killed: a newcomer takes over at once and is read.
    QTcpSocket rejoin;
    rejoin.connectToHost(Loopback, port);
    ASSERT_TRUE(rejoin.waitForConnected(2000));
    old->abort();
    since.restart();
    sender = &rejoin;
    const int before = model.Count("set_R_string_VRX");
    ASSERT_TRUE(Wait_For([&] { return model.Count("set_R_string_VRX") > before; }));
    EXPECT_LT(since.elapsed(), 1000);
    EXPECT_EQ(rejoin.state(), QAbstractSocket::ConnectedState);

    // A link silent for 2 s is closed with a note when a newcomer comes.
    frames.stop();
    QThread::msleep(Link_Silence_Ms + 100);
    QTcpSocket next;
    next.connectToHost(Loopback, port);
    ASSERT_TRUE(next.waitForConnected(2000));
    EXPECT_TRUE(Wait_For([&] { return rejoin.state() == QAbstractSocket::UnconnectedState; }, 1000));
    EXPECT_TRUE(Note_Capture::notes.last().contains(QLatin1String("link silent for 2 s")))
        << Note_Capture::notes.last().toStdString();
    EXPECT_TRUE(Client_Sock_Rx_Is_Connected(0));
}

// A student whose host goes quiet for 2 s says "Host not responding" until
// the host is heard again; a host that ends the exercise says so.
TEST_F(Links, AStudentKnowsWhenItsHostIsGoneOrHasEndedTheExercise)
{
    FakeModel model;
    This_PC_number = 5;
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
