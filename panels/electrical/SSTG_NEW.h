#pragma once
// The local panel of the two turbo alternators ("SSTG"): per machine its
// speed, lube-oil pressure, temperature and sump level, steam supply
// pressure and winding cooling-air temperature, the shaft-driven lube-oil
// pump coloured by the speed, the electric pre-lube pump, the regulator with
// its M and A buttons and set-point bars, the green-shaded valve, TRIP and
// RESET, and the valves of the gland-seal, casing-drain, bulkhead-stop and
// cooling lines.
#include "Mimic_Panel.h"

#include <QString>

#include <cstdint>

class QScrollBar;

class SSTG_NEW : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 12600;
    static constexpr double Form_Height = 9600;

    SSTG_NEW();

    // The model valve of symbol valve(k), 0 for a symbol with none.
    static int16_t Valve_Of(int k);
    // The running colour of a shaft-driven lube-oil pump at speed s (rpm).
    static int32_t LO_Pump_Colour(float speed);

    void Manual_cmd_Click(int i);
    void Auto_cmd_Click(int i);
    void Trip_cmd_Click(int i);
    void Reset_cmd_Click(int i);
    void Pump1_Click(int i);
    void Image13_Click();
    void valve_Click(int k);
    void VScroll1_Change(int i);
    void VScroll_Local_Change(int i);

    // The mode texts of the two regulators, as Controller_Mode_Text gave them.
    QString Mode_Text[3];

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Machine(int i, double x0);
    void Show_Regulator(int i);
    QScrollBar *VScroll1[3] = {};
    QScrollBar *VScroll_Local[3] = {};
};
