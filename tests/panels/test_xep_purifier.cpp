// The LO storage and separator window: reached by its name only, its valve,
// three-way valve and separator clicks, and the refresh of its valves,
// levels, pressure, flows and the shared separator lamp.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "DeviVuzPump.h"
#include "Pump_Control.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "Value_Box.h"
#include "auxiliary/Separator_Lamp.h"
#include "auxiliary/XEP_purifier.h"

#include <QPushButton>
#include <QTest>

namespace {

// Each test gets a freshly loaded window, with the role switches and the blink phase set to zero
// first, because these are globals that would carry over from one test to the next.
class XEPPurifier : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
        Separator_Blink = 0;
        panel = qobject_cast<XEP_purifier *>(Load_Panel(QStringLiteral("XEP_purifier")));
        // A fatal failure here makes GoogleTest skip the test body, so the tests use panel without
        // checking it again.
        ASSERT_NE(panel, nullptr);
        panel->show();
    }
    void TearDown() override
    {
        Separator_Blink = 0;
        Panel_Fixture::TearDown();
    }
    // The default index is for controls that stand alone; the valves form an array and pass their
    // own index.
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    QString Text(const char *name) const { return Control<Value_Box>(panel, name)->text(); }
    TamskValveV1_2 *Valve(int k) const { return Control<TamskValveV1_2>(panel, "valve", k); }
    XEP_purifier *panel = nullptr;
};

} // namespace

TEST_F(XEPPurifier, ReachedByNameRunningFromItsFirstShowingAndLeftAloneByHiding)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("LO STORAGE & SEPARATOR SYSTEM"));
    EXPECT_TRUE(Timer1_Enabled(panel));
    Hide_All_Panels();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(Text("TLO_sump"), QStringLiteral("88 F"));
    // This real feeds ZLO_sump, as the refresh test below shows, so a TLO_sump wired to it would
    // change here.
    STEAM_reals[207] = 60;
    Refresh(panel);
    EXPECT_EQ(Text("TLO_sump"), QStringLiteral("88 F")) << "never refreshed";
}

TEST_F(XEPPurifier, ValveClicksSelectTheirValveAndTheOthersOpenNothing)
{
    const struct {
        // A valve that opens the pop-up selects 550 plus its index: index 3 gives 553 and index 20
        // gives 570.
        int k;
        int16_t selected; // -1: no pop-up
    } cases[] = {{3, 553}, {0, 550}, {11, 561}, {20, 570}, {13, -1}, {12, -1}, {17, -1}, {15, -1}};
    for (const auto &c : cases) {
        // Without this, a pop-up left from the previous case would pass for one opened by this
        // click.
        Unload_Panel("Valve_Control");
        // No case expects 551, so finding it afterwards proves that the click left the selection
        // alone.
        Selected_Valve = 551; // a selection standing from before
        Click("valve", c.k);
        EXPECT_EQ(Shown_Popup("Valve_Control") != nullptr, c.selected >= 0) << c.k;
        EXPECT_EQ(Selected_Valve, c.selected >= 0 ? c.selected : 551) << c.k;
    }
    Unload_Panel("Alarm_set_point");
    // Zlwater has to be clicked before ZLO_sump, while no set point window is open, or its lack of
    // effect could not be seen.
    Click("Zlwater");
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);
    Click("ZLO_sump");
    EXPECT_NE(Shown_Popup("Alarm_set_point"), nullptr);
    EXPECT_EQ(Setpoint_Alarm_L, 130);

    // Another station in control: the plant clicks refuse with the message.
    Unload_Panel("Valve_Control");
    // Any number but this station's own puts another one in control. The sum is an int, hence the
    // cast back.
    Control_PC_Number = int16_t(This_PC_number + 1);
    Click("valve", 3);
    Click("Tamsk3WayValve1");
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_TRUE(Pressed().isEmpty());
    // One message for each of the two refused clicks.
    EXPECT_EQ(boxes.boxes.size(), 2);
    Control_PC_Number = This_PC_number;
}

TEST_F(XEPPurifier, TheThreeWayValveSendsItsInputAndTheButtonOpensTheSeparatorsPopUp)
{
    sender.sent.clear();
    Click("Tamsk3WayValve1");
    EXPECT_EQ(Pressed(), QStringList{QStringLiteral("#SET_PCDI#00287#")});

    Click("Command2");
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup_Pump, 22);
    // Zero and negative values both pass as no second pump, and the first stand-by button must
    // then be hidden.
    EXPECT_LE(Popup_Pump_2, 0);
    EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup));
    EXPECT_EQ(Control<QPushButton>(panel, "Command2")->text(), QString());
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "Command2")), 0xC0C0C0);
}

TEST_F(XEPPurifier, TheRefreshDrawsSolenoidsThreeWayValveLevelsAndValues)
{
    // States are numbered from 1 and the string from 0, hence the minus one. States 347 to 349
    // drive valves 12 to 14, and only '1' opens a valve: '0' and '2' both leave it shut.
    State_String[347 - 1] = '1';
    State_String[348 - 1] = '0';
    State_String[349 - 1] = '2';
    VRX_logicals[1] = 1;
    STEAM_reals[737] = 42.5f;
    STEAM_reals[207] = 63.44f;
    STEAM_reals[744] = 2.0f;
    STEAM_reals[774] = 2750.0f; // a steam enthalpy: not the separator's pressure
    STEAM_reals[740] = 1.0f;
    Set_Valve(553, 100);
    Refresh(panel);
    const bool open[3] = {true, false, false};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Valve(12 + k)->OpenTopLeft(), open[k]) << 12 + k;
        EXPECT_EQ(Valve(12 + k)->OpenBtmRight(), open[k]) << 12 + k;
    }
    auto *three = Control<Tamsk3WayValve>(panel, "Tamsk3WayValve1");
    EXPECT_FALSE(three->Way1());
    EXPECT_TRUE(three->Way2());
    EXPECT_TRUE(three->Way3());
    // The logical chooses between ways 1 and 2: non-zero opens way 2, zero opens way 1. The
    // drawing follows only at the next refresh.
    VRX_logicals[1] = 0;
    Refresh(panel);
    EXPECT_TRUE(three->Way1());
    EXPECT_FALSE(three->Way2());

    // The gauge takes a whole number, so 42.5 becomes 42, while the text beside it keeps the
    // decimal.
    EXPECT_EQ(Valve(16)->Level(), 42) << "halves to even";
    EXPECT_EQ(Text("zls80"), QStringLiteral("42.5%"));
    EXPECT_EQ(Valve(17)->Level(), 63);
    EXPECT_EQ(Text("ZLO_sump"), QStringLiteral("63.4 %"));
    EXPECT_EQ(Valve(3)->ColourClosed(), RGB(0, 255, 0));

    const struct {
        bool si;
        const char *pressure, *flow;
    } units[] = {{false, "29 psi", "2.2 lb/s"}, {true, "2.0 Bar", "1.0 kg/s"}};
    // The reals hold SI values whichever units are shown: 2.0 bar is about 29 psi, and 1.0 kg/s is
    // about 2.2 lb/s.
    for (const auto &u : units) {
        Set_SI_Units(u.si);
        Refresh(panel);
        EXPECT_EQ(Text("PLS02"), QString::fromLatin1(u.pressure)) << u.si;
        EXPECT_EQ(Text("fls02"), QString::fromLatin1(u.flow)) << u.si;
    }
    // The flows and their lines show only in advanced mode, the pressure in both. Running false
    // first and true second proves that a refresh also brings hidden controls back.
    for (bool advanced : {false, true}) {
        Advanced_Mode = advanced ? -1 : 0;
        Refresh(panel);
        for (const char *name : {"fls02", "fls03", "fls10", "fls80", "fls20", "fls10_line",
                                 "fls03_line"})
            EXPECT_EQ(Control<QWidget>(panel, name)->isVisibleTo(panel), advanced) << name;
        EXPECT_TRUE(Control<QWidget>(panel, "PLS02")->isVisibleTo(panel));
    }
}

// The cases form one sequence, each starting from the phase the last one left, so their order
// matters. From 0, '4' flips the phase to -1 and lights the lamp, '5' flips it to 0 and darkens
// it, and '4' flips it back. '3' and '0' leave the phase at -1 and draw steady bright and steady
// dark.
TEST_F(XEPPurifier, TheSeparatorLampInvertsTheSharedBlinkPhase)
{
    const struct {
        char state;
        int16_t blinkAfter;
        int32_t colour;
    } cases[] = {{'4', -1, 0xFF00}, {'5', 0, 0x8000}, {'4', -1, 0xFF00},
                 {'3', -1, 0xFF00}, {'0', -1, 0x8000}};
    for (const auto &c : cases) {
        // Pump 22 has state 272, at index 271.
        State_String[250 + 22 - 1] = c.state;
        Refresh(panel);
        EXPECT_EQ(Separator_Blink, c.blinkAfter) << c.state;
        EXPECT_EQ(Control<Shape>(panel, "Shape1", 1)->FillColor(), c.colour) << c.state;
    }
}

TEST_F(XEPPurifier, AtSeaTheThreeWayClickTurnsTheSeparatorsPathOver)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(panel);
    auto *three = Control<Tamsk3WayValve>(panel, "Tamsk3WayValve1");
    EXPECT_TRUE(three->Way1()) << "on the sump at sea";
    // At 99 percent the red is 2.55, rounded to 3, and the green 252.45, rounded to 252; a valve
    // at 100 gives 0 and 255.
    EXPECT_EQ(Valve(3)->ColourClosed(), RGB(3, 252, 0)) << "inlet 553 open (packed as 99)";
    Click("Tamsk3WayValve1");
    // The click only sends an input. The plant has to run before the path turns over, and the
    // refresh then draws it.
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(three->Way2());
    EXPECT_FALSE(three->Way1());
    Click("Tamsk3WayValve1");
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(three->Way1());
}
