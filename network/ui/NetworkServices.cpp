/*
 * Fills the hook tables of the model cycle, the network and the pop-ups with the LNG functions and
 * display settings, so that those modules can call them through the hooks.
 */
#include "NetworkServices.h"

#include "LNGBlocks.h"
#include "ModelCycle.h"
#include "NetworkHooks.h"
#include "NetworkInstall.h"
#include "PopupControls.h"
#include "DisplayUnits.h"
#include "VB.h"

void Install_Station_Network()
{
    Install_Network_Senders();

    Model_Cycle_Hooks &cycle = Cycle_Hooks();
    cycle.Pack_LNG_Reals = Pack_LNG_Reals;
    cycle.Pack_LNG_Integers = Pack_LNG_Integers;
    cycle.Unpack_LNG_Reals = Unpack_LNG_Reals;
    cycle.Unpack_LNG_Integers = Unpack_LNG_Integers;
    // The array itself is handed over, so the user of the hook and the pack functions work on the
    // same words.
    cycle.LNG_INTEGERS = LNG_INTEGERS;

    Network_Hooks &net = Net_Hooks();
    net.Apply_LNG_Logical = Apply_LNG_Logical;
    net.Apply_LNG_Real = Apply_LNG_Real;
    net.Apply_LNG_Valve = Apply_LNG_Valve;
    net.Apply_LNG_Tanks = Apply_LNG_Tanks;
    net.Apply_LNG_Fast = Apply_LNG_Fast;
    // The flags are read when the hook is called, so a later change of units or mode is seen.
    net.SI_Units = [] { return SI_Units != 0; };
    net.Advanced_Mode = [] { return Advanced_Mode != 0; };
    net.Apply_Units = [](bool si) { Set_SI_Units(si); };
    net.Set_Advanced_Mode = [](bool on) { Advanced_Mode = VB_Flag(on); };

    // The LNG valve arrows and compressor buttons of the pop-ups.
    Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
    Popup_Hooks().Send_LNG_Logical = Send_LNG_Logical;
}
