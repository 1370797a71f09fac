// A classroom of the real program on loopback: the lngsim binary as the host
// (station 0) and as students 1 and 2, each a process of its own with the
// sample classroom station files, driven through the test driver and watched
// through the plant state each publishes. A student's push button reaches the
// host's model, and the frames bring the change to the other student: pump
// 42 from its pop-up, main LO pump No 2 from the lube-oil panel's symbol,
// valve 575 from the fire main panel.
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"
#include "Process_Use.h"
#include "Stale_Shared_Memory.h"
#include "Tcp_Flood.h"
#include "Waits.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Pump_42_State = 250 + 42; // its State_String character
constexpr int LO_Pump_2_State = 250 + 19;

bool Running(const Shared_Plant_Block &b) { return State_Char_Of(b, Pump_42_State) == '3'; }

// The time the main thread of process pid has run, in ms (-1 when unknown).
qint64 Main_Thread_Ran_Ms(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the name: state first, then user and system time 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

} // namespace

TEST(ClassroomProgram, AStudentsPushButtonRunsTheHostsPlantAndReachesTheOtherStudent)
{
    // The instructor runs the exercise from the bar; every station follows.
    // A station publishes its plant on its running ticks from the fifth, the
    // first of which initialises the model (the start-up's exercise reset):
    // a press before it would be lost, as it is for a trainee.
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3 && !Running(b); };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    // Student 1 opens pump 42's pop-up and presses START.
    EXPECT_EQ(student1.Ask(QStringLiteral("pump 42")), QStringLiteral("ok pump 42"));
    EXPECT_EQ(student1.Ask(QStringLiteral("text Pump_Control DI_Text_label")),
              QStringLiteral("text  Ballast Pump # 2"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));

    EXPECT_TRUE(host.Plant_Until(Running)) << "the command reached the host's model";
    EXPECT_TRUE(student2.Plant_Until(Running)) << "the frames brought it to student 2";
    EXPECT_TRUE(student1.Plant_Until(Running));

    // Student 1 opens "LO + Purifier" from its menu and starts main LO pump
    // No 2 (19, on standby at sea) from the panel's symbol.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 48")),
              QStringLiteral("ok click Menus_form Menu_label 48"));
    EXPECT_EQ(student1.Ask(QStringLiteral("shown Lube_Oil_and_Purifier")),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Lube_Oil_and_Purifier Pump1 1")),
              QStringLiteral("ok click Lube_Oil_and_Purifier Pump1 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));
    auto pump19Runs = [](const Shared_Plant_Block &b) {
        return State_Char_Of(b, LO_Pump_2_State) == '3';
    };
    EXPECT_TRUE(host.Plant_Until(pump19Runs)) << "pump 19 runs in the host's model";
    EXPECT_TRUE(student2.Plant_Until(pump19Runs)) << "and on student 2";

    // Student 1 opens "Fire Main" from its menu and OPENs valve 575 (shut at
    // sea) from its pop-up: its status code rises in every plant.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 2")),
              QStringLiteral("ok click Menus_form Menu_label 2"));
    EXPECT_EQ(student1.Ask_Until(QStringLiteral("shown Fire_Main"),
                                 [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Fire_Main valve 575")),
              QStringLiteral("ok click Fire_Main valve 575"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control Right_arrow")),
              QStringLiteral("ok click Valve_Control Right_arrow -1"));
    auto valve575Opens = [](const Shared_Plant_Block &b) { return b.Status_Code[575 - 1] > 0; };
    EXPECT_TRUE(host.Plant_Until(valve575Opens)) << "valve 575 opens in the host's model";
    EXPECT_TRUE(student2.Plant_Until(valve575Opens)) << "and on student 2";

    // Student 1 opens the DFT dump by-pass from the distiller panel and ramps
    // it open: its potentiometer reaches the host's model, which opens the
    // by-pass (R 455) for the whole class.
    EXPECT_EQ(student1.Ask(QStringLiteral("click Menus_form Menu_label 1")),
              QStringLiteral("ok click Menus_form Menu_label 1"));
    EXPECT_EQ(student1.Ask_Until(QStringLiteral("shown Distil"),
                                 [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Distil valve 21")),
              QStringLiteral("ok click Distil valve 21"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control_POTS Right_arrow")),
              QStringLiteral("ok click Valve_Control_POTS Right_arrow -1"));
    auto bypassOpen = [](const Shared_Plant_Block &b) { return b.STEAM_reals[455] > 0; };
    EXPECT_TRUE(host.Plant_Until(bypassOpen)) << "the by-pass opens in the host's plant";
    EXPECT_TRUE(student2.Plant_Until(bypassOpen)) << "and reaches student 2";
    EXPECT_EQ(student1.Ask(QStringLiteral("click Valve_Control_POTS STOP_label")),
              QStringLiteral("ok click Valve_Control_POTS STOP_label -1"));

    EXPECT_TRUE(classroom.Quit_All());
}

// A student's Transfer Request on the engine-room telegraph sets the pending
// request (VRX_logicals 94) in the host's model and in the other student's copy.
TEST(ClassroomProgram, AStudentsTransferRequestReachesTheHostAndTheOtherStudent)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    auto pending = [](const Shared_Plant_Block &b) { return b.VRX_logicals[94 - 1] != 0; };
    const auto before = classroom.host.Plant();
    ASSERT_TRUE(before.has_value());
    ASSERT_FALSE(pending(*before));
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("click Menus_form Menu_label 22")),
              QStringLiteral("ok click Menus_form Menu_label 22"));
    EXPECT_EQ(classroom.student1.Ask_Until(QStringLiteral("shown Frm_EOT_MECD"),
                                           [](const QString &a) { return a == "shown 1"; }),
              QStringLiteral("shown 1"));
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("click Frm_EOT_MECD Transfer_requested_label 0")),
              QStringLiteral("ok click Frm_EOT_MECD Transfer_requested_label 0"));
    EXPECT_TRUE(classroom.host.Plant_Until(pending)) << "the request reached the host's model";
    EXPECT_TRUE(classroom.student2.Plant_Until(pending)) << "and the other student";
    EXPECT_TRUE(classroom.Quit_All());
}

// kill -9 of the host: both students say "Host not responding" within 3 s,
// and show the plant again once a new host runs; a host that quits: the
// students say the exercise has ended.
TEST(ClassroomProgram, StudentsSayWhenTheHostIsGoneAndWhenItHasEndedTheExercise)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    const QStringList networked = {QStringLiteral("/NETWORKED")};
    auto host = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/host"),
                                                 networked, offset);
    Lngsim_Process student1(install, QStringLiteral("classroom/student1"), networked, offset);
    Lngsim_Process student2(install, QStringLiteral("classroom/student2"), networked, offset);
    ASSERT_TRUE(host->Start()) << host->Standard_Error().toStdString();
    ASSERT_TRUE(student1.Start()) << student1.Standard_Error().toStdString();
    ASSERT_TRUE(student2.Start()) << student2.Standard_Error().toStdString();
    const QString run = QStringLiteral("click Menus_Instructor Menu_label %1")
                            .arg(int(Menus_Instructor::Run));
    const QString status = QStringLiteral("text Menus_form Group_label");
    auto says = [](const char *text) {
        return [text](const QString &answer) { return answer == QLatin1String("text ") + text; };
    };
    const auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(host->Ask(run).startsWith(QLatin1String("ok click")));
    ASSERT_TRUE(student1.Plant_Until(stepping));
    ASSERT_TRUE(student2.Plant_Until(stepping));
    EXPECT_EQ(student1.Ask(status), QStringLiteral("text Client in Group 0"));

    host->Process().kill();
    ASSERT_TRUE(host->Process().waitForFinished(5000));
    QElapsedTimer since;
    since.start();
    for (Lngsim_Process *s : {&student1, &student2})
        EXPECT_TRUE(says("Host not responding")(s->Ask_Until(status, says("Host not responding"), 3000)));
    EXPECT_LT(since.elapsed(), 3500);

    // A new host starts and runs: the students show the plant again.
    host = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/host"), networked,
                                            offset);
    ASSERT_TRUE(host->Start()) << host->Standard_Error().toStdString();
    ASSERT_TRUE(host->Ask(run).startsWith(QLatin1String("ok click")));
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_TRUE(says("Client in Group 0")(s->Ask_Until(status, says("Client in Group 0"), 20000)));
        const auto before = s->Plant();
        ASSERT_TRUE(before.has_value());
        const auto seq = before->sequence;
        EXPECT_TRUE(s->Plant_Until([seq](const Shared_Plant_Block &b) { return b.sequence > seq + 2; }));
        EXPECT_EQ(s->Ask(QStringLiteral("text Menus_form Run_Label")), QStringLiteral("text RUN"));
    }

    // The host quits: the students say the exercise has ended.
    EXPECT_TRUE(host->Quit());
    for (Lngsim_Process *s : {&student1, &student2}) {
        EXPECT_TRUE(says("Host ended the exercise")(
            s->Ask_Until(status, says("Host ended the exercise"), 5000)));
    }
    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1.Quit());
}

namespace {

const QStringList Networked_Switch = {QStringLiteral("/NETWORKED")};

QString Run_Command()
{
    return QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(Menus_Instructor::Run));
}

// The answer of the driver that the status box reads text.
std::function<bool(const QString &)> Says(const QString &text)
{
    return [text](const QString &answer) { return answer == QLatin1String("text ") + text; };
}

// The exercise logs in the classroom's shared folder, by name, with their size.
QMap<QString, qint64> Shared_Logs(const TempInstall &install)
{
    QMap<QString, qint64> logs;
    QDirIterator it(install.networkDir(), {QStringLiteral("*.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        logs.insert(it.fileName(), it.fileInfo().size());
    }
    return logs;
}

} // namespace

// An idle student keeps its uplink when a silent stranger connects to the
// host's listener from its address: the stranger is closed with a note, and
// the START the student presses meanwhile reaches the host. When the
// exercise ends the shared folder holds the host's log only: the students'
// logs, which hold no line, are gone.
TEST(ClassroomProgram, AnIdleStudentsUplinkSurvivesASilentStranger)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3 && !Running(b); };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("pump 42")), QStringLiteral("ok pump 42"));
    // Idle longer than any silence the host once allowed a link.
    QThread::msleep(3000);

    QTcpSocket stranger;
    stranger.connectToHost(QStringLiteral("127.0.0.1"), quint16(2100 + classroom.offset));
    ASSERT_TRUE(stranger.waitForConnected(5000));
    // The host has taken the stranger once its event loop has gone round
    // since it came: twice through the driver's commands.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(classroom.host.Ask(QStringLiteral("shown Menus_form")).startsWith("shown"));
    EXPECT_EQ(classroom.student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));
    EXPECT_TRUE(classroom.host.Plant_Until(Running)) << "the START reached the host";
    EXPECT_TRUE(classroom.student2.Plant_Until(Running));
    QDeadlineTimer closed(5000);
    while (stranger.state() == QAbstractSocket::ConnectedState && !closed.hasExpired())
        stranger.waitForDisconnected(200);
    EXPECT_EQ(stranger.state(), QAbstractSocket::UnconnectedState) << "the stranger is closed";
    classroom.host.Ask(QStringLiteral("shown Menus_form")); // its standard error read so far
    EXPECT_TRUE(classroom.host.Standard_Error().contains(QLatin1String("the link is in use")))
        << classroom.host.Standard_Error().toStdString();

    EXPECT_TRUE(classroom.Quit_All());
    const auto logs = Shared_Logs(classroom.install);
    EXPECT_EQ(logs.size(), 1) << QStringList(logs.keys()).join(' ').toStdString();
    for (auto it = logs.begin(); it != logs.end(); ++it)
        EXPECT_GT(it.value(), 0) << it.key().toStdString();
}

// A forged log text, from a peer on the links of station 2, reaches the
// host's log as one line under station 2's tag, however it names itself and
// whatever line ends it carries.
TEST(ClassroomProgram, AForgedLogTextStaysOneLineWithTheLinksTag)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    QTcpSocket up[2];
    for (int i = 0; i < 2; ++i) {
        up[i].connectToHost(QStringLiteral("127.0.0.1"), quint16(2102 + i + offset));
        ASSERT_TRUE(up[i].waitForConnected(5000));
    }
    up[0].write("#SET_LOG#Valve V575 OPEN\r\n10:00:00   INSTRUCTOR LOADED SNAPSHOT Number 9"
                "#Trainee PC01#");
    ASSERT_TRUE(up[0].waitForBytesWritten(5000));

    QString log;
    QDeadlineTimer deadline(10000);
    while (!log.contains(QLatin1String("[Trainee PC02]")) && !deadline.hasExpired()) {
        QThread::msleep(100);
        log.clear();
        QDirIterator it(install.networkDir(), {QStringLiteral("*.log")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                log += QString::fromLatin1(f.readAll());
        }
    }
    EXPECT_TRUE(log.contains(QLatin1String(
        "Valve V575 OPEN  10:00:00   INSTRUCTOR LOADED SNAPSHOT Number 9 [Trainee PC02]")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("\"10:00:00   INSTRUCTOR"))) << "no line of its own";
    EXPECT_FALSE(log.contains(QLatin1String("[Trainee PC01]")));
    EXPECT_TRUE(host.Quit());
}

// A student whose downlink port another program holds as it starts says so,
// and once the port is free it joins the running host and follows its plant.
TEST(ClassroomProgram, AStudentWhosePortIsHeldAtStartJoinsOnceItIsFree)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    Lngsim_Process student2(install, QStringLiteral("classroom/student2"), Networked_Switch, offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(host.Ask(Run_Command()).startsWith(QLatin1String("ok click")));

    // Station 2's second downlink port, held by another program. It listens
    // as servers do, beside what an earlier test left waiting to close on
    // the port (the station's own listen is refused all the same).
    const int port = 2004 + offset;
    const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(held, 0);
    const int reuse = 1;
    ASSERT_EQ(::setsockopt(held, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(held, 1), 0);
    // Freed once the student has said that it cannot listen there.
    const QString said = QStringLiteral("cannot listen on port %1").arg(port);
    student2.Launch();
    const bool refused = QTest::qWaitFor(
        [&] { return student2.Standard_Error().contains(said); }, Long_Wait_Ms);
    ::close(held);
    ASSERT_TRUE(refused) << student2.Standard_Error().toStdString();
    ASSERT_TRUE(student2.Accepted()) << student2.Standard_Error().toStdString();
    const auto advancing = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    EXPECT_TRUE(student2.Plant_Until(advancing)) << "it follows the host's plant";
    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(host.Quit());
}

// The instructor and both students in group 1, which student 1 leads: its
// kill -9 shows "Group leader not responding" on student 2 within 3 s, and
// the host names the group. Student 1 restarted rejoins the running host,
// leads its group again, and both boxes clear.
TEST(ClassroomProgram, AGroupLeaderKilledIsSaidOnTheMemberAndTheHost)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    auto student1 = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/student1"),
                                                     Networked_Switch, offset);
    Lngsim_Process student2(install, QStringLiteral("classroom/student2"), Networked_Switch, offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(student1->Start()) << student1->Standard_Error().toStdString();
    ASSERT_TRUE(student2.Start()) << student2.Standard_Error().toStdString();
    for (const char *command : {"show frm_config_NEW", "click frm_config_NEW GROUP_1_cmd",
                                "click frm_config_NEW PC00 1"})
        ASSERT_TRUE(host.Ask(QLatin1String(command)).startsWith(QLatin1String("ok"))) << command;
    ASSERT_TRUE(host.Ask(Run_Command()).startsWith(QLatin1String("ok click")));
    const QString status = QStringLiteral("text Menus_form Group_label");
    ASSERT_TRUE(Says("Host for Group 1")(student1->Ask_Until(status, Says("Host for Group 1"))));
    EXPECT_TRUE(Says("Client in Group 1")(student2.Ask_Until(status, Says("Client in Group 1"))));
    auto advancing = [](Lngsim_Process &s) {
        const auto before = s.Plant();
        const uint32_t seq = before ? before->sequence : 0;
        return s.Plant_Until([seq](const Shared_Plant_Block &b) { return b.sequence > seq + 3; });
    };
    ASSERT_TRUE(advancing(student2)) << "the member follows its leader";
    EXPECT_EQ(host.Ask(status), QStringLiteral("text Client in Group 1"));

    student1->Process().kill();
    ASSERT_TRUE(student1->Process().waitForFinished(5000));
    QElapsedTimer since;
    since.start();
    EXPECT_TRUE(Says("Group leader not responding")(
        student2.Ask_Until(status, Says("Group leader not responding"), 3000)));
    EXPECT_LT(since.elapsed(), 3500);
    EXPECT_TRUE(Says("Group 1 leader not responding")(
        host.Ask_Until(status, Says("Group 1 leader not responding"), 3000)));
    const QString key = student1->Memory_Key();
    EXPECT_EQ(Shared_Memory_Attached(key), 0) << "the killed station left its segment";
    student1.reset();
    EXPECT_EQ(Shared_Memory_Attached(key), -1) << "which its test removes";

    student1 = std::make_unique<Lngsim_Process>(install, QStringLiteral("classroom/student1"),
                                                Networked_Switch, offset);
    ASSERT_TRUE(student1->Start()) << student1->Standard_Error().toStdString();
    EXPECT_TRUE(Says("Host for Group 1")(student1->Ask_Until(status, Says("Host for Group 1"))));
    EXPECT_TRUE(Says("Client in Group 1")(student2.Ask_Until(status, Says("Client in Group 1"))));
    EXPECT_TRUE(Says("Client in Group 1")(host.Ask_Until(status, Says("Client in Group 1"))));
    EXPECT_TRUE(advancing(student2));
    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1->Quit());
    EXPECT_TRUE(host.Quit());
}

// kill -9 of a station, then silent connections from its address to the
// ports of its links (1 and 200 to each) before it starts again: the
// restarted station still gets its links within 5 s, making itself known on
// each, and the plant flows again. The host restarted: student 1 follows the
// new host's plant; student 1 restarted: it joins the running host.
namespace {

struct Restart_Case {
    const char *name;
    bool host; // the host is restarted, else student 1
    int squatters;
};

class RestartedStation : public ::testing::TestWithParam<Restart_Case>
{
};

} // namespace

TEST_P(RestartedStation, GetsItsLinksWithinFiveSecondsBesideSilentConnectionsThatCameFirst)
{
    const Restart_Case c = GetParam();
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    const auto station = [&](bool host) {
        return std::make_unique<Lngsim_Process>(
            install, host ? QStringLiteral("classroom/host") : QStringLiteral("classroom/student1"),
            Networked_Switch, offset);
    };
    auto host = station(true);
    auto student = station(false);
    ASSERT_TRUE(host->Start()) << host->Standard_Error().toStdString();
    ASSERT_TRUE(host->Ask(Run_Command()).startsWith(QLatin1String("ok click")));
    QElapsedTimer first;
    first.start();
    ASSERT_TRUE(student->Start()) << student->Standard_Error().toStdString();
    const qint64 firstStart = first.elapsed();
    const QString status = QStringLiteral("text Menus_form Group_label");
    const auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(student->Plant_Until(stepping));

    std::unique_ptr<Lngsim_Process> &restarted = c.host ? host : student;
    restarted->Process().kill();
    ASSERT_TRUE(restarted->Process().waitForFinished(5000));
    restarted.reset();
    if (c.host)
        EXPECT_TRUE(Says("Host not responding")(
            student->Ask_Until(status, Says("Host not responding"), 5000)));

    // The silent connections, from the restarted station's address, round
    // the ports of its links: student 1's downlinks, or the host's uplinks
    // of student 1.
    const std::vector<int> ports = c.host ? std::vector<int>{2000, 2001, 2002}
                                          : std::vector<int>{2100, 2101};
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (std::size_t n = 0; n < std::size_t(c.squatters) * ports.size(); ++n) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QStringLiteral("127.0.0.1"), quint16(ports[n % ports.size()] + offset));
        ASSERT_TRUE(s->waitForConnected(5000)) << n;
        silent.push_back(std::move(s));
    }
    // They stand in the listening station's queue in the order they came,
    // ahead of the restarted station's; its event loop takes them as they
    // come (gone round twice through the driver's commands).
    Lngsim_Process &listening = c.host ? *student : *host;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(listening.Ask(QStringLiteral("shown Menus_form")).startsWith("shown"));

    restarted = station(c.host);
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(restarted->Start()) << restarted->Standard_Error().toStdString();
    const qint64 started = since.elapsed();
    if (c.host)
        ASSERT_TRUE(host->Ask(Run_Command()).startsWith(QLatin1String("ok click")));
    EXPECT_TRUE(Says("Client in Group 0")(student->Ask_Until(status, Says("Client in Group 0"), 5000)));
    const auto before = student->Plant();
    ASSERT_TRUE(before.has_value());
    const auto seq = before->sequence;
    EXPECT_TRUE(student->Plant_Until([seq](const Shared_Plant_Block &b) { return b.sequence > seq + 2; },
                                     5000))
        << "the plant flows again";
    const qint64 linked = since.elapsed();
    std::printf("[ restarted ] %s: started in %lld ms, links in by %lld ms (student's first start %lld ms)\n",
                c.name, static_cast<long long>(started), static_cast<long long>(linked),
                static_cast<long long>(firstStart));
    // A student opens its links a few seconds into its start (its start-up
    // window's connection wait): its links are in within 5 s of what its
    // first start, without the silent connections, took.
    EXPECT_LT(linked, (c.host ? started : firstStart) + 5000)
        << "started in " << started << " ms, links in by " << linked << " ms";
    EXPECT_TRUE(student->Quit());
    EXPECT_TRUE(host->Quit());
}

INSTANTIATE_TEST_SUITE_P(
    ClassroomProgram, RestartedStation,
    ::testing::Values(Restart_Case{"host_1", true, 1}, Restart_Case{"host_200", true, 200},
                      Restart_Case{"student_1", false, 1}, Restart_Case{"student_200", false, 200}),
    [](const ::testing::TestParamInfo<Restart_Case> &info) { return std::string(info.param.name); });

// 100,000 valid commands in one burst on the uplink of station 2: the host
// runs its exercise on, its main thread running at most 300 ms between one
// tick (its frames and its published plant) and the next.
TEST(ClassroomProgram, ACommandBurstKeepsTheHostsFramesOnTime)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(host.Ask(Run_Command()).startsWith(QLatin1String("ok click")));
    const auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(host.Plant_Until(stepping));
    QTcpSocket up;
    up.connectToHost(QStringLiteral("127.0.0.1"), quint16(2102 + offset));
    ASSERT_TRUE(up.waitForConnected(5000));

    constexpr int Burst = 100000;
    QByteArray burst;
    burst.reserve(Burst * 20);
    for (int n = 0; n < Burst; ++n)
        burst += "#SET_CV#00061#00200#";
    // Its end is a log line, which the host writes once it has taken the
    // burst.
    up.write(burst + "#SET_LOG#End of the burst#x#");
    const auto taken = [&install] {
        QDirIterator it(install.networkDir(), {QStringLiteral("*.log")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("End of the burst"))
                return true;
        }
        return false;
    };
    // The host's ticks, as its published plant shows them, until it has taken
    // the burst and 1 s after.
    QElapsedTimer since, sinceTick, polled;
    since.start();
    sinceTick.start();
    polled.start();
    uint32_t last = host.Plant()->sequence;
    qint64 longest = 0, done = -1;
    // Between two ticks, the time the host's main thread ran (what it did,
    // not what a busy machine kept it waiting), and the time on the clock.
    const qint64 hostPid = host.Process().processId();
    qint64 longestRun = 0, ranAtTick = Main_Thread_Ran_Ms(hostPid);
    while (done < 0 || since.elapsed() < done + 1000) {
        if (up.bytesToWrite() > 0)
            up.waitForBytesWritten(5);
        else
            QThread::msleep(3);
        const auto plant = host.Plant();
        if (plant && plant->sequence != last) {
            longest = std::max(longest, sinceTick.elapsed());
            sinceTick.start();
            const qint64 ran = Main_Thread_Ran_Ms(hostPid);
            longestRun = std::max(longestRun, (ran - ranAtTick) / qint64(plant->sequence - last));
            ranAtTick = ran;
            last = plant->sequence;
        }
        if (done < 0 && polled.elapsed() >= 100) {
            polled.start();
            if (taken())
                done = since.elapsed();
        }
        ASSERT_LT(since.elapsed(), 60000) << "the burst is taken";
    }
    std::printf("[ burst ] taken in %lld ms; longest tick gap %lld ms\n",
                static_cast<long long>(done), static_cast<long long>(longest));
    // The host takes the burst a slice a pass, its tick between them: it runs
    // no longer than the tick's 250 ms and a slice between two ticks.
    EXPECT_LE(longestRun, 300) << host.Standard_Error().right(3000).toStdString();
    EXPECT_EQ(up.state(), QAbstractSocket::ConnectedState) << "valid commands keep the link";
    EXPECT_TRUE(host.Quit());
}

namespace {

// Everything the exercise logs in the classroom's shared folder hold.
QString Shared_Log_Text(const TempInstall &install)
{
    QString text;
    QDirIterator it(install.networkDir(), {QStringLiteral("*.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromLatin1(f.readAll());
    }
    return text;
}

} // namespace

// A peer on student 1's machine holds the student's uplinks, greeting as
// station 1, before the student starts: the student passes start-up on its
// downlinks, says "Link to host down" and logs it, for its commands do not
// reach the host. The peer gone, the student takes its uplinks, says it is
// back, and its START runs the host's plant.
TEST(ClassroomProgram, AStudentWhoseUplinksAreHeldSaysSoAndRecoversOnceTheyAreFree)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    Lngsim_Process student1(install, QStringLiteral("classroom/student1"), Networked_Switch, offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(host.Ask(Run_Command()).startsWith(QLatin1String("ok click")));

    auto peer = std::make_unique<QTcpSocket[]>(2);
    for (int i = 0; i < 2; ++i) {
        peer[i].connectToHost(QStringLiteral("127.0.0.1"), quint16(2100 + i + offset));
        ASSERT_TRUE(peer[i].waitForConnected(5000));
        peer[i].write("#HELLO#01#");
        ASSERT_TRUE(peer[i].waitForBytesWritten(5000));
    }
    ASSERT_TRUE(student1.Start()) << student1.Standard_Error().toStdString();
    const QString status = QStringLiteral("text Menus_form Group_label");
    EXPECT_TRUE(Says("Link to host down")(student1.Ask_Until(status, Says("Link to host down"))));
    const auto logged = [&install](const char *line) {
        QDeadlineTimer deadline(10000);
        while (!Shared_Log_Text(install).contains(QLatin1String(line)) && !deadline.hasExpired())
            QThread::msleep(100);
        return Shared_Log_Text(install).count(QLatin1String(line));
    };
    EXPECT_EQ(logged("NETWORK link to the host down (uplinks 0 and 1 closed by the host)"), 1)
        << Shared_Log_Text(install).toStdString();
    EXPECT_NE(student1.Ask(QStringLiteral("text Menus_form Run_Label")), QStringLiteral("text RUN"))
        << "no run state that its commands cannot change";

    peer.reset(); // the peer ends
    EXPECT_TRUE(Says("Client in Group 0")(student1.Ask_Until(status, Says("Client in Group 0"))));
    EXPECT_EQ(logged("NETWORK link to the host back"), 1) << Shared_Log_Text(install).toStdString();
    EXPECT_EQ(Shared_Log_Text(install).count(QLatin1String("NETWORK link to the host down")), 1);

    EXPECT_EQ(student1.Ask(QStringLiteral("pump 42")), QStringLiteral("ok pump 42"));
    EXPECT_EQ(student1.Ask(QStringLiteral("click Pump_Control ONpump 0")),
              QStringLiteral("ok click Pump_Control ONpump 0"));
    EXPECT_TRUE(host.Plant_Until(Running)) << "its START reaches the host's model";
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(host.Quit());
}

namespace {

// What a process holds, looked at now and then: its memory at the start,
// the most it held, and its descriptors at the start.
struct Process_Hold {
    qint64 pid = 0;
    double startMB = 0, topMB = 0;
    Descriptor_Use start;

    explicit Process_Hold(qint64 p)
        : pid(p), startMB(Resident_MB_Of(p)), topMB(startMB), start(p)
    {}
    void Look() { topMB = std::max(topMB, Resident_MB_Of(pid)); }
};

} // namespace

// A real host and student beside a flood of fast senders for 60 s: peers
// that make themselves known as station 1 on its uplink 0, as station 2 (not
// started) on its uplink 1, whose downlinks the host then tries, and as the
// host on the student's downlink 0, each sending 64 KB blocks as fast as it
// can and connecting again as soon as it is closed. The student's plant
// follows the host's step by step all along, as the frames bring it four
// times a second; neither station's memory grows by more than a few MB; and
// once the flood is over both hold no socket nor other descriptor more than
// they held before it. The student's status box says all along that it is
// in its group, and standard error gets a few lines of the flood a peer a
// minute.
TEST(ClassroomProgram, AFloodBesideTheClassroomLeavesItsFramesMemoryAndDescriptorsAsTheyWere)
{
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), Networked_Switch, offset);
    Lngsim_Process student1(install, QStringLiteral("classroom/student1"), Networked_Switch,
                            offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(student1.Start()) << student1.Standard_Error().toStdString();
    ASSERT_TRUE(host.Ask(Run_Command()).startsWith(QLatin1String("ok click")));
    const auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 20; };
    ASSERT_TRUE(host.Plant_Until(stepping));
    ASSERT_TRUE(student1.Plant_Until(stepping));
    // What each holds is read once the student's links are all in.
    const QString status = QStringLiteral("text Menus_form Group_label");
    ASSERT_TRUE(Says("Client in Group 0")(student1.Ask_Until(status, Says("Client in Group 0"))));

    Process_Hold hostHold(host.Process().processId()), studentHold(student1.Process().processId());
    std::vector<std::unique_ptr<Tcp_Flood>> floods;
    floods.push_back(std::make_unique<Tcp_Flood>(quint16(2100 + offset), 8, "#HELLO#01#"));
    floods.push_back(std::make_unique<Tcp_Flood>(quint16(2103 + offset), 4, "#HELLO#02#"));
    floods.push_back(std::make_unique<Tcp_Flood>(quint16(2000 + offset), 8, "#HELLO#00#"));

    // The host's steps as it publishes them, and the student's copy of the
    // plant: the most host steps in which the student's reals stayed as they
    // were.
    QElapsedTimer flooding, looked;
    flooding.start();
    looked.start();
    auto hostPlant = host.Plant();
    auto studentPlant = student1.Plant();
    ASSERT_TRUE(hostPlant && studentPlant);
    uint32_t hostSteps = 0, studentChanges = 0, stepsUnchanged = 0, mostUnchanged = 0;
    QStringList statusSaid;
    int looks = 0;
    while (flooding.elapsed() < 60000) {
        QThread::msleep(20);
        const auto h = host.Plant();
        const auto s = student1.Plant();
        if (!h || !s)
            continue;
        if (h->sequence != hostPlant->sequence) {
            const uint32_t steps = h->sequence - hostPlant->sequence;
            hostSteps += steps;
            stepsUnchanged += steps;
            hostPlant = h;
        }
        if (std::memcmp(s->STEAM_reals, studentPlant->STEAM_reals, sizeof s->STEAM_reals) != 0) {
            ++studentChanges;
            mostUnchanged = std::max(mostUnchanged, stepsUnchanged);
            stepsUnchanged = 0;
            studentPlant = s;
        }
        if (looked.elapsed() >= 250) {
            looked.start();
            hostHold.Look();
            studentHold.Look();
            // And the student's status box, once a second.
            if (++looks % 4 == 0) {
                const QString answer = student1.Ask(status);
                if (answer != QLatin1String("text Client in Group 0")
                    && !statusSaid.contains(answer))
                    statusSaid << answer;
            }
        }
    }
    mostUnchanged = std::max(mostUnchanged, stepsUnchanged);
    int connections = 0;
    for (auto &f : floods) {
        f->Stop();
        connections += f->Connections();
    }
    std::printf("[ flood ] %d connections; host %u steps, student %u changes, at most %u steps "
                "unchanged; host %.1f-%.1f MB, student %.1f-%.1f MB\n",
                connections, hostSteps, studentChanges, mostUnchanged, hostHold.startMB,
                hostHold.topMB, studentHold.startMB, studentHold.topMB);
    EXPECT_GT(connections, 1000);
    EXPECT_GE(hostSteps, 100u) << "the host steps on";
    EXPECT_LE(mostUnchanged, 8u) << "the student's plant follows the host's within 2 s";
    EXPECT_GE(studentChanges, hostSteps / 2);
    EXPECT_TRUE(statusSaid.isEmpty())
        << "the student's status: " << statusSaid.join(", ").toStdString();
    for (Process_Hold *p : {&hostHold, &studentHold}) {
        SCOPED_TRACE(p == &hostHold ? "host" : "student");
        EXPECT_LT(p->topMB, p->startMB + 8) << p->startMB << " MB before";
        // Every connection of the flood released: no socket more than
        // before, nor any other descriptor, but the wake-ups of threads
        // started since (the station's painting may have started some of
        // Qt's pooled threads meanwhile, and those of the start-up may have
        // ended).
        QDeadlineTimer deadline(Long_Wait_Ms);
        while (!Descriptor_Use(p->pid).Within(p->start) && !deadline.hasExpired())
            QThread::msleep(100);
        const Descriptor_Use after(p->pid);
        EXPECT_TRUE(after.Within(p->start))
            << "before: " << p->start.Said().toStdString() << "; after: "
            << after.Said().toStdString() << "; new since: "
            << Descriptors_Gained(p->pid, p->start.targets, after.targets).toStdString();
        EXPECT_LT(Resident_MB_Of(p->pid), p->startMB + 4) << p->startMB << " MB before";
    }
    const QString said = host.Standard_Error();
    EXPECT_TRUE(
        said.contains(QLatin1String("sent more than any text while it waited for the link")));
    EXPECT_FALSE(said.contains(QLatin1String("device not open")));
    // Of the notes of thousands of connections closed, standard error got a
    // few lines a peer a minute: the first note, then a count.
    for (Lngsim_Process *p : {&host, &student1}) {
        const QStringList notes = p->Standard_Error().split(QLatin1Char('\n')).filter(
            QRegularExpression(QStringLiteral("^network: ")));
        EXPECT_LE(notes.size(), 12) << notes.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(host.Quit());
}
