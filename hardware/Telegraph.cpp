/*
 * Maps lever readings through ten thresholds, the first exceeded winning, so these must descend
 * for each step to be reachable.
 */
#include "Telegraph.h"

#include "EOTSettings.h"

int Telegraph_Dial_Value(int reading)
{
    static constexpr int Dial[10] = {240, 220, 190, 170, 150, 120, 100, 70, 50, 30};
    for (int k = 1; k <= 10; ++k) {
        if (reading > EOT_Settings[k])
            return Dial[k - 1];
    }
    return 8;
}

void Reset_Telegraph_Last_Words()
{
    for (int k = 1; k <= 4; ++k)
        Telegraph_Last_Words[k] = -123;
}
