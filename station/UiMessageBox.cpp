#include "UiMessageBox.h"

#include "Companion_Window.h"
#include "MessageBox.h"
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

} // namespace

void Install_Ui_Message_Box()
{
    Set_Message_Handler([](const QString &text, const QString &title, MsgButtons buttons,
                           MsgIcon icon) {
        // An untitled box carries the program's name, as the system's boxes do.
        const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
        QMessageBox box(qtIcon(icon), caption, text, standardButtons(buttons),
                        QApplication::activeWindow());
        // It stands until it is answered, whatever the window manager does:
        // on every desktop, of its size, its state given back at once.
        Set_Window_Role(&box, Window_Role::Fixed);
        Keep_On_Screen_Always(&box);
        // Its buttons never under the menus or the bar, which stand above it.
        Keep_Clear_Of_Menus(&box);
        return result(box.exec());
    });
}
