#pragma once
// The auxiliary services' balances (Auxiliary_Services.cpp): the distiller
// and its tanks, the bilge wells and tanks with the oily-water separator, and
// the control-air receivers and lines. Each is switched on by a "service"
// line of the initial condition and written as a function of the time it
// covers, so that a step that stands for more or less plant time (fast and
// slow time) scales its levels and pressures and nothing else.
#include "Line_Up.h"

#include <istream>
#include <string>

namespace lngmodel {

struct Plant;

// Auxiliary service bits of Rule_Tables::services.
enum Auxiliary_Service : unsigned {
    Service_Distiller = 1,
    Service_Bilge = 2,
    Service_Control_Air = 4,
};

// "service distiller", "service bilge", "service control_air": false for a
// line of another kind.
bool Parse_Auxiliary_Line(Plant &p, const std::string &kind, std::istream &in);

// The balances over dt_s seconds of plant time; Step_Auxiliary_Services runs
// those the initial condition switches on, as one balance of the step, on
// the line-up Line_Up_Auxiliary_Services found (Line_Up.h).
void Line_Up_Auxiliary_Services(Plant &p);
void Step_Distiller(Plant &p, float dt_s);
void Step_Bilge(Plant &p, float dt_s);
void Step_Control_Air(Plant &p, float dt_s);
void Step_Auxiliary_Services(Plant &p, float dt_s);

// A control air user on its supply valve off one of the reducing stations'
// lines (the 20 psi line's 40..44, 584, 585, 588; the 70 psi line's 47..49,
// 586, 587): true while that valve is open and its line holds at least
// 10 psi, what a regulator's positioner needs. A user without it fails as
// it is built to (model/README.md, Consumers). True without the control-air
// service.
bool Control_Air_Holds(const Plant &p, int valve);
// The same in two parts, for a balance: its supply valve and line, found with
// the line-up, and whether the line holds.
Air_Supply Control_Air_Supply(const Plant &p, int valve);
bool Control_Air_Holds(const Plant &p, Air_Supply supply);

} // namespace lngmodel
