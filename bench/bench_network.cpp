// The host's network work on loopback, with 15 student stations connected
// (their ends played in this process by plain sockets, cut into texts by the
// stations' own stream cutter):
//   - the sends of one tick: a real and an integer frame and the status string
//     to each of the 15, built and written, as the model cycle makes them;
//   - one whole model tick on the stand-in model with those sends;
//   - the round trip of a command: station 1 writes "#SET_PCDI#...#" on its
//     command uplink, the host dispatches it to its model, the next tick steps
//     the model and sends the frames, and station 1 cuts the integer frame from
//     its downlink and finds the valve moved in its own model library.
// Reading what arrived at the stations runs outside the timed part, except in
// the round trip, where the station's reading is part of the path.
// Beside them, the floor of the sends: the tick's 45 writes of the same sizes
// on plain loopback sockets, with no event loop or socket class behind them.
// On a shared machine compare the tick with its floor side by side with
// --benchmark_enable_random_interleaving=true: the repetitions of the three
// then take turns, so a change in the machine's load falls on all of them.
#include "AlarmTable.h"
#include "ClassroomPorts.h"
#include "CommandPath.h"
#include "GroupTables.h"
#include "LNGModel.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkServices.h"
#include "Paths.h"
#include "Scratch_Data.h"
#include "PlantArrays.h"
#include "PlantTables.h"
#include "SharedMemory.h"
#include "StationNetwork.h"
#include "StationState.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");
constexpr int Stations = 15;

// The student end of station s: three listeners for the downlinks, two
// uplinks, and what has been cut from each downlink.
struct Fake_Station {
    int s = 0;
    std::unique_ptr<QTcpServer> rx[3];
    QTcpSocket *down[3] = {};
    Link_Stream stream[3];
    std::unique_ptr<QTcpSocket> up[2];
    long texts[3] = {};
    QByteArray lastIntegerFrame;

    void Start(int station)
    {
        s = station;
        stream[0] = Link_Stream({false, Real_Frame_Length, false});
        stream[1] = Link_Stream({false, Integer_Frame_Length, false});
        stream[2] = Link_Stream({true, 0, true});
        for (int k = 0; k < 3; ++k) {
            rx[k] = std::make_unique<QTcpServer>();
            const int port = Station_Listen_Port(3 * (s - 1) + k);
            if (!rx[k]->listen(QHostAddress(Loopback), quint16(port)))
                std::fprintf(stderr, "station %d's port %d is taken: %s\n", s, port,
                             qPrintable(rx[k]->errorString()));
            QObject::connect(rx[k].get(), &QTcpServer::newConnection, rx[k].get(), [this, k] {
                down[k] = rx[k]->nextPendingConnection();
                QObject::connect(down[k], &QTcpSocket::readyRead, down[k], [this, k] { Read(k); });
            });
        }
        for (int i = 0; i < 2; ++i) {
            up[i] = std::make_unique<QTcpSocket>();
            up[i]->connectToHost(Loopback, quint16(Host_Listen_Port(2 * (s - 1) + i)));
        }
    }
    void Read(int k)
    {
        std::vector<Link_Message> got;
        stream[k].Append(down[k]->readAll(), got);
        for (const Link_Message &m : got) {
            ++texts[k];
            if (k == 1)
                lastIntegerFrame = m.text;
        }
    }
};

Fake_Station station[Stations + 1];
ModelApi hostModel;
ModelApi stationModel; // station 1's own library instance, which takes its frames
int valve = 0;
bool pressed = false;

void Pump(int ms = 1) { QCoreApplication::processEvents(QEventLoop::AllEvents, ms); }

// Waits until done, at most ms; false when it did not come.
template <typename Done>
bool Pump_Until(Done done, int ms = 3000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        Pump();
    return done();
}

long Texts(int k)
{
    long n = 0;
    for (int s = 1; s <= Stations; ++s)
        n += station[s].texts[k];
    return n;
}

// Everything sent has been cut at the stations.
bool Drain(long real, long integer, long status)
{
    return Pump_Until([&] { return Texts(0) >= real && Texts(1) >= integer && Texts(2) >= status; });
}

void Record_Press(int16_t *n)
{
    pressed = true;
    hostModel.set_PCDI_VRX(n);
}

// The valve's position in station 1's library after it took frame.
int Station_Valve_Position(const QByteArray &frame)
{
    if (frame.size() != ModelExtent::I_Frame)
        return -1;
    QByteArray copy = frame;
    stationModel.set_I_string_VRX(copy.data());
    static char state[ModelExtent::State_String];
    static int16_t alarms[ModelExtent::Alarms], elec[ModelExtent::Elec_Alarms];
    static uint8_t vrx[ModelExtent::VRX_Logicals], logicals[ModelExtent::STEAM_Logicals];
    static int16_t actA[ModelExtent::Actions_A], actB[ModelExtent::Actions_B];
    static int16_t faults[ModelExtent::Faults], sounds[ModelExtent::Sound_Integers];
    static int16_t pots[ModelExtent::Pots], packed[ModelExtent::Packed_Valves];
    static int16_t integers[ModelExtent::STEAM_Integers], words[ModelExtent::Words];
    stationModel.get_integers_VRX(0, state, alarms, elec, vrx, actA, actB, faults, sounds, pots,
                                  packed, logicals, integers, words);
    const int16_t word = packed[(valve + 1) / 2 - 1];
    return valve % 2 ? Packed_First(word) : Packed_Second(word);
}

bool Prepare_Model(const QString &dir)
{
    const QString data = Scratch_Data();
    Paths::Folders folders;
    folders.stationDir = dir;
    folders.installDir = data + QStringLiteral("/install");
    folders.networkDir = dir;
    folders.modelLibrary = QStringLiteral(LNGSIM_MODEL_PATH);
    Paths::Set_Folders(folders);
    qputenv("LNGMODEL_SNAP_DIR", dir.toLocal8Bit());
    qputenv("LNGMODEL_SHARED_SNAP_DIR", dir.toLocal8Bit());
    QString error;
    // A copy of the library file is a second instance: station 1's own model.
    const QString copy = dir + QStringLiteral("/station_model.so");
    if (!Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error)
        || !QFile::copy(QStringLiteral(LNGSIM_MODEL_PATH), copy)
        || !Open_Model_Library(copy, &stationModel, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    hostModel = Model();
    ModelApi recording = hostModel;
    recording.set_PCDI_VRX = Record_Press;
    Set_Model_Api(recording);
    Install_Alarm_Cycle_Hooks();
    Install_LNG_Cycle_Hooks();
    Read_Alarm_Text_File();
    // The valve table, handed to the host's model, gives the valves their
    // OPEN and CLOSE inputs.
    if (!Load_Plant_Tables(Load_Occasion::Start_Up))
        return false;
    share_memory(255, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);
    for (uint8_t &f : Model_Init_Flags)
        f = 255;
    Model().INIT_VRX();
    stationModel.INIT_VRX();
    Step_Model();
    for (uint8_t &f : Model_Init_Flags)
        f = 0;
    Fill_Push_Button_Tables();
    return true;
}

bool Connect_Classroom()
{
    This_PC_number = 0;
    Host_PC = -1;
    Instructor_PC = -1;
    Networked = -1;
    Host_IP_Address = Loopback;
    for (int s = 1; s <= Stations; ++s) {
        Station_IP_Address[s] = Loopback;
        Station_Present[s] = -1;
    }
    // Every port of the classroom, this program's alone while it runs.
    static const Free_Ports ports;
    if (!ports.Claimed()) {
        std::fprintf(stderr, "no free block of ports for the classroom\n");
        return false;
    }
    Set_Port_Offset(ports.Offset());
    Install_Station_Network();
    Host_Socket_Setup();
    for (int s = 1; s <= Stations; ++s)
        station[s].Start(s);
    return Pump_Until(
        [] {
            for (int j = 0; j <= Max_Host_sock_Tx; ++j) {
                if (HostSockTxConnected[j] != 255)
                    return false;
            }
            return true;
        },
        10000);
}

bool Prepare()
{
    static int ready = 0; // 1 ready, -1 failed
    if (ready)
        return ready > 0;
    static QTemporaryDir dir;
    ready = -1;
    if (!Prepare_Model(dir.path()) || !Connect_Classroom()) {
        std::fprintf(stderr, "the classroom on loopback could not be set up\n");
        return false;
    }
    for (int16_t &r : PC_Run)
        r = -1;
    Run_Flag_A = Run_Flag_B = 255;
    Run_Tick_Count = 10;
    Rebuild_Group_Tables(); // the host in group 0 runs the model
    for (int v = 1; v <= 600 && valve == 0; ++v) {
        if (VV_Open_DI[v] > 0 && VV_Close_DI[v] > 0)
            valve = v;
    }
    ready = valve > 0 ? 1 : -1;
    if (valve == 0)
        std::fprintf(stderr, "no valve with OPEN and CLOSE inputs in the tables\n");
    return ready > 0;
}

// The sends of the model cycle on the host, for stations 1 to 15.
void Host_Sends()
{
    for (int16_t s = 1; s <= Stations; ++s) {
        const int16_t j = int16_t(3 * (s - 1));
        if (HostSockTxConnected[j] == 255)
            tcpip_send_array_single(j, s);
        if (HostSockTxConnected[j + 1] == 255)
            tcpip_send_array_integer(int16_t(j + 1), s);
    }
    for (int16_t s = 1; s <= Stations; ++s) {
        const int16_t j = int16_t(3 * (s - 1) + 2);
        if (HostSockTxConnected[j] == 255)
            tcpip_send_Instructor_String(j);
    }
}

template <typename Tick>
void Run_Ticks(benchmark::State &state, Tick tick)
{
    long real = Texts(0), integer = Texts(1), status = Texts(2);
    for (auto _ : state) {
        tick();
        state.PauseTiming();
        real += Stations;
        integer += Stations;
        status += Stations;
        if (!Drain(real, integer, status)) {
            state.ResumeTiming();
            state.SkipWithError("a station did not receive its frames");
            break;
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * Stations
                            * int64_t(Real_Frame_Length + Integer_Frame_Length
                                      + Status_String_Length));
}

void BM_HostSends_15Stations(benchmark::State &state)
{
    if (!Prepare())
        return state.SkipWithError("classroom not set up");
    Run_Ticks(state, Host_Sends);
}

void BM_HostTick_15Stations(benchmark::State &state)
{
    if (!Prepare())
        return state.SkipWithError("classroom not set up");
    Run_Ticks(state, Model_Cycle_Tick);
}

// Station 1 presses the valve's OPEN or CLOSE input in turn; the valve, held
// near half open, turns each time, so every frame after a press shows it.
void BM_CommandRoundTrip(benchmark::State &state)
{
    if (!Prepare())
        return state.SkipWithError("classroom not set up");
    Fake_Station &one = station[1];
    long real = Texts(0), integer = Texts(1), status = Texts(2);
    auto tick = [&] {
        Model_Cycle_Tick();
        real += Stations;
        integer += Stations;
        status += Stations;
        return Drain(real, integer, status);
    };
    auto press = [&](int16_t input) {
        pressed = false;
        one.up[0]->write(QByteArray("#SET_PCDI#")
                         + Command_Integer(input).toLatin1() + QByteArray("#"));
        one.up[0]->flush();
        return Pump_Until([] { return pressed; });
    };
    // Half open first.
    if (!press(VV_Open_DI[valve]))
        return state.SkipWithError("the command did not reach the host");
    for (int n = 0; n < 60 && Station_Valve_Position(one.lastIntegerFrame) < 50; ++n) {
        if (!tick())
            return state.SkipWithError("a station did not receive its frames");
    }
    int before = Station_Valve_Position(one.lastIntegerFrame);
    bool open = false;
    for (auto _ : state) {
        const long frames = one.texts[1];
        if (!press(open ? VV_Open_DI[valve] : VV_Close_DI[valve])) {
            state.SkipWithError("the command did not reach the host");
            break;
        }
        Model_Cycle_Tick();
        if (!Pump_Until([&] { return one.texts[1] > frames; })) {
            state.SkipWithError("station 1 received no integer frame");
            break;
        }
        const int after = Station_Valve_Position(one.lastIntegerFrame);
        state.PauseTiming();
        if (open ? after <= before : after >= before) {
            state.SkipWithError("the frame did not show the valve turning");
            state.ResumeTiming();
            break;
        }
        before = after;
        open = !open;
        real += Stations;
        integer += Stations;
        status += Stations;
        const bool drained = Drain(real, integer, status);
        state.ResumeTiming();
        if (!drained) {
            state.SkipWithError("a station did not receive its frames");
            break;
        }
    }
}

// ---- The floor: plain sockets ----------------------------------------------------

// One loopback connection: the host's end writes, the station's end reads.
struct Plain_Link {
    int tx = -1, rx = -1;
};
Plain_Link plain[3 * Stations];

bool Plain_Links()
{
    static int ready = 0; // 1 ready, -1 failed
    if (ready)
        return ready > 0;
    ready = -1;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(listener, 3 * Stations) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    for (Plain_Link &link : plain) {
        link.tx = ::socket(AF_INET, SOCK_STREAM, 0);
        if (link.tx < 0
            || ::connect(link.tx, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return false;
        link.rx = ::accept(listener, nullptr, nullptr);
        if (link.rx < 0)
            return false;
    }
    ::close(listener);
    ready = 1;
    return true;
}

bool Write_Whole(int fd, const QByteArray &text)
{
    return ::send(fd, text.constData(), size_t(text.size()), MSG_NOSIGNAL) == text.size();
}

// Reads bytes bytes from the station's end.
bool Read_Whole(int fd, qsizetype bytes)
{
    static char sink[1 << 16];
    while (bytes > 0) {
        const ssize_t got = ::recv(fd, sink, size_t(std::min<qsizetype>(bytes, sizeof sink)), 0);
        if (got <= 0 && errno != EINTR)
            return false;
        bytes -= std::max<ssize_t>(got, 0);
    }
    return true;
}

// The writes of one tick in the host's order: a real and an integer frame to
// each station, then the status strings.
void BM_PlainSends_15Stations(benchmark::State &state)
{
    if (!Plain_Links())
        return state.SkipWithError("plain loopback sockets could not be connected");
    const QByteArray real(Real_Frame_Length, 'R'), integer(Integer_Frame_Length, 'I'),
        status(Status_String_Length, 'S');
    const QByteArray *texts[3] = {&real, &integer, &status};
    for (auto _ : state) {
        bool whole = true;
        for (int s = 0; s < Stations; ++s) {
            whole = Write_Whole(plain[3 * s].tx, real) && whole;
            whole = Write_Whole(plain[3 * s + 1].tx, integer) && whole;
        }
        for (int s = 0; s < Stations; ++s)
            whole = Write_Whole(plain[3 * s + 2].tx, status) && whole;
        state.PauseTiming();
        for (int j = 0; j < 3 * Stations && whole; ++j)
            whole = Read_Whole(plain[j].rx, texts[j % 3]->size());
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("a plain write or read fell short");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * Stations
                            * int64_t(Real_Frame_Length + Integer_Frame_Length
                                      + Status_String_Length));
}

} // namespace

BENCHMARK(BM_PlainSends_15Stations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostSends_15Stations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostTick_15Stations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommandRoundTrip)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Close_Station_Sockets();
    return 0;
}
