// The host window on the stand-in model: its load step leaves the model
// initialised and halted, Run steps the plant from the fifth tick, and the
// relay card follows the plant state.
#include "AlarmLog.h"
#include "AlarmTable.h"
#include "ClassroomPorts.h"
#include "DisplayUnits.h"
#include "EOTSettings.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "RelayCard.h"
#include "SharedMemory.h"
#include "Stale_Segment.h"
#include "Stale_Shared_Memory.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "TempInstall.h"
#include "frm_HOST_NOT_MDI.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSharedMemory>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Drives the host window without an event loop. SetUp clears the global state that would otherwise
// carry over from the test before and loads the model library, Open_Window builds and loads the
// window with its timers stopped, and Ticks calls the timer handler by hand, so a test decides
// exactly how many ticks have passed. TearDown destroys the window first, while the relay driver
// and the globals it works with are still in place.
class HostWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Model_Cycle_State();
        Reset_Group_Tables();
        Clear_Plant_Arrays();
        Clear_Alarm_Table();
        // A value the load step must overwrite: the first test expects 0 afterwards, which a start
        // at 0 could not prove.
        SI_Units = -1;
        // The library's folders point into this test's installation copy.
        for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"})
            qunsetenv(name);
        QString error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on an unloaded
        // model.
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void TearDown() override {
        window.reset();
        // Releases the driver a test installed, so the raw pointer the relay test keeps is good
        // until here.
        Set_Relay_Card_Driver(nullptr);
        Relay_Card_Handle = -1;
        Reset_Model_Cycle_State();
        Reset_Group_Tables();
        Host_PC = 0;
        Networked = 0;
        SI_Units = 0;
        English_Language = 0;
    }
    // The constructor already starts the timers, but none can fire before they are stopped because
    // no events are processed in between. The ASSERT leaves just this helper; the calling test
    // carries on after a failed load.
    void Open_Window() {
        window = std::make_unique<frm_HOST_NOT_MDI>();
        // The tests drive the ticks themselves.
        for (QTimer *t : {window->Timer1, window->Timer2, window->Timer_IO, window->Exec_Timer})
            t->stop();
        ASSERT_TRUE(window->Form_Load());
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            window->Timer1_Timer();
    }
    void Run() { Run_Flag_A = Run_Flag_B = 255; }

    TempInstall install;
    RecordingMessageBox boxes;
    std::unique_ptr<frm_HOST_NOT_MDI> window;
};

} // namespace

TEST_F(HostWindow, StartsWithTheModelInitialisedAndHalted) {
    Open_Window();
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(Run_Tick_Count, 0);
    // Every initialisation flag must be back at 0, meaning no request is still pending after the
    // load step.
    EXPECT_TRUE(std::all_of(std::begin(Model_Init_Flags), std::end(Model_Init_Flags),
                            [](uint8_t f) { return f == 0; }));
    EXPECT_LT(Relay_Card_Handle, 0); // no relay card: nothing shown
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.value(0).text.toStdString();

    // Model logical 195 (the model's running state) reads back 0.
    Read_Model_Integers(0);
    EXPECT_EQ(STEAM_logicals[195], 0);

    // The push-button tables, the alarm texts, the alarm log and the telegraph
    // thresholds are in place.
    EXPECT_TRUE(std::any_of(std::begin(VV_Open_DI), std::end(VV_Open_DI),
                            [](int16_t n) { return n > 0; }));
    EXPECT_TRUE(Alarm_Text[5].startsWith(QLatin1String("00005")));
    EXPECT_EQ(Alarm_Text[5].size(), 46);
    QFile log(Alarm_Log_File());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Opened without text mode, so the line ending is compared byte for byte: one space, then CR
    // and LF.
    EXPECT_EQ(log.readAll(), QByteArray(" \r\n"));
    EXPECT_EQ(EOT_Settings[1], 232);
    EXPECT_EQ(EOT_Settings[10], 23);
    EXPECT_EQ(Elec_Panel_Height, 4875);
    EXPECT_EQ(Elec_Panel_Width, 4470);
    EXPECT_EQ(Applied_Speed, -123);
    EXPECT_EQ(SI_Units, 0);
    EXPECT_EQ(English_Language, 255);
    EXPECT_EQ(Last_Run_Flag, 255);
}

TEST_F(HostWindow, TimersHaveTheirNamesIntervalsAndStartState) {
    // Built directly, because Open_Window would stop the timers whose start state is checked here.
    window = std::make_unique<frm_HOST_NOT_MDI>();
    struct T {
        const char *name;
        int interval;
        bool active;
    };
    for (const T &t : {T{"Timer1", 250, true}, T{"Timer2", 100, true}, T{"Timer_IO", 250, true},
                       T{"Exec_Timer", 1000, true}, T{"Timer3", 1000, false}}) {
        auto *timer = window->findChild<QTimer *>(QString::fromLatin1(t.name));
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
        EXPECT_EQ(timer->isActive(), t.active) << t.name;
    }
}

TEST_F(HostWindow, RunMovesThePlantOnlyFromTheFifthTick) {
    Open_Window();
    // Press the OPEN input of a valve that is not yet fully open.
    Read_Model_Integers(0);
    // Finds the first valve that has an open input and stands at 0. Two valves share a word, the
    // odd one in the first half: valves 5 and 6 both give index 3, from (5 + 1) / 2 and, rounded
    // down, (6 + 1) / 2. If none is found, valve stays 0 and the ASSERT below stops the test.
    int valve = 0;
    for (int v = 1; v <= 600 && valve == 0; ++v) {
        const int16_t word = Packed_Valve_Positions[(v + 1) / 2];
        const int16_t pos = v % 2 ? Packed_First(word) : Packed_Second(word);
        if (VV_Open_DI[v] > 0 && pos == 0)
            valve = v;
    }
    ASSERT_GT(valve, 0);
    int16_t input = VV_Open_DI[valve];
    // Cleared after the search, so a position above 0 later on must come from a new read-out and
    // not from the one above.
    std::fill(std::begin(Packed_Valve_Positions), std::end(Packed_Valve_Positions), int16_t(0));
    Model().set_PCDI_VRX(&input);

    Run();
    Ticks(4);
    EXPECT_TRUE(std::all_of(std::begin(STEAM_reals), std::end(STEAM_reals),
                            [](float r) { return r == 0; }))
        << "the first four running ticks read nothing";
    Ticks(1);
    EXPECT_TRUE(std::any_of(std::begin(STEAM_reals), std::end(STEAM_reals),
                            [](float r) { return r != 0; }));
    // Reads the global array at each call, so the same lambda gives the position before and after
    // the extra ticks.
    auto position = [valve] {
        const int16_t word = Packed_Valve_Positions[(valve + 1) / 2];
        return valve % 2 ? Packed_First(word) : Packed_Second(word);
    };
    const int16_t first = position();
    // Eight more ticks give the valve time to travel; the check asks for movement, not for a
    // particular position.
    Ticks(8);
    EXPECT_GT(position(), first) << "valve " << valve;
}

TEST_F(HostWindow, TheRelayCardFollowsThePlantOnTheHost) {
    // The driver slot takes ownership, while this raw pointer stays behind for looking at the
    // recorded calls. The card must be installed before Open_Window, since the load step is what
    // registers it.
    auto *card = new Recording_Relay_Card;
    card->handle = 3;
    Set_Relay_Card_Driver(std::unique_ptr<Relay_Card_Driver>(card));
    Host_PC = -1;
    Open_Window();
    EXPECT_EQ(card->registrations, 1);
    EXPECT_EQ(card->registeredType, 11);
    EXPECT_EQ(card->registeredNumber, 0);
    EXPECT_EQ(Relay_Card_Handle, 3);

    Ticks(3); // halted: the relays are not rewritten
    EXPECT_TRUE(card->writes.empty());
    Run();
    Ticks(6);
    // One write for each running tick, including the first four, which do not read the plant yet.
    // The ASSERT also guards the call to back() below.
    ASSERT_EQ(card->writes.size(), 6u);
    const auto &last = card->writes.back();
    EXPECT_EQ(last.handle, 3);
    EXPECT_EQ(last.port, 0);
    // Bit 0 is inverted: it is set unless character 497 is '1'. The other four bits are set when
    // their word equals 1. With '0' in the string, word 18 at 1 and the rest at 0, the value is 1
    // | 2 = 3.
    uint8_t expected = State_String[497] != '1' ? 1 : 0;
    expected |= (STEAM_words[18] == 1 ? 2 : 0) | (STEAM_words[4] == 1 ? 4 : 0) |
                (STEAM_words[5] == 1 ? 8 : 0) | (STEAM_words[6] == 1 ? 16 : 0);
    EXPECT_EQ(last.value, expected);
}

TEST_F(HostWindow, OnlyTheHostInGroupOperationOpensItsListeningSockets) {
    Host_IP_Address = QStringLiteral("127.0.0.1");
    const Free_Ports ports;
    ASSERT_TRUE(ports.Claimed());
    // Moves the station's ports to the claimed range before a window opens, so the probe below and
    // the window use the same numbers.
    Set_Port_Offset(ports.Offset());
    struct Role {
        int16_t host, networked;
        bool listening;
    };
    // A networked student, a host on its own, and a host in a group; the last alone should listen.
    for (const Role r : {Role{0, -1, false}, Role{-1, 0, false}, Role{-1, -1, true}}) {
        Host_PC = r.host;
        Networked = r.networked;
        This_PC_number = r.host ? 0 : 2;
        Open_Window();
        QTcpServer probe;
        // The probe tries to take the port itself: if that fails, the window is already listening
        // on it.
        const bool portFree = probe.listen(QHostAddress::LocalHost, quint16(Host_Listen_Port(0)));
        EXPECT_EQ(!portFree, r.listening) << "host " << r.host << " networked " << r.networked;
        probe.close();
        // A socket left open would hold the port and spoil the next probe.
        Close_Station_Sockets();
        window.reset();
    }
    This_PC_number = 0;
    Set_Port_Offset(0);
    Host_IP_Address.clear();
}

// The host window's start reclaims a segment of its station's key that a
// killed station left, with its lock (one too small for the block, as
// another program's, would else leave the exchange closed); a live one is
// left alone, and nothing stays once the station closes it.
TEST_F(HostWindow, ItsStartReclaimsTheSharedMemoryAKilledStationLeft) {
    // The process number keeps test programs running side by side from sharing a segment.
    const QString key = QStringLiteral("lngsim-test-stale-%1").arg(QCoreApplication::applicationPid());
    qputenv("LNGSIM_SHARED_MEMORY_KEY", key.toLocal8Bit());
    Remove_Stale_Shared_Memory(key);
    ASSERT_TRUE(Leave_Stale_Segment(key, 16));
    // The count tells three states apart in this test: 0 for a segment nobody is attached to, 1
    // for one held by the window, and -1 for no segment.
    ASSERT_EQ(Shared_Memory_Attached(key), 0);
    Open_Window();
    EXPECT_EQ(Shared_Memory_Attached(key), 1);
    {
        // Scoped so that the reader detaches before the later checks, which count on the station
        // being the sole user.
        QSharedMemory reader(key);
        ASSERT_TRUE(reader.attach(QSharedMemory::ReadOnly));
        // At least, not exactly, because the system may round a segment up to whole pages.
        EXPECT_GE(reader.size(), qsizetype(sizeof(Shared_Plant_Block)));
        ASSERT_TRUE(reader.lock());
        EXPECT_EQ(std::string(static_cast<const char *>(reader.constData()), 8), "LNGPLANT");
        reader.unlock();
    }
    EXPECT_FALSE(Remove_Stale_Shared_Memory(key)) << "a live station's segment stays";
    window.reset();
    Close_Shared_Memory();
    EXPECT_EQ(Shared_Memory_Attached(key), -1) << "gone with its station";
    EXPECT_FALSE(QFile::exists(Lock_File_Of(key))) << "and so is its lock";

    // What a test leaves behind after a killed station is removed the same way.
    ASSERT_TRUE(Leave_Stale_Segment(key, sizeof(Shared_Plant_Block)));
    EXPECT_TRUE(Remove_Stale_Shared_Memory(key));
    EXPECT_EQ(Shared_Memory_Attached(key), -1);
    EXPECT_FALSE(QFile::exists(Lock_File_Of(key)));
    qunsetenv("LNGSIM_SHARED_MEMORY_KEY");
}
