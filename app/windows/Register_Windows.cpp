/*
 * Runs the registration of the framework, the pop-ups and each group of windows in one fixed
 * sequence, then installs the panel, VRX and action hooks.
 */
#include "Register_Windows.h"

#include "ActionTables.h"
#include "Alarm_Windows.h"
#include "Exit_form.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PopupControls.h"
#include "Test_Bench_Windows.h"
#include "Trend_Windows.h"
#include "VRXmodule.h"
#include "frm_config_NEW.h"
#include "frm_intro_LNG.h"

void Register_All_Windows()
{
    // Register_Windows_And_Menu in the benchmarks makes the framework, pop-up and plant panel
    // calls itself, in this same order.
    Register_Framework_Windows();
    Register_Popup_Controls();
    Register_Core_Windows();
    Register_Exit_Windows();
    Register_Group_Config_Window();
    Register_Instructor_Windows();
    Register_Alarm_Windows();
    Register_LNG_Panels();
    Register_Hardware_Windows();
    Register_Plant_Panels();
    Register_Trend_Windows();
    Register_Test_Bench_Windows();
    Install_Panel_Hooks();
    // Plant_At_Sea also installs these itself, before it calls INIT_VRX.
    Install_VRX_Hooks();
    Install_Action_Hooks();
}
