// Trend and chart windows.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "Trend_Windows.h"

#include "GraphFrm.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "Steam_Calculator.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Mollier", "Mollier", 1000, K::Mimic},
};
} // namespace

void Register_Trend_Windows()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("GraphFrm"), [] { return new GraphFrm; });
    Register_Panel(QStringLiteral("Steam_Calculator"), [] { return new Steam_Calculator; });
}
