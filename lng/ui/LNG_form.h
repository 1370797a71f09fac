#pragma once
// "LNG Tanks": the instructor's mimic of the four cargo tanks. For each tank
// the liquid and vapour temperatures, masses and pressures, the saturation
// pressure, the heat leak, the boil-off and the flow to the vapour main with
// both as a rate in percent of the cargo a day, the level bar and figure, the
// tank's vapour, spray and vent valves, and a gas cloud while a vent is open;
// above them the ambient air and the voyage's start and simulated dates.
//
// The five presets and the three fast-time buttons act on this station's own
// LNG state at once, with no control-PC check. A station that does not run
// its group's model also sends them on ("SET_LNG_TANKS", "SET_LNG_FAST"), so
// that the model station's plant follows and the panel does not show as done
// what the plant never did. The valve symbols 40..43 open the valve pop-up on
// their LNG valve; 44..47 and the vents 61..64 are indicators. Timer1
// (500 ms, while the panel shows) redraws it; the layout is recorded (slot
// 249) and rescaled to the host's width.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class Shape;
class TamskValveV1_2;

class LNG_form : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 18900;
    static constexpr double Form_Height = 10500;
    static constexpr int16_t Layout_Slot = 249;
    // The resize gives the window this share of the host's free width.
    static constexpr double Height_Share = 0.97;

    // Full tank: this liquid mass shows as 98 % level.
    static constexpr double Full_Liquid_Mass = 14662500;
    // A tank with no more liquid than this shows no boil-off rate.
    static constexpr double Least_Rated_Mass = 10;

    // Colours (&HBBGGRR).
    static constexpr int32_t Tank_Colour = 0x82BADA; // RGB(218, 186, 130)
    static constexpr int32_t Green = 0x00FF00;
    static constexpr int32_t Yellow = 0x00FFFF;
    static constexpr int32_t Blue = 0xFF0000;

    // The presets: button, caption, liquid temperature (degrees C).
    struct Preset {
        const char *button;
        const char *caption;
        double temperature;
    };
    static const std::array<Preset, 5> Presets;

    LNG_form();

    // The boil-off rate in % of the cargo a day of a flow (kg/s) out of a
    // tank holding mass kg of liquid: 0 at 10 kg or less.
    static double Boil_Off_Rate(double flow, double mass);
    // The level figure: "100.000 %" above 99.999, "0.000 %" below 0.001,
    // else the level "##0.000" followed directly by "%".
    static QString Level_Text(double level);

    // The draw of the cloud shapes, a number in [0, 1) a call; a test gives
    // its own sequence.
    std::function<double()> Rnd;

    // Handlers, public so that a test may press them as a click does.
    void Preset_Click(int k); // k: 0..4 in Presets' order
    void Fast_Time_Click(int16_t mode);
    void Command9_Click();
    void Command4_Click();
    void BV_Click(int n);

protected:
    void Form_Load() override;
    void Colour_Controls() override;
    void Form_Resize() override;
    void Timer1_Timer() override;

private:
    void Build_Drawing();
    void Build_Tank(int i);
    void Build_Controls();
    void Show_Tank(int i);
    void Show_Vent(int i);

    struct Tank_Labels {
        QLabel *Temp_Liquid = nullptr, *Mass_Liquid = nullptr, *Press_SVP = nullptr,
               *Press_SVP_kPa = nullptr, *Temp_Gas = nullptr, *Mass_Gas = nullptr,
               *Press_Gas = nullptr, *Fevap = nullptr, *BOG_rate_evap = nullptr,
               *Fout_Gas_lbl = nullptr, *BOG_rate = nullptr, *Qtank = nullptr,
               *Tank_level = nullptr;
        Shape *Shape1 = nullptr, *Shape_Yellow = nullptr, *Shape_Blue = nullptr;
    };
    // Found once at load: the refresh writes through these.
    std::array<Tank_Labels, 4> Tank{};
    std::array<TamskValveV1_2 *, 4> Vent{};
    std::array<Shape *, 5> LNG_Shape{};
    std::array<QPushButton *, 3> Time_Button{}; // Normal_Time, Fast_100, Fast_1000
    QLabel *Tamb_lbl = nullptr, *Pamb_lbl = nullptr;
    QLabel *Sail_Date = nullptr, *Sail_Time = nullptr, *Sim_Date = nullptr, *Sim_Time = nullptr;
};
