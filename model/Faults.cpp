// The instructor's faults acting on the plant: one table names every fault of
// the shipped fault list (text\E_SteamFaultText.txt) with what it does, in
// rows of a few kinds (Faults.h gives the rule). Faults that act through lines
// of the initial condition (the feed pump trips' alarms and trips, the
// distiller's leak) or in the program (the telegraph failure) have no row.
#include "Faults.h"

#include "Auxiliary_Services.h"
#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lngmodel {

namespace {

enum class Act : uint8_t {
    Pump_Trip,         // pump a stops and stays stopped
    Alternator_Trip,   // machine a (2 T/A 2, 3 T/A 1) trips, its local TRIP lamp b (VRX_logicals)
    Pump_Wear,         // pump a delivers x less at full severity
    Choke,             // valve a passes x less
    Condenser_Fouling, // the main condenser's cooling x less
    Cooler_Fouling,    // the cooler on supply valve a leaves x times more of its heat
    Drive,             // STEAM_reals a goes to x at full severity, time constant tau
    Leak,              // STEAM_reals a falls x a second at full severity, to tau at least,
                       // while pump b runs (0: always)
    Sticking,          // the regulator whose position is STEAM_reals a sticks
    Steam_Leak,        // the boiler whose main steam flow is STEAM_reals a loses x kg/s at
                       // full severity, coming in tau; its flow meter shows it
    Reading,           // STEAM_reals a reads x
    Reading_Offset,    // STEAM_reals a reads x more
    Offset,            // STEAM_reals a shows x more at full severity, coming in tau
    Factor,            // STEAM_reals a shows (1 + x) times at full severity, coming in tau
    Lamp,              // STEAM_logicals a lit
    Trip_Failure,      // the trip logical a does not latch
    Bearing_Wear,      // each main bearing heats x degC at its own and the fault's full severity
    Hunting,           // machine a's governor hunts, x kW at full severity, coming in tau
    Fails_To_Start,    // the diesel alternator does not start
    Bridge_Control,    // the bridge cannot hold control: it falls to the engine room
};

struct Fault_Row {
    int16_t fault;
    Act act;
    int16_t a;
    float x;
    float tau; // Drive, Offset, Factor, Hunting: time constant (s); Leak: the floor
    int16_t b;
};

// Pumps: 2 circulating No 1, 3 and 15 FO supply, 7 and 19 main LO, 23 and 24
// condensate, 1 sea-water service No 1, 22 LO separator. Reals: 115, 116 the
// drum levels (in), 119 and 123 the first flame scanners, 137, 138 the flue
// gas oxygen, 139, 140 the smoke, 160, 161 the FD dampers, 144 the FO heater
// regulator, 196, 199 the FO heater and filter B, 215, 216 the burners' oil
// temperature, 220, 221, 227, 230, 231 the FO line, 228, 229 the burners'
// oil pressure, 207 the LO sump, 3 the condenser, 340 and 341 the feed
// regulators, 358, 359 the main feed, 364 the 875/150 reducing station and
// 380 its line, 451 the de-aerator level, 460 the condensate recirculation,
// 490, 491 the main steam flows, 767 the superheated steam, 786, 787 the
// attemperators' control valves, 788 the turbine inlet, 797..800 the stage
// powers, 2 the ahead throttle, 841 the governor's output, 810..813 the
// turbine monitor, 839 the gland steam regulator, 210 the LO cooler's
// temperature valve.
constexpr Fault_Row Rows[] = {
    // Boilers
    {101, Act::Reading, 119, 0, 0, 0},
    {101, Act::Lamp, 64, 0, 0, 0}, // "Flame Detector Check Problem"
    {102, Act::Reading, 123, 0, 0, 0},
    {102, Act::Lamp, 69, 0, 0, 0},
    {103, Act::Reading, 115, -7, 0, 0},
    {104, Act::Reading, 116, -7, 0, 0},
    {107, Act::Leak, 115, 0.25f, -12, 0},
    {108, Act::Leak, 116, 0.25f, -12, 0},
    {111, Act::Steam_Leak, 490, 1.2f, 5, 0},
    {112, Act::Steam_Leak, 491, 1.2f, 5, 0},
    {113, Act::Reading_Offset, 767, -20, 0, 0},
    // Combustion and fuel oil
    {201, Act::Offset, 229, 10.5f, 10, 0}, // before the fouled atomisers
    {201, Act::Drive, 139, 35, 20, 0},
    {202, Act::Offset, 228, 10.5f, 10, 0},
    {202, Act::Drive, 140, 35, 20, 0},
    {203, Act::Pump_Trip, 3, 0, 0, 0},
    {204, Act::Pump_Trip, 15, 0, 0, 0},
    {205, Act::Drive, 137, 0.8f, 15, 0},
    {205, Act::Drive, 160, 100, 10, 0},
    {206, Act::Drive, 138, 0.8f, 15, 0},
    {206, Act::Drive, 161, 100, 10, 0},
    {209, Act::Drive, 196, 97, 25, 0},
    {209, Act::Drive, 199, 96, 25, 0},
    {209, Act::Drive, 215, 90, 25, 0},
    {209, Act::Drive, 216, 90, 25, 0},
    {209, Act::Drive, 144, 100, 10, 0},
    {210, Act::Choke, 171, 0.65f, 0, 0},
    {210, Act::Choke, 173, 0.65f, 0, 0},
    {210, Act::Drive, 220, 0.6f, 5, 0}, // the line after the pumps follows their discharge
    // Feed water
    {305, Act::Reading, 451, -12, 0, 0},
    {321, Act::Sticking, 340, 0, 0, 0},
    // Steam
    {401, Act::Steam_Leak, 490, 0.3f, 5, 0},
    {401, Act::Steam_Leak, 491, 0.3f, 5, 0},
    {401, Act::Offset, 788, -0.4f, 5, 0},
    {402, Act::Drive, 364, 0, 5, 0},
    {402, Act::Drive, 380, 1.0f, 10, 0},
    {405, Act::Sticking, 786, 0, 0, 0}, // the attemperators' control valves, which
    {406, Act::Sticking, 787, 0, 0, 0}, // send the steam through the desuperheaters
    // Main turbines
    {501, Act::Drive, 810, 0.65f, 10, 0},
    {502, Act::Drive, 811, 0.65f, 10, 0},
    {503, Act::Drive, 812, 0.65f, 10, 0},
    {504, Act::Drive, 813, 0.65f, 10, 0},
    {505, Act::Trip_Failure, 139, 0, 0, 0}, // "Turbine Overspeed"
    {507, Act::Factor, 797, -0.25f, 10, 0},
    {507, Act::Factor, 798, -0.25f, 10, 0},
    {507, Act::Factor, 2, 0.1f, 10, 0},
    {507, Act::Factor, 841, 0.1f, 10, 0},
    {508, Act::Factor, 799, -0.2f, 10, 0},
    {508, Act::Factor, 800, -0.2f, 10, 0},
    {508, Act::Factor, 2, 0.08f, 10, 0},
    {508, Act::Factor, 841, 0.08f, 10, 0},
    // Condensate and vacuum
    {601, Act::Pump_Trip, 23, 0, 0, 0},
    {603, Act::Condenser_Fouling, 0, 0.65f, 0, 0},
    {604, Act::Offset, 3, 0.15f, 10, 0},
    {608, Act::Pump_Wear, 24, 0.6f, 0, 0},
    {609, Act::Sticking, 460, 0, 0, 0},
    {619, Act::Sticking, 839, 0, 0, 0},
    // Sea water
    {701, Act::Pump_Trip, 2, 0, 0, 0},
    {702, Act::Pump_Wear, 1, 0.7f, 0, 0},
    {703, Act::Choke, 331, 0.85f, 0, 0},
    // Lube oil and bearings
    {801, Act::Pump_Trip, 7, 0, 0, 0},
    {803, Act::Cooler_Fouling, 56, 9, 0, 0},
    {804, Act::Leak, 207, 0.2f, 0, 22},
    {804, Act::Choke, 553, 0.5f, 0, 0},
    {807, Act::Choke, 255, 0.65f, 0, 0},
    {808, Act::Pump_Wear, 19, 0.5f, 0, 0},
    {809, Act::Sticking, 210, 0, 0, 0},
    {811, Act::Bearing_Wear, 0, 45, 20, 0},
    // Electrical plant
    {901, Act::Alternator_Trip, 3, 0, 0, 26},
    {902, Act::Alternator_Trip, 2, 0, 0, 27},
    {903, Act::Hunting, 3, 150, 5, 0},
    {904, Act::Hunting, 2, 150, 5, 0},
    {905, Act::Fails_To_Start, 0, 0, 0, 0},
    // Bridge and telegraph
    {1001, Act::Bridge_Control, 0, 0, 0, 0},
};
constexpr int Row_Count = int(sizeof Rows / sizeof Rows[0]);
static_assert(Row_Count <= Fault_Rows_Max, "the fault table outgrows its per-row state");

// ---- The table's indexes, built by the compiler -----------------------------------
// A step finds a fault's rows, a regulator's sticking row and a boiler's steam
// leaks by index, never by walking the table.
constexpr int Last_Fault = 1400;
constexpr int Last_Real = 1000;

constexpr bool Rows_In_Fault_Order()
{
    for (int i = 1; i < Row_Count; ++i) {
        if (Rows[i].fault < Rows[i - 1].fault)
            return false;
    }
    return Rows[Row_Count - 1].fault <= Last_Fault;
}
static_assert(Rows_In_Fault_Order(), "the fault table's rows go in fault order, a fault's together");

// First_Row[f] .. First_Row[f + 1] - 1: the rows of fault f.
constexpr std::array<int16_t, Last_Fault + 2> First_Rows()
{
    std::array<int16_t, Last_Fault + 2> first{};
    int i = 0;
    for (int f = 0; f <= Last_Fault + 1; ++f) {
        while (i < Row_Count && Rows[i].fault < f)
            ++i;
        first[size_t(f)] = int16_t(i);
    }
    return first;
}
constexpr auto First_Row = First_Rows();

// The sticking row of the regulator whose position is STEAM_reals real; -1
// for none.
constexpr std::array<int8_t, Last_Real + 1> Sticking_Rows()
{
    std::array<int8_t, Last_Real + 1> row{};
    row.fill(-1);
    for (int i = 0; i < Row_Count; ++i) {
        if (Rows[i].act == Act::Sticking)
            row[size_t(Rows[i].a)] = int8_t(i);
    }
    return row;
}
constexpr auto Sticking_Row = Sticking_Rows();

constexpr bool One_Sticking_Row_A_Regulator()
{
    for (int i = 0; i < Row_Count; ++i) {
        if (Rows[i].act == Act::Sticking && Sticking_Row[size_t(Rows[i].a)] != i)
            return false;
    }
    return true;
}
static_assert(One_Sticking_Row_A_Regulator(), "a regulator sticks by one row");

// The steam-leak rows, which Steam_Leak sums for its boiler.
constexpr int Steam_Leak_Row_Count = [] {
    int n = 0;
    for (const Fault_Row &r : Rows)
        n += r.act == Act::Steam_Leak ? 1 : 0;
    return n;
}();
constexpr std::array<int16_t, Steam_Leak_Row_Count> Steam_Leak_Rows = [] {
    std::array<int16_t, Steam_Leak_Row_Count> rows{};
    int n = 0;
    for (int i = 0; i < Row_Count; ++i) {
        if (Rows[i].act == Act::Steam_Leak)
            rows[size_t(n++)] = int16_t(i);
    }
    return rows;
}();

// ---- The live rows ----------------------------------------------------------------
using Row_Mask = std::array<uint64_t, Fault_Rows_Max / 64>;

void Mark_Rows(Row_Mask &mask, int fault)
{
    if (fault < 1 || fault > Last_Fault)
        return;
    for (int i = First_Row[size_t(fault)]; i < First_Row[size_t(fault) + 1]; ++i)
        mask[size_t(i / 64)] |= uint64_t(1) << (i % 64);
}

// Calls act(i) for every row of the mask, in the table's order.
template <class F> void For_Rows(const Row_Mask &mask, F act)
{
    for (size_t w = 0; w < mask.size(); ++w) {
        for (uint64_t bits = mask[w]; bits; bits &= bits - 1)
            act(int(w * 64) + std::countr_zero(bits));
    }
}

// The turbine monitor: channels 0..3 (HP, LP vibration; HP, LP axial
// position), their readings, ALARM lamps and BYPASS switches.
constexpr int Monitor_Reading = 810;
constexpr int Monitor_Alarm_Lamp = 180;
constexpr int Monitor_Bypass = 166;
constexpr float Monitor_Alarm_Level = 0.5f; // G, mm
// The main bearings 1..25: temperatures STEAM_reals(89 + b), lamps
// VRX_logicals(64 + b), the bearing temperature alarm's limit.
constexpr int Bearings = 25;
constexpr int Bearing_Temperature = 89;
constexpr int Bearing_Lamp = 64;
constexpr int Bearing_Alarm = 120;
// The machines of the main switchboard: character 425 + m, breaker 429 + m,
// volts 9 + m, amperes 13 + m, kW 17 + m, excitation 25 + m, rpm 44 + m,
// frequency 574 + m; the busbar's frequency 38.
constexpr int Busbar_Hz = 38;
// A turbo alternator's steam inlet (percent), which its trip shuts, and its
// shaft-driven LO pump's pressure (bar), which goes with the square of its
// speed: by machine (2 T/A 2, 3 T/A 1).
struct Alternator_Points {
    int16_t inlet;
    int16_t lubeOil;
};
constexpr Alternator_Points Alternator_Point[4] = {{0, 0}, {0, 0}, {297, 509}, {392, 510}};
constexpr Time_Constant Run_Down{6};
constexpr Time_Constant Run_Up{4};
constexpr float Hunting_Period = 8;    // s
constexpr float Hunting_Hz = 0.15f;    // the busbar's swing at full severity
constexpr float Hunting_Off_Hz = 0.4f; // a machine's own swing off the busbar
// The diesel alternator's character, volts; the telegraph's control stations.
constexpr int Diesel_State = 426;
constexpr int Diesel_Volts = 10;
constexpr int Bridge_Control_Lamp = 93;
constexpr int Engine_Room_Control_Lamp = 96;
// The pneumatic level transmitters on the control air of supply valve 588
// (the 20 psi line's "transmitters"): without it each reads the foot of its
// span, the drums' -12 in and the de-aerator's -35 in, on every panel and
// alarm, as a failed transmitter does, while the plant keeps its own levels.
constexpr int Transmitter_Air = 588;
constexpr struct {
    int16_t real;
    float reading;
} Air_Transmitters[] = {{115, -12}, {116, -12}, {451, -35}};

float Severity(const Plant &p, int fault)
{
    return fault >= 1 && fault <= 1400 ? std::clamp(p.faultSeverity[fault] / 100.0f, 0.0f, 1.0f)
                                       : 1.0f;
}

char &State(Plant &p, int position)
{
    return p.state[size_t(position - 1)];
}

float Rest(const Plant &p, int real)
{
    return p.rules.rest[size_t(real)];
}

bool Machine_Running(const Plant &p, int m)
{
    const char c = p.state[size_t(425 + m - 1)];
    return c == '2' || c == '3';
}

// A pump's trip: stopped as its STOP stops it, standing by no more.
void Trip_Pump(Plant &p, int pump)
{
    if (pump >= 1 && pump <= 51)
        State(p, 250 + pump) = '0';
}

void Trip_Alternator(Plant &p, const Fault_Row &r)
{
    const int m = r.a;
    p.vrx[size_t(r.b)] = 255;
    char &breaker = State(p, 429 + m);
    if (breaker == '1')
        breaker = '2'; // as its reverse-power trip: the breaker's alarm stands
    State(p, 425 + m) = '1';
    p.reals[size_t(9 + m)] = 0;
    p.reals[size_t(25 + m)] = 0;
    p.reals[size_t(Alternator_Point[m].inlet)] = 0;
    p.faultState.alternatorDown.set(size_t(m));
    p.faultState.alternatorRunUp.reset(size_t(m));
}

// A machine its trip ran down: down while its trip lamp stands, then it runs
// up again, off the busbar, as its governor sets it.
void Step_Alternator(Plant &p, const Fault_Row &r, bool standing)
{
    const int m = r.a;
    Fault_State &s = p.faultState;
    float &rpm = p.reals[size_t(44 + m)];
    const float rated = Rest(p, 44 + m);
    const auto lube_oil = [&] {
        const int n = Alternator_Point[m].lubeOil;
        const float share = rated > 0 ? rpm / rated : 0;
        p.reals[size_t(n)] = Rest(p, n) * share * share;
    };
    if (s.alternatorDown.test(size_t(m))) {
        if (standing)
            p.vrx[size_t(r.b)] = 255; // its RESET holds nothing while the fault stands
        if (standing || p.vrx[size_t(r.b)]) {
            State(p, 425 + m) = '1';
            Follow(rpm, 0, Run_Down, Step_Seconds);
            lube_oil();
            return;
        }
        s.alternatorDown.reset(size_t(m));
        s.alternatorRunUp.set(size_t(m));
        State(p, 425 + m) = '3';
        p.reals[size_t(9 + m)] = Rest(p, 9 + m);
        p.reals[size_t(25 + m)] = Rest(p, 25 + m);
        p.reals[size_t(Alternator_Point[m].inlet)] = Rest(p, Alternator_Point[m].inlet);
    }
    if (s.alternatorRunUp.test(size_t(m))) {
        Follow(rpm, rated, Run_Up, Step_Seconds);
        lube_oil();
        if (rpm == rated || !Machine_Running(p, m))
            s.alternatorRunUp.reset(size_t(m));
    }
}

void Set_Factors(Plant &p, const Fault_Row &r, float severity)
{
    Fault_State &s = p.faultState;
    switch (r.act) {
    case Act::Pump_Wear:
        s.pumpWear[size_t(r.a)] = std::max(s.pumpWear[size_t(r.a)], r.x * severity);
        break;
    case Act::Choke:
        s.valveChoke[size_t(r.a)] = std::max(s.valveChoke[size_t(r.a)], r.x * severity);
        break;
    case Act::Condenser_Fouling:
        s.condenserFouling = std::max(s.condenserFouling, r.x * severity);
        break;
    case Act::Cooler_Fouling:
        s.coolerFouling[size_t(r.a)] = std::max(s.coolerFouling[size_t(r.a)], r.x * severity);
        break;
    case Act::Trip_Failure:
        s.tripFails.set(size_t(r.a));
        break;
    default:
        break;
    }
}

// A reading over the value shown: its own value kept for the plant.
void Read_Over(Plant &p, int real, float shown)
{
    Fault_State &s = p.faultState;
    for (Fault_Reading &r : s.readings) {
        if (r.real == real) {
            r.shown = shown;
            p.reals[size_t(real)] = shown;
            return;
        }
    }
    s.readings.push_back({int16_t(real), shown, p.reals[size_t(real)]});
    p.reals[size_t(real)] = shown;
}

void Hunt(Plant &p, int m, float amount)
{
    if (amount <= 0)
        return;
    const float swing = std::sin(6.2831853f * float(p.ticks) * Step_Seconds / Hunting_Period);
    const float kw = amount * swing;
    const int other = m == 3 ? 2 : 3;
    const bool onBus = Machine_Running(p, m) && p.state[size_t(429 + m - 1)] == '1';
    if (onBus) {
        const float amperesPerKw = p.reals[32] > 0 ? p.reals[31] / p.reals[32] : 0;
        const bool otherOn = Machine_Running(p, other) && p.state[size_t(429 + other - 1)] == '1';
        Read_Over(p, 17 + m, p.reals[size_t(17 + m)] + kw);
        Read_Over(p, 13 + m, std::max(0.0f, p.reals[size_t(13 + m)] + kw * amperesPerKw));
        if (otherOn) {
            Read_Over(p, 17 + other, p.reals[size_t(17 + other)] - kw);
            Read_Over(p, 13 + other,
                      std::max(0.0f, p.reals[size_t(13 + other)] - kw * amperesPerKw));
        }
        const float hz = Hunting_Hz * amount / 150.0f
                         * std::cos(6.2831853f * float(p.ticks) * Step_Seconds / Hunting_Period);
        if (p.reals[Busbar_Hz] > 0) {
            Read_Over(p, Busbar_Hz, p.reals[Busbar_Hz] + hz);
            Read_Over(p, 574 + m, p.reals[size_t(574 + m)] + hz);
        }
    } else if (Machine_Running(p, m)) {
        Read_Over(p, 574 + m, p.reals[size_t(574 + m)] + Hunting_Off_Hz * amount / 150.0f * swing);
    }
}

// True while a row acts after its fault has gone: a drive or a bearing
// going back, an amount put over a value coming off, a machine its trip ran
// down not yet up again.
bool Row_Outlasts_Its_Fault(const Plant &p, int i)
{
    const Fault_State &s = p.faultState;
    const Fault_Row &r = Rows[i];
    switch (r.act) {
    case Act::Drive:
    case Act::Bearing_Wear:
        return s.recovering.test(size_t(i));
    case Act::Offset:
    case Act::Factor:
    case Act::Hunting:
    case Act::Steam_Leak:
        return s.held[size_t(i)] != 0;
    case Act::Alternator_Trip:
        return s.alternatorDown.test(size_t(r.a)) || s.alternatorRunUp.test(size_t(r.a));
    default:
        return false;
    }
}

} // namespace

void Trip_Turbo_Alternator(Plant &p, int machine)
{
    // The machines' trip rows, those of faults 901 and 902.
    for (int f : {901, 902}) {
        for (int i = First_Row[size_t(f)]; i < First_Row[size_t(f) + 1]; ++i) {
            const Fault_Row &r = Rows[i];
            if (r.act != Act::Alternator_Trip || r.a != machine)
                continue;
            if (p.faultState.alternatorDown.test(size_t(machine)))
                p.vrx[size_t(r.b)] = 255;
            else
                Trip_Alternator(p, r);
            p.faultState.liveRows[size_t(i / 64)] |= uint64_t(1) << (i % 64);
            return;
        }
    }
}

void Take_Off_Fault_Readings(Plant &p)
{
    for (const Fault_Reading &r : p.faultState.readings) {
        float &v = p.reals[size_t(r.real)];
        if (v == r.shown)
            v = r.own;
    }
    p.faultState.readings.clear();
}

void Note_Before_Inputs(Plant &p)
{
    p.faultState.dieselBefore = State(p, Diesel_State);
}

void Step_Faults(Plant &p)
{
    Fault_State &s = p.faultState;
    std::bitset<2001> now;
    for (int k = 1; k <= 32; ++k) {
        if (p.faults[k] >= 1 && p.faults[k] <= 2000)
            now.set(size_t(p.faults[k]));
    }
    s.pumpWear.fill(0);
    s.valveChoke.fill(0);
    s.coolerFouling.fill(0);
    s.condenserFouling = 0;
    s.tripFails.reset();
    // The rows of the faults standing now, and those live at the last step:
    // the rows of a fault cleared since, and those whose effect outlasts it.
    Row_Mask rows = s.liveRows;
    for (int k = 1; k <= 32; ++k)
        Mark_Rows(rows, p.faults[k]);
    For_Rows(rows, [&](int i) {
        const Fault_Row &r = Rows[i];
        const bool standing = now.test(size_t(r.fault));
        const bool entered = standing && !s.standing.test(size_t(r.fault));
        const bool cleared = !standing && s.standing.test(size_t(r.fault));
        const float severity = Severity(p, r.fault);
        switch (r.act) {
        case Act::Pump_Trip:
            if (standing)
                Trip_Pump(p, r.a);
            break;
        case Act::Alternator_Trip:
            if (entered)
                Trip_Alternator(p, r);
            Step_Alternator(p, r, standing);
            break;
        case Act::Sticking:
            if (entered)
                s.held[size_t(i)] = p.reals[size_t(r.a)];
            break;
        case Act::Lamp:
            if (standing)
                p.logicals[size_t(r.a)] = 255;
            else if (cleared)
                p.logicals[size_t(r.a)] = 0;
            break;
        case Act::Drive:
        case Act::Bearing_Wear:
            if (cleared)
                s.recovering.set(size_t(i));
            else if (standing)
                s.recovering.reset(size_t(i));
            break;
        case Act::Fails_To_Start:
            if (standing && State(p, Diesel_State) == '3' && s.dieselBefore != '3'
                && s.dieselBefore != '2') {
                State(p, Diesel_State) = s.dieselBefore ? s.dieselBefore : '1';
                p.reals[Diesel_Volts] = 0;
            }
            break;
        case Act::Bridge_Control:
            if (standing) {
                p.vrx[Bridge_Control_Lamp] = 0;
                p.vrx[Engine_Room_Control_Lamp] = 255;
            }
            break;
        default:
            if (standing)
                Set_Factors(p, r, severity);
            break;
        }
    });
    s.standing = now;
    Row_Mask live{};
    For_Rows(rows, [&](int i) {
        if (s.standing.test(size_t(Rows[i].fault)) || Row_Outlasts_Its_Fault(p, i))
            live[size_t(i / 64)] |= uint64_t(1) << (i % 64);
    });
    s.liveRows = live;
}

float Regulator_Position(Plant &p, int real, float order, float moving)
{
    if (real < 0 || real > Last_Real)
        return moving;
    const int i = Sticking_Row[size_t(real)];
    Fault_State &s = p.faultState;
    if (i < 0 || !s.standing.test(size_t(Rows[i].fault)))
        return moving;
    // Past the sticking point the valve breaks free and jumps to its order.
    float &held = s.held[size_t(i)];
    if (std::fabs(order - held) > 100.0f * Severity(p, Rows[i].fault))
        held = order;
    return held;
}

float Steam_Leak(const Plant &p, int steam)
{
    float kg = 0;
    for (int i : Steam_Leak_Rows) {
        if (Rows[i].a == steam)
            kg += p.faultState.held[size_t(i)];
    }
    return kg;
}

void Step_Fault_Balances(Plant &p, float dt_s)
{
    Fault_State &s = p.faultState;
    For_Rows(s.liveRows, [&](int i) {
        const Fault_Row &r = Rows[i];
        const bool standing = s.standing.test(size_t(r.fault));
        const float severity = Severity(p, r.fault);
        switch (r.act) {
        case Act::Drive: {
            float &v = p.reals[size_t(r.a)];
            const float rest = Rest(p, r.a);
            if (standing) {
                Follow(v, rest + (r.x - rest) * severity, Time_Constant{r.tau}, dt_s);
            } else if (s.recovering.test(size_t(i))) {
                Follow(v, rest, Time_Constant{r.tau}, dt_s);
                if (v == rest)
                    s.recovering.reset(size_t(i));
            }
            break;
        }
        case Act::Leak:
            if (standing && (r.b == 0 || Pump_Running(p, r.b))) {
                float &v = p.reals[size_t(r.a)];
                if (v > r.tau)
                    v = std::max(r.tau, v - r.x * severity * dt_s);
            }
            break;
        case Act::Offset:
        case Act::Factor:
        case Act::Hunting:
        case Act::Steam_Leak:
            // The amount put over the value comes and goes with tau.
            Follow(s.held[size_t(i)], standing ? r.x * severity : 0.0f, Time_Constant{r.tau},
                   dt_s);
            break;
        case Act::Bearing_Wear:
            if (standing || s.recovering.test(size_t(i))) {
                bool settled = true;
                for (int b = 1; b <= Bearings; ++b) {
                    const int real = Bearing_Temperature + b;
                    const float rest = Rest(p, real);
                    const float own =
                        std::clamp(p.bearingSeverity[size_t(b)] / 100.0f, 0.0f, 1.0f);
                    const float target = standing ? rest + r.x * severity * own : rest;
                    Follow(p.reals[size_t(real)], target, Time_Constant{r.tau}, dt_s);
                    settled = settled && p.reals[size_t(real)] == rest;
                }
                if (!standing && settled)
                    s.recovering.reset(size_t(i));
            }
            break;
        default:
            break;
        }
    });
}

void Put_On_Fault_Readings(Plant &p)
{
    // The turbine monitor's ALARM lamps and the main bearings' lamps follow
    // the plant's own readings.
    for (int c = 0; c < 4; ++c) {
        const bool high = p.reals[size_t(Monitor_Reading + c)] > Monitor_Alarm_Level
                          && !p.logicals[size_t(Monitor_Bypass + c)];
        p.logicals[size_t(Monitor_Alarm_Lamp + c)] = high ? 255 : 0;
    }
    const float limit = p.hilo[2 * (Bearing_Alarm - 1)];
    for (int b = 1; b <= Bearings; ++b) {
        const float degF = p.reals[size_t(Bearing_Temperature + b)] * 9.0f / 5.0f + 32.0f;
        p.vrx[size_t(Bearing_Lamp + b)] = limit < No_High_Limit && degF > limit ? 255 : 0;
    }

    Fault_State &s = p.faultState;
    s.readings.clear();
    For_Rows(s.liveRows, [&](int i) {
        const Fault_Row &r = Rows[i];
        const bool standing = s.standing.test(size_t(r.fault));
        const float amount = s.held[size_t(i)];
        switch (r.act) {
        case Act::Reading:
            if (standing)
                Read_Over(p, r.a, r.x);
            break;
        case Act::Reading_Offset:
            if (standing)
                Read_Over(p, r.a, p.reals[size_t(r.a)] + r.x);
            break;
        case Act::Offset:
        case Act::Steam_Leak:
            if (amount != 0)
                Read_Over(p, r.a, std::max(0.0f, p.reals[size_t(r.a)] + amount));
            break;
        case Act::Factor:
            if (amount != 0)
                Read_Over(p, r.a, p.reals[size_t(r.a)] * (1.0f + amount));
            break;
        case Act::Hunting:
            Hunt(p, r.a, amount);
            break;
        default:
            break;
        }
    });
    if (!Control_Air_Holds(p, Transmitter_Air)) {
        for (const auto &t : Air_Transmitters)
            Read_Over(p, t.real, t.reading);
    }
}

float Pump_Delivery(const Plant &p, int pump)
{
    if (pump < 1 || pump > 51)
        return 1.0f;
    const float sound = 1.0f - p.faultState.pumpWear[size_t(pump)];
    // Most pumps draw from no level the stand-in holds: no "suction" line.
    return p.rules.suctions[size_t(pump)][0].real < 0 ? sound : sound * Suction_Share(p, pump);
}

float Valve_Flow_Share(const Plant &p, int valve)
{
    return valve >= 1 && valve <= 600 ? 1.0f - p.faultState.valveChoke[size_t(valve)] : 1.0f;
}

float Condenser_Cleanliness(const Plant &p)
{
    return 1.0f - p.faultState.condenserFouling;
}

float Cooler_Heat_Factor(const Plant &p, int valve)
{
    return valve >= 1 && valve <= 600 ? 1.0f + p.faultState.coolerFouling[size_t(valve)] : 1.0f;
}

bool Trip_Fails(const Plant &p, int logical)
{
    return logical >= 1 && logical <= 200 && p.faultState.tripFails.test(size_t(logical));
}

void Add_Fault_Alarms(const Plant &p, std::bitset<451> &alarms)
{
    for (int b = 1; b <= Bearings; ++b) {
        if (p.vrx[size_t(Bearing_Lamp + b)]) {
            alarms.set(Bearing_Alarm);
            return;
        }
    }
}

Plant Plant_With_Own_Values(const Plant &p)
{
    Plant own = p;
    Take_Off_Fault_Readings(own);
    return own;
}

void Adopt_Standing_Faults(Plant &p)
{
    Fault_State &s = p.faultState;
    s = Fault_State{};
    for (int k = 1; k <= 32; ++k) {
        if (p.faults[k] >= 1 && p.faults[k] <= 2000)
            s.standing.set(size_t(p.faults[k]));
    }
    for (int i = 0; i < Row_Count; ++i) {
        const Fault_Row &r = Rows[i];
        // A machine a trip ran down stays down until its trip is reset,
        // whether the fault still stands or not.
        if (r.act == Act::Alternator_Trip && p.vrx[size_t(r.b)] && !Machine_Running(p, r.a)) {
            s.alternatorDown.set(size_t(r.a));
            s.liveRows[size_t(i / 64)] |= uint64_t(1) << (i % 64);
        }
        if (!s.standing.test(size_t(r.fault)))
            continue;
        if (r.act == Act::Sticking)
            s.held[size_t(i)] = p.reals[size_t(r.a)];
        else if (r.act == Act::Offset || r.act == Act::Factor || r.act == Act::Hunting
                 || r.act == Act::Steam_Leak)
            s.held[size_t(i)] = r.x * Severity(p, r.fault);
    }
    Step_Faults(p);
    Put_On_Fault_Readings(p);
}

} // namespace lngmodel
