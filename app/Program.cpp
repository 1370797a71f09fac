#include "Program.h"

#include "BackColour.h"
#include "HostAddresses.h"
#include "MessageBox.h"
#include "ModelLibrary.h"
#include "NetworkServices.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "Program_Driver.h"
#include "Register_Windows.h"
#include "UiMessageBox.h"
#include "frm_HOST_NOT_MDI.h"
#include "frm_intro_LNG.h"

#include <QApplication>
#include <QFont>
#include <QSocketNotifier>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef LNGSIM_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

bool Driven_By_Test()
{
    return qEnvironmentVariableIntValue("LNGSIM_TEST_DRIVER") == 1;
}

bool Boxes_On_Stderr()
{
    return Driven_By_Test() || qEnvironmentVariableIntValue("LNGSIM_MSGBOX_STDERR") == 1;
}

// The plant cannot run without its model: a library that cannot be loaded,
// or lacks an operation, ends the start as a bad station file does.
bool Load_Plant_Model()
{
    QString error;
    if (Load_Model_Library(QString(), &error))
        return true;
    MsgBox(error, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Initialization Error"));
    return false;
}

// SIGTERM and SIGINT: the handler only writes the signal's number into a
// pipe; the GUI thread reads it and ends the program the orderly way.
int Signal_Pipe[2] = {-1, -1};
// Whether the start is over (the event loop runs or is about to), and
// whether a signal came before that.
bool Started = false;
bool Ended_While_Starting = false;

void On_Signal(int number)
{
    const char byte = char(number);
    if (Signal_Pipe[1] >= 0)
        [[maybe_unused]] const ssize_t n = ::write(Signal_Pipe[1], &byte, 1);
}

void End_On_Signals()
{
    if (::pipe(Signal_Pipe) != 0)
        return;
    for (int fd : Signal_Pipe)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    auto *notifier = new QSocketNotifier(Signal_Pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(Signal_Pipe[0], &byte, 1);
        notifier->setEnabled(false); // a second signal while ending changes nothing
        if (Started) {
            End_Program_As_Exit();
            return;
        }
        // A start-up box is waiting (its own event loop runs): it closes,
        // the boxes of the start after it do not wait, and the program
        // ends with 0 as Exit's end does. Nothing of the exercise has begun.
        Ended_While_Starting = true;
        // The boxes still to come go to standard error; the handler of the
        // box now showing is kept, as it is still running.
        static MsgHandler showing;
        showing = Set_Message_Handler({});
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = On_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The value of Qt's own option -name (or -name=value) on the command line.
QByteArray Qt_Option(int argc, char **argv, const char *name)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (a[0] != '-')
            continue;
        a += a[1] == '-' ? 2 : 1;
        if (std::strncmp(a, name, length) != 0)
            continue;
        if (a[length] == '=')
            return QByteArray(a + length + 1);
        if (a[length] == '\0' && i + 1 < argc)
            return QByteArray(argv[i + 1]);
    }
    return {};
}

// Whether Qt will start on X11: asked for by name, or the default with
// nothing asked for where no Wayland session could make it choose otherwise.
bool Starts_On_X11(int argc, char **argv)
{
    QByteArray platform = Qt_Option(argc, argv, "platform");
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform == "xcb" || platform.startsWith("xcb:");
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

} // namespace

QString Display_Problem(int argc, char **argv)
{
    if (!Starts_On_X11(argc, argv))
        return {};
    const QString advice = QStringLiteral("; start it on a display, or with scripts/setup.sh run,"
                                          " which makes one");
    QByteArray display = Qt_Option(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("lngsim: no display to show the station on (DISPLAY is not set)")
               + advice;
#ifdef LNGSIM_HAVE_XCB
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (refused)
        return QStringLiteral("lngsim: cannot connect to the display \"%1\"")
                   .arg(QString::fromLocal8Bit(display))
               + advice;
#endif
    return {};
}

Program_Start Start_Program(const QStringList &arguments)
{
    QApplication::setApplicationName(QStringLiteral("lngsim"));
    // One look on every desktop, so the windows' own colours show as designed.
    Set_Station_Style();
    // The windows are designed in Arial (or a font of its metrics).
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(font);

    Paths::Configure(arguments);
    if (!Boxes_On_Stderr())
        Install_Ui_Message_Box();

    Program_Start start;
    if (!Load_Plant_Model()) {
        start.exitCode = Start_Up_Error_Exit;
        return start;
    }
    Register_All_Windows();
    // The command path, the frames and the status string go over the station
    // links (a stand-alone station sends nothing on them).
    Install_Station_Network();
    Install_Host_Lookup();
    auto *intro = new frm_intro_LNG;
    intro->setAttribute(Qt::WA_DeleteOnClose);
    Note_Window(intro);
    if (!intro->Form_Load(Paths::Station_Arguments(arguments))) {
        delete intro;
        start.exitCode = Start_Up_Error_Exit;
        return start;
    }
    intro->show();
    intro->raise();
    intro->activateWindow();
    if (Driven_By_Test())
        Start_Program_Driver(intro);
    start.intro = intro;
    return start;
}

int Run_Program(const QStringList &arguments)
{
    // Before the first box of the start can show.
    End_On_Signals();
    const Program_Start start = Start_Program(arguments);
    if (Ended_While_Starting)
        return 0;
    if (!start.intro)
        return start.exitCode;
    Started = true;
    return QApplication::exec();
}
