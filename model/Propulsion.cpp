// The stand-in's propulsion: the telegraph order in force (the engine room's
// answer, AI 1, while the engine room has control; the bridge's order, AO
// 131, while the bridge has it) sets a shaft speed from the telegraph steps
// of the initial condition; the shaft runs to it at a steady rate, the ship's
// speed follows the shaft with a time constant, and the load rows (throttle,
// governor output, steam flows, stage powers) follow the propeller's power,
// which goes with the cube of the shaft speed.
#include "Plant_Rules.h"

#include "PlantModel.h"
#include "Trips.h"

#include <algorithm>
#include <cmath>

namespace lngmodel {

namespace {

constexpr int Shaft_Real = 80;          // rpm, negative astern
constexpr int Ship_Real = 54;           // knots
constexpr int Set_Point_Real = 842;     // the ordered shaft speed, rpm
constexpr int Bridge_Control = 93;      // VRX_logicals
constexpr int Engine_Room_Lever = 1;    // STEAM_words: AI 1
constexpr int Bridge_Order = 2;         // STEAM_words: AO 131

float Ordered_Rpm(const Plant &p)
{
    const int lever = p.words[p.vrx[Bridge_Control] ? Bridge_Order : Engine_Room_Lever];
    for (const Telegraph_Step &s : p.rules.telegraph) {
        if (lever > s.above)
            return s.rpm;
    }
    return 0.0f;
}

float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }

} // namespace

bool Parse_Propulsion_Line(Plant &p, const std::string &kind, std::istream &in)
{
    Rule_Tables &r = p.rules;
    int a = 0;
    float x = 0, y = 0, z = 0, w = 0;
    if (kind == "propulsion") {
        if (in >> x >> y >> z >> w && z > 0) {
            r.propulsion = true;
            r.knotsAhead = x;
            r.knotsAstern = y;
            r.shaftRate = z;
            r.shipTau = Time_Constant{w};
        }
    } else if (kind == "telegraph") {
        if (in >> a >> x)
            r.telegraph.push_back({int16_t(a), x});
    } else if (kind == "load") {
        if (in >> a >> x && a >= 0 && a <= 899) {
            if (!(in >> y))
                y = x;
            r.loads.push_back({int16_t(a), x, y, 0});
        }
    } else {
        return false;
    }
    return true;
}

void Step_Propulsion(Plant &p)
{
    const Rule_Tables &r = p.rules;
    if (!r.propulsion || r.telegraph.empty())
        return;
    float ahead = 0, astern = 0; // the table's full ahead and full astern
    for (const Telegraph_Step &s : r.telegraph) {
        ahead = std::max(ahead, s.rpm);
        astern = std::min(astern, s.rpm);
    }
    const float order = Ordered_Rpm(p);
    p.reals[Set_Point_Real] = order;
    // A throttle trip shuts the throttle: no steam, no power, and the shaft
    // runs down whatever the telegraph orders.
    const bool tripped = Throttle_Tripped(p);
    const float target = tripped ? 0.0f : order;

    float &shaft = p.reals[Shaft_Real];
    const float step = r.shaftRate * Step_Seconds;
    shaft = std::abs(target - shaft) <= step ? target : shaft + (target > shaft ? step : -step);

    const float ahead_part = ahead > 0 && shaft > 0 ? shaft / ahead : 0.0f;
    const float astern_part = astern < 0 && shaft < 0 ? shaft / astern : 0.0f;
    const float knots = ahead_part * r.knotsAhead - astern_part * r.knotsAstern;
    p.reals[Ship_Real] += (knots - p.reals[Ship_Real]) * Lag_Share(r.shipTau);

    const float power_ahead = ahead_part * ahead_part * ahead_part;
    const float power_astern = astern_part * astern_part * astern_part;
    for (const Load_Row &l : r.loads) {
        if (tripped)
            p.reals[l.real] = l.stop;
        else
            p.reals[l.real] = shaft < 0 ? Lerp(l.stop, l.astern, power_astern)
                                        : Lerp(l.stop, l.full, power_ahead);
    }
}

} // namespace lngmodel
