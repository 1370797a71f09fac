// The stand-in's trips and stand-by starts. A trip follows its alarm's cause
// (as the last step found it), latches, holds its alarm, and comes off only
// when it is reset with its cause gone; what it trips is the
// throttle (the propulsion reads Throttle_Tripped) or a turbo feed pump (the
// feed balance reads its logical, Boilers.cpp). A pump on stand-by starts
// when its header has fallen to its start pressure, its board live.
#include "Trips.h"

#include "Faults.h"
#include "Motors.h"
#include "PlantModel.h"

namespace lngmodel {

namespace {

// STEAM_logicals: the throttle trips window's nine lamps, "Turbine
// Overspeed" .. "VIAX High".
constexpr int First_Throttle_Trip = 139;
constexpr int Last_Throttle_Trip = 147;
// The throttle hydraulic pump's RESET (its pop-up, the console's switch 298).
constexpr int16_t Throttle_Reset_Input = 298;
// VRX_logicals of the RESET: steady light red while a cause stands,
// flashing while the trip waits for its reset.
constexpr int Reset_Cause_Stands = 28;
constexpr int Reset_Waiting = 30;

// The alarm's own cause, as the last step found it: not the trip that holds
// the alarm itself.
bool Cause_Stands(const Plant &p, int n)
{
    return n >= 1 && n <= 450 && p.alarmConditions.test(size_t(n));
}

bool Is_Throttle_Trip(int logical)
{
    return logical >= First_Throttle_Trip && logical <= Last_Throttle_Trip;
}

uint8_t Flag(bool on) { return on ? 255 : 0; }

} // namespace

bool Parse_Trip_Line(Plant &p, const std::string &kind, std::istream &in)
{
    int a = 0, b = 0;
    float x = 0;
    if (kind == "trip") {
        if (in >> a >> b && a >= 1 && a <= 450 && b >= 1 && b <= 200)
            p.rules.trips.push_back({int16_t(a), int16_t(b)});
    } else if (kind == "standby") {
        std::string above;
        if (in >> a >> b >> x && a >= 1 && a <= 51 && b >= 0 && b <= 899) {
            const bool rising = bool(in >> above) && above == "above";
            p.rules.standbys.push_back({int16_t(a), int16_t(b), x, rising});
        }
    } else if (kind == "automatic") {
        while (in >> a) {
            if (a >= 1 && a <= 51)
                p.rules.automaticPumps[size_t(a)] = true;
        }
    } else {
        return false;
    }
    return true;
}

void Apply_Trip_Input(Plant &p, int16_t input)
{
    if (input != Throttle_Reset_Input)
        return;
    // The manoeuvring valve stays shut until the order is brought to STOP.
    if (Throttle_Tripped(p))
        p.logicals[Throttle_Held_Logical] = 255;
    // Every lamp off: Step_Trips lights again, in the same step, those whose
    // alarm still stands.
    for (int n = First_Throttle_Trip; n <= Last_Throttle_Trip; ++n)
        p.logicals[n] = 0;
}

void Add_Latched_Trip_Alarms(const Plant &p, std::bitset<451> &alarms)
{
    for (const Trip_Row &t : p.rules.trips) {
        if (p.logicals[t.logical])
            alarms.set(size_t(t.alarm));
    }
}

bool Throttle_Tripped(const Plant &p)
{
    for (int n = First_Throttle_Trip; n <= Last_Throttle_Trip; ++n) {
        if (p.logicals[n])
            return true;
    }
    return false;
}

void Step_Trips(Plant &p)
{
    bool cause = false;
    for (const Trip_Row &t : p.rules.trips) {
        if (!Cause_Stands(p, t.alarm) || Trip_Fails(p, t.logical))
            continue;
        p.logicals[t.logical] = 255;
        cause = cause || Is_Throttle_Trip(t.logical);
    }
    const bool tripped = Throttle_Tripped(p);
    p.vrx[Reset_Cause_Stands] = Flag(tripped && cause);
    p.vrx[Reset_Waiting] = Flag(tripped && !cause);
}

bool Step_Standby_Starts(Plant &p)
{
    bool started = false;
    for (const Standby_Row &s : p.rules.standbys) {
        char &c = p.state[250 + s.pump - 1];
        const float v = p.reals[s.real];
        if (c == '1' && (s.above ? v >= s.start : v <= s.start) && Motor_Fed(p, s.pump)) {
            c = '2';
            started = true;
        }
    }
    return started;
}

} // namespace lngmodel
