// The sea water services panel, the salinometer, the LP steam generator and
// the air-ejector plant's gland seal panel: their pop-ups, alarm rows and
// inputs on a student station with the recording sender, and their refresh
// from set arrays in both unit systems.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "DeviVuzPump.h"
#include "FormLayouts.h"
#include "HGauge.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Valve_Control_P_Relief.h"
#include "Value_Box.h"
#include "feed/Gland_Steam_Full_away.h"
#include "feed/SALINOMETER.h"
#include "feed/Salt_Water_NEW.h"
#include "feed/Stm_Stm_Generator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// Red is in the low byte, so 0xFFFF is full red plus full green.
constexpr int32_t Yellow = 0xFFFF;

// The helpers look up controls by name and index in the window that panel points to, so a test
// must set panel before it calls Item(), Text(), Valve() or Click(). An index of -1 stands for a
// control that is not part of an array. Inputs sent by clicks are read back from the recording
// sender.
class SeaWater : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        // A student station: neither instructor rights nor a part-task trainer.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
    }
    QWidget *Item(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, QString::fromLatin1(name), index);
    }
    QString Text(const char *name) const { return Control_Text(panel, name); }
    TamskValveV1_2 *Valve(int n) const
    {
        return Control<TamskValveV1_2>(panel, QStringLiteral("valve"), n);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }

    QWidget *panel = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------
// Sea water services

TEST_F(SeaWater, PumpSymbolsOpenThePumpPopUpWithStandbyAlsoWhereTheCheckRefuses)
{
    panel = Open<Salt_Water_NEW>("Salt_Water_NEW");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Sea Water Services"));
    // Model pump numbers in the order of the symbols: Pump1(0) is pump 1 and Pump1(3) is pump 44.
    const int16_t pumps[4] = {1, 13, 43, 44};
    for (bool controlPC : {true, false}) {
        // The second pass names another station as the one in control. The pump pop-up must open
        // in both passes.
        Control_PC_Number = controlPC ? This_PC_number : int16_t(This_PC_number + 1);
        for (int i = 0; i < 4; ++i) {
            Click("Pump1", i);
            auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
            ASSERT_NE(popup, nullptr) << i;
            EXPECT_EQ(Popup_Pump, pumps[i]);
            // -1 means that the pop-up serves no second pump.
            EXPECT_EQ(Popup_Pump_2, -1);
            EXPECT_NE(Popup_Pump_SBY, 0);
            EXPECT_EQ(Popup_Pump_2_SBY, 0);
            EXPECT_TRUE(popup->sbyPUMP[0]->isVisibleTo(popup)) << i;
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "a pump symbol makes no check";
    // A valve does: on another station its click opens nothing.
    Unload_Panel("Valve_Control");
    // The loop ended with another station in control, so this click is refused with one message
    // box. Unloading the pop-up first rules out an earlier one being found.
    Click("valve", 345);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(boxes.boxes.size(), 1);
    // Put back because the station number is shared state that outlives this window.
    Control_PC_Number = This_PC_number;
}

TEST_F(SeaWater, ValvesOpenTheirPopUpAndThePressureBoxesTheirLowAlarm)
{
    panel = Open<Salt_Water_NEW>("Salt_Water_NEW");
    ASSERT_NE(panel, nullptr);
    // The header's regulating valve, drawn as valve(37), is model valve 598
    // (model valve 37 is the control air's 20 psi reducing valve inlet).
    for (int n : {330, 345, 362, 56, 572, 594, 549, 37}) {
        Click("valve", n);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << n;
        // The drawn index and the model valve agree except for symbol 37, which must select 598.
        EXPECT_EQ(Selected_Valve, n == 37 ? 598 : n);
    }
    Click("valve", 345);
    Refresh(panel);
    // The refresh paints the selected valve; its neighbour 344 shows that the colour does not
    // spread.
    EXPECT_EQ(Valve(345)->BackColour(), Yellow);
    EXPECT_NE(Valve(344)->BackColour(), Yellow);
    sender.sent.clear();
    // The arrow sends the input set up in SetUp(): 2000 + 345 = 2345. Other messages may come with
    // it, hence contains and not an exact list.
    QTest::mouseClick(Panel_As<Valve_Control>("Valve_Control")->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Pressed().contains(Pcdi(2345))) << Pressed().join(' ').toStdString();

    // The editor open for another box: PSW_out reopens it with its low row alone.
    Click("PFW_out");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 145, 0}));
    // A high alarm is planted in the open editor. If reopening did not clear it, 12 would stay in
    // the second row.
    Setpoint_Alarm_H = 12;
    Click("PSW_out");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 98, 0}));
    EXPECT_EQ(Item("Tsea")->toolTip(), QStringLiteral("Sea Temperature"));
    EXPECT_EQ(Item("PSW_out")->toolTip(), QStringLiteral("Main Line Salt Water Pressure"));
}

TEST_F(SeaWater, RefreshFromSetArrays)
{
    panel = Open<Salt_Water_NEW>("Salt_Water_NEW");
    ASSERT_NE(panel, nullptr);
    // The header valve: drawn at its opening held to 0..100, halves to even;
    // the box shows the value as it is.
    const struct {
        float percent;
        int opening;
        const char *text;
    } header[] = {{100.4f, 100, "100.4 %"}, {-2, 0, "-2.0 %"}, {42.5f, 42, "42.5 %"},
                  {43.5f, 44, "43.5 %"},    {99.995f, 100, "100.0 %"}, {0.0005f, 0, "0.0 %"}};
    for (const auto &h : header) {
        // The drawing and the text part ways outside the range: 100.4 is drawn at 100 but reads
        // "100.4 %", and -2 is drawn at 0 but reads "-2.0 %". 42.5 goes down to 42 and 43.5 up to
        // 44, both even.
        STEAM_reals[745] = h.percent;
        Refresh(panel);
        EXPECT_EQ(Valve(37)->Level(), h.opening) << h.percent;
        EXPECT_EQ(Text("ZFW_header"), QString::fromLatin1(h.text)) << h.percent;
    }
    // Values are stored in metric units and converted for display: 1 kg/s is 2.205 lb/s, 12
    // degrees C is 53.6 and reads 54 F, 2.6 bar times 14.502 is 37.7 and reads 38 psi, and 2.4 bar
    // times 0.1 is 0.24 MPa.
    const struct {
        const char *box;
        int real;
        float value;
        bool si;
        float pressFactor;
        // The degree sign is the Latin-1 byte B0. The unit letter stands in a literal of its own
        // because F and C are hex digits and would otherwise be taken into the escape.
        const char *text;
    } rows[] = {
        {"FSW_LO_cooler", 213, 1, false, 14.502f, "2.205 lb/s"},
        {"FSW_LO_cooler", 213, 1, true, 1, "1.000 kg/s"},
        {"Tsea", 59, 12, false, 14.502f, "54\xB0" "F"},
        {"TSW_LO_cooler", 214, 26, true, 1, "26\xB0" "C"},
        {"PSW_1", 395, 2.6f, false, 14.502f, "38 psi"},
        {"PSW_2", 396, 2.6f, true, 1, "2.6 Bar"},
        {"PSW_out", 212, 2.4f, true, 0.1f, "0.24 MPa"},
        {"PFW_out", 895, 3.4f, false, 14.502f, "49 psi"},
    };
    for (const auto &r : rows) {
        // Units are set before the refresh, since that is what writes the texts.
        Set_Units(r.si, r.pressFactor);
        STEAM_reals[r.real] = r.value;
        Refresh(panel);
        EXPECT_EQ(Text(r.box), QString::fromLatin1(r.text)) << r.box;
    }
    // The two alarm lamps.
    alarm_[98] = 255;
    Refresh(panel);
    // Alarm 98 belongs to PSW_out, the same number its alarm editor shows. The alarm of PFW_out,
    // 145, was not raised, so that box is green.
    EXPECT_EQ(Get_BackColor(Item("PSW_out")), RGB(255, 0, 0));
    EXPECT_EQ(Get_BackColor(Item("PFW_out")), RGB(0, 255, 0));
    // Pumps and valves from their states.
    State_String[250 + 13 - 1] = '3';
    // The state character of pump n is at 250 + n - 1: pump 13 at 262, pump 44 at 293.
    State_String[250 + 44 - 1] = '3';
    Set_Valve(549, 100);
    Refresh(panel);
    // Symbols 1 and 3 are pumps 13 and 44, whose '3' is drawn as state 4. Symbol 0 is pump 1,
    // which was left alone and is drawn as state 1.
    EXPECT_EQ(Control<Pump>(panel, "Pump1", 1)->State(), 4);
    EXPECT_EQ(Control<Pump>(panel, "Pump1", 3)->State(), 4);
    EXPECT_EQ(Control<Pump>(panel, "Pump1", 0)->State(), 1);
    // Fully open gives green; valve 548 was not opened and stays red.
    EXPECT_EQ(Valve(549)->ColourOpen(), RGB(0, 255, 0));
    EXPECT_EQ(Valve(548)->ColourOpen(), RGB(255, 0, 0));
}

// ---------------------------------------------------------------------------
// Salinometer

TEST_F(SeaWater, SalinometerPointsSendTheirInputsOnlyWithRightsAndReturnTheFocus)
{
    Open_Salinometer();
    auto *s = Panel_As<SALINOMETER>("SALINOMETER");
    ASSERT_NE(s, nullptr);
    panel = s;
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Salinometer"));
    EXPECT_EQ(Text("Label1"), QStringLiteral("SALINITY MONITOR"));
    EXPECT_EQ(Control<QLabel>(s, "Label4", 6)->text(), QStringLiteral("SALINITY    ppm"));
    const char *names[6] = {"Condenser Hotwell", "Atmospheric Drain Tank",
                            "Starboard Boiler Drum", "Port Boiler Drum", "Distilling Plant",
                            "Distilled Water Tank"};
    // Label4 holds the point names at 0 to 5 and the column heading at 6.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Control<QLabel>(s, "Label4", i)->text(), QString::fromLatin1(names[i]));
    auto *gauge = Control<HGauge>(s, "Salinometer_gauge");
    // The scale marks count from 1 while the scale starts at 0, so mark 6 reads "5".
    for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(gauge->Scale_Mark(t), QString::number(t - 1));
    EXPECT_EQ(gauge->Value(), 0);

    // Either flag alone is enough to allow the clicks.
    for (const auto &[instructor, trainer] : {std::pair{-1, 0}, std::pair{0, -1}}) {
        Instructor_PC = int16_t(instructor);
        Part_Task_Trainer = int16_t(trainer);
        sender.sent.clear();
        Click("SALLY", 4);
        Click("SALLY", 6);
        Click("SALLY", 0);
        // SALLY(i) sends input 178 + i: button 4 gives 182, button 6 gives 184.
        EXPECT_EQ(Pressed(), QStringList() << Pcdi(182) << Pcdi(184) << Pcdi(178));
    }

    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    sender.sent.clear();
    Click("SALLY", 2);
    EXPECT_TRUE(Pressed().isEmpty());
    // A refused click still asks for the focus to be moved. The next refresh moves it to dummybox
    // and clears the request, so it happens once per click.
    EXPECT_TRUE(s->Return_Focus);
    Refresh(s);
    EXPECT_FALSE(s->Return_Focus);
    EXPECT_EQ(s->focusWidget(), s->dummybox);
}

TEST_F(SeaWater, SalinometerSetPointGaugeAndLampsAndItsClose)
{
    Open_Salinometer();
    auto *s = Panel_As<SALINOMETER>("SALINOMETER");
    ASSERT_NE(s, nullptr);
    panel = s;
    // Set Point: the first selected point's high alarm; none selected, none.
    const struct {
        // Logicals that are set, out of 156 to 161 for points 0 to 5. The lowest one decides: with
        // 157 and 160 set the result is 82 from 157, although 160 alone gives 87.
        std::initializer_list<int> set;
        int alarm;
    } cases[] = {{{}, -1}, {{157, 160}, 82}, {{156}, 77}, {{160}, 87}, {{161}, 82},
                 {{156, 161}, 77}, {{158, 159}, 82}};
    for (const auto &c : cases) {
        // Clears the selection of the previous case, which could otherwise come first and decide
        // the result.
        for (int l = 156; l <= 161; ++l)
            STEAM_logicals[l] = 0;
        for (int l : c.set)
            STEAM_logicals[l] = 255;
        Click("Set_Point");
        // Index 1 is the high row, index 2 the low row. With no point selected the high row is -1
        // and the low row is not checked.
        EXPECT_EQ(Editor_Rows()[1], c.alarm);
        if (c.alarm > 0)
            EXPECT_EQ(Editor_Rows()[2], 0);
    }
    // The gauge: 5 ppm fills it, halves go to the even value.
    auto *gauge = Control<HGauge>(s, "Salinometer_gauge");
    // The gauge runs from 0 to 255 over 5 ppm: 2.5 gives 127.5 and goes to 128, 0.3 gives 15.3 and
    // goes to 15. 6 is held at 255 and -1 at 0.
    for (const auto &[ppm, value] : {std::pair{2.5f, 128}, std::pair{6.0f, 255},
                                     std::pair{-1.0f, 0}, std::pair{5.0f, 255},
                                     std::pair{0.3f, 15}}) {
        STEAM_reals[585] = ppm;
        Refresh(s);
        EXPECT_EQ(gauge->Value(), value) << ppm;
    }
    // The point lamps: green exactly while the point's logical is set.
    const int32_t test = Get_BackColor(Item("SALLY", 6));
    for (int on = 0; on < 6; ++on) {
        for (int l = 156; l <= 161; ++l)
            STEAM_logicals[l] = l == 156 + on ? 255 : 0;
        // One logical is set per pass, so a lamp tied to the wrong logical would be green in the
        // wrong pass.
        Refresh(s);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Get_BackColor(Item("SALLY", i)), i == on ? 0xFF00 : 0x808080) << on << i;
        EXPECT_EQ(Get_BackColor(Item("SALLY", 6)), test);
    }
    // "x" unloads; the next opening loads it afresh, recording slot 40.
    Click("Command1");
    // The window is deleted by a posted event, which has to be delivered before Panel() can report
    // it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("SALINOMETER"), nullptr);
    // The slot is emptied so that Recorded can be true below only if the new opening has written
    // it.
    Form_Layouts[40] = {};
    Open_Salinometer();
    ASSERT_NE(Panel("SALINOMETER"), nullptr);
    EXPECT_TRUE(Form_Layouts[40].Recorded);
}

// ---------------------------------------------------------------------------
// LP steam generator

TEST_F(SeaWater, SteamGeneratorValveClicks)
{
    auto *g = Open<Stm_Stm_Generator>("Stm_Stm_Generator");
    ASSERT_NE(g, nullptr);
    panel = g;
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Contaminated Steam Evaporator"));
    EXPECT_EQ(Text("Title_label"), QStringLiteral("Low Pressure Steam Generator"));
    // Unlike the salinometer, this window has no box to park the focus on.
    EXPECT_EQ(g->findChild<QLineEdit *>(QStringLiteral("dummybox")), nullptr);

    // A mirror selects its row's model valve: that one turns yellow.
    Click("valve", 30);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 591);
    Refresh(g);
    EXPECT_EQ(Valve(591)->BackColour(), Yellow);
    EXPECT_NE(Valve(30)->BackColour(), Yellow);
    // Symbols 5 and 37 are mirrors and select another number; 580 and 189 select themselves.
    for (const auto &[symbol, valve] : {std::pair{5, 592}, std::pair{37, 573},
                                        std::pair{580, 580}, std::pair{189, 189}}) {
        Click("valve", symbol);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << symbol;
        EXPECT_EQ(Selected_Valve, valve) << symbol;
    }
    // The reduction valve's notice, then the relief valve's own texts.
    auto texts = [] {
        auto *p = Panel_As<Valve_Control_P_Relief>("Valve_Control_P_Relief");
        // A missing or hidden pop-up gives an empty list, so the comparison fails with a readable
        // message and no null pointer is used.
        if (!p || !p->isVisible())
            return QStringList();
        return QStringList{p->Label1[0]->text(), p->Label1[1]->text(), p->Label1[2]->text()};
    };
    Click("valve", 3);
    // The valve pop-up was open from the loop above, so this also shows that it does not stay up
    // beside the notice.
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(texts(), (QStringList{"Pressure Reduction Valve", "Valve is self adjusting", ""}));
    for (int relief : {0, 2}) {
        Click("valve", relief);
        EXPECT_EQ(texts(), (QStringList{"Pressure Relief Valve",
                                        "Opens Automatically on High Pressure",
                                        "Closes Automatically on Low Pressure"}))
            << relief;
    }
    // valve(1) and the gauge glass only close the open pop-ups.
    for (int symbol : {1, 21}) {
        // Each pop-up is asserted to be shown before the closing click. Without that, the two
        // nullptr checks would also hold if neither had opened.
        Click("valve", 591);
        Click("valve", 0);
        ASSERT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
        Click("valve", 581);
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        Click("valve", symbol);
        EXPECT_EQ(Panel("Valve_Control"), nullptr) << symbol;
        EXPECT_EQ(Panel("Valve_Control_P_Relief"), nullptr) << symbol;
    }
}

TEST_F(SeaWater, SteamGeneratorRefreshFromSetArrays)
{
    auto *g = Open<Stm_Stm_Generator>("Stm_Stm_Generator");
    ASSERT_NE(g, nullptr);
    panel = g;
    // The order counts: a case with n open consumers opens the first n of this list, so 4 opens
    // 591, 593, 190 and 189.
    const int16_t supplies[9] = {591, 593, 190, 189, 554, 590, 599, 573, 592};
    // 40 psi in bar, about 2.76. It is computed as a float so that the cases at and just below the
    // limit compare exactly.
    const float demand = float(40 / 14.5);
    const struct {
        float main;
        int open; // consumers fully open, the first n
        // At or above the limit green is 40 plus 20 for each fully open consumer: 4 give 120, 9
        // give 220. Below the limit it is 255 whatever the consumers do, and a pressure equal to
        // the limit is not below it.
        int green;
    } cases[] = {{5, 0, 40}, {5, 9, 220}, {5, 4, 120}, {2.0f, 9, 255},
                 {std::nextafter(demand, 0.0f), 0, 255}, {demand, 0, 40}, {demand, 9, 220}};
    for (const auto &c : cases) {
        STEAM_reals[150] = c.main;
        // The other consumers are left half open, which must not count as open.
        for (int k = 0; k < 9; ++k)
            Set_Valve(supplies[k], k < c.open ? 100 : 50);
        Refresh(g);
        EXPECT_EQ(Valve(3)->BodyColour(), RGB(0, c.green, 0)) << c.main << " " << c.open;
    }
    // The mirrors copy their model valves' look, not the selection.
    Set_Valve(593, 0);
    // The selection is set without a click, so no pop-up is involved. valve(31) must take over the
    // look of 593 but stay without its yellow.
    Selected_Valve = 593;
    Refresh(g);
    EXPECT_EQ(Valve(31)->OpenTopLeft(), Valve(593)->OpenTopLeft());
    EXPECT_EQ(Valve(31)->ColourClosed(), Valve(593)->ColourClosed());
    EXPECT_EQ(Valve(593)->BackColour(), Yellow);
    EXPECT_NE(Valve(31)->BackColour(), Yellow);

    // The fill is 50 times the level, held to 0..50: 0.5 gives 25, while 1 and 2 both give 50 and
    // -1 gives 0.
    for (const auto &[level, fill] : {std::pair{0.5f, 25}, std::pair{2.0f, 50},
                                      std::pair{-1.0f, 0}, std::pair{1.0f, 50}}) {
        STEAM_reals[858] = level;
        Refresh(g);
        EXPECT_EQ(Valve(21)->Level(), fill) << level;
    }
    const struct {
        bool si;
        float factor;
        // The regulator names follow the unit system, the measured pressure follows the factor.
        // The last row sets the two against each other: the names stay in psi while 5.2 bar times
        // 0.1 reads "0.52 MPa".
        const char *r875, *r225, *r120, *p150;
    } units[] = {
        {true, 1, "60.3 Bar", "15.5 Bar Regulator", "8.3 Bar Regulated", "5.2 Bar"},
        {true, 0.1f, "6.0 MPa", "1.55 MPa Regulator", "0.83 MPa Regulated", "0.52 MPa"},
        {false, 14.502f, "875 psi", "225 psi Regulator", "120 psi Regulated", "75 psi"},
        {false, 0.1f, "875 psi", "225 psi Regulator", "120 psi Regulated", "0.52 MPa"},
    };
    STEAM_reals[150] = 5.2f;
    STEAM_reals[146] = 48.4f;
    STEAM_reals[148] = 100;
    for (const auto &u : units) {
        Set_Units(u.si, u.factor);
        Refresh(g);
        EXPECT_EQ(Text("Label_875"), QString::fromLatin1(u.r875));
        EXPECT_EQ(Text("Label_225"), QString::fromLatin1(u.r225));
        EXPECT_EQ(Text("Label_120"), QString::fromLatin1(u.r120));
        EXPECT_EQ(Text("P_stm_BUNK"), QString::fromLatin1(u.p150));
    }
    EXPECT_EQ(Text("Reg_875_225_pos"), QStringLiteral("48 %"));
    // The position picks the picture shown: 48.4 percent shows element 1 of its regulator and 100
    // percent shows element 3 of the other.
    EXPECT_EQ(Shown_Element(g, "Reg_875_225"), 1);
    EXPECT_EQ(Shown_Element(g, "Reg_120"), 3);
}

// ---------------------------------------------------------------------------
// Gland seal, air-ejector plant

TEST_F(SeaWater, GlandSealRefreshNavigationAndItsHiddenPumps)
{
    auto *gland = Open<Gland_Steam_Full_away>("Gland_Steam_Full_away");
    ASSERT_NE(gland, nullptr);
    panel = gland;
    EXPECT_EQ(gland->windowTitle(), QStringLiteral("Gland_Steam"));
    // Flows have three decimals, so 0.1234 reads "0.123 kg/s". A pressure of 10 bar reads 145 psi,
    // 10.0 Bar or 1.00 MPa depending on the factor.
    const struct {
        const char *box;
        int real;
        float value;
        bool si;
        float factor;
        const char *text;
    } rows[] = {
        {"F_seal_out", 837, 0.1234f, true, 1, "0.123 kg/s"},
        {"F_seal_out", 837, 1.0f, false, 14.502f, "2.205 lb/s"},
        {"F_seal_IN", 840, 1.0f, false, 14.502f, "2.205 lb/s"},
        {"P_steam_gland_seal", 726, 10, false, 14.502f, "145 psi"},
        {"P_steam_gland_seal", 726, 10, true, 1, "10.0 Bar"},
        {"P_steam_gland_seal", 726, 10, true, 0.1f, "1.00 MPa"},
        {"Seal_REG_pos", 839, 45.2f, true, 1, "45%"},
    };
    for (const auto &r : rows) {
        Set_Units(r.si, r.factor);
        STEAM_reals[r.real] = r.value;
        Refresh(gland);
        EXPECT_EQ(Text(r.box), QString::fromLatin1(r.text)) << r.box;
    }
    // Valves: their pop-up after the check.
    Click("valve", 106);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 106);

    // No pump symbol or button is ever seen, whatever the pumps do.
    for (char state : {'0', '3', '1'}) {
        // Pumps 45 and 46 have their states at 294 and 295. Both change together, so neither
        // pump's symbols may appear in any pass.
        State_String[250 + 45 - 1] = state;
        State_String[250 + 46 - 1] = state;
        Refresh(gland);
        for (const char *name : {"ONpump", "OFFpump", "sbyPUMP"})
            for (int i = 0; i < 2; ++i)
                EXPECT_FALSE(Item(name, i)->isVisible()) << name << i;
        for (int i = 0; i < 2; ++i) {
            QWidget *pump = Item("TamskPump1", i);
            ASSERT_NE(pump, nullptr);
            // childAt() gives the topmost visible child at that point, so the pump symbol may
            // exist as long as something else lies over it or it is hidden.
            EXPECT_NE(gland->childAt(pump->geometry().center()), pump) << "covered";
        }
    }
    // The last pass set '1'. Finding it here shows that the refresh did read the pump states,
    // although nothing of them is seen.
    EXPECT_EQ(Pump_State[45], 1);

    for (const auto &[variant, target] :
         {std::pair{int16_t(1), "Condensate_4"}, std::pair{int16_t(0), "Condensate_with_VAC_Pumps"},
          std::pair{int16_t(2), "Condensate_with_VAC_Pumps"}}) {
        // Every pass starts again from the gland seal panel alone; a target left open by the pass
        // before would satisfy the check without the click.
        Hide_All_Panels();
        Show_And_Start(gland);
        // The word decides where the button leads: 1 goes to Condensate_4, while 0 and 2 both go
        // to Condensate_with_VAC_Pumps.
        STEAM_words[19] = variant;
        Click("Command5");
        QWidget *t = Panel(QString::fromLatin1(target));
        ASSERT_NE(t, nullptr) << target;
        EXPECT_TRUE(t->isVisible()) << variant;
        const char *other = variant == 1 ? "Condensate_with_VAC_Pumps" : "Condensate_4";
        QWidget *o = Panel(QString::fromLatin1(other));
        // The other panel may be loaded from an earlier pass, but then it must be hidden.
        EXPECT_TRUE(!o || !o->isVisible()) << variant;
    }
    // The word is shared state, so it goes back to 0 for the tests that follow.
    STEAM_words[19] = 0;
}

// Pictures of the four windows in both unit systems, for a person to look at.
TEST_F(SeaWater, PicturesOfTheFourWindows)
{
    for (bool si : {false, true}) {
        // The factor goes with the flag: 1 keeps bar, 14.502 converts to psi.
        Set_Units(si, si ? 1 : 14.502f);
        STEAM_reals[59] = 24;
        STEAM_reals[212] = 2.4f;
        STEAM_reals[745] = 55;
        STEAM_reals[585] = 0.3f;
        STEAM_logicals[156] = 255;
        STEAM_reals[150] = 5.2f;
        STEAM_reals[858] = 0.55f;
        STEAM_reals[726] = 0.25f;
        // The suffix keeps the second pass from writing over the pictures of the first.
        const char *suffix = si ? "_SI" : "_imperial";
        for (const char *name : {"Salt_Water_NEW", "Stm_Stm_Generator", "Gland_Steam_Full_away"}) {
            QWidget *w = Open<QWidget>(name);
            ASSERT_NE(w, nullptr) << name;
            Refresh(w);
            Save_Screenshot(w, QString::fromLatin1(name) + suffix);
            Hide_Panel(w);
        }
        // The salinometer has its own opening function, so it is handled outside the loop.
        Open_Salinometer();
        QWidget *s = Panel("SALINOMETER");
        ASSERT_NE(s, nullptr);
        Refresh(s);
        Save_Screenshot(s, QStringLiteral("SALINOMETER") + suffix);
    }
}
