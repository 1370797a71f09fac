/*
 * Keeps the state of a valve or tank symbol and paints it in one of two families: a bow tie of two
 * triangles, with extras for some types, or a white box filled from below to a level. A setter
 * that finds a changed value stores it, calls Note_Control_Write and requests a repaint, and
 * setByNumber goes through those setters. Painting runs from paintEvent through
 * Draw_Shared_Picture to Paint_Symbol, which fills the surround, works out the margins and picks
 * the family by type.
 */
#include "TamskValveV1_2.h"

#include "Cached_Face.h"

#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TamskValveV1_2::TamskValveV1_2(QWidget *parent) : QWidget(parent)
{
    // Qt leaves the old pixels in place with this attribute, so the fill that opens Paint_Symbol
    // has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TamskValveV1_2::setBackColour(int32_t c)
{
    const auto value = decltype(m_back)(c);
    if (value == m_back)
        return;
    m_back = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setColourOpen(int32_t c)
{
    const auto value = decltype(m_open)(c);
    if (value == m_open)
        return;
    m_open = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setColourClosed(int32_t c)
{
    const auto value = decltype(m_closed)(c);
    if (value == m_closed)
        return;
    m_closed = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setOpenTopLeft(bool on)
{
    const auto value = decltype(m_openTL)(on);
    if (value == m_openTL)
        return;
    m_openTL = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setOpenBtmRight(bool on)
{
    const auto value = decltype(m_openBR)(on);
    if (value == m_openBR)
        return;
    m_openBR = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setBodyColour(int32_t c)
{
    const auto value = decltype(m_body)(c);
    if (value == m_body)
        return;
    m_body = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setFluidColour(int32_t c)
{
    const auto value = decltype(m_fluid)(c);
    if (value == m_fluid)
        return;
    m_fluid = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setLevel(int percent)
{
    // Clamped before the comparison, so 130 written over a level of 100 counts as no change.
    const auto value = decltype(m_level)(std::clamp(percent, 0, 100));
    if (value == m_level)
        return;
    m_level = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setValveType(int t)
{
    // Any number is accepted; one that Paint_Symbol and paintBowTie do not single out is drawn as
    // a plain bow tie.
    const auto value = decltype(m_type)(t);
    if (value == m_type)
        return;
    m_type = value;
    Note_Control_Write();
    update();
}
void TamskValveV1_2::setVertical(bool on)
{
    const auto value = decltype(m_vertical)(on);
    if (value == m_vertical)
        return;
    m_vertical = value;
    Note_Control_Write();
    update();
}

bool TamskValveV1_2::setByNumber(int number, const QVariant &v)
{
    // Read as 64 bits and then cut to 32, so a system colour such as 0x8000000F, too large for a
    // signed 32-bit number, keeps its bits.
    const auto colour = int32_t(v.toLongLong());
    switch (number) {
    case 1: setColourOpen(colour); return true;
    case 2: setColourClosed(colour); return true;
    case 3: setBackColour(colour); return true;
    case 4: setBodyColour(colour); return true;
    case 5: setFluidColour(colour); return true;
    case 6: setOpenTopLeft(v.toBool()); return true;
    case 7: setOpenBtmRight(v.toBool()); return true;
    case 8: setValveType(v.toInt()); return true;
    // There is no number 9, which falls to the default and returns false; the vertical flag has no
    // number either.
    case 10: setLevel(v.toInt()); return true;
    default: return false;
    }
}

QVariant TamskValveV1_2::getByNumber(int number) const
{
    switch (number) {
    case 1: return m_open;
    case 2: return m_closed;
    case 3: return m_back;
    case 4: return m_body;
    case 5: return m_fluid;
    case 6: return m_openTL;
    case 7: return m_openBR;
    case 8: return m_type;
    case 10: return m_level;
    default: return {};
    }
}

void TamskValveV1_2::mouseReleaseEvent(QMouseEvent *e)
{
    // A release outside the widget emits nothing, so dragging off the symbol before letting go
    // cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
    QWidget::mouseReleaseEvent(e);
}

void TamskValveV1_2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The look lists each field that the painting reads. A new property that changes the drawing
    // must be added here too, or two different states would share one look.
    Draw_Shared_Picture(p, this,
                        Look_Of("TamskValveV1_2", m_back, m_open, m_closed, m_openTL, m_openBR,
                                m_body, m_fluid, m_level, m_type, m_vertical),
                        [this](QPainter &q) { Paint_Symbol(q); });
}

void TamskValveV1_2::Paint_Symbol(QPainter &p) const
{
    p.fillRect(rect(), Resolve_VB_Colour(m_back));
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of a tenth across the pipe leaves the surround visible as the
    // highlight; along the pipe the symbol reaches almost to the edges, so the
    // pipe lines meet it.
    const double m = std::max(1.0, std::min(width(), height()) * 0.1);
    const bool along_x = !m_vertical && m_type != Tank && m_type != LevelBar;
    const bool along_y = m_vertical && m_type != Tank && m_type != LevelBar;
    // A horizontal valve of 60 x 30 has m = 3, so mx is 1 and my is 3, and the symbol gets 58 x
    // 24. Tanks and level bars keep the full margin on all four sides.
    const double mx = along_x ? 1.0 : m, my = along_y ? 1.0 : m;
    const QRectF r = QRectF(rect()).adjusted(mx, my, -mx, -my);
    if (m_type == Tank || m_type == LevelBar)
        paintTank(p, r, m_type == LevelBar);
    else
        paintBowTie(p, r);
}

void TamskValveV1_2::paintBowTie(QPainter &p, const QRectF &area) const
{
    const double pen = std::max(1.0, std::min(area.width(), area.height()) / 16.0);
    QRectF r = area;
    // Control and relief valves carry an actuator or a spring above the body.
    if (m_type == Control || m_type == Relief)
        r.setTop(area.top() + area.height() * 0.4);
    const QPointF c = r.center();
    QPolygonF first, second;
    // first is the left or top triangle and second the right or bottom one, so each open flag
    // keeps its end of the pipe in both directions.
    if (!m_vertical) {
        first << r.topLeft() << c << r.bottomLeft();
        second << r.topRight() << c << r.bottomRight();
    } else {
        first << r.topLeft() << c << r.topRight();
        second << r.bottomLeft() << c << r.bottomRight();
    }
    const bool bodyGiven = m_body != -1;
    // A body colour of -1 counts as not given and leaves the outline at colour 0. A given one
    // colours the outline, except on a control valve, where it fills the body instead.
    const QColor outline = Resolve_VB_Colour(!bodyGiven || m_type == Control ? 0 : m_body);
    p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    auto fill = [&](bool open) {
        // Both triangles then take the body colour, so the open flags do not show on such a valve.
        if (m_type == Control && bodyGiven)
            return Resolve_VB_Colour(m_body);
        return Resolve_VB_Colour(open ? m_open : m_closed);
    };
    p.setBrush(fill(m_openTL));
    p.drawPolygon(first);
    p.setBrush(fill(m_openBR));
    p.drawPolygon(second);
    if (m_type == Ball) {
        const double d = std::min(r.width(), r.height()) * 0.36;
        p.setBrush(Qt::white);
        p.drawEllipse(c, d / 2, d / 2);
    }
    if (m_type == Control) {
        // Stem and a domed diaphragm actuator.
        const double top = area.top();
        const double w = area.width() * 0.7;
        // The stem ends at a fifth of the area's height, which is the middle of the dome's box and
        // so its flat lower edge.
        p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), top + area.height() * 0.2));
        QPainterPath dome;
        const QRectF dr(c.x() - w / 2, top, w, area.height() * 0.4);
        dome.moveTo(dr.left(), dr.bottom() - dr.height() / 2);
        // Qt counts angles counterclockwise from the right, so this starts at the left end and
        // sweeps clockwise over the top. Only the upper half of the box is drawn.
        dome.arcTo(QRectF(dr.left(), dr.top(), dr.width(), dr.height()), 180, -180);
        dome.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(dome);
    }
    if (m_type == Relief) {
        // Spring drawn as a zigzag above the seat; a lifted valve shows it open.
        const double top = area.top();
        const double h = area.height() * 0.4;
        const double w = area.width() * 0.25;
        QPolygonF spring;
        spring << QPointF(c.x(), c.y());
        const int turns = 4;
        for (int i = 0; i <= turns; ++i) {
            const double y = r.top() - h * i / turns;
            // The first and last points stay on the centre line and those between swing to either
            // side. With r.top() at 20 and h at 20, y runs 20, 15, 10, 5, 0 and x is offset by 0,
            // w, -w, w, 0, ending at the cap line.
            spring << QPointF(c.x() + (i % 2 ? w : -w) * (i == 0 || i == turns ? 0 : 1), y);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(spring);
        p.drawLine(QPointF(c.x() - w, top), QPointF(c.x() + w, top));
    }
}

void TamskValveV1_2::paintTank(QPainter &p, const QRectF &area, bool bar) const
{
    QRectF r = area;
    if (bar) {
        // The bar is a centred strip of 40 percent of the width, but at least 3 wide so that it
        // stays visible in a narrow widget.
        const double w = std::max(3.0, area.width() * 0.4);
        r = QRectF(area.center().x() - w / 2, area.top(), w, area.height());
    }
    const double pen = std::max(1.0, std::min(r.width(), r.height()) / 40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Measured up from the bottom: at level 25 a box 80 high gets 20 of fluid. setLevel's range of
    // 0 to 100 keeps the fill inside the box.
    const double h = r.height() * m_level / 100.0;
    p.setBrush(Resolve_VB_Colour(m_fluid));
    p.drawRect(QRectF(r.left(), r.bottom() - h, r.width(), h));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Resolve_VB_Colour(m_body == -1 ? 0 : m_body), pen));
    // The outline is drawn last, without a brush, so that neither the white box nor the fluid
    // covers it.
    p.drawRect(r);
}
