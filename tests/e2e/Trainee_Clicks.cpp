#include "Trainee_Clicks.h"

#include "Program_Fixture.h"
#include "X_Server.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "PanelRegistry.h"

#include <QWidget>

namespace Trainee {

QPoint Middle(const QWidget *w)
{
    return w ? w->mapToGlobal(w->rect().center()) : QPoint(-1, -1);
}

QPoint Menu_Entry(int16_t entry)
{
    auto *menu = qobject_cast<Navigation_Menu *>(Panel(QStringLiteral("Menus_form")));
    return Middle(menu ? menu->Entry(entry) : nullptr);
}

QPoint Bar_Item(int16_t item)
{
    auto *bar = qobject_cast<Menus_Instructor *>(Panel(QStringLiteral("Menus_Instructor")));
    return Middle(bar ? bar->Item_Label(item) : nullptr);
}

QPoint Panel_Button(const char *panel, const char *button)
{
    QWidget *w = Panel(QString::fromLatin1(panel));
    QWidget *b = w ? Control<QWidget>(w, QString::fromLatin1(button)) : nullptr;
    // Where the panel stands once the server shows it and it stands still
    // (a busy window manager maps a panel chosen a moment ago late), and
    // once its refresh shows the button.
    if (w)
        X_Server::Settled(w);
    Running_Program::Wait_Until([&] { return b && b->isVisible(); }, 10000);
    return Middle(b);
}

void Click_Entry(int16_t entry)
{
    X_Server::Click(Menu_Entry(entry));
}

void Click_Bar_Item(int16_t item)
{
    X_Server::Click(Bar_Item(item));
}

void Click_Button(const char *panel, const char *button)
{
    X_Server::Click(Panel_Button(panel, button));
}

void Entry_Then_Button(int16_t entry, const char *panel, const char *button)
{
    Click_Entry(entry);
    X_Server::Settle();
    Click_Button(panel, button);
}

} // namespace Trainee
