/*
 * Turns plant readings into latched trip causes, and the causes into trip flags, close commands
 * and compressor states. Check_Gas_Flame_Out decides which burners still count as lit, which the
 * boiler trips need before they judge header pressure. Those trips set Boiler_Gas_Trip, which
 * FG_Trip_Step reads for its seventh cause. The valves themselves move only when Move_LNG_Valves
 * works off the commands left here.
 */
#include "LNGTrips.h"

#include "LNGGasNetwork.h"
#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

#include <algorithm>

namespace {

// Limits, single as the values they are compared with.
constexpr float Least_Flame_Flow = 0.0045f;    // kg/s
constexpr float Least_BOG_Temp = 0.8f;         // degrees C at node 3
constexpr float Least_Header_Pressure = 110.0f; // kPa with a gas flame
constexpr float Most_Header_Pressure = 260.0f;
constexpr float Most_Discharge_Pressure = 242.0f;
constexpr float Least_Suction_Pressure = 102.0f;
constexpr float Standby_Start_Pressure = 150.0f;

// The master fuel-gas trip's causes that count towards FG_Trip.
constexpr int First_FG_Cause = 1;
constexpr int Last_FG_Cause = 8;

constexpr int Vapour_Header = 1;
constexpr int Compressor_Discharge = 3;

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }
bool Set(int16_t flag) { return flag != 0; }
// States 1 and 2 count as well, so a vent or purge valve trips as soon as it starts to open.
bool Not_Closed(int v) { return LNG_Valve_State[v] > 0; }
void Latch(int16_t &cause, bool condition)
{
    if (condition)
        cause = -1;
}

// One boiler's inputs and the valves its trip closes.
struct Boiler {
    int16_t *cause;       // causes 1..4
    int burners[2];
    int header_node;
    int model_trips[4];   // STEAM_logicals, inputs 5..8
};

// Element 0 has a null cause pointer, so the boiler number must be 1 or 2.
const Boiler Boilers[3] = {
    {},
    {Stbd_Gas_Trip_Cause, {1, 2}, 5, {45, 46, 47, 49}},
    {Port_Gas_Trip_Cause, {3, 4}, 6, {52, 53, 54, 56}},
};

void Boiler_Gas_Trip_Step(int b)
{
    const Boiler &boiler = Boilers[b];
    int16_t *cause = boiler.cause;
    const bool flame = Set(Gas_Flame[boiler.burners[0]]) || Set(Gas_Flame[boiler.burners[1]]);
    // Header pressure is judged only while a burner is lit, so an empty header before light-off
    // latches nothing. A cause latched at, say, 105 kPa stays after the flame has gone.
    if (flame) {
        const float p = Gas_Node_Pressure[boiler.header_node];
        Latch(cause[1], p < Least_Header_Pressure);
        Latch(cause[2], p > Most_Header_Pressure);
    }
    Latch(cause[4], Not_Closed(Header_Vent_Valve[b]));

    bool tripped = std::any_of(cause + 1, cause + 5, Set);
    // These inputs are not latched here: once they drop, they no longer hold the trip, whereas a
    // cause in the array does.
    for (int n : boiler.model_trips)
        tripped = tripped || STEAM_logicals[n] != 0;
    Boiler_Gas_Trip[b] = Flag(tripped);
    if (!tripped)
        return;
    LNG_Valve_Close_Cmd[FG_Emergency_Valve[b]] = -1;
    for (int i : boiler.burners) {
        LNG_Valve_Close_Cmd[Burner_Shutoff_Valve[i]] = -1;
        LNG_Valve_Close_Cmd[Burner_Gas_Valve[i]] = -1;
        Burner_Gas_Start[i] = 0;
    }
}

bool Running(int c) { return LD_State[c] == 1 || LD_State[c] == 3; }

} // namespace

void Check_Gas_Flame_Out()
{
    for (int i = 1; i <= 4; ++i) {
        if (Gas_Flow[Burner_Flow[i]] < Least_Flame_Flow)
            Gas_Flame[i] = 0;
    }
}

void FG_Trip_Step()
{
    int16_t *cause = FG_Trip_Cause;
    Latch(cause[2], Not_Closed(Main_Line_N2_Valve));
    Latch(cause[3], Set(Gas_Vent_Trip[1]) || Set(Gas_Vent_Trip[2]) || Set(Gas_Hood_Trip[1])
                        || Set(Gas_Hood_Trip[2]));
    Latch(cause[4], Gas_Node_Temp[Compressor_Discharge] < Least_BOG_Temp);
    // One stopped fan of a pair is enough here, whereas cause 7 needs both boilers tripped.
    Latch(cause[5], !Set(Vent_Fan_Running[1]) || !Set(Vent_Fan_Running[2]));
    Latch(cause[6], !Set(Hood_Fan_Running[1]) || !Set(Hood_Fan_Running[2]));
    Latch(cause[7], Set(Boiler_Gas_Trip[1]) && Set(Boiler_Gas_Trip[2]));

    const bool tripped = std::any_of(cause + First_FG_Cause, cause + Last_FG_Cause + 1, Set);
    FG_Trip = Flag(tripped);
    if (tripped)
        LNG_Valve_Close_Cmd[Master_Gas_Valve] = -1;
}

void Stbd_Gas_Trip_Step() { Boiler_Gas_Trip_Step(1); }

void Port_Gas_Trip_Step() { Boiler_Gas_Trip_Step(2); }

void LD_Compressor_Trip_Step()
{
    const bool high = Gas_Node_Pressure[Compressor_Discharge] > Most_Discharge_Pressure;
    const bool low = Gas_Node_Pressure[Vapour_Header] < Least_Suction_Pressure;
    for (int c = 1; c <= 2; ++c) {
        // A stopped or standby compressor may have its valves closed without latching a trip.
        if (!Running(c))
            continue;
        const int suction = 52 + c;   // 53, 54
        const int discharge = 54 + c; // 55, 56
        Latch(LD_HP_Trip[c], high || LNG_Valve_State[discharge] == 0);
        Latch(LD_LP_Trip[c], low || LNG_Valve_State[suction] == 0);
    }
    // Trips come before the standby start. A compressor on standby with a latched trip goes from 2
    // to 0, so it fails the next test even at 140 kPa and has lost its standby. Two healthy ones
    // on standby both start in the same step, since the pressure does not change here.
    for (int c = 1; c <= 2; ++c) {
        if (Set(LD_LP_Trip[c]) || Set(LD_HP_Trip[c]))
            LD_State[c] = 0;
        if (LD_State[c] == 2
            && Gas_Node_Pressure[Compressor_Discharge] < Standby_Start_Pressure)
            LD_State[c] = 1;
    }
}
