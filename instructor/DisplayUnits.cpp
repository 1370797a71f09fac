/*
 * Sets the unit texts, factors and offset that turn held metric values into displayed ones, from
 * SI_Units and, for metric pressure only, Pressure_In_MPa.
 */
#include "DisplayUnits.h"

#include "StationState.h"

void Fill_Display_Units()
{
    if (SI_Units != 0) {
        Temp_Unit = QStringLiteral("C");
        Temp_Factor = 1.0f;
        Temp_Offset = 0.0f;
        Flow_Unit = QStringLiteral(" kg/s");
        Flow_Factor = 1.0f;
        if (Pressure_In_MPa != 0) {
            Press_Unit = QStringLiteral(" MPa");
            Press_Factor = 0.1f;
        } else {
            Press_Unit = QStringLiteral(" Bar");
            Press_Factor = 1.0f;
        }
        return;
    }
    // For example, 100 C shows as 100 x 1.8 + 32 = 212 F, and 10 bar as 145.02 psi.
    Temp_Unit = QStringLiteral("F");
    Temp_Factor = 1.8f;
    Temp_Offset = 32.0f;
    Flow_Unit = QStringLiteral(" lbs/hr");
    Flow_Factor = 7938.0f;
    Press_Unit = QStringLiteral(" psi  ");
    Press_Factor = 14.502f;
}

void Set_SI_Units(bool metric)
{
    SI_Units = metric ? -1 : 0;
    Fill_Display_Units();
}
