#pragma once
// Tests that build a window can leave a picture of it for a person to look
// at: set LNGSIM_SCREENSHOT_DIR to a folder and each such test saves its
// window there as <name>.png. Without the variable nothing is written.
//
// A test that takes the picture to check it (Screenshot) reads what the
// screen shows of a control there: the colour it is drawn in (Shown_Colour,
// the commonest of its place) and whether anything is drawn on it
// (Drawn_On, the pixels of another colour than that).
#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QWidget>

namespace Screenshots_Detail {

inline void Save(const QImage &picture, const QString &name)
{
    const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
    if (dir.isEmpty() || picture.isNull())
        return;
    QDir().mkpath(dir);
    picture.save(dir + "/" + name + ".png");
}

// The place of control in its window's picture, in the picture's pixels.
inline QRect Place_Of(const QImage &picture, const QWidget *window, const QWidget *control)
{
    const QRect logical(control->mapTo(window, QPoint(0, 0)), control->size());
    const qreal ratio = picture.devicePixelRatio();
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.right() + 1) * ratio) - 1,
                        qRound((logical.bottom() + 1) * ratio) - 1))
        .intersected(picture.rect());
}

} // namespace Screenshots_Detail

inline void Save_Screenshot(QWidget *window, const QString &name)
{
    if (!window || qEnvironmentVariableIsEmpty("LNGSIM_SCREENSHOT_DIR"))
        return;
    Screenshots_Detail::Save(window->grab().toImage(), name);
}

// The picture the screen shows of the window, as its widgets paint it now;
// saved as <name>.png too when LNGSIM_SCREENSHOT_DIR is set.
inline QImage Screenshot(QWidget *window, const QString &name)
{
    if (!window)
        return {};
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots_Detail::Save(picture, name);
    return picture;
}

// The picture's size in the window's own pixels.
inline QSize Logical_Size(const QImage &picture)
{
    return (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
}

// The colour the picture shows control in: the commonest colour of its
// place (an invalid colour for a control outside the picture).
inline QColor Shown_Colour(const QImage &picture, const QWidget *window, const QWidget *control)
{
    const QRect place = Screenshots_Detail::Place_Of(picture, window, control);
    QHash<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            ++counts[picture.pixel(x, y) & 0xFFFFFF];
    }
    QRgb most = 0;
    int seen = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > seen) {
            seen = it.value();
            most = it.key();
        }
    }
    return seen > 0 ? QColor(most) : QColor();
}

// The pixels of control's place in the picture that are not of colour: the
// text, marks or figures drawn over its face.
inline int Drawn_On(const QImage &picture, const QWidget *window, const QWidget *control,
                    const QColor &colour)
{
    const QRect place = Screenshots_Detail::Place_Of(picture, window, control);
    int drawn = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            drawn += (picture.pixel(x, y) & 0xFFFFFF) != (colour.rgb() & 0xFFFFFF);
    }
    return drawn;
}
