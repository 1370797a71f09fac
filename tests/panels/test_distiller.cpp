// The distiller panel: its pop-ups, buttons and alarm rows on a student
// station with the recording sender, the rights items, the refresh from set
// arrays in every unit system, and the stand-in at sea.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"
#include "Value_Box.h"
#include "auxiliary/Distil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// Colours hold red in the lowest byte, then green, then blue, so 0xFFFF is red plus green.
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Red = 0xFF;
constexpr int32_t Green = 0xFF00;

// Each test opens the panel through Open_Panel, sets the model's arrays or clicks a control, and
// calls Refresh to give the panel a tick. The helpers all work on the panel opened last. Clicks
// are judged by the pop-up shown, the globals it was given and the commands the sender recorded.
class Distiller : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // Gives every valve from 1 to 600 an opening input that can be told from its number: valve
        // 105 gets 2105.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        Student_Station();
    }
    // Clears both flags that grant the rights items. Tests that need the rights set one of them to
    // -1 and load the panel again.
    static void Student_Station()
    {
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
    }
    // Also stores the panel for the helpers below. After an unload it has to be called again
    // before they are used, since the stored pointer is not cleared.
    Distil *Open_Panel()
    {
        auto *d = Open<Distil>("Distil");
        panel = d;
        return d;
    }
    // Index -1 asks for a single control; 0 and up pick an element of a control array.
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

// ---- Clicks -------------------------------------------------------------------

TEST_F(Distiller, ByPassesOpenTheRegulatorPopUpOnTheirPotentiometersAndTurnYellow)
{
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Distiller"));
    // The symbol is the index in the valve array, the channel is where the potentiometer commands
    // go, and the real is where the by-pass position is read.
    const struct {
        int symbol, channel, real;
    } cases[] = {{21, 10, 455}, {17, 9, 457}};
    for (const auto &c : cases) {
        Refresh(panel);
        sender.sent.clear();
        Click("valve", c.symbol);
        auto *pots = qobject_cast<Valve_Control_POTS *>(Shown_Popup("Valve_Control_POTS"));
        ASSERT_NE(pots, nullptr) << c.symbol;
        EXPECT_EQ(Pot_Channel, c.channel);
        EXPECT_EQ(Pot_Real_Index, c.real);
        EXPECT_EQ(Selected_Valve, c.symbol) << "the symbol index, not a model valve";
        // OPEN ramps the potentiometer from where the by-pass stands, 5 a step.
        QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
        // The timer slot is called by name, so the ramp moves exactly two steps without waiting:
        // 5, then 10, starting from a by-pass at 0.
        QMetaObject::invokeMethod(pots, "Timer1_Timer");
        QMetaObject::invokeMethod(pots, "Timer1_Timer");
        // The channel is padded to five digits, so channel 9 gives #setAI#00009#.
        const QString ch = QString("#setAI#%1#").arg(c.channel, 5, 10, QChar('0'));
        EXPECT_EQ(Pressed(), (QStringList{ch + "00005#", ch + "00010#"})) << c.symbol;
        EXPECT_NE(Valve(c.symbol)->BackColour(), Yellow) << "not in the click itself";
        Refresh(panel);
        EXPECT_EQ(Valve(c.symbol)->BackColour(), Yellow) << c.symbol;
        // With the pop-up gone, the next tick of the panel must take the yellow off again.
        Unload_Panel(QStringLiteral("Valve_Control_POTS"));
        Refresh(panel);
        EXPECT_EQ(Valve(c.symbol)->BackColour(), Background_Colour) << c.symbol;
    }
    // This station is the control PC, so neither click may have raised a message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Distiller, ValvesOpenTheValvePopUpOfTheirModelValveAfterTheCheck)
{
    // Symbol indices and model valve numbers follow no common offset: 3 selects valve 54, 15
    // selects 565 and 105 selects itself. Each pair therefore has to be listed.
    ASSERT_NE(Open_Panel(), nullptr);
    const struct {
        int symbol, valve;
    } cases[] = {{0, 51},   {3, 54},   {4, 55},   {5, 348}, {6, 349}, {7, 58},
                 {13, 64},  {15, 565}, {16, 566}, {18, 567}, {20, 568}, {105, 105}};
    for (const auto &c : cases) {
        Click("valve", c.symbol);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << c.symbol;
        EXPECT_EQ(Selected_Valve, c.valve) << c.symbol;
        EXPECT_EQ(LNG_Valve_Selected, 0);
    }
    // The last case left valve 105 selected, so opening it must send input 2000 + 105 = 2105.
    sender.sent.clear();
    QTest::mouseClick(Panel_As<Valve_Control>("Valve_Control")->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Pressed().contains(Pcdi(2105))) << Pressed().join(' ').toStdString();
    // valve(10), model valve 61, is drawn but never seen.
    ASSERT_NE(Valve(10), nullptr);
    Refresh(panel);
    EXPECT_FALSE(Valve(10)->isVisible());

    // On a station that is not the control PC neither a valve nor a by-pass opens.
    Unload_Panel(QStringLiteral("Valve_Control"));
    // Any number other than this PC's own makes the station fail the control check. Each of the
    // two refused clicks raises one message box, hence the count of 2.
    Control_PC_Number = int16_t(This_PC_number + 1);
    Click("valve", 3);
    Click("valve", 21);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Shown_Popup("Valve_Control_POTS"), nullptr);
    EXPECT_EQ(boxes.boxes.size(), 2);
    Control_PC_Number = This_PC_number;
}

TEST_F(Distiller, PumpsOpenTheirPopUpWithoutStandbyAndWithoutTheCheck)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Another PC has control throughout, yet both pumps must open and no message box may appear.
    // That is how the missing check is proved.
    Control_PC_Number = int16_t(This_PC_number + 1);
    const int16_t pumps[2] = {38, 39};
    for (int i = 0; i < 2; ++i) {
        Click("TamskPump1", i);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << i;
        EXPECT_EQ(Popup_Pump, pumps[i]);
        // -1 stands for no second pump, and the zeros say that neither pump has a standby, so the
        // pop-up must hide its standby button.
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_EQ(Popup_Pump_SBY, 0);
        EXPECT_EQ(Popup_Pump_2_SBY, 0);
        // isVisibleTo looks at the button's own hidden state relative to the pop-up, whether or
        // not the pop-up itself is on screen.
        EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup)) << i;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Control_PC_Number = This_PC_number;
}

TEST_F(Distiller, ResetClearsTheSalinityDumpWithoutTheCheckAndReturnsTheFocus)
{
    auto *d = Open_Panel();
    ASSERT_NE(d, nullptr);
    Control_PC_Number = int16_t(This_PC_number + 1);
    sender.sent.clear();
    Click("Reset_command");
    // Logical 119 is the one that sets the dump valve and the salinity lamp in the refresh test
    // below.
    EXPECT_EQ(Pressed(), QStringList{"#setSTEAMlogicals#00119#FALSE#"});
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // The click only notes that the focus has to move; the next tick moves it to dummybox and
    // clears the note.
    EXPECT_TRUE(d->Refocus_Pending);
    Refresh(d);
    EXPECT_FALSE(d->Refocus_Pending);
    EXPECT_EQ(d->focusWidget(), d->dummybox);
    Control_PC_Number = This_PC_number;
}

TEST_F(Distiller, SalinometerOnlyWithRightsInFrontWithThePanelStillShown)
{
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_FALSE(Item("Command1")->isVisibleTo(panel)) << "hidden on a student station";
    // The handler is called directly because the button is hidden. It has to refuse by itself, not
    // rely on the button being out of reach.
    static_cast<Distil *>(panel)->Command1_Click();
    EXPECT_EQ(Shown_Popup("SALINOMETER"), nullptr) << "and silent";

    Instructor_PC = -1;
    // The rights items are settled when the panel loads, so the new flag needs a fresh load to
    // take effect.
    Unload_Panel(QStringLiteral("Distil"));
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_EQ(Text("Command1"), QStringLiteral("Salinometer"));
    Click("Command1");
    QWidget *s = Shown_Popup("SALINOMETER");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Timer1_Enabled(panel));
}

TEST_F(Distiller, NavigationButtonsAndEditorRows)
{
    const struct {
        const char *button;
        int index;
        int16_t variant;
        const char *target;
    } cases[] = {
        {"Command2", -1, 0, "Salt_Water_NEW"},
        {"Command3", -1, 1, "Condensate_4"},
        {"Command3", -1, 0, "Condensate_with_VAC_Pumps"},
        {"Command4", 0, 0, "Turbines_and_Aux_Steam"},
    };
    for (const auto &c : cases) {
        STEAM_words[19] = c.variant;
        ASSERT_NE(Open_Panel(), nullptr);
        // An offset of 3000 twips makes it visible that the next panel takes over this one's left
        // edge. The tolerance is 5 pixels of 15 twips.
        Set_Left(panel, 3000);
        const double left = Left_Of(panel);
        Click(c.button, c.index);
        QWidget *t = Shown_Popup(c.target);
        ASSERT_NE(t, nullptr) << c.target;
        EXPECT_TRUE(Timer1_Enabled(t));
        EXPECT_FALSE(panel->isVisible()) << c.target;
        if (QLatin1String(c.target) != QLatin1String("Turbines_and_Aux_Steam")) // places itself
            EXPECT_NEAR(Left_Of(t), left, 5 * 15.0) << c.target;
        Hide_All_Panels();
    }
    EXPECT_EQ(Text("Command3"), QStringLiteral("Conden- sate"));
    STEAM_words[19] = 0;

    ASSERT_NE(Open_Panel(), nullptr);
    Click("FWG_salinity");
    // Each text fills one of the editor's four rows and leaves the others 0: salinity puts alarm
    // 87 in the second, the tank level alarm 80 in the third. The second click must also clear the
    // row the first one filled.
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 87, 0, 0}));
    Click("Z_DWT");
    EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, 80, 0}));
    // Without this the editor left by the earlier clicks would hide whether Z_shore opens one. It
    // must not.
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    Click("Z_shore");
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);
}

TEST_F(Distiller, RightsItemsFollowTheStationAtLoad)
{
    const char *items[] = {"DFT_dump_reg", "DFT_dump_bypass", "DWT_dump_reg", "DWT_dump_bypass",
                           "Command1"};
    const struct {
        int16_t instructor, trainer;
        bool shown;
    } cases[] = {{0, 0, false}, {-1, 0, true}, {0, -1, true}};
    // Either flag alone is enough to show all five items, and every case reloads the panel because
    // the flags count at load.
    for (const auto &c : cases) {
        Unload_Panel(QStringLiteral("Distil"));
        Instructor_PC = c.instructor;
        Part_Task_Trainer = c.trainer;
        ASSERT_NE(Open_Panel(), nullptr);
        Refresh(panel);
        for (const char *name : items)
            EXPECT_EQ(Item(name)->isVisibleTo(panel), c.shown) << name << " " << c.instructor;
    }
}

// ---- Refresh ----------------------------------------------------------------

TEST_F(Distiller, RegulatorsShowOnePictureAndByPassesTheirGreen)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // The pictures change just above 0.5, 49 and 99, and each limit itself still belongs to the
    // lower picture. A negative value falls to picture 0.
    const struct {
        float value;
        int picture;
    } regulators[] = {{0.5f, 0}, {0.51f, 1}, {49, 1}, {49.01f, 2}, {99, 2}, {99.01f, 3}, {-2, 0}};
    for (const auto &r : regulators) {
        STEAM_reals[454] = STEAM_reals[456] = r.value;
        Refresh(panel);
        EXPECT_EQ(Shown_Element(panel, "DFT_dump"), r.picture) << r.value;
        EXPECT_EQ(Shown_Element(panel, "DWT_dump"), r.picture) << r.value;
    }
    // Nothing is written while the chosen picture shows: another one made
    // visible meanwhile stays so.
    Control<QWidget>(panel, "DFT_dump", 3)->setVisible(true);
    Refresh(panel);
    // The value -2 left picture 0 showing, so with picture 3 there are now two, which the helper
    // reports as -2.
    EXPECT_EQ(Shown_Element(panel, "DFT_dump"), -2);
    // A value that chooses a different picture makes the panel write again, which must leave
    // picture 1 alone on show.
    STEAM_reals[454] = 20;
    Refresh(panel);
    EXPECT_EQ(Shown_Element(panel, "DFT_dump"), 1);

    // From 1 to 99 the colour runs from red to green by percent: 1 gives green 2.55, rounded to 3,
    // and red 252. Below 1 it is pure red and above 99 pure green, while the text is merely
    // rounded, so 0.9 is fully red yet reads 1 %.
    const struct {
        float value;
        int32_t closed;
        const char *text;
    } bypasses[] = {{0.9f, RGB(255, 0, 0), "1 %"},   {1, RGB(252, 3, 0), "1 %"},
                    {99, RGB(3, 252, 0), "99 %"},   {99.5f, RGB(0, 255, 0), "100 %"}};
    for (const auto &b : bypasses) {
        STEAM_reals[455] = STEAM_reals[457] = b.value;
        Refresh(panel);
        EXPECT_EQ(Valve(21)->ColourClosed(), b.closed) << b.value;
        EXPECT_EQ(Valve(17)->ColourClosed(), b.closed) << b.value;
        EXPECT_EQ(Text("DFT_dump_bypass"), QString::fromLatin1(b.text)) << b.value;
        EXPECT_EQ(Text("DWT_dump_bypass"), QString::fromLatin1(b.text)) << b.value;
    }
    STEAM_reals[454] = 63.4f;
    STEAM_reals[456] = 7;
    Refresh(panel);
    EXPECT_EQ(Text("DFT_dump_reg"), QStringLiteral("63 %"));
    EXPECT_EQ(Text("DWT_dump_reg"), QStringLiteral("7 %"));
}

TEST_F(Distiller, TextsInEveryUnitSystem)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Some of the flows read below are on show only in advanced mode.
    Advanced_Mode = -1;
    STEAM_reals[452] = 72.25f;
    STEAM_reals[561] = 60;
    STEAM_reals[554] = 1.04f;
    STEAM_reals[885] = 27.2f;
    STEAM_reals[552] = 1;
    STEAM_reals[553] = 0.5f;
    STEAM_reals[555] = 0;
    STEAM_reals[556] = 0.25f;
    STEAM_reals[562] = 2;
    // The pressure factor turns Bar into the shown unit: about 60.34 Bar is 875 psi at 14.502,
    // 60.3 Bar at 1 and 6.0 MPa at 0.1. Flows follow the SI flag alone, at about 2.2 lb to the kg,
    // so 0.25 kg/s reads 0.3 kg/s or, from 0.55, 0.6 lb/s.
    const struct {
        bool si;
        float pressFactor;
        const char *desup, *dwt, *shoreOut, *bilge;
    } cases[] = {
        {false, 14.502f, "875 psi De-Sup", "2.2 lb/s", "0.6 lb/s", "4.4 lb/s"},
        {true, 1, "60.3 Bar De-Sup", "1.0 kg/s", "0.3 kg/s", "2.0 kg/s"},
        {true, 0.1f, "6.0 MPa De-Sup", "1.0 kg/s", "0.3 kg/s", "2.0 kg/s"},
    };
    for (const auto &c : cases) {
        Set_Units(c.si, c.pressFactor);
        Refresh(panel);
        EXPECT_EQ(Text("DESUP_label"), QString::fromLatin1(c.desup));
        EXPECT_EQ(Text("F_FWG_DWT"), QString::fromLatin1(c.dwt)) << c.desup;
        EXPECT_EQ(Text("F_shore_tank_out"), QString::fromLatin1(c.shoreOut)) << c.desup;
        EXPECT_EQ(Text("F_FWG_to_BILGE"), QString::fromLatin1(c.bilge)) << c.desup;
        EXPECT_EQ(Text("FWG_vac"), QStringLiteral("27.2 in Hg")) << "in every unit system";
        // 72.25 lies exactly halfway and must round up to 72.3, while the tank symbol below takes
        // the whole number 72.
        EXPECT_EQ(Text("Z_DWT"), QStringLiteral("72.3 %"));
        EXPECT_EQ(Text("Z_shore"), QStringLiteral("60.0 %"));
        EXPECT_EQ(Text("FWG_salinity"), QStringLiteral("1.0 ppm"));
    }
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "DWT_tank")->Level(), 72);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "Shore_tank")->Level(), 60);

    // Advanced mode shows three flows, the vacuum and its line; two flows and
    // the flow marks always show.
    for (int16_t advanced : {0, -1}) {
        Advanced_Mode = advanced;
        Refresh(panel);
        for (const char *name : {"F_shore_tank_in", "F_shore_tank_out", "F_FWG_to_BILGE",
                                 "FWG_vac", "FWG_vac_line"})
            EXPECT_EQ(Item(name)->isVisible(), advanced != 0) << name;
        for (const char *name : {"F_FWG_DWT", "F_shore_tank_FWG", "FXShape1", "FXShape4"})
            EXPECT_TRUE(Item(name)->isVisible()) << name;
    }
}

TEST_F(Distiller, SalinityDumpAndTheLampsComeFromTheirOwnSources)
{
    ASSERT_NE(Open_Panel(), nullptr);
    auto *dump = Control<Tamsk3WayValve>(panel, "Tamsk3WayValve1");
    ASSERT_NE(dump, nullptr);
    // The second row sets alarm 87 without logical 119 and expects a green salinity lamp, so a
    // lamp wired to the alarm would fail. The third does the same for the tank lamp, which alarm
    // 80 alone turns red.
    const struct {
        uint8_t logical, alarm80, alarm87;
        bool bilge, tank;
        int32_t salinity, dwt;
    } cases[] = {
        {255, 0, 0, true, false, Red, Green},
        {0, 0, 255, false, true, Green, Green},
        {0, 255, 0, false, true, Green, Red},
    };
    for (const auto &c : cases) {
        STEAM_logicals[119] = c.logical;
        alarm_[80] = c.alarm80;
        alarm_[87] = c.alarm87;
        Refresh(panel);
        EXPECT_EQ(dump->Way1(), c.bilge) << int(c.logical);
        EXPECT_EQ(dump->Way3(), c.tank) << int(c.logical);
        EXPECT_EQ(Get_BackColor(Item("FWG_salinity")), c.salinity) << "by logical 119 alone";
        EXPECT_EQ(Get_BackColor(Item("Z_DWT")), c.dwt);
    }
    // Pumps from their state characters.
    State_String[250 + 38 - 1] = '3';
    State_String[250 + 39 - 1] = '0';
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn());
    // Valve 54 belongs to symbol 3. Symbol 4 shows valve 55, which stays shut and must stay red.
    Set_Valve(54, 100);
    Refresh(panel);
    EXPECT_EQ(Valve(3)->ColourOpen(), RGB(0, 255, 0));
    EXPECT_EQ(Valve(4)->ColourOpen(), RGB(255, 0, 0));
    // The sea-water inlet and brine overboard are the sea water services
    // panel's distiller valves; the central cooling's 56 and 57 move neither.
    Set_Valve(348, 100);
    Set_Valve(349, 0);
    // 56 and 57 are set opposite to 348 and 349, so a symbol that read the wrong pair would show
    // the wrong colour.
    Set_Valve(56, 0);
    Set_Valve(57, 100);
    Refresh(panel);
    EXPECT_EQ(Valve(5)->ColourClosed(), RGB(0, 255, 0));
    EXPECT_EQ(Valve(6)->ColourClosed(), RGB(255, 0, 0));
}

// ---- The stand-in at sea ---------------------------------------------------------

TEST_F(Distiller, AtSeaTheDistillerMakesWaterInService)
{
    Start_Plant_At_Sea();
    ASSERT_NE(Open_Panel(), nullptr);
    // Only the units change between the two passes, so lamps, pumps and valve colours must come
    // out the same in both.
    for (bool si : {true, false}) {
        Set_Units(si, si ? 1.0f : 14.502f);
        Refresh(panel);
        EXPECT_EQ(Get_BackColor(Item("Z_DWT")), Green);
        EXPECT_EQ(Get_BackColor(Item("FWG_salinity")), Green);
        EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
        EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn());
        EXPECT_TRUE(Control<Tamsk3WayValve>(panel, "Tamsk3WayValve1")->Way3());
        // At 99 % the green part is 0.99 * 255, rounded to 252, which leaves 3 for red.
        EXPECT_EQ(Valve(0)->ColourOpen(), RGB(3, 252, 0)) << "heating steam in (99 %)";
        EXPECT_EQ(Valve(12)->ColourOpen(), RGB(255, 0, 0)) << "shore filling shut";
        Save_Screenshot(panel, si ? QStringLiteral("Distil_at_sea_SI")
                                  : QStringLiteral("Distil_at_sea_imperial"));
    }
    Advanced_Mode = -1;
    Refresh(panel);
    // The vacuum figure comes from the running model, so only its unit is compared.
    EXPECT_EQ(Text("FWG_vac").right(6), QStringLiteral(" in Hg"));
    Save_Screenshot(panel, QStringLiteral("Distil_at_sea_advanced"));
}
