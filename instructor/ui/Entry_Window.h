#pragma once
// What the fault window and the student action window share: a window at
// its design size whose top edge sits at the navigation menu's top (below the
// instructor bar while that shows) and whose left edge is a third of the
// instructor bar's width right of the menu's left edge; its captions from the
// lines of its caption file; its list boxes in the background colour.
#include "Mimic_Panel.h"

#include <QStringList>

#include <cstdint>

class QLineEdit;
class QListWidget;
class QWidget;

class Entry_Window : public Panel_Window
{
    Q_OBJECT
public:
    using Panel_Window::Panel_Window;

protected:
    void Place_Window() override;
    // Each showing places the top edge again: the instructor bar may have
    // come or gone since the load.
    void showEvent(QShowEvent *e) override;

    // Reads the caption file: line i (1..) becomes the caption of controls[i - 1]
    // (nullptr: the window's own caption); a missing line an empty caption. A
    // file that cannot be read leaves the design captions.
    void Read_Captions(const QString &file, const QList<QList<QWidget *>> &controls);

    // A list box in design twips, optionally in a fixed-pitch font.
    QListWidget *Add_List(QWidget *parent, const char *name, double l, double t, double w,
                          double h, bool fixedPitch);
};

// The number at the start of a selection box's text, also kept (held to a
// 16-bit integer) in store.
int Selected_Number(const QLineEdit *box, int16_t &store);
// Sets a caption: a window's title, a button's, label's or frame's text.
void Set_Caption(QWidget *control, const QString &caption);
// The rows of a list box, first to last.
QStringList List_Lines(const QListWidget *list);
// Makes the list show lines, leaving it alone when it shows them already.
void Show_Lines(QListWidget *list, const QStringList &lines);
