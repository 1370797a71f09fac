#pragma once
// The pop-up of a regulator whose set point is an analogue input (0..250) or
// a scroll value (0..1000): the arrows latch a ramp that moves the set point
// one step every 100 ms until its end, the other arrow or STOP; the marker
// shows the regulator's value (STEAM_reals element Pot_Real_Index) in percent.
#include "Valve_Control.h"

class Valve_Control_POTS : public Drive_Popup
{
    Q_OBJECT
public:
    explicit Valve_Control_POTS(QWidget *parent = nullptr);

    // STEAM_reals elements of the regulators set by scroll values.
    static bool Scroll_Mode(int16_t realIndex);
    // Analogue channels whose input runs the other way (250 - setting).
    static bool Inverted_Channel(int16_t channel);

    void Right_arrow_Click() override;
    void Left_arrow_Click() override;
    void STOP_label_Click() override;

    bool Open_Latch() const { return m_open; }
    bool Close_Latch() const { return m_close; }
    int16_t Setting() const { return m_setting; }

    QLabel *&AI_Text_label = Text_label; // the shared text label, by its name here

protected:
    void Popup_Load() override;
    void Tick() override;
    void Form_Unload() override;

private:
    static int16_t Shown_Value();
    void Send_Setting();

    bool m_open = false;
    bool m_close = false;
    bool m_scroll = false;
    int16_t m_setting = 0;
    int16_t m_value = 0;
    int16_t m_valve = 405; // the model valve selected when it opened
};
