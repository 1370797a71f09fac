/*
 * Paints a bar gauge in two layers: a face with the track, ticks and marks, and over it a bar
 * whose length follows the value. Setters that change the face invalidate it before asking for a
 * repaint; those for the value and the bar colour ask for the repaint alone. Both layers take
 * their geometry from the same measuring function, so the bar lands exactly on the track.
 */
#include "HGauge.h"

#include "Controls.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

QFont Gauge_Mark_Font(const QWidget *gauge, double bandHeight)
{
    QFont f = gauge->font();
    // Points to pixels at the widget's DPI; the marks keep to their band.
    const double pxPerPt = gauge->logicalDpiY() / 72.0;
    // A font sized in pixels reports a point size of -1, and 8 points are used then. In a band
    // 16.8 pixels high at 96 DPI the cap is 16.8 * 0.85 / 1.333 = 10.7 points.
    const double wanted = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
    f.setPointSizeF(std::max(1.0, std::min(wanted, bandHeight * 0.85 / pxPerPt)));
    return f;
}

HGauge::HGauge(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("HGauge"));
}

void HGauge::setValue(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_value)
        return;
    m_value = v;
    Note_Control_Write();
    update();
}

QString HGauge::Scale_Mark(int i) const
{
    return i >= 1 && i <= m_count ? m_marks[i - 1] : QString();
}

void HGauge::setScale_Mark(int i, const QString &text)
{
    if (i < 1 || i > m_count || m_marks[i - 1] == text)
        return;
    m_marks[i - 1] = text;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void HGauge::setMark_Count(int n)
{
    if (std::clamp(n, 2, int(Marks)) == m_count)
        return;
    Note_Control_Write();
    m_count = std::clamp(n, 2, int(Marks));
    // The measuring still looks at all six marks, so a long text left in a dropped one would keep
    // the track short.
    for (int i = m_count; i < Marks; ++i)
        m_marks[i].clear();
    m_face.Invalidate();
    update();
}

void HGauge::setBarColor(int32_t c)
{
    const auto value = decltype(m_bar)(c);
    if (value == m_bar)
        return;
    m_bar = value;
    Note_Control_Write();
    update();
}

void HGauge::setBackColor(int32_t c)
{
    const auto value = decltype(m_back)(c);
    if (value == m_back)
        return;
    m_back = value;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

namespace {

// The bar's measures at the gauge's size and font: the track's ends and
// depth, the tick's length and the marks' half width.
struct Bar_Measures {
    QFont f;
    double half;
    int x0, x1, y0, y1, tick;
};

Bar_Measures Measure_Bar(const QWidget *g, const QString *marks, int count)
{
    Bar_Measures m;
    const int w = g->width(), h = g->height();
    m.f = Gauge_Mark_Font(g, h * 0.42);
    const QFontMetricsF fm(m.f);
    m.half = 2;
    for (int i = 0; i < count; ++i)
        m.half = std::max(m.half, fm.horizontalAdvance(marks[i]) / 2 + 1);
    // Whole pixels for the track and the ticks, so 1-pixel lines stay sharp.
    m.x0 = int(std::ceil(m.half));
    // Half a label must fit beyond either end: a width of 200 and a half width of 12 give a track
    // from 12 to 187.
    m.x1 = std::max(m.x0 + 2, w - 1 - int(std::ceil(m.half)));
    m.y0 = 0;
    m.y1 = std::max(3, int(std::lround(h * 0.46)));
    m.tick = std::max(2, int(std::lround(h * 0.1)));
    return m;
}

} // namespace

// The empty track, its frame, the ticks and the marks.
void HGauge::Paint_Face(QPainter &p) const
{
    const Bar_Measures m = Measure_Bar(this, m_marks, Marks);
    const int h = height();
    p.fillRect(QRect(m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0), Resolve_VB_Colour(m_back));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0 - 1));
    p.setFont(m.f);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < m_count; ++i) {
        // The count is held to 2 or more, so the divisor cannot be 0.
        const int x = m.x0 + int(std::lround((m.x1 - m.x0) * i / double(m_count - 1)));
        p.drawLine(x, m.y1, x, m.y1 + m.tick);
        const QRectF label(x - m.half, m.y1 + m.tick, 2 * m.half, h - m.y1 - m.tick);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, m_marks[i]);
    }
}

void HGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_face.Draw(p, this, [this](QPainter &f) { Paint_Face(f); });
    // The bar over the track, and the frame over the bar's end.
    const Bar_Measures m = Measure_Bar(this, m_marks, Marks);
    // On a 175-pixel track the value 128 fills 88 pixels; a small value may round to 0 and leave
    // the track bare.
    const int fill = int(std::lround((m.x1 - m.x0) * m_value / 255.0));
    if (fill <= 0)
        return;
    // The fill covers the frame's left and bottom lines, hence the second drawing of the frame.
    p.fillRect(QRect(m.x0, m.y0 + 1, fill, m.y1 - m.y0 - 1), Resolve_VB_Colour(m_bar));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0 - 1));
}
