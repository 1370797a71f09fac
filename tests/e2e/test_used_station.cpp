// A station a user has run neither shows in git nor breaks the suite. A used
// station's files are made, by the station's own code where it is cheap, in a
// scratch checkout: the checkout's shipped data/ and its .gitignore committed
// in a repository of its own, so that the user's own logs, snapshots and
// snapshot list are never touched, nor a station the user runs meanwhile.
// Then git must see nothing new there, and the suite's fixtures that read
// data/ (their own test programs, pointed at it by LNGSIM_TEST_DATA) must
// pass over it: with the shipped files taken from git, and from a copy
// without git (a source tarball) by the rules of Shipped_Data.h.
#include "AlarmLog.h"
#include "ExerciseLog.h"
#include "GraphFrm.h"
#include "LNGSnapshot.h"
#include "Menus_form.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "PlantTables.h"
#include "ScreenPrint.h"
#include "SnapInfoFile.h"
#include "StationState.h"
#include "Trend_Windows.h"

#include "RecordingMessageBox.h"
#include "Shipped_Data.h"
#include "Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ran {
    int code = -1;
    QString output;
};

Ran Run_Program(const QString &program, const QStringList &arguments,
                const QString &folder = QString(),
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                int ms = 60000)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    Ran ran;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        ran.output = QString::fromLocal8Bit(p.readAll()) + "\n(did not end in time)";
        return ran;
    }
    ran.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    ran.output = QString::fromLocal8Bit(p.readAll());
    return ran;
}

// git in folder's own repository, whatever the user's settings sign or hook.
Ran Git(const QString &folder, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE"})
        environment.remove(QString::fromLatin1(name));
    const QStringList settings = {"-c", "user.name=Used station",
                                  "-c", "user.email=station@example.invalid",
                                  "-c", "commit.gpgsign=false", "-c", "core.hooksPath=/dev/null"};
    return Run_Program(QStringLiteral("git"), settings + arguments, folder, environment);
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a day at the station leaves in data: folders station, install and
// network below data, stand-alone and then networked. The files made,
// relative to data.
QStringList Use_Station(const QString &data)
{
    const Paths::Folders previous = Paths::Current();
    Paths::Folders folders = previous;
    folders.stationDir = data + "/station";
    folders.installDir = data + "/install";
    folders.networkDir = data + "/network";
    Paths::Set_Folders(folders);
    RecordingMessageBox boxes;
    QStringList made;
    const auto note = [&](const QString &path) { made << QDir(data).relativeFilePath(path); };

    // The sample stations' instructor station, stand-alone and then the
    // classroom's host.
    Instructor_PC = -1;
    for (const int16_t networked : {int16_t(0), int16_t(-1)}) {
        Networked = networked;
        // The exercise log, as Accept opens it and Exit closes it.
        Reset_Exercise_Log();
        Open_Session_Log();
        Write_Log_Line(QStringLiteral("Pump started"), Log_Student_Action);
        note(Log_Path + Log_File_Name);
        Close_Session_Log();
        // A snapshot taken into slot 5: its record in the station's list
        // (the shipped one copied at the start), the LNG plant's file and the
        // plant model's.
        Provide_Snap_Info_File();
        Snap_Info_Error error;
        Write_Snap_Record(5, Saved_Snap_Record({"5", "Smith", "Class", "Course", "At sea"},
                                               QDateTime::currentDateTime()),
                          &error);
        note(Snapshot_Info_File());
        Take_LNG_Snap(5);
        note(LNG_Snap_File(5));
        Write(Snapshot_Folder() + "/SNAP_05.dat", "snapshot of the plant model");
        note(Snapshot_Folder() + "/SNAP_05.dat");
    }
    Networked = 0;

    // Written by every start and by the alarm window.
    Write(Virtual_Valve_Text_File(), QByteArray(64, '\0'));
    note(Virtual_Valve_Text_File());
    Clear_Alarm_Log_File();
    note(Alarm_Log_File());

    // A plot recorded into today's folder.
    Register_Framework_Windows();
    Register_Trend_Windows();
    if (auto *g = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")))) {
        g->Title_Text->setText(QStringLiteral("Watch"));
        g->Record_History();
        const QString day = g->Plots_Folder + "/" + GraphFrm::Medium_Date(QDate::currentDate());
        for (const QString &f : QDir(day).entryList(QDir::Files))
            note(day + "/" + f);
    }
    Unload_Every_Window();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Two screen prints without a printer.
    const auto saved = Printer_Installed();
    Printer_Installed() = [] { return false; };
    for (int i = 0; i < 2; ++i) {
        Print_Document(QStringLiteral("screen"), QStringLiteral("Screen"), std::nullopt,
                       [](QPrinter &printer) {
                           QPainter painter(&printer);
                           painter.drawText(100, 100, QStringLiteral("HALT"));
                           return true;
                       });
    }
    Printer_Installed() = saved;
    const QString plots = Paths::Install_File(QStringLiteral("Plots"));
    for (const QString &f : QDir(plots).entryList({QStringLiteral("Screen_*.pdf")}, QDir::Files))
        note(plots + "/" + f);

    Reset_Exercise_Log();
    Instructor_PC = 0;
    Paths::Set_Folders(previous);
    made.sort();
    return made;
}

// A suite's fixtures, as their own test program.
struct Fixtures {
    QString program;
    const char *filter;
    bool withoutGit; // also over the copy without git
};

} // namespace

TEST(Used_Station, GitSeesNothingNewAndTheFixturesStartFromTheShippedData)
{
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        GTEST_SKIP() << "git is not installed";
    const QString source = QStringLiteral(LNGSIM_SOURCE_DIR);
    const QStringList shipped = Shipped_Data_Files(source + "/data");
    ASSERT_FALSE(shipped.isEmpty());
    // What git says of the checkout's own data/ (nothing, when not a checkout).
    const QString checkoutStatus = Git(source, {"status", "--porcelain", "--", "data"}).output;

    QTemporaryDir scratch;
    const QString data = scratch.path() + "/data";
    Copy_Shipped_Data(source + "/data", data);
    ASSERT_TRUE(QFile::copy(source + "/.gitignore", scratch.path() + "/.gitignore"));
    for (const QStringList &step : {QStringList{"init", "-q"}, QStringList{"add", "-A"},
                                    QStringList{"commit", "-q", "-m", "As shipped"}}) {
        const Ran ran = Git(scratch.path(), step);
        ASSERT_EQ(ran.code, 0) << step.join(' ').toStdString() << ": " << ran.output.toStdString();
    }

    const QStringList made = Use_Station(data);
    for (const char *kind : {"install/Logs/L", "network/logs/L", "install/Logs/Alarm_Log.txt",
                             "install/Snapshots/Slow_Comb_Snap_Info.dat",
                             "network/Snapshots/Slow_Comb_Snap_Info.dat",
                             "install/Snapshots/LNG_SNAP_05.txt", "network/Snapshots/SNAP_05.dat",
                             "install/Plots/Screen_", "install/text/VirtualValveText.dat"})
        EXPECT_FALSE(made.filter(QString::fromLatin1(kind)).isEmpty()) << kind;
    EXPECT_EQ(made.filter(QRegularExpression("^install/Plots/Screen_.*\\.pdf$")).size(), 2);
    EXPECT_EQ(made.filter(QRegularExpression("^install/Plots/[^/]+/Watch ")).size(), 1)
        << made.join(' ').toStdString();
    for (const QString &f : made)
        EXPECT_TRUE(QFile::exists(data + "/" + f)) << f.toStdString();

    // Git: nothing new, each file the station made held out.
    const Ran status = Git(scratch.path(), {"status", "--porcelain", "--untracked-files=all"});
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.output, QString()) << status.output.toStdString();
    const QStringList ignored = Git(scratch.path(), {"status", "--porcelain", "-z", "--ignored",
                                                     "--untracked-files=all"})
                                    .output.split(QLatin1Char('\0'));
    for (const QString &f : made)
        EXPECT_TRUE(ignored.contains("!! data/" + f)) << f.toStdString();

    // The shipped files of the used data: from git, and by the rules in a
    // copy without git.
    QTemporaryDir plain;
    for (const QString &f : made + shipped) {
        QDir().mkpath(QFileInfo(plain.path() + "/data/" + f).absolutePath());
        QFile::copy(data + "/" + f, plain.path() + "/data/" + f);
    }
    Shipped_From from = Shipped_From::Git;
    EXPECT_EQ(Shipped_Data_Files(plain.path() + "/data", &from), shipped);
    EXPECT_EQ(from, Shipped_From::Rules);
    EXPECT_EQ(Shipped_Data_Files(data, &from), shipped);
    EXPECT_EQ(from, Shipped_From::Git);

    // The fixtures that read data/ over the used station: the three that a
    // used checkout broke, and the snapshot list's own.
    const Fixtures fixtures[] = {
        {QCoreApplication::applicationFilePath(), "Setup_Run.*", false},
        {LNGSIM_TEST_PROGRAM_STATION, "ExitDialogs.*", true},
        {LNGSIM_TEST_PROGRAM_TRENDS, "PlotHistory.*", true},
        {LNGSIM_TEST_PROGRAM_INSTRUCTOR, "SnapInfoFile.*:SnapDialog.*", true},
    };
    for (const Fixtures &f : fixtures) {
        for (const QString &over : {data, plain.path() + "/data"}) {
            if (over != data && !f.withoutGit)
                continue;
            SCOPED_TRACE(std::string(f.filter) + " over " + over.toStdString());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LNGSIM_TEST_DATA"), over);
            const Ran ran = Run_Program(f.program,
                                        {QStringLiteral("--gtest_filter=") + f.filter}, source,
                                        environment, 600000);
            EXPECT_EQ(ran.code, 0) << ran.output.right(6000).toStdString();
            EXPECT_FALSE(ran.output.contains("0 tests from 0 test suites ran")) << f.filter;
        }
    }

    // Neither the scratch checkout nor the real one holds anything new.
    EXPECT_EQ(Git(scratch.path(), {"status", "--porcelain", "--untracked-files=all"}).output,
              QString());
    EXPECT_EQ(Git(source, {"status", "--porcelain", "--", "data"}).output, checkoutStatus);
}
