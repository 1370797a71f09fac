#pragma once
// The fault window ("Fault Entry"): the instructor picks a fault type and a
// fault, enters it at once or after a delay in minutes, clears one fault, all
// faults or the waiting list, and sets the severity of the faults that have
// one (fault 811 with a severity for each of the 25 main bearings).
//
// Inside TamskStretch1 the frame FaultEntry holds: FaultTypes, Description
// (lists), SelectedFault (the fault to act on: its leading number),
// FaultScheduleTime with the arrows UpDown1 (the delay in minutes, "0" at
// load), FaultEnterCommand, FaultClearCommand, ClearAll, ActiveFaultList and
// ScheduledFaultList (fixed pitch), Command1 and Command2 (the waiting list),
// Cancel ("OK"), the labels Label1..Label5, Label7..Label9, Severity_frame
// (Severity_scroll 0..100, Severity_label, the marks Scale_lbl 0..4) and
// Bearing_frame (Bearing_severity_lbl and List_lbl 1..25). Timer1, 300 ms,
// refreshes the active and the waiting list.
//
// Entering and clearing go through the command path (Send_Fault) and the
// exercise log (kind 2); severities through Send_Fault_Severity and
// Send_Bearing_Severities (FaultTables.h).
#include "Entry_Window.h"

#include <QWidget>

class Click_Label;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;
class UpDown;

class frm_faults : public Entry_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 15000;
    static constexpr double Design_Height = 9900;
    static constexpr int Refresh_Interval = 300;
    static constexpr int Max_Delay_Minutes = 300;

    frm_faults();

    // Rebuilds Fault_Active and brings ActiveFaultList up to date.
    void Fill_Active_Fault_List();
    // Adds the entries first..last of Fault_Text to Description.
    void FillDescription(int first, int last);
    // Rewrites ScheduledFaultList from Scheduled_Faults.
    void Fill_Scheduled_Fault_List();

    // Handlers (the controls' events call them).
    void FaultTypes_Click(int type);
    void Description_Click(QListWidgetItem *item);
    void Description_DblClick(QListWidgetItem *item);
    void ActiveFaultList_Click(QListWidgetItem *item);
    void FaultEnterCommand_Click();
    void FaultClearCommand_Click();
    void ClearAll_Click();
    void Command1_Click();
    void Command2_Click();
    void UpDown1_Up();
    void UpDown1_Down();
    void Severity_scroll_Change(int value);
    void Bearing_severity_lbl_Click(int bearing);
    void Cancel_Click();
    void Timer1_Timer() override;

    QGroupBox *FaultEntry = nullptr;
    QListWidget *FaultTypes = nullptr;
    QListWidget *Description = nullptr;
    QLineEdit *SelectedFault = nullptr;
    QLineEdit *FaultScheduleTime = nullptr;
    UpDown *UpDown1 = nullptr;
    QPushButton *FaultEnterCommand = nullptr;
    QPushButton *FaultClearCommand = nullptr;
    QPushButton *ClearAll = nullptr;
    QListWidget *ActiveFaultList = nullptr;
    QListWidget *ScheduledFaultList = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Cancel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QGroupBox *Severity_frame = nullptr;
    QScrollBar *Severity_scroll = nullptr;
    QLabel *Severity_label = nullptr;
    QGroupBox *Bearing_frame = nullptr;
    Click_Label *Bearing_severity_lbl[26] = {};
    QLabel *List_lbl[26] = {};

protected:
    void Form_Load() override;

private:
    void Make_Controls();
    void Make_Severity_Frame();
    void Make_Bearing_Frame();
    int Read_Selected_Number();
    bool Accepted(int n) const;
    void Hide_Severity();
    void Show_Severity(int n);
    void Set_Slider(int value);
    void Show_Bearing_Severities();
    void Blink_Bearings();
    void Set_Delay(double minutes);
    bool m_settingSlider = false;
};
