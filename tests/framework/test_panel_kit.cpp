// The kit of the boiler, turbine, feed and electrical windows: the regulator,
// by-pass and slider displays, the hold-to-repeat key, companion windows, the
// boiler panels' mass-flow text, the edge gauge's Single value and the
// picture border.
#include "BackColour.h"
#include "Placeholder_Windows.h"
#include "Companion_Window.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "EdgeGaugectl.h"
#include "Hold_To_Repeat_Key.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "Regulator_Displays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts the show and hide events of a widget: every Visible write that
// changes it.
struct Visibility_Writes : QObject {
    int count = 0;
    // Qt sends these two events when a widget is itself shown or hidden relative to its parent,
    // not when the whole window is. Returning false lets the event go on to the widget, so
    // counting changes nothing.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            ++count;
        return false;
    }
};

// Four plain widgets stand for the regulator's pictures. update_regulator takes its value from
// STEAM_reals, so Update writes element 100 and then calls it, as a panel's refresh would.
class Regulator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        for (int k = 0; k < 4; ++k) {
            stage[k] = new QWidget(&window);
            stage[k]->setVisible(k == 0); // the design shows stage 0
            // Installed after the starting visibility is set, so that setting is not counted as a
            // write.
            stage[k]->installEventFilter(&writes);
        }
        window.show();
    }
    void TearDown() override { STEAM_reals[100] = 0; }
    // Returns the stage only if exactly one picture is visible; none or several give -1. isHidden
    // looks at the widget's own state, so the window's does not matter.
    int Shown() const
    {
        int shown = -1, count = 0;
        for (int k = 0; k < 4; ++k)
            if (!stage[k]->isHidden())
                shown = k, ++count;
        return count == 1 ? shown : -1;
    }
    void Update(float v)
    {
        STEAM_reals[100] = v;
        update_regulator(100, stage[0], stage[1], stage[2], stage[3]);
    }
    QWidget window;
    QWidget *stage[4] = {};
    Visibility_Writes writes;
};

TEST_F(Regulator, StagesChangeStrictlyAboveTheirThresholds)
{
    // The limits are 0.5, 49 and 99, and a value equal to a limit stays in the lower stage: 49 is
    // stage 1 and 49.01 stage 2. Negative values and NaN give stage 0.
    const struct {
        float v;
        int stage;
    } cases[] = {{0.5f, 0}, {0.51f, 1}, {49, 1}, {49.01f, 2}, {99, 2}, {99.01f, 3}, {-3, 0},
                 {NAN, 0}};
    for (const auto &c : cases) {
        Update(c.v);
        EXPECT_EQ(Shown(), c.stage) << c.v;
    }
}

TEST_F(Regulator, NothingIsWrittenWhileTheChosenPictureShows)
{
    Update(60); // stage 2
    // Makes a state that update_regulator would not produce, to show that it looks only at the
    // picture it has chosen.
    stage[0]->setVisible(true); // a second picture visible besides
    writes.count = 0;
    // 70 is stage 2 like 60, and that picture is visible already, so the extra picture stays too.
    // Only a change of stage sets all four.
    Update(70);
    EXPECT_EQ(writes.count, 0);
    EXPECT_FALSE(stage[0]->isHidden()) << "left as it was";
    Update(100); // stage 3: pictures 0..3 are set
    EXPECT_EQ(Shown(), 3);
}

TEST(Bypass, ColourRampAndSelection)
{
    // Green grows by 2.55 for each percent and red is what remains of 255: 50 gives green 127 and
    // red 128. Outside 1 to 99 the ends apply: 0.99 stays fully red, and 99.5 is fully green
    // although the ramp would give 254.
    const struct {
        float v;
        int green;
    } cases[] = {{0.99f, 0}, {1, 3}, {10, 25}, {50, 127}, {99, 252}, {99.5f, 255}, {-1, 0},
                 {NAN, 0}};
    TamskValveV1_2 symbol;
    symbol.setColourOpen(0x123456);
    for (const auto &c : cases) {
        STEAM_reals[200] = c.v;
        update_bypass(200, &symbol, 17);
        EXPECT_EQ(symbol.ColourClosed(), RGB(255 - c.green, c.green, 0)) << c.v;
    }
    EXPECT_EQ(symbol.ColourOpen(), 0x123456) << "only ColourClosed changes";

    // The selection is a global shared with other tests, so it is kept here and put back at the
    // end.
    const int16_t before = Selected_Valve;
    Selected_Valve = 17;
    update_green_VV(200, &symbol, 17);
    // 0xFFFF is yellow, with red in the lowest byte. It appears because the valve number passed in
    // equals Selected_Valve.
    EXPECT_EQ(symbol.BackColour(), 0xFFFF);
    // The same symbol with another valve number loses the highlight again.
    update_green_VV(200, &symbol, 18);
    EXPECT_EQ(symbol.BackColour(), Background_Colour);
    Selected_Valve = 405; // the pop-up closed
    update_bypass(200, &symbol, 17);
    EXPECT_EQ(symbol.BackColour(), Background_Colour);
    Selected_Valve = before;
    STEAM_reals[200] = 0;
}

TEST(Slider, HeldToItsRangeAndChangeFiresOnANewValue)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(10, 90);
    bar.setValue(50);
    // Attached after the range and the first value of 50 are set, so only changes made through
    // update_the_slider are counted.
    QSignalSpy change(&bar, &QScrollBar::valueChanged);
    for (auto [in, out] : {std::pair{90, 90}, {200, 90}, {10, 10}, {-5, 10}, {42, 42}}) {
        update_the_slider(&bar, in);
        EXPECT_EQ(bar.value(), out) << in;
    }
    EXPECT_EQ(change.count(), 3) << "90, 10 and 42 are new values; the others not";
}

TEST(Hold_Key, ReportsPressAndReleaseAndKeepsItsGrey)
{
    QWidget window;
    auto *key = Make_Control<Hold_To_Repeat_Key>(&window, "INC_label", 2);
    key->resize(33, 25);
    window.show();
    QSignalSpy down(key, &Hold_To_Repeat_Key::MouseDown);
    QSignalSpy up(key, &Hold_To_Repeat_Key::MouseUp);
    // The right button is used to show that the key reports which button was pressed and does not
    // answer to the left one alone.
    QTest::mousePress(key, Qt::RightButton);
    QTest::mouseRelease(key, Qt::RightButton);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(key->BorderStyle(), 1) << "the window sets the pressed look, not the key";
    // The border style maps to the label's frame: 0 is no frame and 1 a box.
    key->setBorderStyle(0);
    EXPECT_EQ(key->frameShape(), QFrame::NoFrame);
    key->setBorderStyle(1);
    EXPECT_EQ(key->frameShape(), QFrame::Box);
    EXPECT_EQ(VB_Type_Name(key), "Label");
    // Colouring the whole window must pass the key by: it still has its own grey afterwards.
    Apply_Back_Colour(&window, 0xF5E8CF);
    EXPECT_EQ(Get_BackColor(key), 0x808080);
}

TEST(Companion, RunsFromLoadAndItsCloseBoxUnloadsIt)
{
    const Placeholder_Entry rows[] = {{"Kit_Companion", "Kit Companion", 250, Panel_Kind::Companion}};
    Register_Placeholders(rows);
    QWidget *w = Load_Panel("Kit_Companion");
    ASSERT_NE(qobject_cast<Companion_Window *>(w), nullptr);
    // The timer already runs after loading alone, without Show_And_Start.
    EXPECT_TRUE(Timer1_Enabled(w));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    w->show();
    // Hide_All_Panels leaves a companion on the screen.
    Hide_All_Panels();
    EXPECT_TRUE(w->isVisible());
    w->close();
    // Closing unloads the window through a deferred delete, which has to be delivered before the
    // registry is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("Kit_Companion"), nullptr);
    Unload_Every_Window();
}

TEST(Mass_Flow, PoundsASecondInImperialUnits)
{
    // In SI units the first format applies and the number is not converted.
    Set_SI_Units(true);
    EXPECT_EQ(Mass_Flow_Text(19.5f, "###0.0", "###0.00"), "19.5" + Flow_Unit);
    Set_SI_Units(false);
    // 19.5 kg/s x 7938 lb/h / 3600 = 43.0 lb/s.
    EXPECT_EQ(Mass_Flow_Text(19.5f, "###0.0", "###0.00"), "43.00 lb/s");
    // Without a second format, the first one serves for imperial units too, hence one decimal
    // instead of two.
    EXPECT_EQ(Mass_Flow_Text(19.5f, "###0.0"), "43.0 lb/s");
}

TEST(Edge_Gauge, HoldsASingleValue)
{
    EdgeGaugectl g;
    // Fractions are kept, so 127.6 is not rounded to 128. Values beyond 0 to 255 are held at the
    // ends, and NaN becomes 0.
    for (auto [in, out] : {std::pair{127.6f, 127.6f}, {300.0f, 255.0f}, {-2.0f, 0.0f},
                           {NAN, 0.0f}}) {
        g.setValue(in);
        EXPECT_FLOAT_EQ(g.Value(), out) << in;
    }
    g.setMinor_Divisions(4);
    EXPECT_EQ(g.Minor_Divisions(), 4);
}

TEST(Picture_Border, FramesThePictureOnlyWhenSet)
{
    Mimic_Picture p;
    p.resize(40, 40);
    p.setKind(Mimic_Picture::Regulator);
    p.setBackStyle(Mimic_Picture::BackOpaque);
    p.setBackColor(0xFFFF);
    // The pixel is on the left edge at half height, where a border would run. Without one, the
    // opaque yellow background shows there.
    EXPECT_NE(p.grab().toImage().pixelColor(0, 20), QColor(Qt::black));
    p.setBorderStyle(1);
    EXPECT_EQ(p.grab().toImage().pixelColor(0, 20), QColor(Qt::black));
}

} // namespace

namespace {

// A panel whose controls stand on light yellow while its container keeps the
// station colour, and one that keeps the default step.
class Yellow_Panel : public Mimic_Panel
{
public:
    // The flag chooses between the panel's own colouring and the inherited one, so a single class
    // covers both cases of the test.
    explicit Yellow_Panel(bool own) : Mimic_Panel("Yellow_Panel", "Yellow"), m_own(own) {}

protected:
    void Form_Load() override
    {
        Make_Control<QLabel>(TamskStretch1, "Label1");
        Make_Control<TamskValveV1_2>(TamskStretch1, "BV", 3);
    }
    // Overrides the colouring step that runs as part of Load; without the flag it passes the call
    // on to Mimic_Panel.
    void Colour_Controls() override
    {
        if (!m_own)
            return Mimic_Panel::Colour_Controls();
        // The container gets the station colour by name, and the test checks that it still has it
        // after the call below has coloured the controls.
        TamskStretch1->setBackColour(Background_Colour);
        // 0xE0FFFF is red 255, green 255 and blue 224, a light yellow.
        Apply_Back_Colour(this, 0xE0FFFF);
    }

private:
    bool m_own;
};

} // namespace

TEST(Colour_Step, APanelChoosesTheColourOfItsControlsAndTheDefaultTakesBackgroundColour)
{
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "own colour step" : "default");
        // Built directly and not through the registry, so the test calls Load itself; the controls
        // do not exist before that.
        Yellow_Panel panel(own);
        panel.Load();
        const int32_t controls = own ? 0xE0FFFF : Background_Colour;
        // The container has the same colour in both cases; only the label and the valve tell the
        // two colour steps apart.
        EXPECT_EQ(panel.TamskStretch1->BackColour(), Background_Colour);
        EXPECT_EQ(Get_BackColor(Control<QLabel>(&panel, "Label1")), controls);
        EXPECT_EQ(Control<TamskValveV1_2>(&panel, "BV", 3)->BackColour(), controls);
    }
}
