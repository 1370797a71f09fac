#pragma once
// Guards of the LNG model's arithmetic. Its divisors (masses, volumes, heat
// capacities) and many other inputs may come from a snapshot file, so a step
// leaves a value as it was rather than make it infinite or NaN.
#include <cmath>

// target := value, rounded to the target's type, when that is finite.
template <typename Real>
void Set_If_Finite(Real &target, double value)
{
    const Real rounded = static_cast<Real>(value);
    if (std::isfinite(rounded))
        target = rounded;
}

// target := numerator / denominator when the denominator is positive and the
// quotient finite; otherwise target keeps its value.
template <typename Real>
void Divide_Into(Real &target, double numerator, double denominator)
{
    if (denominator > 0)
        Set_If_Finite(target, numerator / denominator);
}
