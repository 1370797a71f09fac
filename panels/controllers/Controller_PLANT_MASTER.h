#pragma once
// The plant master faceplate ("PLANT MASTER Controller"), the centre of the
// combustion group: the plant master set point on the left edge gauge,
// stepped by its visible set-point keys and sent as controller variable 61;
// STEAM_reals(291) on the right gauge; the firing demand shared between the
// boilers on the balance gauge ("Stbd", "Both", "Port"), controller variable
// 62. "PID Settings" opens the PID constants editor on controller 11 and
// "Status" the controller status page, each beside the menu of the screen
// on which the faceplate stands.
//
// It keeps its design size; its resize handler puts its Top at the menu's
// top, below the instructor bar while that shows. The openers of the group
// give its Left. The hidden "Help" and neighbour buttons are not built.
#include "Balance_Faceplate.h"

class QPushButton;

class Controller_PLANT_MASTER : public Balance_Faceplate
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 3735;
    static constexpr double Form_Height = 4215;
    static constexpr int16_t PID_Controller = 11;

    explicit Controller_PLANT_MASTER(QWidget *parent = nullptr);

    // "PID Settings": controller 11 (constants 172 and 173).
    void Command3_Click();
    // "Status": Controller_Status beside the menu of this screen, in front,
    // with its Timer1 running.
    void Command4_Click();

    QPushButton *Command4 = nullptr;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *e) override;
};
