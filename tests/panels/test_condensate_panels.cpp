// The condensate panels of both plant variants (Condensate_with_VAC_Pumps and
// Condensate_4, one design) and the main condenser panel: their pop-ups and
// alarm rows on a student station, the rights, the potentiometer relays and
// sliders, the LNG ball valve, the refresh from set arrays in both unit
// systems, the scoop and its screw, and the stand-in at sea.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "DeviVuzPump.h"
#include "LNGBlocks.h"
#include "LNG_Panels.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "feed/Condensate_with_VAC_Pumps.h"
#include "feed/Main_Condenser.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <functional>

namespace {

// The position is the variant number used in the test tables: 0 is the panel with vacuum pumps, 1
// the one with the air ejector. Swapping the names would swap the expected values in every table.
constexpr const char *Variants[2] = {"Condensate_with_VAC_Pumps", "Condensate_4"};
constexpr int32_t Yellow = 0xFFFF;

// Open_Panel stores the window in panel, and Item, Text, Valve, Tank and Click all work on that
// window, so a test opens a panel before using them and again whenever it wants to change to
// another.
class Condensate : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // The hooks are shared by the whole program. They are copied before one is replaced, and
        // TearDown puts the copy back so that later tests do not inherit the LNG sender.
        savedHooks = Popup_Hooks();
        Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
        // This value outlives the condenser window, so it is reset here to keep the screw test
        // independent of what ran before.
        Scoop_Last_Position = 0;
    }
    void TearDown() override
    {
        Popup_Hooks() = savedHooks;
        // Some tests write the travel of ball valve 65 directly; clearing it keeps the valve
        // closed for the next test.
        LNG_Valve_Travel[65] = 0;
        Panel_Fixture::TearDown();
    }
    // A student station: neither instructor rights nor a part-task trainer.
    static void Student_Station()
    {
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
    }
    QWidget *Open_Panel(const char *name)
    {
        panel = Open<QWidget>(name);
        return panel;
    }
    // An index of -1 means a control that is not part of a numbered set. The result is null when
    // the panel has no such control, and several tests use that to prove an item's absence.
    QWidget *Item(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, QString::fromLatin1(name), index);
    }
    QString Text(const char *name, int index = -1) const
    {
        QWidget *w = Item(name, index);
        if (auto *b = qobject_cast<QLineEdit *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QPushButton *>(w))
            return b->text();
        return QStringLiteral("<none>");
    }
    TamskValveV1_2 *Valve(int n) const
    {
        return Control<TamskValveV1_2>(panel, QStringLiteral("valve"), n);
    }
    // Tanks are drawn by the same control class as valves, so a tank's level is read through the
    // valve type.
    TamskValveV1_2 *Tank(const char *name, int index = -1) const
    {
        return Control<TamskValveV1_2>(panel, QString::fromLatin1(name), index);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }

    QWidget *panel = nullptr;
    Popup_Control_Hooks savedHooks;
};

} // namespace

TEST_F(Condensate, RegulatingValvesOpenTheRegulatorPopUpOnTheirChannelsAndTurnYellow)
{
    Student_Station();
    // The same valve number need not exist on both panels, hence the variant column. Channel is
    // the potentiometer the pop-up drives, and real is the index in STEAM_reals where the position
    // comes back.
    const struct {
        int variant;
        int valve, channel, real;
    } cases[] = {
        {0, 17, 9, 457}, {0, 21, 10, 455}, {0, 5, 11, 461}, {1, 17, 9, 457},
        {1, 91, 23, 369}, {1, 109, 8, 367}, {1, 113, 25, 373},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Panel(Variants[c.variant]), nullptr);
        Refresh(panel);
        Click("valve", c.valve);
        EXPECT_NE(Shown_Popup("Valve_Control_POTS"), nullptr) << c.valve;
        EXPECT_EQ(Pot_Channel, c.channel) << c.valve;
        EXPECT_EQ(Pot_Real_Index, c.real) << c.valve;
        EXPECT_EQ(Selected_Valve, c.valve);
        // The click only records the selection. The panel paints the highlight at its next
        // refresh, and likewise removes it at the first refresh after the pop-up has gone.
        EXPECT_NE(Valve(c.valve)->BackColour(), Yellow) << "not in the click itself";
        Refresh(panel);
        EXPECT_EQ(Valve(c.valve)->BackColour(), Yellow) << c.valve;
        Unload_Panel(QStringLiteral("Valve_Control_POTS"));
        Refresh(panel);
        EXPECT_EQ(Valve(c.valve)->BackColour(), Background_Colour) << c.valve;
    }
    // The vacuum-pump panel has no steam stations; an on-off valve opens the
    // valve pop-up there, without the control-PC check.
    ASSERT_NE(Open_Panel(Variants[0]), nullptr);
    EXPECT_EQ(Valve(91), nullptr);
    // Any number other than this PC's own makes the station one that is not in control. The pop-up
    // must open all the same and no message box may appear, unlike on the condenser panel, whose
    // valves do ask.
    Control_PC_Number = 3;
    Click("valve", 270);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 270);
    // Zero marks the selected number as a steam-plant valve; the ball valve test expects the
    // opposite.
    EXPECT_EQ(LNG_Valve_Selected, 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Control_PC_Number = This_PC_number;
    // Opening pop-ups selects things on this station but sends no input to the model.
    EXPECT_TRUE(Pressed().isEmpty());
}

TEST_F(Condensate, PumpSymbolsOpenThePumpPopUpAndTheCdtPumpStartsOnItsOwnInput)
{
    Student_Station();
    // The symbol's index is not the pump's number: Pump1(0) stands for pump 35 and Pump1(2) for
    // pump 23. The last column says whether the pump has a standby mode, which pump 99 has not.
    const struct {
        int variant;
        const char *symbol;
        int index, pump;
        bool sby;
    } cases[] = {
        {0, "Pump1", 0, 35, true},     {0, "Pump1", 5, 45, true},  {0, "Pump1", 6, 46, true},
        {0, "TamskPump1", 4, 99, false}, {1, "Pump1", 2, 23, true}, {1, "Pump1", 1, 36, true},
        {1, "TamskPump1", 4, 99, false},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Panel(Variants[c.variant]), nullptr);
        Click(c.symbol, c.index);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << c.symbol << c.index;
        EXPECT_EQ(Popup_Pump, c.pump);
        // The pop-up can serve two pumps at once, and -1 says that there is no second one here.
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_EQ(Popup_Pump_SBY != 0, c.sby) << c.pump;
        EXPECT_EQ(Popup_Pump_2_SBY, 0);
        EXPECT_EQ(Selected_Pump, c.pump);
        // The standby button must follow the flag each time, because pumps with and without
        // standby come one after another in the table.
        EXPECT_EQ(popup->sbyPUMP[0]->isVisible(), c.sby) << c.pump;
    }
    // The last one open is the CDT pump's: yellow from the next refresh, and
    // its START is input 4404.
    Refresh(panel);
    EXPECT_EQ(Control<DeviVuzPump>(panel, "TamskPump1", 4)->Back_color(), Yellow);
    auto *popup = qobject_cast<Pump_Control *>(Panel("Pump_Control"));
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(4404)});
    // Its running indication follows VRX logical 100 alone.
    Refresh(panel);
    // Sending START does not light the symbol by itself. It stays off until the model reports the
    // pump through the logical set just below.
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 4)->PumpOn());
    VRX_logicals[100] = 255;
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 4)->PumpOn());
    // The air-ejector panel has no vacuum pumps.
    EXPECT_EQ(Item("Pump1", 5), nullptr);
    EXPECT_EQ(Text("Label28"), QStringLiteral("Air Ejector"));
}

TEST_F(Condensate, ValueBoxesOpenTheirAlarmRowsAndLightByThem)
{
    Student_Station();
    const struct {
        int variant;
        const char *box;
        // The order is HH, H, L, LL, with 0 where the box has no such alarm. Z_DFT, with {0, 81,
        // 76, 0}, therefore has a high alarm 81 and a low alarm 76.
        std::array<int, 4> rows;
    } cases[] = {
        {0, "P_cond_out", {0, 0, 99, 0}}, {0, "Z_DFT", {0, 81, 76, 0}},
        {0, "Z_ADT", {0, 96, 90, 0}},     {0, "Z_DWT", {0, 0, 80, 0}},
        {0, "Z_Hotwell", {0, 92, 0, 0}},  {1, "T_air_eject", {0, 93, 0, 0}},
        {1, "P_cond_out", {0, 0, 99, 0}}, {1, "Z_DFT", {0, 81, 76, 0}},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Panel(Variants[c.variant]), nullptr);
        Click(c.box);
        EXPECT_EQ(Editor_Rows(), c.rows) << Variants[c.variant] << " " << c.box;
    }
    ASSERT_NE(Open_Panel(Variants[0]), nullptr);
    EXPECT_EQ(Item("T_air_eject"), nullptr) << "the vacuum-pump panel has no air ejector";
    // The loop leaves the editor open. Without unloading it, the -1 below could not show that the
    // click on T_DFT opened nothing.
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    Click("T_DFT");
    EXPECT_EQ(Editor_Rows()[0], -1) << "a box without alarms opens nothing";

    ASSERT_NE(Open_Panel(Variants[1]), nullptr);
    // The two alarms are raised one after the other, and both boxes are read each time. One must
    // be red while the other is green, so a box that reacted to the wrong row would be found.
    alarm_[93] = 255;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Item("T_air_eject")), RGB(255, 0, 0));
    EXPECT_EQ(Get_ForeColor(Item("T_air_eject")), RGB(255, 255, 255));
    EXPECT_EQ(Get_BackColor(Item("Z_DFT")), RGB(0, 255, 0));
    alarm_[93] = 0;
    alarm_[76] = 255;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Item("Z_DFT")), RGB(255, 0, 0));
    EXPECT_EQ(Get_BackColor(Item("T_air_eject")), RGB(0, 255, 0));
    alarm_[76] = 0;
}

TEST_F(Condensate, AStudentStationSeesNoRegulatorOutputsAndValve13NeverShows)
{
    const char *operatorItems[] = {"COND_recirc_reg", "COND_recirc_bypass", "DFT_dump_reg",
                                   "DFT_dump_bypass", "DWT_dump_reg",       "DWT_dump_bypass"};
    for (bool student : {true, false}) {
        for (int v = 0; v < 2; ++v) {
            // The kind of station is changed with no window open, and the panels are then
            // registered and the menu loaded afresh, so nothing built for the previous kind is
            // left over.
            Unload_Every_Window();
            // Flags in this code use -1 for true and 0 for false.
            Instructor_PC = student ? 0 : -1;
            Part_Task_Trainer = 0;
            Register_Plant_Panels();
            Load_Panel(QStringLiteral("Menus_form"));
            ASSERT_NE(Open_Panel(Variants[v]), nullptr);
            Refresh(panel);
            for (const char *name : operatorItems)
                EXPECT_EQ(Item(name)->isVisible(), !student) << name << " " << Variants[v];
            EXPECT_EQ(Item("Line1", 2)->isVisible(), !student) << Variants[v];
            // Line1(13) exists on the vacuum-pump panel alone, so the other variant is checked for
            // its absence instead of its visibility.
            if (v == 0)
                EXPECT_EQ(Item("Line1", 13)->isVisible(), !student);
            else
                EXPECT_EQ(Item("Line1", 13), nullptr);
            // The valve must exist although it stays hidden for both kinds of station; the null
            // check keeps the two cases apart.
            ASSERT_NE(Valve(13), nullptr);
            EXPECT_FALSE(Valve(13)->isVisible()) << Variants[v];
            for (int r : {1, 2})
                EXPECT_FALSE(Item("R_line", r)->isVisible());
            // A control that must be visible shows that the hidden results above are not simply
            // due to the whole panel being hidden.
            EXPECT_TRUE(Valve(17)->isVisible());
        }
    }
    // A part-task trainer sees them too.
    Unload_Every_Window();
    Instructor_PC = 0;
    Part_Task_Trainer = -1;
    Register_Plant_Panels();
    Load_Panel(QStringLiteral("Menus_form"));
    ASSERT_NE(Open_Panel(Variants[1]), nullptr);
    EXPECT_TRUE(Item("DWT_dump_reg")->isVisible());
}

TEST_F(Condensate, RelaysCarryThePotentiometersWholeRangeAndTheSlidersSendTheirScrolls)
{
    Student_Station();
    for (const char *name : Variants) {
        sender.sent.clear();
        ASSERT_NE(Open_Panel(name), nullptr);
        // Loading flags all three channels as changed, so the first refresh compares every relay
        // with its potentiometer even if nobody has touched one.
        for (int n : {9, 10, 11})
            EXPECT_EQ(Pot_Changed[n], -1) << "set by the load";
        // Channel 9 is left at 0 on purpose. Its flag is set too, but its relay already stands at
        // 0, so just channels 10 and 11 are sent while all three flags are cleared.
        Pot_Positions[11] = 255;
        Pot_Positions[10] = 130;
        Refresh(panel);
        EXPECT_EQ(Pressed(), (QStringList{"#setAI#00010#00130#", "#setAI#00011#00255#"})) << name;
        for (int n : {9, 10, 11})
            EXPECT_EQ(Pot_Changed[n], 0);
        EXPECT_FALSE(Item("HScroll3")->isVisible());

        // A flag with the relay already there, and a change without a flag:
        // nothing goes out.
        sender.sent.clear();
        // Channel 11 is flagged although 255 has already been sent, and channel 9 moves to 40
        // without a flag. A command needs both a flag and a difference, so 40 goes out only after
        // the flag is raised below.
        Pot_Changed[11] = -1;
        Pot_Positions[9] = 40;
        Refresh(panel);
        EXPECT_TRUE(Pressed().isEmpty()) << name;
        Pot_Changed[9] = -1;
        Refresh(panel);
        EXPECT_EQ(Pressed(), QStringList{"#setAI#00009#00040#"});
        // Put back to zero, so that the second variant begins with the same positions as the
        // first.
        Pot_Positions[9] = Pot_Positions[10] = Pot_Positions[11] = 0;
    }

    // The air-ejector panel's sliders, through the command path.
    sender.sent.clear();
    // The panel is still the air-ejector one, left open by the last pass of the loop.
    auto *v2 = Control<QScrollBar>(panel, "VScroll2");
    auto *v3 = Control<QScrollBar>(panel, "VScroll3");
    ASSERT_NE(v2, nullptr);
    ASSERT_NE(v3, nullptr);
    // The scale is turned round before sending: 1000 minus the slider's value, so 0 becomes 1000
    // and 750 becomes 250. A scroll bar signals only a real change of value, so the values set
    // here must differ from those the sliders start with.
    v2->setValue(0);
    v3->setValue(750);
    EXPECT_EQ(Pressed(), (QStringList{"#setVSCROLL#00016#01000#", "#setVSCROLL#00018#00250#"}));
}

TEST_F(Condensate, TheBallValveOpensThePopUpOnTheLngPlantsValve65)
{
    Student_Station();
    for (const char *name : Variants) {
        sender.sent.clear();
        ASSERT_NE(Open_Panel(name), nullptr);
        Click("BV", 65);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        ASSERT_NE(popup, nullptr) << name;
        // Number 65 alone does not say which plant the valve belongs to; this flag does, and the
        // pop-up's arrow then sends the LNG command through the hook installed in SetUp.
        EXPECT_NE(LNG_Valve_Selected, 0);
        EXPECT_EQ(Selected_Valve, 65);
        QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{"#SET_LNG_VALVE#00065#TRUE#"}) << name;
        Refresh(panel);
        EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 65)->BackColour(), Yellow);
        // Closed so that the next variant starts without a pop-up and has to open its own.
        Unload_Panel(QStringLiteral("Valve_Control"));
    }
}

// The refresh from set arrays: one table, each row with the text or level of
// the vacuum-pump panel and of the air-ejector panel.
TEST_F(Condensate, RefreshShowsTheArraysInBothUnitSystemsOnBothPanels)
{
    // One row feeds both panels the same input but holds two expected texts, because the panels
    // treat some values differently.
    struct Text_Row {
        const char *box;
        int index;
        int16_t real;
        float value;
        bool si;
        const char *vacuum, *air;
    };
    // Flows are multiplied by about 2.205 for lb/s (12.34 gives 27.2), inches by 25.4 for mm (8
    // gives 203.2), and 37 degrees C is 98.6, shown as 99 F. The two panels differ on Z_ADT: one
    // limits it to 0 to 100 %, the other shows 105 and -2. The string literals are split after
    // \xB0 because C and F are hex digits and would otherwise be read as part of the escape.
    const Text_Row texts[] = {
        {"F_DFT_main_IN", -1, 300, 12.34f, true, "12.3 kg/s", "12.3 kg/s"},
        {"F_DFT_main_IN", -1, 300, 12.34f, false, "27.2 lb/s", "27.2 lb/s"},
        {"F_cond_recirc", 3, 469, 12.34f, false, "27.2 lb/s", "27.2 lb/s"},
        {"Z_Hotwell", -1, 465, 8, true, "203.2 mm", "203.2 mm"},
        {"Z_Hotwell", -1, 465, 8, false, "8.0 in", "8.0 in"},
        {"Z_DFT", -1, 451, 2, true, "50.8 mm", "50.8 mm"},
        {"Z_ADT", -1, 453, 104.6f, false, "100 %", "105 %"},
        {"Z_ADT", -1, 453, -2, false, "0 %", "-2 %"},
        {"Z_DWT", -1, 452, 104.6f, false, "105 %", "105 %"},
        {"Z_CDT", -1, 154, 82.6f, false, "83 %", "83 %"},
        {"T_hotwell", -1, 304, 37, false, "99\xB0" "F", "99\xB0" "F"},
        {"T_ADT", -1, 312, 80, true, "80\xB0" "C", "80\xB0" "C"},
        {"T_air_eject", -1, 305, 48, false, "<none>", "118\xB0" "F"},
        {"P_cond_out", -1, 458, 13.5f, false, "196 psi", "196 psi"},
        {"P_ADT_out", -1, 459, 8.5f, true, "8.5 Bar", "8.5 Bar"},
        {"DWT_dump_reg", -1, 456, 12.4f, false, "12 %", "12 %"},
        {"COND_recirc_bypass", -1, 461, 63, false, "63 %", "63 %"},
    };
    struct Level_Row {
        const char *tank;
        int index;
        int16_t real;
        float value;
        int level;
    };
    // Levels are whole percentages limited to 0 to 100. Eight inches fill the hotwell, so 4 gives
    // 50. Symbol 302 has its zero in the middle: -35 is empty, 0 is half and 35 is full. The DWT
    // rows show the rounding, with 0.6 becoming 1 and 0.4 becoming 0.
    const Level_Row levels[] = {
        {"Hotwell_tank", -1, 465, 8, 100}, {"Hotwell_tank", -1, 465, 4, 50},
        {"Hotwell_tank", -1, 465, -1, 0},  {"valve", 302, 451, -35, 0},
        {"valve", 302, 451, 0, 50},        {"valve", 302, 451, 35, 100},
        {"valve", 302, 451, 40, 100},      {"ADT_tank", -1, 453, 104.6f, 100},
        {"ADT_tank", -1, 453, -2, 0},      {"DWT_tank", -1, 452, 104.6f, 100},
        {"DWT_tank", -1, 452, 0.6f, 1},    {"DWT_tank", -1, 452, 0.4f, 0},    {"CDT_tank", -1, 154, 120, 100},
        {"CDT_tank", -1, 154, 99.4f, 99},
    };
    // The glass changes from black to blue (0xFF0000, as red is the low byte) between 82.4 and
    // 82.6. A set logical 120 turns it yellow at the same level.
    const struct {
        float level;
        uint8_t logical;
        int32_t colour;
    } sight[] = {{82.4f, 0, 0}, {82.6f, 0, 0xFF0000}, {82.6f, 255, 0xFFFF}, {140, 0, 0xFF0000}};
    // A travel of 0.09 still counts as closed and shows red, while 2.0 shows green. Both halves of
    // the symbol must take the same colour.
    const struct {
        float travel;
        int32_t colour;
    } ball[] = {{0.09f, RGB(255, 0, 0)}, {2.0f, RGB(0, 250, 0)}};

    for (int v = 0; v < 2; ++v) {
        ASSERT_NE(Open_Panel(Variants[v]), nullptr);
        for (const Text_Row &r : texts) {
            Set_SI_Units(r.si);
            // The unit flag and the pressure factor are separate globals and have to be set
            // together: 1 keeps bar, and 14.502 turns 13.5 bar into 196 psi.
            Press_Factor = r.si ? 1.0f : 14.502f;
            STEAM_reals[r.real] = r.value;
            Refresh(panel);
            // The conversion from Latin-1 turns the byte \xB0 into the degree sign; reading it as
            // UTF-8 would not.
            EXPECT_EQ(Text(r.box, r.index), QString::fromLatin1(v == 0 ? r.vacuum : r.air))
                << Variants[v] << " " << r.box << " " << r.value;
            // Cleared after every row, so that no value reaches the next one, which may use
            // another box fed by the same entry.
            STEAM_reals[r.real] = 0;
        }
        for (const Level_Row &r : levels) {
            STEAM_reals[r.real] = r.value;
            Refresh(panel);
            EXPECT_EQ(Tank(r.tank, r.index)->Level(), r.level) << r.tank << " " << r.value;
            STEAM_reals[r.real] = 0;
        }
        for (const auto &s : sight) {
            STEAM_reals[154] = s.level;
            STEAM_logicals[120] = s.logical;
            Refresh(panel);
            EXPECT_EQ(Control<Shape>(panel, "Sight_Glass")->FillColor(), s.colour) << s.level;
        }
        STEAM_reals[154] = 0;
        STEAM_logicals[120] = 0;
        for (const auto &b : ball) {
            LNG_Valve_Travel[65] = b.travel;
            Refresh(panel);
            auto *bv = Control<TamskValveV1_2>(panel, "BV", 65);
            EXPECT_EQ(bv->ColourClosed(), b.colour) << b.travel;
            EXPECT_EQ(bv->ColourOpen(), b.colour) << b.travel;
            EXPECT_EQ(bv->BackColour(), Background_Colour);
        }
        // Regulator pictures and by-pass colours.
        STEAM_reals[454] = 50;
        STEAM_reals[455] = 50;
        Refresh(panel);
        EXPECT_EQ(Shown_Element(panel, "DFT_dump"), 2);
        EXPECT_EQ(Valve(21)->ColourClosed(), RGB(128, 127, 0));
        STEAM_reals[454] = STEAM_reals[455] = 0;
        // The flows are written in any mode and shown in advanced mode, from
        // the next refresh on.
        Advanced_Mode = 0;
        STEAM_reals[466] = 12.34f;
        Set_SI_Units(true);
        Refresh(panel);
        // The box is hidden, yet its text is already up to date, so switching to advanced mode
        // cannot bring up an old number.
        EXPECT_FALSE(Item("F_hotwell_out")->isVisible());
        EXPECT_EQ(Text("F_hotwell_out"), QStringLiteral("12.3 kg/s"));
        EXPECT_FALSE(Item("PY_line", 0)->isVisible());
        Advanced_Mode = -1;
        EXPECT_FALSE(Item("F_hotwell_out")->isVisible());
        Refresh(panel);
        EXPECT_TRUE(Item("F_hotwell_out")->isVisible());
        EXPECT_TRUE(Item("PY_line", 1)->isVisible());
        EXPECT_EQ(Item("PY_cond")->isVisible(), v == 0) << "PY_cond: the vacuum-pump panel's";
        Advanced_Mode = 0;
        STEAM_reals[466] = 0;
        Set_SI_Units(false);
    }

    // The air-ejector panel's steam stations and sliders.
    const struct {
        float p;
        int picture;
    } stages[] = {{0.5f, 0}, {50, 2}, {100, 3}, {0, 0}};
    for (const auto &s : stages) {
        STEAM_reals[366] = s.p;
        Refresh(panel);
        EXPECT_EQ(Shown_Element(panel, "Reg_875_35"), s.picture) << s.p;
    }
    // 99.5 is already enough for pure green, so the colour does not wait for exactly 100.
    STEAM_reals[369] = 99.5f;
    Refresh(panel);
    EXPECT_EQ(Valve(91)->ColourClosed(), RGB(0, 255, 0));
    STEAM_reals[369] = 0;
    // The order also puts advanced mode back to 0 at the end.
    for (int16_t mode : {int16_t(-1), int16_t(0)}) {
        Advanced_Mode = mode;
        Refresh(panel);
        EXPECT_EQ(Item("VScroll2")->isVisible(), mode != 0);
        EXPECT_EQ(Item("VScroll3")->isVisible(), mode != 0);
    }
    EXPECT_EQ(Text("Text7"), QStringLiteral("P"));
}

TEST_F(Condensate, NavigationButtonsOpenTheirPanels)
{
    // Some of the buttons may lead outside the steam panels, so the LNG plant's panels are
    // registered before any of them is clicked.
    Register_LNG_Panels();
    const struct {
        int variant;
        // Equal button names do not mean equal arrays: Command3 is numbered 0 and 1 on the
        // vacuum-pump panel but a single button on the other, hence the index column.
        const char *button;
        int index;
        const char *target;
    } cases[] = {
        {0, "Command1", -1, "Gland_Steam_Plus_Vac_Pump"}, {1, "Command1", -1, "Gland_Steam_Full_away"},
        {0, "Command2", -1, "Distil"},                    {0, "Command3", 0, "Turbines_and_Aux_Steam"},
        {0, "Command3", 1, "Turbines_and_Aux_Steam"},     {1, "Command3", -1, "Turbines_and_Aux_Steam"},
        {1, "Command7", -1, "Steam_Dump"},                {0, "Command8", -1, "Stm_Stm_Generator"},
        {1, "Command10", -1, "Main_Condenser"},
    };
    for (const auto &c : cases) {
        // Opened again for every row, because a successful jump hides the panel it started from.
        ASSERT_NE(Open_Panel(Variants[c.variant]), nullptr);
        Click(c.button, c.index);
        QWidget *t = Panel(QString::fromLatin1(c.target));
        ASSERT_NE(t, nullptr) << c.target;
        EXPECT_TRUE(t->isVisible()) << c.target;
        EXPECT_TRUE(Timer1_Enabled(t));
        // Hidden and not unloaded: the pointer is still valid here.
        EXPECT_FALSE(panel->isVisible());
    }
    ASSERT_NE(Open_Panel(Variants[1]), nullptr);
    EXPECT_EQ(Text("Command3"), QStringLiteral("Feed Water"));
    EXPECT_EQ(Text("Label3"), QStringLiteral("150 psi"));
    EXPECT_EQ(Text("Label4"), QStringLiteral("LP  Extraction"));
}

// ---------------------------------------------------------------------------

namespace {

// Built on the condensate fixture to reuse its helpers and its SetUp, including the reset of the
// scoop's last position.
class Condenser : public Condensate
{
protected:
    // Sets panel as Open_Panel does, since the inherited helpers read it, but returns the concrete
    // type.
    Main_Condenser *Open_Condenser()
    {
        auto *w = Open<Main_Condenser>("Main_Condenser");
        panel = w;
        return w;
    }
    double Left(const char *name) const { return Get_Twips(Item(name)).Left; }
};

} // namespace

TEST_F(Condenser, ValueBoxesInBothUnitSystems)
{
    ASSERT_NE(Open_Condenser(), nullptr);
    // Pactual3_Hg counts from 1 bar: 0.067 is 0.933 bar below it, or -700 mmHg, and 1.0 reads
    // zero. Pactual3 shows the same entry as an absolute pressure. With SI units the factor picks
    // the unit as well: 1 gives 0.07 bar, and 0.1 gives 0.007 MPa with one more decimal.
    const struct {
        const char *box;
        int16_t real;
        float value;
        bool si;
        float pressFactor;
        const char *text;
    } rows[] = {
        {"Pactual3_Hg", 3, 0.067f, false, 14.502f, "-27.5 inHg"},
        {"Pactual3_Hg", 3, 0.067f, true, 1, "-700 mmHg"},
        {"Pactual3_Hg", 3, 1.0f, false, 14.502f, "0.0 inHg"},
        {"Pactual3_Hg", 3, 1.0f, true, 1, "0 mmHg"},
        {"Pactual3", 3, 0.067f, false, 14.502f, "1.0 psi"},
        {"Pactual3", 3, 0.067f, true, 1, "0.07 bar"},
        {"Pactual3", 3, 0.067f, true, 0.1f, "0.007 MPa"},
        {"Pcirc_water", 792, 1.6f, false, 14.502f, "23 psi"},
        {"Z_hotwell", 465, 8, true, 1, "203.2 mm"},
        {"Z_hotwell", 465, 4.2f, false, 14.502f, "4.2 in"},
        {"Fwater3", 327, 1850, true, 1, "1850 kg/s"},
        {"Fwater3", 327, 1850, false, 14.502f, "4079 lb/s"},
        {"F_scoop", 7, 1600, false, 14.502f, "3528 lb/s"},
        {"Tsea", 59, 12, false, 14.502f, "54\xB0" "F"},
        {"Tsteam14", 74, 38, true, 1, "38\xB0" "C"},
        {"T_hotwell", 304, 37, true, 1, "37\xB0" "C"},
        {"Vship", 54, 19.46f, false, 14.502f, "19.5 Knots"},
    };
    for (const auto &r : rows) {
        Set_SI_Units(r.si);
        Press_Factor = r.pressFactor;
        STEAM_reals[r.real] = r.value;
        Refresh(panel);
        EXPECT_EQ(Text(r.box), QString::fromLatin1(r.text)) << r.box << " " << r.value;
        STEAM_reals[r.real] = 0;
    }
    // Hotwell level: 8 inches fill the tank, a negative level empties it.
    for (const auto &[inches, level] : {std::pair{8.0f, 100}, std::pair{12.0f, 100},
                                        std::pair{4.0f, 50}, std::pair{-1.0f, 0}}) {
        STEAM_reals[465] = inches;
        Refresh(panel);
        EXPECT_EQ(Tank("Hotwell_tank")->Level(), level) << inches;
    }
    // The two flows are written, and shown in advanced mode only.
    Set_SI_Units(true);
    STEAM_reals[327] = 1200;
    Advanced_Mode = 0;
    Refresh(panel);
    EXPECT_FALSE(Item("Fwater3")->isVisible());
    EXPECT_FALSE(Item("F_scoop")->isVisible());
    EXPECT_EQ(Text("Fwater3"), QStringLiteral("1200 kg/s"));
    Advanced_Mode = -1;
    Refresh(panel);
    EXPECT_TRUE(Item("Fwater3")->isVisible());
    EXPECT_TRUE(Item("F_scoop")->isVisible());
}

TEST_F(Condenser, TheScoopSitsOnItsMarksAndTheScrewTurnsOnlyWhenItMovesAWholePercent)
{
    ASSERT_NE(Open_Condenser(), nullptr);
    for (const auto &[p, mark] : {std::pair{0.0f, "Scoop_closed"}, std::pair{100.0f, "Scoop_open"}}) {
        STEAM_reals[6] = p;
        Refresh(panel);
        // The two marks are controls of the window, so the expected position is read from them and
        // stays right if the drawing is scaled or moved. The slack of 15 twips is one pixel at 96
        // dpi.
        EXPECT_NEAR(Left("Scoop"), Left(mark), 15) << p;
        EXPECT_DOUBLE_EQ(Get_Twips(Item("Scoop")).Top, Get_Twips(Item("Scoop_closed")).Top);
    }
    STEAM_reals[6] = 50;
    Refresh(panel);
    // Half travel lands midway between the marks, so the movement is linear.
    EXPECT_NEAR(Left("Scoop"), (Left("Scoop_closed") + Left("Scoop_open")) / 2, 15);

    auto *screw = Control<Shape>(panel, "Screw");
    auto hatch = [screw] { return screw->FillStyle(); };
    // The moves above have already turned the screw, so the starting hatch is read and not
    // assumed.
    const int start = hatch();
    // The test is on the rounded percentage, starting from 50. 50.4 is still 50; 51.4 becomes 51
    // and flips; 50.6 is 51 again, so moving back by 0.8 does nothing; 10 flips and 10.49 does
    // not.
    const struct {
        float scoop;
        bool flips;
    } steps[] = {{50.4f, false}, {51.4f, true}, {50.6f, false}, {10, true}, {10.49f, false}};
    int expected = start;
    for (const auto &s : steps) {
        STEAM_reals[6] = s.scoop;
        Refresh(panel);
        if (s.flips)
            expected = expected == Shape::FillUpwardDiagonal ? Shape::FillDownwardDiagonal
                                                             : Shape::FillUpwardDiagonal;
        EXPECT_EQ(hatch(), expected) << s.scoop;
        EXPECT_TRUE(expected == Shape::FillUpwardDiagonal
                    || expected == Shape::FillDownwardDiagonal);
    }
    // Hidden and shown again: only a move meanwhile turns it.
    Hide_Panel(panel);
    ASSERT_NE(Open_Condenser(), nullptr);
    Refresh(panel);
    EXPECT_EQ(hatch(), expected) << "the scoop stood still";
    Hide_Panel(panel);
    STEAM_reals[6] = 30;
    ASSERT_NE(Open_Condenser(), nullptr);
    Refresh(panel);
    EXPECT_NE(hatch(), expected) << "it moved while hidden";
    EXPECT_EQ(Scoop_Last_Position, 30);
}

TEST_F(Condenser, RightsPopUpsAlarmRowsAndNavigation)
{
    Student_Station();
    ASSERT_NE(Open_Condenser(), nullptr);
    // These are items for the instructor; the last part of the test checks that an instructor
    // station does show the ship's speed.
    for (const char *name : {"Sea_label", "Vship", "Command1"})
        EXPECT_FALSE(Item(name)->isVisible()) << name;
    for (const auto &[name, index] : {std::pair{"valve", 18}, std::pair{"R_line", 1},
                                      std::pair{"R_line", 2}, std::pair{"Shape26", -1}})
        EXPECT_FALSE(Item(name, index)->isVisible()) << name << index;
    EXPECT_TRUE(Valve(5)->OpenTopLeft());
    EXPECT_TRUE(Valve(7)->OpenTopLeft());
    EXPECT_FALSE(Valve(4)->OpenTopLeft());

    // Pumps and valves still open their pop-ups.
    const int pumps[4] = {2, 14, 23, 24};
    for (int i = 0; i < 4; ++i) {
        Click("Pump1", i);
        ASSERT_NE(Shown_Popup("Pump_Control"), nullptr) << i;
        EXPECT_EQ(Popup_Pump, pumps[i]);
        EXPECT_NE(Popup_Pump_SBY, 0);
    }
    for (int i : {0, 7, 10, 17}) {
        Click("valve", i);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << i;
        // On this panel a valve's model number is its index plus 260, so symbol 7 selects 267. The
        // condensate panels use the model number itself as the index.
        EXPECT_EQ(Selected_Valve, 260 + i);
        Refresh(panel);
        EXPECT_EQ(Valve(i)->BackColour(), Yellow);
    }
    // The valve clicks ask for the control station; nothing opens elsewhere.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Control_PC_Number = 3;
    Click("valve", 2);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // The count covers the whole test so far, so it also shows that the earlier clicks, made in
    // control, raised no message.
    EXPECT_EQ(boxes.boxes.size(), 1);
    Control_PC_Number = This_PC_number;

    const struct {
        const char *box;
        std::array<int, 4> rows;
    } boxesRows[] = {{"Pactual3_Hg", {0, 0, 91, 0}}, {"Pcirc_water", {0, 0, 97, 0}},
                     {"Z_hotwell", {0, 92, 0, 0}}};
    for (const auto &b : boxesRows) {
        Click(b.box);
        EXPECT_EQ(Editor_Rows(), b.rows) << b.box;
    }
    // Model valve 266 is symbol 6 on this panel; fully open, it is pure green.
    Set_Valve(266, 100);
    Refresh(panel);
    EXPECT_EQ(Valve(6)->ColourClosed(), RGB(0, 255, 0));

    // Condensate: the variant's panel, at this panel's Left.
    for (int16_t variant : {int16_t(1), int16_t(0)}) {
        // Word 19 tells which plant variant is fitted: 1 leads to Condensate_4, and 0 to the
        // vacuum-pump panel.
        STEAM_words[19] = variant;
        ASSERT_NE(Open_Condenser(), nullptr);
        Click("Command3");
        QWidget *t = Panel(QString::fromLatin1(Variants[variant == 1 ? 1 : 0]));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible()) << variant;
        EXPECT_FALSE(panel->isVisible());
    }
    STEAM_words[19] = 0;

    // An instructor station: OPEN / CLOSE on valve 269, no check.
    Unload_Every_Window();
    Instructor_PC = -1;
    Register_Plant_Panels();
    Load_Panel(QStringLiteral("Menus_form"));
    ASSERT_NE(Open_Condenser(), nullptr);
    EXPECT_TRUE(Item("Vship")->isVisible());
    Control_PC_Number = 3;
    Click("Command1");
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 269);
    Control_PC_Number = This_PC_number;
}

// The stand-in at sea: every box green, the running pumps, the regulator
// pop-up's ramp reaching the by-pass, the CDT pump started and stopped.
TEST_F(Condensate, AtSeaTheLampsAreGreenAndTheByPassFollowsItsRegulatorPopUp)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    for (int v = 0; v < 2; ++v) {
        for (bool si : {false, true}) {
            Set_SI_Units(si);
            ASSERT_NE(Open_Panel(Variants[v]), nullptr);
            Refresh(panel);
            for (const char *box : {"Z_DFT", "Z_ADT", "Z_DWT", "Z_Hotwell", "P_cond_out"})
                EXPECT_EQ(Get_BackColor(Item(box)), RGB(0, 255, 0)) << box;
            // State 4 is a running pump and state 2 one waiting on standby.
            EXPECT_EQ(Control<Pump>(panel, "Pump1", 2)->State(), 4) << "condensate pump 1 runs";
            EXPECT_EQ(Control<Pump>(panel, "Pump1", 3)->State(), 2) << "No 2 on standby";
            EXPECT_EQ(Control<Pump>(panel, "Pump1", 0)->State(), 4) << "ADT pump 1 runs";
            EXPECT_EQ(Valve(270)->ColourClosed(), RGB(3, 252, 0));
            EXPECT_EQ(Text("Z_ADT"), QStringLiteral("55 %"));
            Save_Screenshot(panel, QStringLiteral("%1_at_sea_%2")
                                       .arg(QString::fromLatin1(Variants[v]),
                                            si ? QStringLiteral("SI") : QStringLiteral("imperial")));
        }
    }
    // Opened again because the loop ended on the air-ejector panel, which has no vacuum pumps.
    ASSERT_NE(Open_Panel(Variants[0]), nullptr);
    Refresh(panel);
    EXPECT_EQ(Control<Pump>(panel, "Pump1", 5)->State(), 4) << "main vacuum pump 1 runs";

    // The DWT dump by-pass from its pop-up: the ramp reaches the model as
    // analogue input 9 and comes back at 457.
    Click("valve", 17);
    auto *pots = Shown_Popup("Valve_Control_POTS");
    ASSERT_NE(pots, nullptr);
    QTest::mouseClick(qobject_cast<Drive_Popup *>(pots)->Right_arrow, Qt::LeftButton);
    // The pop-up's timer routine is called directly, so the test need not wait for real time. The
    // tick after it lets the model take up each new position, which is why the two calls
    // alternate.
    for (int k = 0; k < 20; ++k) {
        QMetaObject::invokeMethod(pots, "Timer1_Timer");
        Tick();
    }
    Refresh(panel);
    // The bound is loose on purpose: it asks that the ramp has clearly got through, without fixing
    // its speed.
    EXPECT_GT(STEAM_reals[457], 5.0f);
    EXPECT_NE(Text("DWT_dump_bypass"), QStringLiteral("0 %"));
    EXPECT_NE(Valve(17)->ColourClosed(), RGB(255, 0, 0));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));

    // The CDT pump from its pop-up.
    Click("TamskPump1", 4);
    auto *pumps = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(pumps, nullptr);
    QTest::mouseClick(pumps->ONpump[0], Qt::LeftButton);
    // The symbol follows the model and not the button, so a model tick has to come between the
    // click and the refresh.
    Tick();
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 4)->PumpOn());
    QTest::mouseClick(pumps->OFFpump[0], Qt::LeftButton);
    Tick();
    Refresh(panel);
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 4)->PumpOn());

    // The main condenser at sea.
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        auto *condenser = Load_Panel(QStringLiteral("Main_Condenser"));
        Show_And_Start(condenser);
        // The window is opened by hand here, so panel must be set as well, or Item and Text would
        // still look in the condensate panel.
        panel = condenser;
        Advanced_Mode = si ? -1 : 0;
        Refresh(panel);
        for (const char *box : {"Pactual3_Hg", "Pcirc_water", "Z_hotwell"})
            EXPECT_EQ(Get_BackColor(Item(box)), RGB(0, 255, 0)) << box;
        EXPECT_EQ(Control<Pump>(panel, "Pump1", 0)->State(), 4) << "circulating pump 1 runs";
        EXPECT_EQ(Control<Pump>(panel, "Pump1", 1)->State(), 2);
        Save_Screenshot(panel, si ? QStringLiteral("Main_Condenser_at_sea_SI_advanced")
                                  : QStringLiteral("Main_Condenser_at_sea_imperial"));
    }
    Advanced_Mode = 0;
}
