#pragma once
// The boilers' drums and their feed (Boilers.cpp): what each drum's firing
// makes against the steam taken from it, what the feed pumps give it
// against what leaves it as steam, its burners and its safety valves.
//
// Each boiler is measured against the initial condition at sea (the reals as
// loaded), so that at sea, full away, nothing moves:
//   - the fuel-oil service line: the supply pumps' discharge (221) sets the
//     heater's, the filters' and each boiler's burners' oil pressure (229
//     starboard, 228 port), as far as the HO settling tanks (249, 250) give
//     the supply pumps suction; the line's flows follow what the burners
//     burn, and the settling tanks fall with them (Fuel_Oil.cpp);
//   - firing: the lit burners' fuel (STEAM_reals 232, 233 starboard, 190, 191
//     port) as a share of its fuel at sea; the combustion control brings it,
//     with 10 s, to the steam taken plus a correction of the drum pressure to
//     its pressure at sea, between the burners' low fire (0.1 of full away
//     each) and their most (0.55 each, times the square root of their oil's
//     pressure against sea); an oil flame needs combustion air, its own FD
//     fan or the other one through the open cross-over damper, its oil at
//     50 psi at least, heavy oil at 85 degC at least (215, 216) to atomise,
//     and the control air to its boiler's regulators (valve 40 starboard, 41
//     port);
//   - drum pressure (754, 771): what the firing makes against the steam taken
//     (the main steam flow 490, 491 of the propulsion's load rows, shared by
//     the drums' pressures, the LNG plant's dump and what the safety valves
//     blow), over the drum's storage; the superheater outlet (127, 128), the
//     main steam (788) and the de-superheated steam follow it; the
//     superheater's safety valve lifts at 68.5 bar and reseats at 66.0
//     (logical 91, 92 set while it blows), the drum's two (80 and 89, 81 and
//     90) at 70.0 and 67.5; the turbo alternators' steam (393, 298) follows
//     the main steam through their steam stops, and under 350 psi, or the
//     condenser's vacuum under their vacuum trips (727, 728), trips them;
//   - feed: the turbo feed pumps (their trips 125, 126, their steam and water
//     valves) give up to 18 kg/s each into the main feed line (342), the
//     emergency feed pump (9) up to 12 kg/s into the auxiliary feed line
//     (343, 362) through each boiler's auxiliary feed valve (356, 357), its
//     regulating valve (483, 484) and its isolating valve (447, 477); each
//     drum level controller asks for the steam leaving plus a correction of
//     the level its transmitter reads (without their control air, valve 588,
//     the foot of its span), and a starved feed line shares what the pumps
//     give; without their control air (valve 42) the feed regulators fail
//     open; all the feed pumps draw from the de-aerator (451), whose level
//     the condensate and the make-up fill and the feed empties, and lose
//     their suction under -27 in;
//   - drum level (115, 116, inches): what is fed against what leaves as steam,
//     over the drum's water surface; at -8 in the boiler trips ("Drum Level
//     Low Low"), its burners out; the higher of the two levels is reported at
//     118 for the drum level's turbine trip.
// Inputs: each oil burner's START and STOP (starboard 83, 82 and 81, 80; port
// 164, 163 and 162, 161), each boiler's firing START (90, 171), which resets
// a trip whose cause has gone, and its emergency TRIP (89, 170).
#include <cstdint>

namespace lngmodel {

struct Plant;

// A burner's or boiler's push-button input; others are left alone.
void Apply_Boiler_Input(Plant &p, int16_t input);

// The balance over dt_s seconds of plant time (Time_Scale.cpp), on the
// line-up Line_Up_Boilers found: the fans, the trip valves, the control air's
// valves, the feed pumps' and lines' paths, the turbo alternators' steam stops.
void Line_Up_Boilers(Plant &p);
void Step_Boilers(Plant &p, float dt_s);

// After a snapshot is loaded: a superheater safety valve whose logical the
// snapshot holds set is blowing.
void Adopt_Boilers(Plant &p);

// The fuel oil's settling tanks, which the supply pumps draw from, and the
// transfer pumps that fill them from the storage tanks (Fuel_Oil.cpp), over
// dt_s seconds of plant time; Step_Boilers runs it after the burners.
void Step_Fuel_Oil_Tanks(Plant &p, float dt_s);
// The transfer pumps' line-up that Step_Fuel_Oil_Tanks reads (Line_Up.h);
// Line_Up_Boilers finds it.
void Line_Up_Fuel_Oil_Tanks(Plant &p);

} // namespace lngmodel
