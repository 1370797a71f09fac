#pragma once
// "/WINDOW:name" on the command line: after Accept, the window of that name
// (its registry name, in any case) is opened as a menu opens a panel, its
// refresh running. The switch may be given more than once, on any station,
// one window each. A name that no window has is said in one box, with the
// names that the switch opens.
#include <QString>
#include <QStringList>

// The names given with the switch, in their order: the text after
// "/WINDOW:" of each station argument that begins with it (any case).
QStringList Window_Switch_Names(const QStringList &stationArguments);

// Opens each named window; the names no window has are said in one box
// (title "Command Line") that lists the names of every window. The windows
// opened, by their registry names.
QStringList Open_Windows_By_Name(const QStringList &names);
