#pragma once
// The live gland-seal steam panel of the air-ejector plant ("Gland_Steam"):
// the gland seal drawing of the turbines' panels with the seal system's
// steam flows, the regulator's position, the equalising connection to the
// main condenser, the air ejector on the gland exhaust condenser and the
// valve pop-up. The menus' gland entry shows it while STEAM_words(19) is 1.
//
// It shows no pumps: the pump buttons and the symbols TamskPump1(0..1) of
// the gland pumps 45 and 46 are built hidden, the symbols beneath the
// container, where the refresh's drawing of them is never seen.
#include "turbines/Gland_Steam.h"

class Gland_Steam_Full_away : public Gland_Steam
{
    Q_OBJECT
public:
    Gland_Steam_Full_away();

    // valve(n): the control-PC check, then the valve pop-up for n.
    void valve_Click(int16_t n) override;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
};
