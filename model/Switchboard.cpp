#include "Switchboard.h"

#include "PlantModel.h"

#include <algorithm>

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

} // namespace

void Apply_Switchboard_Input(Plant &p, int16_t input)
{
    if (input <= 0)
        return;
    for (int m = 1; m <= Machines; ++m) {
        if (input == p.elecDI[ACB_Close][m])
            Set_Breaker(p, m, '1');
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
