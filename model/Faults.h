#pragma once
// What the instructor's faults do to the plant (Faults.cpp, whose table names
// every fault the shipped fault list offers and what it does; README.md,
// "Faults", gives the same in words).
//
// The rule. A fault stands while it is in the active-fault list
// (set_FAULT_VRX): from the next step on it acts, and it acts through the
// plant's own rules, as a trainee's control on a panel would, by its severity
// (percent, 100 unless the instructor sets it) where the fault has one:
//   - a pump trip stops the pump as its STOP does, at once and again at every
//     step while the fault stands (a start trips it again), so the pump on
//     stand-by starts as it does on a STOP, once its header falls to its start
//     pressure. Cleared, the pump stays stopped until it is started;
//   - an alternator trip trips the turbo alternator as its local panel shows
//     a trip (the TRIP lamp), trips its breaker ("2", the breaker's alarm) as a
//     reverse-power trip does and runs the machine down: whatever else is on
//     the busbar carries it. Cleared, the machine stays down until its trip is
//     reset on its local panel, then runs up again and waits, off the busbar,
//     to be synchronised;
//   - wear lowers what a pump delivers (the head it gives its header, the flow
//     it gives its circuit); a choked strainer or filter lowers what passes its
//     valve while the valve shows open; a fouled condenser or cooler passes
//     less heat: each through the balances that read pumps, valves and coolers;
//   - a drive takes values towards what the fault makes of them, with a time
//     constant; cleared, back to their values at sea, and then leaves them to
//     the plant;
//   - a leak takes from a level at a rate while it stands (a drum, the LO
//     sump): a drum's level control feeds the more, and once the leak stops
//     the feed brings the level back; the sump stays where the leak left it.
//     A steam leak takes steam from its boiler, whose firing and feed make it
//     good, and its steam flow meter shows it;
//   - a sticking regulator stays where it stands: its order (its controller's
//     output, the load it follows) moves it no more, unless the order goes
//     further from it than the sticking point (the severity, percent of its
//     travel), and then it jumps to it; at 100 % it never moves. Cleared, it
//     follows its order. The rules that move a regulator ask where it goes
//     (Regulator_Position), so what passes it is what its stuck opening
//     passes;
//   - a transmitter or sensor failure shows a wrong reading (a fixed value, or
//     the true one plus an offset) on every panel, meter, trend and alarm while
//     the plant keeps its true value for its own rules: the reading is put
//     over the value after every step and taken off before the next;
//   - what the step writes anew at every step (flows, stage powers, the
//     switchboard's loads) a fault changes by an offset or a factor put over
//     it in the same way: a steam leak, a fouled turbine stage, a hunting
//     governor;
//   - some faults hold one thing as they stand: a lamp lit, a trip that does
//     not latch, a machine that does not start, a control station that cannot
//     be taken.
// Faults of the list that act in the program rather than in the plant (the
// telegraph failure) have no row here.
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace lngmodel {

struct Plant;

// A reading put over a plant value: `shown` in STEAM_reals, `own` the plant's.
struct Fault_Reading {
    int16_t real = 0;
    float shown = 0;
    float own = 0;
};

// Room for the per-row state of the fault table (Faults.cpp checks it fits).
constexpr int Fault_Rows_Max = 128;

// What the faults keep between steps; a part of Plant of its own. Only the
// readings are more than a cache: a snapshot stores the plant's own values
// (Plant_With_Own_Values) and the rest is rebuilt from the active list.
struct Fault_State {
    std::bitset<2001> standing;                 // faults standing at the last step
    std::array<float, Fault_Rows_Max> held{};   // a sticking regulator's position
    std::bitset<Fault_Rows_Max> recovering;     // a drive going back after clearing
    std::array<float, 52> pumpWear{};           // delivery lost, 0..1, by pump
    std::array<float, 601> valveChoke{};        // flow lost, 0..1, by valve
    std::array<float, 601> coolerFouling{};     // extra heat left, by cooler supply valve
    float condenserFouling = 0;                 // cooling lost, 0..1
    std::bitset<201> tripFails;                 // STEAM_logicals that may not latch
    std::bitset<4> alternatorDown;              // machines 2, 3 run down by a trip
    std::bitset<4> alternatorRunUp;             // and running up again after its reset
    char dieselBefore = 0;                      // the D/A's character before the inputs
    std::vector<Fault_Reading> readings;        // put over the plant after the last step
    // The rows the step looks at: those of the faults standing, and those
    // whose effect outlasts their fault (a drive going back, an amount
    // coming off, a machine still down), so that a step walks no more of the
    // table than acts.
    std::array<uint64_t, Fault_Rows_Max / 64> liveRows{};
};

// ---- The step's parts, in the order Step calls them -------------------------------
// First: the plant's own values back where readings stand over them (a value
// written from outside since keeps what was written).
void Take_Off_Fault_Readings(Plant &p);
// Before the push-button inputs: what a fault must compare them with.
void Note_Before_Inputs(Plant &p);
// After the inputs: faults entered and cleared, the trips and holds of the
// faults that stand, the wear, choke and fouling the balances read.
void Step_Faults(Plant &p);
// A balance (Time_Scale.cpp): drives and leaks over dt_s of model time.
void Step_Fault_Balances(Plant &p, float dt_s);
// Last, before the alarms: the turbine monitor's and the bearings' lamps from
// the plant's values, then the readings put over them.
void Put_On_Fault_Readings(Plant &p);

// ---- What the rules read -------------------------------------------------------------
// Where the regulator whose position is STEAM_reals real stands after a rule
// has moved it: `moving` where its actuator takes it this step on the way to
// its controller's `order`; while a sticking fault stands, where it stuck.
float Regulator_Position(Plant &p, int real, float order, float moving);
// The steam (kg/s) the faults take from the boiler whose main steam flow is
// STEAM_reals steam.
float Steam_Leak(const Plant &p, int steam);
// Share of its head or flow a pump delivers: 1 sound, less worn, and less as
// the level at its suction falls to where it loses it (Suction_Share,
// Plant_Rules.h).
float Pump_Delivery(const Plant &p, int pump);
// Share of what its opening passes that a valve passes: 1, less with a choked
// strainer or filter in its line.
float Valve_Flow_Share(const Plant &p, int valve);
// Share of the cooling water's effect the main condenser keeps: 1 clean.
float Condenser_Cleanliness(const Plant &p);
// What a cooler of the central cooling leaves of the heat it removes at sea,
// by its supply valve: 1 clean, more fouled.
float Cooler_Heat_Factor(const Plant &p, int valve);
// True while a fault keeps the trip logical from latching.
bool Trip_Fails(const Plant &p, int logical);
// Sets in `alarms` those the faults' values raise (a bearing past the bearing
// temperature alarm's limit).
void Add_Fault_Alarms(const Plant &p, std::bitset<451> &alarms);

// A turbo alternator (machine 2 T/A 2, 3 T/A 1) tripped by its plant (its
// steam lost), as its trip fault trips it: its TRIP lamp, its breaker's
// trip, run down, and up again once the lamp is reset on its local panel.
// Called again while the cause stands, it holds the lamp.
void Trip_Turbo_Alternator(Plant &p, int machine);

// ---- Snapshots ---------------------------------------------------------------------------
// The plant as its own rules know it: every reading taken off.
Plant Plant_With_Own_Values(const Plant &p);
// After a snapshot is loaded: the faults of its list stand as they stood (no
// entry again), the sticking regulators where they are.
void Adopt_Standing_Faults(Plant &p);

} // namespace lngmodel
