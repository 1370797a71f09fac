#pragma once
// "/WINDOW:name" on the command line: after Accept, the window of that name
// (its registry name, in any case) is opened as a menu opens a panel, its
// refresh running. The switch may be given more than once, on any station,
// one window each. A name that no window has, or the name of a window that
// no user works (the host window's backdrop, the sound engine's hidden
// window, the progress of a snapshot restore), is said in one box, with the
// names that the switch opens.
#include <QString>
#include <QStringList>

// The names given with the switch, in their order: the text after
// "/WINDOW:" of each station argument that begins with it (any case).
QStringList Window_Switch_Names(const QStringList &stationArguments);

// The registry names of the windows the switch opens: every registered
// window but those no user works.
QStringList Window_Switch_Windows();

// Opens each named window; the names the switch does not open are said in
// one box (title "Command Line") that lists the names it opens. The windows
// opened, by their registry names.
QStringList Open_Windows_By_Name(const QStringList &names);
