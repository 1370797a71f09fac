#pragma once
// A scratch copy of the checkout's data/ folder for the benchmarks: what a
// benchmark writes (the alarm log, exercise logs, plots, snapshots) goes
// there, never into the sample folders, and every benchmark program starts
// from the files as shipped. Made at the first call, removed at exit.
#include "Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

inline QString Scratch_Data()
{
    static QTemporaryDir dir;
    static const bool copied = [] {
        const QString from = QStringLiteral(LNGSIM_SOURCE_DIR "/data");
        QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = dir.path() + QLatin1Char('/') + QDir(from).relativeFilePath(src);
            QDir().mkpath(QFileInfo(dst).absolutePath());
            QFile::copy(src, dst);
        }
        return true;
    }();
    (void)copied;
    return dir.path();
}

// The station, installation and network folders in the scratch copy.
inline void Use_Scratch_Folders()
{
    const QString data = Scratch_Data();
    Paths::Folders folders = Paths::Current();
    folders.stationDir = data + QStringLiteral("/station");
    folders.installDir = data + QStringLiteral("/install");
    folders.networkDir = data + QStringLiteral("/network");
    Paths::Set_Folders(folders);
}
