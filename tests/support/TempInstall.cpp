#include "TempInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + "/" + QDir(from).relativeFilePath(src);
        if (QFileInfo(src).isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}
} // namespace

TempInstall::TempInstall(const QString &stationSample)
    : previous_(Paths::Current())
{
    copyTree(QStringLiteral(LNGSIM_SOURCE_DIR) + "/data", dir_.path());
    Paths::Folders f = previous_;
    f.stationDir = dir_.path() + "/" + stationSample;
    f.installDir = dir_.path() + "/install";
    f.networkDir = dir_.path() + "/network";
    Paths::Set_Folders(f);
}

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
