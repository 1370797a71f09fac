/*
 * Draws the methane saturation curve as a picture and answers two single-value conversions below
 * it, temperature to pressure and pressure to temperature. Form_Load builds the controls and
 * connects each button to its click handler. A handler reads its entry box, checks the range, and
 * writes either the converted value or a refusal into the result box beside the button. The
 * picture takes no part in this: it repaints from Methane_Curve alone, so entries and results
 * never appear on it.
 */
#include "Methane_SVP_Form.h"

#include "Controls.h"
#include "MethaneSVP.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const QChar Degree(0xB0);
const QString Result_Mask = QStringLiteral("### ##0.000 000");
// The scale uses 273.2, so 100 K is labelled -173.2 and 130 K -143.2. Command1_Click has these
// same two figures as its limits; change them together.
constexpr double Kelvin_Offset = 273.2;
constexpr double Control_Font_Points = 9.75;

// The picture's scales: 100..130 K across, 0..4.5 bar up.
constexpr double Least_Kelvin = 100;
constexpr double Most_Kelvin = 130;
// Painting is not clipped to the plot, so a curve point above this value would be drawn over the
// kelvin labels.
constexpr double Most_Bar = 4.5;

} // namespace

Methane_SVP_Image::Methane_SVP_Image(QWidget *parent)
    : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("Image"));
}

void Methane_SVP_Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font = p.font();
    // Every margin and label offset below is a multiple of the line height, so tying the font to
    // the widget's height scales the whole picture. Below 180 pixels the font stays at 9.
    font.setPixelSize(std::max(9, height() / 20));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double line = fm.height();
    // Room at the sides for the bar scale and half a temperature label.
    const double halfLabel = fm.horizontalAdvance(QStringLiteral("-173.2")) / 2;
    const double left = std::max(fm.horizontalAdvance(QStringLiteral("0.0")) + line,
                                 halfLabel + line / 2);
    const double right = halfLabel + line / 2;
    // Of the 5.4 lines taken from the height, 2.4 lie above the plot for the title and kelvin
    // labels, and 3 below for the Celsius labels and their title.
    const QRectF plot(left, 2.4 * line, width() - left - right, height() - 5.4 * line);
    // Too small a widget keeps just its white ground and border. A negative plot size would
    // otherwise turn the scales round.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    // Linear map from kelvin to pixels: 115 K gives (115 - 100) / 30 = 0.5, the middle of the
    // plot.
    auto x = [&](double kelvin) {
        return plot.left() + (kelvin - Least_Kelvin) / (Most_Kelvin - Least_Kelvin) * plot.width();
    };
    // Pixels count downwards, so pressure is taken off the bottom edge: 2.25 bar lands halfway up.
    auto y = [&](double bar) { return plot.bottom() - bar / Most_Bar * plot.height(); };

    // Grid and scales: kelvin above the plot, degrees C below, bar at the left.
    const QPen grid(QColor(200, 200, 200), 1, Qt::DotLine);
    // The small margin keeps the last grid line should a changed step no longer add up exactly.
    // Steps of 5 from 100 give seven lines.
    for (double k = Least_Kelvin; k <= Most_Kelvin + 1e-9; k += 5) {
        p.setPen(grid);
        p.drawLine(QPointF(x(k), plot.top()), QPointF(x(k), plot.bottom()));
        p.setPen(Qt::black);
        const QString kelvin = QString::number(k, 'f', 0);
        const QString celsius = QString::number(k - Kelvin_Offset, 'f', 1);
        p.drawText(QRectF(x(k) - 3 * line, plot.top() - 1.2 * line, 6 * line, line),
                   Qt::AlignCenter, kelvin);
        p.drawText(QRectF(x(k) - 3 * line, plot.bottom() + 0.2 * line, 6 * line, line),
                   Qt::AlignCenter, celsius);
    }
    for (double bar = 0; bar <= Most_Bar + 1e-9; bar += 0.5) {
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), y(bar)), QPointF(plot.right(), y(bar)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(bar) - line / 2, plot.left() - 0.3 * line, line),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(bar, 'f', 1));
    }
    p.setPen(QPen(Qt::black, 1.5));
    // No brush is set yet, so this outlines the plot without covering the grid.
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), 0, plot.width(), 1.2 * line), Qt::AlignCenter,
               QStringLiteral("Temperature K"));
    p.drawText(QRectF(plot.left(), plot.bottom() + 1.3 * line, plot.width(), line),
               Qt::AlignCenter, QStringLiteral("Temperature ") + Degree + QStringLiteral("C"));
    p.drawText(QRectF(0, 0, plot.left(), 1.2 * line), Qt::AlignCenter, QStringLiteral("Bar"));

    // The curve: straight between its points.
    QPainterPath curve;
    for (const Methane_Curve_Point &point : Methane_Curve) {
        const QPointF at(x(point.kelvin), y(point.bar));
        // The first point must be a move; a line on an empty path would start from the widget's
        // corner at (0, 0).
        if (curve.elementCount() == 0)
            curve.moveTo(at);
        else
            curve.lineTo(at);
    }
    p.setPen(QPen(QColor(0, 0, 160), std::max(2.0, line / 6)));
    p.drawPath(curve);
    // Set only after the curve is drawn, since drawPath would fill the area under the path with
    // it. The blue pen stays in use for the dots and their labels.
    p.setBrush(QColor(0, 0, 160));
    const double dot = std::max(3.0, line / 4);
    for (const Methane_Curve_Point &point : Methane_Curve) {
        const QPointF at(x(point.kelvin), y(point.bar));
        p.drawEllipse(at, dot, dot);
        // Six significant digits without trailing zeros, so a pressure of 1 reads "1 Bar".
        const QString label = QString::number(point.bar, 'g', 6) + QStringLiteral(" Bar");
        const double w = fm.horizontalAdvance(label);
        // The curve rises to the right, so a label above and left of its
        // point stays clear of it; the first point's, at the plot's edge,
        // goes well above the gentle first segment instead.
        const bool first = point.kelvin <= Least_Kelvin;
        const QRectF box(first ? at.x() + line : at.x() - w - line * 0.6,
                         first ? at.y() - line * 2 : at.y() - line * 1.1, w + 2, line);
        p.drawText(box,
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}

// ---------------------------------------------------------------------------------

Methane_SVP_Form::Methane_SVP_Form()
    : Panel_Window(QStringLiteral("Methane_SVP_Form"),
                   QStringLiteral("Methane Vapour Pressure vs Temperature"), 500,
                   Design_Width_Twips, Design_Height_Twips)
{}

// Creates all the controls; until it has run the member pointers are null and the click handlers
// must not be called.
void Methane_SVP_Form::Form_Load()
{
    // The picture and the frames first, so that the entry controls lie on them.
    Image = Make_Control<Methane_SVP_Image>(TamskStretch1, QStringLiteral("Methane_SVP_Image"));
    Place_Twips(Image, 240, 240, 10320, 3960);
    Shape1 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape1"));
    // The frames keep a 240 twip margin to the form's edges: 240 + 10320 leaves 240 of 10800, and
    // the lower one ends at 6420 + 1860 = 8280 of 8520.
    Place_Twips(Shape1, 240, 4440, 10320, 1860);
    Shape2 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape2"));
    Place_Twips(Shape2, 240, 6420, 10320, 1860);

    auto entry = [this](const char *name, double left, double top, double width) {
        auto *box = Make_Control<QLineEdit>(TamskStretch1, QString::fromLatin1(name));
        Place_Twips(box, left, top, width, 375);
        Set_Font_Size(box, Control_Font_Points);
        return box;
    };
    auto label = [this](const char *name, double top) {
        auto *l = Make_Control<QLabel>(TamskStretch1, QString::fromLatin1(name));
        Place_Twips(l, 2400, top, 7920, 375);
        Set_Font_Size(l, Control_Font_Points);
        return l;
    };
    auto button = [this](const char *name, const QString &caption, double top) {
        auto *b = Make_Control<QPushButton>(TamskStretch1, QString::fromLatin1(name));
        b->setText(caption);
        Place_Twips(b, 480, top, 5160, 600);
        Set_Font_Size(b, Control_Font_Points);
        return b;
    };

    Text1 = entry("Text1", 480, 4680, 1800);
    Label1 = label("Label1", 4680);
    Command1 = button("Command1", QStringLiteral("Calculate SVP [Centigrade to Bar]"), 5280);
    // The result box is centred on its button: (600 - 375) / 2 is about 112, so 5280 becomes 5392.
    // Text4 follows the same sum from 7260.
    Text2 = entry("Text2", 5880, 5392, 4440);
    Text3 = entry("Text3", 480, 6660, 1800);
    Label2 = label("Label2", 6660);
    Command2 = button("Command2",
                      QStringLiteral("Calculate Temperature from SVP [Bar to Centigrade]"), 7260);
    Text4 = entry("Text4", 5880, 7372, 4440);
    // The result boxes are written by the handlers alone, so nobody can type over a result.
    Text2->setReadOnly(true);
    Text4->setReadOnly(true);

    Label1->setText(QStringLiteral("<<< Enter ") + Degree
                    + QStringLiteral("C Value here , then click Calculate SVP..."));
    Label2->setText(QStringLiteral("<<< Enter ")
                    + QStringLiteral("Bar Value here , then click Calculate Temperature..."));

    connect(Command1, &QPushButton::clicked, this, &Methane_SVP_Form::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Methane_SVP_Form::Command2_Click);
}

void Methane_SVP_Form::Command1_Click()
{
    const double temperature = Val(Text1->text());
    // Both limits are exclusive: -173.2 itself is refused and -173.1 accepted. Written as a
    // negated "inside" test, it also refuses a NaN.
    if (!(temperature > -173.2 && temperature < -143.2)) {
        // The refusal replaces the previous result, so an old pressure never stands beside a
        // rejected entry.
        Text2->setText(QStringLiteral("Enter values between -173.2") + Degree
                       + QStringLiteral("C and -143.2") + Degree + QStringLiteral("C"));
        return;
    }
    Text2->setText(QStringLiteral("SVP = ") + Format(Methane_SVP(temperature), Result_Mask)
                   + QStringLiteral(" Bar"));
}

// The reverse of Command1_Click, with its own pair of boxes; neither handler touches the other's
// fields.
void Methane_SVP_Form::Command2_Click()
{
    const double pressure = Val(Text3->text());
    // Exclusive as well: 0.35 and 4 are refused, 0.36 and 3.99 accepted. The limit lies below the
    // 4.5 bar top of the picture's scale.
    if (!(pressure > 0.35 && pressure < 4)) {
        Text4->setText(QStringLiteral("Enter values between 0.35 and 4.0 Bar"));
        return;
    }
    Text4->setText(QStringLiteral("Temp = ") + Format(Methane_Sat_Temp(pressure), Result_Mask)
                   + Degree + QStringLiteral("C"));
}
