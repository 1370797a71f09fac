#include "LNGPurges.h"

// Not modelled yet: no purge runs and no permissive changes.
void Update_Purge_Permissives() {}
void Run_Purge_Sequences() {}
