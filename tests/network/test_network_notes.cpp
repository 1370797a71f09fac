// The rule of the network's notes on the diagnostic output: a peer's first
// note at once, the rest of its minute as one count with the last of them
// when the minute ends, a quiet minute ending the count; peers beyond the
// bound counted together; and an output that takes no line is not waited on.
// The minute is shortened here to a few hundred milliseconds.
#include "NetworkNotes.h"
#include "StationState.h"

#include "Note_Capture.h"
#include "Waits.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int Short_Minute_Ms = 300;

class NetworkNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_Station_State();
        This_PC_number = 5; // a student: the notes go to the diagnostic output only
        Reset_Network_Notes();
        Note_Log_Interval_Ms = Short_Minute_Ms;
    }
    void TearDown() override
    {
        Reset_Network_Notes();
        Note_Log_Interval_Ms = 60000;
        Reset_Station_State();
    }
};

// Runs the event loop past the end of the minute of a note given now.
void Past_The_Minute()
{
    ASSERT_TRUE(Run_Timers_Due_Within(Short_Minute_Ms + 50));
}

} // namespace

TEST_F(NetworkNotes, APeerGetsItsFirstNoteAtOnceAndTheRestOfItsMinuteAsOneCount)
{
    // (peer, text) given together, the lines at once, then after the minute.
    struct Note {
        const char *peer;
        const char *text;
    };
    const struct {
        const char *name;
        std::vector<Note> notes;
        QStringList atOnce, afterTheMinute;
    } cases[] = {
        {"one note", {{"station 5", "a"}}, {"network: a"}, {}},
        {"a burst of one peer",
         {{"station 5", "a1"}, {"station 5", "a2"}, {"station 5", "a3"}},
         {"network: a1"},
         {"network: station 5: 2 more notes in the last minute; the last: a3"}},
        {"two peers",
         {{"station 5", "a"}, {"the host", "b"}, {"station 5", "c"}},
         {"network: a", "network: b"},
         {"network: station 5: 1 more notes in the last minute; the last: c"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Network_Notes();
        Note_Capture capture;
        for (const Note &n : c.notes)
            Network_Note(QString::fromLatin1(n.text), QString::fromLatin1(n.peer));
        EXPECT_EQ(Note_Capture::lines, c.atOnce);
        EXPECT_EQ(Note_Capture::notes.size(), qsizetype(c.notes.size())) << "each counted";
        Past_The_Minute();
        EXPECT_EQ(Note_Capture::lines, c.atOnce + c.afterTheMinute);
        // A minute more with no note: nothing more is said, and the count
        // is over, so that the peer's next note goes out at once.
        Past_The_Minute();
        Past_The_Minute();
        Note_Capture::Clear();
        Network_Note(QStringLiteral("again"), QString::fromLatin1(c.notes.back().peer));
        EXPECT_EQ(Note_Capture::lines, QStringList{QStringLiteral("network: again")});
    }
}

// Log_Pending_Network_Notes (the log closing) says the counts at once, on
// the diagnostic output as in the log; the minute goes on from there.
TEST_F(NetworkNotes, TheCountsNotYetSaidGoOutWhenTheLogCloses)
{
    Note_Capture capture;
    Note_Log_Interval_Ms = 60000;
    for (int n = 1; n <= 5; ++n)
        Network_Note(QStringLiteral("refused %1").arg(n), QStringLiteral("station 7"));
    Log_Pending_Network_Notes();
    EXPECT_EQ(Note_Capture::lines,
              (QStringList{QStringLiteral("network: refused 1"),
                           QStringLiteral("network: station 7: 4 more notes in the last minute; "
                                          "the last: refused 5")}));
    Network_Note(QStringLiteral("refused 6"), QStringLiteral("station 7"));
    EXPECT_EQ(Note_Capture::lines.size(), 2) << "counted in the minute that goes on";
}

// Peers beyond Max_Note_Peers with minutes at once are counted together,
// so that notes from ever new addresses are bounded too.
TEST_F(NetworkNotes, PeersBeyondTheBoundAreCountedTogether)
{
    Note_Capture capture;
    const int peers = Max_Note_Peers + 10;
    for (int p = 0; p < peers; ++p)
        Network_Note(QStringLiteral("refused from 10.0.%1.%2").arg(p / 256).arg(p % 256),
                     QStringLiteral("10.0.%1.%2").arg(p / 256).arg(p % 256));
    ASSERT_EQ(Note_Capture::lines.size(), Max_Note_Peers + 1);
    EXPECT_EQ(Note_Capture::lines.last(), QStringLiteral("network: refused from 10.0.0.%1")
                                              .arg(Max_Note_Peers));
    Past_The_Minute();
    ASSERT_EQ(Note_Capture::lines.size(), Max_Note_Peers + 2);
    EXPECT_EQ(Note_Capture::lines.last(),
              QStringLiteral("network: %1: 9 more notes in the last minute; the last: refused "
                             "from 10.0.0.%2")
                  .arg(QLatin1String(Other_Note_Peers))
                  .arg(peers - 1));
    // Once their minutes are over, the peers are forgotten: a new one has
    // a minute of its own again.
    Past_The_Minute();
    Past_The_Minute();
    Note_Capture::Clear();
    Network_Note(QStringLiteral("refused from 10.1.0.1"), QStringLiteral("10.1.0.1"));
    Network_Note(QStringLiteral("refused from 10.1.0.2"), QStringLiteral("10.1.0.2"));
    EXPECT_EQ(Note_Capture::lines.size(), 2);
}

namespace {

// Standard error as a pipe that takes no more: full, its reader stopped, or
// with no reader at all. Restored when it ends.
class Stalled_Standard_Error
{
public:
    explicit Stalled_Standard_Error(bool readerGone)
    {
        if (::pipe(m_pipe) != 0)
            return;
        if (readerGone) {
            ::close(m_pipe[0]);
            m_pipe[0] = -1;
        } else {
            // Filled to the last byte, so that any write would wait.
            const int flags = ::fcntl(m_pipe[1], F_GETFL);
            ::fcntl(m_pipe[1], F_SETFL, flags | O_NONBLOCK);
            const char block[4096] = {};
            while (::write(m_pipe[1], block, sizeof block) > 0) {
            }
            while (::write(m_pipe[1], block, 1) > 0) {
            }
            ::fcntl(m_pipe[1], F_SETFL, flags);
        }
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        m_ok = m_saved >= 0 && ::dup2(m_pipe[1], STDERR_FILENO) >= 0;
    }
    ~Stalled_Standard_Error() { Restore(); }
    bool Ok() const { return m_ok; }
    // Empties the pipe, so that a write that waits on it ends (a station
    // that waited is then told, not hung).
    void Drain()
    {
        if (m_pipe[0] < 0)
            return;
        const int flags = ::fcntl(m_pipe[0], F_GETFL);
        ::fcntl(m_pipe[0], F_SETFL, flags | O_NONBLOCK);
        char block[4096];
        while (::read(m_pipe[0], block, sizeof block) > 0) {
        }
    }
    void Restore()
    {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        for (int &fd : m_pipe) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    bool m_ok = false;
};

} // namespace

// Notes given while standard error takes nothing return at once (Qt's own
// writer, which waits on a full pipe and is ended by a pipe with no reader,
// is not called); the lines not written are said once it takes lines again.
TEST_F(NetworkNotes, AStationDoesNotWaitOnADiagnosticOutputThatTakesNothing)
{
    const struct {
        const char *name;
        bool readerGone;
    } cases[] = {{"a full pipe whose reader has stopped", false}, {"a pipe with no reader", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Network_Notes();
        const auto before = std::signal(SIGPIPE, SIG_DFL); // as the program has it
        qint64 tookMs = 0;
        {
            Stalled_Standard_Error stalled(c.readerGone);
            ASSERT_TRUE(stalled.Ok());
            // Should a note wait on the pipe, it is emptied after a while,
            // so that the test fails rather than hangs.
            std::atomic<bool> done{false};
            std::thread rescue([&] {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!done && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (!done)
                    stalled.Drain();
            });
            QElapsedTimer clock;
            clock.start();
            for (int p = 1; p <= 10; ++p) // each a first note: each a line
                Network_Note(QStringLiteral("refused %1").arg(p), QStringLiteral("station %1").arg(p));
            tookMs = clock.elapsed();
            done = true;
            rescue.join();
        }
        std::signal(SIGPIPE, before);
        EXPECT_LT(tookMs, 1000) << "the notes waited on the diagnostic output";
        Note_Capture capture;
        Network_Note(QStringLiteral("refused 11"), QStringLiteral("station 11"));
        EXPECT_EQ(Note_Capture::lines,
                  (QStringList{QStringLiteral("network: 10 lines of notes not written while the "
                                              "diagnostic output took none"),
                               QStringLiteral("network: refused 11")}));
    }
}
