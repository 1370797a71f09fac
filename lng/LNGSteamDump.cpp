#include "LNGSteamDump.h"

#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

namespace {

// STEAM_reals elements.
constexpr int Desuperheated_Pressure = 381; // bar
constexpr int Condenser_Pressure = 3;       // bar
constexpr int Sea_Water_Outlet = 326;       // degrees C
constexpr int Dump_Control_Air = 322;       // bar

constexpr int Dump_Valve[3] = {-1, 11, 12};
constexpr int Companion_Valve[3] = {-1, 15, 16}; // commanded with the dump valve
constexpr int Dump_Air_Valve = 13;

// Thresholds, single as the model's values. Dump valve n opens above
// Opening_Pressure(n) and is fully open 1 bar higher.
constexpr float Opening_Pressure[3] = {0, 62.0f, 63.0f};
constexpr float Pressure_Span = 1.0f;
constexpr float Most_Sea_Water_Out = 70.0f;
constexpr float Most_Condenser_Pressure = 0.2f;
constexpr float Least_Control_Air = 1.0f;
constexpr int16_t FO = 1;

void Command(int v, bool open)
{
    if (open)
        LNG_Valve_Open_Cmd[v] = -1;
    else
        LNG_Valve_Close_Cmd[v] = -1;
}

bool Permitted()
{
    return (Firing_Mode[1] != FO || Firing_Mode[2] != FO)
           && STEAM_reals[Sea_Water_Outlet] <= Most_Sea_Water_Out
           && STEAM_reals[Condenser_Pressure] <= Most_Condenser_Pressure;
}

// Position of dump valve n at pressure p, %: the straight line through
// (opening, 0) and (opening + span, 100) between them.
float Position(int n, float p)
{
    const float low = Opening_Pressure[n];
    const float high = low + Pressure_Span;
    if (p > high)
        return 100.0f;
    if (p <= low)
        return 0.0f;
    Interp_Slope = 100.0f / (high - low);
    Interp_Offset = 100.0f - Interp_Slope * high;
    return Interp_Slope * p + Interp_Offset;
}

} // namespace

void Steam_Dump_Step()
{
    const float p = STEAM_reals[Desuperheated_Pressure];
    const bool permitted = Permitted();
    Dump_Enabled = permitted ? int16_t(-1) : int16_t(0);
    for (int n = 1; n <= 2; ++n) {
        const bool open = permitted && p > Opening_Pressure[n];
        Command(Dump_Valve[n], open);
        Command(Companion_Valve[n], open);
    }

    const bool positioned = STEAM_reals[Dump_Control_Air] > Least_Control_Air
                            && LNG_Valve_State[Dump_Air_Valve] > 0 && permitted;
    for (int n = 1; n <= 2; ++n) {
        Dump_Valve_Position[n] = positioned ? Position(n, p) : 0.0f;
        Dump_Steam_Flow[n] = LNG_Valve_State[Dump_Valve[n]] > 0
                                 ? (p - STEAM_reals[Condenser_Pressure]) / 60.0f * 15.0f
                                       * Dump_Valve_Position[n] * 0.01f
                                 : 0.0f;
    }
}
