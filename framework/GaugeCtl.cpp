/*
 * Draws a round gauge, either an open arc or a full turn, whose pointer follows a value on a 0 to
 * 255 scale. The setters normalise and store their input; changes to legends, units or the kind of
 * dial also discard the cached face, while a new value or needle colour leaves it in use. Painting
 * puts the pointer over that face, with both placed from the same dial measures. The face and
 * pointer routines are free functions that take their geometry as arguments, so they do not depend
 * on this class.
 */
#include "GaugeCtl.h"

#include "Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Positions of a dial that has no legends yet: six, as most gauges have.
constexpr int Default_Positions = 6;
// Positions of a full-turn dial without legends: every 30 degrees.
constexpr int Default_Full_Turn_Positions = 12;

// Angles run counterclockwise from three o'clock, with 90 at the top. The sine is subtracted
// because y grows downwards on screen.
QPointF Polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * Pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

// A value on the one turn of a full-turn dial: 0 <= v < 255.
float Wrapped(float v)
{
    // fmod keeps the sign, so -5 stays -5 and becomes 250 by the addition. A tiny negative value
    // can round up to exactly 255 there, which the last line turns back into 0.
    float w = std::fmod(v, 255.0f);
    if (w < 0)
        w += 255.0f;
    return w >= 255.0f ? 0.0f : w;
}

// Minor ticks between two positions: fine on a dial of few figures.
int Minor_Divisions(int intervals)
{
    // Six positions make five intervals of five steps each. Above ten intervals the result is 1,
    // which means no minor ticks at all.
    if (intervals <= 5)
        return 5;
    return intervals <= 10 ? 2 : 1;
}

} // namespace

GaugeCtl::GaugeCtl(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("GaugeCtl"));
    // The corners outside the round dial are not painted, so whatever lies behind the gauge shows
    // through them.
    setAttribute(Qt::WA_TranslucentBackground);
}

void GaugeCtl::setValue(float v)
{
    // NaN counts as 0 on both kinds of dial. An infinite value is held at the end of an arc, but
    // on a full turn it must be caught before Wrapped, where fmod would give NaN.
    if (std::isnan(v))
        v = 0.0f;
    else if (m_fullTurn)
        v = std::isinf(v) ? 0.0f : Wrapped(v); // no place on the turn
    else
        v = std::clamp(v, 0.0f, 255.0f);
    if (v == m_value)
        return;
    m_value = v;
    Note_Control_Write();
    update();
}

QString GaugeCtl::Legend(int position) const
{
    return position >= 0 && position < m_legends.size() ? m_legends.at(position) : QString();
}

void GaugeCtl::setLegend(int position, const QString &text)
{
    if (position < 0 || position >= Max_Legends)
        return;
    // The size test matters for an empty text past the end: it reads as equal, yet it must still
    // lengthen the list, because the number of legends sets their spacing. With three legends,
    // writing an empty one at position 5 makes six.
    if (Legend(position) == text && position < m_legends.size())
        return;
    while (m_legends.size() <= position)
        m_legends.append(QString());
    m_legends[position] = text;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void GaugeCtl::setFull_Turn(bool on)
{
    if (on == m_fullTurn)
        return;
    m_fullTurn = on;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void GaugeCtl::setUnits(const QString &text)
{
    if (text == m_units)
        return;
    m_units = text;
    Note_Control_Write();
    m_face.Invalidate();
    update();
}

void GaugeCtl::setNeedleColor(int32_t colour)
{
    const auto value = decltype(m_needle)(colour);
    if (value == m_needle)
        return;
    m_needle = value;
    Note_Control_Write();
    update();
}

double GaugeCtl::Angle_Of(double value)
{
    return Arc_Start - Arc_Sweep * value / 255.0;
}

// Rising values turn clockwise from the top: 0 lies at 90 degrees and 63.75, a quarter of the
// range, at 0 degrees, which is three o'clock.
double GaugeCtl::Full_Turn_Angle_Of(double value)
{
    return 90.0 - 360.0 * value / 255.0;
}

double GaugeCtl::Legend_Angle(int position) const
{
    // The count is held to at least 1 to avoid dividing by zero. On a full turn the last legend
    // neighbours the first, so n legends share n spaces and position 3 of 12 lies at three
    // o'clock. An arc has a legend at both ends and therefore n - 1 spaces.
    const int n = std::max(Legend_Count(), 1);
    if (m_fullTurn)
        return Scale_Angle(position, n);
    if (n == 1)
        return Arc_Start;
    return Scale_Angle(position, n - 1);
}

double GaugeCtl::Scale_Angle(int i, int steps) const
{
    if (m_fullTurn)
        return 90.0 - 360.0 * i / double(steps);
    return Arc_Start - Arc_Sweep * i / double(steps);
}

double Paint_Gauge_Face(QPainter &p, const QPointF &c, double R)
{
    QRadialGradient bezel(c, R);
    bezel.setColorAt(0.85, QColor(105, 105, 105));
    bezel.setColorAt(1.0, QColor(45, 45, 45));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(bezel);
    p.drawEllipse(c, R, R);
    // This ratio must match the face radius in Measure_Dial, from which the scale's outer edge and
    // the pointer are sized.
    const double face = R * 0.9;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 252, 246));
    p.drawEllipse(c, face, face);
    return face;
}

Dial_Measures Measure_Dial(const QWidget *w)
{
    const double side = std::min(w->width(), w->height());
    Dial_Measures m;
    m.c = QPointF(w->width() / 2.0, w->height() / 2.0);
    // The half pixel keeps the one-pixel rim inside the widget.
    m.R = side / 2.0 - 0.5;
    m.face = m.R * 0.9;
    m.outer = m.face * 0.93;
    return m;
}

// Everything but the pointer: bezel, face, scale, figures and units.
void GaugeCtl::Paint_Face(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Dial_Measures m = Measure_Dial(this);
    const QPointF c = m.c;
    const double R = m.R;
    const double face = Paint_Gauge_Face(p, c, R);

    // Scale: an arc (a circle on a full turn), a major tick at each
    // position, minor ticks between.
    const int positions = Legend_Count() >= 2 ? Legend_Count()
                          : m_fullTurn        ? Default_Full_Turn_Positions
                                              : Default_Positions;
    const double outer = m.outer;
    const double majorIn = face * 0.78;
    const double minorIn = face * 0.85;
    const QColor ink(0, 0, 0);
    const QRectF arcBox(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, std::max(1.0, R * 0.012), Qt::SolidLine, Qt::FlatCap));
    // drawArc takes sixteenths of a degree, and a positive span runs counterclockwise, against the
    // direction of rising values.
    if (m_fullTurn)
        p.drawEllipse(c, outer, outer);
    else
        p.drawArc(arcBox, int(Arc_End * 16), int(Arc_Sweep * 16));
    const int intervals = m_fullTurn ? positions : positions - 1;
    const int minor = Minor_Divisions(intervals);
    // On a full turn the final tick would fall on the first, so it is left out. An arc of six
    // positions has 25 steps and ticks 0 to 25, every fifth one major.
    const int last = m_fullTurn ? intervals * minor - 1 : intervals * minor;
    for (int i = 0; i <= last; ++i) {
        const double a = Scale_Angle(i, intervals * minor);
        const bool major = i % minor == 0;
        p.setPen(QPen(ink, std::max(1.0, R * (major ? 0.03 : 0.012)), Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(Polar(c, major ? majorIn : minorIn, a), Polar(c, outer, a));
    }

    // A full turn's zero, at the top: a red wedge over the scale.
    if (m_fullTurn) {
        QPainterPath mark;
        mark.moveTo(Polar(c, majorIn * 0.97, 90));
        mark.lineTo(Polar(c, face * 0.99, 90 + 4));
        mark.lineTo(Polar(c, face * 0.99, 90 - 4));
        mark.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 0, 0));
        p.drawPath(mark);
    }

    // Legends inside the ticks, centred on their positions.
    QFont f = font();
    // Figures shrink when there are more than eight: a radius of 100 gives 13 pixels instead of
    // 16.
    f.setPixelSize(std::max(1, int(std::lround(R * (positions > 8 ? 0.13 : 0.16)))));
    p.setFont(f);
    p.setPen(ink);
    const QFontMetricsF fm(f);
    // The distance from the ticks grows with the text height, so that larger figures still stand
    // clear of them.
    const double legendR = majorIn - fm.height() * 0.85;
    for (int i = 0; i < Legend_Count(); ++i) {
        const QString &text = m_legends.at(i);
        // An empty legend keeps its place and its tick; just the figure is missing.
        if (text.isEmpty())
            continue;
        const QPointF at = Polar(c, legendR, Legend_Angle(i));
        const double w = fm.horizontalAdvance(text) + 2;
        p.drawText(QRectF(at.x() - w / 2, at.y() - fm.height() / 2, w, fm.height()),
                   Qt::AlignCenter, text);
    }

    // The unit caption in the open bottom of the arc.
    if (!m_units.isEmpty()) {
        QFont u = f;
        u.setPixelSize(std::max(1, int(std::lround(R * 0.15))));
        p.setFont(u);
        const QFontMetricsF um(u);
        p.drawText(QRectF(c.x() - face * 0.5, c.y() + face * 0.52, face, um.height()),
                   Qt::AlignCenter, m_units);
    }
}

void GaugeCtl::paintEvent(QPaintEvent *)
{
    // Below four pixels the dial's radius would be 1 or less, so nothing is drawn.
    if (std::min(width(), height()) < 4)
        return;
    QPainter p(this);
    m_face.Draw(p, this, [this](QPainter &f) { Paint_Face(f); });
    p.setRenderHint(QPainter::Antialiasing);
    // Polar is handed over as the point function, so the pointer follows the same angle convention
    // as the scale.
    Paint_Gauge_Pointer(p, Measure_Dial(this), Polar, Needle_Angle(), Resolve_VB_Colour(m_needle));
}

void Paint_Gauge_Pointer(QPainter &p, const Dial_Measures &m, Dial_Point at, double a,
                         const QColor &colour)
{
    const QPointF c = m.c;
    const double half = std::max(1.0, m.R * 0.035);
    // The blade is a four-cornered kite with its tip just short of the scale's outer edge and a
    // short tail behind the pivot. For a radius of 100 the tip reaches about 81, the tail 16 and
    // each side 3.5.
    QPainterPath blade;
    blade.moveTo(at(c, m.outer * 0.97, a));
    blade.lineTo(at(c, half, a + 90));
    blade.lineTo(at(c, m.face * 0.18, a + 180));
    blade.lineTo(at(c, half, a - 90));
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(blade);
    // The hub comes last, to cover the widest part of the blade.
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c, m.R * 0.07, m.R * 0.07);
}

// Writes through the property name, so the caller needs no gauge type. Values are held to 0 to 255
// before they arrive, so a full-turn dial does not wrap them: -5 comes in as 0, not as 250. NaN
// fails both comparisons and is passed on unchanged, for the gauge's own setter to handle.
void update_Gauge(QObject *gauge, float value)
{
    if (!gauge)
        return;
    if (value > 255)
        gauge->setProperty("Value", 255);
    else if (value < 0)
        gauge->setProperty("Value", 0);
    else
        gauge->setProperty("Value", value);
}
