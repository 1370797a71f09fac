/*
 * Decides which gas burners may start and takes each started one through a timed light-off.
 * Update_Start_Permissives rebuilds the conditions from valve, purge and flame flags and joins
 * them into Burner_Start_Permitted; Burner_Light_Off acts on Burner_Gas_Start alone, so the permit
 * has to be looked at where the start is set. Light_Off_Timer carries a start from step to step.
 * Ending and aborting both clear Burner_Gas_Start, and the next step then zeroes the timer.
 */
#include "LNGLightOff.h"

#include "LNGGasNetwork.h"
#include "LNGPurges.h"
#include "LNGState.h"
#include "LNGValves.h"
#include "PlantArrays.h"

#include <algorithm>

// Both arguments must be string literals, since the captions are joined by literal concatenation.
// The leading empty string puts condition c at index c.
#define LNG_START_CAPTIONS(side, jam)                                                      \
    {"", "Master Gas Valve Open", "FG Emergency Shut Valve Open", "Burner FG Valves Closed", \
     "No Boiler Trip", "No FO Trip", "No FG Trip", "No Main Line Purge Sequence Active",   \
     "No " side " Header Purge Sequence Active", side " Header N2 Purge Valves Closed",    \
     "Burner Purged", "Burner N2 Purge Valves Closed", jam, "FO Flame", "", ""}

const char *const Burner_Start_Captions[5][16] = {
    {},
    LNG_START_CAPTIONS("Stbd", "No Sequence Jam"),
    LNG_START_CAPTIONS("Stbd", "No Sequence Jam"),
    LNG_START_CAPTIONS("Port", "No sequence Jam"),
    LNG_START_CAPTIONS("Port", "No Sequence Jam"),
};

#undef LNG_START_CAPTIONS

namespace {

// Light-off times, s; single like the timer, which grows by exact halves.
constexpr float Flame_Decided = 25.0f;
constexpr float Valves_Opened = 20.0f;
constexpr float Waiting = 10.0f;
constexpr float BOG_Valve_Set = 5.0f;
constexpr float Vents_Closed = 1.0f;
// By the burner flow law 0.0045 / 0.00254 is about 1.8 kPa: the header must stand that far above
// atmospheric for the flame to light.
constexpr float Least_Flame_Flow = 0.0045f; // kg/s
constexpr float Light_Off_Position = 20.0f; // % of the BOG valve

bool Set(int16_t flag) { return flag != 0; }
int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }
int Boiler_Of(int burner) { return burner <= 2 ? 1 : 2; }
int Other_Burner(int burner) { return burner % 2 == 1 ? burner + 1 : burner - 1; }

void Command_Burner_Valves(int i, int16_t *command)
{
    command[Burner_Shutoff_Valve[i]] = -1;
    command[Burner_Gas_Valve[i]] = -1;
}

// One step of burner i's light-off, its gas start set. True while its oil
// flame is watched.
bool Light_Off_Step(int i)
{
    const int b = Boiler_Of(i);
    float &t = Light_Off_Timer[i];
    t += LNG_Time_Step;
    if (t > Flame_Decided) {
        Burner_Gas_Start[i] = 0;
        // This flow comes from the previous step's last balance pass, as the passes run after the
        // light-off. Too little flow ends the start with neither a flame nor the abort latch.
        if (Gas_Flow[Burner_Flow[i]] > Least_Flame_Flow)
            Gas_Flame[i] = -1;
        return false;
    }
    if (t > Valves_Opened) {
        Command_Burner_Valves(i, LNG_Valve_Open_Cmd);
    } else if (t > Waiting) {
        // From 10 s to 20 s the light-off only waits.
    } else if (t > BOG_Valve_Set) {
        // A lit neighbour burns from the same header, so the valve position it runs on is left
        // alone.
        if (!Set(Gas_Flame[Other_Burner(i)]))
            BOG_Valve_Position[b] = Control_Air_Present() ? Light_Off_Position : 0.0f;
    } else if (t > Vents_Closed) {
        LNG_Valve_Close_Cmd[Main_Line_Vent_Valve[0]] = -1;
        LNG_Valve_Close_Cmd[Main_Line_Vent_Valve[1]] = -1;
        LNG_Valve_Close_Cmd[Header_Vent_Valve[b]] = -1;
    } else {
        return false;
    }
    return true;
}

} // namespace

void Update_Start_Permissives()
{
    Clear_Purged_Flags();
    for (int i = 1; i <= 4; ++i) {
        const int b = Boiler_Of(i);
        int16_t *p = Burner_Start_Permissive[i];
        p[1] = Flag(Set(Master_Gas_Valve_Open));
        p[2] = Flag(Set(FG_Emergency_Valve_Open[b]));
        p[3] = Flag(!Set(Burner_Gas_Valve_Open[i]) && !Set(Burner_Shutoff_Valve_Open[i]));
        p[4] = Flag(!Set(Boiler_Gas_Trip[b]));
        p[5] = -1;
        p[6] = -1;
        p[7] = Flag(!Set(Main_Line_Purge_Active));
        p[8] = Flag(!Set(Header_Purge_Active[b]));
        p[9] = Flag(!Set(Header_N2_Valve_Open[b]));
        p[10] = Flag(Set(Burner_Purged[i]));
        p[11] = Flag(!Set(Burner_N2_Valve_Open[i]));
        p[12] = -1;
        p[13] = Flag(Set(FO_Flame[i]));
        p[14] = -1;
        p[15] = -1;
        // Element 0 is no condition and stays out of the test.
        Burner_Start_Permitted[i] = Flag(std::all_of(p + 1, p + 16, Set));
    }
}

void Burner_Light_Off()
{
    for (int i = 1; i <= 4; ++i) {
        if (!Set(Burner_Gas_Start[i])) {
            Light_Off_Timer[i] = 0;
            if (Set(Light_Off_Aborted[i]))
                Command_Burner_Valves(i, LNG_Valve_Close_Cmd);
            continue;
        }
        // The step acts before the flame is tested, so an abort after 20 s has just given open
        // commands; the close commands follow from the next step on.
        if (Light_Off_Step(i) && !Set(FO_Flame[i])) {
            Light_Off_Aborted[i] = -1;
            Burner_Gas_Start[i] = 0;
        }
    }
}
