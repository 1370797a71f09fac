// Boil-off-gas flow controllers: the PID step, each boiler's demand and cap
// in the 100 ms controls, the BOG valve's lag with and without control air,
// and what a received set point that is not finite does.
#include "Dispatcher.h"
#include "LNGBlocks.h"
#include "LNGFlowControllers.h"
#include "LNGModel.h"
#include "LNG_Burner_Support.h"
#include "NetworkHooks.h"
#include "PlantArrays.h"

#include <cmath>
#include <limits>

namespace {

class FlowControllers : public LNG_Burner_Test
{};

struct Pid {
    float last = 0;
    float integral = 0;
    float output = 0;

    // One call of the BOG controllers' tuning on the 0..100 scale.
    void Step(float input, float measurement, bool autoMode, float derivative = 0)
    {
        PID_Sub(input, measurement, last, integral, 2, 1.5f, derivative, autoMode, 0.1f, output);
    }
};

} // namespace

TEST(PidSub, AutoHoldsTheIntegralAtZeroErrorAndAddsGainAndResetOnAnError)
{
    Pid pid{30, 40, 0};
    pid.Step(30, 30, true);
    EXPECT_EQ(pid.output, 40.0f);
    EXPECT_EQ(pid.integral, 40.0f);

    // A set-point step of 10: the output moves by 20 at once, and while the
    // error stands the integral grows by 20 x 1.5 x 0.1 a call.
    for (int call = 1; call <= 5; ++call) {
        pid.Step(40, 30, true);
        EXPECT_EQ(pid.output, 20.0f + 40.0f + 3.0f * float(call - 1)) << call;
        EXPECT_EQ(pid.integral, 40.0f + 3.0f * float(call)) << call;
    }
    EXPECT_EQ(pid.last, 30.0f);
}

TEST(PidSub, AnOutputPastItsEndsIsHeldThereWhileTheIntegralClosesFifteenPercentACall)
{
    Pid pid{0, 50, 0};
    for (int call = 0; call < 20; ++call) {
        const float gap = 100.0f - pid.integral;
        pid.Step(100, 0, true);
        EXPECT_EQ(pid.output, 100.0f);
        EXPECT_NEAR(100.0f - pid.integral, 0.85f * gap, 1e-5f) << call;
    }
    pid = Pid{0, 20, 0};
    pid.Step(0, 90, true);
    EXPECT_EQ(pid.output, 0.0f);
    EXPECT_FLOAT_EQ(pid.integral, 17.0f);
}

TEST(PidSub, ManualLimitsItsInputAndHandsOverToAutoWithoutABump)
{
    struct Case {
        float input, output;
    };
    for (const Case c : {Case{37, 37}, Case{150, 100}, Case{-5, 0}, Case{1e30f, 100}}) {
        Pid pid{0, 80, 55};
        pid.Step(c.input, 12, false);
        EXPECT_EQ(pid.output, c.output) << c.input;
        EXPECT_EQ(pid.integral, c.output) << c.input;
        EXPECT_EQ(pid.last, 12.0f) << c.input;
    }
    Pid pid;
    pid.Step(37, 25, false);
    pid.Step(25, 25, true); // AUTO with the flow at its set point
    EXPECT_EQ(pid.output, 37.0f);
}

TEST(PidSub, TheDerivativeActsOnTheMeasurementsChangeOverTheStep)
{
    // Derivative time 1 s over 0.1 s: a rise of 1 reads as 10 more.
    Pid pid{29, 50, 0};
    pid.Step(40, 30, true, 1.0f);
    EXPECT_EQ(pid.output, 50.0f);
    EXPECT_EQ(pid.last, 30.0f);
}

TEST_F(FlowControllers, TheAutoInputIsTheBoilersDemandCappedByFiringMode)
{
    struct Case {
        int k;
        int16_t firingMode, oilMode;
        float master, oil, setpoint;
        float input;
    };
    const Case cases[] = {
        {1, 1, 2, 127.5f, 51, 0.2f, 0.5f},   // FO: capped at 0.55 only
        {1, 1, 1, 127.5f, 51, 0.2f, 0.3f},   // oil controller mode 1: less the oil value
        {1, 1, 3, 127.5f, 51, 0.2f, 0.3f},   // mode 3 too
        {1, 1, 4, 127.5f, 51, 0.2f, 0.5f},
        {1, 2, 2, 127.5f, 51, 0.2f, 0.2f},   // DUAL: the operator's set point caps
        {1, 2, 2, 25.5f, 0, 0.2f, 0.1f},
        {1, 3, 2, 204, 0, 0.2f, 0.55f},      // GAS: 0.55
        {1, 1, 2, 204, 0, 0.9f, 0.55f},
        {2, 1, 1, 127.5f, 51, 0.2f, 0.3f},   // PORT reads 536, 281 and integer 38
        {2, 2, 2, 255, 0, 0.7f, 0.7f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "boiler " << c.k << " firing " << c.firingMode
                                        << " oil mode " << c.oilMode << " master " << c.master);
        Init_LNG_Model();
        const int other = 3 - c.k;
        // The other boiler's values are far off, so that a mix-up shows.
        STEAM_reals[534 + c.k] = c.master;
        STEAM_reals[534 + other] = 250;
        STEAM_reals[c.k == 1 ? 279 : 281] = c.oil;
        STEAM_reals[c.k == 1 ? 281 : 279] = 0;
        STEAM_integers[36 + c.k] = c.oilMode;
        STEAM_integers[36 + other] = 2;
        Firing_Mode[c.k] = c.firingMode;
        BOG_Setpoint[c.k] = c.setpoint;
        BOG_Auto[c.k] = -1;
        Run_LNG_Controls();
        EXPECT_FLOAT_EQ(BOG_PID_Input[c.k], c.input);
    }
}

TEST_F(FlowControllers, EachControllerHoldsItsBoilersGasFlowAndItsValveFollowsThisCallsOutput)
{
    Give_Control_Air();
    BOG_Auto[1] = 0;
    BOG_Manual_Output[1] = 0.4f;
    BOG_Auto[2] = -1;
    Firing_Mode[2] = 2;
    BOG_Setpoint[2] = 0.3f;
    STEAM_reals[536] = 255;
    STEAM_integers[38] = 2;
    BOG_PID_Integral[2] = 10;
    Gas_Flow[5] = 0.25f; // 5 below the set point on the x100 scale
    Gas_Flow[4] = 0.9f;
    BOG_Valve_Position[1] = BOG_Valve_Position[2] = 0;
    Run_LNG_Controls();
    EXPECT_FLOAT_EQ(BOG_PID_Input[1], 0.4f);
    EXPECT_FLOAT_EQ(BOG_PID_Output[1], 40.0f);
    EXPECT_FLOAT_EQ(BOG_PID_Integral[1], 40.0f);
    EXPECT_FLOAT_EQ(BOG_PID_Last_PV[1], 90.0f);
    EXPECT_FLOAT_EQ(BOG_PID_Output[2], 20.0f);
    EXPECT_FLOAT_EQ(BOG_PID_Integral[2], 11.5f);
    EXPECT_FLOAT_EQ(BOG_Valve_Position[1], 0.8f); // 40 / 5 x 0.1
    EXPECT_FLOAT_EQ(BOG_Valve_Position[2], 0.4f);
}

TEST_F(FlowControllers, WithoutControlAirTheValveClosesWithItsLagWhileTheControllerIntegrates)
{
    struct Case {
        const char *what;
        float air;
        int16_t airValve;
    };
    for (const Case c : {Case{"no control air pressure", 0, 3},
                         Case{"exactly 1 bar", 1.0f, 3}, Case{"valve 14 shut", 5, 0}}) {
        SCOPED_TRACE(c.what);
        Init_LNG_Model();
        STEAM_reals[322] = c.air;
        LNG_Valve_State[14] = c.airValve;
        BOG_Auto[1] = -1;
        STEAM_reals[535] = 127.5f;
        Firing_Mode[1] = 1;
        Gas_Flow[4] = 0.1f; // far below the demand of 0.5
        BOG_PID_Integral[1] = 0;
        BOG_Valve_Position[1] = 100;
        for (int call = 0; call < 50; ++call)
            Run_LNG_Controls();
        EXPECT_NEAR(BOG_Valve_Position[1], 36.4f, 0.1f); // e^-1 of the way after 5 s
        EXPECT_GT(BOG_PID_Integral[1], 99.0f);
        EXPECT_EQ(BOG_PID_Output[1], 100.0f);
    }
    // Control air back, through a valve that is still opening: the valve
    // heads for the controller's output again.
    STEAM_reals[322] = 1.5f;
    LNG_Valve_State[14] = 1;
    const float before = BOG_Valve_Position[1];
    Run_LNG_Controls();
    EXPECT_FLOAT_EQ(BOG_Valve_Position[1], before + (100.0f - before) / 5.0f * 0.1f);
}

TEST_F(FlowControllers, TheLagStandsWhileAGasStartOrTheHeaderPurgeOfItsBoilerRuns)
{
    Give_Control_Air();
    struct Case {
        const char *what;
        int burner, header; // a gas start of burner, or the purge of header
        float stbd, port;   // the positions after one call
    };
    const Case cases[] = {
        {"burner 1 starting", 1, 0, 50, 50.8f},
        {"burner 2 starting", 2, 0, 50, 50.8f},
        {"burner 3 starting", 3, 0, 50.8f, 50},
        {"burner 4 starting", 4, 0, 50.8f, 50},
        {"STBD header purge", 0, 1, 50, 50.8f},
        {"PORT header purge", 0, 2, 50.8f, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 1; k <= 2; ++k) {
            BOG_Auto[k] = 0;
            BOG_Manual_Output[k] = 0.9f;
            BOG_Valve_Position[k] = 50;
            Header_Purge_Active[k] = 0;
            Header_Purge_Timer[k] = 0;
        }
        for (int i = 1; i <= 4; ++i)
            Burner_Gas_Start[i] = 0;
        if (c.burner != 0)
            Burner_Gas_Start[c.burner] = -1;
        if (c.header != 0)
            Header_Purge_Active[c.header] = -1; // its first call sets nothing yet
        Run_LNG_Controls();
        EXPECT_FLOAT_EQ(BOG_Valve_Position[1], c.stbd);
        EXPECT_FLOAT_EQ(BOG_Valve_Position[2], c.port);
        EXPECT_FLOAT_EQ(BOG_PID_Output[1], 90.0f); // the controllers still run
    }
}

TEST_F(FlowControllers, ASetPointThatIsNotFiniteIsDroppedAndTheSnapshotKeepsTheLastOne)
{
    auto &hook = Net_Hooks().Apply_LNG_Real;
    const auto saved = hook;
    hook = Apply_LNG_Real;
    Dispatch_Text(QStringLiteral("#SET_LNG_REAL#00001#000.35#"));
    Dispatch_Text(QStringLiteral("#SET_LNG_REAL#00001#1e309#"));
    hook = saved;
    EXPECT_FLOAT_EQ(BOG_Setpoint[1], 0.35f);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int16_t item = 1; item <= 8; ++item) {
        Apply_LNG_Real(item, 7.5f);
        for (float bad : {inf, -inf, nan})
            Apply_LNG_Real(item, bad);
    }
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(BOG_Setpoint[k], 7.5f);
        EXPECT_EQ(BOG_Manual_Output[k], 7.5f);
        EXPECT_EQ(Gas_Vent_LEL[k], 7.5f);
        EXPECT_EQ(Gas_Hood_LEL[k], 7.5f);
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Gas_Leak_Setting[n], 7.5f);

    // A finite value goes in unchecked, and the controller bounds it.
    Apply_LNG_Real(2, 1e30f);
    EXPECT_EQ(BOG_Manual_Output[1], 1e30f);
    Run_LNG_Controls();
    EXPECT_EQ(BOG_PID_Output[1], 100.0f);

    Take_LNG_Snap(7);
    Reset_LNG_Store();
    Load_LNG_Snap(7);
    EXPECT_EQ(BOG_Setpoint[1], 7.5f);
    EXPECT_EQ(Gas_Hood_LEL[2], 7.5f);
}
