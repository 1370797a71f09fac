#pragma once
// The notice of a pressure relief valve, or (Solenoid_Valve_Info, once) of a
// solenoid valve.
#include "PopupControls.h"

class Valve_Control_P_Relief : public Notice_Popup
{
    Q_OBJECT
public:
    explicit Valve_Control_P_Relief(QWidget *parent = nullptr);

protected:
    void Popup_Load() override;
};
