/*
 * Queues steps and drains them front to back, sending those without a pause straight away and the
 * others from a single-shot timer. Run appends and starts Next unless a timer is pending; the
 * timer's callback sends its step and calls Next again.
 */
#include "Switch_Sequence.h"

#include "CommandPath.h"

#include <QTimer>

Switch_Step DI_Step(int pause_ms, int16_t input, uint8_t state)
{
    return {pause_ms, [input, state] { Send_DI(input, state); }};
}

Switch_Sequence::Switch_Sequence(QObject *owner) : QObject(owner) {}

void Switch_Sequence::Run(std::initializer_list<Switch_Step> steps)
{
    Run(std::deque<Switch_Step>(steps));
}

void Switch_Sequence::Run(std::deque<Switch_Step> steps)
{
    for (Switch_Step &s : steps)
        m_steps.push_back(std::move(s));
    // Calling Next during a pause would arm a second timer for the same front step.
    if (!m_waiting)
        Next();
}

void Switch_Sequence::Next()
{
    while (!m_steps.empty()) {
        if (m_steps.front().pause_ms > 0) {
            m_waiting = true;
            QTimer::singleShot(m_steps.front().pause_ms, this, [this] {
                // The pause is over: this step goes now, the next waits its own.
                if (m_steps.empty()) {
                    m_waiting = false;
                    return;
                }
                Switch_Step step = std::move(m_steps.front());
                // Taken off the queue before it is sent, so Busy already answers false during the
                // last step's send.
                m_steps.pop_front();
                m_waiting = false;
                if (step.send)
                    step.send();
                Next();
            });
            return;
        }
        Switch_Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step.send)
            step.send();
    }
}
