#pragma once
// The salinity monitor ("Salinometer"): the salinity of the selected sampling
// point on a horizontal gauge of 0 to 5 ppm, the six sampling points and the
// test position, each selected by its input, and the alarm set point of the
// selected point. A companion window of the distiller panel: loaded by its
// first showing (Open_Salinometer), refreshed while loaded, unloaded by "x"
// or its close box; its layout is recorded in slot 40.
#include "Companion_Window.h"

#include <cstdint>

class QLineEdit;

class SALINOMETER : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 5400;
    static constexpr double Form_Height = 4500;
    // Sampling points 0..5: the input of button SALLY(i) is First_Input + i and
    // the logical that shows it selected 156 + i; SALLY(6) "Test" sends 184.
    static constexpr int16_t First_Input = 178;
    static constexpr int16_t First_Logical = 156;

    SALINOMETER();

    // SALLY(i): the focus goes back to dummybox at the next refresh; the input
    // of the point only from an instructor station or a part-task trainer.
    void SALLY_Click(int i);
    // "Set Point": the editor on the high alarm of the first selected point
    // (77 hotwell, 82 drains, boiler drums and distilled water, 87
    // distiller); nothing opens while no point is selected.
    void Set_Point_Click();
    // The alarm "Set Point" edits for the current selection, 0 for none.
    static int16_t Selected_Point_Alarm();
    // The gauge value for a salinity in ppm: 5 ppm fills the scale.
    static int Gauge_Value(float ppm);

    bool Return_Focus = false;
    QLineEdit *dummybox = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Beside the menu, below the instructor bar; the layout record rescales.
    void Place_Window() override;
};

// Shows the salinometer, loading it on its first opening, in front.
void Open_Salinometer();
