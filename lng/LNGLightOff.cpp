#include "LNGLightOff.h"

#include "LNGPurges.h"

// Not modelled yet: no start permissive changes and no gas burner lights.
void Update_Start_Permissives()
{
    Clear_Purged_Flags();
}
void Burner_Light_Off() {}
