#include "Gland_Steam_Full_away.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

Gland_Steam_Full_away::Gland_Steam_Full_away()
    : Gland_Steam(QStringLiteral("Gland_Steam_Full_away"), QStringLiteral("Gland_Steam"))
{}

void Gland_Steam_Full_away::Form_Load()
{
    QWidget *c = TamskStretch1;
    Build_Common();
    auto box = [this](const char *name, double l, double t, double w, const char *tip) {
        Value_Box *b = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, 300);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    Caption(QStringLiteral("HP Turbine"), 1950, 3600, 2700, 300, 9, true);
    Caption(QStringLiteral("LP Turbine"), 7950, 3800, 3900, 300, 9, true);

    // Into the system: the 150 psi supply through the regulator.
    Caption(QStringLiteral("150 psi"), 300, Supply + 250, 1600, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Steam Flow"), 600, Supply + 600, 1800, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    box("F_seal_IN", 600, Supply + 930, 1500, "Steam flow into the gland seal system");
    box("Seal_REG_pos", Regulator_X + 400, 6600, 900, "Gland steam regulator position");

    // Out of the system: the equalising connection to the main condenser.
    Steam_Pipe({9900, Header, 12600, Header, 12600, 8200, 10500, 8200, 10500, 8800});
    Caption(QStringLiteral("Equalising Connection"), 10100, 4950, 2400, 330, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("To steam side of main condenser"), 10650, 7600, 1900, 560, 9, false,
            Qt::AlignLeft | Qt::AlignVCenter);
    Caption(QStringLiteral("Steam Flow"), 11000, 6150, 1400, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    box("F_seal_out", 11000, 6500, 1450, "Steam flow out of the gland seal system");

    // The air ejector on the gland exhaust condenser.
    Drawing_Shape(c, QStringLiteral("Ejector_shape"), -1, Shape::Rectangle, RGB(225, 225, 225),
                  Cooler_Left + 600, 250, 1000, 250);
    Air_Pipe({Cooler_Left + 1100, 500, Cooler_Left + 1100, 650});
    Caption(QStringLiteral("Air Ejector"), Cooler_Left - 1000, 180, 1550, 380, 9, true,
            Qt::AlignRight | Qt::AlignVCenter);

    // The gland pumps' buttons and symbols: drawn, never shown.
    for (int i = 0; i < 2; ++i) {
        Add_Pump_Button(Pump_Button::ON, i, QStringLiteral("ON"), 13000, 9000 + 400 * i, 600,
                        300)
            ->setVisible(false);
        Add_Pump_Button(Pump_Button::OFF, i, QStringLiteral("OFF"), 13700, 9000 + 400 * i, 600,
                        300)
            ->setVisible(false);
        Add_Pump_Button(Pump_Button::SBY, i, QStringLiteral("S/B"), 14400, 9000 + 400 * i, 600,
                        300)
            ->setVisible(false);
        auto *pump = Make_Control<DeviVuzPump>(this, QStringLiteral("TamskPump1"), i);
        Place_Twips(pump, 13000 + 800 * i, 10000, 600, 600);
        pump->setVisible(false);
        pump->lower();
    }
    Pump_Numbers[0] = 45;
    Pump_Numbers[1] = 46;

    auto *feed = Add_Button(QStringLiteral("Command2"), -1, QStringLiteral("T/bines + Feed"), 600,
                            10900, 1900, 450);
    auto *cond = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("Conden -sate"), 2700,
                            10900, 1600, 450);
    connect(feed, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cond, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Gland_Steam_Full_away::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();                                       // 1
    Show_Seal_Pressure();                                             // 2
    for (const auto &[name, real] : {std::pair{"F_seal_out", 837}, std::pair{"F_seal_IN", 840}})
        if (auto *b = Control<Value_Box>(this, QString::fromLatin1(name)))   // 3
            b->setText(Mass_Flow_Text(STEAM_reals[real], QStringLiteral("###0.000")));
    if (auto *b = Control<Value_Box>(this, QStringLiteral("Seal_REG_pos")))  // 4
        b->setText(Value_Text(STEAM_reals[839], QStringLiteral("##0"), QStringLiteral("%")));
    Show_Valves();                                                    // 5
    Show_TamskPump_State(this, 0, 45);                                // 6
    Show_TamskPump_State(this, 1, 46);
}

void Gland_Steam_Full_away::valve_Click(int16_t n)
{
    Valve_Symbol_Click(n);
}

void Gland_Steam_Full_away::Command2_Click()
{
    Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
}

void Gland_Steam_Full_away::Command5_Click()
{
    Navigate(Condensate_Panel(), Navigation::Switch);
}
