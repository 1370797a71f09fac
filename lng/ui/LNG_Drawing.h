#pragma once
// The drawing steps that the LNG room's mimics share: their captions and
// pipes in the room's sizes, and the refresh's writes that leave a control
// alone while it already shows the value.
#include "Controls.h"
#include "Mimic_Panel.h"
#include "PopupControls.h"

#include <QLabel>

#include <initializer_list>

namespace LNG_Drawing {

constexpr int Pipe_Pixels = 3;
constexpr double Label_Points = 8;

// A button or label in its state colour, its caption readable on it.
inline void Paint(QWidget *w, int32_t colour)
{
    if (w && Get_BackColor(w) != colour) {
        Set_BackColor(w, colour);
        Contrast_Text(w);
    }
}

inline void Set_Text(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}

inline QLabel *Text(QWidget *c, const char *name, int index, const QString &text, double l,
                    double t, double w, double h = 285, double points = Label_Points,
                    bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return Drawing_Label(c, QString::fromLatin1(name), index, text, l, t, w, h, points, bold,
                         align);
}

// A run of the array "Pipe" through the points; index as Drawing_Pipe leaves it.
inline void Pipe(QWidget *c, int &index, int32_t colour, std::initializer_list<double> points)
{
    Drawing_Pipe(c, QStringLiteral("Pipe"), index, colour, Pipe_Pixels, points);
}

} // namespace LNG_Drawing
