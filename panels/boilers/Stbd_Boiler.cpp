/*
 * Draws one main boiler with its feed, steam and burner gear, keeps it up to date from the plant
 * arrays and opens the valve and controller popups. One class serves both boilers: the side given
 * to the constructor picks one of two constant tables, which supply the names, array elements and
 * alarm numbers, while Valve(n) turns a starboard valve number into that side's own. Form_Load
 * builds the controls once, background first. Each Timer1_Timer then finds them again by name and
 * index and writes colours, texts and valve states, so a name or index changed in a Build_ method
 * must be changed in the refresh too. Clicks on valves all pass through valve_Click, which closes
 * open popups before it decides which one to show.
 */
#include "Stbd_Boiler.h"

#include "CommandPath.h"
#include "Controller_Faceplate.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "LNGState.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "Regulator_Pictures.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include "BackColour.h"
#include "Window_State.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

// The design size in twips. Boiler_Drawing divides its pixel size by these to get its scale, and
// pipes that run off the panel end at W - 150, so a changed width carries them along.
constexpr double W = Stbd_Boiler::Form_Width;
constexpr double H = Stbd_Boiler::Form_Height;

// The drawing's colours: superheated steam, desuperheated steam, water, the
// boiler casing, the furnace, flue gas, the drums' steam and water spaces.
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Desup_Steam = RGB(208, 96, 208);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Casing_Fill = RGB(236, 228, 216);
constexpr int32_t Furnace_Fill = RGB(255, 232, 204);
constexpr int32_t Gas_Fill = RGB(212, 212, 212);
constexpr int32_t Steam_Space = RGB(246, 222, 246);
constexpr int32_t Water_Space = RGB(186, 214, 255);
constexpr int32_t Outline = RGB(64, 64, 64);
// Colours written as plain numbers hold red in the lowest byte, so this one is RGB(255, 255, 192),
// a pale yellow.
constexpr int32_t Button_Colour = 0xC0FFFF;
constexpr int32_t Heavy_Oil = 0x4080; // RGB(128, 64, 0): a tip on heavy oil
constexpr int32_t Diesel_Oil = 0x80FF; // RGB(255, 128, 0)
// The line width handed to Drawing_Pipe for steam and water; the two thin connections of the gauge
// glass pass 1 instead.
constexpr int Pipe = 3;

// The size of every value box. Box_H is also the height of the labels, so the offsets that centre
// a label on a lamp depend on it.
constexpr double Box_W = 1200;
constexpr double Box_H = 285;
constexpr double Font = 8.25;

// Where the plant is drawn (design twips).
constexpr double Drum_L = 3300, Drum_R = 8800, Drum_T = 2600, Drum_B = 3600;
// The water line painted in the steam drum is fixed and does not follow the level; the moving
// indications are the gauge glass and the Drum_water_level box.
constexpr double Water_Line = 3150;
// The water drum and the economiser have no right edge of their own: both end at Drum_R, so moving
// the steam drum's right end moves theirs as well.
constexpr double WDrum_L = 6200, WDrum_T = 9200, WDrum_B = 10100;
constexpr double Econ_L = 5900, Econ_T = 1150, Econ_B = 2050;
constexpr double Casing_L = 3050, Casing_T = 2350, Casing_R = 9050, Casing_B = 10400;
constexpr double Furnace_R = 6000, Furnace_T = 3850, Furnace_B = 10150;
constexpr double SH_L = 6550, SH_R = 8450, SH_T = 5100, SH_B = 6700;
// Heights of the horizontal pipe runs. Valves, regulators, captions and boxes are placed relative
// to the same constants, so a run and what stands on it move together.
constexpr double Main_Feed_Y = 950, Aux_Feed_Y = 2850, Surface_Y = 3350;
constexpr double Main_Steam_Y = 5400, Attemp_Y = 7800, Desup_Y = 9800, TA_Y = 10900;
// Centre heights of the side's first and second burner. The burner bodies in the painted
// background and the lamps, tips and labels in Build_Burners use the same two values and so stay
// in line.
constexpr double Burner_Axis[2] = {5600, 7800};

// The numbers of one side (the starboard ones; Port_Boiler's valves are
// Valve(n), the starboard number + 30).
struct Side_Numbers {
    // The name goes to the Mimic_Panel base as the panel's name, the caption becomes its title,
    // and t_a_stop is the text beside the turbo alternator steam valve.
    const char *name, *caption, *t_a_stop;
    const char *drum_pressure_box, *drum_temperature_box, *steam_pressure_box,
        *steam_temperature_box;
    // The control index of the boxes and labels that exist once a boiler, 1 for starboard and 2
    // for port. Build and refresh must both use it, or the lookup misses the control.
    int element;                // T_econ_IN(e), T_main_feed(e), V_feed_pos(e) ...
    const char *aux_position;   // VV_feed_aux_pos_STBD / _PORT
    // Elements of STEAM_reals. The pressure of the desuperheated main has no field here, because
    // Show_Values reads element 363 for it on both sides.
    int16_t drum_pressure, drum_level, drum_temperature, steam_pressure, steam_temperature,
        main_steam_flow, desup_pressure, desup_flow, sstg_flow, econ_in, feed_temperature,
        feed_flow, feed_regulator, attemperator, aux_regulator;
    int16_t drum_safety_logical[2], superheater_safety_logical;
    int16_t channel;            // potentiometer and analogue input of HScroll2
    // The subscript is the row given in the table of Build_Boxes. A 0 fills the place where a row
    // has a number for one direction only, as with the low alarm of the steam temperature.
    int16_t alarm_high[5], alarm_low[5]; // drum pressure, level, steam pressure, temperature, desup
    // Gas and oil lamps share the one control array Boiler_shape, so the four numbers of a side
    // must differ from each other.
    int gas_lamp[2], oil_lamp[2];        // Boiler_shape elements
    int16_t gas_flame[2], oil_flame[2];  // Gas_Flame and FO_Flame elements
    int tip[2];                          // Burner_tip elements
    // Elements of STEAM_logicals: non-zero colours the burner tip as heavy oil, zero as diesel
    // oil.
    int16_t tip_logical[2];
    const char *temperature_faceplate, *level_faceplate;
    int16_t temperature_code, level_code;
};

// The values are matched to the fields by position alone. Most neighbours are plain integers, so a
// value left out or swapped would still compile and show the wrong quantity; add a new field at
// the same place in the struct and in both tables.
const Side_Numbers Stbd{
    "Stbd_Boiler", "Stbd Boiler", "Stbd Boiler T/A Stop",
    "Psteam1", "Tsteam1", "Psteam5", "Tsteam5", 1, "VV_feed_aux_pos_STBD",
    754, 115, 755, 127, 767, 490, 492, 494, 881, 386, 390, 358, 340, 786, 483,
    {80, 89}, 91, 4,
    {4, 5, 6, 7, 0}, {12, 13, 14, 0, 15},
    {2, 3}, {4, 5}, {1, 2}, {1, 2}, {0, 1}, {15, 16},
    "Controller_Temp_STBD", "Controller_Drum_level_STBD", 5, 7,
};
// The port numbers cannot be worked out from the starboard ones: drum pressure goes from 754 to
// 771 but drum level from 115 to 116, and the high alarms count down from 53 where starboard
// counts up from 4. Only the valve numbers have a fixed offset.
const Side_Numbers Port{
    "Port_Boiler", "Port Boiler", "Port Boiler T/A Stop",
    "Psteam101", "Tsteam101", "Psteam105", "Tsteam105", 2, "VV_feed_aux_pos_PORT",
    771, 116, 772, 128, 784, 491, 493, 495, 882, 387, 391, 359, 341, 787, 484,
    {81, 90}, 92, 5,
    {53, 52, 51, 50, 0}, {61, 60, 59, 0, 58},
    {8, 9}, {10, 11}, {3, 4}, {3, 4}, {2, 3}, {17, 18},
    "Controller_Temp_PORT", "Controller_Drum_level_PORT", 6, 8,
};

// Takes a bool rather than asking the panel for its side, because the constructor needs the name
// and caption for the base class before m_side has been set.
const Side_Numbers &Numbers(bool port)
{
    return port ? Port : Stbd;
}

// Starboard numbers of the valve classes.
constexpr int16_t Safety_Valves[3] = {442, 446, 451};
// Valves that valve_Click opens only when the Operator gate lets the user through. They still
// count as ordinary valves for the refresh.
constexpr int16_t Instructor_Valves[3] = {447, 448, 452};
constexpr int16_t Aux_Regulator = 449;

// True for the 17 valves whose state Show_Valve_State can display: 432 to 452 without the three
// safety valves and the auxiliary feed regulator, which Show_Valves refreshes in their own steps.
// It expects the starboard number, so test before converting with Valve(n); a port number such as
// 462 would give false.
bool Is_Ordinary(int16_t n)
{
    return n >= 432 && n <= 452 && n != 442 && n != 446 && n != 449 && n != 451;
}

// The boiler itself: casing, furnace, drums, tubes, superheater, economiser,
// attemperator coil and the burners' bodies, painted in design twips so that
// it stays crisp at every scale. The pipes, symbols and boxes stand on it.
class Boiler_Drawing : public QWidget
{
public:
    explicit Boiler_Drawing(QWidget *parent)
        : QWidget(parent)
    {
        // The drawing covers the whole panel, so without this it would take mouse events itself
        // instead of letting them through to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("vbType", QStringLiteral("OLE"));
    }

protected:
    // Everything is painted again in a fixed order, and later shapes cover earlier ones: casing
    // before furnace and tubes, tubes before the superheater's ground and the drums. Changing the
    // order hides parts of the boiler.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on all coordinates are design twips. The two axes are scaled separately, so
        // the picture fills the widget even when its proportions differ from the design.
        p.scale(width() / W, height() / H);
        QPen outline(Colour(Outline), 2);
        // A cosmetic pen keeps its width in pixels whatever the scale. Otherwise the 2 would be
        // taken as twips and shrink with the drawing to a hairline.
        outline.setCosmetic(true);
        QPen thin(Colour(RGB(120, 120, 120)), 1);
        thin.setCosmetic(true);

        // Economiser above the casing, its duct into the casing top.
        p.setPen(outline);
        p.setBrush(Colour(Gas_Fill));
        p.drawRect(QRectF(Econ_L, Econ_T, Drum_R - Econ_L, Econ_B - Econ_T));
        // The gas duct is set in by 300 on either side and fills the gap between the economiser's
        // bottom at 2050 and the casing's top at 2350.
        p.drawRect(QRectF(Econ_L + 300, Econ_B, Drum_R - Econ_L - 600, Casing_T - Econ_B));
        // Four runs between 1330 and 1870, which puts them 180 apart. The first and last lie close
        // to the heights 1350 and 1850 at which the feed pipes meet the economiser.
        Coil(p, Econ_L + 250, Drum_R - 250, Econ_T + 180, Econ_B - 180, 4, Water);

        // Casing, furnace, tube bank.
        p.setPen(outline);
        p.setBrush(Colour(Casing_Fill));
        p.drawRoundedRect(QRectF(Casing_L, Casing_T, Casing_R - Casing_L, Casing_B - Casing_T),
                          150, 150);
        p.setBrush(Colour(Furnace_Fill));
        p.drawRect(QRectF(Drum_L, Furnace_T, Furnace_R - Drum_L, Furnace_B - Furnace_T));
        p.setPen(thin);
        // Draws 15 tubes, from x = 6320 to 8700 in steps of 170. They reach from the bottom of the
        // steam drum to the top of the water drum, and the drums are painted afterwards over their
        // ends.
        for (double x = WDrum_L + 120; x < Drum_R - 60; x += 170)
            p.drawLine(QPointF(x, Drum_B), QPointF(x, WDrum_T));
        // Screen tubes between the furnace and the bank.
        for (double x = Furnace_R + 40; x < WDrum_L; x += 80)
            p.drawLine(QPointF(x, Drum_B), QPointF(x, WDrum_T + 200));

        // Superheater on its own ground in the bank.
        p.setPen(Qt::NoPen);
        // This patch in the casing's colour wipes out the tubes behind the superheater so that its
        // coil can be read; it must therefore come after the tubes and before the coil.
        p.setBrush(Colour(Casing_Fill));
        p.drawRect(QRectF(SH_L - 120, SH_T - 150, SH_R - SH_L + 240, SH_B - SH_T + 300));
        Coil(p, SH_L, SH_R, SH_T, SH_B, 5, Steam);

        // Drums: the steam drum's steam and water spaces, the water drum
        // with the attemperator coil.
        Drum(p, QRectF(Drum_L, Drum_T, Drum_R - Drum_L, Drum_B - Drum_T), Water_Line, outline);
        // The water line is given as the drum's own top, so the water colour covers the whole drum
        // and no steam space shows.
        Drum(p, QRectF(WDrum_L, WDrum_T, Drum_R - WDrum_L, WDrum_B - WDrum_T), WDrum_T, outline);
        // Three runs at 9450, 9650 and 9850. The attemperator's steam pipe from Build_Steam_Side
        // reaches the drum at 9450, level with the first run.
        Coil(p, WDrum_L + 400, Drum_R - 400, WDrum_T + 250, WDrum_B - 250, 3, Steam);

        // Burners in the furnace front.
        p.setPen(outline);
        p.setBrush(Colour(RGB(160, 160, 160)));
        for (double y : Burner_Axis) {
            // The body runs from 350 outside the casing wall to the furnace front at Drum_L, that
            // is from x = 2700 to 3300, and 120 to either side of the burner's axis.
            p.drawRect(QRectF(Casing_L - 350, y - 120, Drum_L - Casing_L + 350, 240));
            // This flame is part of the fixed picture and is painted whether or not the burner is
            // lit; the lamps made in Build_Burners show the actual state.
            QPainterPath flame;
            flame.moveTo(Drum_L + 60, y - 100);
            flame.quadTo(Drum_L + 900, y - 380, Drum_L + 1500, y);
            flame.quadTo(Drum_L + 900, y + 380, Drum_L + 60, y + 100);
            flame.closeSubpath();
            // The flame needs another brush and no pen. Saving and restoring the painter gives the
            // second burner's body its outline and grey fill back.
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Colour(RGB(255, 190, 120)));
            p.drawPath(flame);
            p.restore();
        }
    }

private:
    static QColor Colour(int32_t c) { return Resolve_VB_Colour(c); }

    // Paints a drum with fully rounded ends, as the corner radius is half its height. Steam colour
    // fills it first, then water covers everything from waterLine down to the bottom.
    static void Drum(QPainter &p, const QRectF &r, double waterLine, const QPen &outline)
    {
        const double radius = r.height() / 2;
        QPainterPath shell;
        shell.addRoundedRect(r, radius, radius);
        p.save();
        // The clip keeps the two rectangular fills inside the rounded shell. It is lifted again
        // before the outline is drawn, since it would otherwise cut off the outer half of the
        // line.
        p.setClipPath(shell);
        p.fillRect(r, Colour(Steam_Space));
        p.fillRect(QRectF(r.left(), waterLine, r.width(), r.bottom() - waterLine),
                   Colour(Water_Space));
        p.restore();
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shell);
    }

    // A serpentine of n runs between left and right, from top to bottom.
    static void Coil(QPainter &p, double left, double right, double top, double bottom, int n,
                     int32_t colour)
    {
        // The pen and the empty brush set here remain on the painter after the return, so
        // paintEvent sets its own pen and brush again before the next filled shape.
        QPen pen(Colour(colour), 2.5);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        // The distance between runs: n runs have n - 1 gaps, so 5 runs from 5100 to 6700 lie 400
        // apart. The lower bound of 1 avoids a division by zero for a single run.
        const double step = (bottom - top) / std::max(1, n - 1);
        path.moveTo(left, top);
        // Even runs go to the right and odd ones to the left, each followed by a short drop to the
        // next except the last. An odd n therefore ends on the right and an even n on the left.
        for (int i = 0; i < n; ++i) {
            const double y = top + i * step;
            const bool rightward = i % 2 == 0;
            path.lineTo(rightward ? right : left, y);
            if (i + 1 < n)
                path.lineTo(rightward ? right : left, y + step);
        }
        p.drawPath(path);
    }
};

} // namespace

// ---------------------------------------------------------------------------

Stbd_Boiler::Stbd_Boiler(Side side)
    : Mimic_Panel(QString::fromLatin1(Numbers(side == Side::Port).name),
                  QString::fromLatin1(Numbers(side == Side::Port).caption), Refresh_Interval,
                  Form_Width, Form_Height)
    , m_side(side)
{}

int Stbd_Boiler::Gauge_Glass_Percent(float inches)
{
    const double L = inches;
    int p = 0;
    if (L > 8.9999)
        p = 100;
    else if (L < -8.9999 || std::isnan(L))
        p = 0;
    else
        p = int(std::floor((L + 9) * 100 / 18));
    // The result never falls below 1, so an empty glass or a NaN level also reports 1.
    return p < 1 ? 1 : p;
}

// ---------------------------------------------------------------------------
// Form_Load

void Stbd_Boiler::Form_Load()
{
    const Side_Numbers &N = Numbers(Is_Port());
    // The background comes first because widgets made later on the same parent stand in front of
    // it. All Build_ methods must run before the lookups further down, which find the new controls
    // by name.
    Build_Drawing();
    Build_Feed_Side();
    Build_Steam_Side();
    Build_Burners();
    Build_Boxes();
    Build_Buttons();

    // The relay of the hardware potentiometer, never shown: its Change sends
    // CInt(Value / 4) as analogue input 4 (port 5). This bar runs to 1000,
    // so the refresh hands it positions below 255 only.
    HScroll2 = Make_Potentiometer_Relay(TamskStretch1, QStringLiteral("HScroll2"), -1,
                                        Qt::Horizontal, N.channel);
    HScroll2->setRange(0, 1000);
    Place_Twips(HScroll2, 0, H - 255, 1500, 255);

    // Load steps 2, 4..7; the colours and the load hook follow in the
    // framework's load sequence.
    for (int i = 1; i <= 3; ++i)
        LNG_Item(Control<QWidget>(this, QStringLiteral("FG_label"), i));
    // The gas burners' lamps and labels are handed to LNG_Item, but not the oil lamps, which sit
    // in the same Boiler_shape array.
    for (int lamp : N.gas_lamp)
        LNG_Item(Control<QWidget>(this, QStringLiteral("Boiler_shape"), lamp));
    if (!Is_Port()) {
        for (int i = 0; i <= 1; ++i) {
            if (auto *s = Control<Shape>(this, QStringLiteral("Blue_shape"), i))
                s->setFillColor(Background_Colour);
        }
    }
    // Any non-zero value counts as a change, so the first refresh carries the potentiometer's
    // present position to the hidden bar without waiting for it to be moved.
    Pot_Changed[N.channel] = -1;
    Operator_Only(Control<QWidget>(this, QStringLiteral("F_875_desup_boiler")));
    Operator_Only(Control<QWidget>(this, QStringLiteral("V_attemp_pos"), N.element));
    // Raising from 3 down to 0 leaves element 0 in front of the other three. The port refresh
    // later raises whichever picture is shown; the starboard one keeps this order.
    for (int k = 3; k >= 0; --k) {
        if (QWidget *w = Control<QWidget>(this, QStringLiteral("Feed_reg"), k))
            w->raise();
    }
}

void Stbd_Boiler::Build_Drawing()
{
    QWidget *c = TamskStretch1;
    auto *drawing = new Boiler_Drawing(c);
    // Both windows register the drawing under this same name, whichever side they show.
    Register_Control(drawing, QStringLiteral("Port_Boiler_OLE"));
    Place_Twips(drawing, 0, 0, W, H);

    // Where the steam lines leave the casing its wall stands open (the
    // starboard drawing; the port one has no such masks).
    if (!Is_Port()) {
        // Each mask is centred on the casing's right wall and on the pipe: for main steam it
        // covers x 8990 to 9110 and y 5250 to 5550. The pipes are made later and so run across it.
        const double y[2] = {Main_Steam_Y, Desup_Y};
        for (int i = 0; i <= 1; ++i) {
            Shape *s = Drawing_Shape(c, QStringLiteral("Blue_shape"), i, Shape::Rectangle,
                                     Background_Colour, Casing_R - 60, y[i] - 150, 120, 300);
            s->setBorderStyle(Shape::BorderNone);
        }
    }
    Drawing_Label(c, QStringLiteral("Title_label"), -1, Caption(), 5300, 60, 2600, 420, 15,
                  true, Qt::AlignLeft | Qt::AlignVCenter);
}

void Stbd_Boiler::Build_Feed_Side()
{
    QWidget *c = TamskStretch1;
    const Side_Numbers &N = Numbers(Is_Port());
    // The label index comes from the member m_caption, which runs on through the feed, steam and
    // burner methods. It keeps the indices distinct, but they shift when a caption is inserted, so
    // don't look up a caption by a fixed number.
    auto caption = [&](const QString &t, double l, double t0, double w) {
        return Drawing_Label(c, QStringLiteral("Label"), m_caption++, t, l, t0, w, Box_H, Font,
                             true, Qt::AlignLeft | Qt::AlignVCenter);
    };

    // Main feed: from the feed pumps through the regulator and the
    // economiser into the drum.
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Water, Pipe,
                 {W - 150, Main_Feed_Y, 9000, Main_Feed_Y, 9000, 1350, Drum_R, 1350});
    // Points are given as x, y pairs. This piece leaves the economiser's left side at 1850, goes
    // left to 5600 and drops to the top of the drum.
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Water, Pipe,
                 {Econ_L, 1850, 5600, 1850, 5600, Drum_T});
    caption(QStringLiteral("Main Feed"), 15650, Main_Feed_Y - 380, 1100);
    // Auxiliary feed straight into the drum, the surface blow out of it.
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Water, Pipe,
                 {W - 150, Aux_Feed_Y, Drum_R, Aux_Feed_Y});
    caption(QStringLiteral("Aux Feed"), 15650, Aux_Feed_Y - 380, 1100);
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Water, Pipe,
                 {Drum_R, Surface_Y, 10500, Surface_Y});
    caption(QStringLiteral("Surface Blow"), 10600, Surface_Y - Box_H / 2, 1400);
    // Blow-down from the water drum.
    for (double x : {6900.0, 7900.0})
        Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Water, Pipe,
                     {x, WDrum_B, x, 10850});
    caption(QStringLiteral("Blow Down Valves"), 6400, 10900, 2200)->setAlignment(Qt::AlignCenter);
    // The gauge glass on the drum's end.
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Outline, 1,
                 {Drum_L + 150, 2750, 2900, 2750});
    Drawing_Pipe(c, QStringLiteral("Feed_line"), m_line, Outline, 1,
                 {Drum_L + 150, 3450, 2900, 3450});

    // Callers pass starboard numbers, and Valve(n) gives the control index, so 452 becomes 482 on
    // the port window. The click handler receives that converted number.
    auto valve = [&](int16_t n, double x, double y, bool vertical,
                     int type = TamskValveV1_2::Gate) {
        TamskValveV1_2 *v = Drawing_Valve(c, Valve(n), x, y, vertical, type);
        // The number is copied into the lambda because the connection lives on long after this
        // call has returned.
        const int16_t index = Valve(n);
        connect(v, &TamskValveV1_2::Click, this, [this, index] { valve_Click(index); });
        return v;
    };
    valve(452, 15200, Main_Feed_Y, false);
    valve(448, 11700, Main_Feed_Y, false);
    valve(440, 10000, Main_Feed_Y, false);
    valve(432, 5600, 2250, true);
    valve(447, 15200, Aux_Feed_Y, false);
    // The one valve here of type Control. A click on it leads to the potentiometer popup, and its
    // position is refreshed by update_green_VV instead of Show_Valve_State.
    valve(Aux_Regulator, 13400, Aux_Feed_Y, false, TamskValveV1_2::Control);
    valve(450, 11700, Aux_Feed_Y, false);
    valve(443, 9800, Surface_Y, false);
    valve(433, 6900, 10500, true);
    valve(437, 7900, 10500, true);

    // The feed regulator's four pictures, its body on the main feed line.
    Drawing_Regulator(c, QStringLiteral("Feed_reg"), 13400, Main_Feed_Y);
    auto percent = [&](const QString &name, int index, double l, double t) {
        // The label starts empty and gets its text at each refresh. A width of 900 from 12950
        // centres it on 13400, where the regulator and the auxiliary feed valve stand.
        QLabel *label = Drawing_Label(c, name, index, QString(), l, t, 900, Box_H, Font, true,
                                      Qt::AlignCenter);
        return label;
    };
    percent(QStringLiteral("V_feed_pos"), N.element, 12950, Main_Feed_Y + 200);
    percent(QString::fromLatin1(N.aux_position), -1, 12950, Aux_Feed_Y + 200);
    caption(QStringLiteral("M"), 13750, Aux_Feed_Y - 500, 300);

    // The gauge glass: valve(0) as a level bar.
    auto *glass = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), 0);
    // Index 0 lies outside the real valve numbers, so the loop in Show_Valves passes the glass by;
    // Show_Values sets its level instead. Its centre line at x = 2900 is where the two thin
    // connections from the drum end.
    glass->setValveType(TamskValveV1_2::LevelBar);
    glass->setFluidColour(RGB(0, 128, 255));
    glass->setBodyColour(0);
    Place_Twips(glass, 2750, 2450, 300, 1300);
    connect(glass, &TamskValveV1_2::Click, this, [this] { valve_Click(0); });
}

void Stbd_Boiler::Build_Steam_Side()
{
    QWidget *c = TamskStretch1;
    const Side_Numbers &N = Numbers(Is_Port());
    // Unlike the feed side's captions these are centred and wrap, so a longer text can take two
    // lines when a greater height such as 560 is passed.
    auto caption = [&](const QString &t, double l, double t0, double w, double h = Box_H) {
        QLabel *label = Drawing_Label(c, QStringLiteral("Label"), m_caption++, t, l, t0, w, h,
                                      Font, true, Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    auto valve = [&](int16_t n, double x, double y, bool vertical,
                     int type = TamskValveV1_2::Gate) {
        TamskValveV1_2 *v = Drawing_Valve(c, Valve(n), x, y, vertical, type);
        const int16_t index = Valve(n);
        connect(v, &TamskValveV1_2::Click, this, [this, index] { valve_Click(index); });
        return v;
    };

    // Drum: its safety valves and air vent.
    for (double x : {3900.0, 4600.0, 5100.0})
        Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                     {x, Drum_T, x, x == 5100.0 ? 1500.0 : 1950.0});
    caption(QStringLiteral("Safety"), 3450, 1000, 1300);
    caption(QStringLiteral("Air Vent"), 4800, 1180, 1000);
    // Empty until Show_Values writes the set pressure in the unit system in force, as is
    // P_Safety_SuperHeat below.
    Drawing_Label(c, QStringLiteral("P_Safety_Drum"), -1, QString(), 3450, 1250, 1300, Box_H, Font,
                  false, Qt::AlignCenter);

    // Superheater out to the main steam stop valve; its safety valve, vent
    // and drain.
    Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                 {SH_R, SH_T + 300, SH_R + 250, SH_T + 300, SH_R + 250, Main_Steam_Y,
                  W - 150, Main_Steam_Y});
    // The branches to safety valve, vent and drain start on the main steam line at the x of their
    // valves; moving a branch means moving the valve with the same x further down.
    Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                 {9900, Main_Steam_Y, 9900, 4750});
    Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                 {10800, Main_Steam_Y, 10800, 4450});
    Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                 {11500, Main_Steam_Y, 11500, 6350});
    caption(QStringLiteral("Safety"), 9350, 3700, 1100);
    Drawing_Label(c, QStringLiteral("P_Safety_SuperHeat"), -1, QString(), 9350, 3950, 1100,
                  Box_H, Font, false, Qt::AlignCenter);
    caption(QStringLiteral("Vent"), 10450, 4150, 700);
    caption(QStringLiteral("Drain"), 11150, 6400, 700);
    caption(QStringLiteral("Main Steam Stop Valve"), 11850, 4450, 1300, 560);

    // The attemperator: superheated steam through its control valve to the
    // coil in the water drum, out as desuperheated steam to the turbo
    // alternator and the desuperheated main.
    Drawing_Pipe(c, QStringLiteral("Steam_line"), m_line, Steam, Pipe,
                 {10300, Main_Steam_Y, 10300, Attemp_Y, 9300, Attemp_Y, 9300, 9450, Drum_R,
                  9450});
    Drawing_Pipe(c, QStringLiteral("Desup_line"), m_line, Desup_Steam, Pipe,
                 {Drum_R, Desup_Y, W - 150, Desup_Y});
    Drawing_Pipe(c, QStringLiteral("Desup_line"), m_line, Desup_Steam, Pipe,
                 {14100, Desup_Y, 14100, TA_Y, W - 150, TA_Y});
    caption(QStringLiteral("Attemperator Control"), 10450, Attemp_Y - 420, 1900);
    caption(QStringLiteral("DeSuperheated Stop Valve"), 11050, Desup_Y - 780, 1500, 560);
    caption(QString::fromLatin1(N.t_a_stop), 14550, TA_Y - 480, 2100);

    // The three Relief valves must be the ones listed in Safety_Valves: the click handler and the
    // refresh both go by that list and not by the valve type.
    valve(442, 3900, 1950, false, TamskValveV1_2::Relief);
    valve(446, 4600, 1950, false, TamskValveV1_2::Relief);
    valve(441, 5100, 1950, true);
    valve(451, 9900, 4750, false, TamskValveV1_2::Relief);
    valve(444, 10800, 4850, true);
    valve(445, 11500, 5900, true);
    valve(438, 12500, Main_Steam_Y, false);
    valve(439, 15900, Main_Steam_Y, false);
    valve(436, 9900, Desup_Y, false);
    valve(435, 11800, Desup_Y, false);
    valve(434, 15200, TA_Y, false);

    // Creates the four pictures that the refresh reads back as elements 0 to 3 of Attemp_Reg.
    Drawing_Regulator(c, QStringLiteral("Attemp_Reg"), 9800, Attemp_Y);
    Drawing_Label(c, QStringLiteral("V_attemp_pos"), N.element, QString(), 10450,
                  Attemp_Y - 120, 900, Box_H, Font, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void Stbd_Boiler::Build_Burners()
{
    QWidget *c = TamskStretch1;
    const Side_Numbers &N = Numbers(Is_Port());
    constexpr double Lamp = 195;
    const double lampX = 2350;
    // Mind the order of the arguments: this helper takes the top before the left, whereas
    // Drawing_Label takes the left first.
    auto label = [&](const QString &name, int index, const QString &text, double t, double l,
                     double w) {
        return Drawing_Label(c, name, index, text, l, t, w, Box_H, Font, true,
                             Qt::AlignRight | Qt::AlignVCenter);
    };
    // The oil lamp sits above the burner's axis and the gas lamp below it, mirrored: with a size
    // of 195 they cover y - 380 to y - 185 and y + 185 to y + 380.
    for (int b = 0; b <= 1; ++b) {
        const double y = Burner_Axis[b];
        Drawing_Shape(c, QStringLiteral("Boiler_shape"), N.oil_lamp[b], Shape::Circle,
                      RGB(255, 0, 0), lampX, y - 380, Lamp, Lamp);
        // The label's top at y - 425 with a height of 285 puts its middle at y - 282.5, exactly
        // the middle of the oil lamp.
        label(QStringLiteral("Label"), m_caption++, QStringLiteral("FO Burner %1").arg(b + 1),
              y - 425, 700, 1550);
        Drawing_Shape(c, QStringLiteral("Boiler_shape"), N.gas_lamp[b], Shape::Circle,
                      RGB(255, 0, 0), lampX, y + 185, Lamp, Lamp);
        // Centred on the furnace front, 98 being about half of the lamp size. Diesel colour is
        // only the starting value; the refresh recolours the tip.
        Drawing_Shape(c, QStringLiteral("Burner_tip"), N.tip[b], Shape::Square, Diesel_Oil,
                      Drum_L - 98, y - 98, Lamp, Lamp);
    }
    // " 1" and "2" beside the gas lamps, "FG Burner" between them.
    label(QStringLiteral("FG_label"), 1, QStringLiteral(" 1"), Burner_Axis[0] + 140, 1900, 400);
    label(QStringLiteral("FG_label"), 2, QStringLiteral("FG Burner"),
          (Burner_Axis[0] + Burner_Axis[1]) / 2 - Box_H / 2, 700, 1550);
    label(QStringLiteral("FG_label"), 3, QStringLiteral("2"), Burner_Axis[1] + 140, 1900, 400);

    // Two hidden shapes that serve as colour samples: Timer1_Timer takes the colour of an unlit
    // lamp from Red_shape and that of a lit one from Green_shape.
    for (auto [name, colour] :
         {std::pair{"Red_shape", RGB(255, 0, 0)}, std::pair{"Green_shape", RGB(0, 255, 0)}}) {
        Shape *s = Drawing_Shape(c, QString::fromLatin1(name), -1, Shape::Circle, colour, 0, 0,
                                 Lamp, Lamp);
        s->setVisible(false);
    }
}

void Stbd_Boiler::Build_Boxes()
{
    const Side_Numbers &N = Numbers(Is_Port());
    // One line a value box. The row picks the alarm numbers from the side's table:
    // Drum_water_level with row 1 gets 5 high and 13 low on starboard, 52 and 60 on port.
    const struct {
        const char *name;
        int index;
        double left, top;
        int row; // into the alarm table, -1 none
        const char *tip;
    } boxes[] = {
        {N.drum_pressure_box, -1, 1000, 1750, 0, "Drum steam pressure"},
        {N.drum_temperature_box, -1, 1000, 2100, -1, "Drum steam temperature"},
        {"Drum_water_level", -1, 1300, 3000, 1, "Drum water level"},
        {N.steam_pressure_box, -1, 13100, Main_Steam_Y + 200, 2, "Superheated steam pressure"},
        {N.steam_temperature_box, -1, 13100, Main_Steam_Y + 550, 3,
         "Superheated steam temperature"},
        {"F_MAIN_stm", -1, 14450, Main_Steam_Y + 200, -1, "Main steam flow"},
        {"P_875_desup_boiler", -1, 12350, Desup_Y + 200, 4, "Desuperheated steam pressure"},
        {"F_875_desup_boiler", -1, 12350, Desup_Y + 550, -1, "Desuperheated steam flow"},
        {"P_875_desup", -1, 14900, Desup_Y - 470, -1, "Desuperheated steam main pressure"},
        {"F_SSTG_stm", -1, 15500, TA_Y + 180, -1, "Steam to the turbo alternator"},
        {"T_econ_IN", N.element, 9150, 1500, -1, "Economiser inlet temperature"},
        {"T_main_feed", N.element, 13950, Main_Feed_Y + 200, -1, "Main feed temperature"},
        {"F_main_feed", N.element, 13950, Main_Feed_Y + 550, -1, "Main feed flow"},
    };
    for (const auto &b : boxes) {
        Value_Box *box = Add_Value_Box(QString::fromLatin1(b.name), b.index, b.left, b.top, Box_W,
                                       Box_H);
        box->setFont(QFont(QStringLiteral("Arial")));
        // The size has to follow setFont, which replaces the whole font including its size.
        Set_Font_Size(box, Font);
        box->setToolTip(QString::fromLatin1(b.tip));
        if (b.row >= 0)
            box->Set_Alarms(0, N.alarm_high[b.row], N.alarm_low[b.row], 0);
    }
}

void Stbd_Boiler::Build_Buttons()
{
    const struct {
        const char *name, *caption;
    } buttons[] = {
        {"Command5", "Steam Temp Control"}, {"Command6", "Drum Level Control"},
        {"Command3", "Turbo Alts"},         {"Command4", "Feed Water"},
        {"Command8", "T/bines + Feed"},
    };
    // Buttons are 1850 wide and stand 1950 apart, leaving a gap of 100; the fifth starts at 8100.
    double left = 300;
    for (const auto &b : buttons) {
        QPushButton *button = Add_Button(QString::fromLatin1(b.name), -1,
                                         QString::fromLatin1(b.caption), left, 11330, 1850, 345);
        Set_BackColor(button, Button_Colour);
        left += 1950;
    }
    // Finds the button by its name, so these connections can only be made after the loop above has
    // created the buttons.
    auto clicked = [this](const char *name, auto handler) {
        connect(Control<QPushButton>(this, QString::fromLatin1(name)), &QPushButton::clicked, this,
                handler);
    };
    clicked("Command5", [this] { Command5_Click(); });
    clicked("Command6", [this] { Command6_Click(); });
    clicked("Command3", [this] { Navigate(QStringLiteral("SSTG_NEW"), Navigation::Switch); });
    // Command4 and Command8 lead to the same panel; only their captions differ.
    clicked("Command4",
            [this] { Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch); });
    clicked("Command8",
            [this] { Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch); });

    // The boiler test bench: "Command1" on the port window, an unlabelled
    // small button on the starboard one.
    QPushButton *bench = Is_Port()
        ? Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("Command1"), 840, 600, 1635, 555)
        : Add_Button(QStringLiteral("Command7"), -1, QString(), 12600, 5820, 375, 435);
    connect(bench, &QPushButton::clicked, this, [] { Show_Test_Bench(); });
}

void Stbd_Boiler::Show_Test_Bench()
{
    // Both windows bring up the same panel; the side plays no part.
    Show_In_Front(Load_Panel(QStringLiteral("Boilers")));
}

// ---------------------------------------------------------------------------
// Handlers

void Stbd_Boiler::valve_Click(int16_t n)
{
    // Only the port window makes this check, and it reads Control_PC_OK after Check_Control_PC has
    // run. When the flag is not set the click ends here, before any open popup is closed.
    if (Is_Port()) {
        Check_Control_PC();
        if (!Is_Set(Control_PC_OK))
            return;
    }
    // Both kinds of valve popup are closed first, so no earlier one stays open beside the new one.
    // This also happens when the gate below then refuses the click.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    // The list holds starboard numbers while n is the number of this side's valve, hence the
    // conversion on each comparison, here and in the loop for the safety valves.
    for (int16_t v : Instructor_Valves) {
        if (n == Valve(v) && !Gate_Open(Operator_Gate::Operator))
            return;
    }
    for (int16_t v : Safety_Valves) {
        if (n == Valve(v)) {
            // Stored before the popup is opened, so that the caller's position is already in place
            // while it loads.
            Popup_Caller_Left = CLng(Left_Of(this));
            Open_Valve_Control_P_Relief(this);
            return;
        }
    }
    if (n == Valve(Aux_Regulator)) {
        const Side_Numbers &N = Numbers(Is_Port());
        // The popup is told through these shared variables which potentiometer and which position
        // it works on: 4 and 483 on starboard, 5 and 484 on port. They must be set before it
        // opens.
        Pot_Channel = N.channel;
        Pot_Real_Index = N.aux_regulator;
        Open_Valve_Control_POTS(this, n);
        return;
    }
    // All remaining valves, and instructor valves that passed the gate, use the ordinary popup.
    // The selection comes first so that the popup opens with the valve already chosen.
    Select_Valve(n);
    Open_Valve_Control(this);
}

void Stbd_Boiler::Open_Faceplate(const char *faceplate, int16_t code)
{
    // Set before loading, so the code is in place while the faceplate loads. It stays set even if
    // the panel cannot be loaded and the method returns early.
    Opened_Controller_Code = code;
    QWidget *f = Load_Panel(QString::fromLatin1(faceplate));
    if (!f)
        return;
    // The faceplate opens with its top left corner on that of this window.
    Set_Left(f, Left_Of(this));
    Set_Top(f, Top_Of(this));
    // The exit button is made visible explicitly for a faceplate opened from here; a faceplate
    // without one is accepted.
    if (auto *exit = Control<QWidget>(f, QStringLiteral("Exit_cmd")))
        exit->setVisible(true);
    Show_And_Start(f);
}

void Stbd_Boiler::Command5_Click()
{
    const Side_Numbers &N = Numbers(Is_Port());
    // Code 5 for the starboard steam temperature controller, 6 for the port one.
    Open_Faceplate(N.temperature_faceplate, N.temperature_code);
}

void Stbd_Boiler::Command6_Click()
{
    const Side_Numbers &N = Numbers(Is_Port());
    // Code 7 for the starboard drum level controller, 8 for the port one.
    Open_Faceplate(N.level_faceplate, N.level_code);
}

// ---------------------------------------------------------------------------
// Timer1

void Stbd_Boiler::Timer1_Timer()
{
    const Side_Numbers &N = Numbers(Is_Port());
    auto label = [this](const QString &name, int index = -1) {
        return Control<QLabel>(this, name, index);
    };
    // A label that cannot be found is passed over in silence, so a mistyped name shows up as a
    // text that never changes and not as an error.
    auto set_label = [&](const QString &name, int index, const QString &text) {
        if (QLabel *l = label(name, index))
            l->setText(text);
    };

    // 1, 2.
    set_label(QString::fromLatin1(N.aux_position), -1,
              Value_Text(STEAM_reals[N.aux_regulator], QStringLiteral("##0"), QStringLiteral(" %")));
    Clear_Popup_Closed_Flags();

    // 3. Flame lamps.
    auto *red = Control<Shape>(this, QStringLiteral("Red_shape"));
    auto *green = Control<Shape>(this, QStringLiteral("Green_shape"));
    // If a sample shape is missing, the lamps fall back to plain red and green.
    const int32_t dark = red ? red->FillColor() : RGB(255, 0, 0);
    const int32_t lit = green ? green->FillColor() : RGB(0, 255, 0);
    // Lamp numbers and flame numbers are separate: the port boiler's first gas lamp is
    // Boiler_shape 8 but follows Gas_Flame 3.
    for (int b = 0; b <= 1; ++b) {
        if (auto *s = Control<Shape>(this, QStringLiteral("Boiler_shape"), N.gas_lamp[b]))
            s->setFillColor(Gas_Flame[N.gas_flame[b]] != 0 ? lit : dark);
        if (auto *s = Control<Shape>(this, QStringLiteral("Boiler_shape"), N.oil_lamp[b]))
            s->setFillColor(FO_Flame[N.oil_flame[b]] != 0 ? lit : dark);
    }

    // 4. The hardware potentiometer onto the hidden bar.
    if (Pot_Changed[N.channel] != 0) {
        // The change is marked as handled even when the position turns out to be 255 or more,
        // which then leaves the bar where it was.
        Pot_Changed[N.channel] = 0;
        // The factor 4 undoes the relay's division: position 200 sets the bar to 800, which the
        // relay sends on as 200 again.
        if (Pot_Positions[N.channel] < 255)
            update_the_slider(HScroll2, Pot_Positions[N.channel] * 4);
    }

    // 5. Alarm lamps.
    for (auto *box : findChildren<Value_Box *>())
        box->Show_Alarms();

    // 6. Burner tips: heavy oil or diesel oil.
    for (int b = 0; b <= 1; ++b) {
        if (auto *tip = Control<Shape>(this, QStringLiteral("Burner_tip"), N.tip[b]))
            tip->setFillColor(STEAM_logicals[N.tip_logical[b]] != 0 ? Heavy_Oil : Diesel_Oil);
    }

    // 7, 8. Feed regulator and attemperator control valve.
    set_label(QStringLiteral("V_feed_pos"), N.element,
              Value_Text(STEAM_reals[N.feed_regulator], QStringLiteral("###0"),
                         QStringLiteral(" %")));
    // The set is gathered anew by name on each refresh, so the panel keeps no pointers to the four
    // pictures.
    Picture_Set feed(this, QStringLiteral("Feed_reg"));
    update_regulator(N.feed_regulator, feed.Element(0), feed.Element(1), feed.Element(2),
                     feed.Element(3));
    if (Is_Port()) {
        // The picture shown stands on the panel's colour, in front.
        if (auto *p = qobject_cast<Mimic_Picture *>(
                feed.Element(Regulator_Step(STEAM_reals[N.feed_regulator])))) {
            // Regulator_Step gives the element that belongs to the present position. Raising it
            // puts it in front of the other three pictures, which share its place.
            p->setBackColor(Background_Colour);
            p->raise();
        }
    }
    set_label(QStringLiteral("V_attemp_pos"), N.element,
              Value_Text(STEAM_reals[N.attemperator], QStringLiteral("###0"),
                         QStringLiteral(" %")));
    Picture_Set attemp(this, QStringLiteral("Attemp_Reg"));
    update_regulator(N.attemperator, attemp.Element(0), attemp.Element(1), attemp.Element(2),
                     attemp.Element(3));

    // 9.
    if (auto *f = Control<QWidget>(this, QStringLiteral("F_main_feed"), N.element))
        f->setVisible(Is_Set(Advanced_Mode));

    // These two come last but belong to every refresh: the first writes the boxes and the gauge
    // glass, the second the valve symbols.
    Show_Values();
    Show_Valves();
}

void Stbd_Boiler::Show_Values()
{
    const Side_Numbers &N = Numbers(Is_Port());
    auto box = [this](const char *name, int index = -1) {
        return Control<Value_Box>(this, QString::fromLatin1(name), index);
    };
    // As with the labels, a box that is not found is skipped without notice.
    auto set = [&](const char *name, int index, const QString &text) {
        if (Value_Box *b = box(name, index))
            b->setText(text);
    };
    const QString temp = QStringLiteral("##0");
    const int e = N.element;

    // 10. Temperatures.
    set("T_econ_IN", e, Temperature_Text(STEAM_reals[N.econ_in], temp));
    set("T_main_feed", e, Temperature_Text(STEAM_reals[N.feed_temperature], temp));
    set(N.drum_temperature_box, -1, Temperature_Text(STEAM_reals[N.drum_temperature], temp));
    set(N.steam_temperature_box, -1, Temperature_Text(STEAM_reals[N.steam_temperature], temp));

    // 11. Pressures.
    set(N.drum_pressure_box, -1, Pressure_Text(STEAM_reals[N.drum_pressure]));
    set("P_875_desup_boiler", -1, Pressure_Text(STEAM_reals[N.desup_pressure]));
    set(N.steam_pressure_box, -1, Pressure_Text(STEAM_reals[N.steam_pressure]));
    set("P_875_desup", -1, Pressure_Text(STEAM_reals[363]));

    // 12. What depends on the unit system: the safety valves' set pressures,
    // the flows (imperial in pounds a second) and the drum level.
    const bool si = Is_Set(SI_Units);
    // The set pressures are fixed texts and not plant values: 1015 psi, 70.0 bar and 7.00 MPa are
    // one pressure in three units, as are 993 psi, 68.5 bar and 6.85 MPa.
    QString drum = QStringLiteral("1015 psi"), superheat = QStringLiteral("993 psi");
    if (si) {
        // Within SI the pressure factor tells the two units apart: up to 0.5 means MPa, anything
        // larger means bar.
        const bool mpa = Press_Factor <= 0.5f;
        drum = mpa ? QStringLiteral("7.00 MPa") : QStringLiteral("70.0 Bar");
        superheat = mpa ? QStringLiteral("6.85 MPa") : QStringLiteral("68.5 Bar");
    }
    if (QLabel *l = Control<QLabel>(this, QStringLiteral("P_Safety_Drum")))
        l->setText(drum);
    if (QLabel *l = Control<QLabel>(this, QStringLiteral("P_Safety_SuperHeat")))
        l->setText(superheat);
    // One decimal for the large flows; the turbo alternator's steam flow uses its own format with
    // two.
    const QString flow = QStringLiteral("###0.0");
    set("F_main_feed", e, Mass_Flow_Text(STEAM_reals[N.feed_flow], flow));
    set("F_MAIN_stm", -1, Mass_Flow_Text(STEAM_reals[N.main_steam_flow], flow));
    set("F_875_desup_boiler", -1, Mass_Flow_Text(STEAM_reals[N.desup_flow], flow));
    set("F_SSTG_stm", -1, Mass_Flow_Text(STEAM_reals[N.sstg_flow], QStringLiteral("###0.00")));
    // The level is held in inches. Only the text is converted, so 2 in reads as 51 mm, while the
    // gauge glass is given the inches in either unit system.
    const float level = STEAM_reals[N.drum_level];
    set("Drum_water_level", -1,
        si ? Value_Text(double(level) * 25.4, QStringLiteral("###0"), QStringLiteral(" mm"))
           : Value_Text(level, QStringLiteral("##0.0"), QStringLiteral(" in")));

    // 13. The gauge glass.
    if (auto *glass = Control<TamskValveV1_2>(this, QStringLiteral("valve"), 0))
        glass->setLevel(Gauge_Glass_Percent(level));
}

void Stbd_Boiler::Show_Valves()
{
    const Side_Numbers &N = Numbers(Is_Port());
    // 14. Ordinary valves.
    for (int16_t n = 432; n <= 452; ++n) {
        // The test uses the starboard number and the conversion comes after it, so 432 refreshes
        // valve 462 on the port window.
        if (Is_Ordinary(n))
            Show_Valve_State(this, Valve(n), Valve(n), -1);
    }
    // 15. The auxiliary-feed regulating valve.
    update_green_VV(N.aux_regulator,
                    Control<TamskValveV1_2>(this, QStringLiteral("valve"), Valve(Aux_Regulator)),
                    Valve(Aux_Regulator));
    // 16. Safety valves, lifted while their logicals are set.
    const int16_t logicals[3] = {N.drum_safety_logical[0], N.drum_safety_logical[1],
                                 N.superheater_safety_logical};
    // The logicals stand in the same order as Safety_Valves, the two drum valves and then the
    // superheater's: on starboard 442 follows 80, 446 follows 89 and 451 follows 91.
    for (int i = 0; i < 3; ++i) {
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"),
                                              Valve(Safety_Valves[i]))) {
            const bool lifted = STEAM_logicals[logicals[i]] != 0;
            // Both halves of the symbol are switched together, so a safety valve appears either
            // fully lifted or shut.
            v->setOpenTopLeft(lifted);
            v->setOpenBtmRight(lifted);
        }
    }
}
