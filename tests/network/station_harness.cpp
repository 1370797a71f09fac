// One station of a classroom, without the start-up window's name entry: the
// station files are read with the core's readers, the model library is loaded,
// the network is installed and the host window's load step runs (hidden); its
// timers then drive the station as in the program. Tests start a host and
// student stations of this program on loopback and talk to each on its
// standard input, one command a line, each answered by one line:
//
//   press N          the command path's push-button input N   -> "ok press N"
//   run | halt       the instructor's Run / Halt              -> "ok run"
//   group S G        the host's table: station S in group G   -> "ok group S G"
//   units si|imp     the instructor's "SI Units" / "Imperial Units" -> "ok units si"
//   airejector on|off  the instructor's condenser option      -> "ok airejector on"
//   closed           the first valve with an OPEN input that is shut in this
//                    station's model library                  -> "closed V DI"
//   valve V          valve V's position in the read-out       -> "valve V P"
//   state            run flag, groups, links, units (si= and press= the
//                    pressure unit, trimmed), condenser option (air=) -> "state ..."
//   quit             ends the station                         -> "bye"
//
// Options as the program's: --station-dir, --install-dir, --network-dir,
// --model-library, --port-offset N, /NETWORKED; and --lifetime S, after which
// the station ends by itself (default 120 s) so that no test leaves it behind.
// Standard input closing ends it too.
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "GroupTables.h"
#include "InstructorActions.h"
#include "InstructorParameters.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetworkServices.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "StationFiles.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "frm_HOST_NOT_MDI.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int16_t Valve_Position(int v)
{
    const int16_t word = Packed_Valve_Positions[(v + 1) / 2];
    return v % 2 ? Packed_First(word) : Packed_Second(word);
}

QString Link_Letters()
{
    QString up, down;
    for (int16_t i = 0; i <= 1; ++i)
        up += Client_sock_Tx_Is_Connected(i) ? QLatin1Char('1') : QLatin1Char('0');
    for (int16_t k = 0; k <= 2; ++k)
        down += Client_Sock_Rx_Is_Connected(k) ? QLatin1Char('1') : QLatin1Char('0');
    QString host;
    for (int16_t j = 0; j <= Max_Host_sock_Tx; ++j)
        host += HostSockTxConnected[j] == 255 ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("up=%1 down=%2 hosttx=%3").arg(up, down, host);
}

QString State_Line()
{
    QStringList groups;
    for (int16_t g : PC_Group_number)
        groups << QString::number(g);
    return QStringLiteral("state station=%1 run=%2 groups=%3 %4 si=%5 model=%6 press=%7 air=%8")
        .arg(This_PC_number)
        .arg(Run_Flag_A)
        .arg(groups.join(QLatin1Char(',')))
        .arg(Link_Letters())
        .arg(SI_Units != 0 ? 1 : 0)
        .arg(I_am_running_model != 0 ? 1 : 0)
        .arg(Press_Unit.trimmed())
        .arg(Air_Ejector_Option);
}

QString Execute(const QString &line)
{
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return QString();
    const QString &verb = w[0];
    auto number = [&w](int i) { return i < w.size() ? w[i].toInt() : 0; };
    if (verb == QLatin1String("press") && w.size() == 2) {
        Send_PC_Digital_Input(int16_t(number(1)));
        return QStringLiteral("ok press %1").arg(number(1));
    }
    if (verb == QLatin1String("run")) {
        Instructor_Run();
        return QStringLiteral("ok run");
    }
    if (verb == QLatin1String("halt")) {
        Instructor_Halt();
        return QStringLiteral("ok halt");
    }
    if (verb == QLatin1String("group") && w.size() == 3) {
        const int s = number(1), g = number(2);
        if (s < 0 || s > 15 || g < 0 || g > 15)
            return QStringLiteral("error station or group out of range");
        PC_Group_number[s] = int16_t(g);
        return QStringLiteral("ok group %1 %2").arg(s).arg(g);
    }
    if (verb == QLatin1String("units") && w.size() == 2) {
        if (w[1] == QLatin1String("si"))
            Apply_SI_Set();
        else
            Apply_Imperial_Set();
        return QStringLiteral("ok units %1").arg(w[1]);
    }
    if (verb == QLatin1String("airejector") && w.size() == 2) {
        Send_Air_Ejector_Option(w[1] == QLatin1String("on"));
        return QStringLiteral("ok airejector %1").arg(w[1]);
    }
    if (verb == QLatin1String("closed")) {
        Read_Model_Integers(0); // the model's own state, read or not by a tick yet
        for (int v = 1; v <= 600; ++v) {
            if (VV_Open_DI[v] > 0 && Valve_Position(v) == 0)
                return QStringLiteral("closed %1 %2").arg(v).arg(VV_Open_DI[v]);
        }
        return QStringLiteral("closed 0 0");
    }
    if (verb == QLatin1String("valve") && w.size() == 2) {
        const int v = number(1);
        if (v < 1 || v > 600)
            return QStringLiteral("error valve out of range");
        return QStringLiteral("valve %1 %2").arg(v).arg(Valve_Position(v));
    }
    if (verb == QLatin1String("state"))
        return State_Line();
    if (verb == QLatin1String("quit")) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QStringLiteral("bye");
    }
    return QStringLiteral("error unknown command \"%1\"").arg(line.trimmed());
}

// Lines from standard input, as they come; the end of input ends the station.
class Command_Reader : public QObject
{
public:
    Command_Reader()
        : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read()
    {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        m_pending.append(chunk, qsizetype(n));
        qsizetype nl;
        while ((nl = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(m_pending.left(nl));
            m_pending.remove(0, nl + 1);
            const QString answer = Execute(line);
            if (!answer.isEmpty())
                Say(answer);
        }
        if (m_pending.size() > 4096)
            m_pending.clear(); // no command is that long
    }

    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

// The start-up load step's reading of the station files and the command line.
bool Read_Station(const QStringList &stationArguments)
{
    if (!read_STEAM_INI_file() || !read_PC_config_INI_file(1024))
        return false;
    const QString cmd = Upper_Command_Line(stationArguments);
    const Station_Role role = Decide_Station_Role(cmd, This_PC_number);
    Networked = role.Networked;
    Host_PC = role.Host_PC;
    Instructor_PC = role.Instructor_PC;
    const Edition edition = Decide_Edition(cmd);
    LNG_Enabled = edition.LNG_Enabled;
    No_LNG = edition.No_LNG;
    No_LNG_Byte = edition.No_LNG_Byte;
    Air_Ejector_Option = edition.Air_Ejector_Option;
    Control_PC_Number = This_PC_number;
    Part_Task_Trainer = -1;
    return read_TCPIP_INI_file();
}

int Lifetime_Seconds(const QStringList &arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--lifetime"));
    const int s = i >= 0 && i + 1 < arguments.size() ? arguments[i + 1].toInt() : 0;
    return s > 0 ? s : 120;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Paths::Configure(arguments);
    if (!Read_Station(Paths::Station_Arguments(arguments)))
        return 2;

    QString error;
    if (!Load_Model_Library(QString(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 3;
    }
    Install_Station_Network();
    frm_HOST_NOT_MDI host;
    if (!host.Form_Load())
        return 4;
    // The 1 s timer's first tick re-initialises the model; it is taken here,
    // before any command, so that a Run is not undone by it a second later.
    host.Exec_Timer_Timer();
    // The instructor menu's load, after the host window's start.
    Apply_Start_Up_Units();
    if (Networked && !Host_PC)
        tcpip_initialise();

    QTimer::singleShot(Lifetime_Seconds(arguments) * 1000, &app, [] {
        Say(QStringLiteral("lifetime over"));
        QCoreApplication::exit(5);
    });
    Command_Reader reader;
    Say(QStringLiteral("ready station %1").arg(This_PC_number));
    const int code = app.exec();
    Close_Station_Sockets();
    return code;
}
