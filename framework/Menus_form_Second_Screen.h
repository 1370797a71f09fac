#pragma once
// The second screen's navigation column: the main menu's twin, at the left
// edge of the second monitor, without the status box and without "Alarm
// Log". What it shows opens beside it and is recorded for the second screen.
#include "Menus_form.h"

class Menus_form_Second_Screen : public Navigation_Menu
{
    Q_OBJECT
public:
    explicit Menus_form_Second_Screen(QWidget *parent = nullptr);

    void Show_a_Form(QWidget *panel) override;

protected:
    bool Second_Screen() const override { return true; }
    bool Entry_Offered(const Menu_Entry &e) const override;
    double Group_Middle() const override;
};

