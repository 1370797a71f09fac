// Lube-oil and auxiliary-service panels.
// Every panel of the folder is built: each registers its own factory.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Ballast_BULK.h"
#include "Bilge_OWS.h"
#include "Control_Air_System.h"
#include "Distil.h"
#include "Fire_Main.h"
#include "Lube_Oil.h"
#include "Lube_Oil_and_Purifier.h"
#include "XEP_purifier.h"

void Register_Auxiliary_Panels()
{
    // The fresh-water generator.
    Register_Panel(QStringLiteral("Distil"), [] { return new Distil; });
    // The compressed-air plant.
    Register_Panel(QStringLiteral("Control_Air_System"), [] { return new Control_Air_System; });
    // The fire main, the bilge system and, without LNG plant, the ballast.
    Register_Panel(QStringLiteral("Fire_Main"), [] { return new Fire_Main; });
    Register_Panel(QStringLiteral("Bilge_OWS"), [] { return new Bilge_OWS; });
    Register_Panel(QStringLiteral("Ballast_BULK"), [] { return new Ballast_BULK; });
    Register_Panel(QStringLiteral("Lube_Oil_and_Purifier"),
                   [] { return new Lube_Oil_and_Purifier; });
    // The older lube-oil window: opened by nothing, reached by its name.
    Register_Panel(QStringLiteral("Lube_Oil"), [] { return new Lube_Oil; });
    // The LO storage and separator window: likewise reached by its name.
    Register_Panel(QStringLiteral("XEP_purifier"), [] { return new XEP_purifier; });
}
