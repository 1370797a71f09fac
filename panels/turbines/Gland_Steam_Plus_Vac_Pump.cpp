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
    auto box = [this](const char *name, double l, double t, double w, const char *tip) {
        Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, 300);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };

    // Into the system: the steam flow at the supply, through the regulator.
    Caption(QStringLiteral("Steam Flow"), 600, Supply + 250, 1800, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    box("F_seal_IN", 600, Supply + 580, 1500, "Steam flow into the gland seal system");
    box("Seal_REG_pos", Regulator_X + 400, 6600, 900, "Gland steam regulator position");
    box("F_seal_IN_REG", Regulator_X + 1400, 6600, 1400, "Steam flow through the regulator")
        ->setVisible(false);

    // Out of the system: the equalising connection to the main condenser.
    Steam_Pipe({9900, Header, 12600, Header, 12600, 8200, 10500, 8200, 10500, 8800});
    Caption(QStringLiteral("Equalising Connection"), 10100, 4950, 2400, 330, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("To steam side of main condenser"), 10650, 7600, 1900, 560, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    box("F_seal_out", 11000, 6500, 1450, "Steam flow out of the gland seal system");

    // The drains of the gland exhaust condenser, and its exhaust fan.
    Add_Valve(405, Cooler_Drain_X, 6600, true);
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
    Air_Pipe({12250, 9600, 12250, 10000, 14500, 10000});
    const double pump_x[2] = {13000, 14200};
    for (int k = 0; k < 2; ++k) {
        const int i = 5 + k;
        Air_Pipe({pump_x[k] + Pump_Size / 2, 10000, pump_x[k] + Pump_Size / 2, 10200});
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        Place_Twips(pump, pump_x[k], 10200, Pump_Size, Pump_Size);
        pump->setCursor(Qt::PointingHandCursor);
        pump->setToolTip(QStringLiteral("Main Vac Pump %1").arg(k + 1));
        connect(pump, &DeviVuzPump::Click, this, [this](int index) { TamskPump1_Click(index); });
    }
    box("P_Vac_OUT", 12300, 11000, 1400, "Vacuum pump discharge pressure")->setVisible(false);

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

    auto *feed = Add_Button(QStringLiteral("Command2"), -1, QStringLiteral("T/bines + Feed"), 600,
                            10900, 1900, 450);
    auto *cond = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("Conden -sate"), 2700,
                            10900, 1600, 450);
    connect(feed, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cond, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Gland_Steam_Plus_Vac_Pump::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();
    Show_Seal_Pressure();
    const bool si = Is_Set(SI_Units);
    if (auto *p = Control<Value_Box>(this, QStringLiteral("P_Vac_OUT")))
        p->setText(Pressure_Text(STEAM_reals[729], si ? QStringLiteral("##0.00")
                                                      : QStringLiteral("##0.0")));
    const struct {
        const char *name;
        int16_t real;
    } flows[] = {{"F_seal_out", 837}, {"F_seal_IN_REG", 838}, {"F_seal_IN", 840}};
    for (const auto &f : flows) {
        if (auto *b = Control<Value_Box>(this, QString::fromLatin1(f.name)))
            b->setText(Mass_Flow_Text(STEAM_reals[f.real], QStringLiteral("###0.000")));
    }
    if (auto *b = Control<Value_Box>(this, QStringLiteral("Seal_REG_pos")))
        b->setText(Value_Text(STEAM_reals[839], QStringLiteral("##0"), QStringLiteral("%")));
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

void Gland_Steam_Plus_Vac_Pump::Command2_Click()
{
    Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
}

void Gland_Steam_Plus_Vac_Pump::Command5_Click()
{
    Navigate(Condensate_Panel(), Navigation::Switch);
}
