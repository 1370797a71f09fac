#include "NewcomerJudging.h"

#include "LinkSockets.h"
#include "NetworkNotes.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <cstddef>

namespace {

// What a waiting newcomer's first bytes say (they stay unread until it takes
// the link).
Greeting Newcomer_Greeting_Of(const Link_Receiver &rx, QTcpSocket *s)
{
    return Read_Greeting(s->peek(Link_Greeting_Length), rx.greeter);
}

// What the first bytes of the connection holding the link say: those the
// link has read, and those that arrived and wait for the link's next pass.
Greeting Holder_Greeting_Of(const Link_Receiver &rx)
{
    if (!rx.greetingOpen)
        return rx.greeted ? Greeting::Said : Greeting::None;
    QByteArray head = rx.head;
    if (QTcpSocket *s = rx.socket)
        head += s->peek(Link_Greeting_Length);
    return Read_Greeting(head, rx.greeter);
}

void Take_Newcomer(Link_Receiver &rx, QTcpSocket *incoming, const QString &why,
                   const Link_Install &install)
{
    if (!why.isEmpty())
        Network_Note(QStringLiteral("%1: %2; a new connection from %3 takes it")
                         .arg(rx.what, why, incoming->peerAddress().toString()),
                     rx.peer);
    const bool rejoin = rx.everConnected;
    Take_Connection(rx, incoming);
    install(incoming, rejoin);
}

// Applies the rule of who holds the link (LinkClaim.h) to every connection
// waiting for it: one takes it, or is closed once it has waited its time or
// sent more than a newcomer may.
void Judge_Newcomers(Link_Receiver &rx, const Link_Install &install)
{
    std::vector<Newcomer> &waiting = rx.newcomers.waiting;
    for (std::size_t i = 0; i < waiting.size();) {
        const auto at = waiting.begin() + std::ptrdiff_t(i);
        QTcpSocket *s = waiting[i].socket;
        if (!s || s->state() != QAbstractSocket::ConnectedState) {
            Close_Link_Socket(s);
            waiting.erase(at);
            continue;
        }
        Claim_Facts facts;
        facts.linkGone = Link_Gone(rx);
        facts.holder = Holder_Greeting_Of(rx);
        facts.holderWaitOver = rx.heldSince.isValid() && rx.heldSince.elapsed() >= Newcomer_Wait_Ms;
        facts.newcomer = Newcomer_Greeting_Of(rx, s);
        facts.waitOver = waiting[i].since.elapsed() >= Newcomer_Wait_Ms;
        const Claim claim = Newcomer_Claim(facts);
        if (claim == Claim::Wait && s->bytesAvailable() > Max_Newcomer_Bytes) {
            Network_Note(QStringLiteral("%1: a new connection from %2 sent more than any text "
                                        "while it waited for the link; closed")
                             .arg(rx.what, s->peerAddress().toString()),
                         rx.peer);
            Close_Link_Socket(s);
            waiting.erase(at);
            continue;
        }
        if (claim == Claim::Wait) {
            ++i;
            continue;
        }
        waiting.erase(at);
        if (claim == Claim::Refuse) {
            Network_Note(QStringLiteral("%1: the link is in use; a new connection from %2 closed "
                                        "(a link is replaced only once it is gone, or by its "
                                        "station making itself known)")
                             .arg(rx.what, s->peerAddress().toString()),
                         rx.peer);
            Refuse_Connection(rx, s, Refused_In_Use);
            continue;
        }
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        const bool wasLive = Link_Is_Connected(rx.socket);
        QString why;
        if (wasLive && facts.linkGone)
            why = QStringLiteral("the link was closed by its end");
        else if (wasLive)
            why = QStringLiteral("the link's connection did not make itself known");
        Take_Newcomer(rx, s, why, install);
        break; // the others wait for the new link
    }
    if (waiting.empty() && rx.newcomers.look)
        rx.newcomers.look->stop();
}

} // namespace

void Refuse_Connection(const Link_Receiver &rx, QTcpSocket *s, const char *why)
{
    if (rx.tellsRefusal && s && s->state() == QAbstractSocket::ConnectedState) {
        s->write(Link_Refused_Text(why));
        s->flush();
    }
    Close_Link_Socket(s);
}

void Offer_Connection(Link_Receiver &rx, QTcpSocket *s, const Link_Install &install)
{
    if (Link_Gone(rx)) {
        Take_Newcomer(rx, s, QString(), install);
        return;
    }
    std::vector<Newcomer> &waiting = rx.newcomers.waiting;
    if (int(waiting.size()) >= Max_Newcomers) {
        QTcpSocket *oldest = waiting.front().socket;
        if (oldest)
            Network_Note(QStringLiteral("%1: %2 connections wait for the link; the one from %3 "
                                        "that waited longest closed")
                             .arg(rx.what)
                             .arg(Max_Newcomers)
                             .arg(oldest->peerAddress().toString()),
                         rx.peer);
        Close_Link_Socket(oldest);
        waiting.erase(waiting.begin());
    }
    // Its greeting and one text at most, and one byte more, which tells that
    // it sent more; the rest waits with TCP.
    s->setReadBufferSize(Max_Newcomer_Bytes + 1);
    Newcomer n;
    n.socket = s;
    n.since.start();
    waiting.push_back(n);
    QObject::connect(s, &QTcpSocket::readyRead, s,
                     [&rx, install] { Judge_Newcomers(rx, install); });
    QPointer<QTimer> &look = rx.newcomers.look;
    if (!look) {
        look = new QTimer();
        look->setInterval(50);
    }
    QObject::disconnect(look, nullptr, nullptr, nullptr);
    QObject::connect(look, &QTimer::timeout, look,
                     [&rx, install] { Judge_Newcomers(rx, install); });
    if (!look->isActive())
        look->start();
    Judge_Newcomers(rx, install);
}

void Close_Newcomers(Newcomer_Queue &queue)
{
    for (Newcomer &n : queue.waiting)
        Close_Link_Socket(n.socket);
    queue.waiting.clear();
    Delete_Link_Object(queue.look);
}
