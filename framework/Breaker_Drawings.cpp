/*
 * Paints switchboard symbols in code and registers each under a name, so that an image control can
 * show it like a picture. Register_Breaker_Drawings binds a fixed set of names to small functions
 * that carry their state (on, vertical, colour, pressed) and call one of the Draw_ routines.
 * Nameplates are registered on demand instead, with the text held in the name itself, which lets
 * Nameplate_Text read it back. The Draw_ routines work out all positions from the rectangle they
 * are given, so a drawing scales with its control.
 */
#include "Breaker_Drawings.h"

#include "Image_Control.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

// Shared by the function that builds a plate's name and the one that takes it apart; other
// drawings must not have names that start with it.
const QString Plate_Prefix = QStringLiteral("Nameplate:");

QColor Dark(const QColor &c, int factor = 160)
{
    return c.darker(factor);
}

// A circle with the letter G: the source; green while it runs.
void Draw_Generator(QPainter &p, const QRectF &r, bool on)
{
    // The tenth left free makes room for the outline, half of which falls outside the circle. In a
    // 40 by 60 rectangle d is 36 and the pen 2 wide, so the outline reaches 19 from the centre,
    // inside the 20 available.
    const double d = std::min(r.width(), r.height()) * 0.9;
    const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(QPen(Qt::black, std::max(1.0, d / 18)));
    p.setBrush(on ? QColor(0, 200, 0) : QColor(170, 170, 170));
    p.drawEllipse(c);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The floor of 4 matters because a pixel size of zero is not valid for a QFont, and a tiny
    // rectangle would give one.
    f.setPixelSize(std::max(4, int(d * 0.55)));
    p.setFont(f);
    p.setPen(on ? Qt::white : Qt::black);
    p.drawText(c, Qt::AlignCenter, QStringLiteral("G"));
}

// A breaker: a square with the contact bar across the run when closed, and
// turned off the run when open. Closed is red (live), open green, as a
// switchboard mimic shows them.
void Draw_Breaker(QPainter &p, const QRectF &r, bool vertical, bool closed)
{
    const double s = std::min(r.width(), r.height()) * 0.9;
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    const double w = std::max(1.0, s / 14);
    p.setPen(QPen(Qt::black, w));
    p.setBrush(closed ? QColor(220, 0, 0) : QColor(0, 170, 0));
    p.drawRect(b);
    p.setPen(QPen(Qt::white, std::max(1.5, s / 8), Qt::SolidLine, Qt::RoundCap));
    const QPointF c = b.center();
    // Half the bar's length, so a closed contact spans 0.64 of the square. When open, the lower
    // end (vertical) or left end (horizontal) stays where it was and only the other end moves.
    const double h = s * 0.32;
    if (closed) {
        if (vertical)
            p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
        else
            p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
    } else {
        // The blade turned out of the run by 45 degrees.
        if (vertical)
            p.drawLine(QPointF(c.x(), c.y() + h), QPointF(c.x() + h, c.y() - h * 0.6));
        else
            p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h * 0.6, c.y() - h));
    }
}

// A moulded-case breaker seen from the front: a dark body with a slot and the
// handle up (closed, "ON" showing) or down (open).
void Draw_Handle(QPainter &p, const QRectF &r, bool up)
{
    const QRectF body = r.adjusted(r.width() * 0.08, r.height() * 0.03, -r.width() * 0.08,
                                   -r.height() * 0.03);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(60, 60, 60));
    g.setColorAt(0.5, QColor(95, 95, 95));
    g.setColorAt(1, QColor(50, 50, 50));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(g);
    p.drawRoundedRect(body, body.width() * 0.08, body.width() * 0.08);
    const QRectF slot(body.center().x() - body.width() * 0.18, body.top() + body.height() * 0.12,
                      body.width() * 0.36, body.height() * 0.76);
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(slot);
    // At 42 percent of the slot, the up and down positions never overlap. In a slot 100 high the
    // handle covers 0 to 42 when up and 58 to 100 when down.
    const double hh = slot.height() * 0.42;
    // The handle is 1.7 slot widths wide and starts 0.35 of one to the left, so it overhangs
    // equally on both sides.
    const QRectF handle(slot.left() - slot.width() * 0.35,
                        up ? slot.top() : slot.bottom() - hh, slot.width() * 1.7, hh);
    QLinearGradient hg(handle.topLeft(), handle.bottomLeft());
    hg.setColorAt(0, QColor(235, 235, 235));
    hg.setColorAt(1, QColor(160, 160, 160));
    p.setBrush(hg);
    p.drawRoundedRect(handle, 2, 2);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(4, int(body.width() * 0.17)));
    p.setFont(f);
    p.setPen(up ? QColor(255, 80, 80) : QColor(120, 220, 120));
    // The caption goes in the end of the slot that the handle leaves free: with a slot 100 high,
    // from 62.2 down to 100 when up, and from 0 to 37.8 when down.
    const QRectF label(body.left(), up ? slot.bottom() - hh * 0.9 : slot.top(), body.width(),
                       hh * 0.9);
    p.drawText(label, Qt::AlignCenter, up ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

// A round push button or lamp lens in its colour; pressed, it sits lower in
// its bezel with the light from below.
void Draw_Button(QPainter &p, const QRectF &r, const QColor &colour, bool pressed)
{
    const double d = std::min(r.width(), r.height()) * 0.92;
    const QRectF bezel(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(QPen(Qt::black, std::max(1.0, d / 30)));
    p.setBrush(QColor(110, 110, 110));
    p.drawEllipse(bezel);
    // A deeper inset shrinks the lens when pressed: for d = 100 it is 68 across instead of 80. The
    // highlight moves from a quarter of the lens height above the centre to a quarter below it,
    // since y grows downwards.
    const double inset = pressed ? d * 0.16 : d * 0.1;
    const QRectF lens = bezel.adjusted(inset, inset, -inset, -inset);
    QRadialGradient g(lens.center() + QPointF(0, pressed ? lens.height() * 0.25
                                                         : -lens.height() * 0.25),
                      lens.width() * 0.7);
    g.setColorAt(0, colour.lighter(pressed ? 110 : 150));
    g.setColorAt(1, Dark(colour, pressed ? 170 : 120));
    p.setBrush(g);
    p.setPen(QPen(pressed ? Qt::black : QColor(40, 40, 40), std::max(1.0, d / 40)));
    p.drawEllipse(lens);
}

// An engraved plate: white capitals on black, wrapped over up to three lines
// and sized to fit.
void Draw_Plate(QPainter &p, const QRectF &r, const QString &text)
{
    // The half pixel keeps the one-pixel outline, which is centred on the edge, inside the
    // rectangle.
    const QRectF plate = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(plate, 2, 2);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    const QRectF area = plate.adjusted(3, 2, -3, -2);
    // At most two lines of capitals in the plate's height, as engraved.
    int px = std::max(4, int(std::min(area.height() / 2.6, area.width() / 9)));
    // Starts from an estimate and shrinks until the wrapped text fits. For a 100 by 40 rectangle
    // the area is 93 by 35, so the first try is min(13.5, 10.3), cut to 10. A single word too wide
    // to wrap also forces a smaller size. At 4 the loop stops without measuring, so a very long
    // text may still not fit.
    for (; px > 4; --px) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        const QRectF need = m.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= area.width() && need.height() <= area.height())
            break;
    }
    // Needed when the loop ends at 4 or never runs, as the font was then not yet set to that size.
    f.setPixelSize(px);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

struct Button_Face {
    const char *name;
    QColor colour;
    bool pressed;
};

} // namespace

void Register_Breaker_Drawings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each pass adds a generator, two breakers and a handle, eight drawings in all. The functions
    // capture the loop variables by value because they run later, when these no longer exist. For
    // example, vertical with on false registers VBKR_open.
    for (bool on : {true, false}) {
        Register_Image_Drawing(on ? QStringLiteral("GEN_on") : QStringLiteral("GEN_off"),
                               [on](QPainter &p, const QRectF &r) { Draw_Generator(p, r, on); });
        for (bool vertical : {true, false}) {
            const QString name = QString::fromLatin1(vertical ? "VBKR_" : "HBKR_")
                                 + (on ? QStringLiteral("closed") : QStringLiteral("open"));
            Register_Image_Drawing(name, [vertical, on](QPainter &p, const QRectF &r) {
                Draw_Breaker(p, r, vertical, on);
            });
        }
        Register_Image_Drawing(on ? QStringLiteral("Breaker_UP") : QStringLiteral("Breaker_Down"),
                               [on](QPainter &p, const QRectF &r) { Draw_Handle(p, r, on); });
    }
    const Button_Face faces[] = {
        {"imgBtn_red", QColor(255, 30, 30), false},
        {"imgBtn_darkRed", QColor(110, 0, 0), false},
        {"imgBtn_green", QColor(30, 230, 30), false},
        {"imgBtn_white", QColor(250, 250, 250), false},
        {"imgBtn_red_down", QColor(255, 30, 30), true},
        {"imgBtn_darkRed_down", QColor(110, 0, 0), true},
        {"imgBtn_green_down", QColor(30, 230, 30), true},
        {"imgBtn_darkGreen_down", QColor(0, 100, 0), true},
        {"imgBtn_white_down", QColor(250, 250, 250), true},
        {"imgBtn_grey_down", QColor(140, 140, 140), true},
    };
    for (const Button_Face &b : faces) {
        // Copies for the capture: faces is a local array and is gone by the time the button is
        // drawn.
        const QColor c = b.colour;
        const bool pressed = b.pressed;
        Register_Image_Drawing(QString::fromLatin1(b.name),
                               [c, pressed](QPainter &p, const QRectF &r) {
                                   Draw_Button(p, r, c, pressed);
                               });
    }
}

QString Nameplate_Drawing(const QString &text)
{
    // The full text is part of the name, so equal texts share one drawing and different texts
    // cannot collide. "PUMP 1" becomes "Nameplate:PUMP 1".
    const QString name = Plate_Prefix + text;
    if (!Image_Drawing_Registered(name))
        Register_Image_Drawing(name, [text](QPainter &p, const QRectF &r) {
            Draw_Plate(p, r, text);
        });
    return name;
}

QString Nameplate_Text(const QString &drawing)
{
    // Cuts off the prefix, so "Nameplate:PUMP 1" gives "PUMP 1". A plate made with an empty text
    // also returns an empty string and cannot be told from a drawing that is no plate.
    return drawing.startsWith(Plate_Prefix) ? drawing.mid(Plate_Prefix.size()) : QString();
}
