#pragma once
// Waits of the tests that end on what they wait for, not on a guess of how
// long a loaded machine takes.
#include "Controls.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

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

// Lets the program finish what it has to do now: the events and calls
// queued, the window system's answers to a show, a move or a resize, the
// repaints they ask for and the deletes put off till later. It ends as soon
// as nothing more is queued, however long a busy machine takes over it; use
// it where a fixed wait once gave a window "time to settle".
inline void Settle_Events()
{
    // Three rounds: what one round's events do (a window that places itself
    // again once shown, say) queues more.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Bounded: a timer of no interval keeps the dispatcher busy for ever.
        for (int pass = 0; pass < 100; ++pass) {
            if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
                break;
        }
    }
}

// Runs the event loop until every timer of this thread that falls due
// within ms from now has fired: a timer of ms started now fires after all of
// them (timers fire in the order they fall due), however late a busy machine
// lets it fire. A test that checks that something did not happen (no tick
// after a stop, no second reset) waits so, with ms a little beyond the
// interval of the timer that would do it, and then checks. False when even
// that timer does not fire within Long_Wait_Ms.
inline bool Run_Timers_Due_Within(int ms)
{
    bool fired = false;
    QTimer witness;
    witness.setSingleShot(true);
    witness.setTimerType(Qt::PreciseTimer);
    QObject::connect(&witness, &QTimer::timeout, [&fired] { fired = true; });
    witness.start(ms);
    QElapsedTimer clock;
    clock.start();
    while (!fired && clock.elapsed() < ms + Long_Wait_Ms)
        QTest::qWait(10);
    // What those timers posted is done too.
    Settle_Events();
    return fired;
}
