// The lube-oil and purifier panel and the older lube-oil window built from
// its tables: what each click opens or sends on a student station with the
// recording sender, the refresh from set arrays (relief valves, accumulator,
// three-way valve, sight glass, separator lamp, units, advanced items, the
// flange lines), and the panel on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "ActionTables.h"
#include "Alarm_Windows.h"
#include "BackColour.h"
#include "AlarmSetPoint.h"
#include "DeviVuzPump.h"
#include "FormLayouts.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "Pump_Control_Throttle.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Valve_Control_P_Relief.h"
#include "Value_Box.h"
#include "auxiliary/Lube_Oil.h"
#include "auxiliary/Lube_Oil_and_Purifier.h"
#include "auxiliary/Separator_Lamp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// Colours keep red in the low byte, so 0xFFFF is red plus green, 0xFF00 is green and the 0xFF used
// further down is red.
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Green = 0xFF00;
constexpr int32_t Dark_Green = 0x8000;

// Both windows are reached through one pointer, which works because Lube_Oil derives from
// Lube_Oil_and_Purifier. The helpers look controls up through it, so a test has to call Open_Panel
// or Open_Older before using them.
class LubeOil : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // Each valve from 1 to 600 gets its own number, for example 2241 for valve 241. The sum is
        // an int, so it is narrowed back explicitly.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        // Row 1 holds the START number: pressing the first START button with pump 7 in the pop-up
        // must send 2421.
        Pump_DI_Table(1, 7) = 2421;
        Pump_DI_Table(1, 19) = 2457;
        Pump_DI_Table(1, 22) = 3034;
        // A student station: neither instructor rights nor a part-task trainer.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
        // These two are globals that outlive a panel. A blink phase left at -1 would start the
        // lamp on its dark half, and a pop-up flag left at -1 would draw the throttle pump yellow.
        Separator_Blink = 0;
        Throttle_Popup_Open = 0;
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so the flag does not stay raised for the
        // next test when one ends early.
        Action_Flags[1][Lube_Oil_Action] = 0;
        Panel_Fixture::TearDown();
    }
    Lube_Oil_and_Purifier *Open_Panel()
    {
        panel = Open<Lube_Oil_and_Purifier>("Lube_Oil_and_Purifier");
        return panel;
    }
    Lube_Oil *Open_Older()
    {
        // This window is loaded by name and then shown here. If the load fails or gives another
        // class, the cast yields null, panel becomes null too and the caller's ASSERT stops the
        // test.
        auto *w = qobject_cast<Lube_Oil *>(Load_Panel(QStringLiteral("Lube_Oil")));
        if (w)
            w->show();
        panel = w;
        return w;
    }
    // Returns null when the control does not exist, which the older-window test relies on to show
    // that a section is absent. The index of -1 stands for a control outside an array.
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    TamskValveV1_2 *Valve(int n) const { return C<TamskValveV1_2>("valve", n); }
    // A valve symbol has two halves that must agree. If they differ the test is marked as failed
    // but goes on with the top left half.
    bool Is_Open(int n) const
    {
        TamskValveV1_2 *v = Valve(n);
        EXPECT_EQ(v->OpenTopLeft(), v->OpenBtmRight()) << n;
        return v->OpenTopLeft();
    }
    QString Text(const char *name) const { return C<QLineEdit>(name)->text(); }
    // Asks whether the control would show within the panel, so the answer does not depend on the
    // window itself being on screen.
    bool Shown(const char *name, int index = -1) const
    {
        return C(name, index)->isVisibleTo(panel);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    // Converts a pump number to its zero-based place in the state string: pump 7 is at 250 + 7 - 1
    // = 256 and pump 22 at 271.
    static void Pump_Char(int pump, char c) { State_String[250 + pump - 1] = c; }

    Lube_Oil_and_Purifier *panel = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------
// Clicks

TEST_F(LubeOil, PumpSymbolsOpenTheirPopUpsAndTheThrottlePumpShowsYellowUntilExit)
{
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Lubricating Oil and Purifier System"));
    ASSERT_NE(C<Pump>("Pump1", 0), nullptr) << "the main pumps are the system's own symbol";

    Click("Pump1", 0);
    auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup_Pump, 7);
    EXPECT_TRUE(popup->sbyPUMP[0]->isVisibleTo(popup));
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(2421)});
    // The pop-up from pump 7 is still open here; the second click has to move it on to pump 19.
    Click("Pump1", 1);
    EXPECT_EQ(Popup_Pump, 19);

    // The throttle pump: its own pop-up, the symbol yellow until Exit.
    sender.sent.clear();
    // Besides opening its own pop-up, this click has to close the ordinary pump pop-up left open
    // by the clicks above.
    Click("TamskPump1", 2);
    EXPECT_EQ(Shown_Popup("Pump_Control"), nullptr);
    auto *throttle = qobject_cast<Pump_Control_Throttle *>(Shown_Popup("Pump_Control_Throttle"));
    ASSERT_NE(throttle, nullptr);
    EXPECT_EQ(Throttle_Popup_Open, -1);
    // The symbol takes its colour from the flag during a refresh, so one is needed after the click
    // and another after Exit.
    Refresh(panel);
    EXPECT_EQ(C<DeviVuzPump>("TamskPump1", 2)->Back_color(), Yellow);
    QTest::mouseClick(throttle->ONpump3, Qt::LeftButton);
    // Written out in full instead of through Pcdi, which pins down the text itself: the number 297
    // is padded to five digits.
    EXPECT_EQ(Pressed(), QStringList{QStringLiteral("#SET_PCDI#00297#")});
    QTest::mouseClick(throttle->Exit, Qt::LeftButton);
    // Deletions asked for with deleteLater wait for an event loop, which the test is not running,
    // so they are carried out here before the flag and colour are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Throttle_Popup_Open, 0);
    Refresh(panel);
    EXPECT_EQ(C<DeviVuzPump>("TamskPump1", 2)->Back_color(), Background_Colour);

    // The separator's symbol and Command2 both open its pop-up, without
    // standby, over an open pump or valve pop-up.
    for (const char *control : {"TamskPump1", "Command2"}) {
        // Each pass first opens a pump pop-up and then a valve pop-up, so that both ways in are
        // tried with another pop-up standing.
        Click("Pump1", 0);
        ASSERT_NE(Shown_Popup("Pump_Control"), nullptr);
        Click("valve", 241);
        ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
        // The symbol is number 3 of an array while Command2 stands alone. Wrapping the name in a
        // QByteArray compares the characters and not the pointers.
        Click(control, QByteArray(control) == "TamskPump1" ? 3 : -1);
        EXPECT_EQ(Shown_Popup("Pump_Control_Throttle"), nullptr) << control;
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << control;
        popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << control;
        EXPECT_EQ(Popup_Pump, 22) << control;
        // The same button was visible for pump 7, so it must be hidden again when the pop-up is
        // opened for pump 22.
        EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup)) << control;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "pump clicks make no control-station check";
}

TEST_F(LubeOil, ValveAndBoxClicks)
{
    ASSERT_NE(Open_Panel(), nullptr);
    Click("valve", 241);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 241);

    // The relief valves: the notice, no valve selected (closing the valve
    // pop-up has ended its selection; one standing stays).
    Unload_Panel("Valve_Control");
    for (int n : {258, 250, 256}) {
        // Unloading the pop-up has ended the selection, so 241 is put back by hand. Finding it
        // unchanged afterwards shows that a click on a relief valve neither selects that valve nor
        // clears the old choice.
        Selected_Valve = 241;
        Click("valve", n);
        EXPECT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr) << n;
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
        EXPECT_EQ(Selected_Valve, 241) << n;
    }
    // A solenoid valve only closes the valve pop-up; a level symbol opens nothing.
    Click("valve", 570);
    // The pop-up has to be open first, or its absence after the click on 562 would prove nothing.
    ASSERT_NE(Shown_Popup("Valve_Control"), nullptr);
    Click("valve", 562);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    // No pop-up is open when this loop begins, so a click that opened one would be noticed at its
    // own number.
    for (int n : {0, 3, 32, 33, 34, 35}) {
        Click("valve", n);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << n;
    }

    // The value boxes: the editor on their rows, the bearing temperature nothing.
    const struct {
        const char *box;
        std::array<int, 4> rows;
    } cases[] = {
        {"TLO_cooler_out", {0, 126, 132, 0}}, {"ZLO_sump", {0, 0, 130, 0}},
        {"PLO_out", {0, 0, 119, 0}},           {"PLO_bearings", {0, 0, 118, 0}},
        {"ZLO_header", {0, 0, 124, 0}},
    };
    for (const auto &c : cases) {
        // The editor is unloaded before each click, so the rows read back belong to this box and
        // not to the one before.
        Unload_Panel("Alarm_set_point");
        Click(c.box);
        EXPECT_EQ(Editor_Rows(), c.rows) << c.box;
    }
    Unload_Panel("Alarm_set_point");
    Click("TLO_bearings");
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);

    // Another station in control: valves refuse, with the message.
    Control_PC_Number = int16_t(This_PC_number + 1);
    Click("valve", 242);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    // Exactly one message also shows that none of the earlier clicks in this test raised one.
    EXPECT_EQ(boxes.boxes.size(), 1);
    Control_PC_Number = This_PC_number;
}

TEST_F(LubeOil, TripsOpensBesideThisPanelAndBearingsSwitches)
{
    ASSERT_NE(Open_Panel(), nullptr);
    Set_Left(panel, 2400);
    // Command1 puts the trips panel at the same left edge and leaves this panel visible with its
    // timer running, in contrast to Command5 below.
    Click("Command1");
    QWidget *trips = Shown_Popup("Throttle_Trips");
    ASSERT_NE(trips, nullptr);
    EXPECT_NEAR(Left_Of(trips), 2400, 75);
    EXPECT_TRUE(Timer1_Enabled(trips));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(Timer1_Enabled(panel));

    // Command5 replaces this panel: the bearings panel takes over its left edge, and this one is
    // hidden with its refresh timer stopped.
    Click("Command5");
    QWidget *bearings = Shown_Popup("Main_Bearings_2");
    ASSERT_NE(bearings, nullptr);
    EXPECT_TRUE(Timer1_Enabled(bearings));
    EXPECT_NEAR(Left_Of(bearings), 2400, 75);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Timer1_Enabled(panel));
}

// ---------------------------------------------------------------------------
// Refresh

TEST_F(LubeOil, ReliefValvesLiftOnlyAgainstAClosedDischargeWithOilInTheSump)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // A relief valve lifts when four things hold together: sump above 1, pump at '2' or '3',
    // suction above 0 and discharge at exactly 0. The first two rows bracket the sump limit, 1.0
    // staying shut and 1.1 lifting, and a discharge of 1 is already enough to keep the valve shut.
    const struct {
        float sump;
        char pump;        // state character of pump 7 (and of 19)
        int16_t suction;  // position of 251 (253)
        int16_t discharge; // position of 252 (254)
        bool lifted;
    } cases[] = {
        {1.0f, '3', 100, 0, false}, {1.1f, '3', 100, 0, true}, {50, '2', 50, 0, true},
        {50, '3', 0, 0, false},     {50, '3', 100, 1, false}, {50, '1', 100, 0, false},
        {50, '0', 100, 0, false},   {0, '3', 100, 0, false},
    };
    // Both pumps get the same inputs in each row, so valves 250 and 256 must give the same answer.
    for (const auto &c : cases) {
        STEAM_reals[207] = c.sump;
        Pump_Char(7, c.pump);
        Pump_Char(19, c.pump);
        Set_Valve(251, c.suction);
        Set_Valve(253, c.suction);
        Set_Valve(252, c.discharge);
        Set_Valve(254, c.discharge);
        Refresh(panel);
        EXPECT_EQ(Is_Open(250), c.lifted) << c.sump << " " << c.pump << " " << c.suction;
        EXPECT_EQ(Is_Open(256), c.lifted) << c.sump << " " << c.pump << " " << c.suction;
    }
    // Each pump by its own valves.
    STEAM_reals[207] = 50;
    // The last row left both suctions at 100 and both discharges at 0, so the two sides now differ
    // just in their pump character: '3' lifts 250 and '0' keeps 256 shut.
    Pump_Char(7, '3');
    Pump_Char(19, '0');
    Set_Valve(252, 0);
    Refresh(panel);
    EXPECT_TRUE(Is_Open(250));
    EXPECT_FALSE(Is_Open(256));
}

TEST_F(LubeOil, AccumulatorThreeWayValveAndSightGlass)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // The level is held between 0 and 100. 99.5 gives 100 while 98.5 gives 98, which neither
    // cutting off nor rounding halves up would produce, and 0.99 gives 0 although the nearest
    // whole number is 1.
    const struct {
        float percent;
        int level;
    } accumulator[] = {{150, 100}, {99.5f, 100}, {98.5f, 98}, {1, 1}, {0.99f, 0}, {-5, 0}};
    for (const auto &c : accumulator) {
        STEAM_reals[218] = c.percent;
        Refresh(panel);
        EXPECT_EQ(C<TamskValveV1_2>("ZLO_throttle")->Level(), c.level) << c.percent;
    }

    // Between the ends both ways are open. At 99.8 the first way is still open and at 100 it is
    // shut; the second is already shut at 0.1, not just at 0.
    const struct {
        float x;
        bool first, second;
    } threeWay[] = {{99.8f, true, true}, {100, false, true}, {0.1f, true, false},
                    {0, true, false},    {50, true, true}};
    auto *v1 = C<Tamsk3WayValve>("Tamsk3WayValve1");
    for (const auto &c : threeWay) {
        STEAM_reals[210] = c.x;
        Refresh(panel);
        EXPECT_EQ(v1->Way1(), c.first) << c.x;
        EXPECT_EQ(v1->Way2(), c.second) << c.x;
    }

    // The purifier's valve by logical 1, its outlet always open.
    auto *v2 = C<Tamsk3WayValve>("Tamsk3WayValve2");
    for (bool set : {false, true}) {
        // Logicals use -1 for true and 0 for false. Setting this one swaps the first two ways and
        // leaves the third open.
        VRX_logicals[1] = set ? -1 : 0;
        Refresh(panel);
        EXPECT_EQ(v2->Way1(), !set);
        EXPECT_EQ(v2->Way2(), set);
        EXPECT_TRUE(v2->Way3());
    }

    // 0.1 shows the dark glass steadily; above it the two alternate.
    STEAM_reals[202] = 0.1f;
    // Three refreshes in a row are needed to tell a steady dark glass from one that happens to be
    // in its dark phase.
    for (int i = 0; i < 3; ++i) {
        Refresh(panel);
        EXPECT_FALSE(Shown("Sight_glass_light"));
        EXPECT_TRUE(Shown("Sight_Glass_dark"));
    }
    STEAM_reals[202] = 0.11f;
    // The steady case ended on the dark glass, so the first refresh above the limit shows the
    // light one and each further refresh swaps them.
    for (bool lit : {true, false, true}) {
        Refresh(panel);
        EXPECT_EQ(Shown("Sight_glass_light"), lit);
        EXPECT_EQ(Shown("Sight_Glass_dark"), !lit);
    }
}

TEST_F(LubeOil, SeparatorLampBlinksInItsStartingAndStoppingStates)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // In '4' and '5' each refresh draws one phase and flips the flag. From 0 the first refresh
    // draws green and leaves -1, the second draws dark green and leaves 0. In the other states the
    // colour holds and the flag stays at 0.
    const struct {
        char state;
        int32_t first, second;
        bool blinks;
    } cases[] = {{'4', Green, Dark_Green, true}, {'5', Green, Dark_Green, true},
                 {'3', Green, Green, false},     {'2', Green, Green, false},
                 {'0', Dark_Green, Dark_Green, false}, {'1', Dark_Green, Dark_Green, false}};
    for (const auto &c : cases) {
        // Each row starts from phase 0, because the first colour expected depends on it.
        Separator_Blink = 0;
        Pump_Char(22, c.state);
        Refresh(panel);
        EXPECT_EQ(C<Shape>("Shape1", 1)->FillColor(), c.first) << c.state;
        EXPECT_EQ(Separator_Blink, c.blinks ? -1 : 0) << c.state;
        Refresh(panel);
        EXPECT_EQ(C<Shape>("Shape1", 1)->FillColor(), c.second) << c.state;
        EXPECT_EQ(Separator_Blink, 0) << c.state;
    }
    // The phase is shared: a refresh starts from where another left it.
    Pump_Char(22, '4');
    Separator_Blink = -1;
    Refresh(panel);
    EXPECT_EQ(C<Shape>("Shape1", 1)->FillColor(), Dark_Green);
}

TEST_F(LubeOil, TextsInBothUnitsAdvancedItemsRightsAndTheFlange)
{
    // Worked values for the first set of texts: 1 kg/s x 2.205 = 2.2 lb/s, 3.93 bar x 14.5 = 57
    // psi, and 45 degrees C x 1.8 + 32 = 113 degrees F. 62.25 is exact in binary and its half is
    // rounded up to 62.3.
    STEAM_reals[203] = 1;
    STEAM_reals[210] = 45;
    STEAM_reals[207] = 62.25f;
    STEAM_reals[736] = 40.04f;
    STEAM_reals[738] = 12.4f;
    STEAM_reals[206] = 45;
    STEAM_reals[200] = 3.93f;
    for (bool rights : {false, true}) {
        // The old window is unloaded and its deletion carried out before the rights change, so
        // each pass looks at a window created under its own rights.
        Unload_Panel("Lube_Oil_and_Purifier");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Instructor_PC = VB_Flag(rights);
        ASSERT_NE(Open_Panel(), nullptr);
        Refresh(panel);
        EXPECT_EQ(Shown("VV_position"), rights);
        // The text is the same with and without rights: the refresh fills the box even while it is
        // hidden.
        EXPECT_EQ(Text("VV_position"), QStringLiteral("45.0 %"));
    }
    Set_SI_Units(false);
    Refresh(panel);
    EXPECT_EQ(Text("FLO_bearings"), QStringLiteral("2.2 lb/s"));
    EXPECT_EQ(Text("PLO_out"), QStringLiteral("57 psi"));
    EXPECT_EQ(Text("TLO_cooler_out"), QString::fromUtf8("113°F"));
    EXPECT_EQ(Text("ZLO_sump"), QStringLiteral("62.3 %"));
    EXPECT_EQ(Text("zls03"), QStringLiteral("40.0%"));
    EXPECT_EQ(Text("zsludge"), QStringLiteral("12%"));
    Set_SI_Units(true);
    Refresh(panel);
    // The input is 1, so the number shown equals the flow factor itself. The expected text is
    // built from the current factor and unit, unlike the fixed texts around it.
    EXPECT_EQ(Text("FLO_bearings"), Format(Flow_Factor, QStringLiteral("###0.0")) + Flow_Unit);
    EXPECT_EQ(Text("PLO_out"), QStringLiteral("3.9 Bar"));
    EXPECT_EQ(Text("TLO_cooler_out"), QString::fromUtf8("45°C"));

    const char *advanced[] = {"FLO_sight_glass", "FLO_bearings", "FLO_sump_out", "FLO_header",
                              "fls80", "fls10", "fls03", "fls02", "fls20", "fls10_line",
                              "fls03_line"};
    // Switching on and then off on the same open window shows that the refresh both reveals and
    // hides these items, while PLO_out and zls03 stay visible either way.
    for (bool on : {true, false}) {
        Advanced_Mode = VB_Flag(on);
        Refresh(panel);
        for (const char *name : advanced)
            EXPECT_EQ(Shown(name), on) << name;
        EXPECT_TRUE(Shown("PLO_out"));
        EXPECT_TRUE(Shown("zls03"));
    }

    // The lines follow the flag inversely: 255 hides all three and 0 shows them again.
    for (bool active : {true, false}) {
        Action_Flags[1][Lube_Oil_Action] = active ? 255 : 0;
        Refresh(panel);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown("Flange_line", i), !active) << i;
    }

    // The lamps by their alarms.
    alarm_[132] = 255;
    // Alarm 132 is one of the two rows that the editor opens for TLO_cooler_out. Raising it must
    // turn that box red, leave PLO_out green, and let the box return to green once it is cleared.
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("TLO_cooler_out")), 0xFF);
    EXPECT_EQ(Get_BackColor(C("PLO_out")), Green);
    alarm_[132] = 0;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(C("TLO_cooler_out")), Green);
}

TEST_F(LubeOil, SolenoidValvesFollowTheStateString)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // Valves 562 to 564 read positions 347 to 349, which are indexes 346 to 348. Just the '1'
    // counts as open here; a '2', which is enough for a pump to lift its relief valve, leaves a
    // solenoid valve shut.
    const char chars[3] = {'1', '0', '2'};
    for (int k = 0; k < 3; ++k)
        State_String[347 + k - 1] = chars[k];
    Refresh(panel);
    EXPECT_TRUE(Is_Open(562));
    EXPECT_FALSE(Is_Open(563));
    EXPECT_FALSE(Is_Open(564));
}

// ---------------------------------------------------------------------------
// The older window

TEST_F(LubeOil, OlderWindowValveNumberingRightsAndButtons)
{
    ASSERT_NE(Open_Older(), nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Lubricating Oil System"));
    // On this window the main pumps are members of the TamskPump1 array, so the symbol used by the
    // newer panel must be absent.
    EXPECT_EQ(C("Pump1", 0), nullptr);
    EXPECT_EQ(C("Tamsk3WayValve2"), nullptr) << "no purifier section";
    EXPECT_FALSE(Shown("Trips_button")) << "a student station";
    EXPECT_FALSE(Shown("VV_position"));

    // 18 is an ordinary valve here: 258 selected, the pop-up opened.
    Click("valve", 18);
    // Low symbol numbers stand for valves 240 higher: 18 is valve 258 and 10 is valve 250, which
    // opens the relief notice. A number such as 590 is used as it is.
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Selected_Valve, 258);
    Click("valve", 10);
    EXPECT_NE(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    Click("valve", 590);
    EXPECT_EQ(Selected_Valve, 590);

    // Without rights, the pump valves open the pop-up on no valve, also
    // with a regulator's selection standing (the mend).
    Pot_Channel = 14;
    Pot_Real_Index = 117;
    // Opens the pop-up for regulator 75, so that a selection is standing when the pump valve is
    // clicked. The ASSERT after it makes sure there is something to clear.
    Open_Valve_Control_POTS(panel, 75);
    ASSERT_EQ(Selected_Valve, 75);
    Click("valve", 12);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    // With rights the same click would select 252. Here it must clear both selections, so that the
    // open pop-up has no valve to act on.
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);
    EXPECT_EQ(LNG_Valve_Selected, 0);
    sender.sent.clear();
    // The arrow is pressed to show the effect of the cleared selection: regulator 75 would
    // otherwise still be the one in force, and nothing may be sent.
    QTest::mouseClick(Panel_As<Valve_Control>("Valve_Control")->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty()) << Pressed().join(' ').toStdString();

    // "L.O. Purifier" does nothing.
    const int windows = int(QApplication::topLevelWidgets().size());
    // Counting the top-level windows catches a new one under whatever name, which a lookup by name
    // could not.
    Click("Command1");
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    EXPECT_TRUE(panel->isVisible());

    // The pumps: pop-ups over whatever is open.
    Click("TamskPump1", 0);
    EXPECT_EQ(Popup_Pump, 7);
    EXPECT_NE(Shown_Popup("Pump_Control"), nullptr);
    Click("TamskPump1", 2);
    EXPECT_NE(Shown_Popup("Pump_Control_Throttle"), nullptr);
    // The newer panel sets this flag to -1 on the same click, which turns its symbol yellow; this
    // window leaves it at 0.
    EXPECT_EQ(Throttle_Popup_Open, 0);
}

TEST_F(LubeOil, OlderWindowOnAnInstructorStation)
{
    // Set before the window is opened, as the rights test of the newer panel does, so the window
    // is created with instructor rights.
    Instructor_PC = -1;
    ASSERT_NE(Open_Older(), nullptr);
    EXPECT_TRUE(Shown("Trips_button"));
    Click("valve", 12);
    // Symbol 12 is valve 12 + 240 = 252, the one that is refused on a student station.
    EXPECT_EQ(Selected_Valve, 252);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);

    Click("Trips_button");
    EXPECT_NE(Shown_Popup("Throttle_Trips"), nullptr);
    // "Bearings": the bearings panel in front, refreshing; this window stays.
    Click("Command5");
    QWidget *bearings = Shown_Popup("Main_Bearings_2");
    ASSERT_NE(bearings, nullptr);
    // The newer panel hides itself and stops its timer on Command5. Here both windows stay
    // visible.
    EXPECT_TRUE(Timer1_Enabled(bearings));
    EXPECT_TRUE(panel->isVisible());
    // This window has to survive the general hide with its timer still running, so code that
    // clears the screen cannot count on that call to remove it.
    Hide_All_Panels();
    EXPECT_TRUE(panel->isVisible()) << "outside Hide_All_Panels";
    EXPECT_TRUE(Timer1_Enabled(panel));
}

TEST_F(LubeOil, OlderWindowPressuresAndRefresh)
{
    ASSERT_NE(Open_Older(), nullptr);
    EXPECT_TRUE(Timer1_Enabled(panel)) << "refreshes from its first showing";
    STEAM_reals[200] = 3.93f;
    STEAM_reals[201] = 1.4f;
    STEAM_reals[207] = 50;
    // Together with a sump of 50, an open suction and a closed discharge this meets the lifting
    // conditions for pump 7's relief valve.
    Pump_Char(7, '3');
    Set_Valve(251, 100);
    Set_Valve(252, 0);
    Set_Valve(241, 100);
    // Logical 29 is what makes the throttle pump's symbol show as running; the main pumps use the
    // state string instead.
    VRX_logicals[29] = -1;
    Set_SI_Units(false);
    Refresh(panel);
    // The psi text here ends in two blanks, which the newer panel's text for the same 3.93 does
    // not have.
    EXPECT_EQ(Text("PLO_out"), QStringLiteral("57 psi  "));
    // Relief valve 250 is drawn by symbol 250 - 240 = 10, and 256 by symbol 16.
    EXPECT_TRUE(Is_Open(10)) << "pump 7's relief on symbol 10";
    EXPECT_FALSE(Is_Open(16));
    EXPECT_TRUE(C<DeviVuzPump>("TamskPump1", 0)->PumpOn());
    EXPECT_TRUE(C<DeviVuzPump>("TamskPump1", 2)->PumpOn());
    EXPECT_EQ(Valve(1)->ColourOpen(), RGB(0, 255, 0)) << "symbol 1 shows valve 241";
    Set_SI_Units(true);
    Refresh(panel);
    EXPECT_EQ(Text("PLO_out"), QStringLiteral("3.9 Bar"));
    EXPECT_EQ(Text("PLO_bearings"), QStringLiteral("1.4 Bar"));
}

// ---------------------------------------------------------------------------
// At sea

TEST_F(LubeOil, AtSeaTheLampsAreGreenThePumpsRunAndTheThrottlePumpStartsAgain)
{
    Instructor_PC = -1; // the station that runs the model takes console inputs
    Start_Plant_At_Sea();
    ASSERT_NE(Open_Panel(), nullptr);
    Refresh(panel, 2);
    for (const char *box : {"PLO_bearings", "PLO_out", "ZLO_header", "TLO_cooler_out", "ZLO_sump"})
        EXPECT_EQ(Get_BackColor(C(box)), Green) << box;
    EXPECT_EQ(C<Shape>("Shape1", 1)->FillColor(), Green);
    // State 3 is a running pump and 1 is one on standby, the numeric counterparts of the
    // characters used above.
    EXPECT_EQ(Pump_State[7], 3);
    EXPECT_EQ(Pump_State[19], 1);
    EXPECT_FALSE(Is_Open(250));
    EXPECT_FALSE(Is_Open(256));
    EXPECT_TRUE(C<DeviVuzPump>("TamskPump1", 2)->PumpOn());
    // The model computes these pressures, so they are checked within a band and not as exact
    // texts.
    EXPECT_NEAR(STEAM_reals[200], 3.9, 0.3);
    EXPECT_NEAR(STEAM_reals[201], 1.4, 0.2);
    EXPECT_EQ(Valve(554)->ColourOpen(), RGB(153, 102, 0));

    // Cleared, the pop-up's START runs it again.
    int16_t logical = 29;
    uint8_t clear = 0;
    // The logical is cleared in the model itself. The call takes the index and the value by
    // address, which is why both are held in variables.
    Model().set_VRX_logicals(&logical, &clear);
    Tick(2);
    Refresh(panel);
    // The pump must be seen stopped first; otherwise the running symbol at the end could not be
    // credited to START.
    ASSERT_FALSE(C<DeviVuzPump>("TamskPump1", 2)->PumpOn());
    Click("TamskPump1", 2);
    auto *throttle = qobject_cast<Pump_Control_Throttle *>(Shown_Popup("Pump_Control_Throttle"));
    ASSERT_NE(throttle, nullptr);
    QTest::mouseClick(throttle->ONpump3, Qt::LeftButton);
    Tick(2);
    Refresh(panel);
    EXPECT_TRUE(C<DeviVuzPump>("TamskPump1", 2)->PumpOn());
}

TEST_F(LubeOil, OlderWindowStandsBesideTheMenuAtSlot4sAspectLessThreePercent)
{
    // A plain widget with the host's object name stands in for the main window, so its width can
    // be chosen freely for the two cases below.
    auto *host = new QWidget;
    host->setObjectName("frm_HOST_NOT_MDI");
    Note_Window(host);
    ASSERT_NE(Open_Older(), nullptr);
    // The aspect is taken from the recorded layout, so the record must exist before its height is
    // divided by its width.
    ASSERT_TRUE(Form_Layouts[Lube_Oil::Layout_Slot].Recorded);
    QWidget *menu = Panel("Menus_form");
    const Form_Layout &L = Form_Layouts[Lube_Oil::Layout_Slot];
    // One operand is made a double, since dividing two integers would drop the fraction.
    const double aspect = double(L.Height) / L.Width;
    // The panel is moved well away first, so finding it at the menu's edge shows that the resize
    // placed it.
    Set_Left(panel, 5000);
    // The host is 700 pixels wider than the menu, so the panel may take 97 percent of that, about
    // 679 pixels, and its height is that width times the aspect. The requested 9000 by 4000 does
    // not decide the result.
    host->resize(Pixels_X(Width_Of(menu)) + 700, 300);
    Resize_Window_Twips(panel, 9000, 4000);
    EXPECT_NEAR(Left_Of(panel), Width_Of(menu), 40);
    EXPECT_NEAR(Top_Of(panel), Mimic_Panel::Panel_Top(), 40);
    EXPECT_NEAR(Height_Of(panel), (Inner_Width_Twips(host) - Width_Of(menu)) * 0.97 * aspect, 40);
    // A host far wider than the screen is high: held to the screen below the top.
    host->resize(8000, 300);
    Resize_Window_Twips(panel, 9000, 4000);
    // The width available in this host would call for a height beyond the screen, so the height is
    // limited and the width has to shrink with it to keep the aspect.
    EXPECT_NEAR(Height_Of(panel), Screen_Height_Twips() - Mimic_Panel::Panel_Top(), 40);
    EXPECT_NEAR(Height_Of(panel) / Width_Of(panel), aspect, 0.01) << "the rescale keeps it";
}
