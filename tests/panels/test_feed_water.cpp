// The older feed-water window, reached by its name: running from its load and
// left alone by navigation; the rights on its operator items and valves, the
// valve click's rules (the n + 70 numbering, the regulating valves, the
// display-only symbols, the level gauge), pump symbols, remote and trip
// buttons, alarm rows, the five navigation buttons; the relays sending the
// model's positions back; and the refresh tables.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "DeviVuzPump.h"
#include "FormLayouts.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Value_Box.h"
#include "feed/Feed_Water.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class FeedWater : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // A bare widget takes the editor's place. The tests look only at whether a window of this
        // name shows and at the four row variables, which the clicked item sets itself.
        Register_Panel("Alarm_set_point", [] {
            auto *w = new QWidget;
            w->setObjectName("Alarm_set_point");
            return w;
        });
        // Global variables, cleared so that a row found set after a click was set by that click.
        Setpoint_Alarm_HH = Setpoint_Alarm_H = Setpoint_Alarm_L = Setpoint_Alarm_LL = 0;
        // The load is expected to raise these flags, so they must be down before the window opens
        // or the check would prove nothing.
        std::fill(std::begin(Pot_Changed), std::end(Pot_Changed), int16_t(0));
        std::fill(std::begin(Pot_Changed_2), std::end(Pot_Changed_2), int16_t(0));
    }
    void TearDown() override
    {
        Setpoint_Alarm_HH = Setpoint_Alarm_H = Setpoint_Alarm_L = Setpoint_Alarm_LL = 0;
        // The regulator clicks leave their channel and index in these globals; they are put back
        // so the next test does not start with a regulator chosen.
        Pot_Channel = 0;
        Pot_Real_Index = 0;
        Panel_Fixture::TearDown();
    }
    // Loaded by name and shown: nothing else opens it.
    Feed_Water *Open_Window()
    {
        // Loading does not show the window, hence the show() below. The result is null if the load
        // fails or gives another class, so tests assert it.
        auto *w = qobject_cast<Feed_Water *>(Load_Panel("Feed_Water"));
        if (w)
            w->show();
        return w;
    }
    template <class T = QWidget>
    T *Item(const char *name, int index = -1) const
    {
        // Looks in w, so a test must assign Open_Window() to w before it uses this or the helpers
        // built on it. An index of -1 means a control without an element number.
        return Control<T>(w, QString::fromLatin1(name), index);
    }
    QString Text(const char *name, int index = -1) const
    {
        // Tries a value box first and then a label, so tests need not know which kind a name is. A
        // name that is neither gives "(none)", which fails the comparison instead of crashing.
        if (auto *box = Item<QLineEdit>(name, index))
            return box->text();
        auto *label = Item<QLabel>(name, index);
        return label ? label->text() : QStringLiteral("(none)");
    }
    void Click_Valve(int n)
    {
        auto *v = Item<TamskValveV1_2>("valve", n);
        // A failed assertion returns from this helper only; the test that called it goes on.
        ASSERT_NE(v, nullptr) << n;
        QTest::mouseClick(v, Qt::LeftButton);
    }
    static void Close_Popups()
    {
        // Unloading alone may leave the pop-up waiting for its deferred delete. The event is
        // forced below, so a pop-up from one click cannot be taken for the result of the next.
        for (const char *p : {"Valve_Control", "Valve_Control_POTS", "Pump_Control"})
            Unload_Panel(QString::fromLatin1(p));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // From the highest alarm to the lowest: HH, H, L, LL. The tables of expected rows use the same
    // order.
    QStringList Rows() const
    {
        return {QString::number(Setpoint_Alarm_HH), QString::number(Setpoint_Alarm_H),
                QString::number(Setpoint_Alarm_L), QString::number(Setpoint_Alarm_LL)};
    }

    Feed_Water *w = nullptr;
};

} // namespace

TEST_F(FeedWater, LoadsByNameRunsFromItsLoadAndNavigationLeavesItAlone)
{
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Feed Water & Aux Steam"));
    EXPECT_TRUE(Timer1_Enabled(w));
    EXPECT_EQ(w->Timer1->Interval(), 500);
    EXPECT_TRUE(Form_Layouts[9].Recorded);
    // The load raised the flags of every relay for the first refresh.
    for (int n : {6, 7, 8, 12, 13, 14, 15, 16})
        EXPECT_NE(Pot_Changed[n], 0) << n;
    // The scroll relays keep their flags in a second array, indexed by scroll number; the loop
    // above covers the potentiometer relays. Both are read before any refresh, since a refresh
    // clears them.
    for (int s : {23, 25, 28})
        EXPECT_NE(Pot_Changed_2[s], 0) << s;
    // Checked in the table of hiding steps as well as by a real navigation, so the window stays
    // off the list and not merely visible this time.
    for (const Hide_Step &step : Hide_Steps())
        EXPECT_FALSE(step.panels.contains("Feed_Water"));
    Hide_All_Panels();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Timer1_Enabled(w));
    // The relays are hidden and run to 1000 (scroll numbers) or 4 x 255.
    for (const Feed_Water::Relay &r : Feed_Water::Relays) {
        auto *bar = Item<QScrollBar>(r.name);
        ASSERT_NE(bar, nullptr) << r.name;
        EXPECT_FALSE(bar->isVisibleTo(w));
        EXPECT_EQ(bar->maximum(), r.scroll ? 1000 : 1020) << r.name;
    }
}

TEST_F(FeedWater, ItsHeightFollowsTheHostWindowsWidthHeldToTheScreenAndItsLeftStays)
{
    // The window takes its height from a host window found under this name, so the host must exist
    // and be noted before the resize.
    auto *host = new QWidget;
    host->setObjectName("frm_HOST_NOT_MDI");
    Note_Window(host);
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    QWidget *menu = Panel("Menus_form");
    const double aspect = double(Form_Layouts[9].Height) / Form_Layouts[9].Width;
    Set_Left(w, 2000);
    // A host window a little wider than the menu: the height its width gives.
    host->resize(Pixels_X(Width_Of(menu)) + 700, 300);
    // The size asked for only starts the rescale. The height comes from the host's inner width
    // less the menu's, times the recorded proportion, and the width then follows the height.
    Resize_Window_Twips(w, 9000, 4000);
    EXPECT_NEAR(Height_Of(w), (Inner_Width_Twips(host) - Width_Of(menu)) * aspect, 40);
    EXPECT_NEAR(Height_Of(w) / Width_Of(w), aspect, 0.01) << "the rescale keeps the proportion";
    EXPECT_NEAR(Left_Of(w), 2000, 40) << "no Left";
    // A host far wider than the screen is high: held to the screen below the top.
    host->resize(8000, 300);
    Resize_Window_Twips(w, 9000, 4000);
    // The highest the panel can be: the screen less the strip above the panels. A host 8000 pixels
    // wide would ask for more, so this limit decides.
    const double room = Screen_Height_Twips() - Mimic_Panel::Panel_Top();
    EXPECT_NEAR(Height_Of(w), room, 40);
    EXPECT_NEAR(Height_Of(w) / Width_Of(w), aspect, 0.01);
    EXPECT_NEAR(Left_Of(w), 2000, 40);
}

TEST_F(FeedWater, WithoutRightsTheOperatorItemsHideAndGatedValvesOpenNothing)
{
    // Both flags are cleared before the load, so the window is without rights from its first
    // showing.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    // Only the first entry spells out std::pair; the others take their type from it. These items
    // are for operators, so each must be hidden without rights.
    for (auto [name, index] :
         {std::pair{"REMOTE_feed_control", 1}, {"REMOTE_feed_control", 2}, {"SP_HP", -1},
          {"SP_IP", -1}, {"SP_875_150", -1}, {"SP_875_35", -1}, {"BYPASS_HP", -1},
          {"BYPASS_feed_2", -1}, {"BYPASS_atom", -1}, {"VV_pos_feed", 1}, {"VV_feed_aux_pos", 2},
          {"PLO_total_feed_pump", 1}, {"TLO_main_feed", 2}, {"AUX_LO_label", -1}})
        EXPECT_FALSE(Item(name, index)->isVisibleTo(w)) << name << index;
    // A plain pressure box stays visible, so the checks above cannot pass merely because the whole
    // window is hidden.
    EXPECT_TRUE(Item("P_MF")->isVisibleTo(w));
    // With rights this flag shows the trip label, as a later test checks; here the missing rights
    // must win over it.
    STEAM_logicals[125] = 255;
    Refresh(w);
    EXPECT_FALSE(Item("Tripped_lbl", 1)->isVisibleTo(w)) << "no rights: never shown";

    for (int n : {4, 9, 24, 30, 31}) {
        Click_Valve(n);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
    }
    // The same click on a valve without a gate opens its pop-up, so the empty results above come
    // from the rights and not from clicks that never arrived.
    Click_Valve(6);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << "an ungated valve opens";
}

TEST_F(FeedWater, ValvesThirtyAndThirtyOneNeedAPartTaskTrainerEvenOnAnInstructorStation)
{
    Part_Task_Trainer = 0;
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Item("SP_HP")->isVisibleTo(w));
    Click_Valve(4);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    // Symbol 4 stands for model valve 4 + 70 = 74.
    EXPECT_EQ(Selected_Valve, 74);
    // Without this the pop-up of valve 4 could still be open and be taken for one opened by valve
    // 30.
    Close_Popups();
    for (int n : {30, 31}) {
        Click_Valve(n);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
    }
    // Set while the window is open and without a refresh: the click reads the flag itself. Symbol
    // 31 then selects 31 + 70 = 101.
    Part_Task_Trainer = -1;
    Click_Valve(31);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 101);
}

TEST_F(FeedWater, ValveClicksOpenValveNPlusSeventyTheRegulatorsOnTheirChannelsAndNothingElse)
{
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    // The ordinary valves: the pop-up for model valve n + 70.
    for (auto [symbol, valve] : {std::pair{6, 76}, {0, 70}, {46, 116}, {22, 92}, {56, 126}}) {
        Click_Valve(symbol);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << symbol;
        // Symbol 0 is a valid valve and gives 70, so an element number of zero must not be taken
        // for none.
        EXPECT_EQ(Selected_Valve, valve) << symbol;
        Close_Popups();
    }
    // The regulating valves: the regulator pop-up on their channel.
    const struct {
        int symbol, channel, real;
    } regulators[] = {{91, 23, 369}, {75, 14, 117}, {113, 25, 373}, {82, 12, 356}, {109, 8, 367}};
    for (const auto &r : regulators) {
        Click_Valve(r.symbol);
        EXPECT_NE(Shown_Popup("Valve_Control_POTS"), nullptr) << r.symbol;
        EXPECT_EQ(Pot_Channel, r.channel) << r.symbol;
        EXPECT_EQ(Pot_Real_Index, r.real) << r.symbol;
        // For a regulator the symbol number is used as it is, without the 70: symbol 91 selects
        // 91, and its channel 23 and real 369 come from the table, not from the number.
        EXPECT_EQ(Selected_Valve, r.symbol);
        Close_Popups();
    }
    // The feed pumps' own valves only close what is open; the level gauge
    // opens nothing (n + 70 would be another valve's pop-up).
    for (int n : {1, 13, 14, 17, 25, 26, 54, 55}) {
        // Valve 6 opens a pop-up first, so finding none after the second click shows that the
        // display-only symbol closed it, not just that it opened nothing.
        Click_Valve(6);
        Click_Valve(n);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_EQ(Shown_Popup("Valve_Control_POTS"), nullptr) << n;
    }
    Close_Popups();
    // Put to no valve first, so that a wrong selection would show: with the usual rule the level
    // gauge, symbol 44, would become valve 114.
    Selected_Valve = No_Valve_Selected;
    Click_Valve(44);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);

    // Not the control station: the message, nothing opened.
    Control_PC_Number = 5;
    Click_Valve(6);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(FeedWater, PumpSymbolsRemoteAndTripButtonsAndAlarmRows)
{
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    for (auto [symbol, pump] : {std::pair{0, 9}, {3, 6}, {4, 18}}) {
        QTest::mouseClick(Item("TamskPump1", symbol), Qt::LeftButton);
        EXPECT_NE(Shown_Popup("Pump_Control"), nullptr) << symbol;
        // The symbol numbers follow no rule: 0 is pump 9, 3 is pump 6 and 4 is pump 18. The -1
        // below says that the pop-up has no second pump to handle.
        EXPECT_EQ(Popup_Pump, pump);
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_TRUE(Is_Set(Popup_Pump_SBY));
    }
    // The pop-up of pump 18 is still open from the loop, so this click has something to close.
    QTest::mouseClick(Item("TamskPump1", 1), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("Pump_Control"), nullptr) << "a turbo feed pump closes it, opens nothing";

    // The remote buttons and trip labels act on a part-task trainer only.
    Part_Task_Trainer = 0;
    QTest::mouseClick(Item("REMOTE_feed_control", 1), Qt::LeftButton);
    // The button still asks for the focus to be moved, although it sends nothing without part-task
    // training.
    EXPECT_TRUE(w->Refocus_Pending);
    // Called directly because the label shows only while its trip flag is set, and a hidden label
    // cannot be clicked.
    w->Tripped_lbl_Click(1);
    EXPECT_TRUE(sender.sent.isEmpty());
    Part_Task_Trainer = -1;
    QTest::mouseClick(Item("REMOTE_feed_control", 2), Qt::LeftButton);
    QTest::mouseClick(Item("REMOTE_feed_control", 1), Qt::LeftButton);
    STEAM_logicals[125] = 255;
    Refresh(w);
    ASSERT_TRUE(Item("Tripped_lbl", 1)->isVisibleTo(w));
    QTest::mouseClick(Item("Tripped_lbl", 1), Qt::LeftButton);
    // Button 2 sends 357 and button 1 sends 356, in the order of the clicks. The trip label sends
    // no input number but resets the model's logical 125, the flag that made it show.
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(357), Pcdi(356), "#setSTEAMlogicals#00125#FALSE#"}));

    // Value boxes and SP buttons open the editor on their rows alone.
    const struct {
        const char *name;
        int index;
        QStringList rows;
    } rows[] = {{"PLO_total_feed_pump", 2, {"0", "0", "79", "0"}},
                {"TLO_main_feed", 1, {"0", "83", "0", "0"}},
                {"Z_DFT", -1, {"0", "81", "76", "0"}},
                {"P_MF", -1, {"0", "0", "75", "0"}},
                {"SP_IP", -1, {"0", "0", "258", "0"}},
                {"SP_875_35", -1, {"0", "0", "259", "0"}}};
    for (const auto &r : rows) {
        QTest::mouseClick(Item(r.name, r.index), Qt::LeftButton);
        // All four rows are compared, so each click must also clear what the last one left: after
        // the first, L holds 79, and the second must bring it back to 0 while it sets H to 83.
        EXPECT_EQ(Rows(), r.rows) << r.name;
        EXPECT_NE(Shown_Popup("Alarm_set_point"), nullptr) << r.name;
    }
}

TEST_F(FeedWater, NavigationButtonsShowTheirTargetsRunningAndTheBoilersUnloadTheWindow)
{
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    Set_Left(w, 2400);
    // The gland panel by the shaft speed, shown with its refresh running.
    for (auto [rpm, target] : {std::pair{25.0f, "Gland_Steam"}, {25.01f, "Gland_Steam_Full_away"}}) {
        // The limit itself still belongs to the first panel: 25.0 opens Gland_Steam, and just
        // above it 25.01 opens Gland_Steam_Full_away.
        STEAM_reals[80] = rpm;
        QTest::mouseClick(Item("Command3"), Qt::LeftButton);
        QWidget *t = Panel(target);
        ASSERT_NE(t, nullptr) << target;
        EXPECT_TRUE(t->isVisible()) << target;
        EXPECT_TRUE(Timer1_Enabled(t)) << target;
        t->hide();
    }
    STEAM_words[19] = 1;
    QTest::mouseClick(Item("Command6"), Qt::LeftButton);
    ASSERT_NE(Panel("Condensate_4"), nullptr);
    EXPECT_TRUE(Panel("Condensate_4")->isVisible());
    EXPECT_TRUE(w->isVisible()) << "no Hide_All_Panels";
    QTest::mouseClick(Item("Command5"), Qt::LeftButton);
    QWidget *pumps = Panel("FEED_Pump_Control");
    ASSERT_NE(pumps, nullptr);
    EXPECT_TRUE(pumps->isVisible());
    // The companion window takes the Left of the window that opened it, which was set to 2400
    // above.
    EXPECT_NEAR(Left_Of(pumps), 2400, 75);

    QTest::mouseClick(Item("Command2"), Qt::LeftButton);
    // The boiler button unloads the feed-water window. From here w points to nothing and must not
    // be used until it is assigned again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *boiler = Panel("Stbd_Boiler");
    ASSERT_NE(boiler, nullptr);
    EXPECT_TRUE(boiler->isVisible());
    EXPECT_TRUE(Timer1_Enabled(boiler)) << "refreshing, not frozen";
    EXPECT_NEAR(Left_Of(boiler), 2400, 75);
    EXPECT_EQ(Panel("Feed_Water"), nullptr);
    EXPECT_TRUE(pumps->isVisible()) << "the companion stays";

    w = Open_Window();
    QTest::mouseClick(Item("Command4"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Panel("Port_Boiler")->isVisible());
    EXPECT_EQ(Panel("Feed_Water"), nullptr);
}

TEST_F(FeedWater, RelaysSendTheModelsPositionsBackInTheSameRefreshAndOnlyWhenTheyChange)
{
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    Refresh(w); // the load's flags, every position still 0: nothing moves
    // A relay sends only when its bar moves. The bars start at 0 and the positions are 0, so the
    // raised flags alone send nothing.
    EXPECT_TRUE(sender.sent.isEmpty());

    Pot_Positions[7] = 100;
    Pot_Changed[7] = -1;
    Refresh(w);
    // The bar counts four units for each step of the potentiometer: 100 becomes 400, and the
    // message divides it back to 100.
    EXPECT_EQ(Item<QScrollBar>("HScroll2")->value(), 400);
    EXPECT_EQ(sender.sent, QStringList{"#setAI#00007#00100#"});
    // The refresh takes the flag down, so it must be raised again before a new position is passed
    // on.
    EXPECT_EQ(Pot_Changed[7], 0);
    sender.sent.clear();
    Pot_Changed[7] = -1; // flagged, but at the same position
    Refresh(w);
    EXPECT_TRUE(sender.sent.isEmpty());

    // A potentiometer at the top of its travel goes back as it stands.
    Pot_Positions[14] = 255;
    Pot_Changed[14] = -1;
    Refresh(w);
    // 255 x 4 is 1020, just the bar's maximum, so nothing is cut off and 255 goes back.
    EXPECT_EQ(Item<QScrollBar>("HScroll9")->value(), 1020);
    EXPECT_EQ(sender.sent, QStringList{"#setAI#00014#00255#"});

    // The scroll set points, on a student station too; in the relay order.
    sender.sent.clear();
    // Integers 68, 70 and 73 feed scrolls 23, 25 and 28. The 1200 is above the bar's maximum and
    // goes back as 1000. Scroll 25 comes first in the messages because the relay table, not the
    // number, sets the order.
    STEAM_integers[68] = 500;
    STEAM_integers[73] = 1200;
    STEAM_integers[70] = 20;
    Pot_Changed_2[23] = Pot_Changed_2[25] = Pot_Changed_2[28] = -1;
    Refresh(w);
    EXPECT_EQ(sender.sent, (QStringList{"#setVSCROLL#00025#00020#", "#setVSCROLL#00023#00500#",
                                        "#setVSCROLL#00028#01000#"}));
    // With its flag down the new position 90 must be ignored; otherwise the bar would move to 360
    // and send it back.
    Pot_Changed[6] = 0;
    Pot_Positions[6] = 90; // not flagged: the relay stays
    sender.sent.clear();
    Refresh(w);
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(FeedWater, RefreshShowsLevelFlowsPressuresPumpsAndRecirculationByTheTables)
{
    w = Open_Window();
    ASSERT_NE(w, nullptr);
    // De-aerator level, held in inches.
    STEAM_reals[451] = 2;
    // The model's value is 2 inches, shown as 2 x 25.4 = 50.8 mm in SI units and unchanged in
    // imperial units.
    Set_SI_Units(true);
    Refresh(w);
    EXPECT_EQ(Text("Z_DFT"), QStringLiteral("50.8 mm"));
    Set_SI_Units(false);
    Refresh(w);
    EXPECT_EQ(Text("Z_DFT"), QStringLiteral("2.0 in"));
    // The gauge spans -35 to 35 inches, so the fill is (level + 35) / 70 in per cent: -17.5 gives
    // 25 and 0 gives 50. Levels beyond the span are held at 0 and 100.
    for (auto [level, fill] : {std::pair{-40.0f, 0}, {-35.0f, 0}, {0.0f, 50}, {35.0f, 100},
                               {40.0f, 100}, {-17.5f, 25}}) {
        STEAM_reals[451] = level;
        Refresh(w);
        EXPECT_EQ(Item<TamskValveV1_2>("valve", 44)->Level(), fill) << level;
    }

    // Turbo feed pumps run above 0.02.
    for (auto [flow, on] : {std::pair{0.02f, false}, {0.0201f, true}, {0.0f, false}}) {
        // Exactly 0.02 does not count as running. The last step back to 0 shows that a pump symbol
        // which was on goes off again.
        STEAM_reals[398] = STEAM_reals[399] = flow;
        Refresh(w);
        EXPECT_EQ(Item<DeviVuzPump>("TamskPump1", 1)->PumpOn(), on) << flow;
        EXPECT_EQ(Item<DeviVuzPump>("TamskPump1", 2)->PumpOn(), on) << flow;
    }

    // Flows only in advanced mode, pounds a second in imperial units.
    STEAM_reals[354] = 3.6f;
    // A marker text: if the refresh wrote to the hidden box, the marker would be gone.
    Item<QLineEdit>("F_MF_aux", 1)->setText("design");
    Refresh(w);
    EXPECT_FALSE(Item("F_MF_aux", 1)->isVisibleTo(w));
    EXPECT_EQ(Text("F_MF_aux", 1), QStringLiteral("design")) << "not written";
    EXPECT_FALSE(Item("P_main", 2)->isVisibleTo(w));
    Advanced_Mode = -1;
    Refresh(w);
    EXPECT_TRUE(Item("F_MF_aux", 1)->isVisibleTo(w));
    // 3.6 x 2.2046 is 7.94, shown with one decimal. In SI units the box shows the 3.6 itself.
    EXPECT_EQ(Text("F_MF_aux", 1), QStringLiteral("7.9 lb/s"));
    Set_SI_Units(true);
    Refresh(w);
    EXPECT_EQ(Text("F_MF_aux", 1), QStringLiteral("3.6") + Flow_Unit);

    // Pressures by Press_Unit and the unit system's picture, not Format_Pressure.
    STEAM_reals[486] = 2.5f;
    STEAM_reals[382] = 60.8f;
    Refresh(w);
    EXPECT_EQ(Text("PLO_total_feed_pump", 1), QStringLiteral("2.5") + Press_Unit);
    EXPECT_EQ(Text("P_HP_reg_IN"), QStringLiteral("60.8") + Press_Unit);
    Set_SI_Units(false);
    Refresh(w);
    // 2.5 bar x 14.5 is about 36.3, shown without decimals; the two spaces after psi belong to the
    // text and must match.
    EXPECT_EQ(Text("PLO_total_feed_pump", 1), QStringLiteral("36 psi  "));
    STEAM_reals[155] = 50;
    Refresh(w);
    // 50 x 1.8 + 32 = 122.
    EXPECT_EQ(Text("TLO_main_feed", 1), QStringLiteral("122") + Degree_Sign + "F");

    // The recirculation symbols follow valves 85 and 86 at their ends only.
    auto *recirc = Item<TamskValveV1_2>("valve", 54);
    // The order matters, because between its ends the symbol keeps its last state: 50 after 100 is
    // still open, while 60 after 0 is still shut. Run in another order, the middle rows would give
    // other results.
    for (auto [position, open] : {std::pair{100, true}, {50, true}, {0, false}, {60, false}}) {
        Set_Valve(85, int16_t(position));
        Refresh(w);
        EXPECT_EQ(recirc->OpenTopLeft(), open) << position;
        EXPECT_EQ(recirc->OpenBtmRight(), open) << position;
    }

    // Remote lamps, trips, regulators, by-passes and the plain valves.
    STEAM_logicals[123] = 255;
    STEAM_logicals[126] = 255;
    STEAM_reals[364] = 50;
    STEAM_reals[365] = 10;
    Valve_Position[76] = 99;
    // Valve 95 is symbol 25, by the same n + 70 rule, so that symbol alone should take the yellow
    // background.
    Selected_Valve = 95;
    Refresh(w);
    EXPECT_EQ(Get_BackColor(Item("REMOTE_feed_control", 1)), 0xFFFF);
    EXPECT_EQ(Get_BackColor(Item("REMOTE_feed_control", 2)), 0xC0C0C0);
    EXPECT_FALSE(Item("Tripped_lbl", 1)->isVisibleTo(w));
    EXPECT_TRUE(Item("Tripped_lbl", 2)->isVisibleTo(w));
    // With the regulator at 50 the second of its pictures shows.
    EXPECT_EQ(Shown_Element(w, "Reg_875_150"), 2);
    EXPECT_EQ(Text("VV_pos_875_150_reg"), QStringLiteral("50 %"));
    EXPECT_EQ(Text("BYPASS_875_150"), QStringLiteral("10 %"));
    // The colour goes from red to green with the opening, red and green adding up to 255: the
    // by-pass at 10 per cent gives 230 and 25, and valve 76 at 99 gives 3 and 252.
    EXPECT_EQ(Item<TamskValveV1_2>("valve", 90)->ColourClosed(), RGB(230, 25, 0));
    EXPECT_EQ(Item<TamskValveV1_2>("valve", 6)->ColourClosed(), RGB(3, 252, 0));
    EXPECT_EQ(Item<TamskValveV1_2>("valve", 25)->BackColour(), 0xFFFF) << "valve 95 selected";
    EXPECT_EQ(Item<TamskValveV1_2>("valve", 6)->BackColour(), Background_Colour);
    for (int width : {1600, 1100}) {
        // Multiplied before dividing, since 12015 / 16155 alone is 0 in whole numbers: a width of
        // 1600 gives a height of 1189, and 1100 gives 818.
        w->resize(width, width * 12015 / 16155);
        // Lets the resize be handled before the picture is taken, so it shows the controls at
        // their new places.
        QCoreApplication::processEvents();
        Save_Screenshot(w, QString("Feed_Water_%1").arg(width));
    }
}
