#pragma once
// What a process holds, as the system reports it: its resident memory
// (VmRSS of /proc/<pid>/status) and its open descriptors (the entries of
// /proc/<pid>/fd), and, for this process, the time its main thread has run.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <time.h>

// Resident memory of process pid in megabytes (this process by default); -1
// when it cannot be read.
inline double Resident_MB_Of(qint64 pid = QCoreApplication::applicationPid())
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Descriptors process pid holds open (this process by default); -1 when they
// cannot be read.
inline int Descriptors_Of(qint64 pid = QCoreApplication::applicationPid())
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    if (!fds.exists())
        return -1;
    return int(fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

// The time the calling thread has run, in ms.
inline double Thread_Ran_Ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
