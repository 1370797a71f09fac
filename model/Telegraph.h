#pragma once
// The stand-in's engine order telegraph: the lever and order words and the
// handover of control between bridge and engine room.
//
// After every step STEAM_words 0..3 are the desk's throttle lever (AI 0), its
// telegraph lever (AI 1), the bridge order (AO 131) and the bridge throttle
// (AO 130). Handover (VRX_logicals 93 bridge in control, 94 request pending,
// 95 request standing, 96 engine room in control): a Transfer Request (4401
// from the bridge, 307 from the desk) sets 94; unanswered for 10 s it becomes
// 95. While 94 or 95 stands, Bridge (4402, 306) hands control to the bridge
// and ER (4403, 308) to the engine room; either clears 94 and 95.
#include <istream>
#include <string>

namespace lngmodel {

struct Plant;

// Initial-condition kinds "ai_start n v" (analogue input n starts at v) and
// "ao_start n v" (analogue output n starts at v); false for another kind.
bool Parse_Telegraph_Line(Plant &p, const std::string &kind, std::istream &in);
void Apply_Telegraph_Input(Plant &p, int input);
void Step_Telegraph(Plant &p);

} // namespace lngmodel
