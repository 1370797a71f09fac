// Condensate, feed-water and sea-water panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Condensate_4.h"
#include "FEED_Pump_Control.h"
#include "Feed_Pump_Aux_LO.h"
#include "Feed_Water.h"
#include "Main_Condenser.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Salt_Water_NEW", "Sea Water Services", 500, K::Mimic},
    {"Gland_Steam_Full_away", "Gland_Steam", 500, K::Mimic},
    {"Stm_Stm_Generator", "Contaminated Steam Evaporator", 500, K::Mimic},
};
} // namespace

void Register_Feed_Panels()
{
    Register_Placeholders(Rows);
    // The condensate panels of the two plant variants and the main condenser.
    Register_Panel(QStringLiteral("Condensate_with_VAC_Pumps"),
                   [] { return new Condensate_with_VAC_Pumps; });
    Register_Panel(QStringLiteral("Condensate_4"), [] { return new Condensate_4; });
    Register_Panel(QStringLiteral("Main_Condenser"), [] { return new Main_Condenser; });
    // The main feed pumps' local windows: companions, outside Hide_All_Panels,
    // made by their first opening (Open_FEED_Pump_Control, Open_Feed_Pump_Aux_LO).
    Register_Panel(QStringLiteral("FEED_Pump_Control"), [] { return new FEED_Pump_Control; });
    Register_Panel(QStringLiteral("Feed_Pump_Aux_LO"), [] { return new Feed_Pump_Aux_LO; });
    // The older feed-water window: opened by nothing, reached by its name (its
    // caption is the turbines panel's too).
    Register_Panel(QStringLiteral("Feed_Water"), [] { return new Feed_Water; });
}
