/*
 * Runs a pop-up with a START and a RESET button, each sending one fixed digital input. Tick reads
 * VRX_logicals 28, 29 and 30, repaints both buttons and flips m_blink, so the flashing keeps the
 * pace of the tick. Whether RESET is held down is kept in m_held between the button's signals and
 * the next Tick.
 */
#include "Pump_Control_Throttle.h"

#include "CommandPath.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QPushButton>

namespace {
constexpr int32_t Light_Red = RGB(255, 128, 128);
constexpr int32_t Light_Grey = RGB(192, 192, 192);
constexpr int16_t Throttle_Start_Input = 297;
constexpr int16_t Throttle_Reset_Input = 298;
} // namespace

Pump_Control_Throttle::Pump_Control_Throttle(QWidget *parent)
    : Popup_Window(QStringLiteral("Pump_Control_Throttle"), QStringLiteral("Pump Control"),
                   Design_Width, Design_Height, parent)
{}

void Pump_Control_Throttle::Form_Load()
{
    Start_label = Add_Label(QStringLiteral("Start_label"), QStringLiteral("START"), 600, 240,
                            1320, 255);
    Reset_label = Add_Label(QStringLiteral("Reset_label"), QStringLiteral("RESET"), 2280, 240,
                            1320, 255);
    ONpump3 = Add_Button(QStringLiteral("ONpump"), QStringLiteral("START"), 600, 570, 1320, 450,
                         3);
    Trip_throttle = Add_Button(QStringLiteral("Trip_throttle"), QStringLiteral("RESET"), 2280,
                               570, 1320, 450);
    // The symbols stand at x 600, 1200 and 1800. Tick drives only element 2; the others keep the
    // look they were made with.
    for (int i = 0; i < 3; ++i) {
        TamskPump1[i] = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("TamskPump1"), i);
        Place_Twips(TamskPump1[i], 600 + i * 600, 1260, 420, 420);
    }
    connect(ONpump3, &QPushButton::clicked, this, &Pump_Control_Throttle::ONpump_Click);
    connect(Trip_throttle, &QPushButton::clicked, this,
            &Pump_Control_Throttle::Trip_throttle_Click);
    connect(Trip_throttle, &QPushButton::pressed, this, [this] { m_held = true; });
    connect(Trip_throttle, &QPushButton::released, this, [this] { m_held = false; });
}

void Pump_Control_Throttle::resizeEvent(QResizeEvent *e)
{
    Popup_Window::resizeEvent(e);
    // The bottom edge stays level with the menu's, whatever the height: a menu at 1000 with height
    // 8000 puts a form 2250 high at 6750. Before loading the position is left alone.
    if (Is_Loaded())
        Set_Top(this, Menu_Top() + Menu_Height() - Height_Of(this));
}

void Pump_Control_Throttle::ONpump_Click()
{
    Send_PC_Digital_Input(Throttle_Start_Input);
}

void Pump_Control_Throttle::Trip_throttle_Click()
{
    Send_PC_Digital_Input(Throttle_Reset_Input);
    // Gives an immediate response to the press; the next Tick sets the colour again from the
    // logicals.
    Set_BackColor(Trip_throttle, Light_Grey);
}

void Pump_Control_Throttle::Tick()
{
    m_blink = !m_blink;
    int32_t reset = Light_Grey;
    // Logical 28 wins over 30. It shows steady red, broken by grey on every other tick while RESET
    // is held; 30 alone blinks by itself, and with neither the button is grey.
    if (VRX_logicals[28] != 0)
        reset = (m_held && !m_blink) ? Light_Grey : Light_Red;
    else if (VRX_logicals[30] != 0)
        reset = m_blink ? Light_Red : Light_Grey;
    Set_BackColor(Trip_throttle, reset);
    const bool running = VRX_logicals[29] != 0;
    Set_BackColor(ONpump3, running ? RGB(0, 255, 0) : Light_Grey);
    TamskPump1[2]->setPumpOn(running);
}

void Pump_Control_Throttle::Form_Unload()
{
    Selected_Pump = 10;
    Popup_Pump = 10;
    Throttle_Popup_Open = 0;
}
