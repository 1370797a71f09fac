/*
 * Draws the telegraph and turns mouse events into moves of its two knobs. The control's own
 * surface paints the knobs, while the scale area inside the frame paints wedges, lines and the
 * throttle triangle and puts the labels in place. Positions stay in twips in Geometry and become
 * pixels when something is placed or painted. Drags and releases let Geometry choose and move the
 * knob, go through Move_Knob so that just the changed part is repainted, and then emit LeverMoved.
 * The value setters share Move_Knob but do not emit.
 */
#include "EOTctl_DQL.h"

#include "Controls.h"
#include "VBColour.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float Tw = Telegraph_Geometry::Twips_Per_Pixel;

// Rounds to the nearest pixel, so Px(Twips(n)) gives n back, while a length in twips that goes
// through Px and back can shift by up to 7.5.
int Px(float twips) { return static_cast<int>(std::lrint(twips / Tw)); }
float Twips(int px) { return static_cast<float>(px) * Tw; }

const char *const Captions[Telegraph_Geometry::Label_Count] = {
    "FULL", "HALF", "SLOW", "DEAD SLOW", "ST.BY", "STOP", "FINISHED", "DEAD SLOW",
    "SLOW", "HALF", "FULL", "10", "10", "A\nH\nE\nA\nD", "A\nS\nT\nE\nR\nN"};

QPolygon Polygon(const std::array<Pixel_Point, 3> &p)
{
    QPolygon poly;
    for (const Pixel_Point &q : p)
        poly << QPoint(q.x, q.y);
    return poly;
}

// Changes the Window entry of a copy of the widget's palette, so its other colours stay as they
// were.
void Fill(QWidget *w, int32_t colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, To_QColor(colour));
    w->setPalette(pal);
}
} // namespace

// The scale area: paints itself through its control and hands its releases on
// in its own coordinates.
class EOTctl_DQL::Scale_Area : public QWidget
{
public:
    Scale_Area(EOTctl_DQL *owner, QWidget *parent) : QWidget(parent), Owner(owner) {}

protected:
    void paintEvent(QPaintEvent *) override { Owner->Paint_Scale(this); }
    // Accepting keeps the press from passing up to the frame and the control, where
    // mousePressEvent would take it for a press on the strip.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            Owner->Release_At(Twips(e->position().toPoint().x()), Twips(e->position().toPoint().y()));
    }

private:
    EOTctl_DQL *Owner;
};

// The labels are made before the fonts and the highlight are applied, because both steps work on
// them.
EOTctl_DQL::EOTctl_DQL(QWidget *parent)
    : QWidget(parent), Surface_Colour(RGB(192, 192, 192)), Throttle_Pointer(RGB(0, 0, 255)),
      Telegraph_Pointer(RGB(0, 255, 0)), Area_Colour(RGB(255, 255, 255))
{
    setProperty("vbType", "EOTctl_DQL");
    Set_BackStyle(this, Back_Style::Opaque);
    Fill(this, Surface_Colour);

    Frame = new QWidget(this);
    Frame->setObjectName("Picture1");
    Set_BackStyle(Frame, Back_Style::Opaque);
    Fill(Frame, Frame_Colour);
    Area = new Scale_Area(this, Frame);
    Area->setObjectName("picture2");
    Set_BackStyle(Area, Back_Style::Opaque);
    Fill(Area, Area_Colour);
    for (int k = 0; k < Telegraph_Geometry::Label_Count; ++k) {
        auto *l = new QLabel(QString::fromLatin1(Captions[k]), Area);
        l->setObjectName("EOTText");
        l->setProperty("index", k);
        Set_BackStyle(l, Back_Style::Opaque);
        // Captions 13 and 14 hold one letter a line, so the letters are centred above each other.
        l->setAlignment(k >= 13 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        l->installEventFilter(this);
        // Hidden until the first Paint_Scale, which works out where each label belongs.
        l->hide();
        Labels[k] = l;
        Label_Colour[k] = Area_Colour;
        Fill(l, Area_Colour);
    }

    const float w = Design_Width;
    const float h = Design_Height;
    // For the design width of 2535 this gives a frame left of 608 and a width of 1242 twips, which
    // is pixel 41 and 83 pixels.
    Geometry.Create(std::round(0.24F * w), 0, std::round(0.49F * w), h);
    resize(Px(w), Px(h));
    // The parts are placed by hand here, since Qt holds back the resize event of a widget that is
    // not yet shown.
    Frame->setGeometry(Px(Geometry.Frame_Left), 0, Px(Geometry.Frame_Width), Px(h));
    Area->setGeometry(0, 0, Px(Geometry.Area_Width), Px(Geometry.Area_Height));
    Apply_Label_Fonts();
    Apply_Highlight();
}

QPoint EOTctl_DQL::Knob_Centre(int knob) const
{
    return {Px(Geometry.Knob_X[knob]), Px(Geometry.Knob_Y[knob])};
}

// The rectangle to repaint for a knob, with two spare pixels on each side for the outline and
// rounding. A radius of 250 twips gives 17 + 2 across and 7 + 2 down, so 39 by 19 pixels.
QRect EOTctl_DQL::Knob_Rect(int knob) const
{
    const int rx = Px(Geometry.Knob_Radius) + 2;
    const int ry = Px(0.4F * Geometry.Knob_Radius) + 2;
    const QPoint c = Knob_Centre(knob);
    return {c.x() - rx, c.y() - ry, 2 * rx + 1, 2 * ry + 1};
}

void EOTctl_DQL::setFrameColour(int colour)
{
    if (colour == Frame_Colour)
        return;
    Frame_Colour = colour;
    Fill(Frame, colour);
}

void EOTctl_DQL::setBack_Colour(int colour)
{
    if (colour == Surface_Colour)
        return;
    Surface_Colour = colour;
    Fill(this, colour);
}

void EOTctl_DQL::setThrottlePointerColour(int colour)
{
    if (colour == Throttle_Pointer)
        return;
    Throttle_Pointer = colour;
    Area->repaint();
}

void EOTctl_DQL::setTelegraphPointerColour(int colour)
{
    if (colour == Telegraph_Pointer)
        return;
    Telegraph_Pointer = colour;
    // The marked label carries this colour in its palette, so it is filled anew as well as the
    // area repainted.
    Apply_Highlight();
    Area->repaint();
}

// Label_Colour remembers what each label is filled with, so an unchanged colour costs no palette
// change. Colour changes after construction must come through here to keep the two in step.
void EOTctl_DQL::Set_Label_Colour(int k, int32_t colour)
{
    if (Label_Colour[k] == colour)
        return;
    Label_Colour[k] = colour;
    Fill(Labels[k], colour);
}

// Gives the label marked before its area colour back, then colours the new one. Highlighted is -1
// while none is marked. With the same label as before, just a changed pointer colour takes effect.
void EOTctl_DQL::Apply_Highlight()
{
    const int k = Telegraph_Geometry::Highlight_Label(Instructor_Telegraph);
    if (Highlighted >= 0 && Highlighted != k)
        Set_Label_Colour(Highlighted, Area_Colour);
    Highlighted = k;
    Set_Label_Colour(k, Telegraph_Pointer);
}

void EOTctl_DQL::setInstructorTelegarphValue(int v)
{
    Instructor_Telegraph = std::clamp(v, 0, 255);
    Apply_Highlight();
}

void EOTctl_DQL::setInstructorThrottleVAlue(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == Instructor_Throttle)
        return;
    // The old triangle's bounds must be taken before the new value is stored. Both are repainted
    // in one piece, a pixel wider all round, so no trace of the old one stays.
    const QRect before = Polygon(Geometry.Instructor_Triangle_For(Instructor_Throttle)).boundingRect();
    Instructor_Throttle = v;
    const QRect after = Polygon(Geometry.Instructor_Triangle_For(v)).boundingRect();
    Area->update(before.united(after).adjusted(-1, -1, 1, 1));
}

void EOTctl_DQL::setBackColor(int colour)
{
    if (colour == Area_Colour)
        return;
    Area_Colour = colour;
    Fill(Area, colour);
    for (int k = 0; k < Telegraph_Geometry::Label_Count; ++k)
        Set_Label_Colour(k, colour);
    // The loop has painted over the marked label too, so no label counts as marked until
    // Apply_Highlight colours it again.
    Highlighted = -1;
    Apply_Highlight();
}

// Repaints the union of the knob's old and new rectangles. Geometry must still hold the old
// ordinate on entry: if the knob has already been moved there, the test below returns and nothing
// is repainted.
void EOTctl_DQL::Move_Knob(int knob, float y)
{
    if (Geometry.Knob_Y[knob] == y)
        return;
    const QRect before = Knob_Rect(knob);
    Geometry.Knob_Y[knob] = y;
    update(before.united(Knob_Rect(knob)));
}

void EOTctl_DQL::setThrottleVAlue(int v)
{
    // The clamped value is kept, but reading ThrottleVAlue back asks Geometry for the value at the
    // knob's place. Knob 1 is the throttle, knob 0 the telegraph.
    Stored_Throttle = std::clamp(v, 0, 255);
    Move_Knob(1, Geometry.Value_To_Position(Stored_Throttle));
}

void EOTctl_DQL::setTelegraphValue(int v)
{
    Stored_Telegraph = std::clamp(v, 0, 255);
    Move_Knob(0, Geometry.Value_To_Position(Stored_Telegraph));
}

void EOTctl_DQL::Apply_Label_Fonts()
{
    // The cell captions stand centred on the scale lines, which start at
    // Line_Left, and must end short of the AHEAD / ASTERN letters at
    // 1.15 Mid_X: the widest ("DEAD SLOW") is drawn smaller where its font
    // at the scaled size is too wide for that (Arial is wider than the small
    // font the scale was drawn for). The scaled sizes stay as they are, so
    // the next resize scales from them.
    const float room = 1.15F * Geometry.Mid_X - Geometry.Line_Left / 2 - Twips(2);
    float shrink = 1;
    // Each pass sets the fonts, measures the labels and shrinks captions 0 to 10 alone. Text width
    // does not follow the point size exactly, so the fit is found by trying, in at most eight
    // passes.
    for (int pass = 0; pass < 8; ++pass) {
        float widestCell = 0;
        for (int k = 0; k < Telegraph_Geometry::Label_Count; ++k) {
            QFont f("Arial");
            const bool cell = k <= 10;
            f.setPointSizeF(std::max(3.0F, Geometry.Font_Size[k] * (cell ? shrink : 1)));
            f.setBold(k >= 13 && !Geometry.Font_Small[k]);
            if (Labels[k]->font() != f)
                Labels[k]->setFont(f);
            Labels[k]->adjustSize();
            if (cell)
                widestCell = std::max(widestCell, Twips(Labels[k]->width()));
        }
        // Ends when the captions fit, when there is no room to fit them into, or when DEAD SLOW
        // (label 3) has reached the 3 point floor and can get no smaller.
        if (widestCell <= room || room <= 0 || Geometry.Font_Size[3] * shrink <= 3)
            break;
        // With a room of 600 and a widest caption of 800 the factor is 0.75 * 0.98 = 0.735. One
        // pass never goes below 0.5 * 0.98 = 0.49.
        shrink *= std::max(0.5F, room / widestCell) * 0.98F;
    }
    // Taken over all the labels after the last pass, because Finish_Resize needs the widths in the
    // fonts finally chosen.
    float widest = 0;
    for (QLabel *l : Labels)
        widest = std::max(widest, Twips(l->width()));
    Geometry.Finish_Resize(widest);
}

void EOTctl_DQL::resizeEvent(QResizeEvent *)
{
    // A size counts as laid out when the frame is half as wide as the control and just as high.
    // Laid_Out lets the first event through in any case, as the constructor's frame is 0.49 of the
    // width.
    if (Laid_Out && Twips(width()) == Geometry.Frame_Width * 2
        && Twips(height()) == Geometry.Frame_Height)
        return;
    Laid_Out = true;
    Geometry.Resize(Twips(width()), Twips(height()));
    Frame->setGeometry(Px(Geometry.Frame_Left), 0, Px(Geometry.Frame_Width),
                       Px(Geometry.Frame_Height));
    Area->setGeometry(0, 0, Px(Geometry.Area_Width), Px(Geometry.Area_Height));
    // Must follow Geometry.Resize, which scales the font sizes used here. The labels get their new
    // places later, in the painting asked for below.
    Apply_Label_Fonts();
    Area->update();
    update();
}

void EOTctl_DQL::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    // Kept as a fraction of a pixel, unlike Knob_Centre, so the smoothed ellipse moves evenly. A
    // radius of 250 twips gives half axes of 16.7 and 6.7 pixels.
    const float rx = Geometry.Knob_Radius / Tw;
    for (int knob = 0; knob < 2; ++knob)
        p.drawEllipse(QPointF(Geometry.Knob_X[knob] / Tw, Geometry.Knob_Y[knob] / Tw), rx, 0.4 * rx);
}

void EOTctl_DQL::Paint_Scale(QWidget *area)
{
    ++Area_Paints;
    std::array<Twips_Point, Telegraph_Geometry::Label_Count> sizes{};
    for (int k = 0; k < Telegraph_Geometry::Label_Count; ++k)
        sizes[k] = {Twips(Labels[k]->width()), Twips(Labels[k]->height())};
    // Comes before any drawing, because it fixes the Cell_Height from which Line_Y works out the
    // scale lines.
    Places = Geometry.Draw_Scale(sizes);
    for (int k = 0; k < Telegraph_Geometry::Label_Count; ++k) {
        const QPoint at(Px(Places[k].left), Px(Places[k].top));
        // Moving a child makes the area repaint, so a label already in place is left alone;
        // otherwise each painting would ask for the next.
        if (Labels[k]->pos() != at)
            Labels[k]->move(at);
        if (!Labels[k]->isVisible())
            Labels[k]->show();
    }

    QPainter p(area);
    p.setPen(Qt::black);
    p.setBrush(QColor(73, 200, 51));
    p.drawPolygon(Polygon(Geometry.Green_Wedge()));
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(Polygon(Geometry.Red_Wedge()));
    // Twelve lines bound the eleven order cells.
    for (int k = 0; k <= 11; ++k) {
        const int y = Px(Geometry.Line_Y(k));
        p.drawLine(Px(Geometry.Line_Left), y, Px(Geometry.Line_Right), y);
    }
    // The triangle is drawn last and without an outline, so it lies over the scale lines.
    p.setPen(Qt::NoPen);
    p.setBrush(To_QColor(Throttle_Pointer));
    p.drawPolygon(Polygon(Geometry.Instructor_Triangle_For(Instructor_Throttle)));
}

void EOTctl_DQL::mousePressEvent(QMouseEvent *e)
{
    // The frame's black strip round the scale area passes its presses on to
    // the control (the scale area and the labels keep their own): they are
    // not the control's, and what follows them moves nothing.
    Pressed_On_Strip = Frame->geometry().contains(e->position().toPoint());
    e->accept();
}

void EOTctl_DQL::mouseMoveEvent(QMouseEvent *e)
{
    // The left button must be the sole one held; a second button pressed during a drag stops the
    // knob.
    if (e->buttons() != Qt::LeftButton || Pressed_On_Strip)
        return;
    const QPointF at = e->position();
    const float before[2] = {Geometry.Knob_Y[0], Geometry.Knob_Y[1]};
    const int knob = Geometry.Drag(static_cast<float>(at.x()) * Tw,
                                   static_cast<float>(at.y()) * Tw);
    if (knob < 0)
        return;
    const float to = Geometry.Knob_Y[knob];
    // Drag has already moved the knob in Geometry. The old ordinate is put back so that Move_Knob
    // sees a change and repaints both places.
    Geometry.Knob_Y[knob] = before[knob];
    Move_Knob(knob, to);
    emit LeverMoved();
}

void EOTctl_DQL::mouseReleaseEvent(QMouseEvent *e)
{
    // A drag from a knob ends where it is let go, over the strip too.
    const bool strip = std::exchange(Pressed_On_Strip, false);
    // The flag was cleared above for whichever button came up, so a press on the strip silences no
    // more than its own release.
    if (e->button() == Qt::LeftButton && !strip)
        Release_At(static_cast<float>(e->position().x()) * Tw,
                   static_cast<float>(e->position().y()) * Tw);
}

// Catches clicks on the labels, which lie over the scale area. Presses and releases of any button
// are swallowed, and a left release moves a knob. A label 40 pixels down and clicked 5 pixels
// below its top gives y = 600 + 75 = 675 twips.
bool EOTctl_DQL::eventFilter(QObject *watched, QEvent *e)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return false;
    if (e->type() == QEvent::MouseButtonPress)
        return true;
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton) {
            // A label's release: x as the label gives it, y from the label's top.
            Release_At(static_cast<float>(m->position().x()) * Tw,
                       Twips(label->y()) + static_cast<float>(m->position().y()) * Tw);
        }
        return true;
    }
    return false;
}

void EOTctl_DQL::Release_At(float x, float y)
{
    const float before[2] = {Geometry.Knob_Y[0], Geometry.Knob_Y[1]};
    // The divider is label 14's left from the last painting, in scale area coordinates. The x is
    // passed on as the clicked widget measured it.
    const int knob = Geometry.Release(x, y, Places[14].left);
    const float to = Geometry.Knob_Y[knob];
    // Put back for Move_Knob, as in a drag.
    Geometry.Knob_Y[knob] = before[knob];
    Move_Knob(knob, to);
    emit LeverMoved();
}
