// The generators' local panels and the electrical control panel on a
// student station: what their buttons, symbols and bars send or open, what
// the refresh shows from the plant arrays, and the panels on the stand-in.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "Alarm_Windows.h"
#include "DeviVuzPump.h"
#include "ModelCycle.h"
#include "Regulator_Displays.h"
#include "TamskValveV1_2.h"
#include "Value_Box.h"
#include "electrical/Elec_ctrl_VRX.h"
#include "electrical/SSDG_NEW_DA.h"
#include "electrical/SSTG_NEW.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <array>

namespace {

constexpr int32_t Grey = 0xC0C0C0;
// Colours are in Visual Basic order, blue-green-red from the high byte down: 0x8080FF has red FF
// and is a light red, and 0xFFFF is red plus green, hence yellow.
constexpr int32_t Light_Red = 0x8080FF;
constexpr int32_t Green = 0xFF00;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Yellow = 0xFFFF;

class Alternator_Panels : public Panel_Fixture
{
protected:
    // The base set-up has to run first: it clears the station state and sets Instructor_PC and
    // Part_Task_Trainer to -1, which would undo the zeros written at the end here.
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // Gives every regulator row its own number, so a sent command tells which cell was read:
        // regulator 1 gets 2200 to 2202 and regulator 2 gets 2203 to 2205. For example w = 2, r =
        // 2 gives 2200 + 3 + 2 = 2205, the number expected from Auto_cmd(2).
        for (int r = 1; r <= 2; ++r)
            for (int w = 0; w <= 2; ++w)
                RMA_DI_Table(w, r) = int16_t(2200 + 3 * (r - 1) + w);
        Gen_Start_DI[1] = 2300;
        Gen_Stop_DI[1] = 2302;
        Gen_Auto_DI[1] = 2304;
        Gen_Man_DI[1] = 2306;
        Gen_SBY1_DI[1] = 2308;
        // The row is coded in the hundreds and the pump in the last digits, so 3108 can come from
        // nothing but row 3 of pump 8.
        for (int16_t pump : {8, 20, 21, 47}) {
            Pump_DI_Table(1, pump) = int16_t(3000 + pump);
            Pump_DI_Table(3, pump) = int16_t(3100 + pump);
            Pump_DI_Table(4, pump) = int16_t(3200 + pump);
        }
        Elec_Panel_Height = 4875; // as the host window sets them at start-up
        Elec_Panel_Width = 4470;
        // Both flags are zero, so buttons that need rights refuse until a test sets one of them to
        // -1, the Visual Basic True.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
    }
    // The panel shown, refreshed once (the bars placed), nothing recorded.
    template <class T>
    T *Show(const char *name)
    {
        auto *w = Open<T>(name);
        if (w) {
            Refresh(w);
            // Whatever opening and the first refresh sent is dropped, so Pressed() starts empty
            // and counts the test's own input.
            sender.sent.clear();
        }
        // C, Click and Back all work on this pointer, so the panel shown last is the one they
        // address.
        panel = w;
        return w;
    }
    // An index of -1 means a single control, while 0 and above picks an element of a control
    // array.
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    int32_t Back(const char *name, int index = -1) const { return Get_BackColor(C(name, index)); }
    // Positions count from 1 as in Visual Basic strings, so position 312 is written to
    // State_String[311]. The base fixture fills the string with the character '0', not with zero
    // bytes.
    static void Set_State(int position, char c) { State_String[position - 1] = c; }

    QWidget *panel = nullptr;
};

// ---- SSTG_NEW ----------------------------------------------------------------

TEST_F(Alternator_Panels, RegulatorButtonsSendTheirRowsAndAutoIsRefusedInRemoteManual)
{
    Show<SSTG_NEW>("SSTG_NEW");
    Click("Manual_cmd", 1);
    Set_State(312, '1');
    Refresh(panel);
    Click("Auto_cmd", 2);
    EXPECT_EQ(Pressed(), QStringList({Pcdi(2201), Pcdi(2205)}));

    // Regulator 1 is read from position 311, and regulator 2 above from 312. State '2' blocks Auto
    // on a student station, yet the same state lets it through when the part-task trainer flag is
    // set.
    const struct {
        char state;
        bool trainer;
        bool sends;
    } rows[] = {{'0', false, true}, {'1', false, true}, {'2', false, false},
                {'3', false, true}, {'2', true, true}};
    for (const auto &r : rows) {
        Part_Task_Trainer = VB_Flag(r.trainer);
        Set_State(311, r.state);
        Refresh(panel);
        // Cleared after the refresh and before the click, so each row compares the answer to its
        // own click alone.
        sender.sent.clear();
        Click("Auto_cmd", 1);
        EXPECT_EQ(Pressed(), r.sends ? QStringList{Pcdi(2202)} : QStringList{})
            << r.state << " trainer " << r.trainer;
    }
}

TEST_F(Alternator_Panels, TripAndResetNeedRights)
{
    Show<SSTG_NEW>("SSTG_NEW");
    Click("Trip_cmd", 1);
    Click("Reset_cmd", 2);
    EXPECT_TRUE(Pressed().isEmpty());
    // The panel stays open and no Refresh is called before the next clicks, so the rights must
    // take effect on a panel that is already showing.
    Part_Task_Trainer = -1;
    Click("Trip_cmd", 1);
    Click("Reset_cmd", 2);
    EXPECT_EQ(Pressed(), QStringList({Pcdi(704), Pcdi(707)}));
    // One logical colours the trip button of machine 1; the button of machine 2 has to stay grey.
    VRX_logicals[26] = 255;
    Refresh(panel);
    EXPECT_EQ(Back("Trip_cmd", 1), Light_Red);
    EXPECT_EQ(Back("Trip_cmd", 2), Grey);
}

TEST_F(Alternator_Panels, PumpsValvesAndValueBoxesOpenTheirPopups)
{
    Show<SSTG_NEW>("SSTG_NEW");
    Click("Pump1", 0);
    ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 20);
    EXPECT_EQ(Popup_Pump_SBY, 0);
    // The pop-up is unloaded so that the next check proves the second click opened it, rather than
    // finding the first one still there.
    Unload_Panel(QStringLiteral("Pump_Control"));
    Click("Image13");
    ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 21);
    Unload_Panel(QStringLiteral("Pump_Control"));

    // These two come before valve 11 because Selected_Valve must still hold the fixture's
    // No_Valve_Selected to show that the clicks left it alone.
    for (int green : {1, 8}) {
        Click("valve", green);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << green;
        EXPECT_EQ(Selected_Valve, No_Valve_Selected) << green;
    }
    Click("valve", 11);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 356);

    Click("PLUB2");
    // Rows are HH, H, L, LL, so this box has a low alarm only, number 386. The next box puts 364
    // in the H row and L returns to 0, which shows that the editor's rows are replaced and not
    // added to.
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 386, 0}));
    Click("Tair3");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 364, 0, 0}));
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Alternator_Panels, SetPointBarsSendThroughTheCommandPath)
{
    Show<SSTG_NEW>("SSTG_NEW");
    // Bar 2 sends under number 34 and bar 1 under 33 further down. The local bar goes out as a
    // different command, and its text carries 200 although 55 was passed to setValue.
    C<QScrollBar>("VScroll1", 2)->setValue(640);
    C<QScrollBar>("VScroll_Local", 1)->setValue(55);
    EXPECT_EQ(Pressed(), QStringList({QStringLiteral("#setVSCROLL#00034#00640#"),
                                      QStringLiteral("#setAI#00040#00200#")}));
    // A set point re-read beyond the bar puts it at its end, which goes on.
    sender.sent.clear();
    STEAM_integers[78] = 1200;
    // The entry for pot 33 is flagged as changed so that the refresh takes the new set point into
    // VScroll1(1). The 1200 ends as 1000, and that is also the value sent.
    Pot_Changed_2[33] = -1;
    Refresh(panel);
    EXPECT_EQ(C<QScrollBar>("VScroll1", 1)->value(), 1000);
    EXPECT_EQ(Pressed(), QStringList({QStringLiteral("#setVSCROLL#00033#01000#")}));
}

TEST_F(Alternator_Panels, LubeOilPumpAndGreenValveColours)
{
    Show<SSTG_NEW>("SSTG_NEW");
    // Below 2500 the pump is white. From there the expected green fits speed × 255 / 8500: 2500
    // gives 75 and 8500 gives 255, while 9000 would give 270 and is held at 255.
    const struct {
        float speed;
        int32_t colour;
    } pumps[] = {{2499, White}, {2500, RGB(0, 75, 0)}, {8500, RGB(0, 255, 0)},
                 {9000, RGB(0, 255, 0)}};
    for (const auto &p : pumps) {
        STEAM_reals[47] = p.speed;
        STEAM_reals[46] = p.speed;
        Refresh(panel);
        EXPECT_EQ(C<DeviVuzPump>("SSTG_1_LO_pump")->RunColour(), p.colour) << p.speed;
        EXPECT_EQ(C<DeviVuzPump>("SSTG_2_LO_pump")->RunColour(), p.colour) << p.speed;
    }
    // Between 1 and 99 the green follows opening × 2.55, rounded: 1 gives 3 and 99 gives 252.
    // Outside that range it snaps to the ends, so 0.99 gives 0, and 99.1 gives 255 where the
    // formula would give 253.
    const struct {
        float opening;
        int g;
    } valves[] = {{0.99f, 0}, {1, 3}, {99, 252}, {99.1f, 255}};
    for (const auto &v : valves) {
        STEAM_reals[392] = v.opening;
        STEAM_reals[297] = v.opening;
        Refresh(panel);
        EXPECT_EQ(C<TamskValveV1_2>("valve", 1)->ColourClosed(), RGB(0, v.g, 0)) << v.opening;
        EXPECT_EQ(C<TamskValveV1_2>("valve", 8)->ColourClosed(), RGB(0, v.g, 0)) << v.opening;
    }
    // Reads what the last row of the loop left behind: an opening of 99.1 is shown without
    // decimals.
    EXPECT_EQ(C<QLabel>("GL3")->text(), QStringLiteral("99 %"));
}

TEST_F(Alternator_Panels, RegulatorStatesSetButtonsAndBars)
{
    // The order of the rows matters: '5' is an unknown state that must leave the panel as it was,
    // so its expected values are those of the '3' just before it. On a student station the remote
    // bar shows in state '2' alone; with the trainer flag it shows in both manual states and the
    // local bar always shows.
    const struct {
        char state;
        bool trainer;
        int32_t manual, automatic;
        bool remote, local, r;
    } rows[] = {
        {'0', false, Light_Red, Grey, false, false, false},
        {'1', false, Grey, Green, false, false, false}, // the local bar stays hidden
        {'2', false, Light_Red, Grey, true, false, true},
        {'3', false, Grey, Green, false, false, true},
        {'5', false, Grey, Green, false, false, true}, // unchanged
        {'0', true, Light_Red, Grey, true, true, false},
        {'2', true, Light_Red, Grey, true, true, false},
        {'1', true, Grey, Green, false, true, false},
    };
    // One pass without and one with the trainer flag. The flag is set before the panel is loaded
    // afresh, so no visibility carries over from the pass before.
    for (bool trainerRun : {false, true}) {
        Unload_Every_Window();
        Part_Task_Trainer = VB_Flag(trainerRun);
        Register_Plant_Panels();
        Show<SSTG_NEW>("SSTG_NEW");
        for (const auto &row : rows) {
            if (row.trainer != trainerRun)
                continue;
            Set_State(312, row.state);
            Refresh(panel);
            EXPECT_EQ(Back("Manual_cmd", 2), row.manual) << row.state;
            EXPECT_EQ(Back("Auto_cmd", 2), row.automatic) << row.state;
            EXPECT_EQ(C("VScroll1", 2)->isVisibleTo(panel), row.remote) << row.state;
            EXPECT_EQ(C("VScroll_Local", 2)->isVisibleTo(panel), row.local) << row.state;
            // The R label is compared on the student pass only; the r column of the trainer rows
            // is not used.
            if (!trainerRun)
                EXPECT_EQ(C("R_label", 2)->isVisibleTo(panel), row.r) << row.state;
        }
    }
}

TEST_F(Alternator_Panels, ValueBoxesShowTheirValuesAndAlarms)
{
    Show<SSTG_NEW>("SSTG_NEW");
    STEAM_reals[732] = 64.4f;
    // Alarm 358 belongs to TLUB3, which turns red with white text. TLUB2 is the counter-check:
    // without an alarm it stays green with black text.
    alarm_[358] = 255;
    Refresh(panel);
    EXPECT_EQ(C<Value_Box>("Zsump3")->text(), QStringLiteral("64%"));
    EXPECT_EQ(Back("TLUB3"), 0xFF);
    EXPECT_EQ(Get_ForeColor(C("TLUB3")), White);
    EXPECT_EQ(Back("TLUB2"), Green);
    EXPECT_EQ(Get_ForeColor(C("TLUB2")), 0);
}

// ---- SSDG_NEW_DA --------------------------------------------------------------

TEST_F(Alternator_Panels, DieselButtonsNeedRights)
{
    Show<SSDG_NEW_DA>("SSDG_NEW_DA");
    const char *const buttons[] = {"ON_SSDG", "OFF_SSDG", "MAN_SSDG", "AUTO_SSDG", "SBY1_SSDG"};
    for (const char *b : buttons)
        Click(b);
    EXPECT_TRUE(Pressed().isEmpty());
    // Here the instructor flag gives the rights, where the trip test used the trainer flag.
    Instructor_PC = -1;
    for (const char *b : buttons)
        Click(b);
    // The numbers follow the order of the clicks, manual before automatic, which is why 2306
    // stands before 2304.
    EXPECT_EQ(Pressed(),
              QStringList({Pcdi(2300), Pcdi(2302), Pcdi(2306), Pcdi(2304), Pcdi(2308)}));
}

TEST_F(Alternator_Panels, DieselPumpsAndValvesOpenOrOnlyClosePopups)
{
    Show<SSDG_NEW_DA>("SSDG_NEW_DA");
    Click("Command2");
    ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 47);
    // With the pump pop-up still open, element 0 must close it without opening another; element 1
    // then opens it for pump 8.
    Click("TamskPump1", 0);
    EXPECT_EQ(Shown_Popup("Pump_Control"), nullptr);
    Click("TamskPump1", 1);
    EXPECT_NE(Shown_Popup("Pump_Control"), nullptr);
    EXPECT_EQ(Popup_Pump, 8);

    for (int inert : {18, 26, 32, 33, 34}) {
        // Valve 0 opens the pop-up anew on each pass, so there is something for the inert valve to
        // close.
        Click("valve", 0);
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        Click("valve", inert);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << inert;
        EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr) << inert;
    }
    // The clicks on valve 0 above may have left a selection, so it is reset to show that the
    // relief valve opens its own pop-up without selecting a valve.
    Selected_Valve = No_Valve_Selected;
    Click("valve", 30);
    EXPECT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);
    Click("valve", 31);
    EXPECT_EQ(Selected_Valve, 589);

    Click("Zjcw");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 381, 0}));
}

TEST_F(Alternator_Panels, DieselMachineStateColoursAndValues)
{
    Show<SSDG_NEW_DA>("SSDG_NEW_DA");
    // 42.25 is exact in binary, so this pins the rounding: the half goes up to 42.3, where
    // half-to-even would give 42.2. The symbol's level takes the whole number 42.
    STEAM_reals[505] = 42.25f;
    Refresh(panel);
    EXPECT_EQ(C<Value_Box>("Zjcw")->text(), QStringLiteral("42.3 %"));
    EXPECT_EQ(C<TamskValveV1_2>("Z_JCW")->Level(), 42);
    EXPECT_EQ(C<Shape>("DA1_shape")->FillColor(), 0xC0FFFF);

    // Position 426 counts as running from '2' upwards in these rows. For position 403 below,
    // automatic is '1' alone, and '2' falls back to manual.
    const struct {
        char c426;
        int32_t start, stop;
    } machine[] = {{'0', Grey, White}, {'1', Grey, White}, {'2', Green, Grey}, {'3', Green, Grey}};
    for (const auto &m : machine) {
        Set_State(426, m.c426);
        Refresh(panel);
        EXPECT_EQ(Back("ON_SSDG"), m.start) << m.c426;
        EXPECT_EQ(Back("OFF_SSDG"), m.stop) << m.c426;
    }
    const struct {
        char c403;
        int32_t man, automatic;
    } modes[] = {{'0', Yellow, Grey}, {'1', Grey, 0xFF00FF}, {'2', Yellow, Grey}};
    for (const auto &m : modes) {
        Set_State(403, m.c403);
        Refresh(panel);
        EXPECT_EQ(Back("MAN_SSDG"), m.man) << m.c403;
        EXPECT_EQ(Back("AUTO_SSDG"), m.automatic) << m.c403;
    }
    Set_State(405, '1');
    Refresh(panel);
    EXPECT_EQ(Back("SBY1_SSDG"), Yellow);
}

// ---- Elec_ctrl_VRX ------------------------------------------------------------

TEST_F(Alternator_Panels, ControlPanelButtonsNeedRights)
{
    Show<Elec_ctrl_VRX>("Elec_ctrl_VRX");
    // The same list is clicked without and then with rights, so its order is also the order of the
    // expected commands: three for index 0, five for the diesel generator at index 1, two for pump
    // 8 at index 3, and the shore command for index 5.
    const struct {
        const char *name;
        int index;
    } buttons[] = {{"ONpump", 0}, {"OFFpump", 0}, {"sbyPUMP", 0}, {"ONpump", 1},
                   {"OFFpump", 1}, {"AUTO", 1},   {"MAN", 1},     {"SBY1", 1},
                   {"ONpump", 3}, {"OFFpump", 3}, {"ONpump", 5}};
    for (const auto &b : buttons)
        Click(b.name, b.index);
    EXPECT_TRUE(Pressed().isEmpty());
    for (const char *hidden : {"ONpump", "OFFpump"}) {
        EXPECT_FALSE(C(hidden, 2)->isVisibleTo(panel));
        EXPECT_FALSE(C(hidden, 4)->isVisibleTo(panel));
        EXPECT_TRUE(C(hidden, 3)->isVisibleTo(panel));
    }
    EXPECT_FALSE(C("PRE_lub_label", 0)->isVisibleTo(panel));
    EXPECT_FALSE(C("PRE_lub_label", 1)->isVisibleTo(panel));
    EXPECT_TRUE(C("Label1")->isVisibleTo(panel));
    EXPECT_EQ(C("AUTO", 1)->toolTip(),
              QStringLiteral("Check Synch MUST be ON and air and fuel MUST be available"));

    Instructor_PC = -1;
    for (const auto &b : buttons)
        Click(b.name, b.index);
    EXPECT_EQ(Pressed(), QStringList({Pcdi(746), Pcdi(745), Pcdi(747), Pcdi(2300), Pcdi(2302),
                                      Pcdi(2304), Pcdi(2306), Pcdi(2308), Pcdi(3008),
                                      Pcdi(3108), QStringLiteral("#SET_SHORE#00255#")}));
    // The pre-lube pumps' S/B buttons send nothing.
    sender.sent.clear();
    for (int i : {2, 3, 4})
        C<QPushButton>("sbyPUMP", i)->click();
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Alternator_Panels, ControlPanelKeepsItsSizeAndItsMinimum)
{
    auto size = [](QWidget *w) { return std::array<double, 2>{Width_Of(w), Height_Of(w)}; };
    auto *w = Show<Elec_ctrl_VRX>("Elec_ctrl_VRX");
    EXPECT_EQ(size(w), (std::array<double, 2>{4470, 4875}));
    // Closing stores the size and the next opening must bring it back. Sizes here are multiples of
    // 15 twips, so they survive the change to pixels exactly: 6000 is 400 pixels and 3000 is 200.
    Set_Twips(w, {Left_Of(w), Top_Of(w), 6000, 3000});
    w->close();
    EXPECT_EQ(Panel(QStringLiteral("Elec_ctrl_VRX")), nullptr);
    w = Show<Elec_ctrl_VRX>("Elec_ctrl_VRX");
    EXPECT_EQ(size(w), (std::array<double, 2>{6000, 3000}));
    // Below the minimum on both sides. 4000 twips is 266.7 pixels and 1000 is 66.7, so whole
    // pixels give 4005 and 1005, within the tolerance used.
    Set_Twips(w, {Left_Of(w), Top_Of(w), 1500, 600});
    // The minimum, to the next whole pixel (15 twips).
    EXPECT_NEAR(Width_Of(w), 4000, 14.9);
    EXPECT_NEAR(Height_Of(w), 1000, 14.9);
    EXPECT_GE(Height_Of(w), 1000);
    // A window larger than the 16-bit sizes hold is kept at their limit.
    Set_Twips(w, {Left_Of(w), Top_Of(w), 40005, 2100});
    w->close();
    EXPECT_EQ(Elec_Panel_Width, 32767);
    EXPECT_EQ(Elec_Panel_Height, 2100);
}

TEST_F(Alternator_Panels, ControlPanelLights)
{
    Show<Elec_ctrl_VRX>("Elec_ctrl_VRX");
    Set_State(426, '1');
    Refresh(panel);
    EXPECT_EQ(Back("ONpump", 1), Grey);
    EXPECT_EQ(Back("OFFpump", 1), White);
    // '3' also counts as running, and the lights follow the same positions 426 and 403 as the
    // diesel panel's own buttons.
    Set_State(426, '3');
    Set_State(403, '1');
    Set_State(394, '1');
    Set_State(395, '1');
    Refresh(panel);
    EXPECT_EQ(Back("ONpump", 1), Green);
    EXPECT_EQ(Back("AUTO", 1), 0xFF00FF);
    EXPECT_EQ(Back("ONpump", 0), Green);
    EXPECT_EQ(Back("sbyPUMP", 0), 0xFF80FF);
}

TEST_F(Alternator_Panels, EarthLeakWindowHoldsItsThreeOptions)
{
    // Loaded but not shown, and held in a local pointer because Show is not used here.
    QWidget *w = Load_Panel(QStringLiteral("EARTH_LEAK"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Earth Leak"));
    for (int i = 0; i <= 2; ++i) {
        auto *o = Control<QRadioButton>(w, QStringLiteral("Option1"), i);
        ASSERT_NE(o, nullptr) << i;
        EXPECT_EQ(o->text(), QStringLiteral("Option1"));
    }
}

// ---- On the stand-in -----------------------------------------------------------

TEST_F(Alternator_Panels, StandInAnswersTheRegulatorAndTheDieselStart)
{
    Start_Plant_At_Sea();
    // Set after the plant has started and before the first click, since the diesel start button
    // refuses without rights.
    Part_Task_Trainer = -1;
    Show<SSTG_NEW>("SSTG_NEW");
    EXPECT_EQ(Back("Auto_cmd", 1), Green);
    Click("Manual_cmd", 1);
    // The ticks run the model cycle and the refresh then repaints from the arrays. In the other
    // order the panel would still show the state from before the ticks.
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Back("Manual_cmd", 1), Light_Red);
    Click("Auto_cmd", 1);
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Back("Auto_cmd", 1), Green);
    EXPECT_EQ(Back("Manual_cmd", 1), Grey);
    EXPECT_EQ(Back("plub3"), Green) << "no alarm at sea";

    // From here the helpers address the diesel panel. It must show grey first, so that the green
    // after the click is the result of the start.
    Show<SSDG_NEW_DA>("SSDG_NEW_DA");
    EXPECT_EQ(Back("ON_SSDG"), Grey);
    Click("ON_SSDG");
    Tick(2);
    Refresh(panel);
    EXPECT_EQ(Back("ON_SSDG"), Green);
}

} // namespace
