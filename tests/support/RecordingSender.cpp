/*
 * Both classes put back the sender they replaced, so nested ones must end in reverse order.
 */
#include "RecordingSender.h"

RecordingSender::RecordingSender()
{
    previous_ = Set_Command_Sender([this](const QString &text) { sent << text; });
}

RecordingSender::~RecordingSender()
{
    Set_Command_Sender(previous_);
}

Send_Times::Send_Times()
{
    clock_.start();
    previous_ = Set_Command_Sender([this](const QString &text) {
        // Timed before forwarding, so what previous_ takes over this command is not counted.
        if (!text.startsWith(QLatin1String("#SET_LOG#")))
            at << clock_.elapsed();
        if (previous_)
            previous_(text);
    });
}

Send_Times::~Send_Times()
{
    Set_Command_Sender(previous_);
}
