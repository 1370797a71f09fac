#pragma once
// Where the system's Windows folders live on this machine.
//
//   c:\Morvast\            -> station folder   (--station-dir)  the three station files
//   installation folder    -> install folder   (--install-dir)  text\, Logs\, Sounds\, Plots\, snapshots
//   mapped network drive   -> network folder   (--network-dir)  shared logs and snapshots in group operation
//   model library          -> --model-library  the plant model shared library
//
// Defaults come from the checkout's data/ folder, so the program runs with no
// option at all. Names are matched without regard to case, as on Windows:
// installFile("text\\VirtualvalveText.dat") finds text/VirtualValveText.dat.
#include <QString>
#include <QStringList>

namespace Paths {

struct Folders {
    QString stationDir;
    QString installDir;
    QString networkDir;
    QString modelLibrary;
};

// Reads the options above from the command line (either "--opt=value" or
// "--opt value"); unknown arguments are left alone (the station switches
// /NETWORKED and /NOLNG are read elsewhere from the whole command line).
void Configure(const QStringList &arguments);

// The arguments after the program name, less the folder options above and
// their values: what the station switches are looked for in, so that a folder
// whose name happens to hold "/nolng" changes nothing.
QStringList Station_Arguments(const QStringList &arguments);
void Set_Folders(const Folders &folders);
const Folders &Current();

// The shipped defaults.
QString Default_Data_Dir();

// Resolves a relative Windows-style path ("text\\CONSTANTS.txt",
// "Logs/Alarm_Log.txt") below base, matching each component without regard to
// case. Components that do not exist yet keep the spelling given, so the result
// can also name a file about to be created.
QString Resolve(const QString &base, const QString &relative);

QString Station_File(const QString &name);   // in the station folder
QString Install_File(const QString &relative); // below the installation folder
QString Network_File(const QString &relative); // below the network folder

} // namespace Paths
