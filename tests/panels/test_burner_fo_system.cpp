// The fuel-to-burners panel: the control valves' and registers' steps, its
// values in both unit systems, the mirrored three-way valves, the igniters
// with their pushes, tips and flames, the relief valve, the clicks with
// their gates and pop-ups, the scroll bars and pushes through the command
// path, and the panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Mimic_Panel.h"
#include "Picture_Set.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "Waits.h"
#include "boilers/Burner_FO_system.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <limits>

namespace {

// Drives the panel from both ends: tests write plant values into the shared STEAM and valve
// arrays, call Refresh and read the controls back, or they click controls and look at what was
// sent. SetUp runs the base fixture first, fills the input-number tables and then opens the panel,
// so a test body starts with a loaded panel. Controls are looked up by name and index through the
// small helpers. Pressed() reports what has collected in sender.sent, so a test that checks
// several pushes clears that list between them. Reopen replaces the panel, and pointers to its
// controls do not outlive that.
class BurnerFO : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // Row 1 holds the START input: 3013 belongs to pump 41 and 1007 to pump 7. Keeping these
        // apart from each other and from the valve inputs lets a sent number tell which symbol it
        // came from.
        Pump_DI_Table(1, 41) = 3013;
        Pump_DI_Table(3, 41) = 3012;
        Pump_DI_Table(1, 7) = 1007;
        // Valve v opens with input 2000 + v, so opening valve 212 has to send 2212 and a push
        // meant for another valve cannot pass for it.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        panel = Open<Burner_FO_system>("Burner_FO_system");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
    }
    // Needed after Part_Task_Trainer changes, so that the panel is loaded under the new value. All
    // windows go first, then the menu form is loaded again ahead of the panel. The member panel is
    // overwritten here; anything fetched from the old one must be looked up again.
    void Reopen()
    {
        Unload_Every_Window();
        Load_Panel("Menus_form");
        panel = Open<Burner_FO_system>("Burner_FO_system");
    }
    QString Text(const char *name, int index = -1) const
    {
        // A missing control gives a marker text, so a wrong name or index fails the comparison
        // readably instead of dereferencing null.
        auto *b = Control<Value_Box>(panel, name, index);
        return b ? b->text() : QStringLiteral("<none>");
    }
    TamskValveV1_2 *Valve(int index) const
    {
        return Control<TamskValveV1_2>(panel, "valve", index);
    }
    Tamsk3WayValve *Three_Way(int index) const
    {
        return Control<Tamsk3WayValve>(panel, "Three_way_VV", index);
    }
    QWidget *Widget(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, name, index);
    }
    int Shown(const char *name) const { return Shown_Element(panel, name); }

    Burner_FO_system *panel = nullptr;
};

} // namespace

TEST_F(BurnerFO, FuelValvesAndRegistersShowThePictureOfTheirStep)
{
    // The positions sit close to the limits to pin them. The fuel valve is still on step 0 at 0.5
    // and on step 1 at 0.51; it moves on between 49 and 49.5 and again between 99 and 99.5. A
    // register leaves step 0 only above 5 and has reached its last step, 5, at 99.
    const struct {
        float position;
        int fuel, reg;
        // The text is the position rounded to whole percent with halves going up: 0.5 reads 1 %
        // while the picture is still on step 0. A negative position keeps its sign in the text,
        // although the pictures stay at step 0.
        const char *text;
    } cases[] = {
        {0.5f, 0, 0, "1 %"}, {0.51f, 1, 0, "1 %"}, {5, 1, 0, "5 %"},    {5.01f, 1, 1, "5 %"},
        {49, 1, 2, "49 %"},  {49.5f, 2, 2, "50 %"}, {95, 2, 4, "95 %"},  {99, 2, 5, "99 %"},
        {99.5f, 3, 5, "100 %"}, {-3, 0, 0, "-3 %"},
    };
    for (const auto &c : cases) {
        // All six reals get the same value, so this loop proves the limits, not which real drives
        // which picture.
        STEAM_reals[193] = STEAM_reals[194] = c.position;
        STEAM_reals[219] = STEAM_reals[439] = STEAM_reals[440] = STEAM_reals[441] = c.position;
        Refresh(panel);
        EXPECT_EQ(Shown("Fuel_VV_stbd"), c.fuel) << c.position;
        EXPECT_EQ(Shown("Fuel_VV_port"), c.fuel) << c.position;
        for (const char *name : {"Register1_stbd_top", "Register1_stbd_bot", "register2_stbd_top",
                                 "Register2_stbd_bot", "Register1_port_top", "Register1_port_bot",
                                 "Register2_port_top", "Register2_port_bot"})
            EXPECT_EQ(Shown(name), c.reg) << name << " " << c.position;
        EXPECT_EQ(Control<QLabel>(panel, "V_fuel_pos", 1)->text(), QString::fromLatin1(c.text));
    }
    // Ordered comparisons with NaN are all false, so a step picked by limits must still end on an
    // existing picture; step 0 is expected.
    STEAM_reals[193] = std::numeric_limits<float>::quiet_NaN();
    Refresh(panel);
    EXPECT_EQ(Shown("Fuel_VV_stbd"), 0);
}

TEST_F(BurnerFO, PressuresAndFlowsInEitherUnitSystem)
{
    // The inputs are metric and only the display converts. 1.0 kg/s becomes 2.205 lb/s, 10.04 bar
    // times 14.504 is 145.6 and reads 146 psi, and 118 degrees C is 244.4 degrees F and reads 244.
    STEAM_reals[232] = 1.0f;
    STEAM_reals[191] = 0.6f;
    STEAM_reals[229] = 10.04f;
    STEAM_reals[853] = 21.5f;
    STEAM_reals[215] = 118.0f;
    const struct {
        bool si;
        // In the expected texts the degree sign is the Latin-1 byte B0, hence fromLatin1 below.
        // The literal is split after it because F and C are hex digits and would otherwise be
        // taken into the escape.
        const char *burner1, *burner4, *stbd, *emergency, *temp;
    } cases[] = {
        {false, "2.205 lb/s", "1.323 lb/s", "146 psi  ", "312 psi  ", "244\xB0" "F"},
        {true, "1.000 kg/s", "0.600 kg/s", "10.0 Bar", "21.5 Bar", "118\xB0" "C"},
    };
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("FFO_burner", 1), QString::fromLatin1(c.burner1)) << c.si;
        EXPECT_EQ(Text("FFO_burner", 4), QString::fromLatin1(c.burner4)) << c.si;
        EXPECT_EQ(Text("PFO_stbd"), QString::fromLatin1(c.stbd)) << c.si;
        EXPECT_EQ(Text("P_DO_emerg_out"), QString::fromLatin1(c.emergency)) << c.si;
        EXPECT_EQ(Text("TFO_Stbd"), QString::fromLatin1(c.temp)) << c.si;
    }
}

TEST_F(BurnerFO, ThreeWayValvesAreDrawnMirrorWise)
{
    // Symbol 2 shows valve 424 and symbol 1 valve 425. Both valves get the same position, yet
    // their ways come out exchanged: at 0 symbol 2 has only its second way open and symbol 1 only
    // its first. At 40, between the ends, both ways of both symbols count as open.
    const struct {
        int16_t position;
        bool first2, second2, first1, second1;
    } cases[] = {
        {0, false, true, true, false},
        {99, true, false, false, true},
        {40, true, true, true, true},
    };
    for (const auto &c : cases) {
        Set_Valve(424, c.position);
        Set_Valve(425, c.position);
        Refresh(panel);
        EXPECT_EQ(Three_Way(2)->Way1(), c.first2) << c.position;
        EXPECT_EQ(Three_Way(2)->Way2(), c.second2) << c.position;
        EXPECT_EQ(Three_Way(1)->Way1(), c.first1) << c.position;
        EXPECT_EQ(Three_Way(1)->Way2(), c.second1) << c.position;
    }
    // The panel also has plain valve symbols for these two numbers; they must stay hidden, since
    // the three-way symbols stand for them.
    EXPECT_FALSE(Valve(424)->isVisible());
    EXPECT_FALSE(Valve(425)->isVisible());
}

TEST_F(BurnerFO, TipsFlamesIgnitersAndTheReliefValve)
{
    STEAM_logicals[15] = 255;
    STEAM_logicals[3] = 255; // starboard burner 2: Burner_shape(2)
    STEAM_logicals[72] = 255; // starboard igniter 1 in
    STEAM_words[7] = 1;
    Refresh(panel);
    auto fill = [this](const char *name, int i) { return Control<Shape>(panel, name, i)->FillColor(); };
    EXPECT_EQ(fill("Burner_tip", 0), RGB(128, 64, 0));
    EXPECT_EQ(fill("Burner_tip", 1), RGB(255, 128, 0));
    EXPECT_EQ(fill("Burner_shape", 2), RGB(255, 0, 0));
    EXPECT_EQ(fill("Burner_shape", 1), RGB(192, 192, 192));
    EXPECT_TRUE(Widget("Ign1_shape_in", 1)->isVisible());
    EXPECT_FALSE(Widget("Ign1_shape_out", 1)->isVisible());
    EXPECT_FALSE(Widget("Ign2_shape_in", 1)->isVisible());
    auto step = [this](const char *name, int i) {
        return Control<Mimic_Picture>(panel, name, i)->Step();
    };
    // The expected steps are read from the panel's own two arrow images, so the test does not
    // depend on how the pictures are numbered. The arrow points left for the igniter that is in
    // and right for the one that is out.
    const int left = Control<Mimic_Picture>(panel, "Left_arrow_image")->Step();
    const int right = Control<Mimic_Picture>(panel, "Right_arrow_image")->Step();
    EXPECT_EQ(step("BIGN1_arrow", 1), left);
    EXPECT_EQ(step("BIGN2_arrow", 1), right);
    EXPECT_TRUE(Valve(18)->OpenTopLeft() && Valve(18)->OpenBtmRight());
    STEAM_words[7] = 2;
    STEAM_logicals[72] = 0;
    Refresh(panel);
    // Both halves of the symbol must have closed, which is why the check above joins them with
    // "and" and this one negates an "or".
    EXPECT_FALSE(Valve(18)->OpenTopLeft() || Valve(18)->OpenBtmRight());
    EXPECT_EQ(step("BIGN1_arrow", 1), right);
}

TEST_F(BurnerFO, IgniterPushesShowOnAPartTaskTrainerOnlyAndHideWhileTheBoilerIsInAuto)
{
    Part_Task_Trainer = 0;
    Reopen();
    // Without the trainer flag the arrows must be hidden whatever the auto logicals say, so both
    // states are tried.
    for (uint8_t v : {uint8_t(0), uint8_t(255)}) {
        STEAM_logicals[21] = STEAM_logicals[24] = v;
        Refresh(panel);
        for (const char *name : {"BIGN1_arrow", "BIGN2_arrow"})
            for (int i = 1; i <= 2; ++i)
                EXPECT_FALSE(Widget(name, i)->isVisible()) << name << i;
    }
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(Widget("HScroll1", i)->isVisible());
    EXPECT_FALSE(Widget("Reg_label", 4)->isVisible());
    EXPECT_TRUE(Widget("V_fuel_pos", 1)->isVisible()) << "an instructor station";

    Part_Task_Trainer = -1;
    Reopen();
    STEAM_logicals[21] = STEAM_logicals[24] = 0;
    Refresh(panel);
    EXPECT_TRUE(Widget("BIGN1_arrow", 1)->isVisible());
    EXPECT_TRUE(Widget("HScroll1", 3)->isVisible());
    // Logical 21 belongs to the boiler with index 1 and 24 to the one with index 2. Setting only
    // 21 must hide both arrows of index 1 and leave those of index 2 alone.
    STEAM_logicals[21] = 255;
    ASSERT_TRUE(Wait_For_Timer(panel));
    EXPECT_FALSE(Widget("BIGN1_arrow", 1)->isVisible());
    EXPECT_FALSE(Widget("BIGN2_arrow", 1)->isVisible());
    EXPECT_TRUE(Widget("BIGN1_arrow", 2)->isVisible());
}

TEST_F(BurnerFO, ScrollBarsAndIgniterPushesGoThroughTheCommandPath)
{
    STEAM_logicals[21] = STEAM_logicals[24] = 0;
    Refresh(panel);
    auto *bar = Control<QScrollBar>(panel, "HScroll1", 0);
    EXPECT_EQ(bar->value(), 0);
    // Two clicks on the bar's right arrow.
    const QPoint arrow(bar->width() - 3, bar->height() / 2);
    // Three pixels in from the right edge lies on the arrow button. Each click raises the value by
    // 10 and sends a message of its own, so two clicks give 10 and then 20.
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(Pressed(), (QStringList{"#setVSCROLL#00008#00010#", "#setVSCROLL#00008#00020#"}));
    sender.sent.clear();
    // The first number in the message is 8 plus the bar's index, so bar 3 sends as 11. A jump to
    // 1000 goes out as one message with the final value.
    Control<QScrollBar>(panel, "HScroll1", 3)->setValue(1000);
    EXPECT_EQ(Pressed(), QStringList{"#setVSCROLL#00011#01000#"});

    const struct {
        const char *arrow;
        int index, input;
    } pushes[] = {{"BIGN1_arrow", 1, 387}, {"BIGN1_arrow", 2, 404}, {"BIGN2_arrow", 1, 388},
                  {"BIGN2_arrow", 2, 405}};
    for (const auto &p : pushes) {
        sender.sent.clear();
        // Cleared before each click, so that the check below proves this very push set it again.
        panel->Refocus_Pending = false;
        QTest::mouseClick(Widget(p.arrow, p.index), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(p.input)}) << p.arrow << p.index;
        EXPECT_TRUE(panel->Refocus_Pending);
    }
    // Not the control PC: the message and nothing sent.
    This_PC_number = 2;
    Control_PC_Number = 0;
    sender.sent.clear();
    QTest::mouseClick(Widget("BIGN1_arrow", 1), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(BurnerFO, ValveSymbolsSelectTheirValveAndTheBurnerManagementsOnlyOnATrainer)
{
    const struct {
        int index, valve;
    } cases[] = {{0, 200}, {5, 205}, {7, 207}, {12, 212}, {15, 215}, {2, 202},
                 {17, 217}, {422, 422}, {486, 486}};
    for (const auto &c : cases) {
        QTest::mouseClick(Valve(c.index), Qt::LeftButton);
        EXPECT_EQ(Selected_Valve, c.valve) << c.index;
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << c.index;
    }
    sender.sent.clear();
    QTest::mouseClick(Valve(12), Qt::LeftButton);
    // The arrow is pushed in the pop-up rather than on the panel, which shows that the selection
    // made by the symbol reaches the command: valve 212 opens with 2000 + 212.
    QTest::mouseClick(qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"))->Right_arrow,
                      Qt::LeftButton);
    EXPECT_EQ(Pressed().value(0), Pcdi(2212));
    // The three-way symbols select their valves.
    QTest::mouseClick(Three_Way(1), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 425);
    QTest::mouseClick(Three_Way(2), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 424);
    // The relief valve: the notice, nothing selected.
    Unload_Panel("Valve_Control");
    QTest::mouseClick(Valve(18), Qt::LeftButton);
    EXPECT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    // The selection stood at 424 after the three-way click and is expected at 405 here, so the
    // number does not follow the 200 + index pattern, which would give 218.
    EXPECT_EQ(Selected_Valve, 405);

    Part_Task_Trainer = 0;
    Reopen();
    // These six symbols open no pop-up without the trainer flag, while symbol 1 below still
    // selects valve 201.
    for (int index : {2, 3, 9, 10, 16, 17}) {
        QTest::mouseClick(Valve(index), Qt::LeftButton);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << index;
    }
    QTest::mouseClick(Valve(1), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 201);
}

TEST_F(BurnerFO, SolenoidMarksSelectTheirValveAndOpenNoPopUp)
{
    QTest::mouseClick(Valve(0), Qt::LeftButton);
    ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
    // The yellow mark of the selected valve is painted by the refresh, not by the click.
    Refresh(panel);
    EXPECT_EQ(Valve(0)->BackColour(), RGB(255, 255, 0));
    This_PC_number = 2; // no control-PC check on the marks
    QTest::mouseClick(Widget("M9_label"), Qt::LeftButton);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 209);
    EXPECT_NE(Valve(9)->BackColour(), RGB(255, 255, 0)) << "painted at the next refresh";
    Refresh(panel);
    EXPECT_EQ(Valve(9)->BackColour(), RGB(255, 255, 0));
    // The same refresh that marks the new valve has to give the old one its background colour
    // back, so that one symbol at a time is marked.
    EXPECT_EQ(Valve(0)->BackColour(), Background_Colour);
    QTest::mouseClick(Widget("M10_label"), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 210);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(BurnerFO, PumpSymbolClosesAnOpenPumpPopUpAndOpensTheOneForPump41)
{
    // A pop-up for another pump is opened first. If the symbol merely raised that window, its ON
    // push would still send pump 7's 1007 instead of 3013.
    Popup_Pump = 7;
    Popup_Pump_2 = -1;
    Open_Pump_Control(panel);
    ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
    QTest::mouseClick(Control<DeviVuzPump>(panel, "TamskPump1", 0), Qt::LeftButton);
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup_Pump, 41);
    EXPECT_EQ(Popup_Pump_2, -1);
    EXPECT_EQ(Popup_Pump_SBY, 0);
    EXPECT_EQ(popup->DI_Text_label->text(), QStringLiteral(" DO Service Pump"));
    sender.sent.clear();
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(3013)}) << "pump 41's START, not pump 7's";
}

TEST_F(BurnerFO, FuelOilServiceButtonShowsTheServicePanelOverThisOne)
{
    QTest::mouseClick(Control<QPushButton>(panel, "Command1"), Qt::LeftButton);
    QWidget *fo = Panel("FO_Service");
    ASSERT_NE(fo, nullptr);
    EXPECT_TRUE(fo->isVisible());
    EXPECT_TRUE(Timer1_Enabled(fo));
    EXPECT_TRUE(panel->isVisible());
    // Hiding must also stop the timers of both windows, or hidden panels would go on refreshing.
    Hide_All_Panels();
    for (QWidget *w : {fo, static_cast<QWidget *>(panel)}) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(Timer1_Enabled(w)) << w->objectName().toStdString();
    }
}

TEST_F(BurnerFO, AnyValueTheModelSendsIsShownWithoutStoppingTheRefresh)
{
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 4000.0f,
                    std::numeric_limits<float>::infinity()}) {
        for (float &r : STEAM_reals)
            r = v;
        for (int si : {0, -1}) {
            Set_SI_Units(si != 0);
            Refresh(panel, 2);
        }
    }
    // These checks see the last value of the list, infinity: the pressure gives dashes instead of
    // a number and the register picture stops at its highest step.
    EXPECT_TRUE(Text("PFO_B").startsWith("---"));
    EXPECT_EQ(Shown("Register2_port_bot"), 5) << "4000 % is open";
}

// ---- On the stand-in plant -------------------------------------------------

TEST_F(BurnerFO, AtSeaBothBoilersFireHeavyOilFromTheServiceMain)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(panel, 2);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Control<Shape>(panel, "Burner_shape", i)->FillColor(), RGB(255, 0, 0)) << i;
    EXPECT_EQ(Control<Shape>(panel, "Burner_tip", 3)->FillColor(), RGB(128, 64, 0));
    // Step 2 means the port fuel valve is partly open, above 49 % and not yet at 99.5 %, while a
    // register on step 5 is fully open.
    EXPECT_EQ(Shown("Fuel_VV_port"), 2);
    EXPECT_EQ(Shown("Register1_stbd_top"), 5);
    // One way alone open means the valve stands at an end: here both 425 and 424 are at position
    // 0, and the mirrored drawing makes that way 1 on one symbol and way 2 on the other.
    EXPECT_TRUE(Three_Way(1)->Way1() && !Three_Way(1)->Way2()) << "stbd on the service main";
    EXPECT_TRUE(!Three_Way(2)->Way1() && Three_Way(2)->Way2()) << "port on the service main";
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
    EXPECT_EQ(Text("FFO_burner", 1), QStringLiteral("1.367 lb/s"));
    EXPECT_EQ(Valve(16)->ColourOpen(), RGB(3, 252, 0));
    Save_Screenshot(panel, "Burner_FO_system_at_sea");

    // A register's set value reaches the stand-in, which keeps it.
    Control<QScrollBar>(panel, "HScroll1", 2)->setValue(400);
    Tick();
    // Bar 2 sends as number 8 + 2 = 10, and the plant keeps that setting at 45 plus the number.
    // The tick before this gives it the chance to take the command in.
    EXPECT_EQ(STEAM_integers[45 + 10], 400);
}
