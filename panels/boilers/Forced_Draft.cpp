/*
 * Draws the combustion-air mimic of both boilers, from the forced-draught fans through air heaters
 * and windboxes to burners and uptakes, and keeps it moving. Form_Load places the controls once,
 * giving them names and element numbers; the refresh then finds them by the same names and fills
 * them from the plant arrays, so builder and refresh must agree on both. Buttons do not redraw the
 * plant themselves: they send digital inputs, and colours and pictures follow when the model's
 * state changes. The damper buttons leave the panel for the plant master faceplate. Blink_Phase,
 * Pump_State and Opened_Controller_Code carry state between refreshes and clicks.
 */
#include "Forced_Draft.h"

#include "CommandPath.h"
#include "Controller_Faceplate.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "LNGState.h"
#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {

constexpr int32_t Green = RGB(0, 255, 0);
// The darker green stands on the SLOW button of a fan running slow; FAST takes the bright green.
constexpr int32_t Slow_Green = RGB(0, 192, 0);
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t White = RGB(255, 255, 255);
// The two burner tip colours, chosen at each refresh from the logicals 15 to 18.
constexpr int32_t Heavy_Oil = RGB(128, 64, 0);
constexpr int32_t Diesel_Oil = RGB(255, 128, 0);

// The drawing's own colours: air ducts, flue gas, the boiler casing.
constexpr int32_t Air_Fill = RGB(178, 214, 240);
constexpr int32_t Gas_Fill = RGB(196, 196, 196);
constexpr int32_t Casing_Fill = RGB(250, 244, 236);
constexpr int32_t Heater_Fill = RGB(225, 225, 225);
constexpr int32_t Outline = RGB(64, 64, 64);

// W is the mirror line's reference: a port coordinate is W less the starboard one. Lengths here
// are in twips, as Place_Twips expects.
constexpr double W = Forced_Draft::Form_Width;
constexpr double Box_H = 285;
constexpr double Font = 8.25;

// Starboard boiler left, port boiler its mirror image on the right.
double Mirror(int side, double left, double width)
{
    // The width is subtracted too, because a control is placed by its left edge: a box at 200,
    // 2800 wide, goes to W - 3000 on the port side and so keeps its 200 margin.
    return side == 1 ? left : W - left - width;
}
double Mirror_X(int side, double x)
{
    // For a bare point such as a blade's centre, which has no width to allow for.
    return side == 1 ? x : W - x;
}

// Burner rows of a boiler: burner 1 above burner 2 (the axis of the burner).
constexpr double Burner_Axis[3] = {0, 3800, 5400};

// Model values of the per-boiler and per-burner boxes (element 1 starboard).
struct Indices {
    // The fields are positions in STEAM_reals, not values. The rows below are filled by position,
    // so a new field must be added at the same place in both rows.
    int16_t fan_flow, sys_flow, fan, windbox, furnace, econ_in, uptakes, windbox_t, flue_t,
        oxygen, fd_damper, bypass;
};
// Element 0 is left empty so that the side number 1 or 2 indexes the table directly; the burner
// tables below do the same for burners 1 to 4.
constexpr Indices Boiler_Values[3] = {
    {},
    {176, 174, 172, 170, 168, 166, 162, 178, 825, 137, 160, 436},
    {177, 175, 173, 171, 169, 167, 163, 179, 826, 138, 161, 437},
};
// Per burner 1..4: air, fuel oil, heat, register.
constexpr int16_t Burner_Air[5] = {0, 180, 181, 182, 183};
// The numbers do not run on from burner 2 to burner 3, so they have to be looked up and cannot be
// computed from the burner number.
constexpr int16_t Burner_FO[5] = {0, 232, 233, 190, 191};
constexpr int16_t Burner_Heat[5] = {0, 188, 189, 141, 142};
constexpr int16_t Burner_Register[5] = {0, 219, 439, 440, 441};
// The capital of "register2_stbd_top" differs from its neighbours. Builder and picture sets both
// read the names from this table, so they agree whatever the spelling.
const char *const Register_Top_Name[5] = {nullptr, "Register1_stbd_top", "register2_stbd_top",
                                          "Register1_port_top", "Register2_port_top"};
const char *const Register_Bot_Name[5] = {nullptr, "Register1_stbd_bot", "Register2_stbd_bot",
                                          "Register1_port_bot", "Register2_port_bot"};

// A caption of the drawing that may wrap onto a second line.
QLabel *Named_Caption(QWidget *parent, const QString &name, int index, const QString &text,
                      double l, double t, double w, double h, double size = Font,
                      bool bold = false, Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *label = Drawing_Label(parent, name, index, text, l, t, w, h, size, bold, align);
    label->setWordWrap(true);
    return label;
}

// A caption of the fixed drawing: element counter of the array Label.
QLabel *Drawing_Caption(QWidget *parent, int &counter, const QString &text, double l, double t, double w,
                double h, double size = Font, bool bold = false,
                Qt::Alignment align = Qt::AlignCenter)
{
    // The counter is the caller's and moves on by one per caption, so inserting a caption
    // renumbers those after it in the same builder.
    return Named_Caption(parent, QStringLiteral("Label"), counter++, text, l, t, w, h, size, bold,
                         align);
}

Shape *Block(QWidget *parent, const QString &name, int index, double l, double t, double w,
             double h, int32_t fill, int kind = Shape::Rectangle)
{
    // The shape is returned so that a caller can still alter it, as the casing does with its
    // border width.
    Shape *s = Drawing_Shape(parent, name, index, kind, fill, l, t, w, h);
    s->setBorderColor(Outline);
    return s;
}

// A blade line of length len through (cx, cy), degrees from the horizontal.
Line *Blade(QWidget *parent, const QString &name, int index, double cx, double cy, double len,
            double degrees)
{
    // Screen y grows downwards, so adding dy at the left end and subtracting it at the right makes
    // a positive angle lift the right end. Length 420 at 60 degrees gives dx 105 and dy about 182.
    auto *line = Make_Control<Line>(parent, name, index);
    const double a = qDegreesToRadians(degrees);
    const double dx = std::cos(a) * len / 2, dy = std::sin(a) * len / 2;
    line->setBorderWidth(3);
    line->setBorderColor(0);
    line->setEnds(cx - dx, cy + dy, cx + dx, cy - dy);
    return line;
}

// The family goes first: setFont replaces the widget's font, and a size set before it would be
// lost.
void Set_Box_Font(QWidget *box)
{
    box->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(box, Font);
}

// The value box at element index of name, if any.
Value_Box *Box(QWidget *w, const char *name, int index)
{
    return Control<Value_Box>(w, QString::fromLatin1(name), index);
}

// A box that is not found is passed over silently, so a mistyped name shows up as a box that stays
// blank, not as an error.
void Set_Text(QWidget *w, const char *name, int index, const QString &text)
{
    if (Value_Box *b = Box(w, name, index))
        b->setText(text);
}

// Looks the control up as a plain QWidget, so the same call serves buttons of different classes.
void Colour(QWidget *w, const char *name, int index, int32_t colour)
{
    if (auto *b = Control<QWidget>(w, QString::fromLatin1(name), index))
        Set_BackColor(b, colour);
}

} // namespace

// Passes the panel's name, title, interval and size to the base class; the controls come later, in
// Form_Load.
Forced_Draft::Forced_Draft()
    : Mimic_Panel(QStringLiteral("Forced_Draft"), QStringLiteral("Combustion Air"),
                  Refresh_Interval, Form_Width, Form_Height)
{}

int16_t Forced_Draft::Air_VV_position(int16_t v)
{
    // The argument is an index into STEAM_reals, not a damper position. An index outside 0 to 899
    // is caught before the array is read and yields step 0, the closed picture.
    if (v < 0 || v > 899)
        return 0;
    return int16_t(Damper_Class(STEAM_reals[v]));
}

// ---------------------------------------------------------------------------
// Form_Load

void Forced_Draft::Form_Load()
{
    QWidget *c = TamskStretch1;
    int counter = 1;
    Drawing_Caption(c, counter, QStringLiteral("Combustion Air"), 5580, 120, 5000, 420, 15, true);
    Build_Boiler(1);
    Build_Boiler(2);
    Build_Cross_Over();

    // The fuel-oil service panel, shown over this one: nothing else reaches
    // it, nor the fuel-to-burners panel behind it.
    auto *fo = Add_Button(QStringLiteral("Command8"), -1, QStringLiteral("FO Service"),
                          W / 2 - 900, 3600, 1800, 360);
    connect(fo, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("FO_Service"), Navigation::Overlay); });

    // Hidden reference shapes whose fill colours the flame lamps copy.
    for (auto [name, colour] : {std::pair{"Red_shape", Red}, std::pair{"Green_shape", Green}}) {
        Shape *s = Block(c, QString::fromLatin1(name), -1, 0, 0, 240, 240, colour, Shape::Circle);
        s->setVisible(false);
    }
    Make_dummybox();

    // The fan and heater buttons stand grey until the first refresh.
    for (int i = 0; i <= 3; ++i) {
        // Elements 0 and 1 are the fan buttons, starboard and port; 2 and 3 are those of the air
        // heater motors.
        Colour(this, "ONpump", i, Grey);
        Colour(this, "OFFpump", i, Grey);
    }
    Colour(this, "SLOW_FD", 0, Grey);
    Colour(this, "SLOW_FD", 1, Grey);
    // These colours last until the damper is first seen at one of its three end positions, because
    // Show_Cross_Over leaves the buttons alone in between.
    Colour(this, "Xover_damper", 0, White);
    Colour(this, "Xover_damper", 1, Green);
    Colour(this, "Xover_damper", 2, Green);

    // Items of the LNG edition, then the operator-only items.
    for (int i = 1; i <= 4; ++i)
        LNG_Item(Control<QWidget>(this, "FG_label", i));
    // The gas flame lamps of both boilers; the oil flame lamps are 4, 5, 10 and 11 and are left
    // out here.
    for (int i : {2, 3, 8, 9})
        LNG_Item(Control<QWidget>(this, "Boiler_shape", i));
    for (int i = 1; i <= 2; ++i) {
        // The controls are looked up by name, so this has to come after both Build_Boiler calls.
        Operator_Only(Control<QWidget>(this, "FD_position_label", i));
        Operator_Only(Control<QWidget>(this, "T_Flue_gas", i));
        Operator_Only(Control<QWidget>(this, "BYPASS_Air_heater", i));
    }

    for (int s = 1; s <= 2; ++s) {
        const char *side = s == 1 ? "stbd" : "port";
        // The picture sets gather controls by name and therefore follow the builders, and the side
        // suffix must match the one used there. Element 0 of these arrays stays unused.
        m_fdDamper[s] = Picture_Set(this, QStringLiteral("FD_damper_%1").arg(side));
        m_rotary[s] = Picture_Set(this, QStringLiteral("Rotary_%1").arg(side));
        m_bypassLines[s] = Picture_Set(this, QStringLiteral("Heater_bypass_%1").arg(side));
        // Starts at step 1, since step 0 of an FD damper is not shown during refresh either.
        m_fdDamper[s].Show(1);
        m_rotary[s].Show(0);
        m_bypassLines[s].Show(0);
    }
    for (int b = 1; b <= 4; ++b) {
        m_registerTop[b] = Picture_Set(this, QString::fromLatin1(Register_Top_Name[b]));
        m_registerBot[b] = Picture_Set(this, QString::fromLatin1(Register_Bot_Name[b]));
        m_registerTop[b].Show(0);
        m_registerBot[b].Show(0);
    }
    m_crossOver = Picture_Set(this, QStringLiteral("Cross_over"));
    m_crossOver.Show(0);
}

void Forced_Draft::Build_Boiler(int s)
{
    // Coordinates below are written for the starboard boiler and pass through X or Mirror_X, so
    // one change moves both sides. A raw horizontal position would put the port item on top of the
    // starboard one. s must be 1 or 2.
    QWidget *c = TamskStretch1;
    // Captions of the starboard boiler count from 100, port from 200, the cross-over from 300 and
    // the title from 1. Element numbers stay distinct while a boiler has fewer than 100 captions.
    int counter = 100 * s;
    const char *side = s == 1 ? "stbd" : "port";
    auto X = [s](double l, double w) { return Mirror(s, l, w); };
    auto value_box = [&](const char *name, int index, double l, double t, double w,
                         const char *tip) {
        // Mirrors the left edge itself, so callers pass the starboard position unchanged.
        Value_Box *b = Add_Value_Box(QString::fromLatin1(name), index, X(l, w), t, w, Box_H);
        Set_Box_Font(b);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };

    // Casing, economiser and uptakes.
    Block(c, "Casing", s, X(200, 2800), 1500, 2800, 5900, Casing_Fill)->setBorderWidth(2);
    // Filled blocks are made before the captions and pictures that lie on them, because Qt stacks
    // a later sibling above an earlier one.
    Block(c, "Econ_shape", s, X(450, 2300), 1800, 2300, 800, Gas_Fill);
    // Captions on the drawing's own fills take those fills.
    Set_BackColor(Drawing_Caption(c, counter, QStringLiteral("Economiser"), X(450, 2300), 2050,
                                  2300, 300),
                  Gas_Fill);
    Block(c, "Uptake_shape", s, X(1100, 900), 700, 900, 800, Gas_Fill);
    Drawing_Caption(c, counter, QStringLiteral("Uptakes"), X(1100, 900), 400, 900, 280, Font, true);
    Drawing_Caption(c, counter, s == 1 ? QStringLiteral("Stbd Boiler") : QStringLiteral("Port Boiler"),
            X(200, 2800), 7480, 2800, 360, 11, true);

    value_box("PFD_uptakes", s, 2100, 780, 1300, "Uptakes draught");
    value_box("T_Flue_gas", s, 2100, 1110, 1300, "Flue gas temperature");
    Drawing_Caption(c, counter, QStringLiteral("Oxygen"), X(100, 950), 760, 950, 260, Font, true);
    Value_Box *o2 = value_box("Oxygen", s, 100, 1060, 950, "Flue gas oxygen");
    // The oxygen boxes are the ones here with alarms set; Show_Values calls Show_Alarms for them
    // after writing the text.
    o2->Set_Alarms(0, 0, s == 1 ? 21 : 68, 0);
    value_box("PFD_econ_in", s, 850, 2680, 1500, "Economiser inlet draught");
    value_box("PFD_furnace", s, 850, 6900, 1500, "Furnace draught");

    // Burners: flame lamps, tip, registers and the per-burner boxes. The lamp
    // captions stand against their lamps on either side.
    const Qt::Alignment toLamp = (s == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    for (int n = 1; n <= 2; ++n) {
        // Numbers the burners through both boilers: starboard 1 and 2, port 3 and 4. The burner
        // tables and the per-burner boxes use this number.
        const int burner = 2 * (s - 1) + n;     // 1..4
        // Starboard lamps start from base 0, port from 6. The port boiler's burner 2 thus has oil
        // lamp 6 + 3 + 2 = 11 and gas lamp 6 + 1 + 2 = 9, the numbers listed again in Show_Flames.
        const int lamp = 6 * (s - 1);           // Boiler_shape base of the boiler
        const double y = Burner_Axis[n];
        Set_BackColor(Drawing_Caption(c, counter, QStringLiteral("FO Burner %1").arg(n),
                                      X(700, 1550), y - 380, 1550, 300, Font, false, toLamp),
                      Casing_Fill);
        Block(c, "Boiler_shape", lamp + 3 + n, X(2320, 330), y - 380, 330, 330, Red, Shape::Circle);
        Set_BackColor(Named_Caption(c, QStringLiteral("FG_label"), burner,
                                    QStringLiteral("FG Burner"), X(700, 1550), y + 60, 1550, 300,
                                    Font, false, toLamp),
                      Casing_Fill);
        Block(c, "Boiler_shape", lamp + 1 + n, X(2320, 330), y + 50, 330, 330, Red, Shape::Circle);
        // Tips count from 0, one less than the burner number, to line up with the logicals read in
        // Timer1_Timer.
        Block(c, "Burner_tip", burner - 1, X(2760, 240), y - 75, 240, 150, Diesel_Oil);
        // Six pictures per register half lie on the same spot, one for each step 0 to 5, and the
        // picture set shows one at a time. The top half sits above the burner's axis, the bottom
        // half below it.
        for (int k = 0; k <= 5; ++k) {
            for (bool top : {true, false}) {
                auto *p = Make_Control<Mimic_Picture>(
                    c, QString::fromLatin1(top ? Register_Top_Name[burner]
                                               : Register_Bot_Name[burner]),
                    k);
                p->setKind(Mimic_Picture::Damper);
                p->setVertical(false);
                p->setStep(k);
                Place_Twips(p, X(3000, 450), top ? y - 520 : y + 40, 450, 480);
            }
        }
        value_box("F_air_burner", burner, 3950, y - 470, 1250, "Air flow to the burner");
        value_box("FFO_burner", burner, 3950, y - 160, 1250, "Fuel oil flow to the burner");
        value_box("Q_burn", burner, 3950, y + 150, 1250, "Heat release of the burner");
    }

    // Windbox, the duct from the air heater, and its values.
    Block(c, "Windbox_shape", s, X(3450, 400), 2900, 400, 4200, Air_Fill);
    // Ducts are numbered 11 to 13 for starboard and 21 to 23 for port; the cross-over duct takes
    // 30.
    Block(c, "Duct_shape", 10 * s + 1, X(3450, 2750), 6700, 2750, 400, Air_Fill);
    Drawing_Caption(c, counter, QStringLiteral("Air to Boiler Front and to Burner Registers"),
            X(3950, 2350), 2350, 2350, 560, Font, false, Qt::AlignLeft | Qt::AlignVCenter);
    value_box("PFD_windbox", s, 3950, 5990, 1250, "Windbox draught");
    value_box("TFD_windbox", s, 3950, 6310, 1250, "Windbox air temperature");
    value_box("FFD_sys", s, 3950, 7230, 1250, "Air flow to the boiler");

    // Rotary air heater with its motor and by-pass damper.
    Block(c, "Duct_shape", 10 * s + 2, X(5700, 500), 7000, 500, 3300, Air_Fill);
    Block(c, "Heater_shape", s, X(5300, 1300), 7250, 1300, 1500, Heater_Fill);
    Set_BackColor(Drawing_Caption(c, counter, QStringLiteral("Rotary Air Heater"), X(5300, 1300),
                                  7280, 1300, 420),
                  Heater_Fill);
    // Two frames of the rotor on one spot; Show_Air_Path alternates them to make it turn.
    for (int k = 0; k <= 1; ++k) {
        auto *p = Make_Control<Mimic_Picture>(c, QStringLiteral("Rotary_%1").arg(side), k);
        p->setKind(Mimic_Picture::Rotary);
        p->setStep(k);
        Place_Twips(p, X(5600, 700), 7850, 700, 700);
    }
    Block(c, "Duct_shape", 10 * s + 3, X(6600, 400), 7250, 400, 1500, Air_Fill);
    // Five blades from 0 to 90 degrees in steps of 22.5. The duct runs vertically, so blade 0 lies
    // across it, closed, and blade 4 along it, open. The angle changes sign on the port side to
    // lean the mirrored way.
    for (int k = 0; k <= 4; ++k)
        Blade(c, QStringLiteral("Heater_bypass_%1").arg(side), k, Mirror_X(s, 6800), 8000, 330,
              22.5 * k * (s == 1 ? 1 : -1));
    Drawing_Caption(c, counter, QStringLiteral("Air Heater By Pass Damper"), X(7050, 950), 7250, 950, 700,
            7.5, false, Qt::AlignLeft | Qt::AlignVCenter);
    auto *bypass = Add_Button(QStringLiteral("BYPASS_Air_heater"), s,
                              QStringLiteral("By-Passed"), X(7050, 950), 8050, 950, 330);
    Set_Font_Size(bypass, 7.5);
    connect(bypass, &QPushButton::clicked, this, [this, s] { BYPASS_Air_heater_Click(s); });

    const int motor = s + 1; // TamskPump1(2) starboard, (3) port
    // Pump_Numbers links a button's element to the model's pump number, and Pump_Button_Input
    // reads it on a click. The motor's pump control and its RUN and STOP buttons must share this
    // element.
    Pump_Numbers[motor] = s == 1 ? 31 : 32;
    auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), motor);
    Place_Twips(pump, X(4750, 420), 7750, 420, 420);
    pump->setVisible(false);
    Add_Pump_Button(Pump_Button::ON, motor, QStringLiteral("RUN"), X(3950, 750), 7650, 750, 300);
    Add_Pump_Button(Pump_Button::OFF, motor, QStringLiteral("STOP"), X(3950, 750), 8000, 750,
                    300);

    // FD damper, fan and its buttons.
    for (int k = 0; k <= 5; ++k) {
        // Picture 0 is built as well, which keeps element number and step equal.
        auto *p = Make_Control<Mimic_Picture>(c, QStringLiteral("FD_damper_%1").arg(side), k);
        p->setKind(Mimic_Picture::Damper);
        p->setStep(k);
        Place_Twips(p, X(5650, 600), 8950, 600, 600);
    }
    auto *pos = Make_Control<QLabel>(c, QStringLiteral("FD_position_label"), s);
    pos->setAlignment(Qt::AlignCenter);
    pos->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(pos, X(6300, 600), 9100, 600, 300);
    Set_Font_Size(pos, Font);
    Block(c, "FD_fan_shape", s, X(5450, 1000), 10200, 1000, 1000, RGB(225, 225, 225),
          Shape::Circle);
    Drawing_Caption(c, counter, QStringLiteral("FD Fan"), X(4300, 1100), 10230, 1100, 300, Font, true);
    value_box("FFD_fan", s, 3950, 10550, 1450, "Air flow of the fan");
    value_box("PFD_fan", s, 3950, 10880, 1450, "Fan discharge draught");
    const int fan = s - 1; // buttons 0 starboard, 1 port
    // The same pump numbers stand in Show_Fans, and the heaters' 31 and 32 in Show_Air_Path and
    // Show_Fans; change them together.
    Pump_Numbers[fan] = s == 1 ? 5 : 17;
    // SLOW is an ordinary button with its own handler, because a slow start needs a logical set
    // after the digital input.
    auto *slow = Add_Button(QStringLiteral("SLOW_FD"), fan, QStringLiteral("SLOW"), X(4750, 700),
                            11350, 700, 330);
    connect(slow, &QPushButton::clicked, this, [this, fan] { SLOW_FD_Click(fan); });
    Add_Pump_Button(Pump_Button::ON, fan, QStringLiteral("FAST"), X(5500, 700), 11350, 700, 330);
    Add_Pump_Button(Pump_Button::OFF, fan, QStringLiteral("STOP"), X(6250, 700), 11350, 700, 330);

    auto *damper = Add_Button(s == 1 ? QStringLiteral("Command6") : QStringLiteral("Command7"),
                              -1, QStringLiteral("Damper Control"), X(200, 1800), 11350, 1800,
                              330);
    // Gives code 3 for starboard and 4 for port, the codes Timer1_Timer compares to put the FD
    // dampers on yellow.
    connect(damper, &QPushButton::clicked, this, [this, s] { Damper_Control_Click(int16_t(s + 2)); });
}

void Forced_Draft::Build_Cross_Over()
{
    QWidget *c = TamskStretch1;
    int counter = 300;
    // The duct begins 6200 from either edge and is centred on W / 2 and 9900, where the blades
    // turn. Their angles fall by 20 degrees a step: blade 0 at 60, blade 3 at 0, blade 6 at -60.
    Block(c, "Duct_shape", 30, 6200, 9700, W - 2 * 6200, 400, Air_Fill);
    // Blade 0 leans to the starboard end, 3 lies open along the duct, 6 leans
    // to the port end.
    for (int k = 0; k <= 6; ++k)
        Blade(c, QStringLiteral("Cross_over"), k, W / 2, 9900, 420, 60 - 20 * k);
    Block(c, "Xover_motor_shape", -1, W / 2 - 200, 9150, 400, 400, RGB(225, 225, 225),
          Shape::Circle);
    Drawing_Caption(c, counter, QStringLiteral("Motor for Cross Over Damper"), W / 2 - 1500, 8600, 3000,
            520);
    // Element order is BOTH, STBD, PORT, though on the drawing BOTH stands in the middle. The
    // colour rows in Show_Cross_Over and the inputs in Xover_damper_Click use this same order.
    const char *const captions[3] = {"BOTH", "STBD", "PORT"};
    const double left[3] = {W / 2 - 350, W / 2 - 1100, W / 2 + 400};
    for (int i = 0; i <= 2; ++i) {
        auto *b = Add_Button(QStringLiteral("Xover_damper"), i, QString::fromLatin1(captions[i]),
                             left[i], 10300, 700, 330);
        connect(b, &QPushButton::clicked, this, [this, i] { Xover_damper_Click(i); });
    }
}

// ---------------------------------------------------------------------------
// Timer1

void Forced_Draft::Timer1_Timer()
{
    Refocus();
    // The FD dampers of the boiler whose air-flow faceplate is highlighted
    // stand on yellow.
    for (int s = 1; s <= 2; ++s) {
        const bool opaque = Opened_Controller_Code == (s == 1 ? 3 : 4);
        // The background goes on all steps of the damper, hidden ones too, so the highlight stays
        // when the damper moves to another picture.
        for (QWidget *w : m_fdDamper[s].Elements()) {
            // The cast is unchecked and relies on Build_Boiler making these elements as
            // Mimic_Picture.
            auto *p = static_cast<Mimic_Picture *>(w);
            p->setBackColor(Yellow);
            p->setBackStyle(opaque ? Mimic_Picture::BackOpaque : Mimic_Picture::BackTransparent);
        }
    }
    Show_Flames();
    for (int i = 1; i <= 4; ++i) {
        for (const char *name : {"F_air_burner", "FFO_burner", "Q_burn"}) {
            // Set at each refresh, so a change of Advanced_Mode shows without reloading the panel.
            if (Value_Box *b = Box(this, name, i))
                b->setVisible(Is_Set(Advanced_Mode));
        }
    }
    // Flips before Show_Air_Path reads it; a blinking button thus takes two refreshes for a full
    // cycle.
    Blink_Phase = !Blink_Phase;
    // Tips 0 to 3 follow logicals 15 to 18, where nonzero selects the heavy oil colour.
    for (int k = 0; k <= 3; ++k) {
        if (auto *tip = Control<Shape>(this, QStringLiteral("Burner_tip"), k))
            tip->setFillColor(STEAM_logicals[15 + k] != 0 ? Heavy_Oil : Diesel_Oil);
    }
    Show_Values();
    Show_Air_Path();
    Show_Cross_Over();
    Show_Fans();
}

void Forced_Draft::Show_Flames()
{
    auto *red = Control<Shape>(this, QStringLiteral("Red_shape"));
    auto *green = Control<Shape>(this, QStringLiteral("Green_shape"));
    // Falls back on the constants if a reference shape is not found, so the lamps still get a
    // colour.
    const int32_t lit = green ? green->FillColor() : Green;
    const int32_t dark = red ? red->FillColor() : Red;
    // The lamp numbers are those Build_Boiler hands out, and element is the burner number 1 to 4.
    // Gas and oil flames have separate flags, so both lamps of a burner can be lit together.
    const struct {
        int lamp;
        const int16_t *flags;
        int element;
    } lamps[] = {
        {2, Gas_Flame, 1}, {3, Gas_Flame, 2}, {4, FO_Flame, 1},  {5, FO_Flame, 2},
        {8, Gas_Flame, 3}, {9, Gas_Flame, 4}, {10, FO_Flame, 3}, {11, FO_Flame, 4},
    };
    for (const auto &l : lamps) {
        if (auto *s = Control<Shape>(this, QStringLiteral("Boiler_shape"), l.lamp))
            s->setFillColor(l.flags[l.element] != 0 ? lit : dark);
    }
}

void Forced_Draft::Show_Values()
{
    const bool si = Is_Set(SI_Units);
    for (int s = 1; s <= 2; ++s) {
        const Indices &v = Boiler_Values[s];
        Set_Text(this, "Oxygen", s, Value_Text(STEAM_reals[v.oxygen], "###0.0", "%"));
        if (Value_Box *o2 = Box(this, "Oxygen", s))
            o2->Show_Alarms();
        // The fans' and systems' flows in kg/s without the display factor,
        // or in lb/s from the factor's lb per hour.
        for (auto [name, index] : {std::pair{"FFD_fan", v.fan_flow}, {"FFD_sys", v.sys_flow}}) {
            // 1 kg/s is about 7936.6 lb/h; dividing by 3600 brings it to about 2.20 lb/s.
            const float f = STEAM_reals[index];
            Set_Text(this, name, s,
                     si ? Value_Text(f, "###0.0", " kg/s")
                        : Value_Text(Flow_Factor * f / 3600, "###0.00", " lb/s"));
        }
        // Draughts in inches of water from the model.
        for (auto [name, index] : {std::pair{"PFD_uptakes", v.uptakes}, {"PFD_econ_in", v.econ_in},
                                   {"PFD_furnace", v.furnace}, {"PFD_windbox", v.windbox},
                                   {"PFD_fan", v.fan}}) {
            // A draught of 2 inches reads 2 * 25.4 = 50.8, shown as 51 mmH20 in SI units, and 2.0
            // inH20 otherwise.
            const float d = STEAM_reals[index];
            Set_Text(this, name, s,
                     si ? Value_Text(d * 25.4, "##0", " mmH20") : Value_Text(d, "##0.0", " inH20"));
        }
        Set_Text(this, "TFD_windbox", s, Temperature_Text(STEAM_reals[v.windbox_t], "##0"));
        Set_Text(this, "T_Flue_gas", s, Temperature_Text(STEAM_reals[v.flue_t], "##0"));
    }
    for (int b = 1; b <= 4; ++b) {
        Set_Text(this, "Q_burn", b, Value_Text(STEAM_reals[Burner_Heat[b]], "####0", " kW"));
        const float air = STEAM_reals[Burner_Air[b]], oil = STEAM_reals[Burner_FO[b]];
        // Burner flows take three decimals in either unit system, where the fan and system flows
        // above take one or two.
        if (si) {
            Set_Text(this, "F_air_burner", b, Flow_Text(air, "###0.000"));
            Set_Text(this, "FFO_burner", b, Flow_Text(oil, "###0.000"));
        } else {
            Set_Text(this, "F_air_burner", b, Value_Text(Flow_Factor * air / 3600, "###0.000",
                                                         " lb/s"));
            Set_Text(this, "FFO_burner", b, Value_Text(Flow_Factor * oil / 3600, "###0.000",
                                                       " lb/s"));
        }
    }
}

void Forced_Draft::Show_Air_Path()
{
    for (int s = 1; s <= 2; ++s) {
        const Indices &v = Boiler_Values[s];
        // A running heater turns: its two frames alternate, from the state
        // the previous refresh decoded.
        const bool turning = Pump_State[s == 1 ? 31 : 32] == 3;
        // With frame 0 showing, the next refresh shows frame 1, and the one after finds frame 0
        // hidden and returns to it; a stopped heater rests on frame 0. isHidden tells the frame's
        // own setting, whereas isVisible would also be false while the whole panel is hidden.
        QWidget *first = m_rotary[s].Element(0);
        m_rotary[s].Show(turning && first && !first->isHidden() ? 1 : 0);

        if (auto *pos = Control<QLabel>(this, QStringLiteral("FD_position_label"), s))
            pos->setText(Value_Text(STEAM_reals[v.fd_damper], "##0", "%"));
        // The closed picture of an FD damper is never shown.
        m_fdDamper[s].Show(std::max<int16_t>(1, Air_VV_position(v.fd_damper)));

        const double x = STEAM_reals[v.bypass];
        // Blinks grey and yellow while the damper is between its ends. Above 9.5 the button stays
        // yellow; at 0.5 or less, or when the value is not a number, it stays grey.
        int32_t colour = Blink_Phase ? Grey : Yellow;
        if (x > 9.5)
            colour = Yellow;
        else if (x <= 0.5 || std::isnan(x))
            colour = Grey;
        Colour(this, "BYPASS_Air_heater", s, colour);
        // Steps of 2 pick the blade: 5 gives blade 2, 9 gives blade 4. A value that is not a
        // number fails each comparison and shows blade 0.
        m_bypassLines[s].Show(x > 8 ? 4 : x > 6 ? 3 : x > 4 ? 2 : x > 2 ? 1 : 0);
    }
    for (int b = 1; b <= 4; ++b) {
        // Passes the index of the register's value, not the value; both halves of the register
        // then take the same step.
        const int16_t k = Air_VV_position(Burner_Register[b]);
        m_registerTop[b].Show(k);
        m_registerBot[b].Show(k);
    }
}

void Forced_Draft::Show_Cross_Over()
{
    // Bands two units wide pick the blade, with a boundary value falling in the lower band. 0
    // gives blade 0, 6 gives blade 3 and 12 gives blade 6; at 4 the blade is 2 and the buttons
    // keep their colours.
    const double x = STEAM_reals[438];
    int blade = 0;
    if (x > 11)
        blade = 6;
    else if (x > 9)
        blade = 5;
    else if (x > 7)
        blade = 4;
    else if (x > 5)
        blade = 3;
    else if (x > 3)
        blade = 2;
    else if (x > 1)
        blade = 1;
    m_crossOver.Show(blade);
    // The buttons change at the three end positions only, so while the
    // damper travels the one of the position it left stays green.
    const int32_t *colours = nullptr;
    static const int32_t stbd[3] = {Grey, Green, Grey};
    static const int32_t both[3] = {Green, Grey, Grey};
    static const int32_t port[3] = {Grey, Grey, Green};
    // A value that is not a number also ends up as blade 0, so it is ruled out here to keep it
    // from turning STBD green.
    if (blade == 0 && !std::isnan(x))
        colours = stbd;
    else if (blade == 3)
        colours = both;
    else if (blade == 6)
        colours = port;
    // Null means the damper is between end positions, and the buttons are left as they are.
    if (colours) {
        for (int i = 0; i <= 2; ++i)
            Colour(this, "Xover_damper", i, colours[i]);
    }
}

void Forced_Draft::Show_Fans()
{
    const int16_t pumps[2] = {5, 17};
    for (int i = 0; i <= 1; ++i) {
        // The state character lies at 250 plus the pump number: 255 for the starboard fan, 267 for
        // the port one.
        const int16_t s = Decode_State_Char(State_Char(250 + pumps[i]));
        Pump_State[pumps[i]] = s;
        // Logical 12 belongs to the starboard fan, 13 to the port one. The flag matters only in
        // state 3, where it decides whether SLOW or FAST is lit.
        const bool slow = STEAM_logicals[12 + i] != 0;
        // State 0 is stopped and 3 is running. In other states neither branch applies, and the
        // buttons keep the colours of the last refresh that saw 0 or 3.
        if (s == 0) {
            Colour(this, "OFFpump", i, White);
            Colour(this, "ONpump", i, Grey);
            Colour(this, "SLOW_FD", i, Grey);
        } else if (s == 3) {
            Colour(this, "OFFpump", i, Grey);
            Colour(this, "ONpump", i, slow ? Grey : Green);
            Colour(this, "SLOW_FD", i, slow ? Slow_Green : Grey);
        }
    }
    // Pairs the heater motors' elements 2 and 3 with pumps 31 and 32, as entered in Pump_Numbers.
    Show_TamskPump_State(this, 2, 31);
    Show_TamskPump_State(this, 3, 32);
}

// ---------------------------------------------------------------------------
// Buttons

int16_t Forced_Draft::Pump_Button_Input(Pump_Button button, int index) const
{
    // An element without an entry yields pump 0, and the method then returns 0 for no input.
    // Standby returns 0 too, as this panel has no such button.
    const int16_t pump = Pump_Numbers.value(index, 0);
    if (pump == 0 || button == Pump_Button::SBY)
        return 0;
    // A fan's fast start is word 4 of its row; the heater motors run on the
    // usual START word.
    int word = int(button);
    // Elements 0 and 1 are the fans. Word 1 of a fan's row is its slow start, sent by
    // SLOW_FD_Click. STOP keeps the word given by its enumerator.
    if (button == Pump_Button::ON)
        word = index <= 1 ? 4 : 1;
    return Pump_DI_Table(word, pump);
}

void Forced_Draft::SLOW_FD_Click(int index)
{
    // Set before the checks, so a refused press asks for the refocus as well.
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || (index != 0 && index != 1))
        return;
    Send_PC_Digital_Input(Pump_DI_Table(1, Pump_Numbers.value(index)));
    // The slow flag follows the start a moment later; the model clears it.
    const int16_t logical = index == 0 ? 12 : 13;
    // The panel is the timer's context object, so Qt drops the call if the panel is destroyed
    // before the delay ends. The number is captured by value because the local is gone by then.
    QTimer::singleShot(Slow_Flag_Delay_ms, this, [logical] { Send_STEAM_Logical(logical, 255); });
}

void Forced_Draft::BYPASS_Air_heater_Click(int index)
{
    Refocus_Pending = true;
    // Only where the load made the buttons visible.
    if (!Gate_Open(Operator_Gate::Operator))
        return;
    // Starboard sends 7 and port 106; another index sends nothing.
    if (index == 1)
        Send_PC_Digital_Input(7);
    else if (index == 2)
        Send_PC_Digital_Input(106);
}

void Forced_Draft::Xover_damper_Click(int index)
{
    Refocus_Pending = true;
    // Through the command path, so that a press on a student station reaches
    // the plant and the exercise log as every other push button does.
    static const int16_t inputs[3] = {108, 107, 109};
    // BOTH sends 108, STBD 107 and PORT 109, so the inputs do not rise with the button number.
    if (index >= 0 && index <= 2)
        Send_PC_Digital_Input(inputs[index]);
}

void Forced_Draft::Damper_Control_Click(int16_t code)
{
    // Taken before the panels are hidden; the popup's position below is worked out from it.
    Popup_Caller_Left = CLng(Left_Of(this));
    Hide_All_Panels();
    Opened_Controller_Code = code;
    QWidget *PM = Load_Panel(QStringLiteral("Controller_PLANT_MASTER"));
    if (!PM)
        return;
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    // Without a host window of known width the screen's width serves, and a divisor of zero or
    // less is replaced by 2, which means the middle.
    const double hostW = host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips();
    const double D = Screen_Divisor > 0 ? Screen_Divisor : 2;
    auto *stretch = PM->findChild<TamskStretch *>(QStringLiteral("TamskStretch1"));
    const double S = stretch ? Get_Twips(stretch).Width : Width_Of(PM);
    // Centres the faceplate at hostW / D, shifted by how far this panel stands from the menu's
    // width. With hostW 30000, D 2, caller left and menu width both 4000 and S 10000, the left
    // edge is 15000 + 0 - 5000 = 10000.
    Set_Left(PM, hostW / D + (Popup_Caller_Left - Width_Of(Panel(QStringLiteral("Menus_form"))))
                     - S / 2);
    // Shown after it has been placed, so it does not appear in one spot and then jump.
    Show_And_Start(PM);
    Show_Combustion_Controllers();
}

// The way back from a faceplate to this panel: it adds the panel's name and hands on the faceplate
// and its code unchanged.
void Open_Combustion_Air_From_Faceplate(QWidget *faceplate, int16_t code)
{
    Open_Panel_From_Faceplate(faceplate, QStringLiteral("Forced_Draft"), code);
}
