// Lube-oil and auxiliary-service panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Ballast_BULK.h"
#include "Bilge_OWS.h"
#include "Fire_Main.h"
#include "Lube_Oil.h"
#include "Lube_Oil_and_Purifier.h"
#include "XEP_purifier.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Distil", "Distiller", 500, K::Mimic},
    {"Control_Air_System", "Control Air System", 500, K::Mimic},
};
} // namespace

void Register_Auxiliary_Panels()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("Ballast_BULK"), [] { return new Ballast_BULK; });
    Register_Panel(QStringLiteral("Bilge_OWS"), [] { return new Bilge_OWS; });
    Register_Panel(QStringLiteral("Fire_Main"), [] { return new Fire_Main; });
    Register_Panel(QStringLiteral("Lube_Oil_and_Purifier"),
                   [] { return new Lube_Oil_and_Purifier; });
    // The older lube-oil window: opened by nothing, reached by its name.
    Register_Panel(QStringLiteral("Lube_Oil"), [] { return new Lube_Oil; });
    // The LO storage and separator window: likewise reached by its name.
    Register_Panel(QStringLiteral("XEP_purifier"), [] { return new XEP_purifier; });
}
