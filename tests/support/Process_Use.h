#pragma once
// What a process holds, as the system reports it: its resident memory
// (VmRSS of /proc/<pid>/status), its open descriptors (the entries of
// /proc/<pid>/fd) and what they refer to, and, for this process, the time its
// main thread has run.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <iterator>
#include <utility>

#include <time.h>
#include <unistd.h>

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

// What each descriptor process pid holds open refers to, by its number: a
// path, "socket:[inode]", "anon_inode:[eventfd]" and the like.
inline QMap<int, QString> Descriptor_Targets(qint64 pid = QCoreApplication::applicationPid())
{
    QMap<int, QString> targets;
    const QString dir = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        char target[512];
        const ssize_t n = ::readlink(QFile::encodeName(dir + name).constData(), target,
                                     sizeof target - 1);
        if (n >= 0)
            targets.insert(name.toInt(), QString::fromLocal8Bit(target, int(n)));
    }
    return targets;
}

// Where socket inode (of "socket:[inode]") stands in the TCP tables process
// pid sees: "127.0.0.1:2000 to 127.0.0.1:40022 ESTABLISHED", say; "a local
// socket", or "in no TCP table" for one that is closed but still held.
inline QString Socket_Entry(qint64 pid, const QString &inode)
{
    static const char *const states[] = {"?",          "ESTABLISHED", "SYN_SENT",  "SYN_RECV",
                                         "FIN_WAIT1",  "FIN_WAIT2",   "TIME_WAIT", "CLOSE",
                                         "CLOSE_WAIT", "LAST_ACK",    "LISTEN",    "CLOSING"};
    const auto address = [](const QByteArray &hex) {
        const QList<QByteArray> parts = hex.split(':');
        if (parts.size() != 2 || parts[0].size() != 8)
            return QString::fromLatin1(hex); // an IPv6 address, as the table gives it
        const quint32 a = parts[0].toUInt(nullptr, 16);
        return QStringLiteral("%1.%2.%3.%4:%5")
            .arg(a & 0xff)
            .arg((a >> 8) & 0xff)
            .arg((a >> 16) & 0xff)
            .arg(a >> 24)
            .arg(parts[1].toUInt(nullptr, 16));
    };
    for (const char *table : {"tcp", "tcp6"}) {
        QFile f(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QLatin1String(table)));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 10 || fields[9] != inode.toLatin1())
                continue;
            const uint state = fields[3].toUInt(nullptr, 16);
            return QStringLiteral("%1 to %2 %3")
                .arg(address(fields[1]), address(fields[2]),
                     QLatin1String(state < std::size(states) ? states[state] : "?"));
        }
    }
    QFile unix(QStringLiteral("/proc/%1/net/unix").arg(pid));
    if (unix.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : unix.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 7 && fields[6] == inode.toLatin1())
                return QStringLiteral("a local socket");
        }
    }
    return QStringLiteral("in no TCP table");
}

// The descriptors of after that are not in before, or refer to something
// else there, as "number -> target", a socket with its entry (Socket_Entry).
inline QString Descriptors_Gained(qint64 pid, const QMap<int, QString> &before,
                                     const QMap<int, QString> &after)
{
    QStringList gained;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) == it.value())
            continue;
        QString said = QStringLiteral("%1 -> %2").arg(it.key()).arg(it.value());
        if (it.value().startsWith(QLatin1String("socket:[")))
            said += QStringLiteral(" (%1)").arg(Socket_Entry(pid, it.value().mid(8).chopped(1)));
        gained << said;
    }
    return gained.join(QStringLiteral(", "));
}

// What process pid holds open, by kind, looked at once: its sockets, the
// wake-ups of its threads' event loops (an eventfd each, which a Qt thread
// opens as it starts and closes as it ends: Qt's raster painting, for one,
// fills a large area on pooled threads, which end after 30 s without work)
// and everything else; its threads, counted after the descriptors; and what
// each descriptor refers to.
struct Descriptor_Use {
    QMap<int, QString> targets;
    int sockets = 0, wakeUps = 0, others = 0, threads = 0;

    explicit Descriptor_Use(qint64 pid = QCoreApplication::applicationPid())
        : targets(Descriptor_Targets(pid))
    {
        for (const QString &t : std::as_const(targets)) {
            if (t.startsWith(QLatin1String("socket:")))
                ++sockets;
            else if (t == QLatin1String("anon_inode:[eventfd]"))
                ++wakeUps;
            else
                ++others;
        }
        threads = int(QDir(QStringLiteral("/proc/%1/task").arg(pid))
                          .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                          .size());
    }

    // Whether the process holds no socket and no other descriptor more than
    // it did at before, and no wake-up more than the threads started since
    // account for.
    bool Within(const Descriptor_Use &before) const
    {
        return sockets <= before.sockets && others <= before.others
               && wakeUps - threads <= before.wakeUps - before.threads;
    }

    QString Said() const
    {
        return QStringLiteral("%1 sockets, %2 others, %3 wake-ups of %4 threads")
            .arg(sockets)
            .arg(others)
            .arg(wakeUps)
            .arg(threads);
    }
};

// The time the calling thread has run, in ms.
inline double Thread_Ran_Ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
