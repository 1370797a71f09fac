#include "Controller_Faceplate.h"

Controller_Faceplate::Controller_Faceplate(const QString &name, const QString &caption,
                                           int interval, double designWidth,
                                           double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{}

void Controller_Faceplate::Place_Window()
{
    // The design size; the opener gives the place.
    const TwipsRect now = Get_Twips(this);
    Place_Twips(this, now.Left, now.Top, Design_Width(), Design_Height());
}

void Placeholder_Faceplate::Form_Load()
{
    Add_Placeholder_Label(this);
}
