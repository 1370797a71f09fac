#pragma once
// What every socket of the station links is given and how it ends: TCP
// keep-alive, so that an end that vanished without a word is found gone; a
// close for good that deletes the socket, so that no closed connection keeps
// its descriptor; and the tests of its state the links make.
#include <QPointer>
#include <QString>

class QHostAddress;
class QTcpSocket;

// Connected now (a null socket is not).
bool Link_Is_Connected(const QTcpSocket *s);
// Whether the other end of a connection has closed or reset it, though the
// event that says so may not have been handled yet.
bool Closed_By_Its_End(QTcpSocket *s);
// Whether a connection's peer is at the address expected (a host name is
// looked up).
bool Link_Peer_Is(const QHostAddress &peer, const QString &expected);
// TCP keep-alive on a link: a vanished end is found gone within 10 s, and,
// where unanswered is set, so is one whose writes stay unanswered that long.
void Set_Link_Keep_Alive(QTcpSocket *s, bool unanswered = true);
// Closes a socket of the links for good: no more of its signals, its
// connection reset, the object (and its descriptor) deleted.
void Close_Link_Socket(QTcpSocket *s);

// Deletes an object of the links at once, its signals let go first: the
// links closed for good (tests, a clean exit).
template <typename T>
void Delete_Link_Object(QPointer<T> &p)
{
    if (T *o = p.data()) {
        p = nullptr;
        QObject::disconnect(o, nullptr, nullptr, nullptr);
        delete o;
    }
}
