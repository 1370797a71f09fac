#include "LNGGasDetection.h"

#include "LNGState.h"
#include "PlantArrays.h"

namespace {

constexpr float Alarm_LEL = 29.999f;
constexpr float Trip_LEL = 49.999f;
constexpr int Fans_Supply_Item = 468; // State_String character
constexpr char Fans_Supplied = '1';
constexpr char Not_Read_Out = '\0';

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }

} // namespace

void Gas_Detection_Step()
{
    for (int k = 1; k <= 2; ++k) {
        Gas_Vent_Alarm[k] = Flag(Gas_Vent_LEL[k] > Alarm_LEL);
        Gas_Hood_Alarm[k] = Flag(Gas_Hood_LEL[k] > Alarm_LEL);
    }
    for (int k = 1; k <= 2; ++k) {
        Gas_Vent_Trip[k] = Flag(Gas_Vent_LEL[k] > Trip_LEL);
        Gas_Hood_Trip[k] = Flag(Gas_Hood_LEL[k] > Trip_LEL);
    }
    // A state string not yet read out (NUL: the first LNG step after program
    // start runs before the first read-out of the model) tells nothing of the
    // fans' supply; stopping them on it would trip the gas at every start.
    const char supply = State_Char(Fans_Supply_Item);
    if (supply != Fans_Supplied && supply != Not_Read_Out) {
        for (int k = 1; k <= 2; ++k)
            Vent_Fan_Running[k] = Hood_Fan_Running[k] = 0;
    }
}
