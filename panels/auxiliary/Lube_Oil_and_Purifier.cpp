/*
 * Draws a lube-oil mimic in two variants and keeps it in step with the plant arrays. Form_Load
 * builds the pipes, symbols and boxes group by group, after which Find_Controls looks the symbols
 * up by name and index, so it has to run after the builders. On each tick Timer1_Timer copies
 * model reals, logicals, valve codes and state characters to the controls. Clicks run the other
 * way: the symbol number is turned back into a model valve or pump number and a pop-up is opened
 * for it. Both directions branch on Older(), because the variants differ in controls, numbering
 * and rights.
 */
#include "Lube_Oil_and_Purifier.h"

#include "Separator_Lamp.h"
#include "turbines/Throttle_Trips.h"

#include "ActionTables.h"
#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "Formatting.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "StationState.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t Oil = RGB(190, 130, 0);
constexpr int32_t Dirty_Oil = RGB(140, 80, 30);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int32_t Lamp_Grey = 0xC0C0C0;
// The low byte is red, the next green, the third blue: 0x8080FF is red 255 with green and blue
// 128, and 0xFFFF below is full red plus full green.
constexpr int32_t Problem_Red = 0x8080FF;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Glass_Light = RGB(255, 200, 0);
constexpr int32_t Glass_Dark = RGB(90, 60, 0);
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Box_H = 285;
// In twips, like the coordinates in the builders. A pump centred on a pipe therefore starts 300 to
// the left of it.
constexpr double Pump_Size = 600;

// The pumps of the symbols 0 and 1, and the separator's.
constexpr int16_t LO_Pump_1 = 7;
constexpr int16_t LO_Pump_2 = 19;
constexpr int16_t Separator_Pump = 22;

// The relief valves: 250 and 256 lift by the pumps' rule, 258 stands on the
// header and is never drawn.
constexpr int16_t Relief_Valves[] = {250, 256, 258};
// The separator's solenoid valves, drawn from the state string (S 347..349).
constexpr int16_t Solenoid_Valves[] = {562, 563, 564};
// The k-th entry of Solenoid_Valves is read at 347 + k, so 564, the third, is read at 349. The
// list order is thus tied to the state string and must not be changed by itself.
constexpr int Solenoid_Char = 347;


// The older panel opens the valve pop-up on the pumps' own valves 251..254
// only for a station with rights.
constexpr int16_t Operator_Valves[] = {251, 252, 253, 254};

// The length is deduced from the array argument, so lengthening one of the lists needs no change
// here.
template <size_t N>
bool In(const int16_t (&list)[N], int16_t n)
{
    return std::find(std::begin(list), std::end(list), n) != std::end(list);
}

float R(int n)
{
    return STEAM_reals[n];
}

// Any nonzero value counts as true, 1 as well as -1.
bool L(int n)
{
    return VRX_logicals[n] != 0;
}

// A text written only when it differs from what the box shows.
void Put(QLineEdit *box, const QString &text)
{
    if (box && box->text() != text)
        box->setText(text);
}

// Asks isVisibleTo the parent and not isVisible, which would report false for every control while
// the panel itself is hidden. Comparing first avoids a needless show or hide on each tick; a null
// widget is skipped.
void Put_Visible(QWidget *w, bool on)
{
    if (w && w->isVisibleTo(w->parentWidget()) != on)
        w->setVisible(on);
}

QString Temperature(float celsius)
{
    return Temperature_Text(celsius, QStringLiteral("##0"));
}

QString Flow(float kgPerSecond)
{
    return Mass_Flow_Text(kgPerSecond, QStringLiteral("###0.0"));
}

} // namespace

// ---------------------------------------------------------------------------

Lube_Oil_and_Purifier::Lube_Oil_and_Purifier(Variant variant)
    : Mimic_Panel(variant == Variant::Older ? QStringLiteral("Lube_Oil")
                                            : QStringLiteral("Lube_Oil_and_Purifier"),
                  variant == Variant::Older
                      ? QStringLiteral("Lubricating Oil System")
                      : QStringLiteral("Lubricating Oil and Purifier System"),
                  Refresh_Interval, Form_Width, Form_Height),
      m_variant(variant)
{}

// Older symbols are numbered 240 lower, so model valve 251 is symbol 11 and 257 is symbol 17.
// Valves 557 and 590 keep their numbers in both variants. Valve_Of has to undo exactly this, since
// a click arrives with the symbol number and must find the same model valve again.
int Lube_Oil_and_Purifier::Symbol_Of(int16_t valve) const
{
    if (!Older() || valve == 557 || valve == 590)
        return valve;
    return valve - 240;
}

// The inverse of Symbol_Of: older symbol 11 gives 251, while 557 and 590 pass through. A new
// exception to the shift must be entered in both functions.
int16_t Lube_Oil_and_Purifier::Valve_Of(int n) const
{
    if (!Older() || n == 557 || n == 590)
        return int16_t(n);
    return int16_t(n + 240);
}

// The ends are snapped before rounding, so the bar looks quite full or quite empty near its
// limits: 99.2 gives 100 where rounding would give 99, and 0.7 gives 0 where rounding would give
// 1. Between them the value is rounded, so 98.2 gives 98; exactly 99 and exactly 1 are not
// snapped.
int Lube_Oil_and_Purifier::Accumulator_Level(float percent)
{
    if (percent > 99)
        return 100;
    if (percent < 1)
        return 0;
    return int(nearest(percent));
}

// All four conditions must hold: sump above 1, pump state 2 or 3, suction code at least 1 and
// discharge code 0. With sump 50, state 2 and codes 1 and 0 the valve lifts; a discharge code of 1
// shuts it again. The result rests on the arguments alone, with no memory of the previous tick.
bool Lube_Oil_and_Purifier::Relief_Lifts(float sumpLevel, int16_t pumpState,
                                         int16_t suctionCode, int16_t dischargeCode)
{
    // The test is negated, so a NaN level also ends here with the valve shut. A level of exactly 1
    // does not lift it either.
    if (!(sumpLevel > 1))
        return false;
    return (pumpState == 2 || pumpState == 3) && suctionCode >= 1 && dischargeCode == 0;
}

// ---------------------------------------------------------------------------
// Drawing

void Lube_Oil_and_Purifier::Oil_Pipe(std::initializer_list<double> points)
{
    // The points are x, y pairs joined in order: {1400, 6400, 6700, 6400} is one horizontal run at
    // height 6400, and each further pair adds a leg.
    Drawing_Pipe(TamskStretch1, QStringLiteral("Oil_line"), m_oil, Oil, Pipe_Pixels, points);
}

void Lube_Oil_and_Purifier::Purifier_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Purifier_line"), m_purifier, Dirty_Oil,
                 Pipe_Pixels, points);
}

void Lube_Oil_and_Purifier::Water_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Water_line"), m_water, Water, 2, points);
}

QLabel *Lube_Oil_and_Purifier::Caption_Label(const QString &text, double l, double t, double w,
                                             double h, bool bold, Qt::Alignment align)
{
    // Captions share one name and are told apart by a running number. A caption inserted in a
    // builder therefore shifts the numbers of those made after it.
    return Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++, text, l, t,
                         w, h, Font, bold, align);
}

TamskValveV1_2 *Lube_Oil_and_Purifier::Add_Valve(const Valve_Place &p)
{
    // The click handler captures this number by value, because p may refer to a temporary that is
    // gone when the click comes. It carries the symbol number, not the model valve, and
    // valve_Click converts it back.
    const int n = Symbol_Of(p.valve);
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, p.x, p.y, p.vertical, p.type);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
    return v;
}

// The display shares the control name "valve" with the real valves, so its index must not equal a
// Symbol_Of result. The older variant uses 0 and 3 here, which are the places of model valves 240
// and 243; neither of those is drawn.
TamskValveV1_2 *Lube_Oil_and_Purifier::Add_Level(int index, double l, double t, double w,
                                                 double h, int32_t fluid)
{
    // A level display: no valve, so its click opens nothing.
    auto *tank = Make_Control<TamskValveV1_2>(TamskStretch1, QStringLiteral("valve"), index);
    tank->setValveType(TamskValveV1_2::Tank);
    tank->setFluidColour(fluid);
    Place_Twips(tank, l, t, w, h);
    return tank;
}

Value_Box *Lube_Oil_and_Purifier::Box(const char *name, double l, double t, double w)
{
    Value_Box *box = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, Box_H);
    // The family is set before the size, because a QFont made from a family name brings its own
    // default size and would undo a size set earlier.
    box->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(box, Font);
    return box;
}

void Lube_Oil_and_Purifier::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1, Caption(), 300, 80, 7000,
                  450, 14, true);
    Build_Sump_And_Pumps();
    Build_Cooler_And_Bearings();
    Build_Gravity_Tank();
    Build_Throttle_Pump();
    // The two variants fill the same right-hand area, x from about 10900 on, so one of these
    // builders runs and never both.
    if (Older())
        Build_Turbine_Bearings();
    else
        Build_Purifier();
    // Boxes and buttons come after the drawing so that they lie above pipes they overlap: Qt
    // stacks later children over earlier ones.
    Build_Boxes();
    Build_Buttons();
    Make_dummybox();
    // Collects the symbols by name and index and copies box pointers such as fls80 into a list, so
    // it has to follow the purifier and box builders.
    Find_Controls();
    Operator_Only(VV_position);
}

void Lube_Oil_and_Purifier::Build_Sump_And_Pumps()
{
    // The tank covers x 500 to 5300 and y 10000 to 11500. Pipes that end at y 10000 meet its top
    // and those that start at x 5300 leave its right side, so moving it means moving them too.
    Sump_Level = Add_Level(0, 500, 10000, 4800, 1500, Oil);
    Caption_Label(QStringLiteral("LO Sump"), 600, 11580, 1500, 255, true);

    // The main LO pumps: suction from the sump, discharge to the header, each
    // with its relief valve back to the sump.
    const struct {
        double x;
        int16_t suction, discharge, relief;
        const char *label;
    } pumps[2] = {{1400, 251, 252, 250, "No 1"}, {3600, 253, 254, 256, "No 2"}};
    for (int k = 0; k < 2; ++k) {
        const double x = pumps[k].x;
        // For pump No 1 at x 1400 the suction runs from the sump top at 10000 up to 8600, the
        // lower edge of a pump that starts at 8000 and is 600 high.
        Oil_Pipe({x, 10000, x, 8000 + Pump_Size});
        Oil_Pipe({x, 8000, x, 6400});
        // The relief branch leaves the discharge at 7700, between the pump and its discharge valve
        // at 7200, and returns to the sump 700 to the right.
        Oil_Pipe({x, 7700, x + 700, 7700, x + 700, 10000});
        Add_Valve({pumps[k].suction, x, 9300, true, TamskValveV1_2::Gate});
        Add_Valve({pumps[k].discharge, x, 7200, true, TamskValveV1_2::Gate});
        TamskValveV1_2 *relief =
            Add_Valve({pumps[k].relief, x + 700, 8800, true, TamskValveV1_2::Relief});
        relief->setToolTip(QStringLiteral("Relief Valve"));
        QWidget *pump = nullptr;
        // The variants use different pump classes under different names, and Find_Controls must
        // look under the same ones. Both send their index with the click, and Pump_Click turns 0
        // and 1 into pumps 7 and 19. For the name TamskPump1 the indices 2 and 3 belong to the
        // throttle pump and the separator.
        if (Older()) {
            auto *p = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), k);
            connect(p, &DeviVuzPump::Click, this, [this](int i) { Pump_Click(i); });
            pump = p;
        } else {
            auto *p = Make_Control<Pump>(TamskStretch1, QStringLiteral("Pump1"), k);
            connect(p, &Pump::Click, this, [this](int i) { Pump_Click(i); });
            pump = p;
        }
        Place_Twips(pump, x - Pump_Size / 2, 8000, Pump_Size, Pump_Size);
        pump->setCursor(Qt::PointingHandCursor);
        Caption_Label(QString::fromLatin1(pumps[k].label), x - 900, 8150, 550, 255, true);
    }
    // Left of pump No 1's suction, clear of the pipes.
    Caption_Label(QStringLiteral("Main LO Pumps"), 400, 9550, 940, 400, false, Qt::AlignCenter)
        ->setWordWrap(true);

    // The discharge header to the cooler, its relief valve, the emergency
    // supply branch.
    Oil_Pipe({1400, 6400, 6700, 6400});
    Add_Valve({255, 5600, 6400, false, TamskValveV1_2::Gate});
    Add_Valve({258, 5000, 6400, false, TamskValveV1_2::Relief})
        ->setToolTip(QStringLiteral("Relief Valve"));
    Oil_Pipe({4000, 6400, 4000, 5000});
    Add_Valve({590, 4000, 5700, true, TamskValveV1_2::Gate});
    Caption_Label(QStringLiteral("Emergency LO"), 3300, 4650, 1400, 255, false,
                  Qt::AlignCenter);

    // Clean oil back from the purifier into the sump.
    Oil_Pipe({5300, 10400, 6900, 10400});
    Add_Valve({557, 6200, 10400, false, TamskValveV1_2::Gate});
    // The return line stops at x 6900. In the newer variant Build_Purifier brings its own line to
    // that point; the older one has no such line, so a caption stands there.
    if (Older())
        Caption_Label(QStringLiteral("From Purifier"), 6950, 10270, 1300);
}

void Lube_Oil_and_Purifier::Build_Cooler_And_Bearings()
{
    QWidget *c = TamskStretch1;
    // The LO cooler and its by-pass through the three-way temperature valve.
    Add_Valve({241, 6450, 6400, false, TamskValveV1_2::Gate});
    Drawing_Shape(c, QStringLiteral("Cooler_shape"), -1, Shape::RoundedRectangle, Vessel_Fill,
                  6700, 5800, 1600, 1200)
        ->setBorderWidth(2);
    // The label takes the fill of the vessel it lies on, so that it does not stand out as a patch
    // of another colour.
    Set_BackColor(Caption_Label(QStringLiteral("LO Cooler"), 6800, 6250, 1400, 300, true,
                                Qt::AlignCenter),
                  Vessel_Fill);
    Water_Pipe({7100, 5450, 7100, 5800});
    Water_Pipe({7900, 5800, 7900, 5450});
    Caption_Label(QStringLiteral("SW"), 7300, 5400, 400, 255, false, Qt::AlignCenter);
    Oil_Pipe({8300, 6400, 9800, 6400, 9800, 7100, 9550, 7100});
    Add_Valve({242, 9000, 6400, false, TamskValveV1_2::Gate});
    // The flow splits at x 6200. One branch goes through the cooler at height 6400 and comes back
    // to the right side of the three-way valve at x 9550; this by-pass enters its left side at x
    // 9050. The mixed oil leaves below the valve at 7350.
    Oil_Pipe({6200, 6400, 6200, 7100, 9050, 7100});
    Tamsk3WayValve1 = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Tamsk3WayValve1"));
    Place_Twips(Tamsk3WayValve1, 9050, 6850, 500, 500);
    // Set once, as the refresh moves ways 1 and 2 of this valve but not way 3.
    Tamsk3WayValve1->setWay3(true); // the outlet to the bearings
    Tamsk3WayValve1->setToolTip(QStringLiteral("LO Cooler Temperature Control Valve"));

    // The bearing supply, with its flange, and the drain to the sump.
    Oil_Pipe({9300, 7350, 9300, 8400});
    for (int i = 0; i < 3; ++i) {
        auto *flange = Make_Control<Line>(c, QStringLiteral("Flange_line"), i);
        flange->setBorderColor(RGB(0, 0, 0));
        flange->setBorderWidth(2);
        // Three short bars across the supply pipe at heights 7480, 7540 and 7600.
        // Show_Flange_Lines hides all three together.
        flange->setEnds(9210, 7480 + 60 * i, 9390, 7480 + 60 * i);
    }
    Drawing_Shape(c, QStringLiteral("Bearing_shape"), -1, Shape::Rectangle, Vessel_Fill, 7400,
                  8400, 3000, 900)
        ->setBorderWidth(2);
    Set_BackColor(Caption_Label(QStringLiteral("Turbine and Gearing Bearings"), 7500, 8700,
                                2800, 300, true, Qt::AlignCenter),
                  Vessel_Fill);
    Oil_Pipe({8000, 9300, 8000, 9700, 5200, 9700, 5200, 10000});
}

void Lube_Oil_and_Purifier::Build_Gravity_Tank()
{
    QWidget *c = TamskStretch1;
    Gravity_Level = Add_Level(3, 600, 1300, 3200, 1700, Oil);
    Caption_Label(QStringLiteral("LO Gravity Tank"), 600, 1000, 1800, 255, true);
    // Filled from the bearing supply, emptied into it when the pumps fail.
    Oil_Pipe({9300, 7750, 10300, 7750, 10300, 1800, 3800, 1800});
    Add_Valve({247, 8500, 1800, false, TamskValveV1_2::Gate});
    Add_Valve({248, 6000, 1800, false, TamskValveV1_2::Gate});
    // The line leaves the tank bottom at y 3000 and meets the bearing supply at 8100, below the
    // point at 7750 where the filling line branches off.
    Oil_Pipe({2200, 3000, 2200, 4400, 10000, 4400, 10000, 8100, 9300, 8100});
    Add_Valve({257, 2200, 3700, true, TamskValveV1_2::Gate});
    Add_Valve({249, 6000, 4400, false, TamskValveV1_2::Gate});

    // The overflow through the sight glass to the sump.
    Oil_Pipe({600, 1600, 300, 1600, 300, 10600, 500, 10600});
    Sight_Glass_dark = Drawing_Shape(c, QStringLiteral("Sight_Glass_dark"), -1,
                                     Shape::RoundedRectangle, Glass_Dark, 180, 4800, 240, 500);
    Sight_glass_light = Drawing_Shape(c, QStringLiteral("Sight_glass_light"), -1,
                                      Shape::RoundedRectangle, Glass_Light, 180, 4800, 240, 500);
    // Both glasses occupy the same place and one is shown at a time. Show_Sight_Glass relies on
    // this start, since it swaps them according to which is visible.
    Sight_glass_light->setVisible(false);
    Caption_Label(QStringLiteral("Sight Glass"), 480, 4800, 1000);
}

void Lube_Oil_and_Purifier::Build_Throttle_Pump()
{
    QWidget *c = TamskStretch1;
    Caption_Label(QStringLiteral("Throttle Hydraulic Pump"), 5800, 2250, 2600, 255, true);
    // A DeviVuzPump with index 2 in both variants, although the newer one draws its main pumps
    // with another class. Pump_Click depends on that index to open the throttle pop-up.
    Throttle_Pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 2);
    Place_Twips(Throttle_Pump, 6200, 2700, Pump_Size, Pump_Size);
    Throttle_Pump->setCursor(Qt::PointingHandCursor);
    connect(Throttle_Pump, &DeviVuzPump::Click, this, [this](int i) { Pump_Click(i); });
    Oil_Pipe({6800, 3000, 7400, 3000});
    ZLO_throttle = Make_Control<TamskValveV1_2>(c, QStringLiteral("ZLO_throttle"));
    ZLO_throttle->setValveType(TamskValveV1_2::LevelBar);
    ZLO_throttle->setFluidColour(Oil);
    Place_Twips(ZLO_throttle, 7400, 2550, 450, 1200);
    Caption_Label(QStringLiteral("Accumulator"), 7100, 3800, 1100, 255, false, Qt::AlignCenter);
    // Both problem lamps start grey and get their real colour at the first refresh.
    Mech_problem = Drawing_Shape(c, QStringLiteral("Mech_problem"), -1, Shape::Circle,
                                 Lamp_Grey, 8200, 3200, 300, 300);
    Caption_Label(QStringLiteral("Mech"), 8550, 3220, 550);
    Elec_problem = Drawing_Shape(c, QStringLiteral("Elec_problem"), -1, Shape::Circle,
                                 Lamp_Grey, 9100, 3200, 300, 300);
    Caption_Label(QStringLiteral("Elec"), 9450, 3220, 550);
}

// Runs for the newer variant alone. The older one has none of the controls made here, which is why
// Find_Controls, Build_Boxes and Timer1_Timer each return before touching them.
void Lube_Oil_and_Purifier::Build_Purifier()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Purifier_label"), -1, QStringLiteral("LO Purifier"), 11000,
                  150, 3000, 400, 13, true);
    // The array position, not the control index, is what Show_Purifier uses. The two orders differ
    // at the end: position 2 is sludge with index 35 and position 3 is water with index 34.
    Purifier_Level[0] = Add_Level(32, 11000, 1300, 1500, 2000, Oil);
    Caption_Label(QStringLiteral("Renovating Tank"), 11000, 750, 1600, 255, true);
    Purifier_Level[1] = Add_Level(33, 14300, 1300, 1400, 2000, Oil);
    Caption_Label(QStringLiteral("Storage Tank"), 14300, 750, 1400, 255, true);

    // The tanks' outlets to the suction valve, with the shore connection.
    Purifier_Pipe({11750, 3300, 11750, 4300, 15700, 4300});
    Purifier_Pipe({14500, 3300, 14500, 4300});
    Add_Valve({558, 11750, 3800, true, TamskValveV1_2::Gate});
    Add_Valve({556, 14500, 3800, true, TamskValveV1_2::Gate});
    Add_Valve({559, 13600, 4300, false, TamskValveV1_2::Gate});
    Add_Valve({570, 15300, 4300, false, TamskValveV1_2::Gate});
    Caption_Label(QStringLiteral("Shore"), 15100, 3880, 700);
    // This branch brings tank oil to the right side of the suction valve at x 11650; the sump line
    // below reaches its left side at 11150.
    Purifier_Pipe({12300, 4300, 12300, 5600, 11650, 5600});
    Add_Valve({551, 12300, 5000, true, TamskValveV1_2::Gate});

    // From the sump or the tanks through the purifier's three-way valve.
    Purifier_Pipe({5300, 10800, 10500, 10800, 10500, 5600, 11150, 5600});
    Add_Valve({550, 10500, 8000, true, TamskValveV1_2::Gate});
    Add_Valve({561, 8000, 10800, false, TamskValveV1_2::Gate});
    Tamsk3WayValve2 = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Tamsk3WayValve2"));
    Place_Twips(Tamsk3WayValve2, 11150, 5350, 500, 500);
    Tamsk3WayValve2->setToolTip(QStringLiteral("Purifier Suction Valve"));
    // From the bottom of the three-way valve to the separator's left edge. The separator stands at
    // y 6400 and is 700 high, so 6750 is its middle.
    Purifier_Pipe({11400, 5850, 11400, 6750, 12600, 6750});
    Add_Valve({553, 11900, 6750, false, TamskValveV1_2::Gate});

    // The separator with its lamp, its operating water and its discharges.
    auto *sep = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 3);
    Place_Twips(sep, 12600, 6400, 700, 700);
    sep->setCursor(Qt::PointingHandCursor);
    connect(sep, &DeviVuzPump::Click, this, [this](int i) { Pump_Click(i); });
    Separator_lamp = Drawing_Shape(c, QStringLiteral("Shape1"), 1, Shape::Circle,
                                   Separator_Lamp_Off, 13450, 6050, 280, 280);
    // The button has no caption; its tooltip is what names it. It opens the same pop-up as a click
    // on the separator symbol.
    auto *command2 = Add_Button(QStringLiteral("Command2"), -1, QString(), 13800, 6070, 280,
                                250);
    Set_BackColor(command2, Lamp_Grey);
    command2->setToolTip(QStringLiteral("Separator"));
    connect(command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Its caption under the clean-oil line, clear of the line going up at
    // 14200, so the whole word shows at every screen size.
    Caption_Label(QStringLiteral("Separator"), 13350, 6850, 1100, 255, true);
    Water_Pipe({12950, 5300, 12950, 6400});
    Caption_Label(QStringLiteral("Op. Water"), 13050, 5200, 950);
    Water_Pipe({12700, 7100, 12700, 7600, 12000, 7600, 12000, 8200});
    Water_Pipe({13200, 7100, 13200, 7600, 13800, 7600, 13800, 8200});
    Purifier_Level[2] = Add_Level(35, 11300, 8200, 1400, 1300, Dirty_Oil);
    Caption_Label(QStringLiteral("Sludge"), 12000, 9550, 700);
    Purifier_Level[3] = Add_Level(34, 13100, 8200, 1400, 1300, Water);
    Caption_Label(QStringLiteral("Water"), 13800, 9550, 700);

    // Clean oil to the renovating and storage tanks and back to the sump.
    Oil_Pipe({13300, 6750, 15900, 6750});
    Oil_Pipe({15900, 6750, 15900, 1050, 15000, 1050, 15000, 1300});
    Add_Valve({555, 15900, 5600, true, TamskValveV1_2::Gate});
    Oil_Pipe({14200, 6750, 14200, 4900, 12900, 4900, 12900, 1050, 11750, 1050, 11750, 1300});
    Add_Valve({554, 14200, 5900, true, TamskValveV1_2::Gate});
    // Ends at x 6900, where the sump return line of Build_Sump_And_Pumps begins, so the two read
    // as one pipe.
    Oil_Pipe({15300, 6750, 15300, 10400, 6900, 10400});
    Add_Valve({560, 15300, 8000, true, TamskValveV1_2::Gate});

    // The solenoid valves last, above the water pipes they sit on.
    const double solenoid[3][3] = {{12950, 5850, 1}, {12350, 7600, 0}, {13500, 7600, 0}};
    // The rows follow Solenoid_Valves: 562 on the operating water, 563 on the sludge line, 564 on
    // the water line. The third number is 1 for a valve on a vertical pipe.
    for (int k = 0; k < 3; ++k) {
        TamskValveV1_2 *v = Add_Valve({Solenoid_Valves[k], solenoid[k][0], solenoid[k][1],
                                       solenoid[k][2] != 0, TamskValveV1_2::Gate});
        v->setToolTip(QStringLiteral("Operated by the separator"));
    }

    // The leader lines of two advanced flows.
    auto *l10 = Make_Control<Line>(c, QStringLiteral("fls10_line"));
    l10->setBorderColor(RGB(0, 0, 0));
    l10->setEnds(13575, 10285, 13575, 10400);
    auto *l03 = Make_Control<Line>(c, QStringLiteral("fls03_line"));
    l03->setBorderColor(RGB(0, 0, 0));
    l03->setEnds(13000, 2440, 12900, 2440);
}

void Lube_Oil_and_Purifier::Build_Turbine_Bearings()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Bearings_label"), -1, QStringLiteral("Turbine Bearings"),
                  11000, 150, 3500, 400, 13, true);
    // The train: HP and LP turbines on the gear box, the main thrust aft of
    // it, each with its bearings fed from the bearing header.
    const struct {
        const char *name;
        double l, t, w, h;
    } parts[4] = {{"HP Turbine", 10900, 4600, 1250, 1300},
                  {"LP Turbine", 12400, 4400, 1450, 1700},
                  {"Gear Box", 14100, 3800, 1150, 2900},
                  {"Main Thrust", 15450, 4800, 550, 900}};
    // These two counters number the shaft pieces and the bearing marks across all parts, so that
    // controls sharing a name can be told apart.
    int shaft = 0;
    int mark = 0;
    Drawing_Pipe(c, QStringLiteral("Shaft_line"), shaft, RGB(64, 64, 64), 4,
                 {12150, 5250, 12400, 5250});
    Drawing_Pipe(c, QStringLiteral("Shaft_line"), shaft, RGB(64, 64, 64), 4,
                 {13850, 5250, 14100, 5250});
    // Runs from the gear box at 15250 to 16100, past both sides of the main thrust, which covers
    // 15450 to 16000. It has to be drawn before the loop so that the thrust block lies over its
    // middle.
    Drawing_Pipe(c, QStringLiteral("Shaft_line"), shaft, RGB(64, 64, 64), 4,
                 {15250, 5250, 16100, 5250});
    for (int k = 0; k < 4; ++k) {
        const auto &p = parts[k];
        Drawing_Shape(c, QStringLiteral("Turbine_shape"), k, Shape::RoundedRectangle,
                      Vessel_Fill, p.l, p.t, p.w, p.h)
            ->setBorderWidth(2);
        QLabel *name = Drawing_Label(c, QStringLiteral("Turbine_label"), k,
                                     QString::fromLatin1(p.name), p.l + 60,
                                     p.t + p.h / 2 - 350, p.w - 120, 500, Font, true,
                                     Qt::AlignCenter);
        name->setWordWrap(true);
        Set_BackColor(name, Vessel_Fill);
        // Its bearings: one at each end, fed from the header below.
        for (double x : {p.l + 150, p.l + p.w - 350}) {
            // The marks are 200 wide and stand 150 inside each end. For the HP turbine, 1250 wide
            // from 10900, they start at 11050 and 11800; the second ends at 12000, 150 short of
            // the right edge at 12150. That is where the 350 comes from.
            Drawing_Shape(c, QStringLiteral("Bearing_mark"), mark++, Shape::Rectangle,
                          RGB(0, 0, 0), x, p.t + p.h - 250, 200, 200);
            // The feed starts below the centre of the 200-wide mark, hence x + 100, and drops to
            // the common header at 7300.
            Oil_Pipe({x + 100, p.t + p.h, x + 100, 7300});
        }
    }
    // The header is fed from x 10400, the right edge of the bearing block drawn by
    // Build_Cooler_And_Bearings.
    Oil_Pipe({10400, 8600, 10700, 8600, 10700, 7300, 16000, 7300});
}

void Lube_Oil_and_Purifier::Build_Boxes()
{
    PLO_out = Box("PLO_out", 2000, 5950);
    // The boxes given alarms in this method are the same five that Show_Alarm_Lamps goes through.
    // A new alarm box has to be added there as well, or its lamps are not refreshed.
    PLO_out->Set_Alarms(0, 0, 119, 0);
    PLO_out->setToolTip(QStringLiteral("LO Pump Discharge Pressure"));
    PLO_bearings = Box("PLO_bearings", 8000, 7400);
    PLO_bearings->Set_Alarms(0, 0, 118, 0);
    PLO_bearings->setToolTip(QStringLiteral("Bearing Supply Pressure"));
    TLO_bearings = Box("TLO_bearings", 8000, 7750);
    TLO_bearings->setToolTip(QStringLiteral("Bearing Temperature"));
    PLO_throttle = Box("PLO_throttle", 8050, 2650);
    PLO_throttle->setToolTip(QStringLiteral("Throttle Hydraulic Pressure"));
    TLO_cooler_out = Box("TLO_cooler_out", 8500, 5950);
    TLO_cooler_out->Set_Alarms(0, 126, 132, 0);
    TLO_cooler_out->setToolTip(QStringLiteral("LO Cooler Outlet Temperature"));
    VV_position = Box("VV_position", 8450, 6550, 950);
    VV_position->setToolTip(QStringLiteral("Temperature Control Valve Position"));
    TLO_sump = Box("TLO_sump", 2000, 11050);
    TLO_sump->setToolTip(QStringLiteral("Sump Temperature"));
    ZLO_sump = Box("ZLO_sump", 3300, 11050);
    ZLO_sump->Set_Alarms(0, 0, 130, 0);
    ZLO_sump->setToolTip(QStringLiteral("Sump Level"));
    ZLO_header = Box("ZLO_header", 3900, 1400);
    ZLO_header->Set_Alarms(0, 0, 124, 0);
    ZLO_header->setToolTip(QStringLiteral("Gravity Tank Level"));
    FLO_sight_glass = Box("FLO_sight_glass", 450, 5350);
    FLO_bearings = Box("FLO_bearings", 6700, 7400);
    FLO_sump_out = Box("FLO_sump_out", 2250, 9600);
    FLO_header = Box("FLO_header", 7000, 1350);
    // These flows are shown in advanced mode only. Show_Values still writes them while they are
    // hidden, so they are current as soon as they appear.
    m_advanced = {FLO_header, FLO_bearings, FLO_sump_out, FLO_sight_glass};
    if (Older())
        return;
    PLS02 = Box("PLS02", 10900, 6950, 1000);
    PLS02->setToolTip(QStringLiteral("Purifier Pressure"));
    fls02 = Box("fls02", 10900, 7300, 1000);
    fls03 = Box("fls03", 13000, 2300);
    fls10 = Box("fls10", 13000, 10000);
    fls80 = Box("fls80", 14350, 5300);
    fls20 = Box("fls20", 6500, 10900);
    zls03 = Box("zls03", 10850, 3350, 700);
    zls80 = Box("zls80", 14700, 3400, 700);
    zsludge = Box("zsludge", 11300, 9550, 650);
    Zlwater = Box("Zlwater", 13100, 9550, 650);
}

void Lube_Oil_and_Purifier::Build_Buttons()
{
    // Left positions are 1300 apart for buttons 1200 wide, which leaves a gap of 100 between
    // neighbours.
    auto button = [this](const char *name, const char *caption, double l) {
        QPushButton *b = Add_Button(QString::fromLatin1(name), -1, QString::fromLatin1(caption),
                                    l, 11350, 1200, 400);
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
        return b;
    };
    // The name Command1 stands for different buttons: the purifier button here, the trips button
    // in the newer variant. Command1_Click tells them apart by Older(), and the older trips button
    // has a handler of its own.
    if (Older()) {
        QPushButton *purifier = button("Command1", "L.O. Purifier", 7400);
        connect(purifier, &QPushButton::clicked, this, [this] { Command1_Click(); });
        QPushButton *trips = button("Trips_button", "TRIPS", 8700);
        connect(trips, &QPushButton::clicked, this, [this] { Trips_button_Click(); });
        Operator_Only(trips);
        connect(button("Command5", "Bearings", 10000), &QPushButton::clicked, this,
                [this] { Command5_Click(); });
        return;
    }
    connect(button("Command1", "Trips", 8700), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(button("Command5", "Bearings", 10000), &QPushButton::clicked, this,
            [this] { Command5_Click(); });
}

void Lube_Oil_and_Purifier::Find_Controls()
{
    // Each entry keeps the model number beside the symbol number and pointer, so the refresh can
    // read the plant by one and paint by the other without converting on every tick.
    auto symbols = [this](std::initializer_list<int16_t> valves) {
        QList<Valve_Symbol> list;
        for (int16_t v : valves) {
            const int n = Symbol_Of(v);
            list.append({v, n, Control<TamskValveV1_2>(this, QStringLiteral("valve"), n)});
        }
        return list;
    };
    // Relief valves 250 and 256 are left out because Show_Relief_Valves works out their picture
    // from the pumps. 557 is listed here as well as among the purifier valves: the older variant
    // has this list alone and would otherwise not update it.
    m_mainValves = symbols({241, 242, 247, 248, 249, 251, 252, 253, 254, 255, 590, 557, 257});
    // Must match the names given in Build_Sump_And_Pumps. The pointers are kept as plain QWidget
    // because the two classes differ.
    const QString pumps = Older() ? QStringLiteral("TamskPump1") : QStringLiteral("Pump1");
    for (int i = 0; i < 2; ++i)
        m_pump[i] = Control<QWidget>(this, pumps, i);
    Relief_1 = Control<TamskValveV1_2>(this, QStringLiteral("valve"), Symbol_Of(250));
    Relief_2 = Control<TamskValveV1_2>(this, QStringLiteral("valve"), Symbol_Of(256));
    for (int i = 0; i < 3; ++i)
        Flange_line[i] = Control<QWidget>(this, QStringLiteral("Flange_line"), i);
    if (Older())
        return;
    m_purifierValves =
        symbols({550, 551, 553, 554, 555, 556, 557, 558, 559, 560, 561, 570});
    m_separator = Control<DeviVuzPump>(this, QStringLiteral("TamskPump1"), 3);
    for (int k = 0; k < 3; ++k)
        Solenoid[k] = Control<TamskValveV1_2>(this, QStringLiteral("valve"), Solenoid_Valves[k]);
    // Two of these flows have a leader line to their box. The lines are in the list too, so that
    // none is left pointing at nothing when its box is hidden.
    m_advancedPurifier = {fls80,
                          fls10,
                          Control<QWidget>(this, QStringLiteral("fls10_line")),
                          fls03,
                          Control<QWidget>(this, QStringLiteral("fls03_line")),
                          fls02,
                          fls20};
}

// ---------------------------------------------------------------------------
// Handlers

void Lube_Oil_and_Purifier::Pump_Click(int i)
{
    // Open_Pump_Control gets the panel but no pump number, so the choice travels in the Popup_
    // globals and these must be set before the call. Index 0 selects pump 7 and index 1 selects
    // pump 19; index 2 goes to the throttle pop-up instead.
    if (Older()) {
        // The older panel opens the pop-up over whatever is open.
        Popup_Pump_2_SBY = 0;
        Popup_Pump_SBY = -1;
        if (i == 0 || i == 1) {
            Popup_Pump = i == 0 ? LO_Pump_1 : LO_Pump_2;
            Popup_Pump_2 = -1;
            Open_Pump_Control(this);
        } else if (i == 2) {
            Open_Pump_Control_Throttle(this);
        }
        return;
    }
    switch (i) {
    case 0:
        Pump_Symbol_Click(LO_Pump_1);
        return;
    case 1:
        Pump_Symbol_Click(LO_Pump_2);
        return;
    case 2:
        Throttle_Pump_Symbol_Click();
        // Any nonzero value makes Show_Throttle_Pump colour the symbol yellow from the next
        // refresh on, which marks the pump whose pop-up is open.
        Throttle_Popup_Open = -1;
        return;
    case 3:
        // The separator answers where it is drawn, as every other pump
        // symbol does, with the pop-up of its small button beside the lamp.
        Command2_Click();
        return;
    default:
        return;
    }
}

void Lube_Oil_and_Purifier::Command2_Click()
{
    // The three kinds of valve pop-up are closed first, so that none stays up beside the
    // separator's.
    for (const char *name : {"Valve_Control", "Valve_Control_P_Relief", "Valve_Control_Throttling"})
        Unload_Panel(QString::fromLatin1(name));
    Pump_Symbol_Click(Separator_Pump, -1, false, false);
}

// n is the symbol number sent by Add_Valve. The permission test comes before any pop-up is closed
// or any selection changed, so a refused click leaves everything as it was.
void Lube_Oil_and_Purifier::valve_Click(int n)
{
    const int16_t v = Valve_Of(n);
    if (!Control_PC_Allowed())
        return;
    if (Older()) {
        // Relief valves leave before the selection is touched, so they keep the selected valve and
        // do not unload Valve_Control here.
        if (v == 250 || v == 256) {
            Relief_Valve_Click();
            return;
        }
        // For example, symbol 11 is valve 251: without rights the pop-up still opens, but with
        // nothing selected. Symbol 15 is valve 255, not in the list, so it is selected whatever
        // the rights.
        if (In(Operator_Valves, v) && !Gate_Open(Operator_Gate::Operator)) {
            // Without rights the pop-up opens on no valve: an earlier
            // selection (a regulator pop-up's) must not follow it there.
            Selected_Valve = No_Valve_Selected;
            LNG_Valve_Selected = 0;
        } else {
            Select_Valve(v);
        }
        // Unloading first makes the pop-up start afresh with the selection just made, even if it
        // was already open for another valve.
        Unload_Panel(QStringLiteral("Valve_Control"));
        Show_Popup_In_Place(QStringLiteral("Valve_Control"));
        return;
    }
    // Both pop-ups are closed before the kind of valve is known. A click on a solenoid valve
    // therefore closes an open one and opens none in its place.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    if (In(Relief_Valves, v)) {
        Relief_Valve_Click();
        return;
    }
    if (In(Solenoid_Valves, v))
        return;
    // The selection must precede the opening, because Open_Valve_Control is given the panel and
    // not the valve.
    Select_Valve(v);
    Open_Valve_Control(this);
}

void Lube_Oil_and_Purifier::Command1_Click()
{
    if (Older())
        return; // "L.O. Purifier": the purifier has its own panel
    Open_Throttle_Trips(this);
}

void Lube_Oil_and_Purifier::Trips_button_Click()
{
    // The button is already marked Operator_Only; the handler tests the gate again, so a click
    // without rights does not navigate.
    if (!Gate_Open(Operator_Gate::Operator))
        return;
    Navigate(QStringLiteral("Throttle_Trips"), Navigation::Overlay);
}

void Lube_Oil_and_Purifier::Command5_Click()
{
    // The newer variant switches to the bearings panel. The older one lays it on top and then
    // starts its timer by hand, provided the panel can be found.
    if (!Older()) {
        Navigate(QStringLiteral("Main_Bearings_2"), Navigation::Switch);
        return;
    }
    // In front of this window, refreshing: nothing else would start it.
    Navigate(QStringLiteral("Main_Bearings_2"), Navigation::Overlay);
    if (QWidget *bearings = Panel(QStringLiteral("Main_Bearings_2")))
        Enable_Timer1(bearings, true);
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

QString Lube_Oil_and_Purifier::Pressure(float bar) const
{
    if (!Older())
        return Pressure_Text(bar);
    const float shown = Press_Factor * bar;
    // In SI units one decimal is kept, otherwise none: with a factor of 1, 2.46 shows as 2.5, and
    // a product of 29.4 without SI shows as 29. The factor is applied here, so callers must pass
    // plain bar.
    return Format(shown, Is_Set(SI_Units) ? QStringLiteral("##0.0") : QStringLiteral("###0"))
           + Press_Unit;
}

// Both halves get the same state, so the symbol reads as fully open or fully shut, never half and
// half. A symbol that was not found is skipped.
void Lube_Oil_and_Purifier::Set_Valve_Open(TamskValveV1_2 *v, bool open)
{
    if (!v)
        return;
    v->setOpenTopLeft(open);
    v->setOpenBtmRight(open);
}

// The first part serves both variants and the part after the second Older() test serves the newer
// one. Anything that touches a purifier control belongs below that return, since the older variant
// never builds those controls.
void Lube_Oil_and_Purifier::Timer1_Timer()
{
    if (!Older())
        Clear_Popup_Closed_Flags();                                      // 1
    const bool advanced = Is_Set(Advanced_Mode);
    for (QWidget *w : m_advanced)                                        // 2
        Put_Visible(w, advanced);
    Show_Problem_Lamps();                                                // 3
    Show_Alarm_Lamps();                                                  // 4
    Show_Throttle_Pump();                                                // 5
    Show_Three_Way_Valve();                                              // 6
    Show_Sight_Glass();                                                  // 7
    Show_Values();                                                       // 8
    Show_Levels();                                                       // 9
    for (int i = 0; i < 2; ++i) {                                        // 10
        const int16_t n = i == 0 ? LO_Pump_1 : LO_Pump_2;
        // The stored widget is a DeviVuzPump in the older variant and a Pump in the newer, so each
        // needs its own routine. The cast gives null should the class not match.
        if (Older())
            Show_TamskPump_State(m_pump[i], n);
        else
            Show_Pump_State(qobject_cast<Pump *>(m_pump[i]), n);
    }
    Show_Main_Valves();                                                  // 11
    Show_Flange_Lines();                                                 // 12
    Show_Relief_Valves();                                                // 13
    if (Older())
        return;
    for (QWidget *w : m_advancedPurifier)                                // 14
        Put_Visible(w, advanced);
    for (const Valve_Symbol &v : m_purifierValves)                       // 15
        Show_Valve_State(v.symbol, v.valve, v.index);
    // Valve 563 is k = 1 and is read at character 348; it is open for '1' and shut for any other
    // character.
    for (int k = 0; k < 3; ++k)                                          // 16
        Set_Valve_Open(Solenoid[k], State_Char(Solenoid_Char + k) == '1');
    // Way 3 stays open while logical 1 chooses between the other two: when it is set way 2 is open
    // and way 1 shut, otherwise the reverse. The two are never open together.
    Tamsk3WayValve2->setWay3(true);                                      // 17
    Tamsk3WayValve2->setWay2(L(1));
    Tamsk3WayValve2->setWay1(!L(1));
    // The pump number is the offset into the state string: 250 + 22 reads character 272.
    Show_Separator_Lamp(Separator_lamp, State_Char(250 + Separator_Pump)); // 18
    Show_Purifier();                                                     // 19, 20
    Show_TamskPump_State(m_separator, Separator_Pump);                   // 21
}

void Lube_Oil_and_Purifier::Show_Problem_Lamps()
{
    Mech_problem->setFillColor(L(90) ? Problem_Red : Lamp_Grey);
    Elec_problem->setFillColor(L(91) ? Problem_Red : Lamp_Grey);
}

void Lube_Oil_and_Purifier::Show_Alarm_Lamps()
{
    for (Value_Box *box : {PLO_bearings, PLO_out, ZLO_header, TLO_cooler_out, ZLO_sump})
        box->Show_Alarms();
}

void Lube_Oil_and_Purifier::Show_Throttle_Pump()
{
    // The running picture comes from logical 29, not from a pump state as for the main pumps. The
    // older variant stops after this and does not mark an open pop-up by colour.
    Throttle_Pump->setPumpOn(L(29));
    if (Older())
        return;
    Throttle_Pump->setBack_color(Throttle_Popup_Open != 0 ? Yellow : Background_Colour);
}

void Lube_Oil_and_Purifier::Show_Three_Way_Valve()
{
    const float x = R(210);
    Put(VV_position, Format(x, QStringLiteral("##0.0")) + QStringLiteral(" %"));
    // Near the ends one way closes: at 0 way 1 is open and way 2 shut, at 100 the reverse, and at
    // 50 both are open. The margins let 99.9 count as full travel and 0.1 as none, so a small
    // remainder does not keep a way open.
    Tamsk3WayValve1->setWay1(x <= 99.8f);
    Tamsk3WayValve1->setWay2(x > 0.1f);
}

void Lube_Oil_and_Purifier::Show_Sight_Glass()
{
    // While oil flows the two glasses change places on each refresh, so one full blink takes two
    // ticks. At 0.1 or less the blinking stops and the dark glass is restored, whichever was
    // showing.
    if (R(202) > 0.1f) {
        // Read before either glass is changed, since both new states derive from it. isVisibleTo
        // keeps the alternation right even when the panel itself is not on screen.
        const bool lit = Sight_glass_light->isVisibleTo(this);
        Sight_glass_light->setVisible(!lit);
        Sight_Glass_dark->setVisible(lit);
        return;
    }
    Sight_glass_light->setVisible(false);
    Sight_Glass_dark->setVisible(true);
}

// The model values enter as Celsius, bar and kilograms per second; the helpers turn them into
// text. Put then leaves a box alone if its text is unchanged.
void Lube_Oil_and_Purifier::Show_Values()
{
    Put(TLO_sump, Temperature(R(205)));
    Put(TLO_cooler_out, Temperature(R(206)));
    Put(TLO_bearings, Temperature(R(211)));
    Put(PLO_throttle, Pressure(R(217)));
    Put(PLO_out, Pressure(R(200)));
    Put(PLO_bearings, Pressure(R(201)));
    Put(FLO_bearings, Flow(R(203)));
    Put(FLO_sump_out, Flow(R(204)));
    Put(FLO_header, Flow(R(209)));
    Put(FLO_sight_glass, Flow(R(202)));
}

void Lube_Oil_and_Purifier::Show_Levels()
{
    // The accumulator has its ends snapped by Accumulator_Level, while the two tanks are simply
    // rounded. A sump value of 63.27 shows as 63.3 % in its box and sets the tank picture to 63.
    ZLO_throttle->setLevel(Accumulator_Level(R(218)));
    Put(ZLO_sump, Format(R(207), QStringLiteral("##0.0")) + QStringLiteral(" %"));
    Sump_Level->setLevel(int(nearest(R(207))));
    Put(ZLO_header, Format(R(208), QStringLiteral("##0.0")) + QStringLiteral(" %"));
    Gravity_Level->setLevel(int(nearest(R(208))));
}

void Lube_Oil_and_Purifier::Show_Main_Valves()
{
    for (const Valve_Symbol &v : m_mainValves)
        Show_Valve_State(v.symbol, v.valve, v.index);
}

void Lube_Oil_and_Purifier::Show_Flange_Lines()
{
    // A nonzero flag hides the flange lines and zero shows them; the same flag drives all three.
    const bool off = Action_Flags[1][Lube_Oil_Action] != 0;
    for (QWidget *line : Flange_line)
        Put_Visible(line, !off);
}

void Lube_Oil_and_Purifier::Show_Relief_Valves()
{
    // Both pumps draw from one sump, so a level of 1 or less shuts both relief valves whatever the
    // pump states. Each valve otherwise depends on its own pair of codes: 251 and 252 for the
    // first, 253 and 254 for the second.
    const float sump = R(207);
    Set_Valve_Open(Relief_1, Relief_Lifts(sump, Pump_State[LO_Pump_1], Status_Code[251],
                                          Status_Code[252]));
    Set_Valve_Open(Relief_2, Relief_Lifts(sump, Pump_State[LO_Pump_2], Status_Code[253],
                                          Status_Code[254]));
}

void Lube_Oil_and_Purifier::Show_Purifier()
{
    // Each row ties a tank picture to its box and model real, so rows must follow the order of
    // Purifier_Level. With 41.26 a storage or renovating tank shows 41.3%, a sludge or water tank
    // 41%, and the picture is set to 41 in either case.
    const struct {
        TamskValveV1_2 *tank;
        Value_Box *box;
        int real;
        const char *picture;
        const char *unit;
    } tanks[4] = {{Purifier_Level[0], zls03, 736, "##0.0", "%"},
                  {Purifier_Level[1], zls80, 737, "##0.0", "%"},
                  {Purifier_Level[2], zsludge, 738, "##0", "%"},
                  {Purifier_Level[3], Zlwater, 739, "##0", "%"}};
    for (const auto &t : tanks) {
        t.tank->setLevel(int(nearest(R(t.real))));
        Put(t.box, Format(R(t.real), QString::fromLatin1(t.picture)) + QString::fromLatin1(t.unit));
    }
    Put(PLS02, Pressure(R(744)));
    Put(fls02, Flow(R(740)));
    Put(fls03, Flow(R(700)));
    Put(fls10, Flow(R(701)));
    Put(fls80, Flow(R(702)));
    Put(fls20, Flow(R(703)));
}
