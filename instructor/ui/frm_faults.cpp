/*
 * Lets an instructor enter faults now or after a delay, clear them, and set how severe some of
 * them are. Picking a description fills SelectedFault, whose leading number the commands act on,
 * and opens the severity controls when the fault has them. Commands go out to the model and
 * Active_Faults comes back; the timer handler brings the active and scheduled lists up to date.
 * Selected_Fault_Number links the parts, since the slider and the blinking bearings follow it and
 * not the text box.
 */
#include "frm_faults.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "ExerciseLog.h"
#include "FaultTables.h"
#include "ModelLibrary.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "UpDown.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Fault_Line_Width = 70;
constexpr int Fault_Blank_Length = 78;
constexpr int Picked_Line_Length = 50;
constexpr int Model_Fault_Slots = 32;
constexpr int32_t Pure_Red = RGB(255, 0, 0);
// A system colour: the high bit marks the low part as an index and not as an RGB value. The cast
// is there because the literal is too large for a positive int32_t.
constexpr int32_t Window_Text = int32_t(0x80000008);

// Entry 0 is a filler so that the index is the bearing number. The labels and Bearing_Severity use
// the same index, so a change of order here would put names beside the wrong values.
const char *const Bearing_Names[Bearings + 1] = {
    "",
    "1. HP Turbine Fwd  ",
    "2. HP Thrust Brg",
    "3. HP Turbine Aft",
    "4. HP Pinion Fwd",
    "5. HP Pinion Aft",
    "6. HP First Redn Fwd.",
    "7. HP First Redn Aft",
    "8. HP First Redn Pinion Fwd",
    "9. HP First Redn Pinion Aft",
    "10. Bull Wheel Fwd",
    "11. Bull Wheel Aft",
    "12. Main Thrust Brg Ahead",
    "13. Main Thrust Brg Astern",
    "14. LP Turbine Fwd",
    "15. LP Turbine Aft",
    "16. LP Thrust Astern",
    "17. LP Thrust Ahead",
    "18. LP Pinion Fwd",
    "19. LP Pinion Aft",
    "20. LP First Redn Fwd",
    "21. LP First Redn Aft",
    "22. LP First Redn Pinion Fwd",
    "23. LP First Redn Pinion Aft",
    "24. Line Shaft",
    "25. Stern Tube Brg",
};

QString Percent(float value)
{
    return Format(value, QStringLiteral("##0")) + "%";
}

QLabel *Add_Label(QWidget *parent, const char *name, const QString &text, double l, double t,
                  double w, double h = 255, int index = -1)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name), index);
    label->setText(text);
    Place_Twips(label, l, t, w, h);
    return label;
}

QPushButton *Add_Button(QWidget *parent, const char *name, const char *text, double l, double t)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    Place_Twips(b, l, t, 1095, 375);
    return b;
}

// The frame around a severity label is itself the record that its bearing is picked; the slider
// and the blinking both ask this.
bool Has_Border(const QLabel *label)
{
    return label->frameShape() != QFrame::NoFrame;
}

} // namespace

// ---- frm_faults ---------------------------------------------------------------------------

frm_faults::frm_faults()
    : Entry_Window(QStringLiteral("frm_faults"), QStringLiteral("Fault Entry"), Refresh_Interval,
                   Design_Width, Design_Height)
{
}

void frm_faults::Make_Controls()
{
    FaultEntry = Make_Control<QGroupBox>(TamskStretch1, "FaultEntry");
    Place_Twips(FaultEntry, 60, 0, 14880, 9840);
    QWidget *f = FaultEntry;

    Label4 = Add_Label(f, "Label4", QStringLiteral("Selected Fault"), 240, 240, 3000);
    SelectedFault = Make_Control<QLineEdit>(f, "SelectedFault");
    Place_Twips(SelectedFault, 120, 480, 8295, 375);
    Label8 = Add_Label(f, "Label8", QStringLiteral("Minutes"), 8580, 240, 1095);
    FaultScheduleTime = Make_Control<QLineEdit>(f, "FaultScheduleTime");
    Place_Twips(FaultScheduleTime, 8580, 480, 780, 375);
    // The arrows keep their value in the middle: a step up or down is one
    // click of that arrow, whatever the box holds.
    UpDown1 = Make_Control<UpDown>(f, "UpDown1");
    UpDown1->setMin(0);
    UpDown1->setMax(2);
    UpDown1->setValue(1);
    Place_Twips(UpDown1, 9360, 480, 255, 375);
    FaultEnterCommand = Add_Button(f, "FaultEnterCommand", "Enter", 9720, 480);

    Label9 = Add_Label(f, "Label9", QStringLiteral("Active Faults"), 240, 1080, 3000);
    Label7 = Add_Label(f, "Label7", QStringLiteral("Entered"), 7440, 1080, 975);
    Label5 = Add_Label(f, "Label5", QStringLiteral("Faults Entered"), 8580, 1080, 2235);
    ActiveFaultList = Add_List(f, "ActiveFaultList", 120, 1320, 8295, 2535, true);
    FaultClearCommand = Add_Button(f, "FaultClearCommand", "Clear", 9720, 1320);
    ClearAll = Add_Button(f, "ClearAll", "Clear All", 9720, 1800);

    Label3 = Add_Label(f, "Label3", QStringLiteral("Scheduled Faults"), 240, 4020, 3000);
    ScheduledFaultList = Add_List(f, "ScheduledFaultList", 120, 4260, 8295, 1215, true);
    Command1 = Add_Button(f, "Command1", "Clear", 9720, 4260);
    Command2 = Add_Button(f, "Command2", "Clear All", 9720, 4740);

    Label1 = Add_Label(f, "Label1", QStringLiteral("Fault Types"), 240, 5700, 3000);
    Label2 = Add_Label(f, "Label2", QStringLiteral("Description"), 3360, 5700, 3000);
    FaultTypes = Add_List(f, "FaultTypes", 120, 5940, 3135, 3600, false);
    Description = Add_List(f, "Description", 3360, 5940, 6255, 3600, false);
    Cancel = Add_Button(f, "Cancel", "OK", 9720, 9165);

    Make_Severity_Frame();
    Make_Bearing_Frame();
}

void frm_faults::Make_Severity_Frame()
{
    Severity_frame = Make_Control<QGroupBox>(FaultEntry, "Severity_frame");
    Severity_frame->setTitle(QStringLiteral("Fault Severity "));
    Place_Twips(Severity_frame, 11040, 120, 3720, 1560);
    Severity_label = Add_Label(Severity_frame, "Severity_label", QString(), 120, 300, 3480);
    Severity_scroll = Make_Control<QScrollBar>(Severity_frame, "Severity_scroll");
    Severity_scroll->setOrientation(Qt::Horizontal);
    Severity_scroll->setRange(0, 100);
    Severity_scroll->setPageStep(10);
    // The right arrow key raises the severity, as the right arrow button does.
    Severity_scroll->setInvertedControls(false);
    Place_Twips(Severity_scroll, 120, 660, 3480, 255);
    // The marks stand under the track, between the two arrow buttons.
    const char *marks[] = {"0%", "25%", "50%", "75%", "100%"};
    // The 255 on each side leaves out the arrow buttons, so the track starts at 375 and is 2970
    // wide. Each mark is 600 wide and centred on its point: the 50% mark has its centre at 375 + 2
    // * 2970 / 4 = 1860, so its left is 1560.
    const double trackLeft = 120 + 255, trackWidth = 3480 - 2 * 255;
    for (int i = 0; i < 5; ++i) {
        auto *mark = Add_Label(Severity_frame, "Scale_lbl", QString::fromLatin1(marks[i]),
                               trackLeft + i * trackWidth / 4 - 300, 975, 600, 255, i);
        mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void frm_faults::Make_Bearing_Frame()
{
    Bearing_frame = Make_Control<QGroupBox>(FaultEntry, "Bearing_frame");
    Bearing_frame->setTitle(QStringLiteral("Bearing Fault Severity"));
    Place_Twips(Bearing_frame, 11040, 1800, 3720, 7920);
    for (int i = 1; i <= Bearings; ++i) {
        // Rows are 300 apart from a top of 300: bearing 25 starts at 7500 and ends at 7755, inside
        // the frame's 7920.
        const double top = 300 + (i - 1) * 300;
        List_lbl[i] = Add_Label(Bearing_frame, "List_lbl", QString::fromLatin1(Bearing_Names[i]),
                                120, top, 2760, 255, i);
        auto *lbl = Make_Control<Click_Label>(Bearing_frame, "Bearing_severity_lbl", i);
        lbl->setText(QStringLiteral("100 %"));
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Place_Twips(lbl, 2940, top, 660, 255);
        // The number is captured by value, because each label must keep its own after the loop has
        // moved on.
        connect(lbl, &Click_Label::Click, this, [this, i] { Bearing_severity_lbl_Click(i); });
        Bearing_severity_lbl[i] = lbl;
    }
}

void frm_faults::Form_Load()
{
    Make_Controls();
    connect(FaultTypes, &QListWidget::currentRowChanged, this, &frm_faults::FaultTypes_Click);
    connect(Description, &QListWidget::itemClicked, this, &frm_faults::Description_Click);
    connect(Description, &QListWidget::itemDoubleClicked, this,
            &frm_faults::Description_DblClick);
    connect(ActiveFaultList, &QListWidget::itemClicked, this, &frm_faults::ActiveFaultList_Click);
    connect(FaultEnterCommand, &QPushButton::clicked, this, &frm_faults::FaultEnterCommand_Click);
    connect(FaultClearCommand, &QPushButton::clicked, this, &frm_faults::FaultClearCommand_Click);
    connect(ClearAll, &QPushButton::clicked, this, &frm_faults::ClearAll_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_faults::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_faults::Command2_Click);
    connect(UpDown1, &UpDown::Change, this, [this] {
        // The direction is read before the value returns to 1: 2 gives +1 and 0 gives -1. If the
        // reset raises Change again, that call ends at step 0.
        const int step = UpDown1->Value() - 1;
        if (step == 0)
            return;
        UpDown1->setValue(1);
        step > 0 ? UpDown1_Up() : UpDown1_Down();
    });
    connect(Severity_scroll, &QScrollBar::valueChanged, this,
            &frm_faults::Severity_scroll_Change);
    connect(Cancel, &QPushButton::clicked, this, &frm_faults::Cancel_Click);

    for (QListWidget *list : {FaultTypes, Description})
        Set_BackColor(list, Background_Colour);
    // Forces the first Fill_Active_Fault_List to go through the list; it would otherwise return
    // early when the active set equals Last_Active_Fault_Set.
    Active_List_Rebuild = VB_True;
    Hide_Severity();
    Bearing_frame->hide();
    Mark_Severity_Faults();
    Blank_Text = QString(Fault_Blank_Length, QLatin1Char(' '));

    Read_Captions(QStringLiteral("Faults.txt"),
                  {{nullptr}, {Label4}, {Label3}, {Label7}, {FaultClearCommand, Command1},
                   {ClearAll, Command2}, {Cancel}, {Label1}, {Label2}, {FaultEnterCommand},
                   {Label9}, {Label8}});
    Read_Table_File(QStringLiteral("SteamFaultText.txt"));
    Scan_Type_File(Fault_Table(), Is_Set(Part_Task_Trainer));

    FaultScheduleTime->setText(QStringLiteral("0"));
    Description->clear();
    FaultTypes->clear();
    for (int i = 0; i < Fault_Type_Count; ++i)
        FaultTypes->addItem(Fault_Type_Names[i]);
}

// ---- Lists --------------------------------------------------------------------------------

void frm_faults::Fill_Active_Fault_List()
{
    // Every number, not only those the file lists: an entry left at 255 would
    // hold the telegraph's orders after its fault has gone.
    std::fill(std::begin(Fault_Active) + 1, std::end(Fault_Active), uint8_t(0));
    // Collects the model's slots, sorts them and stops if the same faults were active last time.
    // Sorting makes the comparison independent of the slots: 12 then 3 equals 3 then 12. A number
    // above Max_Fault_Number gets no entry in Fault_Active but still counts in the set and in
    // Active_Fault_Count.
    std::vector<int16_t> active;
    for (int slot = 1; slot <= Model_Fault_Slots; ++slot) {
        const int16_t f = Active_Faults[slot];
        if (f < 1)
            continue;
        if (f <= Max_Fault_Number)
            Fault_Active[f] = Byte_True;
        active.push_back(f);
    }
    std::sort(active.begin(), active.end());
    Active_Fault_Count = int16_t(active.size());

    // The list follows the set of active faults: one fault leaving while
    // another enters within a tick leaves the count alone but not the set.
    if (active == Last_Active_Fault_Set && Active_List_Rebuild == 0)
        return;
    Active_List_Rebuild = 0;
    QStringList lines = List_Lines(ActiveFaultList);
    const int highest = std::min<int>(Highest_Fault_Number, Max_Fault_Number);
    for (int a = 1; a <= highest; ++a) {
        if (Fault_Xref[a] <= 0)
            continue;
        const bool listed = std::any_of(lines.cbegin(), lines.cend(), [a](const QString &line) {
            return Leading_Number(line) == a;
        });
        const bool isActive = Fault_Active[a] == Byte_True;
        if (isActive && !listed) {
            const QString text = Fault_Line(a);
            lines << Timed_Line(text, Fault_Line_Width, Time_Of_Day_Text(Fault_Time[a]), 0);
            Write_Log_Line("INSTUCTOR FAULT ENTERED: " + text, Log_Fault);
        } else if (!isActive && listed) {
            // One fault leaving empties the list, and the rebuild then spans two passes. With 3, 9
            // and 12 listed and 9 gone, this pass drops everything at 9 and adds 12 again; the
            // flag lets the next pass continue although the set is unchanged, and 3 is added after
            // 12. Without the flag, 3 would stay missing.
            lines.clear();
            Active_List_Rebuild = VB_True;
        }
    }
    Show_Lines(ActiveFaultList, lines);
    Last_Active_Fault_Count = Active_Fault_Count;
    Last_Active_Fault_Set = active;
}

void frm_faults::FillDescription(int first, int last)
{
    Description->addItems(Description_Lines(Fault_Table(), first, last));
}

void frm_faults::Fill_Scheduled_Fault_List()
{
    Show_Lines(ScheduledFaultList, Scheduled_Fault_Lines());
}

// The active list is filled before ClearAll is set, since that fill counts the faults. The
// bearings change phase once per tick, and only while the bearing fault is selected.
void frm_faults::Timer1_Timer()
{
    Fill_Active_Fault_List();
    Fill_Scheduled_Fault_List();
    if (Selected_Fault_Number == Bearing_Fault)
        Blink_Bearings();
    ClearAll->setEnabled(Active_Fault_Count > 0);
}

// Labels without a frame are set back to Window_Text on each call, so a bearing unpicked while red
// loses the colour at the next one.
void frm_faults::Blink_Bearings()
{
    Bearing_Blink = VB_Flag(!Is_Set(Bearing_Blink));
    for (int i = 1; i <= Bearings; ++i) {
        QLabel *lbl = Bearing_severity_lbl[i];
        Set_ForeColor(lbl, Has_Border(lbl) && Is_Set(Bearing_Blink) ? Pure_Red : Window_Text);
    }
}

// ---- Selecting ----------------------------------------------------------------------------

int frm_faults::Read_Selected_Number()
{
    return Selected_Number(SelectedFault, Selected_Fault_Number);
}

bool frm_faults::Accepted(int n) const
{
    return n >= 1 && n <= Highest_Fault_Number;
}

void frm_faults::FaultTypes_Click(int type)
{
    Hide_Severity();
    Description->clear();
    if (type < 0 || type >= Fault_Type_Count)
        return;
    FillDescription(Fault_Type_Range[type].First, Fault_Type_Range[type].Last);
}

void frm_faults::Description_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    SelectedFault->setText(item->text());
    const int n = Read_Selected_Number();
    if (!Accepted(n))
        return;
    // Accepted checks only against Highest_Fault_Number, so the array limit is tested here before
    // Fault_Active is read.
    const bool isActive = n <= Max_Fault_Number && Fault_Active[n] == Byte_True;
    FaultEnterCommand->setEnabled(!isActive);
    FaultClearCommand->setEnabled(isActive);
    if (isActive)
        SelectedFault->setEnabled(true);
    const bool severity = n <= Max_Severity_Fault && Is_Set(Fault_Has_Severity[n]);
    if (severity)
        Show_Severity(n);
    else
        Hide_Severity();
    // Hide_Severity leaves Bearing_frame alone, so a pick other than the bearing fault has to hide
    // it here.
    if (!(severity && n == Bearing_Fault))
        Bearing_frame->hide();
}

// Reads the severity from the model first and fills the controls from it, so opening the frame
// sends no severity. The number is copied to an int16_t because the model takes its address. Only
// the bearing fault goes on to the values of the single bearings.
void frm_faults::Show_Severity(int n)
{
    int16_t fault = int16_t(n);
    Model().get_FAULT_severity(&fault, &Fault_Severity);
    Set_Slider(CInt(Fault_Severity));
    Sticking_Valve_Fault = VB_Flag(Is_Sticking_Valve(fault));
    Severity_frame->setTitle(Severity_Frame_Caption(Is_Set(Sticking_Valve_Fault)));
    Severity_label->setText(Severity_Label_Text(Is_Set(Sticking_Valve_Fault), Fault_Severity));
    Severity_label->show();
    Severity_scroll->setEnabled(true);
    Severity_scroll->show();
    Severity_frame->show();
    if (n != Bearing_Fault)
        return;
    Bearing_frame->show();
    // The model gets the address of element 1, so that its first value lands on bearing 1; element
    // 0 is not used.
    Model().get_BEARING_severity(&Bearing_Severity[1]);
    Show_Bearing_Severities();
}

void frm_faults::Show_Bearing_Severities()
{
    for (int i = 1; i <= Bearings; ++i)
        Bearing_severity_lbl[i]->setText(Percent(Bearing_Severity[i]));
}

// Disabling the slider matters beyond its looks: Severity_scroll_Change ignores a disabled slider,
// so no severity is sent while the controls are hidden.
void frm_faults::Hide_Severity()
{
    Severity_label->hide();
    Severity_scroll->hide();
    Severity_scroll->setEnabled(false);
    Severity_frame->hide();
}

// setValue emits valueChanged before it returns, so the flag covers just that call and the
// instructor's next move gets through.
void frm_faults::Set_Slider(int value)
{
    // Placing the slider is no change by the instructor: nothing is sent.
    m_settingSlider = true;
    Severity_scroll->setValue(value);
    m_settingSlider = false;
}

// Takes the same path as the button, so a delay in FaultScheduleTime schedules the fault in place
// of entering it. A fault already active is ignored.
void frm_faults::Description_DblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    const int n = Leading_Number(item->text());
    if (n >= 0 && n <= Max_Fault_Number && Fault_Active[n] == Byte_True)
        return;
    SelectedFault->setText(item->text());
    FaultEnterCommand_Click();
}

// A line in this list stands for an entered fault, so Enter goes off and Clear on without a
// lookup. The number is read from the text when FaultClearCommand_Click runs.
void frm_faults::ActiveFaultList_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    SelectedFault->setText(item->text().left(Picked_Line_Length));
    SelectedFault->setEnabled(true);
    FaultEnterCommand->setEnabled(false);
    FaultClearCommand->setEnabled(true);
    ClearAll->setEnabled(true);
}

// ---- Entering and clearing ----------------------------------------------------------------

void frm_faults::FaultEnterCommand_Click()
{
    SelectedFault->setEnabled(true);
    const int n = Read_Selected_Number();
    // A delay of 0 means enter now. With 5 in the box the fault goes to the schedule and no
    // command is sent here.
    const double delay = Val(FaultScheduleTime->text());
    if (delay != 0) {
        // A refused row (no fault, a full table) keeps the delay for another try.
        if (Add_Scheduled_Fault(n, delay))
            Set_Delay(0);
    } else if (Accepted(n)) {
        Send_Fault(1, int16_t(n));
        // The active list prints this time, so it must be stamped before Timer1_Timer runs below.
        Fault_Time[n] = Entry_Now();
    }
    Hide_Severity();
    SelectedFault->setText(Blank_Text);
    Description->setCurrentRow(-1);
    Description->clearSelection();
    FaultEnterCommand->setEnabled(false);
    FaultClearCommand->setEnabled(true);
    Timer1_Timer();
}

void frm_faults::FaultClearCommand_Click()
{
    const int n = Read_Selected_Number();
    if (Accepted(n)) {
        Send_Fault(0, int16_t(n));
        Write_Log_Line("Fault " + SelectedFault->text() + " Cleared by Instructor ", Log_Fault);
        SelectedFault->setText(Blank_Text);
    }
    Timer1_Timer();
}

void frm_faults::ClearAll_Click()
{
    Send_Fault(3, 1);
    Write_Log_Line(QStringLiteral("All Faults Cleared by Instructor "), Log_Fault);
    SelectedFault->setText(Blank_Text);
    // Drops the waiting faults along with the active ones. Only the count is reset; the rows of
    // the table are not wiped.
    Scheduled_Fault_Count = 0;
    Timer1_Timer();
}

// Removes the first scheduled row that holds the selected fault. With fault 12 in rows 2 and 4,
// one click drops row 2 and stops, so the loop does not go on with row numbers that the removal
// may have changed. Without a match the selection text stays.
void frm_faults::Command1_Click()
{
    const int n = Read_Selected_Number();
    for (int16_t row = 1; row <= Scheduled_Fault_Count; ++row) {
        if (Scheduled_Faults[row][1] == n) {
            ClearScheduledFault(row);
            SelectedFault->setText(Blank_Text);
            break;
        }
    }
    Fill_Scheduled_Fault_List();
}

void frm_faults::Command2_Click()
{
    Scheduled_Fault_Count = 0;
    Fill_Scheduled_Fault_List();
}

// The arrows and FaultEnterCommand_Click read this text back through Val, so it must keep a form
// that Val accepts, leading blank included.
void frm_faults::Set_Delay(double minutes)
{
    FaultScheduleTime->setText(" " + QString::number(minutes));
}

// The clamp holds the result between 0 and Max_Delay_Minutes, so at the maximum a further click
// changes nothing.
void frm_faults::UpDown1_Up()
{
    Set_Delay(std::clamp(Val(FaultScheduleTime->text()) + 1, 0.0, double(Max_Delay_Minutes)));
}

// At 0 a step down gives -1, which the clamp turns back into 0, the value that means enter at
// once.
void frm_faults::UpDown1_Down()
{
    Set_Delay(std::clamp(Val(FaultScheduleTime->text()) - 1, 0.0, double(Max_Delay_Minutes)));
}

// ---- Severities ---------------------------------------------------------------------------

void frm_faults::Severity_scroll_Change(int value)
{
    if (m_settingSlider || !Severity_scroll->isEnabled())
        return;
    Fault_Severity = float(value);
    Send_Fault_Severity(Selected_Fault_Number, Fault_Severity);
    Severity_frame->setTitle(Severity_Frame_Caption(Is_Set(Sticking_Valve_Fault)));
    Severity_label->setText(Severity_Label_Text(Is_Set(Sticking_Valve_Fault), Fault_Severity));
    if (Selected_Fault_Number != Bearing_Fault)
        return;
    // Only framed bearings take the new value. With 3 and 7 framed and the slider at 40, those two
    // become 40 and the rest keep what Show_Severity read or an earlier move set; then the whole
    // array is sent, not just the changed entries.
    for (int i = 1; i <= Bearings; ++i) {
        if (!Has_Border(Bearing_severity_lbl[i]))
            continue;
        Bearing_Severity[i] = Fault_Severity;
        Bearing_severity_lbl[i]->setText(Percent(Fault_Severity));
    }
    Send_Bearing_Severities(Bearing_Severity);
}

// Picks or unpicks a bearing for the slider. The click itself sends nothing; the next slider move
// gives its value to the bearings framed at that moment.
void frm_faults::Bearing_severity_lbl_Click(int bearing)
{
    if (bearing < 1 || bearing > Bearings)
        return;
    QLabel *lbl = Bearing_severity_lbl[bearing];
    lbl->setFrameShape(Has_Border(lbl) ? QFrame::NoFrame : QFrame::Box);
}

// Undoes nothing, whatever its name suggests: commands were sent as they were clicked, and closing
// the window does not take them back.
void frm_faults::Cancel_Click()
{
    Unload_Window(this);
}
