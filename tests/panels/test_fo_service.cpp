// The fuel-oil service panel: its value texts in both unit systems, the
// regulator's pictures, the relief rule, the tanks, the change-over and
// fuel control valve colours, the pump and valve clicks with their pop-ups,
// its life outside Hide_All_Panels, its entry from the combustion air panel,
// and the panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Mimic_Panel.h"
#include "Picture_Set.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "boilers/FO_Service.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

// Opens FO_Service for each test with the pump and valve input tables filled. The value tests
// write the shared model arrays, Refresh the panel and read its controls; the click tests follow a
// symbol to the selection globals, the pop-up and the inputs recorded in sender.
class FOService : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // Each table entry gets its own number: pump 15 has 1015, 1115 and 1215, while the valves
        // below use 2001 to 2600 for open and 4001 to 4600 for close. The ranges do not overlap,
        // so a recorded press names both the device and the button.
        for (int16_t n : {3, 15}) {
            Pump_DI_Table(1, n) = int16_t(1000 + n);
            Pump_DI_Table(3, n) = int16_t(1100 + n);
            Pump_DI_Table(4, n) = int16_t(1200 + n);
        }
        for (int v = 1; v <= 600; ++v) {
            VV_Open_DI[v] = int16_t(2000 + v);
            VV_Close_DI[v] = int16_t(4000 + v);
        }
        panel = Open<FO_Service>("FO_Service");
        ASSERT_NE(panel, nullptr);
    }
    QString Text(const char *name, int index = -1) const
    {
        auto *b = Control<Value_Box>(panel, name, index);
        return b ? b->text() : QStringLiteral("<none>");
    }
    // The index is the symbol's place on the panel, which often differs from the model's valve
    // number: symbol 5 stands for valve 165.
    TamskValveV1_2 *Valve(int index) const
    {
        return Control<TamskValveV1_2>(panel, "valve", index);
    }
    void Click_Valve(int index) const { QTest::mouseClick(Valve(index), Qt::LeftButton); }
    int Regulator_Shown() const { return Shown_Element(panel, "Reg_FO_htr"); }

    FO_Service *panel = nullptr;
};

} // namespace

TEST_F(FOService, PressuresAndFlowsInEitherUnitSystem)
{
    STEAM_reals[221] = 31.0f; // PFO_out
    STEAM_reals[220] = 2.5f;
    STEAM_reals[230] = 26.0f;
    STEAM_reals[222] = 1.0f; // F_burn
    STEAM_reals[192] = 2.0f;
    STEAM_reals[196] = 125.0f;
    STEAM_reals[249] = 82.34f;
    const struct {
        bool si;
        const char *out, *in, *a, *burn, *recirc, *heater;
    } cases[] = {
        {false, "450 psi  ", "36.3 psi  ", "377 psi  ", "2.205 lb/s", "4.410 lb/s", "257\xB0" "F"},
        {true, "31.0 Bar", "2.50 Bar", "26.0 Bar", "1.000 kg/s", "2.000 kg/s", "125\xB0" "C"},
    };
    // The inputs stay the same while the unit changes: 31 bar x 14.504 is 449.6, shown as 450 psi,
    // and 125 C is 125 x 1.8 + 32 = 257 F. The two trailing spaces belong to the expected psi
    // texts.
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("PFO_out"), QString::fromLatin1(c.out)) << c.si;
        EXPECT_EQ(Text("PFO_in"), QString::fromLatin1(c.in)) << c.si;
        EXPECT_EQ(Text("PFO_A"), QString::fromLatin1(c.a)) << c.si;
        EXPECT_EQ(Text("F_burn"), QString::fromLatin1(c.burn)) << c.si;
        EXPECT_EQ(Text("FFO_recirc", 2), QString::fromLatin1(c.recirc)) << c.si;
        EXPECT_EQ(Text("TFO_heater"), QString::fromLatin1(c.heater)) << c.si;
        // A percentage has no unit to convert, so 82.34 reads 82.3 % on both passes.
        EXPECT_EQ(Text("ZHO_sett", 1), QStringLiteral("82.3 %"));
    }
}

TEST_F(FOService, RegulatorPicturesChangeWithTheBandOnly)
{
    // The upper limit belongs to the lower band: 0.5 still shows picture 0, 49 picture 1 and 99
    // picture 2. The picture follows the unrounded position, not the text: 49 and 49.01 both read
    // 49 % but show pictures 1 and 2.
    const struct {
        float position;
        int picture;
        const char *text;
    } cases[] = {
        {0.5f, 0, "1 %"}, {0.51f, 1, "1 %"}, {49, 1, "49 %"},   {49.01f, 2, "49 %"},
        {99, 2, "99 %"},  {99.01f, 3, "99 %"}, {100, 3, "100 %"}, {0, 0, "0 %"},
    };
    for (const auto &c : cases) {
        STEAM_reals[144] = c.position;
        Refresh(panel);
        EXPECT_EQ(Regulator_Shown(), c.picture) << c.position;
        EXPECT_EQ(Control<QLabel>(panel, "Reg_FO_htr_pos")->text(), QString::fromLatin1(c.text));
    }
    // Within the band nothing is touched.
    Picture_Set set(panel, "Reg_FO_htr");
    // Fixes the starting picture. The position 0.2 lies below 0.5 and so falls in band 0 again,
    // and Show must answer false because there is nothing to change.
    set.Show(0);
    STEAM_reals[144] = 0.2f;
    EXPECT_FALSE(set.Show(Regulator_Step(STEAM_reals[144])));
}

TEST_F(FOService, ReliefValvesLiftByPressureAndByAClosedValveAfterTheDischarge)
{
    State_String[250 + 3 - 1] = '3';
    Set_Valve(171, 99);
    Set_Valve(172, 99);
    // With both valves open the limit lies between 37.93 and 37.94. A closed valve after the
    // discharge lifts the relief even at 5 bar, and a discharge valve at 40 is open enough for
    // that. A shut discharge valve keeps it seated at 45 bar, and so does a nonzero flag. Pump
    // state '2' counts like '3'; '1' and '0' do not.
    const struct {
        float pressure;
        char pump;
        int16_t discharge, after;
        uint8_t seatedFlag;
        bool lifted;
    } cases[] = {
        {37.93f, '3', 99, 99, 0, false},  {37.94f, '3', 99, 99, 0, true},
        {5.0f, '3', 99, 0, 0, true},      {5.0f, '3', 40, 0, 0, true},
        {45.0f, '3', 0, 99, 0, false},    {45.0f, '3', 99, 99, 255, false},
        {45.0f, '2', 99, 99, 0, true},    {45.0f, '1', 99, 99, 0, false},
        {45.0f, '0', 99, 0, 0, false},
    };
    // All five inputs are written for each case, so no result depends on the row before.
    for (const auto &c : cases) {
        STEAM_reals[221] = c.pressure;
        State_String[250 + 3 - 1] = c.pump;
        Set_Valve(171, c.discharge);
        Set_Valve(172, c.after);
        STEAM_logicals[122] = c.seatedFlag;
        Refresh(panel);
        EXPECT_EQ(Valve(10)->OpenTopLeft(), c.lifted)
            << c.pressure << " pump " << c.pump << " " << c.discharge << "/" << c.after;
        EXPECT_EQ(Valve(10)->OpenBtmRight(), c.lifted);
        EXPECT_FALSE(Valve(16)->OpenTopLeft()) << "pump 15 stands";
    }
    // Pump 15's relief by its own valves 173 and 174.
    State_String[250 + 15 - 1] = '3';
    Set_Valve(173, 99);
    Set_Valve(174, 0);
    // At 1 bar the pressure cannot lift the relief, so the closed valve 174 must be the cause. The
    // last row above left the seated flag at 0.
    STEAM_reals[221] = 1;
    Refresh(panel);
    EXPECT_TRUE(Valve(16)->OpenTopLeft());
}

TEST_F(FOService, TanksChangeOverAndFuelControlValveColours)
{
    STEAM_reals[249] = 82.5f;
    // Levels are held to 0 to 100: 150 fills the tank to 100, and the NaN set for the next tank
    // must give an empty one.
    STEAM_reals[250] = 150;
    STEAM_reals[251] = std::numeric_limits<float>::quiet_NaN();
    STEAM_integers[28] = 1;
    STEAM_integers[29] = 2;
    STEAM_integers[32] = 0;
    STEAM_reals[397] = 50;
    Set_Valve(191, 0);
    Refresh(panel);
    EXPECT_EQ(Valve(4)->Level(), 82) << "half to even";
    EXPECT_EQ(Valve(3)->Level(), 100);
    EXPECT_EQ(Valve(2)->Level(), 0);
    EXPECT_EQ(Valve(4)->FluidColour(), RGB(128, 64, 0));
    EXPECT_EQ(Valve(3)->FluidColour(), RGB(192, 64, 0));
    EXPECT_EQ(Valve(2)->FluidColour(), RGB(255, 128, 0));
    // The legend's colours are the tanks' colours.
    Control<Shape>(panel, "HO_oil")->setFillColor(RGB(1, 2, 3));
    Refresh(panel);
    EXPECT_EQ(Valve(4)->FluidColour(), RGB(1, 2, 3));
    EXPECT_EQ(Valve(15)->BodyColour(), RGB(0, 127, 0)) << "50 x 2.55 is 127.4999...";
    EXPECT_EQ(Control<QLabel>(panel, "PFuel_Control_pos")->text(), QStringLiteral("50.0 %"));
    // 191 closed: the change-over valve's own symbol green, the hidden one red.
    EXPECT_EQ(Valve(191)->ColourOpen(), RGB(0, 255, 0));
    // The hidden symbol 192 is coloured opposite to 191 by the same position, although it is not
    // shown.
    EXPECT_EQ(Valve(192)->ColourOpen(), RGB(255, 0, 0));
    EXPECT_FALSE(Valve(192)->isVisible());
    Set_Valve(191, 99);
    // 200 is beyond full travel, and 200 x 2.55 = 510 would not fit a colour byte; the body must
    // stop at full green, 255.
    STEAM_reals[397] = 200;
    Refresh(panel);
    // Open, this symbol turns red, the reverse of the usual colouring: at 99 red is 255 x 0.99 =
    // 252 and green is the remaining 2.55, rounded to 3.
    EXPECT_EQ(Valve(191)->ColourOpen(), RGB(252, 3, 0));
    EXPECT_EQ(Valve(15)->BodyColour(), RGB(0, 255, 0));
}

TEST_F(FOService, ValveSymbolsSelectTheirModelValveAndOpenThePopUp)
{
    // Low indices add 160, as 5 gives 165 and 35 gives 195. Symbols 19 and 23 break that rule with
    // 375 and 376, and 191 and 421 carry the model's number themselves.
    const struct {
        int index, valve;
    } cases[] = {{1, 161}, {5, 165}, {9, 169}, {12, 172}, {19, 375}, {23, 376}, {35, 195},
                 {191, 191}, {421, 421}, {29, 189}};
    for (const auto &c : cases) {
        Click_Valve(c.index);
        EXPECT_EQ(Selected_Valve, c.valve) << c.index;
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << c.index;
    }
    // The selected valve is painted yellow at the next refresh, the old one
    // loses it.
    Click_Valve(5);
    // The click sets the selection and the refresh does the painting, so each click needs a
    // Refresh before the colour is read.
    Refresh(panel);
    EXPECT_EQ(Valve(5)->BackColour(), RGB(255, 255, 0));
    Click_Valve(6);
    Refresh(panel);
    EXPECT_EQ(Valve(5)->BackColour(), Background_Colour);

    // OPEN of the pop-up presses the valve's open input.
    sender.sent.clear();
    Click_Valve(5);
    auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    // 2165 is the open input 2000 + 165 from SetUp. QStringList::value gives an empty string when
    // nothing was pressed, so the check fails without an index error.
    EXPECT_EQ(Pressed().value(0), Pcdi(2165));
}

TEST_F(FOService, TanksFuelControlValveAndValve36OpenNoPopUp)
{
    for (int index : {2, 3, 4, 15, 36}) {
        // Each pass starts from valve 165 with its pop-up open; that makes "touches nothing"
        // visible as both still being in place.
        Click_Valve(5);
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        Click_Valve(index);
        if (index == 36) {
            EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << "the open pop-up closes";
            EXPECT_EQ(Selected_Valve, 196);
        } else {
            EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << index << " touches nothing";
            EXPECT_EQ(Selected_Valve, 165) << index;
        }
    }
    // The relief valves open the notice and select nothing.
    Select_Valve(405);
    // 405 was selected beforehand as a marker, so a change of selection by the relief symbol would
    // show.
    Click_Valve(16);
    EXPECT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    EXPECT_EQ(Selected_Valve, 405);
}

TEST_F(FOService, EitherPumpSymbolOpensOnePopUpForBothSupplyPumps)
{
    // Leaves another pump's number and an open pop-up behind; the clicks below must replace both.
    Popup_Pump = 7;
    Open_Pump_Control(panel);
    ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
    // Both symbols must give the same pair in the same order, 3 first and 15 second, whichever is
    // clicked.
    for (int index : {1, 0}) {
        QTest::mouseClick(Control<DeviVuzPump>(panel, "TamskPump1", index), Qt::LeftButton);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Popup_Pump, 3);
        EXPECT_EQ(Popup_Pump_2, 15);
        EXPECT_EQ(Popup_Pump_SBY, -1);
        EXPECT_EQ(Popup_Pump_2_SBY, -1);
        EXPECT_EQ(Selected_Pump, 100) << "shown where it places itself, no pump marked";
        int open = 0;
        // Counts the visible windows by object name, because a lookup that returns one pop-up
        // could not reveal a second.
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName() == "Pump_Control" && w->isVisible();
        EXPECT_EQ(open, 1);
        sender.sent.clear();
        // Button index 1 belongs to the second pump of the pair, so the press is 1000 + 15.
        QTest::mouseClick(popup->ONpump[1], Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(1015)});
    }
}

TEST_F(FOService, OnAStudentStationWithConsolesTheOperatorItemsAreHiddenAndSilent)
{
    // The panel from SetUp is dropped so that the new one is opened with the student station's
    // flags already in place; panel is then pointed at the new window.
    Unload_Every_Window();
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    // Equal numbers make this station the control PC, which lets valve clicks through; setting
    // Control_PC_Number to 0 further down takes that right away.
    This_PC_number = Control_PC_Number = 3;
    panel = Open<FO_Service>("FO_Service");
    EXPECT_FALSE(Control<QWidget>(panel, "PFuel_Control_pos")->isVisible());
    for (int index : {11, 12, 13, 14}) {
        Click_Valve(index);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << index;
    }
    // The same station still opens the pop-up for symbol 5, so the silence above belongs to the
    // four operator items and not to the station.
    Click_Valve(5);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    // Not the control PC: the message, and nothing opens.
    Unload_Panel("Valve_Control");
    Control_PC_Number = 0;
    Click_Valve(5);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // Exactly one box also shows that the earlier clicks, silent ones included, raised no message.
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(FOService, ShownFromCombustionAirTheNextNavigationHidesItWithTheRest)
{
    // Removes the panel SetUp opened, so the button on the combustion air panel has to bring it up
    // by itself.
    Unload_Every_Window();
    QWidget *air = Open<QWidget>("Forced_Draft");
    ASSERT_NE(air, nullptr);
    auto *button = Control<QPushButton>(air, "Command8");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("FO Service"));
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget *fo = Panel("FO_Service");
    ASSERT_NE(fo, nullptr);
    EXPECT_TRUE(fo->isVisible());
    EXPECT_TRUE(air->isVisible()) << "an overlay: the combustion air panel stays";
    EXPECT_TRUE(Timer1_Enabled(fo));
    EXPECT_EQ(fo->windowTitle(), QStringLiteral(" Fuel Oil Service System"));
    Hide_All_Panels();
    EXPECT_FALSE(fo->isVisible());
    EXPECT_FALSE(Timer1_Enabled(fo)) << "hidden, it does no work";
    EXPECT_FALSE(air->isVisible());
    // Shown again from the combustion air panel, it refreshes again.
    air->show();
    // Hiding stopped the timer, so the button must restart it on the window that already exists as
    // well as show it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(fo->isVisible());
    EXPECT_TRUE(Timer1_Enabled(fo));
}

TEST_F(FOService, NavigationButtonsShowTheirTargetsOverThePanelWithTheirRefresh)
{
    const struct {
        const char *button, *target;
    } cases[] = {{"Command1", "Burner_FO_system"}, {"Command3", "Burner_FO_system"},
                 {"Command2", "Stm_Stm_Generator"}, {"Command5", "Bunkers"},
                 {"Command7", "Bunkers"}};
    for (const auto &c : cases) {
        // Command1 and Command3 share a target, as do Command5 and Command7. Hiding everything
        // first makes each button show its target and start its timer itself; the service panel is
        // then brought back to be clicked.
        Hide_All_Panels();
        Show_And_Start(panel);
        QTest::mouseClick(Control<QPushButton>(panel, c.button), Qt::LeftButton);
        QWidget *t = Panel(QString::fromLatin1(c.target));
        ASSERT_NE(t, nullptr) << c.button;
        EXPECT_TRUE(t->isVisible()) << c.button;
        EXPECT_TRUE(Timer1_Enabled(t)) << c.button;
        EXPECT_TRUE(panel->isVisible()) << c.button;
    }
}

TEST_F(FOService, AnyValueTheModelSendsIsShownWithoutStoppingTheRefresh)
{
    // Fills every real with NaN, huge, out-of-range or infinite values, and every integer with the
    // lowest int16_t, whose negation does not fit the type. The loop has no expectation of its
    // own: each Refresh just has to return, in both unit systems.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 4000.0f,
                    std::numeric_limits<float>::infinity()}) {
        for (float &r : STEAM_reals)
            r = v;
        for (int16_t &i : STEAM_integers)
            i = -32768;
        for (int si : {0, -1}) {
            Set_SI_Units(si != 0);
            Refresh(panel, 2);
        }
    }
    // The loop ends on infinity, so NaN is set again for the dashes.
    STEAM_reals[221] = std::numeric_limits<float>::quiet_NaN();
    Refresh(panel);
    EXPECT_TRUE(Text("PFO_out").startsWith("---"));
    // The integers still hold -32768 from the loop, so this is the colour for an unknown oil code.
    EXPECT_EQ(Valve(2)->FluidColour(), RGB(192, 64, 0));
}

// ---- On the stand-in plant -------------------------------------------------

TEST_F(FOService, AtSeaPumpNo1RunsOnHeavyOilAndItsButtonsWorkThePlant)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(panel, 2);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn());
    EXPECT_FALSE(Valve(10)->OpenTopLeft()) << "31 bar: seated";
    EXPECT_EQ(Valve(4)->Level(), 82);
    EXPECT_EQ(Valve(4)->FluidColour(), RGB(128, 64, 0));
    EXPECT_EQ(Valve(2)->FluidColour(), RGB(255, 128, 0));
    // Picture 2 means a regulator position above 49 and up to 99.
    EXPECT_EQ(Regulator_Shown(), 2);
    EXPECT_EQ(Text("PFO_out"), QStringLiteral("450 psi  "));
    // A valve at 99 in the usual colouring: green 252, red 3.
    EXPECT_EQ(Valve(11)->ColourOpen(), RGB(3, 252, 0));
    Save_Screenshot(panel, "FO_Service_at_sea");

    // START of No 2 in the pop-up of its symbol: the stand-in runs it.
    QTest::mouseClick(Control<DeviVuzPump>(panel, "TamskPump1", 1), Qt::LeftButton);
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->ONpump[1], Qt::LeftButton);
    // The press acts on the plant, not on the symbol. The plant needs its ticks to start the pump,
    // and the Refresh after them brings the new state to the panel.
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn());
    // Here the model holds the number 3, while State_String carries the same state as the
    // character '3'.
    EXPECT_EQ(Pump_State[15], 3);
}
