/*
 * Turns one local panel input number into changes of the plant's state characters and trip words,
 * by comparing it with fixed numbers and the plant's input tables.
 */
#include "Alternator_Locals.h"

#include "PlantModel.h"

namespace lngmodel {

namespace {

enum Elec_Row { Gen_Auto = 3, Gen_Man = 4, Gen_SBY1 = 5 };
enum Regulator_Word { Remote = 0, Manual = 1, Auto = 2 };

// Positions count from 1, as in the model's numbering, while the state array counts from 0.
char &State(Plant &p, int position)
{
    return p.state[position - 1];
}

void Apply_Regulator(Plant &p, int r, int16_t input)
{
    // The digit holds place and mode together: from "1" REMOTE gives "3", MANUAL then "2", and
    // REMOTE again "0".
    char &c = State(p, 310 + r);
    const bool remote = c == '2' || c == '3';
    const bool automatic = c == '1' || c == '3';
    const auto &w = p.rmaDI[r];
    if (input == w[Remote])
        c = char('0' + (remote ? 0 : 2) + (automatic ? 1 : 0));
    else if (input == w[Manual])
        c = char('0' + (remote ? 2 : 0));
    else if (input == w[Auto])
        c = char('0' + (remote ? 3 : 1));
}

} // namespace

void Apply_Alternator_Local_Input(Plant &p, int16_t input)
{
    // Zero means no input and must not be compared with table entries that may be zero.
    if (input == 0)
        return;
    for (int r = 1; r <= 2; ++r)
        Apply_Regulator(p, r, input);
    if (input == 704 || input == 706)
        p.vrx[input == 704 ? 26 : 27] = 255;
    else if (input == 705 || input == 707)
        p.vrx[input == 705 ? 26 : 27] = 0;
    if (input == p.elecDI[Gen_Auto][1]) {
        State(p, 403) = '1';
    } else if (input == p.elecDI[Gen_Man][1]) {
        State(p, 403) = '0';
        State(p, 405) = '0';
    } else if (input == p.elecDI[Gen_SBY1][1]) {
        State(p, 405) = '1';
    }
}

} // namespace lngmodel
