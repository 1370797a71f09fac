#pragma once
// The local control panel of an oil-fired boiler ("OFB CONTROLS"): START and
// STOP, MANUAL and AUTO, the sequence lamps (purge, ignition and flame of its
// two burners), the alarm lamps (water level, flame failure, steam pressure)
// and a warning notice. It shows digits of State_String and sends four push
// buttons.
//
// The controls stand directly on the window at their design size: the panel
// keeps its size, place and colours. No menu or panel button opens it; it is
// in the window registry under its name for whoever wants it.
#include "Mimic_Panel.h"

// Inverted by every refresh of the panel; the START lamp flashes by it.
inline bool Boil_Blink = false;

class boil : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 6000;
    static constexpr double Form_Height = 6000;

    boil();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    int16_t Pump_Button_Input(Pump_Button button, int index) const override;
    // Its design place and size: no placing, no resize handler.
    void Place_Window() override {}
    void Form_Resize() override {}
    void showEvent(QShowEvent *e) override;
};
