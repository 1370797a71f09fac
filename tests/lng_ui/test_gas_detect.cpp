// The gas detection panel on a student station: what its fan buttons and
// leak sliders send, on which stations the sliders show, and where its
// refresh puts the pointers and what colours it gives lamps and buttons.
#include "LNG_Panel_Fixture.h"

#include "Gas_Detect.h"
#include "StationState.h"

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The number is padded to five digits, so Logical(3, true) gives "#SET_LNG#00003#TRUE#".
QString Logical(int n, bool value)
{
    return QStringLiteral("#SET_LNG#%1#%2#").arg(n, 5, 10, QChar('0')).arg(value ? "TRUE" : "FALSE");
}

} // namespace

class Gas : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run before the panel is opened on top of it. A fatal failure here
        // makes GoogleTest skip the test body, so the tests use panel without checking it again.
        LNG_Panel_Fixture::SetUp();
        panel = Open<Gas_Detect>("Gas_Detect");
        ASSERT_NE(panel, nullptr);
    }
    // Positions in State_String are counted from 1, so character 468 is element 467.
    static void Set_Fans_Supply(char c) { State_String[468 - 1] = c; }
    Line *Meter_Line(const char *name, int m) const { return Control<Line>(panel, name, m); }
    Gas_Detect *panel = nullptr;
};

TEST_F(Gas, StartActsOnlyWithTheFansSuppliedAndStopAlways)
{
    This_PC_number = 3;
    Control_PC_Number = 1; // no control-PC check is made
    // Start and Stop of one fan share a logical number and differ only in the value sent: vent
    // fans are 1 and 2, hood fans 3 and 4.
    const std::vector<std::tuple<const char *, int, int, bool>> buttons = {
        {"Vent_Fan_Start_cmd", 1, 1, true},  {"Vent_Fan_Start_cmd", 2, 2, true},
        {"Hood_Fan_Start_cmd", 1, 3, true},  {"Hood_Fan_Start_cmd", 2, 4, true},
        {"Vent_Fan_Stop_cmd", 1, 1, false},  {"Vent_Fan_Stop_cmd", 2, 2, false},
        {"Hood_Fan_Stop_cmd", 1, 3, false},  {"Hood_Fan_Stop_cmd", 2, 4, false},
    };
    for (char supply : {'1', '0'}) {
        Set_Fans_Supply(supply);
        for (const auto &[name, index, logical, start] : buttons) {
            SCOPED_TRACE(testing::Message() << supply << " " << name << "(" << index << ")");
            // Earlier clicks are dropped first, so Pressed() holds only what this click sent.
            sender.sent.clear();
            Click_Control(panel, name, index);
            // With supply '0', Hood_Fan_Start_cmd 2 must send nothing, while Hood_Fan_Stop_cmd 2
            // still sends "#SET_LNG#00004#FALSE#".
            const bool sends = !start || supply == '1';
            EXPECT_EQ(Pressed(), sends ? QStringList{Logical(logical, start)} : QStringList{});
        }
    }
    // A START held back for want of supply is dropped silently, with no message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Gas, LeakSlidersShowOnTheHostAndOnAStationOnItsOwn)
{
    // The flags follow Visual Basic, -1 for true and 0 for false. Of the four combinations only a
    // networked station that is not the host hides the sliders.
    const struct {
        int16_t host, networked;
        bool shown;
    } cases[] = {{0, -1, false}, {-1, -1, true}, {0, 0, true}, {-1, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.host << " " << c.networked);
        // Each case closes the panel, sets the flags and opens it anew, so visibility is judged as
        // it stands at opening. The checks use p and not the fixture's panel, which was opened
        // before these flags were set.
        Unload_Panel(QStringLiteral("Gas_Detect"));
        Host_PC = c.host;
        Networked = c.networked;
        auto *p = Open<Gas_Detect>("Gas_Detect");
        ASSERT_NE(p, nullptr);
        for (const char *name : {"Vent_slider", "Hood_slider"})
            for (int i = 1; i <= 2; ++i)
                EXPECT_EQ(Control<QWidget>(p, name, i)->isVisible(), c.shown) << name << i;
        for (int m = 0; m <= 3; ++m)
            EXPECT_EQ(Control<QWidget>(p, "Gas_Leak_label", m)->isVisible(), c.shown) << m;
        // For a person to look at: the panel as a networked student sees it.
        const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
        // The picture is taken only when the variable is set and only in the hidden case. It adds
        // no check, so an ordinary run passes or fails without it.
        if (!dir.isEmpty() && !c.shown) {
            Vent_Fan_Running[1] = Hood_Fan_Running[2] = -1;
            Gas_Hood_LEL[1] = 42;
            Gas_Hood_Alarm[1] = -1;
            // The refresh is called by hand so that the fan and alarm values just set reach the
            // controls before the grab.
            Refresh(p);
            QDir().mkpath(dir);
            const QSize screen = QGuiApplication::primaryScreen()->size();
            p->grab().save(QStringLiteral("%1/Gas_Detect_student_%2x%3.png")
                               .arg(dir).arg(screen.width()).arg(screen.height()));
            Reset_LNG_Store();
        }
    }
}

TEST_F(Gas, ASliderMoveSetsTheReadingAtOnceAndSendsItsRealCommand)
{
    // The real command's number is the setting's index plus 4: Hood_slider 1 writes
    // Gas_Leak_Setting[3] and sends command 7.
    const struct {
        const char *slider;
        int index;
        float *reading;
        int setting, command;
    } cases[] = {
        {"Vent_slider", 1, &Gas_Vent_LEL[1], 1, 5},
        {"Vent_slider", 2, &Gas_Vent_LEL[2], 2, 6},
        {"Hood_slider", 1, &Gas_Hood_LEL[1], 3, 7},
        {"Hood_slider", 2, &Gas_Hood_LEL[2], 4, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.slider << "(" << c.index << ")");
        sender.sent.clear();
        auto *slider = Control<QSlider>(panel, c.slider, c.index);
        ASSERT_NE(slider, nullptr);
        // Setting the value from code, with no drag or release of the mouse, must already be
        // enough to store and send it.
        slider->setValue(35);
        // No refresh or model step comes between the move and these checks, so the slider's own
        // handler must have written both the reading and the setting.
        EXPECT_EQ(*c.reading, 35.0f);
        EXPECT_EQ(Gas_Leak_Setting[c.setting], 35.0f);
        EXPECT_EQ(Pressed(), QStringList{QStringLiteral("#SET_LNG_REAL#%1#035.00#")
                                             .arg(c.command, 5, 10, QChar('0'))});
    }
    // A key press moves by one whole step, and is sent as it lands.
    sender.sent.clear();
    // The loop left this slider at 35, so one step to the right lands on 36; the expected values
    // below depend on that.
    auto *hood = Control<QSlider>(panel, "Hood_slider", 1);
    hood->setFocus();
    QTest::keyClick(hood, Qt::Key_Right);
    EXPECT_EQ(Gas_Hood_LEL[1], 36.0f);
    EXPECT_EQ(Pressed(), QStringList{"#SET_LNG_REAL#00007#036.00#"});
}

TEST_F(Gas, PointerStandsOnItsScaleAndIsHeldNearItForAnyReading)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The fraction is the reading divided by 100, held between -0.1 and 1.1: 30 gives 0.3, while
    // 120 would give 1.2 and is held at 1.1. Infinity is held at the same end, and NAN, which no
    // comparison can place, must stand at zero.
    const struct {
        float reading;
        double fraction; // of the span from Zero_Line
    } cases[] = {
        {0.0f, 0.0}, {30.0f, 0.3},  {100.0f, 1.0}, {120.0f, 1.1}, {-50.0f, -0.1},
        {1e30f, 1.1}, {-1e30f, -0.1}, {inf, 1.1},  {NAN, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reading);
        // Meter 0 shows this reading and meter 3 the one below. Keeping one at zero while the
        // other varies reveals a refresh that mixes up the meters.
        Gas_Vent_LEL[1] = 0;
        Gas_Hood_LEL[2] = c.reading;
        Refresh(panel);
        for (int m : {0, 3}) {
            Line *zero = Meter_Line("Zero_Line", m);
            Line *hundred = Meter_Line("One_Hundred_Line", m);
            Line *pointer = Meter_Line("Pointer_Line", m);
            // The span is rounded to a whole number before the fraction is applied, since the
            // tolerance below is far too tight for an unrounded one. With a span of 1500, a
            // reading of 30 puts the pointer 450 to the right of Zero_Line.
            const double span = std::nearbyint(hundred->X1() - zero->X1());
            const double expected = zero->X1() + (m == 3 ? c.fraction : 0.0) * span;
            EXPECT_NEAR(pointer->X1(), expected, 1e-6) << m;
            EXPECT_EQ(pointer->X2(), pointer->X1()) << "vertical";
            EXPECT_LT(std::abs(pointer->x()), 5000) << "on the panel's pixels";
        }
    }
}

TEST_F(Gas, LampsAndFanButtonsShowTheirFlags)
{
    constexpr int32_t R = Gas_Detect::Red, DR = Gas_Detect::Dark_Red;
    constexpr int32_t G = Gas_Detect::Green, DG = Gas_Detect::Dark_Green;
    // The flags are spread over different detectors, fans and kinds, so a lamp wired to the wrong
    // index, or to the trip instead of the alarm, shows a wrong colour. The flags not set here
    // must leave their lamps dark.
    Gas_Vent_Alarm[1] = -1;
    Gas_Hood_Trip[2] = -1;
    Vent_Fan_Running[2] = -1;
    Hood_Fan_Running[1] = -1;
    Refresh(panel);
    const std::vector<std::tuple<const char *, int, int32_t>> lamps = {
        {"Gas_Vent_Alarm", 1, R}, {"Gas_Vent_Alarm", 2, DR}, {"Gas_Vent_Trip", 1, DR},
        {"Gas_Vent_Trip", 2, DR}, {"Gas_Hood_Alarm", 1, DR}, {"Gas_Hood_Alarm", 2, DR},
        {"Gas_Hood_Trip", 1, DR}, {"Gas_Hood_Trip", 2, R},
    };
    for (const auto &[name, i, colour] : lamps)
        EXPECT_EQ(Control<Shape>(panel, name, i)->FillColor(), colour) << name << i;
    // The two buttons of a fan are lit in opposition: running gives a bright green Start and a
    // dark red Stop, stopped gives a dark green Start and a bright red Stop.
    const std::vector<std::tuple<const char *, int, int32_t>> buttons = {
        {"Vent_Fan_Start_cmd", 1, DG}, {"Vent_Fan_Stop_cmd", 1, R},
        {"Vent_Fan_Start_cmd", 2, G},  {"Vent_Fan_Stop_cmd", 2, DR},
        {"Hood_Fan_Start_cmd", 1, G},  {"Hood_Fan_Stop_cmd", 1, DR},
        {"Hood_Fan_Start_cmd", 2, DG}, {"Hood_Fan_Stop_cmd", 2, R},
    };
    for (const auto &[name, i, colour] : buttons)
        EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, name, i)), colour) << name << i;
    EXPECT_EQ(Control<Shape>(panel, "Border_shape")->FillColor(), Gas_Detect::Light_Yellow);
    EXPECT_EQ(panel->windowTitle(), "Gas Detection Panel");
}
