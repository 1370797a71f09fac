#pragma once
// Twips on this screen: 1440 a logical inch at the screen's logical DPI.
#include "VB.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

inline double Logical_Dpi()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

inline int Twips_To_Px(double twips) { return Twips_To_Pixels(twips, Logical_Dpi()); }
inline double Px_To_Twips(double pixels) { return Pixels_To_Twips(pixels, Logical_Dpi()); }

inline QRect Twips_To_Rect(double left, double top, double width, double height)
{
    return QRect(Twips_To_Px(left), Twips_To_Px(top), Twips_To_Px(width), Twips_To_Px(height));
}
