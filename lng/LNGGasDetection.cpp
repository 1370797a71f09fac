#include "LNGGasDetection.h"

#include "LNGState.h"

namespace {

constexpr float Trip_LEL = 50.0f;
constexpr float Alarm_LEL = 30.0f;

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }

} // namespace

// Detector trips and alarms follow the readings; the leak settings that the
// steam model receives mirror the four readings.
void Gas_Detection_Step()
{
    for (int i = 1; i <= 2; ++i) {
        Gas_Vent_Trip[i] = Flag(Gas_Vent_LEL[i] > Trip_LEL);
        Gas_Hood_Trip[i] = Flag(Gas_Hood_LEL[i] > Trip_LEL);
        Gas_Vent_Alarm[i] = Flag(Gas_Vent_LEL[i] > Alarm_LEL);
        Gas_Hood_Alarm[i] = Flag(Gas_Hood_LEL[i] > Alarm_LEL);
    }
    Gas_Leak_Setting[1] = Gas_Vent_LEL[1];
    Gas_Leak_Setting[2] = Gas_Vent_LEL[2];
    Gas_Leak_Setting[3] = Gas_Hood_LEL[1];
    Gas_Leak_Setting[4] = Gas_Hood_LEL[2];
}
