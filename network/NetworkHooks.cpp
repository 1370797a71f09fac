/*
 * Holds the program's one hook table, built empty on first call.
 */
#include "NetworkHooks.h"

Network_Hooks &Net_Hooks()
{
    static Network_Hooks hooks;
    return hooks;
}
