// The stand-alone main-turbine panel: opened by name; the throttle sliders
// following the console potentiometers; which symbol opens which pop-up on
// which model valve or channel; its own pressure pictures in both unit
// systems; advanced mode; the roll-over and guardian buttons; the throttle
// bodies and regulators; the height from the host window's width.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "ConsoleImages.h"
#include "FormLayouts.h"
#include "TamskValveV1_2.h"
#include "Bench_Model.h"
#include "Trend_Windows.h"
#include "Valve_Control_POTS.h"
#include "turbines/Main_Turbines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

// The fixture keeps one panel pointer that the helpers below search. It stays null until
// Open_Panel runs, so each test opens the panel before it uses C, Text, Click_Valve or Shown.
class MainTurbines : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        Register_Trend_Windows();
        // The outputs are a global array, so they are zeroed before and after each test; otherwise
        // a lamp set by one test would still burn in the next.
        std::memset(DO, 0, sizeof DO);
        // Every valve gets its own number, 112 getting 3312 for example, so a mix-up of two valves
        // cannot go unnoticed. The highest, 3800, fits in 16 bits.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(3200 + v);
    }
    void TearDown() override
    {
        std::memset(DO, 0, sizeof DO);
        Bench().V_ahead_pos = 0;
        Panel_Fixture::TearDown();
    }
    // The two rights flags are set before the panel is made because some controls take their
    // visibility from them at load. A test may change the flags again afterwards for handlers that
    // look at them on each click. The result can be null, so callers assert on it.
    Main_Turbines *Open_Panel(bool instructor = true, bool trainer = true)
    {
        Instructor_PC = VB_Flag(instructor);
        Part_Task_Trainer = VB_Flag(trainer);
        panel = Open<Main_Turbines>("Main_Turbines");
        return panel;
    }
    // An index of -1 stands for a control that is not a member of a control array.
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    // A readout may be a line edit or a label. The line edit is tried first, and the name must
    // belong to one of the two.
    QString Text(const char *name) const
    {
        if (auto *b = C<QLineEdit>(name))
            return b->text();
        return C<QLabel>(name)->text();
    }
    void Click_Valve(int n) { QTest::mouseClick(C("valve", n), Qt::LeftButton); }
    // isVisibleTo asks whether the control would show if the panel did, so the answer does not
    // depend on the panel itself being on the screen.
    bool Shown(const char *name, int index = -1) const { return C(name, index)->isVisibleTo(panel); }

    Main_Turbines *panel = nullptr;
};

} // namespace

TEST_F(MainTurbines, OpensByNameOnlyWithItsCaptionAndLayoutSlot)
{
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Main Turbines"));
    EXPECT_EQ(Layout_Slot_Of(QStringLiteral("Main_Turbines")), 8);
    EXPECT_TRUE(Form_Layouts[8].Recorded);
    EXPECT_FALSE(Shown("HScroll1"));
    EXPECT_FALSE(Shown("HScroll2"));
    EXPECT_FALSE(Shown("valve", 405));
}

TEST_F(MainTurbines, FirstRefreshBringsTheThrottleSlidersToTheConsolePotentiometers)
{
    // A slider stands at four times its potentiometer: 125 gives 500 and 31 gives 124.
    Pot_Positions[17] = 125;
    Pot_Positions[18] = 31;
    Open_Panel(false, false);
    ASSERT_NE(panel, nullptr);
    // Messages sent while the panel loads are dropped, so only those of the refresh are counted.
    sender.sent.clear();
    Refresh(panel);
    EXPECT_EQ(panel->HScroll1->value(), 500);
    EXPECT_EQ(panel->HScroll2->value(), 124);
    EXPECT_EQ(Pressed(), (QStringList{"#setAI#00017#00125#", "#setAI#00018#00031#"}));
    // The model's ahead position is a tenth of the slider value, 500 giving 50.
    EXPECT_FLOAT_EQ(Bench().V_ahead_pos, 50);
    EXPECT_EQ(Pot_Changed[17], 0);
    // No new change: nothing more is sent.
    sender.sent.clear();
    Refresh(panel);
    EXPECT_TRUE(Pressed().isEmpty());
    // A slider value sends a quarter of itself, halves to even.
    panel->HScroll1->setValue(10);
    panel->HScroll2->setValue(1000);
    // No refresh is needed here, since changing a slider sends by itself. 10 / 4 is 2.5 and goes
    // out as 2, while 1000 / 4 is exactly 250.
    EXPECT_EQ(Pressed(), (QStringList{"#setAI#00017#00002#", "#setAI#00018#00250#"}));
    // The position comes from the slider and not from the rounded number that was sent: 10 gives
    // 1, whereas the sent 2 would lead back to slider value 8 and give 0.8.
    EXPECT_FLOAT_EQ(Bench().V_ahead_pos, 1);
}

TEST_F(MainTurbines, SymbolsOpenThePopUpOfTheirModelValveOrChannel)
{
    ASSERT_NE(Open_Panel(false, false), nullptr);
    // The loop walks the panel's own table, so a row added there is tested without a change here.
    for (const Main_Turbines::Valve_Row &v : Main_Turbines::Valve_Table) {
        if (v.symbol == 7)
            continue; // needs rights: below
        // The pop-up of the previous row is unloaded first; left open, it would satisfy the check
        // even if this click did nothing.
        Unload_Panel(QStringLiteral("Valve_Control"));
        Click_Valve(v.symbol);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << v.symbol;
        EXPECT_EQ(Selected_Valve, v.valve) << v.symbol;
    }
    // The warming-through valve with rights only.
    Unload_Panel(QStringLiteral("Valve_Control"));
    // The selection is emptied so that the 287 checked below can only come from the click made
    // with rights.
    Selected_Valve = No_Valve_Selected;
    Click_Valve(7);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // The panel is already open, so this shows that the click handler reads the flag at the moment
    // of the click. The trainer flag is enough without the instructor's.
    Part_Task_Trainer = VB_Flag(true);
    Click_Valve(7);
    EXPECT_EQ(Selected_Valve, 287);

    // The drains and spares open the pop-up on the valve selected before.
    for (int n : {12, 16, 27, 28}) {
        // Symbol 1 selects valve 112 anew on each round, giving a known earlier selection that the
        // second click must leave alone.
        Click_Valve(1);
        Click_Valve(n);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_EQ(Selected_Valve, 112) << n;
    }
    // The throttle bodies: the throttle notice.
    for (int n : {0, 11}) {
        Unload_Panel(QStringLiteral("Valve_Control_Throttling"));
        Click_Valve(n);
        EXPECT_NE(Shown_Popup("Valve_Control_Throttling"), nullptr) << n;
    }
}

TEST_F(MainTurbines, RegulatorsOpenTheirPopUpOnTheirChannelTheManualThrottlesReversed)
{
    ASSERT_NE(Open_Panel(false, false), nullptr);
    // Each row ties a symbol to the channel that is written and to the real that is read back, and
    // the click must set both.
    for (const Main_Turbines::Regulator_Row &r : Main_Turbines::Regulators) {
        Click_Valve(r.symbol);
        auto *pots = qobject_cast<Valve_Control_POTS *>(Shown_Popup("Valve_Control_POTS"));
        ASSERT_NE(pots, nullptr) << r.symbol;
        EXPECT_EQ(Pot_Channel, r.channel) << r.symbol;
        EXPECT_EQ(Pot_Real_Index, r.real) << r.symbol;
    }
    // The ahead manual throttle shut: opening lowers its input.
    STEAM_reals[81] = 0;
    Click_Valve(289);
    auto *pots = qobject_cast<Valve_Control_POTS *>(Shown_Popup("Valve_Control_POTS"));
    ASSERT_NE(pots, nullptr);
    sender.sent.clear();
    QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
    // The timer's handler is called directly, so the test does not have to wait for a real tick
    // before the arrow's step is sent.
    pots->Timer1_Timer();
    ASSERT_FALSE(Pressed().isEmpty());
    // Slider value 1000 sends 250 on this same channel, so 245 lies near the upper end. An
    // unreversed throttle opening from 0 would have sent a small number instead.
    EXPECT_EQ(Pressed().value(0), QStringLiteral("#setAI#00017#00245#"));
}

TEST_F(MainTurbines, PressuresTakeThePanelsOwnPicturesInEitherUnits)
{
    ASSERT_NE(Open_Panel(), nullptr);
    const struct {
        const char *box;
        int16_t real;
        int imperial, si; // decimals
    } cases[] = {{"Psteam6", 788, 0, 1},  {"Psteam10", 60, 0, 1}, {"Psteam12", 62, 0, 1},
                 {"Psteam13", 63, 1, 2},  {"Psteam14", 64, 2, 3}};
    // The value has more decimals than any of the pictures, so the number of digits shown is
    // decided by the picture alone.
    for (const auto &c : cases)
        STEAM_reals[c.real] = 0.123456f;
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        Refresh(panel);
        for (const auto &c : cases) {
            const QString t = Text(c.box);
            ASSERT_TRUE(t.endsWith(Press_Unit)) << t.toStdString();
            // The unit text changes with the unit system, so it is cut off by its current length
            // before the digits are matched.
            const QString number = t.chopped(Press_Unit.size());
            const int decimals = si ? c.si : c.imperial;
            // A picture without decimals must have no point at all, so it needs a pattern of its
            // own; the other pattern demands exactly the given number of digits.
            const QRegularExpression form(decimals
                                              ? QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(decimals)
                                              : QStringLiteral("^-?\\d+$"));
            EXPECT_TRUE(form.match(number).hasMatch()) << c.box << " " << t.toStdString();
        }
    }
    Set_SI_Units(false);
    Refresh(panel);
    // This checks the conversion as well as the picture: 0.123456 times about 14.5, the factor
    // from bar to psi, is 1.79. The two lines before also put the unit system back to imperial.
    EXPECT_EQ(Text("Psteam14"), QStringLiteral("1.79") + Press_Unit);
}

TEST_F(MainTurbines, AdvancedModeShowsAndWritesTheTurbineReadouts)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Each real has a different value, so a readout wired to the wrong one shows a wrong number.
    // 1234.56 also tests the rounding to one decimal, 1234.6.
    STEAM_reals[797] = 1234.56f;
    STEAM_reals[65] = 3400;
    STEAM_reals[69] = 2300;
    STEAM_reals[158] = 1;
    STEAM_reals[88] = 20;
    Set_SI_Units(true);
    Advanced_Mode = -1;
    Refresh(panel);
    for (const char *name : {"Mollier_Command", "Turbine_Power_frame", "Steam_Calc_command",
                             "Hsteam_LP_out", "Fsteam16"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_TRUE(Shown("Line4", 6));
    EXPECT_EQ(C<QLabel>("Power_label", 0)->text(), QStringLiteral("1234.6 kW"));
    EXPECT_EQ(Text("Hsteam10"), QStringLiteral("3400 kJ/kg"));
    EXPECT_EQ(Text("Hsteam_LP_out"), QStringLiteral("2300 kJ/kg"));
    EXPECT_EQ(Text("Fsteam_LP_out"), QStringLiteral("1.0 kg/s"));
    EXPECT_FLOAT_EQ(Bench().Fsteam[10], 20);
    EXPECT_FLOAT_EQ(Bench().Fsteam[13], 1);
    Advanced_Mode = 0;
    // The source moves from 20 to 30 before the refresh, so a model value still at 20 proves that
    // nothing was written.
    STEAM_reals[88] = 30;
    Refresh(panel);
    for (const char *name : {"Mollier_Command", "Turbine_Power_frame", "Steam_Calc_command",
                             "Hsteam_LP_out", "Fsteam16"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_FLOAT_EQ(Bench().Fsteam[10], 20) << "not written outside advanced mode";
}

TEST_F(MainTurbines, RollOverNeedsRightsAndTheGuardianAutoSendsOnAnyStation)
{
    // An input of 0 means that the click must send nothing. ONpump sends nothing even with rights,
    // OFFpump and sbyPUMP send only with them, and the guardian button sends without.
    const struct {
        const char *button;
        int index;
        bool rights;
        int input;
    } cases[] = {
        {"ONpump", 0, true, 0},    {"OFFpump", 0, false, 0},          {"OFFpump", 0, true, 291},
        {"sbyPUMP", 0, false, 0},  {"sbyPUMP", 0, true, 292},         {"AUTO_guardian_VV", -1, false, 304},
    };
    ASSERT_NE(Open_Panel(false, false), nullptr);
    for (const auto &c : cases) {
        Instructor_PC = VB_Flag(c.rights);
        sender.sent.clear();
        QTest::mouseClick(C(c.button, c.index), Qt::LeftButton);
        EXPECT_EQ(Pressed(), c.input ? QStringList{Pcdi(c.input)} : QStringList{})
            << c.button << c.rights;
    }
    // All three signals are on together, yet OFFpump must stay grey: the lamps are not simply lit
    // as a group.
    STEAM_logicals[137] = -1;
    STEAM_logicals[138] = -1;
    DO[1053] = 1;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("ONpump", 0)), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(C("OFFpump", 0)), RGB(192, 192, 192));
    EXPECT_EQ(Get_BackColor(C("sbyPUMP", 0)), RGB(255, 255, 0));
    EXPECT_EQ(Get_BackColor(C("AUTO_guardian_VV")), RGB(255, 255, 0));
}

TEST_F(MainTurbines, ThrottleBodiesRegulatorsAndSelectionFollowThePlant)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // The reals are chosen so that the four regulators show four different pictures, 0 to 3. Two
    // swapped sources would therefore be caught.
    STEAM_reals[2] = 100;
    STEAM_reals[1] = 0.5f;
    STEAM_reals[81] = 40;
    STEAM_reals[367] = 1;
    STEAM_reals[366] = 49;   // picture 1
    STEAM_reals[368] = 99.01f; // picture 3
    STEAM_reals[372] = 0.5f; // picture 0
    STEAM_reals[370] = 60;   // picture 2
    Selected_Valve = 91;
    Set_Valve(112, 100);
    Refresh(panel);
    // At 100 the first throttle body is green, while the other throttle's 0.5 is too little to
    // take its body out of red.
    EXPECT_EQ(C<TamskValveV1_2>("valve", 0)->BodyColour(), RGB(0, 255, 0));
    EXPECT_EQ(C<TamskValveV1_2>("valve", 11)->BodyColour(), RGB(255, 0, 0));
    EXPECT_EQ(Text("VV_pos_throttle_ahead"), QStringLiteral("100 %"));
    EXPECT_EQ(C<TamskValveV1_2>("valve", 289)->ColourClosed(), RGB(153, 102, 0));
    EXPECT_EQ(C<TamskValveV1_2>("valve", 109)->ColourClosed(), RGB(252, 3, 0));
    EXPECT_EQ(C<TamskValveV1_2>("valve", 91)->BackColour(), RGB(255, 255, 0));
    EXPECT_EQ(Shown_Element(panel, "Reg_875_35"), 1);
    EXPECT_EQ(Shown_Element(panel, "Dump_35"), 3);
    EXPECT_EQ(Shown_Element(panel, "Reg_IP"), 0);
    EXPECT_EQ(Shown_Element(panel, "Reg_HP"), 2);
    // The IP regulator's pictures stand on one another.
    const TwipsRect first = Get_Twips(C("Reg_IP", 0));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(Get_Twips(C("Reg_IP", k)).Left, first.Left);
        EXPECT_DOUBLE_EQ(Get_Twips(C("Reg_IP", k)).Top, first.Top);
    }
}

TEST_F(MainTurbines, ItsHeightIsPointEightFiveOfWhatTheHostWindowsWidthGivesAndItsLeftStays)
{
    auto *host = new QWidget;
    host->setObjectName("frm_HOST_NOT_MDI");
    Note_Window(host);
    ASSERT_NE(Open_Panel(), nullptr);
    QWidget *menu = Panel("Menus_form");
    // The proportion is taken from the recorded layout, not from the window, which is about to be
    // resized.
    const double aspect = double(Form_Layouts[8].Height) / Form_Layouts[8].Width;
    Set_Left(panel, 2500);
    // The host is 800 pixels wider than the menu. At 15 twips to the pixel that leaves about 12000
    // twips, of which 0.85 is 10200, and the height is that width times the proportion.
    host->resize(Pixels_X(Width_Of(menu)) + 800, 300);
    // The size asked for here must not survive: the panel works out its own from the host. Only
    // the left edge of 2500 is kept.
    Resize_Window_Twips(panel, 9000, 4000);
    EXPECT_NEAR(Height_Of(panel), (Inner_Width_Twips(host) - Width_Of(menu)) * 0.85 * aspect, 40);
    EXPECT_NEAR(Height_Of(panel) / Width_Of(panel), aspect, 0.01) << "the rescale's proportion";
    EXPECT_NEAR(Left_Of(panel), 2500, 40);
    EXPECT_NEAR(Top_Of(panel), Mimic_Panel::Panel_Top(), 40);
}

TEST_F(MainTurbines, NavigationLeavesThisPanelUnderItsTargetAndTheExhaustOpensItsAlarm)
{
    const struct {
        const char *button;
        int16_t variant; // STEAM_words(19)
        const char *target;
    } cases[] = {
        {"Command1", 0, "Turbines_and_Aux_Steam"}, {"Command2", 0, "Stbd_Boiler"},
        {"Command4", 0, "Port_Boiler"},           {"Command3", 1, "Condensate_4"},
        {"Command10", 0, "Condensate_with_VAC_Pumps"}, {"Mollier_Command", 0, "Mollier"},
    };
    for (const auto &c : cases) {
        ASSERT_NE(Open_Panel(), nullptr);
        Advanced_Mode = -1;
        // The Mollier button shows only in advanced mode, and only after a refresh, so both come
        // before the click.
        Refresh(panel);
        // The plant variant is set after the refresh, just before the click that may depend on it.
        STEAM_words[19] = c.variant;
        QTest::mouseClick(C(c.button), Qt::LeftButton);
        QWidget *target = Shown_Popup(c.target);
        ASSERT_NE(target, nullptr) << c.button;
        EXPECT_TRUE(Timer1_Enabled(target)) << c.target;
        EXPECT_TRUE(panel->isVisible()) << c.button << ": this panel stays";
        // The tolerance is five pixels of 15 twips each.
        EXPECT_NEAR(Left_Of(target), Left_Of(panel), 5 * 15.0) << c.target;
        // All panels are hidden before the next round, so a target left over from this one cannot
        // pass for the next.
        Hide_All_Panels();
    }
    Advanced_Mode = 0;

    ASSERT_NE(Open_Panel(), nullptr);
    QTest::mouseClick(C("Tsteam_LP_out"), Qt::LeftButton);
    ASSERT_NE(Shown_Popup("Alarm_set_point"), nullptr);
    EXPECT_EQ(Setpoint_Alarm_H, 89);
    // One sum stands for three checks: alarm 89 is the high limit only, and the other three limits
    // have no alarm.
    EXPECT_EQ(Setpoint_Alarm_HH + Setpoint_Alarm_L + Setpoint_Alarm_LL, 0);
}

TEST_F(MainTurbines, TheInstructorsSteamPipesAndThrottlePositionsFollowTheRightsAtLoad)
{
    for (bool rights : {false, true}) {
        ASSERT_NE(Open_Panel(rights, false), nullptr);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(Shown("Steam_pipe", i), rights) << i;
        EXPECT_EQ(Shown("VV_pos_throttle_ahead"), rights);
        EXPECT_EQ(Shown("VV_pos_throttle_astern"), rights);
        // The rights count at load, so the panel has to be unloaded for the second round to build
        // it anew with the other setting.
        Unload_Panel(QStringLiteral("Main_Turbines"));
    }
}
