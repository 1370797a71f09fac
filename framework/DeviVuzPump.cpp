/*
 * Draws a pump symbol and reports left clicks on it. A write by name or by number ends in the same
 * setters, which store a changed value, note the write and ask for a repaint; an unchanged value
 * returns early and causes neither. Painting then describes the look by the stored values and
 * hands it, with the drawing routine, to the shared pictures.
 */
#include "DeviVuzPump.h"

#include "Cached_Face.h"

#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

DeviVuzPump::DeviVuzPump(QWidget *parent) : QWidget(parent)
{
    // Qt does not clear the background for this widget, so Paint_Symbol has to fill the whole
    // rectangle before it draws the circle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void DeviVuzPump::setBack_color(int32_t c)
{
    const auto value = decltype(m_back)(c);
    if (value == m_back)
        return;
    m_back = value;
    Note_Control_Write();
    update();
}
void DeviVuzPump::setPumpOn(bool on)
{
    const auto value = decltype(m_on)(on);
    if (value == m_on)
        return;
    m_on = value;
    Note_Control_Write();
    update();
}
void DeviVuzPump::setRunColour(int32_t c)
{
    const auto value = decltype(m_run)(c);
    if (value == m_run)
        return;
    m_run = value;
    Note_Control_Write();
    update();
}
void DeviVuzPump::setDirection(int32_t d)
{
    const auto value = decltype(m_direction)(d);
    if (value == m_direction)
        return;
    m_direction = value;
    Note_Control_Write();
    update();
}

bool DeviVuzPump::setByNumber(int number, const QVariant &v)
{
    switch (number) {
    case 1: setPumpOn(v.toBool()); return true;
    case 2: setRunColour(int32_t(v.toLongLong())); return true;
    case 3: setDirection(int32_t(v.toLongLong())); return true;
    case 4: setBack_color(int32_t(v.toLongLong())); return true;
    default: return false;
    }
}

QVariant DeviVuzPump::getByNumber(int number) const
{
    switch (number) {
    case 1: return m_on;
    case 2: return m_run;
    case 3: return m_direction;
    case 4: return m_back;
    default: return {};
    }
}

void DeviVuzPump::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Width leads: 40 by 60 becomes 40 by 40. The nested resize event finds equal sides, which
    // ends the recursion.
    if (height() != width())
        resize(width(), width());
}

void DeviVuzPump::mouseReleaseEvent(QMouseEvent *e)
{
    // Releasing the button outside the symbol gives no click, so a press can be abandoned by
    // dragging off.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
    QWidget::mouseReleaseEvent(e);
}

void DeviVuzPump::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The look names the four values Paint_Symbol reads. A further value that changes the drawing
    // must join them here.
    Draw_Shared_Picture(p, this, Look_Of("DeviVuzPump", m_back, m_on, m_run, m_direction),
                        [this](QPainter &q) { Paint_Symbol(q); });
}

void DeviVuzPump::Paint_Symbol(QPainter &p) const
{
    p.fillRect(rect(), Resolve_VB_Colour(m_back));
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double pen = std::max(1.0, side / 20.0);
    // The radius leaves room for a margin and half the pen: a side of 40 gives a pen of 2 and a
    // radius of 20 - 2.4 - 1 = 16.6.
    const double r = side / 2.0 - std::max(1.0, side * 0.06) - pen / 2;
    p.translate(width() / 2.0, height() / 2.0);
    // The triangle is built pointing right, and positive angles turn clockwise on screen, so 270
    // points up. A direction outside 0 to 3 is drawn as the nearest end, while the stored number
    // stays as written.
    static const double turn[4] = {0, 180, 270, 90};
    p.rotate(turn[std::clamp<int32_t>(m_direction, 0, 3)]);
    p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(m_on ? Resolve_VB_Colour(m_run) : QColor(Qt::white));
    p.drawEllipse(QPointF(0, 0), r, r);
    // The flow triangle, its tip on the circle in the direction of delivery.
    const QPolygonF tri({QPointF(r, 0), QPointF(-r * 0.5, -r * 0.866), QPointF(-r * 0.5, r * 0.866)});
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(tri);
}
