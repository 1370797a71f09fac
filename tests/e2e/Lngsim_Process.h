#pragma once
// The real program as a subprocess: build/bin/lngsim with the stand-in model,
// offscreen, driven through its test driver (LNGSIM_TEST_DRIVER=1, see
// app/Program_Driver.h) a command line at a time, and watched through its
// shared-memory exchange, the plant state it publishes for other programs.
//
//   Lngsim_Process host(install, "classroom/host", {"/NETWORKED"}, offset);
//   ASSERT_TRUE(host.Start());                 // up to "accepted"
//   host.Ask("click Menus_Instructor Menu_label 26");
//   host.Plant_Until([](const Shared_Plant_Block &b) { return ...; });
//
// A classroom of three such stations, running, in one call:
//
//   Lngsim_Classroom classroom;
//   ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure();
//   classroom.student1.Ask("pump 42");
#include "ClassroomPorts.h"
#include "SharedMemory.h"
#include "TempInstall.h"
#include "Waits.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>
#include <optional>

class Lngsim_Process
{
public:
    // stationSample: the data/ folder (in the installation copy) used as the
    // station folder; extra: switches and options; portOffset: --port-offset.
    Lngsim_Process(const TempInstall &install, const QString &stationSample,
                   const QStringList &extra = {}, int portOffset = 0);
    // A station still running is killed; what shared memory it left (its
    // segment and lock, when it was killed) is removed.
    ~Lngsim_Process();
    Lngsim_Process(const Lngsim_Process &) = delete;
    Lngsim_Process &operator=(const Lngsim_Process &) = delete;

    // Sets a variable of the program's environment (before Start): the
    // platform, say, where the offscreen default of 800x600 will not do.
    void Set_Environment(const QString &name, const QString &value);
    void Remove_Environment(const QString &name);
    // Starts the station through a launcher (a script that runs the program
    // with the arguments it is given): program, its own arguments, then the
    // station's. What the launcher says on standard output before the
    // driver's first line is kept apart (Launcher_Output).
    void Launch_Through(const QString &program, const QStringList &arguments);
    QStringList Launcher_Output() const { return m_launcherOutput; }

    // Starts the program and waits until its driver has accepted the
    // start-up window (a student station: once its links are in).
    bool Start(int ms = 60000);
    // The same in two steps, for a test that acts while the program starts:
    // Launch starts the program, Accepted waits for its Accept.
    bool Launch();
    bool Accepted(int ms = 60000);
    // Starts the program and waits for it to end by itself; its exit code,
    // or -1 when it did not end within ms.
    int Run_To_End(int ms = Long_Wait_Ms);

    // One command and its answer ("" when none comes within Long_Wait_Ms).
    QString Ask(const QString &command);
    // Asks again every 100 ms until done(answer) holds, for at most ms.
    QString Ask_Until(const QString &command, const std::function<bool(const QString &)> &done,
                      int ms = Long_Wait_Ms);
    // Asks again until the answer is expected; the last answer.
    QString Ask_Until_Answer(const QString &command, const QString &expected,
                             int ms = Long_Wait_Ms);

    // The plant state the station publishes; nothing before its first write.
    std::optional<Shared_Plant_Block> Plant() const;
    // Waits until the published state satisfies done, for at most ms.
    bool Plant_Until(const std::function<bool(const Shared_Plant_Block &)> &done,
                     int ms = Long_Wait_Ms) const;
    // Waits until the published state satisfies done within the plant's next
    // steps model steps, however slowly a busy machine lets them come: false
    // once they have passed without it, or when no step comes for
    // Long_Wait_Ms (the station stands).
    bool Plant_Within_Steps(const std::function<bool(const Shared_Plant_Block &)> &done,
                            uint32_t steps) const;
    // Asks again every 100 ms until done(answer) holds, as long as the
    // plant's next steps model steps last (as Plant_Within_Steps); the last
    // answer.
    QString Ask_Within_Steps(const QString &command,
                             const std::function<bool(const QString &)> &done, uint32_t steps);

    // "quit" (ends as Exit does); true when the program ended with code 0.
    bool Quit();
    // Sends SIGTERM; the exit code once ended, -1 when it did not end within
    // Long_Wait_Ms or died of the signal.
    int Terminate();

    // Everything the program wrote on standard error so far. It goes to a
    // file, not a pipe: a station that says much (a note for each of
    // thousands of connections it closes) never waits on a test that reads
    // it only now and then, as it would once a pipe's 64 KB were full.
    QString Standard_Error();
    // The program's resident size now, in megabytes (-1 when not running).
    double Resident_MB() const;
    QProcess &Process() { return m_process; }
    // The key of the station's shared-memory exchange; another one for a
    // station not started yet.
    QString Memory_Key() const { return m_key; }
    void Use_Memory_Key(const QString &key);

private:
    QString Next_Line(int ms);

    QStringList m_args;
    QString m_launcher;
    QStringList m_launcherArgs;
    QStringList m_launcherOutput;
    QString m_key;
    QProcess m_process;
    QTemporaryFile m_stderrFile; // what the program writes on standard error, every run of it
    qint64 m_stderrRead = 0;     // how much of it m_stderr holds
    QString m_stderr;
};

// A classroom on loopback: the host (station 0) and students 1 and 2 of the
// sample classroom station files, each an lngsim process of its own,
// networked at a port offset of its own (Free_Ports, ClassroomPorts.h).
class Lngsim_Classroom
{
public:
    Lngsim_Classroom();

    // Starts the host, then the students (a student accepts once the host's
    // links to it are in), runs the exercise from the host's instructor bar
    // and waits until every station's published plant satisfies stepping.
    // False at the first step that fails; Failure() says which.
    bool Start_And_Run(const std::function<bool(const Shared_Plant_Block &)> &stepping);
    QString Failure() const { return m_failure; }
    // Quits the students, then the host; true when all three ended with 0.
    bool Quit_All();

    TempInstall install;
    // The classroom's ports, its own while it lives (its stations end first).
    const Free_Ports ports;
    const int offset;
    Lngsim_Process host;
    Lngsim_Process student1;
    Lngsim_Process student2;

private:
    QString m_failure;
};

// Character n (1-based, as State_String counts) of a published state string.
inline char State_Char_Of(const Shared_Plant_Block &b, int n)
{
    return n >= 1 && n <= int(sizeof b.State_String) ? b.State_String[n - 1] : '\0';
}
