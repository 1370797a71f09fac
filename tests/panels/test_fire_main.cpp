// The fire main panel: which valve symbols and labels open their pop-up on a
// student and an instructor station, the fire pump's pop-up, the hidden
// valves' shapes, the pressure and the way to the general-service pump.
#include "Panel_Fixture.h"

#include "DeviVuzPump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Value_Box.h"
#include "auxiliary/Fire_Main.h"

#include <QPushButton>
#include <QTest>

namespace {

// Opens Fire_Main afresh for each test. A test either writes the plant's shared arrays, calls
// Refresh and reads the controls back, or clicks a control and looks at the pop-up and the
// selection globals.
class FireMain : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        panel = Open<Fire_Main>("Fire_Main");
        // A fatal failure here makes GoogleTest skip the test body, so the bodies can use panel
        // without a null check.
        ASSERT_NE(panel, nullptr);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    Fire_Main *panel = nullptr;
};

} // namespace

TEST_F(FireMain, ValveSymbolsAndLabelsOpenThePopUpByTheStationsRights)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("FIRE MAIN SYSTEM"));
    const struct {
        bool instructor;
        const char *control;
        int16_t n;
        bool opens;
    } cases[] = {
        {false, "valve", 575, true},     {false, "valve", 490, true},
        {false, "valve", 520, true},     {false, "valve", 521, false},
        {false, "VV_label", 522, false}, {false, "VV_label", 523, false},
        {true, "valve", 575, true},      {true, "valve", 521, true},
        {true, "VV_label", 523, true},   {true, "VV_label", 524, true},
    };
    // Each case unloads the pop-up and clears the selection before its click, so nothing left by
    // the case before can count. Valve 521 shows the rule: refused with Instructor_PC at 0, opened
    // with it at -1.
    for (const auto &c : cases) {
        Instructor_PC = c.instructor ? -1 : 0;
        Part_Task_Trainer = 0;
        Unload_Panel("Valve_Control");
        Selected_Valve = No_Valve_Selected;
        Click(c.control, c.n);
        EXPECT_EQ(Shown_Popup("Valve_Control") != nullptr, c.opens) << c.control << c.n;
        EXPECT_EQ(Selected_Valve == c.n, c.opens) << c.control << c.n;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "this station is the control PC";
    // The hidden valves have no symbol on the drawing.
    for (int n : {522, 523, 524})
        EXPECT_FALSE(Control<QWidget>(panel, "valve", n)->isVisibleTo(panel)) << n;
}

TEST_F(FireMain, TheFirePumpsPopUpHasNoStandbyAndStartsThePump)
{
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    // The pop-up's ON button presses the input stored in this table entry, so the entry is filled
    // before the click.
    Pump_DI_Table(1, 10) = 3011;
    Click("TamskPump1", 0);
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup_Pump, 10);
    EXPECT_LE(Popup_Pump_2, 0);
    EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup));
    sender.sent.clear();
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(3011)});
}

TEST_F(FireMain, TheRefreshDrawsValvesShapesPumpAndPressure)
{
    const struct {
        int16_t position;
        int32_t fill;
    } cases[] = {{40, RGB(153, 102, 0)}, {0, RGB(255, 0, 0)}, {100, RGB(0, 255, 0)}};
    // Red falls and green rises with the position: at 40, red is 255 x 0.6 = 153 and green 255 x
    // 0.4 = 102. A hidden valve's shape and a drawn valve's symbol must show the same colour.
    for (const auto &c : cases) {
        Set_Valve(523, c.position);
        Set_Valve(575, c.position);
        Refresh(panel);
        EXPECT_EQ(Control<Shape>(panel, "VV_shape", 523)->FillColor(), c.fill) << c.position;
        EXPECT_EQ(Control<TamskValveV1_2>(panel, "valve", 575)->ColourClosed(), c.fill)
            << c.position;
    }
    Set_Valve(522, 100);
    Refresh(panel);
    EXPECT_EQ(Control<Shape>(panel, "VV_shape", 522)->FillColor(), RGB(0, 255, 0));

    STEAM_reals[336] = 7.2f;
    const struct {
        bool si;
        const char *text;
    } units[] = {{true, "7.2 Bar"}, {false, "104 psi"}};
    // One stored pressure serves both texts: 7.2 bar x 14.504 is 104.4, shown as 104 psi without
    // decimals.
    for (const auto &u : units) {
        Set_SI_Units(u.si);
        Refresh(panel);
        EXPECT_EQ(Control<Value_Box>(panel, "pfire3")->text(), QString::fromLatin1(u.text));
    }
    // Pump 10's state is the character at index 259; the -1 turns the one-based pump number into a
    // zero-based index. It is the digit '3', not the number 3.
    State_String[250 + 10 - 1] = '3';
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
}

TEST_F(FireMain, GSPumpShowsTheBilgePanelAtThisPanelsLeft)
{
    Set_Left(panel, 1815);
    // Read back after the move, so the bilge panel is compared with the place this window really
    // took.
    const double left = Left_Of(panel);
    Click("Command6");
    QWidget *bilge = Panel(QStringLiteral("Bilge_OWS"));
    ASSERT_NE(bilge, nullptr);
    EXPECT_TRUE(bilge->isVisible());
    EXPECT_TRUE(Timer1_Enabled(bilge));
    EXPECT_NEAR(Left_Of(bilge), left, 75);
    EXPECT_FALSE(panel->isVisible());
}
