// The exercise reset and the snapshot openers.
#include "CommandSender.h"
#include "ExerciseReset.h"
#include "Housekeeping.h"
#include "ModelCycle.h"
#include "ScheduledFaults.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"
#include "Paths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the exercise reset and the snapshot openers with recorders in place of the model, the
// command sender, the message boxes and the program's hooks, then checks what was called and in
// which order. Run flags, the fault count and the hooks are globals shared by the tests, so they
// are reset both before and after each one.
class ExerciseReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Applied_Speed = 0;
        Scheduled_Fault_Count = 0;
    }
    void TearDown() override
    {
        // The tests' hooks capture locals of the test body by reference; those are gone by now, so
        // the hooks must be dropped before anything calls them.
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Scheduled_Fault_Count = 0;
    }

    TempInstall install;
    RecordingMessageBox boxes; // a table file the sample lacks is reported, not shown
    RecordingSender sender;
};

TEST_F(ExerciseReset, ResetInitialisesAtTheNextStepAndKeepsTheRunFlags)
{
    QStringList steps;
    Exercise_Reset_Services &h = Exercise_Reset_Hooks();
    h.Reset_LNG_Plant = [&] { steps << "lng"; };
    h.Unload_Fault_Window = [&] { steps << "faults"; };
    h.Request_Alarm_Reset = [&] { steps << "alarms"; };
    // Raised beforehand so that the checks at the end can tell whether the reset cleared them.
    Run_Flag_A = Run_Flag_B = 255;
    Run_Tick_Count = 10;
    IO_Running = 0;
    IO_Active = 0;
    I_am_running_model = -1;

    FakeModel model;
    Reset_Simulation();

    EXPECT_EQ(steps, (QStringList{"lng", "faults", "alarms"}));
    EXPECT_EQ(model.Count("set_FAULT_VRX"), 1);
    EXPECT_EQ(model.Count("INIT_VRX"), 1);
    // indexOf gives -1 for a call that was not made, which would pass this comparison; the two
    // counts above rule that out.
    EXPECT_LT(model.calls.indexOf("set_FAULT_VRX"), model.calls.indexOf("INIT_VRX"));
    EXPECT_EQ(Run_Tick_Count, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Model_Init_Flags[i], 255);
    EXPECT_EQ(IO_Running, 255);
    EXPECT_EQ(IO_Active, 255);
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
}

TEST_F(ExerciseReset, ClearsAllFaultsAndNoScheduledFaultFiresAfterwards)
{
    I_am_running_model = 0;
    Add_Scheduled_Fault(12, 0.05);
    Add_Scheduled_Fault(13, 0.1);
    Reset_Simulation();
    EXPECT_TRUE(sender.sent.contains("#SET_FAULT#00003#00001#"));
    EXPECT_EQ(Scheduled_Fault_Count, 0);
    // Drops the reset's own clearing command, so whatever is found below could come only from the
    // ten checks.
    sender.sent.clear();
    for (int s = 0; s < 10; ++s)
        CheckScheduledFaults();
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(ExerciseReset, SnapshotOpenersSetTheDialogMode)
{
    struct Seen {
        uint8_t mode, io;
    };
    std::vector<Seen> seen;
    // Samples both globals while the dialog would be opening: the restore opener has IO_Running
    // back at 255 by the time it returns, so a later look would miss the pause.
    Exercise_Reset_Hooks().Load_SnapForm = [&] { seen.push_back({Snap_Save_Mode, IO_Running}); };
    IO_Running = 255;
    IO_Active = 0;
    Open_Restore_Snapshot();
    EXPECT_EQ(IO_Running, 255);
    EXPECT_EQ(IO_Active, 255);
    Open_Take_Snapshot();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, 0);
    EXPECT_EQ(seen[0].io, 0); // the console exchange pauses while the reload dialog opens
    EXPECT_EQ(seen[1].mode, 255);
    EXPECT_EQ(seen[1].io, 255);
}

} // namespace

TEST_F(ExerciseReset, OkOnAFullValveNumberingEndsTheProgramInsteadOfResetting)
{
    // 594 virtual valves run the output numbers past 6899.
    QByteArray valves;
    for (int n = 1; n <= 594; ++n)
        valves += QByteArray::number(n) + ",3200,0,0,0,0,0,8,9,10,11,12,13,14,\"V\"\r\n";
    QFile file(Paths::Install_File(QStringLiteral("text\\ValvesAndText.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(valves);
    // Closing flushes the table to disk before the reset reads it.
    file.close();

    int ended = 0;
    // The hook only counts and returns, so the reset itself has to stop after calling it; the zero
    // model counts below prove that it does.
    Exercise_Reset_Hooks().End_Program = [&] { ++ended; };
    FakeModel model;
    boxes.answer(MsgResult::OK);
    Reset_Simulation();
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(boxes.boxes.isEmpty());
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral(" DO > 5700 "));
    EXPECT_EQ(model.Count("set_valves"), 0) << "no half-built table reaches the model";
    EXPECT_EQ(model.Count("INIT_VRX"), 0) << "the reset went no further";

    // Cancel goes on loading, and the reset runs to its end.
    boxes.boxes.clear();
    for (int i = 0; i < 3; ++i)
        boxes.answer(MsgResult::Cancel);
    // Forgets the first run's calls, so the counts of 1 belong to the second reset; ended is not
    // cleared and must stay at 1.
    model.Clear();
    Reset_Simulation();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(model.Count("set_valves"), 1);
    EXPECT_EQ(model.Count("INIT_VRX"), 1);
}
