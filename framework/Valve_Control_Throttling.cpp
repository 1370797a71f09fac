/*
 * Gives the notice its fixed texts and its place beside the menu.
 */
#include "Valve_Control_Throttling.h"

#include "PanelManagement.h"

Valve_Control_Throttling::Valve_Control_Throttling(QWidget *parent)
    : Notice_Popup(QStringLiteral("Valve_Control_Throttling"), parent)
{}

void Valve_Control_Throttling::Popup_Load()
{
    Set_Texts("Throttle Control Valve", "Controlled by EOT position",
              "and Throttle Hydraulic Pressure");
}

void Valve_Control_Throttling::Place_Popup()
{
    // Lines up the bottom edges: a menu ending at 900 puts a 200-high notice at 700.
    Set_Top(this, Menu_Top() + Menu_Height() - Height_Of(this));
    Set_Left(this, Menu_Width());
}
