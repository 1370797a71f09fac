#include "CosPhi_S.h"

#include "Controls.h"

#include "GaugeCtl.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

double Finite(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// A point at radius r in the direction degrees clockwise from the top.
QPointF From_Top(QPointF centre, double r, double degrees)
{
    const double a = degrees * Pi / 180.0;
    return {centre.x() + r * std::sin(a), centre.y() - r * std::cos(a)};
}

// The scale's figures: cos phi and the angle it stands at.
double Angle_Of_Cos(double c)
{
    return std::acos(c) * 180.0 / Pi;
}

} // namespace

CosPhi_S::CosPhi_S(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("CosPhi_S"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void CosPhi_S::Set_Values(float activePower, float reactivePower, double powerFactor)
{
    const float p = float(Finite(activePower));
    const float q = float(Finite(reactivePower));
    const double pf = Finite(powerFactor);
    if (p == m_p && q == m_q && pf == m_pf)
        return;
    const double degrees = Needle_Degrees();
    const QString figure = Power_Factor_Text();
    m_p = p;
    m_q = q;
    m_pf = pf;
    Note_Control_Write();
    // Repainted only when the pointer or the figure moves.
    if (Needle_Degrees() != degrees || Power_Factor_Text() != figure)
        update();
}

double CosPhi_S::Needle_Degrees() const
{
    if (m_p == 0 && m_q == 0)
        return 0;
    const double phi = std::atan2(double(m_q), double(m_p)) * 180.0 / Pi;
    return std::clamp(phi, -Scale_End, Scale_End) * Spread;
}

QString CosPhi_S::Power_Factor_Text() const
{
    return QString::number(m_pf, 'f', 2);
}

namespace {

// The meter's measures at the widget's size: the dial's, the figure's font
// and its box.
struct Meter_Measures {
    Dial_Measures dial;
    QFont big;
    QRectF box;
};

Meter_Measures Measure_Meter(const QWidget *w)
{
    Meter_Measures m;
    m.dial = Measure_Dial(w);
    QFont f = w->font();
    f.setPixelSize(std::max(1, int(std::lround(m.dial.R * 0.17))));
    f.setBold(true);
    m.big = f;
    const QFontMetricsF bm(f);
    const QPointF c = m.dial.c;
    const double face = m.dial.face;
    m.box = QRectF(c.x() - face * 0.36, c.y() + face * 0.38, face * 0.72, bm.height() * 1.15);
    return m;
}

} // namespace

// Everything but the pointer and the figure: bezel, face, scale, its
// figures, LEAD, LAG, cos phi and the figure's empty box.
void CosPhi_S::Paint_Face(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Meter_Measures m = Measure_Meter(this);
    const QPointF c = m.dial.c;
    const double R = m.dial.R;

    const double face = Paint_Gauge_Face(p, c, R); // as the round gauges have it

    // The scale: an arc over the top, ticks every 0.05 of cos phi, figures
    // at the tenths, both sides.
    const double outer = m.dial.outer;
    const double majorIn = face * 0.78;
    const double minorIn = face * 0.85;
    const QColor ink(0, 0, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, std::max(1.0, R * 0.012), Qt::SolidLine, Qt::FlatCap));
    const QRectF arcBox(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const double end = Scale_End * Spread;
    p.drawArc(arcBox, int((90 - end) * 16), int(2 * end * 16));
    QFont f = font();
    f.setPixelSize(std::max(1, int(std::lround(R * 0.13))));
    p.setFont(f);
    const QFontMetricsF fm(f);
    for (int k = 10; k <= 20; ++k) { // cos phi 0.50 .. 1.00 by 0.05
        const double cosPhi = k * 0.05;
        const bool major = k % 2 == 0;
        for (int side : {-1, 1}) {
            if (k == 20 && side > 0)
                continue; // the 1 at the top once
            const double a = side * Angle_Of_Cos(cosPhi) * Spread;
            p.setPen(QPen(ink, std::max(1.0, R * (major ? 0.03 : 0.012)), Qt::SolidLine,
                          Qt::FlatCap));
            p.drawLine(From_Top(c, major ? majorIn : minorIn, a), From_Top(c, outer, a));
            if (!major || k == 12) // no room for 0.6 beside 0.5 and 0.7
                continue;
            const QString text = k == 20 ? QStringLiteral("1") : QString::number(cosPhi, 'f', 1);
            const QPointF at = From_Top(c, majorIn - fm.height() * 0.8, a);
            const double w = fm.horizontalAdvance(text) + 2;
            p.setPen(ink);
            p.drawText(QRectF(at.x() - w / 2, at.y() - fm.height() / 2, w, fm.height()),
                       Qt::AlignCenter, text);
        }
    }

    // LEAD and LAG either side below the pivot, cos phi under the top.
    QFont small = f;
    small.setPixelSize(std::max(1, int(std::lround(R * 0.12))));
    p.setFont(small);
    const QFontMetricsF sm(small);
    const double sideY = c.y() + face * 0.1;
    p.drawText(QRectF(c.x() - face * 0.5, sideY, face * 0.4, sm.height()), Qt::AlignCenter,
               QStringLiteral("LEAD"));
    p.drawText(QRectF(c.x() + face * 0.1, sideY, face * 0.4, sm.height()), Qt::AlignCenter,
               QStringLiteral("LAG"));
    p.drawText(QRectF(c.x() - face * 0.4, c.y() - face * 0.42, face * 0.8, sm.height()),
               Qt::AlignCenter, QString::fromUtf8("cos \xcf\x86"));

    // The box of the model's power factor in the open bottom.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(235, 235, 225));
    p.drawRect(m.box);
}

void CosPhi_S::paintEvent(QPaintEvent *)
{
    if (std::min(width(), height()) < 4)
        return;
    QPainter p(this);
    m_face.Draw(p, this, [this](QPainter &f) { Paint_Face(f); });
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Meter_Measures m = Measure_Meter(this);

    // The model's power factor as a figure in its box.
    p.setFont(m.big);
    p.setPen(QColor(0, 0, 0));
    p.drawText(m.box, Qt::AlignCenter, Power_Factor_Text());

    Paint_Gauge_Pointer(p, m.dial, From_Top, Needle_Degrees(), QColor(192, 0, 0));
}
