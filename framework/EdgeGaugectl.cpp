#include "EdgeGaugectl.h"

#include "Controls.h"
#include "HGauge.h"
#include "VB.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t Band_Colour = 0x00A5FF; // RGB(255,165,0)
}

EdgeGaugectl::EdgeGaugectl(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("EdgeGaugectl"));
}

void EdgeGaugectl::setValue(float v)
{
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 255.0f);
    if (v == m_value)
        return;
    m_value = v;
    Note_Control_Write();
    update();
}

void EdgeGaugectl::setTitle(const QString &t)
{
    if (t == m_title)
        return;
    m_title = t;
    Note_Control_Write();
    update();
}

QString EdgeGaugectl::Scale_Mark(int i) const
{
    return i >= 1 && i <= Marks ? m_marks[i - 1] : QString();
}

void EdgeGaugectl::setScale_Mark(int i, const QString &text)
{
    if (i < 1 || i > Marks || m_marks[i - 1] == text)
        return;
    m_marks[i - 1] = text;
    Note_Control_Write();
    update();
}

void EdgeGaugectl::setSetting1(int v)
{
    const auto value = uint8_t(std::clamp(v, 0, 255));
    if (value == m_setting[0])
        return;
    m_setting[0] = value;
    Note_Control_Write();
    update();
}

void EdgeGaugectl::setSetting2(int v)
{
    const auto value = uint8_t(std::clamp(v, 0, 255));
    if (value == m_setting[1])
        return;
    m_setting[1] = value;
    Note_Control_Write();
    update();
}

void EdgeGaugectl::setBarColor(int32_t c)
{
    const auto value = decltype(m_bar)(c);
    if (value == m_bar)
        return;
    m_bar = value;
    Note_Control_Write();
    update();
}

void EdgeGaugectl::setMinor_Divisions(int n)
{
    const auto value = decltype(m_minor)(std::clamp(n, 0, 10));
    if (value == m_minor)
        return;
    m_minor = value;
    Note_Control_Write();
    update();
}

bool EdgeGaugectl::In_Band() const
{
    return (m_setting[0] > 0 && m_value <= m_setting[0])
           || (m_setting[1] > 0 && m_value >= m_setting[1]);
}

void EdgeGaugectl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width(), h = height();
    const double titleBand = h * 0.14;
    const QFont f = Gauge_Mark_Font(this, std::min(titleBand, h * 0.09));
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, w, titleBand), Qt::AlignCenter, m_title);

    // Scale: marks right-aligned in a left column, ticks, then the column.
    double labelW = 0;
    for (const QString &m : m_marks)
        labelW = std::max(labelW, fm.horizontalAdvance(m));
    const int half = int(std::ceil(fm.height() / 2));
    const int top = int(std::ceil(titleBand)) + half;
    const int bottom = std::max(top + 2, h - 1 - half);
    const int tickL = int(std::ceil(labelW)) + 3;
    const int tickR = tickL + std::max(3, w / 12);
    const int colL = tickR + 2;
    const int colR = std::max(colL + 3, w - 2);
    // The warning bands along the ticks.
    auto y_of = [&](double v) { return bottom - int(std::lround((bottom - top) * v / 255.0)); };
    const QColor band = Resolve_VB_Colour(Band_Colour);
    if (m_setting[0] > 0)
        p.fillRect(QRect(tickL, y_of(m_setting[0]), tickR - tickL, bottom - y_of(m_setting[0])),
                   band);
    if (m_setting[1] > 0)
        p.fillRect(QRect(tickL, top, tickR - tickL, y_of(m_setting[1]) - top), band);
    for (int i = 0; i < Marks; ++i) {
        const int y = top + int(std::lround((bottom - top) * i / double(Marks - 1)));
        p.drawLine(tickL, y, tickR, y);
        p.drawText(QRectF(0, y - half, labelW + 1, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                   m_marks[i]);
    }
    // Minor divisions: short ticks between the marks.
    const int minorL = tickR - std::max(2, (tickR - tickL) / 2);
    for (int i = 0; m_minor > 1 && i < Marks - 1; ++i) {
        for (int k = 1; k < m_minor; ++k) {
            const double f = (i + double(k) / m_minor) / (Marks - 1);
            const int y = top + int(std::lround((bottom - top) * f));
            p.drawLine(minorL, y, tickR, y);
        }
    }
    p.drawLine(tickR, top, tickR, bottom);
    // The column, filled from the bottom.
    p.fillRect(QRect(colL, top, colR - colL, bottom - top), QColor(32, 32, 32));
    const int y = y_of(m_value);
    if (y < bottom)
        p.fillRect(QRect(colL, y, colR - colL, bottom - y),
                   Resolve_VB_Colour(In_Band() ? Band_Colour : m_bar));
    p.drawRect(QRect(colL, top, colR - colL - 1, bottom - top));
}
