#pragma once
// A scratch copy of the checkout's data/ folder for the benchmarks: what a
// benchmark writes (the alarm log, exercise logs, plots, snapshots) goes
// there, never into the sample folders, and every benchmark program starts
// from the files as shipped (none of a used station's logs, prints or
// snapshots). Made at the first call, removed at exit.
#include "Paths.h"

#include "../tests/support/Shipped_Data.h"

#include <QTemporaryDir>

inline QString Scratch_Data()
{
    static QTemporaryDir dir;
    static const bool copied = [] {
        Copy_Shipped_Data(QStringLiteral(LNGSIM_SOURCE_DIR "/data"), dir.path());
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
