#pragma once
// Waits of the tests that end on what they wait for, not on a guess of how
// long a loaded machine takes.
#include "Controls.h"

#include <QElapsedTimer>
#include <QTest>

// How long a test waits at most for what it checks: long, so that a machine
// busy with other work does not fail it. A wait ends as soon as its condition
// holds, so a passing test never waits this long.
constexpr int Long_Wait_Ms = 30000;

// Waits until the named timer of window has fired n more times.
inline bool Wait_For_Timer(QObject *window, const char *name = "Timer1", int times = 1)
{
    auto *timer = window ? window->findChild<Timer *>(QString::fromLatin1(name)) : nullptr;
    if (!timer)
        return false;
    int fired = 0;
    const auto c = QObject::connect(timer, &Timer::fired, [&fired] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    while (fired < times && clock.elapsed() < Long_Wait_Ms)
        QTest::qWait(10);
    QObject::disconnect(c);
    // Let the handlers connected after ours see the same tick.
    QCoreApplication::processEvents();
    return fired >= times;
}
