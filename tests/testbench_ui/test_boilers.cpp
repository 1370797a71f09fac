// The two-boiler bench window on the real window, driven by clicks and scroll
// bars: the cold start's captions, the run states and timer intervals, the
// halted display of the plant model's values, the inputs handed to the bench
// and to the model library, the calculator, the valve selection, the buttons
// to the Mollier chart, and the running tick's display.
#include "Bench_Window_Fixture.h"

#include "DeviVuzPump.h"
#include "FakeModel.h"
#include "ModelCycle.h"
#include "RecordingSender.h"
#include "Mollier_Point_Table.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// The degree sign built from its code point, so the expected texts don't depend on the encoding of
// the source.
const QString Deg = QString(QChar(176));

// Tests of the two-boiler window, which has two modes. Halted, as it stands after SetUp, its tick
// shows the plant model's values; after Command1 or Command11 the tick steps the bench and shows
// that instead. A test must know which mode it is in, since the same label is formatted
// differently in each.
class Boilers_Window : public Bench_Window_Fixture
{
protected:
    // The base reset registers the panel that Open_Boilers loads, so it goes first. It also leaves
    // the bench halted.
    void SetUp() override
    {
        Bench_Window_Fixture::SetUp();
        w = Open_Boilers();
        ASSERT_NE(w, nullptr);
    }
    QString caption(const char *name, int index = -1) const
    {
        QLabel *l = w->Label(QString::fromLatin1(name), index);
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // A missing list gives no lines instead of a crash, because Lines accepts null; a size check
    // or value(0) then fails in the ordinary way. Index -1 is for lists that have no index.
    QStringList lines(const char *name, int index = -1) const
    {
        return Lines(w->List(QString::fromLatin1(name), index));
    }

    // Tests that unload the window have to assign this again: the old pointer is dead once the
    // deferred deletes have run.
    Boilers *w = nullptr;
};

} // namespace

TEST_F(Boilers_Window, DesignSettingsThenTheColdStartsCoefficientCaptions)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(caption("Label14"), QStringLiteral("DIS-ABLED ( TEST ONLY )"));
    EXPECT_EQ(Control<QPushButton>(w, QStringLiteral("Command7"))->text(),
              QStringLiteral("    10 mS Fast Time"));
    EXPECT_EQ(Control<QPushButton>(w, QStringLiteral("Command5"))->text(),
              QStringLiteral("    250 mS Normal Time"));
    EXPECT_EQ(w->Timer1->Interval(), 250);
    EXPECT_TRUE(w->Timer1->Enabled());
    EXPECT_DOUBLE_EQ(Bench().Bench_dt, 0.25);
    // Before the cold start only some of the coefficient captions hold a number; the others keep
    // their design text "xx %" until Command1 fills them in.
    EXPECT_EQ(caption("R_pcent", 1), QStringLiteral("1.000"));
    EXPECT_EQ(caption("R_pcent", 2), QStringLiteral("xx %"));
    EXPECT_EQ(caption("TQ_pcent", 4), QStringLiteral("xx %"));

    Click(w, "Command1");
    EXPECT_NE(Bench().Bench_Running, 0);
    // The captions count from 1 and these arrays from 0, hence the i - 1 below.
    const char *const r[] = {"1.000", "1.000", "1.097", "1.152"};
    const char *const tq[] = {"1.000", "1.242", "1.112", "1.315"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(caption("R_pcent", i), QLatin1String(r[i - 1])) << i;
        EXPECT_EQ(caption("TQ_pcent", i), QLatin1String(tq[i - 1])) << i;
    }
    // The condenser-pressure, sea-water and Turbine_K bars act only when
    // moved: the cold start's values stand, not the bars' design values.
    EXPECT_FLOAT_EQ(Bench().Psteam[14], 0.05f);
    EXPECT_FLOAT_EQ(Bench().Twater[2], 17.5f);
    EXPECT_FLOAT_EQ(Bench().Turbine_K, 1.0f);
    // The bars' positions would mean other values: 10 on this bar is 0.010 bar against the bench's
    // 0.05, and 1000 on VScroll5 is a Turbine_K of 10 against 1. A cold start that read the bars
    // would fail the checks above.
    EXPECT_EQ(w->VScroll2->value(), 10);
    EXPECT_EQ(w->VScroll5->value(), 1000);
}

TEST_F(Boilers_Window, TheHaltedTickListsThePlantModelsValues)
{
    // Before the plant model has produced anything: zeros.
    Tick(w);
    EXPECT_EQ(caption("F_evap", 1), QStringLiteral("Fevap(1) = 0.0000"));
    // The halted form has two decimals and no percent sign; a running tick writes "100.0 %" in the
    // same label.
    EXPECT_EQ(caption("V_pos"), QStringLiteral("V_ahead_pos = 0.00"));
    QStringList list8 = lines("List8");
    ASSERT_EQ(list8.size(), 13);
    EXPECT_EQ(list8[11], QStringLiteral("shaft power = 0.0 kW"));
    EXPECT_EQ(list8[12], QStringLiteral("shaft power = 0.0 hp"));

    // At sea: the node line of the turbine inlet, the copies into the bench.
    STEAM_reals[60] = 58.2f;
    // Five slots make up the line of node 10: pressure from 60, enthalpy from 65, temperature from
    // 70, dryness from 75 and flow from 88. Each has a different value, so two swapped slots would
    // change the expected text.
    STEAM_reals[65] = 3421;
    STEAM_reals[70] = 505.3f;
    STEAM_reals[75] = 1;
    STEAM_reals[88] = 12.5f;
    STEAM_reals[318] = 12.3f;
    STEAM_reals[786] = 35;
    STEAM_reals[814] = 32.9f;
    STEAM_reals[815] = 24.5f;
    // One power for each of the four slots from 797 on; they differ so that the total shows that
    // all four are added.
    const float powers[] = {7300, 6200, 6800, 5900};
    for (int k = 0; k < 4; ++k)
        STEAM_reals[797 + k] = powers[k];
    STEAM_reals[754] = 62;
    Tick(w);
    const QStringList nodes = lines("List3", 1);
    // A header, five node lines, a blank line and two single values.
    ASSERT_EQ(nodes.size(), 9);
    EXPECT_EQ(nodes[0], QStringLiteral("           Psteam( )    Tsteam( )    Hsteam( )       "
                                       "Fsteam( )      qDry( ) "));
    EXPECT_EQ(nodes[1], QStringLiteral("(10)   058.20 Bar    505.3") + Deg +
                            QStringLiteral("C     3421 kJ/kg    012.50 kg/s   1.000"));
    EXPECT_EQ(nodes[6], QStringLiteral(" "));
    EXPECT_EQ(nodes[7], QStringLiteral("  Tsteam(18) = 032.9") + Deg + QStringLiteral("C "));
    EXPECT_EQ(nodes[8], QStringLiteral("  Fsteam(17) = 024.5 kg/s"));
    // The halted tick doesn't only display: it also overwrites the bench's own nodes with the
    // plant model's values.
    EXPECT_FLOAT_EQ(Bench().Psteam[10], 58.2f);
    EXPECT_FLOAT_EQ(Bench().Fsteam[10], 12.5f);
    EXPECT_FLOAT_EQ(Bench().Tsteam[18], 32.9f);
    EXPECT_FLOAT_EQ(Bench().Fsteam[17], 24.5f);
    EXPECT_EQ(caption("F_evap", 1), QStringLiteral("Fevap(1) = 12.3000"));
    EXPECT_EQ(caption("V_attemp_pos", 1), QStringLiteral("V_attemp_pos(1) = 35.00"));
    EXPECT_EQ(lines("List2", 1).value(0), QStringLiteral("Psteam 62.00"));
    list8 = lines("List8");
    EXPECT_EQ(list8[5], QStringLiteral("Power_HP(1) 7300.00"));
    // 7300 + 6200 + 6800 + 5900 = 26200 kW, and 26200 / 0.746 = 35120.6 hp.
    EXPECT_EQ(list8[11], QStringLiteral("shaft power = 26200.0 kW"));
    EXPECT_EQ(list8[12], QStringLiteral("shaft power = 35120.6 hp"));
    // 54 list lines in all with the eleven labels.
    int total = 0;
    // The first entry is spelled out as std::pair because the bare braces after it give the
    // compiler no type to deduce.
    for (auto [name, index] : {std::pair{"List1", 0}, {"List1", 1}, {"List2", 1}, {"List1", 2},
                               {"List2", 2}, {"List8", -1}, {"List3", 1}})
        total += int(lines(name, index).size());
    EXPECT_EQ(total, 54);
}

TEST_F(Boilers_Window, FastTimeOutlivesAHaltButNotAReload)
{
    // The bench must be running first: halted, the same fast time button acts on the plant model
    // and leaves the bench's Fast_Time alone.
    Click(w, "Command1");
    Click(w, "Command7");
    EXPECT_EQ(w->Timer1->Interval(), 10);
    EXPECT_EQ(Bench().Fast_Time, -1);
    Click(w, "Command12");
    EXPECT_EQ(Bench().Bench_Running, 0);
    EXPECT_EQ(w->Timer1->Interval(), 10) << "halted in fast time: still 10 ms";

    w->close();
    EXPECT_EQ(Panel(QStringLiteral("Boilers")), nullptr) << "the close box unloads it";
    // No event loop runs in the test, so the closed window's deferred delete is carried out by
    // hand before a new one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Open_Boilers();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Timer1->Interval(), 250);
    // The interval belongs to the window's timer and starts again at its design value, while this
    // flag lives in the bench and survives the reload. The two therefore disagree until a time
    // button is pressed.
    EXPECT_EQ(Bench().Fast_Time, -1);
    EXPECT_DOUBLE_EQ(Bench().Bench_dt, 0.25);

    // Running again: normal time ends fast time.
    Click(w, "Command11");
    Click(w, "Command5");
    EXPECT_EQ(w->Timer1->Interval(), 250);
    EXPECT_EQ(Bench().Fast_Time, 0);
}

TEST_F(Boilers_Window, HaltedTheTimeButtonsSwitchThePlantModelsFastTime)
{
    // Declared before the clicks so that it is there to record the calls they make to the model
    // library.
    FakeModel fake;
    Click(w, "Command7");
    Click(w, "Command5");
    // Each pair is the logical's index and its value: index 5 is fast time, set with 255 and
    // cleared with 0.
    const std::vector<std::pair<int16_t, int>> expected = {{5, 255}, {5, 0}};
    EXPECT_EQ(fake.logicals, expected);
    EXPECT_EQ(w->Timer1->Interval(), 250);
    EXPECT_EQ(Bench().Fast_Time, 0);
}

TEST_F(Boilers_Window, BurnerButtonsToggleFlagColourAndTheModelsLogical)
{
    FakeModel fake;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Emptied for each burner, so the expected list holds just this button's on and off calls.
        // Burner i uses logical i, which keeps 1 to 4 apart from fast time's 5.
        fake.Clear();
        QTest::mouseClick(w->Burner_ON_OFF[i], Qt::LeftButton);
        EXPECT_EQ(Bench().Burner_On[i], 255);
        EXPECT_EQ(Get_BackColor(w->Burner_ON_OFF[i]), RGB(0, 255, 0));
        QTest::mouseClick(w->Burner_ON_OFF[i], Qt::LeftButton);
        EXPECT_EQ(Bench().Burner_On[i], 0);
        EXPECT_EQ(Get_BackColor(w->Burner_ON_OFF[i]), RGB(192, 192, 192));
        const std::vector<std::pair<int16_t, int>> expected = {{int16_t(i), 255}, {int16_t(i), 0}};
        EXPECT_EQ(fake.logicals, expected);
    }
}

TEST_F(Boilers_Window, ScrollBarsWriteTheBenchAndTheModelsScrolls)
{
    FakeModel fake;
    // Each bar has its own scale: 50 here is 0.050 bar, 1000 on the ahead valve is 100 %, 175 is
    // 17.5 degrees, 250 is a Turbine_K of 2.5, and 500 on a coefficient bar is 0.500.
    w->VScroll2->setValue(50);
    EXPECT_EQ(caption("Psteam14"), QStringLiteral("Psteam(14) = 0.050"));
    EXPECT_FLOAT_EQ(Bench().Psteam[14], 0.05f);
    w->VScroll1[2]->setValue(12000);
    EXPECT_EQ(Bench().Firing_Rate[2], 12000);
    w->VScroll3->setValue(1000);
    EXPECT_FLOAT_EQ(Bench().V_ahead_pos, 100.0f);
    // Pairs of scroll index and raw bar position: the library gets 1000 for the ahead valve, not
    // the 100 % that the bench stores.
    const std::vector<std::pair<int16_t, int>> scrolls = {{2, 12000}, {3, 1000}};
    EXPECT_EQ(fake.scrolls, scrolls);
    w->VScroll4->setValue(175);
    EXPECT_FLOAT_EQ(Bench().Twater[2], 17.5f);
    w->VScroll5->setValue(250);
    EXPECT_FLOAT_EQ(Bench().Turbine_K, 2.5f);
    EXPECT_EQ(caption("Turb_K"), QStringLiteral("2.50"));
    w->Rscroll[3]->setValue(500);
    EXPECT_EQ(caption("R_pcent", 3), QStringLiteral("0.500"));
    EXPECT_EQ(Bench().Rscroll[3], 500);
    w->TQscroll[2]->setValue(1999);
    EXPECT_EQ(caption("TQ_pcent", 2), QStringLiteral("1.999"));
    // Checked after the last bar has moved, so the count also covers the bars whose own checks
    // look only at the bench or a caption.
    EXPECT_EQ(fake.scrolls.size(), 2u) << "only the firing and ahead-valve bars reach the model";
}

TEST_F(Boilers_Window, TheCalculatorReadsItsDesignTextsAs40Bar300DegreesAndDry)
{
    Click(w, "Command10");
    // The inputs are written out here as numbers, so the test fails if the design texts change or
    // are read into the wrong fields.
    float P = 40, T = 300, q = 1, Tsat = 0, hf = 0, hfg = 0, H = 0, cp = 0;
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    // The order matters: the saturation temperature, hf and hfg from the two calls before go in
    // here, and H and cp come out. 300 degrees lies above saturation at 40 bar, so the steam is
    // superheated.
    Model().get_Hsteam(&P, &Tsat, &H, &hf, &hfg, &T, &q, &cp);
    EXPECT_EQ(w->Text2[11]->text(), QStringLiteral("hf = %1  hfg = %2  hg = %3")
                                        .arg(Format(hf, QStringLiteral("###0")),
                                             Format(hfg, QStringLiteral("###0")),
                                             Format(float(hf + hfg), QStringLiteral("###0"))));
    EXPECT_EQ(w->Text2[9]->text(), QStringLiteral("H =") + Format(H, QStringLiteral("###0.0")) +
                                       QStringLiteral(" kJ/kg   qDry=1.000   CP_steam=") +
                                       Format(cp, QStringLiteral("###0.000")));
    EXPECT_GT(H, 2900.0f) << "superheated steam at 40 bar and 300 degC";
}

TEST_F(Boilers_Window, AValveClickSelectsItsModelValveAndTheHaltedTickHighlightsIt)
{
    Tick(w);
    // 0xFFFF is full red and full green, that is yellow, the mark of the selected valve. This
    // first check shows that the colour isn't there before the click.
    EXPECT_NE(w->Valve[2]->BackColour(), 0xFFFF);
    QTest::mouseClick(w->Valve[2], Qt::LeftButton);
    // The click stores the model's valve number, not the symbol's index: symbol 2 stands for 468,
    // and symbol 1 for 438.
    EXPECT_EQ(Selected_Valve, 468);
    EXPECT_NE(w->Valve[2]->BackColour(), 0xFFFF) << "not before the tick";
    Tick(w);
    EXPECT_EQ(w->Valve[2]->BackColour(), 0xFFFF);
    EXPECT_NE(w->Valve[1]->BackColour(), 0xFFFF);
    // Model valve 438 half open paints symbol 1 half green.
    Valve_Position[438] = 50;
    Tick(w);
    // Red is the lowest byte and green the next. At 50 % both are half of 255, 127.5, and the
    // tolerance of 1 accepts either rounding.
    const int32_t half = w->Valve[1]->ColourOpen();
    EXPECT_EQ(w->Valve[1]->ColourClosed(), half);
    EXPECT_NEAR((half >> 8) & 0xFF, 127.5, 1) << "green";
    EXPECT_NEAR(half & 0xFF, 127.5, 1) << "red";
    QTest::mouseClick(w->Valve[0], Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 468) << "the ahead valve selects nothing";
}

TEST_F(Boilers_Window, TheMollierButtonNeedsInstructorOrTrainerRights)
{
    const struct {
        int16_t instructor, trainer;
        bool shown;
    } cases[] = {{0, 0, false}, {-1, 0, true}, {0, -1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        // The rights are set between unloading and opening, so each case sees a window loaded
        // under its own flags. The first pass drops the window that SetUp opened.
        Unload_Every_Window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Instructor_PC = c.instructor;
        Part_Task_Trainer = c.trainer;
        w = Open_Boilers();
        ASSERT_NE(w, nullptr);
        // Qt reports a child as visible only when its window is shown too, which Open_Boilers sees
        // to.
        EXPECT_EQ(w->Command22->isVisible(), c.shown);
    }
}

TEST_F(Boilers_Window, PumpSymbolsToggleTheirStateForTheStep)
{
    QTest::mouseClick(w->Pump2[3], Qt::LeftButton);
    EXPECT_TRUE(w->Pump2[3]->PumpOn());
    // The symbol and the bench's flag must change together at the click itself; no tick is fired
    // here.
    EXPECT_TRUE(Bench().Pump2_Running[3]);
    QTest::mouseClick(w->Pump2[3], Qt::LeftButton);
    EXPECT_FALSE(w->Pump2[3]->PumpOn());
    EXPECT_FALSE(Bench().Pump2_Running[3]);
}

TEST_F(Boilers_Window, RunningTheTickStepsTheBenchShowsItAndFeedsTheMollierRows)
{
    Click(w, "Command1");
    for (int b = 1; b <= 2; ++b)
        QTest::mouseClick(w->Pump2[b], Qt::LeftButton);
    // Only valve 1 is opened, so the checks below can tell the two stop valves apart.
    Bench().Bench_Valve_Open[1] = 1;
    Tick(w);
    EXPECT_EQ(lines("List3", 1).value(0), Bench_Model::Node_Header_Line());
    // 17 lines when running against 9 when halted, although it is the same list.
    EXPECT_EQ(lines("List3", 1).size(), 17);
    EXPECT_TRUE(caption("F_evap", 1).endsWith(QStringLiteral(" kg/sec")));
    EXPECT_TRUE(w->Valve[1]->OpenTopLeft()) << "stop valve 1 open";
    EXPECT_FALSE(w->Valve[2]->OpenBtmRight());
    EXPECT_EQ(w->Valve[0]->ColourOpen(), 0) << "ahead valve shut: black";
    EXPECT_FLOAT_EQ(Bench().Fwater[10], 12.0f) << "feed pump 1 read from its symbol";

    w->VScroll3->setValue(1000);
    Tick(w);
    // Fully open is green 250, not 255, as the colour follows 2.5 times the position.
    EXPECT_EQ(w->Valve[0]->ColourOpen(), RGB(0, 250, 0));
    EXPECT_EQ(w->Valve[0]->ColourClosed(), RGB(0, 250, 0));
    // Each running tick first puts the turbine nodes of the tick before on
    // the Mollier chart's rows 1..5.
    // The drum's first flow reaches the header and the turbine line with its
    // enthalpy, so the rows carry one too.
    float before[6][4] = {};
    // Chart row k belongs to node 9 + k, so rows 1 to 5 show nodes 10 to 14. The values have to be
    // saved before the tick, because the step that follows the copying replaces them in the bench.
    for (int k = 1; k <= 5; ++k) {
        before[k][0] = Bench().Psteam[9 + k];
        before[k][1] = Bench().Hsteam[9 + k];
        before[k][2] = Bench().Tsteam[9 + k];
        before[k][3] = Bench().qDry[9 + k];
    }
    Tick(w);
    const Mollier_Point_Table_Type &t = Mollier_Point_Table;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FLOAT_EQ(t.Mollier_Pressure[k], before[k][0]) << k;
        EXPECT_FLOAT_EQ(t.Mollier_Enthalpy[k], before[k][1]) << k;
        EXPECT_FLOAT_EQ(t.Mollier_Temperature[k], before[k][2]) << k;
        EXPECT_FLOAT_EQ(t.Mollier_Dryness[k], before[k][3]) << k;
    }
    EXPECT_GT(t.Mollier_Enthalpy[1], 0) << "the header's enthalpy at the turbine inlet";
    EXPECT_EQ(caption("V_pos"), QStringLiteral("V_ahead_pos = 100.0 %"));

    // Halted again: the plant model's values take over at the next tick.
    Click(w, "Command12");
    // The bench's ahead valve was left at 100, yet the label falls to 0.00 because the halted tick
    // reads the plant model, where nothing has been set.
    Tick(w);
    EXPECT_EQ(caption("V_pos"), QStringLiteral("V_ahead_pos = 0.00"));
}

TEST_F(Boilers_Window, OnAStudentStationTheLibraryCallsStayOnItsOwnCopy)
{
    // Host or student, the burner, firing and time buttons call the library
    // directly: nothing goes to the host.
    for (int16_t host : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(host);
        Host_PC = host;
        I_am_running_model = host;
        Networked = -1;
        // Both recorders are created anew in each pass, so the counts below belong to one pass
        // only.
        FakeModel fake;
        RecordingSender sender;
        QTest::mouseClick(w->Burner_ON_OFF[1], Qt::LeftButton);
        // Adding host makes the value 4999 in the first pass and 5000 in the second. A scroll bar
        // signals only when its value changes, so with the same number twice the second pass would
        // record no scroll.
        w->VScroll1[1]->setValue(5000 + host);
        Click(w, "Command7");
        // One call from the burner and one from the fast time button, which goes to the library
        // because the bench is halted.
        EXPECT_EQ(fake.logicals.size(), 2u);
        EXPECT_EQ(fake.scrolls.size(), 1u);
        EXPECT_TRUE(sender.sent.isEmpty()) << sender.sent.join(QLatin1Char('|')).toStdString();
    }
    I_am_running_model = 0;
}
