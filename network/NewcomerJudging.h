#pragma once
// The judging of newcomers for a link: a connection that comes, from the
// right address, while its receiver holds a live link waits to take the
// link or to be closed, by the rule of LinkClaim.h. It is looked at as its
// bytes come and every 50 ms.
//
// While it waits a newcomer reads no more than its judgement needs: its
// greeting and at most one text after it (no text of the protocol is longer
// than a real frame, Real_Frame_Length), Max_Newcomer_Bytes in all; the rest
// stays with TCP, unread. One that has sent more than that is closed with a
// note, and what was read of it is given back, so that no flood of
// newcomers swells the station. At most Max_Newcomers wait on one receiver:
// one more closes the one that has waited longest, so a flood of strangers
// cannot keep a station's own connection out.
#include "LinkClaim.h"
#include "LinkReceivers.h"
#include "NetCodec.h"

#include <functional>

class QTcpSocket;

// What a waiting newcomer may have sent, at most: a greeting and one frame.
constexpr qint64 Max_Newcomer_Bytes = Link_Greeting_Length + Real_Frame_Length;

// What a receiver does with the connection that takes its link: it reads
// it as the link (rejoin: the link carried another connection before).
using Link_Install = std::function<void(QTcpSocket *, bool rejoin)>;

// A new connection on a receiver's listener, from the right address. It
// takes the link at once when the link is known to be gone; otherwise it
// waits to be judged.
void Offer_Connection(Link_Receiver &rx, QTcpSocket *s, const Link_Install &install);

// Closes a connection the receiver does not take; a station tells the host
// why first (LinkClaim.h).
void Refuse_Connection(const Link_Receiver &rx, QTcpSocket *s, const char *why);

// Closes every connection waiting, and the timer.
void Close_Newcomers(Newcomer_Queue &queue);
