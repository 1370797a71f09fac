// Alarm windows.
// Registers the windows of this library with the window registry; a window
// not built yet has a placeholder row with its window name, caption (the
// framework finds a panel by it), Timer1 interval and kind.
#include "Alarm_Windows.h"

#include "Alarm_LOG.h"
#include "Alarm_form.h"
#include "Alarm_set_point.h"
#include "PanelRegistry.h"
#include "Sound_Windows.h"

void Register_Alarm_Windows()
{
    // The alarm window, the alarm log and the alarm set-point editor.
    Register_Panel(QStringLiteral("Alarm_form"), [] { return new Alarm_form; });
    Register_Panel(QStringLiteral("Alarm_LOG"), [] { return new Alarm_LOG; });
    Register_Panel(QStringLiteral("Alarm_set_point"), [] { return new Alarm_set_point; });
    Install_Alarm_Set_Point_Opener();
    // The hidden window of the sound control and the sound mixer.
    Register_Sound_Windows();
}
