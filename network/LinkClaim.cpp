#include "LinkClaim.h"

#include <algorithm>

namespace {
constexpr char Greeting_Start[] = "#HELLO#";
}

QByteArray Link_Greeting(int16_t station)
{
    const int s = station < 0 || station > 99 ? 0 : station;
    return QByteArray(Greeting_Start) + QByteArray::number(s / 10) + QByteArray::number(s % 10)
           + "#";
}

Greeting Read_Greeting(const QByteArray &head, int16_t station)
{
    const QByteArray want = Link_Greeting(station);
    const qsizetype n = std::min(head.size(), want.size());
    if (head.left(n) != want.left(n))
        return Greeting::None;
    return n == want.size() ? Greeting::Said : Greeting::Incomplete;
}

Claim Newcomer_Claim(const Claim_Facts &facts)
{
    if (facts.linkGone)
        return Claim::Take;
    if (facts.newcomer == Greeting::Said && !facts.holderGreeted)
        return Claim::Take;
    return facts.waitOver ? Claim::Refuse : Claim::Wait;
}
