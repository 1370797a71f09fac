#include "Menus_form_Second_Screen.h"

#include "PanelManagement.h"
#include "StationState.h"
#include "VB.h"
#include "Window_State.h"

#include <QGuiApplication>
#include <QScreen>

Menus_form_Second_Screen::Menus_form_Second_Screen(QWidget *parent)
    : Navigation_Menu(QStringLiteral("Menus_form_Second_Screen"), 62, parent)
{}

bool Menus_form_Second_Screen::Entry_Offered(const Menu_Entry &e) const
{
    // The alarm log opens from the main menu only.
    return e.index != 20 && Navigation_Menu::Entry_Offered(e);
}

void Menus_form_Second_Screen::Show_a_Form(QWidget *panel)
{
    if (!panel)
        return;
    Opened_On_Screen2 = true;
    Screen2_Panel_Caption = panel->windowTitle();
    if (Screen1_Panel_Caption == Screen2_Panel_Caption)
        Screen1_Panel_Caption.clear();
    // Shown, or brought in front where it showed under others already.
    Show_In_Front(panel);
    Enable_Timer1(panel, true);
    Set_Left(panel, Left_Of(this) + Width_Of(this));
}

double Menus_form_Second_Screen::Group_Middle() const
{
    // A second screen the window system reports: its own middle.
    const QScreen *first = QGuiApplication::primaryScreen();
    for (const QScreen *s : QGuiApplication::screens()) {
        if (Is_Set(Dual_Screen) && s != first)
            return (s->geometry().left() + s->geometry().width() / 2.0) * Twips_Per_Pixel_X();
    }
    // Otherwise the second screen of a desktop spanning both, or the one just
    // beyond a single screen.
    const double W = Host_Width();
    const double D = Screen_Divisor > 0 ? Screen_Divisor : 2;
    return Is_Set(Dual_Screen) ? W / D + W / 2 : W / 2 + W;
}
