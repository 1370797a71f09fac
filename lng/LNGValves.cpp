/*
 * Moves each valve's travel towards the end its pending command asks for, and derives the state
 * from that movement. Stroke changes travel, state and commands together; Move_LNG_Valves then
 * rebuilds the fully-open flags from the states, after all strokes, so that they describe the same
 * step. The passing test also accepts valves in motion.
 */
#include "LNGValves.h"

#include "LNGState.h"
#include "PlantArrays.h"

namespace {

// Single thresholds, compared with the single travel.
constexpr float Open_Limit = 1.5f;   // at or below it the valve is still opening
constexpr float Closed_Limit = 0.2f; // below it the valve is closed
constexpr int Control_Air_Valve = 14;
constexpr int Steam_Control_Air = 322; // STEAM_reals element
constexpr float Least_Control_Air = 1.0f;

void Stroke(int v, float dt)
{
    // A close command given during opening is kept and acted on only after the open command has
    // been cleared at the end of the stroke.
    if (LNG_Valve_Open_Cmd[v] != 0) {
        // Travel is tested before it is moved, so the last step passes the limit: at dt 0.5, 1.5
        // becomes 2.0 with state 1, and the next call sets state 3.
        if (LNG_Valve_Travel[v] <= Open_Limit) {
            LNG_Valve_Travel[v] += dt;
            LNG_Valve_State[v] = 1;
        } else {
            LNG_Valve_Open_Cmd[v] = 0;
            LNG_Valve_State[v] = 3;
        }
    } else if (LNG_Valve_Close_Cmd[v] != 0) {
        // A close command repeated on a closed valve is just cleared, without driving the travel
        // further down. The margin above zero absorbs rounding left by repeated subtraction.
        if (LNG_Valve_Travel[v] < Closed_Limit) {
            LNG_Valve_Close_Cmd[v] = 0;
            LNG_Valve_State[v] = 0;
        } else {
            LNG_Valve_Travel[v] -= dt;
            LNG_Valve_State[v] = 2;
        }
    }
}

} // namespace

void Valve_Is_Open(int16_t state, int16_t &flag)
{
    flag = state == 3 ? int16_t(-1) : int16_t(0);
}

bool LNG_Valve_Passing(int v)
{
    return v >= 0 && v <= 100 && LNG_Valve_State[v] >= 1;
}

bool Control_Air_Present()
{
    return STEAM_reals[Steam_Control_Air] > Least_Control_Air
           && LNG_Valve_Passing(Control_Air_Valve);
}

void Move_LNG_Valves()
{
    const float dt = LNG_Time_Step;
    for (int v = 0; v <= Last_Moving_LNG_Valve; ++v)
        Stroke(v, dt);

    const int16_t *s = LNG_Valve_State;
    Valve_Is_Open(s[Master_Gas_Valve], Master_Gas_Valve_Open);
    for (int b = 1; b <= 2; ++b)
        Valve_Is_Open(s[FG_Emergency_Valve[b]], FG_Emergency_Valve_Open[b]);
    for (int b = 1; b <= 2; ++b)
        Valve_Is_Open(s[Header_N2_Valve[b]], Header_N2_Valve_Open[b]);
    for (int i = 1; i <= 4; ++i)
        Valve_Is_Open(s[Burner_N2_Valve[i]], Burner_N2_Valve_Open[i]);
    for (int b = 1; b <= 2; ++b)
        Valve_Is_Open(s[Header_Vent_Valve[b]], Header_Vent_Valve_Open[b]);
    Valve_Is_Open(s[Main_N2_Supply_Valve], N2_Supply_Valve_Open);
    for (int i = 1; i <= 4; ++i)
        Valve_Is_Open(s[Burner_Shutoff_Valve[i]], Burner_Shutoff_Valve_Open[i]);
    for (int i = 1; i <= 4; ++i)
        Valve_Is_Open(s[Burner_Gas_Valve[i]], Burner_Gas_Valve_Open[i]);
}
