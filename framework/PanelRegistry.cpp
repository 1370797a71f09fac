#include "PanelRegistry.h"

#include "Companion_Window.h"
#include "Window_Buffer.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector>

namespace {

struct Factory_Entry {
    QString name;
    Panel_Factory make;
};

QVector<Factory_Entry> &Factories()
{
    static QVector<Factory_Entry> list;
    return list;
}

// Loaded windows in creation order. QPointer drops a window that someone
// deleted behind the registry's back.
QList<QPointer<QWidget>> &Loaded()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void Prune()
{
    Loaded().removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
}

const Factory_Entry *Find_Factory(const QString &name)
{
    for (const Factory_Entry &f : Factories()) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

} // namespace

void Register_Panel(const QString &name, Panel_Factory factory)
{
    for (Factory_Entry &f : Factories()) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            f.make = std::move(factory);
            return;
        }
    }
    Factories().append({name, std::move(factory)});
}

bool Panel_Registered(const QString &name)
{
    return Find_Factory(name) != nullptr;
}

QStringList Registered_Panels()
{
    QStringList names;
    for (const Factory_Entry &f : Factories())
        names << f.name;
    return names;
}

QWidget *Panel(const QString &name)
{
    Prune();
    for (const QPointer<QWidget> &w : Loaded()) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w.data();
    }
    return nullptr;
}

QWidget *Load_Panel(const QString &name)
{
    if (QWidget *w = Panel(name))
        return w;
    const Factory_Entry *f = Find_Factory(name);
    if (!f || !f->make)
        return nullptr;
    QWidget *w = f->make();
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    Note_Window(w);
    // The load handler (an invokable Load()) runs once the window is in the
    // list, so that it can find itself and its neighbours by name.
    if (w->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(w, "Load", Qt::DirectConnection);
    return w;
}

void Note_Window(QWidget *window)
{
    if (!window)
        return;
    Prune();
    for (const QPointer<QWidget> &w : Loaded()) {
        if (w == window)
            return;
    }
    Loaded().append(QPointer<QWidget>(window));
    // Every window of the program keeps its frame inside its screen, and a
    // drawing buffer only while it can be seen.
    Keep_On_Screen_Always(window);
    Keep_Buffer_While_Seen(window);
    // Of the size the program gives it, unless it said otherwise.
    if (!Has_Window_Role(window))
        Set_Window_Role(window, Window_Role::Fixed);
    // And shows clear of the menus and the instructor bar.
    Keep_Clear_Of_Menus(window);
}

void Unload_Window(QWidget *window)
{
    if (!window)
        return;
    Loaded().removeIf([window](const QPointer<QWidget> &w) { return w == window; });
    window->close();
    window->hide();
    // Destroyed once the present event is done: the caller may be one of the
    // window's own handlers.
    window->deleteLater();
}

void Unload_Panel(const QString &name)
{
    Unload_Window(Panel(name));
}

QList<QWidget *> Open_Windows()
{
    Prune();
    QList<QWidget *> list;
    for (const QPointer<QWidget> &w : Loaded())
        list << w.data();
    return list;
}

void Unload_Every_Window()
{
    const QList<QWidget *> all = Open_Windows();
    Loaded().clear();
    for (QWidget *w : all) {
        w->hide();
        delete w;
    }
}
