#pragma once
// Every message box of the system goes through MsgBox, so that a headless run
// never blocks and a test can read and answer each box. The window layer
// installs a handler that shows a real QMessageBox; without one, the text goes
// to standard error and the default answer is returned.
#include <QString>
#include <functional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

using MsgHandler = std::function<MsgResult(const QString &text, const QString &title,
                                           MsgButtons buttons, MsgIcon icon)>;

// Installs the handler; returns the one it replaces (tests restore it).
MsgHandler Set_Message_Handler(MsgHandler handler);

MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());
