/*
 * Lets the user pick a numbered action and enter or clear it, and keeps a history of what the
 * model reports. The number at the start of SelectedAction's text is what the enter and clear
 * handlers act on; they send a command and do not write Action_Flags themselves. The timer handler
 * reads those flags, adds lines to the history and then sets the buttons, so a command shows its
 * result only once the flags have changed. Action_Time is shared by both sides: entering stamps
 * it, and the refresh prints it, fills it when no time is held and blanks it after a clear.
 */
#include "frm_Student_Actions.h"

#include "ActionTables.h"
#include "BackColour.h"
#include "CommandPath.h"
#include "ExerciseLog.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int Action_Line_Width = 70;
constexpr int Cleared_Line_Width = 50;
constexpr int Action_Blank_Length = 50;
constexpr int Picked_Line_Length = 50;
constexpr int16_t Lock_Logical = 64;
constexpr int32_t Dark_Red = RGB(128, 0, 0);

QLabel *Add_Label(QWidget *parent, const char *name, const char *text, double l, double t,
                  double w)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    label->setText(QString::fromLatin1(text));
    Place_Twips(label, l, t, w, 255);
    return label;
}

QPushButton *Add_Button(QWidget *parent, const char *name, const char *text, double l, double t,
                        const char *tip = nullptr)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    Place_Twips(b, l, t, 975, 375);
    return b;
}

// The time of day as the history's refresh writes it: "h:m:s", no leading
// zeros, as a 16-character field.
QString Refresh_Time()
{
    return Action_Time_Field(Format_Date(Entry_Now(), QStringLiteral("h:m:s")));
}

// The action a history line stands for. Each line keeps its number beside
// its text: the line of an action the file does not hold is all blanks up to
// its time, and its text would read as the time's hour.
int Line_Action(const QListWidgetItem *line)
{
    const QVariant n = line->data(Qt::UserRole);
    return n.isValid() ? n.toInt() : Leading_Number(line->text());
}

} // namespace

frm_Student_Actions::frm_Student_Actions()
    : Entry_Window(QStringLiteral("frm_Student_Actions"), QStringLiteral("Student Action Entry"),
                   Refresh_Interval, Design_Width, Design_Height)
{
}

// Instructor stations are exempt whatever the model says. The command handlers ask this
// themselves, because a double click on Description reaches EnterCommand_Click without passing
// through the button's enabled state.
bool frm_Student_Actions::Locked()
{
    return !Is_Set(Instructor_PC) && VRX_logicals[Lock_Logical] != 0;
}

void frm_Student_Actions::Make_Controls()
{
    Frame1 = Make_Control<QGroupBox>(TamskStretch1, "Frame1");
    Place_Twips(Frame1, 60, 0, 9675, 8880);
    QWidget *f = Frame1;

    Label5 = Add_Label(f, "Label5", "Selected Action", 240, 240, 3000);
    SelectedAction = Make_Control<QLineEdit>(f, "SelectedAction");
    Place_Twips(SelectedAction, 120, 540, 8295, 375);
    EnterCommand = Add_Button(f, "EnterCommand", "Enter", 8580, 300);

    Label3 = Add_Label(f, "Label3", "Actions Entered", 240, 1320, 3000);
    Label4 = Add_Label(f, "Label4", "Time", 7500, 1320, 900);
    ActiveActionList = Add_List(f, "ActiveActionList", 120, 1560, 8295, 2160, true);
    Set_ForeColor(ActiveActionList, Dark_Red);
    ClearCommand =
        Add_Button(f, "ClearCommand", "Clear", 8580, 1560, "Clear the Selected Action Only");
    ClearAll = Add_Button(f, "ClearAll", "Clear All", 8580, 2040,
                          "Clear All Actions that are currently entered");
    RefreshListCommand =
        Add_Button(f, "RefreshListCommand", "Refresh", 8580, 2520,
                   "Clears Previous Actions from List. Show current actions only");
    OK = Add_Button(f, "OK", "OK", 8580, 3840);

    Label1 = Add_Label(f, "Label1", "ActionTypes", 240, 4080, 2900);
    Label2 = Add_Label(f, "Label2", "Description", 3240, 4080, 3000);
    ActionTypes = Add_List(f, "ActionTypes", 120, 4320, 3075, 4380, false);
    Description = Add_List(f, "Description", 3240, 4320, 6375, 4380, false);
}

void frm_Student_Actions::Form_Load()
{
    Make_Controls();
    // currentRowChanged also reports -1 when the list loses its current row, which
    // ActionTypes_Click answers by leaving Description empty.
    connect(ActionTypes, &QListWidget::currentRowChanged, this,
            &frm_Student_Actions::ActionTypes_Click);
    connect(Description, &QListWidget::itemClicked, this,
            &frm_Student_Actions::Description_Click);
    connect(Description, &QListWidget::itemDoubleClicked, this,
            &frm_Student_Actions::Description_DblClick);
    connect(ActiveActionList, &QListWidget::itemClicked, this,
            &frm_Student_Actions::ActiveActionList_Click);
    connect(EnterCommand, &QPushButton::clicked, this, &frm_Student_Actions::EnterCommand_Click);
    connect(ClearCommand, &QPushButton::clicked, this, &frm_Student_Actions::ClearCommand_Click);
    connect(ClearAll, &QPushButton::clicked, this, &frm_Student_Actions::ClearAll_Click);
    connect(RefreshListCommand, &QPushButton::clicked, this,
            &frm_Student_Actions::RefreshListCommand_Click);
    connect(OK, &QPushButton::clicked, this, &frm_Student_Actions::OK_Click);

    Blank_Text = QString(Action_Blank_Length, QLatin1Char(' '));
    for (QListWidget *list : {ActionTypes, Description})
        Set_BackColor(list, Background_Colour);
    Read_Captions(QStringLiteral("Actions.txt"),
                  {{nullptr}, {Label1}, {Label2}, {Label3}, {Label4}, {Label5}, {EnterCommand},
                   {ClearCommand}, {ClearAll}, {OK}});
    Read_Table_File(QStringLiteral("SteamActionsText.txt"));
    Scan_Type_File(Action_Table(), Is_Set(Part_Task_Trainer));
    Description->clear();
    ActionTypes->clear();
    // Row i must stay type i, because ActionTypes_Click uses the row as the index into
    // Action_Type_Range; sorting this list would break that.
    for (int i = 0; i < Action_Type_Count; ++i)
        ActionTypes->addItem(Action_Type_Names[i]);
}

// ---- Refresh ------------------------------------------------------------------------------

void frm_Student_Actions::Fill_Active_Action_List()
{
    // The flags stand as the last read-out of the model's lists left them.
    Active_Action_Count = 0;
    // Appends at most two lines per action and pass: an entry line if the action's last line in
    // the history is missing or a cleared one, and a CLEARED line if the second flag is set as
    // well. If action 7 has an entry line followed by a CLEARED line and its first flag is set, it
    // gets a new entry line, so the earlier pair stays in the history.
    for (int n = 1; n <= Highest_Action_Number; ++n) {
        if (Action_Flags[1][n] == 0)
            continue;
        ++Active_Action_Count;
        // The last line of the action decides: shown unless it is a cleared one.
        bool listed = false;
        for (int i = 0; i < ActiveActionList->count(); ++i) {
            const QListWidgetItem *line = ActiveActionList->item(i);
            if (Line_Action(line) == n)
                listed = !line->text().contains(QStringLiteral("CLEARED"), Qt::CaseInsensitive);
        }
        if (!listed) {
            // A time stamped by EnterCommand_Click is kept; an action without one gets the time of
            // this refresh.
            if (!Holds_Action_Time(Action_Time[n]))
                Action_Time[n] = Refresh_Time();
            Add_Line(Timed_Line(Action_Line(n), Action_Line_Width,
                                Action_Time_Field(Action_Time[n]), 1),
                     n);
        }
        if (Action_Flags[2][n] != 0) {
            Action_Time[n] = Refresh_Time();
            Add_Line(Timed_Line(Action_Line(n) + " CLEARED", Cleared_Line_Width,
                                Action_Time_Field(Action_Time[n]), 1),
                     n);
            // If the first flag were still set at the next pass, the action's last line would be
            // the CLEARED one and it would be listed again as a new entry.
            Send_Action(12, int16_t(n));
            Send_Action(11, int16_t(n));
            // Blanks replace the time so that a later entry of the same action does not show the
            // time of this one.
            Action_Time[n] = Action_Time_Field(QString(8, QLatin1Char(' ')));
        }
    }
}

// The number is stored with the line for Line_Action; a line added without it would be matched by
// its text alone.
void frm_Student_Actions::Add_Line(const QString &text, int action)
{
    auto *line = new QListWidgetItem(text);
    line->setData(Qt::UserRole, action);
    ActiveActionList->addItem(line);
}

void frm_Student_Actions::FillDescription(int first, int last)
{
    Description->addItems(Description_Lines(Action_Table(), first, last));
}

// The order matters: the fill counts the active actions and Set_Buttons enables ClearAll from that
// count. The command handlers also call this directly, so the window does not wait for the next
// tick.
void frm_Student_Actions::Timer1_Timer()
{
    Fill_Active_Action_List();
    Set_Buttons();
}

// Runs on every tick and so replaces what the click handlers set, with the lock applied. A number
// outside 1 to Max_Action_Number disables both buttons and never reaches Action_Flags as an index.
void frm_Student_Actions::Set_Buttons()
{
    const bool locked = Locked();
    ClearAll->setEnabled(Active_Action_Count > 0 && !locked);
    const int n = Leading_Number(SelectedAction->text());
    if (n >= 1 && n <= Max_Action_Number && !locked) {
        const bool entered = Action_Flags[1][n] != 0;
        ClearCommand->setEnabled(entered);
        EnterCommand->setEnabled(!entered);
    } else {
        ClearCommand->setEnabled(false);
        EnterCommand->setEnabled(false);
    }
}

// ---- Selecting ----------------------------------------------------------------------------

int frm_Student_Actions::Read_Selected_Number()
{
    return Selected_Number(SelectedAction, Selected_Action_Number);
}

bool frm_Student_Actions::Accepted(int n) const
{
    return n >= 1 && n <= Highest_Action_Number;
}

void frm_Student_Actions::ActionTypes_Click(int type)
{
    Description->clear();
    if (type < 0 || type >= Action_Type_Count)
        return;
    FillDescription(Action_Type_Range[type].First, Action_Type_Range[type].Last);
}

// A rejected number leaves its text in SelectedAction but the buttons as they were. The lock is
// not looked at here; the next Set_Buttons applies it.
void frm_Student_Actions::Description_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    SelectedAction->setText(item->text());
    const int n = Read_Selected_Number();
    if (!Accepted(n))
        return;
    const bool entered = Action_Flags[1][n] != 0;
    EnterCommand->setEnabled(!entered);
    ClearCommand->setEnabled(entered);
    if (entered)
        SelectedAction->setEnabled(true);
}

// An action already entered is ignored. Otherwise the text is placed first, because
// EnterCommand_Click takes the number from SelectedAction and not from the item.
void frm_Student_Actions::Description_DblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    const int n = Leading_Number(item->text());
    if (n < 1 || n > Max_Action_Number || Action_Flags[1][n] == Byte_True)
        return;
    SelectedAction->setText(item->text());
    EnterCommand_Click();
}

void frm_Student_Actions::ActiveActionList_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    SelectedAction->setText(item->text().left(Picked_Line_Length));
    SelectedAction->setEnabled(true);
    const int n = Read_Selected_Number();
    const bool entered = n >= 0 && n <= Max_Action_Number && Action_Flags[1][n] != 0;
    EnterCommand->setEnabled(!entered);
    ClearCommand->setEnabled(entered);
}

// ---- Entering and clearing ----------------------------------------------------------------

void frm_Student_Actions::EnterCommand_Click()
{
    if (Locked())
        return;
    SelectedAction->setEnabled(true);
    const int n = Read_Selected_Number();
    if (Accepted(n)) {
        Send_Action(1, int16_t(n));
        // The refresh at the end may already print this time, and the log line needs the text that
        // is blanked below, so both come first.
        Action_Time[n] = Action_Time_Field(Time_Of_Day_Text(Entry_Now()));
        Write_Log_Line("Action Entered :  " + SelectedAction->text(), Log_Student_Action);
    }
    SelectedAction->setText(Blank_Text);
    Description->setCurrentRow(-1);
    Description->clearSelection();
    Timer1_Timer();
}

void frm_Student_Actions::ClearCommand_Click()
{
    if (Locked())
        return;
    const int n = Read_Selected_Number();
    if (Accepted(n)) {
        Send_Action(2, int16_t(n));
        Write_Log_Line("Student CLEARED Action :  " + SelectedAction->text(),
                       Log_Student_Action);
        SelectedAction->setText(Blank_Text);
    }
    Timer1_Timer();
}

void frm_Student_Actions::ClearAll_Click()
{
    if (Locked())
        return;
    Send_Action(3, 1);
    Write_Log_Line(QStringLiteral("All Actions Cleared by Student "), Log_Student_Action);
    SelectedAction->setText(Blank_Text);
    // The refresh runs first and the history is emptied after it, so lines it has just added go
    // too. An action still flagged comes back at the next tick.
    Timer1_Timer();
    ActiveActionList->clear();
}

void frm_Student_Actions::RefreshListCommand_Click()
{
    // Only the lines go; Action_Flags and Action_Time stay. At the next tick the actions still
    // flagged are listed again, while the old CLEARED lines are gone.
    ActiveActionList->clear();
}

void frm_Student_Actions::OK_Click()
{
    Unload_Window(this);
}
