#pragma once
// The instructor menu bar, until it is built: a strip at the top of the
// screen from 0.98 of the main menu's width, which gives the panels the
// placement state they read (Instructor_Menu_Shown, _Height, _Width). Its
// instructor items show only on a station with instructor rights, "PC Config"
// only when networked as well.
#include "Controls.h"
#include "TamskStretch.h"

#include <QLabel>
#include <QWidget>

class Menus_Instructor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Height = 615;

    explicit Menus_Instructor(QWidget *parent = nullptr);
    Q_INVOKABLE void Load();

    TamskStretch *TamskStretch1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *PC_Config = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void Note_Placement();
};
