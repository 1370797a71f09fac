// Boiler, combustion and fuel-oil panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Bunkers", "Bunkers", 500, K::Mimic},
    {"FO_Service_and_Burners", " Fuel Oil Service System", 500, K::Mimic},
    {"Stbd_Boiler", "Stbd Boiler", 500, K::Mimic},
    {"Port_Boiler", "Port Boiler", 500, K::Mimic},
    {"Forced_Draft", "Combustion Air", 500, K::Mimic},
    {"BRNR_MANAGEMENT_PORT", "BURNER MANAGEMENT PORT", 500, K::Mimic},
    {"BRNR_MANAGEMENT_STBD", "BURNER MANAGEMENT STBD", 500, K::Mimic},
};
} // namespace

void Register_Boiler_Panels()
{
    Register_Placeholders(Rows);
}
