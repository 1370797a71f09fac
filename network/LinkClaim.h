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
//   - the newcomer greets as the station the link belongs to, and the
//     connection holding the link has shown it is no station of ours: its
//     first bytes were no greeting (a peer of the plain protocol), or it has
//     held the link Newcomer_Wait_Ms without a whole greeting (a silent
//     stranger). The newcomer takes it at once, so a station that restarts
//     is not locked out by a connection that came first from its address;
//   - otherwise it waits Newcomer_Wait_Ms for the link to be found gone
//     (the events of an end that closed just before may not have been
//     handled yet), for its own greeting, or for the holder to show what it
//     is, and is then closed. So a live link, idle or not, keeps its place
//     against a silent stranger, a second copy of a station does not take
//     the link of the first, and connections that greet at once do not take
//     the link from each other: a holder that has just taken it is judged by
//     what it sent, not by what has been read of it yet.
// A station that closes a connection of the host's (a downlink) that it will
// not take says why first, on that connection: Link_Refused_Text.
#include <QByteArray>

#include <cstdint>

// The greeting of station s (0 the host, 1..15 a student): Greeting_Start,
// the station in two digits, "#".
constexpr char Greeting_Start[] = "#HELLO#";
QByteArray Link_Greeting(int16_t station);
constexpr int Link_Greeting_Length = 10; // "#HELLO#05#"

// What the first bytes of a connection say of the station expected on it.
enum class Greeting {
    Incomplete, // too few bytes yet: they are all the start of its greeting
    Said,       // it begins with the greeting of that station
    None,       // it does not: a peer of the plain protocol, or a stranger
};
Greeting Read_Greeting(const QByteArray &head, int16_t station);

// A newcomer waits this long for the held link to be found gone, for its
// own greeting or for the holder's; a holder that has given none this long
// after it took the link is a stranger.
constexpr int Newcomer_Wait_Ms = 500;
// Connections waiting at once on one receiver; one more closes the one that
// has waited longest, so a flood of strangers cannot keep a station's own
// connection out.
constexpr int Max_Newcomers = 16;

enum class Claim { Take, Wait, Refuse };

struct Claim_Facts {
    bool linkGone = false;       // the link held is known to be gone, or none is held
    // What the first bytes of the connection holding the link say, read or
    // still waiting to be read.
    Greeting holder = Greeting::Incomplete;
    bool holderWaitOver = false; // it has held the link Newcomer_Wait_Ms
    Greeting newcomer = Greeting::Incomplete;
    bool waitOver = false;       // the newcomer has waited Newcomer_Wait_Ms
};
Claim Newcomer_Claim(const Claim_Facts &facts);

// What a station writes on a downlink it will not take, before it closes it:
// "#LINK_REFUSED#" + why + "#", why one of the words below. A host of today
// notes it; one that reads nothing on its downlinks loses nothing by it.
constexpr char Refused_In_Use[] = "IN_USE";       // another that greeted as the host holds it
constexpr char Refused_Address[] = "ADDRESS";     // not from the host's address
QByteArray Link_Refused_Text(const char *why);
