/*
 * Rewrites the shared unit texts, factors and offset as a whole set, so that no text stands beside
 * another system's factor.
 */
#include "DisplayUnits.h"

#include "StationState.h"

void Apply_SI_Set()
{
    SI_Units = -1;
    Temp_Unit = QStringLiteral("C");
    Temp_Factor = 1.0f;
    Temp_Offset = 0.0f;
    Flow_Unit = QStringLiteral(" kg/s");
    Flow_Factor = 1.0f;
    if (Pressure_In_MPa != 0) {
        Press_Unit = QStringLiteral(" MPa");
        // A model value of 20 bar shows as 20 x 0.1 = 2 MPa.
        Press_Factor = 0.1f;
    } else {
        Press_Unit = QStringLiteral(" Bar");
        Press_Factor = 1.0f;
    }
}

void Apply_Imperial_Set()
{
    SI_Units = 0;
    Temp_Unit = QStringLiteral("F");
    // 100 C shows as 100 x 1.8 + 32 = 212 F.
    Temp_Factor = 1.8f;
    Temp_Offset = 32.0f;
    Flow_Unit = QStringLiteral(" lbs/hr");
    Flow_Factor = 7938.0f;
    Press_Unit = QStringLiteral(" psi  ");
    Press_Factor = 14.502f;
}

void Fill_Display_Units()
{
    Set_SI_Units(SI_Units != 0);
}

void Set_SI_Units(bool metric)
{
    if (metric)
        Apply_SI_Set();
    else
        Apply_Imperial_Set();
}

void Apply_Start_Up_Units()
{
    // This must come before the fill, which reads SI_Units to pick the set.
    if (Force_SI_Units != 0)
        SI_Units = -1;
    Fill_Display_Units();
}
