// The main turbines' lube oil, after its headers (Plant_Rules.cpp) and the
// central cooling (Sea_Water.cpp): the gravity tank, which feeds the bearings
// through its non-return valve once the pumps give less than its head and is
// filled again from the supply, and the heat the oil carries from the
// bearings and gearing into the sump, which its tonnes of oil take slowly,
// against what the LO cooler takes out with its share of the fresh water.
// Measured against the initial condition at sea, so that there nothing moves.
#include "Plant_Rules.h"

#include "Faults.h"
#include "PlantModel.h"

#include <algorithm>
#include <cmath>

namespace lngmodel {

namespace {

// STEAM_reals.
constexpr int Bearing_Supply = 201, Gravity_Level = 208, To_Gravity = 209,
              Bearing_Flow = 203, Sump_Outflow = 204, Sump_Temperature = 205,
              Cooler_Outlet = 206, Sump_Level = 207, Bearing_Temperature = 211, Shaft = 80,
              Temperature_Valve = 210;
// Model valves: the gravity tank's outlet to the bearings and its filling
// from the supply, as the lube-oil window draws them.
constexpr int Gravity_Out[2] = {257, 249};
constexpr int Gravity_In[2] = {247, 248};
// The LO cooler's fresh-water supply valve, by which a fouled cooler is known.
constexpr int Cooler_Supply = 56;

constexpr float Gravity_Head = 0.3f;   // bar at the bearings, under the turbine's trip
constexpr float Gravity_Low = 5;       // percent: the head falls off below it
constexpr float Gravity_Tank_kg = 7200; // 8 m3 of oil
constexpr float Sump_kg = 36000;       // the sump full, 40 m3
constexpr float Least_Sump_kg = 1000;
constexpr float Least_Heat = 0.2f;     // the bearings' and gearing's heat with the shaft stopped
constexpr float Cooling_Exponent = 0.6f; // the cooler's effectiveness with its water
constexpr float Most_Water_Share = 1.5f;
constexpr Time_Constant Cooler_Tau{20};
constexpr Time_Constant Bearing_Tau{60};
constexpr Time_Constant Valve_Tau{30}; // the temperature valve to its controller's order
constexpr float Bearing_Most = 150; // degC

// The LO purifier (pump 22) and its tanks. Its flow (STEAM_reals 740) comes
// from what its three-way valve (VRX_logicals 1) lines it up to: clear, the
// sump through 561 and 550, with the sump's level at its suction as the main
// LO pumps have it ("suction" lines); set, the renovating tank (736) through
// 558 and the storage tank (737) through 556 and 559, both on through 551,
// each while it holds oil. Through the separator (553) it delivers the clean
// oil back to the sump through 560 and 557, or to the renovating tank
// through 555, shared by their openings; with none open it moves nothing.
// At sea it takes the sump's oil round to the sump; lined up from the
// storage tank to the sump it fills the sump 0.15 % a minute.
constexpr int Purifier = 22, Purifier_Flow = 740, Purifier_Way = 1;
constexpr int Renovating_Tank = 736, Storage_Tank = 737;
constexpr float Renovating_kg = 18000, Storage_kg = 36000; // 20 and 40 m3
constexpr float Tank_Least = 1; // percent: a tank gives no oil under it

void Step_Gravity_Tank(Plant &p, float dt)
{
    const auto &rest = p.rules.rest;
    float &supply = p.reals[Bearing_Supply];
    float &tank = p.reals[Gravity_Level];
    const float out = p.lineUp.gravityOut;
    const float head = Gravity_Head * out * std::clamp(tank / Gravity_Low, 0.0f, 1.0f);
    const bool feeding = head > 0 && supply < head;
    if (feeding)
        supply = head;
    const float flow = rest[Bearing_Flow] * std::sqrt(std::max(supply, 0.0f) / rest[Bearing_Supply]);
    p.reals[Bearing_Flow] = flow;
    float in = 0;
    if (feeding) {
        tank = std::max(tank - flow * dt / Gravity_Tank_kg * 100, 0.0f);
    } else {
        // Filled from the supply up to its overflow, the level at sea, where
        // the oil runs on through the sight glass to the sump.
        in = rest[To_Gravity] * std::sqrt(std::max(supply, 0.0f) / rest[Bearing_Supply])
             * p.lineUp.gravityIn;
        if (tank < rest[Gravity_Level])
            tank = std::min(tank + in * dt / Gravity_Tank_kg * 100, rest[Gravity_Level]);
    }
    p.reals[To_Gravity] = in;
    p.reals[Sump_Outflow] = rest[Sump_Outflow] + (flow - rest[Bearing_Flow])
                            + (in - rest[To_Gravity]);
}

void Step_Oil_Temperatures(Plant &p, float dt)
{
    const auto &rest = p.rules.rest;
    const float sump0 = rest[Sump_Temperature], cooler0 = rest[Cooler_Outlet];
    const float approach0 = sump0 - (p.freshWaterAtSea);
    if (approach0 <= 0 || rest[Shaft] <= 0)
        return;
    const float effectiveness0 = (sump0 - cooler0) / approach0;
    const float share = std::clamp(p.loCoolerShare, 0.0f, Most_Water_Share);
    // A fouled cooler leaves the oil the more of its heat (Faults.h).
    const float cooling =
        effectiveness0 * std::pow(share, Cooling_Exponent) / p.lineUp.loCoolerHeat;
    // The temperature valve sends the oil through the cooler or round it, its
    // controller so that the cooler's outlet stands at its temperature at sea;
    // the share through it is its opening against its opening at sea. It
    // moves at its own pace, or sticks (Faults.h).
    float through = 1;
    const float valve0 = rest[Temperature_Valve];
    if (valve0 > 0) {
        const float sump = p.reals[Sump_Temperature];
        const float span = sump - p.freshWaterSupply;
        const float needed =
            span > 0.1f ? ((sump - sump0) + effectiveness0 * (sump0 - p.freshWaterAtSea)) / span
                        : 0.0f;
        const float order =
            cooling > 0 ? std::clamp(valve0 * needed / cooling, 0.0f, 100.0f) : 100.0f;
        float &valve = p.reals[Temperature_Valve];
        float moving = valve;
        Follow(moving, order, Valve_Tau, dt);
        valve = std::clamp(Regulator_Position(p, Temperature_Valve, order, moving), 0.0f, 100.0f);
        through = valve / valve0;
    }
    const float effectiveness = cooling * through;

    // The bearings' and gearing's heat, with the shaft's speed, as far as
    // the oil flows to carry it to the sump.
    const float s = p.reals[Shaft] / rest[Shaft];
    const float load = 1.0f - (1.0f - Least_Heat) * (1.0f - std::min(s * s, 1.0f));
    const float flow = rest[Bearing_Flow] > 0 ? p.reals[Bearing_Flow] / rest[Bearing_Flow] : 1.0f;
    float &sump = p.reals[Sump_Temperature];
    float &cooler = p.reals[Cooler_Outlet];
    const float heat = rest[Bearing_Flow] * (sump0 - cooler0) * load * std::min(flow, 1.0f);
    const float taken = p.reals[Bearing_Flow] * (sump - cooler);
    const float mass = std::max(Sump_kg * p.reals[Sump_Level] / 100, Least_Sump_kg);
    sump += dt * (heat - taken) / mass;

    // The cooler's outlet: the sump's oil less what the fresh water takes.
    const float target = cooler0 + (sump - sump0)
                         - (effectiveness * (sump - p.freshWaterSupply)
                            - effectiveness0 * (sump0 - p.freshWaterAtSea));
    Follow(cooler, target, Cooler_Tau, dt);
    // The bearings: their rise over the oil they are given, the more the
    // less of it flows.
    const float rise0 = rest[Bearing_Temperature] - cooler0;
    const float rise = rise0 * load / std::max(flow, 0.05f);
    const float bearings = rest[Bearing_Temperature] + (cooler - cooler0) + (rise - rise0);
    Follow(p.reals[Bearing_Temperature], std::min(bearings, Bearing_Most), Bearing_Tau, dt);
}

float Of_Tank(float kg, float tank_kg)
{
    return kg / tank_kg * 100.0f;
}

void Line_Up_Purifier(Plant &p)
{
    Line_Up::Purifier &l = p.lineUp.purifier;
    l.pump = Pump_Path_Opening(p, Purifier, {553});
    if (l.pump <= 0)
        return;
    l.tanks = p.vrx[Purifier_Way] != 0;
    l.fromSump = l.tanks ? 0.0f : Path_Opening(p, {561, 550});
    l.fromRenovating = l.tanks ? Path_Opening(p, {558, 551}) : 0.0f;
    l.fromStorage = l.tanks ? Path_Opening(p, {556, 559, 551}) : 0.0f;
    l.toSump = Path_Opening(p, {560, 557});
    l.toRenovating = Valve_Opening(p, 555);
}

void Step_Purifier(Plant &p, float dt)
{
    auto &r = p.reals;
    const Line_Up::Purifier &l = p.lineUp.purifier;
    if (l.pump <= 0) {
        r[Purifier_Flow] = 0;
        return;
    }
    const float sump = Suction_Share(p, 7); // the sump's level at the pumps' suction
    const auto holds = [&](int tank) { return r[tank] > Tank_Least ? 1.0f : 0.0f; };
    const float fromSump = l.fromSump * sump;
    const float fromRenovating = l.fromRenovating * holds(Renovating_Tank);
    const float fromStorage = l.fromStorage * holds(Storage_Tank);
    const float from = fromSump + fromRenovating + fromStorage;
    const float toSump = l.toSump;
    const float toRenovating = r[Renovating_Tank] < 100 ? l.toRenovating : 0.0f;
    const float to = toSump + toRenovating;
    const float flow =
        from > 0 && to > 0 ? p.rules.rest[Purifier_Flow] * l.pump * std::min(from, 1.0f) : 0.0f;
    r[Purifier_Flow] = flow;
    if (flow <= 0)
        return;
    const float kg = flow * dt;
    r[Sump_Level] = std::clamp(
        r[Sump_Level] + Of_Tank(kg * (toSump / to - fromSump / from), Sump_kg), 0.0f, 100.0f);
    r[Renovating_Tank] = std::clamp(
        r[Renovating_Tank] + Of_Tank(kg * (toRenovating / to - fromRenovating / from), Renovating_kg),
        0.0f, 100.0f);
    r[Storage_Tank] =
        std::max(r[Storage_Tank] - Of_Tank(kg * fromStorage / from, Storage_kg), 0.0f);
}

} // namespace

void Line_Up_Lube_Oil(Plant &p)
{
    p.lineUp.gravityOut = Path_Opening(p, {Gravity_Out[0], Gravity_Out[1]});
    p.lineUp.gravityIn = Path_Opening(p, {Gravity_In[0], Gravity_In[1]});
    p.lineUp.loCoolerHeat = Cooler_Heat_Factor(p, Cooler_Supply);
    Line_Up_Purifier(p);
}

void Step_Lube_Oil(Plant &p, float dt_s)
{
    const auto &rest = p.rules.rest;
    if (rest[Bearing_Supply] <= 0 || rest[Bearing_Flow] <= 0)
        return;
    Step_Gravity_Tank(p, dt_s);
    Step_Oil_Temperatures(p, dt_s);
    Step_Purifier(p, dt_s);
}

} // namespace lngmodel
