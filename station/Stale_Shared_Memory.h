#pragma once
// The platform side of the shared-memory exchange (core/SharedMemory.h): what
// a station killed with kill -9 leaves behind. Its segment and the segment's
// lock stay, since no one detaches from them; a station starting again with
// the same key reclaims them, and the tests clean up after the stations they
// end.
#include <QString>

// Removes the segment of key and its lock when no live process attaches the
// segment (a lock without a segment too); true when there was something to
// remove.
bool Remove_Stale_Shared_Memory(const QString &key);

// How many processes attach the segment of key; -1 when there is none.
int Shared_Memory_Attached(const QString &key);
