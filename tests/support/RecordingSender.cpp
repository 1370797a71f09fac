#include "RecordingSender.h"

RecordingSender::RecordingSender()
{
    previous_ = Set_Command_Sender([this](const QString &text) { sent << text; });
}

RecordingSender::~RecordingSender()
{
    Set_Command_Sender(previous_);
}
