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
#include <fcntl.h>
#include <unistd.h>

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
        End_Program_As_Exit();
    });
    struct sigaction action = {};
    action.sa_handler = On_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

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
    const Program_Start start = Start_Program(arguments);
    if (!start.intro)
        return start.exitCode;
    End_On_Signals();
    return QApplication::exec();
}
