/*
 * Keeps each control's rectangle and font size as they would be at the design size, and lays the
 * controls out from that record. Note_Placed, Note_Font and adopt divide present values by a
 * factor to fill m_design, and Stretch_Controls multiplies them out again on a resize. A layout is
 * thus computed from the record and not from the previous layout, so rounding to pixels does not
 * add up.
 */
#include "TamskStretch.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

TamskStretch::TamskStretch(QWidget *parent) : QWidget(parent)
{
    Set_BackStyle(this, Back_Style::Opaque);
    // m_coloured is still false, so this call passes the equality test and puts the default colour
    // into the palette.
    setBackColour(m_back);
}

void TamskStretch::setBackColour(int32_t colour)
{
    if (colour == m_back && m_coloured)
        return;
    m_coloured = true;
    m_back = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, Resolve_VB_Colour(colour));
    setPalette(p);
    update();
}

void TamskStretch::setDesignSize(double widthTwips, double heightTwips)
{
    m_designW = widthTwips;
    m_designH = heightTwips;
}

double TamskStretch::scaleX() const
{
    // Present twips over design twips: 9000 on a design width of 6000 gives 1.5.
    return hasDesignSize() ? width() * Twips_Per_Pixel_X() / m_designW : 1.0;
}

double TamskStretch::scaleY() const
{
    return hasDesignSize() ? height() * Twips_Per_Pixel_Y() / m_designH : 1.0;
}

bool TamskStretch::setByNumber(int number, const QVariant &value)
{
    if (number != 3)
        return false;
    setBackColour(int32_t(value.toLongLong()));
    return true;
}

void TamskStretch::Note_Placed(QWidget *control, const TwipsRect &now)
{
    // Stretch_Controls is moving the controls itself; recording those moves would rewrite the
    // design it is reading.
    if (m_placing)
        return;
    const double sx = scaleX(), sy = scaleY();
    Design &d = m_design[control];
    // A new entry has a null who, and so has one whose control was deleted, so a reused address
    // starts from an empty record.
    if (d.who != control)
        d = Design{control, {}, 0};
    d.rect = {now.Left / sx, now.Top / sy, now.Width / sx, now.Height / sy};
    if (d.font <= 0 && Has_Font(control))
        d.font = control->font().pointSizeF() / sy;
}

void TamskStretch::Note_Font(QWidget *control, double pointsNow)
{
    if (m_placing)
        return;
    auto it = m_design.find(control);
    if (it == m_design.end() || it->who != control)
        adopt(control);
    m_design[control].font = pointsNow / scaleY();
}

TwipsRect TamskStretch::designRect(QWidget *control) const
{
    auto it = m_design.constFind(control);
    return (it != m_design.constEnd() && it->who == control) ? it->rect : TwipsRect{};
}

void TamskStretch::adopt(QWidget *control)
{
    // A control placed without our helpers: take its present place as drawn
    // at the scale the container had when it was last laid out.
    const TwipsRect r = Get_Twips(control);
    Design d{control, {r.Left / m_lastSx, r.Top / m_lastSy, r.Width / m_lastSx, r.Height / m_lastSy},
             Has_Font(control) ? control->font().pointSizeF() / m_lastSy : 0};
    m_design[control] = d;
}

namespace {

// The stretch container nearest above a control: the one that places it.
const TamskStretch *Placing_Stretch(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *s = qobject_cast<const TamskStretch *>(p))
            return s;
    }
    return nullptr;
}

} // namespace

void TamskStretch::Stretch_Controls()
{
    if (!hasDesignSize())
        return;
    const double sx = scaleX(), sy = scaleY();
    m_placing = true;
    for (QObject *o : Form_Controls(this)) {
        if (!o->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(o);
        // A stretch container inside this one is placed here and places its
        // own controls when it is resized.
        if (Placing_Stretch(w) != this)
            continue;
        auto it = m_design.find(w);
        if (it == m_design.end() || it->who != w) {
            adopt(w);
            it = m_design.find(w);
        }
        const TwipsRect &d = it->rect;
        const QString type = VB_Type_Name(w);
        if (auto *line = qobject_cast<Line *>(w)) {
            line->setEnds(d.Left * sx, d.Top * sy, (d.Left + d.Width) * sx, (d.Top + d.Height) * sy);
        } else if (type == "Pump") {
            // Width only: a pump symbol sizes its own height (square).
            w->setGeometry(Pixels_X(d.Left * sx), Pixels_Y(d.Top * sy), Pixels_X(d.Width * sx),
                           w->height());
            Keep_Square(w);
        } else {
            w->setGeometry(Pixels_X(d.Left * sx), Pixels_Y(d.Top * sy), Pixels_X(d.Width * sx),
                           Pixels_Y(d.Height * sy));
        }
        // In Qt a font set in pixels has a point size of -1, so its record is negative and it is
        // left unscaled.
        if (it->font > 0 && Has_Font(w)) {
            QFont f = w->font();
            f.setPointSizeF(std::max(1.0, it->font * sy));
            w->setFont(f);
        }
    }
    m_placing = false;
    // Updated only after the pass, because adopt divides by the factors under which a control
    // without a record still stands.
    m_lastSx = sx;
    m_lastSy = sy;
}

void TamskStretch::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The first resize to a non-empty size becomes the design size, so both factors are 1 in the
    // layout that follows.
    if (!hasDesignSize())
        setDesignSize(width() * Twips_Per_Pixel_X(), height() * Twips_Per_Pixel_Y());
    Stretch_Controls();
}
