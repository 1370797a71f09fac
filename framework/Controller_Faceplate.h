#pragma once
// The base of every controller faceplate: a Panel_Window whose Timer1
// refreshes every 100 ms. A faceplate keeps its design size; its opener
// (a menu entry, a panel button, Show_Combustion_Controllers) places it.
#include "Mimic_Panel.h"

class Controller_Faceplate : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr int Refresh_Interval = 100;
    static constexpr double Default_Design_Width = 3420;
    static constexpr double Default_Design_Height = 5760;

    Controller_Faceplate(const QString &name, const QString &caption,
                         int interval = Refresh_Interval,
                         double designWidth = Default_Design_Width,
                         double designHeight = Default_Design_Height,
                         QWidget *parent = nullptr);

protected:
    void Place_Window() override;
};

class Placeholder_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    using Controller_Faceplate::Controller_Faceplate;

protected:
    void Form_Load() override;
};
