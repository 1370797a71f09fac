// The turbine monitor panel: gauge values from the readings, the lamps by
// their logicals, the lamp test, the probe selection, the test, bypass and
// probe-select toggles on a student station, and the panel on the stand-in
// plant at sea.
#include "Panel_Fixture.h"

#include "HGauge.h"
#include "Screenshots.h"
#include "turbines/VIAX.h"

#include <QLabel>
#include <QTest>

#include <limits>

namespace {

// Neither fill nor caption colours include -1, which the lookups below return for a control that
// isn't there, so a missing lamp fails its comparison instead of passing as unlit.
constexpr int32_t Lit = 0xFF;
constexpr int32_t Unlit = 0x80;
constexpr int32_t Lit_Caption = 0xE0E0E0;
constexpr int32_t Unlit_Caption = 0xC0C0C0;

// An index of -1 stands for a control outside any array, as with FWD and AFT; the channel lamps
// count from 0.
struct Lamp_Id {
    const char *name;
    int index;
};

// The 22 lamps: five of each channel, and the probe selector's two.
QList<Lamp_Id> All_Lamps()
{
    QList<Lamp_Id> lamps;
    for (const char *name : {"ALARM", "TRIP", "FAILURE", "TEST", "BYPASS"}) {
        for (int c = 0; c < VIAX::Channels; ++c)
            lamps.append({name, c});
    }
    lamps.append({"FWD", -1});
    lamps.append({"AFT", -1});
    return lamps;
}

class Viax : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first because the panel is opened through the fixture. A
        // fatal failure here keeps the test body from running, so the tests use the pointer
        // without checking it again.
        Panel_Fixture::SetUp();
        panel = Open<VIAX>("VIAX");
        ASSERT_NE(panel, nullptr);
    }
    int32_t Fill(const char *name, int index) const
    {
        auto *s = Control<Shape>(panel, QString::fromLatin1(name) + "_shape", index);
        return s ? s->FillColor() : -1;
    }
    int32_t Caption_Colour(const char *name, int index) const
    {
        auto *l = Control<QLabel>(panel, QString::fromLatin1(name) + "_lbl", index);
        return l ? Get_ForeColor(l) : -1;
    }
    QWidget *Label(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, QString::fromLatin1(name) + "_lbl", index);
    }
    // Gauge values: vibration HP, LP, axial HP, LP.
    QList<int> Gauges() const
    {
        // The order matters only to a test that tells the gauges apart; the ones below compare all
        // four with the same value or range.
        return {panel->Vibration_gauge[0]->Value(), panel->Vibration_gauge[1]->Value(),
                panel->Axial_gauge[0]->Value(), panel->Axial_gauge[1]->Value()};
    }

    VIAX *panel = nullptr;
};

} // namespace

TEST_F(Viax, LoadsWithItsScalesAndCaptions)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("VIAX"));
    for (HGauge *g : {panel->Vibration_gauge[0], panel->Vibration_gauge[1],
                      panel->Axial_gauge[0], panel->Axial_gauge[1]}) {
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Value(), 0);
        QStringList marks;
        for (int i = 1; i <= 6; ++i)
            marks << g->Scale_Mark(i);
        EXPECT_EQ(marks, (QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    }
    // A missing label yields a text that no caption matches, so the comparison fails with a
    // readable message rather than a null access.
    auto text = [this](const char *name, int index = -1) {
        auto *l = Control<QLabel>(panel, name, index);
        return l ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(text("FAILURE_lbl", 1), QStringLiteral("ACCEL FAILURE"));
    EXPECT_EQ(text("FAILURE_lbl", 2), QStringLiteral("PROBE FAILURE"));
    EXPECT_EQ(text("LAMP_test"), QStringLiteral(" LAMP TEST"));
    // isVisibleTo asks whether the label would show if the panel did, so a hidden label is told
    // apart from one whose window is merely not shown.
    EXPECT_FALSE(Control<QWidget>(panel, "Label7")->isVisibleTo(panel));
    EXPECT_EQ(Control<Shape>(panel, "Shape1")->FillColor(), 0xC0FFFF);
}

TEST_F(Viax, GaugeValuesAreTheReadingTimes255HeldToTheScaleHalvesToEven)
{
    // The product is formed in Single, then rounded, with ties to even: 0.5 gives 127.5 and so
    // 128, and 0.1 gives 25.5 and so 26. In double arithmetic 0.3f x 255 lies just above 76.5 and
    // would round to 77. Readings outside 0 to 1 stop at the ends of the scale, infinity at 255,
    // and NaN reads 0.
    const struct {
        float reading;
        int value;
    } cases[] = {
        {0.5f, 128}, {1.0f, 255}, {1.0001f, 255}, {7.0f, 255}, {-0.01f, 0},  {-5.0f, 0},
        // 0.3 x 255 is 76.5 in Single arithmetic, which rounds to the even 76.
        {0.0f, 0},   {0.3f, 76},  {0.1f, 26},     {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const auto &c : cases) {
        for (int r = 810; r <= 813; ++r)
            STEAM_reals[r] = c.reading;
        Refresh(panel);
        EXPECT_EQ(Gauges(), QList<int>(4, c.value)) << c.reading;
    }
    // A tie below an odd number tells the rounding rules apart: 2.5 goes down to 2, where rounding
    // halves up would give 3. The 3.5 case gives 4 under either rule.
    EXPECT_EQ(VIAX::Gauge_Value(2.5f / 255), 2);
    EXPECT_EQ(VIAX::Gauge_Value(3.5f / 255), 4);
}

TEST_F(Viax, EachLampFollowsItsLogical)
{
    // Within a group the logical is a base plus the channel: TEST from 162, BYPASS from 166,
    // FAILURE from 170, TRIP from 176 and ALARM from 180. FAILURE 2 and 3 are left out because
    // their logicals depend on the probe selection.
    const struct {
        const char *name;
        int index;
        int16_t logical;
    } lamps[] = {
        {"TEST", 0, 162},   {"TEST", 3, 165},  {"BYPASS", 1, 167}, {"BYPASS", 2, 168},
        {"TRIP", 0, 176},   {"TRIP", 3, 179},  {"ALARM", 1, 181},  {"ALARM", 3, 183},
        {"FAILURE", 0, 170}, {"FAILURE", 1, 171},
    };
    for (const auto &l : lamps) {
        // Clearing on every pass removes the previous case's logical, and also leaves 184 at zero,
        // which is why FWD is expected lit beside the lamp under test.
        Clear_Plant_Arrays();
        STEAM_logicals[l.logical] = 255;
        Refresh(panel);
        for (const Lamp_Id &id : All_Lamps()) {
            const bool want = (QLatin1String(id.name) == QLatin1String(l.name)
                               && id.index == l.index)
                              || QLatin1String(id.name) == QLatin1String("FWD");
            EXPECT_EQ(Fill(id.name, id.index), want ? Lit : Unlit)
                << l.logical << ": " << id.name << id.index;
            EXPECT_EQ(Caption_Colour(id.name, id.index), want ? Lit_Caption : Unlit_Caption);
        }
    }
}

TEST_F(Viax, TheProbeSelectionChoosesTheFailureLogicalsOfTheAxialLamps)
{
    // Both logicals stay on throughout, so only the change of 184 can move the light from
    // FAILURE(2) to FAILURE(3).
    STEAM_logicals[174] = 255; // FWD, HP
    STEAM_logicals[173] = 255; // AFT, LP
    Refresh(panel);
    EXPECT_EQ(Fill("FWD", -1), Lit);
    EXPECT_EQ(Fill("AFT", -1), Unlit);
    EXPECT_EQ(Fill("FAILURE", 2), Lit);
    EXPECT_EQ(Fill("FAILURE", 3), Unlit);

    STEAM_logicals[184] = 255; // AFT selected
    Refresh(panel);
    EXPECT_EQ(Fill("FWD", -1), Unlit);
    EXPECT_EQ(Fill("AFT", -1), Lit);
    EXPECT_EQ(Fill("FAILURE", 2), Unlit);
    EXPECT_EQ(Fill("FAILURE", 3), Lit);
    EXPECT_EQ(Fill("FAILURE", 0), Unlit) << "the accelerometers keep their own";
}

TEST_F(Viax, LampTestHeldLightsAllTwentyTwoLampsUntilTheRefreshAfterItsRelease)
{
    STEAM_logicals[178] = 255; // TRIP(2) stands lit
    Refresh(panel);
    auto *push = Control<QWidget>(panel, "LAMP_test");
    auto *shape = Control<Shape>(panel, "LAMP_TEST_shape");
    QTest::mousePress(push, Qt::LeftButton);
    // The press changes the border and the flag at once, but the lamps take it up only at the next
    // refresh; the release works the same way.
    EXPECT_EQ(shape->BorderStyle(), Shape::BorderDash);
    EXPECT_EQ(panel->Lamp_Test, -1);
    Refresh(panel);
    ASSERT_EQ(All_Lamps().size(), 22);
    for (const Lamp_Id &id : All_Lamps()) {
        EXPECT_EQ(Fill(id.name, id.index), Lit) << id.name << id.index;
        EXPECT_EQ(Caption_Colour(id.name, id.index), Lit_Caption) << id.name << id.index;
    }
    QTest::mouseRelease(push, Qt::LeftButton);
    EXPECT_EQ(shape->BorderStyle(), Shape::BorderSolid);
    // With 184 at zero AFT would be dark, so its light can only be left over from the lamp test.
    EXPECT_EQ(Fill("AFT", -1), Lit) << "until the next refresh";
    Refresh(panel);
    for (const Lamp_Id &id : All_Lamps()) {
        const bool want = (QLatin1String(id.name) == QLatin1String("TRIP") && id.index == 2)
                          || QLatin1String(id.name) == QLatin1String("FWD");
        EXPECT_EQ(Fill(id.name, id.index), want ? Lit : Unlit) << id.name << id.index;
    }
    EXPECT_TRUE(Pressed().isEmpty()) << "the lamp test is the panel's own";
}

TEST_F(Viax, TogglesSendTheModelsLogicalInvertedWithoutRightsOrControlCheck)
{
    // The panel from SetUp was opened before these station settings, so it is unloaded and the
    // pointer taken again from a panel opened under them.
    Unload_Every_Window();
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    This_PC_number = 3;
    Control_PC_Number = 0; // not even the control PC
    panel = Open<VIAX>("VIAX");
    STEAM_logicals[167] = 255; // BYPASS(1) is on
    // The click sends a message and leaves the local array alone, so a second click still inverts
    // the old zero and sends TRUE again. FWD and AFT don't invert: they send a fixed FALSE or TRUE
    // to 184, so FWD sends FALSE even though it is already selected.
    const QString t162 = QStringLiteral("#setSTEAMlogicals#00162#TRUE#");
    const struct {
        const char *label;
        int index;
        QStringList sent;
    } cases[] = {
        // Twice before a model step: the model's logical has not changed yet.
        {"TEST", 0, {t162}},
        {"TEST", 0, {t162}},
        {"TEST", 3, {"#setSTEAMlogicals#00165#TRUE#"}},
        {"BYPASS", 1, {"#setSTEAMlogicals#00167#FALSE#"}},
        {"BYPASS", 2, {"#setSTEAMlogicals#00168#TRUE#"}},
        {"FWD", -1, {"#setSTEAMlogicals#00184#FALSE#"}},
        {"AFT", -1, {"#setSTEAMlogicals#00184#TRUE#"}},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        QTest::mouseClick(Label(c.label, c.index), Qt::LeftButton);
        EXPECT_EQ(sender.sent, c.sent) << c.label << c.index;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    sender.sent.clear();
    // The handlers are called directly because no label carries these indexes. Valid channels run
    // from 0 to 3, so 4 and -1 lie just outside either end and must send nothing.
    panel->TEST_lbl_Click(4);
    panel->BYPASS_lbl_Click(-1);
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(Viax, AtSeaTheMonitorIsQuietAndATestReachesThePlant)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(panel);
    const QList<int> g = Gauges();
    // A value of 128 corresponds to a reading of 0.5, so each gauge must be off its zero stop yet
    // below half scale.
    for (int v : g)
        EXPECT_TRUE(v > 0 && v < 128) << v;
    EXPECT_EQ(Fill("AFT", -1), Lit) << "the aft probes are selected";
    for (int c = 0; c < VIAX::Channels; ++c) {
        EXPECT_EQ(Fill("ALARM", c), Unlit);
        EXPECT_EQ(Fill("TRIP", c), Unlit);
        EXPECT_EQ(Fill("FAILURE", c), Unlit);
    }
    Save_Screenshot(panel, "VIAX_at_sea");

    QTest::mouseClick(Label("TEST", 1), Qt::LeftButton);
    QTest::mouseClick(Label("FWD"), Qt::LeftButton);
    // The lamps follow the plant's logicals, not the clicks, so the model step must come before
    // the refresh that shows the new state.
    Tick();
    Refresh(panel);
    EXPECT_EQ(Fill("TEST", 1), Lit);
    EXPECT_EQ(Fill("FWD", -1), Lit);
    EXPECT_EQ(Fill("AFT", -1), Unlit);

    QTest::mousePress(Control<QWidget>(panel, "LAMP_test"), Qt::LeftButton);
    // The button is held across this refresh and the screenshot, since a refresh after the release
    // would put the lamps back to their logicals.
    Refresh(panel);
    Save_Screenshot(panel, "VIAX_lamp_test");
    QTest::mouseRelease(Control<QWidget>(panel, "LAMP_test"), Qt::LeftButton);
}
