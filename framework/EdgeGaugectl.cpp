/*
 * Shows one value as a filled column beside a marked scale. The setters bring numeric input into
 * range, and a change to anything on the static face also invalidates the cached picture, while a
 * new value or bar colour just repaints. Painting lays down the face and then the column over it;
 * both take their geometry from the same measuring function, which keeps the column level with the
 * ticks.
 */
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
    // The NaN test comes first because clamp would let NaN through, and NaN never equals the
    // stored value, so each further write would count as a change.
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
    // The title is part of the cached face; without this the repaint would show the old text.
    m_face.Invalidate();
    update();
}

QString EdgeGaugectl::Scale_Mark(int i) const
{
    return i >= 1 && i <= Marks ? m_marks[i - 1] : QString();
}

void EdgeGaugectl::setScale_Mark(int i, const QString &text)
{
    // Marks count from 1 while the array counts from 0. A number outside 1 to 6 is ignored, and
    // reading one gives an empty string.
    if (i < 1 || i > Marks || m_marks[i - 1] == text)
        return;
    m_marks[i - 1] = text;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void EdgeGaugectl::setSetting1(int v)
{
    // The clamp must come before the narrowing to a byte: 300 is held at 255, where a bare cast
    // would wrap it to 44.
    const auto value = uint8_t(std::clamp(v, 0, 255));
    if (value == m_setting[0])
        return;
    m_setting[0] = value;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void EdgeGaugectl::setSetting2(int v)
{
    const auto value = uint8_t(std::clamp(v, 0, 255));
    if (value == m_setting[1])
        return;
    m_setting[1] = value;
    Note_Control_Write();
    m_face.Invalidate();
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
    m_face.Invalidate();
    update();
}

// Both limits belong to their bands: with Setting1 at 50, a value of 50 is already in the low
// band. A setting of 0 switches its band off, so a value of 0 does not count as low by itself.
bool EdgeGaugectl::In_Band() const
{
    return (m_setting[0] > 0 && m_value <= m_setting[0])
           || (m_setting[1] > 0 && m_value >= m_setting[1]);
}

namespace {

// The gauge's measures at its size and font: the title band, the scale's
// top and bottom, the tick and the column's edges.
struct Edge_Measures {
    int w, h;
    double titleBand;
    QFont f;
    double labelW;
    int half, top, bottom, tickL, tickR, colL, colR;
    // Pixel rows grow downwards, so the value is subtracted from the bottom. With top 20 and
    // bottom 120, a value of 51 lies 20 rows up, at row 100.
    int Y_Of(double v) const { return bottom - int(std::lround((bottom - top) * v / 255.0)); }
};

Edge_Measures Measure_Edge(const EdgeGaugectl *g, const QString (&marks)[EdgeGaugectl::Marks])
{
    Edge_Measures m;
    m.w = g->width();
    m.h = g->height();
    m.titleBand = m.h * 0.14;
    m.f = Gauge_Mark_Font(g, std::min(m.titleBand, m.h * 0.09));
    const QFontMetricsF fm(m.f);
    m.labelW = 0;
    for (const QString &t : marks)
        m.labelW = std::max(m.labelW, fm.horizontalAdvance(t));
    // Half a text line is kept free above the top mark and below the bottom one, since each mark
    // is centred on its tick and would otherwise be cut off.
    m.half = int(std::ceil(fm.height() / 2));
    m.top = int(std::ceil(m.titleBand)) + m.half;
    // The minimums here and below keep the scale and the column from collapsing or turning inside
    // out on a very small gauge.
    m.bottom = std::max(m.top + 2, m.h - 1 - m.half);
    m.tickL = int(std::ceil(m.labelW)) + 3;
    m.tickR = m.tickL + std::max(3, m.w / 12);
    m.colL = m.tickR + 2;
    m.colR = std::max(m.colL + 3, m.w - 2);
    return m;
}

} // namespace

// Title, warning bands, marks, ticks and the empty column.
void EdgeGaugectl::Paint_Face(QPainter &p) const
{
    const Edge_Measures m = Measure_Edge(this, m_marks);
    const int w = m.w;
    p.setFont(m.f);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, w, m.titleBand), Qt::AlignCenter, m_title);

    // Scale: marks right-aligned in a left column, ticks, then the column.
    const int half = m.half, top = m.top, bottom = m.bottom;
    const int tickL = m.tickL, tickR = m.tickR;
    // The warning bands along the ticks.
    const QColor band = Resolve_VB_Colour(Band_Colour);
    // The bands are filled before the ticks and marks, which would otherwise be covered.
    if (m_setting[0] > 0)
        p.fillRect(QRect(tickL, m.Y_Of(m_setting[0]), tickR - tickL,
                         bottom - m.Y_Of(m_setting[0])),
                   band);
    if (m_setting[1] > 0)
        p.fillRect(QRect(tickL, top, tickR - tickL, m.Y_Of(m_setting[1]) - top), band);
    for (int i = 0; i < Marks; ++i) {
        // Six marks bound five equal spaces: over 100 rows they stand at 0, 20, 40, 60, 80 and 100
        // from the top.
        const int y = top + int(std::lround((bottom - top) * i / double(Marks - 1)));
        p.drawLine(tickL, y, tickR, y);
        p.drawText(QRectF(0, y - half, m.labelW + 1, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                   m_marks[i]);
    }
    // Minor divisions: short ticks between the marks.
    const int minorL = tickR - std::max(2, (tickR - tickL) / 2);
    // A setting of n cuts each space into n parts with n - 1 short ticks: 4 draws ticks at a
    // quarter, a half and three quarters. Settings 0 and 1 draw none.
    for (int i = 0; m_minor > 1 && i < Marks - 1; ++i) {
        for (int k = 1; k < m_minor; ++k) {
            const double f = (i + double(k) / m_minor) / (Marks - 1);
            const int y = top + int(std::lround((bottom - top) * f));
            p.drawLine(minorL, y, tickR, y);
        }
    }
    p.drawLine(tickR, top, tickR, bottom);
    p.fillRect(QRect(m.colL, top, m.colR - m.colL, bottom - top), QColor(32, 32, 32));
}

void EdgeGaugectl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_face.Draw(p, this, [this](QPainter &f) { Paint_Face(f); });
    // The column, filled from the bottom, and its frame.
    const Edge_Measures m = Measure_Edge(this, m_marks);
    const int y = m.Y_Of(m_value);
    // A value that rounds to the bottom row leaves the column empty.
    if (y < m.bottom)
        p.fillRect(QRect(m.colL, y, m.colR - m.colL, m.bottom - y),
                   Resolve_VB_Colour(In_Band() ? Band_Colour : m_bar));
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given width and height. The width is reduced
    // by one to put the right edge on the last filled column; the lower edge lies on the bottom
    // row, just under the fill.
    p.drawRect(QRect(m.colL, m.top, m.colR - m.colL - 1, m.bottom - m.top));
}
