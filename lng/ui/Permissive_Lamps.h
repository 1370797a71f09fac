#pragma once
// What the two permissive panels share: a lamp (a small circle) with its
// caption beside it on a light-yellow group box, and its colour.
#include <QString>

#include <cstdint>

class QLabel;
class QWidget;
class Shape;

constexpr int32_t Light_Yellow = 0xE0FFFF; // the group boxes and the captions on them
constexpr int32_t Permissive_Green = 0x00FF00;
constexpr int32_t Permissive_Red = 0x0000FF;

// Green while the condition holds, red while it does not.
constexpr int32_t Permissive_Colour(int16_t flag)
{
    return flag != 0 ? Permissive_Green : Permissive_Red;
}

// The lamp name(index) at (left, top) and the label captionName(captionIndex)
// to its right, captionWidth wide, on light yellow, so that the load's
// Apply_Back_Colour leaves it on its box.
Shape *Permissive_Lamp(QWidget *parent, const QString &name, int index,
                       const QString &captionName, int captionIndex, const QString &caption,
                       double left, double top, double captionWidth);

// A light-yellow group box, and a bold heading on it.
Shape *Permissive_Box(QWidget *parent, const QString &name, double left, double top,
                      double width, double height);
QLabel *Permissive_Heading(QWidget *parent, const QString &name, int index,
                           const QString &text, double left, double top, double width,
                           double points = 10);
