#pragma once
// A shared-memory segment and its lock as a station killed with kill -9
// leaves them: the segment (of the given size) attached by no one, the lock
// free; made the way Qt names them (System V, their keys from the files of
// the native key, station/Stale_Shared_Memory.cpp).
#include <QFile>
#include <QSharedMemory>
#include <QString>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

// False when the segment or the lock could not be made (one of the key is
// already there).
inline bool Leave_Stale_Segment(const QString &key, size_t size)
{
    const QString segmentFile = QSharedMemory(key).nativeKey();
    QString lockFile = segmentFile;
    lockFile.replace(QStringLiteral("qipc_sharedmemory_"), QStringLiteral("qipc_systemsem_"));
    for (const QString &f : {segmentFile, lockFile}) {
        QFile file(f);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    const key_t segmentKey = ::ftok(QFile::encodeName(segmentFile).constData(), 'Q');
    if (::shmget(segmentKey, size, IPC_CREAT | IPC_EXCL | 0600) < 0)
        return false;
    const key_t lockKey = ::ftok(QFile::encodeName(lockFile).constData(), 'Q');
    const int lock = ::semget(lockKey, 1, IPC_CREAT | IPC_EXCL | 0600);
    return lock >= 0 && ::semctl(lock, 0, SETVAL, 1) == 0;
}

// The file of the lock of key's segment.
inline QString Lock_File_Of(const QString &key)
{
    QString file = QSharedMemory(key).nativeKey();
    file.replace(QStringLiteral("qipc_sharedmemory_"), QStringLiteral("qipc_systemsem_"));
    return file;
}
