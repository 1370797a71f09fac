#pragma once
// The steam calculator ("Steam Calculator"): steam states looked up in the
// model library's steam tables. Temperature and dryness from pressure and
// enthalpy (Command9), enthalpy from pressure, temperature and dryness
// (Command1), saturation pressure from temperature (Command2) and saturation
// temperature from pressure (Command3). A companion window opened by the
// turbine panels' and the Mollier chart's "Steam Calc" at the opener's left
// edge; its layout is recorded in slot 35 and rescales with the window.
#include "Companion_Window.h"

class QLineEdit;

class Steam_Calculator : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 9600;
    static constexpr double Form_Height = 6000;
    static constexpr int Boxes = 12;

    Steam_Calculator();

    // The four "Calculate" buttons.
    void Command9_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLineEdit *Text1[Boxes] = {};

protected:
    void Form_Load() override;
};
