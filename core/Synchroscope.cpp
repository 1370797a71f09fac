#include "Synchroscope.h"

#include "CommandPath.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <cmath>

namespace {

constexpr float Least_Slip = 0.04f;
constexpr float Fast_Slip = 5.0f;
constexpr float Live_Volts = 100.0f;
constexpr int16_t Send_Every = 10;    // ticks: twice a second at 50 ms
// The input's range: phase x 88 / 127 to the model, back x 127 / 88.
constexpr double Console_Up = 88.0;
constexpr double Console_Down = 127.0;

// The turn of the phase over ms at the present slip, in phase units (the
// slip times 255 taken as a Single first).
double Turn_Over(double ms)
{
    return ms * 0.001 * double(Synch_Slip * 255.0f);
}

} // namespace

bool Phase_Sendable(float phase)
{
    return phase > 0 && phase < 256;
}

// A slip too small to see is shown as the least visible one; an exact zero
// stands still.
float Least_Visible_Slip(float slip)
{
    if (slip > 0 && slip < Least_Slip)
        return Least_Slip;
    if (slip < 0 && slip > -Least_Slip)
        return -Least_Slip;
    return slip;
}

// The integer phase wraps with a period of 255, so 255 itself stays.
void Integrate_Phase(int interval)
{
    Synch_phase_int = CInt(Turn_Over(interval) + Synch_phase_int);
    while (Synch_phase_int > 255)
        Synch_phase_int = CInt(Synch_phase_int - 255);
    while (Synch_phase_int < 0)
        Synch_phase_int = CInt(Synch_phase_int + 255);
}

double Synchroscope_Tick(int interval)
{
    // 2. The plant values.
    VRUN = STEAM_reals[712];
    VINC = STEAM_reals[714];
    FRUN = STEAM_reals[713];
    FINC = STEAM_reals[715];
    LOCK_SCOPE = VB_Flag(VRX_logicals[9] != 0);
    FAIL_SCOPE = VB_Flag(VRX_logicals[11] != 0);
    RUNALL = VB_Flag(VRX_logicals[10] != 0);

    // 3. The screen's phase to the model, on the station that runs it.
    if (++Synch_tick_count >= Send_Every) {
        if (Phase_Sendable(AIPHASE) && Is_Set(Part_Task_Trainer)
            && Is_Set(I_am_running_model)) {
            const float scaled = float(CInt(AIPHASE) * Console_Up / Console_Down);
            Send_AI(Synchroscope_Phase_Input, CInt(scaled));
        }
        Synch_tick_count = 0;
    }

    // 4. The console's phase.
    if (Is_Set(Pot_Changed[Synchroscope_Phase_Input])) {
        Pot_Changed[Synchroscope_Phase_Input] = 0;
        const float phase =
            float(Pot_Positions[Synchroscope_Phase_Input] * Console_Down / Console_Up);
        Synch_phase_int = CInt(phase);
    }

    // 5. The frequency difference.
    Synch_Slip = Least_Visible_Slip(FINC - FRUN);

    // 6. On a part-task trainer the screen integrates the integer phase.
    if (Is_Set(Part_Task_Trainer))
        Integrate_Phase(interval);

    // 7. A new integer phase, advanced by the turn over the transmission delay.
    if (Synch_phase_int != Synch_phase_int_prev) {
        Synch_phase_int_prev = Synch_phase_int;
        AIPHASE = float(Turn_Over(Tx_delay) + Synch_phase_int);
    }

    // 8. The turn of this tick.
    if (std::fabs(Synch_Slip) < Fast_Slip)
        AIPHASE += float(Turn_Over(interval));
    else
        AIPHASE = Fast_Slip_Phase;

    // 9. One wrap.
    if (AIPHASE > 255)
        AIPHASE -= 255;
    if (AIPHASE < 0)
        AIPHASE += 255;

    // 10. Permissives: a dead machine or a switched-off scope parks the
    // pointer; an unlocked scope holds it in phase.
    if (VINC <= Live_Volts || VRUN <= Live_Volts || !Is_Set(RUNALL))
        AIPHASE = Parked;
    else if (!Is_Set(LOCK_SCOPE))
        AIPHASE = In_Phase;

    // 11. The dial: in phase at the top, next to the start of the turn.
    int16_t a = CInt(AIPHASE + 127.0);
    if (a > 255)
        a = CInt(a - 255);
    if (a < 0)
        a = CInt(a + 255);
    return double(a);
}

void Reset_Synchroscope()
{
    VRUN = FRUN = VINC = FINC = 0;
    LOCK_SCOPE = RUNALL = FAIL_SCOPE = 0;
    Synch_Slip = 0;
    Synch_phase_int = Synch_phase_int_prev = 0;
    AIPHASE = 0;
    Tx_delay = 0;
    Synch_tick_count = 0;
}
