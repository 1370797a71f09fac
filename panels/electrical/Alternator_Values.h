#pragma once
// What the turbo and diesel alternators' local panels share: the rows of
// their valve tables and the texts of their value boxes.
#include "Value_Box.h"

#include <QString>

#include <cstdint>

namespace alternator {

// Symbol valve(symbol) shows model valve `valve`.
struct Valve_Row {
    int symbol;
    int16_t valve;
};

// The model valve of symbol k in a table, 0 for a symbol with none.
template <int N>
int16_t Valve_Of(const Valve_Row (&table)[N], int k)
{
    for (const Valve_Row &r : table) {
        if (r.symbol == k)
            return r.valve;
    }
    return 0;
}

// How a value box shows its real: temperature "##0" with the degree sign and
// unit, pressure as Format_Pressure, "##0 rpm", a level "##0" with its unit
// text, an opening "##0.0 %".
enum class Shown { Temperature, Pressure, Rpm, Level, Opening };

inline QString Box_Text(Shown how, float v, const QString &levelUnit)
{
    switch (how) {
    case Shown::Temperature:
        return Temperature_Text(v, QStringLiteral("##0"));
    case Shown::Pressure:
        return Pressure_Text(v);
    case Shown::Rpm:
        return Value_Text(v, QStringLiteral("##0"), QStringLiteral(" rpm"));
    case Shown::Level:
        return Value_Text(v, QStringLiteral("##0"), levelUnit);
    case Shown::Opening:
        return Value_Text(v, QStringLiteral("##0.0"), QStringLiteral(" %"));
    }
    return {};
}

} // namespace alternator
