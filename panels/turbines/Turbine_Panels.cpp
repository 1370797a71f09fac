// Turbine panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Turbines_and_Aux_Steam", "Feed Water & Aux Steam", 500, K::Mimic},
    {"Main_Bearings_2", "Main Bearings", 250, K::Mimic},
    {"VIAX", "VIAX", 500, K::Mimic},
    {"Gland_Steam_Plus_Vac_Pump", "Gland_Steam", 500, K::Mimic},
    {"Gland_Steam", "Gland_Steam", 500, K::Mimic},
};
} // namespace

void Register_Turbine_Panels()
{
    Register_Placeholders(Rows);
}
