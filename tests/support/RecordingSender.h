#pragma once
// Records every text the command path sends while it lives, and restores the
// previous sender when it goes.
#include "CommandSender.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

class RecordingSender
{
public:
    RecordingSender();
    ~RecordingSender();
    RecordingSender(const RecordingSender &) = delete;
    RecordingSender &operator=(const RecordingSender &) = delete;

    QStringList sent;

private:
    CommandSender previous_;
};

// The time of each command sent while it lives, in ms from its making, taken
// as the command goes (not when a test next looks), so that the spacing of a
// timed sequence reads the same on a busy machine. The commands go on to the
// sender installed before it; exercise-log lines ("#SET_LOG#...") are not
// timed.
class Send_Times
{
public:
    Send_Times();
    ~Send_Times();
    Send_Times(const Send_Times &) = delete;
    Send_Times &operator=(const Send_Times &) = delete;

    QList<qint64> at;

private:
    QElapsedTimer clock_;
    CommandSender previous_;
};
