/*
 * Runs the station program as a child process and drives it from a test. Arguments and environment
 * are gathered first and take effect at the start; then commands go out one line at a time and
 * each answer comes back as one line, while errors collect in a file. The plant's state is read
 * separately, from the shared memory segment whose key the child was given. Waits are bounded by
 * time or by the number of model steps published. The classroom at the end starts a host and two
 * students on one port offset, sets them running and closes them with the host last.
 */
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"
#include "Stale_Shared_Memory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSharedMemory>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <cstring>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

// A key of its own for each station this test process starts, so that no two
// stations, and no two test runs, share a segment.
QString Next_Key()
{
    // The count separates stations within one process and the process id separates test runs:
    // process 4711 gets lngsim-e2e-4711-1, then lngsim-e2e-4711-2.
    static int count = 0;
    return QStringLiteral("lngsim-e2e-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
}

} // namespace

// Nothing is started here, so the environment, memory key and launcher can still be changed before
// Start, Launch or Run_To_End.
Lngsim_Process::Lngsim_Process(const TempInstall &install, const QString &stationSample,
                               const QStringList &extra, int portOffset)
    : m_key(Next_Key())
{
    m_args = {QStringLiteral("--station-dir"), install.root() + "/" + stationSample,
              QStringLiteral("--install-dir"), install.root() + "/install",
              QStringLiteral("--network-dir"), install.root() + "/network",
              QStringLiteral("--model-library"), QStringLiteral(LNGSIM_MODEL_PATH)};
    if (portOffset != 0)
        m_args << QStringLiteral("--port-offset") << QString::number(portOffset);
    m_args << extra;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The model's folders follow the station's options, not a program run
    // earlier in this test process (whose folders may be gone).
    for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"})
        env.remove(QString::fromLatin1(name));
    // The offscreen platform lets the station build its windows on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LNGSIM_TEST_DRIVER"), QStringLiteral("1"));
    env.insert(QStringLiteral("LNGSIM_SHARED_MEMORY_KEY"), m_key);
    m_process.setProcessEnvironment(env);
    // The file is made here, and kept (not held open) until this ends.
    if (m_stderrFile.open()) {
        m_stderrFile.close();
        // Appending keeps what an earlier start wrote, so the read position held by Standard_Error
        // stays valid if the program is started again.
        m_process.setStandardErrorFile(m_stderrFile.fileName(), QIODevice::Append);
    }
}

// The process must be gone before its segment is removed, hence the wait after the kill.
Lngsim_Process::~Lngsim_Process()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // A station that was killed leaves its segment and lock behind.
    Remove_Stale_Shared_Memory(m_key);
}

// The key held here and the one in the child's environment must change together, or Plant would
// attach to a segment the station does not use. Call it before the start; the destructor then
// cleans up under the new key.
void Lngsim_Process::Use_Memory_Key(const QString &key)
{
    m_key = key;
    Set_Environment(QStringLiteral("LNGSIM_SHARED_MEMORY_KEY"), m_key);
}

// QProcess hands out a copy of its environment, so the changed copy has to be set back. A process
// already running does not see the change.
void Lngsim_Process::Set_Environment(const QString &name, const QString &value)
{
    QProcessEnvironment env = m_process.processEnvironment();
    env.insert(name, value);
    m_process.setProcessEnvironment(env);
}

// Gives -1 when the process is not running or the line is not found. The kernel states the figure
// in kB, so "VmRSS: 204800 kB" becomes 200.
double Lngsim_Process::Resident_MB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Through a launcher, other lines may come before "accepted" and are kept in m_launcherOutput.
// Started directly, the very first line must be "accepted".
bool Lngsim_Process::Start(int ms)
{
    if (!m_launcher.isEmpty()) {
        m_process.start(m_launcher, m_launcherArgs + m_args);
        if (!m_process.waitForStarted(Long_Wait_Ms))
            return false;
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            // Passing the time left, not ms, makes the limit cover all the lines together.
            const QString line = Next_Line(int(deadline.remainingTime()));
            if (line == QLatin1String("accepted"))
                return true;
            // A null line alone may just be a timeout; only with the process gone is there nothing
            // more to wait for.
            if (line.isNull() && m_process.state() != QProcess::Running)
                return false;
            if (!line.isNull())
                m_launcherOutput << line;
        }
        return false;
    }
    return Launch() && Accepted(ms);
}

// Returns once the process exists, before it has said anything. Accepted must follow to learn
// whether the station came up.
bool Lngsim_Process::Launch()
{
    m_process.start(QStringLiteral(LNGSIM_PROGRAM), m_args);
    return m_process.waitForStarted(Long_Wait_Ms);
}

bool Lngsim_Process::Accepted(int ms)
{
    return Next_Line(ms) == QLatin1String("accepted");
}

// Gives the exit code, or -1 if the program did not start, did not end within ms, or crashed. One
// that overruns is left running for the destructor to kill.
int Lngsim_Process::Run_To_End(int ms)
{
    m_process.start(QStringLiteral(LNGSIM_PROGRAM), m_args);
    if (!m_process.waitForStarted(Long_Wait_Ms) || !m_process.waitForFinished(ms))
        return -1;
    Standard_Error();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// Reads only what was added since the last call and returns everything so far. After 120 bytes, a
// further 30 are read from position 120 and joined to the text kept in m_stderr.
QString Lngsim_Process::Standard_Error()
{
    QFile said(m_stderrFile.fileName());
    if (said.open(QIODevice::ReadOnly) && said.seek(m_stderrRead)) {
        const QByteArray more = said.readAll();
        m_stderrRead += more.size();
        m_stderr += QString::fromLocal8Bit(more);
    }
    return m_stderr;
}

// Returns a null string if no whole line came in time or the process ended without one. A line
// already buffered is returned even after the process has ended, because the buffer is looked at
// before the state.
QString Lngsim_Process::Next_Line(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!m_process.canReadLine() && !deadline.hasExpired()
           && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200)));
    Standard_Error();
    if (!m_process.canReadLine())
        return QString();
    QString line = QString::fromLatin1(m_process.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

// Answers are matched to commands by order alone, so each answer must be read before the next
// command goes out.
QString Lngsim_Process::Ask(const QString &command)
{
    m_process.write((command + QLatin1Char('\n')).toLatin1());
    return Next_Line(Long_Wait_Ms);
}

// Asks at least once, even with ms at 0, and returns the last answer whether or not it satisfied
// done, so the caller has to check it. A single Ask may itself wait Long_Wait_Ms, which can carry
// the call past ms.
QString Lngsim_Process::Ask_Until(const QString &command,
                                  const std::function<bool(const QString &)> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    QString answer;
    do {
        answer = Ask(command);
        if (done(answer))
            return answer;
        QThread::msleep(100);
    } while (!deadline.hasExpired() && m_process.state() == QProcess::Running);
    return answer;
}

QString Lngsim_Process::Ask_Until_Answer(const QString &command, const QString &expected, int ms)
{
    return Ask_Until(
        command, [&expected](const QString &a) { return a == expected; }, ms);
}

// Gives no value while there is no usable segment or nothing has been published, which a sequence
// of 0 marks. Callers that poll treat this as "not yet".
std::optional<Shared_Plant_Block> Lngsim_Process::Plant() const
{
    QSharedMemory segment(m_key);
    if (!segment.attach(QSharedMemory::ReadOnly))
        return std::nullopt;
    // A segment may be larger than was asked for, so only a smaller one is refused.
    if (segment.size() < qsizetype(sizeof(Shared_Plant_Block)) || !segment.lock())
        return std::nullopt;
    Shared_Plant_Block block;
    // The block is copied under the lock and examined afterwards, so the station is held up only
    // for the copy and the fields belong to one moment.
    std::memcpy(&block, segment.constData(), sizeof block);
    segment.unlock();
    if (std::memcmp(block.magic, "LNGPLANT", 8) != 0 || block.sequence == 0)
        return std::nullopt;
    return block;
}

// The limit is clock time, and the block is looked at least once. Use Plant_Within_Steps where the
// model's own progress should set the limit.
bool Lngsim_Process::Plant_Until(const std::function<bool(const Shared_Plant_Block &)> &done,
                                 int ms) const
{
    QDeadlineTimer deadline(ms);
    do {
        if (const auto block = Plant(); block && done(*block))
            return true;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

namespace {

// The model steps a station has published since it was made: over once
// `steps` have passed, or once none has come for Long_Wait_Ms.
class Step_Allowance
{
public:
    explicit Step_Allowance(uint32_t steps) : m_steps(steps), m_still(Long_Wait_Ms) {}
    bool Over(const std::optional<Shared_Plant_Block> &block)
    {
        if (block) {
            // Counting starts at the first block seen: with 10 steps allowed and 250 seen first,
            // the allowance is over at 260. The unsigned difference stays right if the sequence
            // wraps.
            if (!m_first)
                m_first = block->sequence;
            if (block->sequence - *m_first >= m_steps)
                return true;
            // Each new sequence restarts the standstill clock. Starting m_last at 0 makes the
            // first block count as new, since Plant does not return a block with sequence 0.
            if (block->sequence != m_last) {
                m_last = block->sequence;
                m_still.setRemainingTime(Long_Wait_Ms);
            }
        }
        // This is also reached without a block, so a station that never publishes still ends the
        // wait.
        return m_still.hasExpired();
    }

private:
    uint32_t m_steps;
    std::optional<uint32_t> m_first;
    uint32_t m_last = 0;
    QDeadlineTimer m_still;
};

} // namespace

// Counting steps instead of seconds lets a slow machine take longer without failing. The condition
// is tested before the allowance, so the block that uses it up can still succeed.
bool Lngsim_Process::Plant_Within_Steps(const std::function<bool(const Shared_Plant_Block &)> &done,
                                        uint32_t steps) const
{
    Step_Allowance allowance(steps);
    for (;;) {
        const auto block = Plant();
        if (block && done(*block))
            return true;
        if (allowance.Over(block))
            return false;
        QThread::msleep(50);
    }
}

QString Lngsim_Process::Ask_Within_Steps(const QString &command,
                                         const std::function<bool(const QString &)> &done,
                                         uint32_t steps)
{
    Step_Allowance allowance(steps);
    QString answer;
    for (;;) {
        // The block is read before the question, so when the allowance is over the answer was
        // given after those steps had passed.
        const auto block = Plant();
        answer = Ask(command);
        if (done(answer) || allowance.Over(block) || m_process.state() != QProcess::Running)
            return answer;
        QThread::msleep(100);
    }
}

// Succeeds only if the station says "bye" and then ends by itself with code 0. Without "bye" there
// is no wait for the end, and the process is left to the destructor.
bool Lngsim_Process::Quit()
{
    return Ask(QStringLiteral("quit")) == QLatin1String("bye")
           && m_process.waitForFinished(Long_Wait_Ms)
           && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void Lngsim_Process::Remove_Environment(const QString &name)
{
    QProcessEnvironment env = m_process.processEnvironment();
    env.remove(name);
    m_process.setProcessEnvironment(env);
}

// Only Start goes through the launcher. It receives its own arguments followed by the station's,
// but not the station program's path, so it has to know what to run.
void Lngsim_Process::Launch_Through(const QString &program, const QStringList &arguments)
{
    m_launcher = program;
    m_launcherArgs = arguments;
}

// An exit code means the program handled the signal and ended normally; -1 means the signal killed
// it or it did not end in time.
int Lngsim_Process::Terminate()
{
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(Long_Wait_Ms))
        return -1;
    Standard_Error();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

namespace {
const QStringList Networked = {QStringLiteral("/NETWORKED")};
}

// The offset is taken from ports, and the stations use both install and offset, so those members
// must be declared before the stations: C++ initialises in order of declaration. No process is
// started yet.
Lngsim_Classroom::Lngsim_Classroom()
    : install(QStringLiteral("classroom/host")),
      offset(ports.Offset()),
      host(install, QStringLiteral("classroom/host"), Networked, offset),
      student1(install, QStringLiteral("classroom/student1"), Networked, offset),
      student2(install, QStringLiteral("classroom/student2"), Networked, offset)
{
}

bool Lngsim_Classroom::Start_And_Run(
    const std::function<bool(const Shared_Plant_Block &)> &stepping)
{
    const struct {
        Lngsim_Process *station;
        const char *name;
    } stations[] = {{&host, "host"}, {&student1, "student 1"}, {&student2, "student 2"}};
    if (!ports.Claimed()) {
        m_failure = QStringLiteral("no free block of ports for the classroom");
        return false;
    }
    // Each Start waits for "accepted", so the host is up before the first student is launched.
    for (const auto &s : stations) {
        if (!s.station->Start()) {
            // What every station said so far: a student waits on the host.
            m_failure = QStringLiteral("%1 did not start").arg(QLatin1String(s.name));
            for (const auto &t : stations) {
                m_failure += QStringLiteral("\n--- %1 said:\n%2")
                                 .arg(QLatin1String(t.name), t.station->Standard_Error());
                // Stations after the one that failed were not started and have nothing to report.
                if (t.station == s.station)
                    break;
            }
            return false;
        }
    }
    // The instructor runs the exercise from the bar; every station follows.
    const QString run = QStringLiteral("click Menus_Instructor Menu_label %1")
                            .arg(int(Menus_Instructor::Run));
    const QString answer = host.Ask(run);
    // The station echoes a command it carried out behind "ok ", so the whole line is compared.
    if (answer != QStringLiteral("ok ") + run) {
        m_failure = QStringLiteral("the host answered Run with \"%1\"").arg(answer);
        return false;
    }
    for (const auto &s : stations) {
        if (!s.station->Plant_Until(stepping)) {
            m_failure = QStringLiteral("%1 does not run with the host").arg(QLatin1String(s.name));
            return false;
        }
    }
    return true;
}

bool Lngsim_Classroom::Quit_All()
{
    // A single & makes both students quit even if one fails, where && would skip the other. The
    // host's Quit stands first in the next line for the same reason.
    const bool students = student2.Quit() & student1.Quit();
    return host.Quit() && students;
}
