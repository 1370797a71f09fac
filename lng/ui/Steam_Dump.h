#pragma once
// "Steam Dump": the two steam dump valves of the gas-burning plant with their
// dump control valves and desuperheaters, the three permissives of the dump,
// the desuperheated steam pressure, and the main condenser's hotwell with its
// two condensate pumps.
//
// The dump is automatic, so the panel writes nothing of the LNG plant: its
// dump valve symbols only show the valves (a moving valve blinks at each
// refresh). The pump symbols and the model valves open their pop-ups, the
// hotwell level and the condensate pressure the alarm set-point editor, all
// without a control-PC check; the pump buttons are indicators. Timer1
// (500 ms, while the panel shows) redraws it. No layout slot: the panel
// keeps its design aspect and only its Top follows the menu.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>

class Line;
class Pump;
class QLabel;
class QPushButton;
class Shape;
class TamskValveV1_2;
class Value_Box;

class Steam_Dump : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    // Colours (&HBBGGRR).
    static constexpr int32_t Green = 0x00FF00;
    static constexpr int32_t Red = 0x0000FF;
    static constexpr int32_t White = 0xFFFFFF;

    // The condensate pumps on Pump1(2) and Pump1(3).
    static constexpr int16_t Pump_1 = 23;
    static constexpr int16_t Pump_2 = 24;
    // The alarms of the hotwell level (high) and the condensate pressure (low).
    static constexpr int16_t Hotwell_Alarm = 92;
    static constexpr int16_t Condensate_Alarm = 99;

    Steam_Dump();

    // The desuperheated steam caption in the display units.
    static QString Label_875_Text();
    // The colour of a dump control valve at opening n (whole percent): full
    // green from 100, RGB(0, n x 2.55, 0) from 1 to 99, black from 0 down.
    static int32_t Dump_Valve_Colour(int32_t n);
    // The open indication a dump valve symbol shows next, from the one it
    // shows and its LNG valve state: 3 open, 0 closed, 1 and 2 (moving) the
    // other one, so that it blinks; any other state leaves it.
    static bool Next_Open_Shown(bool shown, int16_t state);

    // Handlers, public so that a test may press them as a click does.
    void Pump1_Click(int index);
    void valve_Click(int n);
    void Command3_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Colour_Controls() override;

private:
    void Build_Steam();
    void Build_Condenser();
    void Build_Permissives();

    // Found once at load: the refresh writes through these.
    QLabel *Label_875 = nullptr;
    Value_Box *P_875_desup_OUT = nullptr;
    std::array<TamskValveV1_2 *, 17> BV{};
    std::array<Value_Box *, 3> Steam_Dump_CV_position{};
    std::array<TamskValveV1_2 *, 3> BV_Steam_Dump{};
    std::array<Shape *, 3> DUMP_shape{};
    std::array<QLabel *, 10> Label1{};
    Value_Box *T_hotwell = nullptr;
    Value_Box *Z_Hotwell = nullptr;
    TamskValveV1_2 *Hotwell_tank = nullptr;
    Value_Box *P_cond_out = nullptr;
    Line *P_cond_line = nullptr;
    QPushButton *Command3 = nullptr;
};
