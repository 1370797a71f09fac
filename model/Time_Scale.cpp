// Fast and slow time. The plant's balances run in model time: with "Fast
// Time" set, ten times in each 250 ms step; with "Slow Time", once over half a
// step. Whatever moves at a fixed rate in real time (valve travel, the
// cross-over damper, pump and breaker states, the switchboard, the telegraph
// and the shaft) stays in the step and keeps real time.
//
// A balance moves its values by dt_s seconds of model time; a new one is
// added to the list below and so follows fast and slow time. What it reads
// of the line-up (Line_Up.h), which stands still through the step's runs,
// its Line_Up_X finds once before them: fast time's ten runs repeat only the
// integration, and cost the less for it.
#include "Plant_Rules.h"

#include "Auxiliary_Services.h"
#include "Boilers.h"
#include "Faults.h"
#include "PlantModel.h"
#include "Trips.h"

namespace lngmodel {

namespace {

constexpr Balance Balances[] = {
    {Line_Up_Fault_Drives, Step_Fault_Drives},
    {nullptr, Step_Fault_Balances},
    {Line_Up_Supply_Drives, Step_Supply_Drives},
    {Line_Up_Headers, Step_Headers},
    {Line_Up_Ballast, Step_Ballast},
    {Line_Up_Auxiliary_Services, Step_Auxiliary_Services},
    {Line_Up_Sea_Water, Step_Sea_Water},
    {Line_Up_Lube_Oil, Step_Lube_Oil},
    {Line_Up_Boilers, Step_Boilers},
};

void Line_Up_Balances(Plant &p)
{
    for (const Balance &b : Balances) {
        if (b.lineUp)
            b.lineUp(p);
    }
}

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
    Line_Up_Balances(p);
    for (int i = 0; i < runs; ++i) {
        for (const Balance &b : Balances)
            b.step(p, dt);
        // A pump started from stand-by changes the line-up of the next run.
        if (Step_Standby_Starts(p) && i + 1 < runs)
            Line_Up_Balances(p);
    }
}

} // namespace lngmodel
