#include "LNGGasNetwork.h"

#include "LNGGuards.h"
#include "LNGMassLedger.h"
#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Kelvin_Offset = 273.2;
constexpr double Flow_Coefficient = 0.254; // kg/s per kPa across a fully open path
constexpr double Vent_Coefficient = 0.01 * Flow_Coefficient;
constexpr double Node_Loss = 0.05;         // kW per K to ambient
constexpr float Compression_Heat = 280;    // kW per kg/s compressed
constexpr float Gas_Heating_Value = 55823; // kJ/kg
constexpr int Steam_Heater_Pressure = 380; // STEAM_reals element: steam to the BOG heater
constexpr float Least_Heater_Steam = 6.9f;
constexpr int Heater_Steam_Valve = 57;
constexpr int Tanks = 4;

// The pass's time step; a step that is not positive and finite moves nothing.
bool Pass_Step(float &dt)
{
    dt = LNG_Time_Step;
    return dt > 0 && std::isfinite(dt);
}

// A straight line y = slope x + offset, recorded as the last interpolation.
float Line(float x, float slope, float offset)
{
    Interp_Slope = slope;
    Interp_Offset = offset;
    return slope * x + offset;
}

// Step of the mass: m += net x dt, held at Least_Node_Mass.
void Add_Node_Mass(int n, double net, float dt)
{
    const double next = Gas_Node_Mass[n] + net * dt;
    if (!std::isfinite(next))
        return;
    float mass = static_cast<float>(next);
    if (!(mass >= Least_Node_Mass)) {
        Node_Guard_Mass += double(Least_Node_Mass) - mass;
        mass = Least_Node_Mass;
    }
    Gas_Node_Mass[n] = mass;
}

void Book(double &ledger, double massFlow, float dt)
{
    const double mass = massFlow * dt;
    if (std::isfinite(mass))
        ledger += mass;
}

// One flow's share of a node's inflow term: (source temperature - T) x flow
// while the flow runs into the node. A flow running backwards leaves the node
// as an outflow and takes no part: counted as an inflow it would drive the
// node's temperature away from its source's, without bound once the flow
// exceeds the node's mass a step.
double Inflow(double source, double t, double flow)
{
    return flow > 0 ? (source - t) * flow : 0.0;
}

// The heat loss and inflow term from the node's temperature before its step.
void Set_Node_Terms(int n, double inflow)
{
    Set_If_Finite(Node_Heat_Loss, (Gas_Node_Temp[n] - Ambient_Temp) * Node_Loss);
    Set_If_Finite(Node_Inflow_Sum, inflow);
}

// The energy step with the node's heat input, then the gas law.
void Finish_Node(int n, float heat)
{
    Node_Energy_Step(heat, Node_Heat_Loss, Vapour_Cp, Node_Inflow_Sum, Gas_Node_Mass[n],
                     Gas_Node_Temp[n]);
    Divide_Into(Gas_Node_Pressure_Pa[n],
                Gas_Node_Mass[n] * Gas_Constant * 1000 * (Gas_Node_Temp[n] + Kelvin_Offset),
                Gas_Node_Volume[n]);
    Gas_Node_Pressure[n] = Gas_Node_Pressure_Pa[n] / 1000;
}

// Flow from node a to node b through a path of the given coefficient.
float Path_Flow(int a, int b, double coefficient)
{
    return static_cast<float>((Gas_Node_Pressure[a] - Gas_Node_Pressure[b]) * coefficient);
}

void Step_Compressor(int c)
{
    const int suction = 52 + c;   // 53, 54
    const int discharge = 54 + c; // 55, 56
    const float p3 = Gas_Node_Pressure[3];
    float &factor = LD_Factor[c];
    float &power = LD_Power[c];
    if (!LNG_Valve_Passing(suction) || !LNG_Valve_Passing(discharge)) {
        factor = 0;
        power = 0;
    } else if (LD_State[c] == 1 || LD_State[c] == 3) {
        // Running: full throughput up to 220 kPa discharge, none above 240.
        if (p3 <= 220.0f)
            factor = 2;
        else if (p3 > 240.0f)
            factor = 0;
        else
            factor = Line(p3, -0.1f, 24);
        power = Gas_Flow[c] * Compression_Heat;
    } else {
        // Stopped or on standby with open valves: the gas passes freely.
        factor = Path_Flow(1, 3, Flow_Coefficient);
        power = 0;
    }
    if (factor < 0) {
        factor = 0;
        power = 0;
    }
    Gas_Flow[c] = (BOG_Valve_Position[1] + BOG_Valve_Position[2]) * factor / 200;
}

// The compressors take no more from the vapour header in a pass than it
// holds above Least_Node_Mass: a running compressor's throughput follows its
// discharge pressure alone, and on an emptied header it would otherwise go on
// delivering gas that is nowhere, made up by the node's floor and heated by
// compression into the fuel-gas headers.
void Limit_Suction(float dt)
{
    const double drawn = (double(Gas_Flow[1]) + Gas_Flow[2]) * dt;
    const double held = double(Gas_Node_Mass[1]) - Least_Node_Mass;
    if (!(drawn > held) || !(drawn > 0))
        return;
    const double share = std::max(0.0, held) / drawn;
    for (int c = 1; c <= 2; ++c)
        Gas_Flow[c] = static_cast<float>(Gas_Flow[c] * share);
}

void Step_Header_Node(int n, int supply, float dt)
{
    const int vent = n == 5 ? 6 : 7;
    const int burnerA = n == 5 ? 8 : 9;
    const int burnerB = n == 5 ? 10 : 11;
    const float *f = Gas_Flow;
    Add_Node_Mass(n, double(f[supply]) - f[vent] - f[burnerA] - f[burnerB], dt);
    Book(Mass_To_Atmosphere, f[vent], dt);
    Book(Mass_To_Burners, double(f[burnerA]) + f[burnerB], dt);
    Set_Node_Terms(n, Inflow(Gas_Node_Temp[4], Gas_Node_Temp[n], f[supply]));
    Finish_Node(n, Gas_Node_Heat[n]);
}

} // namespace

void Node_Energy_Step(float heat, float loss, double cp, float inflow, float mass,
                      float &temperature)
{
    float rate = 0;
    Divide_Into(rate, (double(heat) - loss) / cp + inflow, mass);
    const float next = temperature + LNG_Time_Step * rate;
    if (std::isfinite(next))
        temperature = next;
}

float Vent_Flow(int v, float pressure)
{
    if (!LNG_Valve_Passing(v))
        return 0;
    return static_cast<float>((pressure - Atmos_Pressure) * Vent_Coefficient);
}

float Burner_Gas_Flow(int a, int b, float pressure)
{
    if (!LNG_Valve_Passing(a) || !LNG_Valve_Passing(b))
        return 0;
    return static_cast<float>((pressure - Atmos_Pressure) * Vent_Coefficient);
}

void Step_Vapour_Header()
{
    float dt = 0;
    if (!Pass_Step(dt))
        return;
    const float t = Gas_Node_Temp[1];
    Add_Node_Mass(1, Tank_Header_Flow_Total - Gas_Flow[1] - Gas_Flow[2], dt);
    double inflow = 0;
    for (int i = 0; i < Tanks; ++i)
        inflow += Inflow(Tank_Vapour_Temp[i], t, Tank_Header_Flow[i]);
    Set_Node_Terms(1, inflow);
    // The forcing vaporiser: full at -145 degrees C and below, off above -135.
    if (t > -135.0f)
        Vaporiser_Demand = 0;
    else if (t <= -145.0f)
        Vaporiser_Demand = 100;
    else
        Vaporiser_Demand = Line(t, -10, -1350);
    Gas_Node_Heat[1] = Vaporiser_Demand;
    Finish_Node(1, Gas_Node_Heat[1]);
}

void Step_LD_Compressors()
{
    float dt = 0;
    if (!Pass_Step(dt))
        return;
    Step_Compressor(1);
    Step_Compressor(2);
    Limit_Suction(dt);
}

void Step_Compressor_Discharge()
{
    float dt = 0;
    if (!Pass_Step(dt))
        return;
    const float t3 = Gas_Node_Temp[3];
    // The BOG heater: full at 15 degrees C and below, off above 25.
    if (t3 > 25.0f)
        Heater_Demand = 0;
    else if (t3 <= 15.0f)
        Heater_Demand = 100;
    else
        Heater_Demand = Line(t3, -10, 250);
    const bool steam = STEAM_reals[Steam_Heater_Pressure] > Least_Heater_Steam
                       && LNG_Valve_Passing(Heater_Steam_Valve);
    Heater_Duty = steam ? Heater_Demand * 5 : 0;

    const float *f = Gas_Flow;
    Add_Node_Mass(3, double(f[1]) + f[2] - f[3], dt);
    // The compressed gas enters at the suction temperature.
    Set_Node_Terms(3, Inflow(Gas_Node_Temp[1], t3, f[1]) + Inflow(Gas_Node_Temp[1], t3, f[2]));
    Gas_Node_Heat[3] = LD_Power[1] + LD_Power[2];
    Finish_Node(3, Heater_Duty + Gas_Node_Heat[3]);

    Gas_Flow[3] = LNG_Valve_Passing(Master_Gas_Valve) ? Path_Flow(3, 4, Flow_Coefficient / 2) : 0;
}

void Step_FG_Header()
{
    float dt = 0;
    if (!Pass_Step(dt))
        return;
    const float *f = Gas_Flow;
    Add_Node_Mass(4, double(f[3]) - f[4] - f[5] - f[12] - f[13], dt);
    Book(Mass_To_Atmosphere, double(f[12]) + f[13], dt);
    Set_Node_Terms(4, Inflow(Gas_Node_Temp[3], Gas_Node_Temp[4], f[3]));
    Finish_Node(4, Gas_Node_Heat[4]);
}

void Step_Boiler_Headers()
{
    float dt = 0;
    if (!Pass_Step(dt))
        return;
    const float p4 = Gas_Node_Pressure[4];
    const float p5 = Gas_Node_Pressure[5];
    const float p6 = Gas_Node_Pressure[6];
    Gas_Flow[4] = 0;
    if (LNG_Valve_Passing(FG_Emergency_Valve[1]))
        Gas_Flow[4] = static_cast<float>((p4 - p5) * (BOG_Valve_Position[1] * 0.01)
                                         * Flow_Coefficient / 4);
    Gas_Flow[5] = 0;
    if (LNG_Valve_Passing(FG_Emergency_Valve[2]))
        Gas_Flow[5] = static_cast<float>((p4 - p6) * (BOG_Valve_Position[2] * 0.01)
                                         * Flow_Coefficient / 4);
    Gas_Flow[6] = Vent_Flow(Header_Vent_Valve[1], p5);
    Gas_Flow[7] = Vent_Flow(Header_Vent_Valve[2], p6);
    for (int i = 1; i <= 4; ++i)
        Gas_Flow[Burner_Flow[i]] = Burner_Gas_Flow(Burner_Shutoff_Valve[i], Burner_Gas_Valve[i],
                                                   i <= 2 ? p5 : p6);
    Gas_Flow[12] = Vent_Flow(Main_Line_Vent_Valve[0], p4);
    Gas_Flow[13] = Vent_Flow(Main_Line_Vent_Valve[1], p4);
    Step_Header_Node(5, 4, dt);
    Step_Header_Node(6, 5, dt);
}

void Set_Burner_Gas_Heat()
{
    for (int i = 1; i <= 4; ++i)
        Burner_Gas_Heat[i] = Gas_Flame[i] != 0 ? Gas_Flow[Burner_Flow[i]] * Gas_Heating_Value : 0;
}
