#pragma once
// The stand-in's answers to the generators' local panels:
//   - turbo-alternator regulators r = 1, 2 (their regulator rows): REMOTE
//     turns character 310 + r over between local ("0" / "1") and remote
//     ("2" / "3") keeping the mode; MANUAL and AUTO set the mode keeping the
//     place ("0" / "1" local, "2" / "3" remote);
//   - TRIP 704 / 706 set VRX_logicals 26 / 27, RESET 705 / 707 clear them;
//   - the diesel alternator's AUTO / MAN (elec rows 3 / 4, set 1) set
//     character 403 "1" / "0"; its stand-by 1 (row 5) sets 405 "1", and MAN
//     clears it.
#include <cstdint>

namespace lngmodel {

struct Plant;

void Apply_Alternator_Local_Input(Plant &p, int16_t input);

} // namespace lngmodel
