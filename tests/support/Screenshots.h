#pragma once
// Tests that build a window can leave a picture of it for a person to look
// at: set LNGSIM_SCREENSHOT_DIR to a folder and each such test saves its
// window there as <name>.png. Without the variable nothing is written.
#include <QDir>
#include <QWidget>

inline void Save_Screenshot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
    if (dir.isEmpty() || !window)
        return;
    QDir().mkpath(dir);
    window->grab().save(dir + "/" + name + ".png");
}
