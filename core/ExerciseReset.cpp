#include "ExerciseReset.h"

#include "CommandPath.h"
#include "Housekeeping.h"
#include "ModelConstants.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PlantTables.h"
#include "ScheduledFaults.h"

namespace {

void Call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

} // namespace

Exercise_Reset_Services &Exercise_Reset_Hooks()
{
    static Exercise_Reset_Services services;
    return services;
}

void Reset_Simulation()
{
    Exercise_Reset_Services &h = Exercise_Reset_Hooks();
    // During an exercise a table or constants file that cannot be read is
    // reported by its loader and the values in use stay. Only OK on a full
    // virtual-valve numbering stops the load: the program ends, as at start-up.
    if (!Load_Plant_Tables(Load_Occasion::During_Exercise)) {
        Call(h.End_Program);
        return;
    }
    Call(h.Reset_LNG_Plant);
    Load_Model_Constants(Load_Occasion::During_Exercise);
    Send_Fault(3, 1);
    Scheduled_Fault_Count = 0;
    Call(h.Unload_Fault_Window);
    // The next four running ticks only count; the fifth initialises.
    Run_Tick_Count = 0;
    Model().INIT_VRX();
    for (int i = 1; i <= 4; ++i)
        Model_Init_Flags[i] = 255;
    IO_Running = 255;
    IO_Active = 255;
    Call(h.Request_Alarm_Reset);
}

void Open_Restore_Snapshot()
{
    IO_Running = 0;
    Snap_Save_Mode = 0;
    Call(Exercise_Reset_Hooks().Load_SnapForm);
    IO_Running = 255;
    IO_Active = 255;
}

void Open_Take_Snapshot()
{
    Snap_Save_Mode = 255;
    Call(Exercise_Reset_Hooks().Load_SnapForm);
}
