/*
 * Draws the bilge plant once in Form_Load and repaints it from the plant arrays on each timer
 * tick. Form_Load creates the wells, pumps, valves and tanks and keeps the changing ones in
 * members, which Timer1_Timer uses without testing them, so the drawing must exist before the
 * first tick. Readings go from STEAM_reals, STEAM_logicals and alarm_ to boxes, tank symbols and
 * colours. Clicks go the other way: they choose a valve or pump and open its pop-up, and no click
 * handler here writes to those arrays.
 */
#include "Bilge_OWS.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Nearest.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t Bilge_Water = RGB(120, 110, 60);
constexpr int32_t Oil = RGB(140, 80, 30);
constexpr int32_t Clean_Water = RGB(0, 0, 255);
constexpr int32_t Flow_Line = RGB(0, 200, 255);
constexpr int32_t Red = 0xFF;
constexpr int32_t Green = 0xFF00;
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Box_W = 900;
constexpr double Box_H = 285;
constexpr double Pump_Size = 600;

// The four wells, left to right: box, level, logical, alarm (H, HH), caption.
const struct {
    const char *box;
    int real, logical;
    // Stored with H first, while Box takes HH first, so Form_Load swaps the two when it passes
    // them. H is also the alarm that turns the box orange in the refresh; HH is used only for the
    // box's alarm setting.
    int16_t high, highHigh;
    const char *caption;
} Wells[4] = {
    {"zbs39", 333, 133, 114, 261, "ER Port For'd (Oil Bilge)"},
    {"zbs40", 334, 135, 116, 267, "ER Stbd For'd"},
    {"zbs35", 331, 134, 115, 265, "ER Port Aft"},
    {"zbs36", 332, 136, 117, 271, "ER Stbd Aft"},
};
// The wells stand 2500 twips apart and are 2000 wide, which leaves a gap of 500 between
// neighbours.
constexpr double Well_X[4] = {800, 3300, 5800, 8300};
constexpr double Well_Y = 10200;
constexpr double Well_W = 2000;
constexpr double Manifold_Y = 8900;

constexpr double Pump_X = 11000;

} // namespace

Bilge_OWS::Bilge_OWS() : Mimic_Panel(QStringLiteral("Bilge_OWS"), QStringLiteral("Bilge system"))
{}

// The logical is tested first, so a well with both the logical and its alarm set shows red. The
// colours hold red in the low byte: 0x80FF is red 255 with green 128, the orange.
Bilge_OWS::Colours Bilge_OWS::Well_Colours(bool logical, bool alarmPresent)
{
    if (logical)
        return {0xFF, 0xFFFFFF};
    if (alarmPresent)
        return {0x80FF, 0};
    return {0xC000, 0};
}

// Holds the value before it reaches both the text and the tank symbol: 103.5 becomes 100 and -2
// becomes 0.
float Bilge_OWS::Tank_Level(float value)
{
    if (value > 100)
        return 100;
    if (value < 0)
        return 0;
    return value;
}

void Bilge_OWS::Line_Pipe(std::initializer_list<double> points, int32_t colour)
{
    // m_pipe is shared by all the bilge lines, so that their numbering runs on from one call to
    // the next.
    Drawing_Pipe(TamskStretch1, QStringLiteral("Bilge_line"), m_pipe, colour, Pipe_Pixels, points);
}

TamskValveV1_2 *Bilge_OWS::Add_Valve(int16_t n, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
    // The slot is the valve number less 525, with no range check: n must lie in 525 to 541, where
    // 541 takes slot 16, the last of 17.
    m_valves[size_t(n - First_Valve)] = v;
    return v;
}

Value_Box *Bilge_OWS::Box(const char *name, double l, double t, int16_t hh, int16_t h)
{
    Value_Box *box = Add_Value_Box(QString::fromLatin1(name), -1, l, t, Box_W, Box_H);
    box->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(box, Font);
    box->setAlignment(Qt::AlignCenter);
    // A box with neither alarm number, such as the separator pressure, gets no alarm setting at
    // all. One number is enough: the holding tank passes 0 and 277.
    if (h || hh)
        box->Set_Alarms(hh, h, 0, 0);
    return box;
}

void Bilge_OWS::Form_Load()
{
    QWidget *c = TamskStretch1;
    // Numbers the captions through m_caption, so they share one name and differ by index. Word
    // wrap lets the long ones, which ask for a height of 420, run to a second line.
    auto caption = [&](const QString &text, double l, double t, double w, bool bold = false,
                       double h = 255) {
        QLabel *label = Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, text, l, t,
                                      w, h, Font, bold);
        label->setWordWrap(true);
        return label;
    };

    // The separator's flow path, drawn first so that the pipes stand over it:
    // holding tank, feed, separator, monitor, overboard.
    {
        // A counter of its own keeps these lines out of the m_pipe numbering and starts them at
        // index 0. The seven points give six segments, which the loop below looks up as 0 to 5;
        // another point would need a larger m_owsLines and loop.
        int k = 0;
        Drawing_Pipe(c, QStringLiteral("OWS_line"), k, Flow_Line, 7,
                     {13000, 6000, 13000, 4600, 9800, 4600, 9800, 3200, 6600, 3200, 6600, 1700,
                      3900, 1700});
        for (int i = 0; i < 6; ++i) {
            m_owsLines[size_t(i)] = Control<QWidget>(this, QStringLiteral("OWS_line"), i);
            // Hidden until a refresh finds the bilge pump in a state that shows them.
            m_owsLines[size_t(i)]->setVisible(false);
        }
    }
    Drawing_Label(c, QStringLiteral("Title_label"), -1, Caption(),
                  300, 80, 7000, 450, 14, true);

    // The wells and their suction valves to the manifold.
    for (int k = 0; k < 4; ++k) {
        const auto &w = Wells[k];
        const double x = Well_X[k];
        Drawing_Shape(c, QStringLiteral("Well_shape"), k, Shape::Rectangle, Bilge_Water, x,
                      Well_Y, Well_W, 800);
        caption(QString::fromLatin1(w.caption), x, Well_Y + 850, Well_W, true, 420);
        // Centred in the well: (2000 - 900) / 2 is 550, so the first box starts at 1350.
        Value_Box *box = Box(w.box, x + (Well_W - Box_W) / 2, Well_Y + 250, w.highHigh, w.high);
        // Copies the table row next to its box, so the refresh needs only m_wells. The order must
        // follow the fields of Well: box, real, logical, alarm.
        m_wells[size_t(k)] = {box, w.real, w.logical, w.high};
        const double px = x + Well_W / 2;
        Line_Pipe({px, Well_Y, px, Manifold_Y}, Bilge_Water);
        // The wells take valves 525 to 528 from left to right. 9550 is halfway between the well
        // top at 10200 and the manifold at 8900.
        Add_Valve(int16_t(525 + k), px, 9550, true);
    }
    caption(QStringLiteral("Bilge Wells"), 800, 11600, 2000, true);

    // The manifold to the bilge pump and the GS pump.
    Line_Pipe({Well_X[0] + Well_W / 2, Manifold_Y, Pump_X, Manifold_Y}, Bilge_Water);
    // Placed at 10100, between the GS pump's branch at 9800 and the bilge pump, so it stands in
    // the bilge pump's suction alone.
    Add_Valve(529, Pump_X - 900, Manifold_Y, false);
    auto *bilge = Make_Control<Pump>(c, QStringLiteral("Pump1"), 0);
    Place_Twips(bilge, Pump_X, Manifold_Y - Pump_Size / 2, Pump_Size, Pump_Size);
    bilge->setCursor(Qt::PointingHandCursor);
    bilge->setToolTip(QStringLiteral("Bilge Pump"));
    connect(bilge, &Pump::Click, this, [this] { Pump1_Click(); });
    m_bilgePump = bilge;
    caption(QStringLiteral("Bilge Pump"), Pump_X - 200, Manifold_Y + 350, 1200, true);
    // Discharge to the holding tank.
    Line_Pipe({Pump_X + Pump_Size, Manifold_Y, 13000, Manifold_Y, 13000, 8400}, Bilge_Water);
    Add_Valve(530, 12300, Manifold_Y, false);

    // The GS pump off the manifold, to the fire main or overboard.
    constexpr double Gs_Y = 7000;
    Line_Pipe({9800, Manifold_Y, 9800, Gs_Y, Pump_X, Gs_Y}, Bilge_Water);
    Add_Valve(531, 9800, 7900, true);
    // Hidden but still created, so that slot 8 of m_valves is filled when the refresh runs through
    // all the numbers.
    Add_Valve(533, 10400, Gs_Y, false)->setVisible(false);
    auto *gs = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 1);
    Place_Twips(gs, Pump_X, Gs_Y - Pump_Size / 2, Pump_Size, Pump_Size);
    gs->setCursor(Qt::PointingHandCursor);
    gs->setToolTip(QStringLiteral("GS Pump"));
    connect(gs, &DeviVuzPump::Click, this, [this] { TamskPump1_Click(); });
    m_gsPump = gs;
    caption(QStringLiteral("GS Pump"), Pump_X - 100, Gs_Y + 350, 1000, true);
    Line_Pipe({Pump_X + Pump_Size, Gs_Y, 12000, Gs_Y, 12000, 6300}, Clean_Water);
    Add_Valve(532, 12000, 6700, true);
    caption(QStringLiteral("To Fire Main"), 11000, 6000, 1600);
    auto *fire = Add_Button(QStringLiteral("Command6"), -1, QStringLiteral("Fire Main"), 14000,
                            10900, 1300, 400);
    connect(fire, &QPushButton::clicked, this, [this] {
        // Set before Navigate, which switches away from this panel.
        Refocus_Pending = true;
        Navigate(QStringLiteral("Fire_Main"), Navigation::Switch);
    });
    // The emergency bilge suction and discharge.
    Line_Pipe({Pump_X + 300, Manifold_Y - 300, Pump_X + 300, 7600, 14800, 7600, 14800, 1200},
              Bilge_Water);
    Add_Valve(538, 14000, 7600, false);
    Add_Valve(539, 14800, 3000, true);
    caption(QStringLiteral("Emergency Overboard"), 14000, 800, 1900);

    // The holding tank and the separator's feed.
    m_holdTank = Make_Control<TamskValveV1_2>(c, QStringLiteral("Bilge_Holding_Tank"));
    // The tanks are valve controls switched to the Tank type; this is what lets Show_Tank set a
    // level on them.
    m_holdTank->setValveType(TamskValveV1_2::Tank);
    m_holdTank->setFluidColour(Bilge_Water);
    Place_Twips(m_holdTank, 12200, 6000, 1600, 2400);
    caption(QStringLiteral("Bilge Holding Tank"), 12200, 5450, 1700, true, 420);
    // The same number, 277, is passed to Show_Tank in the refresh; change both together, as with
    // 276 for the oil tank.
    m_hold = Box("zbs_hold", 12550, 7000, 0, 277);
    Line_Pipe({13000, 5450, 13000, 4600, 9800, 4600, 9800, 4200}, Bilge_Water);
    Add_Valve(534, 11700, 4600, false);
    Add_Valve(535, 9800, 4350, true);

    // The oily-water separator and its coalescent filters.
    Drawing_Shape(c, QStringLiteral("OWS_shape"), -1, Shape::RoundedRectangle,
                  RGB(200, 200, 200), 8600, 2200, 2400, 2000);
    caption(QStringLiteral("Oily Water Separator"), 8700, 2300, 2200, true);
    caption(QStringLiteral("Coalescent Filters"), 8700, 3500, 2200);
    caption(QStringLiteral("Pressure"), 8700, 2750, 900);
    m_pressure = Box("pbs52", 9700, 2700, 0, 0);
    // Clean water out to the monitor and overboard, back to the tank on a high reading.
    Line_Pipe({8600, 3200, 6600, 3200, 6600, 1700, 3900, 1700}, Clean_Water);
    Add_Valve(536, 7500, 3200, false);
    Add_Valve(537, 5200, 1700, false);
    caption(QStringLiteral("Overboard"), 2900, 1550, 1000, true);
    // Branches off the clean-water line at 6600, between valves 536 and 537, so water can return
    // to the holding tank through 540 while 537 is shut.
    Line_Pipe({6600, 2400, 5800, 2400, 5800, 3900, 12600, 3900, 12600, 5450}, Clean_Water);
    Add_Valve(540, 5800, 3100, true);
    caption(QStringLiteral("Oil Monitor"), 6800, 1150, 1300, true);
    m_ppmShape = Drawing_Shape(c, QStringLiteral("oil_ppm_shape"), -1, Shape::Circle, Green, 6700,
                               1950, 240, 240);
    m_ppm = Box("oil_ppm", 7000, 1450, 0, 275);

    // The oil separated off, to the bilge oil tank.
    Line_Pipe({8600, 2400, 8000, 2400, 8000, 900, 3000, 900, 3000, 4800}, Oil);
    Add_Valve(541, 5000, 900, false);
    m_oilTank = Make_Control<TamskValveV1_2>(c, QStringLiteral("Bilge_oil_Tank"));
    m_oilTank->setValveType(TamskValveV1_2::Tank);
    m_oilTank->setFluidColour(Oil);
    Place_Twips(m_oilTank, 1000, 4800, 2400, 1800);
    caption(QStringLiteral("Bilge Oil Tank"), 1000, 6700, 2400, true);
    m_oil = Box("zbs_oil", 1750, 5550, 0, 276);
    Make_dummybox();
}

void Bilge_OWS::Show_Tank(Value_Box *box, TamskValveV1_2 *tank, float value, int16_t alarm)
{
    // Text and symbol both use the held value, so they cannot disagree about an out-of-range
    // reading: 103.5 gives "100 %" and a full tank.
    const float v = Tank_Level(value);
    box->setText(Format(v, QStringLiteral("##0")) + QStringLiteral(" %"));
    tank->setLevel(int(Nearest_In(v, 0, 100)));
    Show_Alarm_Group_Lamp(box, alarm);
}

void Bilge_OWS::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();
    m_ppm->setText(Format(STEAM_reals[339], QStringLiteral("##0")) + QStringLiteral(" ppm"));
    Show_Alarm_Group_Lamp(m_ppm, 275);
    m_pressure->setText(Pressure_Text(STEAM_reals[335]));

    for (const Well &w : m_wells) {
        w.box->setText(Format(STEAM_reals[w.real], QStringLiteral("##0")) + QStringLiteral(" %"));
        // The VB-style flags are compared with 0, so any non-zero value, -1 included, counts as
        // set.
        const Colours colours = Well_Colours(STEAM_logicals[w.logical] != 0, alarm_[w.alarm] != 0);
        Set_BackColor(w.box, colours.back);
        Set_ForeColor(w.box, colours.fore);
    }
    Show_Tank(m_oil, m_oilTank, STEAM_reals[337], 276);
    Show_Tank(m_hold, m_holdTank, STEAM_reals[338], 277);

    Show_Alarm_Group_Lamp(m_ppm, 275);
    m_ppmShape->setFillColor(alarm_[275] != 0 ? Red : Green);

    // The returned state is kept because it also decides whether the separator lines show; the GS
    // pump's state has no such use.
    const int16_t bilgeState = Show_Pump_State(m_bilgePump, Bilge_Pump);
    Show_TamskPump_State(m_gsPump, GS_Pump);

    const bool shown = Separator_Lines_Shown(bilgeState);
    for (QWidget *line : m_owsLines) {
        // isVisibleTo asks whether the line would show if the panel did. Plain isVisible would be
        // false for all lines on a hidden panel. The comparison skips lines that are already
        // right.
        if (line->isVisibleTo(this) != shown)
            line->setVisible(shown);
    }
    // Needs a valve in all 17 slots, which Form_Load provides.
    for (int n = First_Valve; n <= Last_Valve; ++n)
        Show_Valve_State(m_valves[size_t(n - First_Valve)], int16_t(n), n);
}

void Bilge_OWS::valve_Click(int16_t n)
{
    // No control-PC check here: the pop-up's buttons make it.
    if ((n == 538 || n == 539) && !Gate_Open(Operator_Gate::Operator))
        return;
    // The selection comes first because the pop-up is opened without being told the valve number.
    Select_Valve(n);
    Open_Valve_Control(this);
}

void Bilge_OWS::Pump1_Click()
{
    Pump_Symbol_Click(Bilge_Pump, -1, true, false);
}

void Bilge_OWS::TamskPump1_Click()
{
    Pump_Symbol_Click(GS_Pump, -1, false, false);
}
