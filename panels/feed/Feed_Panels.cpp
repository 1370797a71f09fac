// Condensate, feed-water and sea-water panels.
// Every panel of the folder is built: each registers its own factory.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Condensate_4.h"
#include "FEED_Pump_Control.h"
#include "Feed_Pump_Aux_LO.h"
#include "Feed_Water.h"
#include "Gland_Steam_Full_away.h"
#include "Main_Condenser.h"
#include "SALINOMETER.h"
#include "Salt_Water_NEW.h"
#include "Stm_Stm_Generator.h"

void Register_Feed_Panels()
{
    // Sea water services, the LP steam generator, the air-ejector plant's
    // gland seal, and the salinometer (a companion, Open_Salinometer).
    Register_Panel(QStringLiteral("Salt_Water_NEW"), [] { return new Salt_Water_NEW; });
    Register_Panel(QStringLiteral("Stm_Stm_Generator"), [] { return new Stm_Stm_Generator; });
    Register_Panel(QStringLiteral("Gland_Steam_Full_away"),
                   [] { return new Gland_Steam_Full_away; });
    Register_Panel(QStringLiteral("SALINOMETER"), [] { return new SALINOMETER; });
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
