#pragma once
// The console lines ("Console I/O ...") the program writes on standard error
// while the capture lives: the same lines the exercise log takes.
#include <QStringList>
#include <QtGlobal>

struct Stderr_Capture {
    static inline QStringList lines;
    QtMessageHandler previous;
    Stderr_Capture()
    {
        lines.clear();
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) {
                if (text.startsWith(QLatin1String("Console I/O")))
                    lines << text;
            });
    }
    ~Stderr_Capture() { qInstallMessageHandler(previous); }
    Stderr_Capture(const Stderr_Capture &) = delete;
    Stderr_Capture &operator=(const Stderr_Capture &) = delete;
};
