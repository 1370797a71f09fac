#pragma once
// The files of a data/ folder that the project ships, relative to it: what a
// test or a benchmark copies, so that it starts from the shipped data
// whatever runs, classrooms, snapshots and prints the checkout has seen.
//
// In a git checkout they are the files git tracks there, as they stand in
// the working tree (a change to a shipped file is tested before it is
// committed). Where git has none (a source tarball, or git missing), they
// are every file less what a station writes there, by Written_By_A_Station:
// the same files that .gitignore keeps out of git.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <map>

enum class Shipped_From { Git, Rules };

// What a station writes below data/ (paths relative to it, '/' between
// folders): its exercise logs, alarm log, prints and plot records, snapshots
// and the working snapshot list, the network folder's shared files, the
// virtual valves' texts. The kept-folder markers and the LNG plant's cold
// state are shipped. Folder names are matched without regard to case, as the
// station matches them.
inline bool Written_By_A_Station(const QString &relative)
{
    static const QRegularExpression shipped(
        QStringLiteral("(^|/)\\.gitkeep$|^(install|network)/Snapshots/LNG_SNAP_30\\.txt$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression written(
        QStringLiteral("^install/(Logs|Plots|Snapshots)/|^network/"
                       "|^install/text/(VirtualValveText\\.dat|LNG_SNAP_)"),
        QRegularExpression::CaseInsensitiveOption);
    return written.match(relative).hasMatch() && !shipped.match(relative).hasMatch();
}

// Every file below dataDir that no station wrote.
inline QStringList Shipped_Data_Files_By_Rules(const QString &dataDir)
{
    QStringList files;
    const QDir root(dataDir);
    QDirIterator it(dataDir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (!Written_By_A_Station(relative))
            files << relative;
    }
    files.sort();
    return files;
}

// The files git tracks below dataDir; empty when git cannot say (no git, not
// a checkout, or a folder git does not track).
inline QStringList Tracked_Data_Files(const QString &dataDir)
{
    QProcess git;
    git.setWorkingDirectory(dataDir);
    // The folder's own repository, whatever git a caller (a hook, say) is in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE"})
        environment.remove(QString::fromLatin1(name));
    git.setProcessEnvironment(environment);
    git.start(QStringLiteral("git"), {QStringLiteral("ls-files"), QStringLiteral("-z"),
                                      QStringLiteral("--"), QStringLiteral(".")});
    if (!git.waitForFinished(60000) || git.exitStatus() != QProcess::NormalExit
        || git.exitCode() != 0)
        return {};
    QStringList files;
    for (const QByteArray &name : git.readAllStandardOutput().split('\0')) {
        // A tracked file deleted from the working tree is not there to copy.
        if (!name.isEmpty() && QFileInfo::exists(dataDir + QLatin1Char('/') + QFile::decodeName(name)))
            files << QFile::decodeName(name);
    }
    files.sort();
    return files;
}

// The shipped files of dataDir (asked of git once a folder in a process).
inline QStringList Shipped_Data_Files(const QString &dataDir, Shipped_From *from = nullptr)
{
    static std::map<QString, std::pair<QStringList, Shipped_From>> known;
    auto it = known.find(dataDir);
    if (it == known.end()) {
        QStringList files = Tracked_Data_Files(dataDir);
        const Shipped_From way = files.isEmpty() ? Shipped_From::Rules : Shipped_From::Git;
        if (way == Shipped_From::Rules)
            files = Shipped_Data_Files_By_Rules(dataDir);
        it = known.emplace(dataDir, std::make_pair(files, way)).first;
    }
    if (from)
        *from = it->second.second;
    return it->second.first;
}

// Copies the shipped files of dataDir into to, keeping their folders (the
// empty ones a station writes into are kept by their markers).
inline void Copy_Shipped_Data(const QString &dataDir, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &relative : Shipped_Data_Files(dataDir)) {
        const QString dst = to + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(dataDir + QLatin1Char('/') + relative, dst);
    }
}

// The data folder the tests copy: the checkout's data/, or LNGSIM_TEST_DATA
// when set (a used station's copy, say).
inline QString Test_Data_Source()
{
    const QString set = qEnvironmentVariable("LNGSIM_TEST_DATA");
    return set.isEmpty() ? QStringLiteral(LNGSIM_SOURCE_DIR "/data") : set;
}
