/*
 * Holds a valve's colours, three way flags and quarter-turn rotation and paints them as a symbol.
 * A setter that finds a real change stores it, calls Note_Control_Write and requests a repaint; an
 * equal value ends there. paintEvent then hands Draw_Shared_Picture a look built from those same
 * fields, with Paint_Symbol as the drawing. The numbered access goes through the same setters.
 */
#include "Tamsk3WayValve.h"

#include "Cached_Face.h"

#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

Tamsk3WayValve::Tamsk3WayValve(QWidget *parent) : QWidget(parent)
{
    // With this attribute Qt does not clear the background first, so Paint_Symbol must cover the
    // whole rectangle, which its opening fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void Tamsk3WayValve::setBackColour(int32_t c)
{
    const auto value = decltype(m_back)(c);
    if (value == m_back)
        return;
    m_back = value;
    Note_Control_Write();
    update();
}
void Tamsk3WayValve::setColourOpen(int32_t c)
{
    const auto value = decltype(m_open)(c);
    if (value == m_open)
        return;
    m_open = value;
    Note_Control_Write();
    update();
}
void Tamsk3WayValve::setColourClosed(int32_t c)
{
    const auto value = decltype(m_closed)(c);
    if (value == m_closed)
        return;
    m_closed = value;
    Note_Control_Write();
    update();
}
void Tamsk3WayValve::setRotation(int q)
{
    // Brings a turn into 0 to 3, negative ones included: -1 gives (-1 + 4) % 4 = 3, and 5 gives 1.
    const auto value = decltype(m_rotation)(((q % 4) + 4) % 4);
    if (value == m_rotation)
        return;
    m_rotation = value;
    Note_Control_Write();
    update();
}

void Tamsk3WayValve::setWay(int n, bool on)
{
    // The range test comes first, so a wrong number never indexes m_way; it is ignored.
    if (n < 1 || n > 3 || m_way[n - 1] == on)
        return;
    m_way[n - 1] = on;
    Note_Control_Write();
    update();
}

bool Tamsk3WayValve::setByNumber(int number, const QVariant &v)
{
    if (number >= 1 && number <= 3) {
        setWay(number, v.toBool());
        return true;
    }
    if (number == 4) {
        setBackColour(int32_t(v.toLongLong()));
        return true;
    }
    return false;
}

QVariant Tamsk3WayValve::getByNumber(int number) const
{
    if (number >= 1 && number <= 3)
        return way(number);
    if (number == 4)
        return m_back;
    return {};
}

void Tamsk3WayValve::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
    QWidget::mouseReleaseEvent(e);
}

void Tamsk3WayValve::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Draw_Shared_Picture(p, this,
                        Look_Of("Tamsk3WayValve", m_back, m_open, m_closed, m_rotation, m_way),
                        [this](QPainter &q) { Paint_Symbol(q); });
}

void Tamsk3WayValve::Paint_Symbol(QPainter &p) const
{
    p.fillRect(rect(), Resolve_VB_Colour(m_back));
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    // The ways reach almost to the edges so that the pipe lines meet them.
    const double m = 1.0;
    const double s = side - 2 * m; // the symbol's square
    p.translate(width() / 2.0, height() / 2.0);
    // A quarter turn is 90 degrees clockwise, so at 1 the left way points up and the lower way
    // points left. The background was filled before this and stays unturned.
    p.rotate(90.0 * m_rotation);
    // With a side of 34 pixels, s is 32 and h is 16: way 1 runs from x = -16 to the plug and
    // spreads 9.6 up and down at its outer end.
    const double h = s / 2;
    // Way triangles in a frame centred on the plug, way 3 pointing down.
    const QPolygonF ways[3] = {
        QPolygonF({QPointF(-h, -h * 0.6), QPointF(0, 0), QPointF(-h, h * 0.6)}),
        QPolygonF({QPointF(h, -h * 0.6), QPointF(0, 0), QPointF(h, h * 0.6)}),
        QPolygonF({QPointF(-h * 0.6, h), QPointF(0, 0), QPointF(h * 0.6, h)}),
    };
    p.setPen(QPen(Qt::black, std::max(1.0, s / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Resolve_VB_Colour(m_way[i] ? m_open : m_closed));
        p.drawPolygon(ways[i]);
    }
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), s * 0.06, s * 0.06);
}
