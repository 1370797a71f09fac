// The program: one start-up path for the user and the tests (Program.h).
#include "Program.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt's own event loop rather than GLib's: creating a widget posts an
    // event, and GLib's loop makes a system call to wake itself for each
    // one; the start-up makes some fifteen thousand controls before the loop
    // first runs (a quarter of its time went on those wake-ups). Nothing of
    // the program needs GLib's loop. A caller who sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Without a display Qt would abort; the program says why in one line and
    // ends as its other start-up errors do.
    if (const QString problem = Display_Problem(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return Start_Up_Error_Exit;
    }
    QApplication app(argc, argv);
    return Run_Program(QCoreApplication::arguments());
}
