#pragma once
// What the switchboard and feeder panels share, and their two inputs that
// are not push buttons: the shore connection request and the instructor's
// breaker trip.
#include <cstdint>

// The feeder panels' view of their breakers as of their last refresh: -1
// while a feeder shows closed, 0 while open or tripped. Elements 0..47 are
// the main distribution's feeders, 49..66 the emergency switchboard's.
inline int16_t Breaker_state[67] = {};

// -1 while the emergency alternator's breaker showed closed at the last
// refresh of the emergency switchboard; its CLOSE and OPEN decide by it.
inline int16_t Emerg_ACB_closed = 0;

// The shore supply's ON/OFF: on a station that runs a model the request rides
// with the next model step (Shore_Connection := 255); on any other station it
// travels to the group's model station as "#SET_SHORE#00255#".
void Send_Shore_Connection();

// Trips breaker n (1..66) at once: set_TRIP_BREAKER of this station's model,
// or "#SET_TRIP_BREAKER#n#00255#" to the group's model station.
void Send_Trip_Breaker(int16_t n);
