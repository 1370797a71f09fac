// The two gland steam panels: the values of the live vacuum-pump panel in
// both unit systems, its valve and pump pop-ups and navigation buttons, the
// air-ejector panel's select-only valves and its condensate button, and the
// live panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "turbines/Gland_Steam.h"
#include "turbines/Gland_Steam_Plus_Vac_Pump.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Background colour that a valve symbol is expected to take once it is selected and the panel has
// been refreshed.
constexpr int32_t Yellow = RGB(255, 255, 0);

// Set-up fills the command tables before it opens the vacuum-pump panel. The tests then write the
// global arrays, call Refresh and read the controls, since the expected texts and colours are
// those standing after a refresh.
class GlandSteam : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // The first index picks the command and the second the pump. Entry (1, 45) is the number
        // that the first START button sends, so pressing it for pump 45 must yield Pcdi(3067),
        // while pump 46 has 3070.
        Pump_DI_Table(1, 45) = 3067;
        Pump_DI_Table(3, 45) = 3066;
        Pump_DI_Table(4, 45) = 3068;
        Pump_DI_Table(1, 46) = 3070;
        // Valve 106 gets a number here and 405 gets none, yet the pop-up is expected for both.
        VV_Open_DI[106] = 3301;
        panel = Open<Gland_Steam_Plus_Vac_Pump>("Gland_Steam_Plus_Vac_Pump");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use panel
        // without a null check of their own.
        ASSERT_NE(panel, nullptr);
    }
    QString Text(const char *name) const
    {
        auto *b = Control<Value_Box>(panel, name);
        return b ? b->text() : QStringLiteral("<none>");
    }
    // The default index of -1 addresses a control that stands alone; valves and pump symbols are
    // arrays and need their number.
    void Click(QWidget *w, const char *name, int index = -1) { Click_Control(w, name, index); }

    Gland_Steam_Plus_Vac_Pump *panel = nullptr;
};

} // namespace

TEST_F(GlandSteam, ValuesInEitherUnitSystem)
{
    // These inputs are in the SI units of the second row below. 0.25 is exact in binary, so "0.3
    // Bar" also shows that a half is rounded up; in psi it is 0.25 x 14.5 = 3.6, shown as 4.
    STEAM_reals[726] = 0.25f;
    STEAM_reals[729] = 1.02f;
    STEAM_reals[837] = 0.01f;
    STEAM_reals[838] = 0.1234f;
    STEAM_reals[840] = 1.0f;
    STEAM_reals[839] = 45.2f;
    const struct {
        bool si;
        const char *seal, *vac, *out, *reg, *in;
    } cases[] = {
        // 0.01 x 7938 / 3600 = 0.02205
        {false, "4 psi", "14.8 psi  ", "0.022 lb/s", "0.272 lb/s", "2.205 lb/s"},
        {true, "0.3 Bar", "1.02 Bar", "0.010 kg/s", "0.123 kg/s", "1.000 kg/s"},
    };
    // The inputs stay the same in both passes and the unit flag alone changes the texts. The
    // regulator position has no unit, so 45.2 must read 45% each time.
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("P_steam_gland_seal"), QString::fromLatin1(c.seal));
        EXPECT_EQ(Text("P_Vac_OUT"), QString::fromLatin1(c.vac));
        EXPECT_EQ(Text("F_seal_out"), QString::fromLatin1(c.out));
        EXPECT_EQ(Text("F_seal_IN_REG"), QString::fromLatin1(c.reg));
        EXPECT_EQ(Text("F_seal_IN"), QString::fromLatin1(c.in));
        EXPECT_EQ(Text("Seal_REG_pos"), QStringLiteral("45%"));
    }
    // Both boxes had their text checked above although they are hidden: the refresh fills them all
    // the same. isVisibleTo asks about the box within the panel, whether or not the panel itself
    // is on screen.
    EXPECT_FALSE(Control<QWidget>(panel, "P_Vac_OUT")->isVisibleTo(panel));
    EXPECT_FALSE(Control<QWidget>(panel, "F_seal_IN_REG")->isVisibleTo(panel));
}

TEST_F(GlandSteam, CaptionsOfTheDrawingShowOrStayHidden)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Gland_Steam"));
    QMap<QString, bool> shown;
    // The map is keyed by caption, so where two labels share a text the last one found decides the
    // entry.
    for (QLabel *l : panel->findChildren<QLabel *>())
        shown[l->text()] = l->isVisibleTo(panel);
    // The default of false makes a caption that does not exist fail here just like a hidden one.
    for (const char *t : {"Gland Seal", "Gland Exhaust Condenser", "Gland Steam Regulator",
                          "Steam Flow", "Gland Seal Drains", "Equalising Connection",
                          "To steam side of main condenser"})
        EXPECT_TRUE(shown.value(QString::fromLatin1(t), false)) << t;
    for (const char *t : {"Main Vac Pumps", "No 1", "No 2", "Main Condenser", "LP Turbine",
                          "0 kg / hr", "151 + 50   kg / hr"}) {
        // Without this check a caption missing from the panel would pass as hidden, because
        // value() returns false for an unknown key.
        ASSERT_TRUE(shown.contains(QString::fromLatin1(t))) << t;
        EXPECT_FALSE(shown.value(QString::fromLatin1(t))) << t;
    }
    EXPECT_EQ(Control<QPushButton>(panel, "Command5")->text(), QStringLiteral("Conden -sate"));
    EXPECT_EQ(Control<QPushButton>(panel, "Command2")->text(), QStringLiteral("T/bines + Feed"));
}

TEST_F(GlandSteam, ValvesShowTheirStateAndAClickOpensTheValvePopUp)
{
    // Position 0 must give the red closed colour, and 99 must already give the green open colour
    // without reaching 100.
    Valve_Position[2] = 0;
    Valve_Position[9] = 99;
    Refresh(panel);
    auto *v2 = Control<TamskValveV1_2>(panel, "valve", 2);
    EXPECT_EQ(v2->ColourClosed(), RGB(255, 0, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "valve", 9)->ColourOpen(), RGB(3, 252, 0));

    for (int16_t n : {106, 405}) {
        Click(panel, "valve", n);
        auto *popup = Panel_As<Valve_Control>("Valve_Control");
        ASSERT_NE(popup, nullptr) << n;
        EXPECT_TRUE(popup->isVisible()) << n;
        EXPECT_TRUE(popup->DI_Text_label->text().endsWith(QStringLiteral("(%1)").arg(n)))
            << popup->DI_Text_label->text().toStdString();
        // Unloading here means that the second pass finds a pop-up made by its own click and not
        // the one left by valve 106.
        Unload_Panel("Valve_Control");
    }
    // The loop ended on valve 405, so 106 is clicked again to make it the selected one before its
    // background is read.
    Click(panel, "valve", 106);
    Refresh(panel);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "valve", 106)->BackColour(), Yellow);
}

TEST_F(GlandSteam, VacuumPumpSymbolsOpenThePumpPopUpAndTheFanOpensNothing)
{
    const struct {
        int symbol;
        int16_t pump;
        const char *title;
    } cases[] = {{5, 45, " Main Vac Pump 1"}, {6, 46, " Main Vac Pump 2"}};
    // The pop-up is not unloaded between the passes, so the second one also shows an open pop-up
    // changing over from pump 45 to pump 46.
    for (const auto &c : cases) {
        Click(panel, "TamskPump1", c.symbol);
        auto *popup = Panel_As<Pump_Control>("Pump_Control");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(Popup_Pump, c.pump);
        EXPECT_LE(Popup_Pump_2, 0);
        EXPECT_EQ(popup->DI_Text_label->text(), QString::fromLatin1(c.title));
        EXPECT_TRUE(popup->sbyPUMP[0]->isVisibleTo(popup)) << "standby shown";
        EXPECT_FALSE(popup->ONpump[1]->isVisibleTo(popup)) << "no second pump";
    }
    // The loop left the pop-up on pump 46, whose START number is 3070. Symbol 5 brings it back to
    // pump 45, and the record is cleared so that the list compared below holds this one press.
    Click(panel, "TamskPump1", 5);
    sender.sent.clear();
    QTest::mouseClick(Panel_As<Pump_Control>("Pump_Control")->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(3067)});

    // A pop-up still open from the clicks above would hide whether symbol 10 opens one.
    Unload_Panel("Pump_Control");
    Click(panel, "TamskPump1", 10);
    EXPECT_EQ(Panel("Pump_Control"), nullptr);
    // The refresh leaves the pump symbols as drawn.
    State_String[250 + 45 - 1] = '3';
    Refresh(panel);
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 5)->PumpOn());
}

TEST_F(GlandSteam, NavigationButtonsShowTheirPanelAtThisPanelsLeft)
{
    // Word 19 picks the target of Command5: 1 leads to Condensate_4 and 0 to
    // Condensate_with_VAC_Pumps.
    const struct {
        const char *button;
        int16_t variant;
        const char *target;
    } cases[] = {
        {"Command5", 1, "Condensate_4"},
        {"Command5", 0, "Condensate_with_VAC_Pumps"},
        {"Command2", 0, "Turbines_and_Aux_Steam"},
    };
    for (const auto &c : cases) {
        // Hiding everything first means that a target seen afterwards was shown by this pass's
        // click and not by an earlier one.
        Hide_All_Panels();
        Show_And_Start(panel);
        Set_Left(panel, 1815);
        // The left edge is read back so that the target is compared with where the panel really
        // stands, not with the requested 1815.
        const double left = Left_Of(panel);
        STEAM_words[19] = c.variant;
        Click(panel, c.button);
        QWidget *t = Panel(QString::fromLatin1(c.target));
        ASSERT_NE(t, nullptr) << c.target;
        EXPECT_TRUE(t->isVisible()) << c.target;
        EXPECT_TRUE(Timer1_Enabled(t)) << c.target;
        EXPECT_NEAR(Left_Of(t), left, 75) << c.target;
        // Hide_All_Panels hides the gland panel of the configured variant:
        // with air ejectors configured this one stays under the target.
        EXPECT_EQ(panel->isVisible(), c.variant == 1) << c.target;
    }
    STEAM_words[19] = 0;
}

TEST_F(GlandSteam, TheAirEjectorPanelSelectsAValveWithoutAPopUp)
{
    // The fixture's own panel is open as well, so each lookup in this test names the air-ejector
    // window explicitly.
    auto *air = Open<Gland_Steam>("Gland_Steam");
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->windowTitle(), QStringLiteral("Gland Steam System"));
    EXPECT_EQ(Control<Shape>(air, "Loop_Seal_shape")->FillColor(), Background_Colour);
    STEAM_reals[726] = 0.25f;
    Refresh(air);
    EXPECT_EQ(Control<Value_Box>(air, "P_steam_gland_seal")->text(), QStringLiteral("4 psi"));
    // Checked before the click, so that the yellow found later can be put down to the selection.
    EXPECT_NE(Control<TamskValveV1_2>(air, "valve", 8)->BackColour(), Yellow);
    Click(air, "valve", 8);
    EXPECT_EQ(Selected_Valve, 8);
    EXPECT_EQ(Panel("Valve_Control"), nullptr) << "no pop-up";
    Refresh(air);
    EXPECT_EQ(Control<TamskValveV1_2>(air, "valve", 8)->BackColour(), Yellow);
    EXPECT_EQ(Control<TamskValveV1_2>(air, "valve", 9)->BackColour(), Background_Colour);

    // With word 19 at 1, Command1 here leads to the same panel as Command5 does on the vacuum-pump
    // panel.
    STEAM_words[19] = 1;
    Click(air, "Command1");
    EXPECT_TRUE(Panel("Condensate_4") && Panel("Condensate_4")->isVisible());
    STEAM_words[19] = 0;
}

TEST_F(GlandSteam, AtSeaTheSealHeaderIsFedAndAVacuumPumpStartsFromThePopUp)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Set_SI_Units(true);
    Refresh(panel);
    EXPECT_EQ(Text("Seal_REG_pos"), QStringLiteral("45%"));
    EXPECT_EQ(Text("F_seal_IN"), QStringLiteral("0.072 kg/s"));
    // The list belongs to the air-ejector panel but is applied to the other one, so a number added
    // to it needs a symbol on both.
    for (int16_t n : Gland_Steam::Valves) {
        EXPECT_EQ(Control<TamskValveV1_2>(panel, "valve", n)->ColourOpen(), RGB(3, 252, 0))
            << "valve " << n << " open";
    }
    Save_Screenshot(panel, "Gland_Steam_Plus_Vac_Pump_at_sea");

    // The state character is read instead of the symbol, which this panel's refresh leaves as
    // drawn. It must go from '1' to '3' after START and one Tick.
    EXPECT_EQ(State_Char(250 + 46), '1') << "No 2 on standby";
    Click(panel, "TamskPump1", 6);
    QTest::mouseClick(Panel_As<Pump_Control>("Pump_Control")->ONpump[0], Qt::LeftButton);
    Tick();
    EXPECT_EQ(State_Char(250 + 46), '3');
}
