#pragma once
// The turbine supervisory monitor ("VIAX"): a vibration channel and an axial
// position channel for each of the HP and LP turbines, each with its bar gauge
// and its lamps ALARM, TRIP, TEST, BYPASS and a sensor-failure lamp; the
// FWD/AFT selector of the axial probes and the LAMP TEST push-button.
//
// The monitor itself is the plant model's: the panel shows its logicals and
// readings and toggles the test, bypass and probe-select logicals. Channels
// c = 0..3 are HP vibration, LP vibration, HP axial position and LP axial
// position; c is the index of every lamp array.
//
// No control-PC check and no rights gate: every station may test, bypass and
// select probes.
#include "Mimic_Panel.h"

#include <cstdint>

class HGauge;
class QLabel;
class Shape;

class VIAX : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 10000;
    static constexpr int Channels = 4;

    VIAX();

    // The gauge value of a reading (G or mm): reading x 255, held to 0..255,
    // the nearest whole number with halves to even; 1.0 fills the gauge.
    static int Gauge_Value(float reading);

    // Draws one lamp: lit while the lamp test is held or status is not 0
    // (fill &HFF, caption &HE0E0E0), else unlit (fill &H80, caption &HC0C0C0).
    void RED_box(uint8_t status, QLabel *caption, Shape *shape) const;

    // -1 while LAMP TEST is held down.
    int16_t Lamp_Test = 0;

    // The click handlers (index c = channel).
    void TEST_lbl_Click(int c);
    void BYPASS_lbl_Click(int c);
    void FWD_lbl_Click();
    void AFT_lbl_Click();
    void LAMP_test_MouseDown();
    void LAMP_test_MouseUp();

    HGauge *Vibration_gauge[2] = {};
    HGauge *Axial_gauge[2] = {};

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Channel(int c, double left, double top);
    // The caption label and its shape of lamp array name, element index.
    void Lamp(const char *name, int index, uint8_t status);

    Shape *LAMP_TEST_shape = nullptr;
};
