#pragma once
// A link refused or dropped is tried again every Link_Retry_Ms until it
// holds, however long that takes: a retry runs its attempt on that period
// while the attempt says something is still to be tried, and stops when
// nothing is; Start runs it again.
#include <QPointer>
#include <QTimer>

#include <functional>

constexpr int Link_Retry_Ms = 2000;

class Link_Retry
{
public:
    // attempt: tries what is down; true while something is still down.
    explicit Link_Retry(std::function<bool()> attempt, int periodMs = Link_Retry_Ms);
    ~Link_Retry();
    Link_Retry(const Link_Retry &) = delete;
    Link_Retry &operator=(const Link_Retry &) = delete;

    // Runs the attempts on the period from now, unless they run already.
    void Start();
    void Stop();

private:
    std::function<bool()> m_attempt;
    QTimer m_timer;
};
