#include "Menus_Instructor.h"

#include "BackColour.h"
#include "DisplayUnits.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "VB.h"

#include <QHideEvent>
#include <algorithm>
#include <QShowEvent>

Menus_Instructor::Menus_Instructor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Menus_Instructor"));
    setWindowTitle(QStringLiteral("Instructor Menu"));
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Label1 = Make_Control<QLabel>(TamskStretch1, "Label1");
    Label1->setText(QStringLiteral("Instructor Menu  (not built yet)"));
    PC_Config = Make_Control<QLabel>(TamskStretch1, "PC_Config");
    PC_Config->setText(QStringLiteral("PC Config"));
}

void Menus_Instructor::Load()
{
    // Display units: metric when the station file forces them.
    if (Is_Set(Force_SI_Units))
        SI_Units = -1;
    Fill_Display_Units();
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    const double left = Left_Of(menu) + 0.98 * Width_Of(menu);
    const double screenW = Screen_Width_Twips() / (Is_Set(Dual_Screen) ? 2 : 1);
    const double width = std::max(screenW - left, 6000.0);
    Place_Twips(this, left, Top_Of(menu), width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, width, Design_Height);
    Place_Twips(Label1, 120, 150, 6000, 315);
    Place_Twips(PC_Config, 6600, 150, 1500, 315);
    TamskStretch1->setBackColour(Background_Colour);
    PC_Config->setVisible(Is_Set(Instructor_PC) && Is_Set(Networked));
    Note_Placement();
}

void Menus_Instructor::Note_Placement()
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = int32_t(Height_Of(this));
    Instructor_Menu_Width = int32_t(Width_Of(this));
}

void Menus_Instructor::showEvent(QShowEvent *e)
{
    Note_Placement();
    QWidget::showEvent(e);
}

void Menus_Instructor::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        Instructor_Menu_Shown = false;
    QWidget::hideEvent(e);
}
