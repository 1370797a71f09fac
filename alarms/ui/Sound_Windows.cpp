/*
 * Registers a maker for each sound window, so that it can be created by name, then connects the
 * sound engine's hooks.
 */
#include "Sound_Windows.h"

#include "PanelRegistry.h"
#include "SoundMix.h"
#include "Sounds.h"
#include "VRXmodule.h"
#include "frmHiddenSounds.h"

void Register_Sound_Windows()
{
    Register_Panel(QStringLiteral("frmHiddenSounds"), [] { return new frmHiddenSounds; });
    Register_Panel(QStringLiteral("SoundMix"), [] { return new SoundMix; });
    Install_Sound_Hooks();
}

void Install_Sound_Hooks()
{
    // Held by reference, so the assignments reach the engine's own hooks, not a copy.
    Sound_Engine_Services &h = Sound_Engine_Hooks();
    h.Load_Sound_Window = [] { Load_Panel(QStringLiteral("frmHiddenSounds")); };
    h.Pump_State_Code = Decode_State_Char;
    h.Update_Status_Code = Update_Status_Code;
}
