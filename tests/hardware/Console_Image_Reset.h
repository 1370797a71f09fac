#pragma once
// The console images back to zero, as a test of the cards starts and ends.
#include "ConsoleImages.h"

#include <cstring>

inline void Clear_Console_Images()
{
    std::memset(DO, 0, sizeof DO);
    std::memset(AO, 0, sizeof AO);
    std::memset(DI, 0, sizeof DI);
    std::memset(AI, 0, sizeof AI);
}
