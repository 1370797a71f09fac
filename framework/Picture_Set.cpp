/*
 * Paints the small plant pictures of the panels with vector drawing, and switches between the
 * pictures of a control array so that one shows at a time. Damper_Class and Regulator_Step turn a
 * percentage into a step number, in the ranges that the damper and valve painters accept. A
 * Mimic_Picture stores its kind, step and colours through setters that ask for a repaint on a real
 * change, and paintEvent hands them to the painter of that kind. A Picture_Set gathers the array's
 * elements once, when it is built, and Show then works by their indexes.
 */
#include "Picture_Set.h"

#include "Controls.h"
#include "VB.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

// The limits are tested from the top and are exclusive: 95 gives 4 and 95.1 gives 5, while 5 still
// gives 0. Reordering the tests would let a lower limit catch the higher values.
int Damper_Class(double p)
{
    if (p > 95)
        return 5;
    if (p > 75)
        return 4;
    if (p > 50)
        return 3;
    if (p > 25)
        return 2;
    if (p > 5)
        return 1;
    return 0; // also a value that is not a number: every test above fails
}

// Exclusive limits again: 0.5 gives 0, 49 gives 1, 99 gives 2 and 99.5 gives 3. A negative value,
// or one that is not a number, gives 0.
int Regulator_Step(double p)
{
    if (p > 99)
        return 3;
    if (p > 49)
        return 2;
    if (p > 0.5)
        return 1;
    return 0;
}

// ---------------------------------------------------------------------------

namespace {

// Blade angle from the closed position, by step: closed, 15, 30, 45 and 60 %
// of the quarter turn, open.
constexpr double Blade_Degrees[6] = {0, 13.5, 27, 40.5, 54, 90};

QColor Colour(int32_t c)
{
    return Resolve_VB_Colour(c);
}

// A share of the shorter side, but at least one pixel so that lines stay visible in a tiny
// picture. At 40 by 20 a share of 0.07 gives 1.4, and 0.03 is raised to 1.
double Pen_Width(const QRectF &r, double share)
{
    return std::max(1.0, std::min(r.width(), r.height()) * share);
}

void Paint_Damper(QPainter &p, const QRectF &r, int step, bool vertical, const QColor &ink)
{
    // Louvres: the blades' pivots stand in a row across the duct; closed,
    // the blades lie in that row and shut it, open they stand in the flow.
    const double across = vertical ? r.width() : r.height();
    const double along = vertical ? r.height() : r.width();
    // About three blades for a square duct, more for a wide one, held to 2..5. 60 across by 30
    // along gives 6, held to 5; 30 by 30 gives 3. The lower bound of 1 on the length prevents a
    // division by zero.
    const int blades = std::clamp(int(std::lround(3 * across / std::max(1.0, along))), 2, 5);
    const double pitch = across / blades;
    // The first limit leaves a small gap between closed blades, the second keeps open blades
    // inside the frame of a short duct.
    const double len = std::min(pitch * 0.95, along * 0.9);
    // The clamp keeps any step inside the six-entry table.
    const double a = qDegreesToRadians(Blade_Degrees[std::clamp(step, 0, 5)]);
    QPen frame(ink, 1);
    frame.setCosmetic(true);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPen blade(ink, Pen_Width(r, 0.07), Qt::SolidLine, Qt::RoundCap);
    const double d = Pen_Width(r, 0.05);
    for (int i = 0; i < blades; ++i) {
        // Each pivot stands in the middle of its share: 60 across with 3 blades puts them at 10,
        // 30 and 50.
        const double c = pitch * (i + 0.5);
        const QPointF pivot = vertical ? QPointF(r.left() + c, r.center().y())
                                       : QPointF(r.center().x(), r.top() + c);
        // u is the half length along the row and v the half length into the flow. Step 0 gives v =
        // 0, a blade lying in the row; step 5 gives u near 0, a blade in line with the flow.
        const double u = std::cos(a) * len / 2, v = std::sin(a) * len / 2;
        const QPointF half = vertical ? QPointF(u, -v) : QPointF(v, -u);
        p.setPen(blade);
        p.drawLine(pivot - half, pivot + half);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(pivot, d, d);
        p.setBrush(Qt::NoBrush);
    }
}

void Paint_Rotary(QPainter &p, const QRectF &r, int frame, const QColor &ink)
{
    // Two pixels less than the shorter side, so the outline is not cut off at the edge.
    const double side = std::min(r.width(), r.height()) - 2;
    const QRectF disc(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    QPen pen(ink, Pen_Width(disc, 0.03));
    p.setPen(pen);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(disc);
    // Six baskets a frame; the second frame turns them half a basket on.
    const double offset = frame ? 30.0 : 0.0;
    p.setPen(QPen(ink, Pen_Width(disc, 0.05), Qt::SolidLine, Qt::FlatCap));
    // Three full diameters 60 degrees apart bound the six sectors. The pattern repeats every 60
    // degrees, so a turn of 30 gives the one other evenly spaced view.
    for (int k = 0; k < 3; ++k) {
        const double a = qDegreesToRadians(offset + 60.0 * k);
        const QPointF d(std::cos(a) * side / 2 * 0.92, std::sin(a) * side / 2 * 0.92);
        p.drawLine(disc.center() - d, disc.center() + d);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(disc.center(), side * 0.09, side * 0.09);
}

void Paint_Valve(QPainter &p, const QRectF &r, int step, bool positioner, const QColor &ink)
{
    // Must precede the colour: a step outside 0..3 would give colour parts outside 0..255.
    step = std::clamp(step, 0, 3);
    const int c = step * 85;
    // Runs from red to green in thirds: step 0 is (255, 0, 0), 1 is (170, 85, 0), 2 is (85, 170,
    // 0) and 3 is (0, 255, 0).
    const QColor body(255 - c, c, 0);
    const double w = r.width(), h = r.height();
    // The body: a bow-tie in the lower half.
    const QRectF b(r.left() + w * 0.1, r.top() + h * 0.55, w * 0.8, h * 0.4);
    QPainterPath tie;
    // Two separate triangles in one path, meeting at the centre of the body, so that one call
    // fills and outlines both.
    tie.moveTo(b.topLeft());
    tie.lineTo(b.center());
    tie.lineTo(b.bottomLeft());
    tie.closeSubpath();
    tie.moveTo(b.topRight());
    tie.lineTo(b.center());
    tie.lineTo(b.bottomRight());
    tie.closeSubpath();
    QPen outline(ink, Pen_Width(r, 0.04));
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(outline);
    p.setBrush(body);
    p.drawPath(tie);
    // Stem and actuator.
    const double top = r.top() + h * 0.32;
    p.drawLine(QPointF(b.center().x(), b.center().y()), QPointF(b.center().x(), top));
    p.setBrush(QColor(230, 230, 230));
    if (positioner) {
        p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.05, w * 0.5, h * 0.27));
    } else {
        QPainterPath dome;
        const QRectF d(r.left() + w * 0.15, r.top() + h * 0.04, w * 0.7, h * 0.56);
        dome.moveTo(d.left(), top);
        // Starts at the left end and sweeps clockwise over the top to the right end. The ellipse
        // spans 0.04 to 0.60 of the height, so its middle lies at 0.32, exactly where the stem
        // ends; changing one of these figures alone would part the dome from the stem.
        dome.arcTo(d, 180, -180);
        dome.closeSubpath();
        p.drawPath(dome);
    }
    // The plug's lift, a mark on the stem that rises with the step.
    const double lift = b.center().y() - (b.center().y() - top) * (0.15 + 0.25 * step);
    // The mark stands at 0.15, 0.40, 0.65 or 0.90 of the way from the body's centre to the stem's
    // top, so it stays on the stem at every step.
    p.setPen(QPen(ink, Pen_Width(r, 0.06)));
    p.drawLine(QPointF(b.center().x() - w * 0.1, lift), QPointF(b.center().x() + w * 0.1, lift));
}

void Paint_Arrow(QPainter &p, const QRectF &r, int direction, const QColor &ink)
{
    // Drawn pointing right, then turned.
    p.save();
    p.translate(r.center());
    // Direction 0 points left, 1 right, 2 up and 3 down. The y axis runs downwards, so a positive
    // angle turns clockwise.
    static const double turn[4] = {180, 0, -90, 90};
    p.rotate(turn[std::clamp(direction, 0, 3)]);
    const bool upright = direction >= 2;
    // L is measured along the arrow before the turn, so for up and down it comes from the height.
    // A 20 by 60 area gives L = 27 and H = 9.
    const double L = (upright ? r.height() : r.width()) / 2 * 0.9;
    const double H = (upright ? r.width() : r.height()) / 2 * 0.9;
    QPainterPath a;
    a.moveTo(L, 0);
    a.lineTo(L * 0.1, -H);
    a.lineTo(L * 0.1, -H * 0.4);
    a.lineTo(-L, -H * 0.4);
    a.lineTo(-L, H * 0.4);
    a.lineTo(L * 0.1, H * 0.4);
    a.lineTo(L * 0.1, H);
    a.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(a);
    // Takes back the shift and the turn; otherwise the border that paintEvent draws afterwards
    // would be moved and turned too.
    p.restore();
}

void Paint_Compressor(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height()) * 0.8;
    const QRectF casing(r.center().x() - side / 2, r.top() + (r.height() - side) * 0.35, side,
                        side);
    QPen pen(ink, Pen_Width(casing, 0.035));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // The shaft to the drive, under the casing.
    const double shaftTop = casing.bottom();
    // Stops at the picture's lower edge when there is little room. In a 100 by 100 area the casing
    // spans 7 to 87 and the shaft would reach 103, so it ends at 100.
    const double shaftBottom = std::min(r.bottom(), casing.bottom() + side * 0.2);
    p.drawLine(QPointF(casing.center().x(), shaftTop), QPointF(casing.center().x(), shaftBottom));
    p.setBrush(QColor(215, 215, 215));
    p.drawEllipse(casing);
    // Wide at the suction, narrow at the discharge.
    const double x0 = casing.left() + side * 0.16, x1 = casing.right() - side * 0.16;
    const double cy = casing.center().y();
    QPainterPath wedge;
    wedge.moveTo(x0, cy - side * 0.33);
    wedge.lineTo(x1, cy - side * 0.14);
    wedge.lineTo(x1, cy + side * 0.14);
    wedge.lineTo(x0, cy + side * 0.33);
    wedge.closeSubpath();
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(wedge);
}

} // namespace

Mimic_Picture::Mimic_Picture(QWidget *parent) : QWidget(parent)
{
    // A fixed drawing: the background rules of Apply_Back_Colour leave it be.
    setProperty("vbType", QStringLiteral("Image"));
    // Qt then paints no background of its own, and what lies behind stays visible unless
    // paintEvent fills the area.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Mimic_Picture::setKind(int k)
{
    // Cast to the field's own type first, so the comparison is with the value that would be
    // stored. Writing the same value again returns early, without a repaint and without
    // Note_Control_Write.
    const auto value = decltype(m_kind)(k);
    if (value == m_kind)
        return;
    m_kind = value;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setStep(int s)
{
    // Stored as given, without a range check: the painters for dampers, valves and arrows clamp
    // it, and the rotary one asks only whether it is zero.
    const auto value = decltype(m_step)(s);
    if (value == m_step)
        return;
    m_step = value;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setVertical(bool on)
{
    const auto value = decltype(m_vertical)(on);
    if (value == m_vertical)
        return;
    m_vertical = value;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setBackColor(int32_t c)
{
    if (c == m_back)
        return;
    m_back = c;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setBackStyle(int s)
{
    if (s == m_backStyle)
        return;
    m_backStyle = s;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setBorderStyle(int s)
{
    // Reduced to 0 or 1 before the comparison, so going from one nonzero style to another is no
    // change.
    s = s ? 1 : 0;
    if (s == m_border)
        return;
    m_border = s;
    Note_Control_Write();
    update();
}

void Mimic_Picture::setLineColor(int32_t c)
{
    const auto value = decltype(m_line)(c);
    if (value == m_line)
        return;
    m_line = value;
    Note_Control_Write();
    update();
}

void Mimic_Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel in from each side, leaving the outer edge to the border drawn last.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_backStyle == BackOpaque)
        p.fillRect(rect(), Colour(m_back));
    const QColor ink = Colour(m_line);
    // The meaning of m_step depends on the kind: an opening for dampers and valves, a frame for
    // the rotary picture, a direction for the arrow. The compressor takes no step.
    switch (m_kind) {
    case Damper:
        Paint_Damper(p, r, m_step, m_vertical, ink);
        break;
    case Rotary:
        Paint_Rotary(p, r, m_step, ink);
        break;
    case Regulator:
        Paint_Valve(p, r, m_step, false, ink);
        break;
    case Fuel_Valve:
        Paint_Valve(p, r, m_step, true, ink);
        break;
    case Arrow:
        Paint_Arrow(p, r, m_step, ink);
        break;
    case Compressor:
        Paint_Compressor(p, r, ink);
        break;
    // An unknown kind still gets its background and border.
    default:
        break;
    }
    if (m_border) {
        // Without antialiasing the one-pixel line stays sharp. The rectangle is a pixel smaller
        // because drawRect puts its right and bottom lines just outside the given size.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Mimic_Picture::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    // Counts as a click only when the left button is released inside the picture, so dragging off
    // before letting go cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
}

// ---------------------------------------------------------------------------

Picture_Set::Picture_Set(QWidget *window, const QString &name)
{
    if (!window)
        return;
    QList<QWidget *> found;
    int lo = 0, hi = -1;
    for (QObject *o : Find_Control_Array(window, name)) {
        auto *w = qobject_cast<QWidget *>(o);
        const int i = w ? Control_Index(w) : -1;
        // Skips objects that are not widgets or that carry no array index.
        if (i < 0)
            continue;
        // The first element found sets both bounds, whatever its index; later ones can only widen
        // them.
        if (found.isEmpty() || i < lo)
            lo = i;
        if (found.isEmpty() || i > hi)
            hi = i;
        found << w;
    }
    if (found.isEmpty())
        return;
    m_first = lo;
    // One slot for each index from lowest to highest, gaps included: indexes 3, 4 and 6 give
    // m_first = 3 and four slots, with the slot for 5 left null.
    m_items.resize(hi - lo + 1);
    for (QWidget *w : found)
        m_items[Control_Index(w) - lo] = w;
}

QWidget *Picture_Set::Element(int k) const
{
    const int i = k - m_first;
    // An index outside the array, a gap and an element destroyed since all give null.
    return i >= 0 && i < m_items.size() ? m_items[i].data() : nullptr;
}

QList<QWidget *> Picture_Set::Elements() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_items) {
        // Gaps and destroyed elements are left out, so a position in this list is not an array
        // index.
        if (w)
            out << w.data();
    }
    return out;
}

namespace {

// A child never shown nor hidden reads as hidden until its window shows, and
// then shows with it.
bool Will_Show(const QWidget *w)
{
    return !w->isHidden() || !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

// Shows element k and hides the others, and returns whether any visibility had to change. A k
// without an element hides them all.
bool Picture_Set::Show(int k)
{
    QWidget *want = Element(k);
    bool changed = false;
    // Show first, then hide: the place never stands empty for a frame.
    if (want && want->isHidden()) {
        want->setVisible(true);
        changed = true;
    }
    for (const QPointer<QWidget> &w : m_items) {
        // Testing isHidden() alone would pass over siblings never shown nor hidden, and they would
        // then appear together with the window. Hiding them explicitly prevents that.
        if (w && w != want && Will_Show(w)) {
            w->setVisible(false);
            changed = true;
        }
    }
    // Records -1 when k has no element, since nothing of the set is then on show.
    m_shown = want ? k : -1;
    return changed;
}
