/*
 * Draws the turbine, auxiliary steam and feed water panel and keeps it in step with the plant
 * model. Form_Load builds the drawing band by band, adds the hidden controls, then collects
 * pointers by name and applies rights and edition, so the collecting has to come after the
 * building. Timer1_Timer then copies the shared arrays (STEAM_reals, STEAM_logicals, DO,
 * Status_Code) into the controls in numbered steps. Clicks run the other way: handlers check
 * rights, hand over through globals, and open a pop-up, change panel or send an input. The tables
 * near the top tie control names and valve numbers to array indices.
 */
#include "Turbines_and_Aux_Steam.h"

#include "Alarm_Set_Point_Opener.h"
#include "CommandPath.h"
#include "ConsoleImages.h"
#include "Nearest.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "feed/FEED_Pump_Control.h"
#include "feed/Feed_Pump_Aux_LO.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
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

// The drawing's colours: steam by pressure, feed water, lube oil, casings.
constexpr int32_t Superheated = RGB(210, 0, 0);
// Pipe recognises this value and Superheated as header colours and draws them with the thicker
// stroke. Giving another fluid the same RGB would thicken its pipes too.
constexpr int32_t Desuperheated = RGB(230, 110, 0);
constexpr int32_t Steam_150 = RGB(200, 0, 160);
constexpr int32_t Steam_35 = RGB(130, 60, 210);
constexpr int32_t Bled_Steam = RGB(150, 90, 50);
constexpr int32_t Feed_Water = RGB(0, 0, 220);
constexpr int32_t Casing_Fill = RGB(214, 214, 214);
// Captions lying on a vessel or casing are given the matching fill as their background, so that
// the label does not show as a patch. Using the constant in both places keeps the two in step.
constexpr int32_t Vessel_Fill = RGB(226, 236, 246);
constexpr int32_t Leader = RGB(96, 96, 96);
// Grey is the idle colour and Yellow the lit colour of the automatic, remote and standby buttons
// that the refresh repaints.
constexpr int32_t Grey = RGB(192, 192, 192);
constexpr int32_t Yellow = RGB(255, 255, 0);

// Height of a value box, and also the row pitch of the expansion blocks. From Block_Top 2400 the
// rows start at 2400, 2650, 2900 and 3150 and end at 3400, just above the astern line at 3450, so
// a larger value runs the flow row into that pipe.
constexpr double Box_H = 250;
// Line widths are in pixels, while the positions and sizes of the drawing are in twips; the two
// cannot be mixed in one sum.
constexpr int Header_Pixels = 3;
constexpr int Pipe_Pixels = 2;

// ---- Band 1: the turbines --------------------------------------------------
constexpr double Main_Y = 1300;       // main steam line
// The main steam line ends here and both the ahead and the astern pipes start from this x, so
// moving it keeps the three joined.
constexpr double Split_X = 2950;      // ahead and astern part here
constexpr double Astern_Y = 3450;     // astern steam line under the turbines
// The five expansion points' boxes: P, T, H, F a row each from Block_Top.
constexpr double Block_Top = 2400;
// Columns 4800, 5875 and 6950 stand 1075 apart, which leaves 125 between boxes of this width.
constexpr double Block_W = 950;

// ---- Band 2: the auxiliary steam --------------------------------------------
constexpr double SS_Y = 3950;         // superheated header
constexpr double Desup_Y = 4550;      // de-superheated header
// Shared by the 150 psi, 35 psi and atomising stations. The labels above and below them use
// literal heights (4920, 6230) in Build_Aux_Steam, so changing this value does not carry the
// labels along.
constexpr double Station_Y = 5600;    // the stations off the de-superheated header
constexpr double Low_Y = 6900;        // 150 psi and 35 psi headers
constexpr double HP_Station_Y = 6500; // HP regulator

// ---- Band 3: the feed system ------------------------------------------------
constexpr double IP_Station_Y = 8100;
// The vessel is 800 high. Pipes that enter from above end at DFT_Top and the pump suction leaves
// at DFT_Bottom, so the lines follow when the vessel is moved.
constexpr double DFT_Top = 8500, DFT_Bottom = 9300;
constexpr double Suction_Y = 9550;
constexpr double Pump_Top = 10000, Pump_Size = 560;
// Centre line of the pump, its shaft and the turbine's steam station: 10000 + 280 = 10280.
constexpr double Pump_Y = Pump_Top + Pump_Size / 2;
constexpr double Discharge_Y = 11700;
// Left edge of each feed pump unit, indexed by pump number 1 or 2; element 0 only fills the place
// so that no subtraction is needed.
constexpr double Unit_X[3] = {0, 500, 4450};

// The expansion points: boxes P, T, H, F and the STEAM_reals of each.
struct Point_Boxes {
    // Control names, not values. They must match the names used in Collect_Controls and in the
    // refresh methods, because a name that is not found is passed over silently.
    const char *p, *t, *h, *f;
    double left;
};
// The row order is that of the model: row i shows pressure real 60 + i, temperature real 70 + i
// and enthalpy real 65 + i. The flows do not follow this rule and have their own table in
// Show_Advanced_Mode. Screen order differs from row order, since the LP exhaust (8175) stands left
// of the LP bleed (9400).
constexpr Point_Boxes Points[5] = {
    {"Psteam10", "Tsteam10", "Hsteam10", "Fsteam10", 4800},          // HP inlet
    {"Psteam11", "Tsteam11", "Hsteam11", "Fsteam11", 5875},          // HP bleed
    {"Psteam12", "Tsteam12", "Hsteam12", "Fsteam12", 6950},          // IP
    {"Psteam13", "Tsteam13", "Hsteam13", "Fsteam14", 9400},          // LP bleed
    {"Psteam14", "Tsteam_LP_out", "Hsteam_LP_out", "Fsteam_LP_out", 8175}, // LP exhaust
};

// Table C: reducing stations (position, label, pictures); the by-passes are
// in Regulating_Valves.
struct Station_Row {
    // Index into STEAM_reals of the regulator's opening in percent. It is also the number given to
    // update_regulator. The station's by-pass position is the next real: 364 goes with 365, 378
    // with 379.
    int16_t position;
    const char *label; // nullptr: none
    // Name of the picture array. It must equal the name given to Add_Station, because
    // Collect_Controls looks the four pictures up again by it.
    const char *pictures;
};
// Collect_Controls depends on this order: rows 5 and 6 share the label name VV_pos_feed and are
// told apart by row number, as elements 1 and 2. Inserting a row above them means changing that
// test as well.
constexpr Station_Row Stations[8] = {
    {364, "VV_pos_875_150_reg", "Reg_875_150"}, {366, "VV_pos_875_35_reg", "Reg_875_35"},
    {368, "VV_pos_dump_reg", "Dump_35"},        {370, "VV_pos_HP_reg", "Reg_HP"},
    {372, "VV_pos_IP_reg", "Reg_IP"},           {374, "VV_pos_feed", "Reg_pump_1"},
    {376, "VV_pos_feed", "Reg_pump_2"},         {378, nullptr, "Reg_Atomising"},
};

// The label written with each regulating valve (Regulating_Valves order).
struct Bypass_Label {
    // Both fields form the lookup key. An index of -1 means a control that is not part of an
    // array, and a null name means that the valve has no label here.
    const char *name;
    int index;
};
// Parallel to Regulating_Valves, row by row. The first three rows are the two manual throttles,
// 289 and 290, and the feed-water regulating valve 75. The last two are the auxiliary feed valves
// 82 and 121, whose label is elements 1 and 2 of one array.
constexpr Bypass_Label Bypass_Labels[13] = {
    {nullptr, -1},          {nullptr, -1},          {nullptr, -1},
    {"BYPASS_875_150", -1}, {"BYPASS_875_35", -1},  {"BYPASS_35_dump", -1},
    {"BYPASS_HP", -1},      {"BYPASS_IP", -1},      {"BYPASS_feed_1", -1},
    {"BYPASS_feed_2", -1},  {"BYPASS_atom", -1},    {"VV_feed_aux_pos", 1},
    {"VV_feed_aux_pos", 2},
};

// Table F: the valves drawn from the model's valve positions.
constexpr int16_t Table_F[40] = {70,  71,  72,  73,  74,  76,  77,  79,  80,  81,
                                 83,  84,  85,  86,  87,  88,  89,  92,  94,  95,
                                 96,  97,  99,  100, 101, 104, 105, 106, 107, 108,
                                 111, 112, 115, 116, 126, 282, 283, 284, 287, 293};

// Symbols that only display, and those that need rights.
bool Display_Only(int16_t n)
{
    // Per feed pump these are the recirculation mirror (54, 55), the suction (71, 87), the
    // discharge (83, 84) and the turbine exhaust (95, 96). valve_Event9 returns for them before
    // any pop-up is opened.
    for (int16_t v : {54, 55, 71, 83, 84, 87, 95, 96})
        if (n == v)
            return true;
    return false;
}

// Table A, by SI_Units and Press_Factor.
struct Caption_Row {
    const char *name;
    int index;
    // One text per unit system; Show_Captions picks the column. Only the wording changes, the
    // pressures shown in the boxes are converted separately.
    const char *imperial, *bar, *mpa;
};
// Label_150 has two elements, one at the 150 psi header and one at the IP regulator's feed, so its
// text stands twice and has to be changed in both rows.
constexpr Caption_Row Unit_Captions[7] = {
    {"Label_875_Super", -1, "875 psi SuperHeated Steam", "60.3 Bar SuperHeated Steam",
     "6.0 MPa SuperHeated Steam"},
    {"Label_875_DeSuper", -1, "875 psi De-SuperHeated Steam", "60.3 Bar De-SuperHeated Steam",
     "6.0 MPa De-SuperHeated Steam"},
    {"Label_875_150", -1, "875 psi/150 psi Regulator", "60.3 Bar/10.3 Bar Regulator",
     "6.0 MPa /1.0 MPa  Regulator"},
    {"Label_875_35", -1, "875 psi/35 psi Regulator", "60.3 Bar/2.4 Bar Regulator",
     "6.0 MPa /0.24 MPa Regulator"},
    {"Label_150", 0, "150 psi Regulated", "10.3 Bar Regulated", "1.0 MPa Regulated"},
    {"Label_150", 1, "150 psi Regulated", "10.3 Bar Regulated", "1.0 MPa Regulated"},
    {"Label_35", -1, "35 psi Regulated", "2.4 Bar Regulated", "0.24 MPa Regulated"},
};

// No range check is made, so n must be a valid index of STEAM_reals. The refresh methods often
// compute it from a base and a loop counter.
float R(int16_t n)
{
    return STEAM_reals[n];
}

QString P(int16_t n)
{
    return Pressure_Text(R(n));
}
QString T(int16_t n)
{
    return Temperature_Text(R(n), QStringLiteral("##0"));
}
QString F(int16_t n)
{
    return Mass_Flow_Text(R(n), QStringLiteral("###0.0"));
}
// x is already a percentage, not a fraction: the same reals are given to Throttle_Ramp, which
// takes percent.
QString PCT(float x)
{
    return Percent_Text(x, QStringLiteral("##0"));
}

} // namespace

// Each row is valve number, pot channel and STEAM_reals index of the position. A click on valve 93
// hands over channel 6 and real 371. Bypass_Labels and m_regValve use the same row numbers, and
// Show_Regulating_Valves starts at row 2, so the two throttles must stay first.
const Turbines_and_Aux_Steam::Regulating_Valve Turbines_and_Aux_Steam::Regulating_Valves[13] = {
    {289, 17, 81},  {290, 18, 472}, {75, 14, 117},  {90, 7, 365},   {109, 8, 367},
    {91, 23, 369},  {93, 6, 371},   {113, 25, 373}, {102, 16, 375}, {103, 15, 377},
    {117, 28, 379}, {82, 12, 356},  {121, 13, 357},
};

// A linear search over the 13 rows. nullptr is a normal answer and tells valve_Event9 that n is an
// ordinary valve, to be opened with the plain valve pop-up.
const Turbines_and_Aux_Steam::Regulating_Valve *
Turbines_and_Aux_Steam::Regulating_Valve_Of(int16_t n)
{
    for (const Regulating_Valve &r : Regulating_Valves)
        if (r.valve == n)
            return &r;
    return nullptr;
}

// Passes name, title, refresh interval and size to the base and makes no controls. Those and the
// pointers to them come into being in Form_Load, so the refresh methods need it to have run.
Turbines_and_Aux_Steam::Turbines_and_Aux_Steam()
    : Mimic_Panel(QStringLiteral("Turbines_and_Aux_Steam"),
                  QStringLiteral("Feed Water & Aux Steam"), Refresh_Interval, Form_Width,
                  Form_Height)
{}

// ---------------------------------------------------------------------------
// The controls, found once

QWidget *Turbines_and_Aux_Steam::Find(const char *name, int index) const
{
    // The index is part of the key, as several controls share a name: pump 2's trip label is kept
    // as "Tripped_lbl#2", a single control as "P_MF#-1".
    const QString key = QString::fromLatin1(name) + QLatin1Char('#') + QString::number(index);
    auto it = m_found.constFind(key);
    if (it != m_found.constEnd())
        return it.value();
    auto *w = Control<QWidget>(const_cast<Turbines_and_Aux_Steam *>(this),
                               QString::fromLatin1(name), index);
    // Only hits are stored. A control asked for too early is therefore searched for again next
    // time, and a missing one costs a full search at each call. A stored pointer is never dropped,
    // so controls may not be deleted while the panel lives.
    if (w)
        m_found.insert(key, w);
    return w;
}

// Callers here test the result before using it, as a number without a symbol on this panel is
// possible.
TamskValveV1_2 *Turbines_and_Aux_Steam::Valve(int n) const
{
    return Find_As<TamskValveV1_2>("valve", n);
}

// A name that is not found ends as a null control, which Set_Control_Text ignores. A misspelt name
// thus gives no error, only a text that never changes.
void Turbines_and_Aux_Steam::Set_Text(const char *name, int index, const QString &text) const
{
    Set_Control_Text(Find(name, index), text);
}

void Turbines_and_Aux_Steam::Set_Visible(const char *name, int index, bool on) const
{
    // As with Set_Text, an unknown name is skipped without a message.
    if (QWidget *w = Find(name, index))
        w->setVisible(on);
}

void Turbines_and_Aux_Steam::Colour(const char *name, int index, int32_t colour) const
{
    if (QWidget *w = Find(name, index))
        Set_BackColor(w, colour);
}

// ---------------------------------------------------------------------------
// Drawing helpers

QLabel *Turbines_and_Aux_Steam::Caption(const QString &text, double l, double t, double w,
                                        double h, double points, bool bold, Qt::Alignment align)
{
    // m_caption runs on through all the Build methods, so a caption's index in the array "Label"
    // depends on the order in which captions are made. A caption that code must find later gets a
    // name of its own through Named_Label.
    return Turbine_Caption(TamskStretch1, m_caption, text, l, t, w, h, points, bold, align);
}

QLabel *Turbines_and_Aux_Steam::Named_Label(const QString &name, int index, const QString &text,
                                            double l, double t, double w, double h,
                                            Qt::Alignment align, double points, bool bold)
{
    // Vertical centring is added here, so callers need give only the horizontal part.
    QLabel *label = Drawing_Label(TamskStretch1, name, index, text, l, t, w, h, points, bold,
                                  align | Qt::AlignVCenter);
    // A label wraps only if two lines fit, with 20 twips to the point and 15 percent for spacing.
    // At 8 points the limit is 2 * 8 * 20 * 1.15 = 368, so a box 380 high wraps and one 260 high
    // stays on one line.
    label->setWordWrap(h >= 2 * points * 20 * 1.15);
    return label;
}

void Turbines_and_Aux_Steam::Pipe(const QString &name, int32_t colour,
                                  std::initializer_list<double> points)
{
    // The stroke follows from the colour, not from the name: a branch in a header colour is drawn
    // as thick as the header itself.
    const bool header = colour == Superheated || colour == Desuperheated;
    // m_pipes keeps one entry per line name, made by its first use, so that pipes drawn by
    // different Build methods under one name share the same entry.
    Drawing_Pipe(TamskStretch1, name, m_pipes[name], colour,
                 header ? Header_Pixels : Pipe_Pixels, points);
}

QWidget *Turbines_and_Aux_Steam::Arrow(const QString &name, int index, double x, double y,
                                       int direction, int32_t colour)
{
    auto *a = Make_Control<Mimic_Picture>(TamskStretch1, name, index);
    a->setKind(Mimic_Picture::Arrow);
    // The direction is the picture's step. As the calls in this file use it, 0 points left, 1
    // right, 2 up and 3 down.
    a->setStep(direction);
    a->setLineColor(colour);
    a->setProperty("vbType", QStringLiteral("Image"));
    // x and y are the arrow's centre: half of 240 is taken off on both axes, so an arrow can be
    // given its pipe's own coordinate.
    Place_Twips(a, x - 120, y - 120, 240, 240);
    return a;
}

TamskValveV1_2 *Turbines_and_Aux_Steam::Add_Valve(int16_t n, double x, double y, bool vertical,
                                                  int type)
{
    // All clicks on visible valves arrive in valve_Event9 with the valve's number, so rights are
    // checked there and not when the symbol is made.
    return Clickable_Valve(TamskStretch1, n, x, y, vertical, type, this,
                           [this](int16_t k) { valve_Event9(k); });
}

Value_Box *Turbines_and_Aux_Steam::Box(const QString &name, int index, double l, double t,
                                       double w, const char *tip, const char *design)
{
    // The height is fixed to Box_H. The box is returned so that the caller can chain its alarms or
    // a tool tip built at run time.
    Value_Box *b = Add_Value_Box(name, index, l, t, w, Box_H);
    Style_Value_Box(b, tip, design);
    return b;
}

void Turbines_and_Aux_Steam::Add_Station(const QString &pictures, int16_t inlet,
                                         int16_t outlet, int16_t bypass, double x0, double x1,
                                         double y, int32_t colour)
{
    // Flow from x0 to x1 (either way); the regulator lies along its pipe.
    Add_Reducing_Station(
        TamskStretch1, {pictures, inlet, outlet, bypass, x0, x1, y, false},
        [&](std::initializer_list<double> points) {
            // The pipes go under the name Steam_line_875 whatever the station's pressure, even for
            // the 35 psi dump; the colour alone tells the fluid.
            Pipe(QStringLiteral("Steam_line_875"), colour, points);
        },
        [this](int16_t n, double x, double vy) { Add_Valve(n, x, vy, false); });
}

// ---------------------------------------------------------------------------
// Form_Load

void Turbines_and_Aux_Steam::Form_Load()
{
    // The first caption made, so it takes the first index of m_caption. The Build calls below draw
    // from left to right and top to bottom only roughly; what matters is that they all come before
    // Collect_Controls.
    Caption(QStringLiteral("Turbines and Feed"), 150, 40, 3600, 380, 13, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Build_Turbines();
    Build_Power_And_Shaft();
    Build_Aux_Steam();
    Build_Feed_Pumps();
    Build_Feed_Lines();
    Build_Buttons();
    Build_Hidden_Controls();
    Make_dummybox();
    // Looks controls up by name and keeps the pointers, hidden ones included, so it has to follow
    // all the Build calls.
    Collect_Controls();
    // Comes last because it hides or marks controls through Find, which needs them to exist.
    Apply_Rights_And_Edition();
}

void Turbines_and_Aux_Steam::Build_Turbines()
{
    QWidget *c = TamskStretch1;
    const QString steam = QStringLiteral("steam_Line");
    // The main steam from both boilers through the bulkhead valves.
    Pipe(steam, Superheated, {200, 800, 1450, 800, 1450, 1800, 200, 1800});
    // The boilers' lines at y 800 and 1800 are joined by the riser at x 1450, and the common line
    // leaves it halfway, at 1300.
    Pipe(steam, Superheated, {1450, Main_Y, Split_X, Main_Y});
    Add_Valve(283, 800, 800, false);
    Add_Valve(284, 800, 1800, false);
    Caption(QStringLiteral("Stbd"), 200, 520, 800, 250, 8, true, Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Port"), 200, 1930, 800, 250, 8, true, Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Bulkhead Valves"), 250, 1100, 1150, 400);

    // Guardian valve with its Auto button, and the warming-through valve
    // round it.
    Add_Valve(282, 2100, Main_Y, false);
    Caption(QStringLiteral("Guardian v/v"), 1600, 420, 1000, 250, 8, true);
    m_guardian = Add_Button(QStringLiteral("AUTO_guardian_VV"), -1, QStringLiteral("Auto"), 1850,
                            700, 500, 270);
    // The starting colour. Timer1_Timer repaints the button through m_guardian without a null
    // test, so the pointer must be set here before the first refresh.
    Set_BackColor(m_guardian, Grey);
    connect(m_guardian, &QPushButton::clicked, this, [this] { AUTO_guardian_VV_Click(); });
    // The loop leaves the main line at 1650 and rejoins it at 2550, on either side of the guardian
    // valve at 2100, so that the valve is seen to be by-passed.
    Pipe(QStringLiteral("Warm_line"), Superheated,
         {1650, Main_Y, 1650, 1950, 2550, 1950, 2550, Main_Y});
    Add_Valve(287, 2100, 1950, false);
    Caption(QStringLiteral("Warming through valve"), 1400, 2100, 1400, 420);
    Box(QStringLiteral("Psteam6"), -1, 2700, 880, 950, "Main steam pressure", "879 psi");

    // Ahead: the throttle control valve with the manual throttle round it.
    Pipe(steam, Superheated, {Split_X, Main_Y, 5300, Main_Y});
    // Number 280 makes valve_Event9 open the throttling window, and Show_Throttles colours its
    // body by the opening. It is not in Table_F, so the general valve refresh leaves it alone.
    Add_Valve(280, 4100, Main_Y, false, TamskValveV1_2::Control)
        ->setToolTip(QStringLiteral("Throttle Control Valve (Ahd)"));
    Named_Label(QStringLiteral("VV_pos_throttle_ahead"), -1, QStringLiteral("xx %"), 4350, 1000,
                650, 240, Qt::AlignLeft);
    // A loop round the control valve at 4100, from 3350 to 4850. The manual throttle 289 in it is
    // an ordinary regulating valve, the first row of Regulating_Valves.
    Pipe(steam, Superheated, {3350, Main_Y, 3350, 1900, 4850, 1900, 4850, Main_Y});
    Add_Valve(289, 4100, 1900, false);
    Caption(QStringLiteral("Manual Throttle (Ahd)"), 3050, 2050, 2000, 250);
    auto *control = Make_Control<Line>(c, QStringLiteral("control_line"), 0);
    control->setBorderColor(Leader);
    control->setEnds(4100, 905, 4100, 720);
    Caption(QStringLiteral("Throttle Control Valve"), 3300, 480, 1650, 240);

    // Astern: under the turbines to the astern turbine.
    Pipe(steam, Superheated, {Split_X, Main_Y, Split_X, Astern_Y, 11400, Astern_Y, 11400, 2050});
    Add_Valve(293, 3500, Astern_Y, false);
    // The astern counterpart of 280, with its manual throttle 290 in the loop below. Both control
    // valves share the same handler branch.
    Add_Valve(291, 4500, Astern_Y, false, TamskValveV1_2::Control)
        ->setToolTip(QStringLiteral("Throttle Control Valve (Ast)"));
    Named_Label(QStringLiteral("VV_pos_throttle_astern"), -1, QStringLiteral("xx %"), 3650,
                3050, 600, 240, Qt::AlignRight);
    Pipe(steam, Superheated, {4000, Astern_Y, 4000, 3750, 5000, 3750, 5000, Astern_Y});
    Add_Valve(290, 4500, 3750, false);
    Caption(QStringLiteral("Manual Throttle (Ast)"), 5100, 3620, 1600, 250, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);

    // The casings on their shaft.
    const struct {
        const char *name, *text;
        double l, t, w, h;
    } casings[3] = {{"Shape_HP", "HP Turbine", 5300, 850, 1700, 1100},
                    {"Shape_LP", "LP Turbine", 7400, 800, 3500, 1400},
                    {"Shape_Astern", "Ast Turb", 10900, 1000, 900, 1050}};
    for (const auto &k : casings) {
        Drawing_Shape(c, QString::fromLatin1(k.name), -1, Shape::Rectangle, Casing_Fill, k.l,
                      k.t, k.w, k.h)
            ->setBorderWidth(2);
        // The caption is 300 high and is centred on the casing by taking half of that off the
        // middle. For the HP turbine this gives 850 + 550 - 150 = 1250.
        Set_BackColor(Caption(QString::fromLatin1(k.text), k.l + 50, k.t + k.h / 2 - 150,
                              k.w - 100, 300, 9, true),
                      Casing_Fill);
    }
    // The crossover from HP to LP turbine. The IP bleed branches off it at x 7200, halfway along.
    Pipe(QStringLiteral("Steam_pipe"), Superheated, {7000, 1150, 7400, 1150});

    // The bleeds and the exhaust.
    Pipe(QStringLiteral("Steam_pipe"), Bled_Steam, {6350, 850, 6350, 330});
    // Clicks on this bleed valve and on 101 need trainer rights; 126 on the LP bleed has no such
    // test in valve_Event9.
    Add_Valve(100, 6350, 620, true);
    Arrow(QStringLiteral("OLE1"), -1, 6350, 250, 2, Bled_Steam);
    Caption(QStringLiteral("HP Bleed"), 5500, 180, 720, 250, 8, true,
            Qt::AlignRight | Qt::AlignVCenter);
    Pipe(QStringLiteral("Steam_pipe"), Bled_Steam, {7200, 1150, 7200, 330});
    Add_Valve(101, 7200, 720, true);
    Arrow(QStringLiteral("OLE2"), -1, 7200, 250, 2, Bled_Steam);
    Caption(QStringLiteral("IP Bleed"), 7350, 180, 800, 250, 8, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Box(QStringLiteral("Fsteam15"), -1, 7350, 450, 900, "IP bleed steam flow", "xx .x kg/s");
    Pipe(QStringLiteral("Steam_pipe"), Bled_Steam, {10600, 800, 10600, 330});
    Add_Valve(126, 10600, 600, true);
    Arrow(QStringLiteral("OLE3"), -1, 10600, 250, 2, Bled_Steam);
    Caption(QStringLiteral("LP Bleed To LP Heater"), 10750, 150, 1200, 450, 8, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Pipe(QStringLiteral("Steam_pipe"), Bled_Steam, {8650, 2200, 8650, 2260});
    Arrow(QStringLiteral("OLE4"), -1, 8650, 2280, 3, Bled_Steam);

    // The steam state at the five points of the expansion.
    const char *const tips[5] = {"HP inlet", "HP bleed", "IP", "LP bleed", "LP exhaust"};
    // Both lists are parallel to Points, so a row moved there has to be moved here too.
    const char *const heads[5] = {"HP Inlet", "HP Bleed", "IP", "LP Bleed", "LP Exhaust"};
    for (int i = 0; i < 5; ++i) {
        const Point_Boxes &k = Points[i];
        const QString tip = QString::fromLatin1(tips[i]);
        Caption(QString::fromLatin1(heads[i]), k.left, Block_Top - 240, Block_W, 230, 7.5, true);
        // The tip is joined from two parts at run time, while Box takes fixed text. An empty tip
        // is therefore passed first and the real one set on the returned box; the three boxes
        // below do the same.
        Box(QString::fromLatin1(k.p), -1, k.left, Block_Top, Block_W, "", "879 psi")
            ->setToolTip(tip + QStringLiteral(" pressure"));
        Box(QString::fromLatin1(k.t), -1, k.left, Block_Top + Box_H, Block_W, "", "xx F")
            ->setToolTip(tip + QStringLiteral(" temperature"));
        Box(QString::fromLatin1(k.h), -1, k.left, Block_Top + 2 * Box_H, Block_W, "",
            "xxxx kJ/kg")
            ->setToolTip(tip + QStringLiteral(" enthalpy"));
        Box(QString::fromLatin1(k.f), -1, k.left, Block_Top + 3 * Box_H, Block_W, "",
            "xx .x kg/s")
            ->setToolTip(tip + QStringLiteral(" steam flow"));
    }
    // The astern flow belongs to no expansion point, so it is not in Points, but it stands on the
    // same row as the other flows.
    Box(QStringLiteral("Fsteam16"), -1, 10450, Block_Top + 3 * Box_H, 900, "Astern steam flow",
        "xx .x kg/s");
    // The box was made in the loop above under the name in the last row of Points. The result is
    // used without a test, so renaming that row breaks this line. Timer1_Timer gives the same
    // number 89 to the group lamp.
    Find_As<Value_Box>("Tsteam_LP_out")->Set_Alarms(0, 89, 0, 0);

    // Pressure tags of the drawing.
    const double tags[5][2] = {
        {2440, 880}, {5020, 1000}, {6520, 520}, {7080, 1300}, {9150, 2160}};
    for (int i = 0; i < 5; ++i) {
        auto *t = Make_Control<QLineEdit>(c, QStringLiteral("Text%1").arg(i + 1));
        t->setText(QStringLiteral("P"));
        // Read-only and without focus, the field serves as a printed mark and takes no place in
        // the tab order.
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFocusPolicy(Qt::NoFocus);
        // The font goes in before Set_Font_Size, because a newly made QFont carries a default size
        // and would undo a size set earlier. The frames and labels below keep the same order.
        t->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(t, tags[i][0], tags[i][1], 240, 240);
        Set_Font_Size(t, 7);
    }
}

void Turbines_and_Aux_Steam::Build_Power_And_Shaft()
{
    QWidget *c = TamskStretch1;
    auto *shaft = Make_Control<Line>(c, QStringLiteral("Line51"));
    shaft->setBorderColor(RGB(64, 64, 64));
    shaft->setBorderWidth(4);
    shaft->setEnds(11800, 1500, 12300, 1500);

    auto *frame = Make_Control<QGroupBox>(c, QStringLiteral("Main_Shaft_frame"));
    frame->setTitle(QStringLiteral("Main Shaft"));
    frame->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(frame, 12300, 1050, 1900, 800);
    Set_Font_Size(frame, 8);
    // A child of the frame, so its position counts from the frame's corner and not from the
    // drawing's. It is shown and hidden together with the frame.
    auto *rpm = Make_Control<QLabel>(frame, QStringLiteral("Shaft_rpm"));
    rpm->setAlignment(Qt::AlignCenter);
    QFont big(QStringLiteral("Arial"));
    big.setBold(true);
    rpm->setFont(big);
    rpm->setText(QStringLiteral("xx rpm"));
    Place_Twips(rpm, 100, 300, 1700, 420);
    Set_Font_Size(rpm, 12);

    auto *power = Make_Control<QGroupBox>(c, QStringLiteral("Turbine_Power_frame"));
    power->setTitle(QStringLiteral("Turbine Power"));
    power->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(power, 12300, 2000, 3600, 1350);
    Set_Font_Size(power, 8);
    const char *const stages[4] = {"HP 1st Stage", "HP 2nd Stage", "LP 1st Stage",
                                   "LP 2nd Stage"};
    // These captions sit inside the frame but still take their index from m_caption, so they
    // continue the one "Label" array and do not repeat a number.
    for (int i = 0; i < 4; ++i) {
        QLabel *l = Drawing_Label(power, QStringLiteral("Label"), m_caption++,
                                  QString::fromLatin1(stages[i]), 150, 300 + 250 * i, 1600, 240,
                                  8);
        l->setWordWrap(false);
        // The pointers are kept because Show_Advanced_Mode writes the four powers directly, with
        // reals 797 to 800 in this order.
        m_power[i] = Drawing_Label(power, QStringLiteral("Power_label"), i,
                                   QStringLiteral("xxxx kW"), 1800, 300 + 250 * i, 1600, 240, 8,
                                   true, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The readout's leaders from the stages to the frame.
    const double legs[7][4] = {{5400, 850, 5400, 90},    {6750, 850, 6750, 90},
                               {8500, 800, 8500, 90},    {10000, 800, 10000, 90},
                               {5400, 90, 12150, 90},    {12150, 90, 12150, 2650},
                               {12150, 2650, 12300, 2650}};
    // Four risers end on a common line at y 90, which runs to x 12150, down to 2650 and into the
    // frame at 12300. Collect_Controls takes elements 0 to 6 by number to hide them outside
    // advanced mode, so an added leg must be counted there as well.
    for (int i = 0; i < 7; ++i) {
        auto *l = Make_Control<Line>(c, QStringLiteral("Line4"), i);
        l->setBorderColor(Leader);
        l->setEnds(legs[i][0], legs[i][1], legs[i][2], legs[i][3]);
    }

    auto *mollier = Add_Button(QStringLiteral("Mollier_Command"), -1,
                               QStringLiteral("Mollier Diagram"), 12300, 300, 1700, 380);
    connect(mollier, &QPushButton::clicked, this, [this] { Mollier_Command_Click(); });
    auto *calc = Add_Button(QStringLiteral("Steam_Calc_command"), -1, QStringLiteral("Steam Calc"),
                            14150, 300, 1700, 380);
    connect(calc, &QPushButton::clicked, this, [this] { Steam_Calc_command_Click(); });
}

void Turbines_and_Aux_Steam::Build_Aux_Steam()
{
    const QString ss = QStringLiteral("SS_line"), desup = QStringLiteral("Steam_line_875"),
                  low = QStringLiteral("Steam_line_150"), l35 = QStringLiteral("Steam_line_35");
    const auto left = Qt::AlignLeft, right = Qt::AlignRight;

    // The superheated header and, through the boilers' desuperheaters, the
    // de-superheated header.
    Pipe(ss, Superheated, {250, SS_Y, 15800, SS_Y});
    Add_Valve(74, 900, SS_Y, false);
    // Made empty: Show_Captions writes the text at each refresh according to the units, and the
    // same holds for the other labels listed in Unit_Captions.
    Named_Label(QStringLiteral("Label_875_Super"), -1, QString(), 300, SS_Y - 290, 3600, 260,
                left, 8, true);
    Pipe(ss, Superheated, {1300, SS_Y, 1300, Desup_Y, 13000, Desup_Y});
    // Midway between the headers, at (3950 + 4550) / 2 = 4250, so the symbol stays on the link if
    // either header is moved.
    Add_Valve(79, 1300, (SS_Y + Desup_Y) / 2, true);
    Named_Label(QStringLiteral("Label_875_DeSuper"), -1, QString(), 1500, Desup_Y - 280, 3600,
                260, left, 8, true);
    Box(QStringLiteral("P_875_desup_OUT"), -1, 5300, Desup_Y - 300, 1000,
        "De-superheated steam pressure", "x.x Bar");

    // Superheated / 150 psi station to the 150 psi header.
    Pipe(desup, Desuperheated, {2900, Desup_Y, 2900, Station_Y});
    // The numbers are inlet, outlet and by-pass valve. The by-pass 90 must also have its row in
    // Regulating_Valves, or a click would open the plain valve pop-up instead of the one for pots.
    Add_Station(QStringLiteral("Reg_875_150"), 76, 77, 90, 2900, 4800, Station_Y, Desuperheated);
    Pipe(low, Steam_150, {4800, Station_Y, 4800, Low_Y, 250, Low_Y});
    Named_Label(QStringLiteral("Label_875_150"), -1, QString(), 1350, 5250, 1500, 450, right);
    Named_Label(QStringLiteral("VV_pos_875_150_reg"), -1, QStringLiteral("xx %"), 3500, 4920,
                700, 240);
    Named_Label(QStringLiteral("BYPASS_875_150"), -1, QStringLiteral("xx %"), 3500, 6230, 700,
                240);
    Named_Label(QStringLiteral("Label_150"), 0, QString(), 250, Low_Y - 280, 1900, 250, left);
    Box(QStringLiteral("P_150"), -1, 2300, Low_Y - 280, 950, "150 psi steam pressure",
        "x.x Bar");

    // The 150 psi consumers.
    const struct {
        int16_t valve;
        double x;
        const char *text; // nullptr: the air-ejector caption
    } users[3] = {{72, 600, "To Hotel Services"}, {73, 1450, "To Distil Air Ejector"},
                  {70, 2300, nullptr}};
    // The three consumers take arrows 3 to 5. Arrows 7 to 10 are numbered by hand further down, so
    // a longer consumer list would soon run into them.
    int arrow = 3;
    for (const auto &u : users) {
        Pipe(low, Steam_150, {u.x, Low_Y, u.x, 7400});
        Add_Valve(u.valve, u.x, 7150, true);
        Arrow(QStringLiteral("Arrow_image"), arrow++, u.x, 7450, 3, Steam_150);
        // A consumer without fixed text gets a named label instead of a caption, because
        // Show_Captions changes its wording with Air_Ejector_Option.
        if (u.text)
            Caption(QString::fromLatin1(u.text), u.x - 400, 7570, 800, 380);
        else
            Named_Label(QStringLiteral("Air_Ejector_Label"), -1, QString(), u.x - 400, 7570, 800,
                        380);
    }
    // The branch to the LNG heaters (LNG edition only).
    auto *lng = Make_Control<Line>(TamskStretch1, QStringLiteral("steam_Line"), 24);
    // This line is made directly and not through Pipe, so that its index 24 is fixed:
    // Apply_Rights_And_Edition finds the branch by exactly this number, together with arrow 10 and
    // the label.
    lng->setBorderColor(Steam_150);
    lng->setBorderWidth(Pipe_Pixels);
    lng->setEnds(3150, Low_Y, 3150, 7400);
    Arrow(QStringLiteral("Arrow_image"), 10, 3150, 7450, 3, Steam_150);
    Named_Label(QStringLiteral("Label_LNG_Heater"), -1, QStringLiteral("To LNG Htrs"), 2750,
                7570, 800, 380);
    auto *hidden150 = Named_Label(QStringLiteral("Label33"), 0, QStringLiteral("150 psi Regulated"),
                                  250, Low_Y + 80, 1900, 250, left);
    hidden150->setVisible(false);

    // Superheated / 35 psi station to the 35 psi header, the steam dump at
    // its end.
    Pipe(desup, Desuperheated, {6300, Desup_Y, 6300, Station_Y});
    Add_Station(QStringLiteral("Reg_875_35"), 107, 108, 109, 6300, 8200, Station_Y, Desuperheated);
    Pipe(l35, Steam_35, {8200, Station_Y, 8200, Low_Y, 5200, Low_Y});
    Pipe(l35, Steam_35, {8200, Low_Y, 8600, Low_Y});
    Named_Label(QStringLiteral("Label_875_35"), -1, QString(), 4850, 5250, 1400, 450, right);
    Named_Label(QStringLiteral("VV_pos_875_35_reg"), -1, QStringLiteral("xx %"), 6900, 4920, 700,
                240);
    Named_Label(QStringLiteral("BYPASS_875_35"), -1, QStringLiteral("xx %"), 6900, 6230, 700,
                240);
    Named_Label(QStringLiteral("Label_35"), -1, QString(), 5200, Low_Y - 280, 1600, 250, left);
    Box(QStringLiteral("P_35"), -1, 7000, Low_Y - 280, 950, "35 psi steam pressure", "x.x Bar");
    // Inlet 111, outlet 112 and by-pass 91. This station lies on the 35 psi header itself, at
    // Low_Y and not at Station_Y, so its labels have heights of their own.
    Add_Station(QStringLiteral("Dump_35"), 111, 112, 91, 8600, 10500, Low_Y, Steam_35);
    Pipe(l35, Steam_35, {10500, Low_Y, 10850, Low_Y});
    Arrow(QStringLiteral("OLE5"), -1, 10950, Low_Y, 1, Steam_35);
    Caption(QStringLiteral("To Main Condenser"), 11100, Low_Y - 130, 1700, 260, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Steam Dump"), 8200, 6220, 950, 240, 8, false,
            Qt::AlignRight | Qt::AlignVCenter);
    Named_Label(QStringLiteral("VV_pos_dump_reg"), -1, QStringLiteral("xx %"), 9200, 6220, 700,
                240);
    Named_Label(QStringLiteral("BYPASS_35_dump"), -1, QStringLiteral("xx %"), 9200, 7530, 700,
                240);
    // 35 psi to the gland seal regulator and to the de-aerator.
    Pipe(l35, Steam_35, {6700, Low_Y, 6700, 7400});
    Add_Valve(106, 6700, 7150, true);
    Arrow(QStringLiteral("Arrow_image"), 7, 6700, 7450, 3, Steam_35);
    Caption(QStringLiteral("To Gland Seal Regulator"), 6100, 7570, 1200, 400);
    Pipe(l35, Steam_35, {7500, Low_Y, 7500, DFT_Top});
    Add_Valve(104, 7500, 7500, true);

    // The atomising steam regulator off the de-superheated header.
    Pipe(desup, Desuperheated, {10300, Desup_Y, 10300, Station_Y});
    Add_Station(QStringLiteral("Reg_Atomising"), 115, 116, 117, 10300, 12200, Station_Y,
                Desuperheated);
    Pipe(desup, Desuperheated, {12200, Station_Y, 12450, Station_Y});
    Arrow(QStringLiteral("Arrow_image"), 8, 12550, Station_Y, 1, Desuperheated);
    Caption(QStringLiteral("To Atomising Steam"), 12700, Station_Y - 130, 1600, 260, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Atomising"), 10900, 4920, 700, 240);
    Named_Label(QStringLiteral("BYPASS_atom"), -1, QStringLiteral("xx %"), 10900, 6230, 700, 240);
    Box(QStringLiteral("P_Atom"), -1, 12450, Station_Y + 200, 950, "Atomising steam pressure",
        "x.x Bar");

    // The feed pump turbines' steam off the end of the de-superheated header.
    Pipe(desup, Desuperheated, {13000, Desup_Y, 13000, 5050});
    Add_Valve(94, 13000, 4800, true);
    Arrow(QStringLiteral("Arrow_image"), 9, 13000, 5150, 3, Desuperheated);
    Caption(QStringLiteral("To Feed Pump Turbines"), 13150, 4760, 1300, 420, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);

    // The HP regulator off the superheated header, to the HP heater.
    Pipe(ss, Superheated, {15800, SS_Y, 15800, HP_Station_Y});
    // x0 is greater than x1, so the flow runs from right to left and the inlet valve 80 stands at
    // the right.
    Add_Station(QStringLiteral("Reg_HP"), 80, 81, 93, 15800, 13900, HP_Station_Y, Superheated);
    Pipe(QStringLiteral("steam_Line"), Bled_Steam, {13900, HP_Station_Y, 13900, 7950, 12800,
                                                    7950, 12800, DFT_Top - 200});
    Box(QStringLiteral("P_HP_reg_IN"), -1, 14750, SS_Y + 100, 950, "HP regulator inlet pressure",
        "x.x Bar");
    Caption(QStringLiteral("HP Regulator"), 14250, 5560, 1200, 240, 8, true);
    Named_Label(QStringLiteral("VV_pos_HP_reg"), -1, QStringLiteral("xx %"), 14500, 5820, 700,
                240);
    Named_Label(QStringLiteral("BYPASS_HP"), -1, QStringLiteral("xx %"), 14500, 7130, 700, 240);

    // The four set-point buttons of the reducing stations.
    const struct {
        const char *name;
        int16_t alarm;
        double l, t;
    } sp[4] = {{"SP_HP", 256, 15250, 7110},
               {"SP_875_150", 257, 4300, 6210},
               {"SP_IP", 258, 5350, 8710},
               {"SP_875_35", 259, 7700, 6210}};
    for (const auto &s : sp) {
        auto *b = Add_Button(QString::fromLatin1(s.name), -1, QStringLiteral("SP"), s.l, s.t, 450,
                             270);
        // The number is copied into the handler, as the table is local and is gone by the time a
        // button is clicked.
        const int16_t alarm = s.alarm;
        connect(b, &QPushButton::clicked, this, [this, alarm] { SP_Click(alarm); });
    }
}

void Turbines_and_Aux_Steam::Build_Feed_Pumps()
{
    QWidget *c = TamskStretch1;
    const QString feed = QStringLiteral("Feed_line"), turbo = QStringLiteral("Turbo_feed_line");

    // The IP regulator from the 150 psi header into the de-aerator.
    Pipe(QStringLiteral("Steam_line_150"), Steam_150, {4000, Low_Y, 4000, IP_Station_Y});
    // Inlet 88, outlet 89, by-pass 113. The outlet pipe is drawn on from 5900 to the top of the
    // de-aerator.
    Add_Station(QStringLiteral("Reg_IP"), 88, 89, 113, 4000, 5900, IP_Station_Y, Steam_150);
    Pipe(QStringLiteral("Steam_line_150"), Steam_150,
         {5900, IP_Station_Y, 6300, IP_Station_Y, 6300, DFT_Top});
    Named_Label(QStringLiteral("Label_150"), 1, QString(), 4100, 7100, 1700, 250, Qt::AlignLeft);
    Box(QStringLiteral("P_IP_reg_IN"), -1, 2950, 7980, 950, "IP regulator inlet pressure",
        "x.x Bar");
    Named_Label(QStringLiteral("VV_pos_IP_reg"), -1, QStringLiteral("xx %"), 4600, 7420, 700, 240);
    Caption(QStringLiteral("IP Regulator"), 5350, 7300, 700, 420, 8, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Named_Label(QStringLiteral("BYPASS_IP"), -1, QStringLiteral("xx %"), 4600, 8730, 700, 240);

    // The de-aerator: level bar, level and temperature; the IP bleed and the
    // HP heater's cascade come in.
    Drawing_Shape(c, QStringLiteral("Shape1"), -1, Shape::RoundedRectangle, Vessel_Fill, 6100,
                  DFT_Top, 2800, DFT_Bottom - DFT_Top)
        ->setBorderWidth(2);
    Set_BackColor(Caption(QStringLiteral("De-Aerator"), 6200, DFT_Top + 60, 1400, 300, 9, true,
                          Qt::AlignLeft | Qt::AlignVCenter),
                  Vessel_Fill);
    // The level bar is a valve control of another type, under number 44. That number is not in
    // Table_F, so the valve refresh never touches it and Show_De_Aerator alone sets its level.
    auto *level = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), 44);
    level->setValveType(TamskValveV1_2::LevelBar);
    level->setFluidColour(RGB(0, 128, 255));
    level->setToolTip(QStringLiteral("De-aerator level"));
    Place_Twips(level, 8550, DFT_Top + 50, 280, DFT_Bottom - DFT_Top - 100);
    Box(QStringLiteral("Z_DFT"), -1, 6200, DFT_Bottom - 320, 1050, "De-aerator level", "xx in")
        ->Set_Alarms(0, 81, 76, 0);
    Box(QStringLiteral("T_DFT"), -1, 7350, DFT_Bottom - 320, 1000, "De-aerator temperature",
        "xx F");
    Pipe(QStringLiteral("steam_Line"), Bled_Steam, {8050, 8050, 8050, DFT_Top});
    Arrow(QStringLiteral("OLE6"), -1, 8050, DFT_Top - 130, 3, Bled_Steam);
    Caption(QStringLiteral("IP Bleed"), 8150, 7950, 700, 250, 8, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Pipe(feed, Feed_Water, {11200, 8900, 8900, 8900});
    Caption(QStringLiteral("Cascade"), 9500, 8640, 800, 250);

    // The suction from the de-aerator to both feed pumps.
    Pipe(feed, Feed_Water, {7000, DFT_Bottom, 7000, Suction_Y, Unit_X[1] + 150, Suction_Y});

    for (int k = 1; k <= 2; ++k) {
        // All positions of a unit are offsets from X, so one loop draws both pumps, 3950 apart.
        const double X = Unit_X[k];
        // The pump's centre, 680 right of X: 1180 for pump 1 and 5130 for pump 2. Build_Feed_Lines
        // starts the common discharge at Unit_X[1] + 680 and so relies on this sum.
        const double px = X + 400 + Pump_Size / 2;
        // Suction and discharge of the pump, its recirculation.
        Pipe(feed, Feed_Water, {px, Suction_Y, px, Pump_Top});
        // Valve numbers do not step regularly from pump to pump (71 and 87, 83 and 84, 92 and
        // 105), so each pair is chosen by k and cannot be computed.
        Add_Valve(k == 1 ? 71 : 87, px, (Suction_Y + Pump_Top) / 2, true);
        Pipe(feed, Feed_Water, {px, Pump_Top + Pump_Size, px, Discharge_Y});
        Add_Valve(k == 1 ? 83 : 84, px, 11150, true);
        // Recirculation leaves the discharge at y 10850, goes left to X + 150 and up to the
        // suction line, which closes the loop round the pump.
        Pipe(feed, Feed_Water, {px, 10850, X + 150, 10850, X + 150, Suction_Y});
        Add_Valve(k == 1 ? 54 : 55, X + 150, 10250, true);
        // The model's recirculation valves are 85 and 86, while the visible symbols above are 54
        // and 55. The model's symbol lies hidden in the same place, and Show_Recirculation_Mirrors
        // carries its state over to the visible one.
        auto *symbol = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), k == 1 ? 85 : 86);
        Place_Twips(symbol, X + 150 - 150, 10250 - 180, 300, 360);
        symbol->setVertical(true);
        symbol->setVisible(false);
        // Two arrows on the riser, kept as elements 0 and 3 of an array whose name contains the
        // pump number.
        for (int i : {0, 3}) {
            auto *a = Make_Control<Mimic_Picture>(c, QStringLiteral("VV_feed_recirc_%1").arg(k), i);
            a->setKind(Mimic_Picture::Arrow);
            a->setStep(2);
            a->setLineColor(Feed_Water);
            Place_Twips(a, X + 30, i == 0 ? 10550 : 9800, 240, 240);
        }
        Named_Label(QStringLiteral("RECIRC_label"), k,
                    QStringLiteral("Reciculation Valve # %1").arg(k), X - 480, 10900, 1000, 400,
                    Qt::AlignCenter, 7);

        // The pump, the turbine on its shaft and the turbine's steam.
        auto *pump = Make_Control<Pump>(c, QStringLiteral("Pump1"), k);
        Place_Twips(pump, X + 400, Pump_Top, Pump_Size, Pump_Size);
        pump->setCursor(Qt::PointingHandCursor);
        pump->setToolTip(QStringLiteral("Feed Pump %1").arg(k));
        // The signal brings the control's index, which Pump1_Click decodes: 0 is the emergency
        // feed pump, 1 and 2 the feed pumps, 3 and 4 their auxiliary lube-oil pumps.
        connect(pump, &Pump::Click, this, [this](int i) { Pump1_Click(i); });
        auto *shaft = Make_Control<Line>(c, QStringLiteral("Shaft_line"), k);
        shaft->setBorderColor(RGB(64, 64, 64));
        shaft->setBorderWidth(3);
        shaft->setEnds(X + 960, Pump_Y, X + 1200, Pump_Y);
        Drawing_Shape(c, QStringLiteral("Turbine_shape"), k, Shape::Rectangle, Casing_Fill,
                      X + 1200, Pump_Top, 800, Pump_Size)
            ->setBorderWidth(2);
        Caption(QStringLiteral("Feed Pump %1").arg(k), X + 900, Pump_Top - 330, 1150, 260, 8,
                true);
        auto *tripped = Make_Control<Click_Label>(c, QStringLiteral("Tripped_lbl"), k);
        tripped->setText(QStringLiteral("Tripped"));
        tripped->setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        tripped->setFont(f);
        Set_BackColor(tripped, RGB(255, 0, 0));
        Set_ForeColor(tripped, RGB(255, 255, 255));
        Place_Twips(tripped, X + 2000, Pump_Top - 330, 650, 260);
        Set_Font_Size(tripped, 8);
        // Hidden from the start; Show_Feed_Pump_Indications shows it when the pump has tripped and
        // the operator rights are there.
        tripped->setVisible(false);
        connect(tripped, &Click_Label::Click, this, [this, k] { Tripped_lbl_Click(k); });

        // Exhaust of the turbine.
        Pipe(turbo, Bled_Steam, {X + 1800, Pump_Top + Pump_Size, X + 1800, 11000});
        Add_Valve(k == 1 ? 95 : 96, X + 1800, 10800, true);
        Arrow(QStringLiteral("Exhaust_arrow"), k, X + 1800, 11080, 3, Bled_Steam)
            ->setToolTip(QStringLiteral("Turbine exhaust"));

        // Steam to the turbine through its stop valve, regulator and outlet
        // valve, the regulator's by-pass below.
        const QString regulator = QStringLiteral("Reg_pump_%1").arg(k);
        Pipe(turbo, Desuperheated, {X + 2000, Pump_Y, X + 2100, Pump_Y});
        // Steam comes from the right, at X + 3800, to the turbine at X + 2100. The by-passes 102
        // and 103 are rows 8 and 9 of Regulating_Valves, where their pots and positions are given.
        Add_Station(regulator, k == 1 ? 92 : 105, k == 1 ? 97 : 99, k == 1 ? 102 : 103,
                    X + 3800, X + 2100, Pump_Y, Desuperheated);
        Arrow(QStringLiteral("Turbine_steam_arrow"), k, X + 3800, Pump_Y, 0, Desuperheated)
            ->setToolTip(QStringLiteral("De-superheated steam"));
        Caption(QStringLiteral("Turbine Steam"), X + 3350, Pump_Top - 400, 650, 380, 6.5);
        // Elements 1 and 2 of one array, which is why Collect_Controls treats station rows 5 and 6
        // specially. The by-pass labels below are two separate names without an index.
        Named_Label(QStringLiteral("VV_pos_feed"), k, QStringLiteral("xx %"), X + 2700,
                    Pump_Top - 330, 550, 240);
        Named_Label(k == 1 ? QStringLiteral("BYPASS_feed_1") : QStringLiteral("BYPASS_feed_2"),
                    -1, QStringLiteral("xx %"), X + 3200, Pump_Y + 340, 600, 240);

        // Advanced-mode readouts of the pump, beside its discharge.
        Box(QStringLiteral("P_main"), k, X + 860, 10600, 780, "Feed pump discharge pressure",
            "x.x Bar");
        // Collect_Controls puts this box into m_feedAdvanced, so it appears in advanced mode
        // alone. Its text is likewise written only then, by Show_De_Aerator.
        Box(QStringLiteral("F_MF_aux"), k, X + 860, 10850, 780, "Flow to the auxiliary feed",
            "xx .x kg/s");
        Box(QStringLiteral("F_MF_recirc"), k, X + 860, 11100, 780, "Recirculation flow",
            "xx .x kg/s");
        // Readouts the refresh writes and nothing shows.
        for (const char *name : {"P_main_out", "F_Feed_Pump", "F_main", "F_MF"})
            Box(QString::fromLatin1(name), k, X + 860, 10600, 900, "", nullptr)->setVisible(false);

        // The pump's auxiliary lube-oil pump with the oil pressure and
        // temperature.
        const int lo = k == 1 ? 3 : 4;
        // The oil pumps continue the array Pump1 as elements 3 and 4. The same numbers are used
        // for their hidden buttons and in the calls of Show_Pump_State.
        auto *aux = Make_Control<Pump>(c, QStringLiteral("Pump1"), lo);
        Place_Twips(aux, X + 2150, 11150, 400, 400);
        aux->setCursor(Qt::PointingHandCursor);
        aux->setToolTip(QStringLiteral("Feed Pump Aux LO"));
        connect(aux, &Pump::Click, this, [this](int i) { Pump1_Click(i); });
        Caption(QStringLiteral("Feed Pump Aux LO"), X + 2650, 10900, 1400, 240, 7, false,
                Qt::AlignLeft | Qt::AlignVCenter);
        // The alarm number differs by pump, 78 or 79, and is set as the box is made. Timer1_Timer
        // later calls Show_Alarms on both boxes without a null test.
        Box(QStringLiteral("PLO_total_feed_pump"), k, X + 2650, 11150, 850, "Lube-oil pressure",
            "x.x Bar")
            ->Set_Alarms(0, 0, k == 1 ? 78 : 79, 0);
        // 83 and 84 are arguments of Set_Alarms here, not the discharge valves that have the same
        // numbers above.
        Box(QStringLiteral("TLO_main_feed"), k, X + 2650, 11400, 850, "Lube-oil temperature",
            "xx F")
            ->Set_Alarms(0, k == 1 ? 83 : 84, 0, 0);
    }
    Named_Label(QStringLiteral("AUX_LO_label"), -1, QStringLiteral("LO Press / Temp"),
                Unit_X[2] + 3550, 11150, 700, 500, Qt::AlignLeft, 7);
}

void Turbines_and_Aux_Steam::Build_Feed_Lines()
{
    QWidget *c = TamskStretch1;
    const QString feed = QStringLiteral("Feed_line");
    // Both pumps' discharge to the HP heater.
    Pipe(feed, Feed_Water, {Unit_X[1] + 680, Discharge_Y, 9900, Discharge_Y, 9900, 9600, 11500,
                            9600, 11500, 9100});
    Drawing_Shape(c, QStringLiteral("Shape2"), -1, Shape::RoundedRectangle, Vessel_Fill, 11200,
                  8300, 2000, 800)
        ->setBorderWidth(2);
    Set_BackColor(Caption(QStringLiteral("HP Heater"), 11300, 8350, 1800, 280, 9, true),
                  Vessel_Fill);
    Box(QStringLiteral("T_HP_htr"), -1, 11700, 8700, 1000, "Feed temperature after the HP heater",
        "xx F");
    Caption(QStringLiteral("HP Bleed"), 12250, 7700, 900, 250, 8, true);

    // The heater's by-pass through the feed-water regulating valve.
    Pipe(feed, Feed_Water, {11500, 9600, 13500, 9600, 13500, 8700});
    // Row 2 of Regulating_Valves, so a click opens the pot pop-up with channel 14. It has no
    // position label, and Show_Regulating_Valves updates the symbol alone.
    Add_Valve(75, 12500, 9600, false, TamskValveV1_2::Control)
        ->setToolTip(QStringLiteral("Feed Water Regulating Valve"));

    // Main feed to both boilers.
    // Line4 is the turbine-power readout's; the feed lines' legs skip it.
    const QString lines = QStringLiteral("Line6");
    Pipe(feed, Feed_Water, {13200, 8700, 15000, 8700});
    Box(QStringLiteral("P_MF"), -1, 14000, 8780, 950, "Main feed pressure", "879 psi")
        ->Set_Alarms(0, 0, 75, 0);
    Caption(QStringLiteral("Main Feed"), 14000, 8420, 950, 250, 8, true);
    // The four boiler legs become Line1, Line2, Line3 and Line5. n runs on through both loops, so
    // the main feed takes the first two names and the auxiliary feed the last two.
    const int legs[4] = {1, 2, 3, 5};
    int n = 0;
    const double split[2][2] = {{8350, 0}, {9050, 0}};
    for (const auto &s : split) {
        auto *l = Make_Control<Line>(c, QStringLiteral("Line%1").arg(legs[n++]));
        l->setBorderColor(Feed_Water);
        l->setBorderWidth(Pipe_Pixels);
        l->setEnds(15000, s[0], 15900, s[0]);
    }
    // The riser that joins the two main feed legs at 8350 and 9050.
    Pipe(lines, Feed_Water, {15000, 8350, 15000, 9050});
    Box(QStringLiteral("F_main_feed"), 1, 15050, 8070, 900, "Main feed flow, Stbd", "xx .x kg/s");
    Caption(QStringLiteral("Stbd"), 15050, 8400, 900, 240, 8, true);
    Caption(QStringLiteral("Port"), 15050, 8780, 900, 240, 8, true);
    Box(QStringLiteral("F_main_feed"), 2, 15050, 9100, 900, "Main feed flow, Port", "xx .x kg/s");

    // Auxiliary feed: off the pumps' discharge and from the emergency feed
    // pump, through the auxiliary feed valves to both boilers.
    Pipe(feed, Feed_Water, {9900, 10400, 14000, 10400});
    Box(QStringLiteral("P_AF"), -1, 10100, 10100, 950, "Auxiliary feed pressure", "879 psi");
    Caption(QStringLiteral("Aux Feed"), 11150, 10100, 900, 250, 8, true);
    for (int k = 1; k <= 2; ++k) {
        const double y = k == 1 ? 10000 : 10800;
        auto *l = Make_Control<Line>(c, QStringLiteral("Line%1").arg(legs[n++]));
        l->setBorderColor(Feed_Water);
        l->setBorderWidth(Pipe_Pixels);
        l->setEnds(14000, y, 15900, y);
        // Unlike the by-passes these are full regulating valves, but they stand in the same table,
        // in rows 11 and 12, and open the same pop-up.
        Add_Valve(k == 1 ? 82 : 121, 14500, y, false, TamskValveV1_2::Control)
            ->setToolTip(QStringLiteral("Auxiliary Feed Valve"));
        // The index k has to agree with the last two rows of Bypass_Labels, which look for
        // elements 1 and 2.
        Named_Label(QStringLiteral("VV_feed_aux_pos"), k, QStringLiteral("xx %"), 14750, y - 330,
                    600, 240, Qt::AlignLeft);
        Box(QStringLiteral("F_aux_feed"), k, 15050, y + 60, 900,
            k == 1 ? "Auxiliary feed flow, Stbd" : "Auxiliary feed flow, Port", "xx .x kg/s");
        Caption(k == 1 ? QStringLiteral("Stbd") : QStringLiteral("Port"), 15350, y - 330, 600, 240,
                8, true);
    }
    Pipe(lines, Feed_Water, {14000, 10000, 14000, 10800});
    Box(QStringLiteral("P_aux_feed_out"), -1, 12900, 10450, 950,
        "Auxiliary feed pressure to the boilers", "879 psi");

    // Element 0 of Pump1. Pump1_Click sends it to the general pump pop-up with pump number 9,
    // where elements 1 to 4 open windows of their own.
    auto *emergency = Make_Control<Pump>(c, QStringLiteral("Pump1"), 0);
    Place_Twips(emergency, 12000, 10650, 500, 500);
    emergency->setCursor(Qt::PointingHandCursor);
    emergency->setToolTip(QStringLiteral("Emergency Feed Pump"));
    connect(emergency, &Pump::Click, this, [this](int i) { Pump1_Click(i); });
    Pipe(feed, Feed_Water, {12250, 10650, 12250, 10400});
    Pipe(feed, Feed_Water, {11500, 10900, 12000, 10900});
    Drawing_Shape(c, QStringLiteral("UN_reg"), -1, Shape::Circle, RGB(255, 255, 255), 12550,
                  10700, 300, 300);
    Caption(QStringLiteral("M"), 12550, 10720, 300, 260, 8, true);
    Caption(QStringLiteral("Emergency Feed Pump"), 11300, 11170, 1800, 250, 8, true);
}

void Turbines_and_Aux_Steam::Build_Buttons()
{
    // The member pointers let one loop make and connect the five buttons. They start at 10100 and
    // step by 1200, with a width of 1150, which leaves a gap of 50.
    const struct {
        const char *name, *text;
        void (Turbines_and_Aux_Steam::*click)();
    } nav[5] = {{"Command1", "Conden- sate", &Turbines_and_Aux_Steam::Command1_Click},
                {"Command2", "Stbd Boiler", &Turbines_and_Aux_Steam::Command2_Click},
                {"Command3", "LP Steam Gen", &Turbines_and_Aux_Steam::Command3_Click},
                {"Command4", "Port Boiler", &Turbines_and_Aux_Steam::Command4_Click},
                {"Command5", "Distiller", &Turbines_and_Aux_Steam::Command5_Click}};
    double left = 10100;
    for (const auto &b : nav) {
        auto *button = Add_Button(QString::fromLatin1(b.name), -1, QString::fromLatin1(b.text),
                                  left, 11550, 1150, 400);
        Set_Font_Size(button, 8);
        // A copy of the pointer goes into the handler, since the table does not outlive this
        // method.
        const auto click = b.click;
        connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        left += 1200;
    }
}

void Turbines_and_Aux_Steam::Build_Hidden_Controls()
{
    QWidget *c = TamskStretch1;
    // The pump buttons (operated through the symbols' pop-ups instead), the
    // shaft roll-over buttons of element 1, the feed pumps' automatic and
    // remote buttons, the spare valve symbols and scroll bar, the external
    // pump symbol.
    Pump_Numbers[0] = 9;
    // Element to pump number: 0 is pump 9, 3 is pump 6, 4 is pump 18. Timer1_Timer and Pump1_Click
    // repeat these pairs as literals, so a change has to be made in all three places. Element 1
    // has no entry, as Pump_Button_Input answers for it.
    Pump_Numbers[3] = 6;
    Pump_Numbers[4] = 18;
    // The buttons are made although they stay hidden because the refresh colours them by name and
    // index.
    const struct {
        int index;
        double l, t;
        const char *sby;
    } rows[4] = {{0, 12600, 11100, "S/B"},
                 {1, 14300, 1400, "AUTO"},
                 {3, Unit_X[1] + 3450, 11400, "A"},
                 {4, Unit_X[2] + 3450, 11400, "A"}};
    for (const auto &r : rows) {
        Add_Pump_Button(Pump_Button::ON, r.index, QStringLiteral("ON"), r.l, r.t, 400, 250)
            ->setVisible(false);
        Add_Pump_Button(Pump_Button::OFF, r.index, QStringLiteral("OFF"), r.l + 420, r.t, 400, 250)
            ->setVisible(false);
        Add_Pump_Button(Pump_Button::SBY, r.index, QString::fromLatin1(r.sby), r.l + 840, r.t,
                        400, 250)
            ->setVisible(false);
    }
    Named_Label(QStringLiteral("Label36"), 1, QStringLiteral("Shaft Roll-over"), 14300, 1100,
                1200, 250, Qt::AlignLeft)
        ->setVisible(false);
    for (int k = 1; k <= 2; ++k) {
        const double X = Unit_X[k];
        // Not visible, yet coloured at each refresh from VRX_logicals, and its handler still
        // checks rights before it sends anything.
        auto *autoMode = Add_Button(QStringLiteral("AUTO_feed_pump"), k, QStringLiteral("A"),
                                    X + 2100, Pump_Top - 330, 300, 250);
        autoMode->setVisible(false);
        connect(autoMode, &QPushButton::clicked, this, [this, k] { AUTO_feed_pump_Click(k); });
        auto *remote = Add_Button(QStringLiteral("REMOTE_feed_control"), k, QStringLiteral("R"),
                                  X + 2420, Pump_Top - 330, 300, 250);
        remote->setVisible(false);
        connect(remote, &QPushButton::clicked, this, [this, k] { REMOTE_feed_control_Click(k); });
    }
    auto *feedPumps = Add_Button(QStringLiteral("Feed_Pump_cmd"), -1,
                                 QStringLiteral("Feed Pump Control"), 8000, 9900, 1700, 380);
    feedPumps->setVisible(false);
    connect(feedPumps, &QPushButton::clicked, this, [this] { Open_FEED_Pump_Control(this); });
    auto *scroll = Make_Control<QScrollBar>(c, QStringLiteral("HScroll3"));
    scroll->setOrientation(Qt::Horizontal);
    // HScroll3_Change divides by four, so this range of 0 to 1000 becomes 0 to 250 on the channel.
    scroll->setRange(0, 1000);
    Place_Twips(scroll, 8000, 10300, 1700, 250);
    scroll->setVisible(false);
    connect(scroll, &QScrollBar::valueChanged, this, [this](int v) { HScroll3_Change(v); });
    auto *external = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 0);
    Place_Twips(external, 12000, 10650, 500, 500);
    external->setVisible(false);
    // None of these numbers is in Table_F or Regulating_Valves, so this panel's own refresh does
    // not update them.
    for (int16_t n : {5, 8, 15, 16, 28, 40, 48, 49, 50, 52, 53, 405}) {
        auto *v = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), n);
        Place_Twips(v, 0, 0, 360, 300);
        v->setVisible(false);
    }
}

void Turbines_and_Aux_Steam::Collect_Controls()
{
    // Enthalpies, flows, the power frame and the Mollier button belong to advanced mode. Pressures
    // and temperatures of the same points are not listed and stay visible in both modes.
    for (const char *name : {"Mollier_Command", "Turbine_Power_frame", "Hsteam10", "Hsteam11",
                             "Hsteam12", "Hsteam13", "Hsteam_LP_out", "Fsteam10", "Fsteam11",
                             "Fsteam12", "Fsteam_LP_out", "Fsteam14", "Fsteam15", "Fsteam16"})
        m_advanced << Find(name);
    // The seven leaders drawn by Build_Power_And_Shaft, which would otherwise lead to a hidden
    // frame.
    for (int i = 0; i <= 6; ++i)
        m_advanced << Find("Line4", i);
    // Timer1_Timer uses the entries of m_feedAdvanced and m_neverShown without a null test,
    // whereas m_advanced is tested. A name added to the first two must therefore belong to a
    // control already built.
    for (int k = 1; k <= 2; ++k) {
        for (const char *name : {"P_main", "F_MF_recirc", "F_MF_aux", "F_main_feed", "F_aux_feed"})
            m_feedAdvanced << Find(name, k);
        m_neverShown << Find("F_main", k) << Find("F_MF", k);
        m_tripped[k] = Find_As<QLabel>("Tripped_lbl", k);
        m_feedPump[k] = Find_As<Pump>("Pump1", k);
    }
    for (int i = 0; i < 8; ++i) {
        m_stations[i] = Picture_Set(this, QString::fromLatin1(Stations[i].pictures));
        // Row 5 takes element 1 and row 6 element 2 of VV_pos_feed; the other labels are single
        // controls. The atomising station has no label, and its pointer is left alone.
        if (Stations[i].label)
            m_stationPos[i] = Find_As<QLabel>(Stations[i].label,
                                            i == 5 ? 1 : i == 6 ? 2 : -1);
    }
    // Row i of Regulating_Valves and row i of Bypass_Labels are joined here, so the refresh can
    // use one counter for valve, real and label.
    for (int i = 0; i < 13; ++i) {
        m_regValve[i] = Control<TamskValveV1_2>(this, QStringLiteral("valve"),
                                                Regulating_Valves[i].valve);
        if (Bypass_Labels[i].name)
            m_bypassLabel[i] = Find_As<QLabel>(Bypass_Labels[i].name, Bypass_Labels[i].index);
    }
    for (int i = 0; i < 40; ++i)
        m_tableF[i] = Valve(Table_F[i]);
}

void Turbines_and_Aux_Steam::Apply_Rights_And_Edition()
{
    // Step 2: the LNG edition's branch.
    for (const auto &[name, index] : {std::pair{"Label_LNG_Heater", -1},
                                      std::pair{"Arrow_image", 10}, std::pair{"steam_Line", 24}})
        LNG_Item(Find(name, index));
    // Step 3: the set-point scrolls of the panel's by-passes.
    for (int n : {23, 25, 28})
        Pot_Changed_2[n] = -1;
    // Step 4: what an operator alone sees.
    for (const char *name : {"BYPASS_IP", "BYPASS_875_35", "BYPASS_HP", "BYPASS_atom",
                             "BYPASS_875_150", "BYPASS_35_dump", "BYPASS_feed_1", "BYPASS_feed_2",
                             "AUX_LO_label", "SP_HP", "SP_875_150", "SP_IP", "SP_875_35",
                             "VV_pos_875_35_reg", "VV_pos_875_150_reg", "VV_pos_IP_reg",
                             "VV_pos_HP_reg", "VV_pos_dump_reg"})
        Operator_Only(Find(name));
    // These are arrays with one element per pump, so they are looked up with k, while the names
    // above are single controls.
    for (int k = 1; k <= 2; ++k) {
        for (const char *name : {"TLO_main_feed", "PLO_total_feed_pump", "VV_pos_feed",
                                 "VV_feed_aux_pos"})
            Operator_Only(Find(name, k));
    }
    // Only the label of pump 1 stays on the drawing.
    Set_Visible("RECIRC_label", 2, false);
    if (!Gate_Open(Operator_Gate::Operator)) {
        Set_Visible("REMOTE_feed_control", 1, false);
        Set_Visible("REMOTE_feed_control", 2, false);
    }
    // Step 5: the analogue channels of the regulating valves.
    for (int n : {6, 7, 8, 12, 13, 14, 15, 16})
        Pot_Changed[n] = -1;
}

// ---------------------------------------------------------------------------
// Placing

void Turbines_and_Aux_Steam::Form_Resize()
{
    // The left edge is the width of the menu panel, so the two stand side by side; a change of the
    // menu's width takes effect here at the next resize.
    Set_Left(this, Width_Of(Panel(QStringLiteral("Menus_form"))));
    Set_Top(this, Panel_Top());
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Turbines_and_Aux_Steam::Timer1_Timer()
{
    // Read once, so that all steps of one refresh agree on the mode even though several of them
    // use it.
    const bool advanced = Is_Set(Advanced_Mode);
    // Run at each refresh, so a change of units or of the air-ejector option appears without
    // reopening the panel.
    Show_Captions();                                                       // 1
    Clear_Popup_Closed_Flags();                                            // 2
    Set_Text("Shaft_rpm", -1, Format(R(80), QStringLiteral("##0")) + QStringLiteral(" rpm"));
    Show_Alarm_Group_Lamp(Find("Tsteam_LP_out"), 89);      // 3
    // 4: the shaft roll-over buttons (hidden).
    const bool rolling = STEAM_logicals[137] != 0;
    // Element 1 of the button arrays stands for the shaft roll-over. ON is green while rolling and
    // OFF light red when not, so one of the two is always lit.
    Colour("ONpump", 1, rolling ? RGB(0, 255, 0) : Grey);
    Colour("OFFpump", 1, rolling ? Grey : RGB(255, 128, 128));
    Colour("sbyPUMP", 1, STEAM_logicals[138] != 0 ? Yellow : Grey);
    Show_Advanced_Mode(advanced);                                          // 5
    Show_Throttles();                                                      // 6
    Set_BackColor(m_guardian, DO[1053] != 0 ? Yellow : Grey);             // 7
    Show_Steam_Path();                                                     // 8
    // 9: the pot-change flags of the panel's channels are acknowledged.
    for (int n : {25, 23, 28})
        Pot_Changed_2[n] = 0;
    // Together with the three above, these are the channels of rows 2 to 12 of Regulating_Valves.
    // Apply_Rights_And_Edition sets the same entries to -1 at loading, so a new regulating valve
    // has to be added to the lists in both methods.
    for (int n : {6, 7, 8, 12, 13, 14, 15, 16})
        Pot_Changed[n] = 0;
    Show_Feed_Pump_Indications();                                          // 10
    Show_Pump_State(this, 3, 6);                                           // 11
    Show_Pump_State(this, 4, 18);
    // 12: lamps, then the main feed pumps.
    for (int k = 1; k <= 2; ++k)
        Find_As<Value_Box>("PLO_total_feed_pump", k)->Show_Alarms();
    Find_As<Value_Box>("P_MF")->Show_Alarms();
    Find_As<Value_Box>("Z_DFT")->Show_Alarms();
    for (int k = 1; k <= 2; ++k) {
        const int16_t flow = int16_t(k == 1 ? 398 : 399);
        // The symbol runs on the pump's flow and not on a run signal. The flow must exceed 0.02: a
        // value of 0.01 shows the pump stopped, 0.03 shows it running.
        if (m_feedPump[k])
            m_feedPump[k]->setPumpOn(R(flow) > 0.02f);
        Set_Text("F_Feed_Pump", k,
                 Format(R(flow), QStringLiteral("##0.000")) + QStringLiteral(" kg/s"));
    }
    Show_Feed_Temperatures();                                              // 13
    for (QWidget *w : m_feedAdvanced)                                      // 14
        w->setVisible(advanced);
    // Hidden anew at each refresh, even though Show_De_Aerator writes their texts in advanced
    // mode.
    for (QWidget *w : m_neverShown)
        w->setVisible(false);
    Show_Reducing_Stations();                                              // 15
    Show_Regulating_Valves();                                              // 16
    Show_Pressures();                                                      // 17
    Show_De_Aerator(advanced);                                             // 18
    Show_Recirculation_Mirrors();                                          // 19
    Show_Pump_State(this, 0, 9);                                           // 20
    // Runs after Show_Recirculation_Mirrors. Valves 85 and 86 are in Table_F as well, so they are
    // refreshed by both steps from the same state.
    for (int i = 0; i < 40; ++i)                                           // 21
        Show_Valve_State(this, Table_F[i], Table_F[i], -1);
}

void Turbines_and_Aux_Steam::Show_Captions()
{
    Set_Text("Air_Ejector_Label", -1,
             Air_Ejector_Option != 0 ? QStringLiteral("To Main Air Ejectors")
                                     : QStringLiteral("To Aux Steam"));
    const bool si = Is_Set(SI_Units);
    // The MPa column needs both SI units and a Press_Factor of 0.5 or less. With SI on, a factor
    // of 0.1 gives MPa and 1.0 gives bar; with SI off the factor does not matter and psi is shown.
    const bool mpa = si && Press_Factor <= 0.5f;
    for (const Caption_Row &row : Unit_Captions)
        Set_Text(row.name, row.index,
                 QString::fromLatin1(!si ? row.imperial : mpa ? row.mpa : row.bar));
}

void Turbines_and_Aux_Steam::Show_Advanced_Mode(bool advanced)
{
    // Handled by name, as this button is not in m_advanced.
    Set_Visible("Steam_Calc_command", -1, advanced);
    for (QWidget *w : m_advanced)
        if (w)
            w->setVisible(advanced);
    // Nothing below is written outside advanced mode, so the hidden boxes keep their last texts,
    // and the bench flows stand still as well.
    if (!advanced)
        return;
    // Reals 797 to 800, in the order HP first and second stage, then LP first and second stage.
    for (int i = 0; i < 4; ++i)
        m_power[i]->setText(Format(R(int16_t(797 + i)), QStringLiteral("#####0.0"))
                            + QStringLiteral(" kW"));
    // The flows are scattered over STEAM_reals, so they are listed one by one. Note that the
    // exhaust (158) comes before the LP bleed (159), the reverse of the order in Points.
    const struct {
        const char *name;
        int16_t real;
    } flows[7] = {{"Fsteam10", 88},  {"Fsteam11", 89},  {"Fsteam12", 157}, {"Fsteam_LP_out", 158},
                  {"Fsteam14", 159}, {"Fsteam15", 296}, {"Fsteam16", 471}};
    for (const auto &f : flows)
        Set_Text(f.name, -1, F(f.real));
    const char *const enthalpies[5] = {"Hsteam10", "Hsteam11", "Hsteam12", "Hsteam13",
                                       "Hsteam_LP_out"};
    // Reals 65 to 69, in the row order of Points.
    for (int i = 0; i < 5; ++i)
        Set_Text(enthalpies[i], -1,
                 Format(R(int16_t(65 + i)), QStringLiteral("##0")) + QStringLiteral(" kJ/kg"));
    // The test bench's turbine flows follow the model's.
    const int16_t bench[5] = {88, 89, 157, 158, 159};
    // Fills Fsteam[10] to Fsteam[14]. Element 13 receives real 158, the LP exhaust, and element 14
    // real 159, the LP bleed, which agrees with the box name Fsteam14.
    for (int i = 0; i < 5; ++i)
        Bench().Fsteam[10 + i] = R(bench[i]);
}

void Turbines_and_Aux_Steam::Show_Throttles()
{
    // Real and valve must match rows 0 and 1 of Regulating_Valves: 289 with 81, 290 with 472.
    // Show_Regulating_Valves skips these rows, so this is where the manual throttles are
    // refreshed.
    update_green_VV(81, Valve(289), 289);
    update_green_VV(472, Valve(290), 290);
    // The ahead throttle is real 2 and the astern one real 1. The same value gives both the text
    // and the body colour, so they cannot disagree.
    Set_Text("VV_pos_throttle_ahead", -1, PCT(R(2)));
    if (auto *v = Valve(280))
        v->setBodyColour(Throttle_Ramp(R(2)));
    Set_Text("VV_pos_throttle_astern", -1, PCT(R(1)));
    if (auto *v = Valve(291))
        v->setBodyColour(Throttle_Ramp(R(1)));
}

void Turbines_and_Aux_Steam::Show_Steam_Path()
{
    Set_Text("Psteam6", -1, P(788));
    const char *const pressures[5] = {"Psteam10", "Psteam11", "Psteam12", "Psteam13", "Psteam14"};
    const char *const temperatures[5] = {"Tsteam10", "Tsteam11", "Tsteam12", "Tsteam13",
                                         "Tsteam_LP_out"};
    for (int i = 0; i < 5; ++i) {
        // Reals 60 to 64 for pressure and 70 to 74 for temperature. For i = 4 this is 64 into
        // Psteam14 and 74 into Tsteam_LP_out.
        Set_Text(pressures[i], -1, P(int16_t(60 + i)));
        Set_Text(temperatures[i], -1, T(int16_t(70 + i)));
    }
}

void Turbines_and_Aux_Steam::Show_Feed_Pump_Indications()
{
    // Asked at each refresh and not at loading, so the trip label follows a change of rights while
    // the panel is open.
    const bool operatorRights = Gate_Open(Operator_Gate::Operator);
    for (int k = 1; k <= 2; ++k) {
        Colour("REMOTE_feed_control", k,
               STEAM_logicals[122 + k] != 0 ? Yellow : Grey);
        // Logical 125 belongs to pump 1 and 126 to pump 2. Tripped_lbl_Click clears the same two,
        // so the offset has to stay equal in both methods.
        if (m_tripped[k])
            m_tripped[k]->setVisible(operatorRights && STEAM_logicals[124 + k] != 0);
        // Reals 344 and 345, written to a box that is never shown; the visible discharge pressure
        // P_main is filled by Show_Pressures from 346 and 347.
        Set_Text("P_main_out", k, P(int16_t(343 + k)));
        Colour("AUTO_feed_pump", k, VRX_logicals[60 + k] != 0 ? Yellow : Grey);
    }
}

void Turbines_and_Aux_Steam::Show_Feed_Temperatures()
{
    Set_Text("T_DFT", -1, T(309));
    Set_Text("T_HP_htr", -1, T(310));
    for (int k = 1; k <= 2; ++k) {
        // The box is used without a test, so it must have been built. The new text, from real 155
        // or 156, goes in before the alarm state is shown.
        auto *box = Find_As<Value_Box>("TLO_main_feed", k);
        box->setText(T(int16_t(154 + k)));
        box->Show_Alarms();
    }
    // Show_Steam_Path has already written this box from real 71. A different real here would win,
    // as this step runs later.
    Set_Text("Tsteam11", -1, T(71));
}

void Turbines_and_Aux_Steam::Show_Reducing_Stations()
{
    for (int i = 0; i < 8; ++i) {
        // One index serves both the label and update_regulator. For the HP regulator, row 3, that
        // is real 370.
        const int16_t k = Stations[i].position;
        if (m_stationPos[i])
            m_stationPos[i]->setText(PCT(R(k)));
        Picture_Set &s = m_stations[i];
        // The four pictures are steps of one symbol, passed in the order 0 to 3 in which
        // Add_Reducing_Station made them.
        update_regulator(k, s.Element(0), s.Element(1), s.Element(2), s.Element(3));
    }
}

void Turbines_and_Aux_Steam::Show_Regulating_Valves()
{
    // 289 and 290 are the throttles of step 6; the by-pass labels follow
    // their valves, the auxiliary feed positions come first.
    for (int i = 2; i < 13; ++i) {
        // For i = 6 this is valve 93 with real 371, whose label is BYPASS_HP.
        const Regulating_Valve &r = Regulating_Valves[i];
        const bool labelFirst = r.valve == 82 || r.valve == 121;
        if (labelFirst && m_bypassLabel[i])
            m_bypassLabel[i]->setText(PCT(R(r.real)));
        update_green_VV(r.real, m_regValve[i], r.valve);
        if (!labelFirst && m_bypassLabel[i])
            m_bypassLabel[i]->setText(PCT(R(r.real)));
    }
}

void Turbines_and_Aux_Steam::Show_Pressures()
{
    // Reals 486 and 487, one for each feed pump's lube oil.
    for (int k = 1; k <= 2; ++k)
        Set_Text("PLO_total_feed_pump", k, P(int16_t(485 + k)));
    const struct {
        const char *name;
        int index;
        int16_t real;
    } rows[] = {{"P_aux_feed_out", -1, 362}, {"Psteam11", -1, 61},      {"Psteam12", -1, 62},
                {"P_MF", -1, 342},           {"P_AF", -1, 343},          {"P_150", -1, 380},
                {"P_875_desup_OUT", -1, 381}, {"P_HP_reg_IN", -1, 382},  {"P_IP_reg_IN", -1, 383},
                {"P_35", -1, 384},           {"P_Atom", -1, 385},        {"P_main", 1, 346},
                {"P_main", 2, 347}};
    // Psteam11 and Psteam12 are also written by Show_Steam_Path from the same reals 61 and 62, so
    // a change of either has to be made in both methods.
    for (const auto &r : rows)
        Set_Text(r.name, r.index, P(r.real));
}

void Turbines_and_Aux_Steam::Show_De_Aerator(bool advanced)
{
    // The real is in inches. With SI units it is multiplied by 25.4 and shown in millimetres, so
    // 2.0 in becomes 50.8 mm. The bar below uses the inches in either case.
    const float level = R(451);
    Set_Text("Z_DFT", -1,
             Is_Set(SI_Units) ? Value_Text(level * 25.4f, QStringLiteral("###0.0"),
                                           QStringLiteral(" mm"))
                              : Value_Text(level, QStringLiteral("###0.0"), QStringLiteral(" in")));
    if (advanced) {
        const struct {
            const char *name;
            int16_t first;
        } flows[] = {{"F_main", 348},      {"F_MF", 350},       {"F_MF_recirc", 352},
                     {"F_MF_aux", 354},    {"F_main_feed", 358}, {"F_aux_feed", 360}};
        // first is pump 1's real and the next one pump 2's: F_MF_recirc takes 352 and 353. Reals
        // 356 and 357 are left out, as they are the positions of the auxiliary feed valves.
        for (const auto &f : flows)
            for (int k = 1; k <= 2; ++k)
                Set_Text(f.name, k, F(int16_t(f.first + k - 1)));
    }
    // The level bar: -35 in empty, +35 in full.
    int L = Nearest_In((level + 35.0) * 100.0 / 70.0, 0, 100);
    // The bar gets whole percent: a level of 0 gives 35 * 100 / 70 = 50, and 14 gives 49 * 100 /
    // 70 = 70.
    if (auto *bar = Valve(44))
        bar->setLevel(L);
}

void Turbines_and_Aux_Steam::Show_Recirculation_Mirrors()
{
    // The hidden model valves 85 and 86 are refreshed first, then their state is carried over to
    // 54 and 55.
    Show_Valve_State(this, 85, 85, -1);
    Show_Valve_State(this, 86, 86, -1);
    for (const auto &[mirror, valve] : {std::pair{54, 85}, std::pair{55, 86}}) {
        auto *v = Valve(mirror);
        if (!v)
            continue;
        // Between its ends the symbol keeps what it showed.
        if (Status_Code[valve] == 3) {
            // Both halves of the symbol are set together, so the mirror is shown either fully open
            // (code 3) or fully shut (code 0). Any other code leaves it as it was.
            v->setOpenTopLeft(true);
            v->setOpenBtmRight(true);
        } else if (Status_Code[valve] == 0) {
            v->setOpenTopLeft(false);
            v->setOpenBtmRight(false);
        }
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Turbines_and_Aux_Steam::valve_Event9(int16_t n)
{
    // Tested before anything else, so a station without control does not even close a pop-up that
    // is open.
    if (!Control_PC_Allowed())
        return;
    // Open valve pop-ups are closed before the valve is looked at. A click on a display-only
    // valve, or one refused for lack of rights, therefore still removes the previous pop-up, which
    // would otherwise go on standing for another valve.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    if (Display_Only(n))
        return;
    // Main steam header 74, the desuperheater link 79 and the feed pump turbines' supply 94 need
    // operator rights.
    if ((n == 74 || n == 79 || n == 94) && !Gate_Open(Operator_Gate::Operator))
        return;
    if ((n == 100 || n == 101) && !Gate_Open(Operator_Gate::Trainer))
        return;
    // The two throttle control valves share one window, which is unloaded first so that it opens
    // afresh. This test comes before the table search; neither valve has a row there.
    if (n == 280 || n == 291) {
        Unload_Panel(QStringLiteral("Valve_Control_Throttling"));
        Open_Valve_Control_Throttling();
        return;
    }
    if (const Regulating_Valve *r = Regulating_Valve_Of(n)) {
        // Channel and real are handed over through globals, so they must be set before the pop-up
        // is opened.
        Pot_Channel = r->channel;
        Pot_Real_Index = r->real;
        Open_Valve_Control_POTS(this, n);
        return;
    }
    // The selection comes first, because Open_Valve_Control is not given the valve's number.
    Select_Valve(n);
    Open_Valve_Control(this);
}

void Turbines_and_Aux_Steam::Pump1_Click(int i)
{
    if (i == 0) {
        // The emergency feed pump's pop-up with its standby button.
        Pump_Symbol_Click(9, -1, true, false);
        return;
    }
    // The general pump pop-up is closed before a window of the feed pumps' own is opened, so that
    // the two do not stand side by side for different pumps.
    Unload_Panel(QStringLiteral("Pump_Control"));
    if (i == 3 || i == 4) {
        // The hand-over is made as for the pump pop-up, though the aux LO
        // window does not use it.
        Popup_Pump = i == 3 ? 6 : 18;
        Popup_Pump_2 = -1;
        Popup_Pump_SBY = -1;
        Popup_Pump_2_SBY = 0;
        Open_Feed_Pump_Aux_LO(this);
    } else if (i == 1 || i == 2) {
        // Both feed pumps open the same window, and the pump that was clicked is not passed on.
        Open_FEED_Pump_Control(this);
    }
}

void Turbines_and_Aux_Steam::AUTO_guardian_VV_Click()
{
    // Set before the input is sent, as in the other handlers for buttons that leave the operator
    // on this panel.
    Refocus_Pending = true;
    Send_PC_Digital_Input(304);
}

void Turbines_and_Aux_Steam::Tripped_lbl_Click(int i)
{
    // A trip can be cleared from this label in the part-task trainer alone, and for indices 1 and
    // 2 only. Elsewhere the label just shows the state.
    if (!Is_Set(Part_Task_Trainer) || (i != 1 && i != 2))
        return;
    // Writes 0 to logical 125 or 126, the same ones that make the label visible, so it disappears
    // at the refresh after the logical has changed.
    Send_STEAM_Logical(int16_t(124 + i), 0);
}

void Turbines_and_Aux_Steam::AUTO_feed_pump_Click(int i)
{
    if ((i != 1 && i != 2) || !Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    // Input 23 for pump 1 and 120 for pump 2. The numbers are unrelated, so the index test above
    // is needed: any other index would fall to pump 2.
    Send_PC_Digital_Input(i == 1 ? 23 : 120);
}

void Turbines_and_Aux_Steam::REMOTE_feed_control_Click(int i)
{
    // Remote control needs trainer rights, where the automatic button needs an operator's and a
    // station with control.
    if ((i != 1 && i != 2) || !Gate_Open(Operator_Gate::Trainer))
        return;
    Send_PC_Digital_Input(i == 1 ? 356 : 357);
}

void Turbines_and_Aux_Steam::HScroll3_Change(int value)
{
    // Dividing by 4.0 keeps the fraction for the rounding: 500 gives 125 and 1000 gives 250, while
    // an integer division would cut the value off before nearest sees it.
    Send_AI(8, int16_t(nearest(value / 4.0)));
}

void Turbines_and_Aux_Steam::SP_Click(int16_t alarm)
{
    // The four set-point buttons share this handler and differ only in the alarm number, 256 to
    // 259, which is the third argument.
    Refocus_Pending = true;
    Open_Alarm_Set_Point(0, 0, alarm, 0);
}

void Turbines_and_Aux_Steam::Command1_Click()
{
    // The condensate panel's name comes from a function, while the other buttons of the row give a
    // fixed name. Navigation::Switch is used for all five.
    Navigate(Condensate_Panel(), Navigation::Switch);
}

void Turbines_and_Aux_Steam::Command2_Click()
{
    Navigate(QStringLiteral("Stbd_Boiler"), Navigation::Switch);
}

void Turbines_and_Aux_Steam::Command3_Click()
{
    Navigate(QStringLiteral("Stm_Stm_Generator"), Navigation::Switch);
}

void Turbines_and_Aux_Steam::Command4_Click()
{
    Navigate(QStringLiteral("Port_Boiler"), Navigation::Switch);
}

void Turbines_and_Aux_Steam::Command5_Click()
{
    Navigate(QStringLiteral("Distil"), Navigation::Switch);
}

void Turbines_and_Aux_Steam::Mollier_Command_Click()
{
    Refocus_Pending = true;
    // Opened beside this panel and not in its place, so the steam state stays in view.
    Navigate(QStringLiteral("Mollier"), Navigation::Beside);
}

void Turbines_and_Aux_Steam::Steam_Calc_command_Click()
{
    Refocus_Pending = true;
    Open_Steam_Calculator(this);
}

int16_t Turbines_and_Aux_Steam::Pump_Button_Input(Pump_Button button, int index) const
{
    // Element 1 is the shaft roll-over, which is no pump and has no entry in Pump_Numbers here, so
    // its inputs are given below. All other elements go to the base.
    if (index != 1)
        return Mimic_Panel::Pump_Button_Input(button, index);
    // OFF gives input 291 and standby 292; ON leaves the switch and returns 0. With no default
    // label, the compiler can warn when a button is added to the enumeration.
    switch (button) {
    case Pump_Button::OFF:
        return 291;
    case Pump_Button::SBY:
        return 292;
    case Pump_Button::ON:
        break;
    }
    return 0;
}
