#pragma once
// Who holds a link: the rule a receiving end applies to a new connection
// while it holds another.
//
// A station of this system makes itself known on every link it opens: its
// first bytes are the greeting "#HELLO#" + its station number in two digits +
// "#" (the host is station 00), which no other text of the protocol begins
// with. A receiver that expects station n takes the greeting of n off the
// front of the stream; anything else goes to the stream as it came, so a peer
// that sends only the protocol's texts is served as before. A stream that
// reads the greeting cuts it as a whole command, which nothing acts on
// (NetCodec); on a frame link it is a piece that starts no frame.
//
// The rule, for a new connection while the receiver holds a link:
//   - the link is known to be gone (closed or reset by its end, failed, or
//     found gone by TCP keep-alive): the newcomer takes it at once;
//   - the newcomer greets as the station the link belongs to, and the link
//     it holds never greeted (a silent stranger, or a peer of the plain
//     protocol): the newcomer takes it at once, so a station that restarts
//     is not locked out by a connection that came first from its address;
//   - otherwise it waits Newcomer_Wait_Ms for the link to be found gone
//     (the events of an end that closed just before may not have been
//     handled yet) or for its greeting, and is then closed. So a live link,
//     idle or not, keeps its place against a silent stranger, and a second
//     copy of a station does not take the link of the first.
#include <QByteArray>

#include <cstdint>

// The greeting of station s (0 the host, 1..15 a student).
QByteArray Link_Greeting(int16_t station);
constexpr int Link_Greeting_Length = 10; // "#HELLO#05#"

// What the first bytes of a connection say of the station expected on it.
enum class Greeting {
    Incomplete, // too few bytes yet: they are all the start of its greeting
    Said,       // it begins with the greeting of that station
    None,       // it does not: a peer of the plain protocol, or a stranger
};
Greeting Read_Greeting(const QByteArray &head, int16_t station);

// A newcomer waits this long for the held link to be found gone or for its
// own greeting.
constexpr int Newcomer_Wait_Ms = 500;
// Connections waiting at once on one receiver; one more closes the one that
// has waited longest, so a flood of strangers cannot keep a station's own
// connection out.
constexpr int Max_Newcomers = 16;

enum class Claim { Take, Wait, Refuse };

struct Claim_Facts {
    bool linkGone = false;       // the link held is known to be gone, or none is held
    bool holderGreeted = false;  // the connection holding the link greeted
    Greeting newcomer = Greeting::Incomplete;
    bool waitOver = false;       // the newcomer has waited Newcomer_Wait_Ms
};
Claim Newcomer_Claim(const Claim_Facts &facts);
