/*
 * Gives the two entry windows their common placing, captions and list boxes, with free helpers for
 * reading and filling controls. The position is set by Place_Window, and showEvent sets the top
 * edge again and adjusts framed labels before the base class handles the showing. Captions come
 * through the shared text lines of TextTables, so Read_Captions reads its file and uses the lines
 * at once.
 */
#include "Entry_Window.h"

#include "BackColour.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "TextTables.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

void Entry_Window::Place_Window()
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    QWidget *bar = Panel(QStringLiteral("Menus_Instructor"));
    // A panel that is not there counts as 0, so the window can still be placed.
    const double left = (menu ? Left_Of(menu) : 0) + (bar ? Width_Of(bar) / 3 : 0);
    Set_Left(this, left);
    Set_Top(this, Mimic_Panel::Panel_Top());
}

void Entry_Window::showEvent(QShowEvent *e)
{
    Set_Top(this, Mimic_Panel::Panel_Top());
    // A label in a frame shows the frame's own face: the frame draws its inside
    // a shade off the window colour, and a label filling its box would stand
    // out as a patch.
    for (auto *label : findChildren<QLabel *>()) {
        if (qobject_cast<QGroupBox *>(label->parentWidget()))
            Set_BackStyle(label, Back_Style::Transparent);
    }
    Panel_Window::showEvent(e);
}

void Entry_Window::Read_Captions(const QString &file, const QList<QList<QWidget *>> &controls)
{
    if (!Read_Table_File(file))
        return;
    const QStringList lines = Caption_Lines(int(controls.size()));
    for (int i = 0; i < controls.size(); ++i) {
        for (QWidget *c : controls[i])
            Set_Caption(c ? c : this, lines.value(i));
    }
}

QListWidget *Entry_Window::Add_List(QWidget *parent, const char *name, double l, double t,
                                    double w, double h, bool fixedPitch)
{
    auto *list = Make_Control<QListWidget>(parent, QString::fromLatin1(name));
    Place_Twips(list, l, t, w, h);
    if (fixedPitch) {
        QFont f(QStringLiteral("Courier New"));
        // If Courier New is not installed the hint makes Qt pick another typewriter face. Rows
        // padded with blanks line up only in such a font.
        f.setStyleHint(QFont::TypeWriter);
        list->setFont(f);
        Set_Font_Size(list, 8);
    }
    return list;
}

int Selected_Number(const QLineEdit *box, int16_t &store)
{
    const int n = Leading_Number(box->text());
    // Only the stored copy is limited: 40000 is kept as 32767 but returned as 40000.
    store = int16_t(std::clamp(n, -32768, 32767));
    return n;
}

void Set_Caption(QWidget *control, const QString &caption)
{
    // The window test comes first. A control of none of these kinds is left as it is.
    if (control->isWindow())
        control->setWindowTitle(caption);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(caption);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(caption);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(caption);
}

QStringList List_Lines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void Show_Lines(QListWidget *list, const QStringList &lines)
{
    // Refilling would lose the selection and the scroll position, so an unchanged list is not
    // touched.
    if (List_Lines(list) == lines)
        return;
    list->clear();
    list->addItems(lines);
}
