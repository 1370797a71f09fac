#pragma once
// The snapshot dialog of the instructor station, in the mode of
// Snap_Save_Mode: "Save Snapshot" or "Load Snapshot". List1 shows the
// information record of each of the 25 slots, in a fixed-pitch font so that
// the record's columns line up under the caption boxes; a click on a row
// selects its slot (SnapNumSelected) and shows its description (Text1), which
// a save may type over. TakeSnapOK then saves or restores the slot.
//
// Controls: List1, SnapNumSelected, Text1 (at most 50 characters),
// TakeSnapOK, Cancel, and the caption boxes SnapshotsAvailable, Number,
// Instructor, Class, Course, Description, SnapDate, SnapTime, Text2, Text3.
// Reached by name ("SnapForm"); Hide_All_Panels closes it.
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TamskStretch;

class SnapForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 15840;
    static constexpr double Design_Height = 6780;

    explicit SnapForm(QWidget *parent = nullptr);

    // Form_Load: colours, the fault window closed, the list filled (asking
    // for default information when the file has none, and showing the file
    // rebuilt after Yes), captions from the mode, placed and shown modeless.
    Q_INVOKABLE void Load();
    // Right of the navigation menu, below the instructor menu while it shows.
    void Form_Resize();

    // The list from the information file, one row a record.
    void FillSnapList();
    // Save mode: the record of the selected slot written from the names of
    // the start-up form and the description box, and put in the list.
    void SaveSnapList();
    // Rebuilds the file: the records it holds whole stay, the others become
    // default records.
    void Fill_Default_Snap_Info_File();

    void List1_Click();
    // Saves or restores the selected slot, then closes the dialog. A slot
    // outside 1..25 closes it without either. Ignored while a take or
    // restore is under way.
    void TakeSnapOK_Click();
    void Cancel_Click();

    TamskStretch *TamskStretch1 = nullptr;
    QListWidget *List1 = nullptr;
    QLineEdit *SnapNumSelected = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *TakeSnapOK = nullptr;
    QPushButton *Cancel = nullptr;
    QLabel *SnapshotsAvailable = nullptr;
    QLabel *Number = nullptr;
    QLabel *Instructor = nullptr;
    QLabel *Class = nullptr;
    QLabel *Course = nullptr;
    QLabel *Description = nullptr;
    QLabel *SnapDate = nullptr;
    QLabel *SnapTime = nullptr;
    QLabel *Text2 = nullptr;
    QLabel *Text3 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QLabel *Make_Caption(const char *name, const QString &text);
    void Place_Column_Captions();
};

// The fixed-pitch font of the record lists (Courier New 8.25 point, or the
// machine's fixed-pitch font in its place), so that columns line up.
void Set_Record_Font(QWidget *list);

// The closing steps of a take or restore: both boil-off-gas faceplates are
// made to redraw, the mouse pointer becomes normal again, the dialog is
// unloaded and another take or restore may start.
void Snap_Closing_Steps();

// Registers the snapshot dialog, its progress box and the comparison window,
// and installs the dialog's opener as the reset hook
// Exercise_Reset_Hooks().Load_SnapForm.
void Register_SnapForm();
