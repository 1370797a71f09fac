#pragma once
// The stand-in's emergency switchboard: the emergency alternator (EDA), its
// breaker, the tie breaker to the main switchboard, the shore supply and its
// phase-sequence test answer the emergency switchboard's inputs simply:
//   - 746 / 745 start / stop the EDA: character 394 "1" / "0", power
//     available 410 alike, its volts, amperes and kilowatts (STEAM_reals 39..41);
//   - 747 toggles automatic (395), 748 the EDA's breaker (396);
//   - 749 / 750 close / open the tie breaker (422), 751 / 752 the shore
//     breaker (421);
//   - the shore connection byte of a step is a request: it turns shore live
//     (415) and available (409) over, with the shore volts (42);
//   - maintained input 753 (TEST) holds STEAM_words(12), the clockwise phase
//     lamp, at 1 while it is on.
#include <cstdint>

namespace lngmodel {

struct Plant;

void Apply_Emergency_Switchboard_Input(Plant &p, int16_t input);
// Turns the shore supply over (a shore connection request of the step).
void Toggle_Shore_Supply(Plant &p);
void Step_Emergency_Switchboard(Plant &p);

} // namespace lngmodel
