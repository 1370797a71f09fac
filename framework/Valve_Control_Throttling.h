#pragma once
// The notice of the throttle control valve, which follows the telegraph.
#include "PopupControls.h"

class Valve_Control_Throttling : public Notice_Popup
{
    Q_OBJECT
public:
    explicit Valve_Control_Throttling(QWidget *parent = nullptr);

protected:
    void Popup_Load() override;
    void Place_Popup() override;
};
