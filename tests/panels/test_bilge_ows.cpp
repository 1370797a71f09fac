// The bilge and oily-water separator panel: valve clicks by the station's
// rights, the two pumps' pop-ups, the alarm rows of the boxes, the well
// colours, the tanks, the separator lines and the way to the fire main.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "Alarm_Windows.h"
#include "DeviVuzPump.h"
#include "Screenshots.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Value_Box.h"
#include "auxiliary/Bilge_OWS.h"

#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// Drives the bilge and oily-water separator panel and checks its clicks, box colours and texts,
// separator lines and the change to the fire main. SetUp registers the alarm windows and opens the
// panel, and leaves the station's rights to the tests that depend on them. Tests write the model
// arrays, alarm_ or State_String, call Refresh, and read the controls. Click tests instead look
// for the pop-up and the global it was opened with. The last test runs the same panel against the
// started plant rather than hand-set values.
class BilgeOWS : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        panel = Open<Bilge_OWS>("Bilge_OWS");
        ASSERT_NE(panel, nullptr);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    Value_Box *Box(const char *name) const { return Control<Value_Box>(panel, name); }
    Bilge_OWS *panel = nullptr;
};

} // namespace

TEST_F(BilgeOWS, ValveClicksByTheStationsRightsWithoutAControlPCCheck)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Bilge system"));
    Control_PC_Number = 3; // another station has the control: no check here
    const struct {
        bool instructor;
        int16_t n;
        bool opens;
    } cases[] = {
        {false, 537, true}, {false, 525, true}, {false, 538, false}, {false, 539, false},
        {true, 538, true},  {true, 539, true},
    };
    // Each case sets the rights afresh and removes the last pop-up and selection. Valves 537 and
    // 525 open on a student station, while 538 and 539 open only with the instructor flag set.
    for (const auto &c : cases) {
        Instructor_PC = c.instructor ? -1 : 0;
        Part_Task_Trainer = 0;
        Unload_Panel("Valve_Control");
        Selected_Valve = No_Valve_Selected;
        Click("valve", c.n);
        EXPECT_EQ(Shown_Popup("Valve_Control") != nullptr, c.opens) << c.n;
        // A refused click has to leave No_Valve_Selected in place, so the selection matches the
        // valve exactly when the pop-up opens.
        EXPECT_EQ(Selected_Valve == c.n, c.opens) << c.n;
    }
    // Control was with station 3 throughout the loop, so an empty list shows that even the refused
    // clicks gave no message.
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Control_PC_Number = This_PC_number;
    EXPECT_FALSE(Control<QWidget>(panel, "valve", 533)->isVisibleTo(panel));
}

TEST_F(BilgeOWS, TheBilgePumpsPopUpHasStandbyTheGSPumpsNot)
{
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    const struct {
        const char *symbol;
        int index;
        int16_t pump;
        bool standby;
    } cases[] = {{"Pump1", 0, 11, true}, {"TamskPump1", 1, 37, false}};
    // Both pumps leave Popup_Pump_2 at zero or below, so the standby button is what tells the two
    // pop-ups apart.
    for (const auto &c : cases) {
        Click(c.symbol, c.index);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << c.symbol;
        EXPECT_EQ(Popup_Pump, c.pump);
        EXPECT_LE(Popup_Pump_2, 0);
        EXPECT_EQ(popup->sbyPUMP[0]->isVisibleTo(popup), c.standby) << c.symbol;
    }
}

TEST_F(BilgeOWS, BoxesOpenTheSetPointEditorOnTheirRows)
{
    // Each box selects a high row and, for the four wells, a high-high row as well: zbs35 gives
    // 115 and 265. The other boxes must set the second to 0, so that no row from an earlier click
    // remains.
    const struct {
        const char *box;
        int high, highHigh;
    } cases[] = {
        {"zbs35", 115, 265}, {"zbs36", 117, 271}, {"zbs39", 114, 261}, {"zbs40", 116, 267},
        {"zbs_oil", 276, 0}, {"zbs_hold", 277, 0}, {"oil_ppm", 275, 0},
    };
    for (const auto &c : cases) {
        Unload_Panel("Alarm_set_point");
        Click(c.box);
        EXPECT_NE(Shown_Popup("Alarm_set_point"), nullptr) << c.box;
        EXPECT_EQ(Setpoint_Alarm_H, c.high) << c.box;
        EXPECT_EQ(Setpoint_Alarm_HH, c.highHigh) << c.box;
    }
    // Removes the editor left by oil_ppm, since pbs52 is expected to open none.
    Unload_Panel("Alarm_set_point");
    Click("pbs52");
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);
}

TEST_F(BilgeOWS, WellColoursTanksAndTheMonitor)
{
    // zbs35: logical 134, alarm 115.
    STEAM_reals[331] = 22.4f;
    // The logical outranks the alarm: with it set the well is red with white figures whether or
    // not the alarm is on. The alarm alone gives 0x80FF, which is orange because red is the low
    // byte (red 255, green 128), and neither gives green.
    const struct {
        bool logical, alarm;
        int32_t back, fore;
    } wells[] = {
        {true, true, 0xFF, 0xFFFFFF}, {true, false, 0xFF, 0xFFFFFF},
        {false, true, 0x80FF, 0},     {false, false, 0xC000, 0},
    };
    for (const auto &w : wells) {
        STEAM_logicals[134] = w.logical ? 1 : 0;
        alarm_[115] = w.alarm ? 255 : 0;
        Refresh(panel);
        EXPECT_EQ(Get_BackColor(Box("zbs35")), w.back) << w.logical << w.alarm;
        EXPECT_EQ(Get_ForeColor(Box("zbs35")), w.fore) << w.logical << w.alarm;
        EXPECT_EQ(Box("zbs35")->text(), QStringLiteral("22 %"));
    }

    const struct {
        float value;
        const char *text;
        int level;
    } tanks[] = {{104.6f, "100 %", 100}, {-3.0f, "0 %", 0}, {35.4f, "35 %", 35}};
    // Tank values are held to 0 to 100 for both the text and the symbol's level: 104.6 gives 100,
    // -3 gives 0, and 35.4 rounds to 35.
    for (const auto &t : tanks) {
        STEAM_reals[337] = STEAM_reals[338] = t.value;
        Refresh(panel);
        EXPECT_EQ(Box("zbs_oil")->text(), QString::fromLatin1(t.text)) << t.value;
        EXPECT_EQ(Box("zbs_hold")->text(), QString::fromLatin1(t.text)) << t.value;
        EXPECT_EQ(Control<TamskValveV1_2>(panel, "Bilge_oil_Tank")->Level(), t.level);
        EXPECT_EQ(Control<TamskValveV1_2>(panel, "Bilge_Holding_Tank")->Level(), t.level);
    }
    // Only the oil tank's row is raised; the holding tank uses row 277 and must stay green.
    alarm_[276] = 255;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Box("zbs_oil")), RGB(255, 0, 0));
    EXPECT_EQ(Get_BackColor(Box("zbs_hold")), RGB(0, 255, 0));

    STEAM_reals[339] = 14.6f;
    // The value stays at 14.6, shown as 15 ppm, in both passes, so the colour of the box and its
    // shape comes from alarm 275 and not from the figure.
    for (bool present : {true, false}) {
        alarm_[275] = present ? 255 : 0;
        Refresh(panel);
        EXPECT_EQ(Box("oil_ppm")->text(), QStringLiteral("15 ppm"));
        EXPECT_EQ(Get_BackColor(Box("oil_ppm")), present ? 0xFF : 0xFF00);
        EXPECT_EQ(Control<Shape>(panel, "oil_ppm_shape")->FillColor(), present ? 0xFF : 0xFF00);
    }
    STEAM_reals[335] = 2.0f;
    // The unit is switched before the refresh that writes the text, which then reads in Bar.
    Set_SI_Units(true);
    Refresh(panel);
    EXPECT_EQ(Box("pbs52")->text(), QStringLiteral("2.0 Bar"));
}

TEST_F(BilgeOWS, TheSeparatorLinesShowWhileTheBilgePumpIsOnStandby)
{
    const struct {
        char code;
        bool shown;
    } cases[] = {{'0', false}, {'1', true}, {'2', true}, {'3', false}};
    for (const auto &c : cases) {
        // Pump 11's character, at position 250 + 11 counted from one, so index 260 here. Codes 1
        // and 2 both show the six lines; 0 and 3 hide them.
        State_String[250 + 11 - 1] = c.code;
        Refresh(panel);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Control<QWidget>(panel, "OWS_line", i)->isVisibleTo(panel), c.shown)
                << c.code << " line " << i;
    }
}

TEST_F(BilgeOWS, FireMainShowsTheFireMainPanelAtThisPanelsLeft)
{
    // A left set by the test, read back and compared with the fire main's, shows that the new
    // panel takes over this one's position.
    Set_Left(panel, 1815);
    const double left = Left_Of(panel);
    Click("Command6");
    QWidget *fire = Panel(QStringLiteral("Fire_Main"));
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->isVisible());
    EXPECT_TRUE(Timer1_Enabled(fire));
    EXPECT_NEAR(Left_Of(fire), left, 75);
    // The fire main replaces the bilge panel, which must be hidden afterwards.
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(BilgeOWS, AtSeaTheWellsAreGreenTheSeparatorLinesShowAndTheGSPumpRuns)
{
    // The plant is started before the refresh, so the values below come from it and none are set
    // by hand.
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Set_SI_Units(true);
    Refresh(panel);
    for (const char *well : {"zbs35", "zbs36", "zbs39", "zbs40"})
        EXPECT_EQ(Get_BackColor(Box(well)), 0xC000) << well;
    for (const char *lamp : {"oil_ppm", "zbs_oil", "zbs_hold"})
        EXPECT_EQ(Get_BackColor(Box(lamp)), 0xFF00) << lamp;
    EXPECT_EQ(Box("oil_ppm")->text(), QStringLiteral("5 ppm"));
    EXPECT_EQ(Box("pbs52")->text(), QStringLiteral("2.1 Bar"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Control<QWidget>(panel, "OWS_line", i)->isVisibleTo(panel)) << i;
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn());
    // State 2 goes together with the separator lines checked just above, which show for that code.
    EXPECT_EQ(Control<Pump>(panel, "Pump1", 0)->State(), 2) << "on standby";
    // Taken before the click below, because Command6 hides this panel.
    Save_Screenshot(panel, "Bilge_OWS_at_sea");

    Click("Command6");
    QWidget *fire = Panel(QStringLiteral("Fire_Main"));
    ASSERT_NE(fire, nullptr);
    // Brings the newly opened panel up to date with the plant before its pressure and pump are
    // read.
    Refresh(fire);
    EXPECT_EQ(Control<Value_Box>(fire, "pfire3")->text(), QStringLiteral("7.1 Bar"));
    EXPECT_FALSE(Control<DeviVuzPump>(fire, "TamskPump1", 0)->PumpOn());
    Save_Screenshot(fire, "Fire_Main_at_sea");
}
