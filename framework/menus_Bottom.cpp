#include "menus_Bottom.h"

#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "VB.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

menus_Bottom::menus_Bottom(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("menus_Bottom"));
    setWindowTitle(QStringLiteral("Menus_Bottom"));
    // The panels may cover it; nothing on it takes a click.
    Set_Window_Role(this, Window_Role::Standing_Beneath);
    Keep_Up(this);
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);
    Shape2 = Make_Control<Shape>(TamskStretch1, "Shape2");
    Place_Twips(Shape2, 0, 0, Design_Width, Design_Height);
}

void menus_Bottom::Load()
{
    // 1. Size from the backdrop.
    const TwipsRect backdrop = Get_Twips(Shape2);
    Resize_Window_Twips(this, backdrop.Width, backdrop.Height);
    Place_Twips(TamskStretch1, 0, 0, backdrop.Width, backdrop.Height);
    // 2., 3. Under the main menu's bottom edge, 2 % into it.
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    Set_Top(this, Top_Of(menu) + Height_Of(menu) - Height_Of(this));
    Set_Left(this, Left_Of(menu) + 0.98 * Width_Of(menu));
    // 4. Recorded; the strip is never rescaled.
    Record_Form_Layout(this, 248);
    // 5. Frame colours.
    Shape2->setBorderColor(RGB(24, 84, 116));
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setFillColor(RGB(234, 244, 251));
    Shape2->setBackColor(RGB(234, 244, 251));
}
