/*
 * Draws and refreshes the gland-seal panel from building blocks inherited from Gland_Steam.
 * Form_Load lays down the common drawing, then adds the supply, the equalising connection, the air
 * ejector and two hidden gland pumps, and ends with the navigation. A Timer1 tick clears the
 * pop-up flags and then redraws pressure, flows, valves and pump symbols. A valve click goes
 * straight to the shared valve handler.
 */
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
    Build_Common();
    Caption(QStringLiteral("HP Turbine"), 1950, 3600, 2700, 300, 9, true);
    Caption(QStringLiteral("LP Turbine"), 7950, 3800, 3900, 300, 9, true);

    // Into the system: the 150 psi supply through the regulator.
    Caption(QStringLiteral("150 psi"), 300, Supply + 250, 1600, 300, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    // Placed from Supply, like the "150 psi" caption above it, so the two move together when
    // Supply changes.
    Build_Supply_Flow(Supply + 600);
    // Out of the system: the equalising connection to the main condenser.
    Build_Equalising(true);
    Build_Air_Ejector();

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
    // Indexed like the pump buttons: element 0 is pump 45, element 1 is pump 46. Timer1 spells out
    // the same pairs itself, so a change of number has to be made in both places.
    Pump_Numbers[0] = 45;
    Pump_Numbers[1] = 46;
    Build_Navigation();
}

void Gland_Steam_Full_away::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();                                       // 1
    Show_Seal_Pressure();                                             // 2
    Show_Flows();                                                     // 3, 4
    Show_Valves();                                                    // 5
    Show_TamskPump_State(this, 0, 45);                                // 6
    Show_TamskPump_State(this, 1, 46);
}

void Gland_Steam_Full_away::valve_Click(int16_t n)
{
    Valve_Symbol_Click(n);
}
