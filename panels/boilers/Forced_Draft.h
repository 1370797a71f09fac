#pragma once
// The combustion air panel ("Combustion Air"): the air side of both main
// boilers, the starboard boiler drawn on the left and the port boiler on the
// right. Two forced-draught fans with their two speeds, the FD dampers, the
// rotary air heaters with their by-pass dampers, the cross-over damper
// between the two air systems, the burner air registers, the flame lamps and
// oxygen analysers, and the draughts, flows and temperatures on the way.
//
// In every control array with one element a boiler, element 1 is the
// starboard boiler's and element 2 the port boiler's; the fan buttons count
// 0 starboard, 1 port, and the air-heater motor buttons 2 starboard, 3 port.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <cstdint>

class Shape;
class Value_Box;
class QLabel;
class QPushButton;

class Forced_Draft : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    Forced_Draft();

    // Position class 0..5 of the damper or register whose position (%) is
    // STEAM_reals(v): 5 above 95, 4 above 75, 3 above 50, 2 above 25,
    // 1 above 5, else 0.
    static int16_t Air_VV_position(int16_t v);

    // Inverted by every refresh: in-between states flash at 1 Hz.
    bool Blink_Phase = false;

    // The click handlers.
    void SLOW_FD_Click(int index);
    void BYPASS_Air_heater_Click(int index);
    void Xover_damper_Click(int index);
    // "Damper Control": code 3 (Command6, starboard) or 4 (Command7, port).
    void Damper_Control_Click(int16_t code);

    // How long the slow start waits before it sets the fan's slow flag.
    static constexpr int Slow_Flag_Delay_ms = 200;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    int16_t Pump_Button_Input(Pump_Button button, int index) const override;

private:
    void Build_Boiler(int side);
    void Build_Cross_Over();
    void Show_Flames();
    void Show_Values();
    void Show_Air_Path();
    void Show_Cross_Over();
    void Show_Fans();

    // Per boiler, element 1 starboard and 2 port (0 unused).
    Picture_Set m_fdDamper[3];
    Picture_Set m_rotary[3];
    Picture_Set m_bypassLines[3];
    // Registers of burner 1..4 (stbd 1, 2; port 3, 4), top and bottom halves.
    Picture_Set m_registerTop[5];
    Picture_Set m_registerBot[5];
    Picture_Set m_crossOver;
};

// The "Damper" button of the two air-flow controller faceplates: hides the
// panels, makes code (3 starboard, 4 port) the highlighted faceplate and
// shows this panel beside the menu of the screen on which the faceplate
// stands, below the instructor bar while it shows.
void Open_Combustion_Air_From_Faceplate(QWidget *faceplate, int16_t code);
