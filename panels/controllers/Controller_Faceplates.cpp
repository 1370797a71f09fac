// Boiler and plant controller faceplates.
// Each row is a panel that is not built yet: its window name, caption (the
// framework finds a panel by it, blanks included), Timer1 interval and kind.
// A panel built later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Mimic_Panel.h"

namespace {
using K = Panel_Kind;
const Placeholder_Entry Rows[] = {
    {"Controller_PLANT_MASTER", "PLANT MASTER Controller", 100, K::Faceplate},
    {"Controller_MASTER_STBD", "MASTER Controller STBD", 100, K::Faceplate},
    {"Controller_MASTER_PORT", "MASTER Controller PORT", 100, K::Faceplate},
    {"Controller_FUEL_STBD", "Fuel Oil Controller STBD", 100, K::Faceplate},
    {"Controller_FUEL_PORT", "Fuel Oil Controller PORT", 100, K::Faceplate},
    {"Controller_AIR_STBD", "Air Controller STBD", 100, K::Faceplate},
    {"Controller_AIR_PORT", "Air Controller PORT", 100, K::Faceplate},
    {"Controller_FUEL_AIR_STBD", "Fuel/Air Controller STBD", 100, K::Faceplate},
    {"Controller_FUEL_AIR_PORT", "Fuel/Air Controller PORT", 100, K::Faceplate},
    {"Controller_FEED_PUMP_STBD", "Feed Pump STBD", 100, K::Faceplate},
    {"Controller_FEED_PUMP_PORT", "Feed Pump PORT", 100, K::Faceplate},
    {"Controller_feed_pump_Balance", "Feed Pump Set Point", 100, K::Faceplate},
    {"Controller_Drum_level_STBD", "Drum Level Controller STBD", 100, K::Faceplate},
    {"Controller_Drum_level_PORT", "Drum Level Controller PORT", 100, K::Faceplate},
    {"Controller_Temp_STBD", "Steam Temperature STBD", 100, K::Faceplate},
    {"Controller_Temp_PORT", "Steam Temperature PORT", 100, K::Faceplate},
};
} // namespace

void Register_Controller_Faceplates()
{
    Register_Placeholders(Rows);
}
