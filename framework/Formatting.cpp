/*
 * Turns plant values into short display texts by choosing a number mask, formatting with it and
 * trimming the result together with its unit.
 */
#include "Formatting.h"

#include "DisplayUnits.h"
#include "VB.h"

QString Format_Pressure(float value)
{
    QString mask = QStringLiteral("####0.00");
    QString unit = QStringLiteral(" MPa");
    // The larger limit is tested first, since a factor above 10 also exceeds 0.5.
    if (Press_Factor > 10) {
        mask = QStringLiteral("####0");
        unit = QStringLiteral(" psi");
    } else if (Press_Factor > 0.5f) {
        mask = QStringLiteral("####0.0");
        unit = QStringLiteral(" Bar");
    }
    return Trim(Format(value, mask) + unit);
}

QString Format_With_Unit(float value, const QString &unit)
{
    // Limits fall differently by sign: 10 shows two decimals but -10 one, and 100 shows one but
    // -100 none.
    QString mask = QStringLiteral("####0");
    if (value > 10 && value <= 100)
        mask = QStringLiteral("####0.0");
    else if (value > -10 && value <= 10)
        mask = QStringLiteral("####0.00");
    else if (value > -100 && value <= -10)
        mask = QStringLiteral("####0.0");
    return Trim(Format(value, mask) + QLatin1Char(' ') + unit);
}
