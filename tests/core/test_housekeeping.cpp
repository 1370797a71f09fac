// The housekeeping timers: logical 195 and the sounds, the console output
// images, logical 97, the one-time re-initialisation and the scheduled faults.
#include "CommandSender.h"
#include "ExerciseLog.h"
#include "Housekeeping.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "ScheduledFaults.h"
#include "StationState.h"

#include "FakeModel.h"
#include "RecordingSender.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives each test a host that is also the instructor station, with halted faults and timers, so
// that a test changes only the condition it is about.
class Housekeeping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Housekeeping_State();
        Reset_Model_Cycle_State();
        // Default services drop whatever an earlier test installed; each test then sets just the
        // hooks it watches.
        Housekeeping_Hooks() = Housekeeping_Services();
        Scheduled_Fault_Count = 0;
        VRX_logicals[97] = 0;
        VRX_logicals[63] = 0;
        Host_PC = -1;
        This_PC_number = 0;
        Instructor_PC = -1;
        I_am_running_model = 0; // faults go out as texts the sender records
        Medium_Speed = 0;
        // Equal to Medium_Speed, which marks the work as done. A different value would make the
        // first Exec_Timer_Tick re-initialise the model and add its calls to the record.
        Applied_Speed = 0; // the one-time re-initialisation has run
    }
    void TearDown() override
    {
        // Hooks set in the tests capture local variables of the test body, so they are replaced
        // before another tick can call them.
        Housekeeping_Hooks() = Housekeeping_Services();
        Reset_Housekeeping_State();
        Reset_Model_Cycle_State();
        Scheduled_Fault_Count = 0;
        VRX_logicals[97] = 0;
        VRX_logicals[63] = 0;
        Host_PC = 0;
        Instructor_PC = 0;
    }

    // Runs the one-second timer and returns the faults inserted in each tick
    // (0 for a tick that inserted none).
    std::vector<int> Fired_Per_Second(int seconds)
    {
        std::vector<int> fired;
        for (int s = 0; s < seconds; ++s) {
            // Emptied before each tick so that a fault is credited to the second in which it went
            // out.
            sender.sent.clear();
            Exec_Timer_Tick();
            int fault = 0;
            // The text starts with '#', so field 0 is empty, field 1 is SET_FAULT, field 2 is
            // 00001 and field 3 is the fault number. Should one tick send several, the last one is
            // kept.
            for (const QString &text : sender.sent) {
                if (text.startsWith("#SET_FAULT#00001#"))
                    fault = text.section('#', 3, 3).toInt();
            }
            fired.push_back(fault);
        }
        return fired;
    }

    RecordingSender sender;
};

// The clear goes out after five seconds in a row and the count then starts again: 9 seconds give
// one clear, 10 give two. The fake leaves the logical set, which is why a second clear can follow.
TEST_F(Housekeeping, LogicalNinetySevenClearedOnTheFifthSecondOnly)
{
    const struct {
        int secondsSet;
        int clears;
    } cases[] = {{3, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}};
    for (const auto &c : cases) {
        // The counter outlives a loop pass, so it is zeroed to keep one case from shortening the
        // next.
        Reset_Logical_Seconds = 0;
        FakeModel model;
        VRX_logicals[97] = 255;
        for (int s = 0; s < c.secondsSet; ++s)
            Exec_Timer_Tick();
        VRX_logicals[97] = 0;
        // One more tick with the logical off, so four seconds set plus this one must still give no
        // clear.
        Exec_Timer_Tick();
        EXPECT_EQ(model.Count("set_VRX_logicals"), c.clears) << c.secondsSet << " s";
    }
}

TEST_F(Housekeeping, LogicalNinetySevenCountResetByABreakAndLeftAloneOffTheHost)
{
    FakeModel model;
    VRX_logicals[97] = 255;
    for (int s = 0; s < 3; ++s)
        Exec_Timer_Tick();
    // The logical is set for 3 + 3 = 6 seconds in all, but this gap restarts the count and neither
    // run reaches five.
    VRX_logicals[97] = 0;
    Exec_Timer_Tick();
    VRX_logicals[97] = 255;
    for (int s = 0; s < 3; ++s)
        Exec_Timer_Tick();
    EXPECT_EQ(model.Count("set_VRX_logicals"), 0);

    // The logical is still set. Ten more seconds would be enough for a clear on the host, so the
    // unchanged count comes from Host_PC alone.
    Host_PC = 0;
    for (int s = 0; s < 10; ++s)
        Exec_Timer_Tick();
    EXPECT_EQ(model.Count("set_VRX_logicals"), 0);
}

TEST_F(Housekeeping, ReinitialisesOnceAndLeavesTheModelHalted)
{
    // Any value other than Medium_Speed, here 0, triggers the re-initialisation. The tick then
    // copies Medium_Speed into it, which is what keeps the second tick from repeating the work.
    Applied_Speed = -123;
    Run_Flag_A = 255;
    Run_Flag_B = 255;
    FakeModel model;
    Exec_Timer_Tick();
    Exec_Timer_Tick();
    // The whole call list is compared, so it checks the order, initialise, step twice, then fetch
    // addresses, and also that the second tick added nothing.
    EXPECT_EQ(model.calls,
              (QStringList{"INIT_VRX", "D_MODEL_VRX", "D_MODEL_VRX", "get_VV_addr_VRX", "get_BP_addr",
                           "get_RMA_addr_VRX", "get_elec_addr_VRX", "get_bkr_addr_VRX"}));
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Model_Init_Flags[i], 0);
    EXPECT_EQ(Applied_Speed, Medium_Speed);
}

TEST_F(Housekeeping, StudentActionWindowClosedOnlyWithoutInstructorRights)
{
    int unloads = 0;
    Housekeeping_Hooks().Unload_Student_Actions = [&] { ++unloads; };
    Exec_Timer_Tick();
    VRX_logicals[63] = 255;
    Exec_Timer_Tick();
    EXPECT_EQ(unloads, 0);
    // Only this differs from the tick before: logical 63 was already set, and the instructor flag
    // alone held the unload back.
    Instructor_PC = 0;
    Exec_Timer_Tick();
    EXPECT_EQ(unloads, 1);
}

TEST_F(Housekeeping, LogicalOneNinetyFiveSentOnlyWhenTheRunStateChanges)
{
    FakeModel model;
    // Differs from the halted state, so the first tick counts as a change and sends. The three
    // sends are this one, the start and the stop; the repeated ticks send nothing.
    Last_Run_Flag = 255; // as the window start leaves it for a halted model
    Timer2_Tick();
    Timer2_Tick();
    Run_Flag_A = Run_Flag_B = 255;
    Timer2_Tick();
    Timer2_Tick();
    Run_Flag_A = Run_Flag_B = 0;
    Timer2_Tick();
    EXPECT_EQ(model.Count("set_STEAM_logicals"), 3);

    // The run state changes again, but station 2 must not send it.
    This_PC_number = 2;
    Run_Flag_A = Run_Flag_B = 255;
    Timer2_Tick();
    EXPECT_EQ(model.Count("set_STEAM_logicals"), 3);
}

TEST_F(Housekeeping, HaltedPlantFallsSilentUnlessTheMixerIsOpen)
{
    std::vector<int16_t> stopped;
    int running = 0;
    bool mixerOpen = false;
    Housekeeping_Services &h = Housekeeping_Hooks();
    h.Stop_Sound_Channel = [&](int16_t channel) { stopped.push_back(channel); };
    h.SoundWhenModelRunning = [&] { ++running; };
    h.Sound_Mixer_Open = [&] { return mixerOpen; };

    Timer2_Tick();
    // A fatal check, because front() and back() on an empty vector would be undefined.
    ASSERT_EQ(stopped.size(), 20u);
    EXPECT_EQ(stopped.front(), 1);
    EXPECT_EQ(stopped.back(), 20);
    // With the mixer open a halted plant stops no channels, so the count stays at 20.
    mixerOpen = true;
    Timer2_Tick();
    EXPECT_EQ(stopped.size(), 20u);
    Run_Flag_A = Run_Flag_B = 255;
    Timer2_Tick();
    EXPECT_EQ(running, 1);
    EXPECT_EQ(stopped.size(), 20u);
}

TEST_F(Housekeeping, LngControlsRunFromTheFifthRunningTickOnAModelStation)
{
    int runs = 0;
    Housekeeping_Hooks().Run_LNG_Controls = [&] { ++runs; };
    Run_Flag_A = Run_Flag_B = 255;
    I_am_running_model = -1;
    // Just below the limit: 4 runs nothing, 5 runs the controls once, and the last tick has the
    // count but no model on this station.
    Run_Tick_Count = 4;
    Timer2_Tick();
    Run_Tick_Count = 5;
    Timer2_Tick();
    I_am_running_model = 0;
    Timer2_Tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(Housekeeping, ConsoleImagesOnlyOnTheHostWhileIoRuns)
{
    uint8_t DO[4001] = {}, AO[501] = {}, DI[4001] = {}, AI[201] = {};
    Housekeeping_Services &h = Housekeeping_Hooks();
    // The services hold bare pointers to these local arrays, so no IO tick may come after the test
    // body until TearDown has replaced the services.
    h.DO = DO;
    h.AO = AO;
    h.DI = DI;
    h.AI = AI;
    FakeModel model;
    // Of the three ticks only the second has both IO_Running set and Host_PC set, so each image is
    // fetched once.
    Timer_IO_Tick();
    IO_Running = 255;
    Timer_IO_Tick();
    Host_PC = 0;
    Timer_IO_Tick();
    EXPECT_EQ(model.calls, (QStringList{"get_steam_DO", "get_steam_AO"}));
}

// ---- Scheduled faults --------------------------------------------------------

TEST_F(Housekeeping, FaultsDueInTheSameSecondFireInConsecutiveSecondsInRowOrder)
{
    ASSERT_TRUE(Add_Scheduled_Fault(11, 0.05)); // 3 s
    ASSERT_TRUE(Add_Scheduled_Fault(22, 0.05));
    ASSERT_TRUE(Add_Scheduled_Fault(33, 0.1)); // 6 s
    // Only one fault goes out per tick. Rows 1 and 2 are both due at second 3, so fault 22 waits
    // until second 4, while 33 keeps its own time at 6.
    EXPECT_EQ(Fired_Per_Second(7), (std::vector<int>{0, 0, 11, 22, 0, 33, 0}));
    EXPECT_EQ(Scheduled_Fault_Count, 0);
}

TEST_F(Housekeeping, RowsBehindAFiredRowKeepCountingDown)
{
    ASSERT_TRUE(Add_Scheduled_Fault(11, 0.05));         // 3 s
    ASSERT_TRUE(Add_Scheduled_Fault(22, 4.0 / 60.0));   // 4 s
    // Row 2 must also count down in the tick that fires row 1. If it missed that second, fault 22
    // would come at 5 instead of 4.
    EXPECT_EQ(Fired_Per_Second(5), (std::vector<int>{0, 0, 11, 22, 0}));
}

TEST_F(Housekeeping, OneMinuteFaultFiresOnTheSixtiethTickAndIsLogged)
{
    Fault_Text[5] = "  17 Feed pump 1 seal leak";
    // Links fault 17 to row 5 of the texts, so the fault number and its text row differ on
    // purpose.
    Fault_Xref[17] = 5;
    std::vector<QString> logged;
    ASSERT_TRUE(Add_Scheduled_Fault(17, 1.0));
    // Rows start at 1. Column 1 holds the fault number, column 2 the delay in minutes and column 3
    // the seconds left.
    EXPECT_EQ(Scheduled_Faults[1][1], 17);
    EXPECT_EQ(Scheduled_Faults[1][2], 1);
    EXPECT_EQ(Scheduled_Faults[1][3], 60);
    const std::vector<int> fired = Fired_Per_Second(61);
    // The index starts at 0, so the sixtieth tick is s == 59.
    for (int s = 0; s < 61; ++s)
        EXPECT_EQ(fired[s], s == 59 ? 17 : 0) << "tick " << s + 1;
    EXPECT_TRUE(Fault_Time[17].isValid());
    Fault_Text[5].clear();
    Fault_Xref[17] = 0;
}

TEST_F(Housekeeping, ANegativeDelayFiresAtTheNextCheck)
{
    ASSERT_TRUE(Add_Scheduled_Fault(11, 0.05));
    ASSERT_TRUE(Add_Scheduled_Fault(22, -2));
    EXPECT_EQ(Scheduled_Faults[2][2], -2);
    EXPECT_EQ(Scheduled_Faults[2][3], -120);
    // The delay of -2 minutes becomes -120 seconds and is already due, so row 2 fires in the first
    // tick. Row 1 still fires at its third second.
    EXPECT_EQ(Fired_Per_Second(3), (std::vector<int>{22, 0, 11}));
}

TEST_F(Housekeeping, LongDelaysDoNotOverflow)
{
    ASSERT_TRUE(Add_Scheduled_Fault(9, 600.0));
    // 600 minutes are 36000 seconds, more than a 16-bit integer can hold (32767). Each tick takes
    // off one second, hence 35997 after three.
    EXPECT_EQ(Scheduled_Faults[1][3], 36000);
    EXPECT_EQ(Fired_Per_Second(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Scheduled_Faults[1][3], 35997);
}

TEST_F(Housekeeping, DeletingEntriesAndAFullTable)
{
    ASSERT_TRUE(Add_Scheduled_Fault(1, 0.05));
    ClearScheduledFault(1);
    EXPECT_EQ(Scheduled_Fault_Count, 0);
    EXPECT_EQ(Fired_Per_Second(5), (std::vector<int>(5, 0)));

    Add_Scheduled_Fault(1, 1);
    Add_Scheduled_Fault(2, 2);
    Add_Scheduled_Fault(3, 3);
    // Deleting row 2 moves row 3 up with its remaining time, 3 x 60 = 180 seconds. Rows 0 and 7 do
    // not exist and leave the table as it is.
    ClearScheduledFault(2);
    ClearScheduledFault(0);
    ClearScheduledFault(7);
    ASSERT_EQ(Scheduled_Fault_Count, 2);
    EXPECT_EQ(Scheduled_Faults[2][1], 3);
    EXPECT_EQ(Scheduled_Faults[2][3], 180);

    // A delay of zero is refused, although a negative one is accepted.
    EXPECT_FALSE(Add_Scheduled_Fault(4, 0));
    EXPECT_FALSE(Add_Scheduled_Fault(0, 1));    // no fault
    EXPECT_FALSE(Add_Scheduled_Fault(2001, 1)); // beyond the fault numbers
    EXPECT_FALSE(Add_Scheduled_Fault(4, 1e12)); // seconds beyond the table
    // The assertion also ends the loop: if an add were refused early, the test would stop instead
    // of spinning.
    while (Scheduled_Fault_Count < Max_Scheduled_Faults)
        ASSERT_TRUE(Add_Scheduled_Fault(5, 1));
    EXPECT_FALSE(Add_Scheduled_Fault(6, 1));
    EXPECT_EQ(Scheduled_Fault_Count, Max_Scheduled_Faults);
}

} // namespace
