// The boilers' drums and their feed: each drum's pressure follows what its
// lit burners make against the steam taken from it, its level what the feed
// pumps give against what leaves it as steam; its burners light and go out
// by their push buttons, its trips put them out, its safety valves lift.
// Measured against the initial condition at sea (Rule_Tables::rest), so that
// at sea, full away, nothing moves.
#include "Boilers.h"

#include "Auxiliary_Services.h"
#include "Faults.h"
#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>
#include <cmath>

namespace lngmodel {

namespace {

struct Burner {
    int flame;          // STEAM_logicals
    int vrx;            // VRX_logicals: off, +1 starting, +2 firing
    int fuel;           // STEAM_reals, kg/s
    int heat;           // STEAM_reals, kW
    int scanners[2];    // STEAM_reals, 0..10
    int16_t start, stop;
};

struct Boiler {
    int drum, superheater, level; // STEAM_reals: bar, bar, inches
    int steam;                    // the main steam flow, kg/s (a propulsion load row)
    int feed, auxFeed, regulator; // kg/s, kg/s, percent
    int auxValve, auxRegulator;   // STEAM_reals, percent: the auxiliary feed's valves
    int auxIsolating;             // model valve
    int feedLine[2];              // model valves of the main feed line
    int evaporation[2];           // STEAM_reals, kg/s
    int oilValve;                 // STEAM_reals, percent
    int desuperheated;            // STEAM_reals, bar
    int fan, otherFan;            // pumps
    int tripValve;                // model valve: the burners' fuel-oil trip valve
    int oilPressure;              // STEAM_reals, bar: the fuel oil at its burners
    int oilTemperature;           // STEAM_reals, degC: the same
    int regulatorAir;             // model valve: the control air to its regulators
    Burner burners[2];
    int16_t firingStart, emergencyTrip;
    // STEAM_logicals: the causes of a boiler trip from "Operator Trip" on,
    // the logic alarms from "Burner Management in Manual" on, the permissive
    // "Water Level Satisfactory".
    int tripCause, logicAlarm, waterLevelOk;
    int drumSafety[2], superheaterSafety; // STEAM_logicals, lifting
};

// Starboard (boiler 1) and port (boiler 2), as their mimics, burner
// management panels and the combustion air panel draw them.
constexpr Boiler Boilers[2] = {
    {754, 127, 115, 490, 358, 360, 340, 356, 483, 447, {448, 452}, {318, 758}, 193, 492, 5, 17,
     217, 229, 215, 40,
     {{1, 49, 232, 188, {119, 120}, 83, 82}, {3, 52, 233, 189, {121, 122}, 81, 80}},
     90, 89, 45, 61, 33, {80, 89}, 91},
    {771, 128, 116, 491, 359, 361, 341, 357, 484, 477, {478, 482}, {319, 775}, 194, 493, 17, 5,
     216, 228, 216, 41,
     {{2, 55, 190, 141, {123, 124}, 164, 163}, {4, 58, 191, 142, {125, 126}, 162, 161}},
     171, 170, 52, 66, 42, {81, 90}, 92},
};

// Offsets of the trip causes and logic alarms used here.
constexpr int Operator_Trip = 0, Air_Flow_Low = 1, Drum_Level_Low_Low = 2, Oil_Pressure_Low = 3,
              Loss_Of_All_Flame = 4;
constexpr int Trip_Causes = 7;
constexpr int Low_Fire_Alarm = 1, Burner_Tripped = 2;
// The purge permissive "Permission To Light Burners", after "Water Level
// Satisfactory": lit while a burner's START would light it.
constexpr int Permission_To_Light = 1;

struct Feed_Pump {
    int trip;         // STEAM_logicals
    int flow;         // STEAM_reals: its load, as the overview and the panels read it
    int regulator;    // STEAM_reals, percent: its turbine's steam regulator
    int discharge[2]; // STEAM_reals, bar
    int path[3];      // model valves: steam inlet, feed inlet, exhaust
};
constexpr Feed_Pump Feed_Pumps[2] = {
    {125, 398, 374, {346, 344}, {84, 71, 95}},
    {126, 399, 376, {347, 345}, {83, 87, 96}},
};
constexpr int Emergency_Feed_Pump = 9;

constexpr int Main_Steam = 788, Main_Feed = 342, Aux_Feed[2] = {343, 362};
// The feed regulators' control air (model valve).
constexpr int Feed_Regulator_Air = 42;
// The drum level controls read the drums' pneumatic transmitters, on the
// control air of supply valve 588: without it each reads the foot of its
// span, -12 in (as the panels then show, Faults.cpp), and its control opens
// its regulator to raise a level it believes low.
constexpr int Transmitter_Air = 588;
constexpr float Transmitter_Foot = -12;
// The turbo alternators on the main steam: each one's steam supply (393 T/A
// 1, machine 3; 298 T/A 2, machine 2) follows the main steam through either
// boiler's turbo-alternator steam stop (valves 434, 464), 2 s behind, and
// under 350 psi its governor can hold no speed: it trips.
// Each exhausts into the main condenser and trips on its own low-vacuum
// protection once the condenser's vacuum (inHg, from its absolute pressure
// STEAM_reals 3) is under its trip's setting, the instructor's "T/A Vacuum
// Trips" (727 T/A 1, 728 T/A 2; none set, no trip).
struct Alternator_Steam {
    int machine, supply, vacuumTrip;
};
constexpr int Alternator_Steam_Stops[2] = {434, 464};
constexpr Alternator_Steam Alternator_Steam_Supply[2] = {{3, 393, 727}, {2, 298, 728}};
constexpr int Condenser_Pressure = 3;
constexpr float InHg_Per_Bar = 29.527f;
constexpr Time_Constant Alternator_Steam_Tau{2};
constexpr float Alternator_Least_Steam = 24.1f; // bar, 350 psi
constexpr int Desuperheated_Main[4] = {363, 381, 382, 383};
constexpr int Highest_Level = 118; // STEAM_reals, inches: the drum level's turbine trip
constexpr int Cross_Over = 438;    // the cross-over damper, 0 (STBD) .. 12 (PORT)
// The LNG plant's steam dump (LNG_VARS 7 and 8, kg/s), taken from both.
constexpr int Dump_Flows[2] = {7, 8};

// Firing and pressure.
constexpr float Storage = 100;            // kg of steam a bar of drum pressure
constexpr Time_Constant Firing_Tau{10};   // the fuel and air to their demand
constexpr float Pressure_Gain = 0.25f;    // firing a bar under the pressure at sea
constexpr float Low_Fire = 0.1f;          // a burner's least firing, of full away's
constexpr float Most_Fire = 0.55f;        // a burner's most
constexpr float Light_Off = 5;            // s from START to flame
constexpr float Superheater_Lift = 68.5f, Superheater_Reseat = 66.0f, Superheater_Relief = 0.3f;
constexpr float Drum_Lift = 70.0f, Drum_Reseat = 67.5f, Drum_Relief = 0.35f; // each of two
// The main steam each boiler gives: half the demand with the drums at their
// pressures at sea, the more the higher its drum stands over the other's.
constexpr float Steam_Share_Gain = 0.3f; // of the demand a bar of difference
// The fuel-oil service line: the supply pumps' discharge (221, a header) and
// after it the heater (227), filters A and B (230, 231) and each boiler's
// burners (its oilPressure), each in proportion to the discharge against its
// value at sea, 1 s behind it; the flows to the burners (222 "F_burn", 226
// the flowmeter), out of the settling tanks (223, 224) and through the
// heater (197, with the recirculation) follow what the burners burn.
constexpr int Supply_Discharge = 221;
constexpr int Fuel_Line[3] = {227, 230, 231};
constexpr int Fuel_Flows[5] = {222, 226, 223, 224, 197};
constexpr Time_Constant Fuel_Line_Tau{1};
// A burner holds its flame and lights with its oil at 50 psi at least; the
// most it burns goes with the square root of its oil's pressure.
constexpr float Oil_Pressure_Trip = 3.45f; // bar
// Heavy fuel oil (STEAM_logicals 14, the service line on HO) atomises as
// its viscosity lets it: the heater keeps it at 118 degC at sea; colder it
// burns the worse (its smoke, "supply_drive" lines) and under 85 degC its
// spray holds no flame. Diesel oil needs no heating.
constexpr int Heavy_Oil_Logical = 14;
constexpr float Least_Atomising = 85; // degC
// Feed.
// The feed pumps draw from the de-aerator (STEAM_reals 451, inches, -35
// empty .. +35 full, as its panel's gauge draws it): its level rises with
// the condensate the condensate pumps deliver (what the boilers' steam gave
// the turbines, the turbo alternators and the LNG plant's dump, as far as
// the pumps draw the hotwell) and the distilled water tank's make-up, and
// falls with the feed, its dump to that tank and the plant's losses that
// the make-up at sea makes good (Step_Deaerator); 10 minutes of full away's
// feed from its level at sea to empty. Under -27 in the pumps lose their
// suction, at -30 in they give nothing. What the safety valves and the
// leaks blow away comes back no more.
constexpr int Deaerator_Level = 451;
constexpr float Deaerator_Kg_Per_In = 470;
constexpr float Deaerator_Empty = -35, Deaerator_Full = 35;
constexpr float Suction_Lost = -30, Suction_Full = -27;
constexpr float Turbo_Feed_Capacity = 18;  // kg/s a turbo feed pump at its most
constexpr float Emergency_Feed_Capacity = 12;
constexpr float Emergency_Feed_Head = 78;  // bar, the auxiliary feed line at no flow
constexpr float Deaerator_Bar = 2.4f;      // a feed line with no pump on it
constexpr Time_Constant Feed_Tau{2};
constexpr Time_Constant Regulator_Tau{4}; // a feed regulator to its controller's order
constexpr float Level_Gain = 0.2f;         // more feed an inch under the level at sea
// The drum's water surface: 10 m2 of water at 750 kg/m3, in inches a kg.
constexpr float Level_Per_Kg = 1.0f / (7500.0f * 0.0254f);
constexpr float Low_Low = -8, Level_Range = 12;

bool Lit(const Plant &p, const Burner &k) { return p.logicals[k.flame] != 0; }

bool Trip_Standing(const Plant &p, const Boiler &b)
{
    for (int i = 0; i < Trip_Causes; ++i) {
        if (p.logicals[b.tripCause + i])
            return true;
    }
    return false;
}

// Combustion air: its own FD fan, or the other one through the cross-over
// damper while it stands between its ends.
bool Air(const Plant &p, const Boiler &b)
{
    const float x = p.reals[Cross_Over];
    return Pump_Running(p, b.fan) || (Pump_Running(p, b.otherFan) && x > 1 && x <= 11);
}

void Burner_Out(Plant &p, const Burner &k)
{
    p.logicals[k.flame] = 0;
    p.vrx[k.vrx] = 255;
    p.vrx[k.vrx + 1] = p.vrx[k.vrx + 2] = 0;
    p.burnerLighting[size_t(k.flame)] = 0;
    p.reals[k.fuel] = p.reals[k.heat] = 0;
    for (int s : k.scanners)
        p.reals[s] = 0;
}

void Trip_Boiler(Plant &p, const Boiler &b, int cause)
{
    p.logicals[b.tripCause + cause] = 255;
    bool firing = false;
    for (const Burner &k : b.burners) {
        if (Lit(p, k) || p.burnerLighting[size_t(k.flame)] > 0)
            firing = true;
        Burner_Out(p, k);
    }
    if (firing) {
        p.logicals[b.tripCause + Loss_Of_All_Flame] = 255;
        p.logicals[b.logicAlarm + Burner_Tripped] = 255;
    }
}

void Light(Plant &p, const Burner &k)
{
    const auto &rest = p.rules.rest;
    p.logicals[k.flame] = 255;
    p.vrx[k.vrx] = p.vrx[k.vrx + 1] = 0;
    p.vrx[k.vrx + 2] = 255;
    p.burnerLighting[size_t(k.flame)] = 0;
    for (int s : k.scanners)
        p.reals[s] = rest[s] > 0 ? rest[s] : 7.5f;
}

bool Oil_Pressure(const Plant &p, const Boiler &b)
{
    return p.reals[b.oilPressure] >= Oil_Pressure_Trip;
}

// Warm enough to atomise: diesel oil always, heavy oil from 85 degC.
bool Oil_Atomises(const Plant &p, const Boiler &b)
{
    return !p.logicals[Heavy_Oil_Logical] || p.reals[b.oilTemperature] >= Least_Atomising;
}

// What the boiler's burners need of the line-up: their air, their trip
// valve open, the control air to the combustion control's regulators
// (without it the oil control valve fails shut).
Line_Up::Boiler Boiler_Line_Up(const Plant &p, const Boiler &b)
{
    Line_Up::Boiler l;
    l.air = Air(p, b);
    l.tripValve = Valve_Opening(p, b.tripValve) > 0;
    l.regulators = Control_Air_Supply(p, b.regulatorAir);
    l.feedLine = Path_Opening(p, {b.feedLine[0], b.feedLine[1]});
    l.auxIsolating = Valve_Opening(p, b.auxIsolating);
    return l;
}

bool Regulators(const Plant &p, const Line_Up::Boiler &l)
{
    return Control_Air_Holds(p, l.regulators);
}

bool May_Light(const Plant &p, const Boiler &b, const Line_Up::Boiler &l)
{
    return l.air && l.tripValve && !Trip_Standing(p, b) && p.reals[b.level] > Low_Low
           && Oil_Pressure(p, b) && Oil_Atomises(p, b) && Regulators(p, l);
}

// The trips, the light-offs in hand and a flame put out from elsewhere.
void Burner_Management(Plant &p, const Boiler &b, const Line_Up::Boiler &l, float dt)
{
    bool firing = false;
    for (const Burner &k : b.burners)
        firing = firing || Lit(p, k) || p.burnerLighting[size_t(k.flame)] > 0;
    if (firing && !l.air)
        Trip_Boiler(p, b, Air_Flow_Low);
    if (firing && p.reals[b.level] <= Low_Low)
        Trip_Boiler(p, b, Drum_Level_Low_Low);
    if (firing && !Oil_Pressure(p, b))
        Trip_Boiler(p, b, Oil_Pressure_Low);
    if (firing && !Regulators(p, l))
        Trip_Boiler(p, b, Loss_Of_All_Flame); // no oil through the shut control valve
    if (firing && !Oil_Atomises(p, b))
        Trip_Boiler(p, b, Loss_Of_All_Flame); // the scanners see the spray, no flame
    p.logicals[b.waterLevelOk] = p.reals[b.level] > Low_Low ? 255 : 0;
    p.logicals[b.waterLevelOk + Permission_To_Light] = May_Light(p, b, l) ? 255 : 0;
    for (const Burner &k : b.burners) {
        float &lighting = p.burnerLighting[size_t(k.flame)];
        if (lighting > 0) {
            if (!May_Light(p, b, l)) {
                Burner_Out(p, k);
            } else if ((lighting -= dt) <= 0) {
                Light(p, k);
            }
        } else if (!Lit(p, k) && p.vrx[k.vrx + 2]) {
            Burner_Out(p, k); // its flame put out from elsewhere
        }
    }
}

float Square(float x) { return x * x; }

struct Drum_State {
    float out = 0;         // the steam leaving, a share of the main steam flow at sea
    float take = 0;        // of which through the main steam stop
    float returned = 0;    // of which comes back as condensate (not the leaks)
    float superheater = 0; // its outlet's pressure
    bool on = false;       // measured at sea
};

// Firing, pressure, safety valves and what the burners burn.
Drum_State Step_Drum(Plant &p, int i, float dt)
{
    const Boiler &b = Boilers[i];
    const auto &rest = p.rules.rest;
    Drum_State d;
    const float steam0 = rest[b.steam];
    float fuel0 = 0, fuel = 0;
    int lit = 0;
    for (const Burner &k : b.burners) {
        fuel0 += rest[k.fuel];
        fuel += p.reals[k.fuel];
        lit += Lit(p, k) ? 1 : 0;
    }
    if (steam0 <= 0 || fuel0 <= 0 || rest[b.drum] <= 0)
        return d;
    d.on = true;
    float dump = 0;
    for (int n : Dump_Flows)
        dump += std::max(p.lngVars[size_t(n)], 0.0f);
    // What the faults' steam leaks take leaves the drum beside the main steam.
    d.returned = (p.reals[b.steam] + dump / 2) / steam0;
    d.take = d.returned + Steam_Leak(p, b.steam) / steam0;
    // The superheater's safety valve is the boiler's own; its logical is the
    // sound's one-shot, which the sound clears once it has played.
    bool &lifted = p.superheaterLifted[size_t(i)];
    const float superheater = lifted ? Superheater_Relief : 0.0f;
    float drum = 0;
    for (int v : b.drumSafety)
        drum += p.logicals[v] ? Drum_Relief : 0.0f;
    d.out = d.take + superheater + drum;

    // The combustion control: the steam leaving, and the drum pressure
    // brought back to its pressure at sea, within the lit burners' range,
    // whose most the oil's pressure at the burners sets.
    float firing = fuel / fuel0;
    const float oil = rest[b.oilPressure] > 0
                          ? std::sqrt(std::clamp(p.reals[b.oilPressure] / rest[b.oilPressure],
                                                 0.0f, 1.0f))
                          : 1.0f;
    const float most = Most_Fire * float(lit) * oil;
    const float low = std::min(Low_Fire * float(lit), most);
    const float demand = d.out + Pressure_Gain * (rest[b.drum] - p.reals[b.drum]);
    const float target = lit > 0 ? std::clamp(demand, low, most) : 0.0f;
    Follow(firing, target, Firing_Tau, dt);
    firing = std::min(firing, most);
    p.logicals[b.logicAlarm + Low_Fire_Alarm] = lit > 0 && demand <= low ? 255 : 0;

    float &pressure = p.reals[b.drum];
    pressure = std::max(pressure + dt * steam0 * (firing - d.out) / Storage, 0.0f);
    d.superheater = rest[b.superheater] + (pressure - rest[b.drum])
                    - (rest[b.drum] - rest[b.superheater])
                          * (Square(d.take + superheater) - 1.0f);
    if (d.superheater >= Superheater_Lift)
        lifted = true;
    else if (d.superheater <= Superheater_Reseat)
        lifted = false;
    p.logicals[b.superheaterSafety] = lifted ? 255 : 0;
    for (int v : b.drumSafety) {
        if (pressure >= Drum_Lift)
            p.logicals[v] = 255;
        else if (pressure <= Drum_Reseat)
            p.logicals[v] = 0;
    }

    // What the burners burn: both lit share the firing as at sea, one alone
    // takes it all.
    for (const Burner &k : b.burners) {
        float f = 0;
        if (Lit(p, k))
            f = lit == 2 ? rest[k.fuel] * firing : firing * fuel0;
        p.reals[k.fuel] = f;
        p.reals[k.heat] = rest[k.fuel] > 0 ? rest[k.heat] * (f / rest[k.fuel]) : 0.0f;
    }
    for (int e : b.evaporation)
        p.reals[e] = rest[e] * firing;
    p.reals[b.oilValve] = std::min(rest[b.oilValve] * firing, 100.0f);
    p.reals[b.superheater] = d.superheater;
    p.reals[b.desuperheated] = rest[b.desuperheated] + (d.superheater - rest[b.superheater]);
    return d;
}

// The service line after the supply pumps: each pressure in proportion to
// the pumps' discharge.
void Step_Fuel_Oil_Line(Plant &p, float dt)
{
    const auto &rest = p.rules.rest;
    if (rest[Supply_Discharge] <= 0)
        return;
    const float supply = std::max(p.reals[Supply_Discharge], 0.0f) / rest[Supply_Discharge];
    for (int n : Fuel_Line)
        Follow(p.reals[n], rest[n] * supply, Fuel_Line_Tau, dt);
    for (const Boiler &b : Boilers)
        Follow(p.reals[b.oilPressure], rest[b.oilPressure] * supply, Fuel_Line_Tau, dt);
}

void Report_Fuel_Flows(Plant &p)
{
    const auto &rest = p.rules.rest;
    float burnt = 0, burnt0 = 0;
    for (const Boiler &b : Boilers) {
        for (const Burner &k : b.burners) {
            burnt += p.reals[k.fuel];
            burnt0 += rest[k.fuel];
        }
    }
    if (burnt0 <= 0)
        return;
    // The heater's flow keeps the recirculation beside what is burnt.
    const float recirculation = rest[Fuel_Flows[4]] - rest[Fuel_Flows[0]];
    for (int n : Fuel_Flows)
        p.reals[n] = n == Fuel_Flows[4] ? recirculation + rest[Fuel_Flows[0]] * burnt / burnt0
                                        : rest[n] * burnt / burnt0;
}

void Step_Alternator_Steam(Plant &p, float dt)
{
    const auto &rest = p.rules.rest;
    if (rest[Main_Steam] <= 0)
        return;
    const float stops = p.lineUp.alternatorStops;
    for (const Alternator_Steam &a : Alternator_Steam_Supply) {
        float &supply = p.reals[a.supply];
        Follow(supply, rest[a.supply] * p.reals[Main_Steam] / rest[Main_Steam] * stops,
               Alternator_Steam_Tau, dt);
        const float vacuum = InHg_Per_Bar * (1.0f - p.reals[Condenser_Pressure]);
        const float trip = p.reals[a.vacuumTrip];
        if ((supply < Alternator_Least_Steam && rest[a.supply] >= Alternator_Least_Steam)
            || (trip > 0 && vacuum < trip))
            Trip_Turbo_Alternator(p, a.machine);
    }
}

// The main steam the propulsion's load rows ask of the boilers (their steam
// flows), shared by the drums' pressures: a drum falling behind the other
// gives the less, a tripped boiler's in the end nothing.
void Share_Main_Steam(Plant &p)
{
    const auto &rest = p.rules.rest;
    const Boiler &a = Boilers[0], &b = Boilers[1];
    const float demand = p.reals[a.steam] + p.reals[b.steam];
    const float demand0 = rest[a.steam] + rest[b.steam];
    if (demand0 <= 0)
        return;
    const float lead = (p.reals[a.drum] - rest[a.drum]) - (p.reals[b.drum] - rest[b.drum]);
    if (lead == 0)
        return; // the rows' own shares, as at sea
    const float share = std::clamp(rest[a.steam] / demand0 + Steam_Share_Gain * lead, 0.0f, 1.0f);
    p.reals[a.steam] = demand * share;
    p.reals[b.steam] = demand - p.reals[a.steam];
}

// How much of their delivery the de-aerator's level leaves the feed pumps.
float Deaerator_Suction(float level)
{
    return std::clamp((level - Suction_Lost) / (Suction_Full - Suction_Lost), 0.0f, 1.0f);
}

// The de-aerator's level: the condensate the drums' steam gave back and the
// distilled water tank's make-up, as far as the condensate pumps deliver
// them, and what they draw down out of the hotwell's store (at the feed at
// sea for the condenser's load at sea), in; the feed, the dump and the
// plant's losses that the make-up at sea makes good, out.
void Step_Deaerator(Plant &p, const Drum_State (&drums)[2], float fed, float dt)
{
    const auto &rest = p.rules.rest;
    float returned = 0, atSea = 0;
    for (int i = 0; i < 2; ++i) {
        returned += rest[Boilers[i].feed] * drums[i].returned;
        atSea += rest[Boilers[i].feed];
    }
    const float in = (returned + p.makeUp) * p.condensateDelivered + atSea * p.hotwellDrawnDown
                     - p.makeUpAtSea;
    float &level = p.reals[Deaerator_Level];
    level = std::clamp(level + dt * (in - fed - p.deaeratorDump) / Deaerator_Kg_Per_In,
                       Deaerator_Empty, Deaerator_Full);
}

} // namespace

void Apply_Boiler_Input(Plant &p, int16_t input)
{
    if (input <= 0)
        return;
    for (const Boiler &b : Boilers) {
        for (const Burner &k : b.burners) {
            if (input == k.start && !Lit(p, k) && p.burnerLighting[size_t(k.flame)] <= 0
                && May_Light(p, b, Boiler_Line_Up(p, b))) {
                p.vrx[k.vrx] = p.vrx[k.vrx + 2] = 0;
                p.vrx[k.vrx + 1] = 255;
                p.burnerLighting[size_t(k.flame)] = Light_Off;
            } else if (input == k.stop) {
                Burner_Out(p, k);
            }
        }
        if (input == b.emergencyTrip) {
            Trip_Boiler(p, b, Operator_Trip);
        } else if (input == b.firingStart) {
            // The trips whose causes have gone come off.
            p.logicals[b.tripCause + Operator_Trip] = 0;
            p.logicals[b.tripCause + Loss_Of_All_Flame] = 0;
            if (Air(p, b))
                p.logicals[b.tripCause + Air_Flow_Low] = 0;
            if (p.reals[b.level] > Low_Low)
                p.logicals[b.tripCause + Drum_Level_Low_Low] = 0;
            if (Oil_Pressure(p, b))
                p.logicals[b.tripCause + Oil_Pressure_Low] = 0;
            p.logicals[b.logicAlarm + Burner_Tripped] = 0;
        }
    }
}

void Adopt_Boilers(Plant &p)
{
    for (size_t i = 0; i < 2; ++i)
        p.superheaterLifted[i] = p.logicals[size_t(Boilers[i].superheaterSafety)] != 0;
}

void Line_Up_Boilers(Plant &p)
{
    Line_Up &l = p.lineUp;
    for (size_t i = 0; i < 2; ++i)
        l.boilers[i] = Boiler_Line_Up(p, Boilers[i]);
    for (size_t i = 0; i < 2; ++i) {
        const Feed_Pump &f = Feed_Pumps[i];
        l.feedPumpPaths[i] = Path_Opening(p, {f.path[0], f.path[1], f.path[2]});
    }
    l.feedRegulators = Control_Air_Supply(p, Feed_Regulator_Air);
    l.transmitters = Control_Air_Supply(p, Transmitter_Air);
    l.emergencyFeed = Pump_Running(p, Emergency_Feed_Pump);
    l.alternatorStops = std::max(Valve_Opening(p, Alternator_Steam_Stops[0]),
                                 Valve_Opening(p, Alternator_Steam_Stops[1]));
    Line_Up_Fuel_Oil_Tanks(p);
}

void Step_Boilers(Plant &p, float dt)
{
    const auto &rest = p.rules.rest;
    const Line_Up &l = p.lineUp;
    Step_Fuel_Oil_Line(p, dt);
    Share_Main_Steam(p);
    Drum_State drums[2];
    for (int i = 0; i < 2; ++i) {
        Burner_Management(p, Boilers[i], l.boilers[size_t(i)], dt);
        drums[i] = Step_Drum(p, i, dt);
    }
    Report_Fuel_Flows(p);
    Step_Fuel_Oil_Tanks(p, dt);
    if (!drums[0].on || !drums[1].on)
        return;

    // The main steam and the de-superheated steam after the superheaters.
    const float superheater = (drums[0].superheater + drums[1].superheater) / 2;
    const float superheater0 = (rest[Boilers[0].superheater] + rest[Boilers[1].superheater]) / 2;
    const float take = (drums[0].take + drums[1].take) / 2;
    p.reals[Main_Steam] = rest[Main_Steam] + (superheater - superheater0)
                          - (superheater0 - rest[Main_Steam]) * (Square(take) - 1.0f);
    for (int n : Desuperheated_Main)
        p.reals[n] = rest[n] + (superheater - superheater0);
    Step_Alternator_Steam(p, dt);

    // The feed pumps: each turbo feed pump at most its capacity while it
    // runs on its valves with steam to drive it; the emergency feed pump
    // into the auxiliary feed line.
    const float steam = rest[Main_Steam] > 0
                            ? std::clamp(p.reals[Main_Steam] / (0.5f * rest[Main_Steam]), 0.0f,
                                         1.0f)
                            : 1.0f;
    const float suction = Deaerator_Suction(p.reals[Deaerator_Level]);
    float capacity[2] = {}, total = 0;
    for (int i = 0; i < 2; ++i) {
        const Feed_Pump &f = Feed_Pumps[i];
        if (!p.logicals[f.trip])
            capacity[i] = Turbo_Feed_Capacity * steam * suction * l.feedPumpPaths[size_t(i)];
        total += capacity[i];
    }
    float demand[2] = {}, asked = 0, feed0 = 0;
    const bool transmitters = Control_Air_Holds(p, l.transmitters);
    for (int i = 0; i < 2; ++i) {
        const Boiler &b = Boilers[i];
        feed0 += rest[b.feed];
        const float level = rest[b.level] - (transmitters ? p.reals[b.level] : Transmitter_Foot);
        demand[i] = rest[b.feed] * std::max(drums[i].out + Level_Gain * level, 0.0f)
                    * l.boilers[size_t(i)].feedLine;
        asked += demand[i];
    }
    const float share = asked > total ? (asked > 0 ? total / asked : 0.0f) : 1.0f;
    float aux[2] = {}, auxOpen = 0;
    const bool emergency = l.emergencyFeed && suction > 0;
    for (int i = 0; i < 2; ++i) {
        const Boiler &b = Boilers[i];
        if (emergency)
            aux[i] = std::clamp(p.reals[b.auxValve] / 100.0f, 0.0f, 1.0f)
                     * std::clamp(p.reals[b.auxRegulator] / 100.0f, 0.0f, 1.0f)
                     * l.boilers[size_t(i)].auxIsolating;
        auxOpen += aux[i];
    }
    // Each feed regulator goes to its level control's order at its pace, or
    // stays where it sticks, and passes the feed in proportion to where it
    // stands against that order: at the order, what its drum asks. Without
    // its control air it fails open and passes what its opening passes.
    const bool air = Control_Air_Holds(p, l.feedRegulators);
    float main[2] = {}, passed = 0;
    for (int i = 0; i < 2; ++i) {
        const Boiler &b = Boilers[i];
        const float order = !air ? 100.0f
                            : rest[b.feed] > 0 && share > 0
                                ? std::min(rest[b.regulator] * (demand[i] / rest[b.feed]) / share,
                                           100.0f)
                                : (demand[i] > 0 ? 100.0f : 0.0f);
        float moving = p.reals[b.regulator];
        Follow(moving, order, Regulator_Tau, dt);
        const float at =
            std::clamp(Regulator_Position(p, b.regulator, order, moving), 0.0f, 100.0f);
        p.reals[b.regulator] = at;
        if (air && order > 0)
            main[i] = demand[i] * share * (at / order);
        else if (rest[b.regulator] > 0)
            main[i] = rest[b.feed] * share * (at / rest[b.regulator])
                      * l.boilers[size_t(i)].feedLine;
        passed += main[i];
    }
    // The pumps give no more than they can.
    if (passed > total && passed > 0) {
        for (float &m : main)
            m *= total / passed;
    }
    float fed = 0, auxFed = 0, highest = -Level_Range;
    for (int i = 0; i < 2; ++i) {
        const Boiler &b = Boilers[i];
        const float auxiliary =
            Emergency_Feed_Capacity * suction * aux[i] / std::max(auxOpen, 1.0f);
        float &level = p.reals[b.level];
        level = std::clamp(level + dt * (main[i] + auxiliary - rest[b.feed] * drums[i].out)
                                       * Level_Per_Kg,
                           -Level_Range, Level_Range);
        highest = std::max(highest, level);
        p.reals[b.feed] = main[i];
        p.reals[b.auxFeed] = auxiliary;
        fed += main[i];
        auxFed += auxiliary;
    }
    p.reals[Highest_Level] = highest;
    Step_Deaerator(p, drums, fed + auxFed, dt);

    // The pumps' loads and the feed lines' pressures.
    for (int i = 0; i < 2; ++i) {
        const Feed_Pump &f = Feed_Pumps[i];
        const float load = total > 0 && feed0 > 0 ? (fed * (capacity[i] / total)) / (feed0 * 0.5f)
                                                  : 0.0f;
        p.reals[f.flow] = rest[f.flow] * load;
        p.reals[f.regulator] = std::min(rest[f.regulator] * load, 100.0f);
    }
    const float drum = std::max(p.reals[Boilers[0].drum], p.reals[Boilers[1].drum]);
    const float drum0 = std::max(rest[Boilers[0].drum], rest[Boilers[1].drum]);
    const float line = total > 0 ? rest[Main_Feed] + (drum - drum0)
                                       + (rest[Main_Feed] - drum0) * (Square(share) - 1.0f)
                                 : Deaerator_Bar;
    Follow(p.reals[Main_Feed], line, Feed_Tau, dt);
    for (int i = 0; i < 2; ++i) {
        for (int n : Feed_Pumps[i].discharge) {
            const float target =
                capacity[i] > 0 ? rest[n] + (p.reals[Main_Feed] - rest[Main_Feed]) : Deaerator_Bar;
            Follow(p.reals[n], target, Feed_Tau, dt);
        }
    }
    for (int n : Aux_Feed) {
        const float target =
            emergency ? Emergency_Feed_Head
                            - (Emergency_Feed_Head - drum) * Square(auxFed / Emergency_Feed_Capacity)
                      : rest[n];
        Follow(p.reals[n], target, Feed_Tau, dt);
    }
}

} // namespace lngmodel
