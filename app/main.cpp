// The program starts from its start-up window: the window's load step reads
// the station files and decides this station's role; everything else is
// loaded from that window.
//
// Options (see README): --station-dir, --install-dir, --network-dir,
// --model-library; the switches /NETWORKED and /NOLNG anywhere on the line.
//
// LNGSIM_MSGBOX_STDERR=1 keeps message boxes on standard error instead of
// showing them (used by the tests that run the program as a subprocess).
#include "Alarm_Windows.h"
#include "Hardware_Windows.h"
#include "Instructor_Windows.h"
#include "LNG_Panels.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistration.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "Trend_Windows.h"
#include "UiMessageBox.h"
#include "frm_intro_LNG.h"

#include <QApplication>
#include <QStyleFactory>

namespace {
// Exit code when a station file could not be read.
constexpr int Station_File_Error_Exit = 2;

// Every window library hands the registry its windows; the framework then
// reaches them by name. Static libraries drop objects nothing refers to, so
// these are explicit calls rather than static initialisers.
void Register_Windows()
{
    Register_Framework_Windows();
    Register_Core_Windows();
    Register_Instructor_Windows();
    Register_Alarm_Windows();
    Register_LNG_Panels();
    Register_Hardware_Windows();
    Register_Plant_Panels();
    Register_Trend_Windows();
    Install_Panel_Hooks();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("lngsim");
    // One look on every desktop, so the windows' own colours show as designed.
    if (QStyle *fusion = QStyleFactory::create("Fusion"))
        QApplication::setStyle(fusion);

    const QStringList arguments = QCoreApplication::arguments();
    Paths::Configure(arguments);
    if (qEnvironmentVariableIntValue("LNGSIM_MSGBOX_STDERR") != 1)
        Install_Ui_Message_Box();

    Register_Windows();
    auto *intro = new frm_intro_LNG;
    intro->setAttribute(Qt::WA_DeleteOnClose);
    Note_Window(intro);
    if (!intro->Form_Load(Paths::Station_Arguments(arguments))) {
        delete intro;
        return Station_File_Error_Exit;
    }
    intro->show();
    intro->raise();
    intro->activateWindow();
    return app.exec();
}
