#pragma once
// The real-PID selection window ("Real PID Selection"): chooses the plant
// system that an external hardware PID controller is to control. A click on
// a system's label presses its selection input and the deselection input of
// every other system, on a networked station only; its lamps show the
// systems' states every 500 ms. A companion window for the engineers, 7080 x
// 3225 twips; nothing in the menus opens it.
#include "Companion_Window.h"

class Click_Label;
class Shape;

class Real_PID : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Window_Width = 7080;
    static constexpr double Window_Height = 3225;
    static constexpr double Form_Width = 6960;
    static constexpr double Form_Height = 2760;

    Real_PID();

    void PID_label_Click(int k);

    Click_Label *PID_label[9] = {}; // 1..8
    Shape *PID_lamp[9] = {};        // 1..8

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    // The size again at the first showing, once the frame is known.
    void showEvent(QShowEvent *e) override;

private:
    bool m_shown = false;
};
