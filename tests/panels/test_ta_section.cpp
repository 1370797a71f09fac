// The turbo-alternator section of the main switchboard, its synchronising
// panel and the phasor synchroscope window on a student station: what the
// knobs, governor switches, AVRs, selectors and synchroscope switches send,
// in which order and at what spacing; what the refreshes show from the
// plant arrays; where the section stands; the phasor window's tick on line
// and off line, its views and its life; and the turbo alternator 2 taken off
// and put back on the busbar on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "CosPhi_S.h"
#include "FakeModel.h"
#include "FormLayouts.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "Screenshots.h"
#include "Switch_Sequence.h"
#include "Synchroscope.h"
#include "Waits.h"
#include "electrical/Main_SB_Gauges.h"
#include "electrical/Switchboard_Section.h"
#include "electrical/Synchronising_form.h"
#include "electrical/frm_synch.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace {

// Number and value are each padded to five digits, so Set_AI(45, 200) gives "#setAI#00045#00200#".
// The tests compare whole strings, so the padding must match what the panels send.
QString Set_AI(int n, int v)
{
    return QString("#setAI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
}
// Same padding for the number, but the state goes as a word: Set_DI(2317, false) gives
// "#setDI#02317#FALSE#".
QString Set_DI(int n, bool on)
{
    return QString("#setDI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(on ? "TRUE" : "FALSE");
}
// The plant counts its states from 1 and the array from 0, so State_At(431) reads
// State_String[430]. Where a test writes State_String directly it has to subtract the one itself.
char State_At(int p)
{
    return State_String[p - 1];
}

// Holds the input tables, the ways to open the three windows and the readers the tests share.
// Machine 3 is T/A 1 and machine 2 is T/A 2, while the section's knobs and meters are numbered by
// column: column 0 is machine 3 and column 1 machine 2. section and sync stay null until their
// Open_ helper, or the test itself, has run.
class TA_Section : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // The synchroscope's phase and the phasor window's modes are shared by all windows and
        // outlive them, so they are reset before each test and again in TearDown. Otherwise a test
        // that ends on line or in the dial view would hand that state to the next one.
        Reset_Synchroscope();
        frm_synch::Reset_Modes();
        // The input tables as the stand-in hands them over.
        Gen_Pot_DI[2] = 45;
        Gen_Pot_DI[3] = 44;
        // One offset per table gives both machines their inputs. For m = 2 they are close 2321,
        // open 2325, reverse power 2341, AVR auto 2313 and AVR manual 2317; for m = 3 each is one
        // higher.
        for (int m = 2; m <= 3; ++m) {
            ACB_Close_DI[m] = int16_t(2319 + m);
            ACB_Open_DI[m] = int16_t(2323 + m);
            Reverse_Power_DI[m] = int16_t(2339 + m);
            AVR_Auto_DI[m] = int16_t(2311 + m);
            AVR_Man_DI[m] = int16_t(2315 + m);
        }
        // Selector positions 1 to 4 get 2332 to 2335, the four inputs the selector tests expect in
        // that order.
        for (int i = 1; i <= 4; ++i)
            ALT_Select_DI[i] = int16_t(2331 + i);
        Check_Synch_DI = 2336;
        Synchroscope_Off_DI = 2337;
        Synchroscope_Mid_DI = 2338;
        Synchroscope_On_DI = 2339;
        Instructor_PC = 0; // a student station
    }
    void TearDown() override
    {
        Panel_Fixture::TearDown();
        Reset_Synchroscope();
        frm_synch::Reset_Modes();
    }
    // The section as the menu shows it, both knobs re-synced at 128 by the
    // first refresh, nothing recorded yet.
    void Open_Section()
    {
        Pot_Positions[44] = Pot_Positions[45] = 128;
        section = Open<Main_SB_Gauges>("Main_SB_Gauges");
        ASSERT_NE(section, nullptr);
        Refresh(section);
        // A refresh that takes up a potentiometer change sends its position, so whatever opening
        // the section sent is dropped here and the tests count from an empty list.
        sender.sent.clear();
    }
    // Unlike Open_Section this does no refresh, so a test that wants the plant's values on the
    // panel calls Refresh(sync) itself.
    void Open_Synchronising()
    {
        sync = Open<Synchronising_form>("Synchronising_form");
        ASSERT_NE(sync, nullptr);
        sender.sent.clear();
    }
    // Gives null when the window does not load or is of another class, so the callers assert on
    // the result before using it.
    frm_synch *Open_Phasors()
    {
        auto *w = qobject_cast<frm_synch *>(Load_Panel(QStringLiteral("frm_synch")));
        if (w)
            w->show();
        return w;
    }
    // An index of -1 stands for a control that has no index. The result is null when there is no
    // such control of type T.
    template <class T = QWidget>
    static T *C(QWidget *w, const char *name, int index = -1)
    {
        return Control<T>(w, QString::fromLatin1(name), index);
    }
    // A missing gauge reads -1, which lies outside the dial's 0 to 255, so it fails the
    // comparisons instead of passing as a meter at zero.
    static float Gauge(QWidget *w, const char *name, int index = -1)
    {
        auto *g = C<GaugeCtl>(w, name, index);
        return g ? g->Value() : -1;
    }
    static bool Face(QWidget *w, const char *sw, int index, const char *face)
    {
        return Shows_Face(w, C<Image_Control>(w, sw, index), QString::fromLatin1(face));
    }
    // A drag with the left button held to the upper right of knob index.
    void Turn_Knob(int index)
    {
        auto *knob = C<Image_Control>(section, "potPicture", index);
        // Four fifths across and one fifth down is up and to the right of the knob's middle. As in
        // any Qt move event the button argument is NoButton, and the held left button goes in the
        // buttons state after it.
        const QPointF px(knob->width() * 0.8, knob->height() * 0.2);
        QMouseEvent e(QEvent::MouseMove, px, knob->mapToGlobal(px), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &e);
    }
    // Returns a reference to the section's live state, not a copy, so a value to compare against
    // later must be stored first. Open_Section must have run, and index must be 0 or 1.
    const Switchboard_Section::Knob &Knob(int index) const
    {
        return *section->Section->Knob_State(index);
    }
    // The pointer's direction in radians, anticlockwise from the right.
    static double Pointer_Angle(const Line *l)
    {
        // Y grows downwards on the form, so the Y difference is taken as start minus end. A
        // pointer from (0, 100) to (0, 0) then gives atan2(100, 0), a quarter turn, which is
        // straight up.
        return std::atan2(l->Y1() - l->Y2(), l->X2() - l->X1());
    }
    static double Length(const Line *l)
    {
        return std::hypot(l->X2() - l->X1(), l->Y2() - l->Y1());
    }
    static QString Text_Of(QWidget *w, const char *name)
    {
        auto *l = C<QLabel>(w, name);
        return l ? l->text() : QStringLiteral("(none)");
    }

    Main_SB_Gauges *section = nullptr;
    Synchronising_form *sync = nullptr;
};

} // namespace

// ---- The turbo-alternator section ----------------------------------------------

TEST_F(TA_Section, EachKnobSendsItsOwnMachineAndResyncsFromItsOwnPotentiometer)
{
    Open_Section();
    EXPECT_DOUBLE_EQ(Knob(0).Knob_Value, 128);
    EXPECT_DOUBLE_EQ(Knob(1).Knob_Value, 128);
    auto *arrow1 = C<Line>(section, "Pot_arrow", 1);
    const double before = Pointer_Angle(arrow1);

    // Knob 0 belongs to machine 3, whose potentiometer is 44 by Gen_Pot_DI. The value sent depends
    // on the drag's angle, so only the address is compared below.
    Turn_Knob(0);
    ASSERT_EQ(Pressed().size(), 1);
    EXPECT_TRUE(Pressed()[0].startsWith("#setAI#00044#")) << Pressed()[0].toStdString();
    EXPECT_GT(Knob(0).Knob_Value, 128);
    EXPECT_DOUBLE_EQ(Knob(1).Knob_Value, 128) << "T/A 2 untouched";
    EXPECT_DOUBLE_EQ(Pointer_Angle(arrow1), before);

    // A model change of potentiometer 45 moves the T/A 2 knob alone.
    sender.sent.clear();
    const double knob0 = Knob(0).Knob_Value;
    Pot_Positions[45] = 200;
    Pot_Changed[45] = -1;
    // The refresh takes the flagged position into knob 1, sends it back once as an analogue input
    // and clears the flag. With the flag left set the same position would be taken up again at the
    // next refresh.
    Refresh(section);
    EXPECT_DOUBLE_EQ(Knob(1).Knob_Value, 200);
    EXPECT_DOUBLE_EQ(Knob(0).Knob_Value, knob0);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(45, 200)});
    EXPECT_EQ(Pot_Changed[45], 0);
}

// Covers that the index in a control's name is the machine number here, 2 or 3, and not the
// column, and that the left and right halves of a governor switch send different inputs.
TEST_F(TA_Section, GovernorsAndAvrsActOnTheMachineOfTheirIndex)
{
    Open_Section();
    auto *gov = C<Image_Control>(section, "GOV_Switch", 2);
    ASSERT_NE(gov, nullptr);
    const QPoint left(gov->width() / 4, gov->height() / 2);
    QTest::mousePress(gov, Qt::LeftButton, {}, left);
    QTest::mouseRelease(gov, Qt::LeftButton, {}, left);
    // The list is read after the release, so the press and the release together may send one input
    // and no more.
    EXPECT_EQ(Pressed(), QStringList{Pcdi(846)});
    sender.sent.clear();
    auto *gov3 = C<Image_Control>(section, "GOV_Switch", 3);
    const QPoint right(gov3->width() * 3 / 4, gov3->height() / 2);
    QTest::mousePress(gov3, Qt::LeftButton, {}, right);
    QTest::mouseRelease(gov3, Qt::LeftButton, {}, right);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(835)});

    sender.sent.clear();
    QTest::mouseClick(C(section, "AVR_Auto", 2), Qt::LeftButton);
    EXPECT_TRUE(Face(section, "AVR_switch", 2, "Switch_plus_30"));
    EXPECT_TRUE(Face(section, "AVR_switch", 3, "Switch_minus_30")) << "T/A 1's stays";
    // The switch's face turns at the click, but the inputs go out one after another from the
    // section's sequence. Comparing before it is idle would find the list short.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !section->Section->Sequence->Busy(); }));
    // The old mode is dropped before the new one is set: manual 2315 + 2 = 2317 goes FALSE, then
    // auto 2311 + 2 = 2313 goes TRUE.
    EXPECT_EQ(Pressed(), (QStringList{Set_DI(2317, false), Set_DI(2313, true)}));
}

TEST_F(TA_Section, TheSectionStandsUnderTheSynchronisingPanelAndRedrawsBothPointers)
{
    QWidget *menu = Load_Panel(QStringLiteral("Menus_form"));
    ASSERT_NE(menu, nullptr);
    Open_Synchronising();
    // A height unlike the panel's own shows that the section follows the panel's present height
    // and not a fixed distance.
    Resize_Window_Twips(sync, Width_Of(sync), 3000);
    ASSERT_NEAR(Height_Of(sync), 3000, 15);
    Instructor_Menu_Shown = 0;
    Open_Section();
    // Puts the section in the wrong place on purpose, so that the resize below has to bring it
    // back.
    Set_Top(section, 0);
    Resize_Window_Twips(section, Width_Of(section), Height_Of(section));
    // Qt sends no resize event for an unchanged size, and the line above asks for the size the
    // window already has. One pixel more makes sure an event comes.
    section->resize(section->width() + 1, section->height());
    EXPECT_NEAR(Top_Of(section), Top_Of(menu) + Height_Of(sync), 15);
    // The panel's height may itself be 15 twips off 3000 and the section's place another 15, hence
    // twice the tolerance of the check before.
    EXPECT_NEAR(Top_Of(section), Top_Of(menu) + 3000, 30);
    // The synchronising panel sits on the menu's top.
    EXPECT_NEAR(Top_Of(sync), Top_Of(menu), 15);

    // Knobs at different values; a resize redraws each pointer at its own.
    Pot_Positions[44] = 40;
    Pot_Positions[45] = 220;
    Pot_Changed[44] = Pot_Changed[45] = -1;
    Refresh(section);
    section->resize(section->width() * 2, section->height() * 2);
    QApplication::processEvents();
    for (int i = 0; i <= 1; ++i) {
        const Line *arrow = C<Line>(section, "Pot_arrow", i);
        // The remainder brings the difference into the range from minus to plus half a turn, so
        // two angles a whole turn apart count as equal.
        EXPECT_NEAR(std::remainder(Pointer_Angle(arrow) - Knob(i).Knob_Theta, 2 * M_PI), 0,
                    0.02)
            << i;
        // The pointer starts on its knob's boss.
        const TwipsRect r = Get_Twips(C<Image_Control>(section, "potPicture", i));
        EXPECT_GT(arrow->X1(), r.Left);
        EXPECT_LT(arrow->X1(), r.Left + r.Width) << i;
    }
}

TEST_F(TA_Section, TheRefreshShowsTheBusbarsAndBothColumnsFromThePlantArrays)
{
    Open_Section();
    // The busbar meters on their scales.
    const struct {
        int real;
        float value;
        const char *gauge;
        float dial;
    } bus[] = {
        {32, 4000, "MW_gauge", 255},    {32, 2000, "MW_gauge", 127.5},
        {37, 4000, "MVar_gauge", 255},  {37, -50, "MVar_gauge", 0},
        {31, 4000, "kA_BUS_gauge", 255}, {31, 2000, "kA_BUS_gauge", 127.5},
        {30, 600, "V_BUS_gauge", 255},  {30, 450, "V_BUS_gauge", 229.5},
        {38, 45, "Hz_BUS_gauge", 0},    {38, 60, "Hz_BUS_gauge", 127.5},
    };
    // The rows run one by one because a gauge appears with more than one value. Dials run from 0
    // to 255: 450 V of a 500 V scale is 450 / 500 * 255 = 229.5, 600 V is held at 255 and -50 MVar
    // at 0. The frequency scale starts at 45 Hz, with 60 Hz at its middle.
    for (const auto &k : bus) {
        STEAM_reals[k.real] = k.value;
        Refresh(section);
        EXPECT_NEAR(Gauge(section, k.gauge), k.dial, 1e-3) << k.gauge << " " << k.value;
    }
    const QStringList amps = {"0", "", "2", "", "4", "", "6", "", "8", "", "10"};
    EXPECT_EQ(C<GaugeCtl>(section, "kA_BUS_gauge")->Legend_Count(), 11);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(C<GaugeCtl>(section, "kA_BUS_gauge")->Legend(i), amps[i]) << i;
    STEAM_reals[32] = 1090;
    STEAM_reals[37] = 760;
    STEAM_reals[33] = 0.82f;
    Refresh(section);
    auto *pf = C<CosPhi_S>(section, "CosPhi_BUS_gauge");
    // The arrays carry the powers in thousands, and the instrument gets them times 1000: 1090
    // becomes 1090000.
    EXPECT_FLOAT_EQ(pf->Active_Power(), 1090000);
    EXPECT_FLOAT_EQ(pf->Reactive_Power(), 760000);
    // The model's value is a float, so the expected one goes through float too. The double 0.82
    // differs from it by more than this comparison allows.
    EXPECT_DOUBLE_EQ(pf->Power_Factor(), double(0.82f));

    // Column 0 shows machine 3, column 1 machine 2.
    STEAM_reals[12] = 450; // T/A 1 volts
    STEAM_reals[11] = 250; // T/A 2 volts
    STEAM_reals[16] = 1250;
    STEAM_reals[15] = 0;
    STEAM_reals[28] = 100;
    STEAM_reals[27] = 500;
    Refresh(section);
    // The same 500 V scale as the busbar's: 450 V gives 229.5 and 250 V gives 127.5. The current
    // dial reads 1250 at its middle, and the excitation dial has 100 at 100 / 500 * 255 = 51.
    EXPECT_NEAR(Gauge(section, "V_ALT_gauge", 0), 229.5, 1e-3);
    EXPECT_NEAR(Gauge(section, "V_ALT_gauge", 1), 127.5, 1e-3);
    EXPECT_NEAR(Gauge(section, "kA_ALT_gauge", 0), 127.5, 1e-3);
    EXPECT_EQ(Gauge(section, "kA_ALT_gauge", 1), 0);
    EXPECT_NEAR(Gauge(section, "Vex_ALT_gauge", 0), 51, 1e-3);
    EXPECT_EQ(Gauge(section, "Vex_ALT_gauge", 1), 255);
    // Breakers and lamps by machine: 432 is T/A 1's, 431 T/A 2's.
    State_String[431] = '1';
    // Index 430 is state 431, the breaker of T/A 2. In the test at sea '0' is the breaker opened,
    // '1' closed and '2' tripped, so here T/A 1 is on the busbar and T/A 2 has tripped.
    State_String[430] = '2';
    State_String[427] = '3';
    State_String[426] = '0';
    VRX_logicals[7] = 255;
    VRX_logicals[6] = 0;
    Refresh(section);
    // The buttons are looked up by machine, 2 or 3, unlike the meters above, which go by column. A
    // lit lamp has the bright colour, 0xFF00 or 0xFF, and an unlit one the dark shade of it,
    // 0x6000 or 0xA0.
    auto colour = [this](const char *b, int m) {
        return Get_BackColor(C<QPushButton>(section, b, m));
    };
    EXPECT_EQ(colour("ACB_Close_cmd", 3), 0xFF00);
    EXPECT_EQ(colour("ACB_Open_cmd", 3), 0xA0);
    EXPECT_EQ(colour("ACB_Close_cmd", 2), 0x6000);
    EXPECT_EQ(colour("REV_TRIP_cmd", 2), 0xFF);
    EXPECT_EQ(colour("REV_TRIP_cmd", 3), 0xA0);
    // Logical 7 is machine 3's and 6 is machine 2's; 255 stands for true.
    EXPECT_EQ(C<Shape>(section, "Power_Available", 3)->FillColor(), 0xFFFFFF);
    EXPECT_EQ(C<Shape>(section, "Power_Available", 2)->FillColor(), 0x808080);
    EXPECT_TRUE(Face(section, "AVR_switch", 3, "Switch_plus_30"));
    EXPECT_TRUE(Face(section, "AVR_switch", 2, "Switch_minus_30"));
    Save_Screenshot(section, QStringLiteral("Main_SB_Gauges_refreshed"));
}

// ---- The synchronising panel ------------------------------------------------------

TEST_F(TA_Section, SynchronisingSwitchesSendInOrderWhileTheGuiRuns)
{
    Open_Synchronising();
    EXPECT_EQ(Tx_delay, 300.0f);
    const struct {
        const char *label;
        int index;
        const char *sw;
        int swIndex;
        const char *face;
        QStringList sent;
        bool firstAtOnce;
    } cases[] = {
        {"INCOMING_label", 0, "INCOMING_switch", -1, "Switch_UP",
         {Set_DI(2332, false), Set_DI(2333, false), Set_DI(2334, false), Set_DI(2335, false)},
         false},
        {"INCOMING_label", 2, "INCOMING_switch", -1, "Switch_plus_60",
         {Set_DI(2332, false), Set_DI(2333, true), Set_DI(2334, false), Set_DI(2335, false)},
         false},
        {"Check_Synch_ON", -1, "CHECK_SYNCH_switch", -1, "Switch_plus_30", {Set_DI(2336, true)},
         true},
        {"Check_Synch_OFF", -1, "CHECK_SYNCH_switch", -1, "Switch_minus_30",
         {Set_DI(2336, false)}, true},
        {"Synchroscope_OFF", -1, "SYNCH_switch", 0, "Switch_minus_30",
         {Set_DI(2337, true), Set_DI(2339, false), Set_DI(2338, false)}, true},
        {"Synchroscope_ON", -1, "SYNCH_switch", 0, "Switch_plus_30",
         {Set_DI(2337, false), Set_DI(2339, true), Set_DI(2338, false)}, true},
    };
    // The synchroscope's ticks that come while inputs still wait their turn:
    // the GUI runs between them.
    int ticksWhileWaiting = 0;
    // A tick that finds the sequence busy proves that the pauses between inputs do not block the
    // event loop. Were the panel to sleep between sends, the count would stay 0.
    QObject::connect(sync->Section->Timer3, &Timer::fired, [this, &ticksWhileWaiting] {
        ticksWhileWaiting += sync->Section->Sequence->Busy() ? 1 : 0;
    });
    for (const auto &k : cases) {
        const std::string what = std::string(k.label) + " " + std::to_string(k.index);
        sender.sent.clear();
        ticksWhileWaiting = 0;
        // The times count from here, so this must stand just before the click: the first gap of a
        // case that does not send at once is measured from this point.
        const Send_Times times;
        QTest::mouseClick(C(sync, k.label, k.index), Qt::LeftButton);
        EXPECT_TRUE(Face(sync, k.sw, k.swIndex, k.face)) << what;
        // Read with no event loop run since the click. The selector holds even its first input
        // back, while the other two switches send theirs during the click.
        EXPECT_EQ(Pressed().size(), k.firstAtOnce ? 1 : 0) << what;
        ASSERT_TRUE(Wait_For_Sends(int(k.sent.size()))) << what;
        EXPECT_EQ(Pressed(), k.sent) << what;
        // An input sent at once has no pause before it, so its gap is skipped. That leaves four
        // gaps to check for the selector, two for the synchroscope switch and none for CHECK
        // SYNCH.
        for (qsizetype i = k.firstAtOnce ? 1 : 0; i < times.at.size(); ++i) {
            const qint64 gap = times.at[i] - (i > 0 ? times.at[i - 1] : 0);
            EXPECT_GE(gap, 180) << what << " step " << i;
            EXPECT_LT(gap, 1000) << what << " step " << i;
        }
        // A case with a single input has nothing waiting after the click, so no tick can be
        // counted for it.
        if (k.sent.size() > 1)
            EXPECT_GE(ticksWhileWaiting, 1) << what << ": the synchroscope ticks meanwhile";
    }

    // Away from the control station the selector and CHECK SYNCH are
    // refused; the synchroscope switch needs no check.
    Control_PC_Number = int16_t(This_PC_number + 1);
    Control_PC_OK = 0;
    sender.sent.clear();
    QTest::mouseClick(C(sync, "INCOMING_label", 1), Qt::LeftButton);
    QTest::mouseClick(C(sync, "Check_Synch_ON"), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    // One message box for each of the two refused clicks.
    EXPECT_EQ(boxes.boxes.size(), 2);
    QTest::mouseClick(C(sync, "Synchroscope_OFF"), Qt::LeftButton);
    ASSERT_TRUE(Wait_For_Sends(3));
    EXPECT_EQ(Pressed(), (QStringList{Set_DI(2337, true), Set_DI(2339, false),
                                      Set_DI(2338, false)}));
}

// The rows of the selector table depend on their order, since the panel stays open between them.
// The first row has 12 and 14 set and 14 wins; the second has only 15 and must keep that face. The
// last row has 15 again, but after a row with none set, so it keeps Switch_UP.
TEST_F(TA_Section, TheSynchronisingRefreshShowsTheModelsSwitchesAndTheIncomingMachine)
{
    Open_Synchronising();
    // The last of 12..14 set gives the face; 15 alone leaves it.
    const struct {
        std::initializer_list<int> set;
        const char *face;
    } selector[] = {
        {{12, 14}, "Switch_plus_30"},
        {{15}, "Switch_plus_30"},
        {{13}, "Switch_plus_60"},
        {{12}, "Switch_plus_90"},
        {{}, "Switch_UP"},
        {{15}, "Switch_UP"},
    };
    for (const auto &k : selector) {
        // All four are cleared first, so a row holds exactly the inputs it lists and nothing from
        // the row before.
        for (int i = 12; i <= 15; ++i)
            VRX_logicals[i] = 0;
        for (int i : k.set)
            VRX_logicals[i] = 255;
        Refresh(sync);
        EXPECT_TRUE(Face(sync, "INCOMING_switch", -1, k.face)) << k.face;
    }
    // Set ahead of the meter loop, whose refreshes carry them to the two switches checked after
    // it: 19 turns the synchroscope switch on, and 16 at 0 leaves CHECK SYNCH off.
    VRX_logicals[19] = 255;
    VRX_logicals[16] = 0;
    const struct {
        int real;
        float value;
        const char *gauge;
        float dial;
    } meters[] = {{714, 600, "V_Incoming_gauge", 255}, {714, 250, "V_Incoming_gauge", 127.5},
                  {715, 45, "Hz_Incoming_gauge", 0},   {715, 60, "Hz_Incoming_gauge", 127.5}};
    for (const auto &k : meters) {
        STEAM_reals[k.real] = k.value;
        Refresh(sync);
        EXPECT_NEAR(Gauge(sync, k.gauge), k.dial, 1e-3) << k.gauge << " " << k.value;
    }
    EXPECT_TRUE(Face(sync, "SYNCH_switch", 0, "Switch_plus_30"));
    EXPECT_TRUE(Face(sync, "CHECK_SYNCH_switch", -1, "Switch_minus_30"));
    Save_Screenshot(sync, QStringLiteral("Synchronising_form_refreshed"));
}

// 712 and 713 are the busbar's voltage and frequency, 714 and 715 the incoming machine's. Logicals
// 9 and 10 must both be set for the pointer to follow the slip; the phasor window's tests call
// them lock and run.
TEST_F(TA_Section, TheSynchronisingPanelTurnsTheSharedPointerOnlyWhileShown)
{
    Part_Task_Trainer = 0;
    Open_Synchronising();
    GaugeCtl *scope = sync->Section->Gauge_SYNCH;
    ASSERT_NE(scope, nullptr);
    ASSERT_TRUE(Wait_For_Timer(sync, "Timer3"));
    EXPECT_EQ(scope->Value(), 112.0f) << "parked";
    STEAM_reals[712] = STEAM_reals[714] = 450;
    STEAM_reals[713] = 60;
    STEAM_reals[715] = 60.5f;
    VRX_logicals[9] = VRX_logicals[10] = 255;
    // Lets one tick pass with the new values, so the pointer has left its parked place before the
    // steps are recorded.
    ASSERT_TRUE(Wait_For_Timer(sync, "Timer3"));
    // The pointer as each tick leaves it: half a turn a second of slip, a
    // tick's 50 ms at a time, however late a busy machine lets a tick come.
    QList<float> phases;
    const auto c = QObject::connect(sync->Section->Timer3, &Timer::fired,
                                    [&phases] { phases << AIPHASE; });
    ASSERT_TRUE(QTest::qWaitFor([&phases] { return phases.size() >= 3; }, Long_Wait_Ms));
    // The connection writes to a local list, so it ends as soon as the samples are in. This also
    // keeps the list still while it is compared.
    QObject::disconnect(c);
    // Half a hertz is 127.5 units a second, or 6.375 in a 50 ms tick. Adding 255 before fmod
    // covers the wrap: from 252 to 3.375 is -248.625, which becomes 6.375.
    for (qsizetype i = 1; i < phases.size(); ++i)
        EXPECT_NEAR(std::fmod(phases[i] - phases[i - 1] + 255, 255), 0.05 * 0.5 * 255, 1e-3) << i;
    Hide_Panel(sync);
    const float hidden = AIPHASE;
    // The timer goes on firing while the panel is hidden, so this wait succeeds; it is the tick's
    // work on the pointer that must stop.
    ASSERT_TRUE(Wait_For_Timer(sync, "Timer3", 3));
    EXPECT_EQ(AIPHASE, hidden);
}

// ---- The phasor synchroscope window -------------------------------------------------

TEST_F(TA_Section, ThePhasorWindowLoadsOffLineInThePhasorDiagram)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Synchroscope and Synchronising Phasors");
    EXPECT_TRUE(w->Timer1->Enabled());
    EXPECT_EQ(w->Timer1->Interval(), 50);
    // Tx_delay is shared between windows and set on loading: the synchronising panel leaves 300 in
    // it, this window 860.
    EXPECT_EQ(Tx_delay, 860.0f);
    EXPECT_EQ(Synch_phase_int_prev, -123);
    EXPECT_EQ(Synch_tick_count, 5);
    EXPECT_EQ(w->Slider2[0]->value(), 1300) << "the load's 1500 held to the range";
    EXPECT_EQ(w->Slider2[1]->value(), 1300);
    EXPECT_EQ(w->Slider2[2]->value(), 25);
    EXPECT_FALSE(w->Slider2[7]->isVisibleTo(w));
    EXPECT_EQ(w->Command1->text(), "OFF LINE");
    EXPECT_EQ(Get_BackColor(w->Command1), 0xFF);
    EXPECT_FALSE(w->Frame1->isVisibleTo(w));
    EXPECT_TRUE(w->Slider2[0]->isVisibleTo(w));
    EXPECT_EQ(w->Label1->text(), "Phasor Diagram");
    EXPECT_FALSE(w->Shape2->isVisibleTo(w));
    // Button 3 is machine 3, which is turbo alternator 1, so the number on the button differs from
    // its index.
    EXPECT_EQ(C<QPushButton>(w, "ALT_select", 3)->text(), "SSTG 1");
}

TEST_F(TA_Section, ThePhasorWindowsSwitchesAndTheirColours)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    // Puts the window on line, which shows the frame with the switches; off line that frame is
    // hidden.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_TRUE(w->Frame1->isVisibleTo(w));
    sender.sent.clear();
    QTest::mouseClick(C(w, "ALT_select", 0), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty()) << "the first waits its pause";
    ASSERT_TRUE(Wait_For_Sends(4));
    EXPECT_EQ(Pressed(), (QStringList{Set_DI(2332, false), Set_DI(2333, false),
                                      Set_DI(2334, false), Set_DI(2335, false)}));
    sender.sent.clear();
    QTest::mouseClick(C(w, "Check_ON"), Qt::LeftButton);
    QTest::mouseClick(C(w, "Synch_OFF"), Qt::LeftButton);
    // No wait is needed here: all four inputs are out when the clicks return. CHECK SYNCH sends
    // one, and the synchroscope switch turns its new position on before it turns the other two
    // off.
    EXPECT_EQ(Pressed(), (QStringList{Set_DI(2336, true), Set_DI(2337, true),
                                      Set_DI(2339, false), Set_DI(2338, false)}));

    // ALT_select(0) green only while none of 12..15 is set.
    const int32_t green = 0xFF00, grey = 0xC0C0C0;
    // 11 is outside the inner loop's range, so the first pass clears all four and stands for "none
    // selected". After that button k goes with logical 11 + k, for example button 2 with 13.
    for (int set = 11; set <= 15; ++set) {
        for (int i = 12; i <= 15; ++i)
            VRX_logicals[i] = i == set ? 255 : 0;
        w->Timer1_Tick();
        EXPECT_EQ(Get_BackColor(C(w, "ALT_select", 0)), set == 11 ? green : grey) << set;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Get_BackColor(C(w, "ALT_select", k)), 11 + k == set ? green : grey)
                << set << " " << k;
    }
    VRX_logicals[19] = 255;
    VRX_logicals[16] = 0;
    w->Timer1_Tick();
    EXPECT_EQ(Get_BackColor(C(w, "Synch_ON")), green);
    EXPECT_EQ(Get_BackColor(C(w, "Synch_OFF")), grey);
    EXPECT_EQ(Get_BackColor(C(w, "Check_ON")), grey);
    EXPECT_EQ(Get_BackColor(C(w, "Check_OFF")), green);
}

// Walks the tick through its cases by hand. A dead machine or a switched-off synchroscope parks
// the pointer, a large slip holds it at a fixed place, no lock puts it in phase, and otherwise it
// turns with the slip.
TEST_F(TA_Section, OnLineThePhasorWindowParksLocksAndTurnsThePointer)
{
    Part_Task_Trainer = 0;
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    w->Timer1->setEnabled(false); // ticks by hand
    // The mode is static, so setting it does not change the window by itself; setup_screen then
    // lays the window out for it.
    frm_synch::Scope_on_line = -1;
    w->setup_screen();
    STEAM_reals[712] = 450;
    STEAM_reals[713] = 60;
    VRX_logicals[9] = VRX_logicals[10] = 255;
    // The angles follow from the pointer's 255 units a turn, with 127.5 as in phase. Parked at 240
    // gives (240 - 127.5) * 360 / 255 = 159 degrees, and 180 units give 74. The bus phasor is
    // drawn 4 wide in phase and 2 wide elsewhere.
    const struct {
        float vinc, finc;
        uint8_t lock, run;
        const char *diff;
        int busWidth;
    } cases[] = {
        {100, 60, 255, 255, "159 deg", 2}, // parked: the incoming machine dead
        {450, 65, 255, 255, "74 deg", 2},  // 5 Hz apart: 180
        {450, 60.5f, 0, 255, "0 deg", 4},  // not following: in phase
        {450, 60.5f, 255, 0, "159 deg", 2}, // off: parked
    };
    for (const auto &k : cases) {
        STEAM_reals[714] = k.vinc;
        STEAM_reals[715] = k.finc;
        VRX_logicals[9] = k.lock;
        VRX_logicals[10] = k.run;
        w->Timer1_Tick();
        EXPECT_EQ(w->PH_diff->text(), k.diff) << k.vinc << " " << k.finc;
        EXPECT_EQ(w->Line1[0]->BorderWidth(), k.busWidth) << k.finc;
    }
    // Not following: the incoming phasors have no length, the bus ones 450 V.
    STEAM_reals[714] = 450;
    STEAM_reals[715] = 60.5f;
    VRX_logicals[9] = 0;
    VRX_logicals[10] = 255;
    w->Timer1_Tick();
    EXPECT_EQ(AIPHASE, 127.5f);
    EXPECT_EQ(frm_synch::Inc_phasor_length, 0);
    EXPECT_EQ(Length(w->Line1[3]), 0);
    EXPECT_NEAR(Length(w->Line1[0]), 1152 * w->Phasor_scale, 1);
    EXPECT_EQ(Text_Of(w, "VRUN_label"), "450 V");
    EXPECT_EQ(Text_Of(w, "FINC_label"), "60.50 Hz");
    // Following: the incoming phasors at 450 V, turning clockwise.
    VRX_logicals[9] = 255;
    w->Timer1_Tick();
    const float a = AIPHASE;
    w->Timer1_Tick();
    // 0.5 Hz of slip adds 6.375 units a tick. The plain difference, without fmod, holds as long as
    // the pointer does not pass the end of its range between the two ticks.
    EXPECT_NEAR(AIPHASE - a, 0.05 * 0.5 * 255, 1e-3);
    EXPECT_NEAR(Length(w->Line1[3]), 1152 * w->Phasor_scale, 1);
    // The bus phase 1 points up.
    EXPECT_NEAR(w->Line1[0]->X2(), w->Line1[0]->X1(), 1);
    // Y grows downwards, so an end with a smaller Y than its start lies above it.
    EXPECT_LT(w->Line1[0]->Y2(), w->Line1[0]->Y1());
    Save_Screenshot(w, QStringLiteral("frm_synch_on_line_phasors"));

    // The dial view: one pointer 1144 twips long whatever the voltages.
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->Label1->text(), "Synchroscope");
    w->Timer1_Tick();
    EXPECT_NEAR(Length(w->Line1[3]), 1144 * w->Phasor_scale, 1);
    EXPECT_EQ(frm_synch::Inc_phasor_length, 1144);
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_FALSE(w->Line1[i]->isVisibleTo(w)) << i;
    EXPECT_TRUE(w->Shape2->isVisibleTo(w));
    Save_Screenshot(w, QStringLiteral("frm_synch_on_line_dial"));
}

// The phase goes out on potentiometer 47 in another scale: 100 is sent as 69, and on the way in 88
// is read as 127. The bounds themselves, 0 and 256, are not sent.
TEST_F(TA_Section, ThePhasorWindowSendsThePhaseFromTheHostOnlyWhileItIsOnTheDial)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    w->Timer1->setEnabled(false);
    frm_synch::Scope_on_line = -1;
    Host_PC = -1;
    const struct {
        float phase;
        int16_t host;
        bool sent;
    } cases[] = {{0, -1, false}, {256, -1, false}, {100, -1, true}, {100, 0, false}};
    for (const auto &k : cases) {
        Host_PC = k.host;
        sender.sent.clear();
        // Set to 9 again for each row, so that every tick here is one on which a send is due. On
        // the host the count returns to 0 even when the phase is out of range and nothing goes
        // out; elsewhere it is left alone.
        Synch_tick_count = 9;
        AIPHASE = k.phase;
        w->Timer1_Tick();
        const QStringList sent = Pressed();
        // Looks for potentiometer 47 alone, so other inputs would not upset the rows that expect
        // no phase. The row that does send it checks the whole list.
        const bool ai47 = std::any_of(sent.begin(), sent.end(), [](const QString &t) {
            return t.startsWith("#setAI#00047#");
        });
        EXPECT_EQ(ai47, k.sent) << k.phase << " " << k.host;
        if (k.sent)
            EXPECT_EQ(Pressed(), QStringList{Set_AI(47, 69)});
        EXPECT_EQ(Synch_tick_count, k.host ? 0 : 9) << k.phase;
    }
}

// The sliders hold phasor lengths at 2.6 twips a volt: 1144 is 440 V for the incoming machine and
// 1170 is 450 V for the reference. The third slider gives the slip, 0.25 Hz at 75, which is 0.05 *
// 0.25 * 255 = 3.19 units a tick.
TEST_F(TA_Section, OffLineTheSlidersGiveTheLengthsAndTheSlip)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    w->Timer1->setEnabled(false);
    w->Slider2[0]->setValue(1144);
    w->Slider2[1]->setValue(1170);
    w->Slider2[2]->setValue(75);
    w->Timer1_Tick();
    EXPECT_EQ(w->Fdiff->text(), "0.25 Hz");
    EXPECT_EQ(w->V_inc->text(), "440 V");
    EXPECT_EQ(w->V_ref->text(), "450 V");
    const float a = AIPHASE;
    w->Timer1_Tick();
    EXPECT_NEAR(AIPHASE - a, 0.05 * 0.25 * 255, 1e-3);
    Save_Screenshot(w, QStringLiteral("frm_synch_off_line_phasors"));
    // A voltage of 100 or less parks the pointer.
    w->Slider2[0]->setValue(260); // 100 V
    w->Timer1_Tick();
    // 260 / 2.6 is exactly 100 V, so this checks that the limit itself still parks the pointer, at
    // 240.
    EXPECT_EQ(AIPHASE, 240.0f);
    EXPECT_EQ(w->Phase_diff->text(), "159 deg");
}

TEST_F(TA_Section, ThePhasorWindowScalesWithItsDialAndKeepsItsModesAcrossReopening)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // The scale is the dial's width over its width at load.
    EXPECT_EQ(w->Dial_width_at_load, 2535);
    EXPECT_FLOAT_EQ(w->Phasor_scale, float(double(w->Dial_width_now) / 2535));
    const float scale = w->Phasor_scale;
    // The centre is static and overwritten by the resize, so the old values are copied first.
    const int16_t x = frm_synch::Phasor_centre_X, y = frm_synch::Phasor_centre_Y;
    EXPECT_EQ(x, CInt(2520 * scale));
    const QSize size = w->size();
    w->resize(size * 2);
    QApplication::processEvents();
    EXPECT_NEAR(w->Phasor_scale, 2 * scale, 0.02);
    EXPECT_NEAR(frm_synch::Phasor_centre_X, 2 * x, 40);
    EXPECT_NEAR(frm_synch::Phasor_centre_Y, 2 * y, 40);
    w->Slider2[0]->setValue(1144);
    w->Slider2[1]->setValue(1144);
    w->Slider2[2]->setValue(50);
    w->Timer1_Tick();
    EXPECT_NEAR(Length(w->Line1[0]), 1144 * w->Phasor_scale, 1) << "drawn lengths double too";
    EXPECT_NEAR(w->Phasor_scale, 2, 0.05);

    // On line and the dial view, then "Exit": unloaded, the tick stops.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    // w dangles once the window is deleted; the QPointer turns null at that moment and can be
    // waited on.
    QPointer<frm_synch> gone = w;
    QTest::mouseClick(w->SynchExit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&gone] { return gone.isNull(); }));
    EXPECT_EQ(Panel(QStringLiteral("frm_synch")), nullptr);
    // 42 is neither the parked 240 nor the in-phase 127.5, so a tick that outlived the window
    // would show.
    AIPHASE = 42;
    ASSERT_TRUE(Run_Timers_Due_Within(2 * Synchroscope_Interval));
    EXPECT_EQ(AIPHASE, 42.0f) << "no tick after Exit";

    // A new window object, yet it comes up on line and in the dial view, because the modes are
    // static and last until Reset_Modes.
    w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Command1->text(), "ON LINE");
    EXPECT_EQ(w->Label1->text(), "Synchroscope");
    EXPECT_TRUE(w->Frame1->isVisibleTo(w));
}

// ---- On the stand-in -------------------------------------------------------------------

TEST_F(TA_Section, AtSeaTurboAlternator2IsTakenOffAndSynchronisedBackOntoTheBusbar)
{
    Start_Plant_At_Sea();
    Instructor_PC = -1;
    Open_Synchronising();
    // Opened directly and not through Open_Section, which would set both potentiometers to 128 and
    // so disturb the running plant.
    section = Open<Main_SB_Gauges>("Main_SB_Gauges");
    ASSERT_NE(section, nullptr);
    Refresh(section);
    Refresh(sync);
    // At sea both turbo alternators run on their breakers.
    EXPECT_EQ(Get_BackColor(C<QPushButton>(section, "ACB_Close_cmd", 2)), 0xFF00);
    EXPECT_EQ(Get_BackColor(C<QPushButton>(section, "ACB_Close_cmd", 3)), 0xFF00);
    EXPECT_GT(Gauge(section, "MW_gauge"), 0);
    EXPECT_GT(Gauge(section, "kW_ALT_gauge", 0), 23.2f);
    EXPECT_NEAR(Gauge(section, "Hz_BUS_gauge"), 127.5, 1e-3);
    Save_Screenshot(section, QStringLiteral("Main_SB_Gauges_at_sea"));

    // T/A 2 off the busbar, chosen as incoming, the synchroscope on.
    QTest::mouseClick(C(section, "ACB_Open_cmd", 2), Qt::LeftButton);
    QTest::mouseClick(C(sync, "INCOMING_label", 2), Qt::LeftButton);
    QTest::mouseClick(C(sync, "Synchroscope_ON"), Qt::LeftButton);
    // The selector and the synchroscope switch send their inputs with pauses. The plant is stepped
    // once all of them are out, so that one step sees the whole selection.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sync->Section->Sequence->Busy(); }));
    Tick(1);
    EXPECT_EQ(State_At(431), '0');
    Refresh(sync);
    EXPECT_TRUE(Face(sync, "INCOMING_switch", -1, "Switch_plus_60"));
    EXPECT_TRUE(Face(sync, "SYNCH_switch", 0, "Switch_plus_30"));

    // A governor raise speeds T/A 2 up; the dial turns.
    const float hz = STEAM_reals[576];
    auto *gov = C<Image_Control>(section, "GOV_Switch", 2);
    const QPoint right(gov->width() * 3 / 4, gov->height() / 2);
    QTest::mousePress(gov, Qt::LeftButton, {}, right);
    QTest::mouseRelease(gov, Qt::LeftButton, {}, right);
    Tick(1);
    EXPECT_GT(STEAM_reals[576], hz);
    GaugeCtl *scope = sync->Section->Gauge_SYNCH;
    ASSERT_TRUE(Wait_For_Timer(sync, "Timer3"));
    const float seen = AIPHASE;
    // The first tick takes up the plant's new frequency; the three after it must move the pointer
    // from the place noted.
    ASSERT_TRUE(Wait_For_Timer(sync, "Timer3", 3));
    EXPECT_NE(AIPHASE, seen);
    EXPECT_NE(scope->Value(), 112.0f);
    Save_Screenshot(sync, QStringLiteral("Synchronising_form_turning"));

    // CLOSE sends the pointer's phase with the close: 40 degrees from in
    // phase the breaker trips at the next step, in phase it holds.
    AIPHASE = In_Phase + 40 * 255 / 360.0f;
    // 40 degrees are 40 * 255 / 360 = 28.3 units past in phase. The phase is written immediately
    // before the click because the synchroscope's own ticks go on moving it.
    QTest::mouseClick(C(section, "ACB_Close_cmd", 2), Qt::LeftButton);
    Tick(1);
    EXPECT_EQ(State_At(431), '2');
    EXPECT_NE(alarm_[387], 0) << "T/A No 2 ACB Tripped";
    AIPHASE = In_Phase;
    // Closes straight from the tripped state '2', with no reset in between; a successful close
    // also clears the trip alarm.
    QTest::mouseClick(C(section, "ACB_Close_cmd", 2), Qt::LeftButton);
    Tick(1);
    EXPECT_EQ(State_At(431), '1');
    EXPECT_EQ(alarm_[387], 0);
    Refresh(section);
    EXPECT_EQ(Get_BackColor(C<QPushButton>(section, "ACB_Close_cmd", 2)), 0xFF00);
}

// Which source gives the phase depends on Part_Task_Trainer: at 0 it comes from the console
// through potentiometer 47, at -1 the window adds up the slip itself.
TEST_F(TA_Section, OnLineThePhasorWindowTakesTheConsolesPhaseEveryTickOrIntegratesItsOwn)
{
    frm_synch *w = Open_Phasors();
    ASSERT_NE(w, nullptr);
    w->Timer1->setEnabled(false);
    frm_synch::Scope_on_line = -1;
    STEAM_reals[712] = STEAM_reals[714] = 450;
    STEAM_reals[713] = STEAM_reals[715] = 60;
    VRX_logicals[9] = VRX_logicals[10] = 255;
    // With consoles: potentiometer 47 every tick, no change flag needed; the
    // hidden slider's delay of 0 puts the pointer on it.
    Part_Task_Trainer = 0;
    const struct {
        int16_t pot;
        float phase;
    } console[] = {{88, 127}, {44, 64}, {0, 0}};
    for (const auto &k : console) {
        Pot_Positions[47] = k.pot;
        Pot_Changed[47] = 0;
        w->Timer1_Tick();
        // The potentiometer's scale is undone on the way in, so 88 becomes 127 and 44 becomes 64.
        // At 0 only the whole-number phase is checked.
        EXPECT_EQ(Synch_phase_int, CInt(k.phase)) << k.pot;
        if (k.pot != 0)
            EXPECT_EQ(AIPHASE, k.phase) << k.pot;
    }
    // A part-task trainer integrates: 0.01 Hz counts as 0.04, one unit a tick.
    Part_Task_Trainer = -1;
    STEAM_reals[715] = 60.01f;
    Synch_phase_int = 100;
    // The raised slip gives 0.05 * 0.04 * 255 = 0.51 units, which rounds to one whole unit. The
    // bare 0.01 Hz would give 0.13, which rounds to none, and the pointer would stand still. The
    // drawn phase lies the 0.51 ahead of the whole number.
    w->Timer1_Tick();
    EXPECT_EQ(Synch_phase_int, 101);
    EXPECT_NEAR(AIPHASE, 101 + 0.51, 1e-3);
    w->Timer1_Tick();
    EXPECT_EQ(Synch_phase_int, 102);
}
