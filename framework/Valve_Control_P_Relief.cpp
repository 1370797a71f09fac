/*
 * Picks the notice's texts each time the pop-up loads.
 */
#include "Valve_Control_P_Relief.h"

Valve_Control_P_Relief::Valve_Control_P_Relief(QWidget *parent)
    : Notice_Popup(QStringLiteral("Valve_Control_P_Relief"), parent)
{}

void Valve_Control_P_Relief::Popup_Load()
{
    if (Solenoid_Valve_Info != 0) {
        // Cleared on use, so the next load shows the relief valve's texts unless it is set again.
        Solenoid_Valve_Info = 0;
        Set_Texts("Solenoid Valve", "Operates from BMS", "or from Control Panel");
        return;
    }
    Set_Texts("Pressure Relief Valve", "Opens Automatically on High Pressure",
              "Closes Automatically on Low Pressure");
}
