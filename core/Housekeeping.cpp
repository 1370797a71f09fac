/*
 * Periodic work beside the model cycle, passing run state, console images and sounds between the
 * shared globals, the model library and the installed hooks. The run flags decide whether
 * controllers and plant sounds run, and a Medium_Speed that differs from Applied_Speed sets off a
 * re-initialisation that leaves the model halted. Values kept between ticks let a tick react to a
 * change, or to a condition that lasts, instead of repeating its action.
 */
#include "Housekeeping.h"

#include "ExerciseLog.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "ScheduledFaults.h"
#include "StationState.h"

namespace {

constexpr int16_t Running_Logical = 195;
constexpr int16_t Reset_Logical = 97;
constexpr int16_t Student_Actions_Logical = 63;
constexpr int16_t Reset_Logical_Limit = 4;

bool Model_Runs()
{
    return Run_Flag_A != 0 || Run_Flag_B != 0;
}

void Set_Init_Flags(uint8_t value)
{
    for (int i = 1; i <= 4; ++i)
        Model_Init_Flags[i] = value;
}

void Follow_Run_State_In_Logical_195()
{
    // Only a change is sent, and any non-zero flag goes out as 255.
    if (This_PC_number != 0 || Run_Flag_A == Last_Run_Flag)
        return;
    Last_Run_Flag = Run_Flag_A;
    int16_t n = Running_Logical;
    uint8_t value = Run_Flag_A != 0 ? 255 : 0;
    Model().set_STEAM_logicals(&n, &value);
}

void Sounds()
{
    Housekeeping_Services &h = Housekeeping_Hooks();
    if (Run_Flag_A != 0) {
        if (h.SoundWhenModelRunning)
            h.SoundWhenModelRunning();
        return;
    }
    // While Run_Flag_A is 0 the channels are stopped again on every tick; an open mixer window
    // holds this off.
    if (h.Sound_Mixer_Open && h.Sound_Mixer_Open())
        return;
    if (!h.Stop_Sound_Channel)
        return;
    for (int16_t channel = 1; channel <= Sound_Channels; ++channel)
        h.Stop_Sound_Channel(channel);
}

// The host clears the model's logical 97 on the fifth consecutive second on
// which it finds it set.
void Clear_Reset_Logical()
{
    if (VRX_logicals[Reset_Logical] == 0) {
        Reset_Logical_Seconds = 0;
        return;
    }
    if (Host_PC == 0)
        return;
    // Counts 1 to 4 pass and 5 exceeds the limit. Starting again from 0 gives a logical that stays
    // set five more seconds before the next clear.
    if (++Reset_Logical_Seconds > Reset_Logical_Limit) {
        Reset_Logical_Seconds = 0;
        int16_t n = Reset_Logical;
        uint8_t value = 0;
        Model().set_VRX_logicals(&n, &value);
    }
}

} // namespace

Housekeeping_Services &Housekeeping_Hooks()
{
    static Housekeeping_Services services;
    return services;
}

void Timer2_Tick()
{
    Housekeeping_Services &h = Housekeeping_Hooks();
    // The model cycle does not step the model until its tick count reaches 5, so the controllers
    // wait for the same count.
    if (Model_Runs() && Run_Tick_Count > 4 && I_am_running_model != 0 && h.Run_LNG_Controls)
        h.Run_LNG_Controls();
    Follow_Run_State_In_Logical_195();
    Sounds();
}

void Timer_IO_Tick()
{
    if (IO_Running != 255 || Host_PC == 0)
        return;
    Housekeeping_Services &h = Housekeeping_Hooks();
    // Outputs are fetched first, so the cycle below finds this tick's values in the images.
    if (h.DO != nullptr)
        Model().get_steam_DO(h.DO);
    if (h.AO != nullptr)
        Model().get_steam_AO(h.AO);
    // The model gets a whole fresh set of console inputs or none at all.
    const bool cycled = IO_Cards_OK != 0 && h.IO_Cycle && h.IO_Cycle();
    if (cycled) {
        if (h.DI != nullptr)
            Model().set_steam_DI(h.DI);
        if (h.AI != nullptr)
            Model().set_steam_AI(h.AI);
    }
    Log_Hardware_Input_Changes(h.DI, h.AI);
}

void Exec_Timer_Tick()
{
    Clear_Reset_Logical();
    Housekeeping_Services &h = Housekeeping_Hooks();
    if (VRX_logicals[Student_Actions_Logical] != 0 && Instructor_PC == 0
        && h.Unload_Student_Actions)
        h.Unload_Student_Actions();
    if (Medium_Speed != Applied_Speed)
        Reinitialise_Model();
    CheckScheduledFaults();
}

void Timer3_Tick()
{
    Housekeeping_Services &h = Housekeeping_Hooks();
    if (h.Show_Overview)
        h.Show_Overview();
}

void Reinitialise_Model()
{
    // Step_Model passes these flags to the model, so they must be up for the first step and down
    // for the second, running one.
    Set_Init_Flags(255);
    Model().INIT_VRX();
    Step_Model();

    Run_Flag_A = 255;
    Run_Flag_B = 255;
    Set_Init_Flags(0);
    Step_Model();

    Fill_Push_Button_Tables();

    // The model is left halted.
    Shore_Connection = 0;
    Set_Init_Flags(0);
    Run_Flag_A = 0;
    Run_Flag_B = 0;
    Spare_Step_Byte_1 = 0;
    Spare_Step_Byte_2 = 0;
    // Without this, Exec_Timer_Tick would re-initialise and halt the model again every second.
    Applied_Speed = Medium_Speed;
}

void Reset_Housekeeping_State()
{
    IO_Running = 0;
    IO_Active = 0;
    IO_Cards_OK = 0;
    Console_IO_Stopped = 0;
    Last_Run_Flag = 0;
    Reset_Logical_Seconds = 0;
    Applied_Speed = -123;
}
