#pragma once
// Waiting for a window's own timer without guessing how long a loaded machine
// takes: wait until the named timer has fired n more times, at most 10 s.
#include "Controls.h"

#include <QElapsedTimer>
#include <QTest>

inline bool Wait_For_Timer(QObject *window, const char *name = "Timer1", int times = 1)
{
    auto *timer = window ? window->findChild<Timer *>(QString::fromLatin1(name)) : nullptr;
    if (!timer)
        return false;
    int fired = 0;
    const auto c = QObject::connect(timer, &Timer::fired, [&fired] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    while (fired < times && clock.elapsed() < 10000)
        QTest::qWait(10);
    QObject::disconnect(c);
    // Let the handlers connected after ours see the same tick.
    QCoreApplication::processEvents();
    return fired >= times;
}
