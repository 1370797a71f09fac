/*
 * Draws the fuel oil line from the settling tanks through the pumps, heater and filters to the
 * burners, and keeps it up to date from the plant model. Form_Load builds the drawing section by
 * section, connects the clicks and hides the symbols that are not shown. From then on Timer1_Timer
 * finds controls by name and index and writes values, colours and states into them. The tables at
 * the top bind boxes and tanks to elements of the model's arrays, so a new value box needs both a
 * row there and a control of the same name and index. A click goes from the symbol's number
 * through Valve_Of_Symbol to the model valve.
 */
#include "FO_Service.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The three oil colours paint the pipes and also the legend, from which Show_Tanks reads the
// tanks' colours back.
constexpr int32_t Heavy_Oil = RGB(128, 64, 0);
constexpr int32_t Mixture = RGB(192, 64, 0);
constexpr int32_t Diesel_Oil = RGB(255, 128, 0);
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Condensate = RGB(0, 0, 255);
constexpr int32_t Equipment = RGB(225, 225, 225);

constexpr double Font = 8.25;
constexpr double Box_H = 285;
constexpr int Pipe = 3;

// The value boxes, in the order of the refresh (temperatures of the pumps,
// heater and filter, then the pressures and flows; the settling tanks'
// temperatures and levels follow the tank colours).
enum class Kind { Temperature, Pressure, Flow, Level };
// Name and index find the box, where index -1 means a control that is not part of an array. Real
// is the element of STEAM_reals, and kind chooses the text function.
struct Box_Row {
    const char *name;
    int index;
    int16_t real;
    Kind kind;
    const char *si;       // picture with SI units
    const char *imperial; // picture without (flows: of lb/s)
};
constexpr Box_Row Values[] = {
    {"TFO_pumps", -1, 195, Kind::Temperature, "##0", "##0"},
    {"TFO_heater", -1, 196, Kind::Temperature, "##0", "##0"},
    {"TFO_filter_B", -1, 199, Kind::Temperature, "##0", "##0"},
    {"PFO_in", -1, 220, Kind::Pressure, "##0.00", "###0.0"},
    {"PFO_out", -1, 221, Kind::Pressure, "##0.0", "###0"},
    {"PFO_heater", -1, 227, Kind::Pressure, "##0.0", "###0"},
    {"PFO_A", -1, 230, Kind::Pressure, "##0.0", "##0"},
    {"FFO_recirc", 1, 234, Kind::Flow, "###0.000", "###0.000"},
    {"FFO_recirc", 2, 192, Kind::Flow, "###0.000", "###0.000"},
    {"FFO_heater", -1, 197, Kind::Flow, "###0.000", "###0.000"},
    {"FFO_heater_byp", -1, 198, Kind::Flow, "###0.000", "###0.000"},
    {"F_burn", -1, 222, Kind::Flow, "###0.000", "###0.000"},
    {"FHO_sett_out", 1, 223, Kind::Flow, "###0.000", "###0.000"},
    {"FHO_sett_out", 2, 224, Kind::Flow, "###0.000", "###0.000"},
};
// The three level rows read the same elements, 249 to 251, as the Tanks table, so a box and the
// fill of its tank show one value.
constexpr Box_Row Tank_Values[] = {
    {"THO_sett", 1, 258, Kind::Temperature, "##0", "##0"},
    {"THO_sett", 2, 259, Kind::Temperature, "##0", "##0"},
    {"TDO_sett", -1, 260, Kind::Temperature, "##0", "##0"},
    {"ZHO_sett", 1, 249, Kind::Level, "##0.0", "##0.0"},
    {"ZHO_sett", 2, 250, Kind::Level, "##0.0", "##0.0"},
    {"ZDO_sett", -1, 251, Kind::Level, "##0.0", "##0.0"},
};

// The settling tanks: symbol, level value, contents integer.
struct Tank {
    int symbol;
    int16_t level;
    // Element of STEAM_integers: 0 is diesel oil, 1 heavy oil, and any other value the mixture.
    int16_t contents;
};
// The symbols run against the box indexes: symbol 4 is the starboard tank with boxes of index 1,
// symbol 3 the port tank with index 2, and symbol 2 the diesel tank.
constexpr Tank Tanks[3] = {{4, 249, 28}, {3, 250, 29}, {2, 251, 32}};

// The symbols the refresh draws with Show_Valve_State, each on its own
// symbol (191, the change-over valve, comes last and apart).
constexpr int Shown_Valves[] = {1,  5,  6,  7,  8,  9,  11, 12, 13, 14, 17, 18, 19, 21, 22,
                                23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 421};

// The green of the fuel control valve's body: nearest(position x 2.55), held
// to 0..255 (a value that is not a number gives black).
int Green_Part(float percent)
{
    // A position of 40 gives 102; 120 would give 306 and is held to 255.
    return std::isnan(percent) ? 0 : std::clamp(Times_2_55(percent), 0, 255);
}

// Turns one model value into the text of its box, with the picture that matches the units in use.
// Flow leaves the switch and is handled by the last return, so the function has a result on each
// path.
QString Box_Text(const Box_Row &r, bool si)
{
    const float v = STEAM_reals[r.real];
    const QString picture = QString::fromLatin1(si ? r.si : r.imperial);
    switch (r.kind) {
    case Kind::Temperature:
        return Temperature_Text(v, picture);
    case Kind::Pressure:
        return Pressure_Text(v, picture);
    case Kind::Level:
        return Percent_Text(v, picture);
    case Kind::Flow:
        break;
    }
    return Mass_Flow_Text(v, picture);
}

void Show_Rows(QWidget *panel, const Box_Row *rows, int count, bool si)
{
    for (int i = 0; i < count; ++i) {
        const Box_Row &r = rows[i];
        // A row whose box is not on the panel is passed over.
        if (auto *b = Control<Value_Box>(panel, QString::fromLatin1(r.name), r.index))
            b->setText(Box_Text(r, si));
    }
}

} // namespace

FO_Service::FO_Service()
    : Mimic_Panel(QStringLiteral("FO_Service"), QStringLiteral(" Fuel Oil Service System"),
                  Refresh_Interval, Form_Width, Form_Height)
{
    Timer1_From_First_Show = true;
}

// Maps a symbol to its model valve, normally symbol + 160: symbol 11 gives 171. The exceptions
// have to be caught first, since symbol 191 would otherwise give 351. A result of 0 means that the
// symbol has no valve to open: the tanks 2, 3 and 4, the fuel control valve 15 and the diesel
// filling valve 36, which valve_Click treats apart.
int16_t FO_Service::Valve_Of_Symbol(int index)
{
    switch (index) {
    case 191: return 191;
    case 19: return 375;
    case 23: return 376;
    case 421: return 421;
    case 2: case 3: case 4: case 15: case 36: return 0;
    default: break;
    }
    // The upper bound 440 gives valve 600; anything beyond it, or negative, counts as no valve.
    return index >= 0 && index <= 440 ? int16_t(index + 160) : int16_t(0);
}

// ---------------------------------------------------------------------------
// Form_Load

void FO_Service::Form_Load()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Fuel Oil Service System"),
                  9800, 120, 6000, 450, 15, true, Qt::AlignCenter);
    // The sections come before the wiring below, which connects the valve symbols that exist at
    // that moment. A symbol drawn later would not answer clicks.
    Build_Tanks();
    Build_Suction();
    Build_Pumps();
    Build_Heater();
    Build_Delivery();
    Build_Legend();

    // Every symbol answers with its index; the tanks and the fuel control
    // valve among them open nothing.
    for (auto *v : TamskStretch1->findChildren<TamskValveV1_2 *>(QStringLiteral("valve")))
        connect(v, &TamskValveV1_2::Click, this, &FO_Service::valve_Click);
    for (int i = 0; i <= 1; ++i) {
        auto *p = Control<DeviVuzPump>(this, QStringLiteral("TamskPump1"), i);
        connect(p, &DeviVuzPump::Click, this, &FO_Service::TamskPump1_Click);
    }
    Make_dummybox();

    // The tanks stand empty until the first refresh brings their levels.
    for (const Tank &t : Tanks) {
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), t.symbol))
            v->setLevel(0);
    }
    // Elements 0 to 2 are the diesel line to the change-over valve, drawn in Build_Tanks as a path
    // with three legs.
    for (int i = 0; i <= 2; ++i) {
        if (auto *l = Control<QWidget>(this, QStringLiteral("DO_line"), i))
            l->setVisible(false);
    }
    // Hidden symbols still exist and can be found by name: the refresh goes on updating 192, which
    // lies beneath the change-over valve.
    for (int i : {20, 31, 192}) {
        if (auto *v = Control<QWidget>(this, QStringLiteral("valve"), i))
            v->setVisible(false);
    }
    if (auto *t = Control<QWidget>(this, QStringLiteral("Three_way_VV")))
        t->setVisible(false);
    Operator_Only(Control<QWidget>(this, QStringLiteral("PFuel_Control_pos")));

    // Gathers the regulator pictures made in Build_Heater, so it has to follow the build. Step 0
    // shows until the first refresh.
    m_regulator = Picture_Set(this, QStringLiteral("Reg_FO_htr"));
    m_regulator.Show(0);
}

// Builds the three settling tanks with their captions and boxes, their filling lines and their
// outlets. The boxes must be made before the alarm table is applied, because it looks them up by
// name.
void FO_Service::Build_Tanks()
{
    QWidget *c = TamskStretch1;
    const struct {
        int symbol;
        double left, top, width, height;
        const char *caption;
        const char *temp;
        const char *level;
        int index;
    } tanks[] = {
        {4, 600, 800, 1500, 1900, "Stbd HO Settling Tank", "THO_sett", "ZHO_sett", 1},
        {3, 3700, 800, 1500, 1900, "Port HO Settling Tank", "THO_sett", "ZHO_sett", 2},
        {2, 6800, 950, 1300, 1600, "DO Settling Tank", "TDO_sett", "ZDO_sett", -1},
    };
    for (const auto &t : tanks) {
        auto *v = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), t.symbol);
        v->setValveType(TamskValveV1_2::Tank);
        v->setToolTip(QString::fromLatin1(t.caption));
        Place_Twips(v, t.left, t.top, t.width, t.height);
        // Caption and boxes stand in a column 100 twips right of the tank. For symbol 4 that is
        // 600 + 1500 + 100 = 2200, with the temperature at 800 + 600 = 1400 and the level at 1750.
        const double x = t.left + t.width + 100;
        QLabel *cap = Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    QString::fromLatin1(t.caption), x, t.top, 1400, 520, Font,
                                    true);
        cap->setWordWrap(true);
        Value_Box *temp = Add_Value_Box(QString::fromLatin1(t.temp), t.index, x, t.top + 600,
                                        1200, Box_H);
        Value_Box *level = Add_Value_Box(QString::fromLatin1(t.level), t.index, x, t.top + 950,
                                         1200, Box_H);
        temp->setToolTip(QStringLiteral("Temperature"));
        level->setToolTip(QStringLiteral("Level"));
    }
    // Alarm lamps and the set-point editor's rows: high, low.
    const struct {
        const char *name;
        int index;
        int16_t high, low;
    } lamps[] = {{"THO_sett", 1, 28, 36}, {"THO_sett", 2, 29, 37}, {"ZHO_sett", 1, 0, 44},
                 {"ZHO_sett", 2, 0, 45}, {"ZDO_sett", -1, 43, 47}};
    // Each box listed here is also put into m_lamps, the list that the refresh walks to update the
    // alarm lamps. A 0 in the table leaves that limit out: the heavy oil levels have a low alarm
    // and no high one. The diesel tank's temperature has no row and so no lamp.
    for (const auto &l : lamps) {
        auto *box = Control<Value_Box>(this, QString::fromLatin1(l.name), l.index);
        box->Set_Alarms(0, l.high, l.low, 0);
        m_lamps << box;
    }

    // Filling from the transfer pumps of the bunkers.
    auto *fill = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("FO Transfer Pumps"),
                            100, 250, 1700, 330);
    auto *fillDO = Add_Button(QStringLiteral("Command7"), -1, QStringLiteral("FO Transfer Pumps"),
                              8400, 250, 1700, 330);
    // Both buttons open the same panel of the transfer pumps and then switch its refresh on.
    for (QPushButton *b : {fill, fillDO}) {
        connect(b, &QPushButton::clicked, this, [this] {
            Navigate(QStringLiteral("Bunkers"), Navigation::Overlay);
            Enable_Timer1(Panel(QStringLiteral("Bunkers")));
        });
    }
    // The header at height 415 drops into the tops of the two heavy oil tanks at 800. The drops at
    // 1950 and 4900 fall within the tanks' widths, 600 to 2100 and 3700 to 5200.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {1800, 415, 4900, 415});
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {1950, 415, 1950, 800});
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {4900, 415, 4900, 800});
    // The last argument is true for a symbol on a vertical run of pipe and false for one on a
    // horizontal run.
    Drawing_Valve(c, 19, 1950, 610, true);
    Drawing_Valve(c, 23, 4900, 610, true);
    int diesel = 0;
    Drawing_Pipe(c, QStringLiteral("DO_fill_line"), diesel, Diesel_Oil, Pipe,
                 {8400, 415, 7700, 415, 7700, 950});
    Drawing_Valve(c, 36, 7700, 680, true);

    // Outlets of the HO tanks to the HO header.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {1350, 2700, 1350, 3300});
    // The outlets leave at the middle of each tank, 600 + 750 = 1350 and 3700 + 750 = 4450, and
    // start at the tank bottom, 800 + 1900 = 2700. Moving a tank means moving its pipes and valves
    // as well.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {4450, 2700, 4450, 3300});
    Drawing_Valve(c, 29, 1350, 3000, true);
    Drawing_Valve(c, 30, 4450, 3000, true);
    Add_Value_Box(QStringLiteral("FHO_sett_out"), 1, 1550, 2860, 1300, Box_H)
        ->setToolTip(QStringLiteral("Stbd settling tank outflow"));
    Add_Value_Box(QStringLiteral("FHO_sett_out"), 2, 4650, 2860, 1300, Box_H)
        ->setToolTip(QStringLiteral("Port settling tank outflow"));

    // The DO tank feeds the diesel generator; its line to the change-over
    // valve is not shown.
    Drawing_Pipe(c, QStringLiteral("DG_line"), diesel, Diesel_Oil, Pipe,
                 {7450, 2550, 7450, 2980, 10600, 2980});
    Drawing_Valve(c, 28, 7450, 2760, true);
    Drawing_Valve(c, 421, 9400, 2980, false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("To Diesel Generator"),
                  10700, 2840, 2200, 280, Font);
    // A counter of its own, so that this line's elements start at 0, as the hiding loop in
    // Form_Load expects.
    int hidden = 0;
    Drawing_Pipe(c, QStringLiteral("DO_line"), hidden, Diesel_Oil, Pipe,
                 {8700, 2980, 8700, 3150, 8450, 3150, 8450, 3300});
    auto *threeWay = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Three_way_VV"));
    Place_Twips(threeWay, 8400, 2980, 400, 400);
}

// Draws the heavy oil header from the tanks to the pumps and the recirculation that joins it
// again. The header ends in a drop at 10800 from which both pump rows, at 3950 and 5050, branch
// off; the recirculation enters the same drop between them at 4500.
void FO_Service::Build_Suction()
{
    QWidget *c = TamskStretch1;
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {1350, 3300, 10800, 3300, 10800, 5050});
    // The change-over valve shows in the complementary colour; the hidden
    // symbol beneath it takes the plain one.
    Drawing_Valve(c, 192, 8200, 3300, false);
    Drawing_Valve(c, 191, 8200, 3300, false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("HO/DO Change Over"),
                  7400, 3460, 1600, 280, Font, false, Qt::AlignCenter);
    Drawing_Valve(c, 1, 9500, 3300, false);
    Add_Value_Box(QStringLiteral("PFO_in"), -1, 9300, 3460, 1300, Box_H)
        ->setToolTip(QStringLiteral("Pump suction pressure"));
    Add_Value_Box(QStringLiteral("TFO_pumps"), -1, 9300, 3780, 1300, Box_H)
        ->setToolTip(QStringLiteral("Pump suction temperature"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Pump Suction"),
                  9300, 4080, 1300, 260, Font, false, Qt::AlignCenter);

    // The recirculation back to the pumps' suction, with the return from
    // the burner supply.
    auto *recirc = Add_Button(QStringLiteral("Command3"), -1, QStringLiteral("F.O. Recir"), 100,
                              4335, 1700, 330);
    // No Enable_Timer1 is needed here, unlike for the other panels opened from this drawing: the
    // burner panel refreshes from its first showing.
    connect(recirc, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Burner_FO_system"), Navigation::Overlay); });
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {1800, 4500, 10800, 4500});
    // The return leaves the supply line at 6800, after the filters and before the fuel control
    // valve at 5700, so its flow does not pass the control valve.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {6800, 6750, 6800, 4500});
    Drawing_Valve(c, 32, 3000, 4500, false);
    Drawing_Valve(c, 33, 4300, 4500, false);
    Drawing_Valve(c, 35, 9600, 4500, false);
    Drawing_Valve(c, 34, 6800, 5600, true);
    Add_Value_Box(QStringLiteral("FFO_recirc"), 1, 3300, 4100, 1250, Box_H)
        ->setToolTip(QStringLiteral("Recirculation flow"));
    Add_Value_Box(QStringLiteral("FFO_recirc"), 2, 6980, 5460, 1250, Box_H)
        ->setToolTip(QStringLiteral("Recirculation flow from the burner supply"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Re-circ"),
                  4700, 4140, 1500, 260, Font);
}

// Draws the two supply pumps as parallel rows from the suction drop at 10800 to the common
// discharge at 14900. Element i of each array belongs to pump i, so pump 0 has the valves 7, 5,
// 11, 12 and 10, and pump 1 the valves 8, 6, 13, 14 and 16.
void FO_Service::Build_Pumps()
{
    QWidget *c = TamskStretch1;
    const double rows[2] = {3950, 5050};
    const int suction[2] = {7, 8}, strainer[2] = {5, 6}, discharge[2] = {11, 13},
              after[2] = {12, 14}, relief[2] = {10, 16};
    // Pump No 1's relief valve above its pump, No 2's below.
    const double reliefY[2] = {3500, 5700};
    for (int i = 0; i <= 1; ++i) {
        const double y = rows[i];
        Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {10800, y, 14900, y});
        // The relief line leaves between the pump and its discharge valve at 13450 and returns
        // between the strainer and the pump, so it goes round the pump alone.
        Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                     {13000, y, 13000, reliefY[i], 12000, reliefY[i], 12000, y});
        Drawing_Valve(c, suction[i], 11250, y, false);
        Drawing_Valve(c, strainer[i], 11700, y, false);
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        // The pump is 500 twips square, so half of that is taken off to centre it on its pipe.
        Place_Twips(pump, 12250, y - 250, 500, 500);
        Drawing_Valve(c, discharge[i], 13450, y, false);
        Drawing_Valve(c, after[i], 14300, y, false);
        Drawing_Valve(c, relief[i], 12500, reliefY[i], false, TamskValveV1_2::Relief);
        // The names stand on the inner sides of the two rows, below pump 1 and above pump 2, clear
        // of the relief lines on the outer sides.
        Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                      i == 0 ? QStringLiteral("No 1") : QStringLiteral("No 2"), 12250,
                      i == 0 ? y + 270 : y - 520, 500, 250, Font, true, Qt::AlignCenter);
    }
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Supply Pumps"),
                  10900, 4240, 1300, 520, Font, true, Qt::AlignCenter)
        ->setWordWrap(true);
    Add_Value_Box(QStringLiteral("PFO_out"), -1, 13450, 4350, 1350, Box_H)
        ->setToolTip(QStringLiteral("Supply pump discharge pressure"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Discharge"), 13450,
                  4640, 1350, 260, Font, false, Qt::AlignCenter);
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {14900, 3950, 14900, 6750});
    Drawing_Valve(c, 9, 14900, 6000, true);
}

// Draws the heater with its by-pass, the steam supply through the regulator and the condensate
// drain. Oil runs from right to left here.
void FO_Service::Build_Heater()
{
    QWidget *c = TamskStretch1;
    // The pipe stops at the heater's right edge, 12000 + 1650 = 13650, and the next one starts at
    // its left edge, so no line crosses the heater's caption.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {14900, 6750, 13650, 6750});
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {12000, 6750, 9400, 6750});
    // The by-pass branches off before the inlet valve 17 and joins again after the outlet valve
    // 18, so oil can pass through valve 21 while both are shut.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {14650, 6750, 14650, 8000, 11150, 8000, 11150, 6750});
    Drawing_Shape(c, QStringLiteral("Heater_shape"), -1, Shape::RoundedRectangle, Equipment, 12000,
                  6400, 1650, 700);
    Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                QStringLiteral("FO Heater"), 12100, 6600, 1450, 300, Font, true,
                                Qt::AlignCenter),
                  Equipment);
    Drawing_Valve(c, 17, 14300, 6750, false);
    Drawing_Valve(c, 18, 11500, 6750, false);
    Drawing_Valve(c, 21, 12900, 8000, false);
    Add_Value_Box(QStringLiteral("FFO_heater"), -1, 11300, 6050, 1250, Box_H)
        ->setToolTip(QStringLiteral("Flow through the heater"));
    Add_Value_Box(QStringLiteral("FFO_heater_byp"), -1, 12250, 8150, 1300, Box_H)
        ->setToolTip(QStringLiteral("Heater by-pass flow"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("By-pass"), 11200,
                  8170, 1000, 260, Font);

    // Steam to the heater through its regulator; the condensate drains.
    auto *steam = Add_Button(QStringLiteral("Command2"), -1, QStringLiteral("Steam Supply"), 13450,
                             5300, 1300, 330);
    connect(steam, &QPushButton::clicked, this, [this] {
        Navigate(QStringLiteral("Stm_Stm_Generator"), Navigation::Overlay);
        Enable_Timer1(Panel(QStringLiteral("Stm_Stm_Generator")));
    });
    int s = 0;
    Drawing_Pipe(c, QStringLiteral("steam_line"), s, Steam, Pipe, {13450, 5465, 13300, 5465, 13300, 6400});
    Drawing_Valve(c, 22, 13300, 5660, true);
    // The four pictures of the regulator lie on the same spot, one for each step 0 to 3, and the
    // refresh picks the one to show through m_regulator.
    for (int k = 0; k <= 3; ++k) {
        auto *p = Make_Control<Mimic_Picture>(c, QStringLiteral("Reg_FO_htr"), k);
        p->setKind(Mimic_Picture::Regulator);
        p->setStep(k);
        Place_Twips(p, 13020, 5860, 560, 560);
    }
    auto *pos = Drawing_Label(c, QStringLiteral("Reg_FO_htr_pos"), -1, QString(), 13620, 6000,
                              800, 285, Font);
    pos->setToolTip(QStringLiteral("Heater steam regulator position"));
    int d = 0;
    Drawing_Pipe(c, QStringLiteral("Cond_line"), d, Condensate, 2, {13500, 7100, 13500, 7600, 14450, 7600});
    Drawing_Valve(c, 24, 13950, 7600, false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Drain"), 13550, 7680,
                  800, 260, Font);

    Add_Value_Box(QStringLiteral("TFO_heater"), -1, 9750, 6360, 1300, Box_H)
        ->setToolTip(QStringLiteral("Heater outlet temperature"));
    Add_Value_Box(QStringLiteral("PFO_heater"), -1, 9750, 6900, 1300, Box_H)
        ->setToolTip(QStringLiteral("Heater outlet pressure"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Heater Outlet"), 9750,
                  6090, 1300, 260, Font, false, Qt::AlignCenter);
}

// Draws the line from the heater to the burners: the two filters, the fuel control valve and the
// boxes behind it. The boxes PFO_A and F_burn stand downstream of the control valve.
void FO_Service::Build_Delivery()
{
    QWidget *c = TamskStretch1;
    // The duplex filters, A above and B below.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {9400, 6750, 1800, 6750});
    // Filter B lies in a branch beside filter A: it leaves the main line at 9400, before the inlet
    // valves 25 and 26, and returns at 7600. Valve 27 sits after that point and so serves both
    // filters.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {9400, 6750, 9400, 7350, 7600, 7350, 7600, 6750});
    Drawing_Valve(c, 25, 9000, 6750, false);
    Drawing_Valve(c, 26, 9000, 7350, false);
    for (int k = 0; k <= 1; ++k) {
        // The filter body is 300 tall, so these tops centre it on the pipes at 6750 and 7350.
        const double y = k == 0 ? 6600 : 7200;
        Drawing_Shape(c, QStringLiteral("Filter_shape"), k, Shape::Rectangle, Equipment, 7900, y,
                      650, 300);
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    k == 0 ? QStringLiteral("A") : QStringLiteral("B"), 7930,
                                    y + 30, 590, 240, Font, true, Qt::AlignCenter),
                      Equipment);
    }
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Filters"), 7800, 6300,
                  900, 280, Font, true, Qt::AlignCenter);
    Add_Value_Box(QStringLiteral("TFO_filter_B"), -1, 7600, 7600, 1300, Box_H)
        ->setToolTip(QStringLiteral("Temperature at filter B"));
    Drawing_Valve(c, 27, 7250, 6750, false);

    // The fuel control valve: its body shows the opening from black to green.
    Drawing_Valve(c, 15, 5700, 6750, false, TamskValveV1_2::Control);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Fuel Control Valve"),
                  4950, 6000, 1500, 280, Font, false, Qt::AlignCenter);
    auto *pos = Drawing_Label(c, QStringLiteral("PFuel_Control_pos"), -1, QString(), 5250, 7000,
                              900, 285, Font, false, Qt::AlignCenter);
    pos->setToolTip(QStringLiteral("Fuel control valve position"));
    Add_Value_Box(QStringLiteral("PFO_A"), -1, 3800, 6360, 1300, Box_H)
        ->setToolTip(QStringLiteral("Burner supply pressure"));
    Add_Value_Box(QStringLiteral("F_burn"), -1, 2200, 6360, 1300, Box_H)
        ->setToolTip(QStringLiteral("Fuel flow to the burners"));
    auto *burners = Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("To Burners"), 100,
                               6585, 1700, 330);
    connect(burners, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Burner_FO_system"), Navigation::Overlay); });
}

// Draws the key of the tank colours. It is more than decoration, because Show_Tanks finds these
// shapes by name and takes their fill for the tanks, so the names must stay and a colour changed
// here changes the tanks too.
void FO_Service::Build_Legend()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Tank Colours"), 600,
                  7700, 2400, 280, Font, true);
    const struct {
        const char *name;
        int32_t colour;
        const char *caption;
    } legend[] = {{"HO_oil", Heavy_Oil, "HO"}, {"HO_DO_oil", Mixture, "HO/DO"},
                  {"DO_oil", Diesel_Oil, "DO"}};
    double x = 600;
    for (const auto &l : legend) {
        Drawing_Shape(c, QString::fromLatin1(l.name), -1, Shape::Rectangle, l.colour, x, 8050,
                      400, 300);
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QString::fromLatin1(l.caption),
                      x + 480, 8050, 700, 300, Font);
        // Places the three keys at 600, 1900 and 3200.
        x += 1300;
    }
    // The picture button of the drawing, which does nothing.
    auto *picture = Add_Button(QStringLiteral("Command6"), -1, QString(), 15500, 8100, 450, 450);
    // Flat and without focus, so it looks like part of the drawing and a click or Tab does not
    // move the keyboard focus to it.
    picture->setFlat(true);
    picture->setFocusPolicy(Qt::NoFocus);
    // The symbols of valves that are not drawn.
    for (int i : {20, 31})
        Drawing_Valve(c, i, 15600, 8300, false);
    // Done at the end of the last section, when the value boxes of the whole drawing exist. A box
    // added later would miss this font.
    for (QWidget *b : TamskStretch1->findChildren<Value_Box *>())
        b->setFont(QFont(QStringLiteral("Arial")));
}

// ---------------------------------------------------------------------------
// Timer1

void FO_Service::Timer1_Timer()
{
    Refocus();
    for (auto *box : m_lamps)
        box->Show_Alarms();

    // The fuel control valve: its position, and its body black to green.
    const float fuel = STEAM_reals[397];
    if (auto *l = Control<QLabel>(this, QStringLiteral("PFuel_Control_pos")))
        l->setText(Percent_Text(fuel, QStringLiteral("##0.0")));
    // Symbol 15 is not among Shown_Valves, so the loop over those symbols further down does not
    // paint over this colour.
    if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), 15))
        v->setBodyColour(RGB(0, Green_Part(fuel), 0));

    const float regulator = STEAM_reals[144];
    if (auto *l = Control<QLabel>(this, QStringLiteral("Reg_FO_htr_pos")))
        l->setText(Percent_Text(regulator, QStringLiteral("###0")));
    // Regulator_Step turns the position into the number of one of the four stacked pictures.
    m_regulator.Show(Regulator_Step(regulator));

    Show_Values();
    Show_Tanks();
    // Pump symbols 0 and 1 stand for the model's pumps 3 and 15, the same numbers that the pump
    // pop-up and the relief valves use.
    Show_TamskPump_State(this, 0, 3);
    Show_TamskPump_State(this, 1, 15);
    for (int i : Shown_Valves)
        Show_Valve_State(this, Valve_Of_Symbol(i), i, -1);
    // Comes after the pumps and valves, because a relief valve has no state of its own here: it is
    // worked out from theirs.
    Show_Reliefs();
    Show_Valve_State(this, 191, 192, 191);
}

void FO_Service::Show_Values()
{
    // The unit setting is read again at each refresh, so a change of units appears in the boxes
    // without rebuilding the panel.
    Show_Rows(this, Values, int(std::size(Values)), Is_Set(SI_Units));
}

void FO_Service::Show_Tanks()
{
    // The fill colour of a legend shape; a name that is not found gives 0, which is black.
    auto fill = [this](const char *name) {
        auto *s = Control<Shape>(this, QString::fromLatin1(name));
        return s ? s->FillColor() : 0;
    };
    for (const Tank &t : Tanks) {
        // Element 28, 29 or 32 by tank. If element 28 holds 1, the starboard tank takes the fill
        // of "HO_oil".
        const int16_t kind = STEAM_integers[t.contents];
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), t.symbol))
            v->setFluidColour(fill(kind == 0 ? "DO_oil" : kind == 1 ? "HO_oil" : "HO_DO_oil"));
    }
    Show_Rows(this, Tank_Values, int(std::size(Tank_Values)), Is_Set(SI_Units));
    // The fill takes whole percents from 0 to 100: 72.6 gives 73, and 104 is held to 100.
    for (const Tank &t : Tanks) {
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), t.symbol))
            v->setLevel(Nearest_In(STEAM_reals[t.level], 0, 100));
    }
}

// Works out whether a supply pump's relief valve is lifted. The pump's state must be 2 or more,
// its discharge valve not fully closed and logical 122 clear; then either a pressure above
// Relief_Pressure or a closed second valve is enough. For pump 3 these are valves 171 and 172,
// symbols 11 and 12; for pump 15, valves 173 and 174. With pump 3 at state 2, valve 171 open,
// logical 122 clear and valve 172 at code 0, the result is true whatever the pressure.
bool FO_Service::Relief_Lifted(int16_t pump)
{
    // Any number other than 3 is taken as the second pump, so callers pass 3 or 15.
    const int16_t discharge = pump == 3 ? 171 : 173;
    return Pump_State[pump] >= 2 && Status_Code[discharge] >= 1 && STEAM_logicals[122] == 0
           && (STEAM_reals[221] > Relief_Pressure || Status_Code[discharge + 1] == 0);
}

// Symbols 10 and 16 are left out of Shown_Valves, so their state is drawn here. Both halves of the
// symbol are set together, showing the valve either fully open or fully shut.
void FO_Service::Show_Reliefs()
{
    const struct {
        int symbol;
        int16_t pump;
    } reliefs[] = {{10, 3}, {16, 15}};
    for (const auto &r : reliefs) {
        const bool lifted = Relief_Lifted(r.pump);
        if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), r.symbol)) {
            v->setOpenTopLeft(lifted);
            v->setOpenBtmRight(lifted);
        }
    }
}

// ---------------------------------------------------------------------------
// Clicks

void FO_Service::valve_Click(int index)
{
    // The order of these tests matters: symbols without a pop-up are sorted out before the general
    // mapping at the end.
    if (index == 2 || index == 3 || index == 4 || index == 15)
        return; // a tank or the fuel control valve: nothing to drive
    // Must come before the mapping, which would turn 10 and 16 into valves 170 and 176 and handle
    // them as ordinary ones.
    if (index == 10 || index == 16) {
        Relief_Valve_Click();
        return;
    }
    // Valve_Of_Symbol gives 0 for this symbol, so it is handled before that result ends the
    // method. Its valve is 36 + 160 = 196.
    if (index == 36) {
        // Selected, painted at the next refresh, and no pop-up opens.
        if (Control_PC_Allowed())
            Select_Valve(196);
        return;
    }
    const int16_t v = Valve_Of_Symbol(index);
    if (v == 0)
        return;
    // Symbols 11 to 14 are the two valves after each supply pump, model valves 171 to 174. They
    // pass the operator's gate, while the other symbols that reach this point are open to anyone.
    const bool operatorOnly = index >= 11 && index <= 14;
    Valve_Symbol_Click(v, operatorOnly ? Operator_Gate::Operator : Operator_Gate::Anyone,
                       Popup_Place::Own_Place);
}

void FO_Service::TamskPump1_Click(int index)
{
    // One pop-up for both supply pumps, each with its S/B button, whichever
    // symbol was clicked.
    if (index == 0 || index == 1)
        Pump_Symbol_Click(3, 15, true, true, Popup_Place::Own_Place);
}
