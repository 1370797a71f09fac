#include "LNGModel.h"

#include "LNGState.h"
#include "ModelCycle.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float Trip_LEL = 50.0f;
constexpr float Alarm_LEL = 30.0f;

template <typename T, std::size_t N>
void Zero(T (&array)[N]) {
    std::fill(std::begin(array), std::end(array), T{});
}

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }

// Detector trips and alarms follow the readings; the leak settings that the
// steam model receives mirror the four readings.
void Update_Gas_Detection() {
    for (int i = 1; i <= 2; ++i) {
        Gas_Vent_Trip[i] = Flag(Gas_Vent_LEL[i] > Trip_LEL);
        Gas_Hood_Trip[i] = Flag(Gas_Hood_LEL[i] > Trip_LEL);
        Gas_Vent_Alarm[i] = Flag(Gas_Vent_LEL[i] > Alarm_LEL);
        Gas_Hood_Alarm[i] = Flag(Gas_Hood_LEL[i] > Alarm_LEL);
    }
    Gas_Leak_Setting[1] = Gas_Vent_LEL[1];
    Gas_Leak_Setting[2] = Gas_Vent_LEL[2];
    Gas_Leak_Setting[3] = Gas_Hood_LEL[1];
    Gas_Leak_Setting[4] = Gas_Hood_LEL[2];
}

// The valve travel logic: an open or close command moves the valve and is
// then cleared; travel runs 0..2.0 at one unit a second (0.5 a step).
void Move_Valves() {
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

} // namespace

void Init_LNG_Model() {
    Zero(LNG_Valve_State);
    Zero(LNG_Valve_Travel);
    Zero(LNG_Valve_Open_Cmd);
    Zero(LNG_Valve_Close_Cmd);
    Zero(LD_State);
    Zero(Gas_Flow);
    Zero(Burner_Gas_Heat);
    Zero(Dump_Steam_Flow);
    Zero(Gas_Leak_Setting);
    Atmos_Pressure = 101.325;
    for (int node = 1; node <= 6; ++node) {
        Gas_Node_Pressure[node] = float(Atmos_Pressure);
        Gas_Node_Temp[node] = 20.0f;
    }
    for (int boiler = 1; boiler <= 2; ++boiler) {
        Firing_Mode[boiler] = 1;
        Firing_Mode_Selected[boiler] = 1;
    }
    Update_Gas_Detection();
}

void Run_LNG_Model() {
    Move_Valves();
    Update_Gas_Detection();
}

void Run_LNG_Controls() {}

void Load_LNG_Snap(int16_t) {}

void Take_LNG_Snap(int16_t) {}

void Fill_LNG_VARS(float *lngVars) {
    const float values[13] = {Gas_Flow[4],        Gas_Flow[5],        Burner_Gas_Heat[1],
                              Burner_Gas_Heat[2], Burner_Gas_Heat[3], Burner_Gas_Heat[4],
                              Dump_Steam_Flow[1], Dump_Steam_Flow[2], Gas_Leak_Setting[1],
                              Gas_Leak_Setting[2], Gas_Leak_Setting[3], Gas_Leak_Setting[4],
                              float(LNG_Valve_State[65])};
    std::copy(std::begin(values), std::end(values), lngVars + 1);
}

void Install_LNG_Cycle_Hooks() {
    auto &hooks = Cycle_Hooks();
    hooks.Run_LNG_Model = Run_LNG_Model;
    hooks.Fill_LNG_VARS = Fill_LNG_VARS;
    hooks.Load_LNG_Snap = Load_LNG_Snap;
    hooks.Take_LNG_Snap = Take_LNG_Snap;
}
