#include "Switchboard.h"

#include "Motors.h"
#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>
#include <cmath>

namespace lngmodel {

namespace {

// Arguments of get_elec_addr_VRX: the rows of p.elecDI.
enum Elec_Row {
    Gen_Start = 1,
    Gen_Stop = 2,
    AVR_Auto = 7,
    AVR_Man = 8,
    ACB_Close = 9,
    ACB_Open = 10,
    ALT_Select = 12,
    Check_Synch = 13,
    Synchroscope_On = 16,
    Reverse_Power = 17,
};

constexpr int Machines = 3;
// Governor raise and lower inputs and potentiometer of machines 1..3.
constexpr int16_t Governor_Raise[Machines + 1] = {0, 944, 845, 835};
constexpr int16_t Governor_Lower[Machines + 1] = {0, 943, 846, 836};
constexpr int Governor_Pot[Machines + 1] = {0, 46, 45, 44};

constexpr float Running_Volts = 450;
constexpr float Rated_Hz = 60;
// The diesel alternator's speed (STEAM_reals 45, its panel's rpm): up to its
// rated speed as it runs, down to rest stopped.
constexpr int Diesel_Rpm = 45;
constexpr float Diesel_Rated_Rpm = 900;
constexpr Time_Constant Diesel_Run_Tau{2};
// Its fuel and cooling: the engine-driven fuel pump draws diesel oil from
// the DO settling tank (STEAM_reals 251, percent) through the fuel valve
// (589), the fuel pressure (708) following what it gets with 2 s; running,
// the engine burns Diesel_Fuel out of the tank (225, the tank's outflow).
// Under a bar of fuel the engine stops, and its shutdown stops it with its
// jacket water (512) at 97 degC (its alarm 369 at 200 degF); stopped so, its
// breaker trips, as the machine falls off the busbar.
constexpr int Diesel_Fuel_Pressure = 708, Diesel_Fuel_Valve = 589, Diesel_Fuel_Flow = 225;
constexpr int Diesel_Jacket_Water = 512;
constexpr float Diesel_Fuel = 0.05f;      // kg/s
constexpr float Diesel_Least_Fuel = 1.0f; // bar
constexpr float Diesel_Shutdown = 97;     // degC
constexpr Time_Constant Diesel_Fuel_Tau{2};
// The DO settling tank's suction: nothing under 4 %, all from 5 % up.
constexpr int DO_Settling = 251;
constexpr float DO_Suction_Lost = 4, DO_Suction_Full = 5;

// Closing onto a live busbar: the breaker holds only when the machine was in
// step with it; a close out of phase, or at too great a slip, trips it at
// once. The phase is the synchroscope's as the CLOSE button sent it with the
// close (analogue input 35: 255 a turn, 127.5 in phase).
constexpr int Closing_Phase_Input = 35;
constexpr float In_Phase = 127.5f;
constexpr float Phase_Per_Turn = 255;
constexpr float Max_Closing_Angle = 15; // degrees from in phase
constexpr float Max_Closing_Slip = 0.5f; // Hz
constexpr int16_t Earth_On = 938;
constexpr int16_t Earth_Test = 939;

char &State(Plant &p, int position)
{
    return p.state[position - 1];
}

bool Running(const Plant &p, int m)
{
    const char c = p.state[425 + m - 1];
    return c == '2' || c == '3';
}

bool Switched_On(const Plant &p, int16_t input)
{
    return input > 0 && input < int(p.di.size()) && p.di[input] != 0;
}

uint8_t Logical(bool on)
{
    return on ? 255 : 0;
}

void Set_Breaker(Plant &p, int m, char c)
{
    State(p, 429 + m) = c;
}

bool On_Busbar(const Plant &p, int m)
{
    return Running(p, m) && p.state[429 + m - 1] == '1';
}

bool Shore_On_Busbar(const Plant &p)
{
    return p.state[415 - 1] == '1' && p.state[421 - 1] == '1';
}

// Whether something other than machine m holds the busbar live.
bool Busbar_Live_Without(const Plant &p, int m)
{
    for (int k = 1; k <= Machines; ++k) {
        if (k != m && On_Busbar(p, k))
            return true;
    }
    return Shore_On_Busbar(p);
}

// Machine m against the live busbar at the moment of its close: its own
// frequency (the last step's, as the synchroscope showed it) and the phase
// the CLOSE button sent.
bool In_Step_With_Busbar(const Plant &p, int m)
{
    const float slip = p.reals[574 + m] - p.reals[38];
    const float angle =
        std::fabs(float(p.ai[Closing_Phase_Input]) - In_Phase) * 360.0f / Phase_Per_Turn;
    return std::fabs(slip) <= Max_Closing_Slip && angle <= Max_Closing_Angle;
}

void Close_Breaker(Plant &p, int m)
{
    if (State(p, 429 + m) == '1')
        return;
    const bool holds = !Busbar_Live_Without(p, m) || In_Step_With_Busbar(p, m);
    Set_Breaker(p, m, holds ? '1' : '2');
}

// The busbar: live while a running machine or the shore supply is on it, at
// the load of the consumers that run (Motors.h), which the machines on it
// share equally; a machine off it carries nothing. A dead busbar takes the
// frequency of the first machine closed onto it.
void Share_Busbar_Load(Plant &p)
{
    int on = 0, first = 0;
    float volts = 0;
    for (int m = 1; m <= Machines; ++m) {
        if (!On_Busbar(p, m))
            continue;
        ++on;
        first = first ? first : m;
        volts = std::max(volts, p.reals[9 + m]);
    }
    const bool live = on > 0 || Shore_On_Busbar(p);
    if (!live) {
        p.reals[30] = p.reals[31] = p.reals[32] = p.reals[38] = 0;
    } else {
        if (p.reals[38] <= 0)
            p.reals[38] = on > 0 ? p.reals[574 + first] : Rated_Hz;
        p.reals[30] = on > 0 ? volts : p.reals[42];
        // The amperes at the busbar's power factor at sea.
        const float kw = Main_Busbar_Kw(p);
        p.reals[31] = p.busDemandKilowatts > 0 ? p.busDemandAmperes * (kw / p.busDemandKilowatts)
                                               : p.busDemandAmperes;
        p.reals[32] = kw;
    }
    const float pf = p.reals[33];
    const float reactive = pf > 0 && pf < 1 ? std::sqrt(1 - pf * pf) / pf : 0;
    for (int m = 1; m <= Machines; ++m) {
        const float share = On_Busbar(p, m) ? 1.0f / float(on) : 0.0f;
        p.reals[13 + m] = p.reals[31] * share;
        p.reals[17 + m] = p.reals[32] * share;
        p.reals[21 + m] = share > 0 ? pf : 0;
        p.reals[885 + m] = p.reals[17 + m] * reactive;
    }
}

// The diesel alternator on its fuel and its jacket water: without either it
// stops (its START then runs it no longer than the step it is pressed in).
void Step_Diesel_Supplies(Plant &p)
{
    const auto &rest = p.rules.rest;
    const float tank = std::clamp((p.reals[DO_Settling] - DO_Suction_Lost)
                                      / (DO_Suction_Full - DO_Suction_Lost),
                                  0.0f, 1.0f);
    float &fuel = p.reals[Diesel_Fuel_Pressure];
    Follow(fuel, rest[Diesel_Fuel_Pressure] * Valve_Opening(p, Diesel_Fuel_Valve) * tank,
           Diesel_Fuel_Tau, Step_Seconds);
    if (Running(p, 1)
        && (fuel < Diesel_Least_Fuel || p.reals[Diesel_Jacket_Water] >= Diesel_Shutdown)) {
        State(p, 426) = '1';
        p.reals[10] = 0;
        if (State(p, 430) == '1')
            Set_Breaker(p, 1, '2');
    }
    p.reals[Diesel_Fuel_Flow] = Running(p, 1) ? Diesel_Fuel : 0.0f;
}

} // namespace

bool Main_Busbar_Live(const Plant &p)
{
    return Busbar_Live_Without(p, 0);
}

void Apply_Switchboard_Input(Plant &p, int16_t input)
{
    if (input <= 0)
        return;
    for (int m = 1; m <= Machines; ++m) {
        if (input == p.elecDI[ACB_Close][m])
            Close_Breaker(p, m);
        else if (input == p.elecDI[ACB_Open][m])
            Set_Breaker(p, m, '0');
        else if (input == p.elecDI[Reverse_Power][m])
            Set_Breaker(p, m, '2');
        int16_t &pot = p.pots[Governor_Pot[m]];
        if (input == Governor_Raise[m])
            pot = int16_t(std::min(255, pot + 1));
        else if (input == Governor_Lower[m])
            pot = int16_t(std::max(0, pot - 1));
    }
    // The diesel alternator's start and stop.
    if (input == p.elecDI[Gen_Start][1]) {
        State(p, 426) = '3';
        p.reals[10] = Running_Volts;
    } else if (input == p.elecDI[Gen_Stop][1]) {
        State(p, 426) = '1';
        p.reals[10] = 0;
    }
}

void Step_Switchboard(Plant &p)
{
    Step_Diesel_Supplies(p);
    Follow(p.reals[Diesel_Rpm], Running(p, 1) ? Diesel_Rated_Rpm : 0.0f, Diesel_Run_Tau,
           Step_Seconds);
    Share_Busbar_Load(p);
    for (int m = 1; m <= Machines; ++m) {
        if (Switched_On(p, p.elecDI[AVR_Man][m]))
            p.vrx[4 + m] = 0;
        else if (Switched_On(p, p.elecDI[AVR_Auto][m]))
            p.vrx[4 + m] = 255;
        float &hz = p.reals[574 + m];
        if (!Running(p, m))
            hz = 0;
        else if (State(p, 429 + m) == '1')
            hz = p.reals[38];
        else
            hz = 60.0f + (p.pots[Governor_Pot[m]] - 128) / 50.0f;
    }

    // The synchronising equipment: the last machine selected is the incoming one.
    int incoming = 0;
    for (int i = 1; i <= 4; ++i) {
        const bool on = Switched_On(p, p.elecDI[ALT_Select][i]);
        p.vrx[11 + i] = Logical(on);
        if (on && i <= Machines)
            incoming = i;
    }
    p.vrx[16] = Logical(Switched_On(p, p.elecDI[Check_Synch][0]));
    const bool scope = Switched_On(p, p.elecDI[Synchroscope_On][0]);
    p.vrx[19] = Logical(scope);
    const bool live = scope && incoming > 0 && Running(p, incoming);
    p.vrx[9] = p.vrx[10] = Logical(live);
    p.reals[712] = p.reals[30];
    p.reals[713] = p.reals[38];
    p.reals[714] = incoming > 0 ? p.reals[9 + incoming] : 0;
    p.reals[715] = incoming > 0 ? p.reals[574 + incoming] : 0;

    // The earth lamps' switch.
    const int16_t position = Switched_On(p, Earth_On) ? 2 : Switched_On(p, Earth_Test) ? 1 : 0;
    const int16_t bright = position == 2 ? 2 : position == 1 ? 3 : 0;
    p.words[14] = position;
    for (int k = 15; k <= 17; ++k)
        p.words[k] = bright;
}

} // namespace lngmodel
