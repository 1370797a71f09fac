/*
 * Draws the main switchboard as a single-line diagram: two busbars joined by the tie breaker, five
 * sources hanging below them, and their meters. The load creates controls under a name and an
 * index, and the refresh finds them again by the same pair, so the tables at the top steer both.
 * Values come from STEAM_reals, pictures and lamps from single characters of the plant state.
 * Hidden scroll bars act as relays: a flagged potentiometer moves its bar, and the bar's change
 * handler sends the value on.
 */
#include "Main_SB.h"

#include "Breaker_Drawings.h"
#include "CommandPath.h"
#include "Controls.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Regulator_Displays.h"
#include "Switchboards.h"
#include "VB.h"
#include "Value_Box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr double SB_Width = 16875;
constexpr double SB_Height = 11745;

// The busbars: three phase lines each, the main one up to the tie breaker,
// the emergency one beyond it.
constexpr double Bus_Y = 2500;
// The three lines lie at 2500, 2590 and 2680; code that centres on the busbars uses the middle
// one, and the drops start from the lowest.
constexpr double Phase_Gap = 90;
constexpr double Main_From = 500, Main_To = 11150;
constexpr double Tie_X = 11250, Tie_Size = 700;
constexpr double Emerg_From = 12050, Emerg_To = 16450;
// The low byte is red and the high byte blue, the reverse of the usual web order: 0x0000FF is red.
constexpr int32_t Phase_Colours[3] = {0x0000FF, 0x00C8FF, 0xFF0000}; // red, yellow, blue

// A source's column: its breaker below the busbars, its symbol below that.
constexpr double Breaker_Top = 3100, Breaker_Size = 650;
// From the top, a column has its breaker at 3100 to 3750, its symbol at 4200 to 5200 and its boxes
// from 5500. Seven rows of 380 put the last box at 7780, ending at 8110, above the shore frame at
// 9100.
constexpr double Symbol_Top = 4200, Symbol_Size = 1000;
constexpr double Lamp_Size = 360;
constexpr double Box_Top = 5500, Box_Step = 380, Box_Width = 1050, Box_Height = 330;
constexpr double Unit_Width = 600;

constexpr int32_t Lamp_On = 0xFFFFFF;
constexpr int32_t Lamp_Off = 0xC0C0C0;
constexpr int32_t Shore_Live = 0xFF00;
constexpr int32_t Shore_Dead = 0xC0C0C0;

// The index names a source's breaker, symbol and lamp; for 1 to 3 it is also the machine number
// added to the base elements in Machine_Rows.
struct Source {
    int index;
    double x; // centre of the column
    const char *label;
};
// The entries run from left to right and the index does not follow the position: "T/A 1" is 3 and
// "T/A 2" is 2. Index 6, the tie breaker, is made by Build_Busbars.
constexpr Source Sources[] = {
    {1, 1800, "D/A"}, {3, 5300, "T/A 1"}, {2, 8800, "T/A 2"},
    {0, 13200, "EDA"}, {5, 15400, "Shore"},
};

// Machines count from 1, so the first element used is real + 1: "vsense" reads elements 10, 11 and
// 12.
struct Box_Row {
    const char *name;
    int real; // STEAM_reals of machine i is real + i
    const char *format;
    const char *unit;
};
// The machines' column, top down.
constexpr Box_Row Machine_Rows[] = {
    {"ALT_rpm", 44, "##0", "RPM"},   {"HEALT", 574, "#0.0", " Hz"},
    {"vsense", 9, "###0", " V"},     {"aealt", 13, "###0", " A"},
    {"wealt", 17, "###0", " kW"},    {"oalt", 21, "#0.00", " PF"},
    {"ALT_exc", 25, "##0", "VEx"},
};

struct Box {
    const char *name;
    int real;
    const char *format;
    const char *unit;
    double left, top;
};
// The emergency alternator, the shore supply and both busbars.
constexpr double Main_Bus_Boxes = 1450, Emerg_Bus_Boxes = 1450;
// Unlike Machine_Rows, each element number here is used as it stands, with nothing added.
constexpr Box Single_Boxes[] = {
    {"valt4", 39, "###0", " V", 12750, Box_Top},
    {"aalt4", 40, "###0", " A", 12750, Box_Top + Box_Step},
    {"walt4", 41, "###0", " kW", 12750, Box_Top + 2 * Box_Step},
    {"vesrs", 42, "###0", " V", 14950, Box_Top},
    {"ashore", 43, "###0", " A", 14950, Box_Top + Box_Step},
    {"wshore", 44, "###0", " kW", 14950, Box_Top + 2 * Box_Step},
    {"vembs", 30, "###0", "V", 2400, Main_Bus_Boxes},
    {"abusb", 31, "###0", "A", 4100, Main_Bus_Boxes},
    {"wbusb", 32, "###0", "kW", 5800, Main_Bus_Boxes},
    {"powfact", 33, "#0.00", "PF", 7500, Main_Bus_Boxes},
    {"hembs", 38, "#0.0", "Hz", 9200, Main_Bus_Boxes},
    {"vebes", 34, "###0", "V", 12250, Emerg_Bus_Boxes},
    {"aebes", 35, "###0", "A", 13700, Emerg_Bus_Boxes},
    {"webes", 36, "###0", "kW", 15150, Emerg_Bus_Boxes},
};

// The governor relays: the potentiometer flag of slider i.
constexpr int Relay_Pot[4] = {0, 46, 45, 44};

// All texts share the name Label1, so their indexes must not meet: 1 to 6 for the busbars, 20 +
// source for the source labels, 50 to 76 for the machines' units and from 100 for the single
// boxes.
QLabel *Text_At(QWidget *c, int index, const QString &text, double left, double top,
                double width, double height, double points, bool bold,
                Qt::Alignment align = Qt::AlignCenter)
{
    return Drawing_Label(c, QStringLiteral("Label1"), index, text, left, top, width, height,
                         points, bold, align);
}

} // namespace

Main_SB::Main_SB()
    : Mimic_Panel(QStringLiteral("Main_SB"), QStringLiteral("SY200 - MAIN SWITCHBOARD"),
                  Refresh_Interval, SB_Width, SB_Height)
{}

// ---------------------------------------------------------------------------
// Load

void Main_SB::Form_Load()
{
    Register_Breaker_Drawings();
    QWidget *c = TamskStretch1;
    // Show_Symbol and Show_Breaker pass these names to setPicture. The breaker names are put
    // together from two halves there, so a renamed holder must be changed in both places.
    for (const char *h : {"GEN_on", "GEN_off", "VBKR_closed", "VBKR_open", "HBKR_closed",
                          "HBKR_open"})
        Make_Picture_Holder(c, QString::fromLatin1(h));

    Build_Busbars();
    for (const Source &s : Sources)
        Build_Source(s.index, s.x, QString::fromLatin1(s.label));
    Build_Values();

    auto *frame = Make_Control<QGroupBox>(c, QStringLiteral("Frame1"));
    frame->setTitle(QStringLiteral("Shore Supply"));
    Place_Twips(frame, 14600, 9100, 1700, 1100);
    Shore_ONOF = Make_Control<QPushButton>(frame, QStringLiteral("Shore_ONOF"));
    Shore_ONOF->setText(QStringLiteral("ON/OFF"));
    // The button is a child of the frame, so its position counts from the frame's corner and not
    // from the panel's.
    Place_Twips(Shore_ONOF, 250, 380, 1200, 500);
    connect(Shore_ONOF, &QPushButton::clicked, this, [this] { Shore_ONOF_Click(); });

    auto *emerg = Add_Button(QStringLiteral("Command11"), -1, QStringLiteral("Emerg Distrib"),
                             13500, 300, 1800, 450);
    connect(emerg, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Emergency_swbd_Paddles"), Navigation::Switch); });
    auto *main = Add_Button(QStringLiteral("Command14"), -1, QStringLiteral("Main Distrib"),
                            5000, 300, 1800, 450);
    connect(main, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Main_SB_1_2"), Navigation::Switch); });

    // The governor relays: never seen, moved by the refresh.
    for (int i = 1; i <= 4; ++i) {
        auto *s = Make_Control<QScrollBar>(c, QStringLiteral("VScroll1"), i);
        s->setOrientation(Qt::Vertical);
        // The range matches the 255 - value turn made on the way in and out. It is set before the
        // handler is connected, so building the bar sends nothing.
        s->setRange(0, 255);
        Place_Twips(s, 100 + 300 * i, 10500, 255, 900);
        s->hide();
        VScroll1[i] = s;
        connect(s, &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
    }
    Make_dummybox();
    // The first refresh moves the three relays and sends their values once.
    Pot_Changed[44] = Pot_Changed[45] = Pot_Changed[46] = -1;
}

void Main_SB::Build_Busbars()
{
    QWidget *c = TamskStretch1;
    int line = 0;
    for (int k = 0; k < 3; ++k) {
        // The same height serves both halves, so the phases line up across the gap from 11150 to
        // 12050 that the tie breaker fills.
        const double y = Bus_Y + k * Phase_Gap;
        Drawing_Pipe(c, QStringLiteral("Phase"), line, Phase_Colours[k], 3,
                     {Main_From, y, Main_To, y});
        Drawing_Pipe(c, QStringLiteral("Phase"), line, Phase_Colours[k], 3,
                     {Emerg_From, y, Emerg_To, y});
    }
    Text_At(c, 1, QStringLiteral("Main Switchboard"), Main_From, 950, 4000, 400, 12, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Text_At(c, 2, QStringLiteral("Emergency Switchboard"), Emerg_From, 950, 4400, 400, 12,
            true, Qt::AlignLeft | Qt::AlignVCenter);
    Text_At(c, 3, QStringLiteral("Main Busbar"), Main_From, Bus_Y - 330, 2000, 300, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Text_At(c, 4, QStringLiteral("Emergency Busbar"), Emerg_From, Bus_Y - 330, 2400, 300, 9,
            false, Qt::AlignLeft | Qt::AlignVCenter);
    auto *tie = Make_Control<Image_Control>(c, QStringLiteral("breaker"), 6);
    // The tie is centred on the middle phase: 2500 + 90 - 350 = 2240 for its top, and 2940 for its
    // bottom. It spans 11300 to 12000 across the gap.
    Place_Twips(tie, Tie_X + 50, Bus_Y + Phase_Gap - Tie_Size / 2, Tie_Size, Tie_Size);
    Text_At(c, 5, QStringLiteral("TIE"), Tie_X - 100, Bus_Y - 800, 1000, 280, 9, true);
    Text_At(c, 6, QStringLiteral("BREAKER"), Tie_X - 100, Bus_Y - 520, 1000, 280, 9, true);
}

void Main_SB::Build_Source(int i, double x, const QString &label)
{
    QWidget *c = TamskStretch1;
    int line = 100 + 10 * i;
    const double busBottom = Bus_Y + 2 * Phase_Gap;
    // A single line stands for all three phases, from the lowest phase line at 2680 to the symbol
    // at 4200; the breaker sits on it.
    Drawing_Pipe(c, QStringLiteral("Drop"), line, 0, 3,
                 {x, busBottom, x, Symbol_Top});
    auto *b = Make_Control<Image_Control>(c, QStringLiteral("breaker"), i);
    Place_Twips(b, x - Breaker_Size / 2, Breaker_Top, Breaker_Size, Breaker_Size);
    auto *g = Make_Control<Image_Control>(c, QStringLiteral("ALT_image"), i);
    Place_Twips(g, x - Symbol_Size / 2, Symbol_Top, Symbol_Size, Symbol_Size);
    // The lamp starts in the off grey, to the right of the symbol, and Show_Lamp recolours it at
    // each refresh.
    Drawing_Shape(c, QStringLiteral("Power_available"), i, Shape::Circle, Lamp_Off,
                               x + Symbol_Size / 2 + 150, Symbol_Top + 300, Lamp_Size,
                  Lamp_Size);
    // The label above the breaker, clear of the drop.
    Text_At(c, 20 + i, label, x + 150, Breaker_Top - 380, 1200, 330, 10, true,
            Qt::AlignLeft | Qt::AlignVCenter);
}

void Main_SB::Build_Values()
{
    for (const Source &s : Sources) {
        // The emergency alternator (0) and the shore supply (5) have fewer meters, which are
        // listed one by one in Single_Boxes.
        if (s.index < 1 || s.index > 3)
            continue;
        // Box and unit are centred together under the column: for the source at 1800 the left edge
        // is 1800 - 525 - 300 = 975.
        const double left = s.x - Box_Width / 2 - Unit_Width / 2;
        double top = Box_Top;
        for (const Box_Row &r : Machine_Rows) {
            auto *box = Add_Value_Box(QString::fromLatin1(r.name), s.index, left, top, Box_Width,
                                      Box_Height);
            box->setAlignment(Qt::AlignRight);
            // The row number comes from the entry's address in the table. Machine 2, row 3 gets 40
            // + 20 + 3 = 63; the step of ten leaves room for ten rows before two machines collide.
            Text_At(TamskStretch1, 40 + s.index * 10 + int(&r - Machine_Rows),
                    QString::fromLatin1(r.unit).trimmed(), left + Box_Width + 60, top,
                    Unit_Width, Box_Height, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
            top += Box_Step;
        }
    }
    int k = 0;
    for (const Box &b : Single_Boxes) {
        auto *box = Add_Value_Box(QString::fromLatin1(b.name), -1, b.left, b.top, Box_Width,
                                  Box_Height);
        box->setAlignment(Qt::AlignRight);
        Text_At(TamskStretch1, 100 + k++, QString::fromLatin1(b.unit).trimmed(),
                b.left + Box_Width + 60, b.top, Unit_Width, Box_Height, 9, false,
                Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void Main_SB::Place_Window()
{
    Mimic_Panel::Place_Window();
    Fit_Above_Bottom_Strip();
}

// ---------------------------------------------------------------------------
// Handlers

void Main_SB::Shore_ONOF_Click()
{
    // Set before the rights check, so it also holds when the command is refused.
    Refocus_Pending = true;
    if (Control_PC_Allowed() && Gate_Open(Operator_Gate::Operator))
        Send_Shore_Connection();
}

void Main_SB::VScroll1_Change(int i)
{
    // The check runs before Control_PC_OK is read, so the decision rests on the present state of
    // the station.
    Check_Control_PC();
    if (Control_PC_OK != 0)
        Send_AI(Gen_Pot_DI[i], int16_t(255 - VScroll1[i]->value()));
}

// ---------------------------------------------------------------------------
// Refresh

void Main_SB::Timer1_Timer()
{
    Refocus();                                                   // 1
    for (int i = 1; i <= 3; ++i) {                               // 2
        // Relays 1, 2 and 3 follow potentiometers 46, 45 and 44, in falling order.
        const int pot = Relay_Pot[i];
        if (Pot_Changed[pot] != 0) {
            // The flag is cleared before the bar moves, because moving it runs VScroll1_Change;
            // cleared afterwards, a flag raised in the meantime would be lost.
            Pot_Changed[pot] = 0;
            update_the_slider(VScroll1[i], 255 - Pot_Positions[pot]);
        }
    }
    Show_Values();                                               // 3
    Show_Symbols();                                              // 4
    Set_BackColor(Shore_ONOF, State_Char(415) == '1' ? Shore_Live : Shore_Dead); // 5
}

void Main_SB::Show_Values()
{
    // The loops must cover the same names and the indexes 1 to 3 that Build_Values created. For
    // "HEALT" of machine 2 the element is 574 + 2 = 576.
    for (const Box_Row &r : Machine_Rows)
        for (int i = 1; i <= 3; ++i)
            Control<Value_Box>(this, QString::fromLatin1(r.name), i)
                ->setText(Format(STEAM_reals[r.real + i], QString::fromLatin1(r.format)));
    for (const Box &b : Single_Boxes)
        Control<Value_Box>(this, QString::fromLatin1(b.name))
            ->setText(Format(STEAM_reals[b.real], QString::fromLatin1(b.format)));
}

void Main_SB::Show_Symbol(int i, bool on)
{
    Control<Image_Control>(this, QStringLiteral("ALT_image"), i)
        ->setPicture(on ? QStringLiteral("GEN_on") : QStringLiteral("GEN_off"));
}

void Main_SB::Show_Breaker(int i, bool closed)
{
    // Only the tie breaker lies along the busbars, so only index 6 takes the horizontal drawings:
    // closed, it shows HBKR_closed.
    const bool vertical = i != 6;
    const QString name = QString::fromLatin1(vertical ? "VBKR_" : "HBKR_")
                         + (closed ? QStringLiteral("closed") : QStringLiteral("open"));
    Control<Image_Control>(this, QStringLiteral("breaker"), i)->setPicture(name);
}

void Main_SB::Show_Lamp(int i, bool on)
{
    Control<Shape>(this, QStringLiteral("Power_available"), i)
        ->setFillColor(on ? Lamp_On : Lamp_Off);
}

void Main_SB::Show_Symbols()
{
    // A source's symbol, lamp and breaker each have a character of their own, so an available
    // supply can show with its breaker open.
    Show_Symbol(0, State_Char(394) == '1');
    Show_Lamp(0, State_Char(410) == '1');
    Show_Breaker(0, State_Char(396) == '1');
    // Character 415 also colours the ON/OFF button, so the button and the shore symbol agree.
    Show_Symbol(5, State_Char(415) == '1');
    Show_Lamp(5, State_Char(409) == '1');
    Show_Breaker(5, State_Char(421) == '1');
    // The tie has a breaker only; no symbol or lamp is built under index 6.
    Show_Breaker(6, State_Char(422) == '1');
    for (int i = 1; i <= 3; ++i) {
        // For the three machines one character holds two facts: "1" lights the lamp alone, "2" the
        // symbol alone, "3" both, anything else neither. Machine 2 reads it at 427 and its breaker
        // at 431.
        const char g = State_Char(425 + i);
        Show_Symbol(i, g == '2' || g == '3');
        Show_Breaker(i, State_Char(429 + i) == '1');
        Show_Lamp(i, g == '3' || g == '1');
    }
}
