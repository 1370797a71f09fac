#pragma once
// Whether two host names given in the station's files name one machine: a
// name is looked up (the system's resolver: hosts file, DNS) to its
// addresses, so that "localhost" and "127.0.0.1" are one server.
//
// The look-up runs beside the caller and is waited for at most waitMs (it
// happens while the station files are read at start-up, on the GUI thread):
// a resolver that has not answered by then leaves the names compared as they
// are written, and its look-up ends on its own.
#include <QString>

constexpr int Host_Lookup_Wait_Ms = 2000;

// The same name (letter case aside), or names that share an address; both
// looked up at once, within waitMs together.
bool Same_Host(const QString &a, const QString &b, int waitMs = Host_Lookup_Wait_Ms);

// Has the console cards' addresses in Steam.ini compared by Same_Host.
void Install_Host_Lookup();
