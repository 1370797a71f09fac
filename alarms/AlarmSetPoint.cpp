/*
 * Does the arithmetic and the texts of the set-point editor. Setpoint_Display_Unit picks a unit
 * kind, and Setpoint_To_Display and Setpoint_To_Stored both switch on it, so their factors must
 * stay exact inverses or a value would drift when shown and stored again. Setpoint_Range_For works
 * on limits already converted for display.
 */
#include "AlarmSetPoint.h"

#include "AlarmTable.h"
#include "VB.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The position in this table is the row number that callers pass.
const Setpoint_Row Rows[Setpoint_Rows] = {
    {"HIGH HIGH Set Point:", 1, "Changed HI-HI Setpoint for Alarm No ", &Setpoint_Alarm_HH},
    {"HIGH Set Point:", 1, "Changed HI Setpoint for Alarm No ", &Setpoint_Alarm_H},
    {"LOW Set Point:", 2, "Changed LO Setpoint for Alarm No ", &Setpoint_Alarm_L},
    {"LOW LOW Set Point:", 2, "Changed LO-LO Setpoint for Alarm No ", &Setpoint_Alarm_LL},
};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double value) { return int(Round_Half_Even(value)); }

} // namespace

// A row outside 0..3 falls back to the nearest one: -1 gives the first row, 7 the last.
const Setpoint_Row &Setpoint_Row_Of(int row) { return Rows[std::clamp(row, 0, 3)]; }

Setpoint_Unit Setpoint_Display_Unit(const QString &unitField, bool si, float pressFactor) {
    if (!si)
        return {Setpoint_Unit::Plain, unitField};
    const QString code = Trim(unitField);
    auto is = [&code](const char *name) {
        return code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("psi")) {
        // Every factor above 0.5 means bar here, whereas Convert_Alarm_Limit goes back to psi
        // above 10.
        if (pressFactor <= 0.5f)
            return {Setpoint_Unit::MPa, QStringLiteral("MPa ")};
        return {Setpoint_Unit::Bar, QStringLiteral("bar ")};
    }
    if (is("degF"))
        return {Setpoint_Unit::DegF, QStringLiteral("deg C")};
    if (is("in") || is("inHg"))
        return {Setpoint_Unit::Inch, QStringLiteral("mm")};
    if (is("%"))
        return {Setpoint_Unit::Plain, QStringLiteral("%")};
    return {Setpoint_Unit::Plain, unitField};
}

float Setpoint_To_Display(const Setpoint_Unit &unit, float v) {
    switch (unit.kind) {
    case Setpoint_Unit::MPa: return v / 145.0f;
    case Setpoint_Unit::Bar: return v / 14.5f;
    case Setpoint_Unit::DegF: return (v - 32.0f) * 5.0f / 9.0f;
    case Setpoint_Unit::Inch: return v * 25.4f;
    case Setpoint_Unit::Plain: break;
    }
    return v;
}

float Setpoint_To_Stored(const Setpoint_Unit &unit, float d) {
    switch (unit.kind) {
    case Setpoint_Unit::MPa: return d * 145.0f;
    case Setpoint_Unit::Bar: return d * 14.5f;
    // Undoes the display formula: 212 degF is shown as 100 and 100 is stored as 212.
    case Setpoint_Unit::DegF: return d * 9.0f / 5.0f + 32.0f;
    case Setpoint_Unit::Inch: return d / 25.4f;
    case Setpoint_Unit::Plain: break;
    }
    return d;
}

Setpoint_Range Setpoint_Range_For(float current, float deflt) {
    Setpoint_Range r;
    const float a = std::fabs(current);
    if (a < 1) {
        r.scale = 100;
    } else if (a < 10) {
        r.scale = 10;
    } else if (a >= 200) {
        // The scale stays 1 for large limits, so each step moves the value by 5.
        r.increment = 5;
    }
    r.max = Nearest(double(r.scale * deflt * 50.0f));
    r.min = Nearest(double(r.scale * deflt / 50.0f));
    const int p = Nearest(double(r.scale * current));
    r.position = p;
    // A negative default turns the range round: -10 with a current limit of -12 gives max -500 and
    // min 0, and -12 lies between them.
    r.takesPosition = r.max > 0 ? (r.min <= p && p <= r.max) : (r.max <= p && p <= r.min);
    return r;
}

QString Setpoint_Title(const QString &description) {
    static const QRegularExpression words(QStringLiteral("LOW|HIGH"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString title = description;
    title.remove(words);
    return Trim(title);
}

QString Setpoint_Description(int16_t n) { return Trim(Alarm_Description(n)); }

QString Setpoint_Log_Text(int row, int16_t n, const QString &valueText) {
    return QString::fromLatin1(Setpoint_Row_Of(row).logPrefix) + Format(n, QStringLiteral("###0"))
           + QLatin1Char(' ') + Setpoint_Description(n) + QStringLiteral(" to ") + valueText;
}
