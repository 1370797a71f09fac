// The rule of who holds a link, and the greeting a station makes itself
// known by.
#include "LinkClaim.h"
#include "NetCodec.h"

#include <gtest/gtest.h>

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

TEST(LinkClaim, ANewcomerTakesAGoneLinkOrOneThatNeverMadeItselfKnown)
{
    const struct {
        const char *name;
        Claim_Facts facts;
        Claim claim;
    } cases[] = {
        {"the link is gone", {true, true, Greeting::None, false}, Claim::Take},
        {"a station greets, the holder never did", {false, false, Greeting::Said, false}, Claim::Take},
        {"a second copy of a station that greeted", {false, true, Greeting::Said, false}, Claim::Wait},
        {"... and its wait is over", {false, true, Greeting::Said, true}, Claim::Refuse},
        {"a silent stranger", {false, false, Greeting::Incomplete, false}, Claim::Wait},
        {"a silent stranger, its wait over", {false, false, Greeting::Incomplete, true}, Claim::Refuse},
        {"a plain peer beside a live link", {false, true, Greeting::None, true}, Claim::Refuse},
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
