#pragma once
// What the network notes while a capture lives: every note given (notes),
// and the lines of them that the diagnostic output got (lines), which carry
// only each peer's first note of a minute and then its count.
#include "NetworkNotes.h"

#include <QStringList>
#include <QtGlobal>

struct Note_Capture {
    static inline QStringList notes;
    static inline QStringList lines;
    QtMessageHandler previous;
    Note_Capture()
    {
        notes.clear();
        lines.clear();
        Network_Note_Counter = [](const QString &text, const QString &) { notes << text; };
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                             const QString &text) {
            if (text.startsWith(QLatin1String("network:")))
                lines << text;
        });
    }
    ~Note_Capture()
    {
        qInstallMessageHandler(previous);
        Network_Note_Counter = nullptr;
    }
    Note_Capture(const Note_Capture &) = delete;
    Note_Capture &operator=(const Note_Capture &) = delete;
    static void Clear()
    {
        notes.clear();
        lines.clear();
    }
    // The notes given, and the lines written, that hold part.
    static int Count(const char *part) { return int(notes.filter(QLatin1String(part)).size()); }
    static int Lines(const char *part) { return int(lines.filter(QLatin1String(part)).size()); }
};
