#include "LNGGasNetwork.h"

// Not modelled yet: the nodes keep their start values and no gas flows.
void Step_Vapour_Header() {}
void Step_LD_Compressors() {}
void Step_Compressor_Discharge() {}
void Step_FG_Header() {}
void Step_Boiler_Headers() {}
void Set_Burner_Gas_Heat() {}
