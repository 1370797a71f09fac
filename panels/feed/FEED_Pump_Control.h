#pragma once
// The local control panel of the two turbine-driven main feed pumps ("MECD
// Feed Pump Control"): for each pump START and STOP, the recirculation valve
// (OPEN, AUTO, CLOSE), the steam exhaust and feed-water inlet valves (OPEN,
// CLOSE), and the lamps of the steam regulator inlet and outlet and of the
// feed-water outlet valves. Each button is one push-button input; every
// colour follows the plant.
//
// A companion window: the turbines panel and the older feed-water window
// open it by name (Open_FEED_Pump_Control) at their own Left; it refreshes
// from its load, navigation leaves it shown, "Exit" unloads it. Layout slot
// 49: it rescales its controls with its size.
#include "Companion_Window.h"

#include <cstdint>

class QPushButton;
class Shape;

class FEED_Pump_Control : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 9600;
    static constexpr double Form_Height = 6480;

    // The push buttons of a half, element 1 (pump # 1) or 2 (pump # 2).
    enum Button {
        ONpump,
        OFFpump,
        OPEN_VV,
        AUTO_VV,
        CLOSE_VV,
        Steam_OUT_OPEN,
        Steam_OUT_CLOSE,
        Water_IN_OPEN,
        Water_IN_CLOSE,
        Buttons
    };
    // The lamp pairs, an open lamp and a closed lamp each.
    enum Lamp { Steam_REG_IN, Steam_REG_OUT, Feed_Water_OUT, Lamps };

    FEED_Pump_Control();

    // The input of button b of element i, looked up now (START and STOP in
    // VV_Open_DI and VV_Close_DI of the pump's valve); 0 for an element that
    // is neither 1 nor 2.
    static int16_t Button_Input(Button b, int i);
    // A click: that input through Send_PC_Digital_Input, on any station,
    // nothing while it is 0.
    void Button_Click(Button b, int i);

    QPushButton *Button_Control(Button b, int i) const;
    Shape *Lamp_Control(Lamp l, bool open, int i) const;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // At load only: Top at the menu's top, below the instructor bar while it
    // shows; the Left is the opener's.
    void Place_Window() override;

private:
    void Build_Half(int i, double x0);
    QPushButton *m_button[Buttons][3] = {};
    Shape *m_lamp[Lamps][2][3] = {}; // [lamp][closed 0 / open 1][element]
};

// The opener's part for the feed pumps' local windows: the window of that
// name at opener's Left, shown and in front, its Timer1 running.
void Open_Companion_Beside(const QString &name, QWidget *opener);
// The "Exit" button of such a window, centred at top (twips), wired to
// Exit_Click.
QPushButton *Add_Exit_Button(Companion_Window *w, double top);
void Open_FEED_Pump_Control(QWidget *opener);
