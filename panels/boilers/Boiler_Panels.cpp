// Boiler, combustion and fuel-oil panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "BRNR_MANAGEMENT_PORT.h"
#include "BRNR_MANAGEMENT_STBD.h"
#include "Bunkers.h"
#include "Burner_FO_system.h"
#include "FO_Service.h"
#include "Forced_Draft.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "Stbd_Boiler.h"
#include "boil.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"FO_Service_and_Burners", " Fuel Oil Service System", 500, K::Mimic},
};
} // namespace

void Register_Boiler_Panels()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("Forced_Draft"), [] { return new Forced_Draft; });
    Register_Panel(QStringLiteral("BRNR_MANAGEMENT_PORT"), [] { return new BRNR_MANAGEMENT_PORT; });
    Register_Panel(QStringLiteral("BRNR_MANAGEMENT_STBD"), [] { return new BRNR_MANAGEMENT_STBD; });
    // The two boiler mimics: one design, the port one with its own numbers.
    Register_Panel(QStringLiteral("Stbd_Boiler"), [] { return new Stbd_Boiler; });
    Register_Panel(QStringLiteral("Port_Boiler"),
                   [] { return new Stbd_Boiler(Stbd_Boiler::Side::Port); });
    // No navigation opens the local boiler panel; it is reached by name only.
    Register_Panel(QStringLiteral("boil"), [] { return new boil; });
    Register_Panel(QStringLiteral("Bunkers"), [] { return new Bunkers; });
    // Not pre-loaded: made by the first showing from the combustion air or
    // the fuel-to-burners panel.
    Register_Panel(QStringLiteral("FO_Service"), [] { return new FO_Service; });
    Register_Panel(QStringLiteral("Burner_FO_system"), [] { return new Burner_FO_system; });
}
