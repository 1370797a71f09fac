#pragma once
// A companion window: one that a panel or a menu opens over the plant panels
// (the PID constants editor, the salinometer, the controller status page ...)
// and that is not one of them. It is loaded when first shown, its Timer1 runs
// from its load until it is unloaded, navigation (Hide_All_Panels) neither
// hides nor stops it, and its close box, "Exit" or "x" button unloads it, so
// the next opening loads it afresh. An ordinary window with a title bar and a
// close box; it stands where its opener puts it. A window with a layout slot
// (FormLayouts.h) rescales its controls through Standard_Rescale.
#include "Mimic_Panel.h"

class Companion_Window : public Panel_Window
{
    Q_OBJECT
public:
    Companion_Window(const QString &name, const QString &caption, int interval,
                     double designWidth, double designHeight, QWidget *parent = nullptr);

    // "Exit", "x": unloads the window.
    void Exit_Click();

protected:
    // The close box unloads the window as Exit does.
    void closeEvent(QCloseEvent *e) override;
};

// The Steam Calculator loaded, placed at the opener's left edge, shown and
// raised; its timer is its own. The turbine panels' and the Mollier chart's
// "Steam Calc".
void Open_Steam_Calculator(const QWidget *opener);

