#pragma once
// The instructor menu bar ("Instructor Menu"): a strip at the top of the
// screen from 0.98 of the main menu's width, which gives the panels the
// placement state they read (Instructor_Menu_Shown, _Height, _Width).
//
// Its items are labels that answer a click, left to right:
//   mnuInitialise "Initialise"   mnuRun "Run"            mnuHalt "Halt"
//   mnuLoadSnap   "Load Snap"    mnuTakeSnap "Take Snap" mnuConstants "Constants"
//   mnuMetric     "Metric"       mnuImperial "Imperial"  mnuAdvanced "Advanced Mode"
//   mnuStartLog   "Start Log"    mnuEndLog "End Log"     mnuViewLog "View Log"
//   PC_Config     "PC Config"    mnuExit "Exit"
// Every item but "Exit" shows only on a station with instructor rights,
// "PC Config" only when networked as well. Timer1 (500 ms) colours Run green
// while the instructor's group runs, Halt green otherwise.
//
// The windows the items open live in libraries beside this one and are
// reached by name: Model_Constants, frm_LogView, Exit_form,
// Save_Log_Files_form, frm_config_NEW.
#include "Controls.h"
#include "ExerciseLog.h"
#include "PopupControls.h"
#include "TamskStretch.h"

#include <QWidget>

#include <functional>

class Menus_Instructor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Height = 615;

    explicit Menus_Instructor(QWidget *parent = nullptr);
    Q_INVOKABLE void Load();

    // Item handlers (the items' clicks call them).
    void Initialise_Click();
    void Run_Click();
    void Halt_Click();
    void Load_Snap_Click();
    void Take_Snap_Click();
    void Constants_Click();
    void Units_Click(bool metric);
    void Advanced_Click();
    void Start_Log_Click();
    void End_Log_Click();
    void View_Log_Click();
    void PC_Config_Click();
    void Exit_Click();
    // Timer1: the run colours, the log items' state, the marks of the chosen
    // units and of the advanced mode.
    void Timer1_Timer();

    // The menu's open-file dialog for "View Log" (tests replace it).
    static Log_File_Chooser &CommonDialog1();

    TamskStretch *TamskStretch1 = nullptr;
    Click_Label *mnuInitialise = nullptr;
    Click_Label *mnuRun = nullptr;
    Click_Label *mnuHalt = nullptr;
    Click_Label *mnuLoadSnap = nullptr;
    Click_Label *mnuTakeSnap = nullptr;
    Click_Label *mnuConstants = nullptr;
    Click_Label *mnuMetric = nullptr;
    Click_Label *mnuImperial = nullptr;
    Click_Label *mnuAdvanced = nullptr;
    Click_Label *mnuStartLog = nullptr;
    Click_Label *mnuEndLog = nullptr;
    Click_Label *mnuViewLog = nullptr;
    Click_Label *PC_Config = nullptr;
    Click_Label *mnuExit = nullptr;
    Timer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    Click_Label *Make_Item(const char *name, const char *caption, void (Menus_Instructor::*click)());
    double Place_Items();
    void Note_Placement();
    // Shows a window of that name below this menu, at its left edge.
    QWidget *Show_Below(const QString &name);
    QList<Click_Label *> m_items;
};
