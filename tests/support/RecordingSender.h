#pragma once
// Records every text the command path sends while it lives, and restores the
// previous sender when it goes.
#include "CommandSender.h"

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
