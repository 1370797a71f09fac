/*
 * Ramps a regulator's set point while an arrow is latched. The arrow handlers only set a latch;
 * Tick moves m_setting by one step, and Send_Setting passes it on as a scroll value or an analogue
 * input. The marker follows the regulator's value, read back from STEAM_reals, and not the
 * setting.
 */
#include "Valve_Control_POTS.h"

#include "CommandPath.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PointTexts.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control.h"

#include <algorithm>

Valve_Control_POTS::Valve_Control_POTS(QWidget *parent)
    : Drive_Popup(QStringLiteral("Valve_Control_POTS"), QStringLiteral("AI_Text_label"), parent)
{}

bool Valve_Control_POTS::Scroll_Mode(int16_t realIndex)
{
    return realIndex == 369 || realIndex == 373 || realIndex == 379;
}

bool Valve_Control_POTS::Inverted_Channel(int16_t channel)
{
    return channel == 12 || channel == 16 || channel == 17 || channel == 18;
}

int16_t Valve_Control_POTS::Shown_Value()
{
    if (Pot_Real_Index < 0 || Pot_Real_Index > 899)
        return 0;
    return CInt(STEAM_reals[Pot_Real_Index]);
}


void Valve_Control_POTS::Popup_Load()
{
    Set_BackColor(FXLabel1, RGB(255, 255, 255));
    // Kept for STOP, which must still act on this valve if Pot_Valve changes meanwhile.
    m_valve = Pot_Valve;
    QString text;
    Get_IO_Text(QStringLiteral("AI"), Pot_Channel, text);
    // These two channels replace the text just looked up.
    if (Pot_Channel == 25)
        text = QStringLiteral("IP regulator by-pass");
    else if (Pot_Channel == 23)
        text = QStringLiteral("35 psi dump regulator by-pass");
    AI_Text_label->setText(text);
    Valve_No_lbl->setText(QString::number(Pot_Channel));
    m_scroll = Scroll_Mode(Pot_Real_Index);
    m_value = Shown_Value();
    // The ramp starts from the value shown, so the first step does not jump: 40 % gives 400 as a
    // scroll value or 100 as an analogue input.
    m_setting = m_scroll ? int16_t(m_value * 10) : CInt(m_value * 2.5);
}

void Valve_Control_POTS::Right_arrow_Click()
{
    m_open = true;
    m_close = false;
}

void Valve_Control_POTS::Left_arrow_Click()
{
    m_close = true;
    m_open = false;
}

void Valve_Control_POTS::Send_Setting()
{
    if (m_scroll) {
        Send_VSCROLL(Pot_Channel, m_setting);
        return;
    }
    // m_setting always counts upwards for opening; only the number sent is turned, so a setting of
    // 100 goes out as 150.
    Send_AI(Pot_Channel, Inverted_Channel(Pot_Channel) ? int16_t(250 - m_setting) : m_setting);
}

void Valve_Control_POTS::Tick()
{
    m_scroll = Scroll_Mode(Pot_Real_Index);
    const int16_t top = m_scroll ? 1000 : 250;
    const int16_t step = m_scroll ? 20 : 5;
    const int16_t bottom = m_scroll ? 16 : 4;
    if (m_open) {
        if (m_setting >= top) {
            m_open = false;
        } else {
            // Held at the end of the range: a setting that started off the
            // step grid must not overshoot it (a negative inverted input).
            m_setting = std::min<int16_t>(int16_t(m_setting + step), top);
            Send_Setting();
        }
    } else if (m_close) {
        // Closing ends at or below this limit without another send, so it may rest above 0: from
        // 112 in steps of 5 it ends at 2.
        if (m_setting <= bottom) {
            m_close = false;
        } else {
            m_setting = std::max<int16_t>(int16_t(m_setting - step), 0);
            Send_Setting();
        }
    }
    m_value = Shown_Value();
    FX_Arrow_shape->setVisible(true);
    FX_Arrow_shape->raise();
    Place_Marker(FXLabel1, FX_Arrow_shape, m_value / 100.0);
}

void Valve_Control_POTS::STOP_label_Click()
{
    // The latches drop before the checks below, so the ramp ends even when no input can be
    // released.
    m_open = false;
    m_close = false;
    if (LNG_Valve_Selected != 0 || m_valve < 1 || m_valve > 600)
        return;
    // The inputs of the valve this pop-up was opened for, through the command
    // path (not those of the valve whose number equals the channel).
    if (VV_Close_DI[m_valve] > 0)
        Release_PC_Digital_Input(VV_Close_DI[m_valve]);
    if (VV_Open_DI[m_valve] > 0)
        Release_PC_Digital_Input(VV_Open_DI[m_valve]);
}

void Valve_Control_POTS::Form_Unload()
{
    Selected_Valve = No_Valve_Selected;
    Valve_Popup_Closed = -1;
}
