/*
 * Turns the flames, the AUTO flags and the selected firing mode into requests for each boiler's
 * burners. Nothing here waits for a result: a request goes out as a flag, a valve command or a
 * push-button input, and a later call sees its effect through the flames. The delays of the second
 * burners live in shared timers that carry over from call to call. Start_Auto_Purges relies on the
 * AUTO flags that Burner_Auto_Step has just settled.
 */
#include "LNGBurnerAutomation.h"

#include "CommandPath.h"
#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

#include <initializer_list>

namespace {

constexpr int16_t FO = 1;
constexpr int16_t Dual = 2;
constexpr int16_t Gas = 3;

// Oil burner push buttons of burners 1..4 (element 0 none).
constexpr int16_t FO_Start_Input[5] = {0, 83, 81, 164, 162};
constexpr int16_t FO_Stop_Input[5] = {0, 82, 80, 163, 161};

constexpr int Oil_Valve_Opening[3] = {0, 193, 194}; // STEAM_reals, %

// Thresholds and limits, single like the signals and the timers.
constexpr float High_Signal = 95.0f;
constexpr float Low_Signal = 5.0f;
constexpr float Start_Delay = 60.0f;
constexpr float FO_Stop_Delay = 2.0f;
constexpr float Gas_Stop_Delay = 60.0f;

bool Set(int16_t flag) { return flag != 0; }
bool Closed(int v) { return LNG_Valve_State[v] == 0; }
// Boiler 1 gives burners 1 and 2, boiler 2 gives 3 and 4.
int First_Burner(int b) { return 2 * b - 1; }
int Second_Burner(int b) { return 2 * b; }
bool Valid_Boiler(int16_t b) { return b == 1 || b == 2; }

// The gas burner's valves commanded closed and its gas start cleared.
void Shut_Gas_Burner(int i)
{
    LNG_Valve_Close_Cmd[Burner_Shutoff_Valve[i]] = -1;
    LNG_Valve_Close_Cmd[Burner_Gas_Valve[i]] = -1;
    Burner_Gas_Start[i] = 0;
}

void Start_Gas_If_Permitted(int i)
{
    // Without permission the flag is left as it is, so a gas start already requested is not
    // withdrawn here.
    if (Set(Burner_Start_Permitted[i]))
        Burner_Gas_Start[i] = -1;
}

// The common shape of the four second-burner routines: true when the
// action is due at this call.
bool Due(bool condition, float &timer, float limit)
{
    if (!condition) {
        timer = 0;
        return false;
    }
    // Tested before the timer grows, so the timer stops just past the limit and the action stays
    // due until the condition fails.
    if (timer > limit)
        return true;
    timer += LNG_Time_Step;
    return false;
}

void Auto_Permission(int b)
{
    const int first = First_Burner(b);
    const int second = Second_Burner(b);
    // One oil flame is enough to keep AUTO, whatever the gas flames do.
    if (Set(FO_Flame[first]) || Set(FO_Flame[second])) {
        Burner_Auto_Permitted[b] = -1;
        return;
    }
    // On gas alone both flames are needed: with burner 1 lit and burner 2 out, boiler 1 drops to
    // manual.
    for (int i : {first, second}) {
        if (!Set(Gas_Flame[i])) {
            Burner_Auto_Mode[b] = 0;
            Burner_Auto_Permitted[b] = 0;
        }
    }
}

void Actual_Mode(int b)
{
    const int first = First_Burner(b);
    const int second = Second_Burner(b);
    // Gas is tested first, so a boiler with no flame at all counts as FO.
    if (!Set(Gas_Flame[first]) && !Set(Gas_Flame[second]))
        Firing_Mode[b] = FO;
    else if (!Set(FO_Flame[first]) && !Set(FO_Flame[second]))
        Firing_Mode[b] = Gas;
    else
        Firing_Mode[b] = Dual;
}

void Manage_Boiler(int16_t b)
{
    if (!Set(Burner_Auto_Mode[b])) {
        // In manual the selection follows the actual mode, so a later switch to AUTO begins with
        // no mode change pending.
        Firing_Mode_Selected[b] = Firing_Mode[b];
        return;
    }
    const int16_t m = Firing_Mode[b];
    const int16_t s = Firing_Mode_Selected[b];
    const int first = First_Burner(b);
    const int second = Second_Burner(b);
    // The first gas flame on either burner makes the actual mode DUAL, which ends this branch;
    // leaving DUAL below needs both flames of the fuel out.
    if (m == FO && s == Dual) {
        Start_Gas_If_Permitted(first);
        Start_Gas_If_Permitted(second);
    } else if (m == Dual && s == Gas) {
        Send_PC_Digital_Input(FO_Stop_Input[first]);
        Send_PC_Digital_Input(FO_Stop_Input[second]);
    } else if (m == Gas && s == Dual) {
        Send_PC_Digital_Input(FO_Start_Input[first]);
        Send_PC_Digital_Input(FO_Start_Input[second]);
    } else if (m == Dual && s == FO) {
        Shut_Gas_Burner(first);
        Shut_Gas_Burner(second);
    } else if ((m == FO || m == Dual) && s == m) {
        FO_Second_Burner_Start(b);
        FO_Second_Burner_Stop(b);
        if (m == Dual) {
            Gas_Second_Burner_Start(b);
            Gas_Second_Burner_Stop(b);
        }
    }
    // FO selected on gas only, GAS selected on oil only, steady GAS: nothing.
}

} // namespace

void FO_Second_Burner_Start(int16_t b)
{
    // The boiler number indexes the opening table and the timers, so any other value must return
    // first.
    if (!Valid_Boiler(b))
        return;
    const int second = Second_Burner(b);
    // Due stands before the flame test because it also advances the timer. With the valve above 95
    // % for over 60 s, a second burner that loses its oil flame gets START at the next call,
    // without a new delay.
    if (Due(STEAM_reals[Oil_Valve_Opening[b]] > High_Signal, FO_Burner_Start_Timer[b],
            Start_Delay)
        && !Set(FO_Flame[second]))
        Send_PC_Digital_Input(FO_Start_Input[second]);
}

void FO_Second_Burner_Stop(int16_t b)
{
    if (!Valid_Boiler(b))
        return;
    const int second = Second_Burner(b);
    if (Due(STEAM_reals[Oil_Valve_Opening[b]] < Low_Signal, FO_Burner_Stop_Timer[b],
            FO_Stop_Delay)
        && Set(FO_Flame[second]))
        Send_PC_Digital_Input(FO_Stop_Input[second]);
}

void Gas_Second_Burner_Start(int16_t b)
{
    if (!Valid_Boiler(b))
        return;
    const int second = Second_Burner(b);
    if (Due(BOG_Valve_Position[b] > High_Signal, Gas_Burner_Start_Timer[b], Start_Delay)
        && !Set(Gas_Flame[second]))
        Start_Gas_If_Permitted(second);
}

void Gas_Second_Burner_Stop(int16_t b)
{
    if (!Valid_Boiler(b))
        return;
    const int second = Second_Burner(b);
    if (Due(BOG_Valve_Position[b] < Low_Signal, Gas_Burner_Stop_Timer[b], Gas_Stop_Delay)
        && Set(Gas_Flame[second]))
        Shut_Gas_Burner(second);
}

void Burner_Auto_Step()
{
    // AUTO is settled before the modes are managed, so a boiler that loses it has its selection
    // reset in the same step and requests nothing.
    for (int b = 1; b <= 2; ++b)
        Auto_Permission(b);
    for (int b = 1; b <= 2; ++b)
        Actual_Mode(b);
    for (int16_t b = 1; b <= 2; ++b)
        Manage_Boiler(b);
}

void Start_Auto_Purges()
{
    // The main line serves both boilers, hence both must be in AUTO. Purge flags are raised but
    // not cleared here, so leaving AUTO does not by itself end a purge.
    if (Set(Burner_Auto_Mode[1]) && Set(Burner_Auto_Mode[2]) && Closed(Master_Gas_Valve)
        && Set(Main_Line_Purge_Permitted) && !Set(Main_Line_Purged))
        Main_Line_Purge_Active = -1;
    for (int b = 1; b <= 2; ++b) {
        if (!Set(Burner_Auto_Mode[b]))
            continue;
        if (Closed(FG_Emergency_Valve[b]) && !Set(Header_Purged[b])
            && Set(Header_Purge_Permitted[b]))
            Header_Purge_Active[b] = -1;
        for (int i : {First_Burner(b), Second_Burner(b)}) {
            if (Closed(Burner_Shutoff_Valve[i]) && !Set(Burner_Purged[i])
                && Set(Burner_Purge_Permitted[i]))
                Burner_Purge_Active[i] = -1;
        }
    }
}
