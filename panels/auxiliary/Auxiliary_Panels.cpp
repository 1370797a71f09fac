// Lube-oil and auxiliary-service panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Control_Air_System.h"
#include "Distil.h"
#include "Lube_Oil.h"
#include "Lube_Oil_and_Purifier.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Fire_Main", "FIRE MAIN SYSTEM", 500, K::Mimic},
    {"Bilge_OWS", "Bilge system", 500, K::Mimic},
    {"Ballast_BULK", "Ballast", 500, K::Mimic_Above_Strip},
};
} // namespace

void Register_Auxiliary_Panels()
{
    Register_Placeholders(Rows);
    // The fresh-water generator.
    Register_Panel(QStringLiteral("Distil"), [] { return new Distil; });
    // The compressed-air plant.
    Register_Panel(QStringLiteral("Control_Air_System"), [] { return new Control_Air_System; });
    Register_Panel(QStringLiteral("Lube_Oil_and_Purifier"),
                   [] { return new Lube_Oil_and_Purifier; });
    // The older lube-oil window: opened by nothing, reached by its name.
    Register_Panel(QStringLiteral("Lube_Oil"), [] { return new Lube_Oil; });
}
