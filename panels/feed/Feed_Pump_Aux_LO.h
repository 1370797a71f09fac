#pragma once
// The local panel of the main feed pumps' auxiliary lube-oil pumps ("Local
// Feed Pump Aux LO Control"): for each feed pump its lube-oil pressure and
// temperature on circular gauges (in the model's units, bar and degrees C,
// whatever the display units), the auxiliary pump (6 and 18) with its ON,
// OFF and A buttons, and the LOCAL / REMOTE selector switch.
//
// A companion window: the turbines panel opens it by name
// (Open_Feed_Pump_Aux_LO) at its own Left; it refreshes every 250 ms from its
// load, navigation leaves it shown, "Exit" unloads it. It keeps its design
// size and Top.
#include "Companion_Window.h"

#include <cstdint>

class GaugeCtl;
class Image_Control;
class QPushButton;

class Feed_Pump_Aux_LO : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 9000;
    static constexpr double Form_Height = 5880;
    // Where the window stands until its opener moves it (twips).
    static constexpr double Design_Top = 1800;

    Feed_Pump_Aux_LO();

    // The pump of a button or symbol element: 6 for 3, 18 for 4, else 0.
    static int16_t Pump_Of(int index);
    // ON, OFF and A: the control-PC check, then word 1, 3 or 4 of the pump's
    // Pump_DI_Table row.
    void ONpump_Click(int index);
    void OFFpump_Click(int index);
    void sbyPUMP_Click(int index);
    // The selector: one push of 356 (element 1) or 357 (element 2), on a
    // part-task trainer only.
    void Switch_REM_Click(int index);

    GaugeCtl *P_gauge[3] = {};
    GaugeCtl *T_gauge[3] = {};
    Image_Control *Switch_REM[3] = {};

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;

private:
    void Build_Half(int half, double x0);
    void Pump_Word(int word, int index);
};

// The opener's part: the window at opener's Left, shown and in front, its
// Timer1 running.
void Open_Feed_Pump_Aux_LO(QWidget *opener);
