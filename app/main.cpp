// The program starts from its start-up window: the window's load step reads
// the station files and decides this station's role; everything else is
// loaded from that window.
//
// Options (see README): --station-dir, --install-dir, --network-dir,
// --model-library; the switches /NETWORKED and /NOLNG anywhere on the line.
//
// LNGSIM_MSGBOX_STDERR=1 keeps message boxes on standard error instead of
// showing them (used by the tests that run the program as a subprocess).
#include "Paths.h"
#include "PanelRegistry.h"
#include "Register_Windows.h"
#include "UiMessageBox.h"
#include "frm_intro_LNG.h"

#include <QApplication>
#include <QStyleFactory>

namespace {
// Exit code when a station file could not be read.
constexpr int Station_File_Error_Exit = 2;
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

    Register_All_Windows();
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
