// The shared synchroscope's tick without a window: the permissives that park
// or hold the pointer, the turn by the frequency difference, the integer
// phase of a part-task trainer, the phase sent to the model every tenth tick
// and the console's phase taken back.
#include "CommandPath.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Synchroscope.h"

#include "FakeModel.h"
#include "RecordingSender.h"

#include <gtest/gtest.h>

namespace {

class Synchroscope : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Synchroscope();
        Clear_Plant_Arrays();
        I_am_running_model = 0;
        Part_Task_Trainer = 0; // the console is the master unless a test says
    }
    void TearDown() override
    {
        Reset_Synchroscope();
        Clear_Plant_Arrays();
        I_am_running_model = 0;
        Part_Task_Trainer = -1;
    }
    // Both machines live at 450 V; the incoming one slip Hz off the bus's 60.
    static void Live(float slip, bool locked = true, bool running = true)
    {
        STEAM_reals[712] = 450;
        STEAM_reals[713] = 60;
        STEAM_reals[714] = 450;
        STEAM_reals[715] = 60 + slip;
        VRX_logicals[9] = locked ? 255 : 0;
        VRX_logicals[10] = running ? 255 : 0;
    }
    static double Tick() { return Synchroscope_Tick(Synchroscope_Interval); }

    RecordingSender sender;
};

} // namespace

TEST_F(Synchroscope, DeadMachinesOrAStoppedScopeParkAndAnUnlockedScopeHoldsInPhase)
{
    const struct {
        float vrun, vinc;
        bool locked, running;
        double dial;
    } cases[] = {
        {450, 450, false, true, 254}, // in phase: 127.5 + 127 rounds to even
        {450, 100, true, true, 112},  // dead incoming machine: parked at 240
        {100, 450, true, true, 112},  // dead bus
        {450, 450, true, false, 112}, // RUNALL clear
        {100, 100, false, false, 112},
    };
    for (const auto &k : cases) {
        Reset_Synchroscope();
        Live(3.0f, k.locked, k.running); // any slip
        STEAM_reals[712] = k.vrun;
        STEAM_reals[714] = k.vinc;
        EXPECT_EQ(Tick(), k.dial) << k.vrun << " " << k.vinc << " " << k.locked << k.running;
    }
    EXPECT_EQ(VRUN, 100.0f);
    EXPECT_EQ(RUNALL, 0);
}

TEST_F(Synchroscope, TheSlipTurnsThePointerAndFiveHertzOrMoreHoldsItAt180)
{
    const struct {
        float slip;
        float step; // phase units a 50 ms tick
    } cases[] = {
        {0.01f, 0.51f}, {-0.01f, -0.51f}, {1.0f, 12.75f}, {-1.0f, -12.75f}, {0.0f, 0.0f},
    };
    for (const auto &k : cases) {
        Reset_Synchroscope();
        AIPHASE = 100;
        Live(k.slip);
        Tick();
        EXPECT_NEAR(AIPHASE, 100 + k.step, 1e-3) << k.slip;
        const float after = AIPHASE;
        Tick();
        EXPECT_NEAR(AIPHASE - after, k.step, 1e-3) << k.slip;
    }
    for (float slip : {5.0f, -5.0f, 12.0f}) {
        Reset_Synchroscope();
        AIPHASE = 30;
        Live(slip);
        EXPECT_EQ(Tick(), 52) << slip;
        EXPECT_EQ(AIPHASE, 180.0f);
    }
    // One wrap a tick, either way round.
    Reset_Synchroscope();
    Live(1.0f);
    AIPHASE = 250;
    Tick();
    EXPECT_NEAR(AIPHASE, 7.75, 1e-3);
    Live(-1.0f);
    AIPHASE = 5;
    Tick();
    EXPECT_NEAR(AIPHASE, 247.25, 1e-3);
}

TEST_F(Synchroscope, APartTaskTrainerIntegratesTheIntegerPhaseWrappingBy255)
{
    Part_Task_Trainer = -1;
    Tx_delay = 300;
    const float slip = 10.0f / 12.75f; // ten units a tick
    Live(slip);
    Synch_phase_int = 250;
    Tick();
    EXPECT_EQ(Synch_phase_int, 5) << "260 - 255";
    // Re-phased to the new integer phase, advanced over the delay and the tick.
    EXPECT_NEAR(AIPHASE, 5 + 0.3 * 200 + 10, 0.01);

    Reset_Synchroscope();
    Live(0.0f);
    Synch_phase_int = 255;
    Tick();
    EXPECT_EQ(Synch_phase_int, 255) << "255 itself stays";
    Synch_phase_int = -3;
    Tick();
    EXPECT_EQ(Synch_phase_int, 252);

    // Without a part-task trainer the integer phase is the console's alone.
    Part_Task_Trainer = 0;
    Live(slip);
    Synch_phase_int = 250;
    Tick();
    EXPECT_EQ(Synch_phase_int, 250);
}

TEST_F(Synchroscope, ThePhaseGoesToTheModelEveryTenthTickOnlyFromAModelStationTrainer)
{
    FakeModel model;
    auto sends_in_ten_ticks = [&model](float phase) {
        model.ai.clear();
        for (int i = 0; i < 10; ++i) {
            Live(0.0f);
            AIPHASE = phase; // standing there
            Tick();
        }
        return model.ai;
    };
    Part_Task_Trainer = -1;
    I_am_running_model = -1;
    auto sent = sends_in_ten_ticks(127.5f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(int16_t(47), 89)) << "CInt(128 x 88 / 127)";
    EXPECT_EQ(Synch_tick_count, 0);
    for (float never : {0.0f, 256.0f, -4.0f, 300.0f}) {
        EXPECT_TRUE(sends_in_ten_ticks(never).empty()) << never;
        EXPECT_EQ(Synch_tick_count, 0) << "the count starts again all the same";
    }
    // A student station, or a station with consoles, never sends it.
    I_am_running_model = 0;
    EXPECT_TRUE(sends_in_ten_ticks(127.5f).empty());
    EXPECT_TRUE(sender.sent.isEmpty());
    I_am_running_model = -1;
    Part_Task_Trainer = 0;
    EXPECT_TRUE(sends_in_ten_ticks(127.5f).empty());
}

TEST_F(Synchroscope, TheConsolesPhaseRePhasesThePointerAheadByTheDelay)
{
    Tx_delay = 300;
    const struct {
        int16_t pot;
        int16_t phase; // CInt(pot x 127 / 88), halves to even
    } cases[] = {{88, 127}, {44, 64}, {0, 0}, {177, 255}, {10, 14}};
    for (const auto &k : cases) {
        Synch_phase_int_prev = -1;
        Live(0.5f);
        Pot_Positions[47] = k.pot;
        Pot_Changed[47] = -1;
        Tick();
        EXPECT_EQ(Pot_Changed[47], 0);
        EXPECT_EQ(Synch_phase_int, k.phase) << k.pot;
        // Ahead of it by the turn over the 300 ms delay and this tick's 50.
        double expected = k.phase + 0.35 * 0.5 * 255;
        if (expected > 255)
            expected -= 255;
        EXPECT_NEAR(AIPHASE, expected, 1e-3) << k.pot;
    }
    // The same phase again is no new phase: the pointer runs on by itself.
    const float before = AIPHASE;
    Pot_Changed[47] = -1;
    Tick();
    EXPECT_NEAR(AIPHASE - before, 0.05 * 0.5 * 255, 1e-3);
}
