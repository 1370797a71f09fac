// Telegraph windows.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "Hardware_Windows.h"

#include "EOT_Test.h"
#include "Frm_EOT.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Frm_EOT_MECD", "MECD Telegraph", 500, K::Mimic},
};
} // namespace

void Register_Hardware_Windows()
{
    Register_Placeholders(Rows);
    Register_Panel("Frm_EOT", [] { return new Frm_EOT; });
    Register_Panel("EOT_Test", [] { return new EOT_Test; });
}
