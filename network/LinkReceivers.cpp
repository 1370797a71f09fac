/*
 * Keeps the process's one set of receiving ends and changes or judges the state of their links.
 * Take_Connection resets what belongs to a single connection, while listener, names and port stay.
 * Link_Gone and Link_Quiet_Since then judge a link by its socket, failed and lastData.
 */
#include "LinkReceivers.h"

#include "LinkSockets.h"

#include <QTcpSocket>

#include <algorithm>

namespace {

struct Receiving_Ends {
    Link_Receiver hostRx[30];
    Link_Receiver clientRx[3];
};

Receiving_Ends &Ends()
{
    static Receiving_Ends ends;
    return ends;
}

// A link's connection holds at most this much unread: a sender faster than
// the passes waits on TCP.
constexpr qint64 Link_Read_Buffer = 256 * 1024;

} // namespace

Link_Receiver &Host_Uplink_Receiver(int16_t j)
{
    return Ends().hostRx[j];
}

Link_Receiver &Station_Downlink_Receiver(int16_t k)
{
    return Ends().clientRx[k];
}

void For_Each_Link_Receiver(const std::function<void(Link_Receiver &)> &f)
{
    for (Link_Receiver &rx : Ends().hostRx)
        f(rx);
    for (Link_Receiver &rx : Ends().clientRx)
        f(rx);
}

bool Link_Gone(const Link_Receiver &rx)
{
    return !Link_Is_Connected(rx.socket) || rx.failed || Closed_By_Its_End(rx.socket);
}

void Take_Connection(Link_Receiver &rx, QTcpSocket *s)
{
    if (rx.socket) {
        QTcpSocket *old = rx.socket;
        // Cleared before abort, which can emit disconnected at once: Drop_Connection then sees
        // another socket and leaves the receiver alone.
        rx.socket = nullptr;
        old->abort();
        old->deleteLater();
    }
    rx.socket = s;
    // Read_Pass compares this after each handled text and stops when a handler has replaced the
    // link.
    ++rx.generation;
    rx.stream.Clear();
    rx.queue.clear();
    rx.unread.clear();
    rx.overflowed = false;
    rx.heldSince.start();
    rx.greetingOpen = true;
    rx.greeted = false;
    rx.head.clear();
    rx.everConnected = true;
    rx.failed = false;
    rx.lastData.start();
    s->setReadBufferSize(Link_Read_Buffer);
    Set_Link_Keep_Alive(s);
    // Drops every earlier connection to the socket's signals, so handlers for reading must be
    // attached after this call.
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [&rx, s] {
        if (rx.socket == s)
            rx.failed = true;
    });
}

qint64 Link_Quiet_Since(QElapsedTimer &since, bool lookedFor,
                        std::initializer_list<const Link_Receiver *> links)
{
    if (!lookedFor) {
        since.invalidate();
        return 0;
    }
    if (!since.isValid())
        since.start();
    qint64 quiet = since.elapsed();
    for (const Link_Receiver *rx : links) {
        // The smallest age wins: looked for 9 s, last data 4 s and 6 s ago, gives 4 s.
        if (rx->lastData.isValid())
            quiet = std::min(quiet, rx->lastData.elapsed());
    }
    return quiet;
}
