/*
 * Sums the plant's mass and books what the tanks vent, so that held mass, losses and floor
 * additions can be checked against each other.
 */
#include "LNGMassLedger.h"

#include "LNGState.h"
#include "LNGTanks.h"

#include <cmath>

namespace {
constexpr int Tanks = 4;
// Node 2 is not stepped, so its mass stays out of the sum.
constexpr int Stepped_Nodes[] = {1, 3, 4, 5, 6};
} // namespace

void Reset_LNG_Ledger()
{
    Mass_To_Atmosphere = 0;
    Mass_To_Burners = 0;
    Node_Guard_Mass = 0;
    Tank_Guard_Mass = 0;
}

double LNG_Mass_Held()
{
    double held = 0;
    for (int i = 0; i < Tanks; ++i)
        held += Tank_Liquid_Mass[i] + Tank_Vapour_Mass[i];
    for (int n : Stepped_Nodes)
        held += Gas_Node_Mass[n];
    return held;
}

double LNG_Mass_In_Transit()
{
    double transit = Tank_Header_Flow_Total;
    for (int k = 1; k <= 5; ++k)
        transit += Gas_Flow[k];
    return transit;
}

double LNG_Mass_Balance()
{
    // The floors' mass is subtracted because it is held without having flowed in: 0.5 kg given to
    // a node raises both terms by 0.5.
    return LNG_Mass_Held() + Mass_To_Atmosphere + Mass_To_Burners - Tank_Guard_Mass
           - Node_Guard_Mass;
}

void Book_Tank_Vents()
{
    const double dt = LNG_Time_Step;
    // The tank pass does nothing with such a step, so neither is anything vented.
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    for (int i = 0; i < Tanks; ++i) {
        const double vented = Tank_Vent_Flow[i] * dt;
        if (std::isfinite(vented))
            Mass_To_Atmosphere += vented;
    }
}
