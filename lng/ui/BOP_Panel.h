#pragma once
// "Burner Operation Panel": the trainee's station for burning boil-off gas
// in the two boilers. Above, a mimic of the fuel-gas line (N2 supply, main
// line with the master gas valve and the main vents, the STBD and PORT gas
// headers, the four gas burners with their purge, shut-off and gas valves
// and their flame, air-register and igniter lamps); below, for each boiler
// the emergency shut valve, fuel mode, burner mode, the two gas burners, the
// header vent, the header and burner purge and eight trip-cause lamps, in
// the middle the master gas valve, main vents, N2 supply and main-line
// purge, and along the top the eight master trip-cause lamps.
//
// The panel changes the plant only through numbered LNG commands. Its guards
// read this station's copy of the LNG plant and a failed guard does nothing
// and says nothing; no button asks for the control PC, so every station
// acts, and a click on a valve symbol does nothing. Every command goes through
// the panel's one sequence queue, so that a command clicked while an OFF or
// the main vents still wait their pauses reaches the model after them. Timer1 (500 ms, while
// the panel shows) redraws it; Timer3 (100 ms, from load, also while hidden)
// shades the pipework by the purge progress.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>
#include <functional>

class Line;
class QLabel;
class QPushButton;
class Shape;
class Switch_Sequence;
class TamskValveV1_2;

// Colours an OPEN/CLOSE pair after an LNG valve state: 3 (open) green /
// dark red, 0 (closed) dark green / red, 1 (opening) OPEN blinks green /
// dark green, 2 (closing) CLOSE blinks red / dark red; any other state
// leaves both. A blink shows its first colour while BOP_Flash is set.
void update_RED_GREEN(int16_t s, QWidget *openButton, QWidget *closeButton);

class BOP_Panel : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;
    static constexpr int Shading_Interval = 100;

    // Colours of the panel (&HBBGGRR).
    static constexpr int32_t Green = 0x00FF00;
    static constexpr int32_t Mid_Green = 0x008000;
    static constexpr int32_t Dark_Green = 0x006000;
    static constexpr int32_t Red = 0x0000FF;
    static constexpr int32_t Dark_Red = 0x0000A0;
    static constexpr int32_t Dark_Grey = 0x404040;
    static constexpr int32_t Yellow = 0x00FFFF;
    static constexpr int32_t Light_Yellow = 0xE0FFFF;
    static constexpr int32_t Orange = 0x0060E0;
    static constexpr int32_t Ochre = 0x00D0D0;
    static constexpr int32_t Olive = 0x006060;
    static constexpr int32_t Light_Magenta = 0xFF80FF;
    static constexpr int32_t Dark_Magenta = 0x600060;
    static constexpr int32_t Light_Blue = 0xFFC0C0;
    static constexpr int32_t Dark_Blue = 0xA00000;

    BOP_Panel();

    // The colour of pipework purged p percent: RGB(c, c, 0) with
    // c = 255 - p x 2.55 rounded, held to 0..255 (yellow at 0, black at 100).
    static int32_t Purge_Shade(float percent);

    // The button handlers, public so that a test or a neighbouring window
    // may press them as a click does. k: boiler 1 STBD, 2 PORT; i: burner
    // 1, 2 STBD, 3, 4 PORT.
    void B_AUTO_cmd_Click(int k);
    void B_MAN_cmd_Click(int k);
    void Fuel_Mode_Click(int k, int16_t mode); // 1 FO, 2 DUAL, 3 GAS
    void BNR_ON_cmd_Click(int i);
    void BNR_OFF_cmd_Click(int i);
    void FG_EMERG_Open_cmd_Click(int k);
    void FG_EMERG_Close_cmd_Click(int k);
    void FG_EMERG_Trip_cmd_Click(int k);
    void FG_Trip_cmd_Click(int k, int index);
    void HDR_Vent_Click(int k, bool open);
    void N2_PURGE_Boiler_Click(int k);
    void N2_PURGE_main_line_Click();
    void MGV_Open_cmd_Click();
    void MGV_Close_cmd_Click();
    void MGV_Trip_cmd_Click();
    void Main_Vents_Click(bool open);
    void N2_Click(bool open);
    // "FG Flow Ctrlls": both fuel-gas flow controller faceplates, side by
    // side below the instructor menu.
    void Command1_Click();

    Timer *Timer3 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Colour_Controls() override;

private:
    void Build_Mimic();
    void Build_Boiler_Mimic(int k, double dx);
    void Build_Buttons();
    void Build_Boiler_Buttons(int k, double x0);
    void Wire_Buttons();
    void Timer3_Timer();
    // The pause between the steps of OFF and of the main vents: none on the
    // station that runs the model, which applies each command at once.
    static int Step_Pause();
    // One command of a button, sent behind the steps still waiting in the
    // panel's sequence (an OFF's valves and gas start), so that the commands
    // reach the model in the order of the clicks; at once when none waits.
    void Send_In_Turn(std::function<void()> send);

    Switch_Sequence *m_sequence = nullptr;
    int m_heading = 0;
    int m_pipeLabel = 0;

    // Found once at load: the refresh writes through these.
    std::array<QPushButton *, 3> B_AUTO_cmd{}, B_MAN_cmd{}, FO_mode_cmd{}, DUAL_mode_cmd{},
        GAS_mode_cmd{}, FG_EMERG_Open_cmd{}, FG_EMERG_Close_cmd{}, FG_EMERG_Trip_cmd{},
        HDR_Vent_Open{}, HDR_Vent_Close{};
    std::array<QPushButton *, 5> BNR_ON_cmd{}, BNR_OFF_cmd{};
    std::array<QPushButton *, 9> Master_FG_Trip_cmd{}, FG_Trip_STBD_cmd{}, FG_Trip_PORT_cmd{};
    QPushButton *N2_PURGE_STBD = nullptr, *N2_PURGE_PORT = nullptr,
                *N2_PURGE_main_line = nullptr, *MGV_Open_cmd = nullptr,
                *MGV_Close_cmd = nullptr, *MGV_Trip_cmd = nullptr,
                *Main_Vents_OPEN_cmd = nullptr, *Main_Vents_CLOSE_cmd = nullptr,
                *N2_Open = nullptr, *N2_Close = nullptr;
    QLabel *ML_Purged = nullptr;
    std::array<QLabel *, 3> HDR_Purged{}, FG_CV_position{}, V_fuel_pos{}, HDR_Label{};
    std::array<QLabel *, 5> BNR_Purged{};
    std::array<QLabel *, 7> P_A_lbl{}, P_G_lbl{}, T_C_lbl{};
    std::array<Shape *, 5> Ignition_Shape{}, Air_Reg_shape{}, BNR_shape_GAS{}, BNR_shape_FO{};
    std::array<Shape *, 3> HDR_shape{};
    Shape *Red_shape = nullptr, *Green_shape = nullptr, *Border_shape = nullptr;
    std::array<TamskValveV1_2 *, 30> BV{};
    std::array<TamskValveV1_2 *, 3> BV_Control{}, BV_FO_Control{};
    std::array<Line *, 4> Main_Line{};
    std::array<Line *, 11> HDR_line{};
    std::array<Line *, 8> BNR_line{};
};
