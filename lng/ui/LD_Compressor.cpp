/*
 * Builds the compressor-room mimic once and then keeps it in step with the LNG store. Form_Load
 * creates the controls and fills the pointer members; Timer1_Timer writes through them and
 * dereferences some without a null test, so it must not run before the load is done. Clicks do not
 * recolour anything themselves: buttons send a command, valve symbols and labels ask for a pop-up,
 * and a later tick shows the changed state. The arrays for the two compressors are indexed 1 and
 * 2, with slot 0 left null.
 */
#include "LD_Compressor.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "LNGBlocks.h"
#include "LNG_Drawing.h"
#include "LNGState.h"
#include "LNGValveColours.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>
#include <QPushButton>

using namespace LNG_Drawing;

namespace {

constexpr int32_t Gas_Pipe = RGB(0, 128, 0);
constexpr int32_t Steam_Pipe = RGB(192, 0, 0);
constexpr int32_t Liquid_Pipe = RGB(0, 0, 192);
constexpr int32_t Signal_Line = RGB(96, 96, 96);
constexpr int32_t Vessel = RGB(200, 200, 200);
constexpr double Button_Points = 7.5;

// The LNG valves of the room that the pop-up operates.
bool Operated(int i) { return (i >= 53 && i <= 57) || i == 59 || i == 60; }

} // namespace

LD_Compressor::LD_Compressor()
    : Mimic_Panel("LD_Compressor", "LD Compressors", Refresh_Interval, Form_Width, Form_Height)
{}

// Picks one of three fixed captions for the same set pressure, since 150 psi is about 10.3 bar or
// 1.03 MPa. No live value is converted.
QString LD_Compressor::Regulator_Text()
{
    if (SI_Units == 0)
        return QStringLiteral("150 psi Reg");
    // Press_Factor only selects the caption here and does not scale the number: above 0.5 the text
    // is in bar, at 0.5 or below in MPa.
    return Press_Factor > 0.5f ? QStringLiteral("10.3 Bar Reg") : QStringLiteral("1.0 MPa Reg");
}

// Both tests ask for "greater than", so a NaN fails them and falls through to 0. Turned round into
// an early return for demand <= 0, the check would let a NaN into the rounding.
int LD_Compressor::Heater_Green(float demand)
{
    if (demand > 99.999f)
        return 255;
    // A demand of 40 gives 40 x 2.55 = 102.
    if (demand > 0)
        return Nearest_In(Times_2_55(demand), 0, 255);
    return 0; // also a demand that is not a number
}

// ---- Building --------------------------------------------------------------------

void LD_Compressor::Form_Load()
{
    Build_Drawing();
    Build_Compressor(1, 2000);
    Build_Compressor(2, 6600);

    // The node numbers do not follow the flow from left to right: node 2 stands by the incoming
    // vapour main, node 1 by the suction header and node 3 by the discharge header.
    Build_Node_Labels(2, 300, 3000);
    Build_Node_Labels(1, 6950, 4380);
    Build_Node_Labels(3, 11100, 4950);

    Command3 = Add_Button(QStringLiteral("Command3"), -1, QStringLiteral("FG Bnr Mgt"), 14100,
                          11100, 1500, 420);
    Set_Font_Size(Command3, Button_Points);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Make_dummybox();
}

void LD_Compressor::Build_Drawing()
{
    QWidget *c = TamskStretch1;
    // Running index of the "Pipe" array; each Pipe call takes it by reference, so one counter must
    // serve the whole method.
    int pipe = 0;
    Text(c, "Label44", -1, QStringLiteral("LD Compressors"), 5000, 150, 6155, 450, 14, true,
         Qt::AlignCenter);
    Text(c, "Label1", 1, QStringLiteral("Deck"), 300, 1500, 1200, 300, 10, true);

    // k is both the label's array index and the number that its click hands to BOG_lbl_Click, so
    // renumbering a label changes which pop-up entry it asks for.
    auto label = [this, c](int k, const QString &text, double l, double t, double w, double h,
                           Qt::Alignment align = Qt::AlignCenter) {
        auto *b = Make_Control<Click_Label>(c, QStringLiteral("BOG_lbl"), k);
        b->setText(text);
        b->setAlignment(align);
        b->setWordWrap(true);
        // This replaces the whole font, so it has to come before the size and the bold are set.
        b->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(b, l, t, w, h);
        Set_Font_Size(b, Label_Points);
        // The font is read back and changed as a copy, which keeps the size just set.
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        connect(b, &Click_Label::Click, this, [this, k] { BOG_lbl_Click(k); });
        return b;
    };
    // i is at once the LNG valve number, the index in the BV array by which Colour_LNG_Valve finds
    // the symbol, and the number passed to BV_Click. The three must stay equal.
    auto valve = [this, c](int i, double x, double y, bool vertical, int type = 0) {
        TamskValveV1_2 *v = Drawing_Valve(c, QStringLiteral("BV"), i, x, y, vertical, type);
        connect(v, &TamskValveV1_2::Click, this, [this, i] { BV_Click(i); });
        return v;
    };
    // The regulators' symbols have an array name of their own, so their indices 0 and 2 do not
    // meet BV(0), the de-mister drain. They get no click handler and the refresh does not colour
    // them.
    auto control_valve = [c](int i, double x, double y) {
        return Drawing_Valve(c, QStringLiteral("BV_Control"), i, x, y, true,
                             TamskValveV1_2::Control);
    };

    // The vapour main from the deck, valve 60, to the de-mister.
    label(4, QStringLiteral("Vapour Main"), 300, 2150, 1700, 300, Qt::AlignLeft | Qt::AlignVCenter);
    // The points are x, y pairs in twips. A valve is put on a pipe by giving it the same y on a
    // level run, or the same x on an upright one.
    Pipe(c, pipe, Gas_Pipe, {300, 2600, 5400, 2600});
    valve(60, 2100, 2600, false);

    // The spray main through valve 59 to the forcing vaporiser, whose
    // outlet joins the vapour main; its steam through the regulator.
    label(5, QStringLiteral("Spray Main"), 300, 5150, 1700, 300, Qt::AlignLeft | Qt::AlignVCenter);
    Pipe(c, pipe, Liquid_Pipe, {300, 5600, 3000, 5600});
    valve(59, 1900, 5600, false);
    Drawing_Shape(c, QStringLiteral("Vessel"), 0, Shape::Rectangle, Vessel, 3000, 4500, 1300,
                  1800);
    label(0, QStringLiteral("FORCING VAPORISER"), 2700, 6400, 1900, 500);
    Pipe(c, pipe, Gas_Pipe, {3650, 4500, 3650, 2600});
    Pipe(c, pipe, Steam_Pipe, {4300, 5900, 5000, 5900, 5000, 7600});
    control_valve(0, 5000, 7000);
    // Element 1 is the vaporiser's regulator and element 0, further down, the heater's.
    // Timer1_Timer gives both the same text.
    Label_150[1] = Text(c, "Label_150", 1, Regulator_Text(), 5250, 6800, 1400, 285, 7);

    // The de-mister with its drain, then the suction header (node 1).
    Drawing_Shape(c, QStringLiteral("Vessel"), 1, Shape::RoundedRectangle, Vessel, 5400, 1900,
                  800, 1500);
    label(20, QStringLiteral("DE MISTER"), 5050, 1550, 1500, 300);
    Pipe(c, pipe, Liquid_Pipe, {5800, 3400, 5800, 4300});
    // Timer1_Timer colours neither this symbol nor 51, the heater bypass, so they do not show a
    // travel.
    valve(0, 5800, 4050, true);
    Pipe(c, pipe, Gas_Pipe, {6200, 2600, 6800, 2600});
    // The header runs from 2000 to 6600, the two heights that Form_Load passes to
    // Build_Compressor; the discharge header does the same. Moving a compressor means changing
    // these ends too.
    Pipe(c, pipe, Gas_Pipe, {6800, 2000, 6800, 6600});

    // The discharge header (node 3) to the heater and its bypass.
    Pipe(c, pipe, Gas_Pipe, {11000, 2000, 11000, 6600});
    Pipe(c, pipe, Gas_Pipe, {11000, 4200, 12200, 4200});
    Pipe(c, pipe, Gas_Pipe, {11500, 4200, 11500, 3000, 14700, 3000, 14700, 4200});
    valve(51, 13000, 3000, false);
    Drawing_Shape(c, QStringLiteral("Vessel"), 2, Shape::Rectangle, Vessel, 12200, 3700, 1800,
                  1000);
    label(8, QStringLiteral("HEATER"), 12250, 3750, 900, 300);
    // This pointer is kept because symbol 52 is coloured from the heater's demand and not through
    // Colour_LNG_Valve.
    Heater = valve(52, 13500, 4200, false);
    Pipe(c, pipe, Gas_Pipe, {14000, 4200, 14700, 4200, 14700, 10200});

    // The heater's steam: regulator, valve 57.
    Pipe(c, pipe, Steam_Pipe, {12800, 4700, 12800, 7400});
    valve(57, 12800, 5300, true);
    control_valve(2, 12800, 6500);
    Label_150[0] = Text(c, "Label_150", 0, Regulator_Text(), 11200, 6350, 1400, 285, 7);

    // The master fuel-gas valve to the boilers.
    valve(19, 14700, 7000, true);
    Text(c, "Label1", 6, QStringLiteral("Master FG VV"), 14900, 6850, 1200, 300, Label_Points,
         true);
    Text(c, "Label2", -1, QStringLiteral("To Boilers"), 14200, 10250, 1200, 300, Label_Points,
         false, Qt::AlignCenter);

    // The vane angle signal from the two flow controllers, a thin grey
    // line up to the compressors.
    label(7, QStringLiteral("Vane Angle Control Signal from FG Flow Controllers"), 7300, 9300,
          3400, 600);
    int signal = 0;
    Drawing_Pipe(c, QStringLiteral("Signal"), signal, Signal_Line, 1,
                 {9000, 9300, 9000, 8250});

    // Valve 58 has no symbol on this room's drawing.
    TamskValveV1_2 *hidden = valve(58, 300, 300, false);
    // Though hidden, it exists as BV(58), so the refresh over 53 to 60 finds it like its
    // neighbours.
    hidden->setVisible(false);
}

// y is the height of the compressor's centre line, on which its pipes, valves and picture are set;
// the buttons hang below it.
void LD_Compressor::Build_Compressor(int n, double y)
{
    QWidget *c = TamskStretch1;
    // Compressor 1 numbers its pipes from 100 and compressor 2 from 200, clear of Build_Drawing's
    // count from 0, as long as no block uses a hundred of them.
    int pipe = 100 * n;
    // Suction valve 53 / 54, compressor, discharge valve 55 / 56.
    Pipe(c, pipe, Gas_Pipe, {6800, y, 8300, y});
    Pipe(c, pipe, Gas_Pipe, {9700, y, 11000, y});
    // Compressor 1 gets valve 53 at the suction and 55 at the discharge; compressor 2 gets 54 and
    // 56.
    for (auto [i, x] : {std::pair{52 + n, 7550.0}, std::pair{54 + n, 10350.0}}) {
        TamskValveV1_2 *v = Drawing_Valve(c, QStringLiteral("BV"), i, x, y, false);
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const int valve = i;
        connect(v, &TamskValveV1_2::Click, this, [this, valve] { BV_Click(valve); });
    }
    auto *picture = Make_Control<Mimic_Picture>(c, QStringLiteral("LD_Compressor"), n);
    picture->setKind(Mimic_Picture::Compressor);
    // The yellow is set once here; Timer1_Timer shows or hides it by switching the back style
    // between opaque and transparent.
    picture->setBackColor(Yellow);
    // The picture spans x 8300 to 9700, where the two pipes end, and reaches 700 above and below
    // y, so the pipes meet it at mid-height.
    Place_Twips(picture, 8300, y - 700, 1400, 1400);
    Compressor[n] = picture;

    auto *name = Make_Control<Click_Label>(c, QStringLiteral("BOG_lbl"), n);
    name->setText(QStringLiteral("LD # %1").arg(n));
    name->setAlignment(Qt::AlignCenter);
    name->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(name, 8300, y - 1050, 1400, 330);
    Set_Font_Size(name, 10);
    QFont f = name->font();
    f.setBold(true);
    name->setFont(f);
    connect(name, &Click_Label::Click, this, [this, n] { BOG_lbl_Click(n); });

    auto button = [this](const char *b, const char *caption, double l, double t, double w) {
        QPushButton *p = Add_Button(QString::fromLatin1(b), -1, QString::fromLatin1(caption), l, t,
                                    w, 360);
        Set_Font_Size(p, Button_Points);
        return p;
    };
    const double top = y + 800;
    LD_start[n] = button("LD_start", "START", 7700, top, 900);
    LD_stop[n] = button("LD_stop", "STOP", 8650, top, 900);
    LD_sby[n] = button("LD_sby", "S/B", 9600, top, 900);
    // Indices 10 and 11 keep the trip labels clear of the name labels 1 and 2 in the same array.
    // Their clicks ask for pump entries 100 and 101.
    auto *trips = Make_Control<Click_Label>(c, QStringLiteral("BOG_lbl"), 9 + n);
    trips->setText(QStringLiteral("LD # %1 Trips").arg(n));
    trips->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(trips, 7700, top + 420, 1300, 285);
    Set_Font_Size(trips, Label_Points);
    connect(trips, &Click_Label::Click, this, [this, n] { BOG_lbl_Click(9 + n); });
    LP_Trip[n] = button("LP_Trip", "LP IN", 8900, top + 400, 950);
    HP_Trip[n] = button("HP_Trip", "HP OUT", 9900, top + 400, 950);
    // The buttons of both compressors carry the same names with index -1, so this property is what
    // tells the two sets apart.
    for (auto *p : {LD_start[n], LD_stop[n], LD_sby[n], LP_Trip[n], HP_Trip[n]})
        p->setProperty("index", n);

    connect(LD_start[n], &QPushButton::clicked, this, [this, n] { LD_start_Click(n); });
    connect(LD_stop[n], &QPushButton::clicked, this, [this, n] { LD_stop_Click(n); });
    connect(LD_sby[n], &QPushButton::clicked, this, [this, n] { LD_sby_Click(n); });
    connect(LP_Trip[n], &QPushButton::clicked, this, [this, n] { LP_Trip_Click(n); });
    connect(HP_Trip[n], &QPushButton::clicked, this, [this, n] { HP_Trip_Click(n); });
}

// Stacks three framed boxes 300 twips apart for gas node j: absolute pressure, gauge pressure and
// temperature. They stay empty until the first refresh fills them.
void LD_Compressor::Build_Node_Labels(int j, double left, double top)
{
    QWidget *c = TamskStretch1;
    auto box = [c, j, left](const char *name, double t) {
        QLabel *l = Text(c, name, j, QString(), left, t, 1450, 285, Label_Points, true);
        l->setFrameShape(QFrame::Box);
        Set_BackColor(l, RGB(255, 255, 255));
        return l;
    };
    P_A_lbl[j] = box("P_A_lbl", top);
    P_G_lbl[j] = box("P_G_lbl", top + 300);
    T_C_lbl[j] = box("T_C_lbl", top + 600);
}

// ---- Handlers ----------------------------------------------------------------------

void LD_Compressor::LD_start_Click(int n) { Send_LNG_Logical(int16_t(6 + n), -1); }
// The five handlers use consecutive command numbers, two for each action: START 7 and 8, STOP 9
// and 10, S/B 11 and 12, LP 13 and 14, HP 15 and 16. The value sent, -1, is Visual Basic's True.
void LD_Compressor::LD_stop_Click(int n) { Send_LNG_Logical(int16_t(8 + n), -1); }
void LD_Compressor::LD_sby_Click(int n) { Send_LNG_Logical(int16_t(10 + n), -1); }
void LD_Compressor::LP_Trip_Click(int n) { Send_LNG_Logical(int16_t(12 + n), -1); }
void LD_Compressor::HP_Trip_Click(int n) { Send_LNG_Logical(int16_t(14 + n), -1); }

void LD_Compressor::BV_Click(int i)
{
    // An open valve pop-up goes whatever the symbol; the master gas valve,
    // the heater and the two static symbols open none.
    Unload_Panel(QStringLiteral("Valve_Control"));
    if (Operated(i))
        LNG_Valve_Click(int16_t(i));
}

void LD_Compressor::BOG_lbl_Click(int k)
{
    // 91 and 92 are the compressors' entries of the pump pop-up; the other
    // labels' numbers have none and open it empty.
    Pump_Symbol_Click(int16_t(k + 90), -1, true, false);
}

void LD_Compressor::Command3_Click() { Navigate(QStringLiteral("BOP_Panel"), Navigation::Switch); }

// ---- Refresh -----------------------------------------------------------------------

void LD_Compressor::Show_Compressor_Buttons(int n)
{
    const int32_t face = VB_Button_Face;
    int32_t start = 0, stop = 0, sby = 0;
    // START is green in states 1 and 3, STOP red in 0 and 2, and S/B yellow in 1 and 2. An unknown
    // state returns before the painting, so the buttons keep their last colours.
    switch (LD_State[n]) {
    case 0: start = face; stop = Red; sby = face; break;
    case 1: start = Green; stop = face; sby = Yellow; break;
    case 2: start = face; stop = Red; sby = Yellow; break;
    case 3: start = Green; stop = face; sby = face; break;
    default: return;
    }
    Paint(LD_start[n], start);
    Paint(LD_stop[n], stop);
    Paint(LD_sby[n], sby);
}

// The steps write to separate controls (valve 19 in step 2, 52 in step 4, 53 to 60 in step 6), so
// none relies on an earlier one. A new step that colours one of these symbols again would break
// that.
void LD_Compressor::Timer1_Timer()
{
    // 1. The regulator texts in the display units.
    const QString regulator = Regulator_Text();
    for (QLabel *l : Label_150)
        Set_Text(l, regulator);

    // 2. The master gas valve.
    Colour_LNG_Valve(this, 19, 19);

    // 3. The compressor marked while the pump pop-up shows it.
    for (int n = 1; n <= 2; ++n)
        Compressor[n]->setBackStyle(Selected_Pump == 90 + n ? Mimic_Picture::BackOpaque
                                                             : Mimic_Picture::BackTransparent);

    // 4. The heater after its demand.
    const int32_t heat = RGB(0, Heater_Green(Heater_Demand), 0);
    // Both halves are compared and set together, so the heater shows one colour whatever its open
    // flags. No demand gives black, full demand bright green.
    if (Heater->ColourOpen() != heat || Heater->ColourClosed() != heat) {
        Heater->setColourOpen(heat);
        Heater->setColourClosed(heat);
    }

    // 5. The trip buttons.
    for (int n = 1; n <= 2; ++n) {
        // The flags are tested against 0 and not against 1, because a Visual Basic True is -1.
        Paint(LP_Trip[n], LD_LP_Trip[n] != 0 ? Red : VB_Button_Face);
        Paint(HP_Trip[n], LD_HP_Trip[n] != 0 ? Red : VB_Button_Face);
    }

    // 6. The room's LNG valves (58 has no symbol to show).
    for (int i = 53; i <= 60; ++i)
        Colour_LNG_Valve(this, int16_t(i), i);

    // 7. The compressor buttons.
    for (int n = 1; n <= 2; ++n)
        Show_Compressor_Buttons(n);

    // 8. The gas nodes.
    for (int j = 1; j <= 3; ++j) {
        // The store holds absolute pressure; the gauge figure is the same value less
        // Atmos_Pressure. With 101.325 outside, 106.325 kPa A shows as 5.000 kPa g, and a node
        // below atmosphere shows negative.
        const double p = Gas_Node_Pressure[j];
        Set_Text(P_A_lbl[j], Format(p, QStringLiteral("##0.000")) + QStringLiteral(" kPa A"));
        Set_Text(P_G_lbl[j],
                 Format(p - Atmos_Pressure, QStringLiteral("##0.000")) + QStringLiteral(" kPa g"));
        Set_Text(T_C_lbl[j], Format(Gas_Node_Temp[j], QStringLiteral("##0.000"))
                                 + QChar(0x00B0) + QStringLiteral("C"));
    }
}
