#include "LNGLightOff.h"

// Not modelled yet: no permissive changes and no gas burner lights.
void Update_Start_Permissives() {}
void Burner_Light_Off() {}
