/*
 * Paints a bell from vector shapes, so one drawing serves any control size. The only state is the
 * lit flag: setLit changes it and asks for a repaint, and paintEvent then centres a square in the
 * control and hands it to the static Draw_Bell, which can equally draw on another painter.
 */
#include "Bell_Image.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

Bell_Image::Bell_Image(QWidget *parent, bool lit)
    : QWidget(parent)
    , m_lit(lit)
{
    setProperty("vbType", QStringLiteral("Image"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bell_Image::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    update();
}

void Bell_Image::Draw_Bell(QPainter &p, double side, bool lit)
{
    // Paired with the restore at the end, so the caller's scale, pen and brush survive.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 32 x 32 grid.
    p.scale(side / 32.0, side / 32.0);

    const QColor outline = lit ? QColor(110, 62, 0) : QColor(88, 88, 88);
    // In grid units: the highlight at 0.35 falls at x = 6 + 0.35 * 20 = 13, a little left of the
    // bell's middle at 16.
    QLinearGradient body(6, 0, 26, 0);
    if (lit) {
        body.setColorAt(0.0, QColor(196, 120, 0));
        body.setColorAt(0.35, QColor(255, 222, 90));
        body.setColorAt(1.0, QColor(214, 140, 0));
    } else {
        body.setColorAt(0.0, QColor(128, 128, 128));
        body.setColorAt(0.35, QColor(196, 196, 196));
        body.setColorAt(1.0, QColor(140, 140, 140));
    }

    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    // The clapper hangs behind the lip.
    p.drawEllipse(QRectF(13.2, 25.2, 5.6, 5.6));
    // The bell: a dome that flares out to its lip.
    QPainterPath bell;
    // The outline mirrors about x = 16, so the x values of matching points add up to 32, as 27.5
    // and 4.5 do. Change both sides together.
    bell.moveTo(16, 4.5);
    bell.cubicTo(22.5, 4.5, 23.0, 10.0, 23.0, 15.0);
    bell.cubicTo(23.0, 19.5, 24.5, 21.5, 27.5, 23.5);
    bell.lineTo(4.5, 23.5);
    bell.cubicTo(7.5, 21.5, 9.0, 19.5, 9.0, 15.0);
    bell.cubicTo(9.0, 10.0, 9.5, 4.5, 16, 4.5);
    bell.closeSubpath();
    p.drawPath(bell);
    // The lip and the hanger knob.
    p.drawRoundedRect(QRectF(3.5, 23.0, 25.0, 3.0), 1.5, 1.5);
    p.drawEllipse(QRectF(14.0, 1.2, 4.0, 4.0));

    if (lit) {
        // Ringing: sound strokes on both sides.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        p.drawArc(QRectF(23.5, 7.0, 7.0, 12.0), -50 * 16, 100 * 16);
        p.drawArc(QRectF(1.5, 7.0, 7.0, 12.0), 130 * 16, 100 * 16);
    }
    p.restore();
}

void Bell_Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2.0, (height() - side) / 2.0);
    Draw_Bell(p, side, m_lit);
}
