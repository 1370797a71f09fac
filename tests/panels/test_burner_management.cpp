// The burner-management panels. The port one: the START hold and its end,
// the panel dark without power, the oxygen, smoke and scanner gauges, the
// firing-mode and lamp-pair rules, and the push inputs. The starboard one on
// the same refresh with its own numbers (power 130, trips 45.., permissives
// 25.. with lamps 7 and 8 on swapped rows, logic alarms 61.., modes 19..21),
// its inputs 80..86, 89 and 90, the recirculation interlock with the
// starboard flames, the trip valve 217 drawn on valve(17), and both at sea.
#include "Panel_Fixture.h"

#include "boilers/BRNR_MANAGEMENT_PORT.h"
#include "boilers/BRNR_MANAGEMENT_STBD.h"
#include "EdgeGaugectl.h"
#include "HGauge.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"

#include <QLabel>
#include <QTest>

#include <limits>

namespace {

// Checks two panels that share the base class Burner_Management with one set of helpers, so most
// port tests have a starboard twin using other array numbers. The derived fixtures differ only in
// the panel they open. Tests write logicals, reals and valve states, refresh, and then compare
// lamp colours and gauge values. Clicks are checked through the list of sent inputs. START is the
// exception to the click path: the press only begins a hold, and the refreshes count it until the
// input goes out. Refresh counts therefore matter in these tests, both for that hold and for
// blinking lamps.
constexpr int32_t Green_Lit = RGB(0, 255, 0);
constexpr int32_t Green_Dark = RGB(0, 128, 0);
constexpr int32_t Red_Lit = RGB(255, 0, 0);
constexpr int32_t Red_Dark = RGB(128, 0, 0);

// Either burner-management panel, opened as the menu opens it.
class Burner_Panel_Fixture : public Panel_Fixture
{
protected:
    template <class T>
    void Open_Panel(const char *name)
    {
        // The concrete type is needed only to open the window; the result is kept as the common
        // base pointer, which is what lets the helpers and tests treat both panels alike.
        panel = Open<T>(name);
        ASSERT_NE(panel, nullptr);
        // Fetched once per opening, so it is valid only as long as this panel stays loaded.
        start = Control<QLabel>(panel, "Start_label");
    }
    // Lamps come in two kinds, shapes with a fill colour and other widgets with a background
    // colour, and this hides the difference from the tests. A missing control gives -1, which no
    // RGB value can equal because the top byte of a colour is zero.
    int32_t Lamp(const char *name, int index = -1) const
    {
        QWidget *w = Control<QWidget>(panel, name, index);
        if (auto *s = qobject_cast<Shape *>(w))
            return s->FillColor();
        return w ? Get_BackColor(w) : -1;
    }
    // Tries the scanner gauge type first and then the edge gauge used for oxygen and smoke. Full
    // scale is 255 on either. A missing gauge gives -1, which lies outside the 0 to 255 the tests
    // expect.
    int Gauge(const char *name, int index = -1) const
    {
        if (auto *g = Control<HGauge>(panel, name, index))
            return g->Value();
        if (auto *e = Control<EdgeGaugectl>(panel, name, index))
            return int(e->Value());
        return -1;
    }
    QString Label(const char *name) const { return Control<QLabel>(panel, name)->text(); }
    void Click(const char *name, int index = -1)
    {
        QTest::mouseClick(Control<QWidget>(panel, name, index), Qt::LeftButton);
    }
    // The caption standing right of a lamp, on its row.
    QString Caption_Beside(const char *name, int index) const
    {
        // Only positions on the form are compared, so a lamp placed on the wrong row is noticed
        // even if its index and logical are right.
        const QRect lamp = Control<QWidget>(panel, name, index)->geometry();
        for (auto *l : panel->findChildren<QLabel *>(QStringLiteral("Label"))) {
            const QRect r = l->geometry();
            // The label must begin right of the lamp with a gap under 40 pixels. Its own left edge
            // is passed as x, so contains() in effect tests only whether the lamp's middle height
            // falls within the label. The first match wins, and no match gives an empty text.
            if (r.left() > lamp.right() && r.left() - lamp.right() < 40
                && r.contains(r.left(), lamp.center().y()))
                return l->text();
        }
        return {};
    }

    Burner_Management *panel = nullptr;
    QLabel *start = nullptr;
};

class BurnerManagement : public Burner_Panel_Fixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before a panel can be opened in it.
        Panel_Fixture::SetUp();
        Open_Panel<BRNR_MANAGEMENT_PORT>("BRNR_MANAGEMENT_PORT");
    }
};

class BurnerManagementStbd : public Burner_Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Open_Panel<BRNR_MANAGEMENT_STBD>("BRNR_MANAGEMENT_STBD");
    }
};

} // namespace

TEST_F(BurnerManagement, StartIsSentAtTheEleventhRefreshOfOneContinuousPressOnly)
{
    // Released after ten refreshes: nothing.
    QTest::mousePress(start, Qt::LeftButton);
    // The press alone already shows the message and dots the border, before a refresh has run; the
    // release below must undo both.
    EXPECT_TRUE(panel->Start_Held);
    EXPECT_TRUE(Control<QLabel>(panel, "Message_label")->isVisible());
    EXPECT_EQ(Control<Shape>(panel, "Boiler_start_shape")->BorderStyle(), Shape::BorderDot);
    Refresh(panel, 10);
    QTest::mouseRelease(start, Qt::LeftButton);
    EXPECT_FALSE(Control<QLabel>(panel, "Message_label")->isVisible());
    EXPECT_EQ(Control<Shape>(panel, "Boiler_start_shape")->BorderStyle(), Shape::BorderSolid);
    // Ten refreshes were counted before the release. If the count went on without the button, the
    // first of these three would be the eleventh and would send.
    Refresh(panel, 3);
    EXPECT_TRUE(Pressed().isEmpty());

    // Held through the eleventh: 171 once, and nothing more while held on.
    QTest::mousePress(start, Qt::LeftButton);
    Refresh(panel, 10);
    EXPECT_TRUE(Pressed().isEmpty());
    Refresh(panel);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(171)});
    // Fifteen more refreshes are longer than a whole new count of eleven, so a count that started
    // over during the same press would send a second time.
    Refresh(panel, 15);
    QTest::mouseRelease(start, Qt::LeftButton);
    Refresh(panel, 2);
    EXPECT_EQ(Pressed(), QStringList{Pcdi(171)});
}

TEST_F(BurnerManagement, HidingThePanelOrLosingTheMouseEndsThePressAndALaterShowStartsAfresh)
{
    QTest::mousePress(start, Qt::LeftButton);
    Refresh(panel, 8);
    // The panel is hidden with the button still down, so hiding itself must end the hold; the
    // release comes only afterwards.
    Hide_Panel(panel);
    EXPECT_FALSE(panel->Start_Held);
    QTest::mouseRelease(start, Qt::LeftButton);
    Show_And_Start(panel);
    // Eight refreshes before the hide and five after it make thirteen. A count kept across the
    // hide would have passed eleven and sent.
    Refresh(panel, 5);
    EXPECT_TRUE(Pressed().isEmpty()) << "the count did not go on after the show";

    QTest::mousePress(start, Qt::LeftButton);
    Refresh(panel, 6);
    QEvent deactivate(QEvent::ActivationChange);
    // sendEvent delivers the event before it returns, so the hold must be gone by the next line.
    // Six refreshes before and six after make twelve, again enough to send had the count survived.
    QApplication::sendEvent(panel, &deactivate); // another window took the mouse
    EXPECT_FALSE(panel->Start_Held);
    Refresh(panel, 6);
    EXPECT_TRUE(Pressed().isEmpty());
    QTest::mouseRelease(start, Qt::LeftButton);
}

TEST_F(BurnerManagement, WithoutPowerAllIsDarkButOxygenAndSmoke)
{
    for (int n = 1; n <= 200; ++n)
        STEAM_logicals[n] = 255;
    // Cleared after the loop, which sets this logical too. With 131 off and the rest on, a lamp
    // that forgets to ask for power would light up and fail.
    STEAM_logicals[131] = 0;
    std::memset(VRX_logicals, 255, sizeof VRX_logicals);
    // State_String counts from 0, so the character of valve 208 stands at 207.
    State_String[208 - 1] = '3';
    for (int n = 123; n <= 126; ++n)
        STEAM_reals[n] = 8;
    // Oxygen runs to 25 and smoke to 100, so 10 and 40 are both 40 % of full scale: 0.4 times 255
    // gives the 102 expected from each gauge.
    STEAM_reals[138] = 10;
    STEAM_reals[140] = 40;
    Refresh(panel, 2);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Lamp("Permissive", i), Green_Dark) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Lamp("B_trip", i), Red_Dark) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Lamp("Logic_alarm", i), Red_Dark) << i;
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Dark);
    EXPECT_EQ(Lamp("Boiler_mode", 1), Green_Dark);
    EXPECT_EQ(Lamp("Boiler_mode", 3), Green_Dark);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Dark);
    EXPECT_EQ(Lamp("FO_recirc_label", 1), Green_Dark);
    EXPECT_EQ(Lamp("Burner1_label", 0), Red_Dark);
    EXPECT_EQ(Lamp("Burner2_label", 1), Green_Dark);
    // The scanner reals still hold 8, so the zeros come from the missing power. With power back,
    // the same 8 of 10 gives 204 below.
    EXPECT_EQ(Gauge("Scanner_gauge1", 0) + Gauge("Scanner_gauge2", 1), 0);
    EXPECT_EQ(Gauge("O2_gauge"), 102);
    EXPECT_EQ(Gauge("Smoke_gauge"), 102);
    EXPECT_EQ(Control<QLabel>(panel, "O2_lbl")->text(), QStringLiteral("10.0 %"));
    EXPECT_EQ(Control<QLabel>(panel, "Smoke_lbl")->text(), QStringLiteral("40.0 %"));

    // Powered: the lamps follow their logicals.
    STEAM_logicals[131] = 255;
    // Only this one permissive logical is cleared: lamp 2 goes dark while lamp 0 stays lit, which
    // shows that the lamps follow their own logicals and not just the power.
    STEAM_logicals[37] = 0;
    Refresh(panel);
    EXPECT_EQ(Lamp("Permissive", 0), Green_Lit);
    EXPECT_EQ(Lamp("Permissive", 2), Green_Dark);
    EXPECT_EQ(Lamp("B_trip", 6), Red_Lit);
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Lit) << "valve 216 closed";
    EXPECT_EQ(Gauge("Scanner_gauge2", 1), 204);
}

TEST_F(BurnerManagement, GaugesFollowTheirScalesAndClamps)
{
    STEAM_logicals[131] = 255;
    // Each value is scaled to 255 and held within 0 to 255, with pairs at and just past the ends.
    // The half shows a difference in rounding: smoke at 50 of 100 is 127.5 and gives 127, while a
    // scanner at 5 of 10 is also 127.5 and gives 128. NaN must end at 0.
    const struct {
        int16_t real;
        float v;
        const char *gauge;
        int index, value;
    } cases[] = {
        {138, 25, "O2_gauge", -1, 255},     {138, 25.01f, "O2_gauge", -1, 255},
        {138, -0.1f, "O2_gauge", -1, 0},    {138, 0, "O2_gauge", -1, 0},
        {140, 100, "Smoke_gauge", -1, 255}, {140, 100.5f, "Smoke_gauge", -1, 255},
        {140, -3, "Smoke_gauge", -1, 0},    {140, 50, "Smoke_gauge", -1, 127},
        {123, 10, "Scanner_gauge1", 0, 255}, {124, 5, "Scanner_gauge1", 1, 128},
        {125, 12, "Scanner_gauge2", 0, 255}, {126, -2, "Scanner_gauge2", 1, 0},
        {138, std::numeric_limits<float>::quiet_NaN(), "O2_gauge", -1, 0},
    };
    for (const auto &c : cases) {
        STEAM_reals[c.real] = c.v;
        Refresh(panel);
        EXPECT_EQ(Gauge(c.gauge, c.index), c.value) << c.gauge << " " << c.v;
    }
    auto *o2 = Control<EdgeGaugectl>(panel, "O2_gauge");
    EXPECT_EQ(o2->Title(), QStringLiteral("Oxygen"));
    // The marks of the edge gauge count down from full scale: mark 1 is 25 and mark 6 is 0. On the
    // scanner gauge it is the other way round, with mark 6 at its maximum of 10.
    EXPECT_EQ(o2->Scale_Mark(1), QStringLiteral("25"));
    EXPECT_EQ(o2->Scale_Mark(6), QStringLiteral(" 0"));
    EXPECT_EQ(o2->Setting1() + o2->Setting2(), 0);
    EXPECT_EQ(Control<HGauge>(panel, "Scanner_gauge2", 1)->Scale_Mark(6), QStringLiteral("10"));
    EXPECT_EQ(Control<QLabel>(panel, "Start_label")->toolTip(),
              QStringLiteral("Start button must be pushed for 5 seconds"));
}

TEST_F(BurnerManagement, FiringModeAndTheLampPairs)
{
    STEAM_logicals[131] = 255;
    // Logical 22 comes before 23 and 23 before 24. The first row has 24 on as well, yet only
    // manual lights; in the second row 23 keeps automatic dark; automatic needs 24 alone. With
    // none of them on, neither lamp is lit.
    const struct {
        uint8_t l22, l23, l24;
        int32_t manual, aut;
    } modes[] = {
        {255, 0, 255, Green_Lit, Green_Dark}, {0, 255, 255, Green_Dark, Green_Dark},
        {0, 0, 255, Green_Dark, Green_Lit},   {0, 0, 0, Green_Dark, Green_Dark},
    };
    for (const auto &m : modes) {
        STEAM_logicals[22] = m.l22;
        STEAM_logicals[23] = m.l23;
        STEAM_logicals[24] = m.l24;
        Refresh(panel);
        EXPECT_EQ(Lamp("Boiler_mode", 1), m.manual);
        EXPECT_EQ(Lamp("Boiler_mode", 3), m.aut);
    }

    // The recirculation valve opening blinks OPEN once a second.
    State_String[208 - 1] = '1';
    Refresh(panel);
    // Either phase may come first, so the test takes what it finds and asks only that the next
    // refresh shows the other one.
    const int32_t first = Lamp("FO_recirc_label", 1);
    Refresh(panel);
    EXPECT_NE(Lamp("FO_recirc_label", 1), first);
    EXPECT_TRUE(first == Green_Lit || first == Green_Dark);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Dark);
    // Character '0' is the closed valve: the CLOSE lamp lights and OPEN must stop blinking and go
    // dark.
    State_String[208 - 1] = '0';
    Refresh(panel);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Lit);
    EXPECT_EQ(Lamp("FO_recirc_label", 1), Green_Dark);

    // Burner 2 (VRX 58..60): off before starting before firing; none: unchanged.
    const struct {
        uint8_t off, starting, firing;
        bool blinks;
        // startLamp is not looked at in a blinking row, so its 0 there is only a filler.
        int32_t stop, startLamp;
    } burners[] = {
        {255, 255, 255, false, Red_Lit, Green_Dark},
        {0, 0, 255, false, Red_Dark, Green_Lit},
        {0, 0, 0, false, Red_Dark, Green_Lit},
        {0, 255, 255, true, Red_Dark, 0},
    };
    for (const auto &b : burners) {
        // The rows build on each other. The third clears all three logicals and expects the firing
        // colours left by the second, so the rows cannot be put in another order. The last has
        // starting and firing on together and must blink, which proves that starting is asked
        // first.
        VRX_logicals[58] = b.off;
        VRX_logicals[59] = b.starting;
        VRX_logicals[60] = b.firing;
        Refresh(panel);
        const int32_t once = Lamp("Burner2_label", 1);
        Refresh(panel);
        EXPECT_EQ(Lamp("Burner2_label", 0), b.stop);
        if (b.blinks)
            EXPECT_NE(Lamp("Burner2_label", 1), once);
        else
            EXPECT_EQ(Lamp("Burner2_label", 1), b.startLamp);
    }
}

TEST_F(BurnerManagement, PushesSendTheirInputsAndCloseSparesTheTripValveWhileAPortFlameBurns)
{
    const struct {
        const char *name;
        int index, sent;
    } cases[] = {
        {"Boiler_mode", 1, 165},   {"Boiler_mode", 3, 167},   {"Burner1_label", 1, 164},
        {"Burner1_label", 0, 163}, {"Burner2_label", 1, 162}, {"Burner2_label", 0, 161},
        {"TRIP_label", -1, 170},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        Click(c.name, c.index);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.sent)}) << c.name << c.index;
    }
    sender.sent.clear();
    // A click is a press and a release with no refresh between them, so the hold never gets to
    // count.
    Click("Start_label");
    EXPECT_TRUE(Pressed().isEmpty()) << "START sends only from the refresh";

    // Valve 208 is the recirculation valve and 216 the trip valve. Distinct numbers for opening
    // and closing each of them let the sent list show exactly which valves were commanded.
    VV_Open_DI[208] = 601;
    VV_Open_DI[216] = 611;
    VV_Close_DI[208] = 602;
    VV_Close_DI[216] = 612;
    const struct {
        int index;
        // Logicals 2 and 4 are the port flames. CLOSE always closes 208 in these rows, but it
        // sends 612 for the trip valve only when both flames are out; one burning flame is enough
        // to hold it back. OPEN sends both valves.
        uint8_t l2, l4;
        QStringList sent;
    } recirc[] = {
        {1, 0, 0, {Pcdi(601), Pcdi(611)}},
        {0, 0, 0, {Pcdi(602), Pcdi(612)}},
        {0, 255, 0, {Pcdi(602)}},
        {0, 0, 255, {Pcdi(602)}},
    };
    for (const auto &r : recirc) {
        STEAM_logicals[2] = r.l2;
        STEAM_logicals[4] = r.l4;
        sender.sent.clear();
        Click("FO_recirc_label", r.index);
        EXPECT_EQ(Pressed(), r.sent) << r.index << int(r.l2) << int(r.l4);
    }
    // The trip area's border while pressed.
    auto *trip = Control<QWidget>(panel, "TRIP_label");
    QTest::mousePress(trip, Qt::LeftButton);
    // The border is dotted and thin only while the mouse is down; the release brings back the
    // width of 2.
    EXPECT_EQ(Control<Shape>(panel, "Emergency_Trip_shape")->BorderStyle(), Shape::BorderDot);
    EXPECT_EQ(Control<Shape>(panel, "Emergency_Trip_shape")->BorderWidth(), 1);
    QTest::mouseRelease(trip, Qt::LeftButton);
    EXPECT_EQ(Control<Shape>(panel, "Emergency_Trip_shape")->BorderWidth(), 2);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no control-PC check on this panel";
}

TEST_F(BurnerManagement, AnyValueTheModelSendsIsShownWithoutStoppingTheRefresh)
{
    STEAM_logicals[131] = 255;
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 4000.0f}) {
        // All reals are overwritten, including those this panel does not use. The checks after the
        // loop see the last value, 4000, which is far past each scale and must stop at 255.
        for (float &r : STEAM_reals)
            r = v;
        Refresh(panel, 2);
    }
    EXPECT_EQ(Gauge("Scanner_gauge1", 0), 255);
    EXPECT_EQ(Gauge("O2_gauge"), 255);
}

TEST_F(BurnerManagement, AtSeaBothBurnersFireInAutomatic)
{
    Start_Plant_At_Sea();
    Refresh(panel, 2);
    // The running plant has to supply the power logical and the automatic mode by itself, since
    // this test sets neither.
    EXPECT_EQ(Lamp("Boiler_mode", 3), Green_Lit);
    EXPECT_EQ(Lamp("Burner1_label", 1), Green_Lit);
    EXPECT_EQ(Lamp("Burner2_label", 1), Green_Lit);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Lit);
    // A dark MOTV_Closed lamp means that the trip valve is open, as it has to be while burners
    // fire.
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Dark);
    EXPECT_EQ(Lamp("Permissive", 8), Green_Lit);
    EXPECT_GT(Gauge("Scanner_gauge2", 1), 200);
    Save_Screenshot(panel, "BRNR_MANAGEMENT_PORT_at_sea");
}

TEST_F(BurnerManagementStbd, TheLampsStandBesideTheirTextsWithLampEightOnTheEighthRow)
{
    const struct {
        const char *lamp;
        int index;
        const char *text;
    } rows[] = {
        {"B_trip", 0, "Operator Trip"},
        {"B_trip", 6, "Unsuccessful Burner Shutdown"},
        {"Permissive", 3, "All Burner Air Registers Open"},
        {"Permissive", 7, "Main FO Trip V/V Open"},
        {"Permissive", 8, "Water Level Satisfactory"},
        {"Permissive", 9, "Permission To Light Burners"},
        {"Logic_alarm", 1, "Combustion Control in Low Fire"},
        {"Logic_alarm", 4, "Igniter Probe Problem"},
        {"MOTV_Closed", -1, "Fuel Oil Trip Valve Closed"},
    };
    // The captions are found by position, so this ties each lamp index to the text a user reads
    // beside it. Index 7 and index 8 are the pair that does not follow the order of the rows.
    for (const auto &r : rows)
        EXPECT_EQ(Caption_Beside(r.lamp, r.index), QString::fromLatin1(r.text))
            << r.lamp << r.index;
    auto y = [this](int i) { return Control<QWidget>(panel, "Permissive", i)->y(); };
    EXPECT_LT(y(6), y(8));
    EXPECT_LT(y(8), y(7)) << "lamp 8 on the eighth row, lamp 7 on the ninth";
    EXPECT_LT(y(7), y(9));

    // The label is hidden but still exists, and the refresh goes on colouring it, so the mode
    // tests can check lamp 2 as well.
    EXPECT_FALSE(Control<QWidget>(panel, "Boiler_mode", 2)->isVisible()) << "BLR FRONT hidden";
    EXPECT_TRUE(Control<QWidget>(panel, "Boiler_mode", 3)->isVisible());
    EXPECT_FALSE(Control<QWidget>(panel, "Message_label")->isVisible());
    auto *o2 = Control<EdgeGaugectl>(panel, "O2_gauge");
    auto *smoke = Control<EdgeGaugectl>(panel, "Smoke_gauge");
    EXPECT_EQ(o2->Title(), QStringLiteral("Oxygen"));
    EXPECT_EQ(smoke->Title(), QStringLiteral("Smoke"));
    EXPECT_EQ(o2->Scale_Mark(1), QStringLiteral("25"));
    EXPECT_EQ(smoke->Scale_Mark(1), QStringLiteral("100"));
    EXPECT_EQ(smoke->Scale_Mark(6), QStringLiteral(" 0"));
    // Both edge gauges share a type, so title and marks are checked on each to show that the
    // settings were not exchanged.
    EXPECT_EQ(o2->Minor_Divisions(), 2);
    EXPECT_EQ(Control<HGauge>(panel, "Scanner_gauge1", 1)->Scale_Mark(6), QStringLiteral("10"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("BURNER MANAGEMENT STBD"));
    EXPECT_EQ(Label("Title_label"), QStringLiteral("FO BURNER MANAGEMENT STBD"));
}

TEST_F(BurnerManagementStbd, WithoutLogical130AllIsDarkButOxygenAndSmoke)
{
    for (int n = 1; n <= 200; ++n)
        STEAM_logicals[n] = 255;
    // The loop has just set this one as well, so it must be cleared afterwards. The port's power
    // logical 131 stays on, and the panel must be dark in spite of it.
    STEAM_logicals[130] = 0;
    std::memset(VRX_logicals, 255, sizeof VRX_logicals);
    State_String[215 - 1] = '3';
    // Reals 119 to 122 feed the four scanner gauges and hold 8 here, so without the power check
    // they would read 204 instead of 0.
    for (int n = 119; n <= 122; ++n)
        STEAM_reals[n] = 8;
    STEAM_reals[137] = 10;
    STEAM_reals[139] = 40;
    Refresh(panel, 2);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Lamp("B_trip", i), Red_Dark) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Lamp("Logic_alarm", i), Red_Dark) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Lamp("Permissive", i), Green_Dark) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Lamp("Boiler_mode", i), Green_Dark) << i;
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Dark);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Dark);
    EXPECT_EQ(Lamp("FO_recirc_label", 1), Green_Dark);
    for (const char *b : {"Burner1_label", "Burner2_label"}) {
        EXPECT_EQ(Lamp(b, 0), Red_Dark) << b;
        EXPECT_EQ(Lamp(b, 1), Green_Dark) << b;
    }
    for (const char *g : {"Scanner_gauge1", "Scanner_gauge2"})
        EXPECT_EQ(Gauge(g, 0) + Gauge(g, 1), 0) << g;
    EXPECT_EQ(Gauge("O2_gauge"), 102);
    EXPECT_EQ(Label("O2_lbl"), QStringLiteral("10.0 %"));
    EXPECT_EQ(Gauge("Smoke_gauge"), 102);
    EXPECT_EQ(Label("Smoke_lbl"), QStringLiteral("40.0 %"));

    // Powered: the starboard logicals and reals, and the port ones ignored.
    STEAM_logicals[130] = 255;
    // Trips start at 45 and permissives at 25, so clearing 45 darkens trip lamp 0 only, and 33 =
    // 25 + 8 darkens permissive lamp 8. The neighbours, trip 1 and permissive 7, must stay lit,
    // which would expose an index off by one.
    STEAM_logicals[45] = 0;
    STEAM_logicals[33] = 0;
    // Port power is now off while starboard power is on, the reverse of the state above, so a lamp
    // that asked the wrong logical would fail in one state or the other.
    STEAM_logicals[131] = 0;
    // Code 0 is the closed valve, which lights MOTV_Closed.
    Status_Code[217] = 0;
    Refresh(panel);
    EXPECT_EQ(Lamp("B_trip", 0), Red_Dark);
    EXPECT_EQ(Lamp("B_trip", 1), Red_Lit);
    EXPECT_EQ(Lamp("Permissive", 8), Green_Dark);
    EXPECT_EQ(Lamp("Permissive", 7), Green_Lit);
    EXPECT_EQ(Lamp("Logic_alarm", 4), Red_Lit);
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Lit) << "valve 217 closed";
    EXPECT_EQ(Gauge("Scanner_gauge2", 1), 204);
}

TEST_F(BurnerManagementStbd, GaugesModesAndBurnerLamps)
{
    STEAM_logicals[130] = 255;
    const struct {
        int16_t real;
        float v;
        const char *gauge;
        int index, value;
        // The text is not clamped as the pointer is: 30 stops the gauge at 255 but still reads
        // 30.0 %, and -2 reads -2.0 % with the gauge at 0. A null label skips the text check.
        const char *label;
    } gauges[] = {
        {137, 30, "O2_gauge", -1, 255, "30.0 %"},   {137, -2, "O2_gauge", -1, 0, "-2.0 %"},
        {137, 20, "O2_gauge", -1, 204, "20.0 %"}, {139, 100.5f, "Smoke_gauge", -1, 255, nullptr},
        {119, 10, "Scanner_gauge1", 0, 255, nullptr}, {120, 5, "Scanner_gauge1", 1, 128, nullptr},
        {121, 14, "Scanner_gauge2", 0, 255, nullptr}, {122, -1, "Scanner_gauge2", 1, 0, nullptr},
    };
    for (const auto &g : gauges) {
        STEAM_reals[g.real] = g.v;
        Refresh(panel);
        EXPECT_EQ(Gauge(g.gauge, g.index), g.value) << g.gauge << " " << g.v;
        if (g.label)
            EXPECT_EQ(Label("O2_lbl"), QString::fromLatin1(g.label));
    }

    const struct {
        uint8_t l19, l20, l21;
        // The front lamp is checked here although its label is hidden. The order is 19, then 20,
        // then 21: a lower one that is on wins even with 21 on.
        int32_t manual, front, aut;
    } modes[] = {
        {255, 0, 255, Green_Lit, Green_Dark, Green_Dark},
        {0, 255, 255, Green_Dark, Green_Lit, Green_Dark},
        {0, 0, 255, Green_Dark, Green_Dark, Green_Lit},
        {0, 0, 0, Green_Dark, Green_Dark, Green_Dark},
    };
    for (const auto &m : modes) {
        STEAM_logicals[19] = m.l19;
        STEAM_logicals[20] = m.l20;
        STEAM_logicals[21] = m.l21;
        Refresh(panel);
        EXPECT_EQ(Lamp("Boiler_mode", 1), m.manual);
        EXPECT_EQ(Lamp("Boiler_mode", 2), m.front);
        EXPECT_EQ(Lamp("Boiler_mode", 3), m.aut);
    }

    // Burner 1 on VRX 49..51: off, firing, then none of the three keeps the
    // firing colours; burner 2 (52..54) starting blinks its START lamp.
    VRX_logicals[49] = 255;
    Refresh(panel);
    EXPECT_EQ(Lamp("Burner1_label", 0), Red_Lit);
    EXPECT_EQ(Lamp("Burner1_label", 1), Green_Dark);
    // Off has to be cleared before firing is set, because off is asked first and would keep the
    // STOP lamp lit.
    VRX_logicals[49] = 0;
    VRX_logicals[51] = 255;
    Refresh(panel);
    VRX_logicals[51] = 0;
    // Several refreshes without any of the three logicals show that the colours are really kept
    // and neither fade to dark nor start to blink.
    Refresh(panel, 3);
    EXPECT_EQ(Lamp("Burner1_label", 0), Red_Dark);
    EXPECT_EQ(Lamp("Burner1_label", 1), Green_Lit);
    VRX_logicals[53] = 255;
    Refresh(panel);
    const int32_t once = Lamp("Burner2_label", 1);
    // Blinking changes phase with each refresh, so two refreshes in a row must differ whichever
    // colour came first.
    Refresh(panel);
    EXPECT_NE(Lamp("Burner2_label", 1), once);
    EXPECT_EQ(Lamp("Burner2_label", 0), Red_Dark);
}

TEST_F(BurnerManagementStbd, StartIsSentOnTheEleventhRefreshHeldAndTheOtherPushesAtOnce)
{
    QTest::mousePress(start, Qt::LeftButton);
    EXPECT_TRUE(Control<QWidget>(panel, "Message_label")->isVisible());
    Refresh(panel, 10);
    QTest::mouseRelease(start, Qt::LeftButton);
    // One more refresh would have sent the input had the button still been down, so two are enough
    // to show that the release ended the count.
    Refresh(panel, 2);
    EXPECT_TRUE(Pressed().isEmpty()) << "released after ten refreshes";
    QTest::mousePress(start, Qt::LeftButton);
    Refresh(panel, 10);
    EXPECT_TRUE(Pressed().isEmpty());
    Refresh(panel);
    // Written out in full instead of through Pcdi, so the message form itself is pinned: the
    // number is padded to five digits between the marks.
    EXPECT_EQ(Pressed(), QStringList{QStringLiteral("#SET_PCDI#00090#")});
    // Twelve refreshes exceed a full count of eleven, so a hold that began counting again would
    // have sent a second message by now.
    Refresh(panel, 12);
    QTest::mouseRelease(start, Qt::LeftButton);
    EXPECT_EQ(Pressed().size(), 1) << "once a press";

    const struct {
        const char *name;
        int index, sent;
    } cases[] = {
        {"TRIP_label", -1, 89},    {"Boiler_mode", 1, 84},    {"Boiler_mode", 3, 86},
        {"Burner1_label", 1, 83}, {"Burner1_label", 0, 82}, {"Burner2_label", 1, 81},
        {"Burner2_label", 0, 80},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        Click(c.name, c.index);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.sent)}) << c.name << c.index;
    }
    EXPECT_EQ(Pcdi(89), QStringLiteral("#SET_PCDI#00089#"));

    // Here 215 is the recirculation valve and 217 the trip valve, each again with its own opening
    // and closing number.
    VV_Open_DI[215] = 701;
    VV_Open_DI[217] = 711;
    VV_Close_DI[215] = 702;
    VV_Close_DI[217] = 712;
    const struct {
        int index;
        // Logicals 1 and 3 are the starboard flames, and 2 is a port one. The first row opens both
        // valves with both flames burning, so the hold applies to CLOSE only. In the last two rows
        // a single starboard flame is enough to leave 712 out.
        uint8_t l1, l3, l2;
        QStringList sent;
    } recirc[] = {
        {1, 255, 255, 0, {Pcdi(701), Pcdi(711)}},
        {0, 0, 0, 255, {Pcdi(702), Pcdi(712)}}, // a port flame does not hold 217
        {0, 255, 0, 0, {Pcdi(702)}},
        {0, 0, 255, 0, {Pcdi(702)}},
    };
    for (const auto &r : recirc) {
        STEAM_logicals[1] = r.l1;
        STEAM_logicals[3] = r.l3;
        STEAM_logicals[2] = r.l2;
        sender.sent.clear();
        Click("FO_recirc_label", r.index);
        EXPECT_EQ(Pressed(), r.sent) << r.index << int(r.l1) << int(r.l3);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no control-PC check on this panel";
}

TEST_F(BurnerManagementStbd, AtSeaBothBurnersFireInAutomaticWithTheTripValveOpen)
{
    Start_Plant_At_Sea();
    Refresh(panel, 2);
    EXPECT_EQ(Lamp("Boiler_mode", 3), Green_Lit);
    EXPECT_EQ(Lamp("Boiler_mode", 1), Green_Dark);
    EXPECT_EQ(Lamp("Burner1_label", 1), Green_Lit);
    EXPECT_EQ(Lamp("Burner2_label", 1), Green_Lit);
    EXPECT_EQ(Lamp("FO_recirc_label", 0), Red_Lit);
    EXPECT_EQ(Lamp("MOTV_Closed"), Red_Dark);
    EXPECT_EQ(Lamp("Permissive", 8), Green_Lit);
    // In automatic operation not all permissives are lit: lamp 8 is on while lamp 0 is dark.
    EXPECT_EQ(Lamp("Permissive", 0), Green_Dark);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Lamp("B_trip", i), Red_Dark) << i;
    EXPECT_GT(Gauge("Scanner_gauge1", 0), 200);
    // The trip valve drawn open (the packed position holds 99 %).
    auto *valve = Control<TamskValveV1_2>(panel, "valve", 17);
    ASSERT_NE(valve, nullptr);
    // The symbol's green follows the position: 99 % of 255 is 252.45, giving 252, and red is the
    // remaining 3. Fully shut or fully open would give other numbers, so this also checks the
    // position as it arrives.
    EXPECT_EQ(valve->ColourClosed(), RGB(255 - 252, 252, 0));
    Save_Screenshot(panel, "BRNR_MANAGEMENT_STBD_at_sea");
    // Power is taken away only after the checks and the first picture, since the refresh that
    // follows darkens the lamps for the second one.
    STEAM_logicals[130] = 0;
    Refresh(panel);
    Save_Screenshot(panel, "BRNR_MANAGEMENT_STBD_unpowered");
}
