/*
 * Draws the main steam system as a flow diagram and keeps it live from the plant arrays. Form_Load
 * builds the drawing once, in twips, and gives each control a name or number; the refresh and the
 * click handlers find most controls again by these, so building and refresh must use the same
 * ones. Timer1_Timer copies plant values into texts, colours and valve symbols, and shows or hides
 * the widgets collected in m_advanced. Operator actions leave as digital inputs, as analogue
 * inputs sent by two hidden scroll bars, or through the pop-up that valve_Event9 picks from the
 * two symbol tables.
 */
#include "Main_Turbines.h"

#include "Alarm_Set_Point_Opener.h"
#include "CommandPath.h"
#include "ConsoleImages.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "Bench_Model.h"
#include "Turbine_Drawing.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// This colour also sets the line weight: Pipe compares against it and draws a match 3 wide, every
// other colour 2. A new colour with the same RGB would come out thick as well.
constexpr int32_t Superheated = RGB(210, 0, 0);
constexpr int32_t Steam_35 = RGB(130, 60, 210);
constexpr int32_t Bled_Steam = RGB(150, 90, 50);
constexpr int32_t Casing_Fill = RGB(214, 214, 214);
constexpr int32_t Leader = RGB(96, 96, 96);
// Button states in the refresh: grey is idle, green running, pale red stopped, yellow automatic.
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Green = RGB(0, 255, 0);
constexpr int32_t Pale_Red = RGB(255, 128, 128);

// Positions and sizes here are design twips, before any rescaling of the window.
constexpr double Box_H = 250;
constexpr double Main_Y = 1400;   // main steam line
constexpr double Split_X = 3000;  // ahead and astern part here
constexpr double Astern_Y = 3500; // astern steam line under the turbines
// Top of the first of four rows of boxes spaced 270 apart: 2450, 2720, 2990 and 3260. With Box_H
// of 250 the last row ends at 3510, so the pipes stop above at 2350 and go on below at 3550.
constexpr double Block_Top = 2450;

// The index is not checked here, so n must lie within STEAM_reals.
float R(int16_t n)
{
    return STEAM_reals[n];
}

// A pressure in the display units by this panel's own pictures.
QString P(int16_t n, const char *si, const char *imperial)
{
    // The unit flag picks only the number format here; the raw value goes on to Pressure_Text. The
    // LP outlet, for example, has three decimals in SI and two otherwise.
    return Pressure_Text(R(n), QString::fromLatin1(Is_Set(SI_Units) ? si : imperial));
}

QString T(int16_t n)
{
    return Temperature_Text(R(n), QStringLiteral("##0"));
}

// The five points of the expansion: their boxes and where they stand.
struct Point_Boxes {
    // Control names of the pressure, temperature, enthalpy and flow boxes, used both to build them
    // and to find them again in the refresh.
    const char *p, *t, *h, *f;
    double left;
};
// The order is tied to the plant arrays: entry i shows enthalpy from real 65 + i and temperature
// from real 70 + i, so the fifth reads 69 and 74. It is not the order on the drawing, where the
// fifth (8375) stands left of the fourth (9600). The flow names do not follow the index either, so
// the refresh has its own table for them.
constexpr Point_Boxes Points[5] = {
    {"Psteam10", "Tsteam10", "Hsteam10", "Fsteam10", 5050},
    {"Psteam11", "Tsteam11", "Hsteam11", "Fsteam11", 6100},
    {"Psteam12", "Tsteam12", "Hsteam12", "Fsteam12", 7150},
    {"Psteam13", "Tsteam13", "Hsteam13", "Fsteam14", 9600},
    {"Psteam14", "Tsteam_LP_out", "Hsteam_LP_out", "Fsteam_LP_out", 8375},
};

} // namespace

// Left is the symbol's number on the drawing, right the plant valve behind it: symbol 3 shows and
// opens valve 283. The refresh and valve_Event9 both walk this table, so a symbol without a row is
// neither updated by that loop nor selected on a click.
const Main_Turbines::Valve_Row Main_Turbines::Valve_Table[18] = {
    {1, 112}, {2, 282},  {3, 283},  {4, 284},  {5, 98},   {6, 110},
    {7, 287}, {8, 108},  {13, 111}, {14, 76},  {15, 92},  {19, 74},
    {20, 79}, {21, 107}, {23, 77},  {24, 94},  {25, 81},  {90, 293},
};

// Symbol, potentiometer channel and position real. The first two rows are the manual throttles,
// which Show_Throttles refreshes, so Timer1_Timer starts at row 2; keep them in front. The other
// four are the bypasses of the reducing stations, and each one's real is one above that of its
// station's regulator pictures (367 beside 366).
const Main_Turbines::Regulator_Row Main_Turbines::Regulators[6] = {
    {289, 17, 81}, {290, 18, 472}, {109, 8, 367}, {91, 23, 369}, {93, 6, 371}, {113, 25, 373},
};

// Hands only the name, title, interval and size to the base; the controls come into being in
// Form_Load.
Main_Turbines::Main_Turbines()
    : Mimic_Panel(QStringLiteral("Main_Turbines"), QStringLiteral("Main Turbines"),
                  Refresh_Interval, Form_Width, Form_Height)
{}

// ---------------------------------------------------------------------------
// Helpers

QWidget *Main_Turbines::Find(const char *name, int index) const
{
    // The const_cast serves the lookup's parameter; the panel itself is not changed here. Most
    // callers test the result for null before using it.
    return Control<QWidget>(const_cast<Main_Turbines *>(this), QString::fromLatin1(name), index);
}

void Main_Turbines::Set_Text(const char *name, const QString &text) const
{
    Set_Control_Text(Find(name), text);
}

// m_caption is the running number of the captions. Build_Right_Column takes the numbers of its
// "Label" controls from the same counter, so the two must go on sharing it.
QLabel *Main_Turbines::Caption(const QString &text, double l, double t, double w, double h,
                               double points, bool bold, Qt::Alignment align)
{
    return Turbine_Caption(TamskStretch1, m_caption, text, l, t, w, h, points, bold, align);
}

// The points are x, y pairs along the line. m_pipes keeps one counter for each name, starting from
// zero at the first use of that name, so the order of the calls decides which number a piece gets.
// Form_Load relies on this for "Steam_pipe".
void Main_Turbines::Pipe(const char *name, int32_t colour, std::initializer_list<double> points)
{
    const QString n = QString::fromLatin1(name);
    Drawing_Pipe(TamskStretch1, n, m_pipes[n], colour, colour == Superheated ? 3 : 2, points);
}

// n has three uses: the index of the "valve" control, the key by which the refresh finds it, and
// the number a click hands to valve_Event9. It must therefore be unique on the panel.
TamskValveV1_2 *Main_Turbines::Add_Valve(int16_t n, double x, double y, bool vertical, int type)
{
    return Clickable_Valve(TamskStretch1, n, x, y, vertical, type, this,
                           [this](int16_t k) { valve_Event9(k); });
}

Value_Box *Main_Turbines::Box(const char *name, double l, double t, double w, const char *tip,
                              const char *design)
{
    Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, Box_H);
    Style_Value_Box(b, tip, design);
    return b;
}

// Lines and valves of the station are drawn through this panel's own Pipe and Add_Valve, so they
// share its counters and their clicks reach valve_Event9. The lines are named "Steam_line"
// whatever their colour.
void Main_Turbines::Add_Station(const char *pictures, int16_t inlet, int16_t outlet,
                                int16_t bypass, double x0, double x1, double y, int32_t colour)
{
    // This panel's regulator pictures stand upright, as drawn.
    Add_Reducing_Station(
        TamskStretch1, {QString::fromLatin1(pictures), inlet, outlet, bypass, x0, x1, y, true},
        [&](std::initializer_list<double> points) { Pipe("Steam_line", colour, points); },
        [this](int16_t n, double x, double vy) { Add_Valve(n, x, vy, false); });
}

// ---------------------------------------------------------------------------
// Form_Load

void Main_Turbines::Form_Load()
{
    Caption(QStringLiteral("Main Turbines"), 150, 40, 3600, 380, 13, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    // The order matters: the steps after the building need the "Steam_pipe" pieces, the regulator
    // pictures in m_regs and the throttle labels, all of which these calls create.
    Build_Main_Steam();
    Build_Turbines();
    Build_Bleeds_And_Stations();
    Build_Right_Column();
    Build_Hidden();
    Make_dummybox();

    // Read once, at loading. Timer1_Timer does not set the visibility of these pipes and throttle
    // labels again, so a later change of rights does not show on a panel already built.
    const bool rights = Gate_Open(Operator_Gate::Operator);
    // Seven pieces, numbered by segment: one for the straight pipe between HP and LP, three for
    // the cross-over above the casings and one for each of the three bleed stubs. Another
    // "Steam_pipe" segment needs a higher limit here.
    for (int i = 0; i <= 6; ++i)
        if (QWidget *w = Find("Steam_pipe", i))
            w->setVisible(rights);
    // The first refresh brings the throttle sliders to the console's
    // potentiometers.
    Pot_Changed[17] = -1;
    // The refresh tests these flags for anything but 0, so -1 counts as a change; it clears each
    // flag as it takes the position over.
    Pot_Changed[18] = -1;
    // The IP regulator's pictures all stand on the first.
    const TwipsRect first = Get_Twips(m_regs[2].Element(0));
    // Only Left and Top are copied, so each picture keeps its own size. Index 2 is "Reg_IP" by the
    // order of the sets in Build_Bleeds_And_Stations.
    for (int k = 1; k <= 3; ++k) {
        TwipsRect r = Get_Twips(m_regs[2].Element(k));
        r.Left = first.Left;
        r.Top = first.Top;
        Set_Twips(m_regs[2].Element(k), r);
    }
    for (const char *name : {"VV_pos_throttle_ahead", "VV_pos_throttle_astern"})
        if (QWidget *w = Find(name))
            w->setVisible(rights);
}

// Runs from left to right: the two boiler branches join at x 1450, pass the plant valve and the
// guardian valve, and part at Split_X. The ahead line goes on at Main_Y to the HP casing; the
// astern line drops to Astern_Y, passes under the turbines and rises into the astern casing from
// below.
void Main_Turbines::Build_Main_Steam()
{
    // The main steam from both boilers through the bulkhead valves.
    Pipe("Steam_line", Superheated, {200, 900, 1450, 900, 1450, 1900, 200, 1900});
    Pipe("Steam_line", Superheated, {1450, Main_Y, Split_X, Main_Y});
    Add_Valve(3, 800, 900, false);
    Add_Valve(4, 800, 1900, false);
    Caption(QStringLiteral("Bulkhead Valve"), 200, 560, 1200, 250);
    Caption(QStringLiteral("Bulkhead Valve"), 200, 2050, 1200, 250);
    Caption(QStringLiteral("Bulkhead"), 250, 1260, 900, 250, 8, true);
    // The plant valve before the guardian valve.
    Add_Valve(1, 1750, Main_Y, false);

    // Guardian valve with its Auto button, the warming-through valve round it.
    Add_Valve(2, 2300, Main_Y, false);
    Caption(QStringLiteral("Guardian v/v"), 1800, 480, 1000, 250, 8, true);
    // Kept in a member because the refresh colours it from DO[1053].
    m_guardian = Add_Button(QStringLiteral("AUTO_guardian_VV"), -1, QStringLiteral("Auto"), 2050,
                            760, 500, 270);
    Set_BackColor(m_guardian, Grey);
    connect(m_guardian, &QPushButton::clicked, this, [this] { AUTO_guardian_VV_Click(); });
    Caption(QStringLiteral("M"), 2600, 760, 250, 270, 8, true);
    // The loop leaves at x 1950 and returns at 2700, on either side of the guardian valve at 2300
    // but after the plant valve at 1750. Steam through the warming valve therefore still passes
    // the plant valve.
    Pipe("Warm_line", Superheated, {1950, Main_Y, 1950, 2050, 2700, 2050, 2700, Main_Y});
    Add_Valve(7, 2300, 2050, false);
    Caption(QStringLiteral("Warming through valve"), 1600, 2180, 1400, 420);
    Box("Psteam6", 2950, 980, 950, "Main steam pressure", "879 psi");
    Box("Text2", 2650, 980, 280, "Main steam pressure", "P")->setAlignment(Qt::AlignCenter);

    // Ahead: the throttle control valve, the manual throttle round it; astern
    // the same on the line under the turbines.
    Pipe("Steam_line", Superheated, {Split_X, Main_Y, 5450, Main_Y});
    // The fields go by position: body and manual symbol, three texts and the label name, then x
    // and y of the body, left and right of the loop, its depth, the lefts of the position label
    // and manual caption, the rise of the captions, and the alignment.
    Add_Throttle({0, 289, "Ahead Throttle", "VV_pos_throttle_ahead", "Manual Throttle (Ahd.)",
                  4250, Main_Y, 3450, 5000, 600, 4500, 3300, 270, Qt::AlignCenter});
    Pipe("Steam_line", Superheated,
         {Split_X, Main_Y, Split_X, Astern_Y, 11550, Astern_Y, 11550, 2150});
    // Stands before the astern throttle's loop, which begins at x 4150, so it lies in the path of
    // both the control valve and the manual throttle.
    Add_Valve(90, 3550, Astern_Y, false);
    Add_Throttle({11, 290, "Astern Throttle", "VV_pos_throttle_astern", "Manual Throttle (Astn.)",
                  4650, Astern_Y, 4150, 5150, 350, 3200, 5250, 0,
                  Qt::AlignLeft | Qt::AlignVCenter});
    auto *control = Make_Control<Line>(TamskStretch1, QStringLiteral("control_line"));
    control->setBorderColor(Leader);
    control->setEnds(4250, 1000, 4250, 780);
}

// Everything is placed from the body at (x, y): rise lifts the upper captions and loop is the
// depth of the manual line below. For the ahead throttle, with y 1400, rise 270 and loop 600, the
// caption's top is at 510, the "M" at 780 and the manual valve at 2000.
void Main_Turbines::Add_Throttle(const Throttle &t)
{
    Add_Valve(t.body, t.x, t.y, false, TamskValveV1_2::Control)
        ->setToolTip(QString::fromLatin1(t.caption));
    Caption(QString::fromLatin1(t.caption), t.x - 700, t.y - 620 - t.rise, 1400, 250, 8, true);
    Caption(QStringLiteral("M"), t.x + 250, t.y - 350 - t.rise, 250, 250, 8, true);
    Drawing_Label(TamskStretch1, QString::fromLatin1(t.position), -1, QStringLiteral("100 %"),
                  t.positionLeft, t.y - 350, 650, 240, 8);
    // The manual throttle's loop round the body.
    const double loop = t.y + t.loop;
    Pipe("Steam_line", Superheated, {t.loopLeft, t.y, t.loopLeft, loop, t.loopRight, loop,
                                     t.loopRight, t.y});
    Add_Valve(t.manual, t.x, loop, false);
    // A centred caption goes 130 below the manual line. A left-aligned one starts 130 above it, so
    // that its height of 250 straddles the line and it reads as standing beside the loop.
    const bool centred = t.manualAlign & Qt::AlignHCenter;
    Caption(QString::fromLatin1(t.manualCaption), t.manualLeft, loop + (centred ? 130 : -130),
            1900, 250, 8, false, t.manualAlign);
}

void Main_Turbines::Build_Turbines()
{
    QWidget *c = TamskStretch1;
    const struct {
        const char *name, *text;
        double l, t, w, h;
    } casings[3] = {{"Shape_HP", "HP Turbine", 5450, 900, 1700, 1100},
                    {"Shape_LP", "LP Turbine", 7550, 850, 3500, 1400},
                    {"Shape_Astern", "Astern Turbine", 11050, 1050, 1000, 1100}};
    for (const auto &k : casings) {
        // The caption is 500 high and starts 250 above the middle of its casing, which centres it:
        // for HP 900 + 550 - 250 = 1200. It is filled like the casing so that it blends in.
        Drawing_Shape(c, QString::fromLatin1(k.name), -1, Shape::Rectangle, Casing_Fill, k.l,
                      k.t, k.w, k.h)
            ->setBorderWidth(2);
        Set_BackColor(Caption(QString::fromLatin1(k.text), k.l + 50, k.t + k.h / 2 - 250,
                              k.w - 100, 500, 9, true),
                      Casing_Fill);
    }
    // The cross-over pipe over the top, HP exhaust to LP inlet; the steam
    // pipes drawn for the instructor.
    Pipe("Steam_pipe", Steam_35, {7150, 1200, 7550, 1200});
    Pipe("Steam_pipe", Steam_35, {6900, 900, 6900, 600, 7800, 600, 7800, 850});
    Caption(QStringLiteral("Cross Over Pipe"), 7950, 420, 1700, 250, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Add_Valve(12, 7350, 600, false);
    // The expansion points' boxes in four rows: P, T, H, F.
    for (const Point_Boxes &p : Points) {
        Box(p.p, p.left, Block_Top, 1000, "Pressure", "879 psi");
        Box(p.t, p.left, Block_Top + 270, 1000, "Temperature", "955 F");
        // Enthalpy and flow belong to the advanced mode and are collected for Show_Advanced_Mode;
        // pressure and temperature stay out of the list and remain visible.
        m_advanced << Box(p.h, p.left, Block_Top + 540, 1000, "Enthalpy", "xxxx kJ/kg");
        m_advanced << Box(p.f, p.left, Block_Top + 810, 1000, "Steam flow", "xx .x kg/s");
    }
    // The astern turbine's flow and the flow to the auxiliary steam.
    m_advanced << Box("Fsteam15", 11050, 2350, 1000, "Steam flow", "xx .x kg/s");
    m_advanced << Box("Fsteam16", 3200, 4000, 1000, "Steam flow", "xx .x kg/s");
    // Must follow the loop above, which creates this box from the fifth entry of Points. The
    // result is used unchecked, so the name here and the one in the table have to change together.
    m_lpOut = qobject_cast<Value_Box *>(Find("Tsteam_LP_out"));
    // The same four numbers go to Open_Alarm_Set_Point in Tsteam_LP_out_Click, and 89 is also the
    // group whose lamp the refresh shows on this box. Keep the three places alike.
    m_lpOut->Set_Alarms(0, 89, 0, 0);
    // The LP exhaust to the condenser.
    Pipe("Exhaust_line", Steam_35, {9300, 2250, 9300, 4500});
    Add_Valve(16, 9300, 4100, true);
    Caption(QStringLiteral("To Condenser"), 8700, 4550, 1200, 250);

    // Shaft, and the leaders of the power readout.
    auto *shaft = Make_Control<Line>(c, QStringLiteral("Line51"));
    shaft->setBorderColor(RGB(64, 64, 64));
    shaft->setBorderWidth(4);
    shaft->setEnds(12050, 1600, 12500, 1600);
    // Four leaders rise from the tops of the HP and LP casings to y 150, one line gathers them as
    // far as x 12350, and two more lead down and into the left edge of the power frame at 12500.
    // They are hidden along with that frame.
    const double legs[7][4] = {{5600, 900, 5600, 150},    {6900, 900, 6900, 150},
                               {8600, 850, 8600, 150},    {10000, 850, 10000, 150},
                               {5600, 150, 12350, 150},   {12350, 150, 12350, 2700},
                               {12350, 2700, 12500, 2700}};
    for (int i = 0; i < 7; ++i) {
        auto *l = Make_Control<Line>(c, QStringLiteral("Line4"), i);
        l->setBorderColor(Leader);
        l->setEnds(legs[i][0], legs[i][1], legs[i][2], legs[i][3]);
        m_advanced << l;
    }
}

void Main_Turbines::Build_Bleeds_And_Stations()
{
    // The bleeds: HP to the HP heater, IP and LP to the LP heater.
    // The stubs from the casings to the readouts are the last of the steam
    // pipes drawn for the instructor.
    Pipe("Steam_pipe", Bled_Steam, {6000, 2000, 6000, 2350});
    // Each bleed is drawn in two parts with the readout boxes between them. The stub above carries
    // the name "Steam_pipe" and follows the operator rights; this part has another name and stays
    // visible.
    Pipe("Bleed_line", Bled_Steam, {6000, 3550, 6000, 4700, 6600, 4700});
    Add_Valve(5, 6000, 4250, true);
    Caption(QStringLiteral("HP Bleed"), 5300, 4450, 700, 250);
    Caption(QStringLiteral("To HP Heater"), 6650, 4580, 1100, 250);
    Pipe("Steam_pipe", Bled_Steam, {6950, 2000, 6950, 2350});
    Pipe("Bleed_line", Bled_Steam, {7000, 3550, 7000, 5900, 8200, 5900});
    Add_Valve(6, 7000, 5300, true);
    Caption(QStringLiteral("IP Bleed"), 6250, 5500, 700, 250);
    Pipe("Steam_pipe", Bled_Steam, {10150, 2250, 10150, 2350});
    Pipe("Bleed_line", Bled_Steam, {10150, 3550, 10150, 5000, 11200, 5000});
    Add_Valve(8, 10150, 4300, true);
    Caption(QStringLiteral("LP Bleed"), 10250, 4050, 800, 250);
    Caption(QStringLiteral("To LP Heater"), 10300, 5100, 1100, 250);
    Caption(QStringLiteral("Cascade"), 8300, 5780, 900, 250);

    // The auxiliary steam: the stations off the 875 psi supply.
    constexpr double Supply_Y = 6600;
    Pipe("Steam_line", Superheated, {300, Supply_Y, 11500, Supply_Y});
    Caption(QStringLiteral("875/35 # Regulator"), 300, 7000, 2200, 250, 8, true);
    // In each of the four stations the inlet and outlet valves have rows in Valve_Table and the
    // bypass has one in Regulators. A click on the bypass therefore opens the potentiometer pop-up
    // instead of the valve pop-up.
    Add_Station("Reg_875_35", 19, 20, 109, 300, 2600, 7700, Steam_35);
    Pipe("Steam_line", Superheated, {300, Supply_Y, 300, 7700});
    Caption(QStringLiteral("35 psi"), 2650, 7580, 700, 250);

    Caption(QStringLiteral("35# Dump to Main Condenser"), 3300, 7000, 2600, 250, 8, true);
    Add_Station("Dump_35", 21, 23, 91, 3400, 5700, 7700, Steam_35);
    Pipe("Steam_line", Steam_35, {3400, 7700, 3400, 8700, 2300, 8700});
    Caption(QStringLiteral("To Condenser"), 3500, 8580, 1200, 250);

    Caption(QStringLiteral("HP Bleed Regulator"), 6300, 7000, 2200, 250, 8, true);
    Add_Station("Reg_HP", 13, 14, 93, 6300, 8600, 7700, Bled_Steam);
    Pipe("Steam_line", Superheated, {6300, Supply_Y, 6300, 7700});
    Caption(QStringLiteral("150 psi"), 8000, 8300, 700, 250);

    Caption(QStringLiteral("IP Regulator"), 9000, 7000, 2400, 250, 8, true);
    Add_Station("Reg_IP", 15, 24, 113, 9100, 11400, 7700, Bled_Steam);
    Pipe("Steam_line", Superheated, {9100, Supply_Y, 9100, 7700});
    // This order is fixed by two users: positions in Timer1_Timer pairs each set with its real,
    // and Form_Load takes set 2 as the IP regulator. The sets are looked up by name, so the
    // stations must have been added before.
    const char *const sets[4] = {"Reg_875_35", "Dump_35", "Reg_IP", "Reg_HP"};
    for (int i = 0; i < 4; ++i)
        m_regs[i] = Picture_Set(this, QString::fromLatin1(sets[i]));

    // The low-pressure headers and the users.
    constexpr double Low_Y = 9200;
    Pipe("Steam_line", Steam_35, {2600, 7700, 2600, Low_Y, 11800, Low_Y});
    Pipe("Steam_line", Bled_Steam, {8600, 7700, 8600, 8800, 11400, 8800, 11400, 7700});
    Add_Valve(25, 10500, 8800, false);
    Caption(QStringLiteral("To Feed Pumps"), 10000, 8450, 1300, 250);
    Add_Valve(27, 5000, Low_Y, false);
    Add_Valve(28, 7500, Low_Y, false);
    Caption(QStringLiteral("To Evap."), 11300, 9300, 900, 250);
    Pipe("Exhaust_line", Steam_35, {300, 10100, 11800, 10100, 11800, Low_Y});
    Caption(QStringLiteral("Auxiliary  Exhaust from Turbo feed pumps and Cargo pumps"), 1500,
            10180, 6500, 250);
    auto *pump = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), 10);
    pump->setToolTip(QStringLiteral("Drain pump"));
    Place_Twips(pump, 12000, 9900, 450, 450);
    Caption(QStringLiteral("M"), 12500, 10000, 250, 250, 8, true);
}

void Main_Turbines::Build_Right_Column()
{
    QWidget *c = TamskStretch1;
    auto *frame = Make_Control<QGroupBox>(c, QStringLiteral("Main_Shaft_frame"));
    frame->setTitle(QStringLiteral("Main Shaft"));
    frame->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(frame, 12500, 1150, 1900, 800);
    Set_Font_Size(frame, 8);
    // Coordinates are relative to the frame. The refresh finds this label by its name and writes
    // the speed there.
    QLabel *rpm = Drawing_Label(frame, QStringLiteral("Shaft_rpm"), -1, QStringLiteral("xx rpm"),
                                100, 300, 1700, 420, 12, true, Qt::AlignCenter);
    rpm->setWordWrap(false);

    auto *power = Make_Control<QGroupBox>(c, QStringLiteral("Turbine_Power_frame"));
    power->setTitle(QStringLiteral("Turbine Power"));
    power->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(power, 12500, 2100, 3500, 1350);
    Set_Font_Size(power, 8);
    // The frame alone is enough: its labels are children and disappear with it, so they are not
    // listed one by one.
    m_advanced << power;
    const char *const stages[4] = {"HP 1st Stage", "HP 2nd Stage", "LP 1st Stage",
                                   "LP 2nd Stage"};
    for (int i = 0; i < 4; ++i) {
        Drawing_Label(power, QStringLiteral("Label"), m_caption++, QString::fromLatin1(stages[i]),
                      150, 300 + 250 * i, 1600, 240, 8);
        Drawing_Label(power, QStringLiteral("Power_label"), i, QStringLiteral("xxxx kW"), 1700,
                      300 + 250 * i, 1650, 240, 8, true, Qt::AlignRight | Qt::AlignVCenter);
    }

    const struct {
        const char *name, *caption;
        double l, t;
        void (Main_Turbines::*click)();
    } buttons[] = {
        {"Command1", "Feed Water", 12500, 3800, &Main_Turbines::Command1_Click},
        {"Command2", "Stbd Boiler", 12500, 4300, &Main_Turbines::Command2_Click},
        {"Command4", "Port Boiler", 14250, 4300, &Main_Turbines::Command4_Click},
        {"Command3", "Conden- sate", 14250, 3800, &Main_Turbines::Command3_Click},
        {"Command10", "Conden- sate", 12500, 4800, &Main_Turbines::Command3_Click},
        {"Mollier_Command", "Mollier Diagram", 12500, 300, &Main_Turbines::Mollier_Command_Click},
        {"Steam_Calc_command", "Steam Calc", 14250, 300,
         &Main_Turbines::Steam_Calc_command_Click},
    };
    // The table pairs each button with a member function; Command3 and Command10 stand in two
    // places but share one handler.
    for (const auto &b : buttons) {
        auto *w = Add_Button(QString::fromLatin1(b.name), -1, QString::fromLatin1(b.caption), b.l,
                             b.t, 1650, 400);
        connect(w, &QPushButton::clicked, this, b.click);
        // The Mollier button follows the advanced mode through m_advanced; Show_Advanced_Mode
        // finds the Steam Calc button by name and gives it the same visibility.
        if (QLatin1String(b.name) == QLatin1String("Mollier_Command"))
            m_advanced << w;
    }

    // The shaft roll-over.
    Caption(QStringLiteral("Shaft Roll-over"), 12500, 5500, 3000, 280, 9, true);
    const char *const names[3] = {"ON", "OFF", "AUTO"};
    const Pump_Button kinds[3] = {Pump_Button::ON, Pump_Button::OFF, Pump_Button::SBY};
    // m_roll holds ON, OFF and AUTO in this order, and both the connections below and the colours
    // in the refresh go by that index. The buttons stand 1050 apart, at 12500, 13550 and 14600.
    for (int k = 0; k < 3; ++k) {
        const char *name = kinds[k] == Pump_Button::ON    ? "ONpump"
                           : kinds[k] == Pump_Button::OFF ? "OFFpump"
                                                          : "sbyPUMP";
        m_roll[k] = Add_Button(QString::fromLatin1(name), 0, QString::fromLatin1(names[k]),
                               12500 + 1050 * k, 5850, 950, 380);
        Set_BackColor(m_roll[k], Grey);
    }
    connect(m_roll[0], &QPushButton::clicked, this, [this] { ONpump_Click(); });
    connect(m_roll[1], &QPushButton::clicked, this, [this] { OFFpump_Click(); });
    connect(m_roll[2], &QPushButton::clicked, this, [this] { sbyPUMP_Click(); });
}

// These controls are invisible but partly in use: HScroll1 and HScroll2 hold the throttle
// positions and send them on when they change, and the refresh copies the value of HScroll4 into
// Text1.
void Main_Turbines::Build_Hidden()
{
    QWidget *c = TamskStretch1;
    // The throttle inputs ahead and astern.
    HScroll1 = Make_Control<QScrollBar>(c, QStringLiteral("HScroll1"));
    HScroll2 = Make_Control<QScrollBar>(c, QStringLiteral("HScroll2"));
    for (QScrollBar *s : {HScroll1, HScroll2}) {
        s->setOrientation(Qt::Horizontal);
        // Four slider steps make one step of the console, so the range covers potentiometer values
        // 0 to 250. For the ahead throttle it also stands for a position of 0 to 100 in steps of
        // 0.1.
        s->setRange(0, 1000);
        Place_Twips(s, 12500, 6600 + (s == HScroll2 ? 300 : 0), 2000, 250);
        s->setVisible(false);
    }
    // Connected after the bars are set up, so building them cannot send an analogue input.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    for (const char *name : {"HScroll3", "HScroll4"}) {
        auto *s = Make_Control<QScrollBar>(c, QString::fromLatin1(name));
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 3);
        s->setVisible(false);
    }
    for (const char *name : {"VScroll1", "VScroll2"}) {
        auto *s = Make_Control<QScrollBar>(c, QString::fromLatin1(name));
        s->setOrientation(Qt::Vertical);
        s->setRange(0, 3);
        s->setVisible(false);
    }
    auto *text1 = Make_Control<QLineEdit>(c, QStringLiteral("Text1"));
    text1->setVisible(false);
    Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("Open"), 0, 0, 600, 300)
        ->setVisible(false);
    Add_Button(QStringLiteral("Command6"), -1, QStringLiteral("Close"), 0, 0, 600, 300)
        ->setVisible(false);
    Add_Valve(405, 0, 0, false)->setVisible(false);
}

// Sets the height from the width left beside the menu, keeping the proportions of the recorded
// layout. With 20000 twips left and a layout of 16000 by 12000 that gives 20000 x 0.85 x 0.75 =
// 12750. Without a recorded layout, the host or the menu, the window keeps its size and is only
// rescaled.
void Main_Turbines::Form_Resize()
{
    Set_Top(this, Panel_Top());
    const Form_Layout &L = Form_Layouts[Layout_Slot];
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    if (L.Recorded && L.Width > 0 && L.Height > 0 && host && menu) {
        double h = (Inner_Width_Twips(host) - Width_Of(menu)) * 0.85 * L.Height / L.Width;
        // Room of zero or less sets no limit; a cap by it would leave no usable height.
        if (const double room = Room_Below_Panel_Top(this); room > 0)
            h = std::min(h, room); // whole on the screen below the instructor bar
        if (h > 0)
            Resize_Window_Twips(this, Width_Of(this), h);
    }
    // Comes last, and on every path, so that the controls are fitted to the final window size.
    Standard_Rescale(this, Layout_Slot);
}

// ---------------------------------------------------------------------------
// Refresh

void Main_Turbines::Timer1_Timer()
{
    Refocus();                                                          // 1
    Clear_Popup_Closed_Flags();
    Set_Text("Shaft_rpm", Format(R(80), QStringLiteral("##0")) + QStringLiteral(" rpm")); // 2
    if (auto *t = qobject_cast<QLineEdit *>(Find("Text1")))
        if (auto *s = qobject_cast<QScrollBar *>(Find("HScroll4")))
            t->setText(QString::number(s->value()));
    // A console value of 125 puts the slider at 500; its change handler then sends 125 on channel
    // 17 and gives the bench model a position of 50. A slider already at that value emits no
    // change, so nothing is sent.
    if (Pot_Changed[17] != 0) {                                         // 3
        Pot_Changed[17] = 0;
        update_the_slider(HScroll1, Pot_Positions[17] * 4);
    }
    if (Pot_Changed[18] != 0) {
        Pot_Changed[18] = 0;
        update_the_slider(HScroll2, Pot_Positions[18] * 4);
    }
    Show_Alarm_Group_Lamp(m_lpOut, 89);                                 // 4
    // ON and OFF show opposite sides of one signal, so one of them is coloured at any time. AUTO
    // has a signal of its own and can light beside either.
    const bool running = STEAM_logicals[137] != 0;                      // 5
    Set_BackColor(m_roll[0], running ? Green : Grey);
    Set_BackColor(m_roll[1], running ? Grey : Pale_Red);
    Set_BackColor(m_roll[2], STEAM_logicals[138] != 0 ? Yellow : Grey);
    Show_Advanced_Mode(Is_Set(Advanced_Mode));                          // 6
    Show_Throttles();                                                   // 7
    Set_BackColor(m_guardian, DO[1053] != 0 ? Yellow : Grey);           // 8
    Show_Readouts();                                                    // 9
    for (const Valve_Row &v : Valve_Table)                              // 10
        Show_Valve_State(this, v.valve, v.symbol, -1);
    // Starts at 2 because rows 0 and 1 are the manual throttles, refreshed in Show_Throttles.
    for (int i = 2; i < 6; ++i) {                                       // 11
        const Regulator_Row &r = Regulators[i];
        update_green_VV(r.real, Control<TamskValveV1_2>(this, QStringLiteral("valve"), r.symbol),
                        r.symbol);
    }
    // In the order of m_regs: 875/35, dump, IP, HP. That is why 372 comes before 370.
    const int16_t positions[4] = {366, 368, 372, 370};                  // 12
    for (int i = 0; i < 4; ++i)
        update_regulator(positions[i], m_regs[i].Element(0), m_regs[i].Element(1),
                         m_regs[i].Element(2), m_regs[i].Element(3));
}

// The visibility is set at each refresh, so a change of mode shows within one interval. With the
// mode off the rest is skipped: the hidden texts, and the flows written to the bench model at the
// end, keep their last values.
void Main_Turbines::Show_Advanced_Mode(bool advanced)
{
    if (QWidget *w = Find("Steam_Calc_command"))
        w->setVisible(advanced);
    for (QWidget *w : m_advanced)
        w->setVisible(advanced);
    if (!advanced)
        return;
    // Reals 797 to 800 are the HP first and second and the LP first and second stage, matching the
    // captions in Build_Right_Column.
    for (int i = 0; i < 4; ++i)
        if (auto *l = qobject_cast<QLabel *>(Find("Power_label", i)))
            l->setText(Format(R(int16_t(797 + i)), QStringLiteral("#####0.0"))
                       + QStringLiteral(" kW"));
    // The reals of the flows are not consecutive, so each box is paired with its own. The names
    // must match those in Points and the two flow boxes added after them.
    const struct {
        const char *name;
        int16_t real;
    } flows[7] = {{"Fsteam10", 88},  {"Fsteam11", 89},  {"Fsteam12", 157}, {"Fsteam_LP_out", 158},
                  {"Fsteam14", 159}, {"Fsteam15", 296}, {"Fsteam16", 471}};
    for (const auto &f : flows)
        Set_Text(f.name, Mass_Flow_Text(R(f.real), QStringLiteral("###0.0")));
    for (int i = 0; i < 5; ++i)
        Set_Text(Points[i].h,
                 Format(R(int16_t(65 + i)), QStringLiteral("##0")) + QStringLiteral(" kJ/kg"));
    // Fills Fsteam[10] to Fsteam[14] of the bench model. Slot 13 gets real 158, shown in the LP
    // outlet box, and slot 14 gets 159, shown in "Fsteam14".
    const int16_t bench[5] = {88, 89, 157, 158, 159};
    for (int i = 0; i < 5; ++i)
        Bench().Fsteam[10 + i] = R(bench[i]);
}

// The two bodies have reals of their own, 2 for ahead and 1 for astern, and each drives both the
// text and the colour of the symbol. The manual valves 289 and 290 are shown from reals 81 and
// 472, the same as in their rows of Regulators.
void Main_Turbines::Show_Throttles()
{
    update_green_VV(81, Control<TamskValveV1_2>(this, QStringLiteral("valve"), 289), 289);
    update_green_VV(472, Control<TamskValveV1_2>(this, QStringLiteral("valve"), 290), 290);
    Set_Text("VV_pos_throttle_ahead", Percent_Text(R(2), QStringLiteral("##0")));
    if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), 0))
        v->setBodyColour(Throttle_Ramp(R(2)));
    Set_Text("VV_pos_throttle_astern", Percent_Text(R(1), QStringLiteral("##0")));
    if (auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), 11))
        v->setBodyColour(Throttle_Ramp(R(1)));
}

void Main_Turbines::Show_Readouts()
{
    // Apart from this line pressure, the readouts run in step with Points: pressures from reals 60
    // to 64, temperatures from 70 to 74. The two lowest-numbered decimals formats give way to
    // finer ones towards the LP end.
    Set_Text("Psteam6", P(788, "##0.0", "##0"));
    Set_Text("Psteam10", P(60, "##0.0", "##0"));
    Set_Text("Psteam11", P(61, "##0.0", "##0"));
    Set_Text("Psteam12", P(62, "##0.0", "##0"));
    Set_Text("Psteam13", P(63, "##0.00", "##0.0"));
    Set_Text("Psteam14", P(64, "##0.000", "##0.00"));
    for (int i = 0; i < 5; ++i)
        Set_Text(Points[i].t, T(int16_t(70 + i)));
}

// ---------------------------------------------------------------------------
// Handlers

void Main_Turbines::valve_Event9(int16_t n)
{
    // Closes an open potentiometer pop-up first, for any symbol, so it goes even when the click is
    // then refused.
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    if (n == 7 && !Gate_Open(Operator_Gate::Operator))
        return;
    // The two throttle bodies share one pop-up and stand in neither table, so they must be caught
    // before the searches below.
    if (n == 0 || n == 11) {
        Unload_Panel(QStringLiteral("Valve_Control_Throttling"));
        Open_Valve_Control_Throttling();
        return;
    }
    for (const Valve_Row &v : Valve_Table)
        if (v.symbol == n) {
            // The selection has to come before the pop-up opens: the last line of this method
            // opens the same pop-up without selecting, and then gets the valve chosen earlier.
            Select_Valve(v.valve);
            Open_Valve_Control(this);
            return;
        }
    for (const Regulator_Row &r : Regulators)
        if (r.symbol == n) {
            // Channel and real are set before the pop-up opens so that it finds this regulator's
            // values: a click on symbol 91 sets channel 23 and real 369.
            Pot_Channel = r.channel;
            Pot_Real_Index = r.real;
            Open_Valve_Control_POTS(this, n);
            return;
        }
    // The drains and spares: the pop-up of the valve selected before.
    Open_Valve_Control(this);
}

void Main_Turbines::AUTO_guardian_VV_Click()
{
    Refocus_Pending = true;
    // The button is not recoloured here; its colour follows DO[1053] at the next refresh.
    Send_PC_Digital_Input(304);
}

// Sends no input to the plant. The button turns green from STEAM_logicals[137] alone, whatever has
// started the roll-over.
void Main_Turbines::ONpump_Click()
{
    Refocus_Pending = true;
}

void Main_Turbines::OFFpump_Click()
{
    // Set ahead of the rights check, so the focus request stands even when the command is refused.
    // AUTO below does the same.
    Refocus_Pending = true;
    if (Gate_Open(Operator_Gate::Operator))
        Send_PC_Digital_Input(291);
}

void Main_Turbines::sbyPUMP_Click()
{
    Refocus_Pending = true;
    if (Gate_Open(Operator_Gate::Operator))
        Send_PC_Digital_Input(292);
}

// At slider 500 the bench model gets 50.0 and channel 17 gets 125. Values that are not multiples
// of 4 are rounded to a whole console step.
void Main_Turbines::HScroll1_Change()
{
    Bench().V_ahead_pos = float(HScroll1->value() * 0.1);
    Send_AI(17, int16_t(CInt(HScroll1->value() / 4.0)));
}

// The astern counterpart on channel 18; it sends the input but writes no position to the bench
// model.
void Main_Turbines::HScroll2_Change()
{
    Send_AI(18, int16_t(CInt(HScroll2->value() / 4.0)));
}

void Main_Turbines::Tsteam_LP_out_Click()
{
    Open_Alarm_Set_Point(0, 89, 0, 0);
}

void Main_Turbines::Command1_Click()
{
    Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Beside);
}

void Main_Turbines::Command2_Click()
{
    Navigate(QStringLiteral("Stbd_Boiler"), Navigation::Beside);
}

// The panel name is asked for at each click rather than fixed at building. Both "Conden- sate"
// buttons end here.
void Main_Turbines::Command3_Click()
{
    Navigate(Condensate_Panel(), Navigation::Beside);
}

void Main_Turbines::Command4_Click()
{
    Navigate(QStringLiteral("Port_Boiler"), Navigation::Beside);
}

void Main_Turbines::Mollier_Command_Click()
{
    Refocus_Pending = true;
    Navigate(QStringLiteral("Mollier"), Navigation::Beside);
}

void Main_Turbines::Steam_Calc_command_Click()
{
    Refocus_Pending = true;
    Open_Steam_Calculator(this);
}
