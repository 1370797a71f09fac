#pragma once
// Records every message box shown while it lives instead of showing it, and
// answers from a queue (the default answer once the queue is empty: OK, or
// Yes for a question). Restores the previous handler when it goes.
#include "MessageBox.h"

#include <QList>
#include <QString>

class RecordingMessageBox
{
public:
    struct Box {
        QString text;
        QString title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    RecordingMessageBox();
    ~RecordingMessageBox();
    RecordingMessageBox(const RecordingMessageBox &) = delete;
    RecordingMessageBox &operator=(const RecordingMessageBox &) = delete;

    void answer(MsgResult result) { answers.append(result); }

    QList<Box> boxes;
    QList<MsgResult> answers;

private:
    MsgHandler previous_;
};
