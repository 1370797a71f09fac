/*
 * Holds the plant's state handling: it fills a Plant from the initial condition, steps it, and
 * carries it in frames and snapshots. Inputs pressed since the last step are applied first, then
 * valves and machinery move, and last the packed valves, pens, alarms and meters are worked out
 * from the result. The faults' readings are taken off before a step and put on after it, so the
 * model never works on a false value. Frames and snapshots walk the same field lists for writing
 * and reading, so the order of those lists is the format itself.
 */
#include "PlantModel.h"
#include "Plant_Rules.h"
#include "Telegraph.h"
#include "Alternator_Locals.h"
#include "Boilers.h"
#include "Motors.h"
#include "Emergency_Switchboard.h"
#include "Switchboard.h"
#include "Trips.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lngmodel {

namespace {

// Constant n goes to entry n - 1. The points are not in one run (858 is left out), so they cannot
// be reckoned from the number.
constexpr int Constant_Real[11] = {855, 856, 857, 859, 860, 861, 862, 863, 864, 869, 870};

// An unset variable and an empty one both give an empty string, which the callers take as not
// given.
std::string Env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The limits lie in pairs, high then low: alarm 1 has indices 0 and 1, alarm 450 has 898 and 899.
float &High(Plant &p, int n) { return p.hilo[2 * (n - 1)]; }
float &Low(Plant &p, int n) { return p.hilo[2 * (n - 1) + 1]; }

// The table is stored column by column, 600 valves to each of 14 columns: column 3 of valve 10 is
// at 2 * 600 + 9 = 1209. Without a full table every cell reads 0, so no valve answers to an input.
int Valve_Column(const Plant &p, int n, int column)
{
    if (p.valveTable.size() < 8400 || n < 1 || n > 600)
        return 0;
    return p.valveTable[(column - 1) * 600 + (n - 1)];
}

// Positions count from 1 as in the state string; one outside 1 to 512 is ignored, so callers may
// pass a position they have not checked.
void Set_State(Plant &p, int position, char c)
{
    if (position >= 1 && position <= 512)
        p.state[position - 1] = c;
}

char Get_State(const Plant &p, int position)
{
    return (position >= 1 && position <= 512) ? p.state[position - 1] : '0';
}

// Pumps 1 to 51 thus take positions 251 to 301, and breakers 1 to 66 take 434 to 499.
int Pump_Position(int pump) { return 250 + pump; }
int Breaker_Position(int breaker) { return 433 + breaker; }

// The search goes on after a hit, because one input may move several valves. A row counts only if
// its first column holds its own number.
bool Apply_Valve_Input(Plant &p, int16_t input)
{
    bool hit = false;
    for (int n = 1; n <= 600; ++n) {
        if (Valve_Column(p, n, 1) != n)
            continue;
        if (Valve_Column(p, n, 2) == input) {
            // Only the direction is set here; Step moves the valve by Valve_Rate each time until
            // it reaches an end or another input changes the direction.
            p.valveMotion[n] = 1;
            hit = true;
        } else if (Valve_Column(p, n, 3) == input) {
            p.valveMotion[n] = -1;
            hit = true;
        } else if (Valve_Column(p, n, 4) == input) {
            p.valveMotion[n] = 0; // automatic: the valve holds where it is
            hit = true;
        }
    }
    return hit;
}

void Pump_Start(Plant &p, int pump) { Set_State(p, Pump_Position(pump), '3'); }
void Pump_Stop(Plant &p, int pump)
{
    Set_State(p, Pump_Position(pump), '0');
    if (pump >= 1 && pump <= 51)
        p.restartWaiting.reset(size_t(pump)); // stopped by hand it stays stopped
}
// The states are '0' stopped, '1' on stand-by, '2' running in automatic and '3' running by hand.
// The same input turns each pair over; on a running pump that is not in automaticPumps it does
// nothing.
void Pump_Standby(Plant &p, int pump)
{
    const char c = Get_State(p, Pump_Position(pump));
    if (c == '0')
        Set_State(p, Pump_Position(pump), '1');
    else if (c == '1')
        Set_State(p, Pump_Position(pump), '0');
    else if ((c == '2' || c == '3') && pump >= 1 && pump <= 51 && p.rules.automaticPumps[pump])
        // AUTO on a pump that runs: by hand into automatic, still running,
        // and from automatic back to hand.
        Set_State(p, Pump_Position(pump), c == '3' ? '2' : '3');
}

// Words 1, 3 and 4 of a pump's row are start, stop and stand-by. Within a row the first match
// wins, but other pumps with the same input act too.
bool Apply_Pump_Input(Plant &p, int16_t input)
{
    bool hit = false;
    for (int pump = 1; pump <= 51; ++pump) {
        const auto &w = p.pumpDI[pump];
        if (w[1] == input) { Pump_Start(p, pump); hit = true; }
        else if (w[3] == input) { Pump_Stop(p, pump); hit = true; }
        else if (w[4] == input) { Pump_Standby(p, pump); hit = true; }
    }
    // The further inputs from second "pump" lines, one list for each action in the order start,
    // stop, stand-by.
    for (int k = 0; k < 3; ++k) {
        for (const auto &[pump, in] : p.pumpAlias[k]) {
            if (in != input)
                continue;
            hit = true;
            if (k == 0) Pump_Start(p, pump);
            else if (k == 1) Pump_Stop(p, pump);
            else Pump_Standby(p, pump);
        }
    }
    return hit;
}

// The three words close, open and trip the breaker. A tripped one is kept apart as '2', yet
// Feeder_Closed treats it as not closed.
bool Apply_Breaker_Input(Plant &p, int16_t input)
{
    bool hit = false;
    for (int b = 1; b <= 66; ++b) {
        const auto &w = p.breakerDI[b];
        if (w[0] == input) { Set_State(p, Breaker_Position(b), '1'); hit = true; }
        else if (w[1] == input) { Set_State(p, Breaker_Position(b), '0'); hit = true; }
        else if (w[2] == input) { Set_State(p, Breaker_Position(b), '2'); hit = true; }
    }
    return hit;
}

// Unlike the valves and pumps, the first match ends the search, so an input sets one mode of one
// integer.
bool Apply_Mode_Input(Plant &p, int16_t input)
{
    for (const ModeInputs &m : p.modeInputs) {
        for (int mode = 1; mode <= 4; ++mode) {
            if (m.input[mode] == input && m.integer >= 1 && m.integer <= 100) {
                p.integers[m.integer] = static_cast<int16_t>(mode);
                return true;
            }
        }
    }
    return false;
}

// Alarms that do not stand are marked as well. That does not accept their next occurrence in
// advance, as Update_Alarms clears the mark when an alarm appears.
void Accept_Alarms(Plant &p)
{
    for (int n = 1; n <= 450; ++n)
        p.alarmAccepted[n] = 1;
}

// The value is brought to the unit of its limits, not the limits to the value. For the last two
// the value is an absolute pressure in bar: 0.05 gives about -28.05 as inHg and 28.05 as vacuum.
float In_Limit_Unit(AlarmUnit unit, float v)
{
    switch (unit) {
    case AlarmUnit::Psi: return v * 14.5f;
    case AlarmUnit::DegF: return v * 9.0f / 5.0f + 32.0f;
    case AlarmUnit::InHg: return v * 29.527f - 29.527f;
    case AlarmUnit::Vacuum: return 29.527f - v * 29.527f;
    case AlarmUnit::Same: break;
    }
    return v;
}

// A name it does not know gives Same, and the value is then compared as it stands.
AlarmUnit Alarm_Unit_Named(const std::string &name)
{
    if (name == "psi")
        return AlarmUnit::Psi;
    if (name == "degF")
        return AlarmUnit::DegF;
    if (name == "inHg")
        return AlarmUnit::InHg;
    if (name == "vacuum")
        return AlarmUnit::Vacuum;
    return AlarmUnit::Same;
}

// `raised`: the alarms the faults standing raise (Update_Alarms).
bool Alarm_Condition(const Plant &p, int n, const std::bitset<451> &raised)
{
    // A fault or a matching state raises the alarm without any look at the measured value, so an
    // alarm may have a state and no real.
    if (raised.test(size_t(n)))
        return true;
    const AlarmSource &s = p.alarmSource[n];
    if (s.statePosition > 0 && Get_State(p, s.statePosition) == s.stateChar)
        return true;
    if (s.real < 0 || s.real > 899)
        return false;
    const float v = In_Limit_Unit(s.unit, p.reals[s.real]);
    const float hi = p.hilo[2 * (n - 1)];
    const float lo = p.hilo[2 * (n - 1) + 1];
    // A high limit, when there is one, is the only limit tested; the low one counts only while the
    // high stands at No_High_Limit. A NaN value raises neither.
    return hi < No_High_Limit ? v > hi : v < lo;
}

void Update_Alarms(Plant &p)
{
    // The alarms the faults raise: each fault's own, and those their values
    // raise; found once, not for every alarm.
    std::bitset<451> raised;
    for (int f = 1; f <= 32; ++f) {
        // A slot whose number is outside 1 to 2000 is passed over, as is a fault with no alarm of
        // its own.
        const int fault = p.faults[f];
        if (fault >= 1 && fault <= 2000 && p.faultAlarm[fault] >= 1 && p.faultAlarm[fault] <= 450)
            raised.set(size_t(p.faultAlarm[fault]));
    }
    Add_Fault_Alarms(p, raised);
    // A trip's alarm stands while its trip does, whatever its cause does.
    std::bitset<451> latched;
    Add_Latched_Trip_Alarms(p, latched);
    for (int n = 1; n <= 450; ++n) {
        const bool own = Alarm_Condition(p, n, raised);
        // The condition is kept without the latched trips, so that it can be told whether the
        // cause itself still stands.
        p.alarmConditions[size_t(n)] = own;
        const bool present = own || latched.test(size_t(n));
        const int old = p.alarmWord[n];
        // Bit 1 of the old word says the alarm stood last time, so acceptance is withdrawn only
        // when it appears and not while it stays.
        if (present && !(old & 1))
            p.alarmAccepted[n] = 0; // a new occurrence must be accepted again
        // A new alarm reads 3, and 5 once accepted. If it goes before that it reads 2, and returns
        // to 0 only when accepted.
        int w = 0;
        if (present)
            w |= p.alarmAccepted[n] ? 4 | 1 : 2 | 1;
        else if (!p.alarmAccepted[n] && (old & 3))
            w |= 2; // gone before it was accepted: still flashing
        // Bit 8 goes only on a word that already shows something, so a critical alarm at rest
        // still reads 0.
        if (w && p.alarmSource[n].critical)
            w |= 8;
        p.alarmWord[n] = static_cast<int16_t>(w);
    }
    // Alarms 351 to 450 again, after their words are made; the mask takes the critical bit off.
    for (int n = 1; n <= 100; ++n)
        p.elecAlarmWord[n] = static_cast<int16_t>(p.alarmWord[350 + n] & 7);
}

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// ---- Combustion air -------------------------------------------------------------
// A forced-draught fan runs fast on the word-4 input of its row (the word
// other pumps use for standby), which also clears its slow flag; its word-1
// input runs it as any pump starts. The cross-over damper (STEAM_reals 438)
// travels to its starboard end, middle or port end on inputs 107, 108, 109.

struct FD_Fan {
    int pump;
    int slowLogical;
};
constexpr FD_Fan FD_Fans[] = {{5, 12}, {17, 13}};
constexpr int16_t Cross_Over_Input[3] = {107, 108, 109};
constexpr float Cross_Over_End[3] = {0.0f, 6.0f, 12.0f};

// True when the input was a fan's fast start, which no other pump rule takes.
bool Apply_Combustion_Air_Input(Plant &p, int16_t input)
{
    // The damper's input is only noted as a target and is not claimed, so the rules after this one
    // still see it.
    for (int k = 0; k < 3; ++k) {
        if (input == Cross_Over_Input[k])
            p.crossOverTarget = Cross_Over_End[k];
    }
    for (const FD_Fan &f : FD_Fans) {
        // An unset word of the row is 0, and without the first test an input of 0 would start the
        // fans.
        if (input != 0 && p.pumpDI[f.pump][4] == input) {
            Pump_Start(p, f.pump);
            p.logicals[f.slowLogical] = 0;
            return true;
        }
    }
    return false;
}

// The main feed pumps' LOCAL / REMOTE selectors: each push of 356 or 357
// turns remote control of pump 1 or 2 (logical 123 or 124) over.
constexpr int16_t Remote_Selector_Input[2] = {356, 357};
constexpr int Remote_Selector_Logical[2] = {123, 124};

void Apply_Remote_Selector(Plant &p, int16_t input)
{
    for (int k = 0; k < 2; ++k) {
        if (input == Remote_Selector_Input[k]) {
            // Each push turns the value over, so the result depends on what stood before; a
            // repeated input would undo itself.
            uint8_t &remote = p.logicals[Remote_Selector_Logical[k]];
            remote = remote ? 0 : 255;
        }
    }
}

// The LO separator's three-way valve (287) turns its path over: VRX logical
// 1, set while the separator takes its oil by the second path.
constexpr int16_t Separator_Three_Way_Input = 287;
constexpr int Separator_Three_Way = 1;

// Line_Up_Purifier in the lube oil reads this flag: at 0 it draws from the sump, otherwise from
// the tanks.
void Apply_Separator_Three_Way_Input(Plant &p, int16_t input)
{
    if (input == Separator_Three_Way_Input) {
        uint8_t &path = p.vrx[Separator_Three_Way];
        path = path ? 0 : 255;
    }
}

// A negative target means that no travel is ordered, and the damper then stays where it is.
void Move_Cross_Over(Plant &p)
{
    if (p.crossOverTarget < 0)
        return;
    float &x = p.reals[438];
    const float gap = p.crossOverTarget - x;
    // Within one step of the target the damper is set on it exactly. Adding the full rate would
    // carry it past, and it would swing about its target without ever clearing the order.
    if (gap <= Cross_Over_Rate && gap >= -Cross_Over_Rate) {
        x = p.crossOverTarget;
        p.crossOverTarget = -1;
    } else {
        x += gap > 0 ? Cross_Over_Rate : -Cross_Over_Rate;
    }
}

// ---- Initial condition file ---------------------------------------------------

void Parse_Line(Plant &p, const std::string &line)
{
    std::istringstream in(line);
    std::string kind;
    if (!(in >> kind) || kind[0] == '#')
        return;
    int a = 0;
    if (kind == "real") {
        float v = 0;
        if (in >> a >> v && a >= 0 && a <= 899) p.reals[a] = v;
    } else if (kind == "integer") {
        int v = 0;
        if (in >> a >> v && a >= 1 && a <= 100) p.integers[a] = int16_t(v);
    } else if (kind == "word") {
        int v = 0;
        if (in >> a >> v && a >= 0 && a <= 499) p.words[a] = int16_t(v);
    } else if (kind == "logical") {
        int v = 0;
        if (in >> a >> v && a >= 1 && a <= 200) p.logicals[a] = v ? 255 : 0;
    } else if (kind == "vrx") {
        int v = 0;
        if (in >> a >> v && a >= 1 && a <= 100) p.vrx[a] = v ? 255 : 0;
    } else if (kind == "state") {
        int b = 0;
        std::string c;
        // One character fills the whole range from the first position to the last, both included;
        // Set_State drops positions outside the string.
        if (in >> a >> b >> c && !c.empty())
            for (int i = a; i <= b; ++i) Set_State(p, i, c[0]);
    } else if (kind == "valve") {
        float v = 0;
        if (in >> a >> v && a >= 1 && a <= 600) p.valvePos[a] = std::clamp(v, 0.0f, 100.0f);
    } else if (kind == "meter") {
        int real = -1;
        // The two ends must differ because Move_Meters divides by their difference. They may run
        // downwards, for a meter that falls as the value rises.
        float low = 0, high = 0;
        if (in >> a >> real >> low >> high && a >= 0 && a <= 500 && real >= 0 && real <= 899
            && high != low)
            p.meters.push_back({int16_t(a), int16_t(real), low, high});
    } else if (kind == "pot") {
        int v = 0;
        if (in >> a >> v && a >= 1 && a <= 48) p.pots[a] = int16_t(v);
    } else if (kind == "alarm") {
        int real = -1, crit = 0;
        float hi = No_High_Limit, lo = 0;
        if (in >> a >> real >> hi >> lo && a >= 1 && a <= 450) {
            // Then, in any order, the critical flag (a number) and the unit.
            AlarmUnit unit = AlarmUnit::Same;
            std::string word;
            while (in >> word) {
                // A word that begins with a digit is the critical flag and any other is a unit,
                // which is why their order does not matter.
                if (std::isdigit(static_cast<unsigned char>(word[0])))
                    crit = std::atoi(word.c_str());
                else
                    unit = Alarm_Unit_Named(word);
            }
            // The state position and character are left alone, so "alarm" and "state_alarm" lines
            // for one alarm may come in either order.
            AlarmSource &source = p.alarmSource[a];
            source.real = int16_t(real);
            source.critical = crit != 0;
            source.unit = unit;
            High(p, a) = hi;
            Low(p, a) = lo;
        }
    } else if (kind == "state_alarm") {
        int position = 0;
        std::string c;
        if (in >> a >> position >> c && a >= 1 && a <= 450 && position >= 1 && position <= 512
            && !c.empty()) {
            p.alarmSource[a].statePosition = int16_t(position);
            p.alarmSource[a].stateChar = c[0];
        }
    } else if (kind == "fault_alarm") {
        int alarm = 0;
        // The alarm's number is not limited here; Update_Alarms tests it against 1 to 450 before
        // using it.
        if (in >> a >> alarm && a >= 1 && a <= 2000) p.faultAlarm[a] = int16_t(alarm);
    } else if (kind == "pump") {
        int start = 0, stop = 0, stby = 0;
        if (in >> a >> start >> stop >> stby && a >= 1 && a <= 51) {
            auto &w = p.pumpDI[a];
            // A row of three zeros counts as still free, so the pump's next line fills it instead
            // of going to the further inputs.
            if (w[1] == 0 && w[3] == 0 && w[4] == 0) {
                w[1] = int16_t(start); w[3] = int16_t(stop); w[4] = int16_t(stby);
            } else { // a second line for a pump: further inputs that act the same
                p.pumpAlias[0].push_back({int16_t(a), int16_t(start)});
                p.pumpAlias[1].push_back({int16_t(a), int16_t(stop)});
                p.pumpAlias[2].push_back({int16_t(a), int16_t(stby)});
            }
        }
    } else if (kind == "breaker") {
        int c = 0, o = 0, t = 0;
        if (in >> a >> c >> o >> t && a >= 1 && a <= 66)
            p.breakerDI[a] = {int16_t(c), int16_t(o), int16_t(t)};
    } else if (kind == "regulator") {
        int r = 0, m = 0, au = 0;
        if (in >> a >> r >> m >> au && a >= 1 && a <= 15)
            p.rmaDI[a] = {int16_t(r), int16_t(m), int16_t(au)};
    } else if (kind == "elec") {
        int set = 0, v = 0;
        if (in >> a >> set >> v && a >= 1 && a <= 17 && set >= 0 && set <= 4)
            p.elecDI[a][set] = int16_t(v);
    } else if (kind == "modes") {
        ModeInputs m;
        int v[4] = {};
        if (in >> a >> v[0] >> v[1] >> v[2] >> v[3]) {
            m.integer = int16_t(a);
            // Modes count from 1, so place 0 of the inputs stays unused and the place found is
            // itself the mode to store.
            for (int k = 0; k < 4; ++k) m.input[k + 1] = int16_t(v[k]);
            p.modeInputs.push_back(m);
        }
    } else if (kind == "accept_input") {
        while (in >> a) p.acceptInputs.push_back(int16_t(a));
    } else if (kind == "reset_input") {
        while (in >> a) p.resetInputs.push_back(int16_t(a));
    } else if (kind == "plot") {
        int real = 0;
        float lo = 0, hi = 0;
        // Plot_Value divides by the difference of the two ends, so a line where they are equal is
        // refused.
        if (in >> a >> real >> lo >> hi && a >= 1 && real >= 0 && real <= 899 && hi != lo)
            p.plotLines.push_back({int16_t(a), int16_t(real), lo, hi});
    } else if (kind == "severity") {
        float v = 0;
        if (in >> a >> v && a >= 1 && a <= 1400) p.faultSeverity[a] = v;
    } else if (!Parse_Telegraph_Line(p, kind, in) && !Parse_Rule_Line(p, kind, in)
               && !Parse_Trip_Line(p, kind, in)) {
        // The parsers before this one are asked in turn and the first to claim the kind ends the
        // search. The answer of the last is not looked at.
        Parse_Controller_Line(p, kind, in);
    }
}

} // namespace

std::string Data_Dir()
{
    return Env("LNGMODEL_DATA_DIR");
}

// A shared directory that is not set falls back to the station's own, and that to "Snapshots"
// under the working directory.
std::string Snapshot_Dir(bool shared)
{
    std::string d = shared ? Env("LNGMODEL_SHARED_SNAP_DIR") : std::string();
    if (d.empty())
        d = Env("LNGMODEL_SNAP_DIR");
    if (d.empty())
        d = "Snapshots";
    return d;
}

// The new state is built apart and replaces the old one at the end. That happens even if the file
// cannot be read: the plant then holds the defaults and the result is false.
bool Load_Initial_Condition(Plant &p, const std::string &dataDir)
{
    // The tables handed over by the program survive a re-initialisation.
    Plant fresh;
    // The tables are moved out of p, so p is incomplete until it is assigned below; a return in
    // between would lose them.
    fresh.valveTable = std::move(p.valveTable);
    fresh.breakerTable = std::move(p.breakerTable);
    fresh.constants = p.constants;
    fresh.mappedDrive = p.mappedDrive;
    fresh.comValue = p.comValue;
    fresh.state.fill('0');
    // The defaults go in before the file is read, so that its lines can overwrite them.
    for (int n = 1; n <= 450; ++n) {
        High(fresh, n) = No_High_Limit;
        Low(fresh, n) = 0;
    }
    fresh.faultSeverity.fill(100.0f);
    fresh.bearingSeverity.fill(0.0f);

    const std::filesystem::path file =
        std::filesystem::path(dataDir.empty() ? "." : dataDir) / "InitialCondition.txt";
    std::ifstream in(file);
    bool ok = static_cast<bool>(in);
    if (!ok) {
        std::fprintf(stderr, "lngmodel: cannot read the initial condition %s\n",
                     file.string().c_str());
    }
    std::string line;
    while (ok && std::getline(in, line)) {
        // A file with Windows line ends leaves a carriage return on each line, which would
        // otherwise stay on the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Parse_Line(fresh, line);
    }
    // Run only after the last line, since the lines may come in any order and a rule may rest on
    // values given further down.
    Finish_Rules(fresh);
    for (int i = 1; i <= 6; ++i)
        fresh.fuel[i] = fresh.reals[128 + i]; // the analysis burnt at the start
    // Main_Busbar_Kw falls back on this load when the file names no motors.
    fresh.busDemandKilowatts = fresh.reals[32];
    fresh.busDemandAmperes = fresh.reals[31];
    // The constants the program gave win over the initial condition's.
    for (int n = 1; n <= 11; ++n) {
        // NaN marks a constant the program has not given. A plain 0 could not, as it may be a
        // value that was meant.
        if (!std::isnan(fresh.constants[n]))
            fresh.reals[Constant_Real[n - 1]] = fresh.constants[n];
    }
    p = std::move(fresh);
    // Called on the finished plant, so that packed valves, pens and alarms already agree with the
    // new state before the first step.
    Refresh_Derived(p);
    return ok;
}

// Every rule is offered the input, since one number may work several things; only the fans' fast
// start keeps it from the pumps.
void Apply_Input(Plant &p, int16_t input)
{
    Apply_Switchboard_Input(p, input);
    Apply_Emergency_Switchboard_Input(p, input);
    Apply_Alternator_Local_Input(p, input);
    if (std::find(p.acceptInputs.begin(), p.acceptInputs.end(), input) != p.acceptInputs.end())
        Accept_Alarms(p);
    if (std::find(p.resetInputs.begin(), p.resetInputs.end(), input) != p.resetInputs.end())
        Accept_Alarms(p); // clears the flashing of alarms whose condition has gone
    Apply_Valve_Input(p, input);
    // The fast start comes on the word that Apply_Pump_Input takes for stand-by. Let through, it
    // could turn the fan just started over to automatic.
    if (!Apply_Combustion_Air_Input(p, input))
        Apply_Pump_Input(p, input);
    Apply_Breaker_Input(p, input);
    Apply_Mode_Input(p, input);
    Apply_Remote_Selector(p, input);
    Apply_Separator_Three_Way_Input(p, input);
    Apply_Selector_Input(p, input);
    Apply_Telegraph_Input(p, input);
    Apply_Trip_Input(p, input);
    Apply_Boiler_Input(p, input);
}

// The console meters of the meter lines, on the scale of their line.
void Move_Meters(Plant &p)
{
    for (const Plant::Meter_Row &m : p.meters) {
        // An output marked in aoSet is not driven by its meter line and keeps the value it has.
        if (m.output <= 255 && p.aoSet[m.output])
            continue;
        const float fraction = (p.reals[m.real] - m.low) / (m.high - m.low);
        // The fraction is held to the scale and spread over 0 to 255: on a scale of 0 to 16 a
        // value of 12 gives 0.75 and so 191.
        const auto v = int16_t(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
        if (m.output <= 255)
            p.ao[m.output] = v;
        else
            p.upperMeters[m.output - 256] = uint8_t(v);
    }
}

// One step of the model. The order matters: inputs act on the plant's own values, the machinery
// follows them, and only then are the readings and all that is shown made anew.
void Step(Plant &p)
{
    // The faults' readings come off: the step works on the plant's own values.
    Take_Off_Fault_Readings(p);
    Note_Before_Inputs(p);
    std::vector<int16_t> inputs;
    // The swap empties the list of pressed inputs, so each is applied in one step only.
    inputs.swap(p.pressed);
    for (int16_t in : inputs)
        Apply_Input(p, in);
    Step_Faults(p);
    for (int n = 1; n <= 600; ++n) {
        if (p.valveMotion[n] == 0)
            continue;
        float &v = p.valvePos[n];
        // At either end the motion is cleared, so a valve that is fully open or shut needs a new
        // input to move again.
        v = std::clamp(v + p.valveMotion[n] * Valve_Rate, 0.0f, 100.0f);
        if (v <= 0.0f || v >= 100.0f)
            p.valveMotion[n] = 0;
    }
    Move_Cross_Over(p);
    Step_Switchboard(p);
    Step_Emergency_Switchboard(p);
    Report_Controllers(p);
    Step_Telegraph(p);
    Step_Trips(p);
    Step_Propulsion(p);
    Step_Services(p);
    ++p.ticks;
    // Put on before the derived values are made, so that alarms, pens and meters show what a
    // faulty instrument reads.
    Put_On_Fault_Readings(p);
    Refresh_Derived(p);
    Move_Meters(p);
}

// The first line for the variable decides. On a scale of 0 to 100 a value of 40 gives 102 of 255;
// an unknown variable gives 0.
float Plot_Value(const Plant &p, int variable)
{
    if (variable < 1)
        return 0.0f;
    for (const Plot_Line &line : p.plotLines) {
        if (line.variable != variable)
            continue;
        const float v = (p.reals[line.real] - line.lo) / (line.hi - line.lo) * 255.0f;
        return v > 0.0f ? std::min(v, 255.0f) : 0.0f; // NaN gives 0 too
    }
    return 0.0f;
}

void Refresh_Derived(Plant &p)
{
    // Two valves share a word, the odd one in the hundreds. Each has two digits, so a full opening
    // is shown as 99: openings of 100 and 37.8 give 9937.
    for (int i = 1; i <= 300; ++i) {
        const int a = Clamp(static_cast<int>(p.valvePos[2 * i - 1]), 0, 99);
        const int b = Clamp(static_cast<int>(p.valvePos[2 * i]), 0, 99);
        p.packed[i] = static_cast<int16_t>(a * 100 + b);
    }
    for (int k = 1; k <= 8; ++k)
        p.plotValues[k - 1] = Plot_Value(p, p.plotChannels[k]);
    // Words 20 to 99 are a copy of lngIntegers, made anew each time, so a value written only to
    // the words does not last.
    for (int i = 0; i < 80; ++i)
        p.words[20 + i] = p.lngIntegers[i];
    Update_Alarms(p);
}

// ---- Frames --------------------------------------------------------------------
//
// Payloads are raw bytes in the machine's order (one byte a character), led
// by a kind letter and a version. Real frame: characters 5..7997; integer
// frame: characters 5..4798.

namespace {

// Both unpackers refuse any other number, so it must change whenever a field list or a field's
// size does; stations would otherwise read each other's fields shifted.
constexpr char Frame_Version = 1;

// Copies arrays one after another without padding and moves on by their size. It knows no end: the
// frame budgets are held by the static_asserts below.
struct Writer {
    char *at;
    template <typename A>
    void put(const A &a) { std::memcpy(at, a.data(), sizeof(a[0]) * a.size()); at += sizeof(a[0]) * a.size(); }
};

// The counterpart of Writer. It takes each size from the array it fills, so the arrays must come
// in the order they were written.
struct Reader {
    const char *at;
    template <typename A>
    void get(A &a) { std::memcpy(a.data(), at, sizeof(a[0]) * a.size()); at += sizeof(a[0]) * a.size(); }
};

// The order here is the layout of the real frame and the start of a snapshot. A field added,
// dropped or moved changes both formats.
template <typename F>
void R_Fields(Plant &p, F &&f)
{
    f(p.reals); f(p.hilo); f(p.lngReals); f(p.plotValues);
}

// As for the reals, the order is the format. A new field must also be added to the sum in the
// integer frame's static_assert.
template <typename F>
void I_Fields(Plant &p, F &&f)
{
    f(p.state); f(p.alarmWord); f(p.elecAlarmWord); f(p.vrx); f(p.actionsA); f(p.actionsB);
    f(p.faults); f(p.sound); f(p.pots); f(p.packed); f(p.logicals); f(p.integers); f(p.words);
}

// Inner state that only a snapshot keeps.
template <typename F>
void Inner_Fields(Plant &p, F &&f)
{
    f(p.valvePos); f(p.valveMotion); f(p.alarmAccepted); f(p.faultSeverity);
    f(p.bearingSeverity); f(p.fuel); f(p.plotChannels); f(p.controllerVars); f(p.execi);
    f(p.ao); f(p.di); f(p.ai); f(p.pid); f(p.lngVars); f(p.lngIntegers); f(p.faultAlarm);
}

// Adds up the sizes on a throwaway plant, whose values do not matter as the arrays have a fixed
// length. Load_Snapshot thus follows the field lists by itself.
template <typename Fields>
size_t Size_Of(Fields fields)
{
    Plant probe;
    size_t n = 0;
    fields(probe, [&](auto &a) { n += sizeof(a[0]) * a.size(); });
    return n;
}

// Positions (from 0) where the payload ends: the real frame leaves characters
// 7998..8000 to the sender's station number.
constexpr size_t R_Payload_End = 7997;
constexpr size_t I_Payload_End = 4798;

// After the real frame's fields, the plant's own values under the faults'
// readings (a count, then the real, the reading and the own value of each),
// so that a station that steps the state later takes the readings off as the
// sender would. A frame whose rest is zeros holds none.
constexpr size_t Reading_Bytes = sizeof(int16_t) + 2 * sizeof(float);

void Put_Fault_Readings(const Plant &p, char *at, const char *end)
{
    const auto &readings = p.faultState.readings;
    // The fields end at 7638 of 7997 bytes, which leaves 359: the count of 2 and 35 readings of
    // 10. Any beyond the room are left out.
    const size_t room = (size_t(end - at) - sizeof(uint16_t)) / Reading_Bytes;
    const auto n = uint16_t(std::min(readings.size(), room));
    std::memcpy(at, &n, sizeof n);
    at += sizeof n;
    for (size_t i = 0; i < n; ++i) {
        // Member by member, because a copy of the whole struct would carry its padding and no
        // longer fit Reading_Bytes.
        std::memcpy(at, &readings[i].real, sizeof(int16_t));
        std::memcpy(at + sizeof(int16_t), &readings[i].shown, sizeof(float));
        std::memcpy(at + sizeof(int16_t) + sizeof(float), &readings[i].own, sizeof(float));
        at += Reading_Bytes;
    }
}

void Get_Fault_Readings(Plant &p, const char *at, const char *end)
{
    uint16_t n = 0;
    std::memcpy(&n, at, sizeof n);
    at += sizeof n;
    // The count comes from outside, so it is held to what the rest of the frame can contain before
    // anything is read by it.
    n = uint16_t(std::min<size_t>(n, (size_t(end - at)) / Reading_Bytes));
    auto &readings = p.faultState.readings;
    readings.clear();
    for (size_t i = 0; i < n; ++i) {
        Fault_Reading r;
        std::memcpy(&r.real, at, sizeof(int16_t));
        std::memcpy(&r.shown, at + sizeof(int16_t), sizeof(float));
        std::memcpy(&r.own, at + sizeof(int16_t) + sizeof(float), sizeof(float));
        at += Reading_Bytes;
        // The number is used as an index into the reals, so a reading outside 0 to 899 is dropped;
        // the others are still taken.
        if (r.real >= 0 && r.real <= 899)
            readings.push_back(r);
    }
}

} // namespace

void Pack_R_Frame(const Plant &cp, char *frame)
{
    // The field list hands out changeable references because unpacking shares it; packing only
    // reads through them.
    Plant &p = const_cast<Plant &>(cp);
    frame[4] = 'R';
    frame[5] = Frame_Version;
    Writer w{frame + 6};
    R_Fields(p, [&](auto &a) { w.put(a); });
    // The caller's buffer may hold an older frame, so the rest is cleared before the readings go
    // over its beginning.
    std::memset(w.at, 0, frame + R_Payload_End - w.at);
    Put_Fault_Readings(p, w.at, frame + R_Payload_End);
}

// The kind and version are tested before anything is copied, so a refused frame leaves the plant
// as it was.
bool Unpack_R_Frame(Plant &p, const char *frame)
{
    if (frame[4] != 'R' || frame[5] != Frame_Version)
        return false;
    Reader r{frame + 6};
    R_Fields(p, [&](auto &a) { r.get(a); });
    Get_Fault_Readings(p, r.at, frame + R_Payload_End);
    return true;
}

void Pack_I_Frame(const Plant &cp, char *frame)
{
    Plant &p = const_cast<Plant &>(cp);
    frame[4] = 'I';
    frame[5] = Frame_Version;
    Writer w{frame + 6};
    I_Fields(p, [&](auto &a) { w.put(a); });
    // No readings follow here as in the real frame; what is left up to the payload's end is plain
    // zeros.
    std::memset(w.at, 0, frame + I_Payload_End - w.at);
}

bool Unpack_I_Frame(Plant &p, const char *frame)
{
    if (frame[4] != 'I' || frame[5] != Frame_Version)
        return false;
    Reader r{frame + 6};
    I_Fields(p, [&](auto &a) { r.get(a); });
    // The inner valve positions follow the packed words, so that a station
    // that later steps this state starts where the frame left it.
    for (int i = 1; i <= 300; ++i) {
        // The word gives back whole percents only: 9937 becomes 99 and 37, so a valve fully open
        // at the sender stands at 99 here.
        p.valvePos[2 * i - 1] = static_cast<float>(p.packed[i] / 100);
        p.valvePos[2 * i] = static_cast<float>(p.packed[i] % 100);
        // Motions are not in the frame, and one left over from before would drive the received
        // position away at the next step.
        p.valveMotion[2 * i - 1] = p.valveMotion[2 * i] = 0;
    }
    // Refresh_Derived writes these words from lngIntegers, so without the copy back the next
    // refresh would put the old values over the received ones.
    for (int i = 0; i < 80; ++i)
        p.lngIntegers[i] = p.words[20 + i];
    return true;
}

// Compile-time check of the frame budgets.
static_assert(6 + (900 + 900 + 100 + 8) * 4 <= R_Payload_End, "real frame too small");
// The sum comes to 4314 bytes of the 4798 allowed.
static_assert(6 + 512 + (450 + 100) * 2 + 100 + (32 + 128 + 32 + 8 + 48 + 350) * 2 + 200 +
                      100 * 2 + 500 * 2 <= I_Payload_End,
              "integer frame too small");

// ---- Snapshots -------------------------------------------------------------------
//
// File: "LNGMODEL SNAPSHOT\n", then the version (uint32), the payload size
// (uint32), the payload and its FNV-1a checksum (uint32). Written to a
// temporary file and renamed over the slot, so a slot is always whole.

namespace {

constexpr char Snap_Magic[] = "LNGMODEL SNAPSHOT\n";
// 2: controller variables 0..255 (version 1 kept 0..100).
constexpr uint32_t Snap_Version = 2;

uint32_t Fnv1a(const std::string &bytes)
{
    uint32_t h = 2166136261u;
    // Taken as unsigned, since a signed char above 127 would be extended into the upper bits and
    // give another checksum.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The slot has two digits, so slot 7 is SNAP_07.dat.
std::filesystem::path Slot_File(int slot, bool shared)
{
    char name[32];
    std::snprintf(name, sizeof name, "SNAP_%02d.dat", slot);
    return std::filesystem::path(Snapshot_Dir(shared)) / name;
}

// These fields are the whole payload. A change to any of the three lists makes older files
// unreadable, and Snap_Version should go up with it, as the size check cannot see a mere change of
// order.
template <typename F>
void Snap_Fields(Plant &p, F &&f)
{
    R_Fields(p, f);
    I_Fields(p, f);
    Inner_Fields(p, f);
}

// Written in the machine's own byte order, as the fields are, so a file suits machines of the same
// order.
void Put_U32(std::string &s, uint32_t v) { s.append(reinterpret_cast<const char *>(&v), 4); }
uint32_t Get_U32(const std::string &s, size_t at)
{
    uint32_t v = 0;
    // Copied out, because the place in the string need not be aligned for a uint32_t.
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

} // namespace

bool Save_Snapshot(const Plant &cp, int slot, bool shared, std::string *error)
{
    if (slot < 1 || slot > 25) {
        if (error) *error = "snapshot slot " + std::to_string(slot) + " is not 1 to 25";
        return false;
    }
    // The plant's own values, without the readings the faults put over them:
    // reloaded, the faults that stand put them over again.
    Plant p = Plant_With_Own_Values(cp);
    std::string payload;
    Snap_Fields(p, [&](auto &a) {
        payload.append(reinterpret_cast<const char *>(a.data()), sizeof(a[0]) * a.size());
    });
    std::string file(Snap_Magic);
    Put_U32(file, Snap_Version);
    Put_U32(file, static_cast<uint32_t>(payload.size()));
    file += payload;
    Put_U32(file, Fnv1a(payload));

    const std::filesystem::path target = Slot_File(slot, shared);
    std::error_code ec;
    // A failure here is not reported at once: the file then cannot be opened and the write below
    // gives the error.
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        // The inner block closes the file before it is renamed; the flush makes a failed write
        // show while it can still be reported.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        if (error) *error = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// Every test of the file comes before the plant is touched, so a failed load leaves the running
// plant unchanged and only fills in the error.
bool Load_Snapshot(Plant &p, int slot, bool shared, std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error) *error = why;
        return false;
    };
    if (slot < 1 || slot > 25)
        return fail("snapshot slot " + std::to_string(slot) + " is not 1 to 25");
    const std::filesystem::path file = Slot_File(slot, shared);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail("snapshot " + file.string() + " does not exist");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t head = sizeof Snap_Magic - 1;
    const size_t expected = Size_Of([](Plant &q, auto &&f) { Snap_Fields(q, f); });
    // The length is tested first, so that the version and size can be read without running past
    // the end.
    if (bytes.size() < head + 8 || bytes.compare(0, head, Snap_Magic) != 0)
        return fail("snapshot " + file.string() + " is not a snapshot file");
    if (Get_U32(bytes, head) != Snap_Version)
        return fail("snapshot " + file.string() + " has an unknown version");
    // The stored size is compared with the present field lists and the file's length with both, so
    // the payload and checksum below are known to be there in full.
    if (Get_U32(bytes, head + 4) != expected || bytes.size() != head + 8 + expected + 4)
        return fail("snapshot " + file.string() + " has the wrong size");
    const std::string payload = bytes.substr(head + 8, expected);
    if (Get_U32(bytes, head + 8 + expected) != Fnv1a(payload))
        return fail("snapshot " + file.string() + " is corrupt (checksum)");

    // The snapshot holds the state but not the tables and rules, which are carried over from the
    // running plant.
    Plant loaded;
    loaded.valveTable = p.valveTable;
    loaded.breakerTable = p.breakerTable;
    loaded.constants = p.constants;
    loaded.pumpDI = p.pumpDI;
    loaded.rmaDI = p.rmaDI;
    loaded.breakerDI = p.breakerDI;
    loaded.elecDI = p.elecDI;
    for (int k = 0; k < 3; ++k)
        loaded.pumpAlias[k] = p.pumpAlias[k];
    loaded.modeInputs = p.modeInputs;
    loaded.acceptInputs = p.acceptInputs;
    loaded.resetInputs = p.resetInputs;
    loaded.controllerReports = p.controllerReports;
    // The trend scales and the meter lines come with the initial condition,
    // as the tables do: a snapshot holds neither, and without them every
    // pen would read 0 and every meter stand still after a reload.
    loaded.plotLines = p.plotLines;
    loaded.meters = p.meters;
    loaded.upperMeters = p.upperMeters;
    loaded.rules = p.rules;
    // The console's images are the hardware's, not the plant's.
    loaded.consoleDi = p.consoleDi;
    loaded.consoleAi = p.consoleAi;
    loaded.alarmSource = p.alarmSource;
    loaded.busDemandKilowatts = p.busDemandKilowatts;
    loaded.busDemandAmperes = p.busDemandAmperes;
    loaded.mappedDrive = p.mappedDrive;
    loaded.comValue = p.comValue;
    Reader r{payload.data()};
    // Read after the copies from the running plant and before the Adopt calls, which work from the
    // loaded state.
    Snap_Fields(loaded, [&](auto &a) { r.get(a); });
    Adopt_Header_Regulator(loaded);
    Adopt_Standing_Faults(loaded);
    // Needs both the rules copied above and the loaded states, from which it marks the motors that
    // wait for their supply.
    Adopt_Motors(loaded);
    Adopt_Supply_Drives(loaded);
    Adopt_Boilers(loaded);
    std::copy(loaded.di.begin(), loaded.di.end(), loaded.diReload.begin());
    std::copy(loaded.ai.begin(), loaded.ai.end(), loaded.aiReload.begin());
    // The step count runs on from the present plant and does not jump back with the snapshot.
    loaded.ticks = p.ticks;
    p = std::move(loaded);
    return true;
}

// Stored twice: the real takes effect at once, and the constant lets Load_Initial_Condition put it
// back over the file's value. Numbers outside 1 to 11 are ignored.
void Set_Constant(Plant &p, int n, float v)
{
    if (n >= 1 && n <= 11) {
        p.reals[Constant_Real[n - 1]] = v;
        p.constants[n] = v;
    }
}

// ---- Time scale and instructor parameters ---------------------------------------

void Set_Logical(Plant &p, int n, uint8_t v)
{
    if (n < 1 || n > 200)
        return;
    p.logicals[n] = v ? 255 : 0;
    // Any write to logical 5 clears 121, whether it sets or resets it.
    if (n == 5)
        p.logicals[121] = 0;
}

namespace {

enum class Report { Real, Tenths_Real, Logical, Vrx };
struct Parameter_Report {
    int16_t parameter;
    Report kind;
    int16_t point;
};
// Where each instructor parameter is read back.
constexpr Parameter_Report Parameter_Reports[] = {
    {11, Report::Real, 557},   {12, Report::Real, 558},   {13, Report::Real, 559},
    {14, Report::Real, 59},    {15, Report::Real, 58},    {16, Report::Real, 560},
    {17, Report::Real, 57},    {40, Report::Real, 564},   {48, Report::Real, 725},
    {53, Report::Real, 153},   {54, Report::Real, 151},   {55, Report::Real, 549},
    {56, Report::Real, 550},   {57, Report::Real, 565},   {58, Report::Real, 551},
    {59, Report::Real, 566},   {60, Report::Real, 567},   {61, Report::Real, 746},
    {62, Report::Real, 747},   {63, Report::Real, 748},   {64, Report::Real, 749},
    {65, Report::Logical, 132}, {66, Report::Tenths_Real, 579}, {67, Report::Tenths_Real, 580},
    {68, Report::Tenths_Real, 581}, {69, Report::Tenths_Real, 582},
    {70, Report::Tenths_Real, 583}, {71, Report::Tenths_Real, 584}, {72, Report::Real, 727},
    {73, Report::Real, 728},   {74, Report::Tenths_Real, 804}, {75, Report::Tenths_Real, 805},
    {76, Report::Tenths_Real, 806}, {77, Report::Tenths_Real, 807},
    {78, Report::Tenths_Real, 808}, {79, Report::Tenths_Real, 809}, {80, Report::Real, 824},
    {81, Report::Vrx, 92},     {82, Report::Real, 836},
};

} // namespace

// Every number from 0 to 100 is kept in execi, but only those in the table also show at a point. A
// Tenths_Real is divided by ten: 235 for parameter 66 puts 23.5 in real 579.
void Set_Instructor_Parameter(Plant &p, int n, int16_t v)
{
    if (n < 0 || n > 100)
        return;
    p.execi[n] = v;
    for (const Parameter_Report &r : Parameter_Reports) {
        if (r.parameter != n)
            continue;
        switch (r.kind) {
        case Report::Real: p.reals[r.point] = float(v); break;
        case Report::Tenths_Real: p.reals[r.point] = float(v) * 0.1f; break;
        case Report::Logical: p.logicals[r.point] = v ? 255 : 0; break;
        case Report::Vrx: p.vrx[r.point] = v ? 255 : 0; break;
        }
    }
}

// The caller's array starts at 0 and holds ten values, while the plant counts them from 1. The
// first six also go to reals 129 to 134; a null pointer changes nothing.
void Set_Fuel(Plant &p, const float *analysis_1)
{
    if (!analysis_1)
        return;
    for (int i = 1; i <= 10; ++i)
        p.fuel[i] = analysis_1[i - 1];
    for (int i = 1; i <= 6; ++i)
        p.reals[128 + i] = p.fuel[i];
    const float c = p.fuel[1] * 0.01f, h = p.fuel[2] * 0.01f, o = p.fuel[3] * 0.01f,
                s = p.fuel[5] * 0.01f;
    // Dulong's formula in MJ/kg, on fractions and not percents. An eighth of the oxygen is taken
    // off the hydrogen as already bound: carbon 85, hydrogen 11, oxygen 1 and sulphur 3 percent
    // give 44.58.
    const float hcv = 144.0f * (h - o / 8.0f) + 33.7f * c + 9.3f * s;
    p.reals[135] = hcv;
    // The lower value leaves out the heat in the water vapour that the hydrogen forms; in the same
    // example 2.42 comes off and 42.17 stays.
    p.reals[136] = hcv - 21.978f * h;
}

} // namespace lngmodel
