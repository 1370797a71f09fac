#include "Cached_Face.h"

#include <QPainter>
#include <QWidget>

#include <QHash>

namespace {

quint64 g_faces_drawn = 0;

// Enough for every look of every panel at two window sizes; beyond it (a
// window resized many times, a plant with many valve positions) the
// pictures are drawn again. Held to a count and to a size in bytes: a
// command button's picture is many times a valve's.
constexpr int Shared_Limit = 2048;
constexpr qint64 Shared_Bytes_Limit = qint64(24) << 20;
qint64 g_shared_bytes = 0;

QHash<QByteArray, QPixmap> &Shared()
{
    static QHash<QByteArray, QPixmap> pictures;
    return pictures;
}

void Begin_As_Widget(QPainter &p, const QWidget *w)
{
    // As a painter on the widget itself begins.
    p.setFont(w->font());
    p.setPen(w->palette().windowText().color());
}

} // namespace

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
        Begin_As_Widget(p, w);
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

void Draw_Shared_Picture(QPainter &p, const QWidget *w, const QByteArray &look,
                         const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = w->devicePixelRatioF();
    const QSize pixels = (QSizeF(w->size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    const QByteArray key = look + Look_Of("@", pixels.width(), pixels.height(), ratio);
    auto &shared = Shared();
    auto hit = shared.constFind(key);
    if (hit == shared.constEnd()) {
        const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
        if (shared.size() >= Shared_Limit || g_shared_bytes + bytes > Shared_Bytes_Limit) {
            shared.clear();
            g_shared_bytes = 0;
        }
        g_shared_bytes += bytes;
        QPixmap picture(pixels);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter q(&picture);
            Begin_As_Widget(q, w);
            draw(q);
        }
        hit = shared.insert(key, picture);
    }
    p.drawPixmap(0, 0, *hit);
}

void Forget_Shared_Pictures()
{
    Shared().clear();
    g_shared_bytes = 0;
}
