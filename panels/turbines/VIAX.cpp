/*
 * Builds the monitor's front once at load and repaints it from the plant model on the timer.
 * Form_Load draws the fixed parts and calls Build_Channel for the four channels; a lamp is a
 * rectangle and a caption with a common base name, and the refresh finds both again by that name
 * and index. Timer1_Timer reads STEAM_reals and STEAM_logicals and hands each lamp's state through
 * Lamp to RED_box. The test, bypass and probe clicks only send a logical to the model, so the lamp
 * follows at a later refresh. The lamp test is local: it sets Lamp_Test, which RED_box puts before
 * the model's state.
 */
#include "VIAX.h"

#include "boilers/BRNR_MANAGEMENT_PORT.h" // Push_Label

#include "CommandPath.h"
#include "Controls.h"
#include "HGauge.h"
#include "Nearest.h"
#include "PlantArrays.h"
#include "VB.h"

#include <QLabel>

namespace {

constexpr int32_t Lit_Fill = 0xFF;        // red
constexpr int32_t Lit_Caption = 0xE0E0E0;
constexpr int32_t Unlit_Fill = 0x80;      // dark red
constexpr int32_t Unlit_Caption = 0xC0C0C0;
// Colours hold red in the low byte, so this value is full red, full green and slightly less blue.
constexpr int32_t Monitor_Fill = 0xC0FFFF; // the monitor's pale front
constexpr int32_t Push_Fill = RGB(224, 224, 224);

constexpr double W = VIAX::Form_Width;
// Indexed by channel / 2, and Row_Top by channel % 2: channel 3 stands at 9300, 5400.
constexpr double Column_Left[2] = {3300, 9300}; // vibration, axial position
constexpr double Row_Top[2] = {2300, 5400};     // HP, LP turbine
constexpr double Column_Width = 5000;
constexpr double Lamp_H = 450;
constexpr double Lamp_Font = 9;
// The caption stands inside its rectangle, clear of the border.
constexpr double Inset = 30;

// Each of these is the base of a block to which the channel is added: test 162..165, bypass
// 166..169, trip 176..179, alarm 180..183. The blocks adjoin, so a fifth channel's test logical
// would be 166, the bypass of channel 0.
constexpr int16_t Test_Logical = 162;
constexpr int16_t Bypass_Logical = 166;
constexpr int16_t Trip_Logical = 176;
constexpr int16_t Alarm_Logical = 180;
constexpr int16_t Probe_Logical = 184; // set: AFT
constexpr int16_t Accel_Failure_Logical = 170;

// A lamp (or a push area): the filled rectangle name_shape(index) and over it
// the caption name_lbl(index).
Push_Label *Make_Lamp(QWidget *parent, const QString &name, int index, const QString &text,
                      double l, double t, double w, double h, int32_t fill = Unlit_Fill,
                      int32_t caption = Unlit_Caption)
{
    // The rectangle comes before the caption because Qt stacks later siblings on top; in the other
    // order it would cover the text.
    Drawing_Shape(parent, name + QStringLiteral("_shape"), index, Shape::Rectangle, fill, l, t,
                  w, h);
    auto *label = Make_Control<Push_Label>(parent, name + QStringLiteral("_lbl"), index);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    label->setFont(f);
    // A lamp of 1500 by 450 gets a caption of 1440 by 390, which leaves the border visible all
    // round.
    Place_Twips(label, l + Inset, t + Inset, w - 2 * Inset, h - 2 * Inset);
    Set_Font_Size(label, Lamp_Font);
    // The caption takes its lamp's colour, so the panel colour never covers
    // the lamp.
    Set_BackColor(label, fill);
    Set_ForeColor(label, caption);
    return label;
}

// A caption on the monitor's front, on the front's colour.
QLabel *Front_Label(QWidget *parent, const QString &name, const QString &text, double l,
                    double t, double w, double h, double points,
                    Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *label = Drawing_Label(parent, name, -1, text, l, t, w, h, points, true, align);
    Set_BackColor(label, Monitor_Fill);
    return label;
}

} // namespace

// The controls are made in Form_Load, so the gauge pointers stay null until it has run;
// Timer1_Timer uses them without a check.
VIAX::VIAX()
    : Mimic_Panel(QStringLiteral("VIAX"), QStringLiteral("VIAX"), Refresh_Interval, Form_Width,
                  Form_Height)
{}

int VIAX::Gauge_Value(float reading)
{
    // Single arithmetic, as the reading is a Single.
    const float g = reading * 255.0f;
    // The limits are tested before rounding, so a large reading never reaches the conversion: 1.2
    // gives 306 and returns 255, -0.1 returns 0. A reading of 0.5 gives 127.5, which rounds to the
    // even 128.
    if (g > 255.0f)
        return 255;
    if (g < 0.0f)
        return 0;
    return Nearest_In(g, 0, 255);
}

// ---------------------------------------------------------------------------
// Form_Load

void VIAX::Form_Load()
{
    QWidget *c = TamskStretch1;
    Shape *front = Drawing_Shape(c, QStringLiteral("Shape1"), -1, Shape::Rectangle, Monitor_Fill,
                                 450, 450, W - 900, 9100);
    front->setBorderWidth(2);
    Front_Label(c, QStringLiteral("Label1"), QStringLiteral("Turbine Monitor"), 600, 600,
                W - 1200, 500, 16);
    Front_Label(c, QStringLiteral("Label2"), QStringLiteral("VIAX"), 600, 1100, W - 1200, 450,
                13);
    Front_Label(c, QStringLiteral("Label3"), QStringLiteral("Vibration (G)"), Column_Left[0],
                1750, Column_Width, 400, 11);
    Front_Label(c, QStringLiteral("Label4"), QStringLiteral("Axial Position (mm)"),
                Column_Left[1], 1750, Column_Width, 400, 11);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Front_Label(c, QStringLiteral("Label5"), QStringLiteral("HP Turbine"), 750,
                Row_Top[0] + 250, 2400, 500, 11, left);
    Front_Label(c, QStringLiteral("Label6"), QStringLiteral("LP Turbine"), 750,
                Row_Top[1] + 250, 2400, 500, 11, left);

    // Channel 1 takes column 0 and row 1, which puts LP vibration at 3300, 5400.
    for (int ch = 0; ch < Channels; ++ch)
        Build_Channel(ch, Column_Left[ch / 2], Row_Top[ch % 2]);

    // The probe selector under the axial column.
    const double x = Column_Left[1], y = 8100;
    Front_Label(c, QStringLiteral("Label8"), QStringLiteral("Test Select"), x, y, 3100, 360, 10,
                left);
    // The two selector lamps are single controls, not array elements; the refresh must ask for
    // them with the same index -1.
    auto *fwd = Make_Lamp(c, QStringLiteral("FWD"), -1, QStringLiteral("FWD"), x, y + 400, 1500,
                          Lamp_H);
    auto *aft = Make_Lamp(c, QStringLiteral("AFT"), -1, QStringLiteral("AFT"), x + 1600, y + 400,
                          1500, Lamp_H);
    connect(fwd, &Push_Label::Click, this, [this] { FWD_lbl_Click(); });
    connect(aft, &Push_Label::Click, this, [this] { AFT_lbl_Click(); });

    // LAMP TEST: a push area under the vibration column.
    LAMP_TEST_shape = Drawing_Shape(c, QStringLiteral("LAMP_TEST_shape"), -1, Shape::Rectangle,
                                    Push_Fill, Column_Left[0], y + 200, 2400, 650);
    LAMP_TEST_shape->setBorderWidth(2);
    auto *test = Make_Control<Push_Label>(c, QStringLiteral("LAMP_test"));
    test->setText(QStringLiteral(" LAMP TEST"));
    test->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    test->setFont(f);
    test->setCursor(Qt::PointingHandCursor);
    // The wider margin of 90 twips keeps the caption off the border, whose change to dashes shows
    // that the button is held.
    Place_Twips(test, Column_Left[0] + 3 * Inset, y + 200 + 3 * Inset, 2400 - 6 * Inset,
                650 - 6 * Inset);
    Set_Font_Size(test, 10);
    Set_BackColor(test, Push_Fill);
    // Press and release are handled apart, not as a click, because the test lasts just as long as
    // the button is down.
    connect(test, &Push_Label::MouseDown, this, [this] { LAMP_test_MouseDown(); });
    connect(test, &Push_Label::MouseUp, this, [this] { LAMP_test_MouseUp(); });

    auto *hidden = Drawing_Label(c, QStringLiteral("Label7"), -1, QStringLiteral("Label7"), 450,
                                 9600, 1200, 300, 8);
    hidden->setVisible(false);
}

void VIAX::Build_Channel(int ch, double left, double top)
{
    QWidget *c = TamskStretch1;
    // Gauges are numbered within their own kind (channel 3 is Axial_gauge 1), while the lamps
    // below carry the full channel number.
    auto *g = Make_Control<HGauge>(c, ch < 2 ? QStringLiteral("Vibration_gauge")
                                              : QStringLiteral("Axial_gauge"),
                                   ch % 2);
    g->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(g, left, top, Column_Width, 1000);
    Set_Font_Size(g, 9);
    static const char *const Marks[HGauge::Marks] = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    // The gauge numbers its marks from 1 and the array from 0, so mark 1 gets "0.0". The scale
    // ends at 1.0, the reading that Gauge_Value turns into 255.
    for (int i = 1; i <= HGauge::Marks; ++i)
        g->setScale_Mark(i, QString::fromLatin1(Marks[i - 1]));
    g->setValue(0);
    (ch < 2 ? Vibration_gauge : Axial_gauge)[ch % 2] = g;

    const double y1 = top + 1200, y2 = top + 1750;
    Make_Lamp(c, QStringLiteral("ALARM"), ch, QStringLiteral("ALARM"), left, y1, 1500, Lamp_H);
    Make_Lamp(c, QStringLiteral("TRIP"), ch, QStringLiteral("TRIP"), left + 1600, y1, 1500,
              Lamp_H);
    Make_Lamp(c, QStringLiteral("FAILURE"), ch,
              ch < 2 ? QStringLiteral("ACCEL FAILURE") : QStringLiteral("PROBE FAILURE"),
              left + 3200, y1, 1800, Lamp_H);
    auto *test = Make_Lamp(c, QStringLiteral("TEST"), ch, QStringLiteral("TEST"), left, y2, 1500,
                           Lamp_H);
    auto *bypass = Make_Lamp(c, QStringLiteral("BYPASS"), ch, QStringLiteral("BYPASS"),
                             left + 1600, y2, 1500, Lamp_H);
    test->setCursor(Qt::PointingHandCursor);
    bypass->setCursor(Qt::PointingHandCursor);
    // The channel is captured by value, so each lamp keeps its own number after this method has
    // returned.
    connect(test, &Push_Label::Click, this, [this, ch] { TEST_lbl_Click(ch); });
    connect(bypass, &Push_Label::Click, this, [this, ch] { BYPASS_lbl_Click(ch); });
}

// ---------------------------------------------------------------------------
// Timer1

void VIAX::RED_box(uint8_t status, QLabel *caption, Shape *shape) const
{
    // Any status other than 0 lights the lamp, and the lamp test overrides a 0 without touching
    // the model.
    const bool lit = Lamp_Test != 0 || status != 0;
    const int32_t fill = lit ? Lit_Fill : Unlit_Fill;
    // Each part is checked on its own, so a lamp with only a caption or only a shape is still
    // drawn.
    if (shape)
        shape->setFillColor(fill);
    if (caption) {
        Set_ForeColor(caption, lit ? Lit_Caption : Unlit_Caption);
        Set_BackColor(caption, fill);
    }
}

void VIAX::Lamp(const char *name, int index, uint8_t status)
{
    const QString n = QString::fromLatin1(name);
    // The suffixes must match those Make_Lamp gives, or the lamp is not found.
    RED_box(status, Control<QLabel>(this, n + QStringLiteral("_lbl"), index),
            Control<Shape>(this, n + QStringLiteral("_shape"), index));
}

void VIAX::Timer1_Timer()
{
    // Readings 810..813 follow the channel order: HP and LP vibration, then HP and LP axial
    // position.
    Vibration_gauge[0]->setValue(Gauge_Value(STEAM_reals[810]));
    Lamp("FAILURE", 0, STEAM_logicals[Accel_Failure_Logical]);
    Vibration_gauge[1]->setValue(Gauge_Value(STEAM_reals[811]));
    Lamp("FAILURE", 1, STEAM_logicals[Accel_Failure_Logical + 1]);
    Axial_gauge[0]->setValue(Gauge_Value(STEAM_reals[812]));
    Axial_gauge[1]->setValue(Gauge_Value(STEAM_reals[813]));

    // The axial probes: the failure logicals of the selected end.
    const bool aft = STEAM_logicals[Probe_Logical] != 0;
    // Each end has its own pair of failure logicals, HP first: 172 and 173 for AFT, 174 and 175
    // for FWD. With FWD selected, the LP axial channel therefore reads 175.
    const int16_t probe = aft ? 172 : 174;
    Lamp("FAILURE", 2, STEAM_logicals[probe]);
    Lamp("FAILURE", 3, STEAM_logicals[probe + 1]);
    // Both lamps come from the one logical, so exactly one is lit except during the lamp test,
    // when both are.
    Lamp("AFT", -1, aft ? 255 : 0);
    Lamp("FWD", -1, aft ? 0 : 255);

    for (int ch = 0; ch < Channels; ++ch) {
        Lamp("TEST", ch, STEAM_logicals[Test_Logical + ch]);
        Lamp("BYPASS", ch, STEAM_logicals[Bypass_Logical + ch]);
    }
    for (int ch = 0; ch < Channels; ++ch) {
        Lamp("ALARM", ch, STEAM_logicals[Alarm_Logical + ch]);
        Lamp("TRIP", ch, STEAM_logicals[Trip_Logical + ch]);
    }
}

// ---------------------------------------------------------------------------
// Handlers

void VIAX::TEST_lbl_Click(int c)
{
    // An index outside 0..3 would reach into a neighbouring block: 4 would toggle the bypass of
    // channel 0.
    if (c < 0 || c >= Channels)
        return;
    // A toggle of the model's logical, which changes only with the next step.
    const int16_t n = int16_t(Test_Logical + c);
    // Any value other than 0 counts as set and is answered with 0. A second click before the model
    // has taken the first sends the same value again, so it does not undo it.
    Send_STEAM_Logical(n, STEAM_logicals[n] != 0 ? 0 : 255);
}

void VIAX::BYPASS_lbl_Click(int c)
{
    if (c < 0 || c >= Channels)
        return;
    const int16_t n = int16_t(Bypass_Logical + c);
    // The same toggle as for TEST: channel 2 reads logical 168 and sends its opposite, and the
    // BYPASS lamp waits for the model.
    Send_STEAM_Logical(n, STEAM_logicals[n] != 0 ? 0 : 255);
}

void VIAX::FWD_lbl_Click()
{
    // The selector sends a fixed value instead of a toggle, so clicking the end already selected
    // changes nothing.
    Send_STEAM_Logical(Probe_Logical, 0);
}

void VIAX::AFT_lbl_Click()
{
    Send_STEAM_Logical(Probe_Logical, 255);
}

void VIAX::LAMP_test_MouseDown()
{
    if (LAMP_TEST_shape)
        LAMP_TEST_shape->setBorderStyle(Shape::BorderDash);
    // Nothing is repainted here; the lamps light at the next refresh, and a press that ends before
    // it lights none. The dashed border shows at once that the press was taken.
    Lamp_Test = -1;
}

void VIAX::LAMP_test_MouseUp()
{
    if (LAMP_TEST_shape)
        LAMP_TEST_shape->setBorderStyle(Shape::BorderSolid);
    // The model was never told of the test, so the next refresh simply shows its logicals again.
    Lamp_Test = 0;
}
