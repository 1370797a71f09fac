/*
 * Holds the current folder set and turns Windows-style relative names into paths on a
 * case-sensitive file system. The set is created from the defaults on first use and replaced whole
 * by Configure or Set_Folders; the three file functions read it at each call, so a path obtained
 * earlier does not follow a later change. Configure applies the same four options that
 * Station_Arguments strips, so their two lists must stay in step.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef LNGSIM_DEFAULT_DATA_DIR
#define LNGSIM_DEFAULT_DATA_DIR ""
#endif

namespace Paths {
namespace {

Folders defaults()
{
    const QString data = Default_Data_Dir();
    Folders f;
    f.stationDir = data + "/station";
    f.installDir = data + "/install";
    f.networkDir = data + "/network";
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QString();
    // Without an application object the program folder is unknown and the bare name remains, which
    // Open_Model_Library then takes relative to the working directory.
    f.modelLibrary = appDir.isEmpty() ? QString("liblngmodel.so") : appDir + "/liblngmodel.so";
    return f;
}

Folders &current()
{
    // Evaluated once: if the first use comes before the application object exists, a data folder
    // beside the program goes unnoticed until Configure builds the defaults again.
    static Folders f = defaults();
    return f;
}

QString optionValue(const QStringList &args, int &i, const QString &name)
{
    const QString &a = args.at(i);
    const QString prefix = "--" + name;
    // The separate form consumes the next argument by advancing the caller's index. An option that
    // stands last has no value and yields an empty string, the same as no match.
    if (a.compare(prefix, Qt::CaseInsensitive) == 0 && i + 1 < args.size())
        return args.at(++i);
    if (a.startsWith(prefix + "=", Qt::CaseInsensitive))
        return a.mid(prefix.size() + 1);
    return QString();
}

} // namespace

QString Default_Data_Dir()
{
    // A data folder next to the program wins (an installed copy); otherwise the
    // checkout's own data/ folder that the build was made from.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + "/data";
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return QString::fromUtf8(LNGSIM_DEFAULT_DATA_DIR);
}

void Configure(const QStringList &arguments)
{
    // Starts from the defaults, not from the current set, so folders set earlier are dropped. A
    // repeated option takes its last non-empty value.
    Folders f = defaults();
    for (int i = 1; i < arguments.size(); ++i) {
        QString v;
        if (!(v = optionValue(arguments, i, "station-dir")).isEmpty())
            f.stationDir = v;
        else if (!(v = optionValue(arguments, i, "install-dir")).isEmpty())
            f.installDir = v;
        else if (!(v = optionValue(arguments, i, "network-dir")).isEmpty())
            f.networkDir = v;
        else if (!(v = optionValue(arguments, i, "model-library")).isEmpty())
            f.modelLibrary = v;
    }
    current() = f;
}

// For the command line "prog --install-dir /nolng /NETWORKED" only /NETWORKED is returned.
QStringList Station_Arguments(const QStringList &arguments)
{
    static const char *const options[] = {"station-dir", "install-dir", "network-dir",
                                          "model-library"};
    QStringList rest;
    for (int i = 1; i < arguments.size(); ++i) {
        bool folderOption = false;
        for (const char *o : options) {
            const QString name = QStringLiteral("--") + QLatin1String(o);
            const QString &a = arguments.at(i);
            if (a.compare(name, Qt::CaseInsensitive) == 0) {
                ++i; // its value follows
                folderOption = true;
            } else if (a.startsWith(name + "=", Qt::CaseInsensitive)) {
                folderOption = true;
            }
            // Leaving at once matters after the index has moved: another pass would test the value
            // as an option, or read past the end when the option stood last.
            if (folderOption)
                break;
        }
        if (!folderOption)
            rest << arguments.at(i);
    }
    return rest;
}

void Set_Folders(const Folders &folders) { current() = folders; }

const Folders &Current() { return current(); }

QString Resolve(const QString &base, const QString &relative)
{
    QString rel = relative;
    rel.replace('\\', '/');
    // Empty parts are dropped, so a leading separator does not make the name absolute.
    const QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    QString path = base;
    bool exists = QFileInfo(base).isDir();
    for (const QString &part : parts) {
        QString match = part;
        // The exact spelling, when it is there, wins over a case variant:
        // one look at it, not a listing of the folder.
        if (exists && QFileInfo::exists(path + QLatin1Char('/') + part)) {
            path += QLatin1Char('/') + part;
            continue;
        }
        if (exists) {
            const QStringList entries = QDir(path).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            // Becomes true again only when an entry matches. Once a component is absent, the rest
            // are appended as given without looking at the disk.
            exists = false;
            for (const QString &e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    exists = true;
                    if (e == part)
                        break; // an exact spelling wins over a case variant
                }
            }
        }
        path += "/" + match;
    }
    return path;
}

QString Station_File(const QString &name) { return Resolve(current().stationDir, name); }
QString Install_File(const QString &relative) { return Resolve(current().installDir, relative); }
QString Network_File(const QString &relative) { return Resolve(current().networkDir, relative); }

} // namespace Paths
