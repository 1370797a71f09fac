/*
 * Turns a framed label into a key that draws an arrowhead over itself and passes mouse presses and
 * releases on as signals. It keeps no pressed state of its own: the border changes only when a
 * caller sets it, and nothing here repeats or times anything.
 */
#include "Hold_To_Repeat_Key.h"

#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

Hold_To_Repeat_Key::Hold_To_Repeat_Key(QWidget *parent) : QLabel(parent)
{
    Set_BackColor(this, Key_Grey);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void Hold_To_Repeat_Key::setBorderStyle(int style)
{
    // Any style other than 0 counts as fixed single, so the stored value is only ever 0 or 1.
    m_border = style == Border_None ? Border_None : Fixed_Single;
    setFrameShape(m_border == Fixed_Single ? QFrame::Box : QFrame::NoFrame);
    update();
}

void Hold_To_Repeat_Key::setDirection(int d)
{
    // Held to 0..3, which lets the drawing treat its default case as Right.
    m_direction = std::clamp(d, int(Up), int(Right));
    update();
}

void Hold_To_Repeat_Key::setArrow_Visible(bool on)
{
    m_arrow = on;
    update();
}

void Hold_To_Repeat_Key::setArrowColor(int32_t c)
{
    m_arrowColour = c;
    update();
}

void Hold_To_Repeat_Key::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!m_arrow)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An open arrowhead of two strokes, as the two Lines of the design drew
    // it, in the middle of the key.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A key of 40 by 30 leaves 36 by 26 inside the margin, so s is 8.3: an Up arrow has its tip 5
    // pixels above the centre and its feet 5 below, 8.3 to either side.
    const double s = std::min(r.width(), r.height()) * 0.32;
    const QPointF c = r.center();
    QPointF tip, a, b;
    switch (m_direction) {
    case Up:
        tip = c + QPointF(0, -s * 0.6), a = c + QPointF(-s, s * 0.6), b = c + QPointF(s, s * 0.6);
        break;
    case Down:
        tip = c + QPointF(0, s * 0.6), a = c + QPointF(-s, -s * 0.6), b = c + QPointF(s, -s * 0.6);
        break;
    case Left:
        tip = c + QPointF(-s * 0.6, 0), a = c + QPointF(s * 0.6, -s), b = c + QPointF(s * 0.6, s);
        break;
    default:
        tip = c + QPointF(s * 0.6, 0), a = c + QPointF(-s * 0.6, -s), b = c + QPointF(-s * 0.6, s);
        break;
    }
    QPen pen(Resolve_VB_Colour(m_arrowColour), 3, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(a, tip);
    p.drawLine(tip, b);
}

void Hold_To_Repeat_Key::mousePressEvent(QMouseEvent *e)
{
    QLabel::mousePressEvent(e);
    // Emitted last, so no member is used here after a slot has run.
    emit MouseDown(e->button());
}

void Hold_To_Repeat_Key::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    emit MouseUp(e->button());
}
