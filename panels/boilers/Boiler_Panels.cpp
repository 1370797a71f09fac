// Boiler, combustion and fuel-oil panels: the factory of each window, by its
// window name.
#include "PanelRegistration.h"

#include "BRNR_MANAGEMENT_PORT.h"
#include "BRNR_MANAGEMENT_STBD.h"
#include "Bunkers.h"
#include "Burner_FO_system.h"
#include "FO_Service.h"
#include "FO_Service_and_Burners.h"
#include "Forced_Draft.h"
#include "PanelRegistry.h"
#include "Stbd_Boiler.h"
#include "boil.h"

void Register_Boiler_Panels()
{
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
    Register_Panel(QStringLiteral("FO_Service_and_Burners"),
                   [] { return new FO_Service_and_Burners; });
    // Not pre-loaded: made by the first showing from the combustion air or
    // the fuel-to-burners panel.
    Register_Panel(QStringLiteral("FO_Service"), [] { return new FO_Service; });
    Register_Panel(QStringLiteral("Burner_FO_system"), [] { return new Burner_FO_system; });
}
