/*
 * Draws the main condenser with its sea-water and condensate pipes and keeps the picture up to
 * date from the plant arrays. Form_Load builds the drawing, boxes and buttons as named and
 * numbered controls; the refresh later finds them by those names and numbers, so both sides must
 * agree. First_Valve and the Pumps table turn a symbol's index into a model number. Timer1 reads
 * STEAM_reals, converts to the chosen units and updates texts, scoop, hotwell, pumps and valves,
 * while clicks go to the shared valve and pump handlers or to another panel.
 */
#include "Main_Condenser.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The sea and the hull line run across this whole width.
constexpr double W = Main_Condenser::Form_Width;

constexpr int32_t Sea = RGB(0, 140, 70);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int32_t Shell_Fill = RGB(228, 228, 228);
constexpr int32_t Sea_Fill = RGB(190, 225, 215);
constexpr int32_t Hull = RGB(64, 64, 64);
constexpr int Pipe = 3;

constexpr double Box_W = 1150;
constexpr double Box_H = 285;
constexpr double Font = 8;

// Where the plant is drawn (design twips): the hull, the suction main, the
// circulating pumps' axis, the condenser's inlet main and outlet line.
constexpr double Hull_Y = 10500;
// Y grows downwards, so the suction main at 9200 lies above the hull at 10500, and the pumps'
// discharge at 6600 lies higher still: sea water climbs the drawing from hull to condenser.
constexpr double Suction_Y = 9200;
constexpr double Circ_Discharge_Y = 6600;
// The pumps' discharge main ends here and the pipe from the scoop rises here; the scoop, its
// marks, its screw and the OPEN / CLOSE button are placed from it too. Moving it moves all of
// those, but not the condenser's water box, which has its own fixed place at 6300.
constexpr double Inlet_X = 6000;
constexpr double Outlet_X = 15600;

// Pumps by symbol: the main circulating pumps 2 and 14, the condensate pumps
// 23 and 24.
constexpr int16_t Pumps[4] = {2, 14, 23, 24};

// Added to a symbol's index to get the valve number, both on a click and at the refresh: symbol 5
// is valve 265. The table below leaves out 8 and 9, for which no symbol is drawn (valve 269 is
// worked by the OPEN / CLOSE button), and 18, which stays hidden.
constexpr int First_Valve = 260;
// The symbols of valves 260 + i, in the order the refresh draws them.
constexpr int Valve_Symbols[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};

// The flows: circulating water (the pumps') and scoop water, kg/s.
QString Flow(float kgPerSecond)
{
    if (Is_Set(SI_Units))
        return Value_Text(Flow_Factor * kgPerSecond, QStringLiteral("###0"), Flow_Unit);
    // Dividing by 3600 turns an hourly figure into one per second, so outside SI units Flow_Factor
    // has to give pounds per hour. 100 kg/s is about 793,700 lb/h and shows as 220 lb/s.
    return Value_Text(Flow_Factor * kgPerSecond / 3600, QStringLiteral("###0"),
                      QStringLiteral(" lb/s"));
}

void Set_Text(QWidget *w, const char *name, const QString &text)
{
    // A name without a box is passed over silently, so a box renamed in Build_Boxes but not in
    // Show_Values simply stops being updated.
    if (auto *b = Control<Value_Box>(w, QString::fromLatin1(name)))
        b->setText(text);
}

} // namespace

Main_Condenser::Main_Condenser()
    : Mimic_Panel(QStringLiteral("Main_Condenser"), QStringLiteral("Main Condenser"),
                  Refresh_Interval, Form_Width, Form_Height)
{}

// Takes an absolute pressure in bar, scales it to inches of mercury and takes off one bar's worth,
// so 1 bar reads 0 and a vacuum reads negative. For 0.05 bar, 1.476 - 29.527 gives -28.1 inHg, or,
// times 25.4, -712 mmHg.
QString Main_Condenser::Gauge_Pressure_Text(float bar)
{
    const double g = double(bar) * 29.527 - 29.527;
    if (Is_Set(SI_Units))
        return Value_Text(g * 25.4, QStringLiteral("##0"), QStringLiteral(" mmHg"));
    return Value_Text(g, QStringLiteral("##0.0"), QStringLiteral(" inHg"));
}

// The unit is told from the size of Press_Factor and not from SI_Units: about 14.5 means psi, 1
// means bar and 0.1 means MPa, with the limits 10 and 0.5 lying between them. The larger the unit,
// the more decimals: 0.05 bar shows as 0.7 psi, 0.05 bar or 0.005 MPa.
QString Main_Condenser::Absolute_Pressure_Text(float bar)
{
    // In single, as the factor and the value are.
    const float w = Press_Factor * bar;
    QString text;
    if (Press_Factor > 10)
        text = Value_Text(w, QStringLiteral("####0.0"), QStringLiteral(" psi"));
    else if (Press_Factor > 0.5f)
        text = Value_Text(w, QStringLiteral("####0.00"), QStringLiteral(" bar"));
    else
        text = Value_Text(w, QStringLiteral("####0.000"), QStringLiteral(" MPa"));
    return text.trimmed();
}

// ---------------------------------------------------------------------------
// Building

QLabel *Main_Condenser::Add_Caption(const QString &text, double l, double t, double w,
                                Qt::Alignment align)
{
    // m_caption also numbers the labels that Build_Drawing and Build_Condensate make directly
    // under this name, which keeps the indexes distinct. Further Caption_label controls must take
    // their index from it as well.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, 255, Font, true, align);
    label->setWordWrap(true);
    return label;
}

// The points are x, y pairs in design twips, joined in the order given. m_sea is a member so that
// the Sea_line numbering carries on from one call to the next.
void Main_Condenser::Sea_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Sea_line"), m_sea, Sea, Pipe, points);
}

void Main_Condenser::Water_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Line1"), m_water, Water, Pipe, points);
}

// Here i is the symbol's index, not the valve number; valve_Click adds the 260. The lambda keeps
// its own copy of i because the click comes long after this call has returned.
void Main_Condenser::Add_Valve(int i, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, i, x, y, vertical);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, i] { valve_Click(i); });
}

// The builders come first because the steps after them look controls up by name: valves 5 and 7
// (the circulating pumps' discharge valves), the ship speed box with its label, and the scoop's
// button must exist by then.
void Main_Condenser::Form_Load()
{
    Build_Drawing();
    Build_Sea_Water();
    Build_Condensate();
    Build_Boxes();
    Build_Buttons();
    Make_dummybox();

    // Load steps 1 to 3; the colours follow in the framework's load.
    for (int i : {5, 7})
        Set_Property_By_Number(Control<TamskValveV1_2>(this, QStringLiteral("valve"), i), 6,
                               true);
    for (const char *name : {"Sea_label", "Vship", "Command1"})
        Operator_Only(Control<QWidget>(this, QString::fromLatin1(name)));
    // An index of -1 stands for a control without one, and a control that is not found is skipped.
    // Valve 18 and Shape26 were already hidden when they were built; the two R_line runs are
    // hidden here.
    for (const auto &[name, index] : {std::pair{"valve", 18}, std::pair{"R_line", 1},
                                      std::pair{"R_line", 2}, std::pair{"Shape26", -1}}) {
        if (auto *w = Control<QWidget>(this, QString::fromLatin1(name), index))
            w->setVisible(false);
    }
}

void Main_Condenser::Build_Drawing()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Title_label"), -1, Caption(), 6300, 60, 4300, 450, 15,
                  true, Qt::AlignCenter);
    // The sea under the hull.
    Shape *sea = Drawing_Shape(c, QStringLiteral("Sea_shape"), -1, Shape::Rectangle, Sea_Fill,
                               0, Hull_Y, W, Form_Height - Hull_Y);
    sea->setBorderStyle(Shape::BorderNone);
    auto *hull = Make_Control<Line>(c, QStringLiteral("Hull_line"));
    hull->setBorderColor(Hull);
    hull->setBorderWidth(4);
    hull->setEnds(0, Hull_Y, W, Hull_Y);

    // The LP turbine exhausting into the condenser; the condenser with its
    // water boxes, tubes and hotwell.
    auto vessel = [&](int k, int kind, double l, double t, double w, double h, int32_t fill) {
        Shape *s = Drawing_Shape(c, QStringLiteral("Vessel_shape"), k, kind, fill, l, t, w, h);
        s->setBorderWidth(2);
        return s;
    };
    // The pieces share edges, so moving one means moving its neighbours: the turbine ends at 1800,
    // the exhaust neck at 2200, the shell at 5400, where the hotwell starts. Sideways, the inlet
    // water box meets the shell at 6800 and the outlet water box meets it at 13000.
    vessel(0, Shape::RoundedRectangle, 7300, 700, 4400, 1100, Vessel_Fill);
    vessel(1, Shape::Rectangle, 7900, 1800, 3200, 400, Vessel_Fill);
    vessel(2, Shape::RoundedRectangle, 6800, 2200, 6200, 3200, Shell_Fill);
    vessel(3, Shape::RoundedRectangle, 6300, 2400, 500, 2800, Vessel_Fill);
    vessel(4, Shape::RoundedRectangle, 13000, 2400, 500, 2800, Vessel_Fill);
    // Six tubes 400 apart, from 2700 down to 4700, each reaching from water box to water box. They
    // have the sea colour because the circulating water runs through them.
    for (int k = 0; k < 6; ++k) {
        auto *tube = Make_Control<Line>(c, QStringLiteral("Tube_line"), k);
        tube->setBorderColor(Sea);
        tube->setEnds(6800, 2700 + 400 * k, 13000, 2700 + 400 * k);
    }
    for (const auto &[text, l, t, w, fill] :
         {std::tuple{"LP Turbine", 7300.0, 1050.0, 4400.0, Vessel_Fill},
          std::tuple{"Main Condenser", 8400.0, 2280.0, 3000.0, Shell_Fill}}) {
        QLabel *label = Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++,
                                      QString::fromLatin1(text), l, t, w, 330, 10, true,
                                      Qt::AlignCenter);
        // Each label gets the fill of the shape behind it, so it does not stand out as a box of
        // another colour.
        Set_BackColor(label, fill);
    }
    // A valve control switched to its tank form serves as the level display. Timer1 finds it by
    // this name and hands it the level as a percentage.
    auto *hotwell = Make_Control<TamskValveV1_2>(c, QStringLiteral("Hotwell_tank"));
    hotwell->setValveType(TamskValveV1_2::Tank);
    hotwell->setFluidColour(RGB(0, 128, 255));
    Place_Twips(hotwell, 9000, 5400, 1800, 700);
    Add_Caption(QStringLiteral("Hotwell"), 7950, 5600, 1000, Qt::AlignRight | Qt::AlignVCenter);

    // Drawn and never shown.
    Shape *s26 = Drawing_Shape(c, QStringLiteral("Shape26"), -1, Shape::Rectangle, Vessel_Fill,
                               13600, 6200, 600, 300);
    s26->setVisible(false);
}

void Main_Condenser::Build_Sea_Water()
{
    QWidget *c = TamskStretch1;
    // The sea suctions into the suction main, the bilge injection off it.
    Sea_Pipe({1200, Suction_Y, 5500, Suction_Y});
    // Each suction has two valves in series between hull and main: 260 then 261 for the high one,
    // 262 then 263 for the low one. The caption has its own left edge because it is not centred on
    // the pipe in the same way for both.
    const struct {
        double x;
        int lower, upper;
        const char *label;
        double label_left;
    } suctions[2] = {{1200, 0, 1, "High Suction", 300}, {2700, 2, 3, "Low Suction", 2150}};
    for (const auto &s : suctions) {
        Sea_Pipe({s.x, Hull_Y, s.x, Suction_Y});
        Add_Valve(s.lower, s.x, 10050, true);
        Add_Valve(s.upper, s.x, 9600, true);
        Add_Caption(QString::fromLatin1(s.label), s.label_left, 8800, 1300, Qt::AlignCenter);
    }
    // The branch with valve 277 meets the suction main at x 3500, ahead of both circulating pumps
    // at 4300 and 5500, so either pump can draw through it.
    Sea_Pipe({3500, Suction_Y, 3500, 7900});
    Add_Valve(17, 3500, 8600, true);
    Add_Caption(QStringLiteral("Bilge Injection"), 2750, 7600, 1500, Qt::AlignCenter);

    // The main circulating pumps, each between its suction and discharge
    // valve, into the condenser's inlet main.
    const double pump_x[2] = {4300, 5500};
    // Suction valves are 4 + 2k and discharge valves 5 + 2k, so the first pump stands between 264
    // and 265 and the second between 266 and 267. The pipe breaks off from 8500 to 7900 to make
    // room for the 600-twip symbol, which the offset of 300 centres on x.
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        Sea_Pipe({x, Suction_Y, x, 8500});
        Sea_Pipe({x, 7900, x, Circ_Discharge_Y});
        Add_Valve(4 + 2 * k, x, 8850, true);
        Add_Valve(5 + 2 * k, x, 7300, true);
        auto *pump = Make_Control<Pump>(c, QStringLiteral("Pump1"), k);
        Place_Twips(pump, x - 300, 7900, 600, 600);
        Add_Caption(k == 0 ? QStringLiteral("#1") : QStringLiteral("#2"), x - 650, 8080, 320,
                Qt::AlignRight | Qt::AlignVCenter);
    }
    Add_Caption(QStringLiteral("Main Circ Pumps"), 4050, 9330, 1700, Qt::AlignCenter);
    // Joins both pumps' discharges and ends on the pipe that rises from the scoop, so pumps and
    // scoop feed the same inlet water box.
    Sea_Pipe({4300, Circ_Discharge_Y, Inlet_X, Circ_Discharge_Y});

    // The scoop: the inlet main from the hull straight into the inlet water
    // box; the scoop slides between its closed and open marks, worked by
    // its screw.
    Sea_Pipe({Inlet_X, Hull_Y, Inlet_X, 4800, 6300, 4800});
    // An unfilled dotted outline of the scoop's own size. The two marks are more than decoration:
    // Show_Scoop reads their places as the ends of the scoop's travel, so moving a mark changes
    // the travel.
    auto mark = [&](const char *name, double left) {
        Shape *s = Drawing_Shape(c, QString::fromLatin1(name), -1, Shape::Rectangle, Sea_Fill,
                                 left, Hull_Y - 90, 600, 180);
        s->setFillStyle(Shape::FillTransparent);
        s->setBorderStyle(Shape::BorderDot);
        return s;
    };
    Scoop_closed = mark("Scoop_closed", Inlet_X - 300);
    Scoop_open = mark("Scoop_open", Inlet_X + 450);
    Scoop = Drawing_Shape(c, QStringLiteral("Scoop"), -1, Shape::Rectangle, Hull, Inlet_X - 300,
                          Hull_Y - 90, 600, 180);
    // Starts at 7150, which leaves 100 twips beside the fully open scoop, whose right edge is then
    // at 6450 + 600 = 7050.
    Screw = Drawing_Shape(c, QStringLiteral("Screw"), -1, Shape::Rectangle, Hull, Inlet_X + 1150,
                          Hull_Y - 90, 1900, 180);
    // The opaque back lets the grey show between the hatch lines. Show_Scoop later changes only
    // the direction of the hatching.
    Screw->setBackStyle(Shape::BackOpaque);
    Screw->setBackColor(RGB(200, 200, 200));
    Screw->setFillStyle(Shape::FillUpwardDiagonal);
    Add_Caption(QStringLiteral("Scoop"), Inlet_X - 450, Hull_Y + 150, 900, Qt::AlignCenter);

    // Out of the outlet water box overboard.
    Sea_Pipe({13500, 4800, Outlet_X, 4800, Outlet_X, Hull_Y});
    Add_Valve(16, Outlet_X, 7800, true);
    Add_Caption(QStringLiteral("Overboard"), Outlet_X + 180, 7680, 1100);
    // Drawn and never shown: valve 278 and a second outlet run.
    auto *spare = Drawing_Valve(c, 18, Outlet_X, 9300, true);
    // Made with Drawing_Valve and not Add_Valve, so no click is connected to it, and with 18
    // missing from Valve_Symbols the refresh passes it by as well.
    spare->setVisible(false);
    // Numbering starts at 1, and three points make two runs: these are the R_line 1 and 2 that
    // Form_Load hides. A longer line would need more entries in that list.
    int r = 1;
    Drawing_Pipe(c, QStringLiteral("R_line"), r, Sea, Pipe,
                 {13500, 3000, 14800, 3000, 14800, 4800});
}

void Main_Condenser::Build_Condensate()
{
    // The hotwell to the condensate pumps, each between its suction and
    // discharge valve, and their discharge through valves 274 and 275.
    Water_Pipe({9900, 6100, 9900, 6600});
    Water_Pipe({8700, 6600, 11100, 6600});
    const double pump_x[2] = {8700, 11100};
    // The condensate pumps are symbols 2 and 3, following on from the circulating pumps so that
    // the index fits the Pumps table. Unlike the sea side, the valves are numbered suctions first:
    // 270 and 272 belong to the first pump, 271 and 273 to the second.
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        Water_Pipe({x, 6600, x, 7400});
        Water_Pipe({x, 8000, x, 8900});
        Add_Valve(10 + k, x, 7000, true);
        Add_Valve(12 + k, x, 8450, true);
        auto *pump = Make_Control<Pump>(TamskStretch1, QStringLiteral("Pump1"), 2 + k);
        Place_Twips(pump, x - 300, 7400, 600, 600);
    }
    QLabel *pumps = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  QStringLiteral("Condensate Pumps"), 9150, 7460, 1500, 480, Font,
                                  true, Qt::AlignCenter);
    pumps->setWordWrap(true);
    Add_Caption(QStringLiteral("No 1"), 7800, 7580, 550, Qt::AlignRight | Qt::AlignVCenter);
    Add_Caption(QStringLiteral("No 2"), 11550, 7580, 550);
    // The second pump joins this line at 11100, ahead of the valves at 11900 and 12700, so 274 and
    // 275 in series carry the discharge of both pumps.
    Water_Pipe({8700, 8900, 13300, 8900});
    Add_Valve(14, 11900, 8900, false);
    Add_Valve(15, 12700, 8900, false);
    Add_Caption(QStringLiteral("To Condensate System"), 13400, 8780, 2000);

    // Connects all four pumps, including the two that Build_Sea_Water made, and uses each one as
    // soon as it is looked up. Build_Sea_Water therefore has to run before this method.
    for (int i = 0; i < 4; ++i) {
        auto *pump = Control<Pump>(this, QStringLiteral("Pump1"), i);
        pump->setCursor(Qt::PointingHandCursor);
        connect(pump, &Pump::Click, this, [this](int index) { Pump1_Click(index); });
    }
}

void Main_Condenser::Build_Boxes()
{
    QWidget *c = TamskStretch1;
    const struct {
        const char *name;
        double left, top;
        const char *tip;
    } boxes[] = {
        {"Tsteam14", 11850, 1350, "LP turbine exhaust temperature"},
        {"Pactual3", 14050, 2600, "Condenser absolute pressure"},
        {"Pactual3_Hg", 14050, 3300, "Condenser vacuum"},
        {"T_hotwell", 11000, 5500, "Hotwell temperature"},
        {"Z_hotwell", 11000, 5850, "Hotwell level"},
        {"Pcirc_water", 6150, 5900, "Circulating water pressure"},
        {"Fwater3", 6150, 6250, "Circulating water flow"},
        {"F_scoop", 6150, 9700, "Scoop flow"},
        {"Tsea", 1450, 1080, "Sea temperature"},
        {"Vship", 1450, 1430, "Ship speed"},
    };
    // The name is the key to a box: Show_Values writes by it, and Timer1 uses it to show alarms
    // and to hide the flows. The order of the table matters to neither.
    for (const auto &b : boxes) {
        Value_Box *box = Add_Value_Box(QString::fromLatin1(b.name), -1, b.left, b.top, Box_W,
                                       Box_H);
        box->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(box, Font);
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QString::fromLatin1(b.tip));
    }
    // Timer1 calls Show_Alarms for exactly these three boxes. Another box given limits here has to
    // be added to that list too.
    Control<Value_Box>(this, QStringLiteral("Pactual3_Hg"))->Set_Alarms(0, 0, 91, 0);
    Control<Value_Box>(this, QStringLiteral("Pcirc_water"))->Set_Alarms(0, 0, 97, 0);
    Control<Value_Box>(this, QStringLiteral("Z_hotwell"))->Set_Alarms(0, 92, 0, 0);
    const struct {
        const char *name, *text;
        double left, top;
    } labels[] = {{"Abs_label", "Abs Press", 14050, 2330},
                  {"Gauge_label", "Gauge Press", 14050, 3030},
                  {"Tsea_label", "Sea Temp", 300, 1100},
                  {"Sea_label", "Sea Speed", 300, 1450}};
    for (const auto &l : labels)
        Drawing_Label(c, QString::fromLatin1(l.name), -1, QString::fromLatin1(l.text), l.left,
                      l.top, 1150, 255, Font, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void Main_Condenser::Build_Buttons()
{
    QPushButton *condensate = Add_Button(QStringLiteral("Command3"), -1,
                                         QStringLiteral("Conden- sate"), 300, 300, 1300, 450);
    // The scoop's OPEN / CLOSE under its screw, where a trainee looks for it.
    QPushButton *open = Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("OPEN / CLOSE"),
                                   Inlet_X + 1350, Hull_Y + 300, 1400, 450);
    for (QPushButton *b : {condensate, open}) {
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
    }
    connect(condensate, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(open, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// ---------------------------------------------------------------------------
// Handlers

void Main_Condenser::valve_Click(int i)
{
    Valve_Symbol_Click(int16_t(First_Valve + i));
}

void Main_Condenser::Pump1_Click(int i)
{
    // The index is checked before it is used on the four-element Pumps table. Symbol 1 gives pump
    // 14, symbol 3 gives pump 24.
    if (i >= 0 && i < 4)
        Pump_Symbol_Click(Pumps[i], -1, true, false);
}

// The scoop is worked as valve 269, which has no symbol on this panel. The button stands in for
// one: it selects the valve first and then opens the valve control.
void Main_Condenser::Command1_Click()
{
    Refocus_Pending = true;
    Select_Valve(269);
    Open_Valve_Control(this);
}

void Main_Condenser::Command3_Click()
{
    Navigate(Condensate_Panel(), Navigation::Switch);
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Main_Condenser::Timer1_Timer()
{
    Refocus();                                                        // 1
    Clear_Popup_Closed_Flags();
    const bool advanced = Is_Set(Advanced_Mode);                      // 2
    // Show_Values goes on writing both flows while they are hidden, so they are up to date as soon
    // as Advanced_Mode makes them visible.
    Control<QWidget>(this, QStringLiteral("Fwater3"))->setVisible(advanced);
    Control<QWidget>(this, QStringLiteral("F_scoop"))->setVisible(advanced);
    for (const char *name : {"Pactual3_Hg", "Pcirc_water", "Z_hotwell"}) // 3
        Control<Value_Box>(this, QString::fromLatin1(name))->Show_Alarms();
    Show_Scoop();                                                     // 4, 5
    Show_Values();                                                    // 6
    // A level of 8 inches counts as a full tank: 4 gives 50, while 10 would give 125 and is held
    // at 100.
    if (auto *hotwell = Control<TamskValveV1_2>(this, QStringLiteral("Hotwell_tank"))) // 7
        Set_Property_By_Number(hotwell, 10,
                               Nearest_In(double(STEAM_reals[465]) * 100 / 8, 0, 100));
    // The first number is the symbol's index on this panel, the second the pump's number in the
    // model, as in Pump1_Click.
    for (int i = 0; i < 4; ++i)                                       // 8
        Show_Pump_State(this, i, Pumps[i]);
    for (int i : Valve_Symbols)                                       // 9
        Show_Valve_State(this, int16_t(First_Valve + i), i, -1);
}

void Main_Condenser::Show_Scoop()
{
    // The screw's hatching turns over at each refresh in which the scoop has
    // moved a whole percent.
    const int16_t p = int16_t(Nearest_In(STEAM_reals[6], -32768, 32767));
    if (p != Scoop_Last_Position) {
        Scoop_Last_Position = p;
        Screw->setFillStyle(Screw->FillStyle() == Shape::FillUpwardDiagonal
                                ? Shape::FillDownwardDiagonal
                                : Shape::FillUpwardDiagonal);
    }
    // The marks are measured at each refresh instead of using the design constants, so the scoop
    // keeps to them when the drawing is rescaled. At design size they are at 5700 and 6450: at 40
    // percent the scoop moves 750 * 0.4 = 300 and its Left is 6000. Its width and height stay as
    // they were.
    const TwipsRect closed = Get_Twips(Scoop_closed);
    const TwipsRect open = Get_Twips(Scoop_open);
    TwipsRect scoop = Get_Twips(Scoop);
    scoop.Top = closed.Top;
    scoop.Left = (open.Left - closed.Left) * double(STEAM_reals[6]) * 0.01 + closed.Left;
    Set_Twips(Scoop, scoop);
}

void Main_Condenser::Show_Values()
{
    const QString temp = QStringLiteral("##0");
    Set_Text(this, "Tsteam14", Temperature_Text(STEAM_reals[74], temp));
    Set_Text(this, "Pactual3", Absolute_Pressure_Text(STEAM_reals[3]));
    // The level is held in inches, so only the SI text needs converting: 4 shows as 4.0 in or as
    // 101.6 mm.
    const float level = STEAM_reals[465];
    Set_Text(this, "Z_hotwell",
             Is_Set(SI_Units)
                 ? Value_Text(double(level) * 25.4, QStringLiteral("###0.0"), QStringLiteral(" mm"))
                 : Value_Text(level, QStringLiteral("###0.0"), QStringLiteral(" in")));
    // The same STEAM_reals[3] as in Pactual3, given there as absolute and here as gauge pressure.
    Set_Text(this, "Pactual3_Hg", Gauge_Pressure_Text(STEAM_reals[3]));
    Set_Text(this, "Pcirc_water", Pressure_Text(STEAM_reals[792]));
    Set_Text(this, "T_hotwell", Temperature_Text(STEAM_reals[304], temp));
    Set_Text(this, "Fwater3", Flow(STEAM_reals[327]));
    Set_Text(this, "F_scoop", Flow(STEAM_reals[7]));
    Set_Text(this, "Tsea", Temperature_Text(STEAM_reals[59], temp));
    // Ship speed stays in knots whichever units are chosen.
    Set_Text(this, "Vship", Value_Text(STEAM_reals[54], QStringLiteral("##0.0"),
                                       QStringLiteral(" Knots")));
}
