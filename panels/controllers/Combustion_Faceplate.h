#pragma once
// The fuel, air and boiler-master faceplates of both boilers: controller
// faceplates of the common shape (framework/Controller_Faceplate.h) whose set
// point only follows the model (the set-point keys are never shown).
//
// The fuel and air faceplates carry a jump button, "Burner Valve" to the
// fuel-oil service panel or "Damper" to the combustion-air panel, which then
// marks that boiler's burner fuel valves or forced-draught dampers. The
// masters are MAN/AUTO controllers without the background label, never
// highlighted, with a "Low Fire Setting" button that opens the alarm
// set-point editor on the LOW limit of their low-fire alarm (alarm 254 or
// 255, whose LOW limit is the setting). None has an Exit button.
#include "Controller_Faceplate.h"

#include <cstdint>

class QPushButton;

struct Combustion_Constants {
    Faceplate_Constants face;
    // The alarm whose LOW limit is the controller's low-fire setting (250
    // air stbd .. 255 master port), and whether "Low Fire Setting" shows.
    int16_t low_fire_alarm;
    bool low_fire_visible;
    // The jump button Command5: none (masters), "Burner Valve" or "Damper".
    enum Jump { No_Jump, Burner_Valve, Damper } jump;
    // Command4 "Low Fire Setting": Left, Top, Width (Height 315).
    double low_fire_left, low_fire_top, low_fire_width;
};

class Combustion_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    explicit Combustion_Faceplate(const Combustion_Constants &constants,
                                  QWidget *parent = nullptr);

    // "Burner Valve" / "Damper": to FO_Service_and_Burners or Forced_Draft
    // with this faceplate's code (1..4) as the opened controller.
    void Command5_Click();
    // "Low Fire Setting": the editor again with the LOW row of the low-fire
    // alarm alone.
    void Command4_Click();

    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

protected:
    void Form_Load() override;

private:
    Combustion_Constants m_k;
};
