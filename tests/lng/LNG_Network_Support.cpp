/*
 * Starts the plant from its cold state with the few outside values it needs, and clears those
 * again afterwards. Tests then place valves directly through Put and ask Network_Sound whether the
 * stepped state still holds usable numbers. Plant, steam and ledger are shared globals, so
 * tear-down matters to the next test.
 */
#include "LNG_Network_Support.h"

#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "PlantArrays.h"

#include <cmath>

void LNG_Plant_Test::SetUp()
{
    LNG_Store_Test::SetUp();
    Init_LNG_Model();
    STEAM_reals[57] = 20;
    State_String[Fans_Supply_Item - 1] = '1';
    // Comes after the model is initialised, so the books open on the finished cold start.
    Reset_LNG_Ledger();
}

void LNG_Plant_Test::TearDown()
{
    // SetUp writes only 57; 322 and 380 are cleared for the derived fixtures and tests that set
    // them.
    for (int n : {57, 322, 380})
        STEAM_reals[n] = 0;
    State_String[Fans_Supply_Item - 1] = '\0';
    Reset_LNG_Ledger();
    LNG_Store_Test::TearDown();
}

namespace {
void Put(std::initializer_list<int> valves, int16_t state, float travel)
{
    for (int v : valves) {
        LNG_Valve_State[v] = state;
        LNG_Valve_Travel[v] = travel;
        // A command left pending could move the valve off its end position at the next step.
        LNG_Valve_Open_Cmd[v] = LNG_Valve_Close_Cmd[v] = 0;
    }
}
} // namespace

void Put_Open(std::initializer_list<int> valves) { Put(valves, 3, 2.0f); }
void Put_Closed(std::initializer_list<int> valves) { Put(valves, 0, 0.0f); }

::testing::AssertionResult Network_Sound()
{
    // The first bad value ends the check, and the message names its node and figure.
    for (int n : {1, 3, 4, 5, 6}) {
        const float values[] = {Gas_Node_Mass[n], Gas_Node_Temp[n], Gas_Node_Pressure[n],
                                Gas_Node_Pressure_Pa[n]};
        for (float v : values) {
            if (!std::isfinite(v))
                return ::testing::AssertionFailure() << "node " << n << " holds " << v;
        }
        // Written as a negated comparison, so that zero, negative and NaN all fail.
        if (!(Gas_Node_Pressure[n] > 0) || !(Gas_Node_Mass[n] > 0))
            return ::testing::AssertionFailure()
                   << "node " << n << " at " << Gas_Node_Pressure[n] << " kPa, "
                   << Gas_Node_Mass[n] << " kg, " << Gas_Node_Temp[n] << " C";
    }
    for (int k = 0; k <= 20; ++k) {
        if (!std::isfinite(Gas_Flow[k]))
            return ::testing::AssertionFailure() << "flow " << k << " is " << Gas_Flow[k];
    }
    for (int c = 1; c <= 2; ++c) {
        if (!std::isfinite(LD_Factor[c]) || !std::isfinite(LD_Power[c]))
            return ::testing::AssertionFailure() << "compressor " << c;
    }
    for (float v : {Heater_Duty, Vaporiser_Demand, Burner_Gas_Heat[1], Burner_Gas_Heat[2],
                    Burner_Gas_Heat[3], Burner_Gas_Heat[4]}) {
        if (!std::isfinite(v))
            return ::testing::AssertionFailure() << "heat " << v;
    }
    if (!std::isfinite(LNG_Mass_Balance()))
        return ::testing::AssertionFailure() << "books " << LNG_Mass_Balance();
    return ::testing::AssertionSuccess();
}
