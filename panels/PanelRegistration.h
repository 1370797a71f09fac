#pragma once
// Registration of the plant panels with the window registry; app/main.cpp
// calls Register_Plant_Panels once at start-up.
void Register_Boiler_Panels();
void Register_Controller_Faceplates();
void Register_Turbine_Panels();
void Register_Feed_Panels();
void Register_Electrical_Panels();
void Register_Auxiliary_Panels();

// Every plant panel above and the overview page (Register_OverView).
void Register_Plant_Panels();
