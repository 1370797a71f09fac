/*
 * Converts between temperature and saturation pressure by straight lines between the curve's
 * points, working in kelvin and bar and shifting by the same offset both ways.
 */
#include "MethaneSVP.h"

namespace {

constexpr double Kelvin_Offset = 273.2;

constexpr const Methane_Curve_Point *Curve = Methane_Curve;

// y on the line through lower and upper at x, evaluated from the upper point.
double On_Line(double x, double x1, double y1, double x2, double y2)
{
    // For example, at 125 K on the last segment the slope is 0.2 and the offset 4 - 26 = -22,
    // giving 3 bar.
    const double slope = (y2 - y1) / (x2 - x1);
    return slope * x + (y2 - x2 * slope);
}

} // namespace

double Methane_SVP(double temperature)
{
    const double t = temperature + Kelvin_Offset;
    for (int i = 1; i < 4; ++i) {
        const Methane_Curve_Point &lo = Curve[i - 1];
        const Methane_Curve_Point &hi = Curve[i];
        if (t >= lo.kelvin && t < hi.kelvin)
            return On_Line(t, lo.kelvin, lo.bar, hi.kelvin, hi.bar);
    }
    return t;
}

double Methane_Sat_Temp(double pressure)
{
    // Tested from the highest segment down, so each branch needs only its lower bound. The top
    // line, 5p + 110, passes through (2, 120) and (4, 130).
    double t = pressure;
    if (pressure >= Curve[2].bar)
        t = 5 * pressure + 110;
    else if (pressure >= Curve[1].bar)
        t = On_Line(pressure, Curve[1].bar, Curve[1].kelvin, Curve[2].bar, Curve[2].kelvin);
    else if (pressure >= Curve[0].bar)
        t = On_Line(pressure, Curve[0].bar, Curve[0].kelvin, Curve[1].bar, Curve[1].kelvin);
    return t - Kelvin_Offset;
}
