/*
 * Tests, tunes and closes the links' TCP sockets, keeping no state between calls. The finer work
 * goes past Qt to the descriptor and is compiled for Linux only; elsewhere Closed_By_Its_End
 * answers false and keep-alive runs on the system's own timings. Set_Link_Keep_Alive takes full
 * effect only once the socket has a descriptor.
 */
#include "LinkSockets.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif
#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#endif

namespace {

// TCP keep-alive of every link: an idle connection whose other end has gone
// without a word (its computer off, its cable out) is found gone within
// Keep_Alive_Idle_S + Keep_Alive_Probes x Keep_Alive_Interval_S = 10 s.
constexpr int Keep_Alive_Idle_S = 4;
constexpr int Keep_Alive_Interval_S = 2;
constexpr int Keep_Alive_Probes = 3;

} // namespace

bool Link_Is_Connected(const QTcpSocket *s)
{
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool Closed_By_Its_End(QTcpSocket *s)
{
#ifdef Q_OS_LINUX
    const qintptr fd = s->socketDescriptor();
    if (fd < 0)
        return true;
    char c = 0;
    // Peeking leaves the byte queued for the normal read, and MSG_DONTWAIT keeps an idle link from
    // blocking the caller.
    const ssize_t n = ::recv(int(fd), &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0)
        return true; // the end's close, nothing unread before it
    // EAGAIN means open with nothing to read; an error such as ECONNRESET means gone.
    return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
#else
    Q_UNUSED(s);
    return false;
#endif
}

bool Link_Peer_Is(const QHostAddress &peer, const QString &expected)
{
    const QString name = expected.trimmed();
    if (name.isEmpty())
        return false;
    const QHostAddress want(name);
    if (!want.isNull())
        return peer.isEqual(want, QHostAddress::TolerantConversion);
    // Blocks the calling thread until the lookup ends; a failed one gives no addresses, hence
    // false.
    const QHostInfo info = QHostInfo::fromName(name);
    for (const QHostAddress &a : info.addresses()) {
        if (peer.isEqual(a, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

void Set_Link_Keep_Alive(QTcpSocket *s, bool unanswered)
{
    if (!s)
        return;
    s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    const qintptr fd = s->socketDescriptor();
    if (fd < 0)
        return;
    const int idle = Keep_Alive_Idle_S, interval = Keep_Alive_Interval_S,
              probes = Keep_Alive_Probes;
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    // Keep-alive does not probe while sent data awaits acknowledgement, so this limit covers that
    // case: (4 + 3 x 2) x 1000 = 10000 ms.
    if (unanswered) {
        const unsigned int ms =
            unsigned((Keep_Alive_Idle_S + Keep_Alive_Probes * Keep_Alive_Interval_S) * 1000);
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_USER_TIMEOUT, &ms, sizeof ms);
    }
#else
    Q_UNUSED(unanswered);
#endif
}

void Close_Link_Socket(QTcpSocket *s)
{
    if (!s)
        return;
    // Must precede abort(), which would otherwise emit disconnected() into the link's handlers.
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    s->deleteLater();
}
