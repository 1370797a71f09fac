#include "LNGFlowControllers.h"

#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

#include <algorithm>

namespace {

// The steam model's values of the boilers (element 0 unused).
constexpr int Master_Demand[3] = {0, 535, 536};   // STEAM_reals, 0..255
constexpr int Oil_Demand[3] = {0, 279, 281};      // STEAM_reals, 0..255
constexpr int Oil_Controller_Mode[3] = {0, 37, 38}; // STEAM_integers
constexpr float Full_Scale = 255.0f;
constexpr float Non_Dual_Cap = 0.55f;
constexpr int16_t Dual_Firing = 2;

constexpr float Gain = 2.0f;
constexpr float Reset = 1.5f;        // repeats a second
constexpr float Derivative = 0.0f;
constexpr float Control_Step = 0.1f; // s, the 100 ms controls
constexpr float Valve_Time_Constant = 5.0f;
constexpr double Lag_Step = 0.1;     // s, in double as the position's sum

// Held to 0..100; a value that is not a number to 0.
float Limit_Output(float value)
{
    if (value > 100.0f)
        return 100.0f;
    if (!(value >= 0.0f))
        return 0.0f;
    return value;
}

float Auto_Demand(int k)
{
    float demand = STEAM_reals[Master_Demand[k]];
    const int16_t oilMode = STEAM_integers[Oil_Controller_Mode[k]];
    if (oilMode == 1 || oilMode == 3)
        demand -= STEAM_reals[Oil_Demand[k]];
    return demand / Full_Scale;
}

} // namespace

void PID_Sub(float input, float measurement, float &lastMeasurement, float &integral,
             float gain, float reset, float derivative, bool autoMode, float dt,
             float &output)
{
    if (!autoMode) {
        output = Limit_Output(input);
        lastMeasurement = measurement;
        integral = output;
        return;
    }
    // Each step is stored in a float so that no intermediate keeps more
    // precision than a single.
    const float change = measurement - lastMeasurement;
    const float rate = change * derivative / dt;
    const float effective = measurement + rate;
    lastMeasurement = measurement;
    const float error = input - effective;
    const float proportional = error * gain;
    output = Limit_Output(proportional + integral);
    const float gap = output - integral;
    const float repeat = gap * reset;
    integral += repeat * dt;
}

void BOG_Flow_Controller(int k)
{
    if (k < 1 || k > 2)
        return;
    if (BOG_Auto[k] != 0) {
        const float cap = Firing_Mode[k] == Dual_Firing ? BOG_Setpoint[k] : Non_Dual_Cap;
        BOG_PID_Input[k] = std::min(Auto_Demand(k), cap);
    } else {
        BOG_PID_Input[k] = BOG_Manual_Output[k];
    }
    PID_Sub(BOG_PID_Input[k] * 100.0f, Gas_Flow[3 + k] * 100.0f, BOG_PID_Last_PV[k],
            BOG_PID_Integral[k], Gain, Reset, Derivative, BOG_Auto[k] != 0, Control_Step,
            BOG_PID_Output[k]);
}

void BOG_Valve_Lag(int k)
{
    if (k < 1 || k > 2)
        return;
    const int first = 2 * k - 1; // the boiler's burners: first, first + 1
    if (Burner_Gas_Start[first] != 0 || Burner_Gas_Start[first + 1] != 0
        || Header_Purge_Active[k] != 0)
        return;
    float &position = BOG_Valve_Position[k];
    const float target = Control_Air_Present() ? BOG_PID_Output[k] : 0.0f;
    const float quotient = (target - position) / Valve_Time_Constant;
    position = static_cast<float>(position + quotient * Lag_Step);
}
