// Electrical plant panels.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Main_SB_SSDG.h"

#include "Emerg_SB_Gauges.h"
#include "Emergency_swbd_Paddles.h"
#include "Main_SB.h"
#include "Main_SB_1_2.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Synchronising_form", "Synchronising", 500, K::Mimic},
    {"Main_SB_Gauges", "MainSBGauges", 500, K::Mimic},
    {"SSDG_NEW_DA", "SSDG", 500, K::Mimic},
    {"SSTG_NEW", "SSTG", 500, K::Mimic},
};
} // namespace

void Register_Electrical_Panels()
{
    Register_Placeholders(Rows);
    // The diesel-alternator section of the main switchboard.
    Register_Panel(QStringLiteral("Main_SB_SSDG"), [] { return new Main_SB_SSDG; });
    // The main and emergency switchboards and the distribution boards.
    Register_Panel(QStringLiteral("Main_SB"), [] { return new Main_SB; });
    Register_Panel(QStringLiteral("Emerg_SB_Gauges"), [] { return new Emerg_SB_Gauges; });
    Register_Panel(QStringLiteral("Main_SB_1_2"), [] { return new Main_SB_1_2; });
    Register_Panel(QStringLiteral("Main_SB_1_2_OLD"), [] { return new Main_SB_1_2_OLD; });
    Register_Panel(QStringLiteral("Emergency_swbd_Paddles"),
                   [] { return new Emergency_swbd_Paddles; });
}
