#pragma once
// What the drawing tests read of a window's controls: where a label's text
// stands inside it, and which of two sibling controls is painted above.
#include <QLabel>
#include <QRect>
#include <QWidget>

// Where a label's text stands inside the label, in its parent's pixels;
// empty for a label without text.
inline QRect Text_Rect(const QLabel *l)
{
    if (l->text().trimmed().isEmpty())
        return {};
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect inner = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
    return inner.intersected(l->rect()).translated(l->pos());
}

// Above in the drawing order: later among the parent's children, unless raised.
inline bool Above(const QWidget *a, const QWidget *b)
{
    const QObjectList &order = a->parentWidget()->children();
    return order.indexOf(const_cast<QWidget *>(a)) > order.indexOf(const_cast<QWidget *>(b));
}
