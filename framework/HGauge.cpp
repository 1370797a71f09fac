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
    update();
}

void HGauge::setMark_Count(int n)
{
    if (std::clamp(n, 2, int(Marks)) == m_count)
        return;
    Note_Control_Write();
    m_count = std::clamp(n, 2, int(Marks));
    for (int i = m_count; i < Marks; ++i)
        m_marks[i].clear();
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
    update();
}

void HGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width(), h = height();
    const QFont f = Gauge_Mark_Font(this, h * 0.42);
    const QFontMetricsF fm(f);
    double half = 2;
    for (const QString &m : m_marks)
        half = std::max(half, fm.horizontalAdvance(m) / 2 + 1);
    // Whole pixels for the track and the ticks, so 1-pixel lines stay sharp.
    const int x0 = int(std::ceil(half)), x1 = std::max(x0 + 2, w - 1 - int(std::ceil(half)));
    const int y0 = 0, y1 = std::max(3, int(std::lround(h * 0.46)));
    const int tick = std::max(2, int(std::lround(h * 0.1)));
    p.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), Resolve_VB_Colour(m_back));
    const int fill = int(std::lround((x1 - x0) * m_value / 255.0));
    if (fill > 0)
        p.fillRect(QRect(x0, y0 + 1, fill, y1 - y0 - 1), Resolve_VB_Colour(m_bar));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(x0, y0, x1 - x0, y1 - y0 - 1));
    p.setFont(f);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < m_count; ++i) {
        const int x = x0 + int(std::lround((x1 - x0) * i / double(m_count - 1)));
        p.drawLine(x, y1, x, y1 + tick);
        const QRectF label(x - half, y1 + tick, 2 * half, h - y1 - tick);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, m_marks[i]);
    }
}
