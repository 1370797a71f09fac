#pragma once
// "Bridge Telegraph": the instructor's bridge. Telegraph orders and the
// bridge throttle go to the model as analogue-output overrides 131 and 130;
// the lamps hand control between bridge and engine room.
#include "Telegraph_Panel.h"

class QLineEdit;
class QListWidget;
class QTimer;

class Frm_EOT : public Telegraph_Panel
{
    Q_OBJECT
public:
    Frm_EOT();

    // Output 130 follows output 131 this long after a lever move.
    static constexpr int Throttle_Delay_Ms = 200;

    QLineEdit *Vship = nullptr;
    QLineEdit *Shaft_rpm = nullptr;
    QListWidget *List1 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void EOTctl_DQL1_LeverMoved();

    QTimer *Throttle_Send = nullptr;
};
