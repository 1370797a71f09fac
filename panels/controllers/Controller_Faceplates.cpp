// Boiler and plant controller faceplates.
//
// The drum-level, steam-temperature and feed-pump faceplates of both boilers
// are Controller_Faceplate windows made from their constants records below,
// the fuel, air and boiler-master faceplates Combustion_Faceplate windows
// made the same way with their low-fire alarm and jump button; the fuel/air
// ratio faceplates, the plant master and the feed-pump set point are the
// reduced faceplates of Balance_Faceplate. The PID constants editor and the
// controller status page are their companion windows.
#include "PanelRegistration.h"

#include "Combustion_Faceplate.h"
#include "Controller_FUEL_AIR.h"
#include "Controller_Faceplate.h"
#include "Controller_PLANT_MASTER.h"
#include "Controller_Stbd.h"
#include "Controller_Status.h"
#include "Controller_feed_pump_Balance.h"
#include "Controllers_combustion.h"
#include "Key_form.h"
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

// Title top; left gauge Left and Height; MAN_cmd Left and Top; DEC_label
// Left and Top; "Manual" Left and Top; "PID Settings" Left, Top and Width;
// Big_Label and Shape1 sizes; the heading's place and size.
const Faceplate_Layout Fuel_Air_Layout{180,  1140, 2625, 120,  3000, 1560, 3000,
                                       1680, 3480, 1740, 3780, 1095, 2955, 4155,
                                       2895, 4095, 0,    0,    0,    0,    0};
const Faceplate_Layout Fuel_Port_Layout{180,  1140, 2625, 120,  2940, 1560, 3000,
                                        1680, 3480, 1740, 3780, 1095, 2955, 4155,
                                        2895, 4095, 0,    0,    0,    0,    0};
const Faceplate_Layout Master_Stbd_Layout{180,  1200, 2505, 180,  2880, 1560, 2880,
                                          1680, 3360, 1620, 3660, 1095, 0,    0,
                                          2895, 4035, 0,    0,    0,    0,    0};
// Its window is wider than the faceplate: the group's heading stands right
// of it on the background colour.
const Faceplate_Layout Master_Port_Layout{180,  1140, 2505, 180,  2880, 1620, 2880,
                                          1740, 3360, 1680, 3660, 1035, 0,    0,
                                          2895, 4035, 4020, 0,    3315, 615,  14.25};

constexpr uint16_t Master = Never_Highlighted | Set_Point_Keys_Hidden;
constexpr uint16_t Fuel_Air = Set_Point_Keys_Hidden;
using C = Combustion_Constants;

// The faceplate's record; low-fire alarm and whether "Low Fire Setting"
// shows; the jump button; "Low Fire Setting" Left, Top and Width.
const Combustion_Constants Combustion[] = {
    {{"Controller_MASTER_STBD", "MASTER Controller STBD", "Master Stbd", 41, {72, 73, 0, 0}, 43,
      41, 537, 535, 286, 9, 0, 3015, 4215, nullptr, Master, &Master_Stbd_Layout},
     254, true, C::No_Jump, 180, 3660, 1335},
    {{"Controller_MASTER_PORT", "MASTER Controller PORT", "Master Port", 42, {143, 144, 0, 0},
      44, 42, 538, 536, 288, 10, 0, 7440, 4185, "Combustion Controllers", Master,
      &Master_Port_Layout},
     255, true, C::No_Jump, 180, 3660, 1335},
    {{"Controller_FUEL_STBD", "Fuel Oil Controller STBD", "Fuel Stbd", 37, {58, 59, 60, 61}, 23,
      21, 525, 523, 278, 5, 1, 3015, 4215, nullptr, Fuel_Air, &Fuel_Air_Layout},
     252, false, C::Burner_Valve, 360, 3780, 1335},
    {{"Controller_FUEL_PORT", "Fuel Oil Controller PORT", "Fuel Port", 38, {155, 156, 157, 158},
      24, 22, 526, 524, 280, 6, 2, 2955, 4215, nullptr, Fuel_Air | SP_Lamp_Dark,
      &Fuel_Port_Layout},
     253, false, C::Burner_Valve, 360, 3780, 1335},
    {{"Controller_AIR_STBD", "Air Controller STBD", "Air Stbd", 39, {64, 65, 66, 67}, 33, 31,
      529, 527, 282, 7, 3, 3015, 4335, nullptr, Fuel_Air, &Fuel_Air_Layout},
     250, false, C::Damper, 360, 3780, 1335},
    {{"Controller_AIR_PORT", "Air Controller PORT", "Air Port", 40, {149, 150, 151, 152}, 34, 32,
      530, 528, 284, 8, 4, 3015, 4335, nullptr, Fuel_Air, &Fuel_Air_Layout},
     251, false, C::Damper, 360, 3780, 1335},
};

} // namespace

void Register_Controller_Faceplates()
{
    for (const Faceplate_Constants &c : Faceplates)
        Register_Panel(QString::fromLatin1(c.name), [&c] { return new Controller_Faceplate(c); });
    for (const Combustion_Constants &c : Combustion)
        Register_Panel(QString::fromLatin1(c.face.name),
                       [&c] { return new Combustion_Faceplate(c); });
    for (const Fuel_Air_Constants &c : Fuel_Air_Faceplates)
        Register_Panel(QString::fromLatin1(c.name), [&c] { return new Controller_FUEL_AIR(c); });
    Register_Panel(QStringLiteral("Controller_PLANT_MASTER"),
                   [] { return new Controller_PLANT_MASTER; });
    Register_Panel(QStringLiteral("Controller_feed_pump_Balance"),
                   [] { return new Controller_feed_pump_Balance; });
    Register_Panel(QStringLiteral("PID_constants"), [] { return new PID_constants; });
    Register_Panel(QStringLiteral("Controller_Status"), [] { return new Controller_Status; });
    // The combustion control diagrams and their key: no visible control
    // opens them, they are reached by name.
    Register_Panel(QStringLiteral("Controllers_combustion"),
                   [] { return new Controllers_combustion; });
    Register_Panel(QStringLiteral("Controller_Stbd"), [] { return new Controller_Stbd; });
    Register_Panel(QStringLiteral("Key_form"), [] { return new Key_form; });
}
