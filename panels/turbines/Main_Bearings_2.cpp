/*
 * Draws the main turbines, reduction gearing and shaft line with their bearings, and keeps the
 * picture in step with the plant arrays. Form_Load runs the Build_ methods, which store the
 * widgets they make in members; Timer1_Timer uses those pointers unchecked, so building must come
 * first. The refresh colours the bearings by temperature, stretches the HP casing, shows the
 * turning gear, shaft lock and roll-over, and writes the shaft figures. The plant buttons only
 * send numbered digital inputs, and the picture follows once the arrays change. Bearing arrays
 * count from 1, and row 26 is a special case throughout.
 */
#include "Main_Bearings_2.h"

#include "Alarm_Set_Point_Opener.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Nearest.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

constexpr int32_t Black = RGB(0, 0, 0);
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Green = RGB(0, 255, 0);
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Pale_Red = RGB(255, 128, 128);
constexpr int32_t Casing_Fill = RGB(200, 200, 200);
constexpr int32_t Gear_Fill = RGB(170, 170, 185);
constexpr int32_t Shaft_Colour = RGB(64, 64, 64);
constexpr int32_t Steam = RGB(210, 0, 0);
constexpr int32_t Exhaust = RGB(130, 60, 210);
constexpr int32_t Lamp_Off = RGB(96, 96, 96);

// The shaft lines (design twips): HP train, LP train, the output shaft.
constexpr double HP_Y = 2150;
constexpr double LP_Y = 6100;
constexpr double Out_Y = 4100;
// The HP casing as designed, before it grows.
constexpr double Casing_Left = 2000, Casing_Top = 1500, Casing_W = 2500, Casing_H = 1300;
constexpr double Foot_W = 700, Foot_H = 330;
constexpr double Arrow_W = 420;

// The bearing rows: name (List_lbl) and the tool-tip of the number on the
// drawing, as the system gives them.
struct Row {
    const char *name;
    const char *tip;
};
// Indexed by bearing number, so entry 0 is a filler that the loops skip by starting at 1. The
// order must match Places and the array offsets used in Show_Bearings; moving a row here alone
// would put a name beside another bearing's temperature.
constexpr Row Rows_Table[Main_Bearings_2::Rows + 1] = {
    {nullptr, nullptr},
    {"1. HP Turbine Fwd", "HP Turbine Fwd"},
    {"2. HP Thrust Brg", "HP Thrust Bearing"},
    {"3. HP Turbine Aft", "HP Turbine Aft"},
    {"4. HP Pinion Fwd", "HP Turbine Fwd"},
    {"5. HP Pinion Aft", "HP Pinion Aft"},
    {"6. HP First Redn Gear Fwd", "HP First Redn Fwd"},
    {"7. HP First Redn Gear Aft", "HP First Redn Aft"},
    {"8. HP Second Redn Pinion Fwd", "HP First Redn Pinion Fwd"},
    {"9. HP Second Redn Pinion Aft", "HP First Redn Pinion Aft"},
    {"10. Bull Wheel Fwd", "Bull Wheel Fwd"},
    {"11. Bull Wheel Aft", "Bull Wheel Aft"},
    {"12. Main Thrust Brg Ahead", "Main Thrust Brg ahead"},
    {"13. Main Thrust Brg Astern", "Main Thrust Brg Astern"},
    {"14. LP Turbine Fwd", "LP Turbine Fwd"},
    {"15. LP Turbine Aft", "LP Turbine Aft"},
    {"16. LP Thrust Astern", "LP Thrust Astern"},
    {"17. LP Thrust Ahead", "LP Thrust Ahead"},
    {"18. LP Pinion Fwd", "LP Pinion Fwd"},
    {"19. LP Pinion Aft", "LP Pinion Aft"},
    {"20. LP First Redn Gear Fwd", "LP First Redn Fwd"},
    {"21. LP First Redn Gear Aft", "LP First Redn Aft"},
    {"22. LP Second Redn Pinion Fwd", "LP First Redn Pinion"},
    {"23. LP Second Redn Pinion Aft", "LP First Redn Pinion Aft"},
    {"24. Line Shaft", "Line Shaft"},
    {"25. Stern Tube Brg", "Stern Tube Brg"},
    {"LO Cooler Outlet", "HP Thrust Bearing"},
};

// Where each bearing stands on the drawing.
struct Place {
    double x, y;
};
// Centres of the bearings, in the order of Rows_Table. Entry 26 is not a bearing of its own: it
// stands at 1050 on the HP shaft, beside bearing 2 at 750, and is drawn as a second part of it.
constexpr Place Places[Main_Bearings_2::Rows + 1] = {
    {0, 0},
    {1450, HP_Y},  {750, HP_Y},    {4850, HP_Y},   {6000, HP_Y},   {6800, HP_Y},
    {6000, 2900},  {6800, 2900},   {7500, 2900},   {8300, 2900},   {7400, Out_Y},
    {9100, Out_Y}, {9900, Out_Y},  {10350, Out_Y}, {1450, LP_Y},   {4850, LP_Y},
    {650, LP_Y},   {1000, LP_Y},   {6000, LP_Y},   {6800, LP_Y},   {6000, 5300},
    {6800, 5300},  {7500, 5300},   {8300, 5300},   {10900, Out_Y}, {11450, Out_Y},
    {1050, HP_Y},
};

float R(int16_t n)
{
    return STEAM_reals[n];
}

// Border and fill take the same colour, so a shape filled this way shows no outline of its own.
void Fill(Shape *s, int32_t colour)
{
    s->setFillColor(colour);
    s->setBorderColor(colour);
}

void Copy_Colours(const Shape *from, Shape *to)
{
    to->setFillColor(from->FillColor());
    to->setBorderColor(from->BorderColor());
}

} // namespace

Main_Bearings_2::Main_Bearings_2()
    : Mimic_Panel(QStringLiteral("Main_Bearings_2"), QStringLiteral("Main Bearings"), Interval)
{
    // No real level is negative, so -1 makes the first refresh see a change on each bearing and
    // colour it, even one at level 0.
    m_level.fill(-1);
}

// Maps 0 to 200 degC onto the levels 0 to 63, rounding down: 100 degC gives 31.5 and so level 31.
// One level spans a little over 3 degrees, which keeps small temperature changes from causing a
// redraw.
int Main_Bearings_2::Colour_Level(float celsius)
{
    // The top level is reached only at 200 and is held above it, so the red in Level_Colour cannot
    // pass 4 * 63 = 252 and stays within a colour byte.
    if (celsius >= 200)
        return 63;
    // Written as a negated comparison so that NaN also ends here as level 0; with "celsius <= 0"
    // it would fall through to the conversion to int, which is undefined for NaN.
    if (!(celsius > 0))
        return 0;
    return int(std::floor(double(celsius) * 63 / 200));
}

// From black at level 0 to bright red at level 63; level 31 gives a red of 124. The argument must
// come from Colour_Level, which keeps it in range.
int32_t Main_Bearings_2::Level_Colour(int level)
{
    return RGB(4 * level, 0, 0);
}

// ---------------------------------------------------------------------------
// Drawing helpers

QLabel *Main_Bearings_2::Caption(const QString &text, double l, double t, double w, double h,
                                 double points, bool bold)
{
    // The running number makes each caption a new element of the Label array. The labels inside
    // Frame1 draw from the same counter, so the order of the Build_ calls fixes the numbers, and a
    // caption added early shifts the later ones.
    return Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++, text, l, t, w, h,
                         points, bold, Qt::AlignCenter);
}

QPushButton *Main_Bearings_2::Button(QWidget *parent, const char *name, int index,
                                     const char *caption, double l, double t, double w, double h)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name), index);
    b->setText(QString::fromLatin1(caption));
    b->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(b, l, t, w, h);
    Set_Font_Size(b, 8);
    Set_BackColor(b, Grey);
    return b;
}

Shape *Main_Bearings_2::Lamp(QWidget *parent, const char *name, int index, int32_t colour,
                             double l, double t)
{
    Shape *s = Drawing_Shape(parent, QString::fromLatin1(name), index, Shape::Circle, colour, l,
                             t, 300, 300);
    s->setProperty("vbType", QStringLiteral("Image"));
    return s;
}

QGroupBox *Main_Bearings_2::Frame(const char *name, const char *title, double l, double t,
                                  double w, double h)
{
    auto *frame = Make_Control<QGroupBox>(TamskStretch1, QString::fromLatin1(name));
    frame->setTitle(QString::fromLatin1(title));
    frame->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(frame, l, t, w, h);
    Set_Font_Size(frame, 8);
    return frame;
}

void Main_Bearings_2::Shaft(double x1, double y, double x2)
{
    auto *l = Make_Control<Line>(TamskStretch1, QStringLiteral("Shaft_line"), m_shaft++);
    l->setBorderColor(Shaft_Colour);
    l->setBorderWidth(4);
    l->setEnds(x1, y, x2, y);
}

// Draws a bearing as two pads around the shaft centre y, with its number above. The pads cover y -
// 190 to y - 30 and y + 30 to y + 190, which leaves a 60 twip gap for the shaft: on the HP line at
// 2150 the gap runs from 2120 to 2180.
void Main_Bearings_2::Add_Bearing(int i, double x, double y, const char *number, const char *tip)
{
    m_a[i] = Drawing_Shape(TamskStretch1, QStringLiteral("Bearing_A"), i, Shape::Rectangle, Black,
                           x - 100, y - 190, 200, 160);
    m_b[i] = Drawing_Shape(TamskStretch1, QStringLiteral("Bearing_B"), i, Shape::Rectangle, Black,
                           x - 100, y + 30, 200, 160);
    // Black is also the colour of level 0, so a bearing looks cold until the first refresh gives
    // it a reading.
    Fill(m_a[i], Black);
    Fill(m_b[i], Black);
    QLabel *n = Drawing_Label(TamskStretch1, QStringLiteral("Bearing_lbl"), i,
                              QString::fromLatin1(number), x - 200, y - 440, 400, 240, 8, true,
                              Qt::AlignCenter);
    n->setToolTip(QString::fromLatin1(tip));
}

// ---------------------------------------------------------------------------
// Form_Load

void Main_Bearings_2::Form_Load()
{
    Caption(QStringLiteral("Main Bearings"), 200, 80, 3600, 420, 14, true)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The order matters for the result: shapes and captions are numbered as they are made, and the
    // rights step at the end looks up by name frames and buttons that Build_Turning_Gear must
    // already have created.
    Build_Turbines();
    Build_Gearing_And_Shaft();
    Build_Rows();
    Build_Turning_Gear();
    Build_Readouts();
    Make_dummybox();

    // The frames by rights: an instructor or a part-task trainer works the
    // turning gear and its motor.
    const bool rights = Gate_Open(Operator_Gate::Operator);
    for (const char *name : {"Frame2"})
        if (QWidget *w = Control<QWidget>(this, QString::fromLatin1(name)))
            w->setVisible(rights);
    // Without rights these three are left as they were built; the branch only ever shows them and
    // never hides them.
    if (rights)
        for (const char *name : {"TURN_IN", "Turn_OUT", "Frame1"})
            if (QWidget *w = Control<QWidget>(this, QString::fromLatin1(name)))
                w->setVisible(true);
}

void Main_Bearings_2::Build_Turbines()
{
    QWidget *c = TamskStretch1;
    // The HP turbine on its sliding foot, the steam coming in from above.
    m_hp = Drawing_Shape(c, QStringLiteral("HP_OLE"), -1, Shape::RoundedRectangle, Casing_Fill,
                         Casing_Left, Casing_Top, Casing_W, Casing_H);
    m_hp->setBorderWidth(2);
    m_hp->setProperty("vbType", QStringLiteral("OLE"));
    m_hp->setToolTip(QStringLiteral("HP Turbine casing"));
    // The design size is kept because Show_Casing works out each new position from it. Starting
    // from the present size instead would add the growth again at each change.
    m_casingWidth = Casing_W;
    m_casingLeft = Casing_Left;
    Caption(QStringLiteral("HP Turbine"), 2600, 1650, 1700, 280, 9, true);
    Caption(QStringLiteral("Casing"), 2600, 2400, 1700, 260)->setVisible(false);
    // Half its own width in from the casing's left edge: 2000 + 350 = 2350. Show_Casing uses the
    // same rule, so the foot does not jump when the casing first moves.
    m_foot = Drawing_Shape(c, QStringLiteral("FOOT_OLE"), -1, Shape::Rectangle, Gear_Fill,
                           Casing_Left + Foot_W / 2, Casing_Top + Casing_H, Foot_W, Foot_H);
    m_foot->setProperty("vbType", QStringLiteral("OLE"));
    Caption(QStringLiteral("Sliding Foot"), 1900, 3180, 1600, 250);

    auto *arrow = Make_Control<Mimic_Picture>(c, QStringLiteral("Arrow_875"));
    arrow->setKind(Mimic_Picture::Arrow);
    arrow->setStep(3);
    arrow->setLineColor(Steam);
    arrow->setProperty("vbType", QStringLiteral("Image"));
    Place_Twips(arrow, Casing_Left - Arrow_W / 4, 850, Arrow_W, Arrow_W);
    m_arrow = arrow;
    m_line875 = Make_Control<Line>(c, QStringLiteral("LINE_875"));
    m_line875->setBorderColor(Steam);
    m_line875->setBorderWidth(3);
    // The middle of the arrow: 2000 - 105 + 210 = 2105. The line drops from the arrow's lower edge
    // at 850 + 420 = 1270 to the casing top at 1500, and Show_Casing moves both by the same sums.
    const double x = Casing_Left - Arrow_W / 4 + Arrow_W / 2;
    m_line875->setEnds(x, 850 + Arrow_W, x, Casing_Top);
    Caption(QStringLiteral("875 psi Steam"), 2100, 900, 1500, 250)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The bleeds.
    int bleed = 0;
    Drawing_Pipe(c, QStringLiteral("Bleed_line"), bleed, Steam, 2, {3800, 2800, 3800, 3350});
    Caption(QStringLiteral("HP Bleed"), 3300, 3380, 1000, 250);

    // The cross-over from the HP exhaust down to the LP turbine, marked by
    // the oval between the two pipe ends.
    m_hpPipe = Make_Control<Line>(c, QStringLiteral("HP_pipe"));
    m_hpPipe->setBorderColor(Exhaust);
    m_hpPipe->setEnds(4300, 2800, 4300, 5200);
    m_hpPipe->setVisible(false);
    m_lpPipe = Make_Control<Line>(c, QStringLiteral("LP_pipe"));
    m_lpPipe->setBorderColor(Exhaust);
    m_lpPipe->setBorderWidth(3);
    m_lpPipe->setEnds(4550, 2800, 4550, 5200);
    // Its width is drawn by the first refresh.
    m_oval = Drawing_Shape(c, QStringLiteral("oval_shape"), -1, Shape::Oval, Exhaust, 4300, 3800,
                           15, 500);
    m_oval->setFillStyle(Shape::FillTransparent);
    m_oval->setBorderColor(Exhaust);
    m_oval->setBorderWidth(2);
    Caption(QStringLiteral("Cross Over Pipe"), 4700, 3700, 1000, 500)->setWordWrap(true);

    // The LP turbine with the astern turbine in its aft end, exhausting into
    // the condenser below.
    Drawing_Shape(c, QStringLiteral("LP_OLE"), -1, Shape::RoundedRectangle, Casing_Fill, 1800,
                  5200, 2900, 1700)
        ->setBorderWidth(2);
    Caption(QStringLiteral("LP Turbine"), 1900, 5350, 1700, 280, 9, true);
    Drawing_Shape(c, QStringLiteral("Astern_OLE"), -1, Shape::Rectangle, Gear_Fill, 3700, 5500,
                  900, 1250);
    Caption(QStringLiteral("Astern Turbine"), 3720, 6350, 860, 400, 7)->setWordWrap(true);
    Drawing_Pipe(c, QStringLiteral("Bleed_line"), bleed, Exhaust, 2, {2200, 6900, 2200, 7350});
    Caption(QStringLiteral("LP Bleed"), 700, 7000, 1400, 250);
    Drawing_Shape(c, QStringLiteral("Condenser_OLE"), -1, Shape::RoundedRectangle,
                  RGB(210, 225, 240), 2600, 7350, 2100, 600);
    Caption(QStringLiteral("Main Condenser"), 2650, 7500, 2000, 280, 8, true);
    Drawing_Pipe(c, QStringLiteral("Bleed_line"), bleed, Exhaust, 3, {3650, 6900, 3650, 7350});

    // HP shaft: thrust, forward and aft bearings; LP shaft likewise.
    Shaft(450, HP_Y, 7100);
    Shaft(450, LP_Y, 7100);
}

void Main_Bearings_2::Build_Gearing_And_Shaft()
{
    QWidget *c = TamskStretch1;
    // The double-reduction gear case, its trains and the bull wheel.
    Shape *box = Drawing_Shape(c, QStringLiteral("Gear_case"), -1, Shape::Rectangle,
                               RGB(228, 228, 228), 5600, 1300, 4000, 5600);
    box->setBorderWidth(2);
    const struct {
        double l, t, w, h;
    } gears[] = {{6250, 1850, 300, 600},  {6250, 2500, 300, 800},  {7750, 2500, 300, 800},
                 {7900, 3100, 700, 2000}, {6250, 4900, 300, 800},  {7750, 4900, 300, 800},
                 {6250, 5800, 300, 600}};
    // Taken by reference because the element number comes from the address: &g - gears is the
    // place in the array. With a copy of the element the subtraction would have no meaning.
    for (const auto &g : gears)
        Drawing_Shape(c, QStringLiteral("Gear"), int(&g - gears), Shape::RoundedRectangle,
                      Gear_Fill, g.l, g.t, g.w, g.h);
    Shaft(5700, 2900, 8600);
    Shaft(5700, 5300, 8600);
    Shaft(7000, Out_Y, 11900);
    // The propeller at the end of the line.
    Drawing_Shape(c, QStringLiteral("Propeller"), -1, Shape::Oval, RGB(180, 140, 60), 11850,
                  Out_Y - 500, 200, 1000);
    Caption(QStringLiteral("Thrust"), 9700, 4500, 900, 250, 7);

    for (int i = 1; i <= Rows; ++i) {
        // Entry 26 repeats bearing 2, so it carries the number 2 on the drawing; the list beside
        // the drawing uses row 26 for the LO cooler outlet instead.
        const bool copy = i == 26;
        // The temporary byte array lives until the call returns, which is long enough because
        // Add_Bearing turns the text into a QString at once. Storing the pointer for later use
        // would leave it dangling.
        Add_Bearing(i, Places[i].x, Places[i].y,
                    copy ? "2" : QByteArray::number(i).constData(), Rows_Table[i].tip);
    }
    // The collars of the main thrust bearing, ahead and astern.
    m_c12 = Drawing_Shape(c, QStringLiteral("Bearing_C"), 12, Shape::Rectangle, Black,
                          Places[12].x + 110, Out_Y - 300, 80, 600);
    m_c13 = Drawing_Shape(c, QStringLiteral("Bearing_C"), 13, Shape::Rectangle, Black,
                          Places[13].x - 190, Out_Y - 300, 80, 600);
    Fill(m_c12, Black);
    Fill(m_c13, Black);
}

void Main_Bearings_2::Build_Rows()
{
    constexpr double Top = 700, Step = 290, Name_L = 12250, Value_L = 15000;
    for (int i = 1; i <= Rows; ++i) {
        // Rows are 290 twips apart, and row 26 is set off by a further 150: row 25 lies at 700 +
        // 290 * 24 = 7660 and row 26 at 700 + 290 * 25 + 150 = 8100.
        const double y = Top + Step * (i - 1) + (i == 26 ? 150 : 0);
        Drawing_Label(TamskStretch1, QStringLiteral("List_lbl"), i,
                      QString::fromLatin1(Rows_Table[i].name), Name_L, y, 2700, 260, 8);
        auto *v = Make_Control<Click_Label>(TamskStretch1, QStringLiteral("Param_lbl"), i);
        v->setText(QStringLiteral("xxx") + Degree_Sign + QStringLiteral("C"));
        v->setAlignment(Qt::AlignCenter);
        v->setFont(QFont(QStringLiteral("Arial")));
        Set_BackStyle(v, Back_Style::Opaque);
        v->setFrameShape(QFrame::Box);
        Place_Twips(v, Value_L, y, 950, 260);
        Set_Font_Size(v, 8);
        // Rows 1 to 25 have an alarm state and open the set-point window, so they get the hand
        // cursor and a green ground. Row 26 has neither: Param_lbl_Click ignores it and
        // Show_Bearings does not colour it.
        if (i < 26) {
            v->setCursor(Qt::PointingHandCursor);
            Set_BackColor(v, Green);
        }
        connect(v, &Click_Label::Click, this, [this, i] { Param_lbl_Click(i); });
        m_value[i] = v;
    }
    // Spare labels of the design: hidden, or above the top edge.
    for (int i : {0, 27, 28}) {
        auto *v = Make_Control<Click_Label>(TamskStretch1, QStringLiteral("Param_lbl"), i);
        Place_Twips(v, Value_L, i == 28 ? -360 : Top, 950, 260);
        v->setVisible(i == 28);
        connect(v, &Click_Label::Click, this, [this, i] { Param_lbl_Click(i); });
    }
}

void Main_Bearings_2::Build_Turning_Gear()
{
    QWidget *c = TamskStretch1;
    // The gear wheel on the LP pinion's aft end, drawn engaged (2 of IN) or
    // swung clear (2 of OUT), and its drive from the motor.
    m_gearIn[2] = Drawing_Shape(c, QStringLiteral("Turning_gear_IN"), 2, Shape::Circle,
                                RGB(90, 150, 90), 7050, 6900, 500, 500);
    m_gearIn[2]->setProperty("vbType", QStringLiteral("Image"));
    m_gearOut[2] = Drawing_Shape(c, QStringLiteral("Turning_gear_OUT"), 2, Shape::Circle,
                                 RGB(160, 160, 160), 7050, 7300, 500, 500);
    m_gearOut[2]->setProperty("vbType", QStringLiteral("Image"));
    m_gearLine = Make_Control<Line>(c, QStringLiteral("Turning_gear_line"));
    m_gearLine->setBorderColor(RGB(0, 120, 0));
    m_gearLine->setBorderWidth(3);
    m_gearLine->setEnds(7300, 6900, 7300, 6400);
    Caption(QStringLiteral("Turning Gear"), 7600, 7050, 1300, 260);

    // The shaft lock on the output shaft: the pins in (red) or drawn clear
    // (green).
    for (int k = 0; k < 2; ++k) {
        const double x = 9350 + 180 * k;
        m_lockShapes[k] = Drawing_Shape(c, QStringLiteral("Shaft_locked"), k, Shape::Rectangle,
                                        Red, x, Out_Y - 330, 90, 660);
        m_unlockShapes[k] = Drawing_Shape(c, QStringLiteral("Shaft_un_locked"), k,
                                          Shape::Rectangle, Green, x, Out_Y - 680 + 1000 * k, 90,
                                          340);
    }
    m_locked = Drawing_Label(c, QStringLiteral("Shaft_locked_lbl"), -1,
                             QStringLiteral("Shaft Locked"), 8900, 4950, 1500, 260, 8, true,
                             Qt::AlignCenter);
    Set_ForeColor(m_locked, Red);
    m_unlocked = Drawing_Label(c, QStringLiteral("Shaft_un_locked_lbl"), -1,
                               QStringLiteral("Shaft Un-Locked"), 8800, 4950, 1700, 260, 8, true,
                               Qt::AlignCenter);
    Set_ForeColor(m_unlocked, RGB(0, 150, 0));

    // Frame1: the gear IN and OUT with their lamps.
    QGroupBox *f1 = Frame("Frame1", "Turning Gear", 300, 8500, 3000, 1500);
    auto *in = Button(f1, "TURN_IN", -1, "IN", 200, 350, 900, 400);
    connect(in, &QPushButton::clicked, this, [this] { TURN_IN_Click(); });
    auto *out = Button(f1, "Turn_OUT", -1, "OUT", 200, 900, 900, 400);
    connect(out, &QPushButton::clicked, this, [this] { Turn_OUT_Click(); });
    // Each lamp is a pair of circles on the same spot, element 0 dark and element 1 lit.
    // Show_Turning_Gear switches their visibility and does not recolour them.
    for (int k = 0; k < 2; ++k) {
        m_gearIn[k] = Lamp(f1, "Turning_gear_IN", k, k ? Green : Lamp_Off, 1350, 400);
        m_gearOut[k] = Lamp(f1, "Turning_gear_OUT", k, k ? Yellow : Lamp_Off, 1350, 950);
    }
    Drawing_Label(f1, QStringLiteral("Label"), m_caption++, QStringLiteral("IN"), 1750, 400, 600,
                  300, 8, true);
    Drawing_Label(f1, QStringLiteral("Label"), m_caption++, QStringLiteral("OUT"), 1750, 950,
                  600, 300, 8, true);

    // Frame2: the turning-gear motor, pump 28.
    Pump_Numbers[0] = 28;
    QGroupBox *f2 = Frame("Frame2", "Turning Gear", 3500, 8500, 2600, 1500);
    auto *motor = Make_Control<DeviVuzPump>(f2, QStringLiteral("TamskPump1"), 0);
    motor->setToolTip(QStringLiteral("Turning gear motor"));
    Place_Twips(motor, 200, 400, 800, 800);
    auto *start = Button(f2, "ONpump", 0, "START", 1200, 350, 1200, 380);
    connect(start, &QPushButton::clicked, this, [this] { ONpump_Click(0); });
    auto *stop = Button(f2, "OFFpump", 0, "STOP", 1200, 800, 1200, 380);
    connect(stop, &QPushButton::clicked, this, [this] { OFFpump_Click(0); });
    auto *sby = Button(f2, "sbyPUMP", 0, "S/B", 1200, 1050, 1200, 380);
    sby->setVisible(false);
    connect(sby, &QPushButton::clicked, this, [this] { sbyPUMP_Click(0); });

    // Frame3: the shaft roll-over.
    QGroupBox *f3 = Frame("Frame3", "Shaft Roll-over", 6300, 8500, 2300, 1500);
    // Index 1 sets these buttons apart from the motor's buttons of the same names in Frame2, which
    // have index 0. The shared handlers tell the two frames apart by that index alone.
    m_rollOn = Button(f3, "ONpump", 1, "ON", 200, 350, 900, 400);
    connect(m_rollOn, &QPushButton::clicked, this, [this] { ONpump_Click(1); });
    m_rollOff = Button(f3, "OFFpump", 1, "OFF", 1200, 350, 900, 400);
    connect(m_rollOff, &QPushButton::clicked, this, [this] { OFFpump_Click(1); });
    m_rollAuto = Button(f3, "sbyPUMP", 1, "AUTO", 650, 900, 1000, 400);
    connect(m_rollAuto, &QPushButton::clicked, this, [this] { sbyPUMP_Click(1); });
}

void Main_Bearings_2::Build_Readouts()
{
    QGroupBox *frame = Frame("Shaft_frame", "Main Shaft", 8800, 8500, 2600, 1500);
    const char *const names[3] = {"Shaft_rpm", "Shaft_kW", "Shaft_shp"};
    const char *const design[3] = {"xxx rpm", "xxxxx kW", "xxxxx shp"};
    QLabel *labels[3] = {};
    // The order of the names must match the three members assigned below, since the labels are
    // told apart only by their place in the array.
    for (int k = 0; k < 3; ++k) {
        labels[k] = Drawing_Label(frame, QString::fromLatin1(names[k]), -1,
                                  QString::fromLatin1(design[k]), 150, 300 + 370 * k, 2300, 340,
                                  10, true, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_rpm = labels[0];
    m_kw = labels[1];
    m_shp = labels[2];

    auto *lo = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("LO"), 12250, 9300, 1200,
                          450);
    lo->setToolTip(QStringLiteral("Lubricating Oil and Purifier System"));
    connect(lo, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// ---------------------------------------------------------------------------
// Refresh

TwipsRect Main_Bearings_2::Design(QWidget *w) const
{
    return TamskStretch1->designRect(w);
}

// Turns design twips into the window's present scale. At a horizontal scale of 0.5, a design left
// edge of 1900 is placed at 950. Callers read with Design, change the rectangle and write it back
// here, so the scale is applied once.
void Main_Bearings_2::Place_Design(QWidget *w, const TwipsRect &r) const
{
    const double sx = TamskStretch1->scaleX(), sy = TamskStretch1->scaleY();
    Set_Twips(w, {r.Left * sx, r.Top * sy, r.Width * sx, r.Height * sy});
}

// The lower bound is negative when the casing is wider than the least width, so the casing may
// also shrink below its design size. It guarantees that m_casingWidth plus the result is never
// less than Least_Casing_Width.
int Main_Bearings_2::Foot_Value() const
{
    // Beyond these bounds a foot value would overflow the Integer or leave the
    // casing narrower than one pixel.
    const int lo = Least_Casing_Width - int(m_casingWidth);
    return Nearest_In(R(143), lo, std::numeric_limits<int16_t>::max());
}

void Main_Bearings_2::Timer1_Timer()
{
    Refocus();                        // 1
    Show_Roll_Over();                 // 2
    Show_Lock();                      // 3
    const int foot = Foot_Value();    // 4
    // The foot value is a whole number, so changes too small to alter it move nothing. Show_Casing
    // repositions five shapes, and this test spares that work on refreshes where the casing stands
    // still.
    if (foot != m_lastFoot) {         // 5
        m_lastFoot = foot;
        Show_Casing(foot);
    }
    Show_Turning_Gear();              // 6
    Show_Shaft();                     // 7
    // Row 26 is written here because Show_Bearings covers only rows 1 to 25, whose readings lie
    // side by side in the array.
    m_value[26]->setText(Temperature_Text(R(206), QStringLiteral("##0"))); // 8
    Show_Bearings();                  // 9, 10
    Show_TamskPump_State(this, 0, 28); // 11
}

void Main_Bearings_2::Show_Roll_Over()
{
    const bool running = STEAM_logicals[137] != 0;
    Set_BackColor(m_rollOn, running ? RGB(0, 255, 0) : Grey);
    Set_BackColor(m_rollOff, running ? Grey : Pale_Red);
    // AUTO is lit from its own flag, so it can be yellow whether the roll-over is running or
    // stopped, while ON and OFF exclude each other.
    Set_BackColor(m_rollAuto, STEAM_logicals[138] != 0 ? Yellow : Grey);
}

void Main_Bearings_2::Show_Lock()
{
    const bool locked = STEAM_logicals[132] != 0;
    m_locked->setVisible(locked);
    m_unlocked->setVisible(!locked);
    for (int k = 0; k < 2; ++k) {
        m_lockShapes[k]->setVisible(locked);
        m_unlockShapes[k]->setVisible(!locked);
    }
}

void Main_Bearings_2::Show_Casing(int foot)
{
    // One twip a degree: the casing grows to the left, its right edge stays.
    // In design twips, whatever the window's present scale.
    TwipsRect hp = Design(m_hp);
    // Left edge and width change by the same amount, which keeps the right edge fixed: a foot
    // value of 100 gives left 1900 and width 2600, and the sum stays 4500.
    hp.Left = m_casingLeft - foot;
    hp.Width = m_casingWidth + foot;
    Place_Design(m_hp, hp);
    TwipsRect f = Design(m_foot);
    // Foot, arrow and steam line are all placed from the new casing edge, so hp.Left must be set
    // first. For a foot value of 100 they go to 2250, 1795 and 2005.
    f.Left = f.Width / 2 + hp.Left;
    Place_Design(m_foot, f);
    TwipsRect a = Design(m_arrow);
    a.Left = hp.Left - a.Width / 4;
    Place_Design(m_arrow, a);
    TwipsRect pipe = Design(m_line875);
    pipe.Left = a.Left + a.Width / 2;
    pipe.Width = 0; // vertical under the arrow
    Place_Design(m_line875, pipe);
    const double hpX = Design(m_hpPipe).Left, lpX = Design(m_lpPipe).Left;
    TwipsRect o = Design(m_oval);
    o.Left = hpX;
    // The width is the distance between the two pipes, 4550 - 4300 = 250 as designed. If the pipes
    // should ever coincide or swap sides, 15 replaces a zero or negative width.
    o.Width = lpX > hpX ? lpX - hpX : 15;
    Place_Design(m_oval, o);
}

void Main_Bearings_2::Show_Turning_Gear()
{
    // One flag drives all seven shapes. Engaged shows the wheel at its upper place, the drive
    // line, the lit IN lamp and the dark OUT lamp; otherwise the other three are shown, so exactly
    // one of each pair is visible.
    const bool in = STEAM_logicals[94] != 0;
    m_gearLine->setVisible(in);
    m_gearIn[1]->setVisible(in);
    m_gearIn[2]->setVisible(in);
    m_gearOut[0]->setVisible(in);
    m_gearIn[0]->setVisible(!in);
    m_gearOut[1]->setVisible(!in);
    m_gearOut[2]->setVisible(!in);
}

void Main_Bearings_2::Show_Shaft()
{
    m_rpm->setText(Format(R(80), QStringLiteral("##0")) + QStringLiteral(" rpm"));
    // The power summed in single precision, the divisor in double.
    float p = 0;
    // Five power readings are added, 797 to 801 with both ends included, and the sum is taken as
    // kW. The second figure divides it by 0.746, so 7460 kW is shown as 10000 shp.
    for (int16_t n = 797; n <= 801; ++n)
        p += R(n);
    m_kw->setText(Format(p, QStringLiteral("#####0")) + QStringLiteral(" kW"));
    m_shp->setText(Format(double(p) / 0.746, QStringLiteral("#####0")) + QStringLiteral(" shp"));
}

void Main_Bearings_2::Show_Bearings()
{
    for (int i = 1; i <= 25; ++i) {
        // The offsets tie a bearing number to the arrays: bearing 1 reads real 90 and logical 65,
        // bearing 25 reads real 114 and logical 89.
        const float t = R(int16_t(i + 89));
        m_value[i]->setText(Temperature_Text(t, QStringLiteral("##0")));
        // The background of the number follows the alarm flag and is set before the level test
        // below, so an alarm shows even when the temperature has not moved to another level.
        Set_BackColor(m_value[i], VRX_logicals[i + 64] != 0 ? Red : Green);
        // The colour scale is in degC whatever the display units.
        const int level = Colour_Level(t);
        // Skips the repainting of the pads while the level is unchanged; the text and the alarm
        // colour above are still renewed each time.
        if (level == m_level[i])
            continue;
        m_level[i] = level;
        Fill(m_a[i], Level_Colour(level));
        Fill(m_b[i], Level_Colour(level));
        // The collars repeat the colour of the upper pads of bearings 12 and 13. These copies also
        // run when another bearing changes, which is harmless, and they come after Fill so that a
        // change of 12 or 13 itself reaches its collar in the same pass.
        Copy_Colours(m_a[12], m_c12);
        Copy_Colours(m_a[13], m_c13);
    }
    // Outside the loop, so that the second part of the HP thrust bearing takes the colour bearing
    // 2 has after this pass. Entry 26 has no level of its own.
    Copy_Colours(m_a[2], m_a[26]);
    Copy_Colours(m_b[2], m_b[26]);
}

// ---------------------------------------------------------------------------
// Handlers

void Main_Bearings_2::ONpump_Click(int index)
{
    // Raised before the checks, so it is set even when the click is then refused.
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator) || index != 0)
        return;
    // The first argument picks the command for the motor: 1 is used here to start it and 3 in
    // OFFpump_Click to stop it.
    Send_PC_Digital_Input(Pump_DI_Table(1, 28));
}

void Main_Bearings_2::OFFpump_Click(int index)
{
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    if (index == 0)
        Send_PC_Digital_Input(Pump_DI_Table(3, 28));
    else if (index == 1)
        Send_PC_Digital_Input(291);
}

void Main_Bearings_2::sbyPUMP_Click(int index)
{
    Refocus_Pending = true;
    if (index == 1)
        Send_PC_Digital_Input(292);
}

void Main_Bearings_2::TURN_IN_Click()
{
    Refocus_Pending = true;
    if (Control_PC_Allowed())
        Send_PC_Digital_Input(246);
}

void Main_Bearings_2::Turn_OUT_Click()
{
    Refocus_Pending = true;
    if (Control_PC_Allowed())
        Send_PC_Digital_Input(243);
}

void Main_Bearings_2::Param_lbl_Click(int index)
{
    // Rows from 26 up have no alarm set point to open, which covers the LO cooler outlet and the
    // spare labels 27 and 28.
    if (index >= 26)
        return;
    Open_Alarm_Set_Point(0, 120, 0, 0);
}

void Main_Bearings_2::Command5_Click()
{
    Refocus_Pending = true;
    Navigate(QStringLiteral("Lube_Oil_and_Purifier"), Navigation::Switch);
}
