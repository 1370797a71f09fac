/*
 * Draws the condensate system of either plant variant as a mimic, refreshes it from the model's
 * arrays on a timer and turns clicks into pop-ups or changes of panel. Form_Load runs the
 * builders, which create the controls under a name and an index; the refresh steps and load steps
 * find them again by that pair, so the tables of names tie the two halves together. Air_Ejectors()
 * picks the variant in the builders, the click handlers and the refresh. Values flow from
 * STEAM_reals through the tables into boxes, tanks and regulator pictures; commands leave through
 * the shared pop-up globals, the slider messages and the relay bars.
 */
#include "Condensate_with_VAC_Pumps.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "LNGValveColours.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "Regulator_Displays.h"
#include "Regulator_Pictures.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>


namespace {

using Self = Condensate_with_VAC_Pumps;

constexpr double W = Self::Form_Width;

// The drawing's colours: condensate and feed water, bleed and exhaust steam,
// the air drawn off the condenser, drains and returns, the vessels.
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Air = RGB(96, 96, 96);
constexpr int32_t Drain = RGB(0, 150, 150);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int32_t Shell_Fill = RGB(228, 228, 228);
constexpr int32_t Fluid = RGB(0, 128, 255);
constexpr int32_t Black = 0;
// Red is in the low byte and blue in the high one, so 0xFFFF is red plus green, which is yellow,
// and 0xFF0000 is pure blue. Read as a web colour these two would be cyan and red.
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Blue = 0xFF0000;
// Line width of the water and steam pipes. Drains and air lines are drawn with 2 and the PY_line
// with 1, so the main flow stands out.
constexpr int Pipe = 3;

// Size given to the boxes that Build_Boxes places. Stacked boxes there have tops at least 350
// apart, which leaves a gap of 65 with a height of 285; a taller box eats into that gap.
constexpr double Box_W = 1100;
constexpr double Box_H = 285;
constexpr double Font = 8;

// ---- The variant's tables ----------------------------------------------------

// Regulating valves: a click opens the regulator pop-up on the channel,
// showing STEAM_reals(real). The last three belong to the air-ejector panel.
struct Regulating_Valve {
    // The valve is the number of the drawn symbol; channel and real are what valve_Click hands to
    // the pop-up through Pot_Channel and Pot_Real_Index.
    int16_t valve, channel, real;
};
// Order matters: the vacuum-pump panel searches only the first Vacuum_Pump_Regulators rows. Each
// valve and real pair is repeated in Regulator_Displays or Station_Bypasses, for example valve 5
// with 461, and the two must agree or the pop-up and the mimic show different values.
constexpr Regulating_Valve Regulating_Valves[] = {
    {5, 11, 461}, {17, 9, 457}, {21, 10, 455}, {91, 23, 369}, {109, 8, 367}, {113, 25, 373},
};
// Length of the leading part of Regulating_Valves that both panels use. A row added for both has
// to go into that part, with this number raised; a row for the air-ejector panel alone goes after
// it.
constexpr int Vacuum_Pump_Regulators = 3;

// Pump items: the pump pop-up's pump and whether it offers standby. Items 5
// and 6, the main vacuum pumps, belong to the vacuum-pump panel.
struct Pump_Item {
    // The model's pump number, not the index of the symbol on the panel; the row's position in
    // Pump_Items is that index.
    int16_t pump;
    bool sby;
};
// The row number is the control index given to Add_Pump: rows 0 and 1 are the ADT pumps, 2 and 3
// the condensate pumps, 4 the CDT pump, 5 and 6 the vacuum pumps. A click on symbol 2 therefore
// acts on pump 23. Moving a row without its Add_Pump call connects a symbol to the wrong pump.
constexpr Pump_Item Pump_Items[] = {
    {35, true}, {36, true}, {23, true}, {24, true}, {99, false}, {45, true}, {46, true},
};
// Does two jobs: it is the CDT pump's row in Pump_Items, and in Show_Pumps it is the end of the
// air-ejector loop, which then covers rows 0 to 3. A new air-ejector pump placed after row 4 would
// be missed by that loop.
constexpr int CDT_Pump = 4;
// Number of rows that accept a click on the air-ejector panel, 0 to 4. It is one more than the
// refresh loop's limit because the CDT pump can be clicked but is drawn by its own step.
constexpr int Air_Ejector_Pump_Items = 5;

// A value box and the STEAM_reals element it shows.
struct Box_Row {
    const char *name;
    int index;
    int16_t real;
};
// An index of -1 marks a control that is not one of a numbered group. T_air_eject stays in the
// table for both panels although the vacuum-pump panel does not build it; the refresh skips a box
// it cannot find.
constexpr Box_Row Temperatures[] = {
    {"T_hotwell", -1, 304}, {"T_air_eject", -1, 305}, {"T_FWG", -1, 306},
    {"T_cond_recirc", -1, 307}, {"T_LP_htr", -1, 308}, {"T_DFT", -1, 309},
    {"T_DWT", -1, 311},     {"T_ADT", -1, 312},
};
// Read twice in a refresh: Show_Advanced_Items sets the visibility of these boxes and
// Show_Flows_And_Levels their text. Adding a row here makes that box an advanced-mode item as
// well. The F_cond_recirc group is numbered from 1, not 0.
constexpr Box_Row Flows[] = {
    {"F_DFT_main_IN", -1, 300}, {"F_DFT_dump", -1, 301},     {"F_DWT_dump", -1, 302},
    {"F_DFT_hotwell", -1, 303}, {"F_ADT_out", -1, 464},      {"F_hotwell_out", -1, 466},
    {"F_cond_recirc", 1, 467},  {"F_cond_recirc", 2, 468},   {"F_cond_recirc", 3, 469},
    {"F_cond_htrs", -1, 470},
};
constexpr Box_Row Pressures[] = {
    {"P_cond_out", -1, 458}, {"P_ADT_out", -1, 459}, {"PY_cond", -1, 463},
};

// The boxes that are alarm lamps, in the order the refresh lights them, with
// their high and low alarms (0 none); T_air_eject is the air-ejector panel's.
struct Lamp_Row {
    const char *name;
    int16_t high, low;
};
constexpr Lamp_Row Lamps[] = {
    {"Z_DFT", 81, 76}, {"Z_ADT", 96, 90},     {"Z_DWT", 0, 80},
    {"Z_Hotwell", 92, 0}, {"T_air_eject", 93, 0}, {"P_cond_out", 0, 99},
};

// A regulator's output label and pictures, its by-pass valve and label.
struct Regulator_Display {
    const char *label, *pictures;
    int16_t output;
    const char *bypass_label;
    // The by-pass real is both printed in the by-pass label and passed to update_bypass by its
    // index, so the percentage and the valve symbol come from one element.
    int16_t bypass_valve, bypass_real;
};
constexpr Regulator_Display Regulator_Displays[] = {
    {"COND_recirc_reg", "Reg_cond_recirc", 460, "COND_recirc_bypass", 5, 461},
    {"DFT_dump_reg", "DFT_dump", 454, "DFT_dump_bypass", 21, 455},
    {"DWT_dump_reg", "DWT_dump", 456, "DWT_dump_bypass", 17, 457},
};
// The air-ejector panel's steam stations: regulator pictures and by-passes.
struct Station_Display {
    const char *pictures;
    int16_t output;
};
// Each output is followed directly by its by-pass in STEAM_reals: 366 and 367 for valve 109, 368
// and 369 for valve 91, 372 and 373 for valve 113.
constexpr Station_Display Station_Pictures[] = {
    {"Reg_875_35", 366}, {"Dump_35", 368}, {"Reg_IP", 372},
};
struct Station_Bypass {
    int16_t valve, real;
};
constexpr Station_Bypass Station_Bypasses[] = {{109, 367}, {91, 369}, {113, 373}};

// The on-off valves in the order the refresh draws them.
constexpr int16_t Vacuum_Pump_Valves[] = {287, 1,   4,   2,   3,   8,   9,   10,  11,
                                          12,  14,  15,  16,  18,  20,  22,  80,  270,
                                          271, 272, 273, 274, 275, 583, 428, 429};
// The vacuum-pump list plus 77, 81, 107, 108, 111 and 112, the valves of the steam stations.
// By-pass valves such as 5, 17, 21 or 91 are left out because update_bypass draws them, valve 13
// because it is hidden at load, and 65 because it is coloured as an LNG valve. A new on-off valve
// drawn on both panels has to be entered in both lists.
constexpr int16_t Air_Ejector_Valves[] = {287, 1,   4,   2,   3,   8,   9,   10,  11,  12,  14,
                                          15,  16,  18,  20,  22,  77,  80,  81,  107, 108, 111,
                                          112, 270, 271, 272, 273, 274, 275, 583, 428, 429};

// The potentiometer relays: the hidden bars that hand potentiometers 9, 10
// and 11 back to the model, in the order the refresh moves them.
struct Relay_Row {
    const char *name;
    Qt::Orientation orientation;
    int16_t channel;
};
// Build_Relays pairs these rows by position with the members VScroll1, VScroll4 and HScroll3, and
// Timer1_Timer repeats the channel numbers 9, 10 and 11. Reordering the rows or changing a channel
// means changing those places too.
constexpr Relay_Row Relays[] = {
    {"VScroll1", Qt::Vertical, 9}, {"VScroll4", Qt::Vertical, 10}, {"HScroll3", Qt::Horizontal, 11},
};

// Takes the length from the array's type at compile time, so passing a pointer does not compile
// instead of giving a wrong count.
template <class T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

// The model's level is in inches and is converted only for the text; 10 becomes "254.0 mm" in SI
// units and "10.0 in" otherwise. The tank symbols work from the raw inches, so the unit setting
// does not move them.
QString Level_Text(float inches)
{
    if (Is_Set(SI_Units))
        return Value_Text(double(inches) * 25.4, QStringLiteral("###0.0"), QStringLiteral(" mm"));
    return Value_Text(inches, QStringLiteral("###0.0"), QStringLiteral(" in"));
}

// Does not limit the value, so a reading below 0 or above 100 reaches the text as it is. Where the
// text must match the drawn tank, the caller applies Tank_Level first.
QString Percent(double v)
{
    return Value_Text(v, QStringLiteral("###0"), QStringLiteral(" %"));
}

// Lets a refresh step write to a line edit or a label without knowing which one the builder made.
// A null pointer fails both casts, so a control that this panel did not build is passed over; so
// is any other kind of widget.
void Set_Box(QWidget *box, const QString &text)
{
    if (auto *b = qobject_cast<QLineEdit *>(box))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(box))
        l->setText(text);
}

} // namespace

// ---------------------------------------------------------------------------

Condensate_with_VAC_Pumps::Condensate_with_VAC_Pumps(Plant plant)
    : Mimic_Panel(plant == Plant::Air_Ejectors ? QStringLiteral("Condensate_4")
                                               : QStringLiteral("Condensate_with_VAC_Pumps"),
                  QStringLiteral("Condensate"), Refresh_Interval, Form_Width, Form_Height)
    , m_plant(plant)
{}

// Rounds to a whole percent and then holds the result between 0 and 100: 103.4 gives 100, -2 gives
// 0, 42 stays 42. Levels that leave a tank's range therefore draw as full or empty.
int Condensate_with_VAC_Pumps::Tank_Level(double percent)
{
    const int L = nearest(percent);
    if (L > 99)
        return 100;
    return L < 1 ? 0 : L;
}

// ---------------------------------------------------------------------------
// Building

QLabel *Condensate_with_VAC_Pumps::Add_Caption(const QString &text, double l, double t, double w,
                                           double h, bool bold, Qt::Alignment align)
{
    // The captions share one running index, also advanced by the vessel names in Build_Vessels. An
    // index therefore depends on the build order and on the variant, so a caption that must be
    // found again needs a name of its own.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, h, Font, bold, align);
    label->setWordWrap(true);
    return label;
}

void Condensate_with_VAC_Pumps::Water_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Line1"), m_water, Water, Pipe, points);
}

void Condensate_with_VAC_Pumps::Steam_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Steam_line"), m_steam, Steam, Pipe, points);
}

void Condensate_with_VAC_Pumps::Add_Valve(int16_t n, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    // The number is captured by value because the handler runs long after Add_Valve has returned.
    // The same number names the symbol, selects the valve in valve_Click and finds the symbol
    // again in Show_Valves.
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
}

void Condensate_with_VAC_Pumps::Drain_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Drain_line"), m_drain, Drain, 2, points);
}

void Condensate_with_VAC_Pumps::Add_Pump(int item, double x, double y, double size)
{
    auto *pump = Make_Control<Pump>(TamskStretch1, QStringLiteral("Pump1"), item);
    // The point x, y is the centre of the symbol, while placement needs the top left corner. A
    // condensate pump at 1700, 6450 of size 600 covers 6150 to 6750 downwards, exactly the gap
    // left between its suction and discharge pipes; changing the size means moving the pipe ends.
    Place_Twips(pump, x - size / 2, y - size / 2, size, size);
    pump->setCursor(Qt::PointingHandCursor);
    // The symbol reports its own index, which is the row in Pump_Items, so one handler serves all
    // the pumps.
    connect(pump, &Pump::Click, this, [this](int i) { Pump1_Click(i); });
}

TamskValveV1_2 *Condensate_with_VAC_Pumps::Add_Tank(const char *name, int index, double l,
                                                    double t, double w, double h,
                                                    int32_t fluid, int type)
{
    auto *tank = Make_Control<TamskValveV1_2>(TamskStretch1, QString::fromLatin1(name), index);
    // Type 0 stands for an ordinary tank. The DFT gauge passes LevelBar instead and so gets the
    // bar symbol from the same helper.
    tank->setValveType(type == 0 ? int(TamskValveV1_2::Tank) : type);
    tank->setFluidColour(fluid);
    Place_Twips(tank, l, t, w, h);
    return tank;
}

void Condensate_with_VAC_Pumps::Form_Load()
{
    // The builders must all run before the load steps at the end, which look controls up by name:
    // the operator labels and the leaders come from Build_Regulators, the sight glass and loop
    // seal from Build_Drain_Tanks, the R_line pieces from Build_Condensate_Line. Build_Vessels
    // comes first as the ground on which the pipes, valves and tanks are laid.
    Build_Vessels();
    Build_Condenser();
    Build_Condensate_Line();
    Build_Deaerator();
    Build_Drain_Tanks();
    if (Air_Ejectors())
        Build_Steam_Stations();
    else
        Build_Vacuum_Pumps();
    Build_Regulators();
    Build_Boxes();
    Build_Buttons();
    Build_Relays();
    Make_dummybox();
    // The three buttons beside dummybox, beneath the container: no behaviour.
    const struct {
        const char *name, *caption;
        int index;
    } inert[] = {{"Pump_Start", "Start", 0}, {"Pump_Stop", "Stop", 1}, {"Pump_Stby", "Stby", 0}};
    // Buttons 700 wide at a pitch of 800 leave gaps of 100. Their top lies 120 below the drawing's
    // height, outside the mimic, and resizeEvent places them anew when the window changes size.
    double left = 800;
    for (const auto &b : inert) {
        auto *button = Make_Control<QPushButton>(this, QString::fromLatin1(b.name), b.index);
        button->setText(QString::fromLatin1(b.caption));
        Place_Twips(button, left, Form_Height + 120, 700, 285);
        // Kept so that resizeEvent can move these three without looking them up.
        m_inert << button;
        left += 800;
    }

    // Load steps 1 to 4. The loop seal's fill is the panel colour; the
    // colour pass that follows leaves that shape alone.
    for (const Relay_Row &r : Relays)
        Pot_Changed[r.channel] = -1;
    // The output and by-pass labels of the three regulators go through Operator_Only together with
    // the leader lines below, so that a label and the line pointing to it are treated alike.
    for (const Regulator_Display &d : Regulator_Displays) {
        Operator_Only(Control<QWidget>(this, QString::fromLatin1(d.label)));
        Operator_Only(Control<QWidget>(this, QString::fromLatin1(d.bypass_label)));
    }
    Operator_Only(Control<QWidget>(this, QStringLiteral("Line1"), 2));
    Operator_Only(Control<QWidget>(this, QStringLiteral("Line1"), 13));
    // Hides valve 13 and the two pieces of R_line that run from 5700, 4400 down to 4550 and across
    // to the hotwell at 3700. The indices 1 and 2 are those set by hand in Build_Condensate_Line.
    // No refresh step in this class shows them again.
    for (const auto &[name, index] : {std::pair{"valve", 13}, std::pair{"R_line", 1},
                                      std::pair{"R_line", 2}}) {
        if (auto *w = Control<QWidget>(this, QString::fromLatin1(name), index))
            w->setVisible(false);
    }
    // Kept as a pointer because Show_Tanks recolours the glass on each tick.
    Sight_Glass = Control<Shape>(this, QStringLiteral("Sight_Glass"));
    if (auto *seal = Control<Shape>(this, QStringLiteral("Loop_Seal_shape")))
        seal->setFillColor(Background_Colour);
}

void Condensate_with_VAC_Pumps::Build_Vessels()
{
    QWidget *c = TamskStretch1;
    auto vessel = [&](int k, double l, double t, double w, double h, int32_t fill) {
        Shape *s = Drawing_Shape(c, QStringLiteral("Vessel_shape"), k, Shape::RoundedRectangle,
                                 fill, l, t, w, h);
        s->setBorderWidth(2);
        return s;
    };
    auto inside = [&](const QString &name, int index, const QString &text, double l, double t,
                      double w, int32_t fill) {
        // The label is given the fill of the vessel beneath it, so the name seems written on the
        // vessel and not on a patch of another colour. Callers must pass the same fill as for the
        // vessel.
        QLabel *label = Drawing_Label(c, name, index, text, l, t, w, 300, 9, true,
                                      Qt::AlignCenter);
        Set_BackColor(label, fill);
        return label;
    };
    auto named = [](const char *name) { return QString::fromLatin1(name); };

    Drawing_Label(c, named("Title_label"), -1, QStringLiteral("Condensate"), 6800, 60, 3300,
                  450, 15, true, Qt::AlignCenter);

    // The turbines' exhaust into the main condenser.
    vessel(0, 800, 650, 2700, 800, Vessel_Fill);
    inside(named("Caption_label"), m_caption++, QStringLiteral("LP Turbine"), 900, 900, 2500,
           Vessel_Fill);
    vessel(1, 3700, 800, 1300, 550, Vessel_Fill);
    inside(named("Caption_label"), m_caption++, QStringLiteral("Ast Turb"), 3750, 920, 1200,
           Vessel_Fill);
    Drawing_Shape(c, QStringLiteral("Vessel_shape"), 2, Shape::Rectangle, Vessel_Fill, 1100,
                  1450, 3600, 250);
    vessel(3, 600, 1700, 4600, 2200, Shell_Fill);
    // Four tubes at heights 2150, 2450, 2750 and 3050, inside the shell that spans 1700 to 3900
    // and clear of the condenser's name at 3330.
    for (int k = 0; k < 4; ++k) {
        auto *tube = Make_Control<Line>(c, QStringLiteral("Tube_line"), k);
        tube->setBorderColor(RGB(150, 150, 150));
        tube->setEnds(900, 2150 + 300 * k, 4900, 2150 + 300 * k);
    }
    // Label14(1) and (2) are the vacuum-pump panel's; the air-ejector panel
    // names its condenser with a caption of its own.
    if (Air_Ejectors())
        inside(named("Caption_label"), m_caption++, QStringLiteral("Main Condenser"), 1700, 3330,
               2400, Shell_Fill);
    else
        inside(named("Label14"), 1, QStringLiteral("Main Condenser"), 1700, 3330, 2400,
               Shell_Fill);

    // Gland exhaust condenser and LP heater in the condensate line, the
    // air ejector between them on the air-ejector plant, the de-aerator.
    vessel(4, 5900, 7350, 1600, 700, Vessel_Fill);
    // Vessels and pipes meet by matching numbers only. The gland condenser spans 7350 to 8050, so
    // the condensate line at 7700 enters at half height; the LP heater spans 9300 to 10100 and its
    // pipe stands at 9700; the de-aerator is entered at 1350, halfway between 800 and 1900. Moving
    // a vessel means moving its pipe ends.
    vessel(5, 9300, 4200, 800, 1400, Vessel_Fill);
    vessel(6, 11000, 800, 4000, 1100, Vessel_Fill);
    inside(named("Caption_label"), m_caption++, QStringLiteral("De-Aerator"), 12200, 1200, 1800,
           Vessel_Fill);
    if (Air_Ejectors())
        vessel(7, 8100, 7350, 1000, 700, Vessel_Fill);
}

void Condensate_with_VAC_Pumps::Build_Condenser()
{
    QWidget *c = TamskStretch1;
    // Hotwell, condensate pumps and their suction and discharge valves.
    Add_Tank("Hotwell_tank", -1, 2100, 3900, 1600, 800, Fluid);
    if (!Air_Ejectors())
        Drawing_Label(c, QStringLiteral("Label14"), 2, QStringLiteral("Hotwell"), 1000, 4000,
                      1050, 280, Font, true, Qt::AlignRight | Qt::AlignVCenter);
    Water_Pipe({2900, 4700, 2900, 5300});
    Water_Pipe({1700, 5300, 4100, 5300});
    const double pump_x[2] = {1700, 4100};
    // Index k ties a whole leg together: k = 0 gives suction valve 270, pump item 2 and discharge
    // valve 272, k = 1 gives 271, item 3 and 273.
    const int16_t suction[2] = {270, 271}, discharge[2] = {272, 273};
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        Water_Pipe({x, 5300, x, 6150});
        Water_Pipe({x, 6750, x, 7700});
        Add_Valve(suction[k], x, 5750, true);
        Add_Valve(discharge[k], x, 7250, true);
        Add_Pump(2 + k, x, 6450, 600);
    }
    Add_Caption(QStringLiteral("Condensate Pumps"), 2050, 6310, 1700, 300, true, Qt::AlignCenter);
    Add_Caption(QStringLiteral("No 1"), 900, 6330, 500);
    Add_Caption(QStringLiteral("No 2"), 4500, 6330, 500);
    Water_Pipe({1700, 7700, 5900, 7700});
    Add_Valve(274, 5100, 7700, false);
    auto *pressure = Make_Control<Line>(c, QStringLiteral("P_cond_line"));
    pressure->setEnds(2900, 7700, 2900, 7900);

    // The steam dump's inlet, through the LNG plant's ball valve 65.
    Steam_Pipe({5750, 1850, 5200, 1850});
    // Named BV and not "valve" because 65 is a number in the LNG plant's set. Its click goes to
    // LNG_Valve_Click and its colour comes from Colour_LNG_Valve, so it belongs in none of the
    // valve lists of this panel.
    auto *ball = Make_Control<TamskValveV1_2>(c, QStringLiteral("BV"), 65);
    ball->setValveType(TamskValveV1_2::Ball);
    Place_Twips(ball, 5300, 1700, 360, 300);
    ball->setCursor(Qt::PointingHandCursor);
    connect(ball, &TamskValveV1_2::Click, this, [this] { BV_Click(65); });

    // The pressure of the condenser's air space, shown in advanced mode.
    int py = 0;
    // Three points make two line pieces, 0 and 1, which are the two that Show_Advanced_Items shows
    // and hides. Another bend here would need that loop extended.
    Drawing_Pipe(c, QStringLiteral("PY_line"), py, Black, 1, {800, 3900, 800, 4300, 800, 4750});
}

void Condensate_with_VAC_Pumps::Build_Condensate_Line()
{
    QWidget *c = TamskStretch1;
    // Through the gland exhaust condenser (its drain to the CDT) and, on the
    // air-ejector plant, the air ejector, to the LP heater.
    Add_Caption(QStringLiteral("Gland Exhaust Condenser"), 5500, 7050, 2150, 255, true,
                Qt::AlignCenter);
    Drain_Pipe({6700, 8050, 6700, 8950});
    Add_Valve(583, 6700, 8500, true);
    Add_Caption(QStringLiteral("To CDT"), 6850, 8800, 800);
    // The air-ejector plant breaks the line between 8100 and 9100 to leave room for the ejector
    // vessel drawn there; the other plant runs straight through to the LP heater.
    if (Air_Ejectors()) {
        Water_Pipe({7500, 7700, 8100, 7700});
        Water_Pipe({9100, 7700, 9700, 7700});
        Drawing_Label(c, QStringLiteral("Label28"), -1, QStringLiteral("Air Ejector"), 7900, 8080,
                      1400, 280, Font, true, Qt::AlignCenter);
        int air = 0;
        Drawing_Pipe(c, QStringLiteral("Air_line"), air, Air, 2,
                     {5200, 3000, 8550, 3000, 8550, 7350});
    } else {
        Water_Pipe({7500, 7700, 9700, 7700});
    }

    // The condensate recirculation back to the condenser, its regulator
    // between isolating valves 8 and 9, the by-pass valve 5 beneath.
    int r = 0;
    // The R_line pieces are numbered by hand and not in drawing order: 0 is the riser, 3 to 5 the
    // run to the condenser, 1 and 2 the branch to the hotwell that Form_Load hides. Giving a pipe
    // more points would shift the numbers and could hide the wrong piece.
    Drawing_Pipe(c, QStringLiteral("R_line"), r, Water, Pipe, {7800, 7700, 7800, 4400});
    r = 3;
    Drawing_Pipe(c, QStringLiteral("R_line"), r, Water, Pipe,
                 {7800, 4400, 5700, 4400, 5700, 3500, 5200, 3500});
    r = 1;
    Drawing_Pipe(c, QStringLiteral("R_line"), r, Water, Pipe, {5700, 4400, 5700, 4550, 3700, 4550});
    Add_Valve(13, 5450, 3500, false);
    Add_Valve(275, 7800, 6900, true);
    Add_Valve(8, 7300, 4400, false);
    Add_Valve(9, 6100, 4400, false);
    // The by-pass leaves the line at 7500, ahead of isolating valve 8 at 7300, and rejoins at
    // 5950, beyond valve 9 at 6100. As drawn, the regulator can be isolated while the by-pass
    // stays in use.
    Water_Pipe({7500, 4400, 7500, 5000, 5950, 5000, 5950, 4400});
    Add_Valve(5, 6700, 5000, false);

    // Up through the LP heater (LP extraction on its shell) to the DFT.
    Water_Pipe({9700, 7700, 9700, 5600});
    Add_Caption(QStringLiteral("LP Heater"), 10150, 5350, 1000);
    Steam_Pipe({10800, 4700, 10100, 4700});
    Add_Valve(428, 10450, 4700, false);
    Drawing_Label(c, QStringLiteral("Label4"), -1,
                  Air_Ejectors() ? QStringLiteral("LP  Extraction")
                                 : QStringLiteral("LP Extraction"),
                  10150, 4300, 1400, 280, Font, true, Qt::AlignLeft | Qt::AlignVCenter);
    Water_Pipe({9700, 4200, 9700, 3300, 10500, 3300, 10500, 1350, 11000, 1350});
    // The evaporator's feed off the line.
    Water_Pipe({10500, 2900, 11600, 2900});
    Add_Valve(22, 11050, 2900, false);
    Add_Caption(QStringLiteral("To Evap"), 11650, 2780, 800);
}

void Condensate_with_VAC_Pumps::Build_Deaerator()
{
    // The DFT's level gauge.
    Add_Tank("valve", 302, 15150, 800, 280, 1100, Fluid, TamskValveV1_2::LevelBar);
    Add_Caption(QStringLiteral("DFT Water level"), 15550, 800, 1350, 480);
    Add_Caption(QStringLiteral("LT"), 15150, 1950, 300);

    // Bleed and exhaust steam into it.
    Steam_Pipe({12300, 250, 12300, 800});
    Add_Valve(80, 12300, 530, true);
    Add_Caption(QStringLiteral("LP Bleed"), 11300, 250, 850, 255, true,
            Qt::AlignRight | Qt::AlignVCenter);
    Steam_Pipe({16800, 250, 13400, 250, 13400, 800});
    Add_Valve(16, 13400, 530, true);
    Add_Caption(QStringLiteral("from Aux Exhaust"), 13550, 400, 1450);
    QLabel *exhaust = Add_Caption(QStringLiteral("Auxiliary Exhaust from Turbo Feed and Cargo Pumps"),
                              15000, 290, 1900, 420, false);
    Set_Font_Size(exhaust, 7);

    // The DFT dump to the DWT: regulator between isolating valves 14 and 15,
    // the by-pass valve 21 beneath.
    Water_Pipe({12200, 1900, 12200, 2700, 14400, 2700, 14400, 4000});
    Add_Valve(14, 12700, 2700, false);
    Add_Valve(15, 14000, 2700, false);
    // Tees at 12450 and 14250 lie outside isolating valves 14 and 15, at 12700 and 14000, so the
    // drawing shows a path round the shut regulator.
    Water_Pipe({12450, 2700, 12450, 3150, 14250, 3150, 14250, 2700});
    Add_Valve(21, 13350, 3150, false);
    Add_Caption(QStringLiteral("DFT Dump Regulator"), 13750, 2250, 1700);

    // The distilled water tank, fed from the evaporator.
    Add_Tank("DWT_tank", -1, 13200, 4000, 2200, 1600, Fluid);
    Add_Caption(QStringLiteral("Distilled Water Tank"), 12700, 5650, 2000, 255, true,
                Qt::AlignCenter);
    Add_Caption(QStringLiteral("LT"), 12950, 4100, 250);
    Water_Pipe({16800, 4400, 15400, 4400});
    Add_Caption(QStringLiteral("Evap"), 15950, 4130, 700);

    // Make-up from the DWT to the ADT: valve 20, the DWT dump regulator
    // between isolating valves 11 and 12, the by-pass valve 17 beneath.
    Water_Pipe({15000, 5600, 15000, 6500, 11000, 6500, 11000, 8600});
    Add_Valve(20, 15000, 5950, true);
    Add_Valve(11, 13800, 6500, false);
    Add_Valve(12, 12400, 6500, false);
    Water_Pipe({13600, 6500, 13600, 7100, 12600, 7100, 12600, 6500});
    Add_Valve(17, 13100, 7100, false);
    Add_Caption(QStringLiteral("Make up Feed Water to ADT"), 11100, 6650, 1400, 480);
    Add_Caption(QStringLiteral("From DWT"), 11100, 7950, 900);
}

void Condensate_with_VAC_Pumps::Build_Drain_Tanks()
{
    QWidget *c = TamskStretch1;

    // The atmospheric drain tank and its pumps, delivering into the
    // condensate line.
    Add_Tank("ADT_tank", -1, 9800, 8600, 2000, 1500, Fluid);
    Add_Caption(QStringLiteral("Atmospheric Drain Tank"), 7500, 9000, 1700, 480, true,
            Qt::AlignRight | Qt::AlignVCenter);
    Add_Caption(QStringLiteral("LT"), 11850, 8700, 250);
    Water_Pipe({10800, 10100, 10800, 10300});
    Water_Pipe({10250, 10300, 11350, 10300});
    const double pump_x[2] = {10250, 11350};
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        Water_Pipe({x, 10300, x, 10550});
        Water_Pipe({x, 11050, x, 11350});
        // Items 0 and 1 here are pumps 35 and 36. The size of 500 fits the pipe gap from 10550 to
        // 11050.
        Add_Pump(k, x, 10800, 500);
    }
    Add_Caption(QStringLiteral("No 1"), 9550, 10700, 450);
    Add_Caption(QStringLiteral("No 2"), 11650, 10700, 450);
    Water_Pipe({11350, 11350, 9300, 11350, 9300, 7700});
    Add_Valve(429, 9300, 9650, true);
    Drawing_Label(c, QStringLiteral("Label3"), -1,
                  Air_Ejectors() ? QStringLiteral("150 psi") : QStringLiteral("ADT Pumps"), 10050,
                  11390, 1500, 255, Font, true, Qt::AlignCenter);

    // The contaminated drain tank: steam heating returns (2, 3, 4) and misc
    // returns (1) into it; its pump (suction valve 18) delivers through the
    // sight glass and the loop seal to the ADT (10), or to the slop tank (287).
    Add_Tank("CDT_tank", -1, 13600, 8700, 1800, 1300, RGB(64, 160, 200));
    Add_Caption(QStringLiteral("Contaminated Drain Tank"), 13650, 10050, 2300, 255, true,
                Qt::AlignCenter);
    Add_Caption(QStringLiteral("Steam Heating Returns"), 13650, 7450, 2100, 255, true,
            Qt::AlignCenter);
    const double returns_x[3] = {14000, 14500, 15000};
    // Listed left to right beside returns_x, so valve 2 stands at 14000, 3 at 14500 and 4 at
    // 15000.
    const int16_t returns[3] = {2, 3, 4};
    for (int k = 0; k < 3; ++k) {
        Drain_Pipe({returns_x[k], 7750, returns_x[k], 8700});
        Add_Valve(returns[k], returns_x[k], 8200, true);
    }
    Drain_Pipe({16800, 9300, 15400, 9300});
    Add_Valve(1, 16050, 9300, false);
    Add_Caption(QStringLiteral("Misc returns"), 15600, 8850, 1250);

    Drain_Pipe({13600, 9850, 13450, 9850, 13450, 10500, 13300, 10500});
    Add_Valve(18, 13450, 10150, true);
    // This pump uses another symbol class under another name, so Show_Pumps leaves it out and the
    // timer sets its running state and background itself. It still carries index CDT_Pump, which
    // lets Pump1_Click treat it like the others.
    auto *cdt = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), CDT_Pump);
    cdt->setDirection(2);
    Place_Twips(cdt, 12800, 10250, 500, 500);
    cdt->setCursor(Qt::PointingHandCursor);
    connect(cdt, &DeviVuzPump::Click, this, [this](int i) { Pump1_Click(i); });
    m_cdtPump = cdt;
    Add_Caption(QStringLiteral("CDT Pump"), 12650, 10800, 900, 255, true, Qt::AlignCenter);
    Drain_Pipe({13050, 10250, 13050, 7800});
    Drawing_Shape(c, QStringLiteral("Sight_Glass"), -1, Shape::RoundedRectangle, Black, 12930,
                  9250, 240, 700)
        ->setBorderWidth(2);
    Add_Caption(QStringLiteral("Sight Glass"), 12250, 9400, 650, 480, true,
            Qt::AlignRight | Qt::AlignVCenter);
    Add_Valve(287, 13050, 8050, true);
    Add_Caption(QStringLiteral("To Slop Tank"), 11850, 7650, 1150, 255, true,
                Qt::AlignRight | Qt::AlignVCenter);
    Drain_Pipe({13050, 8350, 12300, 8350, 12300, 9000, 11800, 9000});
    Add_Valve(10, 12700, 8350, false);
    Shape *seal = Drawing_Shape(c, QStringLiteral("Loop_Seal_shape"), -1,
                                Shape::RoundedRectangle, Background_Colour, 12150, 8500, 300, 400);
    seal->setBorderColor(Drain);
    seal->setBorderWidth(2);
}

void Condensate_with_VAC_Pumps::Build_Vacuum_Pumps()
{
    QWidget *c = TamskStretch1;
    // The main vacuum pumps draw the condenser's air through their
    // separators.
    int v = 0;
    Drawing_Pipe(c, QStringLiteral("Vac_Line"), v, Air, 2,
                 {600, 2900, 350, 2900, 350, 8900, 3750, 8900});
    const double x[2] = {1500, 3500};
    for (int k = 0; k < 2; ++k) {
        // The two separators are centred on the pump legs and span 8650 to 9150. The common air
        // line at 8900 passes through their middles, and each leg leaves from 9150 to reach the
        // pump's top at 9500.
        Add_Tank("Vac_Header_tank", k, x[k] - 250, 8650, 500, 500, RGB(200, 200, 200));
        Drawing_Pipe(c, QStringLiteral("Vac_Line"), v, Air, 2, {x[k], 9150, x[k], 9500});
        Add_Pump(5 + k, x[k], 9750, 500);
        Drawing_Label(c, QStringLiteral("Label9"), k, k == 0 ? QStringLiteral("No 1")
                                                              : QStringLiteral("No 2"),
                      x[k] - 300, 10050, 600, 255, Font, true, Qt::AlignCenter);
    }
    Drawing_Label(c, QStringLiteral("Label28"), -1, QStringLiteral("Main Vac Pumps"), 1850, 9620,
                  1400, 255, Font, true, Qt::AlignCenter);
}

void Condensate_with_VAC_Pumps::Build_Steam_Stations()
{
    QWidget *c = TamskStretch1;
    // The 35 psi header into the DFT, fed from the IP bleed through the IP
    // regulator and from the 875 psi steam through the 875#/35# station,
    // each between isolating valves with a by-pass beneath; the 35 psi dump
    // to the main condenser off the header.
    Steam_Pipe({8900, 2350, 8900, 600, 11900, 600, 11900, 800});
    // One row describes a whole station. In the IP row, inlet 77 stands before the by-pass tee at
    // 6500 and so serves both paths, valves 107 and 108 enclose the regulator at height 1200, and
    // by-pass valve 113 lies 450 lower at 1650.
    const struct {
        int16_t inlet, before, after, bypass;
        double y;
        const char *pictures, *label_name, *label;
    } rows[2] = {{77, 107, 108, 113, 1200, "Reg_IP", "Label1", "IP Bleed "},
                 {81, 111, 112, 109, 2350, "Reg_875_35", "Label2", "875#/35#"}};
    for (const auto &r : rows) {
        Steam_Pipe({6000, r.y, 8900, r.y});
        Steam_Pipe({6500, r.y, 6500, r.y + 450, 8600, r.y + 450, 8600, r.y});
        Add_Valve(r.inlet, 6250, r.y, false);
        Add_Valve(r.before, 6850, r.y, false);
        Add_Valve(r.after, 8250, r.y, false);
        Add_Valve(r.bypass, 7550, r.y + 450, false);
        Drawing_Regulator(c, QString::fromLatin1(r.pictures), 7550, r.y);
        Drawing_Label(c, QString::fromLatin1(r.label_name), -1, QString::fromLatin1(r.label), 6000,
                      r.y - 420, 900, 255, Font, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    Steam_Pipe({9300, 600, 9300, 2000, 10300, 2000, 10300, 2650});
    Steam_Pipe({9450, 2000, 9450, 2450, 10150, 2450, 10150, 2000});
    Add_Valve(91, 9800, 2450, false);
    Drawing_Regulator(c, QStringLiteral("Dump_35"), 9800, 2000);
    Drawing_Label(c, QStringLiteral("Label30"), -1, QStringLiteral("To Main Condenser"), 8650,
                  2750, 1600, 255, Font, true, Qt::AlignRight | Qt::AlignVCenter);

    // The two set-point sliders of advanced mode, and the pressure tag.
    const struct {
        const char *name;
        double left;
    } sliders[2] = {{"VScroll2", 9450}, {"VScroll3", 9750}};
    QScrollBar *bars[2] = {};
    for (int k = 0; k < 2; ++k) {
        // Range and starting value are set before the signals are connected further down.
        // Connected earlier, the move to 500 would be sent to the model as if an operator had made
        // it.
        auto *bar = Make_Control<QScrollBar>(c, QString::fromLatin1(sliders[k].name));
        bar->setOrientation(Qt::Vertical);
        bar->setRange(0, 1000);
        bar->setValue(500);
        Place_Twips(bar, sliders[k].left, 720, 240, 700);
        bar->setVisible(false);
        bars[k] = bar;
    }
    // Only the air-ejector panel runs this builder, which is why Show_Advanced_Items tests both
    // pointers before it uses them.
    VScroll2 = bars[0];
    VScroll3 = bars[1];
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { VScroll2_Change(v); });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this](int v) { VScroll3_Change(v); });
    auto *tag = Make_Control<QLineEdit>(c, QStringLiteral("Text7"));
    tag->setText(QStringLiteral("P"));
    tag->setReadOnly(true);
    tag->setAlignment(Qt::AlignCenter);
    Place_Twips(tag, 10050, 300, 285, 255);
}

void Condensate_with_VAC_Pumps::Build_Regulators()
{
    QWidget *c = TamskStretch1;
    Drawing_Regulator(c, QStringLiteral("Reg_cond_recirc"), 6700, 4400);
    Drawing_Regulator(c, QStringLiteral("DFT_dump"), 13350, 2700);
    Drawing_Regulator(c, QStringLiteral("DWT_dump"), 13100, 6500);
    // The regulator-output labels of the operator stations, the two leaders
    // of the recirculation's and the DWT dump's.
    const struct {
        const char *name;
        double left, top;
    } labels[] = {
        {"COND_recirc_reg", 7150, 3650},  {"COND_recirc_bypass", 6400, 5180},
        {"DFT_dump_reg", 12350, 2280},    {"DFT_dump_bypass", 13050, 3320},
        {"DWT_dump_reg", 11950, 5900},    {"DWT_dump_bypass", 12800, 7300},
    };
    // The "63 %" is only a starting text; Show_Regulators replaces it with the model's value on a
    // refresh.
    for (const auto &l : labels)
        Drawing_Label(c, QString::fromLatin1(l.name), -1, QStringLiteral("63 %"), l.left, l.top,
                      650, 255, Font, true, Qt::AlignCenter);
    auto leader = [&](int index, double x1, double y1, double x2, double y2) {
        auto *line = Make_Control<Line>(c, QStringLiteral("Line1"), index);
        line->setEnds(x1, y1, x2, y2);
    };
    leader(2, 7150, 3780, 6950, 4000);
    if (!Air_Ejectors())
        leader(13, 12600, 6155, 12850, 6250);
}

void Condensate_with_VAC_Pumps::Build_Boxes()
{
    const struct {
        const char *name;
        int index;
        double left, top;
        const char *tip;
    } boxes[] = {
        {"T_hotwell", -1, 3850, 4000, "Hotwell temperature"},
        {"Z_Hotwell", -1, 3850, 4350, "Hotwell level"},
        {"PY_cond", -1, 500, 4750, "Condenser air space pressure"},
        {"P_cond_out", -1, 2300, 7900, "Condensate pump discharge pressure"},
        {"F_hotwell_out", -1, 2300, 8250, "Condensate flow from the hotwell"},
        {"F_cond_recirc", 1, 6650, 6100, "Condensate recirculation flow"},
        {"F_cond_recirc", 2, 5300, 5200, "Condensate recirculation flow"},
        {"F_cond_recirc", 3, 7150, 5200, "Condensate recirculation flow"},
        {"T_cond_recirc", -1, 5850, 3550, "Condensate recirculation temperature"},
        {"F_cond_htrs", -1, 9850, 6300, "Condensate flow to the heaters"},
        {"T_LP_htr", -1, 9800, 3550, "LP heater outlet temperature"},
        {"F_DFT_main_IN", -1, 10600, 2000, "De-aerator inlet flow"},
        {"F_DFT_hotwell", -1, 10600, 2350, "De-aerator flow from the hotwell"},
        {"Z_DFT", -1, 15550, 1300, "De-aerator level"},
        {"T_DFT", -1, 15550, 1650, "De-aerator temperature"},
        {"F_DFT_dump", -1, 14500, 3000, "DFT dump flow"},
        {"Z_DWT", -1, 11750, 4300, "Distilled water tank level"},
        {"T_DWT", -1, 11750, 4650, "Distilled water tank temperature"},
        {"T_FWG", -1, 15600, 4550, "Evaporator distillate temperature"},
        {"F_DWT_dump", -1, 11100, 7200, "DWT dump flow"},
        // Clear of the ADT pumps' discharge valve 429 on its pipe at 9300.
        {"Z_ADT", -1, 7950, 9550, "Atmospheric drain tank level"},
        {"T_ADT", -1, 7950, 9900, "Atmospheric drain tank temperature"},
        {"P_ADT_out", -1, 7950, 10400, "ADT pump discharge pressure"},
        {"F_ADT_out", -1, 7950, 10750, "ADT pump flow"},
        {"Z_CDT", -1, 15550, 9600, "Contaminated drain tank level"},
        {"T_air_eject", -1, 8050, 8400, "Air ejector temperature"},
    };
    // The ejector temperature has no box on the vacuum-pump panel. Later steps go by whether a box
    // is found, so leaving it out here also drops it from the alarm and temperature refresh.
    for (const auto &b : boxes) {
        if (!Air_Ejectors() && QLatin1String(b.name) == QLatin1String("T_air_eject"))
            continue;
        Value_Box *box = Add_Value_Box(QString::fromLatin1(b.name), b.index, b.left, b.top, Box_W,
                                       Box_H);
        // The family goes first and the size second: setFont replaces the whole font, so a size
        // set before it would be lost.
        box->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(box, Font);
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QString::fromLatin1(b.tip));
    }
    // Needs the boxes to exist already. These alarm numbers are stored once at load, and
    // Show_Alarm_Lamps then only asks each box to show them.
    for (const Lamp_Row &l : Lamps) {
        if (auto *box = Control<Value_Box>(this, QString::fromLatin1(l.name)))
            box->Set_Alarms(0, l.high, l.low, 0);
    }
    // PY_cond only in advanced mode on the vacuum-pump panel, never on the
    // air-ejector panel.
    Control<QWidget>(this, QStringLiteral("PY_cond"))->setVisible(false);
}

void Condensate_with_VAC_Pumps::Build_Buttons()
{
    const struct {
        const char *name;
        int index;
        const char *caption;
        double left, top;
    } vacuum[] = {
        {"Command1", -1, "Gland Seal", 300, 10650},    {"Command2", -1, "Distiller", 1700, 10650},
        {"Command3", 0, "T/bines + Feed", 3100, 10650}, {"Command7", -1, "Steam Dump", 300, 11150},
        {"Command8", -1, "LP Steam Gen", 1700, 11150}, {"Command10", -1, "Main Condnsr", 3100, 11150},
        {"Command3", 1, "T/bines + Feed", 15550, 2050},
    };
    for (const auto &b : vacuum) {
        // The air-ejector panel has a single Command3, so the row with index 1 is skipped, the
        // index becomes -1 and the caption changes to "Feed Water". Both captions lead to the same
        // panel.
        const bool airEjector = Air_Ejectors();
        if (airEjector && b.index == 1)
            continue;
        const int index = airEjector ? -1 : b.index;
        const QString caption = airEjector && QLatin1String(b.name) == QLatin1String("Command3")
                                    ? QStringLiteral("Feed Water")
                                    : QString::fromLatin1(b.caption);
        QPushButton *button = Add_Button(QString::fromLatin1(b.name), index, caption, b.left, b.top,
                                         1300, 400);
        button->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(button, Font);
        const QString name = QString::fromLatin1(b.name);
        // The name is copied into the handler, since the table is gone once this method returns.
        // Names are compared at the click, and whatever is not matched goes to Main_Condenser;
        // that is how Command10 works, and a new button without a branch of its own would go there
        // too.
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (name == QLatin1String("Command1"))
                Navigate(Air_Ejectors() ? QStringLiteral("Gland_Steam_Full_away")
                                        : QStringLiteral("Gland_Steam_Plus_Vac_Pump"),
                         Navigation::Switch);
            else if (name == QLatin1String("Command2"))
                Navigate(QStringLiteral("Distil"), Navigation::Switch);
            else if (name == QLatin1String("Command3"))
                Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
            else if (name == QLatin1String("Command7"))
                Navigate(QStringLiteral("Steam_Dump"), Navigation::Switch);
            else if (name == QLatin1String("Command8"))
                Navigate(QStringLiteral("Stm_Stm_Generator"), Navigation::Switch);
            else
                Navigate(QStringLiteral("Main_Condenser"), Navigation::Switch);
        });
    }
}

void Condensate_with_VAC_Pumps::Build_Relays()
{
    // Addresses of the members, in the order of Relays, so the loop can fill each one: row 0 with
    // channel 9 goes to VScroll1, row 1 with channel 10 to VScroll4, row 2 with channel 11 to
    // HScroll3.
    QScrollBar **bars[3] = {&VScroll1, &VScroll4, &HScroll3};
    for (int k = 0; k < Count(Relays); ++k) {
        const Relay_Row &r = Relays[k];
        *bars[k] = Make_Potentiometer_Relay(TamskStretch1, QString::fromLatin1(r.name), -1,
                                            r.orientation, r.channel);
        Place_Twips(*bars[k], 300 + 300 * k, 300, 255, 600);
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Condensate_with_VAC_Pumps::valve_Click(int16_t n)
{
    // Both pop-ups are closed first, because the previous click may have opened either kind and
    // the new valve may need the other one.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    const int regulators = Air_Ejectors() ? Count(Regulating_Valves) : Vacuum_Pump_Regulators;
    for (int k = 0; k < regulators; ++k) {
        const Regulating_Valve &r = Regulating_Valves[k];
        if (r.valve == n) {
            // Channel and real are set before the pop-up opens, since they tell it what to work
            // on. A click on valve 21 gives channel 10 and element 455, and the return keeps it
            // from also being selected as an on-off valve.
            Pot_Channel = r.channel;
            Pot_Real_Index = r.real;
            Open_Valve_Control_POTS(this, n);
            return;
        }
    }
    // Reached by valves that have no row in the searched part of Regulating_Valves. The selection
    // precedes the opening for the same reason as the channel above.
    Select_Valve(n);
    Open_Valve_Control(this);
}

void Condensate_with_VAC_Pumps::BV_Click(int16_t n)
{
    LNG_Valve_Click(n);
}

void Condensate_with_VAC_Pumps::Pump1_Click(int i)
{
    // The limit depends on the variant, so items 5 and 6 do nothing on the air-ejector panel. An
    // index outside the range returns before Pump_Items is read.
    const int items = Air_Ejectors() ? Air_Ejector_Pump_Items : Count(Pump_Items);
    if (i < 0 || i >= items)
        return;
    Pump_Symbol_Click(Pump_Items[i].pump, -1, Pump_Items[i].sby, false);
}

void Condensate_with_VAC_Pumps::VScroll2_Change(int value)
{
    // A vertical scroll bar counts downwards from its top, so the value is turned round to make up
    // mean more: with a maximum of 1000, a bar at 250 sends 750. The result stays within 0 to 1000
    // and fits the 16-bit argument.
    Send_VSCROLL(16, int16_t(VScroll2->maximum() - value));
}

void Condensate_with_VAC_Pumps::VScroll3_Change(int value)
{
    Send_VSCROLL(18, int16_t(VScroll3->maximum() - value));
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Condensate_with_VAC_Pumps::Timer1_Timer()
{
    // The plain step numbers are the vacuum-pump panel's; those in brackets are the air-ejector
    // panel's, which has two more steps for its steam stations. Follow_Potentiometer is called for
    // the same three channels that Form_Load resets to -1.
    Clear_Popup_Closed_Flags();          // 1
    Show_CDT_Pump();                     // 2
    Colour_LNG_Valve(this, 65, 65);      // 3
    Follow_Potentiometer(VScroll1, 9);   // 4
    Follow_Potentiometer(VScroll4, 10);
    Follow_Potentiometer(HScroll3, 11);
    // Only the running state is set here; the background that marks the pump as selected is set by
    // Show_CDT_Pump. The member is held as a general type, hence the cast, which also covers a
    // missing symbol.
    if (auto *cdt = qobject_cast<DeviVuzPump *>(m_cdtPump)) // 5
        cdt->setPumpOn(VRX_logicals[100] != 0);
    Show_Alarm_Lamps();                  // 6
    if (Air_Ejectors())
        Show_Steam_Stations();           // air ejectors 7, 8
    Show_Temperatures();                 // 7 (9)
    Show_Advanced_Items();               // 8 (10)
    Show_Pressures();                    // 9 (11)
    Show_Flows_And_Levels();             // 10 (12)
    Show_Tanks();                        // 11 (13)
    Show_Regulators();                   // 12 (14)
    Show_Pumps();                        // 13 (15)
    Show_Valves();                       // 14 (16)
}

void Condensate_with_VAC_Pumps::Show_CDT_Pump()
{
    auto *cdt = qobject_cast<DeviVuzPump *>(m_cdtPump);
    if (!cdt)
        return;
    // The 99 is the pump number in row CDT_Pump of Pump_Items and must change with it. The
    // background goes back to the panel colour as soon as another pump is selected.
    cdt->setBack_color(Selected_Pump == 99 ? Yellow : Background_Colour);
}

void Condensate_with_VAC_Pumps::Show_Alarm_Lamps()
{
    for (const Lamp_Row &l : Lamps) {
        if (auto *box = Control<Value_Box>(this, QString::fromLatin1(l.name)))
            box->Show_Alarms();
    }
}

void Condensate_with_VAC_Pumps::Show_Steam_Stations()
{
    // The four pictures of a regulator are passed with the index of its output, not its value, so
    // update_regulator reads the model itself. The by-passes below work the same way.
    for (const Station_Display &s : Station_Pictures) {
        Picture_Set set(this, QString::fromLatin1(s.pictures));
        update_regulator(s.output, set.Element(0), set.Element(1), set.Element(2),
                         set.Element(3));
    }
    for (const Station_Bypass &b : Station_Bypasses)
        update_bypass(b.real, Control<TamskValveV1_2>(this, QStringLiteral("valve"), b.valve),
                      b.valve);
}

void Condensate_with_VAC_Pumps::Show_Temperatures()
{
    for (const Box_Row &t : Temperatures) {
        if (auto *box = Control<Value_Box>(this, QString::fromLatin1(t.name), t.index))
            box->setText(Temperature_Text(STEAM_reals[t.real], QStringLiteral("##0")));
    }
}

void Condensate_with_VAC_Pumps::Show_Advanced_Items()
{
    // Visibility only. The texts of these boxes are written on each refresh even while they are
    // hidden, so they are current at once when advanced mode is switched on.
    const bool advanced = Is_Set(Advanced_Mode);
    if (VScroll2)
        VScroll2->setVisible(advanced);
    if (VScroll3)
        VScroll3->setVisible(advanced);
    for (const Box_Row &f : Flows) {
        if (auto *box = Control<QWidget>(this, QString::fromLatin1(f.name), f.index))
            box->setVisible(advanced);
    }
    // These lookups are used without a null test, so Build_Boxes and Build_Condenser must go on
    // creating the controls under exactly these names. PY_cond is left alone on the air-ejector
    // panel and keeps the hidden state it got at load.
    if (!Air_Ejectors())
        Control<QWidget>(this, QStringLiteral("PY_cond"))->setVisible(advanced);
    Control<QWidget>(this, QStringLiteral("P_cond_out"))->setVisible(true);
    Control<QWidget>(this, QStringLiteral("P_cond_line"))->setVisible(true);
    // Unlike the PY_cond box, the two line pieces follow advanced mode on both panels.
    for (int k = 0; k <= 1; ++k)
        Control<QWidget>(this, QStringLiteral("PY_line"), k)->setVisible(advanced);
}

void Condensate_with_VAC_Pumps::Show_Pressures()
{
    for (const Box_Row &p : Pressures) {
        if (auto *box = Control<Value_Box>(this, QString::fromLatin1(p.name), p.index))
            box->setText(Pressure_Text(STEAM_reals[p.real]));
    }
}

void Condensate_with_VAC_Pumps::Show_Flows_And_Levels()
{
    for (const Box_Row &f : Flows) {
        if (auto *box = Control<Value_Box>(this, QString::fromLatin1(f.name), f.index))
            box->setText(Mass_Flow_Text(STEAM_reals[f.real], QStringLiteral("###0.0")));
    }
    // These two are levels in inches and follow the SI setting, unlike the DWT, ADT and CDT
    // levels, which Show_Tanks writes as percentages.
    Set_Box(Control<QWidget>(this, QStringLiteral("Z_DFT")), Level_Text(STEAM_reals[451]));
    Set_Box(Control<QWidget>(this, QStringLiteral("Z_Hotwell")), Level_Text(STEAM_reals[465]));
}

void Condensate_with_VAC_Pumps::Show_Tanks()
{
    // Rounds and limits the percentage before it reaches the symbol, and skips a tank that is not
    // found.
    auto tank = [this](const char *name, int index, double percent) {
        if (auto *t = Control<TamskValveV1_2>(this, QString::fromLatin1(name), index))
            t->setLevel(Tank_Level(percent));
    };
    auto box = [this](const char *name, const QString &text) {
        Set_Box(Control<QWidget>(this, QString::fromLatin1(name)), text);
    };
    // Scales the hotwell so that 8 inches is full: 4 inches draws 50 percent, and 9 inches would
    // give 112.5 and is held at 100.
    tank("Hotwell_tank", -1, double(STEAM_reals[465]) * 100 / 8);
    // The DFT level is measured from the gauge's middle, with a range of 35 inches either way: -35
    // draws 0, 0 draws 50 and +35 draws 100. The Z_DFT box shows the signed inches, so the two
    // differ by design.
    tank("valve", 302, (double(STEAM_reals[451]) + 35) * 100 / 70);
    box("Z_DWT", Percent(STEAM_reals[452]));
    tank("DWT_tank", -1, STEAM_reals[452]);
    tank("ADT_tank", -1, STEAM_reals[453]);
    // The air-ejector panel shows the ADT level itself, the vacuum-pump panel
    // the level its tank symbol draws.
    box("Z_ADT", Air_Ejectors() ? Percent(STEAM_reals[453]) : Percent(Tank_Level(STEAM_reals[453])));
    box("Z_CDT", Percent(STEAM_reals[154]));
    tank("CDT_tank", -1, STEAM_reals[154]);
    if (Sight_Glass) {
        // The glass stays black until the CDT level rounds to 83 or more, so 82.6 already colours
        // it and 82.4 does not. From there STEAM_logicals[120] chooses yellow when set and blue
        // when clear.
        int32_t colour = Black;
        if (nearest(STEAM_reals[154]) >= 83)
            colour = STEAM_logicals[120] != 0 ? Yellow : Blue;
        Sight_Glass->setFillColor(colour);
    }
}

void Condensate_with_VAC_Pumps::Show_Regulators()
{
    // Each row refreshes four things from two elements: the output drives the label and the
    // regulator pictures, the by-pass real its label and the valve symbol. The DFT row uses 454
    // for the first pair and 455 with valve 21 for the second.
    for (const Regulator_Display &d : Regulator_Displays) {
        Set_Box(Control<QWidget>(this, QString::fromLatin1(d.label)), Percent(STEAM_reals[d.output]));
        Picture_Set set(this, QString::fromLatin1(d.pictures));
        update_regulator(d.output, set.Element(0), set.Element(1), set.Element(2),
                         set.Element(3));
        Set_Box(Control<QWidget>(this, QString::fromLatin1(d.bypass_label)),
                Percent(STEAM_reals[d.bypass_real]));
        update_bypass(d.bypass_real,
                      Control<TamskValveV1_2>(this, QStringLiteral("valve"), d.bypass_valve),
                      d.bypass_valve);
    }
}

void Condensate_with_VAC_Pumps::Show_Pumps()
{
    // The air-ejector panel covers items 0 to 3; the vacuum-pump panel runs over all seven rows
    // and steps over 4, which leaves 0 to 3, 5 and 6. Item 4 has no Pump1 symbol to draw.
    const int items = Air_Ejectors() ? CDT_Pump : Count(Pump_Items);
    for (int i = 0; i < items; ++i) {
        if (i != CDT_Pump)
            Show_Pump_State(this, i, Pump_Items[i].pump);
    }
}

void Condensate_with_VAC_Pumps::Show_Valves()
{
    // The number is passed twice because the symbol's index and the model's valve number are the
    // same on this panel.
    if (Air_Ejectors()) {
        for (int16_t n : Air_Ejector_Valves)
            Show_Valve_State(this, n, n, -1);
    } else {
        for (int16_t n : Vacuum_Pump_Valves)
            Show_Valve_State(this, n, n, -1);
    }
}

void Condensate_with_VAC_Pumps::resizeEvent(QResizeEvent *e)
{
    // The base class goes first, so that its own handling of the resize cannot undo the positions
    // set below, and so that the widths read in the loop are the final ones.
    Mimic_Panel::resizeEvent(e);
    // The inert buttons stay beneath the window's area, beside dummybox.
    int x = 60;
    // Works in pixels, not in the drawing's units: each button starts 6 beyond the end of the one
    // before, and a top of height() + 8 puts it below the visible area whatever the window's size.
    for (QWidget *b : m_inert) {
        b->move(x, height() + 8);
        x += b->width() + 6;
    }
}
