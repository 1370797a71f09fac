// "scripts/setup.sh run" on a machine without a display, as a newcomer runs
// it: the station on a virtual screen of the script's own, ended from the
// terminal (Ctrl-C: SIGINT to the whole process group) or by a signal to the
// script alone. The station ends first, the orderly way, with its log kept,
// then the screen and its helpers; nothing is left and the script exits 0.
// The test uses the tree already built: the script's install step finds
// every package in place and its build step has nothing to do. Ctrl-C
// before the station starts, while the build runs, ends the script with 130.
#include "Lngsim_Process.h"
#include "TempInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The processes below pid, and their names.
QMap<int, QString> Descendants(int pid)
{
    QMap<int, int> parent;
    QMap<int, QString> name;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int p = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() < 2 || rest[0] == "Z")
            continue;
        parent[p] = rest[1].toInt();
        name[p] = QString::fromLatin1(line.mid(open + 1, close - open - 1));
    }
    QMap<int, QString> below;
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
            if ((it.value() == pid || below.contains(it.value())) && !below.contains(it.key())) {
                below[it.key()] = name[it.key()];
                grew = true;
            }
        }
    }
    return below;
}

bool Running(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

// Whether a process is still running once a signal sent to its group has
// had time to reach it: the script may end before its children do.
bool Left_Running(int pid)
{
    QDeadlineTimer ending(10000);
    while (Running(pid) && !ending.hasExpired())
        QThread::msleep(20);
    return Running(pid);
}

// The build this test runs from is the one the script would make: the same
// generator, build type and compiler launcher (else its build step would
// build it again).
bool Built_As_The_Script_Builds()
{
    QFile cache(QStringLiteral(LNGSIM_BUILD_DIR "/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = cache.readAll();
    return text.contains("CMAKE_GENERATOR:INTERNAL=Ninja\n")
           && text.contains("CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n")
           && text.contains("CMAKE_CXX_COMPILER_LAUNCHER:UNINITIALIZED=ccache\n");
}

struct Ending {
    const char *how;
    int signal;
    bool group; // the terminal's Ctrl-C: the script's whole process group
};

} // namespace

TEST(Setup_Run, WithoutADisplayASignalEndsTheStationThenItsScreenAndExitsZero)
{
    for (const char *tool : {"Xvfb", "openbox", "x11vnc", "setsid"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    if (!Built_As_The_Script_Builds())
        GTEST_SKIP() << "the build folder is not configured as scripts/setup.sh configures it";

    const Ending endings[] = {
        {"Ctrl-C", SIGINT, true},
        {"SIGINT to the script", SIGINT, false},
        {"SIGTERM to the script", SIGTERM, false},
    };
    // The exercise logs below root.
    const auto logs_in = [](const QString &root) {
        QStringList logs;
        for (QDirIterator it(root, {QStringLiteral("*.log")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            logs << it.next();
        return logs;
    };
    for (const Ending &e : endings) {
        SCOPED_TRACE(e.how);
        TempInstall install;
        // Judged: the log this run makes, whatever logs the data came with.
        const QStringList before = logs_in(install.root());
        Lngsim_Process station(install, QStringLiteral("station"));
        station.Launch_Through(QStringLiteral("bash"),
                               {QStringLiteral(LNGSIM_SOURCE_DIR "/scripts/setup.sh"),
                                QStringLiteral("run")});
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            station.Remove_Environment(QString::fromLatin1(name));
        station.Set_Environment(QStringLiteral("LNGSIM_BUILD_DIR"),
                                QStringLiteral(LNGSIM_BUILD_DIR));
        // A terminal's job: the script leads a process group of its own, and
        // takes SIGINT and SIGTERM as a terminal's shell gives them, whatever
        // this test was started with (a shell ignores SIGINT in what it puts
        // in the background, and a script cannot trap a signal ignored on
        // entry).
        station.Process().setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
        });
        ASSERT_TRUE(station.Start(240000))
            << station.Launcher_Output().join('\n').toStdString()
            << station.Standard_Error().toStdString();
        const int script = int(station.Process().processId());
        const QMap<int, QString> below = Descendants(script);
        for (const char *name : {"Xvfb", "openbox", "x11vnc", "lngsim"})
            EXPECT_TRUE(below.values().contains(QString::fromLatin1(name)))
                << name << " not among " << below.values().join(' ').toStdString();

        ::kill(e.group ? -script : script, e.signal);
        ASSERT_TRUE(station.Process().waitForFinished(30000));
        const QString said = station.Standard_Error();
        EXPECT_EQ(station.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(station.Process().exitCode(), 0) << said.toStdString();
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            EXPECT_FALSE(Left_Running(it.key())) << it.value().toStdString() << " left running";
        // The orderly end: the log closed and said, the screen there to the end.
        EXPECT_TRUE(said.contains(QLatin1String("has been closed"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("X11 connection"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("xcb"), Qt::CaseInsensitive))
            << said.toStdString();
        // No sound device here: the one box says so, not the sound libraries.
        EXPECT_FALSE(said.contains(QLatin1String("ALSA lib"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("AL lib"))) << said.toStdString();
        int logs = 0;
        for (const QString &path : logs_in(install.root())) {
            if (before.contains(path))
                continue;
            QFile log(path);
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_GT(log.size(), 0);
            ++logs;
        }
        EXPECT_EQ(logs, 1);
    }
}

// Ctrl-C while the build runs, before the banner: the script ends with exit
// code 130, whether the build tool is ended by the signal or, as ninja does,
// stops and ends with a code of its own; nothing of the build is left. The
// build step here is a stand-in for cmake on the PATH that runs until it is
// stopped, so that the Ctrl-C finds it running.
TEST(Setup_Run, CtrlCWhileTheBuildRunsEndsTheScriptWith130)
{
    if (!Built_As_The_Script_Builds())
        GTEST_SKIP() << "the build folder is not configured as scripts/setup.sh configures it";
    const struct {
        const char *how;
        const char *build; // the stand-in's body; it writes "building" first
    } cases[] = {
        {"the build ended by the signal", "exec sleep 600\n"},
        {"the build ending with a code of its own",
         "sleep 600 &\ntrap 'kill $!; exit 2' INT\nwait $!\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        QTemporaryDir bin;
        ASSERT_TRUE(bin.isValid());
        const QString marker = bin.filePath(QStringLiteral("building"));
        QFile stand_in(bin.filePath(QStringLiteral("cmake")));
        ASSERT_TRUE(stand_in.open(QIODevice::WriteOnly));
        stand_in.write("#!/bin/sh\necho building > \"" + marker.toLocal8Bit() + "\"\n" + c.build);
        stand_in.close();
        stand_in.setPermissions(stand_in.permissions() | QFileDevice::ExeOwner);

        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("LNGSIM_BUILD_DIR"), QStringLiteral(LNGSIM_BUILD_DIR));
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        script.setProcessEnvironment(env);
        script.setProcessChannelMode(QProcess::MergedChannels);
        // A terminal's job, as above.
        script.setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
        });
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(LNGSIM_SOURCE_DIR "/scripts/setup.sh"), QStringLiteral("run")});
        ASSERT_TRUE(script.waitForStarted());
        QDeadlineTimer building(Long_Wait_Ms);
        while (!QFile::exists(marker) && !building.hasExpired()
               && script.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(marker)) << script.readAll().toStdString();
        const int pid = int(script.processId());
        const QMap<int, QString> below = Descendants(pid);
        ::kill(-pid, SIGINT);
        ASSERT_TRUE(script.waitForFinished(30000));
        EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(script.exitCode(), 130) << script.readAll().toStdString();
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            EXPECT_FALSE(Left_Running(it.key())) << it.value().toStdString() << " left running";
    }
}
