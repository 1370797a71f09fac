#pragma once
// The student action window ("Student Action Entry"): a trainee (or the
// instructor) picks an action of the action text file, grouped into action
// types, enters it, clears it or clears all; the history shows the actions the
// model reports as entered and, once it lists them in its second list too, as
// " CLEARED", each with its time.
//
// Inside TamskStretch1 the frame Frame1 holds Label1..Label5, SelectedAction
// (the action to act on: its leading number), EnterCommand, ClearCommand,
// ClearAll, RefreshListCommand, OK, ActiveActionList (fixed pitch, dark red),
// ActionTypes and Description. Timer1, 1000 ms, refreshes the history and the
// buttons.
//
// On a station without instructor rights the model can lock the window: while
// VRX_logicals(64) is set, Enter, Clear and Clear All are disabled and do
// nothing. Entering and clearing go through Send_Action and the exercise log
// (kind 1).
#include "Entry_Window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frm_Student_Actions : public Entry_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 9795;
    static constexpr double Design_Height = 8940;
    static constexpr int Refresh_Interval = 1000;

    frm_Student_Actions();

    // Rebuilds Action_Flags and brings ActiveActionList up to date.
    void Fill_Active_Action_List();
    // Adds the entries first..last of Action_Text to Description.
    void FillDescription(int first, int last);

    // Handlers (the controls' events call them).
    void ActionTypes_Click(int type);
    void Description_Click(QListWidgetItem *item);
    void Description_DblClick(QListWidgetItem *item);
    void ActiveActionList_Click(QListWidgetItem *item);
    void EnterCommand_Click();
    void ClearCommand_Click();
    void ClearAll_Click();
    void RefreshListCommand_Click();
    void OK_Click();
    // The refresh, then the buttons.
    void Timer1_Timer() override;

    // The lock holds: no instructor rights and VRX_logicals(64) set.
    static bool Locked();

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *SelectedAction = nullptr;
    QPushButton *EnterCommand = nullptr;
    QPushButton *ClearCommand = nullptr;
    QPushButton *ClearAll = nullptr;
    QPushButton *RefreshListCommand = nullptr;
    QPushButton *OK = nullptr;
    QListWidget *ActiveActionList = nullptr;
    QListWidget *ActionTypes = nullptr;
    QListWidget *Description = nullptr;

protected:
    void Form_Load() override;

private:
    void Make_Controls();
    void Add_Line(const QString &text, int action);
    int Read_Selected_Number();
    bool Accepted(int n) const;
    void Set_Buttons();
};
