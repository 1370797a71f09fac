#pragma once
// "MECD Telegraph": the engine control desk's telegraph and throttle levers
// on the screen. With consoles fitted it mirrors the desk; in part-task
// trainer mode its levers are the desk inputs 1 (telegraph) and 0 (throttle).
#include "Telegraph_Panel.h"

class Frm_EOT_MECD : public Telegraph_Panel
{
    Q_OBJECT
public:
    Frm_EOT_MECD();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void EOTctl_DQL1_LeverMoved();
};
