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
#include <QByteArray>
#include <QFont>
#include <QPixmap>

#include <cstring>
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

// Pictures shared by every control that shows the same look at the same
// size: a symbol whose paint is a function of its properties (its look) and
// its size alone is drawn once a look, onto a transparent pixmap with the
// control's font and text colour, and laid down wherever that look shows. A
// panel's valves, pumps and switch faces are a few looks among many
// controls; a refresh that moves them paints pictures drawn before.
void Draw_Shared_Picture(QPainter &p, const QWidget *w, const QByteArray &look,
                         const std::function<void(QPainter &)> &draw);
// Forgets every shared picture (a drawing behind some of them was replaced).
void Forget_Shared_Pictures();

// A look made of a kind's name and the values its paint reads.
template <class... T>
QByteArray Look_Of(const char *kind, const T &...values)
{
    QByteArray look(kind);
    auto add = [&look](const auto &v) {
        look.append(reinterpret_cast<const char *>(&v), sizeof v);
    };
    (add(values), ...);
    return look;
}
