// The main bearings panel: the bearing colours by temperature, in degC
// whatever the units, drawn by a new window on its first refresh; the casing
// growth on the sliding foot, held where the drawing stays sound; the
// roll-over, turning gear, motor and lock; the shaft readouts; which button
// sends what on which station; the value clicks and the way to the LO panel.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "DeviVuzPump.h"
#include "TamskStretch.h"
#include "turbines/Main_Bearings_2.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Drives a Main_Bearings_2 window through the plant arrays and mouse clicks, and checks what it
// draws and what it sends. A test opens the panel, writes STEAM_reals, STEAM_logicals,
// VRX_logicals or State_String, and calls Refresh before reading the controls, since the drawing
// is brought up to date there. The station flags have to be set before the panel opens, because
// the frames take their rights at load. Clicks are judged by the inputs the fixture's sender
// recorded or by the popup that opened.
class MainBearings : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // Column 28 is the turning-gear motor's pump number. Row 1 is what its ON button must send
        // and row 3 its OFF button, and the button test expects these same two numbers.
        Pump_DI_Table(1, 28) = 2801;
        Pump_DI_Table(3, 28) = 2803;
    }
    Main_Bearings_2 *Open_Panel(bool instructor = true, bool trainer = true)
    {
        // Both flags go in before Open, which loads the panel and settles Frame2 by them.
        Instructor_PC = VB_Flag(instructor);
        Part_Task_Trainer = VB_Flag(trainer);
        panel = Open<Main_Bearings_2>("Main_Bearings_2");
        return panel;
    }
    // An index of -1 asks for a control that stands alone, any other for that member of a control
    // array.
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    // Fill and border of a bearing shape, which always go together.
    int32_t Colour(const char *name, int i) const
    {
        Shape *s = C<Shape>(name, i);
        EXPECT_EQ(s->FillColor(), s->BorderColor()) << name << i;
        return s->FillColor();
    }
    QString Text(const char *name, int index = -1) const { return C<QLabel>(name, index)->text(); }
    // Visibility is taken relative to the panel: a control in a hidden frame counts as hidden,
    // while the state of the window itself plays no part.
    bool Shown(const char *name, int index = -1) const { return C(name, index)->isVisibleTo(panel); }
    TwipsRect Design(const char *name) const
    {
        return panel->TamskStretch1->designRect(C(name));
    }
    void Click(const char *name, int index = -1) { QTest::mouseClick(C(name, index), Qt::LeftButton); }

    // Set by Open_Panel. After Unload_Panel it must not be used until the next Open_Panel has
    // replaced it.
    Main_Bearings_2 *panel = nullptr;
};

} // namespace

TEST_F(MainBearings, BearingColourFollowsTheTemperatureInDegreesCelsiusInEitherUnits)
{
    ASSERT_NE(Open_Panel(), nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float celsius;
        int32_t colour;
    } cases[] = {
        {150, RGB(188, 0, 0)}, {0, RGB(0, 0, 0)},       {-20, RGB(0, 0, 0)},
        {100, RGB(124, 0, 0)}, {199.9f, RGB(248, 0, 0)}, {200, RGB(252, 0, 0)},
        {nan, RGB(0, 0, 0)},   {900, RGB(252, 0, 0)},    {3.2f, RGB(4, 0, 0)},
    };
    // The array holds Celsius in both rounds; only the units setting differs, so a colour computed
    // from the displayed number would fail in the second.
    for (bool si : {true, false}) {
        Set_SI_Units(si);
        for (const auto &c : cases) {
            // Bearings 1 to 25 read STEAM_reals 90 to 114.
            for (int i = 1; i <= 25; ++i)
                STEAM_reals[i + 89] = c.celsius;
            Refresh(panel);
            for (int i = 1; i <= 25; ++i) {
                EXPECT_EQ(Colour("Bearing_A", i), c.colour) << c.celsius << " bearing " << i;
                EXPECT_EQ(Colour("Bearing_B", i), c.colour) << c.celsius << " bearing " << i;
            }
            // The thrust collars follow 12 and 13, the second drawing of 2 its colours.
            EXPECT_EQ(Colour("Bearing_C", 12), c.colour) << c.celsius;
            EXPECT_EQ(Colour("Bearing_C", 13), c.colour) << c.celsius;
            EXPECT_EQ(Colour("Bearing_A", 26), c.colour) << c.celsius;
            EXPECT_EQ(Colour("Bearing_B", 26), c.colour) << c.celsius;
        }
    }
    // The numbers follow the units.
    STEAM_reals[90] = 100;
    // Label 26 is the cooler's value, which lies apart from the bearings at 206.
    STEAM_reals[206] = 45;
    Set_SI_Units(true);
    Refresh(panel);
    EXPECT_EQ(Text("Param_lbl", 1), QString::fromUtf8("100°C"));
    EXPECT_EQ(Text("Param_lbl", 26), QString::fromUtf8("45°C"));
    Set_SI_Units(false);
    Refresh(panel);
    // 100 * 9 / 5 + 32 = 212, and likewise 45 gives 113.
    EXPECT_EQ(Text("Param_lbl", 1), QString::fromUtf8("212°F"));
    EXPECT_EQ(Text("Param_lbl", 26), QString::fromUtf8("113°F"));
    // Still the red of 100 degrees; taken as 212 it would be held at 252.
    EXPECT_EQ(Colour("Bearing_A", 1), RGB(124, 0, 0));
}

// Blue paint serves as a marker: it survives only if the refresh skips a bearing whose colour step
// is the same as last time.
TEST_F(MainBearings, ALevelUnchangedSinceDrawnIsNotRedrawnAndLampsFollowTheirAlarms)
{
    ASSERT_NE(Open_Panel(), nullptr);
    STEAM_reals[95] = 100;
    VRX_logicals[70] = -1;
    Refresh(panel);
    ASSERT_EQ(Colour("Bearing_A", 6), RGB(124, 0, 0));
    // Painted over by hand: the same level leaves the shape as it stands.
    C<Shape>("Bearing_A", 6)->setFillColor(RGB(0, 0, 255));
    C<Shape>("Bearing_A", 6)->setBorderColor(RGB(0, 0, 255));
    // 101 degrees gives 31.8 and 100 gave 31.5, both cut to step 31, so the temperature changes
    // but the level does not.
    STEAM_reals[95] = 101;
    Refresh(panel);
    EXPECT_EQ(Colour("Bearing_A", 6), RGB(0, 0, 255));
    // The label turns red for its alarm flag in the same refresh that leaves the shape alone, so
    // skipping the shape must not skip the lamp. Label 7, without an alarm, stays green.
    EXPECT_EQ(Get_BackColor(C("Param_lbl", 6)), RGB(255, 0, 0));
    EXPECT_EQ(Get_BackColor(C("Param_lbl", 7)), RGB(0, 255, 0));
    VRX_logicals[70] = 0;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("Param_lbl", 6)), RGB(0, 255, 0));
}

// The temperatures are the same for both windows. If the levels last drawn outlived the first
// window, the second would find nothing changed and leave its shapes undrawn.
TEST_F(MainBearings, ANewWindowDrawsEveryBearingOnItsFirstRefresh)
{
    for (int i = 1; i <= 25; ++i)
        STEAM_reals[i + 89] = 100;
    ASSERT_NE(Open_Panel(), nullptr);
    Refresh(panel);
    ASSERT_EQ(Colour("Bearing_A", 9), RGB(124, 0, 0));
    Unload_Panel(QStringLiteral("Main_Bearings_2"));
    // Deferred deletions normally wait for the event loop; delivering them here lets the old
    // window go before the new one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Open_Panel(), nullptr);
    Refresh(panel);
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(Colour("Bearing_A", i), RGB(124, 0, 0)) << i;
    EXPECT_EQ(Colour("Bearing_C", 12), RGB(124, 0, 0));
}

// The casing grows to the left by the foot value in twips, its right edge fixed, and the foot,
// arrow and inlet pipe go with it.
TEST_F(MainBearings, TheFootMovesTheCasingItsFootAndTheSteamArrowOnlyWhenItChanges)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Taken before any refresh, these are the positions every later shift is measured from.
    const TwipsRect hp0 = Design("HP_OLE"), foot0 = Design("FOOT_OLE"),
                    arrow0 = Design("Arrow_875");
    // The first refresh draws even a foot of 0: the oval spans the two pipes.
    STEAM_reals[143] = 0;
    Refresh(panel);
    const double hpX = Design("HP_pipe").Left, lpX = Design("LP_pipe").Left;
    EXPECT_DOUBLE_EQ(Design("oval_shape").Left, hpX);
    EXPECT_DOUBLE_EQ(Design("oval_shape").Width, lpX - hpX);
    EXPECT_DOUBLE_EQ(Design("HP_OLE").Width, hp0.Width);
    EXPECT_DOUBLE_EQ(Design("FOOT_OLE").Left, hp0.Left + foot0.Width / 2);

    STEAM_reals[143] = 299.6f; // to the nearest degree
    Refresh(panel);
    const TwipsRect hp = Design("HP_OLE");
    EXPECT_DOUBLE_EQ(hp.Width, hp0.Width + 300);
    EXPECT_DOUBLE_EQ(hp.Left, hp0.Left - 300);
    EXPECT_DOUBLE_EQ(hp.Left + hp.Width, hp0.Left + hp0.Width) << "the right edge stays";
    EXPECT_DOUBLE_EQ(Design("FOOT_OLE").Left, foot0.Left - 300);
    EXPECT_DOUBLE_EQ(Design("Arrow_875").Left, arrow0.Left - 300);
    const TwipsRect pipe = Design("LINE_875");
    // The pipe hangs from the middle of the arrow, so it must shift by the same 300.
    EXPECT_DOUBLE_EQ(pipe.Left, arrow0.Left - 300 + arrow0.Width / 2);
    EXPECT_DOUBLE_EQ(pipe.Width, 0) << "the inlet pipe stays vertical";

    // Unchanged: nothing moves, even a casing moved by hand.
    Set_Twips(C("HP_OLE"), {0, 0, 100, 100});
    // Read back rather than assumed to be 0 and 100, so both sides of the comparison come through
    // designRect.
    const TwipsRect moved = Design("HP_OLE");
    Refresh(panel);
    EXPECT_DOUBLE_EQ(Design("HP_OLE").Left, moved.Left);
    EXPECT_DOUBLE_EQ(Design("HP_OLE").Width, moved.Width);
}

// The foot is limited before it reaches the geometry: upwards to 32767, downwards so that the
// casing keeps Least_Casing_Width, and NaN counts as 0. The cases share one window, so NaN after
// 1e9 must bring the casing back to its design width, not leave it as last drawn.
TEST_F(MainBearings, AFootValueOutOfRangeLeavesTheCasingAtLeastOnePixelWide)
{
    ASSERT_NE(Open_Panel(), nullptr);
    const TwipsRect hp0 = Design("HP_OLE");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float foot;
        double width;
    } cases[] = {
        {-1e9f, Main_Bearings_2::Least_Casing_Width},
        {-5000, Main_Bearings_2::Least_Casing_Width},
        {1e9f, hp0.Width + 32767},
        {nan, hp0.Width},
        {-100, hp0.Width - 100},
    };
    for (const auto &c : cases) {
        STEAM_reals[143] = c.foot;
        Refresh(panel);
        const TwipsRect hp = Design("HP_OLE");
        EXPECT_DOUBLE_EQ(hp.Width, c.width) << c.foot;
        // Holds for the limited values too: the left edge has to be worked out from the width
        // after limiting.
        EXPECT_DOUBLE_EQ(hp.Left + hp.Width, hp0.Left + hp0.Width) << c.foot;
        EXPECT_GE(C("HP_OLE")->width(), 1) << c.foot;
    }
}

TEST_F(MainBearings, RollOverLockTurningGearAndShaftReadouts)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // The two cases are opposites in each flag, so every lamp and shape is seen in both states,
    // and running and automatic always differ, which shows up crossed lamps.
    const struct {
        bool running, automatic, locked, gearIn;
    } cases[] = {{true, false, true, true}, {false, true, false, false}};
    for (const auto &c : cases) {
        STEAM_logicals[137] = VB_Flag(c.running);
        STEAM_logicals[138] = VB_Flag(c.automatic);
        STEAM_logicals[132] = VB_Flag(c.locked);
        STEAM_logicals[94] = VB_Flag(c.gearIn);
        Refresh(panel);
        EXPECT_EQ(Get_BackColor(C("ONpump", 1)), c.running ? RGB(0, 255, 0) : RGB(192, 192, 192));
        EXPECT_EQ(Get_BackColor(C("OFFpump", 1)),
                  c.running ? RGB(192, 192, 192) : RGB(255, 128, 128));
        EXPECT_EQ(Get_BackColor(C("sbyPUMP", 1)),
                  c.automatic ? RGB(255, 255, 0) : RGB(192, 192, 192));
        EXPECT_EQ(Shown("Shaft_locked_lbl"), c.locked);
        EXPECT_EQ(Shown("Shaft_un_locked_lbl"), !c.locked);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Shown("Shaft_locked", k), c.locked);
            EXPECT_EQ(Shown("Shaft_un_locked", k), !c.locked);
        }
        for (const char *name : {"Turning_gear_line"})
            EXPECT_EQ(Shown(name), c.gearIn);
        // The indices do not split by name: IN 1 and 2 and OUT 0 show with the gear in, IN 0 and
        // OUT 1 and 2 with it out.
        EXPECT_EQ(Shown("Turning_gear_IN", 1), c.gearIn);
        EXPECT_EQ(Shown("Turning_gear_IN", 2), c.gearIn);
        EXPECT_EQ(Shown("Turning_gear_OUT", 0), c.gearIn);
        EXPECT_EQ(Shown("Turning_gear_IN", 0), !c.gearIn);
        EXPECT_EQ(Shown("Turning_gear_OUT", 1), !c.gearIn);
        EXPECT_EQ(Shown("Turning_gear_OUT", 2), !c.gearIn);
    }
    STEAM_reals[80] = 79.5f;
    // The shaft power is the sum of five values, 1000 to 5000, making 15000 kW; 15000 / 0.746 =
    // 20107.2 gives the shp.
    for (int n = 797; n <= 801; ++n)
        STEAM_reals[n] = 1000.0f * float(n - 796);
    Refresh(panel);
    EXPECT_EQ(Text("Shaft_rpm"), QStringLiteral("80 rpm"));
    EXPECT_EQ(Text("Shaft_kW"), QStringLiteral("15000 kW"));
    EXPECT_EQ(Text("Shaft_shp"), QStringLiteral("20107 shp"));
    // The turning-gear motor, pump 28.
    State_String[250 + 28 - 1] = '2';
    Refresh(panel);
    EXPECT_TRUE(C<DeviVuzPump>("TamskPump1", 0)->PumpOn());
}

// Without rights the motor's buttons and the roll-over's OFF send nothing, while stand-by and the
// gear buttons send on either station. The roll-over's ON sends nothing even with rights.
TEST_F(MainBearings, ButtonsSendTheirInputsOnTheStationsThatMayUseThem)
{
    const struct {
        const char *button;
        int index;
        bool rights;
        int input; // 0: nothing
    } cases[] = {
        {"ONpump", 1, true, 0},     {"OFFpump", 1, false, 0},  {"OFFpump", 1, true, 291},
        {"sbyPUMP", 1, false, 292}, {"sbyPUMP", 1, true, 292}, {"TURN_IN", -1, false, 246},
        {"Turn_OUT", -1, false, 243}, {"TURN_IN", -1, true, 246}, {"ONpump", 0, true, 2801},
        {"OFFpump", 0, true, 2803}, {"ONpump", 0, false, 0},   {"OFFpump", 0, false, 0},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Panel(true, true), nullptr); // every frame shows
        // Rights are changed after loading, so the button is there to be clicked and the refusal
        // has to come from the click itself.
        Instructor_PC = VB_Flag(c.rights);
        Part_Task_Trainer = VB_Flag(false);
        sender.sent.clear();
        Click(c.button, c.index);
        const QStringList expected = c.input ? QStringList{Pcdi(c.input)} : QStringList{};
        EXPECT_EQ(Pressed(), expected) << c.button << c.index << c.rights;
        // The focus is to be given back even when the click sent nothing.
        EXPECT_TRUE(panel->Refocus_Pending) << c.button;
    }
}

TEST_F(MainBearings, FramesFollowTheStationsRightsAtLoad)
{
    ASSERT_NE(Open_Panel(false, false), nullptr);
    EXPECT_FALSE(Shown("Frame2"));
    EXPECT_TRUE(Shown("Frame1"));
    EXPECT_TRUE(Shown("TURN_IN"));
    EXPECT_TRUE(Shown("Frame3"));
    // Frames are settled at load, so the other station needs a fresh window, not just new flags.
    Unload_Panel(QStringLiteral("Main_Bearings_2"));
    ASSERT_NE(Open_Panel(false, true), nullptr);
    EXPECT_TRUE(Shown("Frame2"));
    EXPECT_FALSE(Shown("sbyPUMP", 0));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Main Bearings"));
}

TEST_F(MainBearings, ABearingValueOpensTheBearingAlarmAloneAndTheCoolerValueNothing)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Clicked first, while no alarm window is open yet that could be mistaken for its result.
    Click("Param_lbl", 26);
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);
    for (int i : {1, 13, 25}) {
        Setpoint_Alarm_L = 77; // a row left over from before
        Click("Param_lbl", i);
        ASSERT_NE(Shown_Popup("Alarm_set_point"), nullptr) << i;
        EXPECT_EQ(Setpoint_Alarm_H, 120);
        // A leftover 77 would show in the sum: only the H row may carry a number.
        EXPECT_EQ(Setpoint_Alarm_HH + Setpoint_Alarm_L + Setpoint_Alarm_LL, 0) << i;
    }
}

TEST_F(MainBearings, LOLeadsToTheLubeOilPanelInItsPlace)
{
    ASSERT_NE(Open_Panel(), nullptr);
    Click("Command5");
    QWidget *lo = Shown_Popup("Lube_Oil_and_Purifier");
    ASSERT_NE(lo, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // The new panel may lie up to 5 pixels off, at 15 twips each.
    EXPECT_NEAR(Left_Of(lo), Left_Of(panel), 5 * 15.0);
}

TEST_F(MainBearings, AtSeaOnTheStandInEveryBearingReadsPlausiblyAndTheGearGoesIn)
{
    Start_Plant_At_Sea();
    // Makes this the station that runs the model, so the click on TURN_IN below reaches the plant
    // that Tick advances.
    I_am_running_model = -1;
    ASSERT_NE(Open_Panel(), nullptr);
    Refresh(panel);
    for (int i = 1; i <= 25; ++i) {
        const float t = STEAM_reals[i + 89];
        // Even 30 degrees gives step 9, a red of 36, so no bearing may be black below.
        EXPECT_TRUE(t > 30 && t < 90) << "bearing " << i << " at " << t;
        EXPECT_EQ(Get_BackColor(C("Param_lbl", i)), RGB(0, 255, 0)) << i;
        EXPECT_NE(Colour("Bearing_A", i), RGB(0, 0, 0)) << i;
    }
    EXPECT_EQ(Text("Shaft_kW"), QStringLiteral("26200 kW"));
    EXPECT_GT(Design("HP_OLE").Width, 2500) << "the casing grown on its warm foot";
    EXPECT_TRUE(Shown("Turning_gear_OUT", 1));
    Click("TURN_IN");
    // The gear's shapes follow the plant's answer, not the click, so the model must step before
    // the refresh.
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(Shown("Turning_gear_IN", 1));
    EXPECT_FALSE(Shown("Turning_gear_OUT", 1));
    EXPECT_FALSE(C<DeviVuzPump>("TamskPump1", 0)->PumpOn()) << "the motor stopped";
}
