#pragma once
// The live gland-seal steam panel of the vacuum-pump plant ("Gland_Steam"):
// the drawing of Gland_Steam with the seal system's steam flows, the
// regulator's position, the equalising connection to the main condenser and
// the two main vacuum pumps, whose pop-up starts and stops them. Menu entry
// 31 shows it while the plant has vacuum pumps (Gland_Steam_Panel()).
//
// The pump symbols keep their design look: the refresh does not draw them.
#include "Gland_Steam.h"

class Gland_Steam_Plus_Vac_Pump : public Gland_Steam
{
    Q_OBJECT
public:
    Gland_Steam_Plus_Vac_Pump();

    // valve(n): the control-PC check, then the valve pop-up for n.
    void valve_Click(int16_t n) override;
    // TamskPump1(i): the pump pop-up for main vacuum pump 1 (i = 5, pump 45)
    // or 2 (i = 6, pump 46) with its standby button; any other symbol, such
    // as the gland exhaust fan (10), which has no pump number, opens nothing.
    void TamskPump1_Click(int i);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
};
