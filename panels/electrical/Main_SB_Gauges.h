#pragma once
// The turbo-alternator section of the main switchboard: the columns of T/A 1
// (machine 3, column 0) and T/A 2 (machine 2, column 1), each with its
// meters, AVR, governor switch, set-point knob and breaker controls, and the
// meters of the main busbars. Buttons, AVR and governor switches are indexed
// by machine; meters, knobs and their pointers by column.
//
// The synchronising equipment of the turbo alternators is on the
// synchronising panel, which the menus show directly above this one: the
// section's top is the menu's top plus that panel's height.
//
// The front is the inner stretch container TamskStretch2 (light yellow),
// sized to its frame Border_shape; the window takes its size. Timer1
// (500 ms) refreshes while the panel shows; Timer2 (250 ms) repeats a held
// governor switch.
#include "Mimic_Panel.h"

class CosPhi_S;
class GaugeCtl;
class Shape;
class Switchboard_Section;

class Main_SB_Gauges : public Mimic_Panel
{
    Q_OBJECT
public:
    // Machine and inputs of each column.
    struct Column_Map {
        int machine;
        int16_t lower, raise, potentiometer;
    };
    static constexpr Column_Map Columns[2] = {{3, 836, 835, 44}, {2, 846, 845, 45}};

    Main_SB_Gauges();

    // The section's top: Menus_form.Top + Synchronising_form.Height, below
    // the instructor bar while it shows.
    static double Section_Top();

    Switchboard_Section *Section = nullptr;
    TamskStretch *TamskStretch2 = nullptr;
    Shape *Border_shape = nullptr;
    GaugeCtl *MW_gauge = nullptr;
    GaugeCtl *MVar_gauge = nullptr;
    GaugeCtl *V_BUS_gauge = nullptr;
    GaugeCtl *kA_BUS_gauge = nullptr;
    GaugeCtl *Hz_BUS_gauge = nullptr;
    CosPhi_S *CosPhi_BUS_gauge = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void Form_Resize() override;
    void showEvent(QShowEvent *e) override;

private:
    void Build_Busbars();
    void Build_Column(int column);
    void Set_Legends();
};
