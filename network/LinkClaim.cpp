/*
 * Pure functions that build and recognise greetings and settle a newcomer's claim from a snapshot
 * of facts, so no socket is touched and no state is kept here.
 */
#include "LinkClaim.h"

#include <algorithm>

QByteArray Link_Greeting(int16_t station)
{
    // A number outside 0..99 becomes 00, the host's, so the greeting keeps its fixed length.
    const int s = station < 0 || station > 99 ? 0 : station;
    return QByteArray(Greeting_Start) + QByteArray::number(s / 10) + QByteArray::number(s % 10)
           + "#";
}

Greeting Read_Greeting(const QByteArray &head, int16_t station)
{
    const QByteArray want = Link_Greeting(station);
    // Only the shared length is compared: "#HEL" or an empty head is Incomplete, and bytes after a
    // whole greeting are ignored.
    const qsizetype n = std::min(head.size(), want.size());
    if (head.left(n) != want.left(n))
        return Greeting::None;
    return n == want.size() ? Greeting::Said : Greeting::Incomplete;
}

Claim Newcomer_Claim(const Claim_Facts &facts)
{
    if (facts.linkGone)
        return Claim::Take;
    const bool stranger = facts.holder == Greeting::None
                          || (facts.holder == Greeting::Incomplete && facts.holderWaitOver);
    if (facts.newcomer == Greeting::Said && stranger)
        return Claim::Take;
    return facts.waitOver ? Claim::Refuse : Claim::Wait;
}

QByteArray Link_Refused_Text(const char *why)
{
    return QByteArray("#LINK_REFUSED#") + why + "#";
}
