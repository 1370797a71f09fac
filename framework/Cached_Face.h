#pragma once
// The fixed part of a gauge, meter or dial (bezel, scale, ticks, figures,
// frame), drawn once into a pixmap at the control's size, pixel ratio and
// font, and laid down again at each paint; the control then draws only what
// moves (its pointer, bar or figure) over it. A moving plant repaints every
// gauge every refresh, so the face's gradients, arcs and texts are drawn
// once, not at every refresh.
//
// The control drops the face (Invalidate) when anything drawn on it changes
// (a legend, units, a scale mark, a band); a new size, pixel ratio or font is
// noticed here.
#include <QFont>
#include <QPixmap>

#include <functional>

class QPainter;
class QWidget;

class Cached_Face
{
public:
    // The face of w as it stands: draw paints it, onto a transparent pixmap
    // with w's font and text colour, when none is held or w's size, pixel
    // ratio or font is not the one it was drawn at.
    const QPixmap &Of(const QWidget *w, const std::function<void(QPainter &)> &draw);
    // Lays the face down at w's top left.
    void Draw(QPainter &p, const QWidget *w, const std::function<void(QPainter &)> &draw);
    void Invalidate() { m_face = QPixmap(); }

    // Faces drawn since the program started, by every control (tests).
    static quint64 Drawn_Count();

private:
    QPixmap m_face;
    QFont m_font;
};
