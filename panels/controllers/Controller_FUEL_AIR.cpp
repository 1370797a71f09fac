/*
 * Builds the two fuel/air ratio windows from one class and a table of two rows, starboard first.
 * The base class gets the window names, size and value indices; Form_Load then lays out gauges,
 * keys and percent reading through the base's Add_ methods.
 */
#include "Controller_FUEL_AIR.h"

#include "Controls.h"
#include "Hold_To_Repeat_Key.h"
#include "Mimic_Panel.h"

#include <QLabel>

// name, caption, title; balance variable and real, ratio set-point variable
// and real, right gauge real.
const Fuel_Air_Constants Fuel_Air_Faceplates[2] = {
    {"Controller_FUEL_AIR_STBD", "Fuel/Air Controller STBD", "Fuel/Air Stbd",
     {53, 295, 51, 293, 294}},
    {"Controller_FUEL_AIR_PORT", "Fuel/Air Controller PORT", "Fuel/Air Port",
     {54, 444, 52, 442, 443}},
};

// The title is kept in a member because Form_Load draws it later, after the constructor's argument
// is out of reach.
Controller_FUEL_AIR::Controller_FUEL_AIR(const Fuel_Air_Constants &constants, QWidget *parent)
    : Balance_Faceplate(QString::fromLatin1(constants.name),
                        QString::fromLatin1(constants.caption), constants.values, Form_Width,
                        Form_Height, parent)
    , m_title(QString::fromLatin1(constants.title))
{}

void Controller_FUEL_AIR::Form_Load()
{
    Add_Frame(m_title, 180, 0, 0, 2895, 3735, false);
    Add_Edge_Gauge(0, 1140, 240, 855, 1905);
    Add_Edge_Gauge(1, 1980, 240, 855, 1905);
    // The ratio set-point pair where the template has it, never shown.
    for (Key k : {Set_Point_Up, Set_Point_Down}) {
        // The loop variable picks both arrow and Top, 960 for up and 1440 for down.
        Add_Balance_Key(k, k == Set_Point_Up ? Hold_To_Repeat_Key::Up : Hold_To_Repeat_Key::Down,
                        360, k == Set_Point_Up ? 960 : 1440)
            ->setVisible(false);
    }
    Drawing_Label(TamskStretch1, QStringLiteral("Label2"), -1, QStringLiteral("Set Point"), 240,
                  1920, 735, 375, 8.25, false, Qt::AlignCenter)
        ->setVisible(false);

    // The left arrow is bound to Output_Down and the right one to Output_Up; direction and key
    // must be changed together.
    Add_Balance_Key(Output_Down, Hold_To_Repeat_Key::Left, 180, 2400);
    Add_Balance_Key(Output_Up, Hold_To_Repeat_Key::Right, 735, 2400);
    Add_Balance_Gauge(1320, 2340, 1515, 555, "2/1", "1/1", "1/2");
    Add_Balance_Percent(QStringLiteral("Balance SP"), 900, 3060, 1095);
}
