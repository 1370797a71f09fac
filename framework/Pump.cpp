/*
 * Paints a round pump symbol and reports clicks on it. Apart from setBack_color, which sends no
 * signal, a setter that receives a new value stores it, announces it through PropertyChanged and
 * schedules a repaint. paintEvent turns State into an upper and a lower colour, then hands
 * Paint_Symbol to the shared-picture helper as the way to draw them. Write_Properties and
 * Read_Properties save and restore the look through one table of names and defaults whose order
 * both rely on.
 */
#include "Pump.h"

#include "Cached_Face.h"

#include "Controls.h"
#include "VB.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.141592;
constexpr int kQtAngle = 16; // QPainter angles are in sixteenths of a degree

int Sixteenths(double rad) { return int(std::lround(rad * 180.0 / M_PI * kQtAngle)); }
} // namespace

Pump::Pump(QWidget *parent) : QWidget(parent)
{
    // Qt then does not erase the background first, so Paint_Symbol has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void Pump::changed(const char *name)
{
    emit PropertyChanged(QString::fromLatin1(name));
    // Painted with the rest of the window's changes when the refresh is
    // over: a repaint here, once per changed property, would paint the pump
    // and what lies under it several times a refresh.
    update();
}

void Pump::setColourOuterEdge(int32_t c)
{
    // Converted to the member's type first, so that like is compared with like; an equal value
    // returns without a signal or repaint.
    const auto value = decltype(m_edge)(c);
    if (value == m_edge)
        return;
    m_edge = value;
    Note_Control_Write();
    changed("ColourOuterEdge");
}
void Pump::setColour1(int32_t c)
{
    const auto value = decltype(m_c1)(c);
    if (value == m_c1)
        return;
    m_c1 = value;
    Note_Control_Write();
    changed("Colour1");
}
void Pump::setColour2(int32_t c)
{
    const auto value = decltype(m_c2)(c);
    if (value == m_c2)
        return;
    m_c2 = value;
    Note_Control_Write();
    changed("Colour2");
}
void Pump::setColour3(int32_t c)
{
    const auto value = decltype(m_c3)(c);
    if (value == m_c3)
        return;
    m_c3 = value;
    Note_Control_Write();
    changed("Colour3");
}
// Values outside 1..4 are stored and announced too; paintEvent then keeps the colours of the last
// paint. PumpOn is left as it is.
void Pump::setState(int16_t s)
{
    const auto value = decltype(m_state)(s);
    if (value == m_state)
        return;
    m_state = value;
    Note_Control_Write();
    changed("State");
}
void Pump::setCentrifugalPump(bool on)
{
    const auto value = decltype(m_centrifugal)(on);
    if (value == m_centrifugal)
        return;
    m_centrifugal = value;
    Note_Control_Write();
    changed("CentrifugalPump");
}
void Pump::setOrientLeft(bool on)
{
    const auto value = decltype(m_left)(on);
    if (value == m_left)
        return;
    m_left = value;
    Note_Control_Write();
    changed("OrientLeft");
}
void Pump::setLineCol(int32_t c)
{
    const auto value = decltype(m_lineCol)(c);
    if (value == m_lineCol)
        return;
    m_lineCol = value;
    Note_Control_Write();
    changed("LineCol");
}
void Pump::setCentrLineWidth(int16_t w)
{
    const auto value = decltype(m_lineWidth)(w);
    if (value == m_lineWidth)
        return;
    m_lineWidth = value;
    Note_Control_Write();
    changed("CentrLineWidth");
}

void Pump::setPumpOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    Note_Control_Write();
    emit PropertyChanged("PumpOn");
    // A State of 2 or 3 set before is replaced: on gives 4, off gives 1. State is announced even
    // if it already had that value.
    m_state = on ? 4 : 1;
    changed("State");
}

void Pump::setBack_color(int32_t c)
{
    // m_backSet lets the first call through even when the colour equals the initial m_back,
    // because until then paintEvent uses VB_Button_Face.
    if (m_backSet && c == m_back)
        return;
    Note_Control_Write();
    m_back = c;
    m_backSet = true;
    update(); // the surface takes the colour; no other repaint
}

namespace {
struct Key {
    const char *name;
    QVariant def;
};
// Position matters: now[] in Write_Properties and get(0) to get(9) in Read_Properties use this
// order. The on/off flag is kept as PumpOpen although its signal says PumpOn.
const Key kKeys[] = {
    {"ColourOuterEdge", qint64(0x000000)}, {"Colour1", qint64(0xFFFFFF)},
    {"Colour2", qint64(0x00FFFF)},         {"Colour3", qint64(0x00FF00)},
    {"PumpOpen", false},                   {"State", 1},
    {"CentrifugalPump", true},             {"OrientLeft", true},
    {"LineCol", qint64(0x000000)},         {"CentrLineWidth", 1},
};
} // namespace

QVariantMap Pump::Write_Properties() const
{
    const QVariant now[] = {qint64(m_edge), qint64(m_c1), qint64(m_c2), qint64(m_c3), m_on,
                            int(m_state),   m_centrifugal, m_left, qint64(m_lineCol),
                            int(m_lineWidth)};
    QVariantMap bag;
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        if (now[i] != kKeys[i].def)
            bag.insert(kKeys[i].name, now[i]);
    }
    return bag;
}

void Pump::Read_Properties(const QVariantMap &bag)
{
    // A missing key yields the default. Members are set directly, so no PropertyChanged is sent
    // and a stored PumpOpen does not force State.
    auto get = [&](int i) { return bag.value(kKeys[i].name, kKeys[i].def); };
    m_edge = int32_t(get(0).toLongLong());
    m_c1 = int32_t(get(1).toLongLong());
    m_c2 = int32_t(get(2).toLongLong());
    m_c3 = int32_t(get(3).toLongLong());
    m_on = get(4).toBool();
    m_state = int16_t(get(5).toInt());
    m_centrifugal = get(6).toBool();
    m_left = get(7).toBool();
    m_lineCol = int32_t(get(8).toLongLong());
    m_lineWidth = int16_t(get(9).toInt());
    update();
}

void Pump::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The width decides: 40 by 30 becomes 40 by 40. The resize comes back here with equal sides
    // and stops.
    if (height() != width())
        resize(width(), width());
}

void Pump::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
    QWidget::mouseReleaseEvent(e);
}

void Pump::paintEvent(QPaintEvent *)
{
    switch (m_state) {
    case 1: m_upper = m_c1; m_lower = m_c1; break;
    case 2: m_upper = m_c1; m_lower = m_c2; break;
    case 3: m_upper = m_c3; m_lower = m_c2; break;
    case 4: m_upper = m_c3; m_lower = m_c3; break;
    default: break; // keeps the previous paint's colours
    }
    // Until Back_color is first set the surface keeps its own default.
    const int32_t back = m_backSet ? m_back : VB_Button_Face;
    QPainter p(this);
    // The look must list the colours and options Paint_Symbol reads; one left out would let pumps
    // that differ in it share a picture. State is covered by the two half colours.
    Draw_Shared_Picture(p, this,
                        Look_Of("Pump", back, m_upper, m_lower, m_edge, m_centrifugal, m_left,
                                m_lineCol, m_lineWidth),
                        [this, back](QPainter &q) { Paint_Symbol(q, back); });
}

void Pump::Paint_Symbol(QPainter &p, int32_t back) const
{
    p.fillRect(rect(), Resolve_VB_Colour(back));
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    const QPointF c(W / 2, H / 2);
    // Radius: half the larger side less a hair, so the outline stays inside.
    const double r = std::max(W, H) / 2 - 0.5;
    // For 40 by 40, r is 19.5 and the circle spans 0.5 to 39.5; for 40 by 20 the aspect 0.5 gives
    // radii 19.5 and 9.75.
    const double aspect = W > 0 ? H / W : 1.0;
    const double rx = aspect > 1 ? r / aspect : r;
    const double ry = aspect > 1 ? r : r * aspect;
    const QRectF circle(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);

    const QColor up = Resolve_VB_Colour(m_upper), low = Resolve_VB_Colour(m_lower);
    p.setPen(QPen(up, 1));
    p.setBrush(up);
    // drawPie counts anticlockwise from three o'clock and takes a start and a span, so 0 and 2880
    // fill the upper half; the second pie starts at 2880 with the same span.
    p.drawPie(circle, Sixteenths(0.00001), Sixteenths(kPi - 0.00001));
    p.setPen(QPen(low, 1));
    p.setBrush(low);
    p.drawPie(circle, Sixteenths(kPi), Sixteenths(2 * kPi - kPi));
    // Without this the ellipse would be filled with the lower colour and hide both halves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Resolve_VB_Colour(m_edge), 1));
    p.drawEllipse(circle);

    if (m_centrifugal) {
        const int lw = std::max<int>(1, m_lineWidth);
        p.setPen(QPen(Resolve_VB_Colour(m_lineCol), lw, Qt::SolidLine, Qt::FlatCap));
        // Pixel centres, as the window system draws whole pixels; suction on
        // the centre line, delivery along the top edge.
        const double mid = std::floor(H / 2) + 0.5;
        const double top = (m_lineWidth - 1) + 0.5;
        if (m_left) {
            p.drawLine(QPointF(0, mid), QPointF(W / 2, mid));
            p.drawLine(QPointF(W / 2, top), QPointF(W, top));
        } else {
            p.drawLine(QPointF(W, mid), QPointF(W / 2, mid));
            p.drawLine(QPointF(W / 2, top), QPointF(0, top));
        }
    } else {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        // The triangle's base is 14 pixels high at any size. With 40 by 40 and m_left the points
        // are (0, 20), (12, 13) and (12, 27).
        const double h2 = std::floor(H / 2);
        QPolygonF tri;
        if (m_left)
            tri << QPointF(0, std::round(H / 2)) << QPointF(std::round(0.3 * W), h2 - 7)
                << QPointF(std::round(0.3 * W), h2 + 7);
        else
            tri << QPointF(std::round(W), std::round(H / 2)) << QPointF(std::round(0.7 * W), h2 - 7)
                << QPointF(std::round(0.7 * W), h2 + 7);
        p.drawPolygon(tri);
    }
}
