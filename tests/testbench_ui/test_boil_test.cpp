// The single-boiler bench window on the real window and its tick on the
// program's bench: the cold start's first tick, the ahead valve's resistance
// and colour, the drum's outflows, the burner button, the valve symbols that
// are the two-boiler window's stop valves, the halted tick and the
// steam-table probes.
#include "Bench_Window_Fixture.h"

#include "DeviVuzPump.h"
#include "FakeModel.h"
#include "Bench_Model.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Tests that drive the single-boiler window through clicks and hand-fired ticks and then read the
// labels, the lists and the shared bench. The bench outlives the window, so a test may write a
// bench value directly and let the window pick it up at a click or a tick.
class Boil_test_Window : public Bench_Window_Fixture
{
protected:
    // The base SetUp has to come first: it unloads every window and registers the panels afresh,
    // and Load_Panel finds the window by its registered name. A failed ASSERT here makes gtest
    // skip the test body, so tests use w without a null check.
    void SetUp() override
    {
        Bench_Window_Fixture::SetUp();
        w = Open_Boil_test();
        ASSERT_NE(w, nullptr);
    }
    // A label that isn't found gives a text such as "<no F_out1>", so a comparison fails with the
    // label's name in the message instead of crashing on a null pointer.
    QString caption(const char *name, int index = -1) const
    {
        QLabel *l = w->Label(QString::fromLatin1(name), index);
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    Boil_test *w = nullptr;
};

// The bench just after the single-boiler cold start, stepped headless.
class Single_Boiler_Bench : public Bench_Window_Fixture
{
protected:
    // The step length is fixed before the cold start, and the air balance in the outflow test
    // counts on it being 0.25 s. No window is opened, so these tests call the bench's tick
    // themselves with explicit inputs.
    void SetUp() override
    {
        Bench_Window_Fixture::SetUp();
        Bench().Bench_dt = 0.25;
        Bench().Single_Boiler_Cold_Start();
    }
};

} // namespace

TEST_F(Boil_test_Window, TheFirstTickAfterTheColdStartSeesTheDrumFullOfAir)
{
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_FALSE(w->Timer1->Enabled()) << "off until RUN (COLD)";
    EXPECT_EQ(caption("Q_steel", 0), QStringLiteral("Qsteel(0)"));
    Click(w, "Command1");
    EXPECT_TRUE(w->Timer1->Enabled());
    // The cold start itself fills in the air masses; these two checks stand before the tick
    // because the tick may already move them.
    EXPECT_NEAR(Bench().Mair[1], 12.036f, 0.001f);
    EXPECT_NEAR(Bench().Mair[2], 12.036f, 0.001f);
    Tick(w);
    EXPECT_NEAR(Bench().Pair[1], 1.013f, 0.0005f);
    EXPECT_NEAR(Bench().Pdrum[1], 1.0131f, 0.0001f);
    EXPECT_EQ(caption("P_amb"), QStringLiteral("Pamb = 1.013 Bar"));
    EXPECT_EQ(caption("P_actual"), QStringLiteral("Pactual(1) = 1.01 Bar"));
    EXPECT_EQ(caption("F_out1"), QStringLiteral("Fout1 = 0.0000 kg/sec"));
    EXPECT_TRUE(caption("T_steam", 1).startsWith(QStringLiteral("Tsteam(1) = ")));
    EXPECT_EQ(caption("Q_steel", 0), QStringLiteral("Qsteel(0)")) << "keeps its design caption";
    // The list sizes are those after exactly one running tick. A line added to one of the window's
    // lists has to be counted here too.
    EXPECT_EQ(w->List(1)->count(), 5);
    EXPECT_EQ(w->List(2)->count(), 0);
    EXPECT_EQ(w->List(3)->count(), 7);
    EXPECT_EQ(w->List(4)->count(), 10);
}

TEST_F(Single_Boiler_Bench, TheAheadValvesResistanceAndColour)
{
    // Between the ends the resistance is 1 / position: 1 / 50 = 0.02 and 1 / 99.9 = 0.01001. At
    // 100 and at 0 it takes the fixed values 1e-7 and 1e7, so a shut valve never divides by zero.
    // Green is 2.5 times the position: 50 gives 125, and 99.9 gives 249.75, rounded to 250.
    const struct {
        float position;
        float resistance, tolerance;
        int green;
    } cases[] = {
        {100, 1e-7f, 0, 250},
        {99.9f, 0.01001f, 0.00001f, 250},
        {50, 0.02f, 0.00001f, 125},
        {0, 1e7f, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        Bench().V_ahead_pos = c.position;
        const Single_Boiler_Display d = Bench().Single_Boiler_Tick({});
        // The tolerance of 0 for the fully open valve demands the exact value 1e-7f.
        EXPECT_NEAR(Bench().R_Ahead, c.resistance, c.tolerance);
        EXPECT_FLOAT_EQ(Bench().R_Total, Bench().R_Node10 + Bench().R_Ahead);
        EXPECT_EQ(d.Ahead_Valve_Colour, RGB(0, c.green, 0));
    }
}

TEST_F(Single_Boiler_Bench, TheDrumsOutflowsThroughPumpAndStopValve)
{
    // Steam in the drum above the condenser's 0.05 bar.
    const struct {
        // Passed to the tick as an input, whereas the valve's state is written into the bench
        // beforehand.
        bool pump;
        int16_t valve;
        float drum;       // Psteam(1) before the tick
        bool valveFlows;  // the valve's flows replace the pump's
    } cases[] = {
        {true, 0, 5.0f, false},
        {true, 1, 5.0f, true},
        {false, 1, 0.0001f, true},  // the air alone lifts Pdrum above the condenser
        {false, 0, 5.0f, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pump << " " << c.valve << " " << c.drum);
        // Each case needs its own cold start, since a tick takes air out of the drum and the next
        // case would begin with less.
        Bench().Single_Boiler_Cold_Start();
        Bench().Msteam[1] = 100;
        Bench().Psteam[1] = c.drum;
        Bench().Bench_Valve_Open[1] = c.valve;
        Bench().V_ahead_pos = 100;
        // Taken before the tick, because both the pump's share and the mass balance below refer to
        // the air at the start of the step.
        const float mair = Bench().Mair[1];
        const Single_Boiler_Display d = Bench().Single_Boiler_Tick({0, c.pump, false});
        EXPECT_FLOAT_EQ(d.Fout1, 0);
        // The pump's share is still shown when the valve's flows replace it.
        if (c.pump)
            EXPECT_GT(d.Fout_pump, 0.2f * mair) << "a fifth of the air and of the steam";
        else
            EXPECT_FLOAT_EQ(d.Fout_pump, 0);
        if (c.valveFlows) {
            EXPECT_GT(Bench().Fsteam[1], 0);
            // The air's own partial pressure drives this flow, less the condenser's 0.05 bar. With
            // the ahead valve at 100 its part of R_Total is only 1e-7, so R_Node10 sets the flow.
            EXPECT_FLOAT_EQ(Bench().Fair_Out, (Bench().Pair[1] - 0.05f) / Bench().R_Total);
        } else {
            EXPECT_FLOAT_EQ(Bench().Fsteam[1], 0);
            EXPECT_FLOAT_EQ(Bench().Fair_Out, c.pump ? 0.2f * mair : 0.0f);
        }
        // Air leaves by Fair_Out alone. With 12.036 kg and the pump running, 0.2 * 12.036 = 2.407
        // kg/s over 0.25 s takes out 0.602 kg and leaves 11.434 kg. The sum is done in double and
        // narrowed at the end.
        EXPECT_FLOAT_EQ(Bench().Mair[1], float(double(mair) - 0.25 * double(Bench().Fair_Out)));
    }
}

TEST_F(Single_Boiler_Bench, TheFeedPumpAndTheBurnerHeat)
{
    Bench().Twater[1] = 80;
    // The firing rate is already 20000 here while the burner is off, which shows that the rate
    // adds no heat without the burner flag. The last input is the feed pump.
    Bench().Single_Boiler_Tick({20000, false, true});
    EXPECT_FLOAT_EQ(Bench().Fwater[10], 12.0f);
    EXPECT_FLOAT_EQ(Bench().Twater[10], 78.0f);
    EXPECT_FLOAT_EQ(Bench().Qheat[1], -Bench().Qloss[1]) << "burner off: the losses only";
    Bench().Burner_On[1] = 255;
    Bench().T_ambient = 35;
    // The same firing rate again with the burner now lit and the feed pump stopped, so the heat
    // comes from the flag alone.
    Bench().Single_Boiler_Tick({20000, false, false});
    EXPECT_FLOAT_EQ(Bench().Fwater[10], 0);
    EXPECT_FLOAT_EQ(Bench().Twater[10], 20.0f) << "whatever the ambient";
    EXPECT_FLOAT_EQ(Bench().Qheat[1], 19000);
    EXPECT_FLOAT_EQ(Bench().Qheat[3], 3295);
}

TEST_F(Single_Boiler_Bench, TheAttemperatorsDemandAtItsEdges)
{
    // Demand rises linearly from 0 at 506 to 100 at 514, 12.5 per degree: 510 gives 4 * 12.5 = 50.
    // The values just outside, 505.9 and 514.1, show that it is held at both ends.
    const struct {
        float outlet, demand;
    } cases[] = {{505.9f, 0}, {506, 0}, {510, 50}, {514, 100}, {514.1f, 100}, {600, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.outlet);
        Bench().Single_Boiler_Cold_Start();
        Bench().Tsteam[5] = c.outlet;
        // Steam and steel of node 5 start equal, so no temperature difference stands between them
        // when the tick begins.
        Bench().Tsteel[5] = c.outlet;
        Bench().Single_Boiler_Tick({});
        EXPECT_NEAR(Bench().Attemp_Demand[1], c.demand, 0.001f);
    }
}

TEST_F(Boil_test_Window, TwoBurnerClicksRestoreTheFlag)
{
    // The click takes the bitwise complement, so 17 becomes 238 and then 17 again. The colour goes
    // by zero or not zero: both 17 and 238 are green, and only a start of 255 gives grey after the
    // first click.
    for (uint8_t start : {uint8_t(0), uint8_t(255), uint8_t(17)}) {
        SCOPED_TRACE(int(start));
        Bench().Burner_On[1] = start;
        QTest::mouseClick(w->Burn_cmd, Qt::LeftButton);
        // The cast is needed because ~ promotes to int: ~17 is -18, which becomes 238 only when
        // narrowed to a byte.
        EXPECT_EQ(Bench().Burner_On[1], uint8_t(~start));
        EXPECT_EQ(Get_BackColor(w->Burn_cmd), start == 255 ? RGB(192, 192, 192) : RGB(0, 255, 0));
        QTest::mouseClick(w->Burn_cmd, Qt::LeftButton);
        EXPECT_EQ(Bench().Burner_On[1], start);
        EXPECT_EQ(Get_BackColor(w->Burn_cmd), start != 0 ? RGB(0, 255, 0) : RGB(192, 192, 192));
    }
}

TEST_F(Boil_test_Window, TheValveSymbolsAreTheBenchsStopValves)
{
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(w->Valve1[i], Qt::LeftButton);
        // The click changes the bench's flag at once; the symbols are checked only after a tick
        // has passed the flag on to them.
        EXPECT_EQ(Bench().Bench_Valve_Open[i], 1);
    }
    Tick(w); // halted: the flags only
    EXPECT_TRUE(w->Valve1[0]->OpenTopLeft());
    EXPECT_TRUE(w->Valve1[1]->OpenTopLeft());
    QTest::mouseClick(w->Valve1[0], Qt::LeftButton);
    EXPECT_EQ(Bench().Bench_Valve_Open[0], 0);
    Tick(w);
    EXPECT_FALSE(w->Valve1[0]->OpenTopLeft());

    // Valve1(1) is the two-boiler window's stop valve 1.
    Boilers *bench = Open_Boilers();
    ASSERT_NE(bench, nullptr);
    // The two-boiler window's cold start must leave the stop valve flags alone: valves 1 and 2
    // were opened in the other window and have to show open after this button and a tick.
    Click(bench, "Command1");
    Tick(bench);
    EXPECT_TRUE(bench->Valve[1]->OpenTopLeft());
    EXPECT_TRUE(bench->Valve[2]->OpenBtmRight());
}

TEST_F(Boil_test_Window, AHaltedTickTouchesOnlyTheValves)
{
    Click(w, "Command1");
    QTest::mouseClick(w->Burn_cmd, Qt::LeftButton);
    // Burner, firing rate and two running ticks move the bench away from its cold start, so a
    // halted tick that still stepped the model would show up in the comparisons.
    w->VScroll1->setValue(20000);
    Tick(w);
    Tick(w);
    Click(w, "Command12");
    EXPECT_TRUE(w->Timer1->Enabled()) << "HALT leaves the timer running";
    // A copy of the data part, not a reference, so it keeps the state at the halt. The later "now"
    // is a live reference to the same bench.
    const Bench_Data before = Bench();
    QStringList texts;
    for (int i = 1; i <= 4; ++i)
        texts << Lines(w->List(i));
    texts << caption("P_actual") << caption("Q_steel", 1);
    QTest::mouseClick(w->Valve1[1], Qt::LeftButton);
    Tick(w);
    QStringList after;
    for (int i = 1; i <= 4; ++i)
        after << Lines(w->List(i));
    after << caption("P_actual") << caption("Q_steel", 1);
    EXPECT_EQ(after, texts);
    EXPECT_TRUE(w->Valve1[1]->OpenTopLeft());
    const Bench_Data &now = Bench();
    // Compared exactly, without tolerance: a halted tick may not recompute these arrays at all.
    EXPECT_TRUE(std::equal(std::begin(now.Psteam), std::end(now.Psteam), std::begin(before.Psteam)));
    EXPECT_TRUE(std::equal(std::begin(now.Tsteel), std::end(now.Tsteel), std::begin(before.Tsteel)));
    EXPECT_EQ(now.Mair[1], before.Mair[1]);
    EXPECT_EQ(now.shaft_rpm, before.shaft_rpm);

    // RESUME continues from there.
    Click(w, "Command11");
    Tick(w);
    EXPECT_NE(Bench().Tsteel[1], before.Tsteel[1]);
}

TEST_F(Boil_test_Window, TheIntervalButtonsLeaveTheTimeStep)
{
    const struct {
        const char *button;
        int interval;
    } cases[] = {{"Command7", 10}, {"Command6", 1000}, {"Command5", 250}};
    // Only the pace changes: each tick still advances the bench by 0.25 s, so 10 ms runs 25 times
    // as fast as real time and 1000 ms at a quarter of it. The 250 ms button comes last, when the
    // interval is 1000, so it has to set the value itself.
    for (const auto &c : cases) {
        Click(w, c.button);
        EXPECT_EQ(w->Timer1->Interval(), c.interval) << c.button;
        EXPECT_DOUBLE_EQ(Bench().Bench_dt, 0.25) << c.button;
    }
}

TEST_F(Boil_test_Window, TheSteamTableProbesOnTheirDesignTexts)
{
    Click(w, "Command2");
    float T = 200, P = 0;
    // The argument order differs between the two probes: get_Psat takes its result first, get_Tsat
    // takes it second.
    Model().get_Psat(&P, &T);
    const QString psat = w->Text1[1]->text();
    ASSERT_TRUE(psat.endsWith(QStringLiteral(" Bar"))) << psat.toStdString();
    EXPECT_EQ(psat.chopped(4), Single_Text(P));
    EXPECT_NEAR(psat.chopped(4).toFloat(), P, 1e-6 * P) << "seven significant digits at most";

    Click(w, "Command4");
    float P40 = 40, Tsat = 0;
    Model().get_Tsat(&P40, &Tsat);
    EXPECT_EQ(w->Text2[1]->text(), Single_Text(Tsat) + QStringLiteral(" deg C"));

    Click(w, "Command8");
    const QStringList parts = w->Text2[3]->text().split(QStringLiteral("  "));
    ASSERT_EQ(parts.size(), 3);
    // The three numbers are rounded separately, so the sum may be one off: 1000.4 + 1700.4 =
    // 2700.8 reads 1000, 1700 and 2701. The unrounded bench values below must agree.
    EXPECT_NEAR(parts[0].toInt() + parts[1].toInt(), parts[2].toInt(), 1) << "hg = hf + hfg";
    EXPECT_FLOAT_EQ(Bench().Bench_hg, Bench().Bench_hf + Bench().Bench_hfg);

    Click(w, "Command9");
    const QStringList list5 = Lines(w->List(5));
    ASSERT_EQ(list5.size(), 4);
    EXPECT_TRUE(list5[0].startsWith(QStringLiteral("T1_steam = ")));
    // Tsat is still the saturation temperature at 40 bar from the Command4 probe, so this button
    // has to work at the same pressure.
    EXPECT_TRUE(list5[2].startsWith(QStringLiteral("Tsat =  ") + Format(Tsat, QStringLiteral("###0.00000000"))));

    Click(w, "Command10");
    EXPECT_TRUE(w->Text2[11]->text().startsWith(QStringLiteral("hf = ")));
    EXPECT_TRUE(w->Text2[9]->text().contains(QStringLiteral(" kJ/kg  qDryn=1.000 CP_steam=")))
        << w->Text2[9]->text().toStdString();
}

TEST(Single_Text, TheShortestTextThatReadsBackAsTheSingle)
{
    // Seven significant digits are the limit: 1/3 ends as 0.3333333, short values get no trailing
    // zeros, and 1e7, which would need eight digits, switches to the exponent form.
    const struct {
        float value;
        const char *text;
    } cases[] = {{15.5f, "15.5"},        {0.1f, "0.1"}, {1e7f, "1e+07"},
                 {1.0f / 3, "0.3333333"}, {0, "0"},      {-2.25f, "-2.25"}};
    for (const auto &c : cases)
        EXPECT_EQ(Single_Text(c.value), QLatin1String(c.text)) << c.text;
}
