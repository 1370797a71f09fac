// The stand-in's service rules, each a few lines of the initial condition:
// selector inputs that set and clear logicals, headers whose pressure follows
// their pumps and outlets (the fire main), ballast tanks that fill and empty
// through their valves, the salinometer's sampling points, faults that drive
// a value, and latches that a value passing its limit sets.
#include "Plant_Rules.h"

#include "Auxiliary_Services.h"
#include "Motors.h"
#include "PlantModel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace lngmodel {

namespace {

// Rows of Parse_Rule_Line that name a real are kept only when its index passes this, so the steps
// index p.reals with a row's number without testing it again.
bool Is_Real(int n) { return n >= 0 && n <= 899; }

// Valve numbers and ranges "first-last", up to the end of the line or a "|".
// False when a word is neither.
bool Read_Valves(std::istream &in, Valve_Path &path, bool *bar = nullptr)
{
    std::string word;
    while (in >> word) {
        if (word == "|") {
            if (bar)
                *bar = true;
            return true;
        }
        int first = 0, last = 0;
        char dash = 0;
        std::istringstream w(word);
        if (!(w >> first))
            return false;
        if (w >> dash) {
            if (dash != '-' || !(w >> last))
                return false;
        } else {
            last = first;
        }
        // Ranges are clipped to 1..600: "598-610" gives 598, 599 and 600, while "0" or "7-3" adds
        // no valve and still counts as read.
        for (int v = std::max(first, 1); v <= std::min(last, 600); ++v)
            path.push_back(int16_t(v));
    }
    return true;
}

// "+L151" sets STEAM_logicals(151), "-V22" clears VRX_logicals(22).
bool Read_Logical_Item(const std::string &word, Logical_Item &item)
{
    if (word.size() < 3 || (word[0] != '+' && word[0] != '-'))
        return false;
    const char kind = word[1];
    if (kind != 'L' && kind != 'V')
        return false;
    // atoi gives 0 for a word without digits, such as "+Lx", and the range test below then refuses
    // it.
    const int n = std::atoi(word.c_str() + 2);
    item.vrx = kind == 'V';
    item.set = word[0] == '+';
    item.n = int16_t(n);
    return item.vrx ? n >= 1 && n <= 100 : n >= 1 && n <= 200;
}

bool Fault_Active(const Plant &p, int fault)
{
    for (int k = 1; k <= 32; ++k) {
        if (p.faults[k] == fault)
            return true;
    }
    return false;
}

} // namespace

// ---- Headers: the pressure of the strongest pump on an open path, less
// what the open outlets take, never below 0: the line-up's target.
void Line_Up_Headers(Plant &p)
{
    const Rule_Tables &r = p.rules;
    std::vector<float> &targets = p.lineUp.headerTargets;
    targets.resize(r.headers.size());
    for (size_t i = 0; i < r.headers.size(); ++i) {
        const Header_Row &h = r.headers[i];
        float target = 0;
        // Pumps in parallel do not add up, the strongest counts. With heads 8 and 6 on fully open
        // paths and full delivery the target is 8; an outlet of drop 2 standing half open then
        // brings it to 7.
        for (const Header_Pump &pump : r.headerPumps) {
            if (pump.real == h.real && Pump_Running(p, pump.pump))
                target = std::max(target, pump.head * Pump_Delivery(p, pump.pump)
                                              * Path_Opening(p, pump.path));
        }
        for (const Header_Outlet &o : r.headerOutlets) {
            if (o.real == h.real)
                target -= o.drop * Valve_Opening(p, o.valve);
        }
        targets[i] = std::max(target, 0.0f);
    }
}

void Step_Headers(Plant &p, float dt_s)
{
    const Rule_Tables &r = p.rules;
    // Targets are matched to headers by index, so Line_Up_Headers must have run since the last
    // header row was added.
    for (size_t i = 0; i < r.headers.size(); ++i)
        Follow(p.reals[r.headers[i].real], p.lineUp.headerTargets[i], r.headers[i].tau, dt_s);
}

// ---- Ballast: the running pumps fill the tanks open to them while the sea
// suction is open and the overboard shut, and empty them the other way
// round; their flow is shared by the open tanks that can still take, in
// proportion to how far each tank's path is open.
void Line_Up_Ballast(Plant &p)
{
    const Rule_Tables &r = p.rules;
    Line_Up::Ballast &b = p.lineUp.ballast;
    // Cleared before the early returns: a line-up that ends early leaves Step_Ballast idle,
    // whatever flow an earlier line-up left in m3h.
    b.direction = 0;
    if (r.tanks.empty() || r.ballastSea.empty() || r.ballastOverboard.empty())
        return;
    const float sea = Path_Opening(p, r.ballastSea);
    const float overboard = Path_Opening(p, r.ballastOverboard);
    // With both sides open, or both shut, the direction stays 0 and no tank moves.
    if (sea > 0 && overboard <= 0)
        b.direction = 1;
    else if (overboard > 0 && sea <= 0)
        b.direction = -1;
    if (b.direction == 0)
        return;
    float m3h = 0;
    // Unlike the header pumps, these add their flows: 1000 m3/h fully open and 1000 half open give
    // 1500, and a sea path open 0.8 leaves 1200.
    for (const Ballast_Pump &pump : r.ballastPumps) {
        if (Pump_Running(p, pump.pump))
            m3h += pump.m3h * Path_Opening(p, pump.path);
    }
    b.m3h = m3h * (b.direction > 0 ? sea : overboard);
    b.tankOpening.assign(r.tanks.size(), 0.0f);
    b.open.resize(r.tanks.size());
    // A tank takes the widest of its alternative paths, each path counting as its least open
    // valve.
    for (size_t t = 0; t < r.tanks.size(); ++t) {
        for (const Valve_Path &path : r.tanks[t].paths)
            b.tankOpening[t] = std::max(b.tankOpening[t], Path_Opening(p, path));
    }
}

void Step_Ballast(Plant &p, float dt_s)
{
    const Rule_Tables &r = p.rules;
    Line_Up::Ballast &b = p.lineUp.ballast;
    const int direction = b.direction;
    if (direction == 0 || b.m3h <= 0)
        return;
    std::vector<float> &open = b.open;
    float total = 0;
    for (size_t t = 0; t < r.tanks.size(); ++t) {
        const float level = p.reals[r.tanks[t].real];
        // Levels are fractions of the tank, 0..1. A tank that is full when filling, or empty when
        // discharging, drops out of the total, so its share goes to the others.
        const bool room = direction > 0 ? level < 1.0f : level > 0.0f;
        open[t] = room ? b.tankOpening[t] : 0.0f;
        total += open[t];
    }
    if (total <= 0)
        return;
    for (size_t t = 0; t < r.tanks.size(); ++t) {
        if (open[t] <= 0)
            continue;
        // From m3/h to the m3 of this run: 1200 m3/h over openings 1 and 0.5 gives the first tank
        // 800 m3/h, about 0.056 m3 in 0.25 s.
        const float m3 = b.m3h * open[t] / total * dt_s / 3600.0f;
        float &level = p.reals[r.tanks[t].real];
        // What the clamp cuts off in the run that fills or empties a tank is not handed to the
        // other tanks; they get the larger share from the next run on.
        level = std::clamp(level + direction * m3 / r.tanks[t].m3, 0.0f, 1.0f);
    }
}

namespace {

// ---- The salinometer reads its first selected sampling point, the test
// value with none selected.
void Step_Salinometer(Plant &p)
{
    const Rule_Tables &r = p.rules;
    if (!Is_Real(r.salinometerReal))
        return;
    float reading = r.salinometerTest;
    // The order of the sample lines is the priority: with several points selected, the earliest
    // line wins. The reading jumps to the new point without a lag.
    for (const Sample_Row &s : r.samples) {
        if (p.logicals[s.logical]) {
            reading = p.reals[s.real];
            break;
        }
    }
    p.reals[r.salinometerReal] = reading;
}

} // namespace

void Line_Up_Fault_Drives(Plant &p)
{
    const auto &drives = p.rules.faultDrives;
    p.lineUp.faultDriveTargets.resize(drives.size());
    for (size_t i = 0; i < drives.size(); ++i) {
        const Fault_Drive &d = drives[i];
        // Without the fault the target is the initial value, so Step_Fault_Drives keeps pulling
        // the real back there with the same time constant, against whatever else moves it.
        float target = d.rest;
        if (Fault_Active(p, d.fault)) {
            // Severity is a percentage kept for faults up to 1400; higher numbers act in full.
            // With rest 10, value 2 and severity 50 the target is 6.
            const float severity = d.fault <= 1400 ? p.faultSeverity[d.fault] / 100.0f : 1.0f;
            target = d.rest + (d.value - d.rest) * severity;
        }
        p.lineUp.faultDriveTargets[i] = target;
    }
}

void Step_Fault_Drives(Plant &p, float dt_s)
{
    const auto &drives = p.rules.faultDrives;
    for (size_t i = 0; i < drives.size(); ++i)
        Follow(p.reals[drives[i].real], p.lineUp.faultDriveTargets[i], drives[i].tau, dt_s);
}

void Line_Up_Supply_Drives(Plant &p)
{
    const auto &drives = p.rules.supplyDrives;
    p.lineUp.supplyDriveAir.resize(drives.size());
    // Drives that watch a real get an empty entry, so that index i means the same drive in both
    // vectors.
    for (size_t i = 0; i < drives.size(); ++i)
        p.lineUp.supplyDriveAir[i] = drives[i].air ? Control_Air_Supply(p, drives[i].supply)
                                                   : Air_Supply{};
}

void Step_Supply_Drives(Plant &p, float dt_s)
{
    const auto &drives = p.rules.supplyDrives;
    for (size_t i = 0; i < drives.size(); ++i) {
        const Supply_Drive &d = drives[i];
        // An air drive asks whether its control air holds; the other kind lacks its supply while
        // the real it watches is strictly below the limit.
        const bool lacking = d.air ? !Control_Air_Holds(p, p.lineUp.supplyDriveAir[i])
                                   : p.reals[d.supply] < d.limit;
        float &v = p.reals[d.real];
        if (lacking) {
            Follow(v, d.value, d.tau, dt_s);
            // Marked while the supply is lacking, so that the first step after its return already
            // takes the way back to the initial value.
            p.supplyDriveRecovering.set(i);
        } else if (p.supplyDriveRecovering.test(i)) {
            // An exact comparison is meant: supplyDriveLeft holds what this function last left in
            // the real, so any difference shows that something else has written it, and the drive
            // lets go.
            if (v != p.supplyDriveLeft[i]) {
                p.supplyDriveRecovering.reset(i); // another rule has it now
                continue;
            }
            Follow(v, d.rest, d.tau, dt_s);
            // Equality is reached because Follow sets a value that has come close enough to
            // exactly its target; that ends the recovery, and the real is then free for other
            // rules.
            if (v == d.rest)
                p.supplyDriveRecovering.reset(i);
        }
        p.supplyDriveLeft[i] = v;
    }
}

void Adopt_Supply_Drives(Plant &p)
{
    const auto &drives = p.rules.supplyDrives;
    p.supplyDriveRecovering.reset();
    for (size_t i = 0; i < drives.size(); ++i) {
        const float v = p.reals[drives[i].real];
        // Taking the loaded value as the one last left keeps the first step from mistaking the
        // snapshot for another rule's write, which would end the recovery at once.
        p.supplyDriveLeft[i] = v;
        if (v != drives[i].rest)
            p.supplyDriveRecovering.set(i);
    }
}

namespace {

void Step_Latches(Plant &p)
{
    // Latches are only set here, and only strictly above the limit. A selector item can clear one,
    // but the next step sets it again while the value is still above.
    for (const Limit_Latch &l : p.rules.latches) {
        if (p.reals[l.real] > l.limit)
            p.logicals[l.logical] = 255;
    }
}

} // namespace

float Lag_Share(Time_Constant tau, float dt_s)
{
    // The exponential makes the result independent of how time is cut up: towards a fixed target,
    // ten runs of 0.25 s go as far as one of 2.5 s. With tau 10 s, one run of 0.25 s covers about
    // 2.5% of the way.
    return tau.s > 0 ? 1.0f - std::exp(-dt_s / tau.s) : 1.0f;
}

void Follow_Unsettled(float &value, float target, Time_Constant tau, float dt_s)
{
    constexpr float Settled = 1e-4f;
    value += (target - value) * Lag_Share(tau, dt_s);
    // The band widens with the target because a float's resolution coarsens with size: for a
    // target of 50 it is 0.0001 + 0.0005 = 0.0006.
    if (std::fabs(target - value) < Settled + 1e-5f * std::fabs(target))
        value = target;
}

char Pump_State(const Plant &p, int pump)
{
    if (pump < 1 || pump > 51)
        return '0';
    // Pump 1 stands at character 250 and pump 51 at character 300.
    return p.state[250 + pump - 1];
}

bool Pump_Running(const Plant &p, int pump)
{
    const char c = Pump_State(p, pump);
    return c == '2' || c == '3';
}

float Valve_Opening(const Plant &p, int valve)
{
    if (valve < 0 || valve > 600)
        return 0.0f;
    // Positions are in percent. The clamp applies to the position alone, before the flow share
    // reduces it.
    return std::clamp(p.valvePos[valve] / 100.0f, 0.0f, 1.0f) * Valve_Flow_Share(p, valve);
}

float Path_Opening(const Plant &p, const std::vector<int16_t> &valves)
{
    // Starting from 1 makes an empty path fully open. The least valve counts, not the product:
    // valves at 50% and 80% give 0.5.
    float open = 1.0f;
    for (int16_t v : valves)
        open = std::min(open, Valve_Opening(p, v));
    return open;
}

float Path_Opening(const Plant &p, std::initializer_list<int> valves)
{
    float open = 1.0f;
    for (int v : valves)
        open = std::min(open, Valve_Opening(p, v));
    return open;
}

float Suction_Share(const Plant &p, int pump)
{
    if (pump < 1 || pump > 51)
        return 1.0f;
    float share = 1.0f;
    // A negative real marks an unused slot. With several rows the worst one decides: lost 0.1,
    // full 0.3 and a level of 0.2 leave half the delivery. The parser accepts only full above
    // lost, so the divisor is positive.
    for (const Suction_Row &s : p.rules.suctions[size_t(pump)]) {
        if (s.real >= 0)
            share = std::min(share, std::clamp((p.reals[size_t(s.real)] - s.lost)
                                                   / (s.full - s.lost),
                                               0.0f, 1.0f));
    }
    return share;
}

float Pump_Path_Opening(const Plant &p, int pump, std::initializer_list<int> valves)
{
    return Pump_Running(p, pump) ? Path_Opening(p, valves) * Pump_Delivery(p, pump) : 0.0f;
}

bool Parse_Rule_Line(Plant &p, const std::string &kind, std::istream &in)
{
    // For a kind handled here the answer is true even when its numbers are refused: the row is
    // dropped and the caller is told nothing. False means that no parser knows the kind.
    Rule_Tables &r = p.rules;
    int a = 0, b = 0;
    float x = 0, y = 0;
    if (kind == "selector") {
        Selector_Row row;
        std::string word;
        if (!(in >> a) || a <= 0)
            return true;
        row.input = int16_t(a);
        Logical_Item item;
        while (in >> word) {
            if (!Read_Logical_Item(word, item))
                return true; // a line with a word of another kind is left out whole
            row.items.push_back(item);
        }
        r.selectors.push_back(row);
    } else if (kind == "header") {
        if (in >> a >> x && Is_Real(a))
            r.headers.push_back({int16_t(a), Time_Constant{x}});
    } else if (kind == "header_pump") {
        Header_Pump row;
        if (in >> a >> b >> x && Is_Real(a) && b >= 1 && b <= 51 && Read_Valves(in, row.path)) {
            row.real = int16_t(a);
            row.pump = int16_t(b);
            row.head = x;
            r.headerPumps.push_back(row);
        }
    } else if (kind == "header_outlet") {
        Valve_Path valves;
        if (in >> a >> x && Is_Real(a) && Read_Valves(in, valves)) {
            // Every valve becomes an outlet with the whole drop: a drop of 0.5 on valves 12-14
            // takes 1.5 with all three open.
            for (int16_t v : valves)
                r.headerOutlets.push_back({int16_t(a), v, x});
        }
    } else if (kind == "ballast_pump") {
        Ballast_Pump row;
        if (in >> a >> x && a >= 1 && a <= 51 && Read_Valves(in, row.path)) {
            row.pump = int16_t(a);
            row.m3h = x;
            r.ballastPumps.push_back(row);
        }
    } else if (kind == "ballast_sea" || kind == "ballast_overboard") {
        Valve_Path &path = kind == "ballast_sea" ? r.ballastSea : r.ballastOverboard;
        // A later line replaces the path of an earlier one, where most other kinds add a row.
        path.clear();
        Read_Valves(in, path);
    } else if (kind == "tank") {
        Tank_Row row;
        // The volume must be above 0 because Step_Ballast divides by it.
        if (!(in >> a >> x) || !Is_Real(a) || x <= 0)
            return true;
        row.real = int16_t(a);
        row.m3 = x;
        // Read_Valves raises `more` when a "|" ended the path: "41-42 | 43" gives the paths {41,
        // 42} and {43}. A line without valves gets one empty path, which counts as fully open.
        for (bool more = true; more;) {
            more = false;
            Valve_Path path;
            if (!Read_Valves(in, path, &more))
                return true;
            row.paths.push_back(path);
        }
        r.tanks.push_back(row);
    } else if (kind == "salinometer") {
        if (in >> a >> x && Is_Real(a)) {
            r.salinometerReal = int16_t(a);
            r.salinometerTest = x;
        }
    } else if (kind == "sample") {
        if (in >> a >> b && a >= 1 && a <= 200 && Is_Real(b))
            r.samples.push_back({int16_t(a), int16_t(b)});
    } else if (kind == "fault_drive") {
        // The rest value stays 0 until Finish_Rules fills it in from the initial condition.
        if (in >> a >> b >> x >> y && a >= 1 && a <= 2000 && Is_Real(b))
            r.faultDrives.push_back({int16_t(a), int16_t(b), x, Time_Constant{y}, 0});
    } else if (kind == "air_drive" || kind == "supply_drive") {
        Supply_Drive d;
        d.air = kind == "air_drive";
        // An air_drive line has no limit: its fields are supply, real, value and tau, and the
        // supply is a number 1..600. A supply_drive line puts the limit second, and its supply is
        // a real. The index of a drive is also its bit in supplyDriveRecovering, hence the cap of
        // 64.
        if (in >> a && (d.air || in >> x) && in >> b >> y >> d.tau.s && Is_Real(b)
            && (d.air ? a >= 1 && a <= 600 : Is_Real(a)) && r.supplyDrives.size() < 64) {
            d.supply = int16_t(a);
            d.limit = x;
            d.real = int16_t(b);
            d.value = y;
            r.supplyDrives.push_back(d);
        }
    } else if (kind == "suction") {
        Suction_Row row;
        if (in >> a >> b >> row.lost >> row.full && a >= 1 && a <= 51 && Is_Real(b)
            && row.full > row.lost) {
            row.real = int16_t(b);
            // The row goes into the pump's first unused slot; once all are taken, further suction
            // lines for that pump are dropped.
            for (Suction_Row &s : r.suctions[size_t(a)]) {
                if (s.real < 0) {
                    s = row;
                    break;
                }
            }
        }
    } else if (kind == "latch") {
        if (in >> a >> x >> b && Is_Real(a) && b >= 1 && b <= 200)
            r.latches.push_back({int16_t(a), x, int16_t(b)});
    } else {
        return Parse_Propulsion_Line(p, kind, in) || Parse_Console_Line(p, kind, in) ||
               Parse_Auxiliary_Line(p, kind, in) || Parse_Sea_Water_Line(p, kind, in) ||
               Parse_Supply_Line(p, kind, in);
    }
    return true;
}

void Finish_Rules(Plant &p)
{
    // Initial values are copied only now because a line that sets a real may come after the rule
    // that names it; copied while parsing, the rest would be the value from before that line.
    p.rules.rest = p.reals;
    p.rules.restValves = p.valvePos;
    for (Fault_Drive &d : p.rules.faultDrives)
        d.rest = p.reals[d.real];
    for (Supply_Drive &d : p.rules.supplyDrives)
        d.rest = p.reals[d.real];
    for (Load_Row &l : p.rules.loads)
        l.full = p.reals[l.real];
    Finish_Supply_Rules(p);
}

void Apply_Selector_Input(Plant &p, int16_t input)
{
    for (const Selector_Row &row : p.rules.selectors) {
        if (row.input != input)
            continue;
        // The conditional picks the array element to write, VRX or STEAM logical. Items run in the
        // order of the line, so the last one wins if a logical is named twice.
        for (const Logical_Item &item : row.items)
            (item.vrx ? p.vrx[item.n] : p.logicals[item.n]) = item.set ? 255 : 0;
    }
}

void Step_Services(Plant &p)
{
    // The balances go first so that latches and salinometer see this step's values. Both run once
    // a step, so in fast time a peak between two balance runs sets no latch. A latch set now can
    // already select a sampling point, while a latch on the salinometer's own real sees the
    // previous step's reading.
    Step_Balances(p);
    Step_Latches(p);
    Step_Salinometer(p);
}

} // namespace lngmodel
