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
#include <cstdint>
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

// True while pump n runs, by hand or from standby (State_String "3" or "2").
bool Pump_Running(const Plant &p, int pump);
// How far a path is open, 0..1: its least open valve; 1 for no valve.
float Path_Opening(const Plant &p, const std::vector<int16_t> &valves);

// The model's step, in seconds.
constexpr float Step_Seconds = 0.25f;
// The share of the way to its target that a value with time constant tau
// seconds goes in one step.
float Lag_Share(float tau);

} // namespace lngmodel
