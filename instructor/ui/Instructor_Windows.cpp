// Instructor station windows.
#include "Instructor_Windows.h"

#include "Instrp_VRX.h"
#include "Menus_Instructor.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "SnapForm.h"
#include "frm_Student_Actions.h"
#include "frm_faults.h"

// Pairs window names with lambdas that build the windows; Do_Item in the instructor menu opens
// frm_faults by the same string, so a name must change in both places together.
void Register_Instructor_Windows()
{
    Register_Panel(QStringLiteral("frm_faults"), [] { return new frm_faults; });
    Register_Panel(QStringLiteral("frm_Student_Actions"), [] { return new frm_Student_Actions; });
    Register_Panel(QStringLiteral("Menus_Instructor"), [] { return new Menus_Instructor; });
    Register_Instrp_VRX();
    Register_SnapForm();
}
