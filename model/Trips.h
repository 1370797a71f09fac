#pragma once
// Trips and stand-by starts (Trips.cpp).
//
// A trip alarm sets its trip logical ("trip alarm logical" lines of the
// initial condition), which holds until it is reset: the throttle trips
// window's lamps (STEAM_logicals 139..147) by the throttle hydraulic pump's
// RESET (input 298) once their alarms have cleared, the turbo feed pumps'
// trips (125, 126) by the program clearing them (the turbines panel's
// "Tripped"). While a throttle trip stands the throttle is shut and the shaft
// runs down (Propulsion.cpp), and after its RESET the manoeuvring valve stays
// shut until the order is STOP; while a feed pump's trip stands the pump
// delivers nothing (Boilers.cpp).
#include <bitset>
#include <cstdint>
#include <istream>
#include <string>

namespace lngmodel {

struct Plant;

// A pump on stand-by starts by itself (state "1" to "2") when its header
// falls to its start pressure ("standby pump real start" lines; "standby pump
// real start above": when the real rises to it) and its board is live
// (Motors.h). A pump whose
// stand-by is its automatic ("automatic pump ..." line, its pop-up's "AUTO")
// running by hand goes into automatic at its stand-by input, still running
// ("3" to "2"), and back to hand at the next ("2" to "3").

// A "trip", "standby" or "automatic" line of the initial condition; false for
// another kind.
bool Parse_Trip_Line(Plant &p, const std::string &kind, std::istream &in);

// The throttle's RESET: the throttle trips whose alarms have cleared come off
// at this step; the others hold.
void Apply_Trip_Input(Plant &p, int16_t input);

// The step's part, after the inputs and before the propulsion: the trips
// whose alarms' causes stood at the last step latch; the RESET's lamps (VRX_logicals
// 28 while a tripped throttle's cause stands, 30 while it waits for its
// reset).
void Step_Trips(Plant &p);

// Sets in `alarms` the alarm of every trip that stands: a trip's alarm
// stands as long as its trip, and clears once the trip is reset with its
// cause gone.
void Add_Latched_Trip_Alarms(const Plant &p, std::bitset<451> &alarms);

// True while any of the throttle trips window's lamps is lit.
bool Throttle_Tripped(const Plant &p);

// STEAM_logicals: set by the RESET of a tripped throttle, it holds the
// manoeuvring valve shut until the order in force is STOP (Propulsion.cpp).
constexpr int Throttle_Held_Logical = 118;

// After every run of the balances (Time_Scale.cpp): the pumps on stand-by
// whose header has fallen to its start pressure start, so that in fast time
// they start as soon as in normal time. True when one started: the line-up
// has changed.
bool Step_Standby_Starts(Plant &p);

} // namespace lngmodel
