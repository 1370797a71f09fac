/*
 * Lays out a single set point as a captioned horizontal gauge with a key on either side of its
 * centre, and hands the constants 210 and 485 to Balance_Faceplate.
 */
#include "Controller_feed_pump_Balance.h"

#include "Controls.h"
#include "Hold_To_Repeat_Key.h"
#include "Mimic_Panel.h"

#include <QLabel>

Controller_feed_pump_Balance::Controller_feed_pump_Balance(QWidget *parent)
    : Balance_Faceplate(QStringLiteral("Controller_feed_pump_Balance"),
                        QStringLiteral("Feed Pump Set Point"), Balance_Constants{210, 485},
                        Form_Width, Form_Height, parent)
{}

void Controller_feed_pump_Balance::Form_Load()
{
    QWidget *c = TamskStretch1;
    Add_Frame(QStringLiteral("Feed Pump Set Point psi Above Highest Drum Pressure"), 1620, 0, 0,
              4035, 2535, false);
    Place_Twips(Label19, 300, 1620, 3555, 735);
    Label19->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Add_Balance_Gauge(360, 360, 3000, 600, "0", "100", "200");
    Drawing_Label(c, QStringLiteral("Label3"), -1, QStringLiteral("psi"), 3420, 420, 495, 255,
                  8.25, true);
    // Left lowers and right raises the output, in step with gauge marks that run from 0 to 200.
    Add_Balance_Key(Output_Down, Hold_To_Repeat_Key::Left, 1440, 1080);
    Add_Balance_Key(Output_Up, Hold_To_Repeat_Key::Right, 2220, 1080);
}
