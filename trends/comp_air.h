#pragma once
// The compressed-air test window ("Compressed Air"): four buttons that press
// fixed push-button inputs of the plant model and a fifth that presses the
// "CA08 valve" input of its table, and three read-outs refreshed every
// 500 ms. A companion window for the engineers; nothing in the menus opens it.
#include "Companion_Window.h"

class QLineEdit;
class QPushButton;

class comp_air : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 6840;
    static constexpr double Form_Height = 3900;

    comp_air();

    QPushButton *Command[6] = {}; // Command1..Command5 at 1..5
    QLineEdit *Text[6] = {};      // Text1..Text5 at 1..5

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
};
