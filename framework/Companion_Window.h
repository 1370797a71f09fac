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

    // Notes, before the first showing, whether the window was given a place.
    void setVisible(bool visible) override;

protected:
    // The close box unloads the window as Exit does.
    void closeEvent(QCloseEvent *e) override;
    // The first showing places a window that its load and its opener left
    // unplaced (Place_Tool_Window).
    void showEvent(QShowEvent *e) override;

private:
    bool m_opened = false;
    bool m_place_given = false;
};

// Where a tool window opens (the Mollier chart, the calculators, the test
// bench, the engineers' windows): inside the room right of the navigation
// menu of its screen and below the instructor bar, clear of the other tool
// windows that show (the one it was opened from among them), as near as can
// be to the wanted place: left (twips, >= 0) is the left edge its opener
// gives, at the top of the room; without one, the room's corner. A window
// larger than the room is scaled down to it first (its controls follow);
// where the room holds no place clear of the others, the window takes the
// one where it covers least of them.
void Place_Tool_Window(QWidget *w, double left = -1);

// Makes w show clear of the menus and the instructor bar: each time it shows
// (and once its opener has placed it), a window whose frame covers the
// navigation menu of either screen or the instructor bar while they show,
// and that stands where no opener put it (at the screen's left edge, or
// moved there by the on-screen rule), is placed as a tool window
// (Place_Tool_Window), at its own left edge where that stands in the room.
// A place an opener gave holds; the windows that stay up (Keep_Up) are left
// where they stand.
void Keep_Clear_Of_Menus(QWidget *w);

// The Steam Calculator loaded, placed at the opener's left edge as a tool
// window (Place_Tool_Window), shown and raised; its timer is its own. The
// turbine panels' and the Mollier chart's "Steam Calc".
void Open_Steam_Calculator(const QWidget *opener);

