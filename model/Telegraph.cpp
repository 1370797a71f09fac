/*
 * Loads analogue start values, keeps track of whether the bridge or the engine room has control,
 * and copies the levers and orders into the first four steam words. The input handler and the step
 * share the request flags in p.vrx and the counter p.transferSteps: a request starts the count,
 * the step ages it from pending to standing, and an answer counts only in one of those two states.
 */
#include "Telegraph.h"

#include "PlantModel.h"

#include <algorithm>

namespace lngmodel {

namespace {
constexpr int Bridge_Control = 93;
constexpr int Request_Pending = 94;
constexpr int Request_Standing = 95;
constexpr int Engine_Room_Control = 96;
constexpr int Unanswered_Steps = 40;   // 10 s of 250 ms steps
} // namespace

bool Parse_Telegraph_Line(Plant &p, const std::string &kind, std::istream &in)
{
    if (kind != "ai_start" && kind != "ao_start")
        return false;
    int n = 0, v = 0;
    // A malformed line or an index outside 0..255 stores nothing, yet the line still counts as
    // handled; a value of 300 is stored as 255.
    if (in >> n >> v && n >= 0 && n <= 255) {
        const auto value = static_cast<uint8_t>(std::clamp(v, 0, 255));
        if (kind == "ai_start")
            p.ai[n] = value;
        else
            p.ao[n] = value;
    }
    return true;
}

void Apply_Telegraph_Input(Plant &p, int input)
{
    auto set = [&p](int logical, bool on) { p.vrx[logical] = on ? 255 : 0; };
    if (input == 4401 || input == 307) {
        set(Request_Pending, true);
        set(Request_Standing, false);
        // A repeated request starts the full wait again.
        p.transferSteps = 0;
        return;
    }
    const bool standing = p.vrx[Request_Pending] || p.vrx[Request_Standing];
    if (!standing)
        return;
    if (input == 4402 || input == 306 || input == 4403 || input == 308) {
        const bool bridge = input == 4402 || input == 306;
        set(Bridge_Control, bridge);
        set(Engine_Room_Control, !bridge);
        set(Request_Pending, false);
        set(Request_Standing, false);
    }
}

void Step_Telegraph(Plant &p)
{
    if (p.vrx[Request_Pending] && ++p.transferSteps >= Unanswered_Steps) {
        // Only one of the two request flags is set at a time.
        p.vrx[Request_Pending] = 0;
        p.vrx[Request_Standing] = 255;
    }
    p.words[0] = p.ai[0];
    p.words[1] = p.ai[1];
    p.words[2] = p.ao[131];
    p.words[3] = p.ao[130];
}

} // namespace lngmodel
