#include "CosPhi_S.h"

#include "Controls.h"

#include "GaugeCtl.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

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
    m_p = p;
    m_q = q;
    m_pf = pf;
    Note_Control_Write();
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

void CosPhi_S::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double side = std::min(width(), height());
    if (side < 4)
        return;
    const QPointF c(width() / 2.0, height() / 2.0);
    const double R = side / 2.0 - 0.5;

    const double face = Paint_Gauge_Face(p, c, R); // as the round gauges have it

    // The scale: an arc over the top, ticks every 0.05 of cos phi, figures
    // at the tenths, both sides.
    const double outer = face * 0.93;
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

    // The model's power factor as a figure in the open bottom.
    QFont big = f;
    big.setPixelSize(std::max(1, int(std::lround(R * 0.17))));
    big.setBold(true);
    p.setFont(big);
    const QFontMetricsF bm(big);
    const QRectF box(c.x() - face * 0.36, c.y() + face * 0.38, face * 0.72, bm.height() * 1.15);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(235, 235, 225));
    p.drawRect(box);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, Power_Factor_Text());

    // The pointer: a tapered blade from a short tail through the pivot.
    const double a = Needle_Degrees();
    const double half = std::max(1.0, R * 0.035);
    QPainterPath blade;
    blade.moveTo(From_Top(c, outer * 0.97, a));
    blade.lineTo(From_Top(c, half, a + 90));
    blade.lineTo(From_Top(c, face * 0.18, a + 180));
    blade.lineTo(From_Top(c, half, a - 90));
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    p.drawPath(blade);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c, R * 0.07, R * 0.07);
}
