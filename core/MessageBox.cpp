/*
 * Routes each message box to one replaceable handler, or to standard error when none is installed.
 */
#include "MessageBox.h"

#include <cstdio>

namespace {
MsgResult defaultAnswer(MsgButtons buttons)
{
    // A box with a Yes button is answered Yes, so an unattended run takes the affirmative path.
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgResult::Yes
                                                                                : MsgResult::OK;
}

MsgHandler &handler()
{
    static MsgHandler h;
    return h;
}
} // namespace

MsgHandler Set_Message_Handler(MsgHandler h)
{
    // Passing an empty handler brings back the standard error output.
    MsgHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    if (handler())
        return handler()(text, title, buttons, icon);
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    return defaultAnswer(buttons);
}
