/*
 * Turns mouse presses, arrow keys and timer ticks into steps of an integer position. All three go
 * through Press, which lets Step work out and store the new position and then emits UpClick or
 * DownClick. m_pressed holds the arrow the mouse keeps down: it gates the repeat and draws that
 * half sunken. A release and a disabling both end the hold through Stop_Repeat.
 */
#include "UpDown_Control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int First_Repeat_Ms = 400;
constexpr int Repeat_Ms = 60;
} // namespace

UpDown_Control::UpDown_Control(QWidget *parent)
    : QWidget(parent)
    , m_repeat(new QTimer(this))
{
    setProperty("vbType", QStringLiteral("UpDown"));
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        // Only the wait before the first repeat is long; this shortens the ones after it to 60 ms.
        m_repeat->setInterval(Repeat_Ms);
        if (m_pressed != None)
            Press(m_pressed);
    });
}

void UpDown_Control::setValue(int v)
{
    if (v == m_value)
        return;
    m_value = v;
    update();
    emit Change();
}

void UpDown_Control::Step(bool up)
{
    const int lo = std::min(m_min, m_max);
    const int hi = std::max(m_min, m_max);
    // The right arrow moves towards Max and the left one towards Min; with
    // Min equal to Max the right arrow counts upwards.
    const bool rising = up ? m_max >= m_min : m_min > m_max;
    // With Min 0 and Max 100, a position of 150 stays put on the right arrow. With Min 100 and Max
    // 0 the right arrow is the falling one, and takes 50 to 49.
    if (rising ? m_value >= hi : m_value <= lo)
        return; // at the end it moves to, or beyond it: nowhere to go
    const int next = rising ? m_value + m_increment : m_value - m_increment;
    // The clamp cuts the last step short (98 + 5 gives 100) and also fetches an outside position
    // back: 150 on the left arrow goes to 149 and so to 100.
    setValue(std::clamp(next, lo, hi));
}

void UpDown_Control::Press(Part part)
{
    // Stepping first means that Change comes before the click signal, whose handlers then read the
    // moved position.
    Step(part == Up);
    if (part == Up)
        emit UpClick();
    else
        emit DownClick();
}

UpDown_Control::Part UpDown_Control::Part_At(const QPoint &p) const
{
    if (!rect().contains(p))
        return None;
    // The same integer split as in paintEvent, so clicks match the drawing: at width 41, x 0 to 19
    // is Down and 20 to 40 is Up.
    return p.x() < width() / 2 ? Down : Up;
}

void UpDown_Control::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return QWidget::mousePressEvent(e);
    m_pressed = Part_At(e->position().toPoint());
    if (m_pressed == None)
        return;
    Press(m_pressed);
    m_repeat->start(First_Repeat_Ms);
    update();
}

void UpDown_Control::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    Stop_Repeat();
}

void UpDown_Control::Stop_Repeat()
{
    m_repeat->stop();
    m_pressed = None;
    update();
}

void UpDown_Control::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Right)
        Press(Up);
    else if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Left)
        Press(Down);
    else
        QWidget::keyPressEvent(e);
}

void UpDown_Control::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // A disabled widget is sent no mouse release, so without this a held arrow would go on
    // repeating.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        Stop_Repeat();
}

void UpDown_Control::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int half = width() / 2;
    const QRect halves[2] = {QRect(0, 0, half, height()),
                             QRect(half, 0, width() - half, height())};
    for (int i = 0; i < 2; ++i) {
        const Part part = i == 0 ? Down : Up;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= m_pressed == part ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);
        // The arrow: a triangle in the middle of its half, as large as the
        // half allows, pointing up on the right and down on the left.
        const QRectF r = QRectF(halves[i]).adjusted(2, 2, -2, -2);
        // The width below is 1.6 times h, so the 0.5 limit keeps the arrow within 0.8 of its
        // half's width.
        const double h = std::min(r.height() * 0.7, r.width() * 0.5);
        const double w = h * 1.6;
        const QPointF c = r.center();
        // y grows downwards, so a negative tip puts the point above the centre and the base below
        // it.
        const double tip = part == Up ? -h / 2 : h / 2;
        const QPolygonF arrow{QPointF(c.x() - w / 2, c.y() - tip),
                              QPointF(c.x() + w / 2, c.y() - tip), QPointF(c.x(), c.y() + tip)};
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
        p.drawPolygon(arrow);
    }
}
