#pragma once
// The single way the command path hands a text command to the station whose
// model serves this station's group. The core cannot reach the network layer,
// so the network layer installs the real sender at start-up (the host window's
// SendMessage); until then, and in tests, texts go to whatever sender is
// installed, or nowhere. Like SendMessage, sending reports nothing: a text that
// cannot be carried is dropped.
#include <QString>
#include <functional>

// The command text being built by a sender before it is handed on.
inline QString Tx_Message;

using CommandSender = std::function<void(const QString &text)>;

// Installs the sender; returns the one it replaces (tests restore it).
// An empty sender drops every text.
CommandSender Set_Command_Sender(CommandSender sender);

// Hands text to the installed sender, if any.
void Send_Network_Command(const QString &text);
