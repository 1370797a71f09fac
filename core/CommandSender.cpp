/*
 * Keeps one sender for the whole program in a function-local static, so it exists whenever first
 * installed or used.
 */
#include "CommandSender.h"

#include <utility>

namespace {
CommandSender &installed()
{
    static CommandSender sender;
    return sender;
}
} // namespace

CommandSender Set_Command_Sender(CommandSender sender)
{
    return std::exchange(installed(), std::move(sender));
}

void Send_Network_Command(const QString &text)
{
    if (installed())
        installed()(text);
}
