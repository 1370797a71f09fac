// The console cards on Modbus TCP, against libmodbus servers on loopback: the
// register map and its packing, the requests of one cycle, the I/O thread
// that keeps the cards' answers off the caller, and how each kind of failure
// (a late card, a spoilt answer, a link gone) reaches the user.
#include "ConsoleCards.h"
#include "Console_Image_Reset.h"
#include "Console_Stop_Lines.h"
#include "ConsoleImages.h"
#include "Housekeeping.h"
#include "IO.h"
#include "ModbusIoDriver.h"
#include "StationState.h"

#include "Card_Exchanges.h"
#include "FakeModel.h"
#include "ModbusTestServer.h"
#include "RecordingMessageBox.h"
#include "Refused_Port.h"

#include <modbus/modbus.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

ModbusIoDriver::Address Loopback(const ModbusTestServer &server)
{
    return {QStringLiteral("127.0.0.1"), server.Port()};
}

class ModbusCards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_IO_State();
        Clear_Console_Images();
        Reset_Housekeeping_State();
        Housekeeping_Services &h = Housekeeping_Hooks();
        h = Housekeeping_Services();
        h.DO = DO;
        h.AO = AO;
        h.DI = DI;
        h.AI = AI;
        h.IO_Cycle = [this] {
            IO_QTimer driving(&Timer_IO);
            const bool good = IO_Cycle(driving);
            if (!ticks.empty())
                ticks.back().Good = good;
            return good;
        };
        // Timer_IO drives the cycle, as the host's does, once a test lets it.
        QObject::connect(&Timer_IO, &QTimer::timeout, [this] {
            if (!driving)
                return;
            ticks.push_back({Card_Exchanges::Clock::now(), false});
            Tick();
        });
        Host_PC = -1;
        Part_Task_Trainer = 0;
        IO_Running = 255;
    }
    void TearDown() override
    {
        Set_IO_Driver(nullptr);
        Housekeeping_Hooks() = Housekeeping_Services();
        Reset_Housekeeping_State();
        Host_PC = 0;
        Part_Task_Trainer = -1;
        Reset_IO_State();
        Clear_Console_Images();
    }
    // Both cards on the given servers, opened as the host opens them, and
    // their first input image read. A loaded test machine can hold a
    // loopback answer past the cards' 200 ms and an exchange past the 250 ms
    // cycle: only the tests of those limits keep them.
    void Open(const ModbusTestServer &one, const ModbusTestServer &two, int timeoutMs = 2000,
              int cycleMs = 5000)
    {
        auto driver = std::make_unique<ModbusIoDriver>(Loopback(one), Loopback(two), timeoutMs,
                                                       cycleMs);
        cards = driver.get();
        Set_IO_Driver(std::move(driver));
        Start_IO_Cards();
        Timer_IO.start(250);
    }
    // Until the I/O thread has ended its exchanges.
    void Settle() { ASSERT_TRUE(cards->Wait_Until_Idle(10000)); }
    void Tick()
    {
        if (Timer_IO.isActive())
            Timer_IO_Tick();
    }
    // A tick, and the exchange it began ended.
    void Cycle()
    {
        Tick();
        Settle();
    }
    int Handed_Over() const
    {
        return model.Count("set_steam_DI") + model.Count("set_steam_AI");
    }
    // Lets Timer_IO tick until done() holds or it stops (at most ms); each
    // tick is in ticks. Then it ticks no more, and the exchanges it began
    // have ended.
    bool Run_Timer_IO_Until(const std::function<bool()> &done, int ms)
    {
        driving = true;
        const bool held =
            QTest::qWaitFor([&] { return done() || !Timer_IO.isActive(); }, ms) && done();
        driving = false;
        Settle();
        return held;
    }

    QTimer Timer_IO;
    bool driving = false;
    std::vector<IO_Tick> ticks;
    FakeModel model;
    RecordingMessageBox boxes;
    ModbusIoDriver *cards = nullptr;
};

TEST_F(ModbusCards, InputRegistersReachTheImagesAndTheModel)
{
    ModbusTestServer one, two;
    one.Set_Input(320, 0x0201); // block 80: byte 0 bit 1 (DI 1), byte 1 bit 0 (DI 8)
    one.Set_Input(373, 0x0080); // block 93, byte 3 bit 7: DI 447
    one.Set_Input(200, 0x4000); // block 50: pot 0
    two.Set_Input(180, 0x8000); // block 45, byte 0 bit 7: DI 647
    two.Set_Input(84, 0x7F11);  // block 21: pot 44, its odd byte ignored
    two.Set_Input(85, 0x2022);  // pot 45
    Open(one, two);
    ASSERT_EQ(IO_Cards_OK, -1);
    Settle();
    Tick(); // the image the cards' first exchange read
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(DI[1], 255);
    EXPECT_EQ(DI[8], 255);
    EXPECT_EQ(DI[447], 255);
    EXPECT_EQ(DI[647], 255);
    EXPECT_EQ(DI[0], 0);
    EXPECT_EQ(AI[0], 0x40);
    EXPECT_EQ(AI[44], 0x7F);
    EXPECT_EQ(AI[45], 0x20);
    EXPECT_EQ(Handed_Over(), 2);
    EXPECT_EQ(one.Last_Unit_Id(), 255);
    EXPECT_EQ(two.Last_Unit_Id(), 255);
}

TEST_F(ModbusCards, OutputBlocksReachHoldingRegistersHighByteFirst)
{
    ModbusTestServer one, two;
    AO[0] = 200;        // card 1 block 1: register 4 = value, companion
    AO[167] = 70;       // card 1 block 42, meter 3: register 171
    AO[201] = 10;       // card 2 block 1, meter 1: register 5
    DO[1] = 255;        // card 1 block 60 lamp 0: register 240 high byte bit 0
    DO[17] = 255;       // lamp 8: byte 1, register 240 low byte
    DO[1280 + 33] = 255; // card 2 block 25 lamp 16: byte 2, register 101 high byte
    Open(one, two);
    Settle();
    const int before1 = one.Requests(), before2 = two.Requests();
    Cycle();
    ASSERT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(one.Holding(4), (200 << 8) | 255);
    EXPECT_EQ(one.Holding(171), (70 << 8) | 128);
    EXPECT_EQ(two.Holding(5), 10 << 8);
    EXPECT_EQ(one.Holding(240), 0x0101);
    EXPECT_EQ(one.Holding(241), 0);
    EXPECT_EQ(two.Holding(101), 0x0100);
    // Each output range whole (a lamp block's unused registers too), a
    // request up to 123 registers; then each input range once.
    const struct {
        const ModbusTestServer &card;
        int before;
        std::vector<std::array<int, 3>> requests; // function, first, count
    } cards[] = {
        {one, before1, {{16, 240, 74}, {16, 4, 123}, {16, 127, 45}, {4, 320, 54}, {4, 200, 20}}},
        {two, before2, {{16, 100, 50}, {16, 4, 72}, {4, 180, 46}, {4, 80, 8}}},
    };
    for (const auto &c : cards) {
        const auto log = c.card.Request_Log();
        ASSERT_EQ(int(log.size()) - c.before, int(c.requests.size()));
        for (size_t i = 0; i < c.requests.size(); ++i) {
            const auto &r = log[size_t(c.before) + i];
            EXPECT_EQ((std::array<int, 3>{r.Function, r.First, r.Count}), c.requests[i]) << i;
        }
    }
    EXPECT_EQ(one.Holding(242), 0);
    // The next cycle again.
    Cycle();
    EXPECT_EQ(one.Requests() - before1, 2 * 5);
    EXPECT_EQ(two.Requests() - before2, 2 * 4);
}

// A flashing lamp of each card (card 1 block 60 and card 2 block 25, lamp
// 0: bit 0 of the block's first byte, the high half of its first register).
constexpr int Card1_Lamp_Register = 240, Card2_Lamp_Register = 100;
constexpr uint16_t Lamp_0 = 0x0100;

// How late each card may answer and keep its cycle with room to spare on a
// busy machine (hardware/README.md): card 1's five answers 20 ms late each,
// card 2's four 25 ms.
constexpr int Card1_Late_Ms = 20, Card2_Late_Ms = 25;

// Both cards answering as late as that, with the real timeout and cycle and
// Timer_IO at 250 ms, for 120 cycles (30 s): each card has its own exchange,
// whole, begun in every cycle, and each card's flashing lamp changes with
// every write, 250 ms lit and 250 ms dark.
TEST_F(ModbusCards, BothCardsLateKeepTheirCycleAndTheirFlashFor30s)
{
    ModbusTestServer one, two;
    DO[0] = 255;
    DO[1280] = 255;
    Open(one, two, ModbusIoDriver::Response_Timeout_Ms, ModbusIoDriver::Cycle_Ms);
    Settle();
    one.Set_Answer_Delay(Card1_Late_Ms);
    two.Set_Answer_Delay(Card2_Late_Ms);
    const size_t from1 = one.Request_Log().size(), from2 = two.Request_Log().size();
    const bool held = Run_Timer_IO_Until([this] { return ticks.size() >= 120; }, 120000);
    EXPECT_TRUE(held) << ticks.size() << " cycles; " << cards->Failure_Cause(1, 95).toStdString()
                      << " / " << cards->Failure_Cause(2, 95).toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // A busy machine may hold a tick back past an exchange now and then.
    const int slack = int(ticks.size()) / 40;
    const struct {
        const ModbusTestServer &card;
        size_t from;
        int lamp, lastRead, requests;
    } cards[] = {{one, from1, Card1_Lamp_Register, 200, 5},
                 {two, from2, Card2_Lamp_Register, 80, 4}};
    for (const auto &c : cards) {
        SCOPED_TRACE(c.lamp == Card1_Lamp_Register ? "card 1" : "card 2");
        const Card_Exchanges seen =
            Read_Card_Exchanges(c.card.Request_Log(), c.from, c.lamp, Lamp_0, c.lastRead);
        EXPECT_EQ(seen.Most_Requests, c.requests);
        EXPECT_LE(Cycles_Without_Exchange(seen, ticks), slack);
        EXPECT_GE(seen.Lamp_Writes, int(ticks.size()) - slack);
        EXPECT_LE(seen.Same_Phase, slack);
        EXPECT_NEAR(seen.Median_Phase_Ms, 250, 25);
        RecordProperty(c.lamp == Card1_Lamp_Register ? "card1_exchanges" : "card2_exchanges",
                       seen.Whole());
    }
}

// A card that stalls (every answer 100 ms late: each well within the
// response timeout, its exchange of four or five answers well past its
// cycle) fails; until it does, the other card (as late as it may be) has its
// exchange begun in every cycle that ran, as though the stalled one were not
// there.
TEST_F(ModbusCards, OneCardStallingLeavesTheOthersCycleWhole)
{
    for (const int16_t stalled : {1, 2}) {
        SCOPED_TRACE(stalled);
        Reset_IO_State();
        Console_IO_Stopped = 0;
        boxes.boxes.clear();
        ticks.clear();
        ModbusTestServer one, two;
        Open(one, two, ModbusIoDriver::Response_Timeout_Ms, ModbusIoDriver::Cycle_Ms);
        Settle();
        ModbusTestServer &slow = stalled == 1 ? one : two, &other = stalled == 1 ? two : one;
        other.Set_Answer_Delay(stalled == 1 ? Card2_Late_Ms : Card1_Late_Ms);
        const size_t from = other.Request_Log().size();
        ASSERT_TRUE(Run_Timer_IO_Until([this] { return ticks.size() >= 4; }, 30000));
        slow.Set_Answer_Delay(100);
        Run_Timer_IO_Until([this] { return !Timer_IO.isActive(); }, 30000);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable");
        EXPECT_EQ(cards->Failure_Cause(stalled, 95), "no answer within the 250 ms cycle");
        const Card_Exchanges seen =
            stalled == 1 ? Read_Card_Exchanges(other.Request_Log(), from, Card2_Lamp_Register,
                                               Lamp_0, 80)
                         : Read_Card_Exchanges(other.Request_Log(), from, Card1_Lamp_Register,
                                               Lamp_0, 200);
        EXPECT_EQ(Cycles_Without_Exchange(seen, ticks), 0);
        EXPECT_EQ(seen.Most_Requests, stalled == 1 ? 4 : 5);
        Set_IO_Driver(nullptr);
    }
}

TEST_F(ModbusCards, ACycleWhileTheLastExchangeRunsKeepsItsImageAndSendsItsOutputsNext)
{
    ModbusTestServer one, two;
    one.Set_Input(320, 0x0100); // DI 0
    Open(one, two);
    Settle();
    one.Hold_Answers(true);
    Tick(); // the exchange of this cycle is still under way ...
    AO[0] = 77;
    one.Set_Input(320, 0);
    Tick(); // ... when the next cycle comes (as a second timer's does)
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(DI[0], 255); // the last complete image
    one.Hold_Answers(false);
    Settle();
    Cycle();
    EXPECT_EQ(one.Holding(4) >> 8, 77);
    Tick();
    EXPECT_EQ(DI[0], 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(ModbusCards, TooSmallAMappingIsAnInvalidAddress)
{
    ModbusTestServer one(100), two;
    Open(one, two);
    Settle();
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Invalid WinBloc Address");
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(Handed_Over(), 0);
}

TEST_F(ModbusCards, NoServerFailsToInitialise)
{
    const uint16_t gone = Refused_Loopback_Port();
    ModbusTestServer two;
    Set_IO_Driver(std::make_unique<ModbusIoDriver>(
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), gone}, Loopback(two)));
    Stderr_Capture said;
    Start_IO_Cards();
    EXPECT_EQ(IO_Cards_OK, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "IO Card A failed to initialise");
    EXPECT_EQ(boxes.boxes[0].title, "Error");
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    // Console I/O stopped, said as a failed cycle says it, card 2 (opened)
    // with it.
    EXPECT_EQ(Console_IO_Stopped, 1);
    EXPECT_EQ(said.lines,
              (QStringList{QStringLiteral("Console I/O stopped: card 1 (MECD) at 127.0.0.1:%1: "
                                          "not reached at start-up: Connection refused")
                               .arg(gone),
                           QStringLiteral("Console I/O: card 2 (Electrical) is off too; only a "
                                          "restart of the station brings both consoles back")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return two.Client_Connected(); }, 10000));
}

// How a link that goes shows in the stop line: a card that closes its end
// in order (between exchanges or in the middle of one) is said to have
// closed it, one whose link is reset (a killed server) as reset.
TEST_F(ModbusCards, ALinkGoneIsNamedAsItWent)
{
    const struct {
        const char *how;
        std::function<void(ModbusTestServer &)> end;
        bool at_once; // the link goes now, not at the next exchange
        const char *cause;
    } cases[] = {
        {"closed between exchanges", [](ModbusTestServer &s) { s.Drop(); }, true,
         "the card closed the connection"},
        {"closed within an exchange",
         [](ModbusTestServer &s) { s.Drop_After(s.Requests() + 1); }, false,
         "the card closed the connection"},
        {"reset", [](ModbusTestServer &s) { s.Kill(); }, true, "Connection reset by peer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Reset_IO_State();
        Console_IO_Stopped = 0;
        boxes.boxes.clear();
        ModbusTestServer one, two;
        Open(one, two);
        Settle();
        Cycle();
        c.end(two);
        if (c.at_once)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !two.Client_Connected(); }, 10000));
        Cycle(); // its exchange meets the link gone ...
        Tick();  // ... and the next cycle the card's stop
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(cards->Failure_Cause(2, IO_Status_Inaccessible), c.cause);
        Set_IO_Driver(nullptr);
    }
}

// Card 2's link gone in the middle of an exchange (its two writes answered,
// its first read not): the cycles before hand their inputs to the model, the
// cycle that meets the card's stop shows the driver's error once and stops
// Timer_IO, and nothing more is fetched or handed over.
TEST_F(ModbusCards, DroppedConnectionMidCycleShowsTheDriverErrorOnce)
{
    ModbusTestServer one, two;
    Open(one, two);
    Settle();
    Cycle();
    ASSERT_EQ(Handed_Over(), 2);
    two.Drop_After(two.Requests() + 2);
    Cycle(); // its inputs (of the exchange before) go to the model; its exchange meets the drop
    ASSERT_TRUE(boxes.boxes.isEmpty()) << cards->Failure_Cause(1, 95).toStdString() << " / "
                                       << cards->Failure_Cause(2, 95).toStdString();
    EXPECT_EQ(Handed_Over(), 4);
    Tick();
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_EQ(cards->Failure_Cause(2, 95), "the card closed the connection");
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(Handed_Over(), 4);
    EXPECT_EQ(model.Count("get_steam_DO"), 3);
}

// A cycle whose own exchange fails while the cycle still reads the image it
// took reads that image to its end: the card's stop shows in the next cycle,
// never in the middle of this one.
TEST_F(ModbusCards, AnExchangeFailingWhileItsCycleReadsShowsInTheNextCycle)
{
    ModbusTestServer one, two;
    two.Set_Input(180, 0x0001); // DI 648
    Open(one, two);
    Settle();
    Cycle();
    two.Drop_After(two.Requests() + 1);
    IoDriver &driver = IO_Driver();
    int16_t status = 0;
    uint8_t bytes[4] = {};
    ASSERT_TRUE(driver.IO_WriteQByte(2, 25, 0, 4, bytes, status));
    ASSERT_TRUE(driver.IO_RefreshOutput(2, status));
    ASSERT_TRUE(driver.IO_RefreshInput(2, status)); // begins the exchange that meets the drop
    Settle();
    EXPECT_TRUE(driver.IO_RefreshInput(2, status)) << status;
    EXPECT_TRUE(driver.IO_ReadIByte(2, 45, 0, 4, bytes, status)) << status;
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_FALSE(driver.IO_RefreshOutput(2, status));
    EXPECT_EQ(status, IO_Status_Inaccessible);
}

// The cards are never waited for: an answer that trickles in fails its
// request once the 200 ms for a whole answer are up, long before its last
// byte would come (the first read's answer of 9 + 108 bytes, 100 ms apart).
TEST_F(ModbusCards, AnAnswerAByteEvery100msFailsAfter200ms)
{
    ModbusTestServer one, two;
    one.Set_Byte_Gap(100);
    QElapsedTimer clock;
    clock.start();
    Open(one, two, ModbusIoDriver::Response_Timeout_Ms, ModbusIoDriver::Cycle_Ms);
    Settle();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(cards->Failure_Cause(1, 95), "no whole answer within 200 ms");
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_EQ(Handed_Over(), 0);
}

// A card whose exchange outlasts the cycle fails that cycle: the box, and
// Timer_IO off (the end-to-end test measures that the GUI thread never
// waits for it). Its five answers 100 ms late each: the exchange well past
// the 250 ms, and each answer within the 200 ms of one answer with 100 ms
// to spare for a busy machine's holds.
TEST_F(ModbusCards, ACardLaterThanTheCycleFailsItAndNeverHoldsTheCaller)
{
    ModbusTestServer one, two;
    Open(one, two, ModbusIoDriver::Response_Timeout_Ms, ModbusIoDriver::Cycle_Ms);
    Settle();
    one.Set_Answer_Delay(100);
    Run_Timer_IO_Until([this] { return !Timer_IO.isActive(); }, 30000);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable");
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(cards->Failure_Cause(1, 95), "no answer within the 250 ms cycle");
}

// An answer whose header or body is not exactly the answer to the request
// is a failure (95), however good its registers look, and none of them
// reach the images or the model.
struct Spoilt_Answer {
    const char *what;
    std::function<void(std::vector<uint8_t> &)> spoil;
    const char *cause; // the start of the cause told
};

class ModbusSpoiltAnswers : public ModbusCards, public ::testing::WithParamInterface<Spoilt_Answer>
{};

TEST_P(ModbusSpoiltAnswers, AreFailuresAndNothingOfThemReachesTheImages)
{
    Stderr_Capture said;
    ModbusTestServer one, two;
    for (int r = 0; r < ModbusIoDriver::Registers; ++r) {
        one.Set_Input(r, 0xFFFF);
        two.Set_Input(r, 0xFFFF);
    }
    // Only the answers to reads: the writes of a cycle go through.
    const auto spoil = GetParam().spoil;
    two.Set_Answer_Change([spoil](std::vector<uint8_t> &a) {
        if (a.size() > 7 && a[7] == 0x04)
            spoil(a);
    });
    Open(one, two);
    Settle();
    Cycle();
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1) << GetParam().what;
    EXPECT_EQ(boxes.boxes[0].text, "Applicom Driver Inacessable") << GetParam().what;
    EXPECT_EQ(Handed_Over(), 0) << GetParam().what;
    for (int e = 640; e <= 1023; ++e)
        ASSERT_EQ(DI[e], 0) << GetParam().what << " DI " << e;
    for (int e = 40; e <= 47; ++e)
        ASSERT_EQ(AI[e], 0) << GetParam().what << " AI " << e;
    ASSERT_EQ(said.lines.size(), 2); // the stop, and card 1 off too
    EXPECT_TRUE(said.lines[0].startsWith(
        QStringLiteral("Console I/O stopped: card 2 (Electrical) at 127.0.0.1:%1: %2")
            .arg(two.Port())
            .arg(GetParam().cause)))
        << said.lines[0].toStdString();
}

void Set_Word(std::vector<uint8_t> &a, size_t at, int value)
{
    a[at] = uint8_t(value >> 8);
    a[at + 1] = uint8_t(value);
}
int Word_At(const std::vector<uint8_t> &a, size_t at) { return (a[at] << 8) | a[at + 1]; }

INSTANTIATE_TEST_SUITE_P(
    Header, ModbusSpoiltAnswers,
    ::testing::Values(
        Spoilt_Answer{"transaction id",
                      [](auto &a) { Set_Word(a, 0, Word_At(a, 0) + 1); },
                      "an answer with transaction id"},
        Spoilt_Answer{"protocol id 7", [](auto &a) { Set_Word(a, 2, 7); },
                      "an answer with protocol id 7"},
        Spoilt_Answer{"unit id 0", [](auto &a) { a[6] = 0; }, "an answer from unit id 0"},
        Spoilt_Answer{"unit id 1", [](auto &a) { a[6] = 1; }, "an answer from unit id 1"},
        Spoilt_Answer{"length 10 too long", [](auto &a) { Set_Word(a, 4, Word_At(a, 4) + 10); },
                      "an answer whose MBAP length"},
        Spoilt_Answer{"length 3 short", [](auto &a) { Set_Word(a, 4, Word_At(a, 4) - 3); },
                      "an answer whose MBAP length"},
        Spoilt_Answer{"function code", [](auto &a) { a[7] = 0x03; },
                      "an answer with function code 3"},
        Spoilt_Answer{"byte count",
                      [](auto &a) {
                          a[8] = uint8_t(a[8] - 2);
                          a.resize(a.size() - 2);
                          Set_Word(a, 4, int(a.size()) - 6);
                      },
                      "an answer of"},
        Spoilt_Answer{"garbage",
                      [](auto &a) {
                          const char junk[] = "GARBAGE!\x01";
                          a.assign(junk, junk + 9);
                      },
                      "an answer with transaction id"}),
    [](const ::testing::TestParamInfo<Spoilt_Answer> &info) {
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// When console I/O stops, the box, one line in the exercise log and on
// standard error naming the card, its address and the cause, and the flag
// the menu's status box shows; a second timer's failure tells no more.
TEST_F(ModbusCards, AStopIsToldOnceWithTheCardItsAddressAndTheCause)
{
    Stderr_Capture said;
    ModbusTestServer one, two;
    Open(one, two);
    Settle();
    Cycle();
    EXPECT_EQ(Console_IO_Stopped, 0);
    one.Kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !one.Client_Connected(); }, 10000));
    Cycle();
    Tick();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(Console_IO_Stopped, 1);
    ASSERT_EQ(said.lines.size(), 2);
    const QString card =
        QStringLiteral("Console I/O stopped: card 1 (MECD) at 127.0.0.1:%1: ").arg(one.Port());
    EXPECT_TRUE(said.lines[0].startsWith(card)) << said.lines[0].toStdString();
    EXPECT_GT(said.lines[0].size(), card.size()); // and the cause
    EXPECT_EQ(said.lines[1], "Console I/O: card 2 (Electrical) is off too; only a restart of "
                             "the station brings both consoles back");
    QTimer other;
    other.start(300);
    IO_QTimer driving(&other);
    EXPECT_FALSE(IO_Cycle(driving));
    EXPECT_FALSE(other.isActive());
    EXPECT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(said.lines.size(), 2);
}

TEST_F(ModbusCards, UnloadClosesBothConnections)
{
    ModbusTestServer one, two;
    Open(one, two);
    Cycle();
    ASSERT_TRUE(one.Client_Connected());
    ASSERT_TRUE(two.Client_Connected());
    Close_IO_Cards();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !one.Client_Connected() && !two.Client_Connected(); }, 10000));
}

TEST(ModbusStatus, EveryFailureIsOneOfTheFiveCodes)
{
    const std::pair<int, int16_t> cases[] = {
        {EMBXILADD, 36},    {EMBXILFUN, 32},  {EMBXILVAL, 32},   {EMBBADDATA, 95},
        {ECONNREFUSED, 95}, {ETIMEDOUT, 95},  {ECONNRESET, 95},  {EPIPE, 95},
        {EMBXSFAIL, 95},    {EMBXGPATH, 95},  {0, 95},
    };
    for (const auto &[error, status] : cases)
        EXPECT_EQ(ModbusIoDriver::Status_From_Errno(error), status) << error;
}

// The answers to a write, which the spoilt answers above leave alone: one
// that names other registers, or is cut short, is a failure and nothing of it
// is read past its end; an exception answer gives its own status.
TEST(ModbusStatus, AWriteAnswerMustEchoItsAddressAndCount)
{
    // Write registers 240 and 241 (card 1's first lamp block), transaction 1.
    const uint8_t request[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0xFF, 0x10, 0x00, 0xF0,
                               0x00, 0x02, 0x04, 0x12, 0x34, 0x56, 0x78};
    struct Case {
        const char *what;
        std::vector<uint8_t> answer;
        int16_t status; // 0: the answer asked for
        const char *cause;
    };
    const Case cases[] = {
        {"the echo", {0, 1, 0, 0, 0, 6, 0xFF, 0x10, 0x00, 0xF0, 0x00, 0x02}, 0, ""},
        {"another address",
         {0, 1, 0, 0, 0, 6, 0xFF, 0x10, 0x00, 0xF1, 0x00, 0x02},
         95,
         "an answer naming registers 241 (2) to a write of 240 (2)"},
        {"another count",
         {0, 1, 0, 0, 0, 6, 0xFF, 0x10, 0x00, 0xF0, 0x00, 0x01},
         95,
         "an answer naming registers 240 (1) to a write of 240 (2)"},
        {"cut short",
         {0, 1, 0, 0, 0, 3, 0xFF, 0x10, 0x00},
         95,
         "an answer naming registers -1 (-1) to a write of 240 (2)"},
        {"illegal data address", {0, 1, 0, 0, 0, 3, 0xFF, 0x90, 0x02}, 36, "exception 2 ("},
    };
    for (const Case &c : cases) {
        const std::optional<ModbusIoDriver::Fault> fault = ModbusIoDriver::Check_Answer(
            request, int(sizeof request), c.answer.data(), int(c.answer.size()));
        if (c.status == 0) {
            EXPECT_FALSE(fault.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_EQ(fault->Status, c.status) << c.what;
        EXPECT_TRUE(fault->Cause.startsWith(QLatin1String(c.cause)))
            << c.what << ": " << fault->Cause.toStdString();
    }
}

TEST(ModbusStatus, CardsAreCheckedBeforeTheyAreReached)
{
    ModbusIoDriver driver({QStringLiteral("127.0.0.1"), 1}, {});
    int16_t status = 0;
    uint8_t bytes[8] = {};
    struct Case {
        const char *what;
        bool ok;
        int16_t status;
    };
    const Case cases[] = {
        {"card 3", driver.IO_Init(3, status), status},
        {"card 2 without an address", driver.IO_Init(2, status), status},
        {"write before IO_Init", driver.IO_WriteQByte(1, 60, 0, 4, bytes, status), status},
        {"refresh before IO_Init", driver.IO_RefreshInput(1, status), status},
        {"read of card 0", driver.IO_ReadIByte(0, 80, 0, 4, bytes, status), status},
    };
    const int16_t expected[] = {47, 47, 45, 45, 47};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].ok) << cases[i].what;
        EXPECT_EQ(cases[i].status, expected[i]) << cases[i].what;
    }
}

TEST_F(ModbusCards, BlocksOutsideTheMapAndWrongCountsAreRefused)
{
    ModbusTestServer one, two;
    Open(one, two);
    ASSERT_EQ(IO_Cards_OK, -1);
    IoDriver &driver = IO_Driver();
    int16_t status = 0;
    uint8_t bytes[8] = {};
    EXPECT_FALSE(driver.IO_WriteQByte(1, 79, 0, 4, bytes, status));
    EXPECT_EQ(status, 36);
    EXPECT_FALSE(driver.IO_ReadIByte(1, 60, 0, 4, bytes, status)); // an output block
    EXPECT_EQ(status, 36);
    EXPECT_FALSE(driver.IO_WriteQByte(1, 60, 0, 8, bytes, status));
    EXPECT_EQ(status, 32);
    EXPECT_TRUE(driver.IO_WriteQByte(2, 18, 0, 8, bytes, status));
}

} // namespace
