#pragma once
// The one list of the program's windows, in the order they were created, and
// the factories through which the framework creates windows it cannot link.
//
// A library above the framework registers each of its windows by name from its
// registration function (app/main.cpp calls every one once at start-up):
//     Register_Panel("Fire_Main", [] { return new Fire_Main; });
// Load_Panel(name) then creates the window the first time it is asked for
// (running its load handler) and hands back the same window afterwards, so
// the menus, Hide_All_Panels and the overview reach every panel by name.
// Qt's own list of top-level widgets has no order; this one has.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

using Panel_Factory = std::function<QWidget *()>;

// Registers (or replaces) the factory of a window. A window with an invokable
// Load() (its load handler) has it run by Load_Panel right after the factory.
void Register_Panel(const QString &name, Panel_Factory factory);
bool Panel_Registered(const QString &name);
// Every registered name, in registration order.
QStringList Registered_Panels();

// The window of that name if it is loaded, else nullptr. Never creates.
QWidget *Panel(const QString &name);
template <class T>
T *Panel_As(const QString &name)
{
    return qobject_cast<T *>(Panel(name));
}

// The loaded window of that name, created (hidden) first when it is not yet
// loaded. nullptr when no factory is registered for the name.
QWidget *Load_Panel(const QString &name);

// Puts a window made elsewhere (the start-up window, a dialog) into the list,
// at the end; it leaves the list when it is destroyed or unloaded.
void Note_Window(QWidget *window);

// Closes a loaded window (its close handler runs) and destroys it; the next
// Load_Panel creates it afresh. A window that is not loaded: nothing happens.
void Unload_Panel(const QString &name);
void Unload_Window(QWidget *window);

// The loaded windows, earliest created first.
QList<QWidget *> Open_Windows();

// Forgets every loaded window and destroys them; factories stay (tests).
void Unload_Every_Window();
