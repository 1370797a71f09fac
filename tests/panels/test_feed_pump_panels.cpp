// The main feed pumps' local windows, opened by name as the turbines panel
// opens them: the MECD feed pump control's inputs (looked up at the click,
// none while the table holds 0), its colour and lamp tables, its refresh
// across navigations and Exit; the aux LO panel's pump buttons, the remote
// selector on a part-task trainer only, the gauges in model units and the
// switch faces.
#include "Panel_Fixture.h"

#include "ConsoleImages.h"
#include "PlantTables.h"
#include "FormLayouts.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "Pump.h"
#include "Screenshots.h"
#include "Value_Box.h"
#include "Waits.h"
#include "feed/FEED_Pump_Control.h"
#include "feed/Feed_Pump_Aux_LO.h"

#include <QPushButton>
#include <QTest>

namespace {

// Colours hold red in the lowest byte, then green, then blue: 0xFF is pure red, 0xFFFF is red plus
// green, and 0x8080FF is full red with half green and half blue.
constexpr int32_t Green = 0xFF00;
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Pink = 0x8080FF;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Red = 0xFF;
constexpr int32_t Dark_Green = 0x4000;
constexpr int32_t Dark_Red = 0x40;

using B = FEED_Pump_Control::Button;

class FeedPumpPanels : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        // The base runs first so that the assignments below have the last word.
        Panel_Fixture::SetUp();
        // A student station without rights: these windows ask for none.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
        // The valve numbers run against the pump numbers: entry 84 belongs to feed pump # 1 and
        // entry 83 to # 2. The open entry is the START input and the close entry the STOP input.
        VV_Open_DI[84] = 3241;
        VV_Close_DI[84] = 3242;
        VV_Open_DI[83] = 3238;
        VV_Close_DI[83] = 3239;
        // The first argument picks the action, 1 for start, 3 for stop and 4 for standby; the
        // second is the plant's pump number. Pump 6 is element 3 on the aux LO panel and pump 18
        // is element 4.
        Pump_DI_Table(1, 6) = 3055;
        Pump_DI_Table(3, 6) = 3054;
        Pump_DI_Table(4, 6) = 3056;
        Pump_DI_Table(1, 18) = 3100;
        Pump_DI_Table(3, 18) = 3099;
        Pump_DI_Table(4, 18) = 3101;
        // The opener stands at a known Left, so the tests can check that the windows it opens come
        // up at the same place.
        opener = Load_Panel("Turbines_and_Aux_Steam");
        Set_Left(opener, 1815);
    }
    void TearDown() override
    {
        // The lamp bytes are global and the colour test sets two of them; left set, they would
        // light AUTO in a later test.
        std::fill(std::begin(DO), std::end(DO), uint8_t(0));
        Panel_Fixture::TearDown();
    }
    // Goes through the same opening function at each call, so a second call after Exit tests a
    // fresh load. Callers assert the result before they use it.
    FEED_Pump_Control *Open_Control()
    {
        Open_FEED_Pump_Control(opener);
        return Panel_As<FEED_Pump_Control>("FEED_Pump_Control");
    }
    Feed_Pump_Aux_LO *Open_Aux()
    {
        Open_Feed_Pump_Aux_LO(opener);
        return Panel_As<Feed_Pump_Aux_LO>("Feed_Pump_Aux_LO");
    }
    // A missing control gives -1, which is none of the colours above, so the comparison fails
    // instead of the test crashing on a null pointer.
    static int32_t Back(QWidget *w) { return w ? Get_BackColor(w) : -1; }
    static int32_t Fill(Shape *s) { return s ? s->FillColor() : -1; }

    QWidget *opener = nullptr;
};

} // namespace

TEST_F(FeedPumpPanels, ControlOpensBesideItsOpenerRefreshesAcrossNavigationsAndExitUnloads)
{
    FEED_Pump_Control *w = Open_Control();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MECD Feed Pump Control"));
    EXPECT_NEAR(Left_Of(w), 1815, 75);
    EXPECT_TRUE(Form_Layouts[49].Recorded);
    EXPECT_EQ(w->Timer1->Interval(), 500);
    EXPECT_EQ(Control<QLabel>(w, "RECIRC_label", 1)->text(),
              QStringLiteral("Reciculation Valve # 1"));
    EXPECT_EQ(Control<QLabel>(w, "Heading", 2)->text(), QStringLiteral("Main Feed Pump # 2"));

    // Twice, so that a second navigation finds the window as the first one left it: still visible
    // and with its timer running.
    Hide_All_Panels();
    Hide_All_Panels();
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(Timer1_Enabled(w));
    Set_Valve(84, 60);
    // No Refresh here: the valve was moved behind the window's back, and only its own timer can
    // turn the button green.
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(Back(w->Button_Control(B::ONpump, 1)), Green) << "its own timer, after navigating";

    QTest::mouseClick(Control<QPushButton>(w, "Exit"), Qt::LeftButton);
    // A deferred delete is carried out only when its event is delivered, and nothing else here
    // delivers it. After this line w no longer points to a window and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("FEED_Pump_Control"), nullptr);
    ASSERT_NE(Open_Control(), nullptr) << "the next opening loads it afresh";
}

TEST_F(FeedPumpPanels, ControlButtonsSendTheirInputsWithoutChecksAndNothingForInputZero)
{
    FEED_Pump_Control *w = Open_Control();
    ASSERT_NE(w, nullptr);
    Control_PC_Number = 7; // not this station: these buttons make no check
    const struct {
        B button;
        int index;
        int input;
    } cases[] = {
        {B::ONpump, 1, 3241},          {B::OFFpump, 1, 3242},         {B::ONpump, 2, 3238},
        {B::OFFpump, 2, 3239},         {B::OPEN_VV, 1, 10},           {B::AUTO_VV, 1, 11},
        {B::CLOSE_VV, 1, 12},          {B::OPEN_VV, 2, 98},           {B::AUTO_VV, 2, 99},
        {B::CLOSE_VV, 2, 100},         {B::Steam_OUT_OPEN, 1, 15},    {B::Steam_OUT_CLOSE, 1, 16},
        {B::Steam_OUT_OPEN, 2, 112},   {B::Steam_OUT_CLOSE, 2, 113},  {B::Water_IN_OPEN, 1, 17},
        {B::Water_IN_CLOSE, 1, 18},    {B::Water_IN_OPEN, 2, 114},    {B::Water_IN_CLOSE, 2, 115},
    };
    for (const auto &k : cases) {
        // Cleared before each click, so the list compared below holds that click's inputs alone
        // and a button that sends twice fails.
        sender.sent.clear();
        QTest::mouseClick(w->Button_Control(k.button, k.index), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(k.input)}) << k.button << " " << k.index;
    }
    // The station number was changed above, so a control-PC check in any of these buttons would
    // have left a message box here.
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // START looks the table up at the click; a table entry of 0 sends nothing.
    VV_Open_DI[84] = 3250;
    sender.sent.clear();
    QTest::mouseClick(w->Button_Control(B::ONpump, 1), Qt::LeftButton);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(3250)});
    VV_Open_DI[84] = 0;
    sender.sent.clear();
    QTest::mouseClick(w->Button_Control(B::ONpump, 1), Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    // Called directly, since the window's buttons are numbered 1 and 2 and no click can bring
    // another element.
    w->Button_Click(B::OPEN_VV, 3);
    w->Button_Click(B::OPEN_VV, 0);
    EXPECT_TRUE(sender.sent.isEmpty()) << "an element other than 1 or 2 does nothing";
}

TEST_F(FeedPumpPanels, ControlColoursFollowTheValvesPumpsLampBytesAndWords)
{
    FEED_Pump_Control *w = Open_Control();
    ASSERT_NE(w, nullptr);
    // The recirculation valves: OPEN lit only fully open, CLOSE pink only shut.
    const struct {
        // The middle row is the telling one: at 50 neither button lights, so CLOSE cannot be drawn
        // as simply the opposite of OPEN.
        int16_t position;
        int32_t open, close;
    } recirc[] = {{0, Grey, Pink}, {50, Grey, Grey}, {100, Green, Grey}};
    for (const auto &k : recirc) {
        Set_Valve(85, k.position);
        Set_Valve(86, k.position);
        Refresh(w);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Back(w->Button_Control(B::OPEN_VV, i)), k.open) << k.position;
            EXPECT_EQ(Back(w->Button_Control(B::CLOSE_VV, i)), k.close) << k.position;
        }
    }
    // The last row left valve 85 at 100, and 3 is the status code of a fully open valve.
    EXPECT_EQ(Status_Code[85], 3);

    // Pump # 2 running, # 1 stopped.
    Set_Valve(83, 30);
    Set_Valve(84, 0);
    Refresh(w);
    // Any travel counts as running: 30 on valve 83 lights ON for pump # 2 and greys its OFF, while
    // 0 on valve 84 does the reverse for pump # 1.
    EXPECT_EQ(Back(w->Button_Control(B::ONpump, 2)), Green);
    EXPECT_EQ(Back(w->Button_Control(B::OFFpump, 2)), Grey);
    EXPECT_EQ(Back(w->Button_Control(B::ONpump, 1)), Grey);
    EXPECT_EQ(Back(w->Button_Control(B::OFFpump, 1)), Red);

    // AUTO lights only from the console's steady lamp bytes (host with I/O).
    Refresh(w);
    EXPECT_EQ(Back(w->Button_Control(B::AUTO_VV, 1)), Grey);
    // Byte 147 belongs to recirculation valve # 1 and byte 495 to # 2. Setting them one at a time
    // shows that they are not crossed, and the values 1 and 255 show that any nonzero byte lights
    // the button.
    DO[147] = 1;
    Refresh(w);
    EXPECT_EQ(Back(w->Button_Control(B::AUTO_VV, 1)), Yellow);
    EXPECT_EQ(Back(w->Button_Control(B::AUTO_VV, 2)), Grey);
    DO[495] = 255;
    Refresh(w);
    EXPECT_EQ(Back(w->Button_Control(B::AUTO_VV, 2)), Yellow);

    // Exhaust and inlet pairs light as soon as the valve leaves its seat.
    Set_Valve(95, 1);
    // Valve 95 is the exhaust of pump # 1 and valve 87 the water inlet of pump # 2. A position of
    // 1 in 100 is enough to light OPEN; the two valves left shut give the red CLOSE faces checked
    // below.
    Set_Valve(87, 1);
    Refresh(w);
    EXPECT_EQ(Back(w->Button_Control(B::Steam_OUT_OPEN, 1)), Green);
    EXPECT_EQ(Back(w->Button_Control(B::Steam_OUT_CLOSE, 1)), Grey);
    EXPECT_EQ(Back(w->Button_Control(B::Steam_OUT_CLOSE, 2)), Red);
    EXPECT_EQ(Back(w->Button_Control(B::Water_IN_OPEN, 2)), Green);
    EXPECT_EQ(Back(w->Button_Control(B::Water_IN_CLOSE, 1)), Red);

    // Lamps: the regulator inlet and feed outlet by their words, the
    // regulator outlet only fully open.
    using L = FEED_Pump_Control::Lamp;
    // Word 8 lights the regulator inlet of # 1 and word 11 the feed outlet of # 2. Of the
    // regulator outlets, valve 97 at 100 lights # 1, while valve 99 at 50 leaves # 2 unlit.
    STEAM_words[8] = 1;
    STEAM_words[11] = 1;
    Set_Valve(97, 100);
    Set_Valve(99, 50);
    Refresh(w);
    const struct {
        L lamp;
        int index;
        bool lit;
    } lamps[] = {{L::Steam_REG_IN, 1, true},    {L::Steam_REG_IN, 2, false},
                 {L::Feed_Water_OUT, 1, false}, {L::Feed_Water_OUT, 2, true},
                 {L::Steam_REG_OUT, 1, true},   {L::Steam_REG_OUT, 2, false}};
    for (const auto &k : lamps) {
        // Each lamp is a green and a red shape, and exactly one of them is bright: lit gives
        // bright green with dark red, unlit gives dark green with bright red.
        EXPECT_EQ(Fill(w->Lamp_Control(k.lamp, true, k.index)), k.lit ? Green : Dark_Green)
            << k.lamp << " " << k.index;
        EXPECT_EQ(Fill(w->Lamp_Control(k.lamp, false, k.index)), k.lit ? Dark_Red : Red)
            << k.lamp << " " << k.index;
    }
    Save_Screenshot(w, "FEED_Pump_Control");
}

TEST_F(FeedPumpPanels, AuxLOPumpButtonsAndTheRemoteSelectorOnAPartTaskTrainerOnly)
{
    Feed_Pump_Aux_LO *w = Open_Aux();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Local Feed Pump Aux LO Control"));
    EXPECT_EQ(w->Timer1->Interval(), 250);
    EXPECT_TRUE(Timer1_Enabled(w));
    EXPECT_NEAR(Left_Of(w), 1815, 75);
    // Here the inputs come from the pump table set up above: ONpump 3 is start of pump 6, so 3055,
    // and sbyPUMP 4 is standby of pump 18, so 3101.
    const struct {
        const char *button;
        int index;
        int input;
    } cases[] = {{"ONpump", 3, 3055},  {"OFFpump", 3, 3054}, {"sbyPUMP", 3, 3056},
                 {"ONpump", 4, 3100},  {"OFFpump", 4, 3099}, {"sbyPUMP", 4, 3101}};
    for (const auto &k : cases) {
        sender.sent.clear();
        QTest::mouseClick(Control<QPushButton>(w, k.button, k.index), Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(k.input)}) << k.button << k.index;
    }
    sender.sent.clear();
    QTest::mouseClick(Control<QPushButton>(w, "ONpump", 3), Qt::LeftButton);
    // Written out in full, so that the message format is checked without the Pcdi helper: the
    // input is padded to five digits, 3055 becoming 03055.
    EXPECT_EQ(Pressed(), QStringList{"#SET_PCDI#03055#"}) << "pump 6's START";

    // Not the control station: the message and nothing sent.
    Control_PC_Number = 3;
    sender.sent.clear();
    QTest::mouseClick(Control<QPushButton>(w, "ONpump", 3), Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Information"));
    Control_PC_Number = This_PC_number;

    // The selector: a push of 356 / 357 with part-task training, else silent.
    sender.sent.clear();
    // Without part-task training the click must leave no message. The same click is repeated below
    // with the flag set, which proves that the button itself works.
    QTest::mouseClick(w->Switch_REM[2], Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    Part_Task_Trainer = -1;
    QTest::mouseClick(w->Switch_REM[2], Qt::LeftButton);
    QTest::mouseClick(w->Switch_REM[1], Qt::LeftButton);
    // The order is that of the clicks: element 2 sends 357 first, then element 1 sends 356.
    EXPECT_EQ(Pressed(), (QStringList{"#SET_PCDI#00357#", "#SET_PCDI#00356#"}));
    EXPECT_EQ(boxes.boxes.size(), 1) << "the selector makes no control-PC check";
}

TEST_F(FeedPumpPanels, AuxLOGaugesReadInModelUnitsAndTheSwitchesShowTheRemoteFlags)
{
    Feed_Pump_Aux_LO *w = Open_Aux();
    ASSERT_NE(w, nullptr);
    // The dials carry six legends: pressure 0 to 5 in steps of 1, temperature 0 to 100 in steps of
    // 20.
    for (int i = 1; i <= 2; ++i) {
        for (int k = 0; k <= 5; ++k) {
            EXPECT_EQ(w->P_gauge[i]->Legend(k), QString::number(k));
            EXPECT_EQ(w->T_gauge[i]->Legend(k), QString::number(20 * k));
        }
        EXPECT_EQ(w->P_gauge[i]->Legend_Count(), 6);
        EXPECT_EQ(w->T_gauge[i]->Units(), Degree_Sign + "C");
    }
    // The needle runs from 0 to 255 over the whole dial, so pressure counts 51 a unit and
    // temperature 2.55 a degree: 2.5 gives 127.5 and 50 gives 127.5. Readings off the dial are
    // held at its ends: 6 and 120 give 255, -1 and -3 give 0.
    const struct {
        float pressure, temperature;
        float p_value, t_value;
    } cases[] = {{6, 50, 255, 127.5f}, {2.5f, -3, 127.5f, 0}, {0, 100, 0, 255}, {-1, 120, 0, 255}};
    // The same figures are expected in both unit systems, because these gauges show the model's
    // own units and never convert.
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        for (const auto &k : cases) {
            STEAM_reals[486] = STEAM_reals[487] = k.pressure;
            STEAM_reals[155] = STEAM_reals[156] = k.temperature;
            Refresh(w);
            for (int i = 1; i <= 2; ++i) {
                EXPECT_FLOAT_EQ(w->P_gauge[i]->Value(), k.p_value) << k.pressure << si;
                EXPECT_FLOAT_EQ(w->T_gauge[i]->Value(), k.t_value) << k.temperature << si;
                EXPECT_EQ(w->T_gauge[i]->Units(), Degree_Sign + "C") << "in either unit system";
            }
        }
    }

    STEAM_logicals[123] = 255;
    STEAM_logicals[124] = 0;
    // Copies one character without a terminating zero, so the states of the pumps after it in the
    // string stay as they are.
    std::memcpy(State_String + 255, "3", 1); // pump 6 running
    Refresh(w);
    EXPECT_TRUE(Shows_Face(w, w->Switch_REM[1], "Switch_plus_30")) << "left REMOTE";
    EXPECT_TRUE(Shows_Face(w, w->Switch_REM[2], "Switch_minus_30")) << "right LOCAL";
    // The symbol's state is not the digit in the string: the running pump's 3 shows as state 4,
    // and the pump that was left alone shows state 1.
    EXPECT_EQ(Control<Pump>(w, "Pump1", 3)->State(), 4);
    EXPECT_EQ(Control<Pump>(w, "Pump1", 4)->State(), 1);
    EXPECT_EQ(Back(Control<QPushButton>(w, "ONpump", 3)), Green);
    // The flags are swapped so that each switch is seen in both positions and a switch tied to the
    // other's flag fails.
    STEAM_logicals[123] = 0;
    STEAM_logicals[124] = 255;
    Refresh(w);
    EXPECT_TRUE(Shows_Face(w, w->Switch_REM[1], "Switch_minus_30"));
    EXPECT_TRUE(Shows_Face(w, w->Switch_REM[2], "Switch_plus_30"));
    STEAM_reals[486] = 3.2f;
    STEAM_reals[155] = 48;
    STEAM_reals[487] = 3.1f;
    STEAM_reals[156] = 47;
    Refresh(w);
    Save_Screenshot(w, "Feed_Pump_Aux_LO");
}

TEST_F(FeedPumpPanels, OnTheStandInAtSeaBothPumpsRunAndTheSelectorTurnsRemoteControlOver)
{
    Start_Plant_At_Sea();
    // The shipped valve table: the panel's local inputs belong to its valves.
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    Fill_Push_Button_Tables();
    // Needed by the selector clicks at the end; without it they would send nothing and the
    // switches would not turn.
    Part_Task_Trainer = -1;
    FEED_Pump_Control *w = Open_Control();
    ASSERT_NE(w, nullptr);
    Refresh(w);
    // At sea the recirculation valves stand between their ends, so neither OPEN nor CLOSE is lit,
    // although both pumps run with their inlets open.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Back(w->Button_Control(B::ONpump, i)), Green) << i;
        EXPECT_EQ(Back(w->Button_Control(B::OPEN_VV, i)), Grey) << "recirculation part open";
        EXPECT_EQ(Back(w->Button_Control(B::CLOSE_VV, i)), Grey);
        EXPECT_EQ(Back(w->Button_Control(B::Water_IN_OPEN, i)), Green);
        EXPECT_EQ(Fill(w->Lamp_Control(FEED_Pump_Control::Steam_REG_OUT, true, i)), Green);
        EXPECT_EQ(Fill(w->Lamp_Control(FEED_Pump_Control::Feed_Water_OUT, true, i)), Green);
    }
    // OPEN on recirculation valve # 1 (input 10, valve 85's) opens it fully.
    QTest::mouseClick(w->Button_Control(B::OPEN_VV, 1), Qt::LeftButton);
    // The valve needs time to travel its whole way, hence thirty steps; the selector below turns
    // over within one.
    Tick(30);
    Refresh(w);
    EXPECT_EQ(Status_Code[85], 3);
    EXPECT_EQ(Back(w->Button_Control(B::OPEN_VV, 1)), Green);

    Feed_Pump_Aux_LO *aux = Open_Aux();
    ASSERT_NE(aux, nullptr);
    Refresh(aux);
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[1], "Switch_plus_30")) << "in remote at sea";
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[2], "Switch_plus_30"));
    EXPECT_NEAR(aux->P_gauge[1]->Value(), 2.4 * 51, 0.01);
    EXPECT_NEAR(aux->T_gauge[2]->Value(), 45 * 2.55, 0.01);
    EXPECT_EQ(Control<Pump>(aux, "Pump1", 3)->State(), 2) << "on standby";
    // One push of the selector: the model turns pump 1 over to local.
    QTest::mouseClick(aux->Switch_REM[1], Qt::LeftButton);
    Tick();
    Refresh(aux);
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[1], "Switch_minus_30"));
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[2], "Switch_plus_30"));
    // The input is a push, not a position: the same element sent again turns pump 1 back to
    // remote. Switch 2 stays in remote after the first push, so each selector acts on its own
    // pump.
    QTest::mouseClick(aux->Switch_REM[1], Qt::LeftButton);
    Tick();
    Refresh(aux);
    EXPECT_TRUE(Shows_Face(aux, aux->Switch_REM[1], "Switch_plus_30")) << "and back";
}
