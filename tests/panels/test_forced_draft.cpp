// The combustion air panel: its value texts in both unit systems, the damper,
// register, cross-over and by-pass drawings, the fan buttons' colours, the
// buttons' inputs (the slow start's flag after its delay, the cross-over
// through the command path), "Damper Control" and the faceplates' "Damper"
// entry, and the panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "DeviVuzPump.h"
#include "boilers/Forced_Draft.h"
#include "Mimic_Panel.h"
#include "Picture_Set.h"
#include "Screenshots.h"
#include "Value_Box.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

constexpr int32_t Green = RGB(0, 255, 0);
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);
// A window's place as read back may differ from the place asked for by the
// frame the platform draws around it.
const double Frame_Slack = 5 * 15.0;

// Each test gets a newly opened panel and start, stop and fast inputs with easily told numbers.
// SetUp runs no refresh of its own, which lets the cross-over test see the design colours first.
class ForcedDraft : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // The hundreds digit names the table row and the last two digits the pump. The button test
        // shows the use of each row: 1005 is the slow start of pump 5, 1105 its stop and 1205 its
        // fast start, while the heater motors 31 and 32 start by row 1.
        for (int16_t n : {5, 17, 31, 32}) {
            Pump_DI_Table(1, n) = int16_t(1000 + n);
            Pump_DI_Table(3, n) = int16_t(1100 + n);
            Pump_DI_Table(4, n) = int16_t(1200 + n);
        }
        panel = Open<Forced_Draft>("Forced_Draft");
        ASSERT_NE(panel, nullptr);
    }
    QString Text(const char *name, int index) const
    {
        auto *b = Control<Value_Box>(panel, name, index);
        return b ? b->text() : QStringLiteral("<none>");
    }
    int32_t Back(const char *name, int index) const
    {
        auto *w = Control<QWidget>(panel, name, index);
        // The value -1 cannot be a packed colour, so a missing widget fails the comparison with
        // any of them.
        return w ? Get_BackColor(w) : -1;
    }
    // The element of a picture or line set that shows (-1 none, -2 several).
    int Shown(const char *name) const
    {
        int shown = -1;
        // The first visible element gives its index; a second one turns the result into -2, and it
        // stays -2 however many follow. A test that expects an index thus also proves that no
        // other picture of the set shows.
        for (QWidget *w : Picture_Set(panel, name).Elements()) {
            if (w->isVisibleTo(panel))
                shown = shown == -1 ? Control_Index(w) : -2;
        }
        return shown;
    }
    QPushButton *Button(const char *name, int index = -1) const
    {
        return Control<QPushButton>(panel, name, index);
    }

    Forced_Draft *panel = nullptr;
};

} // namespace

TEST_F(ForcedDraft, DraughtsAndFlowsInEitherUnitSystem)
{
    // The draught is held in inches of water and the flows in kg/s, so the two unit systems
    // convert in opposite directions: 2.0 inches become 50.8 and show as 51 mm, while 19.5 kg/s
    // times 2.205 is 42.998 and shows as 43.00 lb/s.
    STEAM_reals[170] = 2.0f; // starboard windbox, inches of water
    STEAM_reals[176] = 10.0f; // starboard fan, kg/s
    STEAM_reals[175] = 19.5f;
    STEAM_reals[182] = 1.0f; // port burner 1 air
    STEAM_reals[141] = 24700.4f;
    STEAM_reals[179] = 100.0f;
    STEAM_reals[137] = 2.84f;
    const struct {
        bool si;
        const char *windbox, *fan, *sys, *air, *temp;
    } cases[] = {
        {false, "2.0 inH20", "22.05 lb/s", "43.00 lb/s", "2.205 lb/s", "212\xB0" "F"},
        {true, "51 mmH20", "10.0 kg/s", "19.5 kg/s", "1.000 kg/s", "100\xB0" "C"},
    };
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("PFD_windbox", 1), QString::fromLatin1(c.windbox));
        EXPECT_EQ(Text("FFD_fan", 1), QString::fromLatin1(c.fan));
        EXPECT_EQ(Text("FFD_sys", 2), QString::fromLatin1(c.sys));
        EXPECT_EQ(Text("F_air_burner", 3), QString::fromLatin1(c.air));
        EXPECT_EQ(Text("TFD_windbox", 2), QString::fromLatin1(c.temp));
        EXPECT_EQ(Text("Q_burn", 3), QStringLiteral("24700 kW"));
        EXPECT_EQ(Text("Oxygen", 1), QStringLiteral("2.8%"));
    }
}

TEST_F(ForcedDraft, DampersAndRegistersShowThePictureOfTheirPositionClass)
{
    // The classes end at 5, 25, 50, 75 and 95, with the limit itself still in the lower class: 25
    // is class 1 and 25.5 class 2. The damper has no picture 0, so its lowest class shows picture
    // 1 and it agrees with the registers from there on.
    const struct {
        float position;
        int fd, reg;
    } cases[] = {
        {0, 1, 0},  {5, 1, 0},   {5.01f, 1, 1}, {25, 1, 1}, {25.5f, 2, 2},
        {50, 2, 2}, {75, 3, 3},  {95, 4, 4},    {95.01f, 5, 5}, {100, 5, 5},
    };
    for (const auto &c : cases) {
        STEAM_reals[161] = c.position;
        STEAM_reals[441] = c.position;
        Refresh(panel);
        EXPECT_EQ(Shown("FD_damper_port"), c.fd) << c.position;
        EXPECT_EQ(Shown("Register2_port_top"), c.reg) << c.position;
        EXPECT_EQ(Shown("Register2_port_bot"), c.reg) << c.position;
        // The argument is the index into STEAM_reals and not the position itself.
        EXPECT_EQ(Forced_Draft::Air_VV_position(441), c.reg);
    }
    STEAM_reals[161] = 61.6f;
    Refresh(panel);
    EXPECT_EQ(Control<QLabel>(panel, "FD_position_label", 2)->text(), QStringLiteral("62%"));
}

TEST_F(ForcedDraft, CrossOverTravellingFromStarboardToPortShowsEachBladeAndKeepsTheLastEnd)
{
    // The rows form one journey and must keep their order, because the colours depend on where the
    // damper came from. On the way up, 8 shows the middle button green. After 12 has been reached,
    // the same 8 keeps the port button green, while the blade follows the position alone.
    const struct {
        float x;
        int blade;
        int32_t both, stbd, port;
    } path[] = {
        {0, 0, Grey, Green, Grey},  {2, 1, Grey, Green, Grey},   {4, 2, Grey, Green, Grey},
        {5, 2, Grey, Green, Grey},  {5.5f, 3, Green, Grey, Grey}, {8, 4, Green, Grey, Grey},
        {10, 5, Green, Grey, Grey}, {11, 5, Green, Grey, Grey},   {11.5f, 6, Grey, Grey, Green},
        {12, 6, Grey, Grey, Green}, {8, 4, Grey, Grey, Green},
    };
    // Before the first refresh: the design colours.
    EXPECT_EQ(Back("Xover_damper", 0), RGB(255, 255, 255));
    EXPECT_EQ(Back("Xover_damper", 1), Green);
    EXPECT_EQ(Back("Xover_damper", 2), Green);
    for (const auto &p : path) {
        STEAM_reals[438] = p.x;
        Refresh(panel);
        EXPECT_EQ(Shown("Cross_over"), p.blade) << p.x;
        EXPECT_EQ(Back("Xover_damper", 0), p.both) << p.x;
        EXPECT_EQ(Back("Xover_damper", 1), p.stbd) << p.x;
        EXPECT_EQ(Back("Xover_damper", 2), p.port) << p.x;
    }
}

TEST_F(ForcedDraft, ByPassButtonFlashesBetweenItsEndsAndItsBladeFollows)
{
    const struct {
        float x;
        // Black is not among the steady colours, so 0 is free to mean flashing.
        int32_t steady; // 0: flashing, grey while Blink_Phase is set
        int line;
    } cases[] = {
        {5, 0, 2},      {10, Yellow, 4}, {0, Grey, 0},   {0.5f, Grey, 0},
        {9.5f, 0, 4},   {9.51f, Yellow, 4}, {7, 0, 3},   {3, 0, 1},
    };
    for (const auto &c : cases) {
        STEAM_reals[436] = c.x;
        // Two refreshes for each position, so that a flashing button is seen on successive ticks
        // and a steady one is shown to hold its colour.
        for (int tick = 0; tick < 2; ++tick) {
            Refresh(panel);
            // Blink_Phase is read after the refresh, so it is compared with the colour drawn in
            // the same tick. At 9.5 the button still flashes although the blade is already at its
            // last line; it turns steady yellow just above.
            const int32_t want = c.steady ? c.steady : panel->Blink_Phase ? Grey : Yellow;
            EXPECT_EQ(Back("BYPASS_Air_heater", 1), want) << c.x << " tick " << tick;
        }
        EXPECT_EQ(Shown("Heater_bypass_stbd"), c.line) << c.x;
    }
}

TEST_F(ForcedDraft, FanButtonsShowSlowFastAndStopped)
{
    // The slow flag counts while the fan runs, in state 3. The last row has it set in state 1 and
    // must look exactly like the stopped row before it, so these rows depend on their order.
    const struct {
        char state;
        uint8_t slow;
        int32_t off, fast, slowButton;
    } cases[] = {
        {'3', 255, Grey, Grey, RGB(0, 192, 0)},
        {'3', 0, Grey, Green, Grey},
        {'0', 0, RGB(255, 255, 255), Grey, Grey},
        {'1', 255, RGB(255, 255, 255), Grey, Grey}, // states 1, 2 keep the colours
    };
    for (const auto &c : cases) {
        // Pump n has position 250 + n counted from 1, so pump 17 is at 267, less one for the
        // string's count from 0. The heater motor below, pump 31, is at 281 in the same way.
        State_String[267 - 1] = c.state; // port fan, pump 17
        STEAM_logicals[13] = c.slow;
        Refresh(panel);
        EXPECT_EQ(Back("OFFpump", 1), c.off) << c.state << int(c.slow);
        EXPECT_EQ(Back("ONpump", 1), c.fast) << c.state << int(c.slow);
        EXPECT_EQ(Back("SLOW_FD", 1), c.slowButton) << c.state << int(c.slow);
        EXPECT_EQ(Button("ONpump", 1)->text(), QStringLiteral("FAST"));
    }
    // The heater motors by the pump display routine, their frames turning.
    State_String[281 - 1] = '3';
    Refresh(panel, 2);
    EXPECT_EQ(Back("ONpump", 2), Green);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 2)->PumpOn());
    const int frame = Shown("Rotary_stbd");
    Refresh(panel);
    // The two frames are numbered 0 and 1, so 1 - frame is the other one. The port motor is not
    // running and must stay on frame 0.
    EXPECT_EQ(Shown("Rotary_stbd"), 1 - frame);
    EXPECT_EQ(Shown("Rotary_port"), 0);
}

TEST_F(ForcedDraft, LampsAdvancedBoxesAndTheFdDamperHighlight)
{
    STEAM_logicals[1] = 255; // FO flame, starboard burner 1
    // The burner tips are drawn from the derived flame array, so setting the logical is not
    // enough; it has to be carried over before the refresh.
    Derive_FO_Flame();
    Gas_Flame[4] = -1;
    STEAM_logicals[15] = 255;
    // Code 4 stands for the port boiler's air and 3 for the starboard one's, so just the port
    // damper may be highlighted here.
    Opened_Controller_Code = 4;
    Refresh(panel);
    auto fill = [this](const char *name, int i) { return Control<Shape>(panel, name, i)->FillColor(); };
    EXPECT_EQ(fill("Boiler_shape", 4), Green);
    EXPECT_EQ(fill("Boiler_shape", 5), RGB(255, 0, 0));
    EXPECT_EQ(fill("Boiler_shape", 9), Green);
    EXPECT_EQ(fill("Burner_tip", 0), RGB(128, 64, 0));
    EXPECT_EQ(fill("Burner_tip", 1), RGB(255, 128, 0));
    auto *port = static_cast<Mimic_Picture *>(Picture_Set(panel, "FD_damper_port").Element(1));
    auto *stbd = static_cast<Mimic_Picture *>(Picture_Set(panel, "FD_damper_stbd").Element(1));
    EXPECT_EQ(port->BackStyle(), Mimic_Picture::BackOpaque);
    EXPECT_EQ(port->BackColor(), Yellow);
    EXPECT_EQ(stbd->BackStyle(), Mimic_Picture::BackTransparent);

    EXPECT_FALSE(Control<QWidget>(panel, "Q_burn", 2)->isVisible());
    Advanced_Mode = -1;
    // The advanced boxes appear on the next refresh after the mode is set.
    Refresh(panel);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Control<QWidget>(panel, "FFO_burner", i)->isVisible());
}

TEST_F(ForcedDraft, OxygenBoxIsTheLowOxygenLampAndOpensTheEditorOnItsLowRowOnly)
{
    // A bare widget registered under the editor's name is enough here, since the test looks at the
    // four alarm numbers and at whether a window of that name is shown.
    Register_Panel("Alarm_set_point", [] {
        auto *w = new QWidget;
        w->setObjectName("Alarm_set_point");
        return w;
    });
    alarm_[68] = 255;
    Refresh(panel);
    EXPECT_EQ(Back("Oxygen", 1), Green);
    EXPECT_EQ(Back("Oxygen", 2), RGB(255, 0, 0));
    // Leaves an old high alarm behind, so that the zero sum below proves that the click cleared
    // the other three numbers.
    Setpoint_Alarm_H = 12;
    QTest::mouseClick(Control<QWidget>(panel, "Oxygen", 2), Qt::LeftButton);
    EXPECT_EQ(Setpoint_Alarm_L, 68);
    EXPECT_EQ(Setpoint_Alarm_H + Setpoint_Alarm_HH + Setpoint_Alarm_LL, 0);
    EXPECT_TRUE(Panel("Alarm_set_point")->isVisible());
    // The number is global, so it is put back to 0 for whatever runs next.
    Setpoint_Alarm_L = 0;
}

TEST_F(ForcedDraft, ButtonsSendTheirInputsAndTheSlowFlagFollowsTheSlowStart)
{
    // The fans' ON buttons send row 4, the fast start, and the heater motors' send row 1. The
    // by-pass and cross-over buttons send fixed numbers that do not come from the table.
    const struct {
        const char *button;
        int index, sent;
    } cases[] = {
        {"ONpump", 0, 1205},  {"ONpump", 1, 1217},  {"ONpump", 2, 1031}, {"ONpump", 3, 1032},
        {"OFFpump", 0, 1105}, {"OFFpump", 1, 1117}, {"OFFpump", 3, 1132},
        {"BYPASS_Air_heater", 1, 7}, {"BYPASS_Air_heater", 2, 106},
        {"Xover_damper", 0, 108}, {"Xover_damper", 1, 107}, {"Xover_damper", 2, 109},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        QTest::mouseClick(Button(c.button, c.index), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.sent)}) << c.button << "(" << c.index << ")";
        EXPECT_TRUE(panel->Refocus_Pending);
    }

    sender.sent.clear();
    QElapsedTimer clock;
    // Started before the click, so the measured time cannot be shorter than the real delay, and a
    // flag that comes too early is caught.
    clock.start();
    QTest::mouseClick(Button("SLOW_FD", 0), Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(1005)}) << "the start goes at once";
    const QString flag = QStringLiteral("#setSTEAMlogicals#00012#TRUE#");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.sent.contains(flag); }, Long_Wait_Ms));
    EXPECT_GE(clock.elapsed(), Forced_Draft::Slow_Flag_Delay_ms);
    // The whole list is compared, so the start must come first and nothing else may be sent while
    // waiting.
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(1005), flag}));
}

TEST_F(ForcedDraft, OnAStudentStationWithConsolesTheCrossOverStillSendsToTheHost)
{
    Unload_Every_Window();
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    // Equal numbers make this station the control PC, so a button that stays silent below is not
    // being refused for that reason.
    This_PC_number = Control_PC_Number = 3;
    panel = Open<Forced_Draft>("Forced_Draft");
    for (const char *name : {"FD_position_label", "T_Flue_gas", "BYPASS_Air_heater"}) {
        for (int i = 1; i <= 2; ++i)
            EXPECT_FALSE(Control<QWidget>(panel, name, i)->isVisible()) << name << i;
    }
    ASSERT_TRUE(Button("Xover_damper", 1)->isVisible());
    QTest::mouseClick(Button("Xover_damper", 0), Qt::LeftButton);
    // Pressed() leaves out the log line that goes with the press; sender.sent holds both, as the
    // next check shows.
    EXPECT_EQ(Pressed(), QStringList{"#SET_PCDI#00108#"});
    EXPECT_TRUE(sender.sent.size() == 2 && sender.sent[1].startsWith("#SET_LOG#"))
        << "the press is logged";
    sender.sent.clear();
    // The handler is called directly, because the button is hidden and cannot be clicked with the
    // mouse.
    panel->BYPASS_Air_heater_Click(1); // hidden, and silent
    EXPECT_TRUE(sender.sent.isEmpty());
    // A fan button on a station that is not the control PC: the message.
    Control_PC_Number = 0;
    QTest::mouseClick(Button("SLOW_FD", 1), Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(ForcedDraft, DamperControlOpensTheCombustionFaceplatesWithThisBoilersAirHighlighted)
{
    Set_Left(panel, 1815);
    // Read before the click, as the panel is hidden by it and the faceplates are placed from this
    // value.
    const int32_t left = CLng(Left_Of(panel));
    QTest::mouseClick(Button("Command7"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Opened_Controller_Code, 4);
    EXPECT_EQ(Popup_Caller_Left, left);
    QWidget *pm = Panel("Controller_PLANT_MASTER");
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(pm->isVisible());
    EXPECT_TRUE(Timer1_Enabled(pm));
    const double S = Get_Twips(pm->findChild<QWidget *>("TamskStretch1")).Width;
    // The middle of the plant master's stretch area is expected one screen share to the right of
    // the panel's left less the menu's width; half the stretch is taken off to get the window's
    // left.
    const double want = Screen_Width_Twips() / Screen_Divisor
                        + (left - Width_Of(Panel("Menus_form"))) - S / 2;
    EXPECT_NEAR(Left_Of(pm), want, Frame_Slack);
    for (const char *name : {"Controller_AIR_PORT", "Controller_AIR_STBD", "Controller_MASTER_PORT"})
        EXPECT_TRUE(Panel(name) && Panel(name)->isVisible()) << name;
}

TEST_F(ForcedDraft, TheFaceplatesDamperEntryShowsThePanelBesideTheMenuWithItsCode)
{
    // The panel starts hidden, so that being visible later proves that the entry showed it.
    Hide_Panel(panel);
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 975;
    QWidget *menu = Panel("Menus_form");
    Open_Combustion_Air_From_Faceplate(Load_Panel("Controller_AIR_STBD"), 3);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Timer1_Enabled(panel));
    EXPECT_EQ(Opened_Controller_Code, 3);
    EXPECT_EQ(Screen1_Panel_Caption, QStringLiteral("Combustion Air"));
    EXPECT_NEAR(Left_Of(panel), Left_Of(menu) + Width_Of(menu), Frame_Slack);
    // With the instructor's menu on show, the panel must start below it, 975 under the menu's top.
    EXPECT_NEAR(Top_Of(panel), Top_Of(menu) + 975, Frame_Slack);
    Refresh(panel);
    auto *stbd = static_cast<Mimic_Picture *>(Picture_Set(panel, "FD_damper_stbd").Element(1));
    EXPECT_EQ(stbd->BackStyle(), Mimic_Picture::BackOpaque);
}

TEST_F(ForcedDraft, AnyValueTheModelSendsIsShownWithoutStoppingTheRefresh)
{
    Advanced_Mode = -1;
    // Besides the non-finite values and the huge ones, 4000 is an ordinary number far outside the
    // range of a percentage position.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 4000.0f,
                    std::numeric_limits<float>::infinity()}) {
        for (float &r : STEAM_reals)
            r = v;
        for (int si : {0, -1}) {
            Set_SI_Units(si != 0);
            Refresh(panel, 2);
        }
    }
    // The loop ends on infinity, so NaN is set again for these two before they are checked. The
    // draught then shows dashes and the damper falls back to its lowest picture.
    STEAM_reals[170] = STEAM_reals[160] = std::numeric_limits<float>::quiet_NaN();
    Refresh(panel);
    EXPECT_TRUE(Text("PFD_windbox", 1).startsWith("---"));
    EXPECT_EQ(Shown("FD_damper_stbd"), 1);
}

// ---- On the stand-in plant -------------------------------------------------

TEST_F(ForcedDraft, AtSeaTheFansRunFastAndTheirButtonsWorkThePlant)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(panel, 2);
    EXPECT_EQ(Back("ONpump", 0), Green) << "full away: both fans fast";
    EXPECT_EQ(Back("ONpump", 1), Green);
    EXPECT_EQ(Shown("Cross_over"), 3);
    EXPECT_EQ(Back("Xover_damper", 0), Green);
    EXPECT_EQ(Shown("Register1_stbd_top"), 5);
    EXPECT_EQ(Text("Oxygen", 1), QStringLiteral("2.8%"));
    Save_Screenshot(panel, "Forced_Draft_at_sea");

    // Slow start on the starboard fan: it runs, the flag follows.
    QTest::mouseClick(Button("SLOW_FD", 0), Qt::LeftButton);
    // The model steps until the slow flag, sent after its delay, has reached it.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            Tick();
            return STEAM_logicals[12] != 0;
        },
        Long_Wait_Ms));
    Refresh(panel);
    EXPECT_EQ(Back("SLOW_FD", 0), RGB(0, 192, 0));
    EXPECT_EQ(Back("ONpump", 0), Grey);
    // FAST runs it fast and the model clears the slow flag.
    QTest::mouseClick(Button("ONpump", 0), Qt::LeftButton);
    // The model needs to step before it can take the fast start and drop the slow flag.
    Tick(2);
    EXPECT_EQ(STEAM_logicals[12], 0);
    // Position 255 is pump 5, the starboard fan. It is still in the running state, so FAST changed
    // the speed without stopping it.
    EXPECT_EQ(State_Char(255), '3');
    Refresh(panel);
    EXPECT_EQ(Back("ONpump", 0), Green);

    // The cross-over travels to the port end; its blades follow in turn.
    QTest::mouseClick(Button("Xover_damper", 2), Qt::LeftButton);
    int last = 3;
    // The limit of 40 ticks ends the loop if the damper gets stuck; the check on 12 afterwards
    // then fails instead of the test hanging.
    for (int i = 0; i < 40 && STEAM_reals[438] < 12; ++i) {
        Tick();
        Refresh(panel);
        // The blade may stay where it is for several ticks but must not step back on the way from
        // 3 to 6.
        EXPECT_GE(Shown("Cross_over"), last);
        last = Shown("Cross_over");
    }
    EXPECT_FLOAT_EQ(STEAM_reals[438], 12);
    EXPECT_EQ(last, 6);
    EXPECT_EQ(Back("Xover_damper", 2), Green);
}
