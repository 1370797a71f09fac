/*
 * Draws a sea-water and a fresh-water cooling circuit as pipes, valves, pumps and value boxes, and
 * keeps the drawing in step with the plant arrays. Form_Load builds the controls at fixed design
 * positions; after that Timer1_Timer finds them again by name and index and updates them. A
 * valve's number serves as its index, its refresh number and its click argument, except for the
 * header regulator, which has a symbol index of its own. Clicks are passed on to the common pump
 * and valve handlers.
 */
#include "Salt_Water_NEW.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "Nearest.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>

namespace {

constexpr int32_t Sea = RGB(0, 140, 70);
constexpr int32_t Fresh = RGB(0, 0, 255);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int32_t Sea_Fill = RGB(190, 225, 215);
constexpr int32_t Hull = RGB(64, 64, 64);
constexpr int Pipe = 3;
constexpr double Font = 8;
constexpr double Box_W = 1150;
constexpr double Box_H = 285;
// The pump risers leave gaps of this height, 7900 to 8500 on the sea side and 8500 to 9100 on the
// fresh side, so a new size needs new pipe ends as well.
constexpr double Pump_Size = 600;

// Where the plant is drawn (design twips): the hull under the sea chests and
// the ship's side, the sea-water suction and discharge mains, the overboard
// line, the coolers' risers; the fresh-water pumps' mains, the header and
// the consumers' supply and return headers.
constexpr double Hull_Y = 11300;
constexpr double Side_X = 300;
constexpr double Suction_Y = 9300;
constexpr double Discharge_Y = 6200;
constexpr double Overboard_Y = 1200;
constexpr double Inlet_X = 5800;
constexpr double Outlet_X = 6300;
constexpr double Cooler_X = 7000;
constexpr double Cooler_W = 2000;
constexpr double Cooler_H = 900;
// With Cooler_H the coolers reach from 1800 to 2700 and from 3400 to 4300. Both circuits take
// their connection heights from these tops.
constexpr double Cooler_Top[2] = {1800, 3400};
constexpr double FW_In_X = 9800;
constexpr double FW_Out_X = 10300;
constexpr double FW_Discharge_Y = 7600;
constexpr double FW_Suction_Y = 10300;
constexpr double Header_Y = 1200;
constexpr double Supply_X = 12500;
constexpr double Return_X = 15800;
constexpr double First_Row = 1700;
constexpr double Row_Step = 520;

// The consumers of the fresh-water circuit, top down, each on its supply
// valve.
const struct {
    const char *label;
    // Both the symbol's index and the plant's valve number. Timer1_Timer refreshes 56, 57, 572 and
    // 542 to 549 by number, not from this table, so a consumer with another valve must be added
    // there too.
    int valve;
} Consumers[] = {
    {"Main LO", 56},          {"Feed p/p 1 LO", 57},   {"Feed p/p 2 LO", 572},
    {"T/A 1  LO", 542},       {"T/A 2  LO", 543},      {"T/A 1 Alt Windg", 544},
    {"T/A 2 Alt Windg", 545}, {"D/A LO", 546},         {"D/A JCW", 547},
    {"D/A Charge Air", 548},  {"D/A  Alt Windg", 549},
};

void Set_Text(QWidget *w, const char *name, const QString &text)
{
    // A name without a box is passed over silently, so a misspelt name leaves its box unwritten.
    if (auto *b = Control<Value_Box>(w, QString::fromLatin1(name)))
        b->setText(text);
}

} // namespace

Salt_Water_NEW::Salt_Water_NEW()
    : Mimic_Panel(QStringLiteral("Salt_Water_NEW"), QStringLiteral("Sea Water Services"))
{}

int Salt_Water_NEW::Header_Opening(float percent)
{
    // Readings within 0.01 of fully open or 0.001 of shut go to the end of the range, and those
    // beyond are held there: 104 gives 100, -2 gives 0. What lies between is rounded, so 42.3
    // gives 42.
    if (percent > 99.99f)
        return 100;
    if (percent < 0.001f)
        return 0;
    return int(nearest(percent));
}

// ---------------------------------------------------------------------------
// Building

QLabel *Salt_Water_NEW::Add_Caption(const QString &text, double l, double t, double w, double h,
                                    Qt::Alignment align)
{
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, h, Font, true, align);
    // The label has a fixed width, so a text wider than w breaks into further lines instead of
    // running past the edge; h must leave room for them.
    label->setWordWrap(true);
    return label;
}

void Salt_Water_NEW::Sea_Pipe(std::initializer_list<double> points)
{
    // The points are x, y pairs joined in order: four numbers make a straight run, six a run with
    // one bend.
    Drawing_Pipe(TamskStretch1, QStringLiteral("Sea_line"), m_sea, Sea, Pipe, points);
}

void Salt_Water_NEW::Fresh_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Fresh_line"), m_fresh, Fresh, Pipe, points);
}

void Salt_Water_NEW::Add_Valve(int n, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical);
    v->setCursor(Qt::PointingHandCursor);
    // n is captured by value, so each symbol goes on reporting its own number after this call has
    // returned.
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
}

void Salt_Water_NEW::Add_Pump(int i, double x, double y)
{
    auto *pump = Make_Control<Pump>(TamskStretch1, QStringLiteral("Pump1"), i);
    // x is the centre line of the riser and y the top of the symbol: x = 5400 puts the left edge
    // at 5100.
    Place_Twips(pump, x - Pump_Size / 2, y, Pump_Size, Pump_Size);
    pump->setCursor(Qt::PointingHandCursor);
    // The index arrives with the signal here, unlike the valves, where the connection itself
    // carries the number.
    connect(pump, &Pump::Click, this, [this](int index) { Pump1_Click(index); });
}

void Salt_Water_NEW::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1, Caption(), 600, 100, 4600,
                  450, 15, true, Qt::AlignLeft | Qt::AlignVCenter);
    Build_Sea_Water();
    Build_Fresh_Water();
    Build_Consumers();
    Build_Boxes();
}

void Salt_Water_NEW::Build_Sea_Water()
{
    QWidget *c = TamskStretch1;
    // The sea under the hull, the ship's side up to the overboard outlet.
    Shape *sea = Drawing_Shape(c, QStringLiteral("Sea_shape"), -1, Shape::Rectangle, Sea_Fill,
                               0, Hull_Y, 8200, Design_Height() - Hull_Y);
    // Without a border the hull line alone marks the edge at Hull_Y.
    sea->setBorderStyle(Shape::BorderNone);
    int hull = 0;
    Drawing_Pipe(c, QStringLiteral("Hull_line"), hull, Hull, 4,
                 {Side_X, 600, Side_X, Hull_Y, 8200, Hull_Y});
    Add_Caption(QStringLiteral("Hull"), Side_X + 80, 5000, 700);

    // Three sea chests into the suction main, two valves each.
    const struct {
        double x;
        const char *label;
    } suctions[3] = {{1200, "Upper Stbd Suction"}, {2700, "Upper Port Suction"},
                     {4200, "Lower Port Suction"}};
    for (int k = 0; k < 3; ++k) {
        const double x = suctions[k].x;
        Sea_Pipe({x, Hull_Y, x, Suction_Y});
        // Chest k takes the pair 330 + 2k and 331 + 2k, the lower number nearer the hull: the
        // middle chest has 332 at 10700 and 333 at 9900.
        Add_Valve(330 + 2 * k, x, 10700, true);
        Add_Valve(331 + 2 * k, x, 9900, true);
        Add_Caption(QString::fromLatin1(suctions[k].label), x + 250, 10150, 1150, 480);
    }
    Sea_Pipe({1200, Suction_Y, 6600, Suction_Y});
    // Stands between the last chest at 4200 and the first pump at 5400, on the stretch that the
    // three chests share.
    Add_Valve(336, 4800, Suction_Y, false);

    // The service pumps No 1 and No 2 between suction and discharge valves.
    const double pump_x[2] = {5400, 6600};
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        // Each riser is drawn in two parts with the pump in the gap. Pump k has suction valve 337
        // + 2k and discharge valve 338 + 2k, so No 2 has 339 and 340.
        Sea_Pipe({x, Suction_Y, x, 8500});
        Sea_Pipe({x, 7900, x, Discharge_Y});
        Add_Valve(337 + 2 * k, x, 8850, true);
        Add_Valve(338 + 2 * k, x, 7400, true);
        Add_Pump(k, x, 7900);
        Add_Caption(k == 0 ? QStringLiteral("No 1") : QStringLiteral("No 2"), x + 330, 8060,
                    600);
    }
    Add_Caption(QStringLiteral("SW Service Pumps"), 5000, 9450, 2100, 255, Qt::AlignCenter);

    // The sea-water main: to the distiller, up to the coolers.
    Sea_Pipe({3500, Discharge_Y, 6600, Discharge_Y});
    // 341 lies between the riser of No 2 at 6600 and the branch to the coolers at 5800; 350 lies
    // between No 1 at 5400 and the distiller branch at 3500.
    Add_Valve(341, 6000, Discharge_Y, false);
    Add_Valve(350, 4500, Discharge_Y, false);
    // Ends at 2500, the inlet of the upper cooler, and passes the inlet of the lower one at 4100
    // on the way, so one line feeds both.
    Sea_Pipe({Inlet_X, Discharge_Y, Inlet_X, Cooler_Top[0] + 700});
    for (int k = 0; k < 2; ++k) {
        const double top = Cooler_Top[k];
        Drawing_Shape(c, QStringLiteral("Cooler_shape"), k, Shape::RoundedRectangle, Vessel_Fill,
                      Cooler_X, top, Cooler_W, Cooler_H)
            ->setBorderWidth(2);
        QLabel *name = Add_Caption(k == 0 ? QStringLiteral("FW Cooler 1")
                                          : QStringLiteral("FW Cooler 2"),
                                   Cooler_X + 100, top + 300, Cooler_W - 200, 300,
                                   Qt::AlignCenter);
        // The caption lies on the vessel and takes its fill, so it does not stand out as a patch
        // of another colour.
        Set_BackColor(name, Vessel_Fill);
        // Sea water enters 700 below the cooler's top and leaves 200 below it. For the lower
        // cooler that is 4100 and 3600, with valves 344 and 345.
        Sea_Pipe({Inlet_X, top + 700, Cooler_X, top + 700});
        Sea_Pipe({Cooler_X, top + 200, Outlet_X, top + 200});
        Add_Valve(342 + 2 * k, 6650, top + 700, false);
        Add_Valve(343 + 2 * k, 6650, top + 200, false);
    }
    // Overboard from the coolers through the ship's side.
    Sea_Pipe({Outlet_X, Cooler_Top[1] + 200, Outlet_X, Overboard_Y, Side_X, Overboard_Y});
    // The distiller's discharge joins at 3500, between these two valves: 346 stands on the
    // coolers' own stretch, 347 on the one shared with the distiller.
    Add_Valve(346, 4500, Overboard_Y, false);
    Add_Valve(347, 2500, Overboard_Y, false);
    Add_Caption(QStringLiteral("Overboard"), Side_X + 150, Overboard_Y - 330, 1400);

    // The distiller off the sea-water main, discharging overboard.
    Drawing_Shape(c, QStringLiteral("Distiller_shape"), -1, Shape::RoundedRectangle,
                  Vessel_Fill, 2700, 4300, 1600, 700)
        ->setBorderWidth(2);
    QLabel *distiller = Add_Caption(QStringLiteral("Distiller"), 2750, 4500, 1500, 300,
                                    Qt::AlignCenter);
    Set_BackColor(distiller, Vessel_Fill);
    // 3500 is the middle of the shape, 2700 plus half of 1600. The water enters at its lower edge,
    // 5000, and leaves at its upper edge, 4300.
    Sea_Pipe({3500, Discharge_Y, 3500, 5000});
    Sea_Pipe({3500, 4300, 3500, Overboard_Y});
    Add_Valve(348, 3500, 5600, true);
    Add_Valve(349, 3500, 2800, true);
}

void Salt_Water_NEW::Build_Fresh_Water()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Central_label"), -1, QStringLiteral("Central Cooling"),
                  10000, 150, 3000, 400, 13, true, Qt::AlignCenter);

    // The cooling pumps No 1 and No 2 from the return main to the coolers.
    const double pump_x[2] = {10500, 12000};
    for (int k = 0; k < 2; ++k) {
        const double x = pump_x[k];
        Fresh_Pipe({x, FW_Suction_Y, x, 9100});
        Fresh_Pipe({x, 8500, x, FW_Discharge_Y});
        Add_Valve(351 + 2 * k, x, 9700, true);
        Add_Valve(352 + 2 * k, x, 8050, true);
        // Indexes 2 and 3 follow the service pumps' 0 and 1, as all four share one control name
        // and one click handler.
        Add_Pump(2 + k, x, 8500);
        Add_Caption(k == 0 ? QStringLiteral("No 1") : QStringLiteral("No 2"), x + 330, 8660,
                    600);
    }
    Add_Caption(QStringLiteral("FW Cooling Pumps"), 10100, 10450, 2400, 255, Qt::AlignCenter);
    Fresh_Pipe({FW_In_X, FW_Discharge_Y, 12000, FW_Discharge_Y});
    // Stands between the two pump risers at 10500 and 12000, as 595 does on the suction side. 362
    // and 596 then follow in line towards the return header at 15800.
    Add_Valve(594, 11250, FW_Discharge_Y, false);
    Fresh_Pipe({10500, FW_Suction_Y, Return_X, FW_Suction_Y});
    Add_Valve(595, 11250, FW_Suction_Y, false);
    Add_Valve(362, 13500, FW_Suction_Y, false);
    Add_Valve(596, 14700, FW_Suction_Y, false);

    // The coolers' fresh-water side, the by-pass through the three-way valve.
    Fresh_Pipe({FW_In_X, FW_Discharge_Y, FW_In_X, Cooler_Top[0] + 700});
    for (int k = 0; k < 2; ++k) {
        const double top = Cooler_Top[k];
        // The fresh water connects at the right edge, 9000, at the same heights as the sea water
        // on the left, so moving a cooler's top moves the connections of both circuits.
        const double right = Cooler_X + Cooler_W;
        Fresh_Pipe({FW_In_X, top + 700, right, top + 700});
        Fresh_Pipe({right, top + 200, FW_Out_X, top + 200});
        Add_Valve(355 + 2 * k, 9400, top + 700, false);
        Add_Valve(356 + 2 * k, 9400, top + 200, false);
    }
    Fresh_Pipe({FW_In_X, 5500, FW_Out_X, 5500});
    // Below the by-pass at 5500, so on the line that feeds the coolers and the by-pass alike.
    Add_Valve(359, FW_In_X, 6300, true);
    Fresh_Pipe({FW_Out_X, 5500, FW_Out_X, Header_Y, Supply_X, Header_Y});
    auto *three_way = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Tamsk3WayValve1"));
    // Centred on the corner where the by-pass meets the outlet line, at 10300 and 5500, each less
    // half of 500.
    Place_Twips(three_way, FW_Out_X - 250, 5250, 500, 500);
    // The refresh does not touch this symbol, so the ways stay as set here.
    three_way->setWay1(true);
    three_way->setWay2(false);
    three_way->setWay3(true);

    // The header's regulating valve, drawn larger by its opening.
    auto *reg = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), Header_Valve);
    reg->setValveType(TamskValveV1_2::LevelBar);
    reg->setFluidColour(Fresh);
    Place_Twips(reg, 10850, Header_Y - 350, 900, 700);
    reg->setCursor(Qt::PointingHandCursor);
    reg->setToolTip(QStringLiteral("FW header regulating valve"));
    connect(reg, &TamskValveV1_2::Click, this, [this] { valve_Click(Header_Valve); });
    Add_Valve(360, 12000, Header_Y, false);
}

void Salt_Water_NEW::Build_Consumers()
{
    const int rows = int(std::size(Consumers));
    // With eleven rows the last lies at 1700 + 10 * 520 = 6900, where the supply header ends.
    // Valve 361 sits on the return header at 8400, so two more rows fit above it, at 7420 and
    // 7940; a fourteenth would land at 8460.
    const double last = First_Row + (rows - 1) * Row_Step;
    Fresh_Pipe({Supply_X, Header_Y, Supply_X, last});
    Fresh_Pipe({Return_X, First_Row, Return_X, FW_Suction_Y});
    for (int k = 0; k < rows; ++k) {
        const double y = First_Row + k * Row_Step;
        Fresh_Pipe({Supply_X, y, 13300, y});
        Fresh_Pipe({15200, y, Return_X, y});
        Add_Valve(Consumers[k].valve, 12950, y, false);
        QLabel *name = Add_Caption(QString::fromLatin1(Consumers[k].label), 13300, y - 180,
                                   1900, 360, Qt::AlignCenter);
        name->setFrameShape(QFrame::Box);
        Set_BackColor(name, Vessel_Fill);
    }
    Add_Valve(361, Return_X, 8400, true);
    Add_Valve(597, Return_X, 9500, true);
}

void Salt_Water_NEW::Build_Boxes()
{
    // The name is the key by which the refresh finds the box, so a change here must be made in
    // Show_Boxes and Timer1_Timer too. A null tip means no tooltip.
    const struct {
        const char *name;
        double left, top;
        const char *tip;
    } boxes[] = {
        {"Tsea", 1200, 11500, "Sea Temperature"},
        {"TSW_LO_cooler", 7200, 4700, nullptr},
        {"FSW_LO_cooler", 7200, 5050, nullptr},
        {"PSW_1", 4050, 7000, nullptr},   // clear of valve 338 from 5250
        {"PSW_2", 6900, 7000, nullptr},
        {"PSW_out", 4150, 5650, "Main Line Salt Water Pressure"},
        {"PFW_out", 10700, 7150, nullptr},
        {"ZFW_header", 10700, 560, nullptr}, // above the header tank, clear of it
    };
    for (const auto &b : boxes) {
        Value_Box *box = Add_Value_Box(QString::fromLatin1(b.name), -1, b.left, b.top, Box_W,
                                       Box_H);
        box->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(box, Font);
        box->setAlignment(Qt::AlignCenter);
        if (b.tip)
            box->setToolTip(QString::fromLatin1(b.tip));
    }
    // The lookup result is used without a test, here and in Timer1_Timer, so both names must stay
    // in the table above.
    Control<Value_Box>(this, QStringLiteral("PSW_out"))->Set_Alarms(0, 0, 98, 0);
    Control<Value_Box>(this, QStringLiteral("PFW_out"))->Set_Alarms(0, 0, 145, 0);
    Add_Caption(QStringLiteral("Sea Temp"), 300, 11500, 850, Box_H,
                Qt::AlignRight | Qt::AlignVCenter);
    Add_Caption(QStringLiteral("LO Cooler SW"), 7200, 4450, 1500);
}

// ---------------------------------------------------------------------------
// Handlers

void Salt_Water_NEW::Pump1_Click(int i)
{
    // Keeps the lookup within the four symbols that Add_Pump made; another index is ignored.
    if (i >= 0 && i < 4)
        Pump_Symbol_Click(Pumps[i], -1, true, false);
}

void Salt_Water_NEW::valve_Click(int n)
{
    // The regulator's symbol index is exchanged for its plant number here; the other valves open
    // under the number they were drawn with.
    Valve_Symbol_Click(int16_t(n == Header_Valve ? Header_Regulator : n));
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Salt_Water_NEW::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();                                        // 1
    // The second argument is the symbol index from Add_Pump: 2 and 3 are the cooling pumps, while
    // the service pumps 0 and 1 follow in step 7.
    Show_Pump_State(this, 2, 43);                                      // 2
    Show_Pump_State(this, 3, 44);
    Show_Boxes();                                                      // 3 to 5
    for (const char *name : {"PSW_out", "PFW_out"})                    // 6
        Control<Value_Box>(this, QString::fromLatin1(name))->Show_Alarms();
    Show_Pump_State(this, 0, 1);                                       // 7
    Show_Pump_State(this, 1, 13);
    // Relies on the numbers being drawn without a gap: 330 to 350 in the sea-water circuit, 351 to
    // 362 in the fresh-water one.
    for (int16_t n = 330; n <= 362; ++n)                               // 8
        Show_Valve_State(this, n, n, -1);
    // The consumer valves outside the run 542 to 549; this loop and the last one together cover
    // the eleven rows of Consumers.
    for (int16_t n : {56, 57, 572})                                    // 9
        Show_Valve_State(this, n, n, -1);
    // One reading serves both the symbol and the box, so they agree within a refresh: at 42.3 the
    // bar gets 42, while the text keeps one decimal.
    const float header = STEAM_reals[745];                             // 10
    Set_Property_By_Number(Control<TamskValveV1_2>(this, QStringLiteral("valve"), Header_Valve),
                           10, Header_Opening(header));
    Set_Text(this, "ZFW_header", Value_Text(header, QStringLiteral("##0.0"),   // 11
                                            QStringLiteral(" %")));
    for (int16_t n = 594; n <= 597; ++n)                               // 12
        Show_Valve_State(this, n, n, -1);
    for (int16_t n = 542; n <= 549; ++n)
        Show_Valve_State(this, n, n, -1);
}

void Salt_Water_NEW::Show_Boxes()
{
    const QString temp = QStringLiteral("##0");
    Set_Text(this, "Tsea", Temperature_Text(STEAM_reals[59], temp));
    Set_Text(this, "TSW_LO_cooler", Temperature_Text(STEAM_reals[214], temp));
    // Pairs each pressure box with its index in STEAM_reals. ZFW_header has no entry, since
    // Timer1_Timer writes it in step 11.
    const struct {
        const char *name;
        int real;
    } pressures[] = {{"PSW_1", 395}, {"PSW_2", 396}, {"PSW_out", 212}, {"PFW_out", 895}};
    for (const auto &p : pressures)
        Set_Text(this, p.name, Pressure_Text(STEAM_reals[p.real]));
    Set_Text(this, "FSW_LO_cooler", Mass_Flow_Text(STEAM_reals[213], QStringLiteral("###0.000")));
}
