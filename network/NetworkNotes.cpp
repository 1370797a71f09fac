#include "NetworkNotes.h"

#include "ExerciseLog.h"
#include "StationState.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// What one peer's notes have given out: the first note of a minute goes out
// at once, the rest of that minute as one count.
struct Peer_Notes {
    QPointer<QTimer> minute;
    qint64 unsaid = 0;
    QString last;
};

struct Notes {
    QHash<QString, Peer_Notes> peers;
    qint64 unwritten = 0; // lines the diagnostic output took none of

    // The minutes' timers are the notes' own: they go with them, also when
    // the station ends without its network reset.
    void Delete_Minutes()
    {
        for (auto &n : peers) {
            if (QTimer *t = n.minute.data()) {
                n.minute = nullptr;
                QObject::disconnect(t, nullptr, nullptr, nullptr);
                delete t;
            }
        }
        peers.clear();
    }
    ~Notes() { Delete_Minutes(); }
};

Notes &State()
{
    static Notes notes;
    return notes;
}

bool Logs_Notes() { return This_PC_number == 0 && Instructor_PC != 0; }

// Whether the diagnostic output takes a line now without holding the
// station's thread: a pipe that is full, or that nobody reads any more,
// does not. A line of a note is far shorter than what a pipe that polls
// writable takes whole.
bool Output_Takes_A_Line()
{
#ifdef Q_OS_UNIX
    pollfd out{STDERR_FILENO, POLLOUT, 0};
    int n;
    do {
        n = ::poll(&out, 1, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0 || (out.revents & POLLNVAL))
        return true; // no output to wait on: the write fails at once
    return (out.revents & POLLOUT) && !(out.revents & (POLLERR | POLLHUP));
#else
    return true;
#endif
}

// One line on the diagnostic output, unless it would wait there; the lines
// it took none of are said first, once it takes lines again.
void Say(const QString &text)
{
    Notes &s = State();
    if (!Output_Takes_A_Line()) {
        ++s.unwritten;
        return;
    }
    if (s.unwritten > 0) {
        qWarning().noquote()
            << QStringLiteral("network: %1 lines of notes not written while the diagnostic output "
                              "took none")
                   .arg(s.unwritten);
        s.unwritten = 0;
    }
    qWarning().noquote() << (QStringLiteral("network: ") + text).left(Max_Note_Line);
}

// A note going out: on the diagnostic output, and on the host in the log.
void Give_Out(const QString &text)
{
    Say(text);
    if (Logs_Notes())
        Write_Log_Line(QStringLiteral("NETWORK ") + text, Log_Network_Note);
}

void Close_Note_Minute(const QString &peer, bool ended);

void Open_Note_Minute(const QString &peer)
{
    Peer_Notes &n = State().peers[peer];
    if (!n.minute) {
        n.minute = new QTimer();
        n.minute->setSingleShot(true);
        n.minute->setInterval(Note_Log_Interval_Ms);
        QObject::connect(n.minute, &QTimer::timeout, n.minute,
                         [peer] { Close_Note_Minute(peer, true); });
    }
    n.minute->start();
}

// The count of a peer's minute goes out, and a new minute starts; a peer
// whose minute ended without a note is forgotten (its next note goes out at
// once).
void Close_Note_Minute(const QString &peer, bool ended)
{
    const auto it = State().peers.find(peer);
    if (it == State().peers.end())
        return;
    Peer_Notes &n = it.value();
    if (n.unsaid == 0) {
        if (ended) {
            if (n.minute)
                n.minute->deleteLater();
            State().peers.erase(it);
        }
        return;
    }
    Give_Out(QStringLiteral("%1: %2 more notes in the last minute; the last: %3")
                 .arg(peer)
                 .arg(n.unsaid)
                 .arg(n.last));
    n.unsaid = 0;
    Open_Note_Minute(peer);
}

// The peer a note is counted as: itself, unless Max_Note_Peers others have
// minutes already.
QString Counted_Peer(const QString &peer)
{
    const auto &peers = State().peers;
    if (peers.contains(peer) || peers.size() < Max_Note_Peers)
        return peer;
    return QString::fromLatin1(Other_Note_Peers);
}

} // namespace

QString Note_Peer_Of_Station(int16_t s)
{
    return s == 0 ? QStringLiteral("the host") : QStringLiteral("station %1").arg(s);
}

void Network_Note(const QString &text, const QString &peer)
{
    if (Network_Note_Counter)
        Network_Note_Counter(text, peer);
    const QString counted = Counted_Peer(peer);
    Peer_Notes &n = State().peers[counted];
    if (n.minute && n.minute->isActive()) {
        ++n.unsaid;
        n.last = text;
        return;
    }
    Give_Out(text);
    Open_Note_Minute(counted);
}

void Log_Pending_Network_Notes()
{
    const QStringList peers = State().peers.keys();
    for (const QString &peer : peers)
        Close_Note_Minute(peer, false);
}

void Reset_Network_Notes()
{
    State().Delete_Minutes();
    State().unwritten = 0;
}
