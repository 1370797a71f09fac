/*
 * Repeats an attempt on a Qt timer until it returns false; the first try comes one full period
 * after Start, not at once.
 */
#include "LinkRetry.h"

Link_Retry::Link_Retry(std::function<bool()> attempt, int periodMs)
    : m_attempt(std::move(attempt))
{
    m_timer.setInterval(periodMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (!m_attempt())
            m_timer.stop();
    });
}

Link_Retry::~Link_Retry() = default;

void Link_Retry::Start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void Link_Retry::Stop() { m_timer.stop(); }
