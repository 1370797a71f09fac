// A classroom on loopback: a host and two student stations, each a process of
// its own (the station harness) with the sample classroom station files, talk
// over their real links. A student's valve command reaches the host's model,
// the valve's new position comes back to every student in the frames, the
// status string carries groups, run flags and units, and a student restarted
// in the middle of the exercise joins again.
#include "ClassroomPorts.h"
#include "Stale_Shared_Memory.h"
#include "TempInstall.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

#include <functional>
#include <memory>

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

// One station process, driven a line at a time.
class Station
{
public:
    Station(const TempInstall &install, const QString &sample, int offset)
    {
        m_args = {QStringLiteral("--station-dir"), install.root() + "/classroom/" + sample,
                  QStringLiteral("--install-dir"), install.root() + "/install",
                  QStringLiteral("--network-dir"), install.root() + "/network",
                  QStringLiteral("--model-library"), QStringLiteral(LNGSIM_MODEL_PATH),
                  QStringLiteral("--port-offset"), QString::number(offset),
                  QStringLiteral("--lifetime"), QStringLiteral("90"),
                  QStringLiteral("/NETWORKED")};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A key of its own, so that what a killed station leaves is known.
        static int count = 0;
        m_key = QStringLiteral("lngsim-classroom-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++count);
        env.insert(QStringLiteral("LNGSIM_SHARED_MEMORY_KEY"), m_key);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Station()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
        Remove_Stale_Shared_Memory(m_key);
    }

    // Starts the station; its first line names it.
    bool Start(int station)
    {
        m_process.start(QStringLiteral(LNGSIM_STATION_HARNESS), m_args);
        return m_process.waitForStarted(5000)
               && Next_Line(20000).startsWith(QStringLiteral("ready station %1").arg(station));
    }

    // Sends one command and returns its answer ("" after 10 s without one).
    QString Ask(const QString &command)
    {
        m_process.write((command + QLatin1Char('\n')).toLatin1());
        return Next_Line(10000);
    }

    // Asks again every 100 ms until the answer satisfies done, for at most ms.
    QString Ask_Until(const QString &command, const std::function<bool(const QString &)> &done,
                      int ms = 15000)
    {
        QDeadlineTimer deadline(ms);
        QString answer;
        do {
            answer = Ask(command);
            if (done(answer))
                return answer;
            m_process.waitForReadyRead(100);
        } while (!deadline.hasExpired() && m_process.state() == QProcess::Running);
        return answer;
    }

    bool Quit()
    {
        return Ask(QStringLiteral("quit")) == QLatin1String("bye")
               && m_process.waitForFinished(5000) && m_process.exitCode() == 0;
    }

private:
    QString Next_Line(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!m_process.canReadLine() && !deadline.hasExpired()
               && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200)));
        return m_process.canReadLine() ? QString::fromLatin1(m_process.readLine()).trimmed()
                                       : QString();
    }

    QStringList m_args;
    QString m_key;
    QProcess m_process;
};

// A field "name=value" of a state line.
QString Field(const QString &state, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=(\\S+)").arg(name));
    const QRegularExpressionMatch m = re.match(state);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The position in a "valve V P" answer, -1 for anything else.
int Position(const QString &answer)
{
    const QStringList w = answer.split(QLatin1Char(' '));
    return w.size() == 3 && w[0] == QLatin1String("valve") ? w[2].toInt() : -1;
}

bool Links_Up(const QString &state)
{
    return Field(state, "up") == QLatin1String("11") && Field(state, "down") == QLatin1String("111");
}

// Host: the three downlinks of stations 1 and 2.
QString Host_Downlinks(const QString &state) { return Field(state, "hosttx").left(6); }

} // namespace

TEST(Classroom, StudentCommandsFramesStatusAndARestartedStation)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Station host(install, "host", offset);
    ASSERT_TRUE(host.Start(0));
    auto student1 = std::make_unique<Station>(install, "student1", offset);
    auto student2 = std::make_unique<Station>(install, "student2", offset);
    ASSERT_TRUE(student1->Start(1));
    ASSERT_TRUE(student2->Start(2));

    // Both students' five links come up.
    auto up = [](const QString &s) { return Links_Up(s); };
    ASSERT_TRUE(Links_Up(student1->Ask_Until("state", up)));
    ASSERT_TRUE(Links_Up(student2->Ask_Until("state", up)));
    EXPECT_EQ(Host_Downlinks(host.Ask_Until("state", [](const QString &s) {
                  return Host_Downlinks(s) == QLatin1String("111111");
              })),
              QStringLiteral("111111"));

    // The instructor's tables: station 15 in group 4, metric units, Run.
    const QString closed = host.Ask("closed");
    const QStringList valve = closed.split(QLatin1Char(' '));
    ASSERT_EQ(valve.size(), 3) << closed.toStdString();
    ASSERT_GT(valve[1].toInt(), 0) << "no shut valve with an OPEN input";
    EXPECT_EQ(host.Ask("group 15 4"), QStringLiteral("ok group 15 4"));
    EXPECT_EQ(host.Ask("units si"), QStringLiteral("ok units si"));
    EXPECT_EQ(host.Ask("run"), QStringLiteral("ok run"));
    for (Station *s : {student1.get(), student2.get()}) {
        const QString state = s->Ask_Until("state", [](const QString &st) {
            return Field(st, "run") == QLatin1String("255") && Field(st, "si") == QLatin1String("1")
                   && Field(st, "groups").endsWith(QLatin1String(",4"));
        });
        EXPECT_EQ(Field(state, "run"), QStringLiteral("255")) << state.toStdString();
        EXPECT_EQ(Field(state, "si"), QStringLiteral("1")) << state.toStdString();
        EXPECT_EQ(Field(state, "groups"), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4"));
        EXPECT_EQ(Field(state, "model"), QStringLiteral("0")) << "a student runs no model";
    }

    // Student 1 opens the valve; the host's model moves it and every student
    // sees it move in the frames.
    const QString ask = QStringLiteral("valve ") + valve[1];
    EXPECT_EQ(Position(student1->Ask(ask)), 0);
    EXPECT_EQ(student1->Ask("press " + valve[2]), "ok press " + valve[2]);
    auto moving = [](const QString &a) { return Position(a) > 0; };
    EXPECT_GT(Position(host.Ask_Until(ask, moving)), 0) << "the command reached the host model";
    EXPECT_GT(Position(student1->Ask_Until(ask, moving)), 0);
    const int seen = Position(student2->Ask_Until(ask, moving));
    EXPECT_GT(seen, 0);

    // Student 2 leaves and comes back while the exercise runs.
    ASSERT_TRUE(student2->Quit());
    EXPECT_EQ(Host_Downlinks(host.Ask_Until("state", [](const QString &s) {
                  return Host_Downlinks(s) == QLatin1String("111000");
              })),
              QStringLiteral("111000"));
    student2 = std::make_unique<Station>(install, "student2", offset);
    ASSERT_TRUE(student2->Start(2));
    EXPECT_TRUE(Links_Up(student2->Ask_Until("state", up)));
    EXPECT_EQ(Field(student2->Ask_Until("state",
                                        [](const QString &s) {
                                            return Field(s, "run") == QLatin1String("255");
                                        }),
                    "run"),
              QStringLiteral("255"));
    EXPECT_GE(Position(student2->Ask_Until(ask, [seen](const QString &a) {
                  return Position(a) > seen;
              })),
              seen + 1)
        << "the restarted station follows the running plant";

    // Halt reaches both.
    EXPECT_EQ(host.Ask("halt"), QStringLiteral("ok halt"));
    for (Station *s : {student1.get(), student2.get()}) {
        EXPECT_EQ(Field(s->Ask_Until("state",
                                     [](const QString &st) {
                                         return Field(st, "run") == QLatin1String("0");
                                     }),
                        "run"),
                  QStringLiteral("0"));
    }
    EXPECT_TRUE(student1->Quit());
    EXPECT_TRUE(student2->Quit());
    EXPECT_TRUE(host.Quit());
}

TEST(Classroom, UnitsReachEveryStationAndTheOptionReachesTheGroupLeader)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Station host(install, "host", offset);
    ASSERT_TRUE(host.Start(0));
    Station student1(install, "student1", offset);
    Station student2(install, "student2", offset); // its Steam.ini shows SI pressures in MPa
    ASSERT_TRUE(student1.Start(1));
    ASSERT_TRUE(student2.Start(2));
    auto up = [](const QString &s) { return Links_Up(s); };
    ASSERT_TRUE(Links_Up(student1.Ask_Until("state", up)));
    ASSERT_TRUE(Links_Up(student2.Ask_Until("state", up)));

    // Every station starts imperial (no station file forces SI).
    EXPECT_EQ(Field(host.Ask("state"), "press"), "psi");
    auto units = [](Station &s, const char *si, const char *press) {
        const QString state = s.Ask_Until("state", [&](const QString &st) {
            return Field(st, "si") == QLatin1String(si)
                   && Field(st, "press") == QLatin1String(press);
        });
        EXPECT_EQ(Field(state, "si"), si) << state.toStdString();
        EXPECT_EQ(Field(state, "press"), press) << state.toStdString();
    };
    // "SI Units" on the host: each station applies its own pressure unit.
    EXPECT_EQ(host.Ask("units si"), "ok units si");
    units(host, "1", "Bar");
    units(student1, "1", "Bar");
    units(student2, "1", "MPa");
    // "Imperial Units": every student follows.
    EXPECT_EQ(host.Ask("units imp"), "ok units imp");
    units(student1, "0", "psi");
    units(student2, "0", "psi");

    // The instructor joins group 3, which station 1 leads: the condenser
    // option goes to station 1's model, and station 2 (group 0) keeps its own.
    EXPECT_EQ(host.Ask("group 1 3"), "ok group 1 3");
    EXPECT_EQ(host.Ask("group 0 3"), "ok group 0 3");
    const QString leading = student1.Ask_Until("state", [](const QString &s) {
        return Field(s, "model") == QLatin1String("1");
    });
    ASSERT_EQ(Field(leading, "model"), "1") << leading.toStdString();
    ASSERT_EQ(Field(host.Ask_Until("state",
                                   [](const QString &s) {
                                       return Field(s, "model") == QLatin1String("0");
                                   }),
                    "model"),
              "0");
    EXPECT_EQ(Field(student1.Ask("state"), "air"), "0");
    EXPECT_EQ(host.Ask("airejector on"), "ok airejector on");
    EXPECT_EQ(Field(student1.Ask_Until("state",
                                       [](const QString &s) {
                                           return Field(s, "air") == QLatin1String("255");
                                       }),
                    "air"),
              "255");
    EXPECT_EQ(Field(host.Ask("state"), "air"), "255");
    EXPECT_EQ(Field(student2.Ask("state"), "air"), "0");
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(host.Quit());
}
