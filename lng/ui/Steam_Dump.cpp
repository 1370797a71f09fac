/*
 * Draws the steam dump mimic and repaints it from the plant's shared arrays. Form_Load builds the
 * steam side, the condenser and the permissives, and keeps pointers to most of the symbols that
 * change. Timer1_Timer then turns plant values into texts, colours and levels through those
 * pointers, which are null until the load has run. Pumps and model valves are instead reached by
 * index, so the numbers used when drawing must match those used on refresh. Clicks pass a pump or
 * valve number on to a pop-up, or switch to the condensate panel.
 */
#include "Steam_Dump.h"

#include "BackColour.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "Formatting.h"
#include "LNGState.h"
#include "LNG_Drawing.h"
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

using LNG_Drawing::Pipe;
using LNG_Drawing::Set_Text;

namespace {

constexpr int32_t Steam_Pipe = RGB(192, 0, 0);
constexpr int32_t Water_Pipe = RGB(0, 0, 192);
constexpr int32_t Signal_Line = RGB(96, 96, 96);
constexpr int32_t Vessel = RGB(200, 200, 200);
constexpr int32_t Condenser_Fill = RGB(170, 200, 230);
constexpr double Font = 8;

// The dump valve symbols BV and the model valves of the condensate side.
constexpr int Dump_Valves[] = {11, 12, 15, 16};
// 270 and 271 are the pumps' suction valves, 272 and 273 their discharge valves, and 274 and 275
// stand in series in the discharge main. The loops over this range rely on the six numbers being
// consecutive.
constexpr int First_Condensate_Valve = 270;
constexpr int Last_Condensate_Valve = 275;
// The control-air supply valve, drawn and never shown.
constexpr int Air_Valve = 13;

// Gives the panel's small captions one font size and lets them wrap, so that a long text breaks
// inside its width.
QLabel *Text(QWidget *c, const char *name, int index, const QString &text, double l, double t,
                double w, double h = 285, bool bold = false,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *label = Drawing_Label(c, QString::fromLatin1(name), index, text, l, t, w, h, Font,
                                  bold, align);
    label->setWordWrap(true);
    return label;
}

} // namespace

Steam_Dump::Steam_Dump()
    : Mimic_Panel("Steam_Dump", "Steam Dump", Refresh_Interval, Form_Width, Form_Height)
{}

// The caption is fixed text, not a reading: 875 psi is about 60.3 bar or 6.0 MPa. In SI units
// Press_Factor tells the two metric units apart, 0.5 or less meaning MPa.
QString Steam_Dump::Label_875_Text()
{
    if (!Is_Set(SI_Units))
        return QStringLiteral("875 psi De-Superheated Steam");
    return Press_Factor <= 0.5f ? QStringLiteral("6.0 MPa De-Superheated Steam")
                                : QStringLiteral("60.3 Bar De-Superheated Steam");
}

int32_t Steam_Dump::Dump_Valve_Colour(int32_t n)
{
    // 100 x 2.55 = 255 already fills the green channel. Cutting off here keeps a larger opening
    // out of the sum, as 120 would come to 306.
    if (n >= 100)
        return RGB(0, 255, 0);
    if (n >= 1)
        return RGB(0, Times_2_55(n), 0);
    return RGB(0, 0, 0);
}

bool Steam_Dump::Next_Open_Shown(bool shown, int16_t state)
{
    // The blink needs no counter, because the caller passes back what the symbol shows now: a
    // moving valve shown closed goes open, closed, open on successive refreshes.
    switch (state) {
    case 3: return true;
    case 0: return false;
    case 1:
    case 2: return !shown;
    default: return shown;
    }
}

// ---- Building --------------------------------------------------------------------

void Steam_Dump::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1, QStringLiteral("Steam Dump"),
                  5000, 150, 6155, 450, 14, true, Qt::AlignCenter);
    // Build_Steam must come before Build_Condenser, which sets the font and alignment of value
    // boxes that Build_Steam creates.
    Build_Steam();
    Build_Condenser();
    Build_Permissives();

    Command3 = Add_Button(QStringLiteral("Command3"), -1, QStringLiteral("Conden- sate"), 14300,
                          11100, 1500, 450);
    Command3->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(Command3, Font);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Load step 2: the control-air valve and the two spare runs are hidden.
    Control<QWidget>(this, QStringLiteral("valve"), Air_Valve)->setVisible(false);
    for (int k = 1; k <= 2; ++k)
        Control<QWidget>(this, QStringLiteral("R_line"), k)->setVisible(false);
}

void Steam_Dump::Build_Steam()
{
    QWidget *c = TamskStretch1;
    int pipe = 0;

    // The desuperheated steam main along the top.
    Label_875 = Text(c, "Label_875", -1, Label_875_Text(), 300, 900, 2600, 300, true);
    P_875_desup_OUT = Add_Value_Box(QStringLiteral("P_875_desup_OUT"), -1, 300, 1250, 1500, 300);
    Pipe(c, pipe, Steam_Pipe, {300, 1900, 9300, 1900});

    // Each dump line: dump valve, dump control valve, desuperheater with its
    // spray valve, down into the condenser.
    const double xs[2] = {3300, 7300};
    for (int k = 1; k <= 2; ++k) {
        const double x = xs[k - 1];
        const int dump = 10 + k;  // 11, 12
        const int spray = 14 + k; // 15, 16
        // One run from the main at 1900 to the condenser's top edge at 6000; the two valves and
        // the desuperheater are placed along it.
        Pipe(c, pipe, Steam_Pipe, {x, 1900, x, 6000});
        BV[dump] = Drawing_Valve(c, QStringLiteral("BV"), dump, x, 2600, true);
        Text(c, "Label2", dump, QStringLiteral("Dump VV %1").arg(k), x + 250, 2450, 1300);

        BV_Steam_Dump[k] = Drawing_Valve(c, QStringLiteral("BV_Steam_Dump"), k, x, 3900, true,
                                         TamskValveV1_2::Control);
        Steam_Dump_CV_position[k] = Add_Value_Box(QStringLiteral("Steam_Dump_CV_position"), k,
                                                  x + 350, 3600, 1200, 300);

        // Placed 350 either side of x, so the steam line passes through its middle.
        Shape *desup = Drawing_Shape(c, QStringLiteral("Desup_shape"), k, Shape::RoundedRectangle,
                                     Vessel, x - 350, 4700, 700, 900);
        desup->setBorderWidth(2);
        Text(c, "Label3", k, QStringLiteral("De-Superheater"), x + 450, 4950, 1500);
        // The spray water enters at the left edge of the desuperheater, at half its height (4700 +
        // 450).
        Pipe(c, pipe, Water_Pipe, {x - 1900, 5150, x - 350, 5150});
        BV[spray] = Drawing_Valve(c, QStringLiteral("BV"), spray, x - 1100, 5150, false);
        Text(c, "Label4", k, QStringLiteral("Spray"), x - 1900, 4750, 800);
    }
    // The dump valve symbols only show their valves: a click does nothing.

    // The control signals from the dump controller to the control valves.
    int signal = 0;
    // Leaves the controller's left edge at half its height (2900 + 400) and drops 220 to the right
    // of the control valve's axis, ending level with the top of the position box.
    Drawing_Pipe(c, QStringLiteral("Signal_line"), signal, Signal_Line, 1,
                 {12200, 3300, 7520, 3300, 7520, 3600});
    Drawing_Pipe(c, QStringLiteral("Signal_line"), signal, Signal_Line, 1,
                 {7300, 3300, 3520, 3300, 3520, 3600});
    // The control-air supply of the control valves and two spare runs.
    auto *air = Drawing_Valve(c, Air_Valve, 10400, 3300, false);
    connect(air, &TamskValveV1_2::Click, this, [this] { valve_Click(Air_Valve); });
    // Starts at 1 because Form_Load hides the R_line runs 1 and 2.
    int spare = 1;
    Drawing_Pipe(c, QStringLiteral("R_line"), spare, Signal_Line, 1, {9600, 3000, 10400, 3000});
    Drawing_Pipe(c, QStringLiteral("R_line"), spare, Signal_Line, 1, {9600, 2800, 10400, 2800});
}

void Steam_Dump::Build_Condenser()
{
    QWidget *c = TamskStretch1;
    // Starts well above Build_Steam's numbers, which begin at 0, so that the pipes of the two
    // halves keep separate indices.
    int pipe = 100;

    // Spans 1800 to 9000, so both dump lines, at 3300 and 7300, end on its top edge.
    Shape *condenser = Drawing_Shape(c, QStringLiteral("Condenser_shape"), -1,
                                     Shape::RoundedRectangle, Condenser_Fill, 1800, 6000, 7200,
                                     1700);
    condenser->setBorderWidth(2);
    QLabel *name = Text(c, "Label3", 0, QStringLiteral("Main Condenser"), 3900, 6650, 3000, 330,
                           true, Qt::AlignCenter);
    Set_Font_Size(name, 10);

    // The hotwell under the condenser.
    Hotwell_tank = Make_Control<TamskValveV1_2>(c, QStringLiteral("Hotwell_tank"));
    // The hotwell is a valve control switched to its tank form, which is why the refresh gives it
    // a level and not an open state.
    Hotwell_tank->setValveType(TamskValveV1_2::Tank);
    Hotwell_tank->setFluidColour(RGB(0, 128, 255));
    Place_Twips(Hotwell_tank, 4400, 7700, 2000, 700);
    Text(c, "Label3", 3, QStringLiteral("Hotwell"), 3300, 7900, 1000);
    T_hotwell = Add_Value_Box(QStringLiteral("T_hotwell"), -1, 6600, 7700, 1200, 300);
    Z_Hotwell = Add_Value_Box(QStringLiteral("Z_Hotwell"), -1, 6600, 8050, 1200, 300);
    // The place in the list tells the kind of alarm: the high one goes second here, the low one
    // third on P_cond_out.
    Z_Hotwell->Set_Alarms(0, Hotwell_Alarm, 0, 0);

    // The condensate pumps between their suction and discharge valves, into
    // the discharge main through valves 274 and 275.
    Pipe(c, pipe, Water_Pipe, {5400, 8400, 5400, 8800});
    Pipe(c, pipe, Water_Pipe, {2800, 8800, 8000, 8800});
    const double xs[2] = {2800, 8000};
    for (int k = 0; k < 2; ++k) {
        const double x = xs[k];
        // The symbols are numbered 2 and 3. The first pass draws pump 2 between valves 270 and
        // 272, the second pump 3 between 271 and 273.
        const int index = 2 + k;
        Pipe(c, pipe, Water_Pipe, {x, 8800, x, 9500});
        // Resumes at 10100 because the pump symbol, 600 high, fills the gap from 9500.
        Pipe(c, pipe, Water_Pipe, {x, 10100, x, 11100});
        Drawing_Valve(c, First_Condensate_Valve + k, x, 9150, true);
        Drawing_Valve(c, First_Condensate_Valve + 2 + k, x, 10550, true);
        auto *pump = Make_Control<Pump>(c, QStringLiteral("Pump1"), index);
        Place_Twips(pump, x - 300, 9500, 600, 600);
        pump->setCursor(Qt::PointingHandCursor);
        connect(pump, &Pump::Click, this, [this](int i) { Pump1_Click(i); });

        // The pump's buttons show its state; they operate nothing.
        const double bx = k == 0 ? x - 1750 : x + 450;
        int row = 0;
        for (auto [button, text] : {std::pair{"ONpump", "ON"}, std::pair{"OFFpump", "OFF"},
                                    std::pair{"sbyPUMP", "S/B"}}) {
            // The button carries its pump's index, the same number the refresh gives
            // Show_Pump_State. The tops step by 330: 9350, 9680, 10010.
            QPushButton *b = Add_Button(QString::fromLatin1(button), index,
                                        QString::fromLatin1(text), bx, 9350 + 330 * row++, 1300,
                                        300);
            b->setFont(QFont(QStringLiteral("Arial")));
            Set_Font_Size(b, 7);
            // Keeps the keyboard focus off buttons that are only indicators.
            b->setFocusPolicy(Qt::NoFocus);
        }
        Text(c, "Label5", k, QStringLiteral("Cond Pump %1").arg(k + 1), k == 0 ? x - 1750 : x + 450,
                10350, 1400);
    }
    Pipe(c, pipe, Water_Pipe, {2800, 11100, 11000, 11100});
    Drawing_Valve(c, 274, 9300, 11100, false);
    Drawing_Valve(c, 275, 10300, 11100, false);
    Text(c, "Label3", 4, QStringLiteral("To Condensate System"), 11100, 10980, 2400);
    for (int n = First_Condensate_Valve; n <= Last_Condensate_Valve; ++n) {
        // No pointers were kept when these valves were drawn, so they are looked up by index. The
        // loop therefore has to follow the drawing of 274 and 275.
        auto *v = Control<TamskValveV1_2>(this, QStringLiteral("valve"), n);
        connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
    }

    // The condensate pump outlet pressure on its lead from the main.
    P_cond_line = Make_Control<Line>(c, QStringLiteral("P_cond_line"));
    P_cond_line->setBorderColor(Signal_Line);
    // Drops from the discharge main to the top of the pressure box, at the middle of its width
    // (4800 + 600).
    P_cond_line->setEnds(5400, 11100, 5400, 11550);
    P_cond_out = Add_Value_Box(QStringLiteral("P_cond_out"), -1, 4800, 11550, 1200, 300);
    P_cond_out->Set_Alarms(0, 0, Condensate_Alarm, 0);

    for (Value_Box *b : {P_875_desup_OUT, T_hotwell, Z_Hotwell, P_cond_out,
                         Steam_Dump_CV_position[1], Steam_Dump_CV_position[2]}) {
        b->setFont(QFont(QStringLiteral("Arial")));
        Set_Font_Size(b, Font);
        b->setAlignment(Qt::AlignCenter);
    }
}

void Steam_Dump::Build_Permissives()
{
    QWidget *c = TamskStretch1;
    // The dump controller, whose signals go to the control valves.
    Shape *box = Drawing_Shape(c, QStringLiteral("Controller_shape"), -1, Shape::Rectangle,
                               Vessel, 12200, 2900, 2600, 800);
    box->setBorderWidth(2);
    Label1[5] = Text(c, "Label1", 5, QStringLiteral("Steam Dump Controller"), 12300, 3000,
                        2400, 600, true, Qt::AlignCenter);

    Label1[9] = Text(c, "Label1", 9, QStringLiteral("Permissives"), 12200, 4300, 2600, 330,
                        true, Qt::AlignCenter);
    const char *texts[3] = {"Gas Burning", "Condenser Vacuum", "SW Outlet Temp"};
    // The order of the texts is fixed by the refresh, which colours DUMP_shape 0, 1 and 2 for
    // firing, vacuum and sea water temperature.
    for (int k = 0; k < 3; ++k) {
        const double top = 4800 + 550 * k;
        DUMP_shape[k] = Drawing_Shape(c, QStringLiteral("DUMP_shape"), k, Shape::Circle, Red,
                                      12300, top, 400, 400);
        // Takes Label1 entries 6 to 8, between the controller's 5 and the heading's 9;
        // Colour_Controls goes through 5 to 9 without a null check.
        Label1[6 + k] = Text(c, "Label1", 6 + k, QString::fromLatin1(texts[k]), 12900,
                                top + 30, 1900, 330);
    }
    // Starts at 10 to stay clear of the signal lines of Build_Steam, which count from 0.
    int signal = 10;
    Drawing_Pipe(c, QStringLiteral("Signal_line"), signal, Signal_Line, 1,
                 {13500, 4300, 13500, 3700});
}

void Steam_Dump::Colour_Controls()
{
    // The base colouring runs first, so that the white set below is what remains on these labels.
    Mimic_Panel::Colour_Controls();
    for (int k = 5; k <= 9; ++k)
        Set_BackColor(Label1[k], White);
}

// ---- Handlers ----------------------------------------------------------------------

void Steam_Dump::Pump1_Click(int index)
{
    // The argument is the symbol's index, not the plant's pump number: 2 opens pump 23 and 3 opens
    // pump 24. Other indices do nothing.
    if (index == 2)
        Pump_Symbol_Click(Pump_1, -1, true, false);
    else if (index == 3)
        Pump_Symbol_Click(Pump_2, -1, true, false);
}

void Steam_Dump::valve_Click(int n)
{
    // The valve must be selected before the pop-up is opened, since the opening call is given only
    // the panel and not the valve number.
    Select_Valve(int16_t(n));
    Open_Valve_Control(this);
}

void Steam_Dump::Command3_Click() { Navigate(Condensate_Panel(), Navigation::Switch); }

// ---- Refresh -----------------------------------------------------------------------

void Steam_Dump::Timer1_Timer()
{
    Clear_Popup_Closed_Flags(); // 1

    // Set again at each refresh so that a change of display units reaches the caption while the
    // panel is open.
    Set_Text(Label_875, Label_875_Text()); // 2

    for (int n : Dump_Valves) { // 3
        TamskValveV1_2 *v = BV[n];
        const bool open = Next_Open_Shown(v->OpenTopLeft(), LNG_Valve_State[n]);
        // Both halves of the symbol get the same value, so the valve blinks as a whole.
        v->setOpenTopLeft(open);
        v->setOpenBtmRight(open);
    }

    T_hotwell->setText(Temperature_Text(STEAM_reals[304], QStringLiteral("##0"))); // 4

    // The lamp is red only when both firing modes are 1; one of them at another value is enough
    // for green.
    const bool oilOnly = Firing_Mode[1] == 1 && Firing_Mode[2] == 1; // 5
    DUMP_shape[0]->setFillColor(oilOnly ? Red : Green);
    // The limits count as met: exactly 0.2 here and exactly 70 below still give green.
    DUMP_shape[1]->setFillColor(STEAM_reals[3] <= 0.2f ? Green : Red);
    DUMP_shape[2]->setFillColor(STEAM_reals[326] <= 70.0f ? Green : Red);

    P_875_desup_OUT->setText(Pressure_Text(STEAM_reals[381])); // 6

    for (int k = 1; k <= 2; ++k) { // 7
        // Rounded once so that the text and the colour agree: an opening of 49.6 shows as "50.0 %"
        // and takes the shade for 50.
        const int32_t n = nearest(Dump_Valve_Position[k]);
        Steam_Dump_CV_position[k]->setText(Format(double(n), QStringLiteral("##0.0"))
                                           + QStringLiteral(" %"));
        const int32_t colour = Dump_Valve_Colour(n);
        // The open and closed colours are set alike, so the shade tells the opening whichever way
        // the symbol is drawn.
        BV_Steam_Dump[k]->setColourOpen(colour);
        BV_Steam_Dump[k]->setColourClosed(colour);
    }

    Z_Hotwell->Show_Alarms(); // 8
    P_cond_out->Show_Alarms();

    // The first number is the symbol's index on the panel, the second the pump's number in the
    // plant.
    Show_Pump_State(this, 2, Pump_1); // 9
    Show_Pump_State(this, 3, Pump_2);

    Show_Valve_State(this, Air_Valve, Air_Valve, -1); // 10
    // The valve number and the symbol index are the same here, as the model valves are drawn under
    // their own numbers.
    for (int n = First_Condensate_Valve; n <= Last_Condensate_Valve; ++n)
        Show_Valve_State(this, int16_t(n), n, -1);

    const bool advanced = Is_Set(Advanced_Mode); // 11
    // The box and its lead are hidden together. The text is still written while they are hidden,
    // so the value is current once they appear.
    P_cond_out->setVisible(advanced);
    P_cond_line->setVisible(advanced);
    P_cond_out->setText(Pressure_Text(STEAM_reals[458], Is_Set(SI_Units) ? QStringLiteral("##0.0")
                                                                          : QStringLiteral("###0")));
    // Held in inches and converted only for display: 4 in reads 101.6 mm in SI units.
    const float level = STEAM_reals[465];
    Z_Hotwell->setText(Is_Set(SI_Units)
                           ? Value_Text(double(level) * 25.4, QStringLiteral("###0.0"),
                                        QStringLiteral(" mm"))
                           : Value_Text(level, QStringLiteral("###0.0"), QStringLiteral(" in")));

    // The tank is full at 8 in, so 4 in gives 50. The sum uses the unconverted inches and does not
    // depend on the display units; 10 in would come to 125, hence the bounds.
    Hotwell_tank->setLevel(Nearest_In(double(level) * 100 / 8, 0, 100)); // 12
}
