/*
 * Draws the fuel path from the service main and the diesel oil pump to the four burners, keeps the
 * drawing in step with the plant arrays and passes the operator's clicks on as commands. Form_Load
 * builds the shared supply first and then both boilers; the steps after that look controls up by
 * name and index, so they find only what has been built by then. Build_Boiler is written in the
 * port boiler's coordinates and mirrors them about the middle of the form for starboard.
 * Timer1_Timer then reads the plant arrays and sets texts, colours and picture steps. The click
 * handlers do not touch the drawing themselves: a change shows once a refresh reads it back.
 */
#include "Burner_FO_system.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int32_t Heavy_Oil = RGB(128, 64, 0);
constexpr int32_t Diesel_Oil = RGB(255, 128, 0);
constexpr int32_t Flame = RGB(255, 0, 0);
constexpr int32_t No_Flame = RGB(192, 192, 192);
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Furnace_Fill = RGB(250, 244, 236);
constexpr int32_t Igniter = RGB(64, 64, 64);

constexpr double W = Burner_FO_system::Form_Width;
constexpr double H = Burner_FO_system::Form_Height;
constexpr double Font = 8.25;
constexpr double Box_H = 285;
constexpr int Pipe = 3;

// The rows of the two burners of a boiler, drawn for the port boiler in the
// upper half; the starboard boiler is its mirror image in the lower half.
constexpr double Burner_Row[2] = {1600, 3000};

// What differs between the two boilers (element 1 starboard, 2 port).
struct Boiler {
    const char *furnace;
    // Numbers of the valve symbols, given to Drawing_Valve and coming back as the index of
    // valve_Click. The refresh finds the symbols by the same numbers in Plain_Valves, so a changed
    // number has to be changed there too.
    int trip, isolating, recirc;
    // In the two-element fields, element 0 belongs to the boiler's Burner No 1 and element 1 to
    // its Burner No 2; Build_Boiler reads them with the same k as Burner_Row.
    int manual[2], solenoid[2];
    int16_t steam[2];      // atomising steam valves
    int burner[2];         // burner numbers 1..4 (FFO_burner, registers)
    // The element number is also the offset from logical 15 in the refresh: the port boiler's
    // second tip is element 3 and takes its colour from logical 18.
    int tip[2];            // Burner_tip elements
    int flame[2];          // Burner_shape elements
    const char *fuelValve; // the control valve's pictures
    const char *pressure, *temperature;
};
// Element 0 is empty so that the side number indexes the table directly. Read by column, the
// starboard boiler's second burner has manual valve 1, solenoid valve 3, steam valve 484, burner
// number 2, tip 1 and flame 2.
const Boiler Boilers[3] = {
    {},
    {"Stbd Boiler Furnace", 17, 4, 15, {0, 1}, {2, 3}, {483, 484}, {1, 2}, {0, 1}, {1, 2},
     "Fuel_VV_stbd", "PFO_stbd", "TFO_Stbd"},
    {"Port Boiler Furnace", 16, 12, 8, {7, 11}, {9, 10}, {485, 486}, {3, 4}, {2, 3}, {3, 4},
     "Fuel_VV_port", "PFO_port", "TFO_Port"},
};
const char *const Register_Top_Name[5] = {nullptr, "Register1_stbd_top", "register2_stbd_top",
                                          "Register1_port_top", "Register2_port_top"};
// Indexes into STEAM_reals by burner number 1..4; element 0 only fills the place. Burner 3, the
// first one of the port boiler, reads real 440.
constexpr int16_t Register_Value[5] = {0, 219, 439, 440, 441};

// The logicals of the flames on Burner_shape(1..4) and of the tips.
constexpr int16_t Flame_Logical[5] = {0, 1, 3, 2, 4};

// Valve symbols drawn from their valve state (steps 10 and 14 of the
// refresh; 424 and 425 come with their three-way symbols).
constexpr int Plain_Valves[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16, 17};
// These symbols carry the number of their valve, so the refresh passes it on as it is, while the
// numbers in Plain_Valves go through Valve_Of_Symbol first.
constexpr int Own_Number_Valves[] = {421, 422, 423, 483, 484, 485, 486};

// The index is not checked: burner has to be 0..4, and 0 gives a null name. The callers pass 1..4.
const char *Bottom_Register(int burner)
{
    static const char *const names[5] = {nullptr, "Register1_stbd_bot", "Register2_stbd_bot",
                                         "Register1_port_bot", "Register2_port_bot"};
    return names[burner];
}

// The starboard boiler's y for the port boiler's y, and a rectangle's top.
double Mirror_Y(int side, double y)
{
    // For single points and pipe ends. The port boiler's y comes back as it is; for starboard 1600
    // becomes H - 1600, as far from the lower edge as it was from the upper one.
    return side == 2 ? y : H - y;
}
double Mirror_Top(int side, double top, double height)
{
    // A mirrored rectangle's top comes from its old bottom edge, so the height has to go in as
    // well. The furnace with top 600 and height 3150 ends at 3750, and its starboard top is H -
    // 3750. Mirror_Y alone would put it one height too low.
    return side == 2 ? top : H - top - height;
}

Value_Box *Box(QWidget *w, const char *name, int index = -1)
{
    return Control<Value_Box>(w, QString::fromLatin1(name), index);
}

void Set_Text(QWidget *w, const char *name, int index, const QString &text)
{
    // A box that is not found is passed over, so a wrong name or index shows up only as a box that
    // never changes.
    if (Value_Box *b = Box(w, name, index))
        b->setText(text);
}

} // namespace

Burner_FO_system::Burner_FO_system()
    : Mimic_Panel(QStringLiteral("Burner_FO_system"), QStringLiteral("Fuel To Burners"),
                  Refresh_Interval, Form_Width, Form_Height)
{
    Timer1_From_First_Show = true;
}

// ---------------------------------------------------------------------------
// Form_Load

void Burner_FO_system::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++,
                  QStringLiteral("Fuel to Burners"), 5500, 80, 5000, 420, 15, true,
                  Qt::AlignCenter);
    Build_Supply();
    Build_Boiler(2);
    Build_Boiler(1);

    // findChildren sees only the symbols that exist now, so this has to follow the three build
    // calls. A valve drawn later would not react to clicks.
    for (auto *v : TamskStretch1->findChildren<TamskValveV1_2 *>(QStringLiteral("valve")))
        connect(v, &TamskValveV1_2::Click, this, &Burner_FO_system::valve_Click);
    // The hidden symbols stay in place because the refresh still looks up 421, 424 and 425. The
    // three-way symbols drawn at the same spot take the place of 424 and 425 and bring their own
    // clicks.
    for (int n : {6, 421, 424, 425}) {
        if (auto *v = Control<QWidget>(this, QStringLiteral("valve"), n))
            v->setVisible(false);
    }
    for (auto *v : TamskStretch1->findChildren<Value_Box *>())
        v->setFont(QFont(QStringLiteral("Arial")));
    Make_dummybox();

    // Load steps 1 and 2: the registers' scroll bars with a part-task
    // trainer only, the control valves' positions for an operator.
    for (int i = 0; i <= 3; ++i)
        Operator_Only(Control<QWidget>(this, QStringLiteral("HScroll1"), i), Operator_Gate::Trainer);
    for (int i : {4, 5})
        Operator_Only(Control<QWidget>(this, QStringLiteral("Reg_label"), i), Operator_Gate::Trainer);
    for (int i : {1, 2})
        Operator_Only(Control<QWidget>(this, QStringLiteral("V_fuel_pos"), i));

    // The sets are collected by name, so the pictures must have been built. The pictures of a set
    // lie on top of each other and Show picks the one to be seen; step 0 stands until the first
    // refresh brings the real position.
    for (int s = 1; s <= 2; ++s) {
        m_fuelValve[s] = Picture_Set(this, QString::fromLatin1(Boilers[s].fuelValve));
        m_fuelValve[s].Show(0);
    }
    for (int b = 1; b <= 4; ++b) {
        m_registerTop[b] = Picture_Set(this, QString::fromLatin1(Register_Top_Name[b]));
        m_registerBot[b] = Picture_Set(this, QString::fromLatin1(Bottom_Register(b)));
        m_registerTop[b].Show(0);
        m_registerBot[b].Show(0);
    }
}

void Burner_FO_system::Build_Supply()
{
    QWidget *c = TamskStretch1;
    // The axis the two boilers are mirrored about. The service main and the diesel oil line run
    // along it, so that their branches reach up to the port and down to the starboard three-way
    // valve over equal distances.
    const double mid = H / 2;
    auto *service = Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("Fuel Oil Service"),
                               150, mid - 165, 1700, 330);
    connect(service, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("FO_Service"), Navigation::Overlay); });

    // The service main, to the left inlets of both three-way valves.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {1850, mid, 2800, mid});
    // One line feeds both left inlets. The port three-way valve covers 3400 to 3800 across and
    // 3700 to 4100 down, so its left inlet is at 3400, 3900, and the starboard one at 3400, H -
    // 3900. The diesel oil branch meets the right inlets at 3800 in the same way.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {3400, 3900, 2800, 3900, 2800, H - 3900, 3400, H - 3900});
    Drawing_Valve(c, 5, 2300, mid, false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Main Press A"), 150,
                  3450, 1800, 260, Font);
    Add_Value_Box(QStringLiteral("PFO_A"), -1, 150, 3710, 1350, Box_H);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Flowmeter"), 150, 4620,
                  1350, 260, Font);
    Add_Value_Box(QStringLiteral("F_flowmeter"), -1, 150, 4880, 1350, Box_H);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Main Press B"), 150,
                  5250, 1800, 260, Font);
    Add_Value_Box(QStringLiteral("PFO_B"), -1, 150, 5510, 1350, Box_H)->Set_Alarms(0, 25, 33, 0);

    // The emergency diesel oil from the DO service pump, to the right inlets.
    Drawing_Pipe(c, QStringLiteral("DO_line"), m_line, Diesel_Oil, Pipe,
                 {8400, mid, 6850, mid});
    Drawing_Pipe(c, QStringLiteral("DO_line"), m_line, Diesel_Oil, Pipe,
                 {6350, mid, 4400, mid});
    Drawing_Pipe(c, QStringLiteral("DO_line"), m_line, Diesel_Oil, Pipe,
                 {3800, 3900, 4400, 3900, 4400, H - 3900, 3800, H - 3900});
    // A loop around the pump, leaving the line at 7050 and joining it again at 6150. The pump
    // fills the gap from 6350 to 6850 in the line below, and relief valve 18 sits in the loop
    // right above the pump's middle at 6600.
    Drawing_Pipe(c, QStringLiteral("DO_line"), m_line, Diesel_Oil, Pipe,
                 {6150, mid, 6150, 3700, 7050, 3700, 7050, mid});
    Drawing_Valve(c, 18, 6600, 3700, false, TamskValveV1_2::Relief);
    Drawing_Valve(c, 422, 7600, mid, false);
    Drawing_Valve(c, 423, 5800, mid, false);
    // Symbol 0 stands for pump 41. The refresh and TamskPump1_Click write the same number out
    // again, so the three places have to change together.
    Pump_Numbers[0] = 41;
    auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 0);
    pump->setDirection(1);
    Place_Twips(pump, 6350, mid - 250, 500, 500);
    connect(pump, &DeviVuzPump::Click, this, &Burner_FO_system::TamskPump1_Click);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("DO Service Pump"), 5900,
                  mid + 300, 1400, 260, Font, true, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("From DO Tank"), 8000,
                  mid - 420, 1200, 260, Font);
    Add_Value_Box(QStringLiteral("F_DO_emerg"), -1, 4600, 3750, 1200, Box_H)
        ->setToolTip(QStringLiteral("Emergency diesel oil flow"));
    Add_Value_Box(QStringLiteral("P_DO_emerg_out"), -1, 4600, mid + 150, 1200, Box_H)
        ->setToolTip(QStringLiteral("DO service pump discharge pressure"));

    // The registers' set values, by side: port above, starboard below.
    for (int side : {2, 1}) {
        const double y = side == 2 ? 3900 : 4620;
        Drawing_Label(c, QStringLiteral("Reg_label"), side == 2 ? 4 : 5,
                      side == 2 ? QStringLiteral("Air Registers Port")
                                : QStringLiteral("Air Registers Stbd"),
                      9300, y, 2000, 280, Font, true);
        for (int k = 0; k <= 1; ++k) {
            // Gives 0 and 1 to the starboard registers and 2 and 3 to the port ones, which is the
            // burner number less one. The port boiler's second register has side 2 and k 1, hence
            // index 3, and HScroll1_Change sends it as number 11.
            const int index = (side == 2 ? 2 : 0) + k;
            auto *bar = Make_Control<QScrollBar>(c, QStringLiteral("HScroll1"), index);
            bar->setOrientation(Qt::Horizontal);
            // The upper limit keeps the value within the int16_t that HScroll1_Change casts it to.
            bar->setRange(0, 1000);
            bar->setSingleStep(10);
            bar->setPageStep(100);
            // Change comes once the thumb is let go, not at every step of a drag.
            bar->setTracking(false);
            bar->setToolTip(QStringLiteral("Burner No %1 air register").arg(k + 1));
            Place_Twips(bar, 11400 + 2300 * k, y + 20, 2100, 240);
            connect(bar, &QScrollBar::valueChanged, this,
                    [this, index](int value) { HScroll1_Change(index, value); });
        }
    }
    // The arrow images the igniter pushes copy.
    for (auto [name, step] : {std::pair{"Left_arrow_image", 0}, std::pair{"Right_arrow_image", 1}}) {
        auto *p = Make_Control<Mimic_Picture>(c, QString::fromLatin1(name));
        p->setKind(Mimic_Picture::Arrow);
        p->setStep(step);
        Place_Twips(p, 9300, mid - 140, 450, 280);
        p->setVisible(false);
    }
    // Symbols of the drawing that stay hidden: valve 6 is never drawn, 421
    // is refreshed unseen.
    Drawing_Valve(c, 6, 9300, mid, false);
    Drawing_Valve(c, 421, 9300, mid, false);
}

void Burner_FO_system::Build_Boiler(int s)
{
    QWidget *c = TamskStretch1;
    const Boiler &b = Boilers[s];
    // Points go through Y and rectangles through T. Both take port coordinates; a value that has
    // already been mirrored must not go through them again, as for starboard it would land back in
    // the upper half.
    auto Y = [s](double y) { return Mirror_Y(s, y); };
    auto T = [s](double top, double height) { return Mirror_Top(s, top, height); };

    // Three-way valve: the service main on one side, diesel oil on the
    // other, the boiler's supply from its third way.
    auto *three = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Three_way_VV"), s);
    three->setRotation(s == 2 ? 2 : 0);
    // The way to the boiler is opened once and stays so. Show_Three_Way_Valves sets only ways 1
    // and 2.
    three->setWay3(true);
    Place_Twips(three, 3400, T(3700, 400), 400, 400);
    connect(three, &Tamsk3WayValve::Click, this, &Burner_FO_system::Three_way_VV_Click);
    Drawing_Valve(c, s == 2 ? 424 : 425, 3600, Y(3900), false);

    // Trip valve, isolating valve and the fuel oil control valve.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {3600, Y(3700), 3600, Y(2300), 8800, Y(2300)});
    // The last argument is true for the symbols that stand on a vertical pipe, here the riser at
    // 3600 and further down the recirculation line at 7400.
    Drawing_Valve(c, b.trip, 3600, Y(3100), true);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Trip"), 3800,
                  T(2970, 260), 600, 260, Font);
    Drawing_Valve(c, b.isolating, 4100, Y(2300), false);
    for (int k = 0; k <= 3; ++k) {
        // Four pictures share one place and m_fuelValve shows one of them. They are placed with Y
        // and a fixed offset because the picture itself is not turned over for starboard: its body
        // lies 480 below its top in both halves. With T the top would be H - 2460 and the body at
        // H - 1980, which is 320 off the pipe at H - 2300.
        auto *p = Make_Control<Mimic_Picture>(c, QString::fromLatin1(b.fuelValve), k);
        p->setKind(Mimic_Picture::Fuel_Valve);
        p->setStep(k);
        // The body's middle lies three quarters down the picture, on the pipe.
        Place_Twips(p, 4480, Y(2300) - 480, 540, 640);
    }
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Fuel Oil Control"),
                  4200, T(1520, 260), 1700, 260, Font, false, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("V_fuel_pos"), s, QString(), 5080, T(1980, 285), 700, 285,
                  Font)
        ->setToolTip(QStringLiteral("Fuel oil control valve position"));
    Value_Box *p = Add_Value_Box(QString::fromLatin1(b.pressure), -1, 6000, T(1960, Box_H), 1250,
                                 Box_H);
    Value_Box *t = Add_Value_Box(QString::fromLatin1(b.temperature), -1, 6000, T(2390, Box_H),
                                 1250, Box_H);
    // Boxes that get alarm numbers also have to be in the refresh's list that calls Show_Alarms.
    // PFO_A has none and is not in it.
    p->Set_Alarms(0, s == 2 ? 56 : 1, s == 2 ? 64 : 9, 0);
    t->Set_Alarms(0, s == 2 ? 54 : 3, s == 2 ? 62 : 11, 0);

    // Recirculation back to the service system.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {7400, Y(2300), 7400, Y(1000), 5600, Y(1000)});
    Drawing_Valve(c, b.recirc, 7400, Y(1650), true);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO re-circ"), 4300,
                  T(870, 260), 1250, 260, Font, false, Qt::AlignRight | Qt::AlignVCenter);

    // The furnace with its two burners.
    Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe,
                 {8800, Y(Burner_Row[0]), 8800, Y(Burner_Row[1])});
    // Made before the tips, registers, flames and captions that lie within it, as Qt stacks later
    // siblings above earlier ones. The captions on it take Furnace_Fill as their background so
    // that they do not stand out as boxes.
    Drawing_Shape(c, QStringLiteral("Furnace_shape"), s, Shape::Rectangle, Furnace_Fill, 12300,
                  T(600, 3150), 3600, 3150)
        ->setBorderWidth(2);
    Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                QString::fromLatin1(b.furnace), 12400, T(680, 320), 3400, 320,
                                10, true, Qt::AlignCenter),
                  Furnace_Fill);
    for (int k = 0; k <= 1; ++k) {
        // r is the row in port coordinates, for use with Y and T; y is the row already mirrored,
        // for parts placed evenly about it. For the first burner r is 1600, so the flow box lies
        // from 1770 to 2055 on the port side and has its top at H - 2055 on the starboard side.
        const double r = Burner_Row[k];
        const double y = Y(r);
        const int burner = b.burner[k];
        Drawing_Pipe(c, QStringLiteral("Fuel_line"), m_line, Heavy_Oil, Pipe, {8800, y, 12150, y});
        Drawing_Valve(c, b.manual[k], 9300, y, false);
        Drawing_Valve(c, b.solenoid[k], 10100, y, false);
        if (s == 2) {
            // The "S" marks of the port burners' solenoid valves.
            auto *m = Make_Control<Click_Label>(c, k == 0 ? QStringLiteral("M9_label")
                                                          : QStringLiteral("M10_label"));
            m->setText(QStringLiteral("S"));
            m->setAlignment(Qt::AlignCenter);
            m->setFont(QFont(QStringLiteral("Arial")));
            Place_Twips(m, 10000, y - 430, 200, 250);
            Set_Font_Size(m, Font);
            // Taken into the lambda by value, since the variable is gone by the time the mark is
            // clicked. It goes to Select_Valve as a valve number, without Valve_Of_Symbol.
            const int16_t valve = k == 0 ? 209 : 210;
            connect(m, &Click_Label::Click, this, [valve] { Select_Valve(valve); });
        }
        Add_Value_Box(QStringLiteral("FFO_burner"), burner, 9000, T(r + 170, Box_H), 1250,
                      Box_H)
            ->setToolTip(QStringLiteral("Fuel oil flow to the burner"));

        // Atomising steam joins the burner's fuel behind the solenoid valve.
        int steam = 0;
        const QString steamName = QStringLiteral("Steam_line");
        Drawing_Pipe(c, steamName, steam, Steam, 2,
                     {10500, Y(r - 420), 11800, Y(r - 420), 11800, y});
        Drawing_Valve(c, b.steam[k], 11100, Y(r - 420), false);
        if (k == 0)
            Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                          QStringLiteral("Atomising steam"), 10500, T(r - 850, 260), 1600, 260,
                          Font);

        // Tip, air register halves, flame and igniter.
        Drawing_Shape(c, QStringLiteral("Burner_tip"), b.tip[k], Shape::Rectangle, Heavy_Oil,
                      12150, y - 90, 300, 180);
        // Six steps for each register half, all at one place, of which the picture sets show one
        // per half. The offsets are taken from the mirrored y, so the top half lies above the
        // burner in both boilers: it ends 80 above the row and the bottom half starts 80 below it.
        for (int j = 0; j <= 5; ++j) {
            for (bool top : {true, false}) {
                auto *pic = Make_Control<Mimic_Picture>(
                    c, QString::fromLatin1(top ? Register_Top_Name[burner]
                                               : Bottom_Register(burner)),
                    j);
                pic->setKind(Mimic_Picture::Damper);
                pic->setVertical(false);
                pic->setStep(j);
                Place_Twips(pic, 12450, top ? y - 560 : y + 80, 400, 480);
            }
        }
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    QStringLiteral("Air"), 12870, T(r - 450, 240), 400, 240,
                                    Font),
                      Furnace_Fill);
        Drawing_Shape(c, QStringLiteral("Burner_shape"), b.flame[k], Shape::Oval, No_Flame, 12950,
                      y - 300, 1400, 600);
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    QStringLiteral("Burner No %1").arg(k + 1), 14400, y - 130,
                                    1400, 260, Font, true),
                      Furnace_Fill);
        // The igniter lies 600 from its burner's row, towards the middle of the form. Its two
        // shapes are one rod in two positions: the inner one reaches from 12000 to 13300, through
        // the furnace wall at 12300, and the outer one ends at 12250, just short of it.
        // Show_Igniters shows one of the two at a time.
        const double rod = Y(r + 600);
        const QString in = k == 0 ? QStringLiteral("Ign1_shape_in") : QStringLiteral("Ign2_shape_in");
        const QString out =
            k == 0 ? QStringLiteral("Ign1_shape_out") : QStringLiteral("Ign2_shape_out");
        Drawing_Shape(c, in, s, Shape::Rectangle, Igniter, 12000, rod - 35, 1300, 70);
        Drawing_Shape(c, out, s, Shape::Rectangle, Igniter, 11150, rod - 35, 1100, 70);
        auto *arrow = Make_Control<Mimic_Picture>(
            c, k == 0 ? QStringLiteral("BIGN1_arrow") : QStringLiteral("BIGN2_arrow"), s);
        arrow->setKind(Mimic_Picture::Arrow);
        arrow->setStep(1);
        arrow->setCursor(Qt::PointingHandCursor);
        Place_Twips(arrow, 10550, rod - 150, 500, 300);
        // The name of the arrow tells the igniter and its index the boiler. The index arrives with
        // the click, but the igniter number has to be bound here.
        const int igniter = k + 1;
        connect(arrow, &Mimic_Picture::Click, this,
                [this, igniter](int index) { BIGN_arrow_Click(igniter, index); });
        if (k == 0)
            Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Igniter"),
                          11150, T(r + 300, 240), 1000, 240, Font);
    }
}

// ---------------------------------------------------------------------------
// Timer1

void Burner_FO_system::Timer1_Timer()
{
    Refocus();
    // Step 2: the igniter pushes, on a part-task trainer, while the boiler's
    // logical (21 starboard, 24 port) is clear.
    const bool trainer = Gate_Open(Operator_Gate::Trainer);
    for (int i = 1; i <= 2; ++i) {
        const bool shown = trainer && STEAM_logicals[i == 1 ? 21 : 24] == 0;
        for (const char *name : {"BIGN1_arrow", "BIGN2_arrow"}) {
            if (auto *w = Control<QWidget>(this, QString::fromLatin1(name), i))
                w->setVisible(shown);
        }
    }
    for (const char *name : {"PFO_stbd", "PFO_port", "TFO_Stbd", "TFO_Port", "PFO_B"}) {
        if (Value_Box *b = Box(this, name))
            b->Show_Alarms();
    }
    for (int i = 0; i <= 3; ++i) {
        if (auto *tip = Control<Shape>(this, QStringLiteral("Burner_tip"), i))
            tip->setFillColor(STEAM_logicals[15 + i] != 0 ? Heavy_Oil : Diesel_Oil);
    }
    for (int i = 1; i <= 4; ++i) {
        // Flame_Logical crosses the middle two: shape 2 follows logical 3 and shape 3 follows
        // logical 2. Counting straight through would swap the flames of two burners on different
        // boilers.
        if (auto *flame = Control<Shape>(this, QStringLiteral("Burner_shape"), i))
            flame->setFillColor(STEAM_logicals[Flame_Logical[i]] != 0 ? Flame : No_Flame);
    }
    Show_Igniters();
    for (int s = 1; s <= 2; ++s) {
        // Real 193 is the starboard control valve and 194 the port one. The text and the picture
        // come from the same reading, so they cannot disagree within a refresh.
        const float position = STEAM_reals[s == 1 ? 193 : 194];
        if (auto *l = Control<QLabel>(this, QStringLiteral("V_fuel_pos"), s))
            l->setText(Percent_Text(position, QStringLiteral("###0")));
        m_fuelValve[s].Show(Regulator_Step(position));
    }
    Show_Values();
    for (int n : Plain_Valves)
        Show_Valve_State(this, Valve_Of_Symbol(n), n, -1);
    if (auto *relief = Control<TamskValveV1_2>(this, QStringLiteral("valve"), 18)) {
        // The relief valve has no place in the valve tables, as its state comes from a word of its
        // own. Only the value 1 draws it open, and both halves of the symbol change together.
        const bool open = STEAM_words[7] == 1;
        relief->setOpenTopLeft(open);
        relief->setOpenBtmRight(open);
    }
    for (int b = 1; b <= 4; ++b) {
        // One step serves both halves, so they move as a pair. It has to lie within the six
        // pictures, 0..5, that Build_Boiler made.
        const int k = Damper_Class(STEAM_reals[Register_Value[b]]);
        m_registerTop[b].Show(k);
        m_registerBot[b].Show(k);
    }
    Show_TamskPump_State(this, 0, 41);
    for (int n : Own_Number_Valves)
        Show_Valve_State(this, int16_t(n), n, -1);
    Show_Three_Way_Valves();
}

void Burner_FO_system::Show_Igniters()
{
    auto *left = Control<Mimic_Picture>(this, QStringLiteral("Left_arrow_image"));
    auto *right = Control<Mimic_Picture>(this, QStringLiteral("Right_arrow_image"));
    const struct {
        const char *in, *out, *arrow;
        int16_t first; // logical of element 1; element 2 the next
    } igniters[] = {{"Ign1_shape_in", "Ign1_shape_out", "BIGN1_arrow", 72},
                    {"Ign2_shape_in", "Ign2_shape_out", "BIGN2_arrow", 74}};
    for (const auto &g : igniters) {
        for (int i = 1; i <= 2; ++i) {
            // The logicals run by igniter and then by boiler: 72 and 73 for the first igniter on
            // starboard and port, 74 and 75 for the second. With first 74 and i 2 this reads 75.
            const bool in = STEAM_logicals[g.first + i - 1] != 0;
            if (auto *s = Control<QWidget>(this, QString::fromLatin1(g.in), i))
                s->setVisible(in);
            if (auto *s = Control<QWidget>(this, QString::fromLatin1(g.out), i))
                s->setVisible(!in);
            // With the rod in, the arrow takes the left image's step, otherwise the right one's.
            // Only the step is copied, so the hidden images must keep theirs; if an image is
            // missing the arrow stays as it was.
            Mimic_Picture *source = in ? left : right;
            auto *arrow = Control<Mimic_Picture>(this, QString::fromLatin1(g.arrow), i);
            if (arrow && source)
                arrow->setStep(source->Step());
        }
    }
}

void Burner_FO_system::Show_Values()
{
    for (auto [name, real] : {std::pair{"TFO_Stbd", 215}, std::pair{"TFO_Port", 216}})
        Set_Text(this, name, -1, Temperature_Text(STEAM_reals[real], QStringLiteral("##0")));
    // Chosen afresh at every refresh, so a change of units also changes the decimals: one in SI
    // units, none otherwise.
    const QString pressure =
        Is_Set(SI_Units) ? QStringLiteral("##0.0") : QStringLiteral("##0");
    for (auto [name, real] : {std::pair{"PFO_A", 230}, std::pair{"PFO_B", 231},
                              std::pair{"PFO_port", 228}, std::pair{"PFO_stbd", 229},
                              std::pair{"P_DO_emerg_out", 853}})
        Set_Text(this, name, -1, Pressure_Text(STEAM_reals[real], pressure));
    const QString flow = QStringLiteral("###0.000");
    Set_Text(this, "F_DO_emerg", -1, Mass_Flow_Text(STEAM_reals[854], flow));
    Set_Text(this, "F_flowmeter", -1, Mass_Flow_Text(STEAM_reals[226], flow));
    // Reals by burner number: 232 and 233 for the starboard burners, 190 and 191 for the port
    // ones. They do not run on from one boiler to the other, hence the table.
    const int16_t burners[5] = {0, 232, 233, 190, 191};
    for (int i = 1; i <= 4; ++i)
        Set_Text(this, "FFO_burner", i, Mass_Flow_Text(STEAM_reals[burners[i]], flow));
}

void Burner_FO_system::Show_Three_Way_Valves()
{
    // Drawn mirror-wise: the same state of their valves opens opposite paths.
    struct Paths {
        bool first, second;
    };
    // Code 0 opens one inlet, code 3 the other, and any other code opens both. For code 0 the
    // starboard symbol opens way 1 and the port symbol way 2; for code 3 it is the other way
    // round.
    auto paths = [](int16_t code, bool mirrored) {
        if (code == 0)
            return mirrored ? Paths{false, true} : Paths{true, false};
        if (code == 3)
            return mirrored ? Paths{true, false} : Paths{false, true};
        return Paths{true, true};
    };
    for (int index : {2, 1}) {
        const int16_t v = index == 2 ? 424 : 425;
        Show_Valve_State(this, v, v, -1);
        const Paths p = paths(Status_Code[v], index == 2);
        if (auto *t = Control<Tamsk3WayValve>(this, QStringLiteral("Three_way_VV"), index)) {
            t->setWay1(p.first);
            t->setWay2(p.second);
        }
    }
}

// ---------------------------------------------------------------------------
// Clicks

void Burner_FO_system::valve_Click(int index)
{
    if (index == 18) {
        Relief_Valve_Click();
        return;
    }
    // The burner management's valves move by hand on a part-task trainer only.
    const bool bms = index == 2 || index == 3 || index == 9 || index == 10 || index == 16
                     || index == 17;
    // The six symbols held back are the solenoid valves (2 and 3 starboard, 9 and 10 port) and the
    // trip valves (17 starboard, 16 port) of the Boilers table. A number changed there has to be
    // changed in the test above as well, or the gate falls on the wrong valve.
    Valve_Symbol_Click(Valve_Of_Symbol(index), bms ? Operator_Gate::Trainer : Operator_Gate::Anyone,
                       Popup_Place::Own_Place);
}

void Burner_FO_system::Three_way_VV_Click(int index)
{
    // Index 1 is the starboard valve 425 and index 2 the port valve 424, the same pairing as in
    // Build_Boiler and Show_Three_Way_Valves. Other indexes do nothing.
    if (index == 1 || index == 2)
        Valve_Symbol_Click(index == 1 ? 425 : 424, Operator_Gate::Anyone, Popup_Place::Own_Place);
}

void Burner_FO_system::TamskPump1_Click(int index)
{
    // The open pump pop-up closes first, so that no pop-up drives another
    // pump than it shows.
    if (index == 0)
        Pump_Symbol_Click(41, -1, false, false, Popup_Place::Own_Place);
}

void Burner_FO_system::BIGN_arrow_Click(int igniter, int index)
{
    // Rows are the igniter and columns the boiler, both counted from 1, with row and column 0 as
    // filling. The second igniter of the port boiler sends input 405. The range test below keeps
    // the lookup inside the table; a click outside it only asks for the focus to be put back.
    static const int16_t inputs[3][3] = {{}, {0, 387, 404}, {0, 388, 405}};
    if ((igniter == 1 || igniter == 2) && (index == 1 || index == 2))
        Push_Button_Click(inputs[igniter][index]);
    else
        Refocus_Pending = true;
}

// Registers 0..3 go out as scroll numbers 8..11, and another index is dropped. A burner's register
// is therefore sent as its burner number plus 7.
void Burner_FO_system::HScroll1_Change(int index, int value)
{
    // Through the command path, so that a student station's move reaches the
    // plant its station serves.
    if (index >= 0 && index <= 3)
        Send_VSCROLL(int16_t(8 + index), int16_t(value));
}
