// The ballast panel: the symbol-to-valve rule, the disabled symbols, the grey
// pump-room valves, the pumps' pop-ups, the tank levels and "Bunkers" over it.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "auxiliary/Ballast_BULK.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the ballast panel as a station that is neither instructor nor part-task trainer, and
// checks which pop-ups its symbols open, how they are coloured and what the pumps send. SetUp
// opens the panel, then each test clicks a control by name and index or writes model values and
// calls Refresh before reading colours and labels. Results come back through the pop-ups, the
// recorded messages and shared globals such as Selected_Valve and Popup_Pump.
constexpr int32_t Grey = 0x808080;
constexpr int32_t Yellow = RGB(255, 255, 0);

class BallastBULK : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // Both flags are cleared before Open, so the panel loads with these rights already in
        // force.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
        panel = Open<Ballast_BULK>("Ballast_BULK");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    TamskValveV1_2 *Valve(int i) const { return Control<TamskValveV1_2>(panel, "valve", i); }
    QString Label(const char *name, int index) const
    {
        return Control<QLabel>(panel, name, index)->text();
    }
    Ballast_BULK *panel = nullptr;
};

} // namespace

TEST_F(BallastBULK, SymbolsOpenTheirModelValveAndDisabledOnesNothing)
{
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Ballast"));
    // Two offsets are at work: symbols 2, 5 and 29 add 300 (5 gives 305), while 30 and 33 add 333
    // (30 gives 363).
    const struct {
        int symbol;
        int16_t valve; // -1: disabled
    } cases[] = {{5, 305}, {2, 302}, {29, 329}, {30, 363}, {33, 366}, {6, -1},
                 {1, -1},  {11, -1}, {31, -1},  {34, -1}};
    for (const auto &c : cases) {
        // Closes the pop-up and clears the selection of the previous case, which would otherwise
        // pass for the result of this click.
        Unload_Panel("Valve_Control");
        Selected_Valve = No_Valve_Selected;
        Click("valve", c.symbol);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        EXPECT_EQ(popup != nullptr, c.valve >= 0) << c.symbol;
        if (c.valve >= 0) {
            EXPECT_EQ(Selected_Valve, c.valve) << c.symbol;
            EXPECT_TRUE(popup->DI_Text_label->text().endsWith(QStringLiteral("(%1)").arg(c.valve)))
                << popup->DI_Text_label->text().toStdString();
        } else {
            EXPECT_EQ(Selected_Valve, No_Valve_Selected) << c.symbol;
        }
    }
    // Another station in control: the message and nothing more.
    Unload_Panel("Valve_Control");
    Control_PC_Number = int16_t(This_PC_number + 1);
    Click("valve", 5);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // Nothing in this test empties the list, so a count of one also shows that the clicks on
    // disabled symbols above raised no message.
    EXPECT_EQ(boxes.boxes.size(), 1);
    Control_PC_Number = This_PC_number;
}

TEST_F(BallastBULK, DisabledSymbolsAreNeverColouredAndPumpRoomValvesStayGrey)
{
    const int32_t before = Valve(6)->ColourClosed();
    for (int16_t p : {0, 100}) {
        // 306 is the valve symbol 6 would have by the add-300 rule, so a change there would show
        // up as a colour on the disabled symbol. 302 moves along as the enabled counterpart.
        Set_Valve(306, p);
        Set_Valve(302, p);
        Refresh(panel);
        EXPECT_EQ(Valve(6)->ColourClosed(), before) << p;
        EXPECT_EQ(Valve(6)->BackColour(), Grey);
    }
    // The loop ended with valve 302 at 100, hence green here.
    EXPECT_EQ(Valve(2)->ColourClosed(), RGB(0, 255, 0));
    EXPECT_EQ(Valve(2)->BackColour(), Grey);
    EXPECT_EQ(Valve(30)->BackColour(), Grey);
    EXPECT_NE(Valve(20)->BackColour(), Grey);
    // Selecting the valve outranks the grey: yellow after the next refresh, and grey again once
    // the pop-up is unloaded and the panel refreshed.
    Click("valve", 2);
    Refresh(panel);
    EXPECT_EQ(Valve(2)->BackColour(), Yellow);
    Unload_Panel("Valve_Control");
    Refresh(panel);
    EXPECT_EQ(Valve(2)->BackColour(), Grey);
    EXPECT_EQ(Control<Shape>(panel, "Shape27")->FillColor(), Background_Colour);
}

TEST_F(BallastBULK, PumpPopUpsWithoutStandbyPumpTwoWithItsOwnInputs)
{
    const struct {
        int symbol;
        int16_t pump;
    } cases[] = {{0, 27}, {1, 42}};
    for (const auto &c : cases) {
        Click("TamskPump1", c.symbol);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << c.symbol;
        EXPECT_EQ(Popup_Pump, c.pump);
        EXPECT_LE(Popup_Pump_2, 0);
        EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup));
    }
    // Still the pop-up of the last case, pump 42, so the two sent messages below belong to that
    // pump.
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    EXPECT_EQ(popup->DI_Text_label->text(), QStringLiteral(" Ballast Pump # 2"));
    sender.sent.clear();
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    QTest::mouseClick(popup->OFFpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), (QStringList{QStringLiteral("#SET_PCDI#03031#"),
                                      QStringLiteral("#SET_PCDI#03030#")}));
}

TEST_F(BallastBULK, TankLevels)
{
    const struct {
        float fraction;
        const char *text;
    } wings[] = {{0.456f, "45.6 %"}, {1.2f, "100.0 %"}, {0.0f, "0.0 %"}, {1.0f, "100.0 %"},
                 {-0.05f, "-5.0 %"}};
    // The wing tanks arrive as fractions and are shown times 100 with one decimal. Only the top is
    // limited: 1.2 shows 100.0 %, but -0.05 shows -5.0 %.
    for (const auto &w : wings) {
        for (int n = 843; n <= 850; ++n)
            STEAM_reals[n] = w.fraction;
        Refresh(panel);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(Label("Z_wing_port", i), QString::fromLatin1(w.text)) << w.fraction << i;
            EXPECT_EQ(Label("Z_wing_stbd", i), QString::fromLatin1(w.text)) << w.fraction << i;
        }
    }
    // These four reals are already percentages and are only rounded, so 80.04 shows 80.0 %.
    STEAM_reals[235] = 55.55f;
    STEAM_reals[236] = 12.0f;
    STEAM_reals[240] = 80.04f;
    STEAM_reals[241] = 0.0f;
    Refresh(panel);
    EXPECT_EQ(Label("ZHO_deep", 1), QStringLiteral("55.6 %"));
    EXPECT_EQ(Label("ZHO_deep", 2), QStringLiteral("12.0 %"));
    EXPECT_EQ(Label("ZDO_double_bottom", 1), QStringLiteral("80.0 %"));
    EXPECT_EQ(Label("ZDO_double_bottom", 2), QStringLiteral("0.0 %"));
}

TEST_F(BallastBULK, BunkersOpensOverTheBallastPanel)
{
    // Moves the panel to a known place, so that Bunkers opening at the same left shows it follows
    // this panel.
    Set_Left(panel, 1815);
    const double left = Left_Of(panel);
    Click("Ballast_cmd");
    QWidget *bunkers = Panel(QStringLiteral("Bunkers"));
    ASSERT_NE(bunkers, nullptr);
    EXPECT_TRUE(bunkers->isVisible());
    EXPECT_TRUE(Timer1_Enabled(bunkers));
    EXPECT_NEAR(Left_Of(bunkers), left, 75);
    EXPECT_TRUE(panel->isVisible()) << "the ballast panel stays open behind it";
}
