// Electrical plant panels: each window's factory, registered by its name.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"
#include "PanelRegistry.h"

#include "Main_SB_SSDG.h"

#include "Main_SB_Gauges.h"
#include "Synchronising_form.h"
#include "frm_synch.h"

#include "Emerg_SB_Gauges.h"
#include "Emergency_swbd_Paddles.h"
#include "Main_SB.h"
#include "Main_SB_1_2.h"

#include "Elec_ctrl_VRX.h"
#include "SSDG_NEW_DA.h"
#include "SSTG_NEW.h"

void Register_Electrical_Panels()
{
    // The diesel-alternator section of the main switchboard.
    Register_Panel(QStringLiteral("Main_SB_SSDG"), [] { return new Main_SB_SSDG; });
    // The turbo-alternator section, its synchronising panel and the phasor
    // synchroscope window (opened by name only).
    Register_Panel(QStringLiteral("Main_SB_Gauges"), [] { return new Main_SB_Gauges; });
    Register_Panel(QStringLiteral("Synchronising_form"), [] { return new Synchronising_form; });
    Register_Panel(QStringLiteral("frm_synch"), [] { return new frm_synch; });
    // The main and emergency switchboards and the distribution boards.
    Register_Panel(QStringLiteral("Main_SB"), [] { return new Main_SB; });
    Register_Panel(QStringLiteral("Emerg_SB_Gauges"), [] { return new Emerg_SB_Gauges; });
    Register_Panel(QStringLiteral("Main_SB_1_2"), [] { return new Main_SB_1_2; });
    Register_Panel(QStringLiteral("Main_SB_1_2_OLD"), [] { return new Main_SB_1_2_OLD; });
    Register_Panel(QStringLiteral("Emergency_swbd_Paddles"),
                   [] { return new Emergency_swbd_Paddles; });
    // The generators' local panels; the electrical control panel and the
    // earth-leak window, which nothing opens, by name.
    Register_Panel(QStringLiteral("SSTG_NEW"), [] { return new SSTG_NEW; });
    Register_Panel(QStringLiteral("SSDG_NEW_DA"), [] { return new SSDG_NEW_DA; });
    Register_Panel(QStringLiteral("Elec_ctrl_VRX"), [] { return new Elec_ctrl_VRX; });
    Register_Panel(QStringLiteral("EARTH_LEAK"), [] { return new EARTH_LEAK; });
}
