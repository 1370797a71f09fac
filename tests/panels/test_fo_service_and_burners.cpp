// The fuel-oil service and burners panel: the notices of the solenoid and
// relief valves, the valve, three-way and pump pop-ups, the alarm set-point
// rows of its boxes, "Fuel Oil Control" into the combustion faceplates, the
// operator-only items; the refresh's highlight, texts in both unit systems,
// relief rule, change-over and three-way flags, tank colours, regulator,
// register and fuel-valve steps, igniters; and the panel on the stand-in
// plant at sea.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "Alarm_Windows.h"
#include "Alarm_set_point.h"
#include "BackColour.h"
#include "DeviVuzPump.h"
#include "Mimic_Panel.h"
#include "Picture_Set.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "boilers/FO_Service_and_Burners.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <limits>

namespace {

// RGB packs red into the lowest byte, then green, then blue, so yellow is 0xFFFF. Later checks
// write such packed numbers bare: 0xFF is red, 0xFF00 is green, and 0x4080 is red 128 with green
// 64.
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Green = RGB(0, 255, 0);
// A window's place as read back may differ from the place asked for by the
// frame the platform draws around it.
const double Frame_Slack = 5 * 15.0;

// Each test starts from a freshly opened panel and input tables filled with known numbers. Tests
// drive the panel by real mouse clicks, then read three things: the shared globals, the pop-ups
// and the messages recorded in sender.sent. Model values take effect on the drawing at Refresh, so
// a test writes them first and refreshes before it looks.
class FOServiceAndBurners : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // The stand-in's push buttons of the supply pumps and the DO pump.
        const int16_t inputs[][4] = {{3, 3028, 3027, 3029}, {15, 3094, 3093, 3095},
                                     {41, 3013, 3012, 3014}};
        // Every row holds a pump number and its entries for table rows 1, 3 and 4. Row 1 carries
        // the start input: the pump pop-up test expects the ON button of pump 3 to send 3028.
        for (const auto &p : inputs) {
            Pump_DI_Table(1, p[0]) = p[1];
            Pump_DI_Table(3, p[0]) = p[2];
            Pump_DI_Table(4, p[0]) = p[3];
        }
        // Every valve gets an even OPEN number and the odd one after it for CLOSE, so no two
        // valves share an input and a swapped pair shows up in the sent text. Valve 191 has 3582
        // and 3583. The largest, 4401 for valve 600, still fits int16_t.
        for (int v = 1; v <= 600; ++v) {
            VV_Open_DI[v] = int16_t(3200 + 2 * v);
            VV_Close_DI[v] = int16_t(3201 + 2 * v);
        }
        // The panel opens after the tables are filled, so it finds these numbers whether it reads
        // them on loading or on a click.
        Open_Panel();
    }
    void Open_Panel()
    {
        // Replaces the pointer that the helpers below search through. When this runs from SetUp,
        // the fatal check on the next line keeps the test body from running on a null panel.
        panel = Open<FO_Service_and_Burners>("FO_Service_and_Burners");
        ASSERT_NE(panel, nullptr);
    }
    void Reopen()
    {
        // Used after the station flags change, so that the panel is built anew under them.
        // Unloading takes the menu away too, which is why Menus_form is loaded again before the
        // panel. Pointers to controls taken before this call must not be used after it.
        Unload_Every_Window();
        Load_Panel("Menus_form");
        Open_Panel();
    }
    QString Text(const char *name, int index = -1) const
    {
        auto *b = Control<Value_Box>(panel, name, index);
        return b ? b->text() : QStringLiteral("<none>");
    }
    TamskValveV1_2 *Valve(int n) const { return Control<TamskValveV1_2>(panel, "valve", n); }
    Tamsk3WayValve *Three_Way(int i) const
    {
        return Control<Tamsk3WayValve>(panel, "Three_way_VV", i);
    }
    QWidget *Widget(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, name, index);
    }
    // With no position given, QTest presses and releases at the centre of the widget, so the click
    // passes through the normal Qt event path and not straight into a handler.
    void Click(QWidget *w) const { QTest::mouseClick(w, Qt::LeftButton); }
    void Click_Valve(int n) const { Click(Valve(n)); }
    int Shown(const char *name) const { return Shown_Element(panel, name); }
    QString Notice_Text(int line) const
    {
        // Gives an empty string both when the notice is not on show and when it has no such line.
        // A text comparison therefore also proves that the notice is up.
        auto *notice = Shown_Popup("Valve_Control_P_Relief");
        auto *label = notice ? Control<QLabel>(notice, "Label1", line) : nullptr;
        return label ? label->text() : QString();
    }

    FO_Service_and_Burners *panel = nullptr;
};

} // namespace

// ---- The form ------------------------------------------------------------------

TEST_F(FOServiceAndBurners, EveryValveSymbolIsBuiltAndTheDrawingsHiddenItemsStayHidden)
{
    // The leading space is part of the expected title, as the comparison is exact.
    EXPECT_EQ(panel->windowTitle(), QStringLiteral(" Fuel Oil Service System"));
    const int valves[] = {0,   2,   3,   4,   10,  15,  16,  18,  20,  31,  40,  160, 161, 165,
                          166, 167, 168, 169, 171, 172, 173, 174, 177, 178, 181, 182, 184, 185,
                          186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 200, 201, 202,
                          203, 204, 205, 207, 208, 209, 210, 211, 212, 215, 216, 217, 375, 376,
                          400, 405, 421, 422, 423, 424, 425, 483, 484, 485, 486};
    const QSet<int> hidden = {0, 20, 31, 40, 160, 400, 405, 424, 425};
    // All the symbols share the object name "valve" and are told apart by their control index.
    // Comparing whole sets catches a symbol too many as well as one missing.
    QSet<int> built;
    for (auto *v : panel->findChildren<TamskValveV1_2 *>(QStringLiteral("valve")))
        built.insert(Control_Index(v));
    EXPECT_EQ(built, QSet<int>(std::begin(valves), std::end(valves)));
    for (int n : valves) {
        ASSERT_NE(Valve(n), nullptr) << n;
        // isVisibleTo asks whether the symbol would show if the panel did, so the answer depends
        // on the symbol's own state and not on whether the panel is on screen at the moment.
        EXPECT_EQ(Valve(n)->isVisibleTo(panel), !hidden.contains(n)) << n;
    }
    for (int n : {2, 3, 4})
        EXPECT_EQ(Valve(n)->ValveType(), TamskValveV1_2::Tank) << n;

    const struct {
        const char *name;
        int index;
        bool shown;
    } items[] = {{"Three_way_VV", 0, false}, {"Three_way_VV", 1, true},
                 {"Three_way_VV", 2, true},  {"Pump1", 0, true},
                 {"Pump1", 1, true},         {"TamskPump1", 2, true},
                 {"TamskPump1", 0, false},   {"TamskPump1", 1, false},
                 {"TamskPump1", 10, false},  {"FDO_sett_out", -1, false},
                 {"HODO_label", -1, false},  {"HO_DO_label", -1, false},
                 {"DO_line", 0, false},      {"QFO_heater", -1, false},
                 {"F_burn", -1, false},      {"Text3", -1, false},
                 {"Text1", -1, true},        {"Text2", -1, true},
                 {"Green_shape", -1, false}, {"Red_shape", -1, false},
                 {"DO_oil", -1, false},      {"HO_oil", -1, false},
                 {"HO_DO_oil", -1, false},   {"Burner_shape", 1, false},
                 {"Burner_shape", 4, false}, {"Left_arrow_image", -1, false},
                 {"Right_arrow_image", -1, false}};
    for (const auto &i : items) {
        QWidget *w = Widget(i.name, i.index);
        ASSERT_NE(w, nullptr) << i.name << i.index;
        EXPECT_EQ(w->isVisibleTo(panel), i.shown) << i.name << i.index;
    }
    // The box is hidden, as the table above requires, but its text must still be in place.
    EXPECT_EQ(Control<Value_Box>(panel, "Text3")->text(), QStringLiteral("85 to 450 psi"));
}

// ---- Clicks --------------------------------------------------------------------

TEST_F(FOServiceAndBurners, SolenoidValvesShowTheirNoticeOnceAndReliefValvesTheirOwn)
{
    // Moves the panel to a known place, so that the notice's position can be checked against it.
    Set_Left(panel, 3000);
    Click_Valve(209);
    ASSERT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    EXPECT_EQ(Notice_Text(0), QStringLiteral("Solenoid Valve"));
    EXPECT_EQ(Notice_Text(1), QStringLiteral("Operates from BMS"));
    EXPECT_EQ(Notice_Text(2), QStringLiteral("or from Control Panel"));
    EXPECT_NEAR(Left_Of(Shown_Popup("Valve_Control_P_Relief")), 3000, Frame_Slack);
    // The expected value is the panel's left as read back, not the 3000 asked for, because the
    // platform may have shifted it slightly.
    EXPECT_EQ(Popup_Caller_Left, CLng(Left_Of(panel)));
    // These valves cannot be operated from here, so their click leaves no valve selected.
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);
    // The notice from 209 is still open here. All three lines must change to the relief wording,
    // so a text left over from the solenoid valve would fail.
    Click_Valve(10);
    EXPECT_EQ(Notice_Text(0), QStringLiteral("Pressure Relief Valve"));
    EXPECT_EQ(Notice_Text(1), QStringLiteral("Opens Automatically on High Pressure"));
    EXPECT_EQ(Notice_Text(2), QStringLiteral("Closes Automatically on Low Pressure"));
    // The first of these follows a relief valve, so it also proves the change back from the relief
    // wording to the solenoid one.
    for (int n : {202, 203, 208, 210, 215, 216, 217}) {
        Click_Valve(n);
        EXPECT_EQ(Notice_Text(0), QStringLiteral("Solenoid Valve")) << n;
    }
    for (int n : {16, 18}) {
        Click_Valve(n);
        EXPECT_EQ(Notice_Text(0), QStringLiteral("Pressure Relief Valve")) << n;
    }
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
}

TEST_F(FOServiceAndBurners, Valve196TheTanksAndTheFuelControlValveOpenNothing)
{
    Click_Valve(209);
    ASSERT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    // A value other than 0 is put in first, so that the check for 0 after the click proves a
    // reset.
    Opened_Controller_Code = 2;
    // Valve 196 is selected like an ordinary valve and clears the controller code, but gets no
    // pop-up. Its click also closes whichever of the two pop-ups is open: the notice here, the
    // valve pop-up further down.
    Click_Valve(196);
    EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    EXPECT_EQ(Opened_Controller_Code, 0);
    EXPECT_EQ(Selected_Valve, 196);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    Click_Valve(161);
    ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
    Click_Valve(196);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << "its selection closes the pop-up";
    // The tanks and the fuel control valve select nothing and open nothing.
    for (int n : {2, 3, 4, 15}) {
        // Valve 405 is hidden and is not clicked here, so it serves as a marker. If it is still
        // selected after the click, the symbol neither selected itself nor cleared the selection.
        Select_Valve(405);
        Click_Valve(n);
        EXPECT_EQ(Selected_Valve, 405) << n;
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
    }
}

TEST_F(FOServiceAndBurners, ValvesOpenTheirPopUpBesideThePanelAndTheChangeOverIsSwapped)
{
    Set_Left(panel, 3000);
    // A sample of the operable valves. For all of them the click must select the valve, place the
    // pop-up at the panel's left and clear the controller code. The pop-up stays open from one to
    // the next, so reopening it for another valve is covered too.
    const int cases[] = {161, 172, 187, 192, 375, 421, 200, 205, 212, 422, 483, 486};
    for (int n : cases) {
        Opened_Controller_Code = 1;
        Click_Valve(n);
        EXPECT_EQ(Selected_Valve, n);
        QWidget *popup = Shown_Popup("Valve_Control");
        ASSERT_NE(popup, nullptr) << n;
        EXPECT_NEAR(Left_Of(popup), 3000, Frame_Slack) << n;
        EXPECT_EQ(Opened_Controller_Code, 0) << n;
    }
    // Forgets the earlier messages, so that Pressed() gives just what the next arrow sends.
    sender.sent.clear();
    Click_Valve(191);
    auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(Left_Of(popup), 3000, Frame_Slack);
    // The right arrow is OPEN. For valve 191 the two inputs are crossed: the right arrow sends
    // 3583, its CLOSE number, and the left arrow 3582, its OPEN number. The three-way test shows
    // the uncrossed case, where the right arrow sends the valve's own OPEN.
    Click(popup->Right_arrow);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(VV_Close_DI[191])}) << "OPEN sends 191's CLOSE";
    sender.sent.clear();
    Click(popup->Left_arrow);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(VV_Open_DI[191])});

    // The selected valve turns yellow at the next refresh.
    Refresh(panel);
    EXPECT_EQ(Valve(191)->BackColour(), Yellow);
    EXPECT_EQ(Valve(161)->BackColour(), Background_Colour);
}

TEST_F(FOServiceAndBurners, ThreeWayValvesOpenThePopUpWhereItPlacesItselfAndKeepTheHighlight)
{
    // Puts the panel well away from the place expected for the pop-up, which is worked out from
    // the menu's left and width and not from the panel.
    Set_Left(panel, 6000);
    // The symbols' indices run against the valve numbers: symbol 1 stands for valve 425 and symbol
    // 2 for 424.
    for (auto [index, valve] : {std::pair{1, 425}, std::pair{2, 424}}) {
        Opened_Controller_Code = 2;
        Click(Three_Way(index));
        EXPECT_EQ(Selected_Valve, valve);
        QWidget *popup = Shown_Popup("Valve_Control");
        ASSERT_NE(popup, nullptr) << index;
        EXPECT_NEAR(Left_Of(popup), Menu_Left() + 0.98 * Menu_Width(), Frame_Slack);
        // Unlike a click on an ordinary valve, this one leaves the controller code at 2, so the
        // highlight of an opened faceplate's boiler stays.
        EXPECT_EQ(Opened_Controller_Code, 2);
        sender.sent.clear();
        Click(qobject_cast<Valve_Control *>(popup)->Right_arrow);
        // Nothing is crossed here: the right arrow sends 4050 for valve 425 and 4048 for 424,
        // their own OPEN numbers.
        EXPECT_EQ(Pressed(), QStringList{Pcdi(VV_Open_DI[valve])});
    }
    // Not the control PC: the message, and nothing selected.
    Unload_Panel("Valve_Control");
    // The two numbers now differ, so this station is not the control PC and both kinds of valve
    // click must be refused.
    This_PC_number = 2;
    Control_PC_Number = 0;
    Click(Three_Way(1));
    Click_Valve(161);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // The loop above left 424 selected, so this also shows that the selection has been cleared by
    // now and that neither refused click set a new one.
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);
    // One message box for each of the two refused clicks.
    EXPECT_EQ(boxes.boxes.size(), 2);
}

TEST_F(FOServiceAndBurners, PumpSymbolsOpenThePumpPopUpTheDOServicePumpWithoutStandby)
{
    // The sby column is the standby code the pop-up must receive: 0 hides its standby button and
    // -1 shows it. The start column repeats row 1 of the table filled in SetUp.
    const struct {
        const char *symbol;
        int index;
        int16_t pump, sby;
        int start;
    } cases[] = {{"TamskPump1", 2, 41, 0, 3013}, {"Pump1", 0, 3, -1, 3028},
                 {"Pump1", 1, 15, -1, 3094}};
    for (const auto &c : cases) {
        Opened_Controller_Code = 1;
        Click(Widget(c.symbol, c.index));
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << c.pump;
        EXPECT_EQ(Popup_Pump, c.pump);
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_EQ(Popup_Pump_SBY, c.sby);
        EXPECT_EQ(popup->sbyPUMP[0]->isVisible(), c.sby != 0) << c.pump;
        EXPECT_EQ(Opened_Controller_Code, 0);
        EXPECT_NEAR(Left_Of(popup), Left_Of(panel), Frame_Slack);
        sender.sent.clear();
        Click(popup->ONpump[0]);
        // The ON button must send the start input of the pump just clicked, which proves that the
        // pop-up took over the new pump and kept nothing of the one before.
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.start)}) << c.pump;
    }
    // Fixes the text of a press itself, with the number padded to five digits. The other checks
    // build their expected text with the same helper, so an error in it would not show there.
    EXPECT_EQ(Pcdi(3028), QStringLiteral("#SET_PCDI#03028#"));
}

TEST_F(FOServiceAndBurners, ValueBoxesOpenTheAlarmSetPointRowsOfTheirAlarms)
{
    Register_Alarm_Windows();
    // A 0 under high means that the box has no high alarm. Rows with and without one are mixed, so
    // the editor's high row has to disappear and come back as the boxes are clicked in turn.
    const struct {
        const char *box;
        int index;
        int16_t high, low;
    } cases[] = {{"PFO_port", -1, 56, 64}, {"ZHO_sett", 2, 0, 45}, {"PFO_stbd", -1, 1, 9},
                 {"TFO_Stbd", -1, 3, 11},  {"PFO_B", -1, 25, 33},  {"THO_sett", 1, 28, 36},
                 {"THO_sett", 2, 29, 37},  {"ZDO_sett", -1, 43, 47}, {"ZHO_sett", 1, 0, 44},
                 {"TFO_Port", -1, 54, 62}};
    for (const auto &c : cases) {
        Click(Widget(c.box, c.index));
        auto *editor = qobject_cast<Alarm_set_point *>(Shown_Popup("Alarm_set_point"));
        // The editor must also be the real class and not just a window of that name, because its
        // labels are read below.
        ASSERT_NE(editor, nullptr) << c.box;
        EXPECT_EQ(Setpoint_Alarm_HH, 0);
        EXPECT_EQ(Setpoint_Alarm_H, c.high) << c.box << c.index;
        EXPECT_EQ(Setpoint_Alarm_L, c.low) << c.box << c.index;
        // The rows run HH, H, L, LL as 0 to 3. Every box in the table has a low alarm, so row 2
        // shows each time. HH and LL are 0 throughout, so rows 0 and 3 stay hidden.
        EXPECT_EQ(Setpoint_Alarm_LL, 0);
        // Only the rows of the box's own alarms show, none left from before.
        EXPECT_EQ(editor->Label1[1]->isVisibleTo(editor), c.high != 0) << c.box;
        EXPECT_TRUE(editor->Label1[2]->isVisibleTo(editor)) << c.box;
        EXPECT_FALSE(editor->Label1[0]->isVisibleTo(editor) || editor->Label1[3]->isVisibleTo(editor));
    }
}

// ---- Fuel Oil Control --------------------------------------------------------------

TEST_F(FOServiceAndBurners, FuelOilControlShowsTheCombustionGroupWithThisBoilersFuelHighlighted)
{
    QWidget *menu = Panel("Menus_form");
    // Command1 belongs to the port boiler with code 2 and Command3 to the starboard one with code
    // 1. The refresh test below relies on the same codes for its highlight.
    for (auto [button, code, fuel] : {std::tuple{"Command1", 2, "Controller_FUEL_PORT"},
                                      std::tuple{"Command3", 1, "Controller_FUEL_STBD"}}) {
        // The button hides the panel and stops its timer, so the second round has to show and
        // start it again.
        Show_And_Start(panel);
        Set_Left(panel, Left_Of(menu) + Width_Of(menu));
        // Read before the click, because the panel is hidden afterwards and this is the value its
        // caller position must hold.
        const int32_t left = CLng(Left_Of(panel));
        Click(Control<QPushButton>(panel, button));
        EXPECT_FALSE(panel->isVisible()) << button;
        EXPECT_FALSE(Timer1_Enabled(panel));
        EXPECT_EQ(Opened_Controller_Code, code);
        EXPECT_EQ(Popup_Caller_Left, left);
        QWidget *pm = Panel("Controller_PLANT_MASTER");
        ASSERT_NE(pm, nullptr);
        EXPECT_TRUE(pm->isVisible() && Timer1_Enabled(pm));
        const double S = Get_Twips(pm->findChild<QWidget *>("TamskStretch1")).Width;
        // The panel stands at the menu's right edge, so its left less the menu's width is the
        // menu's left. The middle of the plant master's stretch area, S / 2 from its own left,
        // must lie one screen share to the right of that.
        EXPECT_NEAR(Left_Of(pm) + S / 2,
                    Screen_Width_Twips() / Screen_Divisor + Left_Of(menu), Frame_Slack);
        QWidget *face = Panel(fuel);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->isVisible() && Timer1_Enabled(face));
        // The yellow title is drawn by the faceplate's own refresh, so one is run before the
        // colour is read.
        Refresh(face);
        auto *title = Control<QLabel>(face, "Big_Label");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(Get_BackColor(title), Yellow) << fuel;
    }
}

TEST_F(FOServiceAndBurners, NavigationButtonsShowTheirTargetsAtThisPanelsLeft)
{
    const struct {
        const char *button, *target;
    } cases[] = {{"Command4", "Stm_Stm_Generator"}, {"Command5", "Bunkers"},
                 {"Command10", "SSDG_NEW_DA"}};
    for (const auto &c : cases) {
        // The previous button left the panel hidden, so it is shown again for the next one.
        Show_And_Start(panel);
        Set_Left(panel, 2700);
        Click(Control<QPushButton>(panel, c.button));
        QWidget *t = Panel(QString::fromLatin1(c.target));
        ASSERT_NE(t, nullptr) << c.button;
        EXPECT_TRUE(t->isVisible() && Timer1_Enabled(t)) << c.button;
        EXPECT_NEAR(Left_Of(t), 2700, Frame_Slack) << c.button;
        EXPECT_FALSE(panel->isVisible()) << c.button;
    }
    // The bunkers panel's button brings this one back.
    Click(Control<QPushButton>(Panel("Bunkers"), "Command6"));
    EXPECT_TRUE(panel->isVisible() && Timer1_Enabled(panel));
}

TEST_F(FOServiceAndBurners, WithoutOperatorRightsThePositionAndTheIgniterArrowsStayHidden)
{
    // With both flags at 0 the station has no operator rights. The panel is reopened so that it is
    // built under them.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    Reopen();
    EXPECT_FALSE(Widget("PFuel_Control_pos")->isVisible());
    for (uint8_t v : {uint8_t(0), uint8_t(255)}) {
        // On an operator's station, clear logicals 21 and 24 would let the arrows show. With them
        // clear, hidden arrows can only come from the missing rights.
        STEAM_logicals[21] = STEAM_logicals[24] = 0;
        for (int n = 72; n <= 75; ++n)
            STEAM_logicals[n] = v;
        Refresh(panel);
        for (const char *name : {"BIGN1_arrow", "BIGN2_arrow"}) {
            for (int i = 1; i <= 2; ++i)
                EXPECT_FALSE(Widget(name, i)->isVisible()) << name << i;
        }
        for (const char *name : {"Ign1_shape_in", "Ign2_shape_in"}) {
            for (int i = 1; i <= 2; ++i) {
                // The igniter shapes are not tied to operator rights: they follow logicals 72 to
                // 75 here as well, and the "out" shape is the opposite of the "in" one.
                EXPECT_EQ(Widget(name, i)->isVisible(), v != 0) << name << i;
            }
        }
        EXPECT_EQ(Widget("Ign1_shape_out", 2)->isVisible(), v == 0);
    }

    // On a part-task trainer: shown while the boiler's logical is clear.
    Part_Task_Trainer = -1;
    Reopen();
    EXPECT_TRUE(Widget("PFuel_Control_pos")->isVisible());
    // Logical 21 governs the arrows with index 1 and logical 24 those with index 2. They get
    // opposite values, so a mix-up of the two sides would show.
    STEAM_logicals[21] = 255;
    STEAM_logicals[24] = 0;
    for (int n = 72; n <= 75; ++n)
        STEAM_logicals[n] = n == 73 ? 255 : 0; // port igniter 1 in
    Refresh(panel);
    EXPECT_FALSE(Widget("BIGN1_arrow", 1)->isVisible() || Widget("BIGN2_arrow", 1)->isVisible());
    EXPECT_TRUE(Widget("BIGN1_arrow", 2)->isVisible() && Widget("BIGN2_arrow", 2)->isVisible());
    auto step = [this](const char *name, int i = -1) {
        return Control<Mimic_Picture>(panel, name, i)->Step();
    };
    // An arrow copies the step of one of two hidden template pictures: the left one when its
    // igniter is in, the right one when it is out. The arrow with index 1 is hidden at this point,
    // yet its picture must be kept up to date.
    EXPECT_EQ(step("BIGN1_arrow", 2), step("Left_arrow_image"));
    EXPECT_EQ(step("BIGN1_arrow", 1), step("Right_arrow_image"));
    EXPECT_TRUE(Widget("Ign1_shape_in", 2)->isVisible());
    EXPECT_FALSE(Widget("Ign1_shape_out", 2)->isVisible());
}

// ---- The refresh -------------------------------------------------------------------

TEST_F(FOServiceAndBurners, TheOpenedFuelFaceplatesBoilerHasItsFuelValveHighlightedUntilAValveClick)
{
    Opened_Controller_Code = 2;
    Refresh(panel);
    for (auto [name, marked] : {std::pair{"Fuel_VV_port", true}, std::pair{"Fuel_VV_stbd", false}}) {
        // All four elements of the set are marked and not just the one on show, so the highlight
        // is still right when the valve moves and another element takes over.
        for (int k = 0; k <= 3; ++k) {
            auto *p = Control<Mimic_Picture>(panel, name, k);
            EXPECT_EQ(p->BorderStyle(), marked ? 1 : 0) << name << k;
            EXPECT_EQ(p->BackStyle(), marked ? Mimic_Picture::BackOpaque
                                             : Mimic_Picture::BackTransparent);
            EXPECT_EQ(p->BackColor(), marked ? Yellow : Background_Colour) << name << k;
        }
    }
    // The code changes straight from one boiler to the other. The new side must light up and the
    // old one must lose its border in the same refresh.
    Opened_Controller_Code = 1;
    Refresh(panel);
    EXPECT_EQ(Control<Mimic_Picture>(panel, "Fuel_VV_stbd", 2)->BackColor(), Yellow);
    EXPECT_EQ(Control<Mimic_Picture>(panel, "Fuel_VV_port", 2)->BorderStyle(), 0);
    Click_Valve(161);
    EXPECT_EQ(Opened_Controller_Code, 0);
    Refresh(panel);
    EXPECT_EQ(Control<Mimic_Picture>(panel, "Fuel_VV_stbd", 2)->BackStyle(),
              Mimic_Picture::BackTransparent);
}

TEST_F(FOServiceAndBurners, ValuesInEitherUnitSystem)
{
    // The expected texts follow from these: 2.44 kg/s times 2.205 gives 5.380 lb/s, 31 bar comes
    // to about 449.5 psi and shows as 450, and 118 degrees C becomes 244.4 degrees F and shows as
    // 244.
    STEAM_reals[232] = 1.0f;
    STEAM_reals[226] = 2.44f;
    STEAM_reals[221] = 31.0f;
    STEAM_reals[231] = 25.04f;
    STEAM_reals[216] = 118.0f;
    STEAM_reals[249] = 82.34f;
    STEAM_reals[397] = 64.0f;
    STEAM_reals[144] = 57.6f;
    STEAM_reals[193] = 62.5f;
    STEAM_reals[152] = 310.4f;
    // The degree sign is kept in a literal of its own, because F and C are hexadecimal digits and
    // would otherwise be read as part of the \xB0 escape. fromLatin1 then turns that byte into the
    // sign.
    const struct {
        bool si;
        const char *burner, *meter, *out, *b, *temp;
    } cases[] = {
        {false, "2.205 lb/s", "5.380 lb/s", "450 psi", "363 psi", "244\xB0" "F"},
        {true, "1.000 kg/s", "2.440 kg/s", "31.0 Bar", "25.0 Bar", "118\xB0" "C"},
    };
    for (const auto &c : cases) {
        Set_SI_Units(c.si);
        Refresh(panel);
        EXPECT_EQ(Text("FFO_burner", 1), QString::fromLatin1(c.burner)) << c.si;
        EXPECT_EQ(Text("F_flowmeter"), QString::fromLatin1(c.meter)) << c.si;
        EXPECT_EQ(Text("PFO_out"), QString::fromLatin1(c.out)) << c.si;
        EXPECT_EQ(Text("PFO_B"), QString::fromLatin1(c.b)) << c.si;
        EXPECT_EQ(Text("TFO_Port"), QString::fromLatin1(c.temp)) << c.si;
        // From here on the texts are the same in both rounds: percentages and the heater figure do
        // not change with the unit system.
        EXPECT_EQ(Text("ZHO_sett", 1), QStringLiteral("82.3 %"));
        EXPECT_EQ(Text("QFO_heater"), QStringLiteral("310"));
        EXPECT_EQ(Control<QLabel>(panel, "PFuel_Control_pos")->text(), QStringLiteral("64.0 %"));
        EXPECT_EQ(Control<QLabel>(panel, "Reg_FO_htr_pos")->text(), QStringLiteral("58 %"));
        EXPECT_EQ(Control<QLabel>(panel, "V_fuel_pos", 1)->text(), QStringLiteral("63 %")) << "halves away from zero";
    }
    Set_SI_Units(true);
    // Replaces the factor and unit after the SI choice, to show that the text is built from these
    // two. 31 times 0.1 is 3.10, with two decimals where Bar has one; the space before MPa is part
    // of the unit.
    Press_Factor = 0.1f;
    Press_Unit = QStringLiteral(" MPa");
    Refresh(panel);
    EXPECT_EQ(Text("PFO_out"), QStringLiteral("3.10 MPa"));
}

TEST_F(FOServiceAndBurners, ReliefValvesLiftOnPressureOrAClosedValveAfterTheirPump)
{
    // A valve lifts when its pump is in state 2 or 3, the discharge valve is off its closed end
    // and logical 122 is clear, and besides that either the pressure has reached a limit between
    // 37.93 and 37.94 or the valve after the pump is shut. Row 1 lifts at just 5 bar because that
    // valve is at 0. Row 5 stays seated at 45 bar because the discharge valve is shut.
    const struct {
        float pressure;
        char pump;
        int16_t discharge, after;
        uint8_t seated;
        bool lifted;
    } cases[] = {
        {5.0f, '3', 99, 0, 0, true},     {5.0f, '3', 40, 0, 0, true},
        {37.93f, '3', 99, 99, 0, false}, {37.94f, '3', 99, 99, 0, true},
        {45.0f, '3', 0, 0, 0, false},    {45.0f, '0', 99, 0, 0, false},
        {45.0f, '1', 99, 0, 0, false},   {45.0f, '2', 99, 0, 0, true},
        {45.0f, '3', 99, 0, 255, false},
    };
    for (const auto &c : cases) {
        STEAM_reals[221] = c.pressure;
        // Position 250 + pump counts from 1 and the string from 0, hence the - 1: pump 3 is at
        // index 252 and pump 15 at 264. Both pumps and both pairs of valves get equal values, so
        // relief valves 10 and 16 must give the same answer.
        State_String[250 + 3 - 1] = State_String[250 + 15 - 1] = c.pump;
        Set_Valve(171, c.discharge);
        Set_Valve(173, c.discharge);
        Set_Valve(172, c.after);
        Set_Valve(174, c.after);
        STEAM_logicals[122] = c.seated;
        Refresh(panel);
        for (int n : {10, 16}) {
            EXPECT_EQ(Valve(n)->OpenTopLeft(), c.lifted)
                << n << ": " << c.pressure << " pump " << c.pump << " " << c.discharge << "/"
                << c.after << " seated " << int(c.seated);
            EXPECT_EQ(Valve(n)->OpenBtmRight(), c.lifted);
        }
    }
    // Relief valve 18 by its word.
    STEAM_words[7] = 1;
    Refresh(panel);
    EXPECT_TRUE(Valve(18)->OpenTopLeft() && Valve(18)->OpenBtmRight());
    STEAM_words[7] = 2;
    Refresh(panel);
    EXPECT_FALSE(Valve(18)->OpenTopLeft() || Valve(18)->OpenBtmRight());
}

TEST_F(FOServiceAndBurners, ChangeOverAndThreeWayValvesShowTheirWays)
{
    // All three valves get the same position, yet the symbols differ: at 0, symbol 1 shows way 1
    // and symbol 2 way 3, and at 99 it is the other way round. Symbol 0 changes between ways 1 and
    // 2.
    const struct {
        int16_t position;
        bool first0, second0, first1, third1, first2, third2;
    } cases[] = {
        {0, true, false, true, false, false, true},
        {99, false, true, false, true, true, false},
    };
    for (const auto &c : cases) {
        for (int v : {191, 424, 425})
            Set_Valve(v, c.position);
        Refresh(panel);
        EXPECT_EQ(Three_Way(0)->Way1(), c.first0) << c.position;
        EXPECT_EQ(Three_Way(0)->Way2(), c.second0) << c.position;
        EXPECT_EQ(Three_Way(1)->Way1(), c.first1) << c.position;
        EXPECT_EQ(Three_Way(1)->Way3(), c.third1) << c.position;
        EXPECT_EQ(Three_Way(2)->Way1(), c.first2) << c.position;
        EXPECT_EQ(Three_Way(2)->Way3(), c.third2) << c.position;
    }
    // In travel: 191's first two ways flip every tick, 424 and 425 show both.
    for (int v : {191, 424, 425})
        Set_Valve(v, 40);
    for (int tick = 0; tick < 3; ++tick) {
        // The ways are compared with their state before the refresh and not with a fixed phase, so
        // it does not matter at which point of the flashing the loop begins.
        const bool first = Three_Way(0)->Way1(), second = Three_Way(0)->Way2();
        Refresh(panel);
        EXPECT_EQ(Three_Way(0)->Way1(), !first) << tick;
        EXPECT_EQ(Three_Way(0)->Way2(), !second) << tick;
        for (int i : {1, 2}) {
            EXPECT_TRUE(Three_Way(i)->Way1() && Three_Way(i)->Way3()) << i;
            EXPECT_TRUE(Three_Way(i)->Way2()) << i << ": the outlet, as designed";
        }
    }
    // 191 itself in the complementary colour, its companion in the plain one.
    Set_Valve(191, 0);
    Refresh(panel);
    // The two symbols share one position but colour it in opposite senses: at 0 the plain colour
    // is full red, as on valve 400, and the complementary one full green.
    EXPECT_EQ(Valve(191)->ColourOpen(), RGB(0, 255, 0));
    EXPECT_EQ(Valve(400)->ColourOpen(), RGB(255, 0, 0));
    Set_Valve(424, 99);
    Refresh(panel);
    // The colour is a blend by position: 99 percent of 255 is 252.45, so green is 252 and red is
    // the remaining 3.
    EXPECT_EQ(Valve(424)->ColourOpen(), RGB(3, 252, 0));
}

TEST_F(FOServiceAndBurners, TanksFuelControlValveFlamesAndTips)
{
    // Three different oil codes, so the three tanks must come out in three different colours, and
    // a tank reading another's code is noticed.
    STEAM_integers[28] = 2;
    STEAM_integers[29] = 1;
    STEAM_integers[32] = 0;
    // The levels cover rounding and the limits: 82.5 gives 82, 150 is held to 100 and a NaN gives
    // 0. Halves go to the even number here, while the position label in the units test rounds 62.5
    // up to 63.
    STEAM_reals[249] = 82.5f;
    STEAM_reals[250] = 150;
    STEAM_reals[251] = std::numeric_limits<float>::quiet_NaN();
    STEAM_reals[397] = 50;
    // Flame n lights tip n - 1, so tips 0 and 3 take the burning colour and tip 1 keeps the other.
    FO_Flame[1] = FO_Flame[4] = -1;
    STEAM_logicals[15] = STEAM_logicals[18] = 255;
    STEAM_logicals[3] = 255;
    Refresh(panel);
    EXPECT_EQ(Valve(4)->FluidColour(), 0x40C0);
    EXPECT_EQ(Valve(3)->FluidColour(), 0x4080);
    EXPECT_EQ(Valve(2)->FluidColour(), 0x80FF);
    EXPECT_EQ(Valve(4)->Level(), 82) << "half to even";
    EXPECT_EQ(Valve(3)->Level(), 100);
    EXPECT_EQ(Valve(2)->Level(), 0);
    // The green part grows with the position, 2.55 for each percent: 50 gives 127. The value of
    // 300 below would give 765 and is held to 255, so it cannot spill into the neighbouring colour
    // bytes.
    EXPECT_EQ(Valve(15)->BodyColour(), RGB(0, 127, 0));
    auto fill = [this](const char *name, int i) {
        return Control<Shape>(panel, name, i)->FillColor();
    };
    const struct {
        int lamp;
        int32_t colour;
    } lamps[] = {{4, 0xFF00}, {5, 0xFF}, {10, 0xFF}, {11, 0xFF00}};
    for (const auto &l : lamps)
        EXPECT_EQ(fill("Boiler_shape", l.lamp), l.colour) << l.lamp;
    EXPECT_EQ(fill("Burner_tip", 0), 0x4080);
    EXPECT_EQ(fill("Burner_tip", 1), 0x80FF);
    EXPECT_EQ(fill("Burner_tip", 3), 0x4080);
    EXPECT_EQ(fill("Burner_shape", 2), 0xFF) << "logical 3";
    EXPECT_EQ(fill("Burner_shape", 1), 0xC0C0C0);
    STEAM_reals[397] = 300;
    Refresh(panel);
    EXPECT_EQ(Valve(15)->BodyColour(), RGB(0, 255, 0)) << "held to 255";
}

TEST_F(FOServiceAndBurners, RegulatorRegistersAndFuelValvesChangeAtTheirThresholds)
{
    // The regulator and fuel valve pictures change above 49 and above 99, and 5 already counts as
    // the first open step. A register still counts as shut at 5 and opens just above it. A
    // negative position is shown as closed.
    const struct {
        float position;
        int regulator, reg;
    } cases[] = {{0.5f, 0, 0}, {5, 1, 0}, {5.01f, 1, 1}, {49, 1, 2},
                 {49.01f, 2, 2}, {99, 2, 5}, {99.5f, 3, 5}, {-1, 0, 0}};
    for (const auto &c : cases) {
        STEAM_reals[144] = STEAM_reals[193] = STEAM_reals[194] = c.position;
        STEAM_reals[219] = STEAM_reals[439] = STEAM_reals[440] = STEAM_reals[441] = c.position;
        Refresh(panel);
        EXPECT_EQ(Shown("Reg_FO_htr"), c.regulator) << c.position;
        EXPECT_EQ(Shown("Fuel_VV_stbd"), c.regulator) << c.position;
        EXPECT_EQ(Shown("Fuel_VV_port"), c.regulator) << c.position;
        // Keep the small r in register2_stbd_top: Qt object names are case-sensitive.
        for (const char *name : {"Register1_stbd_top", "Register1_stbd_bot", "register2_stbd_top",
                                 "Register2_stbd_bot", "Register1_port_top", "Register1_port_bot",
                                 "Register2_port_top", "Register2_port_bot"})
            EXPECT_EQ(Shown(name), c.reg) << name << " " << c.position;
    }
}

TEST_F(FOServiceAndBurners, AnyValueTheModelSendsIsShownWithoutStoppingTheRefresh)
{
    // Infinity comes last on purpose, as the checks after the loop read the state it leaves: a
    // dashed text and a register drawn fully open.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f,
                    std::numeric_limits<float>::infinity()}) {
        for (float &r : STEAM_reals)
            r = v;
        for (int16_t &i : STEAM_integers)
            i = -32768;
        for (int si : {0, -1}) {
            Set_SI_Units(si != 0);
            // Two ticks, so that drawing which alternates from one refresh to the next runs
            // through both of its phases.
            Refresh(panel, 2);
        }
    }
    EXPECT_TRUE(Text("PFO_out").startsWith("---"));
    // An oil code outside the known ones, here -32768, still gives a defined tank colour.
    EXPECT_EQ(Valve(2)->FluidColour(), 0x40C0);
    EXPECT_EQ(Shown("Register2_port_bot"), 5) << "infinity is open";
}

// ---- On the stand-in plant ---------------------------------------------------------

TEST_F(FOServiceAndBurners, AtSeaEveryBoxShowsItsValueAndEveryLampIsGreen)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        Refresh(panel, 2);
        for (Value_Box *b : panel->findChildren<Value_Box *>()) {
            // Boxes hidden on this station are left out, as nothing is claimed about their text.
            if (!b->isVisibleTo(panel))
                continue;
            EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
            EXPECT_FALSE(b->text().startsWith("---")) << b->objectName().toStdString();
            // Boxes without alarms have no healthy colour to check; the others must be green,
            // which means that no alarm stands on the plant at sea.
            if (b->Has_Alarms())
                EXPECT_EQ(Get_BackColor(b), Green)
                    << b->objectName().toStdString() << Control_Index(b);
        }
        for (int lamp : {4, 5, 10, 11})
            EXPECT_EQ(Control<Shape>(panel, "Boiler_shape", lamp)->FillColor(), 0xFF00) << lamp;
        Save_Screenshot(panel, si ? "FO_Service_and_Burners_at_sea_SI"
                                  : "FO_Service_and_Burners_at_sea");
    }
    // The loop ends on SI, so these texts are in Bar and kg/s.
    EXPECT_EQ(Text("PFO_out"), QStringLiteral("31.0 Bar"));
    EXPECT_EQ(Text("FFO_burner", 1), QStringLiteral("0.620 kg/s"));
    EXPECT_TRUE(Control<Pump>(panel, "Pump1", 0)->State() == 4);
    EXPECT_TRUE(Control<Pump>(panel, "Pump1", 1)->State() == 2) << "No 2 on standby";
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 2)->PumpOn());
    // 31 bar lies below the lift limit and the valve after the pump is open, so neither of the two
    // reasons for lifting in the relief test applies.
    EXPECT_FALSE(Valve(10)->OpenTopLeft()) << "31 bar, 172 open: seated";
    EXPECT_EQ(Valve(191)->ColourOpen(), RGB(0, 255, 0)) << "on HO";
    EXPECT_TRUE(Three_Way(1)->Way1() && Three_Way(2)->Way3()) << "both on the service main";
    // Step 2 stands for a position above 49 and up to 99.
    EXPECT_EQ(Shown("Fuel_VV_port"), 2);
    Opened_Controller_Code = 1;
    Refresh(panel);
    Save_Screenshot(panel, "FO_Service_and_Burners_highlight_stbd");

    // START of the DO service pump in its pop-up: the stand-in runs it.
    Click(Widget("TamskPump1", 2));
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    Click(popup->ONpump[0]);
    // The press has to reach the plant and the plant has to step before the pump runs; the refresh
    // after it then draws the new state.
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 2)->PumpOn());
}
