#include "LNGTanks.h"

#include "LNGGuards.h"
#include "LNGState.h"
#include "MethaneSVP.h"

#include <algorithm>
#include <cmath>

// The pass divides by the liquid heat capacity and mass, the vapour volume and
// mass, none of which it trusts (LNGGuards.h). A tank with 1 kg of liquid or
// less neither boils nor warms, and its vapour never falls below 1 g.

namespace {

constexpr double Kelvin_Offset = 273.2;
constexpr double Heat_Leak = 0.715;          // kW per K between ambient and liquid
constexpr double Boil_Off_Rate = 2;          // kg/s per kPa below saturation
constexpr double Flow_Coefficient = 0.254;   // kg/s per kPa across an open valve
constexpr double Relief_Open_Gauge = 23;     // kPa
constexpr double Relief_Close_Gauge = 20;    // kPa
constexpr double Full_Liquid_Mass = 14662500;
constexpr double Full_Vapour_Volume = 690;
constexpr double Least_Liquid_Mass = 1;      // kg: at or below it the tank is dry
constexpr double Least_Vapour_Mass = 0.001;  // kg
constexpr int Vapour_Main_Valve = 60;
constexpr int First_Tank_Vapour_Valve = 40;
constexpr int First_Relief_Valve = 61;
constexpr int Tanks = 4;

bool Passing(int valve) { return LNG_Valve_State[valve] >= 1; }

// Pressure from the gas law at the liquid temperature, and the vapour
// temperature back from it.
void Apply_Gas_Law(int i)
{
    const double r = Gas_Constant;
    Divide_Into(Tank_Pressure_Pa[i],
                r * Tank_Vapour_Mass[i] * 1000 * (Tank_Liquid_Temp[i] + Kelvin_Offset),
                Tank_Vapour_Volume[i]);
    Tank_Pressure[i] = Tank_Pressure_Pa[i] / 1000;
    Divide_Into(Tank_Vapour_Temp_K[i], Tank_Vapour_Volume[i] * Tank_Pressure_Pa[i],
                r * Tank_Vapour_Mass[i] * 1000);
    Set_If_Finite(Tank_Vapour_Temp[i], Tank_Vapour_Temp_K[i] - Kelvin_Offset);
}

// Step 2: the liquid warms or cools by its heat balance, at a rate taken at
// single precision.
void Warm_Liquid(int i, double dt)
{
    if (!(Tank_Liquid_Mass[i] > Least_Liquid_Mass) || !(LNG_Cp > 0))
        return;
    float rate = 0; // K/s; stays 0 when the quotient is not finite
    Divide_Into(rate, (Tank_Heat_In[i] - Tank_Boil_Off_Heat[i]) / LNG_Cp, Tank_Liquid_Mass[i]);
    Set_If_Finite(Tank_Liquid_Temp[i], Tank_Liquid_Temp[i] + dt * rate);
}

// Step 4: evaporation, never more than the liquid there is, and condensation,
// never below the least vapour mass.
double Boil_Off(int i, double dt)
{
    if (!(Tank_Liquid_Mass[i] > Least_Liquid_Mass))
        return 0;
    double boil = 0;
    Set_If_Finite(boil, (Tank_SVP[i] * 100 - Tank_Pressure[i]) * Boil_Off_Rate);
    const double most = Tank_Liquid_Mass[i] / dt;
    const double least = -std::max(0.0, Tank_Vapour_Mass[i] - Least_Vapour_Mass) / dt;
    return std::clamp(boil, std::min(least, 0.0), std::max(most, 0.0));
}

void Step_Tank(int i, double dt)
{
    Set_If_Finite(Tank_Heat_In[i], (Ambient_Temp - Tank_Liquid_Temp[i]) * Heat_Leak);
    Warm_Liquid(i, dt);
    Set_If_Finite(Tank_SVP[i], Methane_SVP(Tank_Liquid_Temp[i]));
    Tank_Boil_Off[i] = Boil_Off(i, dt);
    Set_If_Finite(Tank_Boil_Off_Heat[i], Latent_Heat * Tank_Boil_Off[i]);

    double vapour = Tank_Vapour_Mass[i];
    Set_If_Finite(vapour,
                  vapour + (Tank_Boil_Off[i] - Tank_Header_Flow[i] - Tank_Vent_Flow[i]) * dt);
    if (!(vapour >= Least_Vapour_Mass)) {
        if (std::isfinite(vapour))
            Tank_Guard_Mass += Least_Vapour_Mass - vapour;
        vapour = Least_Vapour_Mass;
    }
    Tank_Vapour_Mass[i] = vapour;
    Set_If_Finite(Tank_Liquid_Mass[i], Tank_Liquid_Mass[i] - dt * Tank_Boil_Off[i]);

    Apply_Gas_Law(i);

    // A vent valve that is opening or closing vents at the full rate, as when open.
    Tank_Vent_Flow[i] = 0;
    if (Passing(First_Relief_Valve + i))
        Set_If_Finite(Tank_Vent_Flow[i], (Tank_Pressure[i] - Atmos_Pressure) * Flow_Coefficient);
    // Backwards (negative) while the vapour header stands higher.
    Tank_Header_Flow[i] = 0;
    if (Passing(First_Tank_Vapour_Valve + i) && Passing(Vapour_Main_Valve))
        Set_If_Finite(Tank_Header_Flow[i],
                      (Tank_Pressure[i] - Gas_Node_Pressure[1]) * Flow_Coefficient / 2);
}

} // namespace

void Step_Cargo_Tanks()
{
    const double dt = LNG_Time_Step;
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    double total = 0;
    for (int i = 0; i < Tanks; ++i) {
        Step_Tank(i, dt);
        total += Tank_Header_Flow[i];
    }
    Tank_Header_Flow_Total = total;
}

void Tank_Vent_Control()
{
    for (int i = 0; i < Tanks; ++i) {
        const double gauge = Tank_Pressure[i] - Atmos_Pressure;
        const int valve = First_Relief_Valve + i;
        if (gauge > Relief_Open_Gauge)
            LNG_Valve_Open_Cmd[valve] = -1;
        if (LNG_Valve_State[valve] == 3 && gauge < Relief_Close_Gauge)
            LNG_Valve_Close_Cmd[valve] = -1;
    }
}

void Set_Tank_Temperature(double temperature)
{
    if (!std::isfinite(temperature))
        return;
    const double svp = Methane_SVP(temperature);
    for (int i = 0; i < Tanks; ++i) {
        Tank_Liquid_Temp[i] = temperature;
        Tank_SVP[i] = svp;
        Tank_Liquid_Mass[i] = Full_Liquid_Mass;
        Tank_Vapour_Volume[i] = Full_Vapour_Volume;
        Divide_Into(Tank_Vapour_Mass[i], svp * 100000 * Full_Vapour_Volume,
                    (temperature + Kelvin_Offset) * Gas_Constant * 1000);
        Apply_Gas_Law(i);
    }
}

void Take_Carried_Tank(int i, double liquidTemp, double liquidMass, double vapourMass,
                       double boilOff, double headerFlow)
{
    if (i < 0 || i >= Tanks)
        return;
    for (double v : {liquidTemp, liquidMass, vapourMass, boilOff, headerFlow}) {
        if (!std::isfinite(v))
            return;
    }
    Tank_Liquid_Temp[i] = liquidTemp;
    Tank_Liquid_Mass[i] = liquidMass;
    Tank_Vapour_Mass[i] = vapourMass;
    Tank_Boil_Off[i] = boilOff;
    Tank_Header_Flow[i] = headerFlow;
    Set_If_Finite(Tank_SVP[i], Methane_SVP(liquidTemp));
    Set_If_Finite(Tank_Heat_In[i], (Ambient_Temp - liquidTemp) * Heat_Leak);
    Apply_Gas_Law(i);
}
