// Alarm windows.
// Each row is a window that is not built yet: its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind. A window built
// later registers its own factory in place of its row.
#include "Alarm_Windows.h"

#include "Mimic_Panel.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Alarm_form", "Active Alarms", 1000, K::Mimic},
    {"Alarm_LOG", "Active Alarms", 1000, K::Mimic},
};
} // namespace

void Register_Alarm_Windows()
{
    Register_Placeholders(Rows);
}
