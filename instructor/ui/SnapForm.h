#pragma once
// The snapshot dialog: the instructor enters a slot number (1 to 25) and
// saves the plant into it or reloads it, in the mode of Snap_Save_Mode
// (caption and OK button "Save Snapshot" or "Load Snapshot").
// Controls: Label1 (the prompt), Text1 (the slot), Command1 (OK), Command2
// ("Cancel"). Reached by name ("SnapForm"); Hide_All_Panels closes it.
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class TamskStretch;

class SnapForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 4200;
    static constexpr double Design_Height = 1800;

    explicit SnapForm(QWidget *parent = nullptr);

    // Load step: caption and button text from the mode, place below the
    // instructor menu, show in front.
    Q_INVOKABLE void Load();

    // OK: the slot goes to the save or reload; a slot that is refused keeps
    // the dialog open with the entry selected for another try.
    void Command1_Click();
    // Cancel: nothing is saved or reloaded.
    void Command2_Click();

    TamskStretch *TamskStretch1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

// The slot number an entry stands for; 0 (which OK refuses with a message)
// for anything but a whole number from 1 to 25.
int16_t Snap_Slot_Of(const QString &text);

// Registers the dialog and installs its opener as the reset hook
// Exercise_Reset_Hooks().Load_SnapForm.
void Register_SnapForm();
