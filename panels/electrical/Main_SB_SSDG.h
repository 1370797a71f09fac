#pragma once
// The diesel-alternator section of the main switchboard ("D/A Switchboard"):
// the diesel alternator's (machine 1) meters, AVR, governor and breaker
// controls, and the switchboard's synchronising equipment: the incoming-
// machine selector, the incoming volts and frequency, the synchroscope with
// its switch, the check-synch switch, and the earth lamps with their switch
// and the insulation meter.
//
// The front is the inner stretch container TamskStretch2, sized to the
// frame Border_shape, inside TamskStretch1, which the window fits to the
// menus above the bottom strip. Timer1 (500 ms) refreshes while the panel
// shows; Timer2 (250 ms) repeats a held governor switch; Timer3 (50 ms)
// turns the synchroscope while Timer1 runs.
#include "Mimic_Panel.h"

class GaugeCtl;
class QSlider;
class Shape;
class Switchboard_Section;

class Main_SB_SSDG : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr int Machine = 1;
    static constexpr int16_t Governor_Lower = 943;
    static constexpr int16_t Governor_Raise = 944;
    static constexpr int16_t Knob_Potentiometer = 46;

    Main_SB_SSDG();

    Switchboard_Section *Section = nullptr;
    TamskStretch *TamskStretch2 = nullptr;
    Shape *Border_shape = nullptr;
    QSlider *Slider1 = nullptr;
    GaugeCtl *V_Incoming_gauge = nullptr;
    GaugeCtl *Hz_Incoming_gauge = nullptr;
    GaugeCtl *Earth_gauge = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void Form_Resize() override;

private:
    void Build_Meters();
    void Build_Synchronising();
    void Build_Earths();
    void Build_Machine_Controls();
    void Set_Legends();
};
