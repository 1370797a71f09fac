// Instructor state: display units, run and halt by group, initialise. The
// snapshot steps are tested with their dialog (test_snap_*.cpp).
#include "DisplayUnits.h"
#include "InstructorActions.h"

#include "ExerciseLog.h"
#include "ExerciseReset.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "ModelCycle.h"
#include "StationState.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"
#include "RecordingSender.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

namespace {

// The last two rows show that Pressure_In_MPa matters to metric units only. With it at -1 the
// metric pressure factor is 0.1, so 10 bar reads 1 MPa, while the imperial row keeps psi and
// 14.502.
TEST(DisplayUnits, MetricImperialAndMegapascal)
{
    const struct {
        bool metric;
        int16_t mpa;
        const char *temp, *press, *flow;
        float tf, to, pf, ff;
    } cases[] = {
        {true, 0, "C", " Bar", " kg/s", 1, 0, 1, 1},
        {true, -1, "C", " MPa", " kg/s", 1, 0, 0.1f, 1},
        {false, 0, "F", " psi  ", " lbs/hr", 1.8f, 32, 14.502f, 7938},
        {false, -1, "F", " psi  ", " lbs/hr", 1.8f, 32, 14.502f, 7938},
    };
    for (const auto &c : cases) {
        // Set before the call, because Set_SI_Units reads it. In the other order the second row
        // would still get " Bar" and a factor of 1 from the first row's 0.
        Pressure_In_MPa = c.mpa;
        Set_SI_Units(c.metric);
        EXPECT_EQ(SI_Units, c.metric ? -1 : 0);
        EXPECT_EQ(Temp_Unit, c.temp);
        EXPECT_EQ(Press_Unit, c.press);
        EXPECT_EQ(Flow_Unit, c.flow);
        EXPECT_FLOAT_EQ(Temp_Factor, c.tf);
        EXPECT_FLOAT_EQ(Temp_Offset, c.to);
        EXPECT_FLOAT_EQ(Press_Factor, c.pf);
        EXPECT_FLOAT_EQ(Flow_Factor, c.ff);
    }
    Pressure_In_MPa = 0;
    Set_SI_Units(false);
}

class InstructorState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Group_Tables();
        Reset_Model_Cycle_State();
        Reset_Housekeeping_State();
        Reset_Exercise_Log();
        // Empty hooks replace what an earlier test installed. The lambdas of the initialise test
        // hold references to its locals and must not outlive it.
        Cycle_Hooks() = Model_Cycle_Hooks();
        Exercise_Reset_Hooks() = Exercise_Reset_Services();
        Instructor_PC = -1;
        I_am_running_model = -1;
    }
    void TearDown() override
    {
        // SetUp doubles as the clean-up, so the two flags it raises must be lowered after it.
        SetUp();
        Instructor_PC = 0;
        I_am_running_model = 0;
        Snap_Save_Mode = 0;
    }

    TempInstall install;
    RecordingMessageBox boxes;
    RecordingSender sender;
};

TEST_F(InstructorState, RunAndHaltReachTheInstructorsGroupOnly)
{
    // Stations 0 and 3 share group 2. Station 5 in group 1 and station 1, given no group here,
    // must stay stopped.
    PC_Group_number[0] = 2;
    PC_Group_number[3] = 2;
    PC_Group_number[5] = 1;
    IO_Running = 0;
    Instructor_Run();
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
    EXPECT_EQ(PC_Run[0], -1);
    EXPECT_EQ(PC_Run[3], -1);
    EXPECT_EQ(PC_Run[5], 0);
    EXPECT_EQ(PC_Run[1], 0);
    EXPECT_EQ(IO_Running, 0);
    Instructor_Halt();
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(PC_Run[3], 0);

    // Station 0's group decides whom the run reaches: at 0 it includes stations 3 and 5, which
    // still carry groups 2 and 1.
    PC_Group_number[0] = 0; // group 0: every station
    Instructor_Run();
    for (int s = 0; s <= 15; ++s)
        EXPECT_EQ(PC_Run[s], -1) << s;
}

TEST_F(InstructorState, InitialiseRequestsTheGroupResetAndShowsTheOverview)
{
    // Both hooks write to one list, so the order is checked too: hiding after the overview was
    // shown would hide it again.
    QStringList steps;
    Cycle_Hooks().Hide_All_Panels = [&] { steps << "hide"; };
    Cycle_Hooks().Show_Overview = [&] { steps << "overview"; };
    PC_Group_number[0] = 4;
    FakeModel model;
    Instructor_Initialise();
    EXPECT_EQ(PC_Initialise[4], -1);
    EXPECT_EQ(model.Count("INIT_VRX"), 1);
    EXPECT_EQ(steps, (QStringList{"hide", "overview"}));
}

} // namespace
