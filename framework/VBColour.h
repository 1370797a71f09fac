#pragma once
// &HBBGGRR colours as QColor, for the window side. The values with the top bit
// set (&H800000xx) are the system's palette colours and map to the palette.
#include "VB.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

inline QColor To_QColor(int32_t colour)
{
    if (colour < 0) {
        const QPalette p = QApplication::palette();
        switch (colour & 0xFF) {
        case 0x05: return p.color(QPalette::Base);       // window background
        case 0x08: return p.color(QPalette::Text);       // window text
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x12: return p.color(QPalette::ButtonText);
        default: return p.color(QPalette::Button);       // &H8000000F button face
        }
    }
    return QColor(Red_Of(colour), Green_Of(colour), Blue_Of(colour));
}

inline int32_t From_QColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }
