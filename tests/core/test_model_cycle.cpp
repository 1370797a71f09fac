// The 250 ms model tick: the fifth-tick start, the order of its steps, LNG
// every second tick, frames and status strings, the relay byte and alarm
// logging.
#include "AlarmTable.h"
#include "ExerciseLog.h"
#include "FakeModel.h"
#include "GroupTables.h"
#include "LNGState.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "RelayCard.h"
#include "SharedMemory.h"
#include "StationState.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <QSharedMemory>
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

namespace {

// Starts each test as a halted host outside a network. Model calls and LNG hooks are written to
// model.calls and network sends to sent, so tests can compare both what happened and in which
// order.
class ModelCycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the hooks are blanked below, so that TearDown can put back what was
        // installed.
        saved = Cycle_Hooks();
        Reset_Model_Cycle_State();
        Reset_Group_Tables();
        Clear_Plant_Arrays();
        // Fills the string with the character '0', not with zero bytes, since the tick reads it as
        // text.
        std::memset(State_String, '0', sizeof State_String);
        This_PC_number = 0;
        Host_PC = -1;
        Networked = 0;
        auto &hooks = Cycle_Hooks();
        hooks = Model_Cycle_Hooks{};
        // A link counts as connected only if the test has put its number into connected.
        hooks.Host_Sock_Tx_Connected = [this](int16_t j) {
            return std::find(connected.begin(), connected.end(), j) != connected.end();
        };
        // The letter tells the kind of send: 'R' and 'I' for frames of reals and integers, 'S' for
        // the status string, small 'r' and 'i' for uploads from a client. Link and station follow,
        // or 0 where the hook does not pass them.
        hooks.tcpip_send_array_single = [this](int16_t j, int16_t s) { sent.push_back({'R', j, s}); };
        hooks.tcpip_send_array_integer = [this](int16_t j, int16_t s) { sent.push_back({'I', j, s}); };
        hooks.tcpip_send_Instructor_String = [this](int16_t j) { sent.push_back({'S', j, 0}); };
        hooks.tcpip_send_array_Real_from_CLIENT = [this] { sent.push_back({'r', 0, 0}); };
        hooks.tcpip_send_array_integer_from_CLIENT = [this] { sent.push_back({'i', 0, 0}); };
        // Logged in the fake model's own list so that the LNG steps can be ordered against the
        // model calls.
        hooks.Pack_LNG_Reals = [this] { model.calls << "Pack_LNG_Reals"; };
        hooks.Unpack_LNG_Reals = [this] { model.calls << "Unpack_LNG_Reals"; };
        hooks.Unpack_LNG_Integers = [this] { model.calls << "Unpack_LNG_Integers"; };
        hooks.LNG_INTEGERS = lngIntegers;
        hooks.Run_LNG_Model = [this] { model.calls << "Run_LNG_Model"; };
    }
    void TearDown() override {
        Cycle_Hooks() = saved;
        // Drops the driver a test handed over, which ends the life of its recording card.
        Set_Relay_Card_Driver(nullptr);
        Relay_Card_Handle = -1;
        Reset_Model_Cycle_State();
        Reset_Group_Tables();
        Clear_Plant_Arrays();
        Host_PC = 0;
        Networked = 0;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            Model_Cycle_Tick();
    }
    void Run() { Run_Flag_A = Run_Flag_B = 255; }
    void Halt() { Run_Flag_A = Run_Flag_B = 0; }
    int Sent(char kind) const {
        return int(std::count_if(sent.begin(), sent.end(),
                                 [kind](const auto &s) { return std::get<0>(s) == kind; }));
    }

    TempInstall install;
    FakeModel model;
    Model_Cycle_Hooks saved;
    std::vector<int16_t> connected;
    std::vector<std::tuple<char, int16_t, int16_t>> sent;
    int16_t lngIntegers[480] = {};
};

} // namespace

// Four running ticks do nothing and the fifth takes the first step. Ten more make 11 steps, yet
// Run_Tick_Count stands at 10, where it stops counting. The halt leaves it there, so the next
// running tick steps at once and makes 12.
TEST_F(ModelCycle, ModelStepsOnlyFromTheFifthRunningTickAndAHaltKeepsTheCount) {
    Ticks(3); // halted: nothing counts
    EXPECT_EQ(Run_Tick_Count, 0);
    Run();
    Ticks(4);
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 0);
    EXPECT_EQ(model.Count("get_reals_VRX"), 0);
    Ticks(1);
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 1);
    EXPECT_EQ(model.Count("get_integers_VRX"), 1);
    Ticks(10);
    EXPECT_EQ(Run_Tick_Count, 10);
    Halt();
    Ticks(3);
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 11);
    Run();
    Ticks(1); // a halted model that runs again steps at once
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 12);
}

TEST_F(ModelCycle, ARunningTickStepsPacksReadsAndDerivesInOrder) {
    Run();
    // One short of the limit, so the single tick below is the fifth.
    Run_Tick_Count = 4;
    Tick_Toggle = 0; // this tick sets it: the LNG plant steps
    Ticks(1);
    // The LNG plant steps after the steam model has stepped and its inputs are packed, and the
    // read-outs come last so that they show the result of both.
    const QStringList expected = {"D_MODEL_VRX",   "Pack_LNG_Reals",  "set_LNG_Network_REALS",
                                  "set_LNG_Network_INTEGERS", "Run_LNG_Model", "set_LNG_VARS",
                                  "get_reals_VRX", "get_integers_VRX", "set_STEAM_logicals"};
    EXPECT_EQ(model.calls, expected);
    EXPECT_EQ(Model_Ran, 255);
    EXPECT_EQ(Alarm_Defaults_Taken, -1);
    EXPECT_FALSE(Current_Time_Text.isEmpty());
}

TEST_F(ModelCycle, TheLNGPlantStepsEverySecondTick) {
    Run();
    // Past the start delay, so all ten ticks step the model. Half of them step the LNG plant,
    // whichever way Tick_Toggle starts.
    Run_Tick_Count = 10;
    Ticks(10);
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 10);
    EXPECT_EQ(model.Count("Run_LNG_Model"), 5);
    EXPECT_EQ(model.Count("set_LNG_VARS"), 5);
}

TEST_F(ModelCycle, AStationWithoutAModelUnpacksTheLNGBlocksFromTheReadOut) {
    Networked = -1;
    Host_PC = 0;
    This_PC_number = 5; // in group 0: the host serves it
    // Each word holds its own index, so a copied value tells where it came from.
    for (int w = 0; w < 500; ++w)
        STEAM_words[w] = int16_t(w);
    Run();
    Run_Tick_Count = 10;
    Ticks(1);
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 0);
    EXPECT_EQ(model.Count("Unpack_LNG_Reals"), 1);
    EXPECT_EQ(model.Count("Unpack_LNG_Integers"), 1);
    EXPECT_EQ(Model_Ran, 0);
    // Words 20 to 99 land in elements 0 to 79; element 80 keeps its zero, which shows where the
    // copy ends.
    EXPECT_EQ(lngIntegers[0], 20);
    EXPECT_EQ(lngIntegers[79], 99);
    EXPECT_EQ(lngIntegers[80], 0);
    EXPECT_EQ(model.Count("set_STEAM_logicals"), 0); // only the model's station holds 127
}

TEST_F(ModelCycle, LogicalOf127IsHeldOnlyWithoutTheConsolesInUse) {
    Run();
    Run_Tick_Count = 10;
    Ticks(1);
    EXPECT_EQ(model.logicals, (std::vector<std::pair<int16_t, int>>{{127, 255}}));

    model.Clear();
    // With this byte at 0 and a console card address entered, the tick must leave logical 127
    // alone.
    No_Hardware_Byte = 0;
    Console_Card_Host[2] = QStringLiteral("192.168.1.22");
    Ticks(3);
    EXPECT_TRUE(model.logicals.empty());
    // The card address and the byte are station settings that the fixture does not restore itself.
    Reset_Station_State();
}

TEST_F(ModelCycle, InitFlagsAreClearedAfterTheReadOutAndAskForAParameterRefresh) {
    Run();
    Run_Tick_Count = 10;
    // Raised before the tick. The tick must both clear all four and leave its request in
    // Refresh_Instructor_Params.
    Model_Init_Flags[1] = Model_Init_Flags[2] = Model_Init_Flags[3] = Model_Init_Flags[4] = 255;
    Ticks(1);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Model_Init_Flags[i], 0);
    EXPECT_EQ(Refresh_Instructor_Params, -1);
}

TEST_F(ModelCycle, TheHostSendsFramesWhileRunningAndTheStatusStringEveryTick) {
    Networked = -1;
    PC_Run[2] = -1;      // station 2 takes part, both downlinks connected
    PC_Run[4] = -1;      // station 4 takes part, only its integer downlink connected
    // Links 3 and 4 carry reals and integers for station 2, and link 10 the integers for station
    // 4. Its link for reals is missing here, and that must not hold back the integers.
    connected = {3, 4, 5, 10, 14};
    Ticks(1); // halted
    EXPECT_EQ(Sent('R') + Sent('I'), 0);
    // Status strings go out on links 5 and 14 even while halted, frames do not.
    EXPECT_EQ(Sent('S'), 2);

    sent.clear();
    Run();
    Ticks(1); // the first running tick already sends frames
    using S = std::tuple<char, int16_t, int16_t>;
    // Frames go out station by station, reals before integers, and the strings follow after all
    // frames. Run_Tick_Count has only just started, so sending does not wait for the fifth tick as
    // the model does.
    const std::vector<S> expected = {{'R', 3, 2}, {'I', 4, 2}, {'I', 10, 4}, {'S', 5, 0},
                                     {'S', 14, 0}};
    EXPECT_EQ(sent, expected);
}

TEST_F(ModelCycle, AStandAloneStationRunsItsModelAndSendsNothing) {
    Host_PC = 0;
    This_PC_number = 3;
    // Links and participants are set up as for a sending host, so the empty record is due to the
    // station's role alone.
    connected = {0, 1, 2, 3, 4, 5};
    PC_Run[1] = PC_Run[2] = -1;
    Run();
    Ticks(6);
    EXPECT_EQ(I_am_running_model, -1);
    // Six running ticks with the start at the fifth give two steps.
    EXPECT_EQ(model.Count("D_MODEL_VRX"), 2);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ModelCycle, AGroupLeaderUploadsItsFrames) {
    Networked = -1;
    Host_PC = 0;
    This_PC_number = 7;
    // Station 7 is the only student in group 3 and so leads it. The test never calls the rebuild,
    // so the tick itself has to work out the role.
    PC_Group_number[7] = 3;
    Run();
    Ticks(2);
    EXPECT_EQ(Sent('r'), 2);
    EXPECT_EQ(Sent('i'), 2);
}

TEST_F(ModelCycle, AReloadLoadsTheLNGSnapshotOnceMoreAtTheEndOfTheNextRunningTick) {
    std::vector<int16_t> loads;
    Cycle_Hooks().Load_LNG_Snap = [&](int16_t n) { loads.push_back(n); };
    LNG_Snap_Reload_Pending = -1;
    LNG_Snap_Reload_Number = 6;
    // A halted tick must neither load the snapshot nor drop the request.
    Ticks(2); // halted: waits
    EXPECT_TRUE(loads.empty());
    Run();
    Ticks(3);
    // Three running ticks give one load, so the first of them also clears the pending flag.
    EXPECT_EQ(loads, std::vector<int16_t>{6});
}

namespace {
// One row: character 498 of the status string, four words, and the byte the card must receive.
struct Relay_Case {
    char char498;
    int16_t w18, w4, w5, w6;
    uint8_t byte;
};
// Bit 0 is set unless the character is '1'. Words 18, 4, 5 and 6 add 2, 4, 8 and 16, so with all
// of them on the byte is 1 + 2 + 4 + 8 + 16 = 31. A word counts only when it is exactly 1: the
// last row has 2, -1, 3 and 0 and gives 0.
const Relay_Case Relay_Cases[] = {
    {'0', 0, 0, 0, 0, 1},  {'1', 0, 0, 0, 0, 0},  {'2', 0, 0, 0, 0, 1},
    {'1', 1, 0, 0, 0, 2},  {'1', 0, 1, 0, 0, 4},  {'1', 0, 0, 1, 0, 8},
    {'1', 0, 0, 0, 1, 16}, {'0', 1, 1, 1, 1, 31}, {'1', 2, -1, 3, 0, 0},
};
} // namespace

TEST_F(ModelCycle, TheRelayByteFollowsCharacter498AndFourWords) {
    auto *card = new Recording_Relay_Card;
    // Ownership passes to the driver slot here. The bare pointer stays usable for reading the
    // writes only until the driver is replaced in TearDown.
    Set_Relay_Card_Driver(std::unique_ptr<Relay_Card_Driver>(card));
    Relay_Card_Handle = 0;
    Run();
    for (const Relay_Case &c : Relay_Cases) {
        // Character 498 counted from 1 is index 497.
        State_String[497] = c.char498;
        STEAM_words[18] = c.w18;
        STEAM_words[4] = c.w4;
        STEAM_words[5] = c.w5;
        STEAM_words[6] = c.w6;
        card->writes.clear();
        Ticks(1); // the first four ticks read nothing back, so the words stand
        ASSERT_EQ(card->writes.size(), 1u);
        EXPECT_EQ(card->writes[0].port, 0);
        EXPECT_EQ(card->writes[0].value, c.byte) << c.char498 << c.w18 << c.w4 << c.w5 << c.w6;
        // Nine rows would otherwise reach the fifth running tick, where the read-out would
        // overwrite the words set above.
        Run_Tick_Count = 0;
    }
}

TEST_F(ModelCycle, TheRelayIsLeftAloneWithoutACardWhileHaltedOrOffTheModelStation) {
    auto *card = new Recording_Relay_Card;
    Set_Relay_Card_Driver(std::unique_ptr<Relay_Card_Driver>(card));
    Relay_Card_Handle = 0;
    // Each of the three pairs of ticks lacks just one condition: first the run flags, then the
    // card handle, then a model on this station.
    Ticks(2); // halted
    Run();
    Relay_Card_Handle = -1; // no card
    Ticks(2);
    Relay_Card_Handle = 0;
    Networked = -1;
    Host_PC = 0;
    This_PC_number = 4; // a student without a model
    Ticks(2);
    EXPECT_TRUE(card->writes.empty());
}

namespace {

// The exercise log of an instructor station in a scratch folder, with the
// real alarm scan installed.
class AlarmLogging : public ModelCycle {
protected:
    void SetUp() override {
        // Must come first, because the base blanks the cycle hooks and would remove the alarm
        // hooks installed below.
        ModelCycle::SetUp();
        // Gas trips an earlier test of this program left latched are not ours to log.
        Reset_LNG_Store();
        Clear_Alarm_Table();
        Install_Alarm_Cycle_Hooks();
        // Five digits of number, four characters of unit padded with blanks, then the text, filled
        // with blanks to 46 characters.
        Alarm_Text[5] = QStringLiteral("00005in  Stbd Drum Water Level High").leftJustified(46);
        Alarm_Text[7] = QStringLiteral("00007degFStbd Superheated Steam Temp High").leftJustified(46);
        Alarm_Text[9] = QStringLiteral("00009psi Stbd Burner FO Pressure Low").leftJustified(46);
        Instructor_PC = -1;
        Open_Session_Log();
        Run();
        // Past the start delay, so the very first tick is a full one.
        Run_Tick_Count = 10;
    }
    void TearDown() override {
        // The log is closed before its state is reset, and the base goes last because it puts the
        // saved hooks back.
        Close_Session_Log();
        Reset_Exercise_Log();
        Clear_Alarm_Table();
        Instructor_PC = 0;
        ModelCycle::TearDown();
    }
    QStringList Alarm_Lines() const {
        QFile f(Log_Path + Log_File_Name);
        // A log that cannot be opened gives an empty list, so the caller's check on the count
        // fails instead of the helper.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString &l : QString::fromLatin1(f.readAll()).split('\n'))
            if (l.contains(QLatin1String(" ALARM   ")))
                lines << l.trimmed();
        return lines;
    }
};

} // namespace

TEST_F(AlarmLogging, EveryNewAlarmIsLoggedOnceEvenWithinOneSecond) {
    alarm_INTEGER[5] = 3; // present, not accepted
    alarm_INTEGER[7] = 3;
    // The alarms stay present for several ticks, so one line each shows that a standing alarm is
    // not logged again. Alarm 9 comes later and must not be lost for sharing a second with the
    // others.
    Ticks(4);
    alarm_INTEGER[9] = 3; // a third one a moment later, within the same second
    Ticks(4);
    const QStringList lines = Alarm_Lines();
    // Fatal, because the lines are indexed below; the log lines are printed on failure.
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].contains("Stbd Drum Water Level High"));
    EXPECT_TRUE(lines[1].contains("Stbd Superheated Steam Temp High"));
    EXPECT_TRUE(lines[2].contains("Stbd Burner FO Pressure Low"));
    // The newest alarm stands at the head of the list, which starts at 1.
    EXPECT_EQ(Alarm_List[1], 9);
}

TEST_F(AlarmLogging, AnAlarmThatClearsAndReturnsIsLoggedAgain) {
    alarm_INTEGER[5] = 3;
    Ticks(2);
    // The drop to 0 makes the alarm new again. It returns as 1 rather than 3, and that value must
    // be logged too.
    alarm_INTEGER[5] = 0;
    Ticks(2);
    alarm_INTEGER[5] = 1;
    Ticks(2);
    EXPECT_EQ(Alarm_Lines().size(), 2);
}

TEST(SharedMemory, ACompanionProcessSeesThePlantStateAfterEachExchange) {
    TempInstall install; // the segment is named after this station's folder
    Clear_Plant_Arrays();
    std::memset(State_String, '2', sizeof State_String);
    STEAM_reals[0] = 1.25f;
    STEAM_reals[899] = -7.5f;
    VRX_logicals[1] = 255;
    Status_Code[600] = 3;
    // The arrays of logicals and status codes are passed from element 1, so in the block they
    // start at 0: Status_Code[600] arrives as index 599.
    share_memory(255, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);

    // A second object attached by key and read-only plays the companion process.
    QSharedMemory reader(Shared_Memory_Key());
    ASSERT_TRUE(reader.attach(QSharedMemory::ReadOnly)) << reader.errorString().toStdString();
    // At least, not equal, since the system may round a segment up to whole pages.
    ASSERT_GE(reader.size(), qsizetype(sizeof(Shared_Plant_Block)));
    // Copies the block under the segment's lock, so that a reader never sees a half-finished
    // exchange, and lets the checks run after the lock is released.
    auto block = [&reader] {
        reader.lock();
        Shared_Plant_Block copy;
        std::memcpy(&copy, reader.constData(), sizeof copy);
        reader.unlock();
        return copy;
    };
    Shared_Plant_Block first = block();
    // Built with an explicit length, so no closing zero byte is needed after the eight characters.
    EXPECT_EQ(std::string(first.magic, 8), "LNGPLANT");
    EXPECT_EQ(first.version, 1u);
    EXPECT_EQ(first.State_String[511], '2');
    EXPECT_EQ(first.STEAM_reals[0], 1.25f);
    EXPECT_EQ(first.STEAM_reals[899], -7.5f);
    EXPECT_EQ(first.VRX_logicals[0], 255);
    EXPECT_EQ(first.Status_Code[599], 3);

    STEAM_reals[0] = 2.5f;
    share_memory(0, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);
    Shared_Plant_Block second = block();
    // The sequence number goes up by one per exchange, which lets a reader tell a new state from
    // one it has already seen.
    EXPECT_EQ(second.sequence, first.sequence + 1);
    EXPECT_EQ(second.STEAM_reals[0], 2.5f);
    EXPECT_EQ(State_String[0], '2'); // the string comes back as it went

    // The reader lets go first, so that closing the writer's side can release the segment.
    reader.detach();
    Close_Shared_Memory();
    Clear_Plant_Arrays();
}
