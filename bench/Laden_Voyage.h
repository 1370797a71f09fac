#pragma once
// The LNG plant on a laden voyage burning boil-off gas in all four burners,
// made from the shipped cold state by the host's own steps: shared by the
// LNG benchmarks and by the panel benchmarks and pictures that want the
// plant at work. Slot 30 is read from the folders in force (a scratch
// installation or a test's temporary copy of data/).
#include "LNGModel.h"
#include "LNGState.h"
#include "PlantArrays.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

// The plant from slot 30, the ambient at 20 degrees C, in that fast time.
inline void LNG_Cold_Start(int16_t fastTime)
{
    Init_LNG_Model();
    STEAM_reals[57] = 20;
    Fast_Time_Mode = fastTime;
}

// Half a second of the host: five control calls, one model step.
inline void LNG_Half_Second()
{
    for (int call = 0; call < 5; ++call)
        Run_LNG_Controls();
    Run_LNG_Model();
}

// The laden voyage of the scenarios: the steam side at sea, gas from the
// tanks through LD compressor 1 (2 started from standby) and the heater to
// both boilers, the lines purged, both flow controllers in AUTO at 0.5 kg/s,
// the burner management in AUTO on DUAL lighting all four gas burners, then
// twenty minutes to settle.
inline void Laden_Voyage(int16_t fastTime)
{
    LNG_Cold_Start(0);
    const std::pair<int, float> reals[] = {{57, 20},    {322, 1.4f},  {326, 30},  {380, 10.34f},
                                           {381, 60.2f}, {3, 0.065f}, {193, 62},  {194, 62},
                                           {535, 190},  {536, 188},   {279, 188}, {281, 184}};
    for (const auto &[n, v] : reals)
        STEAM_reals[n] = v;
    STEAM_integers[37] = STEAM_integers[38] = 2;
    for (int n = 1; n <= 4; ++n)
        STEAM_logicals[n] = 255;
    Derive_FO_Flame();
    State_String[467] = '1';
    auto open = [](std::initializer_list<int> valves) {
        for (int v : valves) {
            LNG_Valve_State[v] = 3;
            LNG_Valve_Travel[v] = 2.0f;
        }
    };
    open({40, 41, 42, 43, 60, 53, 54, 55, 56, 57, 17, 13, 14});
    for (int b = 1; b <= 2; ++b)
        Vent_Fan_Running[b] = Hood_Fan_Running[b] = -1;
    for (int i = 1; i <= 4; ++i)
        Burner_Purged[i] = -1;
    // The vapour header fills before a compressor draws on it.
    for (int half = 0; half < 20; ++half)
        LNG_Half_Second();
    LD_State[1] = 3;
    LD_State[2] = 2;
    open({3, 21, 19});
    for (int b = 1; b <= 2; ++b) {
        BOG_Auto[b] = -1;
        BOG_Setpoint[b] = 0.5f;
        Burner_Auto_Mode[b] = -1;
        Firing_Mode_Selected[b] = 2;
    }
    for (int half = 0; half < 20 * 120; ++half)
        LNG_Half_Second();
    if (!(Gas_Flame[1] && Gas_Flame[2] && Gas_Flame[3] && Gas_Flame[4]) || FG_Trip)
        std::fprintf(stderr, "the voyage is not burning gas in all four burners\n");
    Fast_Time_Mode = fastTime;
}
