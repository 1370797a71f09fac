#include "NetworkNotes.h"

#include "ExerciseLog.h"
#include "StationState.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace {

// What one peer's notes have given the exercise log: the first note of a
// minute goes in at once, the rest of that minute as one count.
struct Peer_Notes {
    QPointer<QTimer> minute;
    qint64 unlogged = 0;
    QString last;
};

QHash<QString, Peer_Notes> &Peers()
{
    static QHash<QString, Peer_Notes> peers;
    return peers;
}

bool Logs_Notes() { return This_PC_number == 0 && Instructor_PC != 0; }

void Close_Note_Minute(const QString &peer);

void Open_Note_Minute(const QString &peer)
{
    Peer_Notes &n = Peers()[peer];
    if (!n.minute) {
        n.minute = new QTimer();
        n.minute->setSingleShot(true);
        n.minute->setInterval(Note_Log_Interval_Ms);
        QObject::connect(n.minute, &QTimer::timeout, n.minute,
                         [peer] { Close_Note_Minute(peer); });
    }
    n.minute->start();
}

void Close_Note_Minute(const QString &peer)
{
    Peer_Notes &n = Peers()[peer];
    if (n.unlogged == 0)
        return; // the peer went quiet: its next note goes in at once
    if (Logs_Notes())
        Write_Log_Line(QStringLiteral("NETWORK %1: %2 more notes in the last minute; the last: %3")
                           .arg(peer).arg(n.unlogged).arg(n.last),
                       Log_Network_Note);
    n.unlogged = 0;
    Open_Note_Minute(peer);
}

} // namespace

QString Note_Peer_Of_Station(int16_t s)
{
    return s == 0 ? QStringLiteral("the host") : QStringLiteral("station %1").arg(s);
}

void Network_Note(const QString &text, const QString &peer)
{
    const QString line = QStringLiteral("network: ") + text;
    qWarning().noquote() << line.left(Max_Note_Line);
    if (!Logs_Notes())
        return;
    Peer_Notes &n = Peers()[peer];
    if (n.minute && n.minute->isActive()) {
        ++n.unlogged;
        n.last = text;
        return;
    }
    Write_Log_Line(QStringLiteral("NETWORK ") + text, Log_Network_Note);
    Open_Note_Minute(peer);
}

void Log_Pending_Network_Notes()
{
    const QStringList peers = Peers().keys();
    for (const QString &peer : peers)
        Close_Note_Minute(peer);
}

void Reset_Network_Notes()
{
    for (auto &n : Peers()) {
        if (QTimer *t = n.minute.data()) {
            n.minute = nullptr;
            QObject::disconnect(t, nullptr, nullptr, nullptr);
            delete t;
        }
    }
    Peers().clear();
}
