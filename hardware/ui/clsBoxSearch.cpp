#include "clsBoxSearch.h"

#include "Controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int Enter_Key = 13;
constexpr int Backspace_Key = 8;

// The edit part's text and caret (the start of a selection when there is one).
QString Control_Text(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QString();
}

int Selection_Start(QWidget *w)
{
    QLineEdit *e = qobject_cast<QLineEdit *>(w);
    if (auto *c = qobject_cast<QComboBox *>(w))
        e = c->lineEdit();
    if (!e)
        return 0;
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

} // namespace

void clsBoxSearch::FindIndexStr(QWidget *ctlSource, const QString &text, int &intKey,
                                QWidget *ctlTarget)
{
    if (!ctlSource)
        return;
    // 1. Printable characters, Enter and Backspace only.
    if (!((intKey >= 32 && intKey <= 127) || intKey == Enter_Key || intKey == Backspace_Key))
        return;
    const QString controlText = Control_Text(ctlSource);
    const int start = Selection_Start(ctlSource);
    // 2. The text typed so far up to the caret, and the key's character.
    QString search;
    if (intKey != Enter_Key)
        search = (controlText.isEmpty() ? text : text.left(start)) + QChar(intKey);
    // 3. Backspace searches the text before the character it would remove.
    if (intKey == Backspace_Key) {
        if (controlText.isEmpty())
            return;
        const int n = start - 1;
        if (n > 0)
            search = text.left(n);
    }
    if (ctlTarget)
        return;
    // 4. Only a combo box is searched.
    auto *combo = qobject_cast<QComboBox *>(ctlSource);
    if (!combo || VB_Type_Name(ctlSource) != QLatin1String("ComboBox"))
        return;
    // 5. Enter drops the list and is left to the control.
    if (intKey == Enter_Key) {
        combo->showPopup();
        return;
    }
    // 6, 7. The first entry beginning with the search text, its rest highlighted.
    const int found = combo->findText(search, Qt::MatchStartsWith);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        if (QLineEdit *e = combo->lineEdit()) {
            const int from = static_cast<int>(search.size());
            e->setSelection(from, static_cast<int>(e->text().size()) - from);
        }
    }
    // 8. Handled, found or not.
    intKey = 0;
}

int Key_Character_Code(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return Enter_Key;
    if (e->key() == Qt::Key_Backspace)
        return Backspace_Key;
    // Delete edits the text but types no character (some platforms give it
    // the text DEL, 127).
    if (e->key() == Qt::Key_Delete)
        return -1;
    const QString t = e->text();
    if (t.size() != 1)
        return -1;
    return t.at(0).unicode();
}
