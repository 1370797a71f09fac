#pragma once
// A window's framework Timer as the driving timer of the console I/O cycle:
// a failed card call switches it off.
#include "Controls.h"
#include "IO.h"

#include <QPointer>

class IO_Window_Timer final : public IO_Driving_Timer
{
public:
    explicit IO_Window_Timer(Timer *timer) : m_timer(timer) {}
    void Disable() override
    {
        if (m_timer)
            m_timer->setEnabled(false);
    }

private:
    QPointer<Timer> m_timer;
};
