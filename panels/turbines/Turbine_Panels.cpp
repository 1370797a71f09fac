// Turbine panels: each registers its factory under its window name.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Gland_Steam.h"
#include "Gland_Steam_Plus_Vac_Pump.h"
#include "Main_Bearings_2.h"
#include "Main_Turbines.h"
#include "Throttle_Trips.h"
#include "Turbines_and_Aux_Steam.h"
#include "VIAX.h"

void Register_Turbine_Panels()
{
    Register_Panel(QStringLiteral("Main_Bearings_2"), [] { return new Main_Bearings_2; });
    // Opened by nothing; reached by name only.
    Register_Panel(QStringLiteral("Main_Turbines"), [] { return new Main_Turbines; });
    Register_Panel(QStringLiteral("Turbines_and_Aux_Steam"),
                   [] { return new Turbines_and_Aux_Steam; });
    Register_Panel(QStringLiteral("VIAX"), [] { return new VIAX; });
    Register_Panel(QStringLiteral("Gland_Steam_Plus_Vac_Pump"),
                   [] { return new Gland_Steam_Plus_Vac_Pump; });
    // Opened by nothing; reached by name only.
    Register_Panel(QStringLiteral("Gland_Steam"), [] { return new Gland_Steam; });
    // A companion window, outside Hide_All_Panels: made by its first opening
    // (Open_Throttle_Trips).
    Register_Panel(QStringLiteral("Throttle_Trips"), [] { return new Throttle_Trips; });
}
