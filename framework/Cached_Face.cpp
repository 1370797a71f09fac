#include "Cached_Face.h"

#include <QPainter>
#include <QWidget>

namespace {
quint64 g_faces_drawn = 0;
}

const QPixmap &Cached_Face::Of(const QWidget *w, const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = w->devicePixelRatioF();
    const QSize pixels = (QSizeF(w->size()) * ratio).toSize();
    if (m_face.isNull() || m_face.size() != pixels || m_face.devicePixelRatio() != ratio
        || m_font != w->font()) {
        m_face = QPixmap(pixels);
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        m_font = w->font();
        QPainter p(&m_face);
        // As a painter on the widget itself begins.
        p.setFont(m_font);
        p.setPen(w->palette().windowText().color());
        draw(p);
        ++g_faces_drawn;
    }
    return m_face;
}

void Cached_Face::Draw(QPainter &p, const QWidget *w, const std::function<void(QPainter &)> &draw)
{
    const QPixmap &face = Of(w, draw);
    if (!face.isNull())
        p.drawPixmap(0, 0, face);
}

quint64 Cached_Face::Drawn_Count() { return g_faces_drawn; }
