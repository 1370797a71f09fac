// Fast and slow time. The plant's balances run in model time: with "Fast
// Time" set, ten times in each 250 ms step; with "Slow Time", once over half a
// step. Whatever moves at a fixed rate in real time (valve travel, the
// cross-over damper, pump and breaker states, the switchboard, the telegraph
// and the shaft) stays in the step and keeps real time.
//
// A balance moves its values by dt_s seconds of model time; a new one is
// added to the list below and so follows fast and slow time.
#include "Plant_Rules.h"

#include "Auxiliary_Services.h"
#include "Boilers.h"
#include "Faults.h"
#include "PlantModel.h"
#include "Trips.h"

namespace lngmodel {

namespace {

constexpr Balance Balances[] = {
    Step_Fault_Drives,
    Step_Fault_Balances,
    Step_Supply_Drives,
    Step_Headers,
    Step_Ballast,
    Step_Auxiliary_Services,
    Step_Sea_Water,
    Step_Lube_Oil,
    Step_Boilers,
    Step_Standby_Starts,
};

} // namespace

int Balance_Runs(const Plant &p)
{
    return p.logicals[Fast_Time_Logical] ? Fast_Time_Runs : 1;
}

float Balance_Seconds(const Plant &p)
{
    if (!p.logicals[Fast_Time_Logical] && p.logicals[Slow_Time_Logical])
        return Step_Seconds * Slow_Time_Share;
    return Step_Seconds;
}

void Step_Balances(Plant &p)
{
    const int runs = Balance_Runs(p);
    const float dt = Balance_Seconds(p);
    for (int i = 0; i < runs; ++i) {
        for (Balance b : Balances)
            b(p, dt);
    }
}

} // namespace lngmodel
