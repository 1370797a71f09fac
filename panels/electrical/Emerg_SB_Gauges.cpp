/*
 * Draws the front of the emergency switchboard, with nine meters, breaker and engine buttons and
 * signal lamps, and links it to the plant model. Form_Load makes the inner container first,
 * because the meters and controls are built as its children. Clicks send inputs to the model and
 * leave the colours alone; each refresh reads the model's reals, state characters and words and
 * repaints everything from them. The refresh also records in Emerg_ACB_closed whether the
 * alternator's breaker is closed, and the breaker handlers depend on that record. Meters, buttons
 * and lamps are looked up by name and index, so these must match between building and refresh.
 */
#include "Emerg_SB_Gauges.h"

#include "CommandPath.h"
#include "Controls.h"
#include "GaugeCtl.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Switchboards.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Twips of the undistorted layout. The front ends at 120 + 16180 = 16300 across and 560 + 10300 =
// 10860 down, just inside this area.
constexpr double Stretch_Width = 16500;
constexpr double Stretch_Height = 11000;
constexpr double Front_Left = 120, Front_Top = 560;
constexpr double Border_Width = 16180, Border_Height = 10300;
constexpr int Border_Pixels = 3;
constexpr int32_t Front_Colour = 0xE0FFFF;

constexpr double Meter = 2300;
// The rows are stacked by hand: busbar meters cover 700 to 3000 with their caption below, source
// meters 3900 to 6200, and the controls start at 7100. A larger Meter needs these moved as well.
constexpr double Bus_Row = 700, Source_Row = 3900;
constexpr double Controls_Top = 7100;

// Lit and dimmed colours of the buttons and lamps.
constexpr int32_t Green = 0xFF00, Dark_Green = 0x6000;
// Red sits in the low byte of these colours, hence 0xFF for red and 0xFF00 for green.
constexpr int32_t Red = 0xFF, Dark_Red = 0xA0;
constexpr int32_t Magenta = 0xFF00FF, Dark_Magenta = 0x800080;
constexpr int32_t Lamp_White = 0xFFFFFF, Lamp_Grey = 0x808080;

// One row serves both building and refresh: name and index identify the control, real is its
// position in STEAM_reals, and full sets the scaling as well as the choice of dial figures.
struct Gauge_Row {
    const char *name;
    int index;
    int real;
    double full; // the value at full scale
    double left, top;
};
// In the refresh's order.
constexpr Gauge_Row Gauges[] = {
    {"V_EMERG_gauge", -1, 34, 500, 4700, Bus_Row},
    {"A_EMERG_gauge", -1, 35, 500, 7100, Bus_Row},
    {"kW_EMERG_gauge", -1, 36, 250, 9500, Bus_Row},
    {"V_ALT_gauge", 0, 39, 500, 400, Source_Row},
    {"A_ALT_gauge", 0, 40, 500, 2800, Source_Row},
    {"kW_ALT_gauge", 0, 41, 250, 5200, Source_Row},
    {"V_ALT_gauge", 1, 42, 500, 8700, Source_Row},
    {"A_ALT_gauge", 1, 43, 500, 11100, Source_Row},
    {"kW_ALT_gauge", 1, 44, 250, 13500, Source_Row},
};

QLabel *Front_Text(QWidget *front, int index, const QString &text, double left, double top,
                   double width, double height, double points = 9)
{
    QLabel *l = Drawing_Label(front, QStringLiteral("Label1"), index, text, left, top, width,
                              height, points, true, Qt::AlignCenter);
    // The label gets the colour of the front so that it does not show as a box on it.
    Set_BackColor(l, Front_Colour);
    return l;
}

} // namespace

Emerg_SB_Gauges::Emerg_SB_Gauges()
    : Mimic_Panel(QStringLiteral("Emerg_SB_Gauges"), QStringLiteral("EmergSBGauges"),
                  Refresh_Interval, Stretch_Width, Stretch_Height)
{}

QPushButton *Emerg_SB_Gauges::Button(const QString &name, int index)
{
    return Control<QPushButton>(this, name, index);
}

// ---------------------------------------------------------------------------
// Load

void Emerg_SB_Gauges::Form_Load()
{
    QWidget *c = TamskStretch1;
    auto *heading = Drawing_Label(c, QStringLiteral("Label22"), -1,
                                  QStringLiteral("Emergency Switchboard"), Front_Left, 60, 8000,
                                  460, 14, true, Qt::AlignLeft | Qt::AlignVCenter);
    Set_ForeColor(heading, 0x400000);

    // This second container lies inside the first and carries the whole front; Form_Resize has to
    // stretch it separately.
    TamskStretch2 = Make_Control<TamskStretch>(c, QStringLiteral("TamskStretch2"));
    // Created before the other children of the front, so it lies beneath them in Qt's stacking
    // order and does not cover the buttons.
    Border_shape = Make_Control<Shape>(TamskStretch2, QStringLiteral("Border_shape"));
    Border_shape->setBorderWidth(Border_Pixels);
    Border_shape->setBorderColor(0x404040);
    TamskStretch2->setBackColour(Front_Colour);
    // The container is made slightly larger than the outline so that the line is not cut off at
    // the right and bottom. BorderWidth() is read here, so the width must already have been set.
    Place_Twips(TamskStretch2, Front_Left, Front_Top,
                Border_Width + Border_shape->BorderWidth() + 8,
                Border_Height + Border_shape->BorderWidth() + 8);
    Place_Twips(Border_shape, 0, 0, Border_Width, Border_Height);

    Build_Gauges();
    Build_Controls();
    Make_dummybox();
    // The panels with governor sliders and knobs re-sync at their next refresh.
    Pot_Changed[44] = Pot_Changed[45] = Pot_Changed[46] = -1;
}

void Emerg_SB_Gauges::Build_Gauges()
{
    QWidget *front = TamskStretch2;
    for (const Gauge_Row &g : Gauges) {
        auto *gauge = Make_Control<GaugeCtl>(front, QString::fromLatin1(g.name), g.index);
        Place_Twips(gauge, g.left, g.top, Meter, Meter);
        // A full scale of 250 marks a power meter, with figures 0, 50 up to 250; the others get 0,
        // 100 up to 500. A row with a third full scale would need its own step here, or its
        // figures would not match its needle.
        const bool kW = g.full == 250;
        for (int i = 0; i <= 5; ++i)
            gauge->setLegend(i, QString::number((kW ? 50 : 100) * i));
        // The unit comes from the first letter of the control's name: V, A, and kW for anything
        // else. Renaming a gauge can therefore change its unit.
        const QString name = QString::fromLatin1(g.name);
        gauge->setUnits(name.startsWith('V') ? QStringLiteral("V")
                        : name.startsWith('A') ? QStringLiteral("A")
                                               : QStringLiteral("kW"));
    }
    // Each caption spans its group of three meters: here from 4700 to 9500 + 2300 = 11800, which
    // is a width of 7100.
    Front_Text(front, 1, QStringLiteral("Emergency Busbars"), 4700, Bus_Row + Meter + 20,
               7100, 330, 11);
    Front_Text(front, 2, QStringLiteral("Emergency Alternator"), 400, Source_Row + Meter + 20,
               7100, 330, 11);
    Front_Text(front, 3, QStringLiteral("Shore Supply"), 8700, Source_Row + Meter + 20, 7100,
               330, 11);
}

void Emerg_SB_Gauges::Build_Controls()
{
    QWidget *front = TamskStretch2;
    auto button = [&](const QString &name, int index, const QString &caption, double left,
                      double top) {
        auto *b = Make_Control<QPushButton>(front, name, index);
        b->setText(caption);
        Place_Twips(b, left, top, 1200, 450);
        return b;
    };
    // The input is captured by value because the click comes long after this function has
    // returned.
    auto connectInput = [&](QPushButton *b, int16_t input) {
        connect(b, &QPushButton::clicked, this, [this, input] { Button_Click(input); });
    };

    // The tie breaker, upper left.
    Front_Text(front, 4, QStringLiteral("Tie Breaker"), 300, 250, 2600, 300);
    // All breakers share the names ACB_Close_cmd and ACB_Open_cmd. The index tells them apart: 0
    // the emergency alternator, 5 the shore supply, 6 the tie breaker; the handlers and
    // Show_States use the same numbers.
    for (int idx : {6}) {
        auto *close = button(QStringLiteral("ACB_Close_cmd"), idx, QStringLiteral("CLOSE"), 300,
                             650);
        auto *open = button(QStringLiteral("ACB_Open_cmd"), idx, QStringLiteral("OPEN"), 1700,
                            650);
        connect(close, &QPushButton::clicked, this, [this, idx] { ACB_Close_cmd_Click(idx); });
        connect(open, &QPushButton::clicked, this, [this, idx] { ACB_Open_cmd_Click(idx); });
    }

    // The emergency alternator.
    const double t = Controls_Top;
    connectInput(button(QStringLiteral("Emerg_STOP_cmd"), -1, QStringLiteral("STOP"), 400, t),
                 EDA_Stop);
    connectInput(button(QStringLiteral("Emerg_START_cmd"), -1, QStringLiteral("START"), 1800, t),
                 EDA_Start);
    connectInput(button(QStringLiteral("EDA_Auto_cmd"), -1, QStringLiteral("AUTO"), 3200, t),
                 EDA_Auto);
    Front_Text(front, 5, QStringLiteral("ACCB"), 400, t + 650, 2600, 300);
    // Index 0 goes to the alternator's side at 400 and index 5 to the shore side at 8700; each
    // gets a close and open pair and a lamp under the same index.
    for (int idx : {0, 5}) {
        const double left = idx == 0 ? 400 : 8700;
        auto *close = button(QStringLiteral("ACB_Close_cmd"), idx, QStringLiteral("CLOSE"), left,
                             t + 1000);
        auto *open = button(QStringLiteral("ACB_Open_cmd"), idx, QStringLiteral("OPEN"),
                            left + 1400, t + 1000);
        connect(close, &QPushButton::clicked, this, [this, idx] { ACB_Close_cmd_Click(idx); });
        connect(open, &QPushButton::clicked, this, [this, idx] { ACB_Open_cmd_Click(idx); });
        const double lampLeft = idx == 0 ? 4900 : 12100;
        // Adding idx gives the label numbers 6 and 11, which leaves them distinct from the other
        // Label1 numbers on the front.
        Front_Text(front, 6 + idx, QStringLiteral("Power Available"), lampLeft - 500, t + 650,
                   1800, 300);
        Drawing_Shape(front, QStringLiteral("Power_Available"), idx, Shape::Circle, Lamp_Grey,
                      lampLeft, t + 1000, 500, 500);
    }
    Front_Text(front, 12, QStringLiteral("ACCB"), 8700, t + 650, 2600, 300);

    Front_Text(front, 13, QStringLiteral("kW Hours"), 400, t + 1800, 1800, 300);
    auto *counter = Drawing_Label(front, QStringLiteral("kW_Hour_label"), -1,
                                  QStringLiteral("0063459"), 2200, t + 1750, 1600, 400, 12, true,
                                  Qt::AlignCenter);
    Set_BackColor(counter, 0x000000);
    Set_ForeColor(counter, 0xFFFFFF);

    // The shore phase-sequence test, lower right.
    auto *test = button(QStringLiteral("SHORE_Phase_Test"), -1, QStringLiteral("TEST"), 12700,
                        t + 1800);
    // Pressed and released are used instead of clicked because the test lasts as long as the
    // button is held. Qt also emits released when the pointer slides off the held button, so the
    // test ends then too.
    connect(test, &QPushButton::pressed, this, [this] { SHORE_Phase_Test_MouseDown(); });
    connect(test, &QPushButton::released, this, [this] { SHORE_Phase_Test_MouseUp(); });
    Front_Text(front, 14, QStringLiteral("Phase Direction"), 13900, t + 1250, 2100, 300);
    Drawing_Shape(front, QStringLiteral("Phase_Direction_Clockwise"), -1, Shape::Circle,
                  Dark_Green, 14100, t + 1700, 500, 500);
    Drawing_Shape(front, QStringLiteral("Phase_Direction_Anti_Clockwise"), -1, Shape::Circle,
                  Dark_Red, 15000, t + 1700, 500, 500);
}

void Emerg_SB_Gauges::Place_Window()
{
    // The general placement comes first; the height and the left edge, set against the menu's
    // width, are then adjusted on top of it.
    Mimic_Panel::Place_Window();
    Fit_Above_Bottom_Strip();
    Set_Left(this, Width_Of(Panel(QStringLiteral("Menus_form"))));
    TamskStretch1->setVisible(true);
}

void Emerg_SB_Gauges::Form_Resize()
{
    Set_Top(this, Panel_Top());
    // The outer container goes first because it resizes the inner one, whose children are then
    // fitted to its new size. The inner one is still null if a resize arrives before Form_Load has
    // made it.
    TamskStretch1->Stretch_Controls();
    if (TamskStretch2)
        TamskStretch2->Stretch_Controls();
}

// ---------------------------------------------------------------------------
// Handlers

void Emerg_SB_Gauges::Button_Click(int16_t input)
{
    // Noted before the permission check, so a refused click also hands back the focus.
    Refocus_Pending = true;
    if (Control_PC_Allowed())
        Send_PC_Digital_Input(input);
}

void Emerg_SB_Gauges::ACB_Close_cmd_Click(int index)
{
    Refocus_Pending = true;
    if (!Control_PC_Allowed())
        return;
    // The alternator's breaker has a single input for closing and opening, so it is sent only when
    // the last refresh showed the breaker open; CLOSE on a closed breaker sends nothing. The shore
    // and tie breakers have separate inputs and need no such test.
    if (index == 0 && Emerg_ACB_closed == 0)
        Send_PC_Digital_Input(EDA_Breaker);
    else if (index == 5)
        Send_PC_Digital_Input(Shore_Close);
    else if (index == 6)
        Send_PC_Digital_Input(Tie_Close);
}

void Emerg_SB_Gauges::ACB_Open_cmd_Click(int index)
{
    Refocus_Pending = true;
    if (!Control_PC_Allowed())
        return;
    // The reverse condition of the close handler: the shared input goes out only while the breaker
    // is recorded as closed. The record is as old as the last refresh.
    if (index == 0 && Emerg_ACB_closed != 0)
        Send_PC_Digital_Input(EDA_Breaker);
    else if (index == 5)
        Send_PC_Digital_Input(Shore_Open);
    else if (index == 6)
        Send_PC_Digital_Input(Tie_Open);
}

void Emerg_SB_Gauges::SHORE_Phase_Test_MouseDown()
{
    // The input is held at 255 until the release handler writes 0, so the two handlers must stay
    // paired.
    Send_DI(Phase_Test, 255);
}

void Emerg_SB_Gauges::SHORE_Phase_Test_MouseUp()
{
    Send_DI(Phase_Test, 0);
}

// ---------------------------------------------------------------------------
// Refresh

void Emerg_SB_Gauges::Timer1_Timer()
{
    Refocus();      // 1
    Show_Gauges();  // 2
    Show_States();  // 3, 4
}

void Emerg_SB_Gauges::Show_Gauges()
{
    for (const Gauge_Row &g : Gauges) {
        // Scales the reading so that full scale becomes 255: 400 on a 500 meter gives 204, and 125
        // on a 250 meter gives 127.5. No limit is applied here, so a reading above full scale
        // passes on a value above 255.
        const float v = float(double(STEAM_reals[g.real]) * 255.0 / g.full);
        update_Gauge(Find_Control(this, QString::fromLatin1(g.name), g.index), v);
    }
}

void Emerg_SB_Gauges::Show_States()
{
    // One button of the pair is bright at any time. When on, the first is bright green and the
    // second dark red; when off, the first is dark green and the second bright red. The close or
    // start button must therefore be passed first.
    const auto pair = [this](QPushButton *lit, QPushButton *dim, bool on) {
        Set_BackColor(lit, on ? Green : Dark_Green);
        Set_BackColor(dim, on ? Dark_Red : Red);
    };
    const auto lamp = [this](const QString &name, int index, bool on, int32_t onColour,
                             int32_t offColour) {
        Control<Shape>(this, name, index)->setFillColor(on ? onColour : offColour);
    };
    pair(Button(QStringLiteral("Emerg_START_cmd")), Button(QStringLiteral("Emerg_STOP_cmd")),
         State_Char(394) == '1');
    Set_BackColor(Button(QStringLiteral("EDA_Auto_cmd")),
                  State_Char(395) == '1' ? Magenta : Dark_Magenta);
    lamp(QStringLiteral("Power_Available"), 0, State_Char(410) == '1', Lamp_White, Lamp_Grey);
    const bool edaClosed = State_Char(396) == '1';
    pair(Button(QStringLiteral("ACB_Close_cmd"), 0), Button(QStringLiteral("ACB_Open_cmd"), 0),
         edaClosed);
    // Stored as -1 or 0, and the click handlers compare it with 0. Without this line they would go
    // on using an outdated breaker position.
    Emerg_ACB_closed = edaClosed ? -1 : 0;
    lamp(QStringLiteral("Power_Available"), 5, State_Char(409) == '1', Lamp_White, Lamp_Grey);
    pair(Button(QStringLiteral("ACB_Close_cmd"), 5), Button(QStringLiteral("ACB_Open_cmd"), 5),
         State_Char(421) == '1');
    pair(Button(QStringLiteral("ACB_Close_cmd"), 6), Button(QStringLiteral("ACB_Open_cmd"), 6),
         State_Char(422) == '1');
    // The two directions come from separate words, each compared with exactly 1, so both lamps are
    // dark when neither word holds 1.
    lamp(QStringLiteral("Phase_Direction_Clockwise"), -1, STEAM_words[12] == 1, Green,
         Dark_Green);
    lamp(QStringLiteral("Phase_Direction_Anti_Clockwise"), -1, STEAM_words[13] == 1, Red,
         Dark_Red);
}
