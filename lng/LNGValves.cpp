#include "LNGValves.h"

#include "LNGState.h"

#include <algorithm>

// For now a simple stroke: a command starts the valve moving and is cleared
// at once; travel runs 0..2.0 at 0.5 a step. The fully-open flags are not
// kept yet.
void Move_LNG_Valves()
{
    constexpr float Step = 0.5f;
    for (int v = 0; v <= 100; ++v) {
        if (LNG_Valve_Open_Cmd[v] != 0) {
            LNG_Valve_State[v] = 1;
            LNG_Valve_Open_Cmd[v] = 0;
        } else if (LNG_Valve_Close_Cmd[v] != 0) {
            LNG_Valve_State[v] = 2;
            LNG_Valve_Close_Cmd[v] = 0;
        }
        if (LNG_Valve_State[v] == 1) {
            LNG_Valve_Travel[v] = std::min(2.0f, LNG_Valve_Travel[v] + Step);
            if (LNG_Valve_Travel[v] >= 2.0f)
                LNG_Valve_State[v] = 3;
        } else if (LNG_Valve_State[v] == 2) {
            LNG_Valve_Travel[v] = std::max(0.0f, LNG_Valve_Travel[v] - Step);
            if (LNG_Valve_Travel[v] <= 0.0f)
                LNG_Valve_State[v] = 0;
        }
    }
}
