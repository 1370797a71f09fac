#pragma once
// The synchronising panel of the turbo alternators ("Synchronizing"): the
// incoming-machine selector, the CHECK SYNCH and synchroscope switches, the
// incoming machine's volts and frequency and the synchroscope dial. The
// menus show it directly above the turbo-alternator section Main_SB_Gauges,
// and Hide_Panel keeps it while that section shows.
//
// The front is the inner stretch container TamskStretch2 (light yellow),
// sized to its frame Border_shape; the window takes its size. Timer1
// (500 ms) refreshes while the panel shows; Timer3 (50 ms) turns the shared
// synchroscope while Timer1 runs.
#include "Mimic_Panel.h"

class GaugeCtl;
class QSlider;
class Shape;
class Switchboard_Section;

class Synchronising_form : public Mimic_Panel
{
    Q_OBJECT
public:
    Synchronising_form();

    Switchboard_Section *Section = nullptr;
    TamskStretch *TamskStretch2 = nullptr;
    Shape *Border_shape = nullptr;
    GaugeCtl *V_Incoming_gauge = nullptr;
    GaugeCtl *Hz_Incoming_gauge = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void Form_Resize() override;
};
