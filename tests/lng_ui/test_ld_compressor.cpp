// The LD compressor panel on a student station: what its buttons send, what
// its valve symbols and labels open, where "FG Bnr Mgt" leads, and what its
// refresh draws from a set LNG state.
#include "LNG_Panel_Fixture.h"

#include "DisplayUnits.h"
#include "LD_Compressor.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// Logical(7) gives "#SET_LNG#00007#TRUE#". The value is fixed because start, stop, standby and the
// trip resets each have a number of their own and are sent as TRUE.
QString Logical(int n)
{
    return QStringLiteral("#SET_LNG#%1#TRUE#").arg(n, 5, 10, QChar('0'));
}

constexpr int32_t Face = VB_Button_Face;
constexpr int32_t Green = LD_Compressor::Green;
constexpr int32_t Red = LD_Compressor::Red;
constexpr int32_t Yellow = LD_Compressor::Yellow;

} // namespace

class LD : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        panel = Open<LD_Compressor>("LD_Compressor");
        ASSERT_NE(panel, nullptr);
    }
    // An index of -1 names a control that is not in an array, such as Command3. A failed assertion
    // leaves only this helper: the failure is recorded, but the calling test goes on.
    void Click(const char *name, int index = -1)
    {
        auto *w = Control<QWidget>(panel, name, index);
        ASSERT_NE(w, nullptr) << name << "(" << index << ")";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    int32_t Back(const char *name, int index) const
    {
        return Get_BackColor(Control<QWidget>(panel, name, index));
    }
    QString Text(const char *name, int index) const
    {
        return Control<QLabel>(panel, name, index)->text();
    }
    LD_Compressor *panel = nullptr;
};

TEST_F(LD, CompressorAndTripButtonsSendTheirLogicalsOnEveryStation)
{
    // With both flags off and a PC number other than the control PC's, the buttons must still
    // send; the empty box list at the end shows that no message came up instead.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    This_PC_number = 3; // not the control PC: no check is made
    Control_PC_Number = 1;
    // The logicals run in pairs, compressor 1 on the odd number and compressor 2 on the next:
    // start 7 and 8, stop 9 and 10, up to the HP trips at 15 and 16.
    const std::vector<std::tuple<const char *, int, int>> cases = {
        {"LD_start", 1, 7}, {"LD_start", 2, 8}, {"LD_stop", 1, 9},  {"LD_stop", 2, 10},
        {"LD_sby", 1, 11},  {"LD_sby", 2, 12},  {"LP_Trip", 1, 13}, {"LP_Trip", 2, 14},
        {"HP_Trip", 1, 15}, {"HP_Trip", 2, 16},
    };
    for (const auto &[button, n, logical] : cases) {
        SCOPED_TRACE(testing::Message() << button << "(" << n << ")");
        sender.sent.clear();
        Click(button, n);
        EXPECT_EQ(Pressed(), QStringList{Logical(logical)});
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(LD, ValveSymbolsCloseAnOpenPopUpAndOnlyTheRoomsLngValvesOpenOne)
{
    // The second value says whether a click opens a pop-up for that valve. For 0, 19, 51 and 52
    // the click only closes the one already open.
    const std::vector<std::pair<int, bool>> cases = {
        {0, false},  {19, false}, {51, false}, {52, false}, {53, true}, {54, true},
        {55, true},  {56, true},  {57, true},  {59, true},  {60, true},
    };
    for (const auto &[i, opens] : cases) {
        SCOPED_TRACE(i);
        // Another valve's pop-up is open first.
        Selected_Valve = 301;
        // Cleared before the click, so a nonzero value afterwards can only come from the valve
        // symbol's handler.
        LNG_Valve_Selected = 0;
        Show_And_Start(Load_Panel(QStringLiteral("Valve_Control")));
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        Click("BV", i);
        // The cast gives null when no pop-up is shown, so the same pointer serves both the opening
        // and the closing cases.
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        EXPECT_EQ(popup != nullptr, opens);
        if (opens) {
            EXPECT_EQ(Selected_Valve, i);
            EXPECT_NE(LNG_Valve_Selected, 0);
            // The pop-up has to line up with the panel's left edge to within 75 units, which is
            // five pixels at 15 twips each.
            EXPECT_NEAR(Left_Of(popup), Left_Of(panel), 5 * 15.0);
        }
        Unload_Panel(QStringLiteral("Valve_Control"));
    }

    sender.sent.clear();
    Click("BV", 54);
    auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
    ASSERT_NE(popup, nullptr);
    // The arrow must act on the valve whose symbol was clicked, so its command carries 54. As it
    // is the only command recorded, opening the pop-up sends nothing itself.
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{"#SET_LNG_VALVE#00054#TRUE#"});
    Refresh(panel);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 54)->BackColour(), Yellow);
    // Valve 53 was selected earlier in the loop, so this also shows that the highlight moves with
    // the selection and does not pile up.
    EXPECT_NE(Control<TamskValveV1_2>(panel, "BV", 53)->BackColour(), Yellow);
}

TEST_F(LD, CompressorLabelsOpenThePumpPopUpOnTheirCompressor)
{
    auto *picture = Control<Mimic_Picture>(panel, "LD_Compressor", 1);
    ASSERT_NE(picture, nullptr);
    Refresh(panel);
    // The starting state, checked so that the opaque yellow background further down is known to
    // come from the selection.
    EXPECT_EQ(picture->BackStyle(), Mimic_Picture::BackTransparent);

    Click("BOG_lbl", 1);
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DI_Text_label->text(), " LD Compressor 1");
    EXPECT_TRUE(popup->sbyPUMP[0]->isVisibleTo(popup));
    // The selection is the label's index plus 90, so label 1 selects 91 and label 20 selects 110.
    EXPECT_EQ(Selected_Pump, 91);
    Refresh(panel);
    EXPECT_EQ(picture->BackStyle(), Mimic_Picture::BackOpaque);
    EXPECT_EQ(picture->BackColor(), Yellow);
    EXPECT_EQ(Control<Mimic_Picture>(panel, "LD_Compressor", 2)->BackStyle(),
              Mimic_Picture::BackTransparent);
    // The pop-up's start button sends the same logical as LD_start 1 on the panel itself.
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Logical(7)});

    Click("BOG_lbl", 2);
    // The pop-up is looked up again after each click, so the test does not rely on the earlier
    // widget still being the one shown.
    popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DI_Text_label->text(), " LD Compressor 2");
    Refresh(panel);
    EXPECT_EQ(picture->BackStyle(), Mimic_Picture::BackTransparent);

    // The highlight lasts only while the pop-up is open: once it is unloaded, the next refresh
    // must make compressor 2's picture transparent again.
    Unload_Panel(QStringLiteral("Pump_Control"));
    Refresh(panel);
    EXPECT_EQ(Control<Mimic_Picture>(panel, "LD_Compressor", 2)->BackStyle(),
              Mimic_Picture::BackTransparent);

    // The other labels have no entry: an empty title and dead buttons.
    for (int k : {8, 0, 20}) {
        SCOPED_TRACE(k);
        sender.sent.clear();
        Click("BOG_lbl", k);
        popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr);
        // The selection moves even for a label without an entry, so the pop-up must cope with a
        // number it has no title for.
        EXPECT_EQ(Selected_Pump, k + 90);
        EXPECT_TRUE(popup->DI_Text_label->text().isEmpty());
        // The three clicks run on one cleared record, so a command from any of them, or from the
        // label click before, fails the check that follows.
        for (QPushButton *b : {popup->ONpump[0], popup->OFFpump[0], popup->sbyPUMP[0]})
            QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(Pressed().isEmpty()) << Pressed().join(' ').toStdString();
    }
    EXPECT_EQ(Text("BOG_lbl", 8), "HEATER");
}

TEST_F(LD, FgBnrMgtShowsTheBurnerPanelAtThisPanelsLeft)
{
    // The panel is moved first, so the burner panel can match its left edge only by taking it over
    // and not by both standing at a common default.
    Set_Left(panel, 3000);
    const double left = Left_Of(panel);
    Click("Command3");
    QWidget *bop = Panel(QStringLiteral("BOP_Panel"));
    ASSERT_NE(bop, nullptr);
    // Showing a panel goes with running its refresh timer. The panel left behind must be both
    // hidden and stopped, or it would go on refreshing unseen.
    EXPECT_TRUE(bop->isVisible() && Timer1_Enabled(bop));
    EXPECT_NEAR(Left_Of(bop), left, 5 * 15.0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Timer1_Enabled(panel));
}

TEST_F(LD, CompressorButtonsFollowTheStateAndKeepTheirColoursOnAnUnknownOne)
{
    struct Case {
        int16_t state;
        int32_t start, stop, sby;
    };
    // The order of the rows matters. States 7 and -1 are unknown and leave the buttons as they
    // were, so their expected colours are those of state 3 just before; moved after state 0, they
    // would have to show a red Stop instead.
    const Case cases[] = {
        {0, Face, Red, Face},    {1, Green, Face, Yellow}, {2, Face, Red, Yellow},
        {3, Green, Face, Face},  {7, Green, Face, Face}, // 7: as state 3 left them
        {-1, Green, Face, Face},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        for (int n = 1; n <= 2; ++n) {
            LD_State[n] = c.state;
            Refresh(panel);
            EXPECT_EQ(Back("LD_start", n), c.start);
            EXPECT_EQ(Back("LD_stop", n), c.stop);
            EXPECT_EQ(Back("LD_sby", n), c.sby);
        }
    }
    // The two compressors apart.
    LD_State[1] = 0;
    // Different states at the same time show that each set of buttons reads its own element of
    // LD_State; in the loop both had ended on the same value.
    LD_State[2] = 1;
    Refresh(panel);
    EXPECT_EQ(Back("LD_stop", 1), Red);
    EXPECT_EQ(Back("LD_stop", 2), Face);
}

TEST_F(LD, RefreshDrawsRegulatorTextsHeaterTripsValvesAndNodes)
{
    struct Units {
        bool si;
        float factor;
        const char *text;
    };
    // The three texts are one pressure in three units: 150 / 14.502 is 10.343, shown as 10.3 with
    // factor 1 and as 1.0 with factor 0.1. The last two rows are both SI, so the factor must
    // decide between Bar and MPa.
    for (const Units &u : {Units{false, 14.502f, "150 psi Reg"}, Units{true, 1.0f, "10.3 Bar Reg"},
                           Units{true, 0.1f, "1.0 MPa Reg"}}) {
        SCOPED_TRACE(u.text);
        Set_SI_Units(u.si);
        Press_Factor = u.factor;
        Refresh(panel);
        EXPECT_EQ(Text("Label_150", 0), u.text);
        EXPECT_EQ(Text("Label_150", 1), u.text);
    }

    auto *heater = Control<TamskValveV1_2>(panel, "BV", 52);
    // Green is the demand times 2.55, rounded to the nearest whole number and not below 0: 40
    // gives 102, 99.999 gives 254.997 and so 255, 0.2 gives 0.51 and so 1, and 0.1 gives 0.255 and
    // so 0.
    for (auto [demand, g] : {std::pair{100.0f, 255}, {99.999f, 255}, {40.0f, 102}, {0.0f, 0},
                             {-1.0f, 0}, {0.2f, 1}, {0.1f, 0}}) {
        SCOPED_TRACE(demand);
        Heater_Demand = demand;
        Refresh(panel);
        // The open and closed colours are set alike, so the heater symbol shows the demand as one
        // colour over its whole shape.
        EXPECT_EQ(heater->ColourOpen(), RGB(0, g, 0));
        EXPECT_EQ(heater->ColourClosed(), RGB(0, g, 0));
    }

    // The last pair, with both trips clear, shows that a refresh also takes the red away again.
    // Only compressor 2 is tripped, so compressor 1's button must keep its face colour throughout.
    for (auto [lp, hp] : {std::pair{-1, 0}, {0, -1}, {0, 0}}) {
        LD_LP_Trip[2] = int16_t(lp);
        LD_HP_Trip[2] = int16_t(hp);
        Refresh(panel);
        EXPECT_EQ(Back("LP_Trip", 2), lp ? Red : Face);
        EXPECT_EQ(Back("HP_Trip", 2), hp ? Red : Face);
        EXPECT_EQ(Back("LP_Trip", 1), Face);
    }

    // Valve colours after the travel; 58 has no visible symbol.
    LNG_Valve_Travel[19] = 2.0f;
    // Green grows by 125 for each unit of travel: 1.0 gives 125 and 2.0 gives 250. A travel as
    // small as 0.05 counts as shut and is drawn red, where the same rule would give a green too
    // dark to see.
    LNG_Valve_Travel[55] = 1.0f;
    LNG_Valve_Travel[60] = 0.05f;
    Selected_Valve = 53;
    Refresh(panel);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 19)->ColourOpen(), RGB(0, 250, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 55)->ColourClosed(), RGB(0, 125, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 60)->ColourOpen(), RGB(255, 0, 0));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 53)->BackColour(), Yellow);
    EXPECT_FALSE(Control<QWidget>(panel, "BV", 58)->isVisibleTo(panel));

    // The gauge pressure is the node's absolute pressure less this one: 105.5 - 101.325 = 4.175
    // for node 1, and zero for node 3, which stands at atmospheric pressure.
    Atmos_Pressure = 101.325;
    Gas_Node_Pressure[1] = 105.5f;
    Gas_Node_Temp[1] = -120.25f;
    Gas_Node_Pressure[3] = 101.325f;
    Gas_Node_Temp[3] = 20.0f;
    Refresh(panel);
    EXPECT_EQ(Text("P_A_lbl", 1), "105.500 kPa A");
    EXPECT_EQ(Text("P_G_lbl", 1), "4.175 kPa g");
    EXPECT_EQ(Text("T_C_lbl", 1), QStringLiteral("-120.250\u00B0C"));
    EXPECT_EQ(Text("P_A_lbl", 3), "101.325 kPa A");
    EXPECT_EQ(Text("P_G_lbl", 3), "0.000 kPa g");
    // Node 2 is not set in this test, so its label shows the zero the state starts from, with the
    // same three decimals.
    EXPECT_EQ(Text("T_C_lbl", 2), QStringLiteral("0.000\u00B0C"));
}

TEST_F(LD, PanelCarriesItsTexts)
{
    EXPECT_EQ(panel->windowTitle(), "LD Compressors");
    // The interval is in milliseconds, so the panel refreshes twice a second when its timer runs.
    // The other tests call Refresh themselves and need not wait for it.
    EXPECT_EQ(panel->Timer1->Interval(), 500);
    // The indices have gaps, so each text is tied to its number and not to its place in this list.
    // Labels 0, 8 and 20 are the ones that open a pop-up with no title.
    const std::vector<std::pair<int, const char *>> labels = {
        {0, "FORCING VAPORISER"},
        {1, "LD # 1"},
        {2, "LD # 2"},
        {4, "Vapour Main"},
        {5, "Spray Main"},
        {7, "Vane Angle Control Signal from FG Flow Controllers"},
        {8, "HEATER"},
        {10, "LD # 1 Trips"},
        {11, "LD # 2 Trips"},
        {20, "DE MISTER"},
    };
    for (const auto &[k, text] : labels)
        EXPECT_EQ(Text("BOG_lbl", k), text) << k;
    EXPECT_EQ(Control<QLabel>(panel, "Label44")->text(), "LD Compressors");
    EXPECT_EQ(Text("Label1", 1), "Deck");
    EXPECT_EQ(Text("Label1", 6), "Master FG VV");
    for (int n = 1; n <= 2; ++n) {
        // Both compressors' buttons carry the same words, so they can be told apart only by array
        // index, which is how the tests address them.
        EXPECT_EQ(Control<QPushButton>(panel, "LD_start", n)->text(), "START");
        EXPECT_EQ(Control<QPushButton>(panel, "LD_stop", n)->text(), "STOP");
        EXPECT_EQ(Control<QPushButton>(panel, "LD_sby", n)->text(), "S/B");
        EXPECT_EQ(Control<QPushButton>(panel, "LP_Trip", n)->text(), "LP IN");
        EXPECT_EQ(Control<QPushButton>(panel, "HP_Trip", n)->text(), "HP OUT");
    }
    EXPECT_EQ(Control<QPushButton>(panel, "Command3")->text(), "FG Bnr Mgt");
}
