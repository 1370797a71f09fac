#include "Companion_Window.h"

#include "PanelManagement.h"
#include "PanelRegistry.h"

#include <QCloseEvent>

Companion_Window::Companion_Window(const QString &name, const QString &caption, int interval,
                                   double designWidth, double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Enabled in the drawing: the timer runs from the load, which follows at
    // once, until the window is unloaded.
    Timer1->setEnabled(true);
}

void Companion_Window::Exit_Click()
{
    Unload_Window(this);
}

void Companion_Window::closeEvent(QCloseEvent *e)
{
    Panel_Window::closeEvent(e);
    // Closed by its close box while still loaded: unloaded as by Exit. (An
    // unload closes the window after it has left the list.)
    if (e->isAccepted() && Panel(objectName()) == this)
        Unload_Window(this);
}

void Open_Steam_Calculator(const QWidget *opener)
{
    if (QWidget *w = Load_Panel(QStringLiteral("Steam_Calculator"))) {
        Set_Left(w, Left_Of(opener));
        w->show();
        w->raise();
    }
}

