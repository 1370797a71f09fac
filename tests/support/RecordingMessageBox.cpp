/*
 * The handler captures this, so boxes reach this object only until its destructor hands back the
 * previous handler.
 */
#include "RecordingMessageBox.h"

RecordingMessageBox::RecordingMessageBox()
{
    previous_ = Set_Message_Handler(
        [this](const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) {
            boxes.append({text, title, buttons, icon});
            // Queued answers go out oldest first, whatever the buttons: a queued OK answers even a
            // YesNo box.
            if (!answers.isEmpty())
                return answers.takeFirst();
            const bool question = buttons == MsgButtons::YesNo
                                  || buttons == MsgButtons::YesNoCancel;
            return question ? MsgResult::Yes : MsgResult::OK;
        });
}

RecordingMessageBox::~RecordingMessageBox() { Set_Message_Handler(std::move(previous_)); }
