/*
 * Supplies the drawing pieces from which a signal diagram is put together on TamskStretch1: texts,
 * blocks, wires with arrowheads, symbol glyphs, frames, value boxes and buttons. Places are given
 * in twips. Most helpers number their controls from a counter kept per kind, so the order of the
 * calls fixes the element indexes, and inserting a call shifts those after it. Signal is built on
 * Wire and the two arrow helpers, Key_Button on Hot_Spot. Value boxes come back empty and hot
 * spots unconnected, for the caller to complete.
 */
#include "Combustion_Diagram.h"

#include "Controls.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "Window_Manager_Hints.h"
#include "VB.h"
#include "Window_State.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <vector>

namespace {

// In twips. Both the arrow's square and the shortening of the wire in Signal depend on it, so they
// change together.
constexpr double Arrow_Size = 180;

QFont Arial(bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    return f;
}

} // namespace

Diagram_Glyph::Diagram_Glyph(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setProperty("vbType", QStringLiteral("OLE"));
}

void Diagram_Glyph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in by half a pixel so that the one-pixel outline falls wholly inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(QColor(255, 255, 230));
    p.drawRect(r);
    QFont f = Arial(true);
    // The sign grows with the box: a widget 30 pixels high leaves 29 inside the outline and gets a
    // 17 pixel font. The floor of 6 keeps the size valid when the window is made very small.
    f.setPixelSize(std::max(6, int(r.height() * 0.62)));
    p.setFont(f);
    const double w = r.width(), h = r.height();
    auto glyph = [&](const QString &text, const QRectF &box) {
        p.drawText(box, Qt::AlignCenter, text);
    };
    switch (m_kind) {
    case PID: {
        // Percent, integral and delta side by side.
        const QString signs[3] = {QStringLiteral("%"), QString(QChar(0x222B)),
                                  QString(QChar(0x0394))};
        // Each sign is centred in its own third of the width.
        for (int i = 0; i < 3; ++i)
            glyph(signs[i], QRectF(r.left() + w * i / 3, r.top(), w / 3, h));
        break;
    }
    case High_Select:
        glyph(QStringLiteral(">"), r);
        break;
    case Low_Select:
        glyph(QStringLiteral("<"), r);
        break;
    // A "<" in the left 60 per cent, with an upright bar just right of it. The bar's thickness
    // follows the height but never falls below one pixel.
    case Minimum: {
        glyph(QStringLiteral("<"), QRectF(r.left(), r.top(), w * 0.6, h));
        QPen bar(Qt::black, std::max(1.0, h * 0.07));
        p.setPen(bar);
        p.drawLine(QPointF(r.left() + w * 0.62, r.top() + h * 0.2),
                   QPointF(r.left() + w * 0.62, r.bottom() - h * 0.2));
        break;
    }
    case Summer:
        glyph(QString(QChar(0x03A3)), r);
        break;
    case Square_Root:
        glyph(QString(QChar(0x221A)), r);
        break;
    }
}

// ---------------------------------------------------------------------------

Combustion_Diagram::Combustion_Diagram(const QString &name, const QString &caption,
                                       double designWidth, double designHeight)
    : Companion_Window(name, caption, 500, designWidth, designHeight)
{
    // Its user may resize it: the drawing rescales.
    Set_Window_Role(this, Window_Role::Sizable);
}

QLabel *Combustion_Diagram::Text(const QString &text, double l, double t, double w, double h,
                                 int32_t colour, double points, bool bold, Align align)
{
    const Qt::Alignment a = align == Left_Aligned    ? Qt::AlignLeft | Qt::AlignVCenter
                            : align == Right_Aligned ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignCenter;
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_label++, text, l, t, w,
                                  h, points, bold, a);
    // Colour 0 means "leave the label's own colour", not a request to set black.
    if (colour != 0)
        Set_ForeColor(label, colour);
    return label;
}

QLabel *Combustion_Diagram::Block(const QString &text, double l, double t, double w, double h,
                                  double points)
{
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Block_label"), m_block++, text,
                                  l, t, w, h, points, true, Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    Set_BackColor(label, Block_Fill);
    return label;
}

void Combustion_Diagram::Wire(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Wire_line"), m_wire, 0, 1, points);
}

// (x, y) is the tip, not the corner: a tip at (1000, 500) puts the square at left 820, top 410.
// Step 1 is the picture pointing right.
void Combustion_Diagram::Arrow_Right(double x, double y)
{
    auto *a = Make_Control<Mimic_Picture>(TamskStretch1, QStringLiteral("Arrow_image"), m_arrow++);
    a->setKind(Mimic_Picture::Arrow);
    a->setStep(1);
    Place_Twips(a, x - Arrow_Size, y - Arrow_Size / 2, Arrow_Size, Arrow_Size);
}

// The tip is the middle of the lower edge: (1000, 500) gives left 910, top 320. Step 3 is the
// picture pointing down.
void Combustion_Diagram::Arrow_Down(double x, double y)
{
    auto *a = Make_Control<Mimic_Picture>(TamskStretch1, QStringLiteral("Arrow_image"), m_arrow++);
    a->setKind(Mimic_Picture::Arrow);
    a->setStep(3);
    Place_Twips(a, x - Arrow_Size / 2, y - Arrow_Size, Arrow_Size, Arrow_Size);
}

// The numbers are x, y pairs, and each leg should be horizontal or vertical. Fewer than two points
// draw nothing. For {0, 0, 1000, 0, 1000, 800} the last leg runs down, so the wires go to (1000,
// 0) and on to (1000, 710), and the arrow's tip is at (1000, 800).
void Combustion_Diagram::Signal(std::initializer_list<double> points)
{
    const std::vector<double> p(points);
    if (p.size() < 4)
        return;
    const size_t n = p.size();
    const double x0 = p[n - 4], y0 = p[n - 3], x1 = p[n - 2], y1 = p[n - 1];
    // The wire stops where the arrowhead begins.
    std::vector<double> wire = p;
    // Only the end coordinate along the leg moves, by 90 twips. A last leg running left or up
    // keeps its full length, as it gets no arrowhead.
    if (y0 == y1)
        wire[n - 2] = x1 > x0 ? x1 - Arrow_Size * 0.5 : x1;
    else
        wire[n - 1] = y1 > y0 ? y1 - Arrow_Size * 0.5 : y1;
    // Moves on by one point at a time, so each leg begins where the one before ended.
    for (size_t i = 0; i + 3 < wire.size(); i += 2)
        Wire({wire[i], wire[i + 1], wire[i + 2], wire[i + 3]});
    if (y0 == y1 && x1 > x0)
        Arrow_Right(x1, y1);
    else if (x0 == x1 && y1 > y0)
        Arrow_Down(x1, y1);
}

Diagram_Glyph *Combustion_Diagram::Glyph(Diagram_Glyph::Kind kind, double l, double t, double w,
                                         double h)
{
    // Made with new because the constructor needs the kind; TamskStretch1 is the Qt parent and
    // deletes it. Register_Control then gives it its name and index.
    auto *g = new Diagram_Glyph(kind, TamskStretch1);
    Register_Control(g, QStringLiteral("Glyph"), m_glyph++);
    Place_Twips(g, l, t, w, h);
    return g;
}

Shape *Combustion_Diagram::Frame(double l, double t, double w, double h)
{
    Shape *s = Drawing_Shape(TamskStretch1, QStringLiteral("Block_shape"), m_frame++,
                             Shape::Rectangle, 0, l, t, w, h);
    // Without a fill the frame can surround other controls and leave them visible.
    s->setFillStyle(Shape::FillTransparent);
    s->setBorderStyle(Shape::BorderDash);
    s->setBorderColor(RGB(96, 96, 96));
    return s;
}

QLabel *Combustion_Diagram::Notice(double l, double t, double w, double h)
{
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Notice_label"), -1,
                                  QStringLiteral("      Under Development"), l, t, w, h, 9, true,
                                  Qt::AlignLeft | Qt::AlignVCenter);
    Set_BackColor(label, RGB(255, 0, 0));
    Set_ForeColor(label, RGB(255, 255, 255));
    return label;
}

// Connects no action: the caller wires clicked on the returned button.
QPushButton *Combustion_Diagram::Hot_Spot(const QString &name, double l, double t, double w,
                                          double h)
{
    auto *b = Make_Control<QPushButton>(TamskStretch1, name);
    Place_Twips(b, l, t, w, h);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *Combustion_Diagram::Key_Button(double l, double t)
{
    QPushButton *b = Hot_Spot(QStringLiteral("Command5"), l, t, 1000, 360);
    b->setText(QStringLiteral("Key"));
    b->setFont(Arial());
    Set_Font_Size(b, 8);
    // Passing this as context ends the connection with the window. The lambda captures nothing,
    // since Show_In_Front is called without an object.
    connect(b, &QPushButton::clicked, this, [] { Show_In_Front(QStringLiteral("Key_form")); });
    return b;
}

// Read-only, so the text comes from the program alone. Colour 0 keeps the box's own text colour,
// as in Text.
QLineEdit *Combustion_Diagram::Value_Text_Box(const QString &name, double l, double t, double w,
                                              int32_t colour)
{
    auto *box = Make_Control<QLineEdit>(TamskStretch1, name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Arial());
    Place_Twips(box, l, t, w, 285);
    Set_Font_Size(box, 8);
    if (colour != 0)
        Set_ForeColor(box, colour);
    return box;
}

// Raises a window that is already visible and does nothing for a hidden or absent one.
// Show_In_Front, by contrast, gets the window through Load_Panel.
void Combustion_Diagram::Bring_To_Front(const QString &name)
{
    QWidget *w = Panel(name);
    if (w && w->isVisible())
        w->raise();
}

// The leading :: in the body is needed: inside the class the plain name would find this member
// instead of the global function that takes the loaded window.
void Combustion_Diagram::Show_In_Front(const QString &name)
{
    ::Show_In_Front(Load_Panel(name));
}
