// Boiler and plant controller faceplates.
//
// The drum-level, steam-temperature and feed-pump faceplates of both boilers
// are Controller_Faceplate windows made from their constants records below;
// the PID constants editor is their companion window. The other rows are
// faceplates not built yet: window name, caption (the framework finds a
// panel by it, blanks included), Timer1 interval and kind. A faceplate built
// later registers its own factory in place of its row.
#include "PanelRegistration.h"

#include "Controller_Faceplate.h"
#include "Controller_Stbd.h"
#include "Controllers_combustion.h"
#include "Key_form.h"
#include "Mimic_Panel.h"
#include "PID_constants.h"
#include "PanelRegistry.h"

namespace {

// name, caption, title, mode index M, inputs MAN AUTO SP VLV, output and
// set-point variables, output and set-point value indices, gauge index G,
// PID controller n, highlight code H, container width and height, heading.
const Faceplate_Constants Faceplates[] = {
    {"Controller_Drum_level_STBD", "Drum Level Controller STBD", "Drum Level Stbd", 33,
     {52, 53, 54, 55}, 3, 1, 517, 515, 270, 1, 7},
    {"Controller_Drum_level_PORT", "Drum Level Controller PORT", "Drum Level Port", 34,
     {125, 126, 127, 128}, 4, 2, 518, 516, 272, 2, 8},
    {"Controller_Temp_STBD", "Steam Temperature STBD", "Steam Temp Stbd", 35,
     {40, 41, 42, 43}, 13, 11, 521, 519, 274, 3, 5},
    {"Controller_Temp_PORT", "Steam Temperature PORT", "Steam Temp Port", 36,
     {137, 138, 139, 140}, 14, 12, 522, 520, 276, 4, 6},
    {"Controller_FEED_PUMP_STBD", "Feed Pump STBD", "Feed Pump Stbd", 43, {46, 47, 0, 0}, 73,
     71, 547, 545, 445, 12, 9},
    {"Controller_FEED_PUMP_PORT", "Feed Pump PORT", "Feed Pump Port", 44, {131, 132, 0, 0}, 74,
     72, 548, 546, 447, 13, 10, 7275, 4275, "Boiler Controllers"},
};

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
    {"Controller_feed_pump_Balance", "Feed Pump Set Point", 100, K::Faceplate},
};

} // namespace

void Register_Controller_Faceplates()
{
    Register_Placeholders(Rows);
    for (const Faceplate_Constants &c : Faceplates)
        Register_Panel(QString::fromLatin1(c.name), [&c] { return new Controller_Faceplate(c); });
    Register_Panel(QStringLiteral("PID_constants"), [] { return new PID_constants; });
    // The combustion control diagrams and their key: no visible control
    // opens them, they are reached by name.
    Register_Panel(QStringLiteral("Controllers_combustion"),
                   [] { return new Controllers_combustion; });
    Register_Panel(QStringLiteral("Controller_Stbd"), [] { return new Controller_Stbd; });
    Register_Panel(QStringLiteral("Key_form"), [] { return new Key_form; });
}
