// The combo box type-ahead: what each key finds, selects, swallows or passes.
#include "clsBoxSearch.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs single keys through clsBoxSearch's FindIndexStr against small combo boxes and checks what
// is left behind. The key goes in by reference and comes back as the answer: unchanged when the
// box is to handle it, 0 when the search has dealt with it. Set_State puts the edit line in the
// state before the key, and the test then compares key, text and highlighted rest. The last test
// covers Key_Character_Code, which turns a Qt key event into such a character code.
constexpr int Backspace = 8, Enter = 13;

struct Box_State {
    QString text;
    int caret = 0;          // caret, or the start of the selection
    int selected = 0;       // characters selected after it
};

// The order matters: setting the text moves the caret and drops the selection, so both are placed
// last. Index -1 first undoes the choice of item 0 that addItems makes.
void Set_State(QComboBox &combo, const Box_State &s)
{
    combo.setCurrentIndex(-1);
    combo.setEditText(s.text);
    if (s.selected > 0)
        combo.lineEdit()->setSelection(s.caret, s.selected);
    else
        combo.lineEdit()->setCursorPosition(s.caret);
}

TEST(BoxSearch, KeysFindSelectSwallowOrPass)
{
    struct Case {
        const char *what;
        Box_State before;
        int key;
        // 0 means swallowed; the same value as key means passed on to the box.
        int keyAfter;
        QString textAfter;
        QString selectedAfter;
    } cases[] = {
        {"first match, rest highlighted", {"", 0, 0}, 'D', 0, "Description", "escription"},
        {"without regard to case", {"", 0, 0}, 'd', 0, "Description", "escription"},
        {"typed on from the caret", {"Description", 1, 10}, 'r', 0, "Drawing Reference",
         "awing Reference"},
        {"no match: swallowed", {"", 0, 0}, 'x', 0, "", ""},
        {"no match later: text kept", {"Description", 3, 0}, 'q', 0, "Description", ""},
        {"Backspace at caret 3 finds two characters", {"Dra", 3, 0}, Backspace, 0,
         "Drawing Reference", "awing Reference"},
        {"Backspace at caret 1: swallowed", {"Dr", 1, 0}, Backspace, 0, "Dr", ""},
        {"Backspace in an empty box passes", {"", 0, 0}, Backspace, Backspace, "", ""},
        {"control key passes", {"De", 2, 0}, 1, 1, "De", ""},
        {"above 127 passes", {"", 0, 0}, 0xE9, 0xE9, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({"Description", "Drawing Reference"});
        Set_State(combo, c.before);
        // A copy, since the search writes its answer into it. Backspace on "Dra" at caret 3
        // searches for "Dr", finds "Drawing Reference" and highlights from the third character on.
        int key = c.key;
        clsBoxSearch().FindIndexStr(&combo, combo.currentText(), key);
        EXPECT_EQ(key, c.keyAfter);
        EXPECT_EQ(combo.currentText(), c.textAfter);
        EXPECT_EQ(combo.lineEdit()->selectedText(), c.selectedAfter);
    }
}

TEST(BoxSearch, EnterOpensTheListAndIsLeftToTheBox)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"Description", "Drawing Reference"});
    combo.show();
    // The popup needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    int key = Enter;
    clsBoxSearch().FindIndexStr(&combo, combo.currentText(), key);
    EXPECT_EQ(key, Enter);
    EXPECT_TRUE(combo.view()->isVisible());
    combo.hidePopup();
}

TEST(BoxSearch, OtherControlsAndAGivenTargetAreLeftAlone)
{
    QListWidget list;
    list.addItems({"Description"});
    QLineEdit edit;
    QComboBox combo, target;
    combo.setEditable(true);
    combo.addItems({"Description"});
    combo.setCurrentIndex(-1);
    for (QWidget *source : {static_cast<QWidget *>(&list), static_cast<QWidget *>(&edit)}) {
        int key = 'D';
        clsBoxSearch().FindIndexStr(source, QString(), key);
        EXPECT_EQ(key, 'D');
    }
    // With a target given as fourth argument even an editable combo with a matching item gets no
    // type-ahead.
    int key = 'D';
    clsBoxSearch().FindIndexStr(&combo, QString(), key, &target);
    EXPECT_EQ(key, 'D');
    EXPECT_EQ(combo.currentText(), "");
}

TEST(BoxSearch, KeyPressesAsCharacterCodes)
{
    struct Case {
        int key;
        const char *text;
        int code;
    } cases[] = {
        {Qt::Key_D, "D", 'D'},          {Qt::Key_D, "d", 'd'},
        {Qt::Key_Return, "\r", Enter},  {Qt::Key_Enter, "\r", Enter},
        {Qt::Key_Backspace, "\b", Backspace}, {Qt::Key_Delete, "\x7f", -1},
        {Qt::Key_Left, "", -1},         {Qt::Key_A, "\x01", 1},
    };
    for (const Case &c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        // The code comes from the event's text, so "D" and "d" differ for the same Qt key; Delete
        // gives -1 although it carries a character.
        EXPECT_EQ(Key_Character_Code(&e), c.code) << c.key;
    }
}

} // namespace
