// LNG cargo and boil-off-gas panels and faceplates, registered by window name.
#include "LNG_Panels.h"

#include "BOG_Faceplate.h"
#include "BOP_Panel.h"
#include "Gas_Detect.h"
#include "LD_Compressor.h"
#include "LNG_form.h"
#include "LNGState.h"
#include "Methane_SVP_Form.h"
#include "N2_Purge_Permissives.h"
#include "PanelRegistry.h"
#include "PopupControls.h"
#include "Start_Burner_Permissives.h"
#include "Steam_Dump.h"

// Ties each window name to a function that makes the panel when called, so no panel is built here.
// The names must match those passed to Navigate and Load_Panel, such as "LD_Compressor".
void Register_LNG_Panels()
{
    Register_Panel(QStringLiteral("Methane_SVP_Form"), [] { return new Methane_SVP_Form; });
    Register_Panel(QStringLiteral("BOP_Panel"), [] { return new BOP_Panel; });
    Register_Panel(QStringLiteral("LD_Compressor"), [] { return new LD_Compressor; });
    Register_Panel(QStringLiteral("LNG_form"), [] { return new LNG_form; });
    // One faceplate class serves both controllers; the argument picks the side.
    Register_Panel(QStringLiteral("Controller_BOG_STBD"), [] { return new BOG_Faceplate(BOG_STBD); });
    Register_Panel(QStringLiteral("Controller_BOG_PORT"), [] { return new BOG_Faceplate(BOG_PORT); });
    Register_Panel(QStringLiteral("N2_Purge_Permissives"),
                   [] { return new N2_Purge_Permissives; });
    Register_Panel(QStringLiteral("Start_Burner_Permissives"),
                   [] { return new Start_Burner_Permissives; });
    Register_Panel(QStringLiteral("Steam_Dump"), [] { return new Steam_Dump; });
    Register_Panel(QStringLiteral("Gas_Detect"), [] { return new Gas_Detect; });
    Install_LNG_Popup_Readers();
}

void Install_LNG_Popup_Readers()
{
    // A valve number outside 0..100 reads as travel 0, so the array is not indexed beyond its
    // range.
    Popup_Hooks().Read_LNG_Valve_Travel = [](int16_t valve) {
        return valve >= 0 && valve <= 100 ? LNG_Valve_Travel[valve] : 0.0f;
    };
    // Only 1 and 2 index the state array; another number reads as state 0.
    Popup_Hooks().Read_LD_Compressor_State = [](int16_t compressor) {
        return compressor >= 1 && compressor <= 2 ? LD_State[compressor] : int16_t(0);
    };
}
