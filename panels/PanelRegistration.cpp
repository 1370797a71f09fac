/*
 * Fills the window registry group by group through the registration functions, the overview page
 * last.
 */
#include "PanelRegistration.h"

#include "OverView.h"

void Register_Plant_Panels()
{
    Register_Boiler_Panels();
    Register_Controller_Faceplates();
    Register_Turbine_Panels();
    Register_Feed_Panels();
    Register_Electrical_Panels();
    Register_Auxiliary_Panels();
    Register_OverView();
}
