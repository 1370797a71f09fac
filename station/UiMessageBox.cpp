#include "UiMessageBox.h"

#include "Companion_Window.h"
#include "MessageBox.h"
#include "PanelRegistry.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MsgResult result(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::OK;
    }
}

// The window a box belongs to, over whose middle it stands: the one with the
// keyboard, else (none has it yet: the start-up window just shown, before
// the window manager has given it the keyboard) the newest window of the
// station that shows and that the trainee works in, not the backdrop, a
// menu or the bar. Without one the box stands in the middle of the screen.
QWidget *Owner_Of_Box()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QList<QWidget *> open = Open_Windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QWidget *w = *it;
        if (w->isVisible() && !w->isMinimized()
            && (!Has_Window_Role(w) || Window_Role_Of(w) == Window_Role::Fixed
                || Window_Role_Of(w) == Window_Role::Sizable))
            return w;
    }
    return nullptr;
}

} // namespace

void Install_Ui_Message_Box()
{
    Set_Message_Handler([](const QString &text, const QString &title, MsgButtons buttons,
                           MsgIcon icon) {
        // An untitled box carries the program's name, as the system's boxes do.
        const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
        QMessageBox box(qtIcon(icon), caption, text, standardButtons(buttons),
                        Owner_Of_Box());
        // It stands until it is answered, whatever the window manager does:
        // on every desktop, of its size, its state given back at once.
        Set_Window_Role(&box, Window_Role::Fixed);
        Keep_On_Screen_Always(&box);
        // Its buttons never under the menus or the bar, which stand above it.
        Keep_Clear_Of_Menus(&box);
        return result(box.exec());
    });
}
