#pragma once
// The two faceplates of the fuel-gas (boil-off gas) flow controllers,
// "BOG Controller STBD" and "BOG Controller PORT": MAN and AUTO as lamp
// buttons, the set-point keys (left, AUTO) and the manual-output keys (below,
// MAN) that step their value while held, and two edge gauges: the set point
// or the manual output, and the gas flow into the boiler's header or the
// flow-control valve's position.
//
// The faceplate reads this station's copy of the LNG plant and changes it
// only through LNG commands, on every station (no control-PC check). Timer1
// (100 ms, while shown) redraws it and steps a held key; Timer2 (1 s, from
// load, also while hidden) asks for a full redraw of scales and lamps, which
// otherwise happens only when BOG_Auto differs from what was drawn.
#include "Controller_Faceplate.h"

#include <cstdint>

class QLabel;
class QPushButton;

// What tells the two faceplates apart.
struct BOG_Constants {
    int16_t k;                 // boiler: 1 STBD, 2 PORT
    const char *name;          // window name
    const char *caption;       // its caption
    const char *title;         // Label19
    int16_t auto_logical;      // LNG logical of AUTO (true) / MAN (false)
    int16_t set_point_real;    // LNG real of the set point
    int16_t manual_real;       // LNG real of the manual output
    bool burner_panel_button;  // Label12 "Fuel Gas Flow Controllers" and "FG Bnr Mgt"
};
extern const BOG_Constants BOG_STBD;
extern const BOG_Constants BOG_PORT;

class BOG_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    static constexpr double Face_Width = 3135;
    // PORT is taller by its heading and burner panel button.
    static constexpr double Face_Height = 3915;
    static constexpr double Port_Face_Height = 4755;
    static constexpr int Redraw_Interval = 1000;

    explicit BOG_Faceplate(const BOG_Constants &c, QWidget *parent = nullptr);

    const BOG_Constants &BOG() const { return m_b; }

    // The flow gauge's value for a flow in kg/s: 1 kg/s is full scale; above
    // 255 gives 255, below 0 gives 0, else rounded, halves to even.
    static int16_t Flow_Gauge_Value(float flow);

    // ---- Handlers --------------------------------------------------------------
    void MAN_cmd_Click();
    void AUTO_cmd_Click();
    // A press counts only where its value steps: the set-point keys in AUTO
    // below gas-only firing, the output keys in MAN. A release always counts.
    void Key_Down(Key key);
    void Key_Up(Key key);
    // "FG Bnr Mgt" (PORT): the panels hidden, the Burner Operation Panel
    // beside the menu of this faceplate's screen and recorded for it.
    void Command1_Click();
    void Timer2_Timer();

    // The values the keys step and send.
    float Local_Set_Point_Value = 0;
    float Local_Manual_Output = 0;
    // The flow gauge's value and its rounded form.
    float Flow_Value = 0;
    int16_t Flow_Rounded = 0;

    Timer *Timer2 = nullptr;
    QPushButton *MAN_cmd = nullptr;
    QPushButton *AUTO_cmd = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label12 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Colour_Controls() override;

private:
    // Scales, captions and lamps for AUTO or MAN.
    void Draw_Mode(bool automatic);
    // The hold step, once a tick, and the set-point gauge.
    void Controller_Step();
    void Step(bool up, bool down, float &local, int16_t real, float state);

    BOG_Constants m_b;
};
