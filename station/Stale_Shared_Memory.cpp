#include "Stale_Shared_Memory.h"

#include <QFile>
#include <QSharedMemory>
#include <QSystemSemaphore>

#if defined(Q_OS_UNIX) && !defined(QT_POSIX_IPC)
#include <sys/ipc.h>
#include <sys/shm.h>
#define LNGSIM_SYSV_SEGMENTS 1
#endif

namespace {

// The file after which Qt names the lock of a segment (a System V semaphore):
// the segment's own file with "qipc_systemsem_" in place of its prefix.
QString Lock_File(const QString &key)
{
    QString file = QSharedMemory(key).nativeKey();
    file.replace(QStringLiteral("qipc_sharedmemory_"), QStringLiteral("qipc_systemsem_"));
    return file;
}

#ifdef LNGSIM_SYSV_SEGMENTS
// Qt keeps a segment as System V shared memory whose key is ftok of its
// native key's file with the project letter 'Q'.
int Segment_Id(const QString &key)
{
    const QString file = QSharedMemory(key).nativeKey();
    if (file.isEmpty() || !QFile::exists(file))
        return -1;
    const key_t ipcKey = ::ftok(QFile::encodeName(file).constData(), 'Q');
    return ipcKey == key_t(-1) ? -1 : ::shmget(ipcKey, 0, 0);
}
#endif

} // namespace

int Shared_Memory_Attached(const QString &key)
{
#ifdef LNGSIM_SYSV_SEGMENTS
    const int id = Segment_Id(key);
    shmid_ds status{};
    if (id < 0 || ::shmctl(id, IPC_STAT, &status) != 0)
        return -1;
    return int(status.shm_nattch);
#else
    // Elsewhere a segment goes with its last process.
    QSharedMemory probe(key);
    return probe.attach(QSharedMemory::ReadOnly) ? 1 : -1;
#endif
}

bool Remove_Stale_Shared_Memory(const QString &key)
{
    if (key.isEmpty())
        return false;
    const int attached = Shared_Memory_Attached(key);
    if (attached > 0)
        return false;
    bool removed = false;
    if (attached == 0) {
        // Attaching and leaving as the last one removes the segment.
        QSharedMemory stale(key);
        if (stale.attach(QSharedMemory::ReadOnly))
            removed = stale.detach();
    }
    // The lock, when its file shows it was left too: a semaphore taken over
    // in Create mode is removed with its taker.
    if (QFile::exists(Lock_File(key))) {
        QSystemSemaphore lock(key, 1, QSystemSemaphore::Create);
        removed = true;
    }
    return removed;
}
