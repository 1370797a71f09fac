// Instructor station windows.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "Instructor_Windows.h"

#include "Instrp_VRX.h"
#include "Menus_Instructor.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "SnapForm.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"frm_faults", "Fault Entry", 300, K::Mimic},
    {"frm_Student_Actions", "Student Action Entry", 1000, K::Mimic},
};
} // namespace

void Register_Instructor_Windows()
{
    Register_Placeholders(Rows);
    Register_Panel(QStringLiteral("Menus_Instructor"), [] { return new Menus_Instructor; });
    Register_Instrp_VRX();
    Register_SnapForm();
}
