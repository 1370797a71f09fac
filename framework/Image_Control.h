#pragma once
// The image control of the panels (VB type name "Image"): a windowless
// picture without a surround of its own, whose Picture is one of the
// program's named vector drawings, drawn to the control's size so it stays
// crisp at any scale. A drawing is drawn once a size and shared by every
// control showing it (Draw_Shared_Picture, Cached_Face.h). Selector
// switches, governor switches and set-point knobs are image controls.
//
// A form keeps the faces of its switches in hidden holder images named
// after the face (Switch_UP, Switch_plus_30 ...). Setting a switch's face to
// X copies X's Picture (Set_Face); a switch shows the face of X when their
// Pictures are the same (Shows_Face).
//
// Mouse events carry the button (1 left, 2 right, 4 middle; a move gives the
// buttons held), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the position
// in twips from the control's top left; a left press released over the
// control is also a Click. Each signal carries the control-array index.
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;
class QRectF;

// A named drawing: paints itself into the rectangle (the control's area).
using Image_Painter = std::function<void(QPainter &, const QRectF &)>;

// Adds or replaces the drawing of that name. The five switch faces are
// there from the start: "Switch_UP" (pointing up), "Switch_plus_30" (turned
// 30 degrees right), "Switch_minus_30" (30 degrees left), "Switch_plus_60"
// and "Switch_plus_90"; so are the governor switch's three, "GOV_central"
// (upright), "GOV_down" (turned left, lower) and "GOV_up" (right, raise).
void Register_Image_Drawing(const QString &name, Image_Painter painter);
bool Image_Drawing_Registered(const QString &name);

// A rotary selector switch seen from the front, its handle turned degrees
// clockwise from straight up, into a square centred in r.
void Draw_Switch_Face(QPainter &p, const QRectF &r, double degrees);
// The governor's spring-return switch: a grip on a square plate, turned
// degrees clockwise from upright.
void Draw_Governor_Face(QPainter &p, const QRectF &r, double degrees);

class Image_Control : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)
public:
    enum Button { Left_Button = 1, Right_Button = 2, Middle_Button = 4 };

    explicit Image_Control(QWidget *parent = nullptr);

    // The drawing shown, by name; empty for none (an unknown name draws
    // nothing too).
    QString Picture() const { return m_picture; }
    void setPicture(const QString &drawing);

    // Picture := holder's Picture; a missing holder changes nothing.
    void Copy_Picture(const Image_Control *holder);
    // Whether this shows the same drawing as holder (false without one).
    bool Shows_Picture_Of(const Image_Control *holder) const;

signals:
    void Click(int index);
    void MouseDown(int index, int button, int shift, double x, double y);
    void MouseUp(int index, int button, int shift, double x, double y);
    void MouseMove(int index, int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void Emit_Mouse(QMouseEvent *e, int button,
                    void (Image_Control::*signal)(int, int, int, double, double));
    QString m_picture;
};

// A hidden holder image of a face on the form: named name (a single control),
// showing drawing (the face of the same name when none is given).
Image_Control *Make_Picture_Holder(QWidget *parent, const QString &name,
                                   const QString &drawing = QString());
// The five switch-face holders Switch_UP, Switch_plus_30, Switch_minus_30,
// Switch_plus_60 and Switch_plus_90 on the form, hidden.
void Make_Switch_Faces(QWidget *parent);

// face of image := the picture of the form's holder named holder.
void Set_Face(QWidget *form, Image_Control *image, const QString &holder);
// Whether image shows the picture of the form's holder named holder.
bool Shows_Face(QWidget *form, const Image_Control *image, const QString &holder);
