/*
 * Lets the instructor pick a snapshot slot and then saves or restores it. Choosing a row copies
 * its number and description into the edit boxes, and the OK button reads the slot back from
 * there. Snap_Save_Mode decides between the two jobs, and Snap_Sequence_Running locks the dialog
 * while one is under way. Every way out of a started job must pass through Snap_Closing_Steps,
 * which restores the pointer, unloads the dialog and releases the lock. A restore may carry on in
 * the progress box and end by opening the comparison window.
 */
#include "SnapForm.h"

#include "BackColour.h"
#include "Controls.h"
#include "ExerciseReset.h"
#include "GroupTables.h"
#include "InstructorActions.h"
#include "LNGState.h"
#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "SnapCompareForm.h"
#include "SnapInfoFile.h"
#include "SnapProgressForm.h"
#include "StationState.h"
#include "TamskStretch.h"
#include "VB.h"
#include "Window_State.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int32_t Dark_Blue = RGB(0, 0, 128);
constexpr double List_Left = 120;
constexpr double List_Top = 1380;
constexpr double List_Height = 5280; // 25 rows and the scroll bar
// The captions end at 1080 + 270 = 1350 twips, 30 above the list.
constexpr double Caption_Top = 1080;
constexpr double Caption_Height = 270;

// The caption boxes over the record's columns, and where each column starts.
struct Column_Caption {
    // The name must be that of a label already made under TamskStretch1, because
    // Place_Column_Captions finds the label by it.
    const char *name;
    const char *text;
    int column;
    int width; // characters
};
// Columns count from 1 and leave one character between boxes: Instructor covers 10 to 30 and Class
// starts at 32. These positions must agree with the record layout, which List1_Click also relies
// on when it cuts out the description.
const Column_Caption Column_Captions[] = {
    {"Number", "Number", 1, 8},         {"Instructor", "Instructor", 10, 21},
    {"Class", "Class", 32, 21},         {"Course", "Course", 54, 20},
    {"Description", "Description", 75, 49}, {"SnapDate", "Date", 125, 10},
    {"SnapTime", "Time", 136, 9},
};

// The hourglass of a take or restore, set once however often asked.
void Busy_Cursor(bool on)
{
    // Qt stacks override cursors, so a second set would need a second restore. Remembering the
    // state keeps at most one on the stack from here, and makes a call with false harmless when no
    // hourglass was set.
    static bool shown = false;
    if (on == shown)
        return;
    shown = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Show_File_Error(const Snap_Info_Error &error)
{
    MsgBox(error.Message(), MsgButtons::OK, MsgIcon::Exclamation);
}

// Called at the end of a restore that left differences. When the window cannot be loaded the
// restore still ends normally, only without the lists.
void Show_Compare_Form()
{
    QWidget *w = Load_Panel(QStringLiteral("SnapCompareForm"));
    if (!w)
        return;
    Show_In_Front(w);
}

} // namespace

void Set_Record_Font(QWidget *list)
{
    QFont font(QStringLiteral("Courier New"));
    // The hint and the fixed pitch steer Qt to another typewriter font where Courier New is
    // absent; a proportional one would put the columns out of line with their captions.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    list->setFont(font);
}

SnapForm::SnapForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SnapForm"));
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    Text3 = Make_Caption("Text3", QStringLiteral("Number"));
    Place_Twips(Text3, 120, 180, 780, Caption_Height);
    SnapNumSelected = Make_Control<QLineEdit>(TamskStretch1, "SnapNumSelected");
    SnapNumSelected->setReadOnly(true);
    SnapNumSelected->setAlignment(Qt::AlignCenter);
    Place_Twips(SnapNumSelected, 960, 120, 660, 375);
    Text2 = Make_Caption("Text2", QStringLiteral("Description of Selected Snapshot"));
    Place_Twips(Text2, 1860, 180, 2820, Caption_Height);
    Text1 = Make_Control<QLineEdit>(TamskStretch1, "Text1");
    Text1->setMaxLength(Snap_Description_Length);
    Place_Twips(Text1, 4740, 120, 6420, 375);

    TakeSnapOK = Make_Control<QPushButton>(TamskStretch1, "TakeSnapOK");
    Place_Twips(TakeSnapOK, 11580, 60, 2280, 495);
    TakeSnapOK->setDefault(true);
    Cancel = Make_Control<QPushButton>(TamskStretch1, "Cancel");
    Cancel->setText(QStringLiteral("Cancel"));
    Place_Twips(Cancel, 14040, 60, 1680, 495);

    SnapshotsAvailable = Make_Caption("SnapshotsAvailable", QStringLiteral("Snapshots Available"));
    QFont bold = SnapshotsAvailable->font();
    bold.setBold(true);
    SnapshotsAvailable->setFont(bold);
    Place_Twips(SnapshotsAvailable, 120, 720, 3000, 300);

    List1 = Make_Control<QListWidget>(TamskStretch1, "List1");
    Set_Record_Font(List1);
    Set_ForeColor(List1, Dark_Blue);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List1->setUniformItemSizes(true);
    Place_Twips(List1, List_Left, List_Top, Design_Width - 2 * List_Left, List_Height);

    // These seven start empty: Place_Column_Captions gives them their text and place, and needs
    // both them and List1, with its font set, to exist first.
    Number = Make_Caption("Number", QString());
    Instructor = Make_Caption("Instructor", QString());
    Class = Make_Caption("Class", QString());
    Course = Make_Caption("Course", QString());
    Description = Make_Caption("Description", QString());
    SnapDate = Make_Caption("SnapDate", QString());
    SnapTime = Make_Caption("SnapTime", QString());
    Place_Column_Captions();

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // A click on the row that is already current does not change the current row, so this second
    // signal is needed to select it again. A click on a new row may run List1_Click twice, which
    // gives the same result.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(TakeSnapOK, &QPushButton::clicked, this, &SnapForm::TakeSnapOK_Click);
    connect(Cancel, &QPushButton::clicked, this, &SnapForm::Cancel_Click);
}

QLabel *SnapForm::Make_Caption(const char *name, const QString &text)
{
    auto *label = Make_Control<QLabel>(TamskStretch1, QString::fromLatin1(name));
    label->setText(text);
    label->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(label, 8.25);
    return label;
}

void SnapForm::Place_Column_Captions()
{
    // Each caption box stands over the first character of its column.
    List1->ensurePolished();
    // The font is measured after polishing, when the style has settled it. Averaging over 100
    // digits keeps the fraction of a pixel that a single rounded width would lose, an error that
    // would grow towards the right-hand columns.
    const QFontMetricsF fm(List1->font(), List1);
    const double charTwips = fm.horizontalAdvance(QString(100, QLatin1Char('0'))) / 100.0
                             * Twips_Per_Pixel_X();
    // Pixels from the list's outer edge to the first character of a row: the frame, the style's
    // text margin and one more.
    const int inset = List1->frameWidth()
                      + List1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List1)
                      + 1;
    const double left = List_Left + inset * Twips_Per_Pixel_X();
    for (const Column_Caption &c : Column_Captions) {
        auto *label = TamskStretch1->findChild<QLabel *>(QString::fromLatin1(c.name));
        label->setText(QString::fromLatin1(c.text));
        // Column 1 starts at left itself, so column 10 (Instructor) starts 9 character widths
        // further right.
        Place_Twips(label, left + (c.column - 1) * charTwips, Caption_Top, c.width * charTwips,
                    Caption_Height);
    }
}

// Also runs on a dialog that is already open, to take over a new mode, so it sets again each state
// that depends on the mode. The OK button stays off until a row is chosen, so a slot number left
// from before is not acted on.
void SnapForm::Load()
{
    const bool saving = Snap_Save_Mode == 255;
    // 1. Size from the container; the background colour.
    resize(Pixels_X(Design_Width), Pixels_Y(Design_Height));
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    for (QLabel *caption : {Number, Instructor, Class, Course, Description, SnapDate, SnapTime,
                            SnapshotsAvailable, Text2, Text3})
        Set_BackColor(caption, Background_Colour);
    // 2. The fault window closes.
    Unload_Panel(QStringLiteral("frm_faults"));
    // 3.
    TakeSnapOK->setEnabled(false);
    Cancel->setEnabled(true);
    // May stop at a message box, before the captions are set and the window is brought to the
    // front.
    FillSnapList();
    // 4.
    const QString caption = SnapForm_Caption();
    setWindowTitle(caption);
    TakeSnapOK->setText(caption);
    Text1->setReadOnly(!saving);
    Form_Resize();
    Show_In_Front(this);
}

void SnapForm::Form_Resize()
{
    // Without a menu window there is nothing to stand beside, and the dialog stays where it is.
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    if (!menu)
        return;
    Set_Left(this, Width_Of(menu));
    Set_Top(this, Top_Of(menu) + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0));
}

void SnapForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Sizing a hidden window does not place it; Load calls Form_Resize itself before showing.
    if (isVisible())
        Form_Resize();
}

// The rows are put in before the checks, so the list shows whatever was read even when the user
// declines the default records. A failed read is reported and ends here, without the offer to
// create defaults.
void SnapForm::FillSnapList()
{
    QStringList records;
    Snap_Info_Error error;
    const bool read = Read_Snap_Info(records, &error);
    List1->clear();
    List1->addItems(records);
    if (!read) {
        Show_File_Error(error);
        return;
    }
    // The last record stands for the whole file: if it has a slot number the file is taken as
    // complete. For a shorter list value() returns an empty string instead of reaching past the
    // end.
    if (Has_Slot_Number(records.value(Snap_Info_Records - 1)))
        return;
    const MsgResult answer =
        MsgBox("Could not find snapshot information in "
                   + QDir::toNativeSeparators(Snapshot_Info_File()) + "\r\n"
                   + "Do you wish create default information ?",
               MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Snapshot Information"));
    if (answer != MsgResult::Yes)
        return;
    Fill_Default_Snap_Info_File();
    // The rows show the rebuilt file, so that a row chosen next is a slot.
    if (Read_Snap_Info(records, &error)) {
        List1->clear();
        List1->addItems(records);
    } else {
        Show_File_Error(error);
    }
}

void SnapForm::Fill_Default_Snap_Info_File()
{
    Snap_Info_Error error;
    if (!Write_Default_Snap_Info(&error))
        Show_File_Error(error);
}

// Takes the slot from SnapNumSelected, so a row must have been chosen first. With " 7" the trimmed
// text is "7", a is 7 and the row is item 6. When Snap_Instructor_Field returns false, neither the
// row nor the file is changed.
void SnapForm::SaveSnapList()
{
    const QString slotText = Trim(SnapNumSelected->text());
    const int a = CInt(Val(slotText));
    Snap_Record_Fields fields;
    if (!Snap_Instructor_Field(a, Instructor_Name, fields.instructor))
        return;
    fields.slot = slotText;
    fields.className = Trim(Class_Name);
    fields.course = Trim(Course_Title);
    fields.description = Trim(Text1->text());
    const QString record = Saved_Snap_Record(fields, Snap_Now());
    if (QListWidgetItem *row = List1->item(a - 1))
        row->setText(record);
    // The row already shows the new text if this write fails; the FillSnapList call that follows
    // in TakeSnapOK_Click shows what the file really holds.
    Snap_Info_Error error;
    if (!Write_Snap_Record(a, record, &error))
        Show_File_Error(error);
}

// Clearing the list can leave no current item, in which case the boxes keep their contents. In
// save mode, choosing the row again replaces a description typed meanwhile with the stored one.
void SnapForm::List1_Click()
{
    const QListWidgetItem *row = List1->currentItem();
    if (!row)
        return;
    const QString text = row->text();
    // Index 74 is column 75, where the Description caption stands. Only the padding blanks at the
    // end are removed; leading ones stay.
    QString description = text.mid(74, Snap_Description_Length);
    while (description.endsWith(QLatin1Char(' ')))
        description.chop(1);
    Text1->setText(description);
    // The number as the system prints it: a blank for the sign (" 7").
    const double v = Val(text.left(4));
    SnapNumSelected->setText((v < 0 ? QString() : QStringLiteral(" ")) + QString::number(v));
    // Rows can still be clicked while a job is under way, and this must not turn the button on
    // again.
    TakeSnapOK->setEnabled(Snap_Sequence_Running == 0);
    // With the old text selected, the first key typed replaces it.
    if (Snap_Save_Mode == 255) {
        Text1->setFocus();
        Text1->selectAll();
    }
}

void SnapForm::TakeSnapOK_Click()
{
    // The restore's steps let events through: a second click, or one on a
    // dialog reopened meanwhile, waits for the first to end.
    if (Snap_Sequence_Running != 0)
        return;
    // Set before anything that can let events through. From here each return has to be preceded by
    // Snap_Closing_Steps, or handed to a step that calls it, or the dialog would stay locked under
    // the hourglass.
    Snap_Sequence_Running = -1;
    TakeSnapOK->setEnabled(false);
    Cancel->setEnabled(false);
    Busy_Cursor(true);

    const bool saving = Snap_Save_Mode == 255;
    const double v = Val(SnapNumSelected->text());
    const int16_t slot = CInt(v);
    // An empty box gives 0 and fails v > 0. A fraction such as 0.4 passes that test but becomes
    // slot 0, which the last condition catches.
    if (!(v > 0 && v <= Snap_Slots) || slot < 1) {
        if (saving)
            MsgBox(QStringLiteral("No snapshot was saved: the row chosen carries no slot "
                                  "number from 1 to 25."),
                   MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Snapshot Information"));
        else
            Resync_Potentiometers();
        Snap_Closing_Steps();
        return;
    }

    // The information record is written before the snapshot is taken, and the list is then read
    // back from the file. When Snap_Take_Allowed refuses the slot, Take_Snapshot is not called and
    // the progress box gives the reason.
    if (saving) {
        Snap_Number = slot;
        Snap_Mode = 1;
        SaveSnapList();
        FillSnapList();
        if (Snap_Take_Allowed(slot)) {
            Take_Snapshot(slot);
        } else if (auto *box = qobject_cast<SnapProgressForm *>(
                       Load_Panel(QStringLiteral("SnapProgressForm")))) {
            box->Show_Message(QStringLiteral("Cannot Overwrite this RESERVED Snapshot"));
        }
        Snap_Closing_Steps();
        return;
    }

    // A restore that did not start needs no finishing and no progress box, but still ends with the
    // potentiometers and the closing steps.
    if (!Start_Snapshot_Restore(slot)) {
        Resync_Potentiometers();
        Snap_Closing_Steps();
        return;
    }
    // Captures the slot by value and not the dialog, so it can run later from the progress box
    // whatever has become of the dialog. The closing steps come last because they allow the next
    // take or restore.
    const auto rest = [slot] {
        if (Finish_Snapshot_Restore(slot))
            Show_Compare_Form();
        Resync_Potentiometers();
        Snap_Closing_Steps();
    };
    auto *box = qobject_cast<SnapProgressForm *>(Load_Panel(QStringLiteral("SnapProgressForm")));
    // The restore has already begun, so without a progress box the remaining steps run at once
    // instead of being dropped.
    if (!box) {
        rest();
        return;
    }
    // For slot 7 the box holds " 7", so the title has two blanks before the digit.
    box->Run_Reload_Steps("Reloading Snapshot Number " + SnapNumSelected->text(), rest);
}

// Does nothing during a take or restore; the closing steps unload the dialog then.
void SnapForm::Cancel_Click()
{
    if (Snap_Sequence_Running == 0)
        Unload_Window(this);
}

void Snap_Closing_Steps()
{
    // Both boil-off-gas faceplates see a state other than the one they show.
    BOG_Auto_Shown[1] = int16_t(~BOG_Auto[1]);
    // The complement differs from the value whatever it is: 0 gives -1 and -1 gives 0. The cast is
    // needed because ~ works on int.
    BOG_Auto_Shown[2] = int16_t(~BOG_Auto[2]);
    Busy_Cursor(false);
    Unload_Panel(QStringLiteral("SnapForm"));
    // Released last, so that the Load_SnapForm hook and TakeSnapOK_Click stay shut until the
    // dialog has been unloaded.
    Snap_Sequence_Running = 0;
}

// The names must match the strings given to Load_Panel and Unload_Panel above, since the windows
// are found by name alone. Each factory makes a new window without a parent.
void Register_SnapForm()
{
    Register_Panel(QStringLiteral("SnapForm"), [] { return new SnapForm; });
    Register_Panel(QStringLiteral("SnapProgressForm"), [] { return new SnapProgressForm; });
    Register_Panel(QStringLiteral("SnapCompareForm"), [] { return new SnapCompareForm; });
    Exercise_Reset_Hooks().Load_SnapForm = [] {
        // A dialog that is closing after its take or restore opens no other.
        if (Snap_Sequence_Running != 0)
            return;
        // A dialog already open takes the new mode.
        if (auto *open = Panel_As<SnapForm>(QStringLiteral("SnapForm")))
            open->Load();
        else
            Load_Panel(QStringLiteral("SnapForm"));
    };
}
