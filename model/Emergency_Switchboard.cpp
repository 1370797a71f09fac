#include "Emergency_Switchboard.h"

#include "Motors.h"
#include "PlantModel.h"
#include "Switchboard.h"

namespace lngmodel {

namespace {

constexpr int16_t EDA_Stop = 745;
constexpr int16_t EDA_Start = 746;
constexpr int16_t EDA_Auto = 747;
constexpr int16_t EDA_Breaker = 748;
constexpr int16_t Tie_Close = 749;
constexpr int16_t Tie_Open = 750;
constexpr int16_t Shore_Close = 751;
constexpr int16_t Shore_Open = 752;
constexpr int16_t Phase_Test = 753;

// State_String.
constexpr int EDA_Running = 394, EDA_Automatic = 395, EDA_Breaker_Closed = 396,
              EDA_Power_Available = 410, Shore_Live = 415, Shore_Breaker = 421,
              Tie_Breaker = 422;

constexpr float Running_Volts = 450;
constexpr float Shore_Volts = 440;
// The emergency alternator at no load: its exciting current and losses.
constexpr float Idle_Amperes = 12;
constexpr float Idle_Kilowatts = 5;
// Cranked and run up to speed in 10 s, its voltage built up (250 ms steps):
// from its START, or on AUTO from the emergency board's going dead, and then
// on AUTO its breaker closed 2 s later.
constexpr int Start_Steps = 40;
constexpr int Close_Steps = 8;

char &State(Plant &p, int position)
{
    return p.state[position - 1];
}

char State(const Plant &p, int position)
{
    return p.state[position - 1];
}

void Turn_Over(Plant &p, int position)
{
    State(p, position) = State(p, position) == '1' ? '0' : '1';
}

void Run_EDA(Plant &p, bool on)
{
    State(p, EDA_Running) = on ? '1' : '0';
    State(p, EDA_Power_Available) = on ? '1' : '0';
    if (!on)
        State(p, EDA_Breaker_Closed) = '0'; // no voltage: its undervoltage release
    p.reals[39] = on ? Running_Volts : 0;
}

bool EDA_On_Board(const Plant &p)
{
    return State(p, EDA_Running) == '1' && State(p, EDA_Breaker_Closed) == '1';
}

// The amperes of a load (kW) at the emergency board's power factor at sea,
// else at the main busbar's.
float Amperes(const Plant &p, float kw)
{
    const auto &rest = p.rules.rest;
    if (rest[36] > 0)
        return rest[35] * (kw / rest[36]);
    return p.busDemandKilowatts > 0 ? p.busDemandAmperes * (kw / p.busDemandKilowatts) : 0.0f;
}

} // namespace

bool Emergency_Board_Live(const Plant &p)
{
    return (State(p, Tie_Breaker) == '1' && Main_Busbar_Live(p)) || EDA_On_Board(p)
           || (State(p, Shore_Live) == '1' && State(p, Shore_Breaker) == '1');
}

void Apply_Emergency_Switchboard_Input(Plant &p, int16_t input)
{
    switch (input) {
    case EDA_Start:
        // Cranked and run up: it runs at the end of its run-up (the step).
        if (State(p, EDA_Running) != '1')
            p.edaHandStart = true;
        break;
    case EDA_Stop:
        p.edaHandStart = false;
        Run_EDA(p, false);
        break;
    case EDA_Auto:
        Turn_Over(p, EDA_Automatic);
        break;
    case EDA_Breaker:
        // It closes only onto a dead board, with the alternator running: it
        // is never paralleled with the main busbar or the shore.
        if (State(p, EDA_Breaker_Closed) == '1')
            State(p, EDA_Breaker_Closed) = '0';
        else if (State(p, EDA_Running) == '1' && !Emergency_Board_Live(p))
            State(p, EDA_Breaker_Closed) = '1';
        break;
    case Tie_Close:
        // Its undervoltage release holds it open while the main busbar is
        // dead; closed, it takes the board back from the emergency alternator.
        if (Main_Busbar_Live(p)) {
            State(p, Tie_Breaker) = '1';
            State(p, EDA_Breaker_Closed) = '0';
        }
        break;
    case Tie_Open:
        State(p, Tie_Breaker) = '0';
        break;
    case Shore_Close:
    case Shore_Open:
        State(p, Shore_Breaker) = input == Shore_Close ? '1' : '0';
        break;
    default:
        break;
    }
}

void Toggle_Shore_Supply(Plant &p)
{
    const bool live = State(p, Shore_Live) != '1';
    State(p, Shore_Live) = live ? '1' : '0';
    State(p, 409) = live ? '1' : '0';
    p.reals[42] = live ? Shore_Volts : 0;
}

void Step_Emergency_Switchboard(Plant &p)
{
    p.words[12] = p.di[Phase_Test] != 0 ? 1 : 0;

    const bool main = Main_Busbar_Live(p);
    if (State(p, Tie_Breaker) == '1' && !main)
        State(p, Tie_Breaker) = '0'; // the tie's undervoltage release
    // On AUTO the emergency alternator starts on a dead board and closes its
    // breaker once it runs.
    const bool automatic = State(p, EDA_Automatic) == '1';
    const bool dead = !Emergency_Board_Live(p);
    if (State(p, EDA_Running) != '1' && (p.edaHandStart || (automatic && dead))) {
        if (++p.edaStartSteps >= Start_Steps) {
            Run_EDA(p, true);
            p.edaHandStart = false;
        }
    } else {
        p.edaStartSteps = 0;
        p.edaHandStart = false;
    }
    if (automatic && dead && State(p, EDA_Running) == '1' && State(p, EDA_Breaker_Closed) != '1') {
        if (++p.edaCloseSteps >= Close_Steps)
            State(p, EDA_Breaker_Closed) = '1';
    } else {
        p.edaCloseSteps = 0;
    }

    // The board and the emergency alternator: volts of what feeds it, its
    // consumers' load.
    const bool live = Emergency_Board_Live(p);
    const float kw = live ? Emergency_Board_Kw(p) : 0.0f;
    float volts = 0;
    if (live)
        volts = State(p, Tie_Breaker) == '1' && main ? p.reals[30]
                : EDA_On_Board(p)                      ? p.reals[39]
                                                       : p.reals[42];
    p.reals[34] = volts;
    p.reals[35] = live ? Amperes(p, kw) : 0.0f;
    p.reals[36] = kw;
    const bool running = State(p, EDA_Running) == '1';
    const float carried = EDA_On_Board(p) ? kw : 0.0f;
    p.reals[39] = running ? Running_Volts : 0.0f;
    p.reals[40] = running ? Idle_Amperes + Amperes(p, carried) : 0.0f;
    p.reals[41] = running ? Idle_Kilowatts + carried : 0.0f;

    Step_Motors(p);
}

} // namespace lngmodel
