/*
 * Copies the shipped data into a temporary folder and points the global Paths folders at that copy
 * until the destructor restores the saved set.
 */
#include "TempInstall.h"

#include "Shipped_Data.h"

#include <QFile>

TempInstall::TempInstall(const QString &stationSample)
    : previous_(Paths::Current())
{
    Copy_Shipped_Data(Test_Data_Source(), dir_.path());
    // Starting from the saved set keeps the value of any folder not replaced below.
    Paths::Folders f = previous_;
    f.stationDir = dir_.path() + "/" + stationSample;
    f.installDir = dir_.path() + "/install";
    f.networkDir = dir_.path() + "/network";
    Paths::Set_Folders(f);
}

// The paths go back first; dir_ deletes the copy after this body.
TempInstall::~TempInstall() { Paths::Set_Folders(previous_); }

QString TempInstall::stationDir() const { return Paths::Current().stationDir; }
QString TempInstall::installDir() const { return Paths::Current().installDir; }
QString TempInstall::networkDir() const { return Paths::Current().networkDir; }

void TempInstall::writeStationFile(const QString &name, const QByteArray &content) const
{
    QFile f(stationDir() + "/" + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

void TempInstall::removeStationFile(const QString &name) const
{
    QFile::remove(Paths::Station_File(name));
}
