// Telegraph windows: the bridge and engine-room panels and the control's
// test window; the hardware test window. Registered by name.
#include "Hardware_Windows.h"

#include "EOT_Test.h"
#include "Frm_EOT.h"
#include "Frm_EOT_MECD.h"
#include "FrmHardwareTest.h"
#include "PanelRegistry.h"

void Register_Hardware_Windows()
{
    Register_Panel("Frm_EOT", [] { return new Frm_EOT; });
    Register_Panel("Frm_EOT_MECD", [] { return new Frm_EOT_MECD; });
    Register_Panel("EOT_Test", [] { return new EOT_Test; });
    Register_Panel("FrmHardwareTest", [] { return new FrmHardwareTest; });
}
