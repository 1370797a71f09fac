#pragma once
// Type-ahead for an editable combo box: while the user types into its edit
// part, the first entry that begins with the text typed so far (without
// regard to case) is selected and the completed rest is highlighted after the
// caret; a key that would lead to no entry is swallowed. Enter drops the list.
//
// The window filters the key presses of the combo box's line edit and calls
// FindIndexStr before the key takes effect; a key set to 0 is swallowed.
#include <QObject>
#include <QString>

class QWidget;

class clsBoxSearch
{
public:
    // ctlSource: the control that received the key; text: its text before
    // the key; intKey: the key's character code, 0 when handled; ctlTarget:
    // not searched (a call that gives one returns without effect).
    void FindIndexStr(QWidget *ctlSource, const QString &text, int &intKey,
                      QWidget *ctlTarget = nullptr);
};

// The character code of a key press as FindIndexStr takes it: the character
// typed, 13 for Enter, 8 for Backspace; -1 for a key without a character.
int Key_Character_Code(const class QKeyEvent *e);
