/*
 * Draws the fire main as a ring fed by one pump, with hydrants, a boiler supply and connections
 * from the general-service pump and an emergency line. Symbols here carry the model valve number
 * itself, so clicks need no translation. Add_Valve files each symbol in m_valves, and Timer1_Timer
 * walks that array through Valve_At, so Form_Load must fill every slot before the first refresh.
 * Valve_Gate decides who may operate a valve, whichever way it is clicked.
 */
#include "Fire_Main.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t Sea_Water = RGB(0, 160, 0);
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Pump_Size = 600;

// The ring main: the riser from the pump, the upper and the lower main.
constexpr double Riser_X = 1400;
// Twips grow downwards, so the upper main has the smaller y.
constexpr double Upper_Y = 1500;
constexpr double Lower_Y = 5500;
constexpr double Ring_Right = 15300;
constexpr double Hydrant_Drop = 1000;

// The isolating valves of the two mains (x along the main).
constexpr double Isolating_X[2] = {5600, 10800};
// The twelve hydrants of each main (x of their branch).
constexpr double Hydrant_X[12] = {2400, 3400, 4400, 6800, 7800, 8800,
                                  9800, 12000, 12800, 13600, 14400, 15000};

} // namespace

Fire_Main::Fire_Main() : Mimic_Panel(QStringLiteral("Fire_Main"), QStringLiteral("FIRE MAIN SYSTEM"))
{}

// Valves up to 520, the overboard valve included, are open to anyone, and higher numbers such as
// 521 from the general-service pump need the operator. Deck_Valve is exempt whatever its number.
Operator_Gate Fire_Main::Valve_Gate(int16_t n)
{
    return n > 520 && n != Deck_Valve ? Operator_Gate::Operator : Operator_Gate::Anyone;
}

void Fire_Main::Main_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Main_line"), m_pipe, Sea_Water, Pipe_Pixels,
                 points);
}

TamskValveV1_2 *Fire_Main::Add_Valve(int16_t n, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, n, x, y, vertical);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, n] { valve_Click(n); });
    // Consecutive valve numbers map to consecutive slots, and Deck_Valve, which stands apart,
    // takes the last one. Valve_At has to undo exactly this mapping. There is no range check, so a
    // new valve outside the run needs a slot of its own.
    const int k = n == Deck_Valve ? Valve_Count - 1 : n - First_Valve;
    m_valves[size_t(k)] = v;
    return v;
}

void Fire_Main::Form_Load()
{
    QWidget *c = TamskStretch1;
    auto caption = [&](const QString &text, double l, double t, double w, bool bold = false) {
        return Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, text, l, t, w, 255,
                             Font, bold);
    };
    Drawing_Label(c, QStringLiteral("Title_label"), -1, Caption(), 300, 80, 6000, 450, 14, true);

    // The sea suction, the fire pump and its discharge up the riser.
    Drawing_Shape(c, QStringLiteral("Sea_Chest_shape"), -1, Shape::Rectangle, Sea_Water, 600,
                  10600, 1600, 700);
    caption(QStringLiteral("Sea Chest"), 600, 11350, 1600, true);
    // The suction line ends at y 9200, the bottom edge of the pump. The pump is placed by its top
    // edge at 8600, where the riser begins.
    Main_Pipe({Riser_X, 10600, Riser_X, 8600 + Pump_Size});
    // One run draws the whole ring: up the riser, along the upper main, down the right side and
    // back along the lower main to the riser.
    Main_Pipe({Riser_X, 8600, Riser_X, Upper_Y, Ring_Right, Upper_Y, Ring_Right, Lower_Y,
               Riser_X, Lower_Y});
    Add_Valve(490, Riser_X, 9900, true);
    auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 0);
    Place_Twips(pump, Riser_X - Pump_Size / 2, 8600, Pump_Size, Pump_Size);
    pump->setCursor(Qt::PointingHandCursor);
    pump->setToolTip(QStringLiteral("Fire Pump"));
    connect(pump, &DeviVuzPump::Click, this, [this] { TamskPump1_Click(); });
    m_pump = pump;
    caption(QStringLiteral("Fire Pump"), Riser_X + 400, 8750, 1200, true);
    Add_Valve(491, Riser_X, 7900, true);

    // The overboard line off the pump discharge.
    Main_Pipe({Riser_X, 7400, 2900, 7400, 2900, 8200});
    Add_Valve(520, 2300, 7400, false);
    caption(QStringLiteral("Overboard"), 2500, 8250, 1000);

    // The two mains, each with its isolating valves and twelve hydrants.
    caption(QStringLiteral("Upper Fire Main"), 2000, Upper_Y - 400, 2000, true);
    caption(QStringLiteral("Lower Fire Main"), 2000, Lower_Y - 400, 2000, true);
    // Valve numbers follow from the main m and the position k. The upper main gets isolating
    // valves 492 and 493 and hydrants 496..507, the lower main 494 and 495 and hydrants 508..519.
    for (int m = 0; m < 2; ++m) {
        const double y = m == 0 ? Upper_Y : Lower_Y;
        for (int k = 0; k < 2; ++k)
            Add_Valve(int16_t(492 + 2 * m + k), Isolating_X[k], y, false);
        for (int k = 0; k < 12; ++k) {
            const double x = Hydrant_X[k];
            const auto n = int16_t(496 + 12 * m + k);
            Main_Pipe({x, y, x, y + Hydrant_Drop});
            // The valve sits halfway down the branch of 1000, and the hydrant circle hangs at its
            // end, centred on x.
            Add_Valve(n, x, y + Hydrant_Drop / 2, true);
            Drawing_Shape(c, QStringLiteral("Hydrant_shape"), n, Shape::Circle, Sea_Water,
                          x - 90, y + Hydrant_Drop, 180, 180);
        }
    }
    caption(QStringLiteral("Hydrants"), 2600, Upper_Y + Hydrant_Drop + 250, 1200);
    caption(QStringLiteral("Hydrants"), 2600, Lower_Y + Hydrant_Drop + 250, 1200);

    // The fire main pressure at the riser.
    caption(QStringLiteral("Fire Main Pressure"), 2000, 3250, 1800);
    m_pressure = Add_Value_Box(QStringLiteral("pfire3"), -1, 2000, 3550, 1200, 285);
    Set_Font_Size(m_pressure, Font);

    // The connection from the general-service pump.
    Main_Pipe({Riser_X, 8100, 5200, 8100});
    Add_Valve(521, 4200, 8100, false);
    caption(QStringLiteral("From GS Pump"), 4700, 8250, 1500);
    auto *gs = Add_Button(QStringLiteral("Command6"), -1, QStringLiteral("GS Pump"), 5300, 7900,
                          1100, 400);
    connect(gs, &QPushButton::clicked, this, [this] {
        Refocus_Pending = true;
        Navigate(QStringLiteral("Bilge_OWS"), Navigation::Switch);
    });

    // The supply to the boilers off the lower main.
    constexpr double Boiler_X = 8400;
    Main_Pipe({Boiler_X, Lower_Y, Boiler_X, 9200});
    Add_Valve(Deck_Valve, Boiler_X, 7800, true);
    Drawing_Shape(c, QStringLiteral("Boiler_shape"), -1, Shape::RoundedRectangle,
                  RGB(192, 192, 192), Boiler_X - 1000, 9200, 2000, 1600);
    caption(QStringLiteral("Boilers"), Boiler_X - 400, 9850, 800, true);

    // The emergency connection: valves 522..524, drawn as shapes.
    constexpr double Em_Y = 9000;
    Main_Pipe({Ring_Right, Lower_Y, Ring_Right, Em_Y, 11400, Em_Y});
    caption(QStringLiteral("Emergency Connection"), 11400, Em_Y + 800, 2600, true);
    for (int k = 0; k < 3; ++k) {
        const auto n = int16_t(522 + k);
        const double x = 12000 + 1100 * k;
        // The symbol is hidden but still created, because it fills its slot in m_valves and
        // supplies the colour for the rectangle drawn in its place. A hidden widget receives no
        // mouse clicks, so the label under the shape takes them.
        Add_Valve(n, x, Em_Y, false)->setVisible(false);
        m_vvShapes[size_t(k)] = Drawing_Shape(c, QStringLiteral("VV_shape"), n, Shape::Rectangle,
                                              RGB(255, 0, 0), x - 180, Em_Y - 150, 360, 300);
        auto *label = Make_Control<Click_Label>(c, QStringLiteral("VV_label"), n);
        label->setText(QString::number(n));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(label, x - 300, Em_Y + 250, 600, 255);
        Set_Font_Size(label, Font);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &Click_Label::Click, this, [this, n] { VV_label_Click(n); });
    }
    Make_dummybox();
}

void Fire_Main::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();
    // The loop covers every slot, including the three hidden emergency valves, whose colours are
    // needed further down.
    for (int k = 0; k < Valve_Count; ++k) {
        const int16_t n = Valve_At(k);
        Show_Valve_State(m_valves[size_t(k)], n, n);
    }
    m_pressure->setText(Pressure_Text(STEAM_reals[336]));
    // The rectangles are coloured after the valve loop, so that they copy the state just refreshed
    // and not that of the previous tick. The index 522 - First_Valve + k is the slot Add_Valve
    // chose for these valves.
    Show_TamskPump_State(m_pump, Fire_Pump);
    // The hidden symbols' position colours onto their shapes.
    for (int k = 0; k < 3; ++k)
        m_vvShapes[size_t(k)]->setFillColor(m_valves[size_t(522 - First_Valve + k)]->ColourClosed());
}

void Fire_Main::valve_Click(int16_t n)
{
    // The gate is passed along with the valve number, since this path leaves the test to
    // Valve_Symbol_Click.
    Valve_Symbol_Click(n, Valve_Gate(n));
}

void Fire_Main::VV_label_Click(int16_t n)
{
    // No control-PC check: the pop-up's buttons make it.
    if (!Gate_Open(Valve_Gate(n)))
        return;
    // The valve is selected before the pop-up is shown, so that it opens on this one. A closed
    // gate has already returned and leaves the earlier selection alone.
    Select_Valve(n);
    Show_Popup_In_Place(QStringLiteral("Valve_Control"));
}

void Fire_Main::TamskPump1_Click()
{
    Pump_Symbol_Click(Fire_Pump, -1, false, false);
}
