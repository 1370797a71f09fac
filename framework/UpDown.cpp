/*
 * Steps a bounded integer from mouse presses and keeps a buddy widget's text in line with it. A
 * press picks the arrow from the pointer's height, steps once and starts the timer; each timeout
 * steps again in the direction held in m_pressed until a release clears it. Both routes meet in
 * Step, which ends in setValue, the one place that emits Change.
 */
#include "UpDown.h"

#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int First_Repeat_Ms = 400;
constexpr int Repeat_Ms = 80;

} // namespace

QString Buddy_Text(const QWidget *buddy)
{
    if (auto *l = qobject_cast<const QLabel *>(buddy))
        return l->text();
    if (auto *t = qobject_cast<const QLineEdit *>(buddy))
        return t->text();
    return QString();
}

void Set_Buddy_Text(QWidget *buddy, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(buddy))
        l->setText(text);
    else if (auto *t = qobject_cast<QLineEdit *>(buddy))
        t->setText(text);
}

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_repeat(new QTimer(this))
{
    setProperty("vbType", QStringLiteral("UpDown"));
    setCursor(Qt::PointingHandCursor);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout comes 400 ms after the press; from here on they follow every 80 ms.
        m_repeat->setInterval(Repeat_Ms);
        if (m_pressed)
            Step(m_pressed);
    });
}

void UpDown::setMin(int v)
{
    m_min = v;
    m_value = Clamped(m_value);
}

void UpDown::setMax(int v)
{
    m_max = v;
    m_value = Clamped(m_value);
}

int UpDown::Clamped(int v) const
{
    // std::clamp needs its lower bound first, so the limits are sorted here: with Min 10 and Max
    // 0, a value of 12 becomes 10.
    return std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
}

void UpDown::setValue(int v)
{
    v = Clamped(v);
    if (v == m_value)
        return;
    m_value = v;
    emit Change();
}

void UpDown::Step(int direction)
{
    // With a buddy the step starts from the number it shows.
    const int from = m_buddy ? Clamped(CInt(Val(Buddy_Text(m_buddy)))) : m_value;
    // The start was clamped too: with Max 10, a buddy showing 15 counts as 10, and a step down by
    // 1 writes 9.
    const int to = Clamped(from + direction * m_increment);
    if (to == from)
        return;
    // Written before setValue, so that a handler of Change already finds the new number in the
    // buddy.
    if (m_buddy)
        Set_Buddy_Text(m_buddy, QString::number(to));
    // Say m_value is 5 and the user types 4 into the buddy: a step up gives 5, which setValue
    // would otherwise take for no change.
    m_value = from; // so that the change below is always raised
    setValue(to);
}

void UpDown::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    m_pressed = e->position().y() < height() / 2.0 ? +1 : -1;
    update();
    Step(m_pressed);
    // Passing the interval again restores the long first delay that an earlier hold shortened.
    m_repeat->start(First_Repeat_Ms);
}

void UpDown::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = 0;
    m_repeat->stop();
    update();
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    const double w = width(), h = height(), half = h / 2.0;
    for (int k = 0; k < 2; ++k) {
        const int direction = k == 0 ? +1 : -1;
        const QRectF box(0.5, k * half + 0.5, w - 1.0, half - 1.0);
        const bool held = m_pressed == direction;
        p.setPen(QPen(pal.color(QPalette::Mid), 1));
        p.setBrush(held ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
        p.drawRect(box);
        // The arrow head, a triangle in the middle of its half.
        const double aw = std::min(box.width() * 0.55, box.height() * 1.1);
        // The width is at most 1.1 times the box's height, so the head never takes more than 0.55
        // of that height.
        const double ah = aw * 0.5;
        const QPointF c = box.center();
        QPainterPath arrow;
        if (direction > 0) {
            arrow.moveTo(c.x(), c.y() - ah / 2);
            arrow.lineTo(c.x() + aw / 2, c.y() + ah / 2);
            arrow.lineTo(c.x() - aw / 2, c.y() + ah / 2);
        } else {
            arrow.moveTo(c.x(), c.y() + ah / 2);
            arrow.lineTo(c.x() + aw / 2, c.y() - ah / 2);
            arrow.lineTo(c.x() - aw / 2, c.y() - ah / 2);
        }
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
        p.drawPath(arrow);
    }
}
