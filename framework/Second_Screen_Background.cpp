/*
 * Creates a frameless top-level window in the backdrop role and gives it one opaque colour when
 * Load is called.
 */
#include "Second_Screen_Background.h"

#include "BackColour.h"
#include "Controls.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

Second_Screen_Background::Second_Screen_Background(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Second_Screen_Background"));
    Set_Window_Role(this, Window_Role::Backdrop);
    Keep_Up(this);
}

void Second_Screen_Background::Load()
{
    // Later colour changes do not reach it.
    QPalette p = palette();
    // Background_Colour must hold its value before Load runs, because the palette takes a resolved
    // copy.
    p.setColor(QPalette::Window, Resolve_VB_Colour(Background_Colour));
    setPalette(p);
    Set_BackStyle(this, Back_Style::Opaque);
}
