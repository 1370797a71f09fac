#pragma once
// A port offset for a classroom of station processes on loopback, free of
// every other classroom the machine runs at the same time. Test programs run
// side by side (ctest --parallel); two of them picking the same offset would
// have one test's students talk to the other's host. Each offset is claimed
// by a lock file held until the test program ends (a lock left by a program
// that died is taken over), and every port of the classroom must be free.
// Callers keep their offsets so that every port stays below 32768: above it
// lie the ports the system gives outgoing connections (32768..60999 here), and
// one of the machine's other connections may take a station's listening port
// between the check here and the station's start.
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QTcpServer>

inline int Free_Classroom_Port_Offset(int first, int count, int spacing, int stride)
{
    for (int k = 0; k < count; ++k) {
        const int offset = first + ((QCoreApplication::applicationPid() + stride * k) % count) * spacing;
        auto *lock = new QLockFile(
            QDir::temp().filePath(QStringLiteral("lngsim-classroom-%1.lock").arg(offset)));
        lock->setStaleLockTime(0); // stale only when its program has ended
        if (!lock->tryLock(0)) {
            delete lock;
            continue;
        }
        bool free = true;
        for (int port = 2000; free && port <= 2129; ++port) {
            if (port > 2005 && port < 2100)
                continue;
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, quint16(port + offset));
        }
        if (free)
            return offset; // the lock stays held for the rest of the program
        delete lock;
    }
    return first;
}
