/*
 * Builds the pieces the permissive panels are drawn from: a lamp with its caption, a group box and
 * a heading. Only the lamp's pointer is returned, as its caption is not handed back to the caller.
 */
#include "Permissive_Lamps.h"

#include "Controls.h"
#include "Mimic_Panel.h"

#include <QLabel>

namespace {
constexpr double Lamp_Size = 240;
constexpr double Caption_Height = 300;
constexpr double Caption_Points = 8;
} // namespace

Shape *Permissive_Lamp(QWidget *parent, const QString &name, int index,
                       const QString &captionName, int captionIndex, const QString &caption,
                       double left, double top, double captionWidth)
{
    // Starts red, so a condition reads as not met until the panel's first refresh colours it.
    Shape *lamp = Drawing_Shape(parent, name, index, Shape::Circle, Permissive_Red, left, top,
                                Lamp_Size, Lamp_Size);
    // The caption is taller than the lamp, so it is raised by half the difference to share its
    // centre line: a lamp at (450, 1550) gets its caption at (810, 1520).
    QLabel *label = Drawing_Label(parent, captionName, captionIndex, caption,
                                  left + Lamp_Size + 120, top - (Caption_Height - Lamp_Size) / 2,
                                  captionWidth, Caption_Height, Caption_Points);
    Set_BackColor(label, Light_Yellow);
    return lamp;
}

Shape *Permissive_Box(QWidget *parent, const QString &name, double left, double top,
                      double width, double height)
{
    return Drawing_Shape(parent, name, -1, Shape::Rectangle, Light_Yellow, left, top, width,
                         height);
}

QLabel *Permissive_Heading(QWidget *parent, const QString &name, int index,
                           const QString &text, double left, double top, double width,
                           double points)
{
    QLabel *heading = Drawing_Label(parent, name, index, text, left, top, width, 360, points,
                                    true);
    Set_BackColor(heading, Light_Yellow);
    return heading;
}
