#pragma once
// The drawing kit of the combustion control diagrams (Controllers_combustion,
// Controller_Stbd) and of their symbol key (Key_form): signal-flow drawings
// of captions, wires with arrowheads, boxed transmitters and converters, and
// the controller glyphs, all as controls in design twips inside a window's
// stretch container, so that a resize rescales the drawing with its layout
// slot. Measured values are written in purple, set points in blue.
#include "Companion_Window.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class Line;
class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// A controller symbol: the PID glyphs (a percent, an integral and a delta
// sign side by side), a high selector ">", a low selector "<", a minimum
// limiter ("<" with a bar), a summer (sigma) and a square-root extractor,
// each in its box.
class Diagram_Glyph : public QWidget
{
    Q_OBJECT
public:
    enum Kind { PID, High_Select, Low_Select, Minimum, Summer, Square_Root };
    Diagram_Glyph(Kind kind, QWidget *parent = nullptr);
    Kind Glyph() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind m_kind;
};

class Combustion_Diagram : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr int32_t Measured = 0xC000C0;  // purple
    static constexpr int32_t Set_Point = 0xC00000; // blue
    static constexpr int32_t Block_Fill = 0xE6FFFF; // RGB(255, 255, 230)

    Combustion_Diagram(const QString &name, const QString &caption, double designWidth,
                       double designHeight);

protected:
    // ---- The drawing, in design twips ---------------------------------------------------
    enum Align { Left_Aligned, Centred, Right_Aligned };
    // A caption, element of "Label"; colour its text colour.
    QLabel *Text(const QString &text, double l, double t, double w, double h = 255,
                 int32_t colour = 0, double points = 8, bool bold = false,
                 Align align = Centred);
    // A boxed caption ("PT", "I/E", "f(t)" ...), element of "Block_label".
    QLabel *Block(const QString &text, double l, double t, double w = 540, double h = 330,
                  double points = 8);
    // A wire, element of "Wire_line"; through the points (x, y pairs).
    void Wire(std::initializer_list<double> points);
    // The arrow picture pointing right (to x, y) or down (to x, y), element
    // of "Arrow_image".
    void Arrow_Right(double x, double y);
    void Arrow_Down(double x, double y);
    // A wire with the arrowhead at its end (the last leg horizontal or vertical).
    void Signal(std::initializer_list<double> points);
    // A controller glyph, element of "Glyph".
    Diagram_Glyph *Glyph(Diagram_Glyph::Kind kind, double l, double t, double w = 900,
                         double h = 420);
    // The dashed frame of a controller block, clear inside, element of
    // "Block_shape".
    Shape *Frame(double l, double t, double w, double h);
    // "      Under Development" in white on red.
    QLabel *Notice(double l, double t, double w = 2700, double h = 315);
    // A caption-less button over a part of the drawing.
    QPushButton *Hot_Spot(const QString &name, double l, double t, double w, double h);
    // "Key": shows Key_form and brings it to the front.
    QPushButton *Key_Button(double l, double t);
    // A value text box of the live drawing, its text in colour (0 black).
    QLineEdit *Value_Text_Box(const QString &name, double l, double t, double w = 900,
                              int32_t colour = 0);

    // Brings the window of that name to the front if it is loaded and
    // shows; a hidden or unloaded one stays as it is.
    static void Bring_To_Front(const QString &name);
    // Loads the window if need be, shows it and brings it to the front.
    static void Show_In_Front(const QString &name);

private:
    int m_label = 1, m_block = 1, m_wire = 1, m_arrow = 1, m_glyph = 1, m_frame = 1;
};
