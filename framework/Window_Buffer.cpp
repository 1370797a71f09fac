#include "Window_Buffer.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef LNGSIM_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

#ifdef LNGSIM_HAVE_XCB
// The X server's connection on the xcb platform, else none (the offscreen
// platform may offer the same interface, without a connection).
xcb_connection_t *X_Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// The memory of the buffers given back goes back to the system once the
// event in hand is done (the allocator keeps freed memory otherwise, and a
// buffer of the offscreen platform is plain memory).
void Return_Freed_Memory_Soon()
{
#ifdef __GLIBC__
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

// The buffer is shrunk to one pixel: the window's next painting finds it
// smaller than the window and makes it whole again, painting every control.
void Release_Buffer(QWidget *w)
{
    if (QBackingStore *store = w->backingStore(); store && store->size() != QSize(1, 1)) {
        store->resize(QSize(1, 1));
        Return_Freed_Memory_Soon();
    }
}

class Window_Buffers : public QObject, public QAbstractNativeEventFilter
{
public:
    static Window_Buffers &Instance()
    {
        static auto *buffers = new Window_Buffers(qApp);
        return *buffers;
    }

    bool Covered(const QWidget *w) const { return m_covered.contains(w); }

    void Watch(QWidget *w)
    {
        w->removeEventFilter(this);
        w->installEventFilter(this);
        if (!m_watched.contains(w)) {
            m_watched.insert(w);
            connect(w, &QObject::destroyed, this, [this, w] {
                m_watched.remove(w);
                m_covered.remove(w);
            });
        }
        if (w->isVisible())
            Seen_To(w);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o->isWindowType()) {
            auto *window = static_cast<QWindow *>(o);
            QWidget *w = m_byWindow.value(window);
            if (!w)
                return false;
            switch (e->type()) {
            case QEvent::Expose:
                // Drawn on an exposure while covered whole (the platform may
                // expose a window on showing after the server found it
                // covered): the buffer goes back once drawn.
                if (m_covered.contains(w))
                    m_release.start();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
            case QEvent::FocusIn:
                // What the user reaches is in sight: never left unpainted.
                Uncover(w);
                break;
            default:
                break;
            }
            return false;
        }
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow())
            return false;
        switch (e->type()) {
        case QEvent::UpdateRequest:
            // Painting waits while the window is covered whole.
            return m_covered.contains(w);
        case QEvent::Hide:
            // Hidden, not minimised (a minimised window still counts as shown).
            if (!w->isVisible()) {
                Uncover(w);
                Release_Buffer(w);
            }
            break;
        case QEvent::Show:
        case QEvent::WinIdChange:
            Seen_To(w);
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#ifdef LNGSIM_HAVE_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if ((e->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto *v = reinterpret_cast<const xcb_visibility_notify_event_t *>(e);
        QWidget *w = m_byNativeId.value(v->window);
        if (!w || !w->isVisible() || w->winId() != WId(v->window))
            return false;
        if (v->state == XCB_VISIBILITY_FULLY_OBSCURED) {
            m_covered.insert(w);
            Release_Buffer(w);
        } else {
            Uncover(w);
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    explicit Window_Buffers(QObject *parent)
        : QObject(parent)
    {
#ifdef LNGSIM_HAVE_XCB
        if (X_Connection())
            qApp->installNativeEventFilter(this);
#endif
        m_release.setSingleShot(true);
        m_release.setInterval(0);
        connect(&m_release, &QTimer::timeout, this, [this] {
            for (const QWidget *w : std::as_const(m_covered))
                Release_Buffer(const_cast<QWidget *>(w));
        });
    }

    // Painting goes on, drawn whole. The request held while covered is sent
    // again: the widget's painter sends one request at a time and waits for
    // it, so one held back would hold back every later one.
    void Uncover(QWidget *w)
    {
        if (!m_covered.remove(w))
            return;
        w->update();
        QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    // A window that shows: its platform window is watched, and the X server
    // is asked to say when it is covered whole.
    void Seen_To(QWidget *w)
    {
        if (QWindow *handle = w->windowHandle(); handle && m_byWindow.value(handle) != w) {
            m_byWindow.insert(handle, w);
            handle->installEventFilter(this);
            connect(handle, &QObject::destroyed, this,
                    [this, handle] { m_byWindow.remove(handle); });
        }
#ifdef LNGSIM_HAVE_XCB
        xcb_connection_t *c = X_Connection();
        if (!c || !w->testAttribute(Qt::WA_WState_Created))
            return;
        const auto id = xcb_window_t(w->winId());
        if (m_byNativeId.value(id) == w)
            return;
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
        if (!a)
            return;
        const uint32_t mask = a->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(a);
        xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        m_byNativeId.insert(id, w);
#endif
    }

    QSet<const QWidget *> m_watched;
    QSet<const QWidget *> m_covered;
    QHash<const QWindow *, QPointer<QWidget>> m_byWindow;
    QHash<quint32, QPointer<QWidget>> m_byNativeId;
    QTimer m_release;
};

} // namespace

void Keep_Buffer_While_Seen(QWidget *w)
{
    if (w && w->isWindow())
        Window_Buffers::Instance().Watch(w);
}

bool Painting_Waits(const QWidget *w)
{
    return w && Window_Buffers::Instance().Covered(w);
}
