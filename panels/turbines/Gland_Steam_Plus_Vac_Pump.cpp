/*
 * Extends the inherited gland steam drawing with an exhaust fan, a tank and two main vacuum pumps,
 * and refreshes it from the plant arrays. Form_Load lays the common parts first and adds its own
 * to them; Timer1_Timer later finds the discharge pressure box by name and leaves the other values
 * to the inherited Show_ methods. The fan and both pumps share the control name TamskPump1, so the
 * index given at creation decides what a click opens.
 */
#include "Gland_Steam_Plus_Vac_Pump.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double Pump_Size = 600;
constexpr int Exhaust_Fan = 10;

} // namespace

Gland_Steam_Plus_Vac_Pump::Gland_Steam_Plus_Vac_Pump()
    : Gland_Steam(QStringLiteral("Gland_Steam_Plus_Vac_Pump"), QStringLiteral("Gland_Steam"))
{}

void Gland_Steam_Plus_Vac_Pump::Form_Load()
{
    QWidget *c = TamskStretch1;
    Build_Common();

    // Into the system: the steam flow at the supply, through the regulator.
    Build_Supply_Flow(Supply + 250);
    // Built but hidden; Show_Flows writes to this box on the panels that have it.
    Flow_Box("F_seal_IN_REG", Regulator_X + 1400, 6600, 1400, "Steam flow through the regulator")
        ->setVisible(false);
    // Out of the system: the equalising connection to the main condenser.
    Build_Equalising(false);

    // The drains of the gland exhaust condenser, and its exhaust fan.
    Add_Valve(405, Cooler_Drain_X, 6600, true);
    // The air line and the fan share one centre: 13300 + 1100 = 14400, and 13300 + 850 + 250 =
    // 14400. The line stops at 560, the fan's lower edge.
    Air_Pipe({Cooler_Left + 1100, 650, Cooler_Left + 1100, 560});
    auto *fan = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), Exhaust_Fan);
    fan->setDirection(2);
    Place_Twips(fan, Cooler_Left + 850, 60, 500, 500);
    connect(fan, &DeviVuzPump::Click, this, [this](int i) { TamskPump1_Click(i); });

    // The main vacuum pumps on the air side of the main condenser.
    auto *tank = Make_Control<TamskValveV1_2>(c, QStringLiteral("Vac_Header_tank"));
    tank->setValveType(TamskValveV1_2::Tank);
    Place_Twips(tank, 11900, 8900, 700, 700);
    Air_Pipe({11000, 9250, 11900, 9250});
    // Leaves the tank at its bottom centre (11900 + 350, 8900 + 700) and ends at 14500, the centre
    // of the second pump (14200 + 300).
    Air_Pipe({12250, 9600, 12250, 10000, 14500, 10000});
    const double pump_x[2] = {13000, 14200};
    for (int k = 0; k < 2; ++k) {
        // Indices 5 and 6 are the ones TamskPump1_Click turns into pumps 45 and 46, so both places
        // must change together.
        const int i = 5 + k;
        Air_Pipe({pump_x[k] + Pump_Size / 2, 10000, pump_x[k] + Pump_Size / 2, 10200});
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        Place_Twips(pump, pump_x[k], 10200, Pump_Size, Pump_Size);
        pump->setCursor(Qt::PointingHandCursor);
        pump->setToolTip(QStringLiteral("Main Vac Pump %1").arg(k + 1));
        connect(pump, &DeviVuzPump::Click, this, [this](int index) { TamskPump1_Click(index); });
    }
    Flow_Box("P_Vac_OUT", 12300, 11000, 1400, "Vacuum pump discharge pressure")
        ->setVisible(false);

    // Captions of the drawing that stay hidden.
    const struct {
        const char *text;
        double l, t, w;
    } hidden[] = {
        {"Main Vac Pumps", 12800, 9400, 2000}, {"No 1", 13000, 10850, 600},
        {"No 2", 14200, 10850, 600},          {"Main Condenser", 7000, 9500, 3000},
        {"LP Turbine", 8500, 3850, 2800},     {"0 kg / hr", 600, Supply + 900, 1500},
        {"151 + 50   kg / hr", 11000, 6850, 1900},
    };
    for (const auto &h : hidden)
        Caption(QString::fromLatin1(h.text), h.l, h.t, h.w, 300)->setVisible(false);
    Build_Navigation();
}

void Gland_Steam_Plus_Vac_Pump::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();
    Show_Seal_Pressure();
    // The units are read again at each refresh, so a change shows without reopening the panel: two
    // decimals in SI, one otherwise.
    const bool si = Is_Set(SI_Units);
    if (auto *p = Control<Value_Box>(this, QStringLiteral("P_Vac_OUT")))
        p->setText(Pressure_Text(STEAM_reals[729], si ? QStringLiteral("##0.00")
                                                      : QStringLiteral("##0.0")));
    Show_Flows();
    Show_Valves();
}

void Gland_Steam_Plus_Vac_Pump::valve_Click(int16_t n)
{
    Valve_Symbol_Click(n);
}

void Gland_Steam_Plus_Vac_Pump::TamskPump1_Click(int i)
{
    if (i == 5)
        Pump_Symbol_Click(45, -1, true, false);
    else if (i == 6)
        Pump_Symbol_Click(46, -1, true, false);
}
