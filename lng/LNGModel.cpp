/*
 * Runs the LNG plant's model step: permissives and valve travel, then light-off, automation and
 * trips, then the clock and the mass and heat balances, and last what depends on their result. The
 * parts meet in shared plant state, so the order of calls decides whether one sees this step's
 * values or the last step's. Init_LNG_Model has to run before the first step, as it sets the time
 * step and the gas constants. Purge sequences and flow controllers run apart, in the faster
 * Run_LNG_Controls.
 */
#include "LNGModel.h"

#include "LNGBurnerAutomation.h"
#include "LNGFlowControllers.h"
#include "LNGGasDetection.h"
#include "LNGGasNetwork.h"
#include "LNGGuards.h"
#include "LNGLightOff.h"
#include "LNGMassLedger.h"
#include "LNGPurges.h"
#include "LNGState.h"
#include "LNGSteamDump.h"
#include "LNGTanks.h"
#include "LNGTrips.h"
#include "LNGValves.h"
#include "ModelCycle.h"
#include "PlantArrays.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int16_t Cold_Snapshot = 30;
constexpr double Kelvin_Offset = 273.2;
constexpr double Cold_Cargo_Temp = -160.5;
constexpr float Stepped_Node_Volume = 20;
constexpr int Steam_Ambient_Temp = 57; // STEAM_reals element

void Advance_Clock(int seconds)
{
    Sim_Date_Time = LNG_Zoneless(Sim_Date_Time).addSecs(seconds);
}

// Step 10: the simulated clock and the balance passes of this step.
void Step_Clock()
{
    // Each clock advance must equal passes x LNG_Time_Step: 1000 x 0.5 s = 500 s, 100 x 0.5 s = 50
    // s. Changing the time step or a count means changing these literals too.
    switch (Fast_Time_Mode) {
    case 2:
        LNG_Loop_Count = 1000;
        Advance_Clock(500);
        break;
    case 1:
        LNG_Loop_Count = 100;
        Advance_Clock(50);
        break;
    case 0:
        LNG_Loop_Count = 1;
        Sim_Clock_Accumulator += LNG_Time_Step;
        // Two steps of 0.5 s add up to 1.0, so the clock moves one second at every second step;
        // the limit just under 1 leaves room for rounding.
        if (Sim_Clock_Accumulator > 0.99) {
            Sim_Clock_Accumulator = 0;
            Advance_Clock(1);
        }
        break;
    default: // the count in force stays, and the clock stands
        break;
    }
}

// Step 11: only the balances run faster in fast time.
void Balance_Pass()
{
    Book_Tank_Vents();
    Step_Cargo_Tanks();
    Step_Vapour_Header();
    Step_LD_Compressors();
    Step_Compressor_Discharge();
    Step_FG_Header();
    Step_Boiler_Headers();
}

} // namespace

void Init_LNG_Model()
{
    // Loaded first, so that the settings below override what the snapshot brought.
    Load_LNG_Snap(Cold_Snapshot);
    LNG_Loop_Count = 1;
    Fast_Time_Mode = 0;
    std::fill(std::begin(LNG_Valve_State), std::end(LNG_Valve_State), int16_t(0));
    std::fill(std::begin(LNG_Valve_Open_Cmd), std::end(LNG_Valve_Open_Cmd), int16_t(0));
    std::fill(std::begin(LNG_Valve_Close_Cmd), std::end(LNG_Valve_Close_Cmd), int16_t(0));
    std::fill(std::begin(LNG_Valve_Travel), std::end(LNG_Valve_Travel), 0.0f);
    LNG_Time_Step = 0.5f;
    LNG_Cp = 3.481;
    Vapour_Cp = 2.207;
    Latent_Heat = 510;
    Gas_Constant = 0.5196;
    Ambient_Temp = 20;
    Atmos_Pressure = 101.325;
    Set_Tank_Temperature(Cold_Cargo_Temp);
    for (int n = 1; n <= 10; ++n) {
        Gas_Node_Temp[n] = static_cast<float>(Ambient_Temp);
        Gas_Node_Pressure[n] = static_cast<float>(Atmos_Pressure);
        Gas_Node_Pressure_Pa[n] = static_cast<float>(Atmos_Pressure * 1000);
    }
    // Needs Gas_Constant and the node temperatures and Pa pressures set above. Nodes 7 to 10 get
    // no volume or mass here.
    for (int16_t n = 1; n <= 6; ++n)
        Init_Gas_Node(Stepped_Node_Volume, n);
}

void Init_Gas_Node(float volume, int16_t n)
{
    if (n < 0 || n > 10)
        return;
    const double r = Gas_Constant;
    const double kelvin = Gas_Node_Temp[n] + Kelvin_Offset;
    Gas_Node_Volume[n] = volume;
    // At 20 m3, 20 degrees C and 101325 Pa: 101325 x 20 / (293.2 x 519.6), about 13.3 kg. The
    // factor 1000 turns kJ into J.
    Divide_Into(Gas_Node_Mass[n], double(Gas_Node_Pressure_Pa[n]) * volume, kelvin * r * 1000);
    // Pressure and then temperature are derived again from the rounded mass, so that the stored
    // values agree by the gas law. With a zero volume the mass becomes 0, while the Pa pressure
    // and the kelvin temperature keep their values.
    Divide_Into(Gas_Node_Pressure_Pa[n], Gas_Node_Mass[n] * r * 1000 * kelvin, volume);
    Gas_Node_Pressure[n] = Gas_Node_Pressure_Pa[n] / 1000;
    Divide_Into(Gas_Node_Temp_K[n], double(Gas_Node_Pressure_Pa[n]) * volume,
                Gas_Node_Mass[n] * r * 1000);
    Gas_Node_Temp[n] = static_cast<float>(Gas_Node_Temp_K[n] - Kelvin_Offset);
}

void Run_LNG_Model()
{
    // From the first step on the steam model's ambient temperature replaces the 20 degrees C of
    // the reset.
    Ambient_Temp = STEAM_reals[Steam_Ambient_Temp];
    Update_Start_Permissives();
    Update_Purge_Permissives();
    Move_LNG_Valves();
    Burner_Light_Off();
    Burner_Auto_Step();
    Start_Auto_Purges();
    Check_Gas_Flame_Out();
    FG_Trip_Step();
    Stbd_Gas_Trip_Step();
    Port_Gas_Trip_Step();
    Steam_Dump_Step();
    Gas_Detection_Step();
    // Must come before the loop below, because it sets the number of passes.
    Step_Clock();
    const int passes = LNG_Loop_Count;
    for (int pass = 0; pass < passes; ++pass)
        Balance_Pass();
    LD_Compressor_Trip_Step();
    Tank_Vent_Control();
    Set_Burner_Gas_Heat();
}

void Run_LNG_Controls()
{
    Run_Purge_Sequences();
    for (int k = 1; k <= 2; ++k) {
        BOG_Flow_Controller(k);
        BOG_Valve_Lag(k);
    }
}

void Fill_LNG_VARS(float *lngVars)
{
    // The copy starts at element 1, so lngVars needs room for at least 14 elements.
    const float values[13] = {Gas_Flow[4],        Gas_Flow[5],        Burner_Gas_Heat[1],
                              Burner_Gas_Heat[2], Burner_Gas_Heat[3], Burner_Gas_Heat[4],
                              Dump_Steam_Flow[1], Dump_Steam_Flow[2], Gas_Leak_Setting[1],
                              Gas_Leak_Setting[2], Gas_Leak_Setting[3], Gas_Leak_Setting[4],
                              float(LNG_Valve_State[65])};
    std::copy(std::begin(values), std::end(values), lngVars + 1);
}

void Install_LNG_Cycle_Hooks()
{
    auto &hooks = Cycle_Hooks();
    hooks.Run_LNG_Model = Run_LNG_Model;
    hooks.Fill_LNG_VARS = Fill_LNG_VARS;
    hooks.Load_LNG_Snap = Load_LNG_Snap;
    hooks.Take_LNG_Snap = Take_LNG_Snap;
}
