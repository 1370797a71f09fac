// The valve pop-ups: the inputs the arrows and STOP send, LNG valves, the
// texts, the position marker, the regulator ramps, the rule that one pop-up
// unloads the others, and a valve opened end to end in the stand-in model.
#include "Controls.h"
#include "FakeModel.h"
#include "LNGBlocks.h"
#include "LNGState.h"
#include "LNG_Panels.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump_Control.h"
#include "RecordingSender.h"
#include "TamskValveV1_2.h"
#include "TempInstall.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"
#include "Valve_Control_P_Relief.h"
#include "Valve_Control_Throttling.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Panels dropped with deleteLater die only when an event loop gets to them, and these tests mostly
// run without one. This carries out the pending deletions at once.
void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Numbers stand in the command texts with at least five digits, filled with zeros on the left: 12
// becomes 00012.
QString Five(int n) { return QString("%1").arg(n, 5, 10, QChar('0')); }

// The pop-ups work through global state: plant arrays, selections, hooks and the panel registry.
// The fixture therefore sets that state to known values before a test and puts it back afterwards.
// Commands end up in the recording sender as text, unless a test sets I_am_running_model to -1,
// which sends them to the model instead.
class ValvePopup : public ::testing::Test
{
protected:
    // The arrays are cleared before the valve inputs are entered, since clearing afterwards would
    // wipe them, and the hooks are copied before any of them is replaced. The input numbers all
    // differ, so a command in the recording shows which valve and which direction it came from.
    void SetUp() override
    {
        Clear_Plant_Arrays();
        std::memset(LNG_Valve_Travel, 0, sizeof LNG_Valve_Travel);
        I_am_running_model = 0;
        LNG_Valve_Selected = 0;
        savedHooks = Popup_Hooks();
        Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
        Install_LNG_Popup_Readers();
        Popup_Hooks().Send_LNG_Logical = Send_LNG_Logical;
        VV_Open_DI[25] = 10;
        VV_Close_DI[25] = 12;
        VV_Open_DI[191] = 3200;
        VV_Close_DI[191] = 3201;
        VV_Open_DI[16] = 77; // the valve numbered as a regulator channel
        VV_Close_DI[16] = 78;
        Register_Popup_Controls();
    }
    // The pop-ups are unloaded and deleted first, while the hooks they may call are still in
    // place. The selections are reset after that, because closing a pop-up can itself change them.
    void TearDown() override
    {
        for (const QString &name : Popup_Control_Names())
            Unload_Panel(name);
        Flush_Deletes();
        Popup_Hooks() = savedHooks;
        I_am_running_model = 0;
        LNG_Valve_Selected = 0;
        Selected_Valve = No_Valve_Selected;
        Pot_Valve = No_Valve_Selected;
        Clear_Plant_Arrays();
    }
    // The selection has to be made first, as the pop-up takes its valve from it. The pointer is
    // good only until the panel is unloaded or loaded anew.
    Valve_Control *Open_Model_Valve(int16_t v)
    {
        Select_Valve(v);
        Open_Valve_Control(&caller);
        return Panel_As<Valve_Control>("Valve_Control");
    }
    // Sets the channel, the index of the reading and the reading itself before opening, because
    // the pop-up works out its starting setting as it loads. The value is a percentage of the
    // regulator's range: 40 gives 100 on a range of 250 and 400 on one of 1000.
    Valve_Control_POTS *Open_Pot(int16_t channel, int16_t realIndex, float value)
    {
        Pot_Channel = channel;
        Pot_Real_Index = realIndex;
        STEAM_reals[realIndex] = value;
        Open_Valve_Control_POTS(&caller, channel);
        return Panel_As<Valve_Control_POTS>("Valve_Control_POTS");
    }
    // Leaves out the SET_LOG texts and keeps the rest in the order sent. The tests compare whole
    // lists, so an extra, missing or misplaced command fails them.
    QStringList Commands() const
    {
        QStringList out;
        for (const QString &t : sender.sent) {
            if (!t.startsWith("#SET_LOG#"))
                out << t;
        }
        return out;
    }

    TempInstall install;
    RecordingSender sender;
    QWidget caller;
    // The hooks are shared by the whole process, so a replacement left in place would reach later
    // tests.
    Popup_Control_Hooks savedHooks;
};

} // namespace

TEST_F(ValvePopup, ArrowsSendTheValvesInputsAndValve191TheOtherWayAbout)
{
    const struct {
        int16_t valve;
        bool open;
        int sent;
    } cases[] = {
        {25, true, 10}, {25, false, 12}, {191, true, 3201}, {191, false, 3200},
    };
    for (const auto &c : cases) {
        Valve_Control *w = Open_Model_Valve(c.valve);
        ASSERT_NE(w, nullptr);
        // Opening the pop-up may send something of its own; only what the click sends is of
        // interest here.
        sender.sent.clear();
        // The right arrow opens and the left closes. Valve 191 has its two inputs crossed: OPEN
        // sends 3201, its entry in VV_Close_DI, and CLOSE sends 3200.
        QTest::mouseClick(c.open ? w->Right_arrow : w->Left_arrow, Qt::LeftButton);
        EXPECT_EQ(Commands(), QStringList{"#SET_PCDI#" + Five(c.sent) + "#"})
            << "valve " << c.valve << (c.open ? " OPEN" : " CLOSE");
    }
}

TEST_F(ValvePopup, TextLabelShowsThePointTextsOfTheValveAndOfThePressedInput)
{
    Valve_Control *w = Open_Model_Valve(25);
    EXPECT_EQ(w->DI_Text_label->text(), "Main Feed Pump  1 Recirculation Valve (25)");
    EXPECT_EQ(w->Valve_No_lbl->text(), "25");
    QTest::mouseClick(w->Left_arrow, Qt::LeftButton);
    // After a press the label turns from the valve's text to that of the input sent, led by its
    // number: 12 is the close input of valve 25.
    EXPECT_EQ(w->DI_Text_label->text(), "(12) Main Feed Pump  1 Recirculation Valve Close ");

    Unload_Panel("Valve_Control");
    // An LNG valve is chosen by setting the number and the flag directly, not through
    // Select_Valve. With the flag at -1, 53 is looked up among the LNG valves' texts.
    Selected_Valve = 53;
    LNG_Valve_Selected = -1;
    Open_Valve_Control(&caller);
    w = Panel_As<Valve_Control>("Valve_Control");
    EXPECT_EQ(w->DI_Text_label->text(), "LD Compressor 1 Inlet v/v");
    EXPECT_EQ(Valve_Control::LNG_Valve_Text(60), "De Mister Gas Inlet v/v");
    // A number past the last text gives an empty string.
    EXPECT_EQ(Valve_Control::LNG_Valve_Text(61), "");
}

TEST_F(ValvePopup, LNGValveGoesThroughItsOwnSendsAndStopSendsNothing)
{
    Selected_Valve = 57;
    LNG_Valve_Selected = -1;
    Open_Valve_Control(&caller);
    auto *w = Panel_As<Valve_Control>("Valve_Control");
    QTest::mouseClick(w->Right_arrow, Qt::LeftButton);
    QTest::mouseClick(w->Left_arrow, Qt::LeftButton);
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    // Three clicks, two commands: an LNG valve takes TRUE to open and FALSE to close, and STOP
    // adds nothing.
    EXPECT_EQ(Commands(), (QStringList{"#SET_LNG_VALVE#00057#TRUE#",
                                       "#SET_LNG_VALVE#00057#FALSE#"}));
    LNG_Valve_Travel[57] = 1.0f;
    // The tick is called by hand, so the test does not wait for the timer. A travel of 1.0 puts
    // the marker halfway.
    w->Timer1_Timer();
    EXPECT_DOUBLE_EQ(Valve_Control::Marker_Fraction(), 0.5);
}

TEST_F(ValvePopup, StopReleasesCloseThenOpenThroughTheCommandPath)
{
    Valve_Control *w = Open_Model_Valve(25);
    sender.sent.clear();
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    // Both inputs are released whichever arrow was used, the close input 12 before the open input
    // 10.
    EXPECT_EQ(Commands(), (QStringList{"#CLR_PCDI#00012#", "#CLR_PCDI#00010#"}));

    FakeModel model;
    // From here the same click must reach the model as direct calls with the value 0, in the same
    // order, and leave the sender empty.
    I_am_running_model = -1;
    sender.sent.clear();
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    EXPECT_TRUE(Commands().isEmpty());
    EXPECT_EQ(model.pcdi, (std::vector<std::pair<int16_t, int>>{{12, 0}, {10, 0}}));
}

TEST_F(ValvePopup, MarkerFollowsThePositionAndRunsBackwardsForValve191)
{
    const struct {
        int16_t valve, position;
        double f;
    } cases[] = {{25, 0, 0.0}, {25, 99, 0.99}, {191, 0, 1.0}, {191, 99, 0.01}};
    for (const auto &c : cases) {
        Valve_Position[c.valve] = c.position;
        Valve_Control *w = Open_Model_Valve(c.valve);
        w->Timer1_Timer();
        EXPECT_TRUE(w->FX_Arrow_shape->isVisible());
        const TwipsRect bar = Get_Twips(w->FXLabel1), m = Get_Twips(w->FX_Arrow_shape);
        // The marker travels over the bar's width less its own, so it stays inside the bar even at
        // fraction 1. Valve 191 runs backwards: position 99 gives 1 - 0.99 = 0.01. The tolerance
        // of 16 twips is just over one pixel.
        EXPECT_NEAR(m.Left, bar.Left + c.f * (bar.Width - m.Width), 16)
            << "valve " << c.valve << " at " << c.position;
    }
}

TEST_F(ValvePopup, RegulatorRampsOneStepATickToTheEndOfItsRange)
{
    // The setting and the value sent differ on an inverted channel. Channel 16 starts at 100 like
    // channel 5, and its first step up makes 105, but it sends 250 - 105 = 145 and goes on down to
    // 0 while the setting rises to 250.
    const struct {
        int16_t channel, realIndex;
        float value;
        bool open;
        int16_t startSetting;
        int first, step, last;
        const char *keyword;
    } cases[] = {
        {5, 100, 40, true, 100, 105, 5, 250, "setAI"},
        {16, 100, 40, true, 100, 145, -5, 0, "setAI"},     // inverted channel
        {5, 100, 40, false, 100, 95, -5, 0, "setAI"},       // stops at 4 or less
        {7, 369, 40, false, 400, 380, -20, 0, "setVSCROLL"},
        {7, 373, 40, true, 400, 420, 20, 1000, "setVSCROLL"},
    };
    for (const auto &c : cases) {
        Valve_Control_POTS *w = Open_Pot(c.channel, c.realIndex, c.value);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Setting(), c.startSetting);
        sender.sent.clear();
        QTest::mouseClick(c.open ? w->Right_arrow : w->Left_arrow, Qt::LeftButton);
        EXPECT_TRUE(sender.sent.isEmpty()) << "the arrows send nothing themselves";
        // The longest ramp takes 30 ticks, from 105 to 250 in fives or from 420 to 1000 in
        // twenties. The ticks beyond that show that nothing more is sent once the end is reached.
        for (int i = 0; i < 80; ++i)
            w->Timer1_Timer();
        QStringList expected;
        // The sign of the step decides which way the loop compares, so one loop builds both rising
        // and falling ramps, end value included.
        for (int v = c.first; c.step > 0 ? v <= c.last : v >= c.last; v += c.step)
            expected << "#" + QString(c.keyword) + "#" + Five(c.channel) + "#" + Five(v) + "#";
        EXPECT_EQ(Commands(), expected) << "channel " << c.channel;
        EXPECT_FALSE(w->Open_Latch() || w->Close_Latch()) << "the latch clears at the end";
        Unload_Panel("Valve_Control_POTS");
    }
}

TEST_F(ValvePopup, RegulatorStartSettingRoundsHalvesToEvenAndStaysInRange)
{
    Valve_Control_POTS *w = Open_Pot(5, 100, 33);
    // 33 percent of 250 is 82.5, and a half goes to the even neighbour, 82; rounding it up would
    // give 83.
    EXPECT_EQ(w->Setting(), 82);
    QTest::mouseClick(w->Right_arrow, Qt::LeftButton);
    // From 82 in fives the setting reaches 247 after 33 ticks. The next step would make 252 and is
    // cut to 250, so the ramp ends exactly on the limit although the start is no multiple of 5.
    for (int i = 0; i < 60; ++i)
        w->Timer1_Timer();
    EXPECT_EQ(w->Setting(), 250) << "never past the end of the range";
    Unload_Panel("Valve_Control_POTS");
    EXPECT_EQ(Open_Pot(7, 379, 33)->Setting(), 330);
}

TEST_F(ValvePopup, RegulatorStopReleasesTheValveItWasOpenedFor)
{
    // Valve 25 is selected before the pop-up opens and replaces the selection with its channel,
    // 16. The pop-up has to remember 25, because STOP must release that valve's inputs, 12 and 10,
    // and not 78 and 77, which belong to the valve numbered 16.
    Select_Valve(25);
    Valve_Control_POTS *w = Open_Pot(16, 100, 40);
    EXPECT_EQ(Selected_Valve, 16) << "the channel stands in the selection";
    QTest::mouseClick(w->Right_arrow, Qt::LeftButton);
    w->Timer1_Timer();
    sender.sent.clear();
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    // A tick after STOP must add no further step to the ramp, so the two releases stay the only
    // commands.
    w->Timer1_Timer();
    EXPECT_EQ(Commands(), (QStringList{"#CLR_PCDI#00012#", "#CLR_PCDI#00010#"}));
    EXPECT_FALSE(w->Open_Latch());

    Unload_Panel("Valve_Control_POTS");
    // With no valve selected beforehand there is nothing to remember. STOP must then stay silent
    // and not fall back on valve 16, although that one has inputs.
    Selected_Valve = No_Valve_Selected;
    w = Open_Pot(16, 100, 40);
    sender.sent.clear();
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    EXPECT_TRUE(Commands().isEmpty()) << "no valve was selected";
}

TEST_F(ValvePopup, EachPopupUnloadsTheOthersAndTheAlarmEditor)
{
    // A bare widget under the editor's name is enough, since only its being loaded or not is
    // checked.
    Register_Panel("Alarm_set_point", [] { return new QWidget; });
    const QStringList names = Popup_Control_Names();
    for (const QString &name : names) {
        for (const QString &other : names)
            Load_Panel(other);
        // The pop-up under test is taken out first, so that the load below builds it anew. The
        // alarm editor is loaded last, right before it.
        Unload_Panel(name);
        Load_Panel("Alarm_set_point");
        ASSERT_NE(Load_Panel(name), nullptr);
        for (const QString &other : names) {
            if (other != name)
                EXPECT_EQ(Panel(other), nullptr) << name.toStdString() << " left "
                                                 << other.toStdString();
        }
        EXPECT_EQ(Panel("Alarm_set_point"), nullptr) << name.toStdString();
        // Carries out the pending deletions before the next round loads the same names again.
        Flush_Deletes();
    }
}

TEST_F(ValvePopup, OpeningAValvePopupClosesThePumpPopupAndKeepsItsSelection)
{
    Popup_Pump = 7;
    Open_Pump_Control(&caller);
    ASSERT_NE(Panel("Pump_Control"), nullptr);
    Valve_Control *w = Open_Model_Valve(25);
    EXPECT_EQ(Panel("Pump_Control"), nullptr);
    EXPECT_EQ(Selected_Pump, 100);
    // The flag stays 0 while a valve pop-up replaces another pop-up; it becomes -1 further down,
    // when the user leaves by Exit.
    EXPECT_EQ(Valve_Popup_Closed, 0);

    // The regulator pop-up closing under a new valve pop-up leaves its valve.
    Open_Pot(5, 100, 40);
    // The new valve is selected while the regulator pop-up is still up. Opening the valve pop-up
    // then unloads that one, and its closing must not clear the selection just made, or the arrow
    // below would have no valve to act on.
    Select_Valve(25);
    Open_Valve_Control(&caller);
    w = Panel_As<Valve_Control>("Valve_Control");
    EXPECT_EQ(Panel("Valve_Control_POTS"), nullptr);
    EXPECT_EQ(Selected_Valve, 25);
    sender.sent.clear();
    QTest::mouseClick(w->Right_arrow, Qt::LeftButton);
    EXPECT_EQ(Commands(), QStringList{"#SET_PCDI#00010#"});

    QTest::mouseClick(w->Exit, Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, No_Valve_Selected);
    EXPECT_EQ(Valve_Popup_Closed, -1);
}

TEST_F(ValvePopup, NoticesShowTheirTextsAndTheSolenoidTextsOnce)
{
    Open_Valve_Control_Throttling();
    auto *t = Panel_As<Valve_Control_Throttling>("Valve_Control_Throttling");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Label1[1]->text(), "Controlled by EOT position");
    EXPECT_EQ(t->TamskStretch1->BackColour(), RGB(255, 0, 0));

    // A request for one opening only: -1 brings the solenoid texts, and loading the notice sets it
    // back to 0. The second opening therefore shows the pressure relief texts again.
    Solenoid_Valve_Info = -1;
    Open_Valve_Control_P_Relief(&caller);
    auto *r = Panel_As<Valve_Control_P_Relief>("Valve_Control_P_Relief");
    EXPECT_EQ(Panel("Valve_Control_Throttling"), nullptr);
    EXPECT_EQ(r->Label1[0]->text(), "Solenoid Valve");
    EXPECT_EQ(Solenoid_Valve_Info, 0);
    QTest::mouseClick(r->Exit, Qt::LeftButton);
    Open_Valve_Control_P_Relief(&caller);
    r = Panel_As<Valve_Control_P_Relief>("Valve_Control_P_Relief");
    EXPECT_EQ(r->Label1[0]->text(), "Pressure Relief Valve");
    EXPECT_EQ(r->Label1[2]->text(), "Closes Automatically on Low Pressure");
}

// ---------------------------------------------------------------------------
// End to end: a panel's valve opened from its pop-up in the stand-in model.

namespace {

// Serves as row in the model's valve table, as index into the input and position arrays and as the
// number selected by the click, so all of these must agree.
constexpr int16_t Test_Valve = 21;

// The smallest panel: one valve symbol whose click selects the valve and
// opens the pop-up, and a refresh that draws it.
class Test_Panel : public QWidget
{
public:
    // The click selects before it opens, the order the pop-up relies on. The panel is also the
    // connection's context object, so the handler goes when the panel does.
    Test_Panel()
    {
        setObjectName("Test_Panel");
        resize(300, 200);
        symbol = Make_Control<TamskValveV1_2>(this, "valve", 0);
        symbol->setGeometry(120, 80, 40, 30);
        connect(symbol, &TamskValveV1_2::Click, this, [this] {
            Select_Valve(Test_Valve);
            Open_Valve_Control(this);
        });
    }
    // Called by the test itself wherever a redraw is wanted, as this panel has no timer of its
    // own.
    void Refresh() { Show_Valve_State(this, Test_Valve, 0, -1); }
    TamskValveV1_2 *symbol;
};

// The fourteen bytes are handed to the model by address at each step and keep their values from
// one step to the next, so a flag set once stays set until it is changed here or by the model.
struct Step_Flags {
    uint8_t b[14] = {};
    void Step()
    {
        Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8],
                            &b[9], &b[10], &b[11], &b[12], &b[13]);
    }
};

} // namespace

TEST_F(ValvePopup, OpenFromAPanelOpensTheModelsValveOverTheNextTicks)
{
    qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
    QString error;
    // Kept so that the last line of the test can put it back; the loaded library replaces the
    // model interface for the whole process.
    const ModelApi previous = Model();
    ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
        << error.toStdString();
    std::vector<int16_t> table(600 * 14, 0);
    // The table is stored column by column, 600 rows each, and counted from 1: row 21 of column 2
    // is element 1 * 600 + 20 = 620. The explicit return type makes the lambda give a reference,
    // which the assignments below need.
    auto at = [&](int n, int col) -> int16_t & { return table[(col - 1) * 600 + (n - 1)]; };
    at(Test_Valve, 1) = Test_Valve;
    at(Test_Valve, 2) = 3210;
    at(Test_Valve, 3) = 3211;
    // The table goes in before the model is initialised and stepped, and the push-button tables
    // are filled from the model only after that.
    Model().set_valves(table.data());
    Model().INIT_VRX();
    Step_Flags f;
    for (int i = 6; i <= 9; ++i)
        f.b[i] = 255;
    // Flags 6 to 9 are up for this first step only; 10 and 11 go up after it and are set for the
    // steps that follow.
    f.Step();
    for (int i = 6; i <= 9; ++i)
        f.b[i] = 0;
    f.b[10] = f.b[11] = 255;
    Fill_Push_Button_Tables();
    // Shows that the open input has come back out of the model's table. Without it the arrow would
    // press the wrong input and the valve would never move.
    ASSERT_EQ(VV_Open_DI[Test_Valve], 3210);
    // From here commands go straight into the loaded model instead of to the recording sender.
    I_am_running_model = -1;

    Test_Panel panel;
    panel.show();
    QTest::mouseClick(panel.symbol, Qt::LeftButton);
    auto *w = Panel_As<Valve_Control>("Valve_Control");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    panel.Refresh();
    EXPECT_EQ(panel.symbol->BackColour(), RGB(255, 255, 0)) << "the selection is highlighted";
    QTest::mouseClick(w->Right_arrow, Qt::LeftButton);

    int16_t last = 0;
    // One pass is a whole cycle in its needed order: step the model, read its reals, then its
    // integers, and unpack the positions from them. Reading the reals may change ran, which is
    // then passed on to the integers. The position must grow on each tick, and as last starts at 0
    // the first one counts too.
    for (int tick = 0; tick < 8; ++tick) {
        f.Step();
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
        Unpack_Valve_Positions();
        EXPECT_GT(Valve_Position[Test_Valve], last) << "tick " << tick;
        last = Valve_Position[Test_Valve];
    }
    panel.Refresh();
    w->Timer1_Timer();
    const int c = Valve_Colour_Part(last);
    // The open colour runs from red at c = 0 to green at c = 255, so a partly open valve shows a
    // mixture of the two.
    EXPECT_EQ(panel.symbol->ColourOpen(), RGB(255 - c, c, 0));
    EXPECT_GT(Get_Twips(w->FX_Arrow_shape).Left, Get_Twips(w->FXLabel1).Left);

    // STOP holds it where it is.
    QTest::mouseClick(w->STOP_label, Qt::LeftButton);
    // Without STOP the position would go on rising, as it did on each tick above; after three more
    // steps it must still equal last.
    for (int tick = 0; tick < 3; ++tick)
        f.Step();
    // The reals are not read this time, so the flag that the integers need is set by hand.
    uint8_t ran = 255;
    Read_Model_Integers(ran);
    Unpack_Valve_Positions();
    EXPECT_EQ(Valve_Position[Test_Valve], last);
    Set_Model_Api(previous);
}

TEST_F(ValvePopup, RegulatorPopupReopenedForAnotherRegulatorShowsThatOne)
{
    Valve_Control_POTS *first = Open_Pot(25, 100, 40);
    EXPECT_EQ(first->AI_Text_label->text(), QStringLiteral("IP regulator by-pass"));
    // Another regulator clicked while the pop-up is still open.
    Valve_Control_POTS *second = Open_Pot(23, 379, 50);
    // The pop-up has been loaded anew, so first may point to a deleted panel and is not used from
    // here on.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->AI_Text_label->text(), QStringLiteral("35 psi dump regulator by-pass"));
    EXPECT_EQ(second->Valve_No_lbl->text(), QStringLiteral("23"));
    // 50 percent of a range of 1000; on the range of 250 the same reading would give 125.
    EXPECT_EQ(second->Setting(), 500) << "loaded afresh, in the new regulator's mode";
    EXPECT_EQ(Selected_Valve, 23);
}
