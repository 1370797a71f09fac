/*
 * Draws the gland seal system of the HP and LP turbines: seal steam from a regulated header to
 * four glands, leak-off from the glands to the gland exhaust condenser, and the drains on to the
 * main condenser. Build_Common lays out the shared plant, and the other Build methods add separate
 * pieces; Form_Load combines them into the air-ejector plant. The timer fills the seal pressure
 * from STEAM_reals and shows the valve states, finding its boxes by name. The flow boxes have a
 * refresh of their own, Show_Flows, which Timer1_Timer here does not call.
 */
#include "Gland_Steam.h"

#include "Controls.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Air = RGB(96, 96, 96);
// Also the background of the HP and LP labels, so that they blend into the casings.
constexpr int32_t Casing_Fill = RGB(214, 214, 214);
constexpr int32_t Gland_Fill = RGB(128, 128, 128);
// Shared by the gland exhaust condenser, the air ejector and the main condenser.
constexpr int32_t Cooler_Fill = RGB(225, 225, 225);
constexpr int32_t Shaft = RGB(64, 64, 64);
constexpr int32_t Regulator_Colour = RGB(160, 160, 160);
constexpr int Pipe = 3;

// The four glands: HP forward, HP aft, LP forward, LP aft.
constexpr double Gland_X[4] = {1650, 4950, 7650, 12150};
// The risers of the HP and LP turbines' seal supply and leak-off.
constexpr double HP_Riser = 3300;
// Each riser stands midway between its turbine's glands: (1650 + 4950) / 2 = 3300 and (7650 +
// 12150) / 2 = 9900. Moving a gland means moving its riser. Build_Equalising starts its pipe at
// the literal 9900, which has to follow LP_Riser.
constexpr double LP_Riser = 9900;
// Heights of the leak-off main, leak-off collectors, glands and seal supply
// collectors (the seal header's: Gland_Steam::Header).
constexpr double Leak_Off_Main = 1000;
constexpr double Leak_Off = 1900;
// The glands span 2500 to 3300, so their middle is 2900, the height of the shaft line. Leak-off
// leaves at the top edge and seal steam enters at the bottom edge.
constexpr double Gland_Top = 2500;
constexpr double Gland_Bottom = 3300;
constexpr double Seal_Supply = 4300;

} // namespace

// The default panel; it hands its name and caption to the other constructor, so both kinds get the
// same refresh interval and form size.
Gland_Steam::Gland_Steam()
    : Gland_Steam(QStringLiteral("Gland_Steam"), QStringLiteral("Gland Steam System"))
{}

Gland_Steam::Gland_Steam(const QString &name, const QString &caption)
    : Mimic_Panel(name, caption, Refresh_Interval, Form_Width, Form_Height)
{}

// ---------------------------------------------------------------------------
// Building

QLabel *Gland_Steam::Caption(const QString &text, double l, double t, double w, double h,
                             double points, bool bold, Qt::Alignment align)
{
    // The counter gives every caption its own Label index in call order, so a caption added in
    // Build_Common shifts the indexes of those made after it.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++, text, l,
                                  t, w, h, points, bold, align);
    label->setWordWrap(true);
    return label;
}

// Steam, water and air lines each have their own name and counter, so adding a pipe of one kind
// does not renumber the others. The points are x, y pairs, one corner after another.
void Gland_Steam::Steam_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Steam_line"), m_steam, Steam, Pipe, points);
}

void Gland_Steam::Water_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Water_line"), m_water, Water, 2, points);
}

void Gland_Steam::Air_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Air_line"), m_air, Air, 2, points);
}

void Gland_Steam::Add_Valve(int16_t n, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    // The number is captured by value because the click comes after Add_Valve has returned; it
    // reaches valve_Click as the model valve to select.
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
}

void Gland_Steam::Build_Common()
{
    QWidget *c = TamskStretch1;
    Caption(QStringLiteral("Gland Seal"), 0, 120, Form_Width, 520, 16, true);

    // The turbines on their shaft, a gland at each end of each casing.
    auto *shaft = Make_Control<Line>(c, QStringLiteral("Shaft_line"));
    shaft->setBorderColor(Shaft);
    shaft->setBorderWidth(4);
    shaft->setEnds(900, 2900, 12900, 2900);
    // Both casings are centred on the shaft: 2250 + 1300 / 2 and 2050 + 1700 / 2 are both 2900.
    // Their ends stay 100 twips clear of the glands; the HP casing starts at 1950 and its forward
    // gland ends at 1650 + 200 = 1850.
    const struct {
        const char *text;
        double left, top, width, height;
    } casings[2] = {{"HP", 1950, 2250, 2700, 1300}, {"LP", 7950, 2050, 3900, 1700}};
    for (int t = 0; t < 2; ++t) {
        const auto &k = casings[t];
        Drawing_Shape(c, QStringLiteral("Turbine_shape"), t, Shape::Rectangle, Casing_Fill,
                      k.left, k.top, k.width, k.height)
            ->setBorderWidth(2);
        QLabel *name = Caption(QString::fromLatin1(k.text), k.left + 60, k.top + 80,
                               k.width - 120, 420, 13, true);
        Set_BackColor(name, Casing_Fill);
    }
    for (int g = 0; g < 4; ++g)
        Drawing_Shape(c, QStringLiteral("Gland_shape"), g, Shape::Rectangle, Gland_Fill,
                      Gland_X[g] - 200, Gland_Top, 400, Gland_Bottom - Gland_Top);

    // Seal supply: the header, the risers to each turbine with its valve,
    // the collectors and the stubs to the glands.
    Steam_Pipe({HP_Riser, Header, LP_Riser, Header});
    // Each riser runs from the header to its turbine's collector, which spreads the steam to the
    // two glands of that turbine.
    for (double x : {HP_Riser, LP_Riser})
        Steam_Pipe({x, Header, x, Seal_Supply});
    Steam_Pipe({Gland_X[0], Seal_Supply, Gland_X[1], Seal_Supply});
    Steam_Pipe({Gland_X[2], Seal_Supply, Gland_X[3], Seal_Supply});
    for (double x : Gland_X)
        Steam_Pipe({x, Seal_Supply, x, Gland_Bottom});
    // Valves 2 and 3 sit halfway up their risers, so they follow when the header or the collector
    // height is changed.
    Add_Valve(2, HP_Riser, (Header + Seal_Supply) / 2, true);
    Add_Valve(3, LP_Riser, (Header + Seal_Supply) / 2, true);

    // Leak-off: collectors over the glands, risers with their valves, the
    // main to the gland exhaust condenser.
    Steam_Pipe({Gland_X[0], Leak_Off, Gland_X[1], Leak_Off});
    Steam_Pipe({Gland_X[2], Leak_Off, Gland_X[3], Leak_Off});
    // The stub ends at the gland's top edge, opposite the seal supply stub at its bottom edge, so
    // the two do not run into each other.
    for (double x : Gland_X)
        Steam_Pipe({x, Gland_Top, x, Leak_Off});
    for (double x : {HP_Riser, LP_Riser})
        Steam_Pipe({x, Leak_Off, x, Leak_Off_Main});
    Steam_Pipe({HP_Riser, Leak_Off_Main, Cooler_Left, Leak_Off_Main});
    // Valves 8 and 9 lie at (1900 + 1000) / 2 = 1450, halfway between collector and main.
    Add_Valve(8, HP_Riser, (Leak_Off + Leak_Off_Main) / 2, true);
    Add_Valve(9, LP_Riser, (Leak_Off + Leak_Off_Main) / 2, true);

    // The seal pressure on the header.
    Value_Box *p = Add_Value_Box(QStringLiteral("P_steam_gland_seal"), -1, Regulator_X - 700,
                                 Header - 520, 1400, 300);
    // Stands until the first Show_Seal_Pressure replaces it with the reading.
    p->setText(QStringLiteral("xx psi"));
    p->setToolTip(QStringLiteral("Gland seal steam pressure"));

    // The supply from the steam system through the gland steam regulator.
    Steam_Pipe({Regulator_X, Header, Regulator_X, Supply, 600, Supply});
    Add_Valve(106, 3300, Supply, false);
    auto *regulator = Make_Control<TamskValveV1_2>(c, QStringLiteral("Seal_REG_symbol"));
    regulator->setValveType(TamskValveV1_2::Control);
    regulator->setVertical(true);
    // Its position is the box beside it; the symbol keeps a neutral colour.
    regulator->setColourOpen(Regulator_Colour);
    // Open and closed share one colour, so the symbol looks the same whatever its state.
    regulator->setColourClosed(Regulator_Colour);
    // 280 is half the symbol's width of 560, which centres it on the vertical pipe at Regulator_X.
    Place_Twips(regulator, Regulator_X - 280, (Header + Supply) / 2 - 350, 560, 560);
    Caption(QStringLiteral("Gland Steam Regulator"), Regulator_X + 400, 6000, 1700, 560, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);

    // The gland exhaust condenser, its cooling water and its drains.
    Drawing_Shape(c, QStringLiteral("Cooler_shape"), -1, Shape::RoundedRectangle, Cooler_Fill,
                  Cooler_Left, 650, 2200, 1300)
        ->setBorderWidth(2);
    Caption(QStringLiteral("Gland Exhaust Condenser"), Cooler_Left - 200, 2050, 2600, 560, 9,
            true);
    // Two parallel lines at 1100 and 1500 join the condenser's right side, which spans 650 to
    // 1950.
    Water_Pipe({15900, 1100, Cooler_Left + 2200, 1100});
    Water_Pipe({Cooler_Left + 2200, 1500, 15900, 1500});
    Steam_Pipe({Cooler_Drain_X, 1950, Cooler_Drain_X, 2050});
    // The drain starts again at 2650, leaving a gap below the stub that ends at 2050; the
    // condenser's caption fills 2050 to 2610 there. The line ends at x 11000, the right edge of
    // the main condenser (6000 + 5000), within its height of 8800 to 10600.
    Water_Pipe({Cooler_Drain_X, 2650, Cooler_Drain_X, 9600, 11000, 9600});
    Caption(QStringLiteral("Gland Seal Drains"), Cooler_Drain_X + 150, 4000, 1500, 560, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);

    // The main condenser under the turbines.
    Drawing_Shape(c, QStringLiteral("Condenser_shape"), -1, Shape::RoundedRectangle, Cooler_Fill,
                  6000, 8800, 5000, 1800)
        ->setBorderWidth(2);
}

// The name is the key by which Show_Flows finds the box again, so both places have to use the same
// spelling.
Value_Box *Gland_Steam::Flow_Box(const char *name, double l, double t, double w, const char *tip)
{
    Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, 300);
    b->setToolTip(QString::fromLatin1(tip));
    return b;
}

// Only the flow caption and its box move with top; the regulator position stays at 6600, just
// under the regulator's caption, which ends at 6000 + 560 = 6560.
void Gland_Steam::Build_Supply_Flow(double top)
{
    Caption(QStringLiteral("Steam Flow"), 600, top, 1800, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Flow_Box("F_seal_IN", 600, top + 330, 1500, "Steam flow into the gland seal system");
    Flow_Box("Seal_REG_pos", Regulator_X + 400, 6600, 900, "Gland steam regulator position");
}

void Gland_Steam::Build_Equalising(bool flow_caption)
{
    // Leaves the header at the LP riser, x 9900, and comes down on the main condenser's top edge
    // at 8800.
    Steam_Pipe({9900, Header, 12600, Header, 12600, 8200, 10500, 8200, 10500, 8800});
    Caption(QStringLiteral("Equalising Connection"), 10100, 4950, 2400, 330, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("To steam side of main condenser"), 10650, 7600, 1900, 560, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    // The flag governs the caption alone; the F_seal_out box is built either way.
    if (flow_caption)
        Caption(QStringLiteral("Steam Flow"), 11000, 6150, 1400, 300, 9, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    Flow_Box("F_seal_out", 11000, 6500, 1450, "Steam flow out of the gland seal system");
}

// The ejector is centred on the gland exhaust condenser: 600 + 1000 / 2 = 1100 is half of the 2200
// width. The air line bridges the gap from its bottom at 500 to the condenser's top at 650.
void Gland_Steam::Build_Air_Ejector()
{
    Drawing_Shape(TamskStretch1, QStringLiteral("Ejector_shape"), -1, Shape::Rectangle,
                  Cooler_Fill, Cooler_Left + 600, 250, 1000, 250);
    Air_Pipe({Cooler_Left + 1100, 500, Cooler_Left + 1100, 650});
    Caption(QStringLiteral("Air Ejector"), Cooler_Left - 1000, 180, 1550, 380, 9, true,
            Qt::AlignRight | Qt::AlignVCenter);
}

// Command2 takes the same place, 600 by 10900, as Command1 in Form_Load, so a panel should carry
// one set of buttons or the other.
void Gland_Steam::Build_Navigation()
{
    auto *feed = Add_Button(QStringLiteral("Command2"), -1, QStringLiteral("T/bines + Feed"), 600,
                            10900, 1900, 450);
    auto *cond = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("Conden -sate"), 2700,
                            10900, 1600, 450);
    connect(feed, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cond, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Gland_Steam::Form_Load()
{
    QWidget *c = TamskStretch1;
    // Comes first because the loop seal shape further down is laid over the drain line drawn here,
    // covering it from 6000 to 7200.
    Build_Common();
    // The air-ejector plant: the supply from the 150 psi system, the air
    // ejector on the gland exhaust condenser, the loop seal in its drains.
    Caption(QStringLiteral("From 150 # System"), 300, Supply + 250, 2300, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("150 psi."), 300, Supply + 550, 2300, 300, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Build_Air_Ejector();
    // Filled with the panel colour by Apply_Back_Colour, so the drain line
    // seems to loop down and up again.
    Drawing_Shape(c, QStringLiteral("Loop_Seal_shape"), -1, Shape::RoundedRectangle, 0,
                  Cooler_Drain_X - 300, 6000, 600, 1200)
        ->setBorderColor(Water);

    auto *b = Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("Condensate"), 600,
                         10900, 1800, 450);
    connect(b, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// ---------------------------------------------------------------------------
// Refresh and handlers

void Gland_Steam::Show_Seal_Pressure()
{
    // A panel without this box is passed over, so the method can run whether or not Build_Common
    // has made it.
    if (auto *p = Control<Value_Box>(this, QStringLiteral("P_steam_gland_seal")))
        p->setText(Pressure_Text(STEAM_reals[726]));
}

void Gland_Steam::Show_Valves()
{
    for (int16_t n : Valves)
        Show_Valve_State(this, n, n, -1);
}

void Gland_Steam::Show_Flows()
{
    const struct {
        const char *name;
        int16_t real;
    } flows[] = {{"F_seal_out", 837}, {"F_seal_IN_REG", 838}, {"F_seal_IN", 840}};
    // A box the panel does not carry is skipped, so one table serves panels with different sets of
    // flow boxes.
    for (const auto &f : flows) {
        if (auto *b = Control<Value_Box>(this, QString::fromLatin1(f.name)))
            b->setText(Mass_Flow_Text(STEAM_reals[f.real], QStringLiteral("###0.000")));
    }
    // The regulator position is a percentage, so it goes through Value_Text and not the mass flow
    // formatting used above.
    if (auto *b = Control<Value_Box>(this, QStringLiteral("Seal_REG_pos")))
        b->setText(Value_Text(STEAM_reals[839], QStringLiteral("##0"), QStringLiteral("%")));
}

void Gland_Steam::Timer1_Timer()
{
    Show_Seal_Pressure();
    Show_Valves();
}

// A panel with a layout slot is rescaled by Standard_Rescale alone; a negative slot means it has
// none, and the base class does the resizing.
void Gland_Steam::Form_Resize()
{
    const int16_t slot = Layout_Slot_Of(objectName());
    if (slot < 0) {
        Mimic_Panel::Form_Resize();
        return;
    }
    Standard_Rescale(this, slot);
}

void Gland_Steam::valve_Click(int16_t n)
{
    // Without control the click ends here and the earlier selection stays. With it the handler
    // selects the valve and does no more; it does not open a pop-up itself.
    if (!Control_PC_Allowed())
        return;
    Select_Valve(n);
}

void Gland_Steam::Command1_Click()
{
    Navigate(Condensate_Panel(), Navigation::Switch);
}

void Gland_Steam::Command2_Click()
{
    Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
}

// Same target as Command1_Click; this one serves the button made by Build_Navigation.
// Condensate_Panel() is asked at each click, so the name is not fixed when the button is built.
void Gland_Steam::Command5_Click()
{
    Navigate(Condensate_Panel(), Navigation::Switch);
}
