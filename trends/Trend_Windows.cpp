// Trend and chart windows.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "Trend_Windows.h"

#include "GraphFrm.h"
#include "frm_PlotVars.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Mollier", "Mollier", 1000, K::Mimic},
    // Opened over the panels by the turbines panel's "Steam Calc".
    {"Steam_Calculator", "Steam Calculator", 1000, K::Companion},
};
} // namespace

void Register_Trend_Windows()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("GraphFrm"), [] { return new GraphFrm; });
    Register_Panel(QStringLiteral("frm_PlotVars"), [] { return new frm_PlotVars; });
}
