#pragma once
// The stand-in's table-driven plant rules: what a trainee's selector, pump,
// valve, telegraph lever or console switch moves, each given by lines of the
// initial condition (README.md lists them).
//
// Plant_Rules.cpp: selectors, headers (the fire main), ballast tanks, the
// salinometer, faults that drive a value and limit latches.
// Propulsion.cpp: the telegraph's order, the shaft, the ship and the loads
// that follow the shaft.
// Console_Inputs.cpp: the console cards' switches, potentiometers and lamps.
// Auxiliary_Services.cpp: the distiller, bilge and control-air balances.
// Sea_Water.cpp: the main condenser, the sea-water services and the central
// cooling.
// Trips.cpp: the trips and the pumps on stand-by.
// Lube_Oil.cpp: the gravity tank and the oil's temperatures.
// Boilers.cpp, Motors.cpp: the boilers' drums and feed; what feeds each motor.
#include <cstdint>
#include <initializer_list>
#include <istream>
#include <string>
#include <vector>

namespace lngmodel {

struct Plant;

// An initial-condition line of one of the rules' kinds, kept in p.rules;
// false for another kind.
bool Parse_Rule_Line(Plant &p, const std::string &kind, std::istream &in);
bool Parse_Propulsion_Line(Plant &p, const std::string &kind, std::istream &in);
bool Parse_Console_Line(Plant &p, const std::string &kind, std::istream &in);
// After the whole initial condition is read: the rows that keep an initial
// value take it.
void Finish_Rules(Plant &p);

// A selector's push-button input sets and clears its logicals.
void Apply_Selector_Input(Plant &p, int16_t input);

// The step's parts, after the inputs and the valves have moved.
void Step_Propulsion(Plant &p);
void Step_Services(Plant &p);

// set_steam_DI: a console push button that closes acts as its push-button
// input at the next step; the switches are kept as the maintained inputs.
void Set_Console_Switches(Plant &p, const uint8_t *di_0);
// set_steam_AI: the image is kept; a potentiometer that moved since the last
// cycle is taken as set_AI_VRX takes the screen's slider, one that stands
// still leaves its position and regulator as they are.
void Set_Console_Pots(Plant &p, const uint8_t *ai_0);
// get_steam_DO: the console lamps of the lamp lines, over the alarm lamps.
void Light_Console_Lamps(const Plant &p, uint8_t *do_0);

// ---- What every balance reads and how its values move ----------------------------
// The one set of helpers the balances share (Plant_Rules.cpp, Sea_Water.cpp,
// Auxiliary_Services.cpp, Propulsion.cpp).

// Pump n's State_String character: '0' stopped, '1' on standby, '2' running
// from standby, '3' running; '0' for a number that is no pump.
char Pump_State(const Plant &p, int pump);
// True while pump n runs, by hand or from standby (State_String "3" or "2").
bool Pump_Running(const Plant &p, int pump);
// How far valve n is open, 0..1, as far as what it passes goes: a choked
// strainer or filter in its line (Faults.h) passes less than its opening.
float Valve_Opening(const Plant &p, int valve);
// How far a path is open, 0..1: its least open valve; 1 for no valve.
float Path_Opening(const Plant &p, const std::vector<int16_t> &valves);
float Path_Opening(const Plant &p, std::initializer_list<int> valves);
// The share of its delivery the level at pump n's suction leaves it
// ("suction" lines): 1 with the level over its `full`, nothing at its
// `lost`; 1 for a pump without a line. Pump_Delivery (Faults.h) counts it.
float Suction_Share(const Plant &p, int pump);
// How far a pump's own path is open while it runs, times what the pump
// delivers (less when worn, Faults.h, or short of suction); 0 while it stands.
float Pump_Path_Opening(const Plant &p, int pump, std::initializer_list<int> valves);

// The model's step, in seconds.
constexpr float Step_Seconds = 0.25f;
// A value's time constant, in seconds. A type of its own, so that a lag's
// time constant and the step it covers, both seconds, cannot change places
// in a call without the compiler's word.
struct Time_Constant {
    float s = 1;
};
// The share of the way to its target that a value with time constant tau
// goes in dt_s seconds (one step by default); all of it for tau 0.
float Lag_Share(Time_Constant tau, float dt_s = Step_Seconds);
// A first-order lag over dt_s seconds that settles: within a
// ten-thousandth (and a hundred-thousandth of the target) the value takes
// its target, where a float's steps would stop short of it. A settled value
// costs a comparison: most of the plant's stand at their targets.
void Follow_Unsettled(float &value, float target, Time_Constant tau, float dt_s);
inline void Follow(float &value, float target, Time_Constant tau, float dt_s)
{
    if (!(value == target))
        Follow_Unsettled(value, target, tau, dt_s);
}

// ---- Fast and slow time (Time_Scale.cpp) ---------------------------------------
// The plant's balances (levels, pressures, temperatures, qualities) run in
// model time: with "Fast Time" (STEAM_logicals 5) ten times a step, with
// "Slow Time" (121) once a step over half a step's time. Valve travel, pump
// and breaker states, the switchboard, the telegraph and the shaft keep real
// time. A balance is a function Step_X(Plant &, float dt_s) that moves its
// values by dt_s seconds of model time, and most have a Line_Up_X(Plant &)
// that finds once a step what they read of the line-up (Line_Up.h);
// Time_Scale.cpp lists them.
constexpr int Fast_Time_Logical = 5;
constexpr int Slow_Time_Logical = 121;
constexpr int Fast_Time_Runs = 10;
constexpr float Slow_Time_Share = 0.5f;
struct Balance {
    void (*lineUp)(Plant &); // nullptr: it reads no line-up
    void (*step)(Plant &, float dt_s);
};
// How many times the balances run this step, and the model time of each run.
int Balance_Runs(const Plant &p);
float Balance_Seconds(const Plant &p);
// Finds the line-up, then runs every balance Balance_Runs(p) times over
// Balance_Seconds(p) each; after each run the pumps on stand-by whose
// header has fallen start, and the line-up is found again for the next run.
void Step_Balances(Plant &p);

// The balances of Plant_Rules.cpp.
void Line_Up_Fault_Drives(Plant &p);
void Step_Fault_Drives(Plant &p, float dt_s);
// The consumers' "air_drive" and "supply_drive" lines (PlantModel.h,
// Supply_Drive): what fails without its supply.
void Line_Up_Supply_Drives(Plant &p);
void Step_Supply_Drives(Plant &p, float dt_s);
// After a snapshot is loaded: a supply drive's real off its initial value
// goes back once its supply holds, unless another rule drives it.
void Adopt_Supply_Drives(Plant &p);
void Line_Up_Headers(Plant &p);
void Step_Headers(Plant &p, float dt_s);
void Line_Up_Ballast(Plant &p);
void Step_Ballast(Plant &p, float dt_s);
// The main condenser's circulating water, vacuum and hotwell, and the sea
// water services with the central cooling (Sea_Water.cpp).
void Line_Up_Sea_Water(Plant &p);
void Step_Sea_Water(Plant &p, float dt_s);
// "fw_consumer valve [tau most real ...]": a consumer of the central cooling
// on its supply valve, and what its coolers cool; false for another kind.
bool Parse_Sea_Water_Line(Plant &p, const std::string &kind, std::istream &in);
// The main turbines' lube oil after its headers and the central cooling: the
// gravity tank that feeds the bearings once the pumps give less than its
// head, and the oil's temperatures, the sump's tonnes lagging (Lube_Oil.cpp).
void Line_Up_Lube_Oil(Plant &p);
void Step_Lube_Oil(Plant &p, float dt_s);
// A snapshot saved before the FW header's regulator was a valve of its own
// holds that valve shut beside the opening it reported (STEAM_reals 745):
// the valve takes that opening, so that such a snapshot brings the cooling
// back as it was saved. A later snapshot holds the two alike.
void Adopt_Header_Regulator(Plant &p);

} // namespace lngmodel
