/*
 * Keeps a table of named drawings and shows them in picture controls that store only a name.
 * Painting looks the name up and hands the drawing to the shared picture cache, so replacing a
 * drawing also has to drop the cached pictures. Switch faces are compared and copied by name
 * through hidden holder controls, which makes a switch's picture double as its position. Mouse
 * events are translated to VB's button, shift and twip values on their way out as signals.
 */
#include "Image_Control.h"

#include "Cached_Face.h"
#include "Controls.h"

#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>

#include <algorithm>

namespace {

struct Switch_Face {
    const char *name;
    double degrees; // clockwise from straight up
};
// Make_Switch_Faces creates a holder for each row here, so a new row adds both a drawing and a
// holder on every form that calls it.
constexpr Switch_Face Switch_Faces[] = {
    {"Switch_UP", 0},       {"Switch_plus_30", 30}, {"Switch_minus_30", -30},
    {"Switch_plus_60", 60}, {"Switch_plus_90", 90},
};

// The governor's spring-return switch: lower to the left, raise to the right.
constexpr Switch_Face Governor_Faces[] = {
    {"GOV_central", 0}, {"GOV_down", -45}, {"GOV_up", 45},
};

// The drawings by name, the switch faces among them from the first use on.
QHash<QString, Image_Painter> &Drawings()
{
    // Filled on the first call, whoever makes it. A registration therefore finds the built-in
    // faces already present and replaces one of the same name instead of being overwritten later.
    static QHash<QString, Image_Painter> drawings = [] {
        QHash<QString, Image_Painter> d;
        for (const Switch_Face &f : Switch_Faces) {
            const double deg = f.degrees;
            d.insert(QString::fromLatin1(f.name),
                     [deg](QPainter &p, const QRectF &r) { Draw_Switch_Face(p, r, deg); });
        }
        for (const Switch_Face &f : Governor_Faces) {
            const double deg = f.degrees;
            d.insert(QString::fromLatin1(f.name),
                     [deg](QPainter &p, const QRectF &r) { Draw_Governor_Face(p, r, deg); });
        }
        return d;
    }();
    return drawings;
}

int Shift_State(Qt::KeyboardModifiers m)
{
    // The bits add up: Shift with Alt gives 1 + 4 = 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
           | (m & Qt::AltModifier ? 4 : 0);
}

int VB_Button(Qt::MouseButton b)
{
    // For press and release, where one button caused the event; a button VB has no number for
    // gives 0.
    switch (b) {
    case Qt::LeftButton:
        return Image_Control::Left_Button;
    case Qt::RightButton:
        return Image_Control::Right_Button;
    case Qt::MiddleButton:
        return Image_Control::Middle_Button;
    default:
        return 0;
    }
}

int VB_Buttons(Qt::MouseButtons held)
{
    // For moves, where several buttons may be down: left and right together give 3.
    return (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0)
           | (held & Qt::MiddleButton ? 4 : 0);
}

} // namespace

void Register_Image_Drawing(const QString &name, Image_Painter painter)
{
    Drawings().insert(name, std::move(painter));
    Forget_Shared_Pictures(); // a drawing replaced: its pictures are stale
}

bool Image_Drawing_Registered(const QString &name)
{
    return Drawings().contains(name);
}

void Draw_Switch_Face(QPainter &p, const QRectF &r, double degrees)
{
    // All measures are fractions of the shorter side, with the origin at the centre. For s = 100
    // the plate has a radius of 47, the knob 27, and the handle is 17 wide and 84 long.
    const double s = std::min(r.width(), r.height());
    if (s < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    // The mounting plate with its bezel.
    QRadialGradient plate(QPointF(-0.12 * s, -0.12 * s), 0.6 * s);
    plate.setColorAt(0.0, QColor(236, 236, 236));
    plate.setColorAt(1.0, QColor(150, 150, 150));
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, s * 0.025)));
    p.setBrush(plate);
    p.drawEllipse(QPointF(0, 0), 0.47 * s, 0.47 * s);
    // The knob and its bar handle, turned clockwise (y grows downwards).
    p.rotate(degrees);
    // Set up after the rotation, so the knob's highlight turns with the handle while the plate's
    // stays at the upper left.
    QRadialGradient knob(QPointF(-0.08 * s, -0.08 * s), 0.36 * s);
    knob.setColorAt(0.0, QColor(90, 90, 90));
    knob.setColorAt(1.0, QColor(15, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(knob);
    p.drawEllipse(QPointF(0, 0), 0.27 * s, 0.27 * s);
    p.setBrush(QColor(25, 25, 25));
    const double bar = 0.17 * s;
    p.drawRoundedRect(QRectF(-bar / 2, -0.42 * s, bar, 0.84 * s), bar / 2, bar / 2);
    // The white pointer on the handle's pointing end.
    p.setPen(QPen(Qt::white, std::max(1.0, s * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -0.06 * s), QPointF(0, -0.36 * s));
    p.restore();
}

void Draw_Governor_Face(QPainter &p, const QRectF &r, double degrees)
{
    const double s = std::min(r.width(), r.height());
    if (s < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    // A square escutcheon with the marks of the two end positions.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, s * 0.025)));
    QLinearGradient plate(QPointF(-0.45 * s, -0.45 * s), QPointF(0.45 * s, 0.45 * s));
    plate.setColorAt(0.0, QColor(232, 232, 232));
    plate.setColorAt(1.0, QColor(160, 160, 160));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(-0.46 * s, -0.46 * s, 0.92 * s, 0.92 * s), 0.06 * s, 0.06 * s);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, s * 0.03), Qt::SolidLine, Qt::RoundCap));
    // Each mark is turned inside its own save and restore; otherwise the second turn would add to
    // the first and the grip's would start from there. The angles match those of GOV_down and
    // GOV_up.
    for (double mark : {-45.0, 45.0}) {
        p.save();
        p.rotate(mark);
        p.drawLine(QPointF(0, -0.43 * s), QPointF(0, -0.35 * s));
        p.restore();
    }
    // The boss and the tapered grip, turned clockwise (y grows downwards).
    p.rotate(degrees);
    QRadialGradient boss(QPointF(-0.06 * s, -0.06 * s), 0.3 * s);
    boss.setColorAt(0.0, QColor(95, 95, 95));
    boss.setColorAt(1.0, QColor(15, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(boss);
    p.drawEllipse(QPointF(0, 0), 0.2 * s, 0.2 * s);
    QPainterPath grip;
    grip.moveTo(-0.1 * s, 0.12 * s);
    grip.lineTo(-0.045 * s, -0.4 * s);
    // The curve bulges to 0.42 * s above the pivot, halfway between its ends at 0.4 and its
    // control point at 0.44.
    grip.quadTo(0, -0.44 * s, 0.045 * s, -0.4 * s);
    grip.lineTo(0.1 * s, 0.12 * s);
    grip.closeSubpath();
    p.setBrush(QColor(25, 25, 25));
    p.drawPath(grip);
    p.setPen(QPen(Qt::white, std::max(1.0, s * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -0.08 * s), QPointF(0, -0.34 * s));
    p.restore();
}

Image_Control::Image_Control(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("Image"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves would arrive only while a button is held; with it MouseMove also
    // comes with button 0.
    setMouseTracking(true);
}

void Image_Control::setPicture(const QString &drawing)
{
    if (drawing == m_picture)
        return;
    m_picture = drawing;
    Note_Control_Write();
    update();
}

void Image_Control::Copy_Picture(const Image_Control *holder)
{
    // Copies the name as it is now; a later change of the holder's picture does not follow.
    if (holder)
        setPicture(holder->Picture());
}

bool Image_Control::Shows_Picture_Of(const Image_Control *holder) const
{
    // Compares names, not pixels: two controls with an empty picture count as showing the same.
    return holder && holder->Picture() == m_picture;
}

void Image_Control::paintEvent(QPaintEvent *)
{
    const auto it = Drawings().constFind(m_picture);
    if (it == Drawings().constEnd())
        return;
    // A drawing is a function of its rectangle alone.
    QPainter p(this);
    // The cache key carries just the name, so a painter that read other state would show one
    // control's result in another.
    Draw_Shared_Picture(p, this, "Image:" + m_picture.toUtf8(),
                        [&](QPainter &q) { (*it)(q, QRectF(rect())); });
}

void Image_Control::Emit_Mouse(QMouseEvent *e, int button,
                               void (Image_Control::*signal)(int, int, int, double, double))
{
    // The position is scaled from widget pixels to twips: at 15 twips a pixel, x = 10 is sent as
    // 150.
    const QPointF at = e->position();
    emit(this->*signal)(Control_Index(this), button, Shift_State(e->modifiers()),
                        at.x() * Twips_Per_Pixel_X(), at.y() * Twips_Per_Pixel_Y());
}

void Image_Control::mousePressEvent(QMouseEvent *e)
{
    Emit_Mouse(e, VB_Button(e->button()), &Image_Control::MouseDown);
    e->accept();
}

void Image_Control::mouseReleaseEvent(QMouseEvent *e)
{
    // MouseUp goes out before Click, and its handler may delete this control. The guarded pointer
    // is tested first, so rect() and the index are not touched on a deleted object. A left press
    // that slides off before the release gives MouseUp without Click.
    QPointer<Image_Control> self(this);
    Emit_Mouse(e, VB_Button(e->button()), &Image_Control::MouseUp);
    // A handler may have unloaded the window.
    if (self && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(Control_Index(this));
    e->accept();
}

void Image_Control::mouseMoveEvent(QMouseEvent *e)
{
    // A move has no button of its own, so button() would be none; the held buttons are sent
    // instead.
    Emit_Mouse(e, VB_Buttons(e->buttons()), &Image_Control::MouseMove);
    e->accept();
}

Image_Control *Make_Picture_Holder(QWidget *parent, const QString &name, const QString &drawing)
{
    auto *holder = Make_Control<Image_Control>(parent, name);
    // With no drawing given, the holder shows the drawing of its own name, which is how the switch
    // faces are made. It is never meant to be seen: only its Picture is read.
    holder->setPicture(drawing.isEmpty() ? name : drawing);
    holder->hide();
    return holder;
}

void Make_Switch_Faces(QWidget *parent)
{
    for (const Switch_Face &f : Switch_Faces)
        Make_Picture_Holder(parent, QString::fromLatin1(f.name));
}

void Set_Face(QWidget *form, Image_Control *image, const QString &holder)
{
    // A null image is skipped here and a null holder in Copy_Picture, so in either case the face
    // stays as it was.
    if (image)
        image->Copy_Picture(Control<Image_Control>(form, holder));
}

bool Shows_Face(QWidget *form, const Image_Control *image, const QString &holder)
{
    // False when either the image or the holder is null, so a false result does not prove that the
    // switch stands in another position.
    return image && image->Shows_Picture_Of(Control<Image_Control>(form, holder));
}
