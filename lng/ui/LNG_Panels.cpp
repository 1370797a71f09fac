// LNG cargo and boil-off-gas panels and faceplates.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "LNG_Panels.h"

#include "BOP_Panel.h"
#include "Methane_SVP_Form.h"
#include "Mimic_Panel.h"
#include "N2_Purge_Permissives.h"
#include "PanelRegistry.h"
#include "Start_Burner_Permissives.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Steam_Dump", "Steam Dump", 500, K::Mimic},
    {"LD_Compressor", "LD Compressors", 500, K::Mimic},
    {"Gas_Detect", "Gas Detection Panel", 500, K::Mimic},
    {"Controller_BOG_STBD", "BOG Controller STBD", 100, K::Faceplate},
    {"Controller_BOG_PORT", "BOG Controller PORT", 100, K::Faceplate},
    {"LNG_form", "LNG Tanks", 500, K::Mimic},
};
} // namespace

void Register_LNG_Panels()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("Methane_SVP_Form"), [] { return new Methane_SVP_Form; });
    Register_Panel(QStringLiteral("BOP_Panel"), [] { return new BOP_Panel; });
    Register_Panel(QStringLiteral("N2_Purge_Permissives"),
                   [] { return new N2_Purge_Permissives; });
    Register_Panel(QStringLiteral("Start_Burner_Permissives"),
                   [] { return new Start_Burner_Permissives; });
}
