#pragma once
// The boil-off-gas network: gas nodes 1 and 3..6 with the LD compressors, the
// BOG heater and forcing vaporiser, and the heat the gas burners release.

// One pass each, in this order after the cargo tanks (LNG_Loop_Count times a
// model step).
void Step_Vapour_Header();        // node 1
void Step_LD_Compressors();       // flows 1, 2
void Step_Compressor_Discharge(); // node 3
void Step_FG_Header();            // node 4
void Step_Boiler_Headers();       // flows 4..13, nodes 5 and 6

// Burner_Gas_Heat from the burner flows; once a model step, last.
void Set_Burner_Gas_Heat();
