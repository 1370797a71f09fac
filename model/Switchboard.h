#pragma once
// The stand-in's main switchboard: its generators, breakers, AVRs,
// governors, the synchronising equipment and the earth lamps answer the
// switchboard sections' inputs as the real model's would, simply.
//
// Machines m = 1 (the diesel alternator), 2 (turbo alternator 2), 3 (turbo
// alternator 1); inputs from the initial condition's "elec" rows:
//   - ACB close / open / reverse-power trip: breaker character 429 + m
//     "1" / "0" / "2"; a close onto a busbar that another machine or the
//     shore supply holds live trips the breaker ("2") at once unless the
//     machine runs within 0.5 Hz of the busbar and the closing phase
//     (analogue input 35, 127.5 in phase, 255 a turn) lies within 15 degrees
//     of in phase;
//   - the busbar is live while a running machine or the shore supply is on
//     it; the load of the consumers that run (Motors.h; at sea the initial
//     condition's STEAM_reals 31, 32) is shared equally by the machines on it, amperes 13 + m, kW 17 + m, power
//     factor 21 + m and kVAr 885 + m; a machine off it carries nothing; a dead
//     busbar shows 0 V, 0 Hz and no load;
//   - D/A start / stop (Gen_Start_DI, Gen_Stop_DI 1): character 426 "3" /
//     "1", volts STEAM_reals(10) 450 / 0;
//   - AVR auto / manual maintained inputs: VRX_logicals(4 + m) set / clear;
//   - governor raise / lower (944 / 943, 845 / 846, 835 / 836): potentiometer
//     46 / 45 / 44 one step up / down;
//   - a running machine off its breaker runs at 60 + (pot - 128) / 50 Hz
//     (STEAM_reals 574 + m), on it at the busbar's frequency (38); a stopped
//     machine at 0;
//   - selector inputs: VRX_logicals(11 + i); check synch 16; synchroscope 19;
//     9 and 10 while the synchroscope is on and the selected machine runs;
//     STEAM_reals 712 / 713 the busbar's volts and frequency (30, 38), 714 /
//     715 the selected machine's (9 + m, 574 + m), 0 with none;
//   - earth lamps 938 (ON) / 939 (lamp test): STEAM_words(14) 2 / 1 / 0,
//     lamp brightness 15..17 at 2 / 3 / 0.
#include <cstdint>

namespace lngmodel {

struct Plant;

// A push-button input of the switchboard (breakers, D/A start and stop,
// governors); others are left alone.
void Apply_Switchboard_Input(Plant &p, int16_t input);
// The step's part: maintained inputs, frequencies, synchronising values.
void Step_Switchboard(Plant &p);

// Whether a running machine or the shore supply holds the main busbar live.
bool Main_Busbar_Live(const Plant &p);

} // namespace lngmodel
