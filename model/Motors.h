#pragma once
// What feeds each motor (Motors.cpp): the "board" and "motor" lines of the
// initial condition, as the distribution panels draw the feeders.
//
//   board emergency kW            the emergency board's consumers that are no
//                                 motor line's (lighting, navigation aids)
//   motor pump board feeder kW    pump n hangs on board "main" or
//                                 "emergency" through feeder breaker b
//                                 (State_String 433 + b; 0 none) and takes kW
//                                 while it runs
//   motor_flag logical board ...  the same for a motor whose running flag is
//                                 VRX_logicals(logical), cleared with no supply
//   motor ... kW restart          a motor that starts again by itself when
//                                 the supply that stopped it comes back
//
// A motor runs only while its board is live and its feeder closed: on a dead
// board, or with its feeder open or tripped, a running motor stops ("3" to
// "0") and one running from stand-by goes back to stand-by ("2" to "1"); a
// START there leaves it stopped, and a pump on stand-by starts on its header
// only once its board is live again. The boards' loads follow the motors that
// run: the main busbar carries its own consumers, its running motors and,
// through the closed tie breaker, the emergency board.
#include <istream>
#include <string>

namespace lngmodel {

struct Plant;

// A "board", "motor" or "motor_flag" line; false for a line of another kind.
bool Parse_Supply_Line(Plant &p, const std::string &kind, std::istream &in);
// After the initial condition: the main busbar's own consumers are what its
// load at sea (STEAM_reals 32) leaves of its motors and the emergency board.
void Finish_Supply_Rules(Plant &p);

// Whether pump n's board is live and its feeder closed; true for a pump that
// no motor line names (steam-driven, or not on the switchboards).
bool Motor_Fed(const Plant &p, int pump);

// The boards' loads (kW) as their motors run now.
float Emergency_Board_Kw(const Plant &p);
float Main_Busbar_Kw(const Plant &p);

// The step's part, after the switchboards: a motor that has lost its supply
// stops; one of a "restart" line that it stopped starts again once its supply
// is back.
void Step_Motors(Plant &p);
// After a snapshot is loaded: a "restart" motor stopped on a dead supply
// waits for it.
void Adopt_Motors(Plant &p);

} // namespace lngmodel
