// The console I/O cycle on the simulated cards: lamp and meter wire forms,
// switch and potentiometer reads, the order of the 162 card calls, and what a
// failed call stops; Timer_IO around it; the cards' start-up and unload.
#include "ConsoleCards.h"
#include "Console_Image_Reset.h"
#include "Console_Stop_Lines.h"
#include "ConsoleImages.h"
#include "Housekeeping.h"
#include "IO.h"
#include "IOBlockMap.h"
#include "IO_Window_Timer.h"
#include "Menus_form.h"
#include "SimulatedIoDriver.h"
#include "StationState.h"

#include "FakeModel.h"
#include "RecordingMessageBox.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// Stands in for the timer that drives the cycle and counts how often the cycle switches it off.
struct Counting_Timer final : IO_Driving_Timer {
    int disabled = 0;
    void Disable() override { ++disabled; }
};

// Runs the cycle against simulated cards. The I/O state, the images and the driver are all global,
// so they are reset on both sides of each test; otherwise lamp phases or image bytes would carry
// over into the next one.
class IoCycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_IO_State();
        Clear_Console_Images();
        // The plain pointer is taken before ownership moves to Set_IO_Driver. Tests use it to feed
        // inputs, plan failures and read the log; it must not be used once TearDown has removed
        // the driver.
        auto driver = std::make_unique<SimulatedIoDriver>();
        cards = driver.get();
        Set_IO_Driver(std::move(driver));
    }
    void TearDown() override
    {
        Set_IO_Driver(nullptr);
        Reset_IO_State();
        Clear_Console_Images();
    }
    bool Cycle() { return IO_Cycle(timer); }

    SimulatedIoDriver *cards = nullptr;
    Counting_Timer timer;
    RecordingMessageBox boxes;
};

using Bytes = std::vector<uint8_t>;

TEST_F(IoCycle, MeterBytesCarryTheValueAndItsThreeLevelCompanion)
{
    // A meter takes two bytes on the wire, the value and a companion: 0 up to 64, 128 from 65 to
    // 192, 255 from 193. Four meters fill a block of 8 bytes, so the fifth value, 193, opens block
    // 2.
    const uint8_t values[] = {0, 64, 65, 192, 193};
    std::copy(std::begin(values), std::end(values), AO);
    AO[200] = 255; // card 2's first meter
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(cards->Output_Block(1, 1), (Bytes{0, 0, 64, 0, 65, 128, 192, 128}));
    EXPECT_EQ(cards->Output_Block(1, 2), (Bytes{193, 255, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cards->Output_Block(2, 1), (Bytes{255, 255, 0, 0, 0, 0, 0, 0}));
}

TEST_F(IoCycle, SteadyLampIsLitOnEveryCycle)
{
    DO[1] = 255;       // block 60, lamp 0: steady only
    // Block 61 starts at DO[64], and 17 = 2 * 8 + 1 is the steady byte of its lamp 8. With 32
    // lamps packed eight to a byte, lamp 8 is the lowest bit of the second byte.
    DO[64 + 17] = 255; // block 61, lamp 8 (byte 1, bit 0)
    // Several cycles are needed, because the flash phase changes between them and a steady lamp
    // must not follow it.
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(Cycle());
        EXPECT_EQ(cards->Output_Block(1, 60), (Bytes{1, 0, 0, 0})) << cycle;
        EXPECT_EQ(cards->Output_Block(1, 61), (Bytes{0, 1, 0, 0})) << cycle;
    }
}

TEST_F(IoCycle, FlashingLampsAlternateBlockByBlockAndCycleByCycleOnEachCardsOwnToggle)
{
    // Every flash byte set, every steady byte set too: a flashing lamp
    // ignores its steady byte.
    for (int e = 0; e <= 2111; ++e)
        DO[e] = 255;
    const Bytes dark{0, 0, 0, 0}, lit{255, 255, 255, 255};
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(cards->Output_Block(1, 60), dark);
    EXPECT_EQ(cards->Output_Block(1, 61), lit);
    // Block 78 is 18 blocks after block 60, an even distance, so it is dark as well. A toggle
    // shared by both cards would then make block 25 lit; its being dark shows that card 2 keeps
    // its own.
    EXPECT_EQ(cards->Output_Block(1, 78), dark); // 19 blocks: the last in the first's phase
    EXPECT_EQ(cards->Output_Block(2, 25), dark); // card 2 starts from its own toggle
    EXPECT_EQ(cards->Output_Block(2, 26), lit);
    // Each card has an odd number of lamp blocks, 19 and 13, so a toggle turned once a block
    // begins the next cycle in the opposite phase.
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(cards->Output_Block(1, 60), lit);
    EXPECT_EQ(cards->Output_Block(1, 61), dark);
    EXPECT_EQ(cards->Output_Block(2, 25), lit);
    EXPECT_EQ(cards->Output_Block(2, 26), dark);
}

TEST_F(IoCycle, OneCycleMakesTheCardCallsInBlockMapOrder)
{
    using Call = std::tuple<QString, int16_t, int16_t>;
    // The expected calls follow the block map. An output step writes all its blocks and then
    // refreshes the card once; an input step refreshes before every single read. A call that names
    // no block is entered with -1.
    std::vector<Call> expected;
    for (const IO_Block_Step &step : IO_Block_Map) {
        for (int16_t b = step.First_Block; b <= step.Last_Block; ++b) {
            if (Is_Output(step.Points)) {
                expected.emplace_back("IO_WriteQByte", step.Card, b);
            } else {
                expected.emplace_back("IO_RefreshInput", step.Card, -1);
                expected.emplace_back("IO_ReadIByte", step.Card, b);
            }
        }
        if (Is_Output(step.Points))
            expected.emplace_back("IO_RefreshOutput", step.Card, -1);
    }
    ASSERT_TRUE(Cycle());
    std::vector<Call> made;
    for (const SimulatedIoDriver::Call &c : cards->Log())
        made.emplace_back(c.Operation, c.Card, c.Block);
    // The expected list is built from the map itself, so the fixed 162 is what notices a change in
    // the map.
    EXPECT_EQ(made.size(), 162u);
    EXPECT_EQ(made, expected);
    // Lamp steps take the first 34 calls, 19 writes and a refresh for card 1, then 13 and a
    // refresh for card 2. Index 34 is therefore the first meter write.
    EXPECT_EQ(cards->Log()[0].Bytes.size(), 4u);  // lamp blocks are 4 bytes
    EXPECT_EQ(cards->Log()[34].Bytes.size(), 8u); // meter blocks 8
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(timer.disabled, 0);
}

TEST_F(IoCycle, SwitchBitsGiveOnly255Or0AndPotentiometersOnlyTheirEvenBytes)
{
    // Old values of 7 show that a read replaces the byte in the image with 0 or 255 rather than
    // merging into it.
    DI[0] = 7;
    DI[1] = 7;
    DI[640 + 9] = 7;
    // Bit b of byte n is switch 8 * n + b of the block: 0x02 in byte 0 is switch 1, and 0x80 in
    // byte 3 is 3 * 8 + 7 = 31. Card 2 counts from 640, so 0x03 in byte 1 gives 648 and 649.
    cards->Set_Input_Block(1, 80, {0x02, 0, 0, 0x80}); // DI 1 and DI 31
    cards->Set_Input_Block(2, 45, {0, 0x03, 0, 0});    // DI 648, 649
    // AI[4] belongs to the block after the one set below. That block reads as zeros, so the 9 must
    // disappear.
    AI[4] = 9;
    // Each potentiometer sends two bytes and only the first reaches AI. The 99s mark the second
    // bytes, and none may be found in the image at the end.
    cards->Set_Input_Block(1, 50, {10, 99, 20, 99, 30, 99, 40, 99});
    cards->Set_Input_Block(2, 21, {1, 2, 3, 4, 5, 6, 7, 8}); // AI 44..47
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(DI[0], 0);
    EXPECT_EQ(DI[1], 255);
    EXPECT_EQ(DI[31], 255);
    EXPECT_EQ(DI[648], 255);
    EXPECT_EQ(DI[649], 255);
    EXPECT_EQ(DI[640 + 9 + 1], 0);
    // Counting over the whole image shows that no switch besides the four set above reads as
    // closed.
    EXPECT_EQ(std::count(DI, DI + 4001, 255), 4);
    EXPECT_EQ((Bytes{AI[0], AI[1], AI[2], AI[3], AI[4]}), (Bytes{10, 20, 30, 40, 0}));
    EXPECT_EQ((Bytes{AI[44], AI[45], AI[46], AI[47]}), (Bytes{1, 3, 5, 7}));
    EXPECT_EQ(std::count(AI, AI + 201, 99), 0);
}

TEST_F(IoCycle, AWindowsTimerDrivingTheCycleIsSwitchedOffByAFailure)
{
    // Here the cycle gets a window's Timer through its adapter, so a failure must come out as that
    // Timer being disabled.
    Timer windowTimer;
    windowTimer.setInterval(250);
    windowTimer.setEnabled(true);
    IO_Window_Timer driving(&windowTimer);
    ASSERT_TRUE(IO_Cycle(driving));
    EXPECT_TRUE(windowTimer.Enabled());
    // Emptying the log makes the 40 entries counted below belong to the second cycle alone; the
    // failed call is one of them.
    cards->Clear_Log();
    cards->Fail_Call(40, 95);
    EXPECT_FALSE(IO_Cycle(driving));
    EXPECT_FALSE(windowTimer.Enabled());
    EXPECT_EQ(cards->Log().size(), 40u);
    EXPECT_EQ(boxes.boxes.size(), 1);
}

// ---- Timer_IO around the cycle ------------------------------------------------

class TimerIo : public IoCycle
{
protected:
    // Connects the housekeeping tick to this test. The hooks point at the same image arrays that
    // the cycle sends and fills, so data from the model reaches the cards and card inputs reach
    // the model without a copy in between.
    void SetUp() override
    {
        IoCycle::SetUp();
        Reset_Housekeeping_State();
        Housekeeping_Services &h = Housekeeping_Hooks();
        h = Housekeeping_Services();
        h.DO = DO;
        h.AO = AO;
        h.DI = DI;
        h.AI = AI;
        // The hook captures this fixture and its Timer_IO, so it must be taken out before the
        // fixture is destroyed.
        h.IO_Cycle = [this] {
            IO_QTimer driving(&Timer_IO);
            return IO_Cycle(driving);
        };
        Host_PC = -1;
        IO_Running = 255;
        IO_Cards_OK = -1;
        Timer_IO.start(250);
    }
    void TearDown() override
    {
        // The hooks go first, since their cycle refers to this fixture and to the driver that the
        // base TearDown removes.
        Housekeeping_Hooks() = Housekeeping_Services();
        Reset_Housekeeping_State();
        Host_PC = 0;
        IoCycle::TearDown();
    }
    // One tick of the host's Timer_IO, as its timer would make it.
    void Tick()
    {
        // A stopped timer makes no ticks, so the check lets tests see the effect of a failure that
        // switched Timer_IO off.
        if (Timer_IO.isActive())
            Timer_IO_Tick();
    }
    // Counts the model calls that receive switch or potentiometer images; 0 means that no input
    // was passed on.
    int Handed_Over() const
    {
        return model.Count("set_steam_DI") + model.Count("set_steam_AI");
    }

    QTimer Timer_IO;
    FakeModel model;
};

TEST_F(TimerIo, GoodCycleHandsTheInputImagesToTheModel)
{
    // Output images are fetched before the cycle, so that it sends present values, and input
    // images are handed over after it, once they have been read.
    Tick();
    EXPECT_EQ(model.calls,
              (QStringList{"get_steam_DO", "get_steam_AO", "set_steam_DI", "set_steam_AI"}));
    EXPECT_EQ(cards->Log().size(), 162u);
}

// The position of the failing call counts from 1. The log includes the failed call and nothing
// after it, so callsMade equals call in each row. A status without a text of its own gives an
// empty box text.
struct Failure_Case {
    const char *name;
    int call;
    int16_t status;
    size_t callsMade;
    QString text;
};

// Calls 1 to 20 are card 1's lamps with their refresh. Switch reads take two calls a block: card
// 1's 14 blocks end at call 124, so 125 is card 2's first refresh and 126 the read after it.
const Failure_Case Failure_Cases[] = {
    {"first lamp write", 1, 95, 1, "Applicom Driver Inacessable"},
    {"card 1 lamp refresh", 20, 32, 20, "Function Paramaters Incorrect"},
    {"card 2 meter write", 78, 36, 78, "Invalid WinBloc Address"},
    {"card 2 switch read", 126, 47, 126, "Invalid Profi Card Number"},
    {"last pot read", 162, 45, 162,
     "Applicom dialogue Software Not Resident in Memory\r\nPlease check the card's address in "
     "Steam.ini and its server, then restart the station"},
    {"unnamed status", 125, 99, 125, ""},
};

class TimerIoFailure : public TimerIo, public ::testing::WithParamInterface<Failure_Case>
{
};

TEST_P(TimerIoFailure, FirstFailureStopsTheTimerShowsOneBoxAndHandsNothingOver)
{
    const Failure_Case &c = GetParam();
    // Closing switch 0 on card 1 leaves a trace of how far the cycle came: DI[0] is 255 only if
    // the failure comes after call 124.
    cards->Set_Input_Block(1, 80, {0x01, 0, 0, 0});
    cards->Fail_Call(c.call, c.status);
    Tick();
    EXPECT_EQ(cards->Log().size(), c.callsMade);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, c.text);
    EXPECT_EQ(boxes.boxes[0].title, "Error");
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(Timer_IO.isActive());
    EXPECT_EQ(Handed_Over(), 0);
    // Card 1's switches were read before a failure on card 2.
    EXPECT_EQ(DI[0], c.call > 124 ? 255 : 0);

    Tick(); // the timer stays off: nothing more reaches the cards or the model
    EXPECT_EQ(cards->Log().size(), c.callsMade);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(model.Count("get_steam_DO"), 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, TimerIoFailure, ::testing::ValuesIn(Failure_Cases),
                         [](const auto &info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the spaces are replaced.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// After each kind of card failure the lines of the exercise log (here as
// on standard error) and the status box name the card that failed, say what
// became of the other console (off with it, or failed too when both fail at
// start-up) and that only a restart brings the consoles back.
TEST_F(TimerIo, EachCardFailureNamesTheCardTheOtherConsoleAndTheRemedy)
{
    const auto stop = [](int card) {
        return QStringLiteral("Console I/O stopped: card %1 at the simulated cards: status 95")
            .arg(card == 1 ? "1 (MECD)" : "2 (Electrical)");
    };
    const auto other = [](int card, const char *what) {
        return QStringLiteral("Console I/O: card %1 %2; only a restart of the station "
                              "brings both consoles back")
            .arg(card == 1 ? "1 (MECD)" : "2 (Electrical)", what);
    };
    const auto off_too = [&other](int card) { return other(card, "is off too"); };
    const auto failed_too = [&other](int card) { return other(card, "failed too"); };
    // At start-up, calls 1 and 2 open the two cards; in a cycle, call 1 is a lamp write on card 1
    // and call 78 a meter write on card 2. The stopped value adds 1 for card 1 and 2 for card 2,
    // so both together give 3.
    const struct {
        const char *what;
        std::vector<int> failing; // the card calls that fail, with 95
        bool at_start_up;
        int16_t stopped;
        QStringList lines;
        const char *failed;
    } cases[] = {
        {"card 1 at start-up", {1}, true, 1, {stop(1), off_too(2)}, "card 1 failed;"},
        {"card 2 at start-up", {2}, true, 2, {stop(2), off_too(1)}, "card 2 failed;"},
        {"both at start-up", {1, 2}, true, 3, {stop(1), stop(2), failed_too(2)}, "both failed;"},
        {"card 1 in a cycle", {1}, false, 1, {stop(1), off_too(2)}, "card 1 failed;"},
        {"card 2 in a cycle", {78}, false, 2, {stop(2), off_too(1)}, "card 2 failed;"},
    };
    Part_Task_Trainer = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A failure leaves its marks in global state and can stop the timer, so each case first
        // restores the state, the log and Timer_IO.
        Reset_IO_State();
        Console_IO_Stopped = 0;
        cards->Clear_Log();
        Timer_IO.start(250);
        // Created inside the loop, so that the lines compared below come from this case only.
        Stderr_Capture said;
        for (int call : c.failing)
            cards->Fail_Call(call, 95);
        IO_Cards_OK = -1;
        if (c.at_start_up)
            Start_IO_Cards();
        else
            Tick();
        EXPECT_EQ(Console_IO_Stopped, c.stopped);
        EXPECT_EQ(said.lines, c.lines);
        EXPECT_EQ(Menus_form::Station_Notes(),
                  (QStringList{"Consoles off:", c.failed, "restart station"}));
    }
    Part_Task_Trainer = -1;
}

TEST_F(TimerIo, WithoutBothCardsOnlyTheOutputImagesAreFetched)
{
    // With the cards marked as not ready, the tick still fetches the outputs but skips the cycle.
    // No failure is reported and the timer keeps running, hence three fetches for three ticks.
    IO_Cards_OK = 0;
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(model.Count("get_steam_DO"), 3);
    EXPECT_EQ(model.Count("get_steam_AO"), 3);
    EXPECT_EQ(Handed_Over(), 0);
    EXPECT_TRUE(cards->Log().empty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---- Start-up and unload of the cards -------------------------------------------

class ConsoleCardsLife : public IoCycle
{
protected:
    // Sets the flags for a host station with consoles, the case in which the cards are opened. The
    // tests change these globals, so TearDown puts them back.
    void SetUp() override
    {
        IoCycle::SetUp();
        Host_PC = -1;
        Part_Task_Trainer = 0;
        IO_Cards_OK = -1;
    }
    void TearDown() override
    {
        Host_PC = 0;
        Part_Task_Trainer = -1;
        IO_Cards_OK = 0;
        IoCycle::TearDown();
    }
    // Joins each operation with its card number, as in IO_Init1, so one list comparison checks
    // calls, cards and order.
    QStringList Operations() const
    {
        QStringList ops;
        for (const auto &c : cards->Log())
            ops << c.Operation + QString::number(c.Card);
        return ops;
    }
    FakeModel model;
};

TEST_F(ConsoleCardsLife, HostOpensCardOneThenTwoAndClosesThemAtUnload)
{
    Start_IO_Cards();
    EXPECT_EQ(IO_Cards_OK, -1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(model.logicals, (std::vector<std::pair<int16_t, int>>{{71, 255}}));
    Close_IO_Cards();
    EXPECT_EQ(Operations(), (QStringList{"IO_Init1", "IO_Init2", "IO_Exit1", "IO_Exit2"}));
}

TEST_F(ConsoleCardsLife, ACardThatFailsToOpenIsNamedAndNoCycleWillRun)
{
    struct Case {
        int failing;
        QStringList texts;
    };
    const Case cases[] = {
        {1, {"IO Card A failed to initialise"}},
        {2, {"IO Card B failed to initialise"}},
    };
    for (const Case &c : cases) {
        // The log and boxes are emptied for each case, but IO_Cards_OK keeps the 0 of the first.
        // The second case still opens both cards, so that 0 does not hold back a new start.
        cards->Clear_Log();
        boxes.boxes.clear();
        cards->Fail_Call(c.failing, 95);
        Start_IO_Cards();
        EXPECT_EQ(IO_Cards_OK, 0) << c.failing;
        QStringList texts;
        for (const auto &b : boxes.boxes) {
            texts << b.text;
            EXPECT_EQ(b.title, "Error");
            EXPECT_EQ(b.icon, MsgIcon::Critical);
        }
        EXPECT_EQ(texts, c.texts);
        // The second card is tried even when the first has failed.
        EXPECT_EQ(Operations(), (QStringList{"IO_Init1", "IO_Init2"}));
    }
}

TEST_F(ConsoleCardsLife, PartTaskTrainerAndStudentStationLeaveTheCardsAlone)
{
    // A part task trainer makes no card calls at start-up or unload and clears the flag, yet the
    // model still receives its logicals once.
    Part_Task_Trainer = -1;
    Start_IO_Cards();
    Close_IO_Cards();
    EXPECT_EQ(IO_Cards_OK, 0);
    EXPECT_TRUE(cards->Log().empty());
    EXPECT_EQ(model.Count("set_STEAM_logicals"), 1);

    Part_Task_Trainer = 0;
    Host_PC = 0;
    // Set again, so that the 0 expected below comes from this call and not from the trainer case
    // above.
    IO_Cards_OK = -1;
    Start_IO_Cards();
    EXPECT_EQ(IO_Cards_OK, 0);
    EXPECT_TRUE(cards->Log().empty());
}

} // namespace
