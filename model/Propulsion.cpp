// The stand-in's propulsion: the telegraph order in force (the engine room's
// answer, AI 1, while the engine room has control; the bridge's order, AO
// 131, while the bridge has it) sets a shaft speed from the telegraph steps
// of the initial condition. With steam on the turbines the governor runs the
// shaft to it at a steady rate; with the throttle tripped, or held shut after
// the trip's RESET until the order is brought to STOP, the shaft has no
// torque but the propeller's, which brakes it to the speed at which the
// water windmills it as long as the ship has way on. The ship's speed
// follows the propeller's thrust against the hull's resistance, so that a
// ship with no thrust coasts for many minutes. The load rows (throttle,
// governor output, steam flows, stage powers) follow the propeller's power,
// which goes with the cube of the shaft speed.
#include "Plant_Rules.h"

#include "Auxiliary_Services.h"
#include "Faults.h"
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
constexpr int Main_Steam = 788;         // bar, at the turbines' inlet
constexpr int Ahead_Throttle = 2;       // percent: load rows, which open the wider
constexpr int Astern_Throttle = 1;      // the lower the main steam stands

// The propeller, with s its speed and v the ship's, each as a share of full
// away's (full ahead's rpm and knots): its thrust s|s| + b (s|s| - |s| v),
// nil at s = 0.6 v, and its torque s|s| + d (s|s| - |s| v), nil at the
// windmilling share of the "shaft" line; both exactly 1 at full away. The
// hull's resistance is v|v| ahead and r v|v| astern, r such that full astern
// gives the initial condition's knots astern.
constexpr float Zero_Thrust = 0.6f;
// The shaft line's own friction (bearings, gearing, turbine windage), a share
// of the propeller's torque at full away.
constexpr float Friction = 0.01f;

float Thrust(float s, float v)
{
    constexpr float b = Zero_Thrust / (1.0f - Zero_Thrust);
    const float square = s * std::fabs(s);
    return square + b * (square - std::fabs(s) * v);
}

float Torque(float s, float v, float windmill)
{
    const float d = windmill / (1.0f - windmill);
    const float square = s * std::fabs(s);
    return square + d * (square - std::fabs(s) * v);
}

float Resistance(float v, float astern)
{
    return v >= 0 ? v * v : -astern * v * v;
}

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

// The shaft with no steam on it over a step: the propeller's torque against
// its inertia, and its friction, which brings it to rest once the way is off.
float Free_Shaft(const Rule_Tables &r, float shaft, float v, float ahead)
{
    const float s = shaft / ahead;
    float next = s - Torque(s, v, r.shaft.windmill) * Step_Seconds / r.shaft.tau.s;
    const float friction = Friction * Step_Seconds / r.shaft.tau.s;
    next = next > friction ? next - friction : next < -friction ? next + friction : 0.0f;
    return next * ahead;
}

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
    } else if (kind == "shaft") {
        if (in >> x >> y && x > 0 && y >= 0 && y < 1)
            r.shaft = {Time_Constant{x}, y};
    } else if (kind == "telegraph") {
        if (in >> a >> x)
            r.telegraph.push_back({int16_t(a), x});
    } else if (kind == "load") {
        if (in >> a >> x && a >= 0 && a <= 899) {
            if (!(in >> y))
                y = x;
            if (!(in >> z) || z < 0)
                z = 0;
            Load_Row row{int16_t(a), x, y, 0, Time_Constant{z}};
            std::string air;
            int valve = 0;
            float failed = 0;
            if (in >> air >> valve >> failed && air == "air" && valve >= 1 && valve <= 600) {
                row.air = int16_t(valve);
                row.failed = failed;
            }
            r.loads.push_back(row);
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
    // A throttle trip shuts the throttle; after its RESET the manoeuvring
    // valve stays shut until the order in force is STOP, so that the trip is
    // reset with the handle at STOP and the throttle opened again from there.
    const bool tripped = Throttle_Tripped(p);
    uint8_t &held = p.logicals[Throttle_Held_Logical];
    if (held && !tripped && order == 0)
        held = 0;
    const bool steam = !tripped && !held;

    float &shaft = p.reals[Shaft_Real];
    float &knots = p.reals[Ship_Real];
    const float v = r.knotsAhead > 0 ? knots / r.knotsAhead : 0.0f;
    // The main steam's pressure against sea: with the throttle open wide the
    // turbines give their power at sea down to the pressure at which its
    // opening at sea is all open, and less, in proportion, below it.
    const auto &rest = r.rest;
    const float pressure =
        rest[Main_Steam] > 0 ? std::clamp(p.reals[Main_Steam] / rest[Main_Steam], 0.0f, 1.5f)
                             : 1.0f;
    const float opening = rest[Ahead_Throttle] > 0 ? rest[Ahead_Throttle] / 100.0f : 1.0f;
    const float most = std::cbrt(pressure / opening); // of the speed ordered at its most
    const bool astern_steam = steam && order < 0;
    const bool ahead_steam = steam && order > 0;
    if (ahead > 0) {
        const float step = r.shaftRate * Step_Seconds;
        const float free = Free_Shaft(r, shaft, v, ahead);
        if (astern_steam) {
            // Astern steam brakes the shaft and runs it astern to the order.
            const float target = std::max(order, astern * most);
            shaft = std::abs(target - shaft) <= step ? target
                                                     : shaft + (target > shaft ? step : -step);
        } else if (ahead_steam) {
            // The governor runs the shaft up to the order at its rate, as far
            // as the steam gives it; to a lower order its throttle shuts and
            // the propeller brings the shaft down, at the governor's rate at
            // most, no further than the way windmills it.
            const float target = std::min(order, ahead * most);
            if (shaft < target)
                shaft = std::min(shaft + step, target);
            else
                shaft = std::max(target, std::max(shaft - step, free));
        } else {
            // STOP, or no steam: the throttles shut, the shaft windmills with
            // the way on.
            shaft = free;
        }
    }

    // The ship: the propeller's thrust against the hull's resistance; with
    // none, it loses half its speed in the line's coasting time.
    if (r.knotsAhead > 0 && ahead > 0 && r.shipTau.s > 0) {
        float rAstern = 1;
        if (astern < 0 && r.knotsAstern > 0) {
            const float va = -r.knotsAstern / r.knotsAhead;
            rAstern = std::max(-Thrust(astern / ahead, va) / (va * va), 0.1f);
        }
        const float s = shaft / ahead;
        knots += r.knotsAhead * (Thrust(s, v) - Resistance(v, rAstern)) * Step_Seconds
                 / r.shipTau.s;
    }

    // What the steam gives the turbines: ahead, the shaft's power; astern,
    // the power that runs it astern or, while it still turns ahead, that of
    // the order, braking it. With the throttles shut (STOP, no steam) every
    // row stands at its stop value, whatever the windmilling shaft does.
    const float ahead_part = ahead_steam && ahead > 0 && shaft > 0 ? shaft / ahead : 0.0f;
    const float astern_part = !astern_steam || astern >= 0 ? 0.0f
                              : shaft < 0                  ? shaft / astern
                                                           : order / astern;
    const float power_ahead = ahead_part * ahead_part * ahead_part;
    const float power_astern = astern_part * astern_part * astern_part;
    for (const Load_Row &l : r.loads) {
        float target = astern_steam  ? Lerp(l.stop, l.astern, power_astern)
                       : ahead_steam ? Lerp(l.stop, l.full, power_ahead)
                                     : l.stop;
        // A throttle opens the wider for the same power on lower steam.
        if ((l.real == Ahead_Throttle || l.real == Astern_Throttle) && pressure > 0)
            target = std::min(target / pressure, 100.0f);
        // A regulator without its control air goes where its positioner
        // fails it.
        if (l.air > 0 && !Control_Air_Holds(p, l.air))
            target = l.failed;
        // A regulator follows its controller's order at its own pace, unless
        // it sticks; a flow or a power is there at once.
        float &v = p.reals[l.real];
        float moving = v;
        Follow(moving, target, l.tau, Step_Seconds);
        v = Regulator_Position(p, l.real, target, moving);
    }
}

} // namespace lngmodel
