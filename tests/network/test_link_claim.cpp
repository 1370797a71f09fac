// The rule of who holds a link, and the greeting a station makes itself
// known by.
#include "LinkClaim.h"
#include "NetCodec.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LinkClaim, TheGreetingIsKnownOnlyWholeAndFromTheStationExpected)
{
    EXPECT_EQ(Link_Greeting(5), QByteArray("#HELLO#05#"));
    EXPECT_EQ(Link_Greeting(0).size(), Link_Greeting_Length);
    const struct {
        QByteArray head;
        int16_t expected;
        Greeting read;
    } cases[] = {
        {"", 5, Greeting::Incomplete},
        {"#HEL", 5, Greeting::Incomplete},
        {"#HELLO#05#", 5, Greeting::Said},
        {"#HELLO#05##SET_PCDI#00012#", 5, Greeting::Said},
        {"#HELLO#03#", 5, Greeting::None},          // another station's
        {"#HELLO#00#SSLO", 0, Greeting::Said},      // the host's, a frame after it
        {"#SET_PCDI#00012#", 5, Greeting::None},     // a peer of the plain protocol
        {"SSLO", 0, Greeting::None},
        {"INST", 0, Greeting::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Read_Greeting(c.head, c.expected), c.read) << c.head.constData();
}

TEST(LinkClaim, ANewcomerTakesAGoneLinkOrOneThatHasShownItIsNoStation)
{
    using G = Greeting;
    // (link gone, holder's first bytes, holder held it Newcomer_Wait_Ms,
    //  newcomer's first bytes, newcomer waited Newcomer_Wait_Ms)
    const struct {
        const char *name;
        Claim_Facts facts;
        Claim claim;
    } cases[] = {
        {"the link is gone", {true, G::Said, false, G::None, false}, Claim::Take},
        {"a station greets, the holder sent a plain text", {false, G::None, false, G::Said, false},
         Claim::Take},
        {"a station greets, the holder silent past its wait", {false, G::Incomplete, true, G::Said, false},
         Claim::Take},
        {"a station greets, the holder's first bytes not come yet",
         {false, G::Incomplete, false, G::Said, false}, Claim::Wait},
        {"... and the newcomer's wait is over", {false, G::Incomplete, false, G::Said, true},
         Claim::Refuse},
        {"a station greets, the holder's greeting come but unread", {false, G::Said, false, G::Said, false},
         Claim::Wait},
        {"a second copy of a station that greeted", {false, G::Said, true, G::Said, false}, Claim::Wait},
        {"... and its wait is over", {false, G::Said, true, G::Said, true}, Claim::Refuse},
        {"a silent stranger", {false, G::None, true, G::Incomplete, false}, Claim::Wait},
        {"a silent stranger, its wait over", {false, G::None, true, G::Incomplete, true}, Claim::Refuse},
        {"a plain peer beside a live link", {false, G::Said, true, G::None, true}, Claim::Refuse},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Newcomer_Claim(c.facts), c.claim) << c.name;
}

// A stream that reads a greeting, as a peer's does, cuts it whole: the
// status string or frame after it is still found.
TEST(LinkClaim, AStreamThatReadsTheGreetingFindsTheTextAfterIt)
{
    const QByteArray status = "INST" + QByteArray(Status_String_Length - 8, '0') + "_END";
    QByteArray frame(Integer_Frame_Length, 'i');
    frame.replace(0, 4, "SSLO").replace(Integer_Frame_Length - 4, 4, "_END");
    const struct {
        const char *link;
        Link_Kinds kinds;
        QByteArray after;
    } cases[] = {
        {"downlink 2", {true, 0, true}, status},
        {"downlink 1", {false, Integer_Frame_Length, false}, frame},
    };
    for (const auto &c : cases) {
        Link_Stream stream(c.kinds);
        std::vector<Link_Message> texts;
        EXPECT_TRUE(stream.Append(Link_Greeting(0) + c.after, texts)) << c.link;
        ASSERT_FALSE(texts.empty()) << c.link;
        EXPECT_EQ(texts.back().text, c.after) << c.link;
        EXPECT_EQ(stream.Pending(), 0) << c.link;
    }
}

// Only a whole greeting ("#HELLO#" + two digits + "#") is cut as one: a
// "#HELLO#" without its number leaves the command after it whole, and a
// greeting cut by TCP waits for its end.
TEST(LinkClaim, AStreamCutsOnlyAWholeGreeting)
{
    const struct {
        const char *name;
        std::vector<QByteArray> pieces;
        std::vector<QByteArray> texts;
    } cases[] = {
        {"a bare greeting before a command", {"#HELLO##SET_PCDI#00012#"}, {"#SET_PCDI#00012#"}},
        {"one digit", {"#HELLO#5##SET_PCDI#00012#"}, {"#SET_PCDI#00012#"}},
        {"letters for digits", {"#HELLO#ab##setDI#00012#TRUE#"}, {"#setDI#00012#TRUE#"}},
        {"a whole greeting", {"#HELLO#05##SET_PCDI#00012#"}, {"#HELLO#05#", "#SET_PCDI#00012#"}},
        {"a greeting in pieces", {"#HELLO#0", "5#", "#SET_PCDI#00012#"},
         {"#HELLO#05#", "#SET_PCDI#00012#"}},
        {"a bare greeting in pieces", {"#HELLO#", "#SET_PCDI#00012#"}, {"#SET_PCDI#00012#"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Link_Stream stream(Link_Kinds{true, 0, false});
        std::vector<Link_Message> out;
        for (const QByteArray &piece : c.pieces)
            EXPECT_TRUE(stream.Append(piece, out));
        std::vector<QByteArray> texts;
        for (const Link_Message &m : out)
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(stream.Pending(), 0);
    }
}
