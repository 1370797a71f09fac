// The diesel-alternator section of the main switchboard on a student
// station: what the knob, the breaker buttons, the governor switch and the
// AVR, synchroscope, check-synch, earth and selector switches send, in which
// order and at what spacing; what the refresh shows from the plant arrays;
// the synchroscope's tick only while the panel shows; and the section on the
// stand-in plant at sea.
#include "Panel_Fixture.h"

#include "CosPhi_S.h"
#include "FakeModel.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "Screenshots.h"
#include "Switch_Sequence.h"
#include "Synchroscope.h"
#include "Waits.h"
#include "electrical/Main_SB_SSDG.h"
#include "electrical/Switchboard_Section.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

QString Set_AI(int n, int v)
{
    return QString("#setAI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
}
QString Set_DI(int n, bool on)
{
    return QString("#setDI#%1#%2#").arg(n, 5, 10, QChar('0')).arg(on ? "TRUE" : "FALSE");
}

class DA_Section : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Reset_Synchroscope();
        // The input tables as the stand-in hands them over.
        Gen_Pot_DI[1] = 46;
        ACB_Close_DI[1] = 2320;
        ACB_Open_DI[1] = 2324;
        Reverse_Power_DI[1] = 2340;
        AVR_Auto_DI[1] = 2312;
        AVR_Man_DI[1] = 2316;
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
    }
    // The panel as a menu shows it, its knob re-synced at the top (128) by
    // the first refresh, and nothing recorded yet.
    void Open_Panel()
    {
        Pot_Positions[46] = 128;
        panel = Open<Main_SB_SSDG>("Main_SB_SSDG");
        ASSERT_NE(panel, nullptr);
        Refresh(panel);
        sender.sent.clear();
    }
    template <class T = QWidget>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(panel, QString::fromLatin1(name), index);
    }
    bool Face(const char *sw, int index, const char *face) const
    {
        return Shows_Face(panel, C<Image_Control>(sw, index), QString::fromLatin1(face));
    }
    // The governor switch's face, from the holders GOV_up(0) and the like.
    bool Governor_Face(const char *face) const
    {
        auto *sw = C<Image_Control>("GOV_Switch", 0);
        return sw && sw->Shows_Picture_Of(C<Image_Control>(face, 0));
    }
    int32_t Colour(const char *name, int index) const
    {
        return Get_BackColor(C<QPushButton>(name, index));
    }
    float Gauge(const char *name, int index = -1) const
    {
        auto *g = C<GaugeCtl>(name, index);
        return g ? g->Value() : -1;
    }

    // ---- The knob, in twips of its picture ---------------------------------
    Image_Control *Knob() const { return C<Image_Control>("potPicture", 0); }
    // The knob's centre as the mouse geometry takes it.
    QPointF Centre() const
    {
        const TwipsRect r = Get_Twips(Knob());
        return {Round_Half_Even(Round_Half_Even(r.Width) / 2),
                Round_Half_Even(Round_Half_Even(r.Height) / 2 + 100)};
    }
    double Reach() const
    {
        const TwipsRect r = Get_Twips(Knob());
        return 0.3 * std::min(r.Width, r.Height);
    }
    // A mouse move with the left button held to (x, y) twips.
    void Drag_To(QPointF twips, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPointF px(twips.x() / Twips_Per_Pixel_X(), twips.y() / Twips_Per_Pixel_Y());
        QMouseEvent e(QEvent::MouseMove, px, Knob()->mapToGlobal(px), Qt::NoButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(Knob(), &e);
    }
    // ... towards degrees (0 right, anticlockwise) from the centre.
    void Drag_Towards(double degrees)
    {
        const double a = degrees * Pi / 180;
        const QPointF c = Centre();
        Drag_To({c.x() + Reach() * std::cos(a), c.y() - Reach() * std::sin(a)});
    }
    const Switchboard_Section::Knob &Knob_State() const
    {
        return *panel->Section->Knob_State(0);
    }

    Main_SB_SSDG *panel = nullptr;
};

} // namespace

// ---- The knob ---------------------------------------------------------------

TEST_F(DA_Section, TheKnobFollowsTheMouseOverItsTravelAndFreezesInItsDeadWedge)
{
    Open_Panel();
    EXPECT_DOUBLE_EQ(Knob_State().Knob_Value, 128);

    // Pointing right: 212.5, sent as 212 (halves to even); the pointer lies
    // level, from the centre outwards.
    Drag_Towards(0);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 212)});
    const Line *arrow = C<Line>("Pot_arrow", 0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->Y1(), arrow->Y2(), 0.5);
    EXPECT_GT(arrow->X2(), arrow->X1());

    // Down to the right past -45 degrees, still outside the wedge: held at 255.
    const QPointF c = Centre();
    const TwipsRect r = Get_Twips(Knob());
    const double W = Round_Half_Even(r.Width), H = Round_Half_Even(r.Height);
    const double edge = (H - c.y()) / (4 * W / 5 - c.x()); // the wedge's right side
    ASSERT_GT(0.8 * edge, 1.0) << "steeper than -45 degrees";
    const double d = Reach() * 0.5;
    sender.sent.clear();
    Drag_To({c.x() + d, c.y() + 0.8 * edge * d});
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 255)});

    // Into the wedge: frozen, nothing sent; back out to 0 degrees (212.5) and
    // to -10 (221.9), more than 25 from 255: still nothing.
    sender.sent.clear();
    Drag_To({c.x(), c.y() + (H - c.y()) * 0.6});
    EXPECT_TRUE(Knob_State().Knob_Frozen);
    Drag_Towards(0);
    Drag_Towards(-10);
    EXPECT_TRUE(Pressed().isEmpty()) << Pressed().join(' ').toStdString();
    EXPECT_TRUE(Knob_State().Knob_Frozen);
    // At -25 degrees (236.1) it lies within 25 of 255: the knob thaws and sends.
    Drag_Towards(-25);
    EXPECT_FALSE(Knob_State().Knob_Frozen);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 236)});

    // On the vertical through the centre, 600 twips up, dx counts as 1:
    // 127.55 (a true vertical would give 127.46, sent as 127).
    sender.sent.clear();
    emit Knob()->MouseMove(0, Image_Control::Left_Button, 0, c.x(), c.y() - 600);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 128)});

    // A move without the left button does nothing.
    sender.sent.clear();
    Drag_To({c.x() + d, c.y()}, Qt::NoButton);
    Drag_To({c.x() + d, c.y()}, Qt::RightButton);
    EXPECT_TRUE(Pressed().isEmpty());

    // From 0 (225 degrees) a direction half a turn away is crept towards,
    // 0.005 a move.
    Pot_Positions[46] = 0;
    Pot_Changed[46] = -1;
    Refresh(panel);
    const double from = Knob_State().Knob_Theta;
    sender.sent.clear();
    Drag_Towards(0);
    EXPECT_NEAR(Knob_State().Knob_Theta, from - 0.005, 1e-9);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 0)});
}

TEST_F(DA_Section, TheModelsPotentiometerResyncsTheKnobAndSendsItBack)
{
    Open_Panel();
    EXPECT_EQ(Pot_Changed[46], 0);
    EXPECT_EQ(Pot_Changed[44], -1) << "left for the turbo-alternator section";
    EXPECT_EQ(Pot_Changed[45], -1);
    Pot_Positions[46] = 200;
    Refresh(panel);
    EXPECT_TRUE(Pressed().isEmpty()) << "no change, no re-sync";
    Pot_Changed[46] = -1;
    Refresh(panel);
    EXPECT_EQ(Pressed(), QStringList{Set_AI(46, 200)});
    EXPECT_DOUBLE_EQ(Knob_State().Knob_Theta, Switchboard_Section::Knob_Theta_Of(200));
}

// ---- Breaker ------------------------------------------------------------------

TEST_F(DA_Section, CloseSendsTheSynchroscopesPhaseWhileItIsOnTheDialThenTheClose)
{
    Open_Panel();
    const struct {
        float phase;
        QStringList sent;
    } cases[] = {
        {240, {Set_AI(35, 240), Pcdi(2320)}},
        {127.5f, {Set_AI(35, 128), Pcdi(2320)}},
        {0.4f, {Set_AI(35, 0), Pcdi(2320)}},
        {256, {Pcdi(2320)}},
        {0, {Pcdi(2320)}},
        {-3, {Pcdi(2320)}},
    };
    for (const auto &k : cases) {
        sender.sent.clear();
        AIPHASE = k.phase;
        QTest::mouseClick(C("ACB_Close_cmd", 1), Qt::LeftButton);
        EXPECT_EQ(Pressed(), k.sent) << k.phase;
    }
    sender.sent.clear();
    QTest::mouseClick(C("ACB_Open_cmd", 1), Qt::LeftButton);
    QTest::mouseClick(C("REV_TRIP_cmd", 1), Qt::LeftButton);
    EXPECT_EQ(Pressed(), (QStringList{Pcdi(2324), Pcdi(2340)}));
}

// ---- Governor -----------------------------------------------------------------

TEST_F(DA_Section, TheGovernorRepeatsWhileHeldAndStopsWhenLetGoHiddenOrLeft)
{
    Open_Panel();
    auto *gov = C<Image_Control>("GOV_Switch", 0);
    ASSERT_NE(gov, nullptr);
    const double half = Get_Twips(gov).Width / 2;
    auto count = [this](int n) { return int(Pressed().count(Pcdi(n))); };

    // A first press on the middle: no point chosen, nothing repeats.
    emit gov->MouseDown(0, Image_Control::Left_Button, 0, half, 100);
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer2", 2));
    EXPECT_TRUE(Pressed().isEmpty());
    emit gov->MouseUp(0, Image_Control::Left_Button, 0, half, 100);

    // Raise held about a second: once on the press, then every Timer2.
    const QPoint right(gov->width() * 3 / 4, gov->height() / 2);
    QTest::mousePress(gov, Qt::LeftButton, {}, right);
    EXPECT_TRUE(Governor_Face("GOV_up"));
    EXPECT_EQ(count(944), 1);
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer2", 4));
    EXPECT_EQ(count(944), 5);
    QTest::mouseRelease(gov, Qt::LeftButton, {}, right);
    EXPECT_TRUE(Governor_Face("GOV_central"));
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer2", 2));
    EXPECT_EQ(count(944), 5) << "let go";

    // Lower on the left half; a middle press after it repeats the lower.
    sender.sent.clear();
    const QPoint left(gov->width() / 4, gov->height() / 2);
    QTest::mousePress(gov, Qt::LeftButton, {}, left);
    EXPECT_TRUE(Governor_Face("GOV_down"));
    QTest::mouseRelease(gov, Qt::LeftButton, {}, left);
    emit gov->MouseDown(0, Image_Control::Left_Button, 0, half, 100);
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer2", 1));
    EXPECT_EQ(count(943), 2);

    // Held while the window loses the mouse, or while the panel is hidden:
    // the hold ends, the switch back in the middle.
    for (bool hide : {false, true}) {
        QTest::mousePress(gov, Qt::LeftButton, {}, right);
        sender.sent.clear();
        if (hide) {
            Hide_Panel(panel);
        } else {
            QEvent away(QEvent::WindowDeactivate);
            QApplication::sendEvent(panel, &away);
        }
        EXPECT_FALSE(panel->Section->GOV_Held) << hide;
        EXPECT_TRUE(Governor_Face("GOV_central")) << hide;
        ASSERT_TRUE(Wait_For_Timer(panel, "Timer2", 2));
        EXPECT_TRUE(Pressed().isEmpty()) << hide;
        QTest::mouseRelease(gov, Qt::LeftButton, {}, right);
    }
}

// ---- Switches -------------------------------------------------------------------

TEST_F(DA_Section, SwitchesShowAtOnceAndSendTheirInputsInOrderWithTheGuiRunning)
{
    Open_Panel();
    const struct {
        const char *label;
        int index;
        const char *sw;
        int swIndex;
        const char *face;
        QStringList sent;
        bool firstAtOnce;
    } cases[] = {
        {"AVR_Auto", 0, "AVR_switch", 1, "Switch_plus_30",
         {Set_DI(2316, false), Set_DI(2312, true)}, true},
        {"AVR_Man", -1, "AVR_switch", 1, "Switch_minus_30",
         {Set_DI(2316, true), Set_DI(2312, false)}, true},
        {"Synchroscope_ON", -1, "SYNCH_switch", 0, "Switch_plus_30",
         {Set_DI(2337, false), Set_DI(2339, true), Set_DI(2338, false)}, true},
        {"Synchroscope_OFF", -1, "SYNCH_switch", 0, "Switch_minus_30",
         {Set_DI(2337, true), Set_DI(2339, false), Set_DI(2338, false)}, true},
        {"Earth_ON", 2, "EARTH_switch", -1, "Switch_UP",
         {Set_DI(938, true), Set_DI(939, false)}, true},
        {"Earth_OFF", -1, "EARTH_switch", -1, "Switch_minus_30",
         {Set_DI(938, false), Set_DI(939, false)}, true},
        {"Earth_Lamp_Test", 3, "EARTH_switch", -1, "Switch_plus_30",
         {Set_DI(938, false), Set_DI(939, true)}, true},
        {"Check_Synch_ON", 12, "CHECK_SYNCH_switch", -1, "Switch_plus_30",
         {Set_DI(2336, true)}, true},
        {"Check_Synch_OFF", -1, "CHECK_SYNCH_switch", -1, "Switch_minus_30",
         {Set_DI(2336, false)}, true},
        // The selector on a station without a model waits before each input.
        {"INCOMING_label", 3, "INCOMING_switch", -1, "Switch_plus_30",
         {Set_DI(2332, false), Set_DI(2333, false), Set_DI(2334, true), Set_DI(2335, false)},
         false},
        {"INCOMING_label", 0, "INCOMING_switch", -1, "Switch_UP",
         {Set_DI(2332, false), Set_DI(2333, false), Set_DI(2334, false), Set_DI(2335, false)},
         false},
    };
    // The synchroscope's ticks that come while inputs still wait their turn:
    // the GUI runs between them.
    int ticksWhileWaiting = 0;
    QObject::connect(panel->Section->Timer3, &Timer::fired, [this, &ticksWhileWaiting] {
        ticksWhileWaiting += panel->Section->Sequence->Busy() ? 1 : 0;
    });
    for (const auto &k : cases) {
        const std::string what = std::string(k.label) + " " + std::to_string(k.index);
        sender.sent.clear();
        ticksWhileWaiting = 0;
        const Send_Times times;
        QTest::mouseClick(C(k.label, k.index), Qt::LeftButton);
        EXPECT_TRUE(Face(k.sw, k.swIndex, k.face)) << what;
        EXPECT_EQ(Pressed().size(), k.firstAtOnce ? 1 : 0) << what;
        ASSERT_TRUE(Wait_For_Sends(int(k.sent.size()))) << what;
        EXPECT_EQ(Pressed(), k.sent) << what;
        // 200 ms apart (the first of the selector 200 ms after the click).
        for (qsizetype i = k.firstAtOnce ? 1 : 0; i < times.at.size(); ++i) {
            const qint64 gap = times.at[i] - (i > 0 ? times.at[i - 1] : 0);
            EXPECT_GE(gap, 180) << what << " step " << i;
            EXPECT_LT(gap, 1000) << what << " step " << i;
        }
        if (k.sent.size() > 1)
            EXPECT_GE(ticksWhileWaiting, 1) << what;
    }
}

TEST_F(DA_Section, OnTheModelStationTheSelectorSendsItsFourInputsAtOnce)
{
    Open_Panel();
    FakeModel model;
    I_am_running_model = -1;
    QTest::mouseClick(C("INCOMING_label", 1), Qt::LeftButton);
    EXPECT_TRUE(Face("INCOMING_switch", -1, "Switch_plus_90"));
    const std::vector<std::pair<int16_t, int>> all = {
        {2332, 255}, {2333, 0}, {2334, 0}, {2335, 0}};
    EXPECT_EQ(model.di, all);
}

// ---- Refresh --------------------------------------------------------------------

TEST_F(DA_Section, TheRefreshShowsTheMachineFromThePlantArrays)
{
    Open_Panel();
    // The kilowatt meter: forward power over -100..1000, a reverse power
    // above 1 below the zero.
    const struct {
        float kw, reverse, dial;
    } meters[] = {{500, 0, 139.09f}, {500, 50, 11.59f}, {500, 1, 139.09f}, {-300, 0, 0}};
    for (const auto &k : meters) {
        STEAM_reals[18] = k.kw;
        STEAM_reals[890] = k.reverse;
        Refresh(panel);
        EXPECT_NEAR(Gauge("kW_ALT_gauge", 0), k.dial, 0.01) << k.kw << " " << k.reverse;
    }
    STEAM_reals[10] = 450;
    STEAM_reals[14] = 1250;
    STEAM_reals[26] = 600;
    STEAM_reals[714] = 450;
    STEAM_reals[715] = 60;
    Refresh(panel);
    EXPECT_NEAR(Gauge("V_ALT_gauge", 0), 229.5, 1e-3);
    EXPECT_NEAR(Gauge("kA_ALT_gauge", 0), 127.5, 1e-3);
    EXPECT_EQ(Gauge("Vex_ALT_gauge", 0), 255) << "held to the dial";
    EXPECT_NEAR(Gauge("V_Incoming_gauge"), 229.5, 1e-3);
    EXPECT_NEAR(Gauge("Hz_Incoming_gauge"), 127.5, 1e-3);

    // Breaker, trip, power available and AVR.
    const struct {
        char breaker, machine;
        uint8_t avr;
        int32_t close, open, trip, lamp;
        const char *face;
    } columns[] = {
        {'1', '3', 255, 0xFF00, 0xA0, 0xA0, 0xFFFFFF, "Switch_plus_30"},
        {'0', '1', 0, 0x6000, 0xFF, 0xA0, 0xFFFFFF, "Switch_minus_30"},
        {'2', '2', 255, 0x6000, 0xFF, 0xFF, 0x808080, "Switch_plus_30"},
        {'3', '0', 0, 0x6000, 0xFF, 0xA0, 0x808080, "Switch_minus_30"},
    };
    for (const auto &k : columns) {
        State_String[429] = k.breaker;
        State_String[425] = k.machine;
        VRX_logicals[5] = k.avr;
        Refresh(panel);
        EXPECT_EQ(Colour("ACB_Close_cmd", 1), k.close) << k.breaker;
        EXPECT_EQ(Colour("ACB_Open_cmd", 1), k.open) << k.breaker;
        EXPECT_EQ(Colour("REV_TRIP_cmd", 1), k.trip) << k.breaker;
        EXPECT_EQ(C<Shape>("Power_Available", 1)->FillColor(), k.lamp) << k.machine;
        EXPECT_TRUE(Face("AVR_switch", 1, k.face)) << int(k.avr);
    }

    // The power-factor meter without power draws its pointer at 1.
    STEAM_reals[18] = 0;
    STEAM_reals[886] = 0;
    Refresh(panel);
    auto *pf = C<CosPhi_S>("CosPhi_ALT", 0);
    ASSERT_NE(pf, nullptr);
    EXPECT_EQ(pf->Needle_Degrees(), 0);
    EXPECT_FALSE(pf->grab().isNull());
}

TEST_F(DA_Section, TheRefreshShowsTheSelectorTheSynchronisingSwitchesAndTheEarths)
{
    Open_Panel();
    // The selector: the model's choice, machine 4 keeping the face, none up.
    const struct {
        int machine; // VRX_logicals 11 + machine set, 0 none
        const char *face;
    } selector[] = {{3, "Switch_plus_30"}, {1, "Switch_plus_90"}, {2, "Switch_plus_60"},
                    {4, "Switch_plus_60"}, {0, "Switch_UP"}};
    for (const auto &k : selector) {
        for (int i = 12; i <= 15; ++i)
            VRX_logicals[i] = 11 + k.machine == i ? 255 : 0;
        Refresh(panel);
        EXPECT_TRUE(Face("INCOMING_switch", -1, k.face)) << k.machine;
    }
    for (bool on : {true, false}) {
        VRX_logicals[19] = VRX_logicals[16] = on ? 255 : 0;
        Refresh(panel);
        const char *face = on ? "Switch_plus_30" : "Switch_minus_30";
        EXPECT_TRUE(Face("SYNCH_switch", 0, face)) << on;
        EXPECT_TRUE(Face("CHECK_SYNCH_switch", -1, face)) << on;
    }

    // The earth switch and the insulation meter; OFF reads 0 whatever 586 holds.
    STEAM_reals[586] = 40;
    const struct {
        int16_t position;
        const char *face;
        float meter;
    } earth[] = {{2, "Switch_UP", 40}, {1, "Switch_plus_30", 40}, {0, "Switch_minus_30", 0},
                 {5, "Switch_minus_30", 0}};
    for (const auto &k : earth) {
        STEAM_words[14] = k.position;
        Refresh(panel);
        EXPECT_TRUE(Face("EARTH_switch", -1, k.face)) << k.position;
        EXPECT_EQ(Gauge("Earth_gauge"), k.meter) << k.position;
    }
    // The lamps, brightest to dark.
    const struct {
        int16_t bright;
        int32_t colour;
    } lamps[] = {{3, 0xFFFFFF}, {2, 0xE0E0E0}, {1, 0x808080}, {0, 0x404040}, {7, 0x404040}};
    for (const auto &k : lamps) {
        for (int i = 15; i <= 17; ++i)
            STEAM_words[i] = k.bright;
        Refresh(panel);
        for (int lamp = 0; lamp <= 2; ++lamp)
            EXPECT_EQ(C<Shape>("Earth_shp", lamp)->FillColor(), k.colour) << k.bright;
    }
}

// ---- The synchroscope ------------------------------------------------------------

namespace {

// The synchroscope's phase as each of the next n ticks of the panel's Timer3
// leaves it (read by a handler connected after the panel's own), however
// many ticks a busy machine lets pass between two looks of the test.
std::vector<float> Phases_Of_Ticks(QObject *panel, int n)
{
    std::vector<float> phases;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer3"));
    if (!timer)
        return phases;
    const auto c = QObject::connect(timer, &Timer::fired, [&phases] { phases.push_back(AIPHASE); });
    QElapsedTimer clock;
    clock.start();
    while (int(phases.size()) < n && clock.elapsed() < Long_Wait_Ms)
        QTest::qWait(10);
    QObject::disconnect(c);
    return phases;
}

} // namespace

TEST_F(DA_Section, TheSynchroscopeTurnsOnlyWhileThePanelShows)
{
    Part_Task_Trainer = 0; // the pointer runs by the slip alone
    Open_Panel();
    EXPECT_EQ(Tx_delay, 300.0f) << "from the hidden slider";
    EXPECT_FALSE(panel->Slider1->isVisibleTo(panel));
    GaugeCtl *scope = panel->Section->Gauge_SYNCH;
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->Full_Turn());
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer3"));
    EXPECT_EQ(scope->Value(), 112.0f) << "parked: no machine live";

    // Both machines live and the scope on but not following them: held in
    // phase, the pointer just left of the top.
    STEAM_reals[712] = STEAM_reals[714] = 450;
    STEAM_reals[713] = 60;
    STEAM_reals[715] = 60.5f;
    VRX_logicals[10] = 255;
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer3"));
    EXPECT_EQ(scope->Value(), 254.0f);
    Save_Screenshot(panel, QStringLiteral("Main_SB_SSDG_in_phase"));

    // Following them, the incoming one 0.5 Hz fast: the pointer turns by
    // the slip of a tick's 0.05 s on each tick.
    VRX_logicals[9] = 255;
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer3"));
    const std::vector<float> phases = Phases_Of_Ticks(panel, 3);
    ASSERT_GE(phases.size(), 3u);
    for (std::size_t i = 1; i < phases.size(); ++i)
        EXPECT_NEAR(std::fmod(phases[i] - phases[i - 1] + 255, 255), 0.05 * 0.5 * 255, 1e-3)
            << "tick " << i;
    Save_Screenshot(panel, QStringLiteral("Main_SB_SSDG_turning"));

    // Hidden: Timer3 goes on firing but moves nothing.
    Hide_Panel(panel);
    const float hidden = AIPHASE;
    const float dial = scope->Value();
    ASSERT_TRUE(Wait_For_Timer(panel, "Timer3", 3));
    EXPECT_EQ(AIPHASE, hidden);
    EXPECT_EQ(scope->Value(), dial);
}

// ---- On the stand-in --------------------------------------------------------------

TEST_F(DA_Section, AtSeaTheStoppedDieselStandsByAndTheStandInAnswersTheSwitches)
{
    Start_Plant_At_Sea();
    Instructor_PC = -1;
    panel = Open<Main_SB_SSDG>("Main_SB_SSDG");
    ASSERT_NE(panel, nullptr);
    Refresh(panel);
    EXPECT_EQ(Gauge("V_ALT_gauge", 0), 0) << "stopped";
    EXPECT_EQ(C<Shape>("Power_Available", 1)->FillColor(), 0xFFFFFF) << "on stand-by";
    EXPECT_TRUE(Face("AVR_switch", 1, "Switch_plus_30"));
    EXPECT_EQ(Colour("ACB_Close_cmd", 1), 0x6000) << "breaker open";
    EXPECT_TRUE(Face("INCOMING_switch", -1, "Switch_UP"));
    EXPECT_TRUE(Face("EARTH_switch", -1, "Switch_minus_30"));
    EXPECT_DOUBLE_EQ(Knob_State().Knob_Value, 128);
    Save_Screenshot(panel, QStringLiteral("Main_SB_SSDG_at_sea"));

    // Earth lamps on, AVR to manual, one governor raise.
    QTest::mouseClick(C("Earth_ON", 2), Qt::LeftButton);
    QTest::mouseClick(C("AVR_Man"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel->Section->Sequence->Busy(); }));
    auto *gov = C<Image_Control>("GOV_Switch", 0);
    const QPoint right(gov->width() * 3 / 4, gov->height() / 2);
    QTest::mousePress(gov, Qt::LeftButton, {}, right);
    QTest::mouseRelease(gov, Qt::LeftButton, {}, right);
    Tick(1);
    Refresh(panel);
    EXPECT_TRUE(Face("EARTH_switch", -1, "Switch_UP"));
    EXPECT_EQ(Gauge("Earth_gauge"), STEAM_reals[586]);
    EXPECT_EQ(C<Shape>("Earth_shp", 0)->FillColor(), 0xE0E0E0);
    EXPECT_TRUE(Face("AVR_switch", 1, "Switch_minus_30"));
    EXPECT_EQ(Pot_Positions[46], 129);
    EXPECT_DOUBLE_EQ(Knob_State().Knob_Value, 129) << "re-synced from the model";
}
