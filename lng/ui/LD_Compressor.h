#pragma once
// "LD Compressors": the mimic of the boil-off gas compressor room. The
// vapour main from the deck with the forcing vaporiser and the de-mister,
// the two LD compressors between their suction and discharge valves, the
// BOG heater with its steam valve, and the master fuel-gas valve to the
// boilers; the pressures and temperatures of gas nodes 1 to 3.
//
// The compressor and trip-reset buttons change the plant only through LNG
// commands, on every station (no control-PC check); the valve symbols open
// the valve pop-up on their LNG valve, the compressor labels the pump
// pop-up, whose entries 91 and 92 are the compressors. Timer1 (500 ms,
// while the panel shows) redraws it from this station's copy of the LNG
// plant. The layout is not recorded: the panel keeps its design size.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>

class Mimic_Picture;
class QLabel;
class QPushButton;
class TamskValveV1_2;

class LD_Compressor : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    // Colours (&HBBGGRR).
    static constexpr int32_t Green = 0x00FF00;
    static constexpr int32_t Red = 0x0000FF;
    static constexpr int32_t Yellow = 0x00FFFF;

    LD_Compressor();

    // The steam regulator's text in the display units.
    static QString Regulator_Text();
    // The heater symbol's green part for a demand in %: 255 above 99.999,
    // the demand x 2.55 rounded (halves to even) above 0, else 0.
    static int Heater_Green(float demand);

    // Handlers, public so that a test or a neighbouring window may press
    // them as a click does. n: compressor 1 or 2.
    void LD_start_Click(int n);
    void LD_stop_Click(int n);
    void LD_sby_Click(int n);
    void LP_Trip_Click(int n);
    void HP_Trip_Click(int n);
    void BV_Click(int i);
    void BOG_lbl_Click(int k);
    void Command3_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Drawing();
    void Build_Compressor(int n, double y);
    void Build_Node_Labels(int j, double left, double top);
    void Show_Compressor_Buttons(int n);

    // Found once at load: the refresh writes through these.
    std::array<QPushButton *, 3> LD_start{}, LD_stop{}, LD_sby{}, LP_Trip{}, HP_Trip{};
    std::array<QLabel *, 4> P_A_lbl{}, P_G_lbl{}, T_C_lbl{};
    std::array<QLabel *, 2> Label_150{};
    std::array<Mimic_Picture *, 3> Compressor{};
    TamskValveV1_2 *Heater = nullptr; // BV(52)
    QPushButton *Command3 = nullptr;
};
