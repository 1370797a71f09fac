#include "Window_Frame.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const char *const Pending_Outer = "lngsimOuterPosition";

// The frame of the decorated windows seen so far (all alike under one window
// manager); empty until one has shown.
QMargins &Learnt()
{
    static QMargins margins;
    return margins;
}

// The offscreen and minimal platforms have no window manager: a window's
// frame is what the platform reports, and Qt places it by that frame itself.
bool Window_Manager()
{
    static const bool present = QGuiApplication::platformName() != QLatin1String("offscreen")
                                && QGuiApplication::platformName() != QLatin1String("minimal");
    return present;
}

QMargins Platform_Frame(const QWidget *w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

// A window the window manager places (and may place its own way).
bool Managed(const QWidget *w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
           && type != Qt::Desktop && !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

// A managed window that the window manager frames.
bool Decorated(const QWidget *w)
{
    return Managed(w) && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame the window manager gave w, when it shows and has one.
QMargins Own_Frame(const QWidget *w)
{
    if (!w->isVisible())
        return {};
    return Platform_Frame(w);
}

// A maximised or full-screen window loses borders: it teaches nothing.
void Learn_From(const QWidget *w)
{
    if (!Decorated(w) || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins m = Own_Frame(w);
    if (!m.isNull() && m.top() >= 0 && m.left() >= 0)
        Learnt() = m;
}

QMargins Known_Frame()
{
    if (Learnt().isNull()) {
        for (const QWidget *w : QApplication::topLevelWidgets())
            Learn_From(w);
    }
    return Learnt();
}

// Once a window placed while not framed shows, and the window manager has
// framed it, its frame goes where it was meant to be.
class Frame_Corrector : public QObject
{
public:
    static Frame_Corrector &Instance()
    {
        static auto *corrector = new Frame_Corrector(qApp);
        return *corrector;
    }

    // Places w by its frame once framed: now when it shows, else once it does.
    void Watch(QWidget *w)
    {
        w->removeEventFilter(this);
        if (w->isVisible())
            Correct_When_Framed(w, 0);
        else
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            auto *w = static_cast<QWidget *>(o);
            w->removeEventFilter(this);
            Correct_When_Framed(w, 0);
        }
        return false;
    }

private:
    using QObject::QObject;

    static void Correct_When_Framed(QWidget *w, int attempt)
    {
        QPointer<QWidget> window(w);
        QTimer::singleShot(25, qApp, [window, attempt] {
            if (!window || !window->property(Pending_Outer).isValid() || !window->isVisible())
                return;
            // A decorated window waits for its frame; any managed window
            // gives the manager a moment to place it.
            const bool waiting = Decorated(window) ? Own_Frame(window).isNull() && attempt < 20
                                                   : attempt < 4;
            if (waiting) {
                Correct_When_Framed(window, attempt + 1);
                return;
            }
            const QPoint p = window->property(Pending_Outer).toPoint();
            window->setProperty(Pending_Outer, QVariant());
            Learn_From(window);
            if (window->frameGeometry().topLeft() != p)
                window->move(p); // a framed window that shows moves by its frame
        });
    }
};

} // namespace

QMargins Frame_Margins(const QWidget *w)
{
    if (!Window_Manager())
        return w ? Platform_Frame(w) : QMargins();
    if (!Decorated(w))
        return {};
    const QMargins own = Own_Frame(w);
    if (!own.isNull()) {
        Learn_From(w);
        return own;
    }
    return Known_Frame();
}

QRect Outer_Geometry(const QWidget *w)
{
    return w->geometry().marginsAdded(Frame_Margins(w));
}

void Move_Outer(QWidget *w, const QPoint &p)
{
    if (!w)
        return;
    if (!Window_Manager()) {
        w->move(p);
        return;
    }
    const QMargins m = Frame_Margins(w);
    w->setProperty(Pending_Outer, QVariant());
    if (w->isVisible() && (!Own_Frame(w).isNull() || !Decorated(w))) {
        w->move(p);
        return;
    }
    // The client area goes inside the frame the window will get; once framed,
    // the frame is checked (a window manager may place a new window its own
    // way, and a frame not known yet may differ).
    w->setGeometry(QRect(p + QPoint(m.left(), m.top()), w->size()));
    if (Managed(w)) {
        w->setProperty(Pending_Outer, p);
        Frame_Corrector::Instance().Watch(w);
    }
}

void Resize_Outer(QWidget *w, const QSize &size)
{
    if (!w)
        return;
    const QMargins m = Frame_Margins(w);
    w->resize(std::max(0, size.width() - m.left() - m.right()),
              std::max(0, size.height() - m.top() - m.bottom()));
}
