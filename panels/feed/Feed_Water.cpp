/*
 * Draws the feed-water and auxiliary-steam mimic and keeps it in step with the plant model.
 * Form_Load builds the drawing and gives its controls names and elements; the timer finds most of
 * them again by these, walking the tables below, so the tables and the builders have to agree, and
 * a text whose name is not found is silently not written. Clicks on valves, pumps and buttons send
 * inputs, open pop-ups or change panel. A set of relay bars carries set points between the model
 * and the commands sent to it.
 */
#include "Feed_Water.h"

#include "FEED_Pump_Control.h"

#include "Alarm_Set_Point_Opener.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "FormLayouts.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Shell_Fill = RGB(214, 214, 214);
// These plain numbers hold red in the lowest byte: 0xFFFF is red and green together, 0xFF is red
// alone.
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Trip_Red = 0xFF;
constexpr double Box_H = 285;

// ---- Valve clicks ------------------------------------------------------------
// Symbols that only show the feed pumps' local valves: a click closes an open
// valve or regulator pop-up and opens nothing.
constexpr int16_t Display_Only[] = {1, 13, 14, 17, 25, 26, 54, 55};
// valve_Click asks for the operator gate on these: the cross-over from the auxiliary line (4), the
// HP heater's by-pass (9) and an isolating valve of the dump station (24).
constexpr int16_t Operator_Valves[] = {4, 9, 24};
// The de-aerator's heating-steam and condensate inlet valves; valve_Click asks for the trainer
// gate on them.
constexpr int16_t Trainer_Valves[] = {30, 31};
// The de-aerator's level gauge: a valve symbol, but no valve.
constexpr int16_t Level_Gauge = 44;

// Links a clicked symbol to what the set-point pop-up needs: the channel goes to Pot_Channel and
// the real to Pot_Real_Index. Symbol 82, for example, gives channel 12 and real 356, the same real
// that the refresh shows beside that valve. Each channel in the table also has its entry in
// Relays, under the same number.
struct Regulating_Valve {
    int16_t symbol, channel, real;
};
// Channels 23, 25 and 28 are scroll numbers, the rest analogue inputs.
constexpr Regulating_Valve Regulating_Valves[] = {
    {75, 14, 117}, {82, 12, 356},  {90, 7, 365},   {91, 23, 369},  {93, 6, 371}, {102, 16, 375},
    {103, 15, 377}, {109, 8, 367}, {113, 25, 373}, {117, 28, 379}, {121, 13, 357},
};

template <size_t N>
bool In(const int16_t (&list)[N], int16_t n)
{
    // The array's size is deduced from the argument, so a list can grow without a count to keep in
    // step.
    return std::find(std::begin(list), std::end(list), n) != std::end(list);
}

// The symbols that show valve n + 70 (refresh step 18).
constexpr int16_t Shown_Valves[] = {0,  1,  2,  3,  4,  6,  7,  9,  10, 11, 13, 14, 17, 18, 19,
                                    24, 25, 26, 27, 29, 30, 31, 34, 35, 36, 37, 38, 41, 42, 45,
                                    46};

// ---- Regulators and by-pass valves (refresh step 11) ---------------------------
struct Regulator_Row {
    const char *pictures;    // the set of four, or nullptr
    const char *position;    // its position label, or nullptr
    int position_index;      // element of the position label (-1 single)
    int16_t position_real;
    int16_t bypass;          // the valve symbol, also its valve number
    const char *bypass_label; // or nullptr
    int bypass_index;
    int16_t bypass_real;
};
// A row may lack parts, and each nullptr skips its step in Show_Regulators. The last three rows
// have neither pictures nor a position label, so their position_real of 0 is not read. The by-pass
// reals match those in Regulating_Valves, so the pop-up and the drawing speak of the same value.
constexpr Regulator_Row Regulator_Rows[] = {
    {"Reg_875_150", "VV_pos_875_150_reg", -1, 364, 90, "BYPASS_875_150", -1, 365},
    {"Reg_875_35", "VV_pos_875_35_reg", -1, 366, 109, "BYPASS_875_35", -1, 367},
    {"Dump_35", "VV_pos_dump_reg", -1, 368, 91, "BYPASS_35_dump", -1, 369},
    {"Reg_HP", "VV_pos_HP_reg", -1, 370, 93, "BYPASS_HP", -1, 371},
    {"Reg_IP", "VV_pos_IP_reg", -1, 372, 113, "BYPASS_IP", -1, 373},
    {"Reg_pump_1", "VV_pos_feed", 1, 374, 102, "BYPASS_feed_1", -1, 375},
    {"Reg_pump_2", "VV_pos_feed", 2, 376, 103, "BYPASS_feed_2", -1, 377},
    {"Reg_Atomising", nullptr, -1, 378, 117, "BYPASS_atom", -1, 379},
    {nullptr, nullptr, -1, 0, 82, "VV_feed_aux_pos", 1, 356},
    {nullptr, nullptr, -1, 0, 121, "VV_feed_aux_pos", 2, 357},
    {nullptr, nullptr, -1, 0, 75, nullptr, -1, 117},
};

// ---- Pressures (refresh step 12) ---------------------------------------------------
struct Named_Real {
    // An index of -1 stands for a control without elements. Lamps and Operator_Items use only the
    // name and index and leave the real at 0.
    const char *name;
    int index;
    int16_t real;
};
constexpr Named_Real Pressures[] = {
    {"PLO_total_feed_pump", 1, 486}, {"PLO_total_feed_pump", 2, 487}, {"P_aux_feed_out", -1, 362},
    {"Psteam11", -1, 61},            {"Psteam12", -1, 62},            {"P_MF", -1, 342},
    {"P_AF", -1, 343},               {"P_150", -1, 380},              {"P_875_desup_OUT", -1, 381},
    {"P_35", -1, 384},               {"P_Atom", -1, 385},
};
// Boxes whose alarms are refreshed on their own in step 7, since the steps that write their texts
// do not do it. The lube-oil temperatures are not listed here: the temperature loop refreshes
// theirs.
constexpr Named_Real Lamps[] = {
    {"PLO_total_feed_pump", 1, 0}, {"PLO_total_feed_pump", 2, 0}, {"P_MF", -1, 0}, {"Z_DFT", -1, 0}};
constexpr Named_Real Temperatures[] = {
    {"T_DFT", -1, 309},         {"T_HP_htr", -1, 310}, {"TLO_main_feed", 1, 155},
    {"TLO_main_feed", 2, 156}, {"Tsteam11", -1, 71}};
// These boxes and the flows below are visible, and their texts written, only in the advanced mode.
constexpr Named_Real Advanced_Pressures[] = {
    {"P_HP_reg_IN", -1, 382}, {"P_IP_reg_IN", -1, 383}, {"P_main", 1, 346}, {"P_main", 2, 347}};
constexpr Named_Real Advanced_Flows[] = {
    {"F_MF_aux", 1, 354},    {"F_MF_aux", 2, 355},  {"F_main_feed", 1, 358},
    {"F_main_feed", 2, 359}, {"F_aux_feed", 1, 360}, {"F_aux_feed", 2, 361},
};

// The controls that only a station with rights sees (load step 3).
constexpr Named_Real Operator_Items[] = {
    {"REMOTE_feed_control", 1, 0}, {"REMOTE_feed_control", 2, 0}, {"BYPASS_IP", -1, 0},
    {"BYPASS_875_35", -1, 0},      {"BYPASS_HP", -1, 0},          {"BYPASS_atom", -1, 0},
    {"BYPASS_875_150", -1, 0},     {"BYPASS_35_dump", -1, 0},     {"BYPASS_feed_1", -1, 0},
    {"BYPASS_feed_2", -1, 0},      {"AUX_LO_label", -1, 0},       {"AUX_1", -1, 0},
    {"AUX_2", -1, 0},              {"TLO_main_feed", 1, 0},       {"TLO_main_feed", 2, 0},
    {"PLO_total_feed_pump", 1, 0}, {"PLO_total_feed_pump", 2, 0}, {"SP_HP", -1, 0},
    {"SP_875_150", -1, 0},         {"SP_IP", -1, 0},              {"SP_875_35", -1, 0},
    {"VV_pos_875_35_reg", -1, 0},  {"VV_pos_875_150_reg", -1, 0}, {"VV_pos_IP_reg", -1, 0},
    {"VV_pos_HP_reg", -1, 0},      {"VV_pos_dump_reg", -1, 0},    {"VV_pos_feed", 1, 0},
    {"VV_pos_feed", 2, 0},         {"VV_feed_aux_pos", 1, 0},     {"VV_feed_aux_pos", 2, 0},
};

// ---- The reducing stations of the drawing ------------------------------------------
struct Station_Row {
    // The supply end comes first, so x0 may be the larger: the dump station runs from 6400 to
    // 1200, right to left. Station sorts the two ends itself.
    double y, x0, x1; // the pipe, from its supply to its outlet
    const char *pictures;
    int16_t bypass;
    const char *bypass_label;
    const char *position;
    int position_index;
    int16_t isolate_a, isolate_b; // valve symbols n (model valve n + 70), -1 none
};
// Left: from the superheated steam (150 psi, 35 psi) and on the low-pressure
// systems; right: from the de-superheated steam.
constexpr double SH_Header = 1200, DSH_Header = 8200;
// The x of the vertical pipes of the two systems. Stations and the pipes drawn in Build_Aux_Steam
// share these values, so moving a system here moves the station ends with it; the captions and
// boxes beside it have their own coordinates.
constexpr double Line_150 = 6800, Line_35 = 6400;
constexpr Station_Row Stations[] = {
    {1300, SH_Header, Line_150, "Reg_875_150", 90, "BYPASS_875_150", "VV_pos_875_150_reg", -1,
     34, 35},
    {2300, SH_Header, Line_35, "Reg_875_35", 109, "BYPASS_875_35", "VV_pos_875_35_reg", -1, 36,
     37},
    {3300, Line_35, 1200, "Dump_35", 91, "BYPASS_35_dump", "VV_pos_dump_reg", -1, 22, 24},
    {4300, Line_150, 1200, "Reg_Atomising", 117, "BYPASS_atom", nullptr, -1, 38, 41},
    {1300, DSH_Header, 13300, "Reg_HP", 93, "BYPASS_HP", "VV_pos_HP_reg", -1, 42, 45},
    {2300, DSH_Header, 13300, "Reg_IP", 113, "BYPASS_IP", "VV_pos_IP_reg", -1, 46, 56},
    {3300, DSH_Header, 13300, "Reg_pump_1", 102, "BYPASS_feed_1", "VV_pos_feed", 1, -1, -1},
    {4300, DSH_Header, 13300, "Reg_pump_2", 103, "BYPASS_feed_2", "VV_pos_feed", 2, -1, -1},
};

// The feed side: pumps at these x, the suction header, the feed headers.
constexpr double Electric_X = 2000;
// Indexed by pump number, 1 or 2; element 0 is a filler. Nearly all of a turbo pump's drawing is
// placed relative to this x.
constexpr double Turbo_X[3] = {0, 5200, 9400};
constexpr double Suction_Y = 7000;
constexpr double Pump_Y = 8000; // pump centres
constexpr double Main_Y = 9400;
constexpr double Aux_Y = 10500;

// The result is null when the control found is no widget. Set_Text accepts that null, as both of
// its casts then fail; other callers test it themselves.
QWidget *Item(QWidget *w, const char *name, int index)
{
    return qobject_cast<QWidget *>(Find_Control(w, QString::fromLatin1(name), index));
}

// The text is compared first, so that a refresh which brings nothing new leaves the control alone.
// On a QLineEdit each setText would also drop the selection and the undo history.
void Set_Text(QWidget *w, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        if (box->text() != text)
            box->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text() != text)
            label->setText(text);
    }
}

} // namespace

// Entry k describes the bar kept in m_relay[k]. The third field tells the two kinds apart: true
// means a scroll set point, handled through Pot_Changed_2 and Send_VSCROLL, false a potentiometer
// with its own relay helper. The number is read within its kind, so it must not be moved from one
// kind to the other.
const Feed_Water::Relay Feed_Water::Relays[11] = {
    {"HScroll1", Qt::Horizontal, true, 25}, {"VScroll5", Qt::Vertical, true, 23},
    {"HScroll8", Qt::Horizontal, true, 28}, {"VScroll1", Qt::Vertical, false, 6},
    {"HScroll2", Qt::Horizontal, false, 7}, {"HScroll3", Qt::Horizontal, false, 8},
    {"HScroll5", Qt::Horizontal, false, 12}, {"HScroll4", Qt::Horizontal, false, 13},
    {"HScroll9", Qt::Horizontal, false, 14}, {"HScroll7", Qt::Horizontal, false, 15},
    {"HScroll6", Qt::Horizontal, false, 16},
};

Feed_Water::Feed_Water()
    : Mimic_Panel(QStringLiteral("Feed_Water"), QStringLiteral("Feed Water & Aux Steam"),
                  Refresh_Interval, Form_Width, Form_Height)
{
    // Enabled in the drawing: it runs from the load on, and no navigation
    // stops it.
    Timer1->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Drawing helpers

QLabel *Feed_Water::Caption(const QString &text, double l, double t, double w, double h,
                            double points, bool bold, Qt::Alignment align)
{
    // Captions are not looked up again, so they share one name and take the next free element from
    // m_caption.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++, text, l,
                                  t, w, h, points, bold, align);
    label->setWordWrap(true);
    return label;
}

Value_Box *Feed_Water::Box(const QString &name, int index, double l, double t, double w)
{
    Value_Box *box = Add_Value_Box(name, index, l, t, w, Box_H);
    Set_Font_Size(box, 8);
    return box;
}

// The text is a starting value, replaced by Show_Regulators at the first refresh.
QLabel *Feed_Water::Percent_Label(const QString &name, int index, double l, double t)
{
    return Drawing_Label(TamskStretch1, name, index, QStringLiteral("0 %"), l, t, 760, 280, 8,
                         false);
}

// The points are x, y pairs in twips: {x0, y, x1, y} is one horizontal run, and each further pair
// adds a corner.
void Feed_Water::Steam_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Steam_line"), m_steam, Steam, 2, points);
}

void Feed_Water::Water_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Water_line"), m_water, Water, 2, points);
}

// The symbol number is the control's element under the name valve, by which the refresh finds it,
// and it is also captured by value for the click. One number thus serves drawing, refresh and
// command, and must be unique on the panel.
void Feed_Water::Add_Valve(int16_t n, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
}

// Draws one reducing station: the main pipe, a by-pass loop 420 below it, the isolating valves and
// the regulator in the middle. For the 150 psi station, with ends 1200 and 6800, the middle is
// 4000, the loop runs from 1600 to 6400, and the isolating valves 34 and 35 stand at 2300 and
// 5700.
void Feed_Water::Station(double y, double x0, double x1, const QString &regulator,
                         int16_t bypass, const QString &bypassLabel, int16_t isolateA,
                         int16_t isolateB)
{
    // Sorting the ends lets lines that flow leftwards use the same offsets. Isolating valve A is
    // therefore the left one, not the upstream one: for the dump station, valve 22 stands at 2300
    // near the outlet and 24 at 5300 near the supply.
    const double l = std::min(x0, x1), r = std::max(x0, x1), xc = (l + r) / 2;
    Steam_Pipe({x0, y, x1, y});
    Steam_Pipe({l + 400, y, l + 400, y + 420, r - 400, y + 420, r - 400, y});
    Add_Valve(bypass, xc, y + 420, false);
    // Between the pipe and its by-pass, right of the by-pass valve.
    Percent_Label(bypassLabel, -1, xc + 240, y + 110);
    // The test is for a negative number because symbol 0 is a real valve on this panel; only -1
    // means none.
    if (isolateA >= 0)
        Add_Valve(isolateA, l + 1100, y, false);
    if (isolateB >= 0)
        Add_Valve(isolateB, r - 1100, y, false);
    // The regulator's four steps, the body's middle on the pipe.
    for (int k = 0; k < 4; ++k) {
        // Four pictures lie on the same spot and only step 0 is shown at first. Show_Regulators
        // later hands all four to update_regulator, so every element from 0 to 3 has to exist.
        auto *pic = Make_Control<Mimic_Picture>(TamskStretch1, regulator, k);
        pic->setKind(Mimic_Picture::Regulator);
        pic->setStep(k);
        Place_Twips(pic, xc - 300, y - 420, 600, 560);
        pic->setVisible(k == 0);
    }
}

// ---------------------------------------------------------------------------
// Form_Load

void Feed_Water::Build_Aux_Steam()
{
    QWidget *c = TamskStretch1;
    Caption(QStringLiteral("Feed Water & Aux Steam"), 9600, 40, 6300, 420, 14, true,
            Qt::AlignRight | Qt::AlignVCenter);
    // The turbines' bleeds that heat the feed: HP to the HP heater, IP to the
    // de-aerator.
    Caption(QStringLiteral("HP Bleed"), 1250, 250, 800, Box_H, 8, true);
    Box(QStringLiteral("Psteam11"), -1, 2050, 250, 950);
    Box(QStringLiteral("Tsteam11"), -1, 3050, 250, 800);
    Caption(QStringLiteral("IP Bleed"), 4000, 250, 700, Box_H, 8, true);
    Box(QStringLiteral("Psteam12"), -1, 4700, 250, 850);
    // The boilers' superheated steam, through the de-superheater to the
    // de-superheated header.
    Caption(QStringLiteral("Superheated Steam"), 100, 820, 1050, 560, 8, true);
    Steam_Pipe({SH_Header, 700, SH_Header, 2300});
    Steam_Pipe({SH_Header, 700, DSH_Header, 700});
    Drawing_Shape(c, QStringLiteral("Desuperheater_shape"), -1, Shape::RoundedRectangle,
                  Shell_Fill, 5900, 580, 1000, 240);
    Caption(QStringLiteral("De-Superheater"), 5600, 250, 1400, Box_H, 8, false, Qt::AlignCenter);
    Box(QStringLiteral("P_875_desup_OUT"), -1, 7100, 250, 1000);
    Caption(QStringLiteral("De-Superheated Steam"), 8350, 560, 2400, 280, 8, true);
    Steam_Pipe({DSH_Header, 700, DSH_Header, 4300});

    for (const Station_Row &s : Stations)
        Station(s.y, s.x0, s.x1, QString::fromLatin1(s.pictures), s.bypass,
                QString::fromLatin1(s.bypass_label), s.isolate_a, s.isolate_b);
    // The stations' set-point alarms: the superheated ones left of their
    // regulators, the de-superheated ones at their outlets.
    Add_Button(QStringLiteral("SP_875_150"), -1, QStringLiteral("SP"), 3040, 860, 460, 300);
    Add_Button(QStringLiteral("SP_875_35"), -1, QStringLiteral("SP"), 2840, 1860, 460, 300);
    // The position labels use the same middle as Station, which needs no sorting, as the mean of
    // the two ends is the same either way round. The atomising station has no position label and
    // is skipped.
    for (const Station_Row &s : Stations) {
        if (!s.position)
            continue;
        const double xc = (s.x0 + s.x1) / 2;
        Percent_Label(QString::fromLatin1(s.position), s.position_index, xc + 330, s.y - 440);
    }

    // The 150 psi and 35 psi systems between the two sides.
    Steam_Pipe({Line_150, 1300, Line_150, 4750});
    Steam_Pipe({Line_35, 2300, Line_35, 3300});
    Caption(QStringLiteral("150 psi"), 6880, 1400, 1000, 280, 8, true);
    Box(QStringLiteral("P_150"), -1, 6880, 1700, 1000);

    Caption(QStringLiteral("35 psi"), 4800, 2820, 700, 280, 8, true);
    Box(QStringLiteral("P_35"), -1, 5450, 2820, 850);

    Caption(QStringLiteral("To Condenser"), 100, 3160, 1050, 280);
    Caption(QStringLiteral("To Atomising Steam"), 100, 4080, 1050, 460);
    Box(QStringLiteral("P_Atom"), -1, 200, 4560, 950);
    Caption(QStringLiteral("To Hotel Services"), 6000, 4780, 1700, 280, 8, false,
            Qt::AlignCenter);
    Steam_Pipe({Line_150, 3800, 7650, 3800});
    // Beneath its button at the pipe's end (7650..7950, 3650..3950), clear of it.
    Caption(QStringLiteral("To Gland Seal Regulator"), 6880, 3980, 1250, 420, 7);

    // The de-superheated side's outlets.
    Caption(QStringLiteral("HP Steam"), 13400, 1160, 1300, 280, 8, true);
    Add_Button(QStringLiteral("SP_HP"), -1, QStringLiteral("SP"), 13400, 1460, 460, 300);
    Box(QStringLiteral("P_HP_reg_IN"), -1, 8300, 960, 800);
    Caption(QStringLiteral("IP Steam"), 13400, 2160, 1300, 280, 8, true);
    Add_Button(QStringLiteral("SP_IP"), -1, QStringLiteral("SP"), 13400, 2460, 460, 300);
    Box(QStringLiteral("P_IP_reg_IN"), -1, 8300, 1960, 800);
    Caption(QStringLiteral("To No 1 Feed Pump Turbine"), 13400, 3160, 2600, 280, 8, true);
    Caption(QStringLiteral("To No 2 Feed Pump Turbine"), 13400, 4160, 2600, 280, 8, true);
}

void Feed_Water::Build_Feed_Water()
{
    QWidget *c = TamskStretch1;
    // The de-aerator: its level on a tank symbol, condensate and heating
    // steam in at the top.
    auto *tank = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), Level_Gauge);
    tank->setValveType(TamskValveV1_2::Tank);
    tank->setFluidColour(RGB(0, 128, 255));
    tank->setLevel(50);
    Place_Twips(tank, 500, 5400, 2600, 1000);
    Caption(QStringLiteral("De-Aerator"), 3250, 5450, 1500, 280, 9, true);
    Box(QStringLiteral("T_DFT"), -1, 3250, 5780, 1100);
    Box(QStringLiteral("Z_DFT"), -1, 3250, 6110, 1100);
    Caption(QStringLiteral("From Condensate"), 100, 4870, 1500, 250);
    Water_Pipe({100, 5230, 1000, 5230, 1000, 5400});
    Add_Valve(31, 550, 5230, false);
    Caption(QStringLiteral("35 psi Steam"), 2950, 4880, 1300, 280);
    Steam_Pipe({2800, 4880, 2800, 5400});
    Add_Valve(30, 2800, 5140, true);

    // Out of the de-aerator to the suction header and the three pumps.
    Water_Pipe({1200, 6400, 1200, Suction_Y, Turbo_X[2], Suction_Y});
    Add_Valve(0, 1200, 6700, true);
    Water_Pipe({Electric_X, Suction_Y, Electric_X, Aux_Y});
    Add_Valve(2, Electric_X, 7350, true);
    Add_Valve(3, Electric_X, 8800, true);
    // The click passes on the symbol's own element, so one handler serves the electric pump (0),
    // the turbo pumps (1 and 2) and the lube-oil pumps (3 and 4) made in Build_Aux_LO_Block.
    auto pump = [&](int i, double x) {
        auto *p = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        Place_Twips(p, x - 350, Pump_Y - 350, 700, 700);
        p->setCursor(Qt::PointingHandCursor);
        connect(p, &DeviVuzPump::Click, this, [this](int index) { TamskPump1_Click(index); });
    };
    pump(0, Electric_X);
    Caption(QStringLiteral("Electric Motor"), 300, Pump_Y - 140, 1300, 280, 8, true,
            Qt::AlignRight | Qt::AlignVCenter);
    Box(QStringLiteral("P_aux_feed_out"), -1, Electric_X + 150, 9000, 1000);
    Add_Valve(75, Electric_X, 9750, true, TamskValveV1_2::Control);

    // The turbo feed pumps, each driven by its turbine: steam in from its
    // regulator, exhaust out, discharge to the main feed header.
    const int16_t inlet[3] = {0, 1, 17}, trip[3] = {0, 14, 13}, outlet[3] = {0, 27, 29};
    const int16_t exhaust[3] = {0, 25, 26}, recirc[3] = {0, 54, 55};
    for (int i = 1; i <= 2; ++i) {
        // Everything of one turbo pump hangs on this x. For pump 1, at 5200, the turbine box spans
        // 5700 to 6500, steam comes in from 8300, and the recirculation pipe leaves leftwards to
        // 4300.
        const double x = Turbo_X[i];
        Water_Pipe({x, Suction_Y, x, Main_Y});
        Add_Valve(inlet[i], x, 7350, true);
        pump(i, x);
        Caption(QStringLiteral("No %1").arg(i), x - 1050, Pump_Y - 140, 600, 280, 9, true,
                Qt::AlignRight | Qt::AlignVCenter);
        auto *shaft = Make_Control<Line>(c, QStringLiteral("Shaft_line"), i);
        shaft->setBorderWidth(3);
        shaft->setEnds(x + 350, Pump_Y, x + 500, Pump_Y);
        Drawing_Shape(c, QStringLiteral("Turbine_shape"), i, Shape::Rectangle, Shell_Fill,
                      x + 500, Pump_Y - 300, 800, 600);
        Caption(QStringLiteral("Turbine"), x + 520, Pump_Y - 140, 760, 280, 7, false,
                Qt::AlignCenter);
        Steam_Pipe({x + 3100, Pump_Y - 100, x + 1300, Pump_Y - 100});
        Caption(QStringLiteral("From No %1 Regulator").arg(i), x + 1750, Pump_Y - 520, 1800,
                280, 7);
        Add_Valve(trip[i], x + 2700, Pump_Y - 100, false);
        Add_Valve(outlet[i], x + 1900, Pump_Y - 100, false);
        Steam_Pipe({x + 900, Pump_Y + 300, x + 900, 8700, x + 2300, 8700});
        Add_Valve(exhaust[i], x + 1550, 8700, false);
        Caption(QStringLiteral("Exhaust"), x + 2350, 8560, 900, 280, 7);
        // Made hidden; Show_Feed_Pump_Remote decides at each refresh whether it shows. The pump
        // number is captured by value, as the loop variable is gone by the time of a click.
        auto *tripped = Make_Control<Click_Label>(c, QStringLiteral("Tripped_lbl"), i);
        tripped->setText(QStringLiteral("Tripped"));
        tripped->setAlignment(Qt::AlignCenter);
        tripped->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(tripped, x + 500, 7280, 800, 280);
        Set_Font_Size(tripped, 8);
        Set_BackColor(tripped, Trip_Red);
        Set_ForeColor(tripped, RGB(255, 255, 255));
        tripped->setCursor(Qt::PointingHandCursor);
        tripped->hide();
        connect(tripped, &Click_Label::Click, this, [this, i] { Tripped_lbl_Click(i); });
        // The recirculation back to the de-aerator.
        Water_Pipe({x, 9000, x - 900, 9000});
        Add_Valve(recirc[i], x - 480, 9000, false);
        Caption(QStringLiteral("Recirc"), x - 1700, 8860, 780, 280, 7, false,
                Qt::AlignRight | Qt::AlignVCenter);
        Box(QStringLiteral("P_main"), i, x + 150, 8380, 720);
        Box(QStringLiteral("F_MF_aux"), i, x - 1150, 9520, 1000);
    }

    // The main feed: cross-over from the auxiliary line, the HP heater with
    // its stop and by-pass valves, and the branches to the boilers.
    Water_Pipe({3000, Main_Y, 12800, Main_Y});
    Water_Pipe({3000, Main_Y, 3000, Aux_Y});
    Add_Valve(4, 3000, 9900, true);
    Caption(QStringLiteral("Main Feed"), 5450, 9480, 1000, 280, 8, true);
    Box(QStringLiteral("P_MF"), -1, 6450, 9480, 1000);
    Drawing_Shape(c, QStringLiteral("Heater_shape"), -1, Shape::RoundedRectangle, Shell_Fill,
                  10100, Main_Y - 250, 1400, 500);
    Caption(QStringLiteral("HP Heater"), 10120, Main_Y - 140, 1360, 280, 8, true,
            Qt::AlignCenter);
    // Left of valve 26 on the exhaust line above the heater (from 10680).
    Box(QStringLiteral("T_HP_htr"), -1, 9890, 8800, 760);
    Add_Valve(6, 9800, Main_Y, false);
    Add_Valve(7, 11850, Main_Y, false);
    // The by-pass leaves the main line at 9600 and rejoins it at 12100, outside the stop valves at
    // 9800 and 11850, so with both stop valves shut the drawing still has a path round the heater.
    Water_Pipe({9600, Main_Y, 9600, 9900, 12100, 9900, 12100, Main_Y});
    Add_Valve(9, 10800, 9900, false);
    Water_Pipe({12800, 9000, 12800, 9800});
    Water_Pipe({12800, 9000, 15900, 9000});
    Water_Pipe({12800, 9800, 15900, 9800});
    Add_Valve(10, 13600, 9000, false);
    Add_Valve(11, 13600, 9800, false);
    Caption(QStringLiteral("To Stbd Boiler"), 14250, 8700, 1650, 280, 7);
    Caption(QStringLiteral("To Port Boiler"), 14250, 9500, 1650, 280, 7);
    Box(QStringLiteral("F_main_feed"), 1, 14250, 9060, 1000);
    Box(QStringLiteral("F_main_feed"), 2, 14250, 9860, 1000);

    // The auxiliary feed and its regulating valves to the boilers.
    Water_Pipe({Electric_X, Aux_Y, 12600, Aux_Y, 12600, 11150, 15900, 11150});
    Water_Pipe({12600, Aux_Y, 15900, Aux_Y});
    Caption(QStringLiteral("Aux Feed"), 5300, Aux_Y + 80, 1100, 280, 8, true);
    Box(QStringLiteral("P_AF"), -1, 6400, Aux_Y + 80, 1000);
    // The two auxiliary feed regulators are drawn as control valves. Their position labels are
    // filled through the by-pass columns of Regulator_Rows, although these valves by-pass nothing.
    Add_Valve(82, 13250, Aux_Y, false, TamskValveV1_2::Control);
    Add_Valve(121, 13250, 11150, false, TamskValveV1_2::Control);
    Percent_Label(QStringLiteral("VV_feed_aux_pos"), 1, 13500, Aux_Y - 420);
    Percent_Label(QStringLiteral("VV_feed_aux_pos"), 2, 13500, 11150 - 420);
    Add_Valve(18, 14250, Aux_Y, false);
    Add_Valve(19, 14250, 11150, false);
    Caption(QStringLiteral("To Stbd Boiler"), 14650, Aux_Y - 300, 1250, 280, 7);
    Caption(QStringLiteral("To Port Boiler"), 14650, 11150 - 300, 1250, 280, 7);
    Box(QStringLiteral("F_aux_feed"), 1, 14650, Aux_Y + 60, 1000);
    Box(QStringLiteral("F_aux_feed"), 2, 14650, 11210, 1000);
}

void Feed_Water::Build_Aux_LO_Block()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("AUX_LO_label"), -1, QStringLiteral("Feed Pump Aux LO"),
                  12500, 5150, 3300, 300, 9, true);
    Caption(QStringLiteral("LO Press"), 13900, 5480, 1000, 260, 7, false, Qt::AlignCenter);
    Caption(QStringLiteral("LO Temp"), 14950, 5480, 900, 260, 7, false, Qt::AlignCenter);
    for (int i = 1; i <= 2; ++i) {
        // One row for each feed pump, 520 apart: y is 5800 for the first and 6320 for the second.
        const double y = 5800 + (i - 1) * 520;
        // Elements 3 and 4 follow the three feed pumps' 0 to 2 under the same name; the refresh
        // shows plant pumps 6 and 18 on them.
        auto *p = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i + 2);
        Place_Twips(p, 12500, y - 50, 400, 400);
        p->setCursor(Qt::PointingHandCursor);
        connect(p, &DeviVuzPump::Click, this, [this](int index) { TamskPump1_Click(index); });
        Caption(QString::number(i), 12950, y, 200, Box_H, 8, true);
        QPushButton *r = Add_Button(QStringLiteral("REMOTE_feed_control"), i, QStringLiteral("R"),
                                    13180, y, 380, Box_H);
        connect(r, &QPushButton::clicked, this, [this, i] { REMOTE_feed_control_Click(i); });
        Drawing_Label(c, QStringLiteral("AUX_%1").arg(i), -1, QStringLiteral("# %1").arg(i),
                      13600, y, 320, Box_H, 8, true);
        Value_Box *plo = Box(QStringLiteral("PLO_total_feed_pump"), i, 13900, y, 1000);
        // The pressure's alarm number goes in the third place and the temperature's in the second,
        // with 0 in the places that carry no alarm. Setting them only attaches the numbers;
        // Timer1_Timer calls Show_Alarms to show their state.
        plo->Set_Alarms(0, 0, i == 1 ? 78 : 79, 0);
        Value_Box *tlo = Box(QStringLiteral("TLO_main_feed"), i, 14950, y, 900);
        tlo->Set_Alarms(0, i == 1 ? 83 : 84, 0, 0);
    }
}

void Feed_Water::Build_Buttons()
{
    // Each entry pairs a button with its member function, so a further navigation button needs
    // only a row here and its handler.
    struct Nav {
        const char *name, *caption;
        double left;
        void (Feed_Water::*click)();
    };
    const Nav navs[] = {
        {"Command2", "Stbd Boiler", 300, &Feed_Water::Command2_Click},
        {"Command4", "Port Boiler", 2250, &Feed_Water::Command4_Click},
        {"Command5", "Feed Pump Control", 4200, &Feed_Water::Command5_Click},
        {"Command6", "Conden- sate", 6150, &Feed_Water::Command6_Click},
    };
    for (const Nav &n : navs) {
        QPushButton *b = Add_Button(QString::fromLatin1(n.name), -1,
                                    QString::fromLatin1(n.caption), n.left, 11350, 1850, 450);
        connect(b, &QPushButton::clicked, this, n.click);
    }
    // Beside "To Gland Seal Regulator", without a caption.
    QPushButton *gland = Add_Button(QStringLiteral("Command3"), -1, QString(), 7650, 3650, 300,
                                    300);
    connect(gland, &QPushButton::clicked, this, &Feed_Water::Command3_Click);

    const struct {
        const char *name;
        int16_t low;
    } sps[] = {{"SP_HP", 256}, {"SP_875_150", 257}, {"SP_IP", 258}, {"SP_875_35", 259}};
    // The number is copied into a local before the connection, since the lambda outlives the
    // table, which ends with this function. Every button opens the set-point window with its
    // number in the third place and 0 in the others.
    for (const auto &sp : sps) {
        const int16_t low = sp.low;
        if (auto *b = Control<QPushButton>(this, QString::fromLatin1(sp.name)))
            connect(b, &QPushButton::clicked, this, [low] { Open_Alarm_Set_Point(0, 0, low, 0); });
    }
    // Both boxes are used without a null test, so Build_Feed_Water has to have made them before
    // this runs.
    Control<Value_Box>(this, QStringLiteral("P_MF"))->Set_Alarms(0, 0, 75, 0);
    Control<Value_Box>(this, QStringLiteral("Z_DFT"))->Set_Alarms(0, 81, 76, 0);
}

void Feed_Water::Build_Relays()
{
    for (int k = 0; k < 11; ++k) {
        const Relay &relay = Relays[k];
        const QString name = QString::fromLatin1(relay.name);
        QScrollBar *bar = nullptr;
        if (relay.scroll) {
            // A scroll set point goes back as it stands, 0..1000.
            bar = new QScrollBar(relay.orientation, TamskStretch1);
            Register_Control(bar, name);
            bar->setRange(0, 1000);
            bar->hide();
            // The number is taken by value for the later signals. The bar's range of 0 to 1000
            // fits an int16_t, so the cast loses nothing.
            const int16_t number = relay.number;
            connect(bar, &QScrollBar::valueChanged, this,
                    [number](int value) { Send_VSCROLL(number, int16_t(value)); });
        } else {
            bar = Make_Potentiometer_Relay(TamskStretch1, name, -1, relay.orientation,
                                           relay.number);
        }
        // The bars stand in a column, 300 apart: entry 0 at 6900, entry 10 at 9900.
        Place_Twips(bar, 15500, 6900 + 300 * k, 400, 255);
        // The place in m_relay has to equal the place in Relays, because Move_Relays walks both
        // with one index.
        m_relay[k] = bar;
    }
}

void Feed_Water::Form_Load()
{
    // The order matters: Build_Buttons looks up set-point buttons from Build_Aux_Steam and boxes
    // from Build_Feed_Water, and the Operator_Items loop further down looks up controls from all
    // the drawing steps.
    Build_Aux_Steam();
    Build_Feed_Water();
    Build_Aux_LO_Block();
    Build_Buttons();
    Build_Relays();
    Make_dummybox();

    // The scroll set points and potentiometers the relays follow: the first
    // refresh takes the model's positions.
    for (int s : {23, 25, 28})
        Pot_Changed_2[s] = -1;
    for (const Named_Real &item : Operator_Items)
        Operator_Only(Item(this, item.name, item.index));
    // The potentiometer relays have their flags in Pot_Changed, apart from the scroll ones above.
    // Together the two loops cover the eleven numbers in Relays; a new relay needs its number in
    // the matching loop too.
    for (int n : {6, 7, 8, 12, 13, 14, 15, 16})
        Pot_Changed[n] = -1;
}

void Feed_Water::Form_Resize()
{
    // Top below the instructor bar; the Left stays where it is.
    Set_Top(this, Panel_Top());
    const int16_t slot = Layout_Slot_Of(objectName());
    const Form_Layout &L = Form_Layouts[slot];
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    // The tests keep the division from a zero width and leave the size alone when there is no host
    // window or no recorded layout. The rescale at the end runs in either case.
    if (L.Recorded && L.Width > 0 && L.Height > 0 && host) {
        // The height for the host window's width beside the menu, in the
        // design's proportion; on a screen wider than the design's, that
        // height runs off the screen, so it is held to the screen below the
        // top. The rescale gives the width its proportion.
        double h = (Inner_Width_Twips(host) - Width_Of(menu)) * L.Height / L.Width;
        const double room = Screen_Height_Twips() - Panel_Top();
        if (h > room && room > 0)
            h = room;
        // The height is negative when the host is narrower than the menu; the window then keeps
        // its size.
        if (h > 0)
            Resize_Window_Twips(this, Width_Of(this), h);
    }
    Standard_Rescale(this, slot);
}

// ---------------------------------------------------------------------------
// Handlers

void Feed_Water::valve_Click(int16_t n)
{
    if (!Control_PC_Allowed())
        return;
    // This comes before the rights are checked, so a click that is then refused has still closed
    // an open set-point pop-up.
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    if (In(Display_Only, n)) {
        Unload_Panel(QStringLiteral("Valve_Control"));
        Unload_Panel(QStringLiteral("Valve_Control_POTS"));
        return;
    }
    if (In(Operator_Valves, n) && !Gate_Open(Operator_Gate::Operator))
        return;
    if (In(Trainer_Valves, n) && !Gate_Open(Operator_Gate::Trainer))
        return;
    for (const Regulating_Valve &r : Regulating_Valves) {
        if (r.symbol == n) {
            // The pop-up is opened with the symbol number alone, so the channel and the real go
            // through these shared variables and have to be set before it opens.
            Pot_Channel = r.channel;
            Pot_Real_Index = r.real;
            Open_Valve_Control_POTS(this, n);
            return;
        }
    }
    // n + 70 would be another plant's valve: the level gauge opens nothing.
    if (n == Level_Gauge)
        return;
    // Open_Valve_Control gets no valve number, so the valve has to be selected before it. The
    // model's valves of this plant are numbered 70 above the symbols.
    Select_Valve(int16_t(n + 70));
    Open_Valve_Control(this);
}

// Turns the symbol's element into the plant's pump number: 0 is pump 9, 3 is pump 6 and 4 is pump
// 18. Timer1_Timer uses the same pairs to show the pumps' states, so both places have to change
// together.
void Feed_Water::TamskPump1_Click(int i)
{
    switch (i) {
    case 0:
        Pump_Symbol_Click(9);
        return;
    case 3:
        Pump_Symbol_Click(6);
        return;
    case 4:
        Pump_Symbol_Click(18);
        return;
    default:
        // The turbo feed pumps only show whether they run.
        Unload_Panel(QStringLiteral("Pump_Control"));
        return;
    }
}

void Feed_Water::REMOTE_feed_control_Click(int i)
{
    // Set before the tests, so the refocus is asked for even when the element or the gate then
    // stops the command.
    Refocus_Pending = true;
    if ((i == 1 || i == 2) && Gate_Open(Operator_Gate::Trainer))
        Send_PC_Digital_Input(int16_t(355 + i));
}

void Feed_Water::Tripped_lbl_Click(int i)
{
    if ((i == 1 || i == 2) && Gate_Open(Operator_Gate::Trainer))
        Send_STEAM_Logical(int16_t(124 + i), 0);
}

// The next panel is brought up first and this window unloaded last, so nothing uses the window
// after its own unloading. Command4_Click keeps the same order.
void Feed_Water::Command2_Click()
{
    Navigate(QStringLiteral("Stbd_Boiler"), Navigation::Beside);
    Unload_Window(this);
}

void Feed_Water::Command4_Click()
{
    Navigate(QStringLiteral("Port_Boiler"), Navigation::Beside);
    Unload_Window(this);
}

void Feed_Water::Command5_Click()
{
    Open_FEED_Pump_Control(this);
}

void Feed_Water::Command6_Click()
{
    // Unlike the two boiler buttons, this one does not unload the window. The panel's name is
    // asked for at the click, not fixed in the drawing.
    Navigate(Condensate_Panel(), Navigation::Beside);
}

void Feed_Water::Command3_Click()
{
    // The choice is made at each click from the present value of real 80: above 25 it takes the
    // first panel, at exactly 25 or below the second.
    QWidget *t = Load_Panel(STEAM_reals[80] > 25 ? QStringLiteral("Gland_Steam_Full_away")
                                                 : QStringLiteral("Gland_Steam"));
    if (!t)
        return;
    // Shown with its refresh running, not with the values of its last showing.
    Show_And_Start(t);
}

// ---------------------------------------------------------------------------
// Timer1

void Feed_Water::Move_Relays()
{
    // Potentiometers are left to Follow_Potentiometer. A scroll set point is moved only when its
    // flag is not 0, so the bar is not reset at every tick; the -1 from Form_Load makes the first
    // refresh move it.
    for (int k = 0; k < 11; ++k) {
        const Relay &r = Relays[k];
        if (!r.scroll) {
            Follow_Potentiometer(m_relay[k], r.number);
            continue;
        }
        if (Pot_Changed_2[r.number] == 0)
            continue;
        Pot_Changed_2[r.number] = 0;
        // The model keeps scroll set point s in integer 45 + s: for VScroll5, number 23, that is
        // integer 68.
        update_the_slider(m_relay[k], STEAM_integers[45 + r.number]);
    }
}

void Feed_Water::Show_Feed_Pump_Remote()
{
    for (int i = 1; i <= 2; ++i) {
        if (QWidget *r = Item(this, "REMOTE_feed_control", i)) {
            // Logicals 123 and 124 light the R buttons of pumps 1 and 2. The colour is compared
            // before it is set, so an unchanged button is not restyled at every tick.
            const int32_t colour = STEAM_logicals[122 + i] != 0 ? Yellow : Grey;
            if (Get_BackColor(r) != colour)
                Set_BackColor(r, colour);
        }
    }
    // The rights are read at each refresh, so the tripped labels appear or vanish while the window
    // is open if the rights change. Both the gate and logical 125 or 126 are needed.
    const bool rights = Gate_Open(Operator_Gate::Operator);
    for (int i = 1; i <= 2; ++i) {
        if (QWidget *t = Item(this, "Tripped_lbl", i))
            t->setVisible(rights && STEAM_logicals[124 + i] != 0);
    }
}

void Feed_Water::Show_Regulators()
{
    // One pass serves regulators and plain control valves alike. The Reg_HP row, for example,
    // writes real 370 to its position label, hands the index 370 and the four pictures to
    // update_regulator, writes real 371 beside the by-pass and colours valve 93 from it.
    for (const Regulator_Row &row : Regulator_Rows) {
        if (row.position)
            Set_Text(Item(this, row.position, row.position_index),
                     Percent_Text(STEAM_reals[row.position_real], QStringLiteral("##0")));
        if (row.pictures)
            update_regulator(row.position_real, Item(this, row.pictures, 0),
                             Item(this, row.pictures, 1), Item(this, row.pictures, 2),
                             Item(this, row.pictures, 3));
        if (row.bypass_label)
            Set_Text(Item(this, row.bypass_label, row.bypass_index),
                     Percent_Text(STEAM_reals[row.bypass_real], QStringLiteral("##0")));
        update_green_VV(row.bypass_real, Control<TamskValveV1_2>(this, "valve", row.bypass),
                        row.bypass);
    }
}

void Feed_Water::Show_Pressures()
{
    // SI pressures are shown with one decimal, the others in whole units. The format is chosen
    // once, so all boxes of a refresh agree.
    const QString picture = Is_Set(SI_Units) ? QStringLiteral("##0.0") : QStringLiteral("##0");
    for (const Named_Real &p : Pressures)
        Set_Text(Item(this, p.name, p.index), Pressure_Text(STEAM_reals[p.real], picture));
    // Outside the advanced mode the boxes that follow are hidden, so their texts are left as they
    // were. The timer sets their visibility before it calls this method, and a box that has just
    // appeared gets its value in the same tick.
    if (!Is_Set(Advanced_Mode))
        return;
    for (const Named_Real &p : Advanced_Pressures)
        Set_Text(Item(this, p.name, p.index), Pressure_Text(STEAM_reals[p.real], picture));
}

void Feed_Water::Show_Level_And_Flows()
{
    // The level is held in inches.
    const float level = STEAM_reals[451];
    // The stored inches are converted only for display: 10 in is shown as 254.0 mm in SI units.
    // The gauge further down uses the inches whatever the display units are.
    Set_Text(Item(this, "Z_DFT", -1),
             Is_Set(SI_Units) ? Value_Text(double(level) * 25.4, QStringLiteral("###0.0"),
                                           QStringLiteral(" mm"))
                              : Value_Text(level, QStringLiteral("###0.0"), QStringLiteral(" in")));
    if (Is_Set(Advanced_Mode)) {
        for (const Named_Real &f : Advanced_Flows)
            Set_Text(Item(this, f.name, f.index),
                     Mass_Flow_Text(STEAM_reals[f.real], QStringLiteral("###0.0")));
    }
    // -35 in empty, +35 in full.
    if (auto *gauge = Control<TamskValveV1_2>(this, QStringLiteral("valve"), Level_Gauge))
        gauge->setLevel(Nearest_In((double(level) + 35) * 100 / 70, 0, 100));
}

void Feed_Water::Show_Recirculation()
{
    // These two symbols break the rule of n + 70: symbols 54 and 55 show valves 85 and 86. That is
    // why they have their own step and are absent from Shown_Valves.
    const struct {
        int16_t symbol, valve;
    } pairs[] = {{54, 85}, {55, 86}};
    for (const auto &p : pairs) {
        auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), p.symbol);
        // Only code 3, open, and code 0, closed, change the symbol; at any other code it keeps the
        // look it had. Both halves of the symbol are set alike.
        if (!v || (Status_Code[p.valve] != 3 && Status_Code[p.valve] != 0))
            continue;
        const bool open = Status_Code[p.valve] == 3;
        v->setOpenTopLeft(open);
        v->setOpenBtmRight(open);
    }
}

void Feed_Water::Show_Valves()
{
    // Symbols missing from the list are drawn elsewhere: the regulating valves by Show_Regulators,
    // the recirculation valves by Show_Recirculation and the tank by Show_Level_And_Flows.
    for (int16_t n : Shown_Valves)
        Show_Valve_State(this, int16_t(n + 70), n, -1);
    // Two isolating valves, of the dump and the IP station, shown outside the list; they too keep
    // the distance of 70.
    Show_Valve_State(this, 92, 22, -1);
    Show_Valve_State(this, 126, 56, -1);
}

void Feed_Water::Timer1_Timer()
{
    Refocus();                                          // 1
    Clear_Popup_Closed_Flags();                         // 2
    Move_Relays();                                      // 3
    Show_Feed_Pump_Remote();                            // 4, 5
    Show_TamskPump_State(this, 3, 6);                   // 6
    Show_TamskPump_State(this, 4, 18);
    for (const Named_Real &lamp : Lamps)                // 7
        if (auto *box = qobject_cast<Value_Box *>(Item(this, lamp.name, lamp.index)))
            box->Show_Alarms();
    // The turbo pumps are shown from reals 398 and 399, not from a pump state: a value of 0.02 or
    // less counts as stopped.
    for (int i = 1; i <= 2; ++i)                        // 8
        if (auto *p = Control<DeviVuzPump>(this, QStringLiteral("TamskPump1"), i))
            p->setPumpOn(STEAM_reals[397 + i] > 0.02f);
    for (const Named_Real &t : Temperatures) {          // 9
        QWidget *box = Item(this, t.name, t.index);
        // The text is written before the alarms are shown, and through the same pointer, which may
        // be null: Set_Text and the cast both accept that.
        Set_Text(box, Temperature_Text(STEAM_reals[t.real], QStringLiteral("##0")));
        if (auto *v = qobject_cast<Value_Box *>(box))
            v->Show_Alarms(); // the lube-oil temperatures carry alarms 83, 84
    }
    // The visibility is set on every tick, so a change of mode takes effect without reloading the
    // panel. It precedes steps 12 to 15, which fill these boxes.
    const bool advanced = Is_Set(Advanced_Mode);        // 10
    for (const Named_Real &p : Advanced_Pressures)
        if (QWidget *w = Item(this, p.name, p.index))
            w->setVisible(advanced);
    for (const Named_Real &f : Advanced_Flows)
        if (QWidget *w = Item(this, f.name, f.index))
            w->setVisible(advanced);
    Show_Regulators();                                  // 11
    Show_Pressures();                                   // 12
    Show_Level_And_Flows();                             // 13 - 15
    Show_Recirculation();                               // 16
    Show_TamskPump_State(this, 0, 9);                   // 17
    Show_Valves();                                      // 18
}
