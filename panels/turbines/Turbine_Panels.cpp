// Turbine panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Gland_Steam.h"
#include "Gland_Steam_Plus_Vac_Pump.h"
#include "Throttle_Trips.h"
#include "Turbines_and_Aux_Steam.h"
#include "VIAX.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Main_Bearings_2", "Main Bearings", 250, K::Mimic},
};
} // namespace

void Register_Turbine_Panels()
{
    Register_Placeholders(Rows);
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
