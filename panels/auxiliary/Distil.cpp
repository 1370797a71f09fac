/*
 * Draws the distilling plant as a mimic in design twips and keeps it current from the model's
 * arrays. Form_Load builds the drawing section by section and stores pointers to the controls that
 * change; Timer1_Timer then writes STEAM_reals and STEAM_logicals through those pointers, so the
 * build must be complete before the first refresh. Valve symbols carry panel indices, and
 * Model_Valve turns them into model valve numbers both for the refresh and for clicks. Clicks lead
 * to pop-ups or other panels, while Reset sends a logical directly and the screen follows only
 * when the arrays change.
 */
#include "Distil.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "Regulator_Pictures.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"
#include "feed/SALINOMETER.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The drawing's colours: sea water, distillate and fresh water, heating
// steam, the dump to the bilge, the vessels.
constexpr int32_t Sea = RGB(0, 140, 70);
constexpr int32_t Fresh = RGB(0, 0, 255);
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Dump = RGB(150, 90, 0);
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int32_t Fluid = RGB(0, 128, 255);
// Colours keep red in the low byte, as the Visual Basic RGB function does, so 0xFF is pure red and
// 0xFF00 pure green.
constexpr int32_t Red = 0xFF;
constexpr int32_t Green = 0xFF00;
// Pipe width is in screen pixels, unlike the positions and sizes around it, which are in design
// twips.
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Box_W = 1150;
constexpr double Box_H = 285;
constexpr double Pump_Size = 600;

// Where the plant is drawn (design twips): the generator's shell, the
// distillate main under it, the tanks on the right.
constexpr double FWG_L = 2400, FWG_T = 2300, FWG_W = 2800, FWG_H = 3600;
constexpr double Steam_Y = 1300;
constexpr double Distillate_Y = 7400;
// This is both the x of the bilge line and the centre of the three-way valve, so the two stay
// joined when it changes.
constexpr double Dump_X = 8200;
constexpr double DWT_L = 10200, DWT_T = 4300, DWT_W = 1500, DWT_H = 3600;
constexpr double Shore_L = 13600, Shore_T = 4300, Shore_W = 1500, Shore_H = 3600;

// The symbols the refresh draws after valves 51..64 (symbols 0..13).
constexpr int16_t Own_Valves[] = {18, 20, 15, 16, 105};

// Openings are shown as whole percents, whereas the levels in Show_Levels keep one decimal.
QString Percent(float v)
{
    return Value_Text(v, QStringLiteral("###0"), QStringLiteral(" %"));
}

QString Flow(float kgPerSecond)
{
    return Mass_Flow_Text(kgPerSecond, QStringLiteral("###0.0"));
}

} // namespace

Distil::Distil()
    : Mimic_Panel(QStringLiteral("Distil"), QStringLiteral("Distiller"), Refresh_Interval,
                  Form_Width, Form_Height)
{}

int16_t Distil::Model_Valve(int i)
{
    // Valves 56 and 57 are the central cooling's (its Main LO and Feed p/p 1
    // LO supplies): the generator's sea water comes off the main through the
    // sea water services panel's own distiller valves.
    if (i == 5)
        return Sea_Water_Inlet;
    if (i == 6)
        return Brine_Overboard;
    // Valves 15, 16, 18 and 20 are the condensate panel's (the DFT dump's
    // isolating valve, the auxiliary exhaust into the de-aerator, the CDT
    // pump's suction, the DWT dump's inlet): the tanks' own valves are others.
    for (const Tank_Valve &t : Tank_Valves) {
        if (i == t.symbol)
            return t.valve;
    }
    // Anything outside 0..13 that is not in the table passes through unchanged, so the ejector's
    // symbol 105 is also model valve 105.
    return int16_t(i >= 0 && i <= 13 ? i + 51 : i);
}

// ---------------------------------------------------------------------------
// Building

QLabel *Distil::Add_Caption(const QString &text, double l, double t, double w, double h,
                            Qt::Alignment align)
{
    // The running counter gives each caption its own index under the shared name Caption_label.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, h, Font, true, align);
    label->setWordWrap(true);
    return label;
}

// The points are x, y pairs of one connected run: {300, Steam_Y, 3800, Steam_Y, 3800, FWG_T} goes
// right to x 3800 and then down to the shell. An odd number of values would leave a point without
// its y.
void Distil::Pipe(int32_t colour, std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Line1"), m_pipe, colour, Pipe_Pixels, points);
}

// The click hands on the symbol index, not the model valve number; valve_Click does the
// translation. The index is captured by value, so each symbol keeps its own.
void Distil::Add_Valve(int i, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, i, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, i] { valve_Click(i); });
}

void Distil::Add_Pump(int i, double x, double y)
{
    auto *pump = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), i);
    // The caller gives the centre of the pump, while Place_Twips takes the top left corner. A pump
    // at (1500, 8500) therefore covers x 1200..1800 and y 8200..8800.
    Place_Twips(pump, x - Pump_Size / 2, y - Pump_Size / 2, Pump_Size, Pump_Size);
    pump->setCursor(Qt::PointingHandCursor);
    connect(pump, &DeviVuzPump::Click, this, [this](int index) { TamskPump1_Click(index); });
}

// The order matters at the end: the four opening labels exist only after Build_Regulators, and
// Command1 is looked up by name, so Build_Buttons must have made it before Operator_Only is
// applied.
void Distil::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1, Caption(), 600, 100, 4600,
                  450, 15, true, Qt::AlignLeft | Qt::AlignVCenter);
    Build_Generator();
    Build_Distillate();
    Build_Tanks();
    Build_Regulators();
    Build_Boxes();
    Build_Buttons();
    Make_dummybox();

    // The regulators' and by-passes' openings and the salinometer are the
    // instructor's and the part-task trainer's.
    for (QWidget *w : {static_cast<QWidget *>(DFT_dump_reg), static_cast<QWidget *>(DFT_dump_bypass),
                       static_cast<QWidget *>(DWT_dump_reg), static_cast<QWidget *>(DWT_dump_bypass)})
        Operator_Only(w);
    Operator_Only(Control<QWidget>(this, QStringLiteral("Command1")));
}

// The lines end on the shell's edges, steam at FWG_T and sea water and brine at FWG_L, but the
// valves and some of the bends have fixed coordinates. Moving the shell means checking that these
// still lie on their lines.
void Distil::Build_Generator()
{
    QWidget *c = TamskStretch1;
    // The shell of the generator, its vacuum read at the top.
    Drawing_Shape(c, QStringLiteral("FWG_shape"), -1, Shape::RoundedRectangle, Vessel_Fill, FWG_L,
                  FWG_T, FWG_W, FWG_H)
        ->setBorderWidth(2);
    // The caption takes the shell's fill colour so that it doesn't show as a separate patch on the
    // vessel.
    Set_BackColor(Add_Caption(QStringLiteral("Fresh Water Generator"), FWG_L + 200, FWG_T + 1500,
                              FWG_W - 400, 600, Qt::AlignCenter),
                  Vessel_Fill);

    // Heating steam from the de-superheated supply: down into the heater
    // through valves 51 and 52, the condensate drain back through 53.
    DESUP_label = Drawing_Label(c, QStringLiteral("DESUP_label"), -1,
                                QStringLiteral("60.3 Bar De-Sup"), 300, Steam_Y - 500, 1900, 255,
                                Font, true);
    Pipe(Steam, {300, Steam_Y, 3800, Steam_Y, 3800, FWG_T});
    Add_Valve(0, 1500, Steam_Y, false);
    Add_Valve(1, 3800, 1800, true, TamskValveV1_2::Control);
    Pipe(Steam, {4600, FWG_T, 4600, Steam_Y, 6200, Steam_Y});
    Add_Valve(2, 5400, Steam_Y, false);
    Add_Caption(QStringLiteral("Drain to Condenser"), 6300, Steam_Y - 130, 1800);
    // The generator's air and brine ejector on its own steam, valve 105.
    Pipe(Steam, {300, Steam_Y, 300, 3000, FWG_L, 3000});
    // This symbol lies outside the 0..13 loop of Show_Valves and is refreshed through Own_Valves
    // instead.
    Add_Valve(105, 1100, 3000, false);
    Add_Caption(QStringLiteral("Ejector"), 1250, 2650, 900);

    // Sea water from the main in by the feed pump through valves 54, 55 and
    // the inlet (348); the brine overboard through 349.
    Pipe(Sea, {300, 9700, 1500, 9700, 1500, 5300, FWG_L, 5300});
    // Twips grow downwards, so on this riser symbol 3 at y 9300 is on the suction side of the pump
    // and symbol 4 at y 7000 on the discharge side.
    Add_Pump(0, 1500, 8500);
    Add_Caption(QStringLiteral("SW Feed Pump"), 500, 8900, 1000, 500, Qt::AlignCenter);
    Add_Valve(3, 1500, 9300, true);
    Add_Valve(4, 1500, 7000, true);
    Add_Valve(5, 2000, 5300, false);
    Add_Caption(QStringLiteral("From SW Main"), 300, 9800, 1200);
    Pipe(Sea, {FWG_L, 4400, 900, 4400, 900, 5800});
    Add_Valve(6, 1500, 4400, false);
    Add_Caption(QStringLiteral("Brine Overboard"), 300, 5850, 1200, 480);

    // The vacuum, in inches of mercury in every unit system (advanced mode).
    FWG_vac_line = Make_Control<Line>(c, QStringLiteral("FWG_vac_line"));
    // The line leaves the shell's right edge at x 5200 and ends at x 5700, the left edge of the
    // FWG_vac box. Its y of 2700 meets the box near mid-height, since the box covers 2560..2845.
    // The two are shown and hidden together.
    FWG_vac_line->setEnds(FWG_L + FWG_W, FWG_T + 400, FWG_L + FWG_W + 500, FWG_T + 400);
    FWG_vac_line->setBorderColor(0);
}

void Distil::Build_Distillate()
{
    QWidget *c = TamskStretch1;
    // The distillate pump under the generator, to the salinity cell and the
    // three-way dump valve.
    const double pumpX = 4000;
    // The pipe stops 300 above Distillate_Y, which is half of Pump_Size, so it meets the top edge
    // of the pump symbol.
    Pipe(Fresh, {pumpX, FWG_T + FWG_H, pumpX, Distillate_Y - 300});
    Add_Valve(7, pumpX, 6300, true);
    Add_Pump(1, pumpX, Distillate_Y);
    Add_Caption(QStringLiteral("Dist Pump"), pumpX - 1300, Distillate_Y - 130, 950);
    // The main rises by 800 and comes down again so that it enters the three-way valve from above,
    // at the top edge of its 500 square.
    Pipe(Fresh, {pumpX + 300, Distillate_Y, 7600, Distillate_Y, 7600, Distillate_Y - 800, Dump_X,
                 Distillate_Y - 800, Dump_X, Distillate_Y - 250});
    Add_Valve(8, 5100, Distillate_Y, false);
    Add_Caption(QStringLiteral("Salinity"), 5850, Distillate_Y - 700, 1150, 255, Qt::AlignCenter);

    // Turned a quarter left: the inlet from above (way 2, open for good), way
    // 1 down to the bilge, way 3 on to the DWT on the right.
    Tamsk3WayValve1 = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Tamsk3WayValve1"));
    // The square is centred on (Dump_X, Distillate_Y), which is why the connecting pipes start or
    // end 250 away from that point.
    Place_Twips(Tamsk3WayValve1, Dump_X - 250, Distillate_Y - 250, 500, 500);
    Tamsk3WayValve1->setRotation(3);
    // Way 2 is set here once and for all. Ways 1 and 3 begin in the position without dumping and
    // are set again by Show_Salinity_Dump at each refresh.
    Tamsk3WayValve1->setWay2(true);
    Tamsk3WayValve1->setWay1(false);
    Tamsk3WayValve1->setWay3(true);
    Pipe(Dump, {Dump_X, Distillate_Y + 250, Dump_X, 10300});
    Add_Valve(9, Dump_X, 9400, true);
    Add_Caption(QStringLiteral("To Bilge"), Dump_X - 400, 10350, 900, 255, Qt::AlignCenter);
    Pipe(Fresh, {Dump_X + 250, Distillate_Y, DWT_L + DWT_W / 2, Distillate_Y,
                 DWT_L + DWT_W / 2, DWT_T + DWT_H});
    Add_Valve(11, 9200, Distillate_Y, false);
    // valve(10), model valve 61, belongs to the drawn set but stays hidden.
    Add_Valve(10, 9200, 8200, false);
    // The symbol is hidden but not left out, because the 0..13 loop of Show_Valves still addresses
    // index 10.
    Control<QWidget>(this, QStringLiteral("valve"), 10)->setVisible(false);

    // Flow marks on the running lines.
    const double marks[4][2] = {{3000, Steam_Y}, {1500, 6200}, {6800, Distillate_Y},
                                {DWT_L + DWT_W / 2, 8150}};
    // The table holds centres, so 90 is taken off to place each 180 circle. The marks start hidden
    // and appear with the first refresh, in Show_Advanced_Items.
    for (int k = 0; k < 4; ++k) {
        FXShape[k] = Drawing_Shape(c, QStringLiteral("FXShape%1").arg(k + 1), -1, Shape::Circle,
                                   RGB(255, 255, 0), marks[k][0] - 90, marks[k][1] - 90, 180, 180);
        FXShape[k]->setVisible(false);
    }
}

void Distil::Build_Tanks()
{
    QWidget *c = TamskStretch1;
    // A tank is a valve control switched to its Tank type; its fill is moved later by setLevel in
    // Show_Levels. The width and height are passed in because the symbol is sized to the drawn
    // vessel.
    auto tank = [&](const char *name, double l, double t, double w, double h) {
        auto *s = Make_Control<TamskValveV1_2>(c, QString::fromLatin1(name));
        s->setValveType(TamskValveV1_2::Tank);
        s->setFluidColour(Fluid);
        Place_Twips(s, l, t, w, h);
        return s;
    };
    DWT_tank = tank("DWT_tank", DWT_L, DWT_T, DWT_W, DWT_H);
    Add_Caption(QStringLiteral("Distilled Water Tank"), DWT_L + 450, DWT_T - 550, 1500, 480);
    Shore_tank = tank("Shore_tank", Shore_L, Shore_T, Shore_W, Shore_H);
    Add_Caption(QStringLiteral("Shore Supply Tank"), Shore_L + 450, Shore_T - 550, 1300, 480);

    // The shore tank: filled from shore (62, 63) and feeding the generator's
    // make-up line (64) back along the distillate main.
    const double shoreX = Shore_L + 250;
    Pipe(Fresh, {shoreX, Shore_T, shoreX, 2300, 15900, 2300});
    Add_Valve(12, shoreX, 3200, true);
    Add_Caption(QStringLiteral("Shore Filling"), 14400, 1950, 1500);
    // This line leaves the left side of the shore tank, drops to y 9000, runs back to x 6600 and
    // rises into the distillate main. It joins after symbol 8 and ahead of the three-way valve.
    Pipe(Fresh, {Shore_L, Shore_T + Shore_H - 300, 12600, Shore_T + Shore_H - 300, 12600, 9000,
                 6600, 9000, 6600, Distillate_Y});
    Add_Valve(13, 12600, 8300, true);
    // To the feed system: from the DWT's bottom through valves 15, 16.
    Pipe(Fresh, {DWT_L + 300, DWT_T + DWT_H, DWT_L + 300, 10300, 5200, 10300});
    // Symbols 15, 16, 18 and 20 keep their own indices on the drawing, but Model_Valve turns them
    // into 565, 566, 567 and 568 for state and clicks.
    Add_Valve(15, DWT_L + 300, 9700, true);
    Add_Valve(16, 7200, 10300, false);
    Add_Caption(QStringLiteral("To Feed System"), 3700, 10150, 1450);
    // Tank vent and drain: 18, 20, each a valve its pop-up opens and shuts.
    Pipe(Fresh, {DWT_L + DWT_W, DWT_T + 400, 12600, DWT_T + 400, 12600, DWT_T - 900});
    Add_Valve(18, 12600, DWT_T - 300, true);
    Pipe(Fresh, {Shore_L + Shore_W, Shore_T + Shore_H - 300, 15900, Shore_T + Shore_H - 300});
    Add_Valve(20, 15500, Shore_T + Shore_H - 300, false);
}

// Regulators and by-pass valves must be drawn first, because the second half finds their controls
// again by name and index and stores them for the refresh. Renaming a symbol here means changing
// its lookup too.
void Distil::Build_Regulators()
{
    QWidget *c = TamskStretch1;
    // The DFT dump into the DWT from above; the DWT dump from its side to
    // the condenser, each regulator with its by-pass.
    const double dftX = DWT_L + 250;
    Pipe(Fresh, {6800, 2300, 9600, 2300, 9600, 3300, dftX, 3300, dftX, DWT_T});
    Drawing_Regulator(c, QStringLiteral("DFT_dump"), 8400, 2300);
    // The by-pass branches off at x 7600, ahead of the regulator at 8400, and rejoins the line at
    // x 9600.
    Pipe(Fresh, {7600, 2300, 7600, 3300, 9600, 3300});
    Add_Valve(DFT_Bypass.symbol, 8400, 3300, false);
    Add_Caption(QStringLiteral("From DFT Dump"), 6800, 1950, 1500);

    const double dwtY = DWT_T + 2600;
    Drawing_Regulator(c, QStringLiteral("DWT_dump"), 12700, 10200);
    Pipe(Fresh, {11900, 10200, 15900, 10200});
    Pipe(Fresh, {11900, 10200, 11900, 11000, 13500, 11000, 13500, 10200});
    Add_Valve(DWT_Bypass.symbol, 12700, 11000, false);
    Add_Caption(QStringLiteral("DWT Dump to Condenser"), 13700, 9800, 2300);
    // The line from the tank's side drops at x 11900 to y 10200, the point where both the
    // regulator run and its by-pass begin.
    Pipe(Fresh, {DWT_L + DWT_W, dwtY, 11900, dwtY, 11900, 10200});

    // Slot 0 is the DFT by-pass, symbol 21, and slot 1 the DWT by-pass, symbol 17; Show_Regulators
    // relies on this order.
    Bypass_Symbol[0] = Control<TamskValveV1_2>(this, QStringLiteral("valve"), DFT_Bypass.symbol);
    Bypass_Symbol[1] = Control<TamskValveV1_2>(this, QStringLiteral("valve"), DWT_Bypass.symbol);
    // Each regulator picture consists of four controls, indices 0..3, which update_regulator
    // receives in this order.
    for (int k = 0; k < 4; ++k) {
        DFT_dump[k] = Control<QWidget>(this, QStringLiteral("DFT_dump"), k);
        DWT_dump[k] = Control<QWidget>(this, QStringLiteral("DWT_dump"), k);
    }
    auto label = [&](const char *name, double l, double t) {
        return Drawing_Label(c, QString::fromLatin1(name), -1, QStringLiteral("0 %"), l, t, 650,
                             255, Font, true, Qt::AlignCenter);
    };
    DFT_dump_reg = label("DFT_dump_reg", 8750, 1600);
    DFT_dump_bypass = label("DFT_dump_bypass", 8750, 3550);
    DWT_dump_reg = label("DWT_dump_reg", 13050, 9500);
    DWT_dump_bypass = label("DWT_dump_bypass", 13050, 11050);
}

void Distil::Build_Boxes()
{
    auto box = [this](const char *name, double l, double t, const char *tip) {
        Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, Box_W, Box_H);
        // The font family must be set before the size, because setFont replaces the whole font and
        // would discard a size set earlier.
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
        b->setAlignment(Qt::AlignCenter);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    Z_DWT = box("Z_DWT", DWT_L + 180, DWT_T + 300, "Distilled water tank level");
    Z_DWT->Set_Alarms(0, 0, 80, 0);
    Z_shore = box("Z_shore", Shore_L + 180, Shore_T + 300, "Shore supply tank level");
    FWG_salinity = box("FWG_salinity", 5850, Distillate_Y - 420, "Distillate salinity");
    // Its editor row is the high salinity alarm; its colour is the dump's.
    FWG_salinity->Set_Alarms(0, 87, 0, 0);
    FWG_vac = box("FWG_vac", FWG_L + FWG_W + 500, FWG_T + 260, "Generator vacuum");
    F_FWG_DWT = box("F_FWG_DWT", 9000, Distillate_Y + 150, "Distillate to the DWT");
    F_shore_tank_FWG = box("F_shore_tank_FWG", 9700, 9050, "Shore tank to the generator line");
    F_shore_tank_in = box("F_shore_tank_in", 14450, 2400, "Into the shore tank");
    F_shore_tank_out = box("F_shore_tank_out", 12750, Shore_T + Shore_H - 650,
                           "Out of the shore tank");
    F_FWG_to_BILGE = box("F_FWG_to_BILGE", Dump_X + 200, 8500, "Distillate dumped to the bilge");
}

// The navigation buttons come from a table and share one click handler, which tells them apart by
// name. The last branch serves Command4, so a new row without a branch of its own would also open
// Turbines_and_Aux_Steam.
void Distil::Build_Buttons()
{
    auto *reset = Add_Button(QStringLiteral("Reset_command"), -1, QStringLiteral("Reset"), 5900,
                             Distillate_Y + 200, 1050, 400);
    connect(reset, &QPushButton::clicked, this, [this] { Reset_command_Click(); });
    const struct {
        const char *name;
        int index;
        const char *caption;
        double left;
    } buttons[] = {
        {"Command1", -1, "Salinometer", 5800}, {"Command2", -1, "Cooling", 7250},
        {"Command3", -1, "Conden- sate", 8700}, {"Command4", 0, "Turbines + Feed", 300},
    };
    for (const auto &b : buttons) {
        // Command4 stands alone at the bottom left of the form; the other three form a row at the
        // top.
        const double top = QLatin1String(b.name) == QLatin1String("Command4") ? 10650 : 600;
        QPushButton *button = Add_Button(QString::fromLatin1(b.name), b.index,
                                         QString::fromLatin1(b.caption), b.left, top, 1350, 450);
        button->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(button, Font);
        // The handler keeps its own copy of the name, because the loop variable and the table are
        // gone by the time a button is clicked.
        const QString name = QString::fromLatin1(b.name);
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (name == QLatin1String("Command1"))
                Command1_Click();
            else if (name == QLatin1String("Command2"))
                Navigate(QStringLiteral("Salt_Water_NEW"), Navigation::Switch);
            else if (name == QLatin1String("Command3"))
                Navigate(Condensate_Panel(), Navigation::Switch);
            else
                Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
        });
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Distil::valve_Click(int i)
{
    // The by-passes are sorted out first because Model_Valve would return 21 or 17 unchanged, and
    // the valve pop-up would then open on an unrelated model valve. The DFT by-pass passes channel
    // 10, real 455 and symbol 21.
    if (i == DFT_Bypass.symbol) {
        Regulator_Click(DFT_Bypass.channel, DFT_Bypass.real, DFT_Bypass.symbol);
        return;
    }
    if (i == DWT_Bypass.symbol) {
        Regulator_Click(DWT_Bypass.channel, DWT_Bypass.real, DWT_Bypass.symbol);
        return;
    }
    // A refused click returns before anything is touched, so the current valve selection and any
    // open pop-up stay as they were.
    if (!Control_PC_Allowed())
        return;
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    // The selection has to precede the opening, so that the pop-up comes up for the valve just
    // clicked. A click on symbol 0 selects model valve 51.
    Select_Valve(Model_Valve(i));
    Open_Valve_Control(this);
}

void Distil::TamskPump1_Click(int i)
{
    // Pumps has two entries, so the test also keeps another index from reading past it. Index 0
    // gives pump 38 and index 1 pump 39.
    if (i == 0 || i == 1)
        Pump_Symbol_Click(Pumps[i], -1, false, false);
}

void Distil::Reset_command_Click()
{
    Refocus_Pending = true;
    // Only the model's logical is sent here. The three-way valve and the salinity colour go on
    // showing the dump until STEAM_logicals[119] reads zero at a refresh.
    Send_STEAM_Logical(Salinity_Dump, 0);
}

void Distil::Command1_Click()
{
    // The salinometer comes in front; this panel stays.
    if (Gate_Open(Operator_Gate::Operator))
        Open_Salinometer();
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Distil::Timer1_Timer()
{
    Refocus();                                                     // 1
    // The same supply pressure is written in the unit that the factor implies: 14.5 gives the psi
    // text, 1 the bar text and 0.1 the MPa text. The comparisons are strict, so exactly 10 still
    // counts as bar and exactly 0.5 as MPa.
    const QString desup = Press_Factor > 10    ? QStringLiteral("875 psi De-Sup")   // 2
                          : Press_Factor > 0.5 ? QStringLiteral("60.3 Bar De-Sup")
                                               : QStringLiteral("6.0 MPa De-Sup");
    DESUP_label->setText(desup);
    Clear_Popup_Closed_Flags();                                    // 3
    Show_Advanced_Items();                                         // 4
    Show_Valves();                                                 // 5
    Show_Levels();                                                 // 6
    Show_Flows();                                                  // 7
    Show_Salinity_Dump();                                          // 8
    Show_Regulators();                                             // 9, 10
    Show_TamskPump_State(this, 0, Pumps[0]);                       // 11
    Show_TamskPump_State(this, 1, Pumps[1]);
}

void Distil::Show_Advanced_Items()
{
    for (Shape *s : FXShape)
        s->setVisible(true);
    // Outside advanced mode these items are only hidden; Show_Levels and Show_Flows still write
    // their texts, so the values are current when they appear.
    const bool advanced = Is_Set(Advanced_Mode);
    for (QWidget *w : {static_cast<QWidget *>(F_shore_tank_in),
                       static_cast<QWidget *>(F_shore_tank_out),
                       static_cast<QWidget *>(F_FWG_to_BILGE), static_cast<QWidget *>(FWG_vac),
                       static_cast<QWidget *>(FWG_vac_line)})
        w->setVisible(advanced);
    F_shore_tank_FWG->setVisible(true);
    F_FWG_DWT->setVisible(true);
}

void Distil::Show_Valves()
{
    // The model number selects the state and the symbol index the control to paint, so the two
    // must not be swapped. By-pass symbols 17 and 21 are in neither loop; update_bypass draws
    // them.
    for (int i = 0; i <= 13; ++i)
        Show_Valve_State(this, Model_Valve(i), i, -1);
    for (int16_t n : Own_Valves)
        Show_Valve_State(this, Model_Valve(n), n, -1);
}

void Distil::Show_Levels()
{
    const QString level = QStringLiteral("###0.0");
    // The level box takes its colour from its alarm limits. The salinity box gets no such call,
    // because Show_Salinity_Dump colours it.
    Z_DWT->Show_Alarms();
    Z_DWT->setText(Value_Text(STEAM_reals[452], level, QStringLiteral(" %")));
    // The limits are the range of a 16-bit integer, not 0..100, so a reading outside the percent
    // scale is not cut to it here.
    DWT_tank->setLevel(Nearest_In(STEAM_reals[452], -32768, 32767));
    Z_shore->setText(Value_Text(STEAM_reals[561], level, QStringLiteral(" %")));
    Shore_tank->setLevel(Nearest_In(STEAM_reals[561], -32768, 32767));
    FWG_salinity->setText(Value_Text(STEAM_reals[554], level, QStringLiteral(" ppm")));
    FWG_vac->setText(Value_Text(STEAM_reals[885], level, QStringLiteral(" in Hg")));
}

void Distil::Show_Flows()
{
    F_FWG_DWT->setText(Flow(STEAM_reals[552]));
    F_shore_tank_FWG->setText(Flow(STEAM_reals[553]));
    F_shore_tank_in->setText(Flow(STEAM_reals[555]));
    F_shore_tank_out->setText(Flow(STEAM_reals[556]));
    F_FWG_to_BILGE->setText(Flow(STEAM_reals[562]));
}

// Ways 1 and 3 are set as opposites, so the distillate is drawn going either to the bilge or to
// the tank. The box colour follows the dump logical, not a comparison of the displayed ppm with
// the alarm limit.
void Distil::Show_Salinity_Dump()
{
    const bool dumping = STEAM_logicals[Salinity_Dump] != 0;
    Tamsk3WayValve1->setWay3(!dumping);
    Tamsk3WayValve1->setWay1(dumping);
    Set_BackColor(FWG_salinity, dumping ? Red : Green);
}

// Each by-pass opening stands directly after its regulator's in STEAM_reals: 454 and 455 for the
// DFT, 456 and 457 for the DWT. The labels take the value itself, while update_regulator and
// update_bypass take the index.
void Distil::Show_Regulators()
{
    DFT_dump_reg->setText(Percent(STEAM_reals[454]));
    update_regulator(454, DFT_dump[0], DFT_dump[1], DFT_dump[2], DFT_dump[3]);
    DFT_dump_bypass->setText(Percent(STEAM_reals[DFT_Bypass.real]));
    update_bypass(DFT_Bypass.real, Bypass_Symbol[0], DFT_Bypass.symbol);
    DWT_dump_reg->setText(Percent(STEAM_reals[456]));
    update_regulator(456, DWT_dump[0], DWT_dump[1], DWT_dump[2], DWT_dump[3]);
    DWT_dump_bypass->setText(Percent(STEAM_reals[DWT_Bypass.real]));
    update_bypass(DWT_Bypass.real, Bypass_Symbol[1], DWT_Bypass.symbol);
}
