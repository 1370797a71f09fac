#pragma once
// Gas detection and ventilation: the two vent-duct and two boiler-hood
// detectors (readings in % LEL, set by LNG reals 5..8, which also hand them to
// the steam model as Gas_Leak_Setting 1..4) and the four extraction fans
// (LNG logicals 1..4).
//
// Once a model step, after the steam dump:
//   Gas_Vent_Alarm(k), Gas_Hood_Alarm(k) := reading above 29.999
//   Gas_Vent_Trip(k),  Gas_Hood_Trip(k)  := reading above 49.999
// in single, so 30 and 50 themselves alarm and trip; nothing here is latched
// (the master fuel-gas trip latches its cause). While State_String character
// 468 is not "1" no extraction fan can run: all four stop; a character not
// yet read out from the model (NUL) stops nothing.
void Gas_Detection_Step();
