#include "UiMessageBox.h"

#include "Companion_Window.h"
#include "MessageBox.h"
#include "PanelRegistry.h"
#include "Window_Frame.h"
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

// A window the trainee works in: not the backdrop, a menu, the bar or the
// strip, which stand the whole exercise (a box over the bar's middle would
// cover the bar).
bool Worked_In(const QWidget *w)
{
    return w && w->isVisible() && !w->isMinimized()
           && (!Has_Window_Role(w) || Window_Role_Of(w) == Window_Role::Fixed
               || Window_Role_Of(w) == Window_Role::Sizable);
}

// The window a box belongs to, over whose middle it stands: the one with the
// keyboard, else (none has it yet: the start-up window just shown, before
// the window manager has given it the keyboard; or one that stands the
// whole exercise has it) the newest window of the station that shows and
// that the trainee works in. Without one the box stands in the middle of
// the screen's room.
QWidget *Owner_Of_Box()
{
    if (QWidget *active = QApplication::activeWindow(); Worked_In(active))
        return active;
    const QList<QWidget *> open = Open_Windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (Worked_In(*it))
            return *it;
    }
    return nullptr;
}

// Puts the box over the middle of its owner's frame, inside the room of the
// owner's screen, before it shows. (The on-screen rule, which sees a box
// before Qt's own centring does, would otherwise take its first place, the
// screen's corner, for the place it was given.)
void Over_The_Middle_Of(QMessageBox &box, const QWidget *owner)
{
    box.adjustSize();
    const QMargins m = Frame_Margins(&box);
    const QSize size = box.size().grownBy(m);
    const QRect room = owner ? Room_For(owner) : Room_For(&box);
    const QPoint middle = owner ? Outer_Geometry(owner).center() : room.center();
    const QRect at(middle - QPoint(size.width() / 2, size.height() / 2), size);
    // Where Qt itself would put it, as the window system maps it: a box the
    // window manager moves as it shows goes back as every window does.
    box.move((room.isEmpty() ? at.topLeft() : Kept_Inside(at, room).topLeft())
             + QPoint(m.left(), m.top()));
}

} // namespace

void Install_Ui_Message_Box()
{
    Set_Message_Handler([](const QString &text, const QString &title, MsgButtons buttons,
                           MsgIcon icon) {
        // An untitled box carries the program's name, as the system's boxes do.
        const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
        QWidget *owner = Owner_Of_Box();
        QMessageBox box(qtIcon(icon), caption, text, standardButtons(buttons), owner);
        // It stands until it is answered, whatever the window manager does:
        // on every desktop, of its size, its state given back at once.
        Set_Window_Role(&box, Window_Role::Fixed);
        Keep_On_Screen_Always(&box);
        // Its buttons never under the menus or the bar, which stand above it.
        Keep_Clear_Of_Menus(&box);
        Over_The_Middle_Of(box, owner);
        return result(box.exec());
    });
}
