#include "Emergency_Switchboard.h"

#include "PlantModel.h"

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

constexpr float Running_Volts = 450;
constexpr float Shore_Volts = 440;
// The emergency alternator at no load: its exciting current and losses.
constexpr float Idle_Amperes = 12;
constexpr float Idle_Kilowatts = 5;

char &State(Plant &p, int position)
{
    return p.state[position - 1];
}

void Turn_Over(Plant &p, int position)
{
    State(p, position) = State(p, position) == '1' ? '0' : '1';
}

void Run_EDA(Plant &p, bool on)
{
    State(p, 394) = on ? '1' : '0';
    State(p, 410) = on ? '1' : '0';
    p.reals[39] = on ? Running_Volts : 0;
    p.reals[40] = on ? Idle_Amperes : 0;
    p.reals[41] = on ? Idle_Kilowatts : 0;
}

} // namespace

void Apply_Emergency_Switchboard_Input(Plant &p, int16_t input)
{
    switch (input) {
    case EDA_Start:
        Run_EDA(p, true);
        break;
    case EDA_Stop:
        Run_EDA(p, false);
        break;
    case EDA_Auto:
        Turn_Over(p, 395);
        break;
    case EDA_Breaker:
        Turn_Over(p, 396);
        break;
    case Tie_Close:
    case Tie_Open:
        State(p, 422) = input == Tie_Close ? '1' : '0';
        break;
    case Shore_Close:
    case Shore_Open:
        State(p, 421) = input == Shore_Close ? '1' : '0';
        break;
    default:
        break;
    }
}

void Toggle_Shore_Supply(Plant &p)
{
    const bool live = State(p, 415) != '1';
    State(p, 415) = live ? '1' : '0';
    State(p, 409) = live ? '1' : '0';
    p.reals[42] = live ? Shore_Volts : 0;
}

void Step_Emergency_Switchboard(Plant &p)
{
    p.words[12] = p.di[Phase_Test] != 0 ? 1 : 0;
}

} // namespace lngmodel
