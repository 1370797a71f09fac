/*
 * Draws the gas, nitrogen and oil piping of two boilers, builds the operating buttons below it,
 * and turns clicks into LNG commands. Clicks test the permissives in the shared plant arrays and
 * pass their commands to m_sequence; they do not recolour a button themselves. Timer1_Timer reads
 * the shared arrays back and paints lamps, valve symbols and values, so the panel shows what the
 * plant did and not what was pressed. Timer3_Timer separately shades the pipes by how far each
 * section is purged. Boiler and burner controls are indexed from 1, where burners 1 and 2 belong
 * to boiler 1.
 */
#include "BOP_Panel.h"

#include "BackColour.h"
#include "Controls.h"
#include "LNGBlocks.h"
#include "LNG_Drawing.h"
#include "LNGState.h"
#include "LNGValveColours.h"
#include "LNGValves.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationFiles.h"
#include "StationState.h"
#include "Switch_Sequence.h"
#include "TamskStretch.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Window_State.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using LNG_Drawing::Paint;
using LNG_Drawing::Set_Text;

namespace {

constexpr int32_t Gas_Pipe = BOP_Panel::Yellow;   // unpurged: full of gas
constexpr int32_t N2_Pipe = RGB(0, 0, 160);
constexpr int32_t FO_Pipe = RGB(128, 64, 0);
constexpr int Pipe_Pixels = 3;
constexpr double Button_Height = 400;
constexpr double Button_Points = 7;
constexpr double Label_Points = 7;

bool On(int16_t flag) { return flag != 0; }

// The first colour while BOP_Flash is set, else the second.
int32_t Blink(int32_t first, int32_t second) { return On(BOP_Flash) ? first : second; }

// Limited to 0 to 255 because each part of an RGB colour is one byte; a percentage above 100 or
// below 0 would otherwise leave that range.
int Colour_Part(double value) { return std::clamp<int>(Times_2_55(value), 0, 255); }

void Colour_Control_Valve(TamskValveV1_2 *symbol, double percent)
{
    if (!symbol)
        return;
    // The position becomes a shade of green: black at 0 %, full green at 100 %. Open and closed
    // colour are set alike, so the shade shows whichever of the two the symbol is drawn in.
    const int32_t colour = RGB(0, Colour_Part(percent), 0);
    symbol->setColourOpen(colour);
    symbol->setColourClosed(colour);
}

} // namespace

void update_RED_GREEN(int16_t s, QWidget *openButton, QWidget *closeButton)
{
    using P = BOP_Panel;
    // State 3 is open, 0 closed, 1 opening and 2 closing. At rest one button is bright and the
    // other dark; on the move the button of the target blinks with BOP_Flash while the other stays
    // dark. Example: state 1 shows OPEN alternating between Green and Dark_Green, and CLOSE in
    // Dark_Red.
    switch (s) {
    case 3:
        Paint(openButton, P::Green);
        Paint(closeButton, P::Dark_Red);
        break;
    case 0:
        Paint(openButton, P::Dark_Green);
        Paint(closeButton, P::Red);
        break;
    case 1:
        Paint(openButton, Blink(P::Green, P::Dark_Green));
        Paint(closeButton, P::Dark_Red);
        break;
    case 2:
        Paint(openButton, P::Dark_Green);
        Paint(closeButton, Blink(P::Red, P::Dark_Red));
        break;
    // A state outside 0 to 3 leaves both buttons as they were last painted.
    default:
        break;
    }
}

BOP_Panel::BOP_Panel()
    : Mimic_Panel("BOP_Panel", "Burner Operation Panel", Refresh_Interval, Form_Width,
                  Form_Height)
{
    Timer3 = new Timer(this);
    Register_Control(Timer3, "Timer3");
    Timer3->setInterval(Shading_Interval);
    // Stays off until Form_Load has built the pipes, since Timer3_Timer uses their pointers
    // without a null check.
    Timer3->setEnabled(false);
    connect(Timer3, &Timer::fired, this, [this] { Timer3_Timer(); });
    m_sequence = new Switch_Sequence(this);
}

int32_t BOP_Panel::Purge_Shade(float percent)
{
    // Gas yellow fades to black as the purge goes on: 0 % gives RGB(255, 255, 0), 40 % gives 255 -
    // 102 = 153 for both red and green, and 100 % or more gives 0. The clamp keeps a percentage
    // outside 0 to 100 from leaving the byte range.
    const int c = std::clamp<int>(255 - Times_2_55(percent), 0, 255);
    return RGB(c, c, 0);
}

// The station that runs the model leaves no gap between the steps of a sequence; the others wait
// Switch_Sequence::Pause before each later step.
int BOP_Panel::Step_Pause() { return Is_Set(I_am_running_model) ? 0 : Switch_Sequence::Pause; }

void BOP_Panel::Send_In_Turn(std::function<void()> send)
{
    // A single command goes through the same m_sequence as the multi-step buttons, as one step
    // without delay, so that the panel's valve and logical commands take one route.
    m_sequence->Run({Switch_Step{0, std::move(send)}});
}

// ---- Building --------------------------------------------------------------------

namespace {

QLabel *Text(QWidget *c, const char *name, int index, const QString &text, double l, double t,
             double w, double h = 260, double points = Label_Points, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return Drawing_Label(c, QString::fromLatin1(name), index, text, l, t, w, h, points, bold,
                         align);
}

// Valve symbol BV-like array element centred on its pipe at (x, y).
TamskValveV1_2 *Symbol(QWidget *c, const char *name, int index, double x, double y,
                       bool vertical, int type = TamskValveV1_2::Gate)
{
    auto *v = Make_Control<TamskValveV1_2>(c, QString::fromLatin1(name), index);
    v->setValveType(type);
    v->setVertical(vertical);
    // A control valve is placed with 70 % of its height above the given point and 30 % below: at y
    // 3350 the box runs from 3000 to 3500. Other types are centred on the point, with the longer
    // side along the pipe.
    if (type == TamskValveV1_2::Control) {
        Place_Twips(v, x - 200, y - 0.7 * 500, 400, 500);
    } else {
        const double w = vertical ? 280 : 340, h = vertical ? 340 : 280;
        Place_Twips(v, x - w / 2, y - h / 2, w, h);
    }
    return v;
}

Line *Pipe(QWidget *c, const char *name, int index, int32_t colour, double x1, double y1,
           double x2, double y2)
{
    // Returns the leg so that the caller can keep it in an array for Timer3_Timer to shade. Use
    // Plain_Pipe for piping whose colour is fixed.
    auto *leg = Make_Control<Line>(c, QString::fromLatin1(name), index);
    leg->setBorderColor(colour);
    leg->setBorderWidth(Pipe_Pixels);
    leg->setEnds(x1, y1, x2, y2);
    return leg;
}

// Plain pipework that nothing recolours.
void Plain_Pipe(QWidget *c, int &index, int32_t colour, std::initializer_list<double> points)
{
    Drawing_Pipe(c, QStringLiteral("Pipe"), index, colour, Pipe_Pixels, points);
}

Shape *Lamp(QWidget *c, const char *name, int index, double l, double t, int32_t colour,
            double size = 200)
{
    return Drawing_Shape(c, QString::fromLatin1(name), index, Shape::Circle, colour, l, t, size,
                         size);
}

QLabel *Purged_Label(QWidget *c, const char *name, int index, double l, double t)
{
    QLabel *label = Text(c, name, index, QStringLiteral("PURGED"), l, t, 700, 220, 6.5, true,
                         Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    Set_BackColor(label, BOP_Panel::Mid_Green);
    return label;
}

} // namespace

void BOP_Panel::Form_Load()
{
    QWidget *c = TamskStretch1;
    Border_shape = Drawing_Shape(c, QStringLiteral("Border_shape"), -1, Shape::Rectangle,
                                 Light_Yellow, 120, 60, Form_Width - 240, Form_Height - 120);
    // These two are hidden below. They hold the unlit and lit colours that Timer1_Timer copies to
    // the flame lamps, so changing their fill changes all eight lamps.
    Red_shape = Lamp(c, "Red_shape", -1, 60, 60, Red);
    Green_shape = Lamp(c, "Green_shape", -1, 60, 60, Green);
    Red_shape->setVisible(false);
    Green_shape->setVisible(false);

    // The order matters: Wire_Buttons connects what the build calls have created and passes over
    // null pointers silently, so a button made later would not respond to clicks.
    Build_Mimic();
    Build_Buttons();
    Wire_Buttons();
    Make_dummybox();
    Timer3->setEnabled(true);
}

void BOP_Panel::Colour_Controls()
{
    // The drawing stands on light yellow whatever the station's colour; the
    // container and the window around it keep Background_Colour.
    Border_shape->setFillColor(Light_Yellow);
    TamskStretch1->setBackColour(Background_Colour);
    // Light yellow is applied first and the next call then gives the window itself
    // Background_Colour. In the other order the window could be left light yellow.
    Apply_Back_Colour(this, Light_Yellow);
    Set_BackColor(this, Background_Colour);
}

void BOP_Panel::Build_Mimic()
{
    QWidget *c = TamskStretch1;
    // m_heading and m_pipeLabel run on through all the build methods, which gives every heading
    // and pipe label an index of its own.
    Text(c, "Heading", m_heading++, QStringLiteral("FG Burner Management"), 300, 90, 5000, 330,
         12, true);

    // Master trip-cause lamps along the top.
    static const char *const master[9] = {nullptr,          "WHEEL HOUSE",
                                          "N2 PURGE VALVE", "GAS LEAK DETECT",
                                          "BOG TEMP LL",    "FG EXTR. FANS",
                                          "ER EXTR. FANS",  "BOTH BOILERS TRIPPED",
                                          "ESDS ACTIVATED"};
    Text(c, "Heading", m_heading++, QStringLiteral("Master FG vv Trip Cause"), 300, 420, 5000,
         240, 8, true);
    // The lamps stand 1950 apart and are 1900 wide: lamp 1 starts at 300, lamp 8 at 300 + 7 x 1950
    // = 13950. Element 0 of the captions is null so that n is also the index into FG_Trip_Cause.
    for (int n = 1; n <= 8; ++n) {
        auto *lamp = Add_Button(QStringLiteral("Master_FG_Trip_cmd"), n,
                                QString::fromLatin1(master[n]), 300 + (n - 1) * 1950, 680, 1900,
                                400);
        Set_Font_Size(lamp, 6.5);
        Set_ForeColor(lamp, RGB(255, 255, 255));
        Set_BackColor(lamp, Dark_Red);
        Master_FG_Trip_cmd[n] = lamp;
    }

    // The main line: gas from the deck down through the master gas valve,
    // left to the STBD header and right to the PORT one; the two vents rise
    // from it; the main-line purge rises from the N2 line below.
    int pipe = 0;
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Deck"), 7900, 1150, 800, 220, 7, true,
         Qt::AlignCenter);
    Plain_Pipe(c, pipe, Gas_Pipe, {8300, 1380, 8300, 2100});
    BV[19] = Symbol(c, "BV", 19, 8300, 1750, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Master FG vv"), 8500, 1630, 1100);
    // The four legs kept here are shaded together by Timer3_Timer. The leg from the deck, on which
    // BV[19] sits, is plain pipe and keeps the gas colour whatever the purge.
    Main_Line[0] = Pipe(c, "Main_Line", 0, Gas_Pipe, 1200, 2100, 8300, 2100);
    Main_Line[1] = Pipe(c, "Main_Line", 1, Gas_Pipe, 8300, 2100, 11100, 2100);
    Main_Line[2] = Pipe(c, "Main_Line", 2, Gas_Pipe, 10300, 2100, 10300, 1380);
    Main_Line[3] = Pipe(c, "Main_Line", 3, Gas_Pipe, 11100, 2100, 11100, 1380);
    BV[10] = Symbol(c, "BV", 10, 10300, 1750, true);
    BV[20] = Symbol(c, "BV", 20, 11100, 1750, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Main Vent"), 10100, 1150, 1200, 220, 7,
         true, Qt::AlignCenter);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Main Line"), 2300, 1860, 1000, 220, 7,
         true);
    ML_Purged = Purged_Label(c, "ML_Purged", -1, 7000, 2200);
    for (int r = 0; r < 3; ++r) {
        // One pass a row: absolute pressure, gauge pressure and temperature of gas node 4, at tops
        // 1250, 1510 and 1770. The same choice by r picks both the control's name and the array
        // that keeps it; the texts stay empty until Timer1_Timer fills them.
        QLabel *l = Text(c, r == 0 ? "P_A_lbl" : r == 1 ? "P_G_lbl" : "T_C_lbl", 4, QString(),
                         5200, 1250 + r * 260, 1700, 250);
        (r == 0 ? P_A_lbl : r == 1 ? P_G_lbl : T_C_lbl)[4] = l;
    }

    // The N2 supply along the bottom of the mimic, the main-line purge
    // rising from it in the middle.
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("N2"), 250, 6230, 400, 240, 7, true);
    Plain_Pipe(c, pipe, N2_Pipe, {650, 6350, 15000, 6350});
    BV[17] = Symbol(c, "BV", 17, 1050, 6350, false);
    Plain_Pipe(c, pipe, N2_Pipe, {7900, 6350, 7900, 2100});
    BV[18] = Symbol(c, "BV", 18, 7900, 4300, true);

    // Both boilers come from one method: the second is drawn 7800 to the right, which puts its
    // drop at 1200 + 7800 = 9000, still under the main line that ends at 11100.
    Build_Boiler_Mimic(1, 0);
    Build_Boiler_Mimic(2, 7800);

    // The key.
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("KEY:"), 12300, 1250, 700, 240, 7, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("N2"), 13000, 1250, 500, 240);
    Plain_Pipe(c, pipe, N2_Pipe, {13500, 1370, 14200, 1370});
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("LNG Gas"), 13000, 1550, 800, 240);
    Plain_Pipe(c, pipe, Gas_Pipe, {13800, 1670, 14500, 1670});
}

void BOP_Panel::Build_Boiler_Mimic(int k, double dx)
{
    QWidget *c = TamskStretch1;
    // Pipe numbers start at 100 or 200 here, clear of those counted from 0 in Build_Mimic, so that
    // the two sets do not clash.
    int pipe = 100 * k;
    const int first = k == 1 ? 0 : 6; // HDR_line(0..4) STBD, (6..10) PORT
    const int emergency = FG_Emergency_Valve[k], vent = Header_Vent_Valve[k];
    const int purge = Header_N2_Valve[k];
    const double drop = 1200 + dx, header = 3900;

    // The drop from the main line through the emergency shut valve and the
    // fuel-gas flow control valve onto the header.
    HDR_line[first] = Pipe(c, "HDR_line", first, Gas_Pipe, drop, 2100, drop, header);
    BV[emergency] = Symbol(c, "BV", emergency, drop, 2650, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("FG Emerg Shut"), drop + 230, 2530, 1200);
    BV_Control[k] = Symbol(c, "BV_Control", k, drop, 3350, true, TamskValveV1_2::Control);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("FG CV"), drop + 230, 3020, 600);
    FG_CV_position[k] = Text(c, "FG_CV_position", k, QString(), drop + 230, 3270, 900);
    HDR_line[first + 1] = Pipe(c, "HDR_line", first + 1, Gas_Pipe, drop, header, 7300 + dx,
                               header);

    // The header: its shape and label, vent, purge valve and gas values.
    HDR_shape[k] = Drawing_Shape(c, QStringLiteral("HDR_shape"), k, Shape::Rectangle, Gas_Pipe,
                                 4500 + dx, header - 130, 1200, 260);
    HDR_Label[k] = Text(c, "HDR_Label", k, k == 1 ? QStringLiteral("STBD HDR")
                                                  : QStringLiteral("PORT HDR"),
                        4550 + dx, header - 110, 1100, 220, 7, true, Qt::AlignCenter);
    // The label covers part of the header shape, so it takes the same colour now and again in
    // Timer3_Timer; otherwise it would show as a patch.
    Set_BackColor(HDR_Label[k], Gas_Pipe);
    HDR_Purged[k] = Purged_Label(c, "HDR_Purged", k, 4750 + dx, header + 200);
    HDR_line[first + 2] = Pipe(c, "HDR_line", first + 2, Gas_Pipe, 2400 + dx, header,
                               2400 + dx, 3000);
    BV[vent] = Symbol(c, "BV", vent, 2400 + dx, 3400, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("HDR Vent"), 2000 + dx, 2760, 800, 220, 7,
         false, Qt::AlignCenter);
    for (int r = 0; r < 3; ++r) {
        // Node 4 + k: 5 for STBD and 6 for PORT, following node 4 of the main line.
        QLabel *l = Text(c, r == 0 ? "P_A_lbl" : r == 1 ? "P_G_lbl" : "T_C_lbl", 4 + k,
                         QString(), 2800 + dx, 2950 + r * 260, 1700, 250);
        (r == 0 ? P_A_lbl : r == 1 ? P_G_lbl : T_C_lbl)[4 + k] = l;
    }
    Plain_Pipe(c, pipe, N2_Pipe, {1700 + dx, 6350, 1700 + dx, header});
    BV[purge] = Symbol(c, "BV", purge, 1700 + dx, 5000, true);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Hdr Purge"), 1880 + dx, 4880, 800);

    // The fuel-oil control valve and the boiler's oil valve.
    Plain_Pipe(c, pipe, FO_Pipe, {700 + dx, 4250, 700 + dx, 5900});
    BV_FO_Control[k] = Symbol(c, "BV_FO_Control", k, 700 + dx, 4650, true,
                              TamskValveV1_2::Control);
    Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("FO CV"), 250 + dx, 4000, 600);
    V_fuel_pos[k] = Text(c, "V_fuel_pos", k, QString(), 900 + dx, 4550, 600);
    // No pointer is kept for the oil valves. Timer1_Timer refers to them by the same numbers, 216
    // and 217 here and 202 to 205 and 209 to 212 at the burners, so the numbering must agree in
    // both places.
    Symbol(c, "valve", k == 1 ? 216 : 217, 700 + dx, 5450, true);

    // The two burners of the boiler.
    for (int b = 1; b <= 2; ++b) {
        // Burners are numbered through both boilers: k = 1 gives 1 and 2, k = 2 gives 3 and 4. The
        // tables of burner valves and the lamp arrays use this number.
        const int i = 2 * (k - 1) + b;
        const double x = (b == 1 ? 3800 : 6000) + dx, riser = x + 1100;
        // Elements 3 and 4 for STBD, 9 and 10 for PORT, so the drop above the shut-off valve is
        // shaded with its header.
        HDR_line[first + 2 + b] = Pipe(c, "HDR_line", first + 2 + b, Gas_Pipe, x, header, x,
                                       4350);
        BV[Burner_Shutoff_Valve[i]] = Symbol(c, "BV", Burner_Shutoff_Valve[i], x, 4350, true);
        // Two legs a burner: burner 3 has elements 4 and 5. They lie below the shut-off valve and
        // follow the burner's own purge percentage, not the header's.
        BNR_line[2 * i - 2] = Pipe(c, "BNR_line", 2 * i - 2, Gas_Pipe, x, 4350, x, 5000);
        BV[Burner_Gas_Valve[i]] = Symbol(c, "BV", Burner_Gas_Valve[i], x, 5000, true);
        BNR_line[2 * i - 1] = Pipe(c, "BNR_line", 2 * i - 1, Gas_Pipe, x, 5000, x, 5300);
        BNR_Purged[i] = Purged_Label(c, "BNR_Purged", i, x - 900, 4560);
        // The burner's N2 purge joins between its shut-off and gas valves.
        Plain_Pipe(c, pipe, N2_Pipe, {riser, 6350, riser, 4680, x, 4680});
        BV[Burner_N2_Valve[i]] = Symbol(c, "BV", Burner_N2_Valve[i], riser, 5550, true);
        Text(c, "Pipe_lbl", m_pipeLabel++,
             b == 1 ? QStringLiteral("Bnr 1 Purge") : QStringLiteral("Bnr 2 Purge"), riser - 950,
             4420, 950, 220, 6.5);
        // The burner with its gas and oil flame lamps, its air register
        // and igniter, and its two oil valves.
        Drawing_Shape(c, QStringLiteral("Burner_shape"), i, Shape::RoundedRectangle,
                      RGB(192, 192, 192), x - 300, 5300, 600, 350);
        BNR_shape_GAS[i] = Lamp(c, "BNR_shape_GAS", i, x - 240, 5375, Red);
        BNR_shape_FO[i] = Lamp(c, "BNR_shape_FO", i, x + 40, 5375, Red);
        Text(c, "Pipe_lbl", m_pipeLabel++,
             b == 1 ? QStringLiteral("No 1 Bnr") : QStringLiteral("No 2 Bnr"), x - 1000, 5080,
             720, 230, 7, true);
        Air_Reg_shape[i] = Lamp(c, "Air_Reg_shape", i, x + 360, 5330, Dark_Grey, 170);
        Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Air Reg"), x + 560, 5300, 500, 220, 6);
        Ignition_Shape[i] = Lamp(c, "Ignition_Shape", i, x + 360, 5560, Dark_Grey, 170);
        Text(c, "Pipe_lbl", m_pipeLabel++, QStringLiteral("Ign"), x + 560, 5530, 400, 220, 6);
        Plain_Pipe(c, pipe, FO_Pipe, {x - 900, 5950, x, 5950, x, 5650});
        Symbol(c, "valve", 201 + i, x - 700, 5950, false);
        Symbol(c, "valve", 208 + i, x - 330, 5950, false);
    }
}

void BOP_Panel::Build_Buttons()
{
    QWidget *c = TamskStretch1;
    auto button = [this](const char *name, int index, const char *caption, double l, double t,
                         double w) {
        // The font is read back only after the size has been set, so that making it bold keeps
        // that size.
        QPushButton *b = Add_Button(QString::fromLatin1(name), index,
                                    QString::fromLatin1(caption), l, t, w, Button_Height);
        Set_Font_Size(b, Button_Points);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    auto heading = [this, c](const QString &text, double l, double t, double w) {
        Text(c, "Heading", m_heading++, text, l, t, w, 250, 7.5, true);
    };

    // The middle: master gas valve, main vents, N2 supply, main-line purge
    // and the navigation buttons.
    const double m = 6600;
    heading(QStringLiteral("Master Fuel Gas Valve"), m, 6750, 3200);
    MGV_Open_cmd = button("MGV_Open_cmd", -1, "OPEN", m, 7020, 1000);
    MGV_Close_cmd = button("MGV_Close_cmd", -1, "CLOSE", m + 1050, 7020, 1000);
    MGV_Trip_cmd = button("MGV_Trip_cmd", -1, "TRIP/RESET", m + 2100, 7020, 1100);
    heading(QStringLiteral("Main Vents"), m, 7550, 2000);
    Main_Vents_OPEN_cmd = button("Main_Vents_OPEN_cmd", -1, "OPEN", m, 7820, 1000);
    Main_Vents_CLOSE_cmd = button("Main_Vents_CLOSE_cmd", -1, "CLOSE", m + 1050, 7820, 1000);
    heading(QStringLiteral("N2 Supply"), m, 8350, 2000);
    N2_Open = button("N2_Open", -1, "OPEN", m, 8620, 1000);
    N2_Close = button("N2_Close", -1, "CLOSE", m + 1050, 8620, 1000);
    heading(QStringLiteral("Main Line Purge"), m, 9800, 3200);
    heading(QStringLiteral("Main Line"), m, 10080, 2100);
    N2_PURGE_main_line = button("N2_PURGE_main_line", -1, "N2 PURGE", m, 10350, 2050);
    // These three are not kept in members; Wire_Buttons finds them by name, so the names here and
    // there must match.
    button("Command3", -1, "LD Compr", m, 11150, 1000);
    button("Command6", -1, "Purge Perm", m + 1050, 11150, 1000);
    button("Command10", -1, "Bnr Start Perm", m + 2100, 11150, 1200);

    Build_Boiler_Buttons(1, 300);
    Build_Boiler_Buttons(2, 10150);
}

void BOP_Panel::Build_Boiler_Buttons(int k, double x0)
{
    QWidget *c = TamskStretch1;
    auto button = [this](const char *name, int index, const char *caption, double l, double t,
                         double w) {
        QPushButton *b = Add_Button(QString::fromLatin1(name), index,
                                    QString::fromLatin1(caption), l, t, w, Button_Height);
        Set_Font_Size(b, Button_Points);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    auto heading = [this, c](const QString &text, double l, double t, double w,
                             double points = 7.5) {
        Text(c, "Heading", m_heading++, text, l, t, w, 250, points, true);
    };
    const bool stbd = k == 1;
    heading(stbd ? QStringLiteral("Stbd Boiler") : QStringLiteral("Port Boiler"), x0, 6520,
            3000, 9);
    heading(QStringLiteral("Fuel Gas Emerg Shut Valve"), x0, 6850, 3600);
    FG_EMERG_Open_cmd[k] = button("FG_EMERG_Open_cmd", k, "OPEN", x0, 7120, 1050);
    FG_EMERG_Close_cmd[k] = button("FG_EMERG_Close_cmd", k, "CLOSE", x0 + 1100, 7120, 1050);
    FG_EMERG_Trip_cmd[k] = button("FG_EMERG_Trip_cmd", k, "TRIP/RESET", x0 + 2200, 7120, 1300);
    heading(QStringLiteral("Fuel Mode"), x0, 7650, 2000);
    FO_mode_cmd[k] = button("FO_mode_cmd", k, "FO", x0, 7920, 1050);
    DUAL_mode_cmd[k] = button("DUAL_mode_cmd", k, "DUAL", x0 + 1100, 7920, 1050);
    GAS_mode_cmd[k] = button("GAS_mode_cmd", k, "GAS", x0 + 2200, 7920, 1300);
    heading(stbd ? QStringLiteral("Burner Op  Mode") : QStringLiteral("Burner Op Mode"), x0, 8450,
            1700);
    B_AUTO_cmd[k] = button("B_AUTO_cmd", k, "AUTO", x0, 8720, 800);
    B_MAN_cmd[k] = button("B_MAN_cmd", k, "MAN", x0 + 850, 8720, 800);
    heading(QStringLiteral("HDR Vent"), x0 + 1850, 8450, 1600);
    HDR_Vent_Open[k] = button("HDR_Vent_Open", k, "OPEN", x0 + 1850, 8720, 800);
    HDR_Vent_Close[k] = button("HDR_Vent_Close", k, "CLOSE", x0 + 2700, 8720, 800);
    for (int b = 1; b <= 2; ++b) {
        const int i = 2 * (k - 1) + b;
        const double l = x0 + (b - 1) * 1850;
        heading(b == 1 ? QStringLiteral("No 1 Gas Burner") : QStringLiteral("No 2 Gas Burner"), l,
                9250, 1700);
        BNR_ON_cmd[i] = button("BNR_ON_cmd", i, "ON", l, 9520, 800);
        BNR_OFF_cmd[i] = button("BNR_OFF_cmd", i, "OFF", l + 850, 9520, 800);
    }
    heading(stbd ? QStringLiteral("Stbd") : QStringLiteral("Port"), x0, 10080, 2100);
    QPushButton *purge = button(stbd ? "N2_PURGE_STBD" : "N2_PURGE_PORT", -1, "HDR/BNR N2 PURGE",
                                x0, 10350, 2200);
    (stbd ? N2_PURGE_STBD : N2_PURGE_PORT) = purge;
    // Index 0 or 1, not k: the wiring loop runs over 0 and 1, and both buttons open the same pair
    // of faceplates.
    button("Command1", k - 1, "FG Flow Ctrlls", x0 + 2300, 10350, 1200);

    // The boiler's gas trip causes.
    static const char *const causes[9] = {nullptr,          "FG HDR PRESS LL", "FG HDR PRESS HH",
                                          "MANUAL TRIP",    "HDR VENT V OPEN", "OPERATOR TRIP",
                                          "AIR FLOW LOW",   "DRUM LEVEL LL",   "LOST ALL FLAMES"};
    heading(QStringLiteral("Fuel Gas Trip Cause"), x0 + 3700, 6850, 2000);
    // A reference, so that the loop fills the member array of the boiler being built. A copy would
    // leave the members without their buttons, and Timer1_Timer would have no lamps to paint.
    auto &lamps = stbd ? FG_Trip_STBD_cmd : FG_Trip_PORT_cmd;
    // Lamps 1 to 4 show gas trip causes and 5 to 8 conditions read from STEAM_logicals, so the
    // order of the captions must match the tables in Timer1_Timer.
    for (int n = 1; n <= 8; ++n) {
        QPushButton *lamp = Add_Button(stbd ? QStringLiteral("FG_Trip_STBD_cmd")
                                            : QStringLiteral("FG_Trip_PORT_cmd"),
                                       n, QString::fromLatin1(causes[n]), x0 + 3700,
                                       7120 + (n - 1) * 470, 1950, 420);
        Set_Font_Size(lamp, 6.5);
        Set_ForeColor(lamp, RGB(255, 255, 255));
        Set_BackColor(lamp, Dark_Red);
        lamps[n] = lamp;
    }
}

void BOP_Panel::Wire_Buttons()
{
    // A null pointer is passed over. Handlers capture k, i or n by value, since they run long
    // after the loops here have ended.
    auto on = [this](QPushButton *b, auto handler) {
        if (b)
            connect(b, &QPushButton::clicked, this, handler);
    };
    for (int k = 1; k <= 2; ++k) {
        on(B_AUTO_cmd[k], [this, k] { B_AUTO_cmd_Click(k); });
        on(B_MAN_cmd[k], [this, k] { B_MAN_cmd_Click(k); });
        on(FO_mode_cmd[k], [this, k] { Fuel_Mode_Click(k, 1); });
        on(DUAL_mode_cmd[k], [this, k] { Fuel_Mode_Click(k, 2); });
        on(GAS_mode_cmd[k], [this, k] { Fuel_Mode_Click(k, 3); });
        on(FG_EMERG_Open_cmd[k], [this, k] { FG_EMERG_Open_cmd_Click(k); });
        on(FG_EMERG_Close_cmd[k], [this, k] { FG_EMERG_Close_cmd_Click(k); });
        on(FG_EMERG_Trip_cmd[k], [this, k] { FG_EMERG_Trip_cmd_Click(k); });
        on(HDR_Vent_Open[k], [this, k] { HDR_Vent_Click(k, true); });
        on(HDR_Vent_Close[k], [this, k] { HDR_Vent_Click(k, false); });
        for (int n = 1; n <= 8; ++n)
            on((k == 1 ? FG_Trip_STBD_cmd : FG_Trip_PORT_cmd)[n],
               [this, k, n] { FG_Trip_cmd_Click(k, n); });
    }
    for (int i = 1; i <= 4; ++i) {
        on(BNR_ON_cmd[i], [this, i] { BNR_ON_cmd_Click(i); });
        on(BNR_OFF_cmd[i], [this, i] { BNR_OFF_cmd_Click(i); });
    }
    for (int n = 1; n <= 8; ++n)
        on(Master_FG_Trip_cmd[n], [this] { Refocus_Pending = true; });
    on(N2_PURGE_STBD, [this] { N2_PURGE_Boiler_Click(1); });
    on(N2_PURGE_PORT, [this] { N2_PURGE_Boiler_Click(2); });
    on(N2_PURGE_main_line, [this] { N2_PURGE_main_line_Click(); });
    on(MGV_Open_cmd, [this] { MGV_Open_cmd_Click(); });
    on(MGV_Close_cmd, [this] { MGV_Close_cmd_Click(); });
    on(MGV_Trip_cmd, [this] { MGV_Trip_cmd_Click(); });
    on(Main_Vents_OPEN_cmd, [this] { Main_Vents_Click(true); });
    on(Main_Vents_CLOSE_cmd, [this] { Main_Vents_Click(false); });
    on(N2_Open, [this] { N2_Click(true); });
    on(N2_Close, [this] { N2_Click(false); });
    on(Control<QPushButton>(this, "Command3"),
       [this] { Navigate(QStringLiteral("LD_Compressor"), Navigation::Switch); hide(); });
    on(Control<QPushButton>(this, "Command6"),
       [this] { Navigate(QStringLiteral("N2_Purge_Permissives"), Navigation::Switch); hide(); });
    on(Control<QPushButton>(this, "Command10"), [this] {
        Navigate(QStringLiteral("Start_Burner_Permissives"), Navigation::Switch);
        hide();
    });
    for (int n = 0; n <= 1; ++n)
        on(Control<QPushButton>(this, "Command1", n), [this] { Command1_Click(); });
    // The valve symbols answer no click: the panel's buttons work the valves.
}

// ---- Buttons -----------------------------------------------------------------------

void BOP_Panel::B_AUTO_cmd_Click(int k)
{
    // Logical 29 for STBD and 30 for PORT. Without the permissive the click sends nothing, and the
    // lamps stay as they are because only Timer1_Timer paints them.
    if (On(Burner_Auto_Permitted[k]))
        Send_In_Turn([k] { Send_LNG_Logical(int16_t(28 + k), -1); });
    Refocus_Pending = true;
}

void BOP_Panel::B_MAN_cmd_Click(int k)
{
    // Clears the logical that AUTO sets. Leaving automatic needs no permissive, so MAN can be
    // chosen at any time.
    Send_In_Turn([k] { Send_LNG_Logical(int16_t(28 + k), 0); });
    Refocus_Pending = true;
}

// The logicals come in pairs by mode with the boiler as offset: DUAL on PORT gives 29 + 2 x 2 + 2
// - 1 = 34. The request is sent only while the boiler's burners are in automatic.
void BOP_Panel::Fuel_Mode_Click(int k, int16_t mode)
{
    // FO 31/32, DUAL 33/34, GAS 35/36.
    if (On(Burner_Auto_Mode[k]))
        Send_In_Turn([k, mode] { Send_LNG_Logical(int16_t(29 + 2 * mode + k - 1), -1); });
    Refocus_Pending = true;
}

void BOP_Panel::BNR_ON_cmd_Click(int i)
{
    if (On(Burner_Start_Permitted[i]))
        Send_In_Turn([i] { Send_LNG_Logical(int16_t(36 + i), -1); });
    Refocus_Pending = true;
}

void BOP_Panel::BNR_OFF_cmd_Click(int i)
{
    // Shut-off valve, then gas valve, then the gas start cleared, each step
    // after the pause, while the station keeps running.
    const int16_t shutoff = int16_t(Burner_Shutoff_Valve[i]), gas = int16_t(Burner_Gas_Valve[i]);
    // Read once, so both later steps wait equally. The valve numbers and i are captured by value
    // because those steps may run after this method has returned.
    const int pause = Step_Pause();
    // Example: burner 3 closes its two valves and then clears logical 39, the one its ON button
    // sets.
    m_sequence->Run({Switch_Step{0, [shutoff] { Send_LNG_Valve(shutoff, 0); }},
                     Switch_Step{pause, [gas] { Send_LNG_Valve(gas, 0); }},
                     Switch_Step{pause, [i] { Send_LNG_Logical(int16_t(36 + i), 0); }}});
    Refocus_Pending = true;
}

void BOP_Panel::FG_EMERG_Open_cmd_Click(int k)
{
    // Opening admits gas to the header, so both must hold: no gas trip on this boiler and the
    // header purged. A refusal gives no message.
    if (!On(Boiler_Gas_Trip[k]) && On(Header_Purged[k]))
        Send_In_Turn([k] { Send_LNG_Valve(int16_t(FG_Emergency_Valve[k]), -1); });
    Refocus_Pending = true;
}

void BOP_Panel::FG_EMERG_Close_cmd_Click(int k)
{
    // Closing asks for no permissive, unlike opening: shutting off the gas must stay possible
    // during a trip or before a purge.
    Send_In_Turn([k] { Send_LNG_Valve(int16_t(FG_Emergency_Valve[k]), 0); });
    Refocus_Pending = true;
}

void BOP_Panel::FG_EMERG_Trip_cmd_Click(int k)
{
    // Logical 25 or 26. The same -1 goes out whether the boiler is tripped or not; the button does
    // not tell trip from reset.
    Send_In_Turn([k] { Send_LNG_Logical(int16_t(24 + k), -1); });
    Refocus_Pending = true;
}

// Lamp 3 sends logical 27 for STBD or 28 for PORT.
void BOP_Panel::FG_Trip_cmd_Click(int k, int index)
{
    // Only the manual trip acts; the other lamps only show their cause.
    if (index == 3)
        Send_In_Turn([k] { Send_LNG_Logical(int16_t(26 + k), -1); });
    Refocus_Pending = true;
}

void BOP_Panel::HDR_Vent_Click(int k, bool open)
{
    Send_In_Turn(
        [k, open] { Send_LNG_Valve(int16_t(Header_Vent_Valve[k]), open ? -1 : 0); });
    Refocus_Pending = true;
}

void BOP_Panel::N2_PURGE_Boiler_Click(int k)
{
    // The header purge when it may run; otherwise each burner purge of the
    // boiler that may.
    if (On(Header_Purge_Permitted[k])) {
        Send_In_Turn([k] { Send_LNG_Logical(k == 1 ? 19 : 22, -1); });
    } else {
        // STBD has burners 1 and 2 with logicals 20 and 21, PORT burners 3 and 4 with 23 and 24.
        // The offsets differ because 22 in between is the PORT header purge. Both burners may be
        // sent from one click.
        const int first = 2 * k - 1;
        for (int i = first; i <= first + 1; ++i) {
            if (On(Burner_Purge_Permitted[i]))
                Send_In_Turn(
                    [k, i] { Send_LNG_Logical(int16_t(k == 1 ? 19 + i : 20 + i), -1); });
        }
    }
    Refocus_Pending = true;
}

void BOP_Panel::N2_PURGE_main_line_Click()
{
    if (On(Main_Line_Purge_Permitted))
        Send_In_Turn([] { Send_LNG_Logical(18, -1); });
    Refocus_Pending = true;
}

void BOP_Panel::MGV_Open_cmd_Click()
{
    // Gas may enter the main line only with no master trip and after the line has been purged;
    // otherwise the click is dropped.
    if (!On(FG_Trip) && On(Main_Line_Purged))
        Send_In_Turn([] { Send_LNG_Valve(Master_Gas_Valve, -1); });
    Refocus_Pending = true;
}

void BOP_Panel::MGV_Close_cmd_Click()
{
    Send_In_Turn([] { Send_LNG_Valve(Master_Gas_Valve, 0); });
    Refocus_Pending = true;
}

void BOP_Panel::MGV_Trip_cmd_Click()
{
    Send_In_Turn([] { Send_LNG_Logical(17, -1); });
    Refocus_Pending = true;
}

void BOP_Panel::Main_Vents_Click(bool open)
{
    // Both vents take the same state, one after the other with the station's pause between. The
    // OPEN and CLOSE lamps follow only the first of them.
    const int16_t state = open ? -1 : 0;
    m_sequence->Run(
        {Switch_Step{0, [state] { Send_LNG_Valve(int16_t(Main_Line_Vent_Valve[0]), state); }},
         Switch_Step{Step_Pause(),
                     [state] { Send_LNG_Valve(int16_t(Main_Line_Vent_Valve[1]), state); }}});
    Refocus_Pending = true;
}

void BOP_Panel::N2_Click(bool open)
{
    Send_In_Turn([open] { Send_LNG_Valve(Main_N2_Supply_Valve, open ? -1 : 0); });
    Refocus_Pending = true;
}

void BOP_Panel::Command1_Click()
{
    // Taken before anything is hidden, because the faceplates are placed relative to where this
    // panel stood.
    const double left = Left_Of(this);
    Hide_All_Panels();
    hide();
    QWidget *stbd = Load_Panel(QStringLiteral("Controller_BOG_STBD"));
    QWidget *port = Load_Panel(QStringLiteral("Controller_BOG_PORT"));
    if (!stbd || !port)
        return;
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    // Without a host window of known width the screen width is used. In the same way a divisor
    // that is not above 0 becomes 2, so the division below cannot be by zero.
    const double hostW = host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips();
    const double divisor = Screen_Divisor > 0 ? Screen_Divisor : 2;
    const double stbdW = Width_Of(stbd);
    QWidget *instructorMenu = Panel(QStringLiteral("Menus_Instructor"));
    // Example: host 28800, divisor 2, left 0, menu 3000 and a faceplate of 3135 give 14400 + 0 -
    // 3000 - 3135 = 8265. PORT then goes to 8265 + 1.1 x 3135 = 11713.5, a gap of a tenth of a
    // faceplate.
    Set_Left(stbd, hostW / divisor + left - Width_Of(Panel(QStringLiteral("Menus_form"))) - stbdW);
    Set_Top(stbd, instructorMenu ? Height_Of(instructorMenu) : 0);
    Show_In_Front(stbd);
    Set_Left(port, Left_Of(stbd) + 1.1 * stbdW);
    Set_Top(port, Top_Of(stbd));
    Show_In_Front(port);
    Enable_Timer1(stbd, true);
    Enable_Timer1(port, true);
}

// ---- Refresh -----------------------------------------------------------------------

void BOP_Panel::Timer1_Timer()
{
    // 1. Focus, blink phase.
    Refocus();
    // Flipped once a tick and before any painting, so all blinking buttons share one phase; a full
    // blink takes two ticks.
    BOP_Flash = On(BOP_Flash) ? 0 : -1;

    // 2. Purged labels.
    Paint(ML_Purged, On(Main_Line_Purged) ? Green : Mid_Green);
    for (int k = 1; k <= 2; ++k)
        Paint(HDR_Purged[k], On(Header_Purged[k]) ? Green : Mid_Green);
    for (int i = 1; i <= 4; ++i)
        Paint(BNR_Purged[i], On(Burner_Purged[i]) ? Green : Mid_Green);

    // 3. Igniter and air-register lamps.
    static const int igniter[5] = {0, 72, 74, 73, 75};
    static const int air[5] = {0, 219, 439, 440, 441};
    // Burners 1 to 4 read igniters 72, 74, 73 and 75: the middle two are crossed, so the table
    // cannot be replaced by a sum such as 71 + i. The air registers are not evenly numbered
    // either.
    for (int i = 1; i <= 4; ++i) {
        Ignition_Shape[i]->setFillColor(STEAM_logicals[igniter[i]] != 0 ? Green : Dark_Grey);
        // The register counts as open only above 95; at exactly 95 the lamp stays grey.
        Air_Reg_shape[i]->setFillColor(STEAM_reals[air[i]] > 95 ? Green : Dark_Grey);
    }

    // 4. Main vents (valve 10 only), N2 supply, header vents.
    update_RED_GREEN(LNG_Valve_State[Main_Line_Vent_Valve[0]], Main_Vents_OPEN_cmd,
                     Main_Vents_CLOSE_cmd);
    update_RED_GREEN(LNG_Valve_State[Main_N2_Supply_Valve], N2_Open, N2_Close);
    for (int k = 1; k <= 2; ++k)
        update_RED_GREEN(LNG_Valve_State[Header_Vent_Valve[k]], HDR_Vent_Open[k],
                         HDR_Vent_Close[k]);

    // 5. Gas burner buttons.
    for (int i = 1; i <= 4; ++i) {
        // The start request is tested before the flame, so ON blinks as long as the request
        // stands, even if gas is already burning. With neither, OFF is lit.
        if (On(Burner_Gas_Start[i])) {
            Paint(BNR_ON_cmd[i], Blink(Green, Dark_Green));
            Paint(BNR_OFF_cmd[i], Dark_Red);
        } else if (On(Gas_Flame[i])) {
            Paint(BNR_ON_cmd[i], Green);
            Paint(BNR_OFF_cmd[i], Dark_Red);
        } else {
            Paint(BNR_ON_cmd[i], Dark_Green);
            Paint(BNR_OFF_cmd[i], Red);
        }
    }

    // 6. Trip lamps.
    auto trip = [](int16_t cause) { return On(cause) ? Red : Dark_Red; };
    // Logicals for lamps 5 to 8 in order. The PORT numbers are the STBD ones plus 7, and both rows
    // skip a number before the last, 48 and 55.
    static const int stbdBoiler[5] = {0, 45, 46, 47, 49};
    static const int portBoiler[5] = {0, 52, 53, 54, 56};
    for (int n = 1; n <= 8; ++n)
        Paint(Master_FG_Trip_cmd[n], trip(FG_Trip_Cause[n]));
    Paint(MGV_Trip_cmd, trip(FG_Trip));
    for (int n = 1; n <= 4; ++n) {
        Paint(FG_Trip_STBD_cmd[n], trip(Stbd_Gas_Trip_Cause[n]));
        Paint(FG_Trip_STBD_cmd[n + 4], STEAM_logicals[stbdBoiler[n]] != 0 ? Red : Dark_Red);
        Paint(FG_Trip_PORT_cmd[n], trip(Port_Gas_Trip_Cause[n]));
        Paint(FG_Trip_PORT_cmd[n + 4], STEAM_logicals[portBoiler[n]] != 0 ? Red : Dark_Red);
    }
    for (int k = 1; k <= 2; ++k)
        Paint(FG_EMERG_Trip_cmd[k], trip(Boiler_Gas_Trip[k]));

    // 7. Gas node values.
    static const QString degreesC = QString(QChar(176)) + QLatin1Char('C');
    for (int n = 4; n <= 6; ++n) {
        Set_Text(P_A_lbl[n], Format(Gas_Node_Pressure[n], QStringLiteral("##0.000"))
                                 + QStringLiteral(" kPa A"));
        // Gauge pressure is the absolute value less Atmos_Pressure: 106.5 against 101.3 shows
        // 5.200. Subtracting in double adds no single-precision rounding to the three decimals
        // shown.
        Set_Text(P_G_lbl[n],
                 Format(double(Gas_Node_Pressure[n]) - Atmos_Pressure, QStringLiteral("##0.000"))
                     + QStringLiteral(" kPa g"));
        Set_Text(T_C_lbl[n], Format(Gas_Node_Temp[n], QStringLiteral("##0.000")) + degreesC);
    }

    // 8. The model's fuel-oil valves.
    for (int v : {202, 203, 204, 205, 216, 209, 210, 211, 212, 217})
        Show_Valve_Position_Colour(this, int16_t(v), v, -1);

    // 9. Fuel-oil control valves.
    for (int k = 1; k <= 2; ++k) {
        const float position = STEAM_reals[192 + k];
        Set_Text(V_fuel_pos[k], Format(position, QStringLiteral("###0")) + QStringLiteral(" %"));
        Colour_Control_Valve(BV_FO_Control[k], position);
    }

    // 10. Valves 0..10: a moving valve's symbol alternates open and closed.
    for (int n = 0; n <= 10; ++n) {
        TamskValveV1_2 *symbol = BV[n];
        if (!symbol)
            continue;
        const int16_t s = LNG_Valve_State[n];
        // The symbol's own present state is read so that it can be reversed: a moving valve, state
        // 1 or 2, shows open on one tick and closed on the next. A state outside 0 to 3 writes
        // back what was there.
        bool open = symbol->OpenTopLeft();
        if (s == 3)
            open = true;
        else if (s == 0)
            open = false;
        else if (s == 1 || s == 2)
            open = !open;
        symbol->setOpenTopLeft(open);
        symbol->setOpenBtmRight(open);
    }

    // 11. Valves 17..29 after their travel.
    for (int n = 17; n <= 29; ++n)
        Colour_BOP_Valve(this, int16_t(n), n);

    // 12. Master gas valve and emergency shut valves.
    update_RED_GREEN(LNG_Valve_State[Master_Gas_Valve], MGV_Open_cmd, MGV_Close_cmd);
    for (int k = 1; k <= 2; ++k)
        update_RED_GREEN(LNG_Valve_State[FG_Emergency_Valve[k]], FG_EMERG_Open_cmd[k],
                         FG_EMERG_Close_cmd[k]);

    // 13. Burner management.
    for (int k = 1; k <= 2; ++k) {
        const bool automatic = On(Burner_Auto_Mode[k]);
        Paint(B_AUTO_cmd[k], automatic ? Light_Magenta : Dark_Magenta);
        Paint(B_MAN_cmd[k], automatic ? Dark_Blue : Light_Blue);
    }

    // 14. Fuel mode.
    for (int k = 1; k <= 2; ++k) {
        // The mode in force is lit steadily, and one that is selected but not yet in force blinks:
        // in FO or GAS only DUAL can blink, in DUAL either of the others. Example: Firing_Mode 2
        // with 3 selected keeps DUAL in Ochre and alternates GAS between Yellow and Olive.
        const int16_t selected = Firing_Mode_Selected[k];
        switch (Firing_Mode[k]) {
        case 1:
            Paint(FO_mode_cmd[k], Orange);
            Paint(DUAL_mode_cmd[k], selected == 2 ? Blink(Ochre, Olive) : Olive);
            Paint(GAS_mode_cmd[k], Olive);
            break;
        case 2:
            Paint(FO_mode_cmd[k], selected == 1 ? Blink(Orange, Olive) : Olive);
            Paint(DUAL_mode_cmd[k], Ochre);
            Paint(GAS_mode_cmd[k], selected == 3 ? Blink(Yellow, Olive) : Olive);
            break;
        case 3:
            Paint(FO_mode_cmd[k], Olive);
            Paint(DUAL_mode_cmd[k], selected == 2 ? Blink(Ochre, Olive) : Olive);
            Paint(GAS_mode_cmd[k], Yellow);
            break;
        // Any other mode number leaves the three buttons in their last colours.
        default:
            break;
        }
    }

    // 15. Fuel-gas flow control valves.
    for (int k = 1; k <= 2; ++k) {
        Set_Text(FG_CV_position[k], Format(BOG_Valve_Position[k], QStringLiteral("##0.0"))
                                        + QStringLiteral(" %"));
        Colour_Control_Valve(BV_Control[k], BOG_Valve_Position[k]);
    }

    // 16. Flame lamps, in the reference lamps' colours.
    for (int i = 1; i <= 4; ++i) {
        BNR_shape_GAS[i]->setFillColor(On(Gas_Flame[i]) ? Green_shape->FillColor()
                                                        : Red_shape->FillColor());
        BNR_shape_FO[i]->setFillColor(On(FO_Flame[i]) ? Green_shape->FillColor()
                                                      : Red_shape->FillColor());
    }

    // 17. Purge buttons.
    Paint(N2_PURGE_main_line, On(Main_Line_Purge_Active) ? Green : Dark_Green);
    for (int k = 1; k <= 2; ++k) {
        const int first = 2 * k - 1;
        // A header timer above 1 lights the button even when no active flag is set. A purge of
        // either burner of the boiler counts too, since the one button starts all three; the
        // burners are 1 and 2 for k = 1, 3 and 4 for k = 2.
        const bool running = Header_Purge_Timer[k] > 1.0f || On(Header_Purge_Active[k])
                             || On(Burner_Purge_Active[first])
                             || On(Burner_Purge_Active[first + 1]);
        Paint(k == 1 ? N2_PURGE_STBD : N2_PURGE_PORT, running ? Green : Dark_Green);
    }
}

void BOP_Panel::Timer3_Timer()
{
    // Main line, headers and burners have their own percentages, so purging one section leaves the
    // colour of its neighbours alone.
    const int32_t mainLine = Purge_Shade(Main_Line_Purge_Percent);
    for (Line *l : Main_Line)
        l->setBorderColor(mainLine);
    for (int k = 1; k <= 2; ++k) {
        const int32_t shade = Purge_Shade(Header_Purge_Percent[k]);
        const int first = k == 1 ? 0 : 6;
        // Five legs from first: 0 to 4 for STBD, 6 to 10 for PORT. The build stores no pipe in
        // element 5, so the loop must not run across it.
        for (int n = first; n <= first + 4; ++n)
            HDR_line[n]->setBorderColor(shade);
        HDR_shape[k]->setBorderColor(shade);
        HDR_shape[k]->setFillColor(shade);
        Paint(HDR_Label[k], shade);
    }
    for (int i = 1; i <= 4; ++i) {
        const int32_t shade = Purge_Shade(Burner_Purge_Percent[i]);
        BNR_line[2 * i - 2]->setBorderColor(shade);
        BNR_line[2 * i - 1]->setBorderColor(shade);
    }
}
