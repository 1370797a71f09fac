/*
 * Checks how bytes from a link become commands, status strings and frames, and how a command is
 * then judged. Link_Stream collects reads of any size and hands out complete texts in order of
 * arrival, keeping an unfinished rest for the next read. Split_Command cuts a command into
 * numbered fields, with the keyword as field 1, and Student_May_Send and Numeric_Field_Fault work
 * on those fields. Most tests are tables of cases run through small helpers, so a new case usually
 * needs just one more row.
 */
#include "NetCodec.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

namespace {

QStringList Fields(const QString &text)
{
    QString f[17];
    Split_Command(text, f);
    QStringList out;
    for (int i = 1; i <= 9; ++i)
        out << f[i];
    return out;
}

std::vector<Link_Message> Feed(Link_Stream &stream, const QList<QByteArray> &reads,
                               bool *ok = nullptr)
{
    std::vector<Link_Message> out;
    bool all = true;
    // Append stands before "&& all" for a reason: the other way round, the first failed read would
    // keep the later ones from being fed.
    for (const QByteArray &r : reads)
        all = stream.Append(r, out) && all;
    if (ok)
        *ok = all;
    return out;
}

// Builds a frame of exactly length bytes, marks included, since four bytes are replaced by four.
// The length must be at least 8, or the two marks would overlap.
QByteArray Frame(int length, char fill)
{
    QByteArray f(length, fill);
    f.replace(0, 4, "SSLO");
    f.replace(length - 4, 4, "_END");
    return f;
}

QByteArray Status(char fill = '0')
{
    QByteArray s = "INST" + QByteArray(Status_String_Length - 8, fill) + "_END";
    return s;
}

// Command_Link carries commands and status strings but no frames; Real_Link carries only frames of
// Real_Frame_Length.
const Link_Kinds Command_Link{true, 0, true};
const Link_Kinds Real_Link{false, Real_Frame_Length, false};

} // namespace

// A field counts only once its closing "#" has come: "#SET_PCDI#00012" yields the keyword but "x"
// for the number. Blanks are trimmed at the ends only, so "Opened valve" keeps its inner one.
TEST(NetSplit, FieldsAreTrimmedAndMissingOnesReadX)
{
    const struct {
        const char *text;
        QStringList fields;
    } cases[] = {
        {"#setDI#00012#TRUE#", {"setDI", "00012", "TRUE", "x", "x", "x", "x", "x", "x"}},
        {"# SET_PCDI # 00012 #", {"SET_PCDI", "00012", "x", "x", "x", "x", "x", "x", "x"}},
        {"#SET_PCDI#00012", {"SET_PCDI", "x", "x", "x", "x", "x", "x", "x", "x"}},
        {"RETRY_ME", {"x", "x", "x", "x", "x", "x", "x", "x", "x"}},
        {"", {"x", "x", "x", "x", "x", "x", "x", "x", "x"}},
        // The first character stands for the opening "#", whatever it is.
        {"?SET_CV#1#2#", {"SET_CV", "1", "2", "x", "x", "x", "x", "x", "x"}},
        {"#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7# 8#",
         {"SET_PLOT_CHANNELS", "1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fields(QString::fromLatin1(c.text)), c.fields) << c.text;

    Received_Command = QStringLiteral("#SET_LOG#Opened valve#Smith#");
    Split_Received_Command();
    EXPECT_EQ(Command_Field[2], QStringLiteral("Opened valve"));
    EXPECT_EQ(Command_Field[3], QStringLiteral("Smith"));
}

// The keyword tells how many fields to wait for. SET_PCDI has one value, so its third "#" ends it
// and the next "#" opens setDI. SETFUEL takes six values, so with five it is still incomplete and
// nothing comes out. Keywords match by exact case, which is why set_pcdi is passed over.
TEST(NetStream, CommandsAreCutByTheirKeywordsFieldCount)
{
    const struct {
        const char *name;
        QList<QByteArray> reads;
        QList<QByteArray> commands;
    } cases[] = {
        {"two in one read", {"#SET_PCDI#00012##setDI#00003#TRUE#"},
         {"#SET_PCDI#00012#", "#setDI#00003#TRUE#"}},
        {"one over three reads", {"#setD", "I#000", "03#TRUE#"}, {"#setDI#00003#TRUE#"}},
        {"byte by byte", {"#", "S", "E", "T", "_", "C", "V", "#", "1", "#", "2", "#"},
         {"#SET_CV#1#2#"}},
        {"noise before", {"RETRY_ME#SET_PCDI#00001#"}, {"#SET_PCDI#00001#"}},
        {"unknown keyword skipped", {"#set_pcdi#00012##SET_PCDI#00002#"}, {"#SET_PCDI#00002#"}},
        {"log line with blanks", {"#SET_LOG#Pump 2 started #Smith#"},
         {"#SET_LOG#Pump 2 started #Smith#"}},
        {"incomplete waits", {"#SETFUEL#1#2#3#4#5#"}, {}},
    };
    for (const auto &c : cases) {
        Link_Stream stream(Command_Link);
        const auto out = Feed(stream, c.reads);
        QList<QByteArray> got;
        for (const auto &m : out) {
            EXPECT_EQ(m.kind, Link_Message::Command) << c.name;
            got << m.text;
        }
        EXPECT_EQ(got, c.commands) << c.name;
    }
}

TEST(NetStream, StatusStringAndCommandShareDownlink2)
{
    Link_Stream stream(Command_Link);
    // The second status string breaks off after 100 bytes and is completed by the next read, so
    // the stream must hold that fragment after handing out the two texts before it.
    const QByteArray both = Status() + "#SET_PCDI#00012#" + Status('1').left(100);
    auto out = Feed(stream, {both, Status('1').mid(100)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Link_Message::Status);
    EXPECT_EQ(out[0].text, Status());
    EXPECT_EQ(out[1].text, QByteArray("#SET_PCDI#00012#"));
    EXPECT_EQ(out[2].kind, Link_Message::Status);
    EXPECT_EQ(out[2].text, Status('1'));
}

TEST(NetStream, FrameSplitAtEveryPositionIsJoinedOnce)
{
    const QByteArray frame = Frame(Real_Frame_Length, 'a');
    // Some cuts fall inside the SSLO or _END mark, so a mark must be recognised across two reads
    // as well. Pending at 0 shows that no part of the frame stays behind to be joined to the next
    // one.
    for (int cut = 1; cut < frame.size(); ++cut) {
        Link_Stream stream(Real_Link);
        const auto out = Feed(stream, {frame.left(cut), frame.mid(cut)});
        ASSERT_EQ(out.size(), 1u) << "cut at " << cut;
        ASSERT_EQ(out[0].text, frame) << "cut at " << cut;
        ASSERT_EQ(stream.Pending(), 0);
    }
}

TEST(NetStream, FramesTogetherInPiecesOrDamaged)
{
    const QByteArray a = Frame(Real_Frame_Length, 'a');
    const QByteArray b = Frame(Real_Frame_Length, 'b');
    {
        Link_Stream stream(Real_Link);
        const auto out = Feed(stream, {a.left(2920), a.mid(2920, 2920), a.mid(5840)});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].text, a);
    }
    {
        Link_Stream stream(Real_Link);
        const auto out = Feed(stream, {a + b});
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].text, b);
    }
    {
        // A frame with its end lost, then a good one: only the good one.
        Link_Stream stream(Real_Link);
        // Counting a frame length from the first SSLO runs into b and finds no _END at the
        // expected place. The stream then has to pick up at the second SSLO without having thrown
        // away bytes of b.
        const auto out = Feed(stream, {a.left(3000) + b});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].text, b);
    }
    {
        // Uplink 0 of a leader: a log line between two frames.
        Link_Stream stream(Link_Kinds{true, Real_Frame_Length, false});
        const auto out = Feed(stream, {a + "#SET_LOG#x#y#" + b.left(10), b.mid(10)});
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[1].kind, Link_Message::Command);
        EXPECT_EQ(out[2].text, b);
    }
}

TEST(NetStream, ALinkThatNeverEndsATextIsDropped)
{
    const struct {
        const char *name;
        Link_Kinds kinds;
        QByteArray head;
        char filler;
    } cases[] = {
        {"endless log line", Command_Link, "#SET_LOG#", 'a'},
        {"noise on a frame link", Real_Link, "", 'z'},
        {"noise on a command link", Command_Link, "", 'z'},
    };
    for (const auto &c : cases) {
        Link_Stream stream(c.kinds);
        bool ok = true;
        Feed(stream, {c.head}, &ok);
        EXPECT_TRUE(ok) << c.name;
        // Feeds up to 20,000 bytes and stops at the first refusal. Append has to return false
        // within that amount, and what it still holds must stay within three frame lengths.
        for (int i = 0; i < 20 && ok; ++i)
            Feed(stream, {QByteArray(1000, c.filler)}, &ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_LE(stream.Pending(), 3 * Real_Frame_Length) << c.name;
    }
}

// This overload judges by keyword alone, so SET_LNG_REAL passes here, while the one taking the
// split fields also looks at the item number. The "x" that Split_Command gives for a missing
// keyword is refused.
TEST(NetKeywords, StudentStationsSendOnlyPlantInputs)
{
    for (const char *k : {"SET_PCDI", "setDI", "setAI", "setVSCROLL", "SET_CV",
                          "SET_PID_constant", "setSTEAMlogicals", "SET_HILO", "SET_ACTION",
                          "SET_LNG", "SET_LNG_REAL", "SET_LNG_VALVE", "SET_LOG"})
        EXPECT_TRUE(Student_May_Send(QString::fromLatin1(k))) << k;
    for (const char *k : {"SET_FAULT", "setAOVRX", "SETEXECI", "SETFUEL", "SET_PLOT_CHANNELS",
                          "SET_AIR_EJECTOR", "set_pcdi",
                          "RETRY_ME", "x"})
        EXPECT_FALSE(Student_May_Send(QString::fromLatin1(k))) << k;
}

// The gas-leak readings of "SET_LNG_REAL" (items 5 to 8), which only the
// host's sliders set, are the instructor's, as its other keywords are; the
// set points and manual outputs (1 to 4) are the trainees'.
TEST(NetKeywords, GasLeakReadingsComeOnlyFromTheHost)
{
    const struct {
        const char *text;
        bool student;
    } cases[] = {
        {"#SET_LNG_REAL#00001#050.00#", true},  {"#SET_LNG_REAL#00004#010.00#", true},
        {"#SET_LNG_REAL#00005#070.00#", false}, {"#SET_LNG_REAL#00006#070.00#", false},
        {"#SET_LNG_REAL#00007#070.00#", false}, {"#SET_LNG_REAL#00008#070.00#", false},
        {"#SET_LNG_REAL#5.4#070.00#", false},   {"#SET_LNG_REAL#00009#070.00#", true},
        {"#SET_LNG#00005#TRUE#", true},         {"#SET_FAULT#00001#00107#", false},
    };
    // An item written as 5.4 is refused just as 5 is. The item number matters only for
    // SET_LNG_REAL: SET_LNG with item 5 passes, and so does item 9, which lies outside 5 to 8.
    for (const auto &c : cases) {
        QString f[17];
        Split_Command(QString::fromLatin1(c.text), f);
        EXPECT_EQ(Student_May_Send(f), c.student) << c.text;
    }
}

// The keyword decides the type of each field, so "nan" is fine as log text but a fault in a
// number. Whole numbers must fit 16 bits: 32767 passes, 32768 is reported. Reals must be finite
// and fit single precision: -3.4e38 passes, 3.5e38 does not. The tank limits -200 and 60 are
// themselves allowed. An empty field is a fault too: "7##" leaves the eighth channel blank, which
// is field 9 because the keyword is field 1.
TEST(NetNumbers, EveryNumericFieldIsASoundNumberOfItsType)
{
    const struct {
        const char *text;
        int field; // 0: sound
    } cases[] = {
        {"#SET_PCDI#-00012#", 0},
        {"#SET_HILO#00007#12.500#", 0},
        {"#SET_LNG_REAL#00005#005.50#", 0},
        {"#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7# 8#", 0},
        {"#SET_HILO#00007#-3.4e38#", 0},
        {"#SET_PCDI#32767#", 0},
        {"#SET_PCDI#32768#", 2},
        {"#SET_PCDI#-32769#", 2},
        {"#SET_PCDI#1 2#", 2},
        {"#SET_PCDI#0x10#", 2},
        {"#SET_HILO#00007#3.5e38#", 3},
        {"#SET_PID_constant#00002#12.500#NaN#", 4},
        {"#SETFUEL#00853#00120#00010#00005#00010#-inf#", 7},
        {"#SET_PLOT_CHANNELS# 1# 2# 3# 4# 5# 6# 7##", 9},
        // A tank temperature must be one: -200 to +60 degrees C.
        {"#SET_LNG_TANKS#-159.55775#", 0},
        {"#SET_LNG_TANKS#-200#", 0},
        {"#SET_LNG_TANKS#60#", 0},
        {"#SET_LNG_TANKS#1e30#", 2},
        {"#SET_LNG_TANKS#-1e30#", 2},
        {"#SET_LNG_TANKS#-200.01#", 2},
        {"#SET_LNG_TANKS#60.001#", 2},
        // Logical and text fields are not numbers.
        {"#setDI#00012#maybe#", 0},
        {"#SET_LOG#nan#inf#", 0},
        {"#SET_SHORE#ON#", 0},
        {"RETRY_ME", 0},
    };
    for (const auto &c : cases) {
        QString f[17];
        Split_Command(QString::fromLatin1(c.text), f);
        const auto fault = Numeric_Field_Fault(f);
        EXPECT_EQ(fault ? fault->field : 0, c.field) << c.text;
    }
}
