#include "Receive.h"
#include "Sends.h"

// Above the circle: kept.
void Set_Up() { Receive(); Send(); }
