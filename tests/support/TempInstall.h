#pragma once
// A scratch copy of the data/ folder as the project ships it (Shipped_Data.h:
// none of the logs, prints, snapshots or plot records a station wrote into the
// checkout): the station, installation and network folders point into it
// while the fixture lives, and back to what they were afterwards. Tests may
// change any file in it freely.
#include "Paths.h"

#include <QString>
#include <QTemporaryDir>

class TempInstall
{
public:
    // stationSample: the data/ subfolder used as the station folder, such as
    // "station" (stand-alone) or "classroom/student1".
    explicit TempInstall(const QString &stationSample = QStringLiteral("station"));
    ~TempInstall();
    TempInstall(const TempInstall &) = delete;
    TempInstall &operator=(const TempInstall &) = delete;

    QString root() const { return dir_.path(); }     // the copy of data/
    QString stationDir() const;
    QString installDir() const;
    QString networkDir() const;
    // Writes a station file (Latin-1, as given; include your own line ends).
    void writeStationFile(const QString &name, const QByteArray &content) const;
    void removeStationFile(const QString &name) const;

private:
    QTemporaryDir dir_;
    Paths::Folders previous_;
};
