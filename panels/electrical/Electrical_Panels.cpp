// Electrical plant panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Main_SB_SSDG.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Main_SB", "SY200 - MAIN SWITCHBOARD", 500, K::Mimic_Above_Strip},
    {"Synchronising_form", "Synchronising", 500, K::Mimic},
    {"Main_SB_Gauges", "MainSBGauges", 500, K::Mimic},
    {"Emerg_SB_Gauges", "EmergSBGauges", 500, K::Mimic_Above_Strip},
    {"Main_SB_1_2", "Form1", 500, K::Mimic_Above_Strip},
    {"Emergency_swbd_Paddles", "EMERGENCY SWITCHBOARD", 500, K::Mimic},
    {"SSDG_NEW_DA", "SSDG", 500, K::Mimic},
    {"SSTG_NEW", "SSTG", 500, K::Mimic},
};
} // namespace

void Register_Electrical_Panels()
{
    Register_Placeholders(Rows);
    // The diesel-alternator section of the main switchboard.
    Register_Panel(QStringLiteral("Main_SB_SSDG"), [] { return new Main_SB_SSDG; });
}
