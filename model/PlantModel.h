#pragma once
// The stand-in plant: one instance of all the model's state.
//
// The plant is deterministic and simple: it keeps the values the operators and
// the instructor give it, moves valves, starts and stops pumps, opens and
// closes breakers, raises alarms from faults and from alarm limits, and packs
// its state into frames and snapshot files. Its initial state comes from the
// initial-condition file in the data folder (see README.md).

#include "Faults.h"
#include "Line_Up.h"
#include "Plant_Rules.h"

#include <array>
#include <bitset>
#include <iosfwd>
#include <limits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lngmodel {

constexpr float Valve_Rate = 2.5f;   // percent a 250 ms tick (10 % a second)
constexpr float Cross_Over_Rate = 0.5f; // cross-over damper travel a tick (0..12 in 6 s)
constexpr float No_High_Limit = 999.999f;

// The unit an alarm's limits are held in, that of its alarm text line. The
// watched real is in SI units (bar absolute, degC, inches of level, percent)
// and is converted into the limits' unit before it is compared.
enum class AlarmUnit : uint8_t {
    Same, // "in", "%" or none: compared as it stands
    Psi,  // bar x 14.5
    DegF, // degC x 9 / 5 + 32
    InHg, // bar absolute as gauge inches of mercury: v x 29.527 - 29.527
    Vacuum, // bar absolute as inches of mercury of vacuum: 29.527 - v x 29.527
};

struct AlarmSource {
    int16_t real = -1;      // STEAM_reals index watched, -1 none
    bool critical = false;
    AlarmUnit unit = AlarmUnit::Same;
    // Present while State_String(statePosition) holds stateChar (0: none),
    // such as a tripped breaker.
    int16_t statePosition = 0;
    char stateChar = 0;
};

struct ModeInputs {
    int16_t integer = 0;    // STEAM_integers index of the controller's mode
    int16_t input[5] = {};  // inputs for modes 1..4 (manual, auto, set point, valve)
};

constexpr std::array<float, 12> Unset_Constants()
{
    std::array<float, 12> c{};
    for (float &v : c)
        v = std::numeric_limits<float>::quiet_NaN();
    return c;
}

// Where the stand-in reports its controllers and analogue inputs
// (initial-condition rows "cvar", "pid" and "ai", Controllers.cpp).
struct Controller_Reports {
    std::vector<std::pair<int16_t, int16_t>> cvarReal; // controller variable, STEAM_reals index
    std::vector<std::pair<int16_t, int16_t>> aiReal;   // analogue input, STEAM_reals index
    // Analogue inputs of reversed potentiometers (the pop-up sends 250 - v).
    std::vector<std::pair<int16_t, int16_t>> aiReversed;
    std::vector<std::pair<int16_t, int16_t>> scrollReal; // set-point scroll, STEAM_reals index
    std::vector<std::array<int16_t, 3>> pid;            // controller n, Ti and Pb constant numbers
};

// Controller variables 0..255 are kept (the feed-pump set point is 210).
constexpr int Controller_Vars = 256;

// A plot variable of the initial condition (plot n real lo hi): variable n is
// STEAM_reals(real) on the trend scale, 0 at lo and 255 at hi.
struct Plot_Line {
    int16_t variable = 0;
    int16_t real = 0;
    float lo = 0;
    float hi = 1;
};

// ---- Rules of the initial condition (Plant_Rules.h) -----------------------------
// Tables that come with the initial condition, as the meter and plot lines do;
// a snapshot holds none of them.

// An element of STEAM_logicals (vrx false) or VRX_logicals that a selector
// input sets or clears.
struct Logical_Item {
    bool vrx = false;
    int16_t n = 0;
    bool set = false;
};
struct Selector_Row {
    int16_t input = 0;
    std::vector<Logical_Item> items;
};

// Valves in line: the path is as open as its least open valve.
using Valve_Path = std::vector<int16_t>;

// A header whose pressure STEAM_reals(real) follows what its pumps give and its
// outlets take, with a time constant of tau seconds.
struct Header_Row {
    int16_t real = 0;
    Time_Constant tau;
};
struct Header_Pump {
    int16_t real = 0;
    int16_t pump = 0;
    float head = 0;   // the header's pressure the pump gives on its open path
    Valve_Path path;
};
struct Header_Outlet {
    int16_t real = 0;
    int16_t valve = 0;
    float drop = 0;   // the pressure the outlet takes, fully open
};

// A ballast pump, its capacity and its own valves; a tank, its level (a
// fraction 0..1 at STEAM_reals(real)), its volume and the valve paths to it.
struct Ballast_Pump {
    int16_t pump = 0;
    float m3h = 0;
    Valve_Path path;
};
struct Tank_Row {
    int16_t real = 0;
    float m3 = 1;
    std::vector<Valve_Path> paths;
};

// While the logical is set the salinometer reads STEAM_reals(real).
struct Sample_Row {
    int16_t logical = 0;
    int16_t real = 0;
};
// While the fault stands, STEAM_reals(real) moves to rest + (value - rest) x
// severity, otherwise back to rest (its initial value), time constant tau s.
struct Fault_Drive {
    int16_t fault = 0;
    int16_t real = 0;
    float value = 0;
    Time_Constant tau;
    float rest = 0;
};
// A consumer that fails as it is built to without what feeds it: while its
// supply lacks, STEAM_reals(real) goes to value with the time constant tau;
// with the supply back, to its initial value (unless another rule, a fault,
// drives it meanwhile), and then the plant has it. The
// supply: "air_drive valve real value tau", the control air on its supply
// valve (Auxiliary_Services.h); "supply_drive supply limit real value tau",
// STEAM_reals(supply) under limit.
struct Supply_Drive {
    bool air = false;
    int16_t supply = 0; // the valve, or the real
    float limit = 0;
    int16_t real = 0;
    float value = 0;
    Time_Constant tau;
    float rest = 0;
};
// The logical is set whenever STEAM_reals(real) passes the limit; only the
// program clears it.
struct Limit_Latch {
    int16_t real = 0;
    float limit = 0;
    int16_t logical = 0;
};

// While alarm `alarm` stands STEAM_logicals(logical) is set; only a reset
// clears it (Trips.h).
struct Trip_Row {
    int16_t alarm = 0;
    int16_t logical = 0;
};
// Pump `pump` on stand-by starts when STEAM_reals(real) falls to `start`
// (rises to it, `above`).
struct Standby_Row {
    int16_t pump = 0;
    int16_t real = 0;
    float start = 0;
    bool above = false;
};

// A consumer of the central cooling on its supply valve: while less fresh
// water passes it than at sea, or the fresh water comes warmer, STEAM_reals
// reals[0] goes above its initial value towards `most` (degC), time constant
// tau s, and the other reals by as much (Sea_Water.cpp).
struct Fresh_Water_Consumer {
    int16_t valve = 0;
    Time_Constant tau;
    float most = 0;
    std::vector<int16_t> reals;
};
// Telegraph positions: a lever above `above` orders `rpm` (the first such
// row, the rows from the highest lever down).
struct Telegraph_Step {
    int16_t above = 0;
    float rpm = 0;
};
// STEAM_reals(real) with the propeller's power: `stop` with the shaft
// stopped, `full` (its initial value) at full ahead, `astern` at full astern.
// A regulator whose controller follows the load goes there with its time
// constant `tau` (0: at once, as a flow does).
struct Load_Row {
    int16_t real = 0;
    float stop = 0;
    float astern = 0;
    float full = 0;
    Time_Constant tau{0};
    // "air valve value" at the end of its line: a regulator on the control
    // air of supply valve `air` (0: none), which without it goes to
    // `failed` (percent), as its positioner fails.
    int16_t air = 0;
    float failed = 0;
};

// "suction pump real lost full": pump n draws from the level STEAM_reals(real)
// and delivers nothing with it at `lost`, all of its delivery from `full`
// up, losing its suction in between. A pump drawing from two tanks together
// has two lines, and the lower level counts: air drawn through either takes
// its suction (Pump_Delivery, Faults.h).
struct Suction_Row {
    int16_t real = -1;
    float lost = 0;
    float full = 1;
};

// A console push button: switch di, as it closes, acts as push-button input
// `input`; a held one acts again at every console cycle while held.
struct Console_Switch {
    int16_t di = 0;
    int16_t input = 0;
    bool held = false;
};
// A console lamp: DO element `element` lit while State_String(state) is c,
// or (state 0) while STEAM_reals(real) is above `above`.
struct Console_Lamp {
    int16_t element = 0;
    int16_t state = 0;
    char c = 0;
    int16_t real = 0;
    float above = 0;
};

// ---- What feeds each motor, and the shaft's run-down (Motors.h, Propulsion.cpp)

// The switchboard a motor hangs on: the main busbar, or the emergency
// switchboard (fed from the main one through the tie breaker, or by the
// emergency alternator).
enum class Board : uint8_t { Main, Emergency };
// "motor pump board feeder kW": pump n runs only while its board is live and
// its feeder's breaker (State_String 433 + feeder; 0: none) is closed; kW is
// its load on the board while it runs. "motor_flag logical board feeder kW":
// the same for a motor whose running flag is a VRX_logicals element.
struct Motor_Row {
    int16_t pump = 0; // the pump, or the VRX logical of a flag
    Board board = Board::Main;
    int16_t feeder = 0;
    float kw = 0;
    bool flag = false;
    // "restart" at the end of its line: stopped by the loss of its supply, it
    // starts again by itself when the supply comes back (the steering gear).
    bool restart = false;
};
struct Supply_Rules {
    std::vector<Motor_Row> motors;
    // The motor line of pump n, an index into motors; -1 for none.
    std::array<int8_t, 52> motorOfPump = [] {
        std::array<int8_t, 52> m{};
        m.fill(-1);
        return m;
    }();
    // The consumers of each board that are no motor of a motor line: the
    // emergency board's by its "board emergency kW" line, the main busbar's
    // what its load at sea leaves (Finish_Supply_Rules).
    float emergencyBaseKw = 0;
    float mainBaseKw = 0;
};
// "shaft tau windmill": the shaft's time constant with no steam (its
// inertia against the propeller's torque at full away, s) and the shaft
// speed, as a share of the speed for the ship's way, at which a propeller
// with no torque on it windmills.
struct Shaft_Rules {
    Time_Constant tau{15};
    float windmill = 0.5f;
};

struct Rule_Tables {
    std::vector<Selector_Row> selectors;
    std::vector<Header_Row> headers;
    std::vector<Header_Pump> headerPumps;
    std::vector<Header_Outlet> headerOutlets;
    std::vector<Ballast_Pump> ballastPumps;
    std::vector<Tank_Row> tanks;
    Valve_Path ballastSea, ballastOverboard;
    int16_t salinometerReal = -1;
    float salinometerTest = 0;   // the reading at the test position
    std::vector<Sample_Row> samples;
    std::vector<Fault_Drive> faultDrives;
    std::vector<Supply_Drive> supplyDrives;
    std::vector<Limit_Latch> latches;
    // Trips and stand-by starts (Trips.h).
    std::vector<Trip_Row> trips;
    std::vector<Standby_Row> standbys;
    // Pumps whose stand-by input is their automatic ("automatic" line): on a
    // pump running by hand it puts it into automatic, running (Trips.h).
    std::array<bool, 52> automaticPumps{};
    // The central cooling's consumers ("fw_consumer" lines, Sea_Water.cpp).
    std::vector<Fresh_Water_Consumer> freshWaterConsumers;
    // The levels at the pumps' suctions, by pump ("suction" lines).
    std::array<std::array<Suction_Row, 2>, 52> suctions{};
    // The auxiliary services' balances switched on ("service" lines,
    // Auxiliary_Services.h).
    unsigned services = 0;
    // Propulsion (Propulsion.cpp): "propulsion" line, telegraph steps, loads.
    bool propulsion = false;
    float knotsAhead = 0, knotsAstern = 0; // the ship's speed at full ahead / astern
    float shaftRate = 1;                   // rpm a second
    Time_Constant shipTau;                 // the ship's
    std::vector<Telegraph_Step> telegraph;
    std::vector<Load_Row> loads;
    // Consoles (Console_Inputs.cpp).
    std::vector<Console_Switch> consoleSwitches;
    std::vector<Console_Lamp> consoleLamps;
    // The reals as the initial condition gives them: the balances that hold
    // the initial steady state measure their values against these.
    std::array<float, 900> rest{};
    std::array<float, 601> restValves{}; // the valves' positions, percent
    // ---- What feeds each motor, the shaft with no steam (Motors.h, Propulsion.cpp).
    Supply_Rules supply;
    Shaft_Rules shaft;
};

struct Plant {
    // ---- Read-out state (what the frames carry) -------------------------------
    std::array<float, 900> reals{};
    std::array<float, 900> hilo{};            // (1, n) at 2(n - 1), (2, n) at 2(n - 1) + 1
    std::array<float, 8> plotValues{};
    std::array<float, 100> lngReals{};        // LNG_REALS 1..100
    std::array<char, 512> state{};
    std::array<int16_t, 451> alarmWord{};     // 1..450
    std::array<int16_t, 101> elecAlarmWord{}; // 1..100
    std::array<uint8_t, 101> vrx{};           // 1..100
    std::array<int16_t, 33> actionsA{};       // 1..32
    std::array<int16_t, 129> actionsB{};      // 1..128
    std::array<int16_t, 33> faults{};         // 1..32
    std::array<int16_t, 9> sound{};           // 1..8
    std::array<int16_t, 49> pots{};           // 1..48
    std::array<int16_t, 351> packed{};        // 1..350
    std::array<uint8_t, 201> logicals{};      // 1..200
    std::array<int16_t, 101> integers{};      // 1..100
    std::array<int16_t, 500> words{};         // 0..499

    // ---- Inner state ------------------------------------------------------------
    std::array<float, 601> valvePos{};        // exact position, percent
    std::array<int8_t, 601> valveMotion{};    // +1 opening, -1 closing, 0 still
    std::array<uint8_t, 451> alarmAccepted{}; // 1 once accepted
    // The alarms' own conditions at the last step, before a latched trip
    // holds its alarm (Trips.h); derived again at every step.
    std::bitset<451> alarmConditions;
    std::array<AlarmSource, 451> alarmSource{};
    std::array<float, 1401> faultSeverity{};  // percent, faults 1..1400
    std::array<float, 26> bearingSeverity{};  // 1..25
    std::array<float, 11> fuel{};             // 1..10
    std::array<int16_t, 9> plotChannels{};    // 1..8
    std::array<int16_t, Controller_Vars> controllerVars{}; // 0..255
    std::array<int16_t, 101> execi{};
    std::array<int16_t, 256> ao{};
    // Outputs given a value by set_AO_VRX: no meter line moves them any more.
    std::array<bool, 256> aoSet{};
    // "meter n real low high": AO(n) follows STEAM_reals(real), low..high
    // scaled to 0..255, after every step.
    struct Meter_Row {
        int16_t output;
        int16_t real;
        float low;
        float high;
    };
    std::vector<Meter_Row> meters;
    // AO 256..500 (card 2's meter blocks from 15 on), which only meter lines
    // move; set again from the plant at every step, so no snapshot keeps them.
    std::array<uint8_t, 245> upperMeters{};
    std::array<uint8_t, 3072> di{};           // maintained switches
    std::array<uint8_t, 256> ai{};            // analogue inputs 0..255
    std::array<float, 16 * 8> pid{};          // controller 0..15, kind 0..7
    std::array<int16_t, 2001> faultAlarm{};   // alarm raised by fault n, 1..2000
    std::vector<int16_t> pressed;             // inputs pressed since the last step
    std::array<float, 14> lngVars{};
    std::array<int16_t, 480> lngIntegers{};
    std::array<uint8_t, 3072> diReload{};
    std::array<uint8_t, 256> aiReload{};
    // The console synchroscope test's last frequency difference and relays 1..7
    // (TEST_SSCOPE), kept and not acted on.
    float scopeTestFrequency = 0;
    std::array<uint8_t, 7> scopeTestRelays{};
    float crossOverTarget = -1;               // STEAM_reals(438) travels to it; -1 none
    // The main busbar's consumers, as the initial condition gives them
    // (STEAM_reals 32 and 31): shared by the machines on the busbar.
    float busDemandKilowatts = 0;
    float busDemandAmperes = 0;
    char mappedDrive = 'C';
    int32_t comValue = 0;
    uint32_t ticks = 0;
    int transferSteps = 0;                    // steps a transfer request has waited

    // ---- Tables -----------------------------------------------------------------
    std::vector<int16_t> valveTable;          // 600 x 14, column-major
    std::vector<int16_t> breakerTable;        // 100 x 18, column-major
    // The model constants the program handed over (set_CONSTANT 1..11; NaN
    // while not handed over); like the tables they survive a re-initialisation.
    std::array<float, 12> constants = Unset_Constants();
    std::array<std::array<int16_t, 15>, 52> pumpDI{};     // [pump][word 0..14]
    std::array<std::array<int16_t, 7>, 16> rmaDI{};       // [regulator][word]
    std::array<std::array<int16_t, 11>, 67> breakerDI{};  // [breaker][word]
    std::array<std::array<int16_t, 5>, 18> elecDI{};      // [argument 1..17][set 0..4]
    std::vector<std::pair<int16_t, int16_t>> pumpAlias[3]; // extra START/STOP/STBY inputs
    std::vector<ModeInputs> modeInputs;
    std::vector<int16_t> acceptInputs, resetInputs;
    Controller_Reports controllerReports;
    std::vector<Plot_Line> plotLines;
    Rule_Tables rules;
    // The console cards' switch and potentiometer images of the last console
    // cycle (set_steam_DI, set_steam_AI), to find what changed.
    std::array<uint8_t, 3072> consoleDi{};
    std::array<uint8_t, 256> consoleAi{};
    // Controller variables and PID constants set since the last step.
    std::vector<int16_t> cvarsSet;
    std::vector<std::pair<int16_t, float>> pidSet;
    // Analogue inputs set by set_AI_VRX since the last step.
    std::vector<int16_t> aisSet;
    // Set-point scrolls set by set_VSCROLL since the last step.
    std::vector<int16_t> scrollsSet;

    // ---- Casualties' inner state (Motors.cpp, Emergency_Switchboard.cpp,
    // Boilers.cpp, Sea_Water.cpp): steps counted and values handed from one
    // balance to another; a snapshot keeps none of it, each starts again from
    // the plant's state after a reload.
    int edaStartSteps = 0;     // the emergency alternator cranking
    int edaCloseSteps = 0;     // running on AUTO, its breaker about to close
    bool edaHandStart = false; // its START pressed, cranking
    // Motors that restart by themselves, stopped by the loss of their supply
    // and waiting for it (a snapshot's are found again from its state).
    std::bitset<52> restartWaiting;
    // Supply drives (Rule_Tables::supplyDrives) going back after their supply
    // came back, and the value each left its real at: one another rule (a
    // fault) has moved since leaves it to that rule.
    std::bitset<64> supplyDriveRecovering;
    std::array<float, 64> supplyDriveLeft{};
    std::array<float, 5> burnerLighting{}; // s an oil burner (flame logical 1..4) has to light
    std::array<bool, 2> superheaterLifted{}; // a boiler's superheater safety valve blowing
    float loCoolerShare = 1;    // the LO cooler's share of the fresh water, 1 at sea
    // What the condensate pumps deliver of what the condenser makes (1 at
    // sea, 0 with none drawing the hotwell), what they draw over it out of
    // the hotwell (in the condenser's load at sea a second); the
    // de-aerator's dump to the distilled water tank, the make-up from that
    // tank to the condenser and the feed system, and the plant's losses at
    // sea that the make-up makes good, kg/s: the de-aerator's level reads
    // them (Sea_Water.cpp, Auxiliary_Services.cpp, Boilers.cpp).
    float condensateDelivered = 1;
    float hotwellDrawnDown = 0;
    float deaeratorDump = 0;
    float makeUp = 0;
    float makeUpAtSea = 0;
    float freshWaterSupply = 0; // degC, the central cooling's supply
    float freshWaterAtSea = 0;  // degC, the same at sea
    // What the balances read that stands still through a step's runs, found
    // once a step (Line_Up.h).
    Line_Up lineUp;

    // ---- The instructor's faults (Faults.h) --------------------------------------
    // What the faults keep between steps, the readings they put over the plant's
    // values among it: the real frame carries the readings (Frames), a snapshot
    // the plant's own values.
    Fault_State faultState;
};

// Loads the initial condition and tables from the data folder into p. Returns
// false (and leaves a message on stderr) when the file cannot be read.
bool Load_Initial_Condition(Plant &p, const std::string &dataDir);

// The folders named by the environment (see README.md).
std::string Data_Dir();
std::string Snapshot_Dir(bool shared);

// One 250 ms step.
void Step(Plant &p);

// Reacts to one push-button input at the next step.
void Apply_Input(Plant &p, int16_t input);

// set_CONSTANT: constant n (1..11) is reported in STEAM_reals 855..870.
void Set_Constant(Plant &p, int n, float v);

// The value of plot variable n on the 0..255 trend scale (held to it); 0 for a
// variable without a plot line, below 1, or whose real is not a number.
float Plot_Value(const Plant &p, int variable);

// Re-derives the alarm words, packed valve words and plot values.
void Refresh_Derived(Plant &p);

// Frames: payload only; markers and the station number are the caller's.
void Pack_R_Frame(const Plant &p, char *frame);     // 8004 characters
bool Unpack_R_Frame(Plant &p, const char *frame);
void Pack_I_Frame(const Plant &p, char *frame);     // 4802 characters
bool Unpack_I_Frame(Plant &p, const char *frame);

// Snapshots: slot 1..25 as files in the snapshot folder.
bool Save_Snapshot(const Plant &p, int slot, bool shared, std::string *error);
bool Load_Snapshot(Plant &p, int slot, bool shared, std::string *error);

// ---- Controllers (Controllers.cpp) -------------------------------------------------
// An initial-condition line of kind "cvar" (cvar n real), "pid" (pid n ti
// pb), "ai" (ai n real, "ai n real reversed" for a reversed potentiometer) or
// "scroll" (scroll s real): kept in p.controllerReports; false for another
// kind.
bool Parse_Controller_Line(Plant &p, const std::string &kind, std::istream &in);
// set_CONTROLLER_VARS: variable n 0..255 is kept and, where a cvar row names
// it, reported at its real after the next step.
void Set_Controller_Var(Plant &p, int16_t n, int16_t v);
// set_CONTROLLER_PID_constants: constant k of controller c. Constant 0
// changes nothing; kinds 1..7 of controllers 0..15 are kept; a constant that
// a pid row names is reported after the next step at STEAM_reals(2n + 398)
// (integral time) or (2n + 399) (proportional band).
void Set_PID_Constant(Plant &p, int16_t k, float v, int16_t c);
// set_AI_VRX: analogue input n 0..255 takes v (held to 0..255; 1..48 are
// also the potentiometers) and, where an ai row names it, appears at its real
// after the next step as v / 2.5 percent (the pop-ups ramp 0..250).
void Set_Analogue_Input(Plant &p, int16_t n, int16_t v);
// set_VSCROLL: set-point scroll s 1..50 takes v (held to 0..1000), reported
// as STEAM_integers(45 + s) and, where a scroll row names s, at its real
// after the next step as v / 10 percent (the pop-ups ramp 0..1000). A
// reversed ai row reports (250 - v) / 2.5 instead.
void Set_Scroll(Plant &p, int16_t s, int16_t v);
// The step's part: what was set since the last step appears in STEAM_reals.
void Report_Controllers(Plant &p);

// ---- Time scale and instructor parameters ---------------------------------------
// set_STEAM_logicals: the logical, 255 or 0; writing logical 5 ("fast time")
// also clears logical 121 ("slow time"), so choosing normal or fast time ends
// slow time.
void Set_Logical(Plant &p, int n, uint8_t v);
// set_EXECI_VRX: parameter n is kept and reported where the instructor's
// parameter page reads it (the real, logical or VRX logical of its row;
// tenths for the salinities and vibrations).
void Set_Instructor_Parameter(Plant &p, int n, int16_t v);
// set_FUEL: the analysis (elements 1..10) is kept and reported in STEAM_reals
// 129..134 with its higher and lower calorific values in 135 and 136.
void Set_Fuel(Plant &p, const float *analysis_1);

} // namespace lngmodel
