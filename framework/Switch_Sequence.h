#pragma once
// The inputs of one switch operation, sent in order with pauses between
// them, while the GUI and every timer keep running.
//
// A switchboard switch is made of several maintained inputs that the model
// must see change one after the other (the AVR's manual then automatic
// input, the synchroscope switch's three positions, the incoming-machine
// selector's four). Each step waits its pause (200 ms on the switchboards)
// on a single-shot timer and then sends; a step without a pause that
// comes first in the queue is sent at once.
//
// Operations clicked while an earlier one is still under way wait their
// turn behind it, so the model sees the inputs in the order of the clicks.
// The queue lives in its owner: when the owner goes, the steps not yet sent
// are dropped.
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>

struct Switch_Step {
    int pause_ms = 0;             // waited before the step is sent
    std::function<void()> send;
};

// A step that sends Send_DI(input, state) after pause_ms.
Switch_Step DI_Step(int pause_ms, int16_t input, uint8_t state);

class Switch_Sequence : public QObject
{
    Q_OBJECT
public:
    // The pause between the inputs of one switch operation.
    static constexpr int Pause = 200;

    explicit Switch_Sequence(QObject *owner);

    // Appends the steps of one operation; whatever can go now goes now.
    void Run(std::initializer_list<Switch_Step> steps);
    void Run(std::deque<Switch_Step> steps);
    // Whether steps are still waiting.
    bool Busy() const { return !m_steps.empty(); }

private:
    void Next();
    std::deque<Switch_Step> m_steps;
    bool m_waiting = false; // a pause's timer is running
};
