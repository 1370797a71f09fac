#pragma once
// The stand-in's emergency switchboard: the emergency alternator (EDA), its
// breaker, the tie breaker to the main switchboard, the shore supply and its
// phase-sequence test answer the emergency switchboard's inputs simply:
//   - 746 starts the EDA, which runs (character 394 "1", power available
//     410 alike, its volts STEAM_reals 39) at the end of its 10 s run-up;
//     745 stops it ("0"), and stopped its breaker opens;
//   - 747 toggles automatic (395); 748 opens the EDA's breaker (396) and
//     closes it while the EDA runs and the emergency board is dead;
//   - 749 closes the tie breaker (422) while the main busbar is live, and the
//     EDA's breaker opens with it; 750 opens it; 751 / 752 close / open the
//     shore breaker (421);
//   - the shore connection byte of a step is a request: it turns shore live
//     (415) and available (409) over, with the shore volts (42);
//   - maintained input 753 (TEST) holds STEAM_words(12), the clockwise phase
//     lamp, at 1 while it is on.
// At every step: the tie breaker opens with the main busbar dead (its
// undervoltage release); on AUTO the EDA starts 10 s after the emergency
// board has gone dead and closes its breaker 2 s later; the board is live
// through the closed tie from the live main busbar, from the EDA on its
// breaker or from the shore on its breaker, and carries its consumers
// (Motors.h): STEAM_reals 34..36 its volts, amperes and kilowatts, 39..41 the
// EDA's. Then the motors that have lost their supply stop (Step_Motors).
#include <cstdint>

namespace lngmodel {

struct Plant;

void Apply_Emergency_Switchboard_Input(Plant &p, int16_t input);
// Turns the shore supply over (a shore connection request of the step).
void Toggle_Shore_Supply(Plant &p);
void Step_Emergency_Switchboard(Plant &p);

// Whether the emergency board is live: through the closed tie breaker from
// the live main busbar, from the emergency alternator or from the shore.
bool Emergency_Board_Live(const Plant &p);

} // namespace lngmodel
